// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/Choices.h"
#include "edit/Values.h"
#include "officers/Fields.h"
#include "officers/Error.h"
#include "officers/OfficerTable.h"
#include "platform/TextMode.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

// What the record editor's controls hold for one officer slot, apart from the portrait, and the
// rules that fill it from the table and store it back. The window copies a RecordForm into its
// controls and reads one out of them; everything between is here.

// The record editor's controls per kind, in the order the commit checks them; positions in
// RecordForm's arrays. Filters over kFields, which holds the order.
namespace FormNumber {
inline constexpr int Count = CountOfKind(FieldKind::Number);
inline constexpr std::array<Field, Count> kFields = FieldsInCommitOrder<FieldKind::Number>();
} // namespace FormNumber

namespace FormRelation {
inline constexpr int Count = CountOfKind(FieldKind::Relation);
inline constexpr std::array<Field, Count> kFields = FieldsInCommitOrder<FieldKind::Relation>();
} // namespace FormRelation

namespace FormText {
inline constexpr int Count = CountOfKind(FieldKind::Text);
inline constexpr std::array<Field, Count> kFields = FieldsInCommitOrder<FieldKind::Text>();
} // namespace FormText

// The position of a field in the order of its kind (FormChoice, FormNumber, FormRelation or
// FormText); -1 for a field that is not one of those.
constexpr int FormPosition(Field field)
{
    const auto find = [field](const auto& fields) {
        for (std::size_t i = 0; i < fields.size(); ++i)
            if (fields[i] == field)
                return static_cast<int>(i);
        return -1;
    };
    switch (InfoOf(field).kind) {
    case FieldKind::Choice: return find(FormChoice::kFields);
    case FieldKind::Number: return find(FormNumber::kFields);
    case FieldKind::Relation: return find(FormRelation::kFields);
    case FieldKind::Text: return find(FormText::kFields);
    default: return -1;
    }
}

// Positions by name, for code that means one field.
namespace FormChoice {
inline constexpr int Type = FormPosition(Field::Type), Belief = FormPosition(Field::Belief),
                     Character = FormPosition(Field::Character), Drink = FormPosition(Field::Drink),
                     Care = FormPosition(Field::Care), Desire = FormPosition(Field::Desire),
                     Gender = FormPosition(Field::Gender);
} // namespace FormChoice
namespace FormNumber {
inline constexpr int Tongshuai = FormPosition(Field::Tongshuai), Wuli = FormPosition(Field::Wuli),
                     Zhili = FormPosition(Field::Zhili), Zhengzhi = FormPosition(Field::Zhengzhi),
                     Meili = FormPosition(Field::Meili), Shengwang = FormPosition(Field::Shengwang),
                     Face = FormPosition(Field::Face), BornYear = FormPosition(Field::BornYear),
                     EnterYear = FormPosition(Field::EnterYear), DeadYear = FormPosition(Field::DeadYear);
} // namespace FormNumber
namespace FormRelation {
inline constexpr int Father = FormPosition(Field::Father), Mother = FormPosition(Field::Mother),
                     Another = FormPosition(Field::Another), Xiangxing = FormPosition(Field::Xiangxing);
} // namespace FormRelation
namespace FormText {
inline constexpr int Xing = FormPosition(Field::Xing), Ming = FormPosition(Field::Ming), Zi = FormPosition(Field::Zi),
                     Yin = FormPosition(Field::Yin), Story = FormPosition(Field::Story);
} // namespace FormText

namespace form_checks {

constexpr bool OfKind(const auto& fields, FieldKind kind)
{
    for (const Field f : fields)
        if (InfoOf(f).kind != kind)
            return false;
    return true;
}

// Each order holds fields of its kind only, and every field of those kinds has a place; with as
// many places as fields, each field is in exactly one.
constexpr bool OrdersCoverTheirKinds()
{
    int shown = 0;
    for (const FieldInfo& info : kFields) {
        if (FormPosition(info.field) >= 0)
            ++shown;
        else if (info.kind == FieldKind::Choice || info.kind == FieldKind::Number
                 || info.kind == FieldKind::Relation || info.kind == FieldKind::Text)
            return false;
    }
    return shown == int{FormChoice::Count} + int{FormNumber::Count} + int{FormRelation::Count} + int{FormText::Count}
           && OfKind(FormChoice::kFields, FieldKind::Choice) && OfKind(FormNumber::kFields, FieldKind::Number)
           && OfKind(FormRelation::kFields, FieldKind::Relation) && OfKind(FormText::kFields, FieldKind::Text);
}

static_assert(OrdersCoverTheirKinds(), "the form shows every Choice, Number, Relation and Text field once");

} // namespace form_checks

