// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Fields.h"
#include "platform/TextMode.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

// One officer as one value: the 260 bytes of its record, and its converted texts (Xing, Ming, Zi,
// Story) in the table's code, GBK in TextMode::Simplified, the file's Shift-JIS in
// TextMode::Original. Every field is read and written through kFields: numbers, choices,
// relations, the reading and the skills live in the record's own bytes; a converted text lives
// beside it, and the record keeps the text's bytes as the file held them, which the save keeps
// where the text still reads the same.

using RecordBytes = std::array<char, kRecordSize>;

namespace record_layout {

// Where a converted text lies among the record's texts: its fields in the order of kFields.
constexpr int TextOffset(Field field)
{
    int offset = 0;
    for (const FieldInfo& info : kFields) {
        if (info.field == field)
            return info.converted ? offset : -1;
        if (info.converted)
            offset += info.size;
    }
    return -1;
}

constexpr int ConvertedBytes()
{
    int total = 0;
    for (const FieldInfo& info : kFields)
        if (info.converted)
            total += info.size;
    return total;
}

} // namespace record_layout

class OfficerRecord {
public:
    // A Number, Choice or Relation (or the Registered byte); 0 for any other field.
    std::uint16_t Value(Field field) const;
    // Sets a Number, Choice or Relation; a choice keeps the low byte. Other fields stay.
    void SetValue(Field field, std::uint16_t value);

    // A Text or the Skills at the field's full width: a converted text in the table's code,
    // the reading and the skills as the record holds them.
    std::span<const char> Bytes(Field field) const;
    std::span<char> Bytes(Field field);
    // A Text up to its terminator, at most its width - 1 bytes.
    std::string_view Text(Field field) const;
    // Stores a text: cut at a character boundary to at most the field's width - 1 bytes (a byte
    // of 0x80 or more starts a two-byte character), then zeros to the end.
    void SetText(Field field, std::string_view text);

    // The 42 skills as six bytes of flags (see Skills.h); a copy, changed through SetSkills.
    const std::array<std::uint8_t, kSkillBytes> Skills() const;
    void SetSkills(const std::array<std::uint8_t, kSkillBytes>& skills);

    // The record's bytes: the converted texts in them are as the file held them (see above).
    const RecordBytes& Record() const { return record_; }
    RecordBytes& Record() { return record_; }

    // The owned fields as an unused slot holds them: numbers 0, choices and type none, relations
    // none, texts empty, no skills. The record's other bytes stay.
    void ClearOwnedFields();

    bool operator==(const OfficerRecord&) const = default;

private:
    RecordBytes record_{};
    std::array<char, record_layout::ConvertedBytes()> texts_{};
};

// The text of a field held at full width: its bytes up to the first zero, at most width - 1, so
// that a field without a terminator is never read past its end.
std::string_view FieldText(std::span<const char> field);
