// SPDX-License-Identifier: GPL-3.0-or-later
// An empty Qt Widgets window, built as Quillmark is, that ends the moment it is on the screen:
// what bench/startup.sh holds Quillmark's start-up against. With --text it shows one line of
// text, and so reads the system's fonts as every window with words does.
#include "app/ExitAtFirstFrame.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ExitAtFirstFrame exitAtFirstFrame;
    app.installEventFilter(&exitAtFirstFrame);
    QWidget window;
    window.resize(433, 433);
    if (QApplication::arguments().contains(QStringLiteral("--text")))
        (new QLabel(QStringLiteral("Quillmark"), &window))->move(20, 20);
    window.show();
    return QApplication::exec();
}
