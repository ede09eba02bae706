// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/WholeOfficers.h"
#include "officers/Fields.h"
#include "officers/OfficerTable.h"
#include "platform/TextMode.h"

#include <QString>
#include <cstdint>
#include <vector>

// Two states of the officer file side by side, officer by officer, in the editor's words:
// fields by their labels, texts as text, choices and relations by name, skills by caption.

// One state: a table and each slot's record as the file holds it, and the code of the table's
// converted texts.
struct FileState {
    const OfficerTable& table;
    TextMode mode = TextMode::Simplified;
};

struct FieldChange {
    Field field;
    QString before;
    QString after;
};

struct OfficerChange {
    int slot = 0;
    QString name;                    // the officer's name in the newer state ("650 赵飞")
    std::vector<FieldChange> fields; // in the record's order
    bool otherBytesDiffer = false;   // the bytes the editor does not own
};

// The officers whose fields or other bytes differ from `before` to `after`, by slot.
std::vector<OfficerChange> CompareStates(const FileState& before, const FileState& after);

// A fingerprint of all that CompareStates looks at in one officer. Two officers held in the same
// code with different fingerprints differ there; with the same fingerprint they are the same,
// but for a chance of one in 2^64. The same in every run and build of one record layout.
std::uint64_t ComparedFingerprint(const OfficerRecord& officer);

// A field of a slot as the comparison words it; texts and names in `mode`.
QString DescribeField(const OfficerTable& table, Field field, int slot, TextMode mode = TextMode::Simplified);

// The comparison as text, a line per field: "651 林远  武力：60 → 99".
QString DescribeChanges(const std::vector<OfficerChange>& changes);
