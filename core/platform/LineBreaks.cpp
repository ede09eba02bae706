// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LineBreaks.h"

QString NormalizeLineBreaks(QString text)
{
    // Pairs must go first; otherwise "\r\n" would become two breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}
