// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

// Acts on the dialog of that name once it is the modal one (dialogs open on dialogs, and block in
// exec()). The watch ends with the returned timer, so it never reaches into a later test.
inline std::unique_ptr<QTimer> WhenDialog(const QString& name, std::function<void(QWidget*)> act)
{
    auto timer = std::make_unique<QTimer>();
    timer->setInterval(5);
    QTimer* t = timer.get();
    QObject::connect(t, &QTimer::timeout, [t, name, act] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->objectName() == name) {
            t->stop();
            act(modal);
        }
    });
    timer->start();
    return timer;
}
