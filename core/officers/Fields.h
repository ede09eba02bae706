// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Slots.h"

#include <QtGlobal>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

class QString;

// The officer record, declared once: where each owned field lies in the officer file, what it
// holds and how the editor names it. The record's accessors, reading, saving, the record editor's
// rules, the exchange file's columns and the list all work from this table; the bytes it does not
// name are never read or written.

inline constexpr int kHeaderSize = 0x04;
inline constexpr int kRecordSize = 0x104; // 260
inline constexpr int kOfficerFileSize = kHeaderSize + kSlotCount * kRecordSize; // 28604

enum class Field : std::uint8_t {
    Face, Father, Mother, Another,
    BornYear, EnterYear, DeadYear, Shengwang,
    Tongshuai, Wuli, Zhili, Zhengzhi, Meili,
    Gender, Character, Drink, Care, Desire,
    Skills,
    Registered, // a byte of the file only: 1 is written for a slot whose Type is not 255
    Xiangxing,
    Belief, Type,
    Xing, Ming, Zi, Yin, Story,
};

enum class FieldKind : std::uint8_t {
    Number,     // 16 bits, little-endian
    Choice,     // one byte, an index into the field's entries
    Relation,   // 16 bits: a roster number, 0..859; 65535 and anything from 860 up is none
    Text,       // zero-terminated bytes
    Skills,     // 42 flags in 6 bytes
    Registered, // written by the save, never read
};

struct FieldInfo {
    Field field;
    std::string_view name; // the name the record has always used for it ("Wuli")
    std::uint16_t offset;  // in the record
    std::uint8_t size;     // bytes
    FieldKind kind;
    std::string_view label;                     // the editor's label, UTF-8 ("武力"); ShownFieldText translates
    std::span<const std::string_view> choices;  // the entries of a Choice, UTF-8, index 0 first; the same
    std::uint8_t textLimit;                     // GBK bytes the editor accepts in a Text
    bool converted;                             // a Text that is Shift-JIS in the file, GBK in the table
    // The field's place in the record editor: `commit` orders the commit's checks (so the first
    // field refused is the one named), `shown` the editor's layout, which the exchange file's
    // columns follow. kNotEdited for a field the editor has no control of its own for.
    std::uint8_t commit;
    std::uint8_t shown;
};

inline constexpr std::uint8_t kNotEdited = 0xFF;

namespace field_choices {
// "小心 " ends in a blank in the game's own list; kept so.
inline constexpr std::string_view kType[] = {
    QT_TRANSLATE_NOOP("Fields", "平凡"), QT_TRANSLATE_NOOP("Fields", "猛将"), QT_TRANSLATE_NOOP("Fields", "识者"),
    QT_TRANSLATE_NOOP("Fields", "策士"), QT_TRANSLATE_NOOP("Fields", "将军"), QT_TRANSLATE_NOOP("Fields", "万能"),
};
inline constexpr std::string_view kBelief[] = {
    QT_TRANSLATE_NOOP("Fields", "大志"), QT_TRANSLATE_NOOP("Fields", "忠义"), QT_TRANSLATE_NOOP("Fields", "临机"),
    QT_TRANSLATE_NOOP("Fields", "功名"), QT_TRANSLATE_NOOP("Fields", "我道"),
};
inline constexpr std::string_view kCharacter[] = {
    QT_TRANSLATE_NOOP("Fields", "小心 "), QT_TRANSLATE_NOOP("Fields", "冷静"), QT_TRANSLATE_NOOP("Fields", "刚胆"),
    QT_TRANSLATE_NOOP("Fields", "猪突"),
};
inline constexpr std::string_view kDrink[] = {
    QT_TRANSLATE_NOOP("Fields", "苦手"), QT_TRANSLATE_NOOP("Fields", "普通"), QT_TRANSLATE_NOOP("Fields", "得意"),
};
inline constexpr std::string_view kCare[] = {
    QT_TRANSLATE_NOOP("Fields", "武艺"), QT_TRANSLATE_NOOP("Fields", "收集"), QT_TRANSLATE_NOOP("Fields", "读书"),
};
inline constexpr std::string_view kDesire[] = {
    QT_TRANSLATE_NOOP("Fields", "无欲"), QT_TRANSLATE_NOOP("Fields", "普通"), QT_TRANSLATE_NOOP("Fields", "强欲"),
};
inline constexpr std::string_view kGender[] = {
    QT_TRANSLATE_NOOP("Fields", "男"), QT_TRANSLATE_NOOP("Fields", "女"),
};
} // namespace field_choices

