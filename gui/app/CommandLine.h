// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// What the command line asks for. Options that only print something are served before any
// window exists, so they need no display.
struct CommandLine {
    enum class Action {
        Run,          // start the editor, opening `file` after the splash when it is not empty
        Print,        // print `text` (help, version) and end
        PrintGameDir, // print the game directory start-up would use, without asking, and end
        Error,        // print `text` to the error stream and end
    };
    Action action = Action::Run;
    QString file; // absolute
    QString text;
};

// `arguments` as QCoreApplication::arguments() gives them, the program first. `strict` refuses
// options it does not know; without it they are left for Qt's own (-platform, -style).
CommandLine ParseCommandLine(const QStringList& arguments, bool strict);

// True when the window has nowhere to appear: neither DISPLAY nor WAYLAND_DISPLAY names a display,
// and Qt is asked (by -platform on the line, else QT_QPA_PLATFORM) for none but X11 or Wayland,
// or for nothing. A platform that needs no display server (offscreen, minimal, vnc, eglfs, ...)
// is left to Qt. Qt itself would abort on such a start.
bool LacksDisplay(const QStringList& arguments, const QProcessEnvironment& environment);
