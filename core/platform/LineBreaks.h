// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Every line break ("\r\n", a lone "\r") as "\n": how the editor, the exchange file and the
// command line hold a biography, whatever the file or the clipboard brought.
QString NormalizeLineBreaks(QString text);
