// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "officers/Fields.h"
#include "officers/Skills.h"

#include <QString>
#include <QStringList>
#include <array>

// The columns of the officer exchange file, whatever its format: 编号 (the officer number),
// one per field the record editor shows, then one per skill. A CSV file heads them with labels,
// a JSON file keys them by the record's names.

struct ExchangeColumn {
    enum class Kind : std::uint8_t { Id, Field, Skill } kind;
    Field field{};  // of a Field column
    int skill = -1; // of a Skill column, its position in kSkills
};

// Whether a field of kFields travels in the exchange file: the skills travel as their own
// columns, and the registered byte follows from the type.
constexpr bool Exchanged(const FieldInfo& info)
{
    return info.kind == FieldKind::Number || info.kind == FieldKind::Choice || info.kind == FieldKind::Relation
           || info.kind == FieldKind::Text;
}

// The fields in the order an export writes their columns: as the record editor shows them.
inline constexpr auto kExchangeFieldOrder = [] {
    constexpr auto count = [] {
        std::size_t n = 0;
        for (const FieldInfo& info : kFields)
            n += Exchanged(info) ? 1 : 0;
        return n;
    }();
    return FieldsInOrder<count>([](const FieldInfo& info) { return Exchanged(info); }, &FieldInfo::shown);
}();

inline constexpr int kExchangeColumnCount = 1 + static_cast<int>(std::size(kExchangeFieldOrder)) + kSkillCount;
inline constexpr int kIdColumn = 0;

// The columns in the order an export writes them.
inline constexpr std::array<ExchangeColumn, kExchangeColumnCount> kExchangeColumns = [] {
    std::array<ExchangeColumn, kExchangeColumnCount> columns{};
    std::size_t k = 0;
    columns[k++] = {ExchangeColumn::Kind::Id};
    for (const Field field : kExchangeFieldOrder)
        columns[k++] = {ExchangeColumn::Kind::Field, field};
    for (int n = 0; n < kSkillCount; ++n)
        columns[k++] = {ExchangeColumn::Kind::Skill, Field{}, n};
    return columns;
}();

namespace exchange_checks {

// Every exchanged field of kFields has its column, once, and no other field has one.
constexpr bool EveryExchangedFieldHasOneColumn()
{
    for (const FieldInfo& info : kFields) {
        int columns = 0;
        for (const Field field : kExchangeFieldOrder)
            columns += field == info.field;
        if (columns != (Exchanged(info) ? 1 : 0))
            return false;
    }
    return true;
}
static_assert(EveryExchangedFieldHasOneColumn());

} // namespace exchange_checks

inline const ExchangeColumn& ColumnAt(int column)
{
    return kExchangeColumns[static_cast<std::size_t>(column)];
}

// A column's header in the window's language.
QString ExchangeColumnLabel(int column);

// The headers in the order an export writes them, in the window's language.
QStringList ExchangeColumnLabels();

// The column a CSV header names: a label in any of the window's languages, or a field's own name
// ("Wuli", in any case); -1 for none.
int ExchangeColumnOfHeader(const QString& label);

// The key of a column in a JSON file: "Number" for 编号, the field's name ("Wuli") for a field;
// the skills share one key, kSkillsKey.
QString ExchangeColumnKey(int column);
inline constexpr char16_t kSkillsKey[] = u"Skills";

// The column of a JSON key, as it is spelled; -1 for none (kSkillsKey is none: it is no one column).
int ExchangeColumnOfKey(const QString& key);

// The column of a skill named in any of the window's languages; -1 for none.
int ExchangeSkillColumn(const QString& caption);
