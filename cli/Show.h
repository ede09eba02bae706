// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/Document.h"

#include <QString>
#include <QStringList>
#include <vector>

// What show and check print for a document: plain UTF-8 text, one record per line where it can
// be, for a person or a script to read.


// The officer list as the window shows it: 编号, 姓名 and the five abilities, separated by tabs,
// under a header line. Only the slots given, when any are.
QString OfficerListText(const Document& document, const std::vector<int>& which = {});

// Every field of one slot under its label: choices by entry, relations by name and roster
// number, skills by caption.
QString OfficerText(const Document& document, int slot, const QStringList& roster);

// What an opened file holds: its size, the officers with a type, and each text whose kanji come
// in as "? ".
QString CheckText(const Document& document);