// In the order of the record; the gaps between are the game's own bytes.
inline constexpr std::array<FieldInfo, 28> kFields{{
    {Field::Face, "Face", 0x00, 2, FieldKind::Number, QT_TRANSLATE_NOOP("Fields", "头像"), {}, 0, false, 13, 5},
    {Field::Father, "Father", 0x02, 2, FieldKind::Relation, QT_TRANSLATE_NOOP("Fields", "父亲"), {}, 0, false, 17, 21},
    {Field::Mother, "Mother", 0x04, 2, FieldKind::Relation, QT_TRANSLATE_NOOP("Fields", "母亲"), {}, 0, false, 18, 22},
    {Field::Another, "Another", 0x06, 2, FieldKind::Relation, QT_TRANSLATE_NOOP("Fields", "配偶"), {}, 0, false, 19, 23},
    // 0x08..0x0D not owned
    {Field::BornYear, "BornYear", 0x0E, 2, FieldKind::Number, QT_TRANSLATE_NOOP("Fields", "诞生年"), {}, 0, false, 14, 6},
    {Field::EnterYear, "EnterYear", 0x10, 2, FieldKind::Number, QT_TRANSLATE_NOOP("Fields", "登场年"), {}, 0, false, 15, 7},
    {Field::DeadYear, "DeadYear", 0x12, 2, FieldKind::Number, QT_TRANSLATE_NOOP("Fields", "死亡年"), {}, 0, false, 16, 8},
    {Field::Shengwang, "Shengwang", 0x14, 2, FieldKind::Number, QT_TRANSLATE_NOOP("Fields", "名声"), {}, 0, false, 12, 14},
    {Field::Tongshuai, "Tongshuai", 0x16, 2, FieldKind::Number, QT_TRANSLATE_NOOP("Fields", "统率"), {}, 0, false, 7, 9},
    {Field::Wuli, "Wuli", 0x18, 2, FieldKind::Number, QT_TRANSLATE_NOOP("Fields", "武力"), {}, 0, false, 8, 10},
    {Field::Zhili, "Zhili", 0x1A, 2, FieldKind::Number, QT_TRANSLATE_NOOP("Fields", "智力"), {}, 0, false, 9, 11},
    {Field::Zhengzhi, "Zhengzhi", 0x1C, 2, FieldKind::Number, QT_TRANSLATE_NOOP("Fields", "政治"), {}, 0, false, 10, 12},
    {Field::Meili, "Meili", 0x1E, 2, FieldKind::Number, QT_TRANSLATE_NOOP("Fields", "魅力"), {}, 0, false, 11, 13},
    // 0x20..0x22 not owned
    {Field::Gender, "Gender", 0x23, 1, FieldKind::Choice, QT_TRANSLATE_NOOP("Fields", "性别"), field_choices::kGender, 0, false, 6, 4},
    {Field::Character, "Character", 0x24, 1, FieldKind::Choice, QT_TRANSLATE_NOOP("Fields", "性格"), field_choices::kCharacter, 0, false, 2, 18},
    {Field::Drink, "Drink", 0x25, 1, FieldKind::Choice, QT_TRANSLATE_NOOP("Fields", "饮酒"), field_choices::kDrink, 0, false, 3, 19},
    {Field::Care, "Care", 0x26, 1, FieldKind::Choice, QT_TRANSLATE_NOOP("Fields", "关心"), field_choices::kCare, 0, false, 4, 20},
    {Field::Desire, "Desire", 0x27, 1, FieldKind::Choice, QT_TRANSLATE_NOOP("Fields", "物欲"), field_choices::kDesire, 0, false, 5, 16},
    // 0x28..0x2E not owned
    {Field::Skills, "Skills", 0x2F, 6, FieldKind::Skills, QT_TRANSLATE_NOOP("Fields", "技能"), {}, 0, false, kNotEdited, kNotEdited},
    // 0x35..0x3D not owned
    {Field::Registered, "Registered", 0x3E, 1, FieldKind::Registered, QT_TRANSLATE_NOOP("Fields", "登录"), {}, 0, false, kNotEdited, kNotEdited},
    // 0x3F not owned
    {Field::Xiangxing, "Xiangxing", 0x40, 2, FieldKind::Relation, QT_TRANSLATE_NOOP("Fields", "相性"), {}, 0, false, 20, 24},
    // 0x42..0x45 not owned
    {Field::Belief, "Belief", 0x46, 1, FieldKind::Choice, QT_TRANSLATE_NOOP("Fields", "信念"), field_choices::kBelief, 0, false, 1, 17},
    {Field::Type, "Type", 0x47, 1, FieldKind::Choice, QT_TRANSLATE_NOOP("Fields", "类型"), field_choices::kType, 0, false, 0, 15},
    // 0x48..0x50 not owned
    {Field::Xing, "Xing", 0x51, 5, FieldKind::Text, QT_TRANSLATE_NOOP("Fields", "姓"), {}, 4, true, 21, 0},
    {Field::Ming, "Ming", 0x56, 5, FieldKind::Text, QT_TRANSLATE_NOOP("Fields", "名"), {}, 4, true, 22, 1},
    {Field::Zi, "Zi", 0x5B, 5, FieldKind::Text, QT_TRANSLATE_NOOP("Fields", "字"), {}, 4, true, 23, 2},
    {Field::Yin, "Yin", 0x60, 11, FieldKind::Text, QT_TRANSLATE_NOOP("Fields", "读音"), {}, 10, false, 24, 3},
    {Field::Story, "Story", 0x6B, 153, FieldKind::Text, QT_TRANSLATE_NOOP("Fields", "列传"), {}, 150, true, 25, 25},
}};

