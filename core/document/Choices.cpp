// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/Choices.h"

// Each entry is converted from UTF-8 as it stands, so index k of the list still stands for stored
// byte k.
QStringList ChoiceEntries(Field field)
{
    QStringList entries;
    for (const std::string_view entry : InfoOf(field).choices)
        entries << QString::fromUtf8(entry.data(), static_cast<qsizetype>(entry.size()));
    return entries;
}


// The order is the same as in ChoiceEntries, so the indices still match the stored bytes. Only the
// wording passes through ShownFieldText.
QStringList ShownChoiceEntries(Field field)
{
    QStringList entries;
    for (const std::string_view entry : InfoOf(field).choices)
        entries << ShownFieldText(entry);
    return entries;
}
