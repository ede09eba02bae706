// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "officers/Fields.h"

#include <QStringList>
#include <array>

// The seven fixed choice lists of the record editor. An entry's index is the byte stored in its
// field; a stored byte with no entry shows as no selection. The entries are the field table's.

namespace FormChoice {
// Positions of the lists in RecordForm::choices, in the order the editor shows and commits them.
enum : int { Type, Belief, Character, Drink, Care, Desire, Gender, Count };

// The field each position stands for.
inline constexpr std::array<Field, Count> kFields = {
    Field::Type, Field::Belief, Field::Character, Field::Drink, Field::Care, Field::Desire, Field::Gender,
};
} // namespace FormChoice

// The entries of a Choice field, index 0 first; none for a field of another kind. The
// Simplified Chinese source, as the exchange file's cells hold them.
QStringList ChoiceEntries(Field field);

// The same entries as the window's lists show them, in the window's language.
QStringList ShownChoiceEntries(Field field);
