// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

class QWidget;

// Gives a window the one size its form is laid out for. Under Wayland without the compositor's
// own title bars (Weston, GNOME), Qt draws the title bar itself, and its maximize button is there
// whatever the window allows: the compositor answers with the whole screen, the window cannot
// grow, and Weston ends the program for the mismatch, unsaved officers and all. There the size
// is only the least the window takes, and a maximized window keeps its form in the corner. Where
// the compositor draws the title bar, it sees the fixed size and offers no maximize.
void SetOneSize(QWidget* window, QSize size);
