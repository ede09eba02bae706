// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "officers/Error.h"
#include "officers/Fields.h"
#include "officers/Skills.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

// The rules by which a value of a Number, Choice or Relation field is read from text and written
// as text, the same for the record editor, the command line's set, the exchange file, the
// clipboard and edits of several officers: what one front-end takes, every other takes.
//
// - A number is an integer as the strict conversion reads it (decimal, or hexadecimal after "$",
//   "x" or "0x"), in ASCII or in full-width characters as a Chinese input method types them
//   ("９２", "－５"), inside the field's range.
// - A choice is its entry in any language the program speaks (ignoring case and the blanks
//   around it), or its index from 0.
// - A relation is a roster number (0 to 859), a person's name as the relation lists show it, or
//   "无" in any language (无, 無, None, なし).

// The values a Number field holds: its 16 bits, unsigned. The editor has always taken the whole
// width; the one place that says so.
struct NumberRange {
    std::int32_t min;
    std::int32_t max;

    constexpr bool Holds(std::int64_t value) const { return value >= min && value <= max; }
};

constexpr NumberRange RangeOf(Field field)
{
    const FieldInfo& info = InfoOf(field);
    return {0, static_cast<std::int32_t>((std::int64_t{1} << (8 * info.size)) - 1)};
}

static_assert(RangeOf(Field::Wuli).max == 65535 && RangeOf(Field::Face).min == 0);

// An integer by the strict rule, full-width characters read as their ASCII forms; nothing for
// any other text.
std::optional<std::int32_t> ParseInteger(const QString& text);

// Whose words a refusal is in: the record editor's (the field's label first), the command
// line's (the officer too, when the context names one), or an exchange file's cell (the cell's
// place names the field).
enum class ValueSource : std::uint8_t { Editor, Command, Exchange };

struct ValueContext {
    ValueSource source = ValueSource::Editor;
    // The relation lists' entries in roster order, the file's officers under the names the
    // window gives them (see Document::Roster); without it a relation takes no names.
    QStringList roster{};
    // The officer the value is for: kept in Error::slot, and named in the command line's words
    // as `officer` ("650 刘备") says.
    std::optional<int> slot{};
    QString officer{};
    // What the exchange file writes for a stored value no entry shows is read back as itself: a
    // choice byte past its entries (up to 255), a relation from 860 up (up to 65535).
    bool stored = false;
};

struct ParsedValue {
    std::uint16_t value = 0;
    std::optional<Error> error{}; // set when the text was refused; value is then 0

    explicit operator bool() const { return !error; }
};

// A value of a Number, Choice or Relation field read from text. A refusal names the field and
// the text, keeps the officer in Error::slot and says what the field takes in Error::advice.
// The text of another kind of field is refused.
ParsedValue ParseValue(Field field, const QString& text, const ValueContext& context = {});

// A refusal in the context's words: `reason` after the field's label (or `label`, where the text
// named a skill), and the officer where the command line names one; the advice apart.
Error ValueRefusal(Field field, const QString& reason, const QString& advice, const ValueContext& context,
                   const QString& label = {});

// A value as ParseValue reads it back: a number in decimal, a choice by its entry in Simplified
// Chinese (the source language), a relation by its roster number, none as "无"; a choice byte
// without an entry and a relation from 860 up as their numbers (read back with `stored`).
QString FormatValue(Field field, std::uint16_t value);

// One cell of an exchange file: ParseValue with the exchange's words, stored values read back
// as themselves and names taken from `roster` when given. An empty cell is refused.
ParsedValue ParseExchangeCell(Field field, const QString& cell, const QStringList& roster = {});

// A skill by its caption in any language the program speaks; none for another text.
const SkillInfo* SkillNamed(const QString& caption);

// The word for no person in every language ("无", "無", "None", "なし").
const QStringList& NoPersonWords();
