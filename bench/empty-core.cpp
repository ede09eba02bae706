// SPDX-License-Identifier: GPL-3.0-or-later
// A program that links Qt Core, as quillmark-cli does, and does nothing else: what loading Qt
// costs any command before it does any work, the floor bench/cli-show.sh shows beside `show`.
#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return 0;
}
