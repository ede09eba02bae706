// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fields.h"

#include <algorithm>
#include <cctype>

namespace {

// The one place that ties the record's fields to the table's arrays.
PerSlot<std::uint8_t> OfficerTable::*ByteMember(Field f)
{
    switch (f) {
    case Field::Gender: return &OfficerTable::Gender;
    case Field::Character: return &OfficerTable::Character;
    case Field::Drink: return &OfficerTable::Drink;
    case Field::Care: return &OfficerTable::Care;
    case Field::Desire: return &OfficerTable::Desire;
    case Field::Belief: return &OfficerTable::Belief;
    case Field::Type: return &OfficerTable::Type;
    default: return nullptr;
    }
}

PerSlot<std::uint16_t> OfficerTable::*WordMember(Field f)
{
    switch (f) {
    case Field::Face: return &OfficerTable::Face;
    case Field::Father: return &OfficerTable::Father;
    case Field::Mother: return &OfficerTable::Mother;
    case Field::Another: return &OfficerTable::Another;
    case Field::BornYear: return &OfficerTable::BornYear;
    case Field::EnterYear: return &OfficerTable::EnterYear;
    case Field::DeadYear: return &OfficerTable::DeadYear;
    case Field::Shengwang: return &OfficerTable::Shengwang;
    case Field::Tongshuai: return &OfficerTable::Tongshuai;
    case Field::Wuli: return &OfficerTable::Wuli;
    case Field::Zhili: return &OfficerTable::Zhili;
    case Field::Zhengzhi: return &OfficerTable::Zhengzhi;
    case Field::Meili: return &OfficerTable::Meili;
    case Field::Xiangxing: return &OfficerTable::Xiangxing;
    default: return nullptr;
    }
}

template <typename Table>
auto Bytes(Table& t, Field f, int slot)
{
    using Char = std::conditional_t<std::is_const_v<Table>, const char, char>;
    using Span = std::span<Char>;
    switch (f) {
    case Field::Xing: return Span(t.Xing[slot]);
    case Field::Ming: return Span(t.Ming[slot]);
    case Field::Zi: return Span(t.Zi[slot]);
    case Field::Yin: return Span(t.Yin[slot]);
    case Field::Story: return Span(t.Story[slot]);
    case Field::Skills: return Span(reinterpret_cast<Char*>(t.Skills[slot].data()), kSkillBytes);
    default: return Span();
    }
}

static_assert(InfoOf(Field::Xing).size == kXingWidth && InfoOf(Field::Ming).size == kMingWidth
              && InfoOf(Field::Zi).size == kZiWidth && InfoOf(Field::Yin).size == kYinWidth
              && InfoOf(Field::Story).size == kStoryWidth && InfoOf(Field::Skills).size == kSkillBytes,
              "the table's text fields are as wide as the record's");

bool SameName(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

std::optional<Field> FieldNamed(std::string_view nameOrLabel)
{
    for (const FieldInfo& info : kFields)
        if (info.label == nameOrLabel || SameName(info.name, nameOrLabel))
            return info.field;
    return std::nullopt;
}

std::uint16_t FieldValue(const OfficerTable& table, Field field, int slot)
{
    if (slot < 0 || slot >= kSlotCount)
        return 0;
    if (const auto member = WordMember(field))
        return (table.*member)[slot];
    if (const auto member = ByteMember(field))
        return (table.*member)[slot];
    return 0;
}

void SetFieldValue(OfficerTable& table, Field field, int slot, std::uint16_t value)
{
    if (slot < 0 || slot >= kSlotCount)
        return;
    if (const auto member = WordMember(field))
        (table.*member)[slot] = value;
    else if (const auto member = ByteMember(field))
        (table.*member)[slot] = static_cast<std::uint8_t>(value);
}

std::span<char> FieldBytes(OfficerTable& table, Field field, int slot)
{
    if (slot < 0 || slot >= kSlotCount)
        return {};
    return Bytes(table, field, slot);
}

std::span<const char> FieldBytes(const OfficerTable& table, Field field, int slot)
{
    if (slot < 0 || slot >= kSlotCount)
        return {};
    return Bytes(table, field, slot);
}