template <std::size_t N>
constexpr std::array<int, N> Unselected()
{
    std::array<int, N> none{};
    none.fill(-1);
    return none;
}

struct RecordForm {
    // Selected entry of each choice list (FormChoice order), -1 for none.
    std::array<int, FormChoice::Count> choices = Unselected<FormChoice::Count>();
    // Text of each numeric edit (FormNumber order).
    std::array<QString, FormNumber::Count> numbers;
    // Selected position of each relation list (FormRelation order), -1 for none.
    std::array<int, FormRelation::Count> relations = Unselected<FormRelation::Count>();
    // Text of each text control (FormText order). The biography separates lines by "\n", as a
    // multi-line edit gives them.
    std::array<QString, FormText::Count> texts;
    // The 42 skill boxes as the six bytes of the Skills field: a ticked box sets its bit.
    std::array<std::uint8_t, kSkillBytes> skills{};

    bool operator==(const RecordForm&) const = default;
};

// A commit that is refused says why as an Error, naming the field at fault.

// The editor's label of a field ("武力", "姓", ...).
QString FieldLabel(Field field);

// The form that shows a slot. slot must lie in 0..109. `mode` says what the table's converted
// texts hold (see TextMode).
RecordForm ReadRecordForm(const OfficerTable& table, int slot, TextMode mode = TextMode::Simplified);

// Stores the form into the slot, all or nothing: when a numeric text is refused, or a changed
// text holds a character GBK lacks or one the game's code cannot take (names, style name and
// biography go to the game as Shift-JIS), nothing is stored and the refusal is returned.
// `shown` is what the controls held when the slot was shown; what the player left as it was
// there is not changed:
// - An empty numeric text leaves its field alone.
// - A choice or relation list equal to its value in `shown` keeps the field's stored value, so a
//   choice byte with no entry or a relation from 860 up (shown as "无") survives; a list the
//   player changed stores its entry (no selection and "无" as none).
// - A text equal to its text in `shown` keeps the field's bytes exactly; a changed text is stored
//   as GBK, cut at a character boundary to fit, and the bytes after its terminator keep their
//   contents.
// - The skill boxes set the bits that carry skills; the bits no box shows (bits 7 to 2 of the
//   last byte) keep their stored values, as an import from the exchange file keeps them.
// In TextMode::Original a changed name, style name or biography is stored as Shift-JIS and may
// hold only characters of the game's set; any other is refused by name.
// A refusal's advice fits where the form came from: the record editor ("…后再确认修改"), or an
// exchange file's row (FixIn::Import: "…后重新导入", the field's label left to the cell's place).
enum class FixIn : std::uint8_t { Editor, Import };
[[nodiscard]] std::optional<Error> CommitRecordForm(const RecordForm& current, const RecordForm& shown,
                                                        OfficerTable& table, int slot,
                                                        TextMode mode = TextMode::Simplified,
                                                        FixIn fixIn = FixIn::Editor);

// The labels of the texts whose commit would turn kanji of the file into "? ": the field in the
// file still holds kanji that the editor shows as "? ", the slot still holds the file's text
// (after an earlier change those kanji are lost to a save already), and the changed text stores
// bytes other than the file's own that keep a "? " (a text retyped without one replaces the
// kanji with what was typed).
// None in TextMode::Original, which shows every kanji as itself.
QStringList TextsLosingKanji(const RecordForm& current, const RecordForm& shown, const OfficerTable& table,
                             const QByteArray& file, int slot, TextMode mode = TextMode::Simplified);

// Sets the control of `field` from a value written as text, as the player sets it: a number
// read by ParseValue and held in decimal (an empty text empties the edit, which leaves the field
// alone), a choice's entry, a relation's person, a text as it is. What the commit then stores
// is its business; a refused value changes nothing and is said in the context's words.
[[nodiscard]] std::optional<Error> SetFormValue(RecordForm& form, Field field, const QString& text,
                                                const ValueContext& context);

// "全部技能": every skill box ticked.
void TickAllSkills(RecordForm& form);

// "能力全满": 99 in the five abilities; the reputation stays.
void FillAbilities(RecordForm& form);
