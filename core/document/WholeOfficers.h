// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "officers/Fields.h"
#include "officers/OfficerTable.h"
#include "platform/TextMode.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// Officers as whole things, as copy, move and merge carry them: the fields the editor owns and
// the rest of the 260-byte record, which the game keeps for itself (the registered byte among
// it). An officer that arrives in a slot brings all of it, so the game finds the same officer
// there.

struct WholeOfficer {
    int slot = 0; // the slot it was taken from
    OfficerRecord officer;

    bool operator==(const WholeOfficer&) const = default;
};

// Officers taken from one file, in the order they were chosen.
struct OfficerGroup {
    QString sourceFile; // the file they came from (canonical path); empty when unknown
    std::vector<WholeOfficer> officers;
    TextMode mode = TextMode::Simplified; // the code of the fields' converted texts
};

// The group with its converted texts in `mode`. A text as its record holds it is read from the
// record in `mode`, so it keeps its bytes; a changed text goes into the record as a save writes
// it, and is read from there, so nothing is lost either way (a kanji that comes in as "? " in
// Simplified is still the record's).
OfficerGroup GroupInMode(const OfficerGroup& group, TextMode mode);

// The officers of a table at the given slots.
OfficerGroup TakeOfficers(const OfficerTable& table, const std::vector<int>& which, const QString& sourceFile,
                          TextMode mode = TextMode::Simplified);

// Reads the named officer file (never writing it) and takes the given officers, or every slot
// that holds a registered officer (type set) when `which` is empty. Nothing on failure, with the
// reason in `error`. The texts are read in `mode`.
std::optional<OfficerGroup> ReadOfficerGroup(const QString& path, const std::vector<int>& which, QString* error,
                                             TextMode mode = TextMode::Simplified);

// The clipboard's private form of a group, and back; nothing for bytes that are not one.
QByteArray PackOfficers(const OfficerGroup& group);
std::optional<OfficerGroup> UnpackOfficers(const QByteArray& bytes);

// Where each officer of a file is after an operation: its slot, or -1 when it is gone (cleared,
// or left behind in another file).
using SlotMap = std::array<int, kSlotCount>;
SlotMap Unmoved();

// Relations are roster numbers, and 650 + slot names an officer of the file. Renumbers every
// relation of `officer` that names an officer of the file by `map`; one that names an officer
// gone becomes none. Returns those, each field with the number it named. The one rule for every
// operation that moves, brings or clears officers.
std::vector<std::pair<Field, int>> RenumberRelations(OfficerRecord& officer, const SlotMap& map);
