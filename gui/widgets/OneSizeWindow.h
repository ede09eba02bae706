#pragma once

#include <QSize>

class QWidget;

// Gives a window the one size its form is laid out for. Under Wayland, where Qt draws the title
// bar itself, that bar offers maximize whatever the window allows, and a compositor that answers
// with the whole screen gets a window that cannot grow: Weston then ends the program, and the
// unsaved officers with it. There the size is only the least the window takes; maximized, the
// form keeps its size in the window's corner.
void SetOneSize(QWidget* window, QSize size);
