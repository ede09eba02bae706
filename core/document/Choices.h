// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "officers/Fields.h"

#include <QStringList>
#include <array>

// The seven fixed choice lists of the record editor. An entry's index is the byte stored in its
// field; a stored byte with no entry shows as no selection. The entries are the field table's.

namespace FormChoice {
// The lists of RecordForm::choices, in the order the commit checks them.
inline constexpr int Count = CountOfKind(FieldKind::Choice);
inline constexpr std::array<Field, Count> kFields = FieldsInCommitOrder<FieldKind::Choice>();
} // namespace FormChoice

// The entries of a Choice field, index 0 first; none for a field of another kind. The
// Simplified Chinese source, as the exchange file's cells hold them.
QStringList ChoiceEntries(Field field);

// The same entries as the window's lists show them, in the window's language.
QStringList ShownChoiceEntries(Field field);
