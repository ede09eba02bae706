// SPDX-License-Identifier: GPL-3.0-or-later
#include "OneSizeWindow.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace {

// Qt has made its title bar, or left it to the compositor, by the window's first exposure; its
// frame margins say which.
class OwnTitleBarWatch final : public QObject {
public:
    explicit OwnTitleBarWatch(QWidget* window) : QObject(window), window_(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Show && window_->windowHandle() && !handle_) {
            handle_ = window_->windowHandle();
            handle_->installEventFilter(this);
        } else if (watched == handle_ && event->type() == QEvent::Expose) {
            handle_->removeEventFilter(this);
            if (!handle_->frameMargins().isNull())
                window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        }
        return false;
    }

private:
    QWidget* window_;
    QWindow* handle_ = nullptr;
};

} // namespace

void SetOneSize(QWidget* window, QSize size)
{
    window->setFixedSize(size);
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        window->installEventFilter(new OwnTitleBarWatch(window));
}
