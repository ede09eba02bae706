// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Fonts shipped in a folder beside the program, as the portable bundle ships its CJK font: a
// system without one would otherwise draw every caption as boxes. Adds every font file found in
// dir to the program's fonts (nothing when dir is missing, as in an installed package) and
// returns how many files were taken. Needs the QApplication.
int AddFontsIn(const QString& dir);
