// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEvent>
#include <QObject>
#include <QWindow>
#include <unistd.h>

// For bench/startup.sh: installed on the application, ends the program the moment its first
// window is on the screen, the end of start-up as the player sees it. Header only, so that the
// benchmark's empty window uses the same one without linking anything of the program.
class ExitAtFirstFrame : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && watched->isWindowType() && static_cast<QWindow*>(watched)->isExposed())
            ::_exit(0);
        return false;
    }
};
