#include "OneSizeWindow.h"

#include <QGuiApplication>
#include <QWidget>

void SetOneSize(QWidget* window, QSize size)
{
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        window->setMinimumSize(size);
        window->resize(size);
        return;
    }
    window->setFixedSize(size);
}
