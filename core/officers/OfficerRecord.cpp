// SPDX-License-Identifier: GPL-3.0-or-later
#include "OfficerRecord.h"
#include "OfficerTable.h"

#include <algorithm>

// A Number or Relation is two bytes, low byte first: bytes 0x34 then 0x12 read as 0x1234. A Choice
// or the Registered byte is the single byte at the offset; Text and Skills fall through to 0.
std::uint16_t OfficerRecord::Value(Field field) const
{
    const FieldInfo& info = InfoOf(field);
    const auto* at = reinterpret_cast<const unsigned char*>(record_.data() + info.offset);
    switch (info.kind) {
    case FieldKind::Number:
    case FieldKind::Relation: return static_cast<std::uint16_t>(at[0] | (at[1] << 8));
    case FieldKind::Choice:
    case FieldKind::Registered: return at[0];
    case FieldKind::Text:
    case FieldKind::Skills: break;
    }
    return 0;
}

// Writes in the layout Value reads, so 0x1234 becomes 0x34 then 0x12; a Choice or the Registered
// byte keeps the low byte, so 0x1FF stores 0xFF. Text and Skills are left untouched.
void OfficerRecord::SetValue(Field field, std::uint16_t value)
{
    const FieldInfo& info = InfoOf(field);
    char* at = record_.data() + info.offset;
    switch (info.kind) {
    case FieldKind::Number:
    case FieldKind::Relation:
        at[0] = static_cast<char>(value & 0xFF);
        at[1] = static_cast<char>(value >> 8);
        break;
    case FieldKind::Choice:
    case FieldKind::Registered: at[0] = static_cast<char>(value & 0xFF); break;
    case FieldKind::Text:
    case FieldKind::Skills: break;
    }
}

std::span<const char> OfficerRecord::Bytes(Field field) const
{
    const FieldInfo& info = InfoOf(field);
    if (info.kind != FieldKind::Text && info.kind != FieldKind::Skills)
        return {};
    // A converted text is served from texts_ at its TextOffset, so editing it never touches the
    // record's bytes at info.offset; those keep what the file held.
    if (info.converted)
        return std::span<const char>(texts_.data() + record_layout::TextOffset(field), info.size);
    return std::span<const char>(record_.data() + info.offset, info.size);
}

std::span<char> OfficerRecord::Bytes(Field field)
{
    // Reuses the const lookup; the const_cast is sound because the span points into this object's
    // own arrays, which are not const here.
    const std::span<const char> bytes = std::as_const(*this).Bytes(field);
    return std::span<char>(const_cast<char*>(bytes.data()), bytes.size());
}

std::string_view FieldText(std::span<const char> field)
{
    std::size_t n = 0;
    // Stops one byte short of the width, so a field of width 4 holding "ABCD" with no zero reads
    // as "ABC"; an empty span gives an empty view.
    while (n + 1 < field.size() && field[n] != '\0')
        ++n;
    return {field.data(), n};
}

std::string_view OfficerRecord::Text(Field field) const
{
    return FieldText(Bytes(field));
}

void OfficerRecord::SetText(Field field, std::string_view text)
{
    const std::span<char> bytes = Bytes(field);
    if (bytes.empty())
        return;
    // Anything after an embedded zero is dropped, since the field would end there anyway.
    text = text.substr(0, text.find('\0'));
    std::size_t keep = 0;
    // Steps one whole character at a time so a two-byte character is never split. With width 5 (4
    // bytes of room) and "A" followed by two two-byte characters, keep goes 1, then 3, then 5
    // would pass 4, so 3 bytes are kept.
    while (keep < text.size()) {
        std::size_t step = static_cast<unsigned char>(text[keep]) >= 0x80 ? 2 : 1;
        step = std::min(step, text.size() - keep); // a lone lead byte at the end stays alone
        if (keep + step > bytes.size() - 1)
            break;
        keep += step;
    }
    // Zeroing the whole field first clears what a longer earlier text left behind and guarantees
    // the terminator.
    std::ranges::fill(bytes, '\0');
    std::copy(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(keep), bytes.begin());
}

const std::array<std::uint8_t, kSkillBytes> OfficerRecord::Skills() const
{
    std::array<std::uint8_t, kSkillBytes> skills{};
    const std::span<const char> bytes = Bytes(Field::Skills);
    // Reads the first kSkillBytes bytes of the Skills field, which must be at least that wide.
    for (std::size_t i = 0; i < skills.size(); ++i)
        skills[i] = static_cast<std::uint8_t>(bytes[i]);
    return skills;
}

void OfficerRecord::SetSkills(const std::array<std::uint8_t, kSkillBytes>& skills)
{
    const std::span<char> bytes = Bytes(Field::Skills);
    for (std::size_t i = 0; i < skills.size(); ++i)
        bytes[i] = static_cast<char>(skills[i]);
}

void OfficerRecord::ClearOwnedFields()
{
    // Registered is skipped, so an officer's registered byte survives clearing. For a converted
    // text Bytes yields the texts_ copy, so the record keeps its file bytes for that field.
    for (const FieldInfo& info : kFields) {
        switch (info.kind) {
        case FieldKind::Number: SetValue(info.field, 0); break;
        case FieldKind::Choice: SetValue(info.field, 0xFF); break;
        case FieldKind::Relation: SetValue(info.field, kNoPerson); break;
        case FieldKind::Text:
        case FieldKind::Skills: std::ranges::fill(Bytes(info.field), '\0'); break;
        case FieldKind::Registered: break;
        }
    }
}

std::uint16_t FieldValue(const OfficerTable& table, Field field, int slot)
{
    // A slot outside 0..kSlotCount-1 reads as 0 and is ignored by the setters instead of indexing
    // past the array.
    return slot >= 0 && slot < kSlotCount ? table[slot].Value(field) : 0;
}

void SetFieldValue(OfficerTable& table, Field field, int slot, std::uint16_t value)
{
    if (slot >= 0 && slot < kSlotCount)
        table[slot].SetValue(field, value);
}

std::span<char> FieldBytes(OfficerTable& table, Field field, int slot)
{
    return slot >= 0 && slot < kSlotCount ? table[slot].Bytes(field) : std::span<char>();
}

std::span<const char> FieldBytes(const OfficerTable& table, Field field, int slot)
{
    return slot >= 0 && slot < kSlotCount ? table[slot].Bytes(field) : std::span<const char>();
}