// The entry of a field in kFields.
constexpr const FieldInfo& InfoOf(Field field)
{
    for (const FieldInfo& info : kFields)
        if (info.field == field)
            return info;
    return kFields.front(); // unreachable: every Field has its row
}

// A label or choice entry of kFields as the window shows it, in the window's language. The
// tables keep the Simplified Chinese source, which the files and the exchange file's cells use.
QString ShownFieldText(std::string_view text);

// A field by its name or its label ("Wuli" or "武力"; a name in any case).
std::optional<Field> FieldNamed(std::string_view nameOrLabel);

// The five abilities, in the order the list's columns, the search and "能力全满" take them.
inline constexpr std::array<Field, 5> kAbilities = {Field::Tongshuai, Field::Wuli, Field::Zhili, Field::Zhengzhi,
                                                    Field::Meili};

// How many fields kFields holds of a kind.
constexpr int CountOfKind(FieldKind kind)
{
    int n = 0;
    for (const FieldInfo& info : kFields)
        n += info.kind == kind ? 1 : 0;
    return n;
}

// The fields kFields holds of a kind, sorted by one of the editor's orders (FieldInfo::commit or
// FieldInfo::shown): the per-kind orders are filters over the one table.
template <std::size_t N>
constexpr std::array<Field, N> FieldsInOrder(auto accepts, std::uint8_t FieldInfo::*order)
{
    std::array<Field, N> fields{};
    std::size_t n = 0;
    for (int place = 0; place < kNotEdited; ++place)
        for (const FieldInfo& info : kFields)
            if (info.*order == place && accepts(info) && n < N)
                fields[n++] = info.field;
    return fields;
}

template <FieldKind kind>
constexpr std::array<Field, CountOfKind(kind)> FieldsInCommitOrder()
{
    return FieldsInOrder<CountOfKind(kind)>([](const FieldInfo& info) { return info.kind == kind; },
                                            &FieldInfo::commit);
}

// The fields a slot of the table holds: every field but Registered.
constexpr bool HeldInTable(const FieldInfo& info)
{
    return info.kind != FieldKind::Registered;
}

namespace field_checks {

constexpr bool FieldsFitAndDoNotOverlap()
{
    int end = 0;
    for (const FieldInfo& info : kFields) {
        if (info.offset < end || info.size == 0)
            return false;
        end = info.offset + info.size;
    }
    return end <= kRecordSize;
}

constexpr bool SizesMatchKinds()
{
    for (const FieldInfo& info : kFields) {
        const bool ok = (info.kind == FieldKind::Number && info.size == 2)
                        || (info.kind == FieldKind::Relation && info.size == 2)
                        || (info.kind == FieldKind::Choice && info.size == 1 && !info.choices.empty())
                        || (info.kind == FieldKind::Registered && info.size == 1)
                        || (info.kind == FieldKind::Skills && info.size == kSkillBytes)
                        || (info.kind == FieldKind::Text && info.textLimit > 0 && info.textLimit < info.size);
        if (!ok)
            return false;
    }
    return true;
}

constexpr int OwnedBytes()
{
    int total = 0;
    for (const FieldInfo& info : kFields)
        total += info.size;
    return total;
}

static_assert(FieldsFitAndDoNotOverlap(), "record fields must lie inside 260 bytes, in order, apart");
static_assert(SizesMatchKinds(), "each field's size fits its kind");
static_assert(OwnedBytes() == 221, "220 bytes of fields plus the Registered byte");

// Each editor order places every edited field once, and nothing else.
constexpr bool EditorOrdersArePermutations()
{
    for (std::uint8_t FieldInfo::*order : {&FieldInfo::commit, &FieldInfo::shown}) {
        int edited = 0;
        for (const FieldInfo& info : kFields) {
            const bool hasControl = info.kind != FieldKind::Skills && info.kind != FieldKind::Registered;
            if (hasControl != (info.*order != kNotEdited))
                return false;
            if (!hasControl)
                continue;
            ++edited;
            for (const FieldInfo& other : kFields)
                if (&other != &info && other.*order == info.*order)
                    return false;
        }
        for (const FieldInfo& info : kFields)
            if (info.*order != kNotEdited && info.*order >= edited)
                return false;
    }
    return true;
}

static_assert(EditorOrdersArePermutations(), "the editor's orders place each edited field once");

} // namespace field_checks
