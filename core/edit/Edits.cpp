// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit/Edits.h"

#include "officers/Roster.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>

namespace {

// The field's label as shown, used in refusal messages.
QString Label(Field field)
{
    return ShownFieldText(InfoOf(field).label);
}

// The sign that makes a number relative or a list of skills given or taken, ASCII or full-width.
int SignOf(const QString& text)
{
    // Only the first character after trimming counts: " +5" gives 1, "－10" gives -1, and "5" or ""
    // gives 0.
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0;
    const char16_t c = trimmed.front().unicode();
    return c == u'+' || c == u'＋' ? 1 : c == u'-' || c == u'－' ? -1 : 0;
}

// Drops the first character after trimming; used only once SignOf has found a sign, so " +农业 "
// becomes "农业".
QString WithoutSign(const QString& text)
{
    return text.trimmed().mid(1);
}

// No edit, with ValueRefusal's error; a non-empty label replaces the field's own name in the
// message.
ParsedEdit Refused(Field field, const QString& reason, const QString& advice, const ValueContext& context,
                   const QString& label = {})
{
    return {std::nullopt, ValueRefusal(field, reason, advice, context, label)};
}

// The sign picks the operation, and every caption ORs its bit into the byte the skill names. One
// unknown caption refuses the whole text. Unsigned "" becomes SetSkills with no bits, which leaves
// no skills. "+农业、商业" gives both.
ParsedEdit ParseSkills(const QString& text, const ValueContext& context)
{
    const int sign = SignOf(text);
    FieldEdit edit{Field::Skills, sign > 0 ? FieldEdit::Op::GiveSkills : sign < 0 ? FieldEdit::Op::TakeSkills : FieldEdit::Op::SetSkills};
    // Runs of ASCII or full-width commas, "、" and blanks count as one separator; empty pieces are
    // skipped.
    static const QRegularExpression separators(QStringLiteral("[,，、\\s]+"));
    for (const QString& caption : (sign != 0 ? WithoutSign(text) : text).split(separators, Qt::SkipEmptyParts)) {
        const SkillInfo* skill = SkillNamed(caption);
        if (!skill)
            return Refused(Field::Skills, QCoreApplication::translate("Values", "没有名为“%1”的技能。").arg(caption),
                           QCoreApplication::translate("Values", "技能写它的名字（如 农业），几项之间用逗号隔开。"), context);
        edit.skills[static_cast<std::size_t>(skill->byte)] |= skill->mask;
    }
    // A sign with no captions after it, as in "+", names nothing to give or take and is refused.
    if (sign != 0 && edit.skills == std::array<std::uint8_t, kSkillBytes>{})
        return Refused(Field::Skills, QCoreApplication::translate("Values", "“%1”没有写出要增减的技能。").arg(text),
                       QCoreApplication::translate("Values", "例如 +农业 给出农业，-农业 去掉农业。"), context);
    return {edit};
}

ParsedEdit ParseNumberEdit(Field field, const QString& text, const ValueContext& context)
{
    // Only a text of length zero is skipped; a blank text still goes to ParseValue.
    if (text.isEmpty())
        return {}; // as the editor's empty edit: the field stays
    const int sign = SignOf(text);
    if (sign == 0) {
        const ParsedValue value = ParseValue(field, text, context);
        if (!value)
            return {std::nullopt, value.error};
        return {FieldEdit{field, FieldEdit::Op::Set, value.value}};
    }
    // The amount by the field's own rule, so that it is said in the same words.
    const ParsedValue amount = ParseValue(field, WithoutSign(text), context);
    if (!amount)
        return {std::nullopt, amount.error};
    // Only the amount is parsed here; whether the raised or lowered value stays in range is
    // checked by ApplyEdit, officer by officer.
    return {FieldEdit{field, sign > 0 ? FieldEdit::Op::Raise : FieldEdit::Op::Lower, amount.value}};
}

} // namespace

ParsedEdit ParseFieldEdit(Field field, const QString& text, const ValueContext& context)
{
    // Text and Registered fields are refused. Registered, and any kind the switch does not return
    // for, falls through to the final refusal.
    switch (InfoOf(field).kind) {
    case FieldKind::Number: return ParseNumberEdit(field, text, context);
    case FieldKind::Choice:
    case FieldKind::Relation: {
        const ParsedValue value = ParseValue(field, text, context);
        if (!value)
            return {std::nullopt, value.error};
        return {FieldEdit{field, FieldEdit::Op::Set, value.value}};
    }
    case FieldKind::Skills: return ParseSkills(text, context);
    case FieldKind::Text:
        return Refused(field, QCoreApplication::translate("Values", "文字一次只能改一名武将。"), QString(), context);
    case FieldKind::Registered: break;
    }
    return Refused(field, QCoreApplication::translate("Values", "由保存写入，不能直接修改。"), QString(), context);
}

ParsedEdit ParseSkillFlag(const SkillInfo& skill, const QString& text, const ValueContext& context)
{
    const QString flag = text.trimmed();
    FieldEdit edit{Field::Skills, FieldEdit::Op::GiveSkills};
    // Exactly this skill's bit, whichever way the flag goes.
    edit.skills[static_cast<std::size_t>(skill.byte)] = skill.mask;
    // ASCII or full-width digits are accepted, after trimming.
    if (flag == u"1" || flag == u"１")
        return {edit};
    if (flag == u"0" || flag == u"０") {
        edit.op = FieldEdit::Op::TakeSkills;
        return {edit};
    }
    // Said under the skill's caption, which is what was written.
    return Refused(Field::Skills, QCoreApplication::translate("Values", "应为 1（有此技能）或 0（没有），而不是“%1”。").arg(text),
                   QString(), context, ShownSkillCaption(skill));
}

std::optional<Error> ApplyEdit(const FieldEdit& edit, OfficerRecord& officer, int slot, const QString& name)
{
    switch (edit.op) {
    // Set writes the value without a range check here.
    case FieldEdit::Op::Set: officer.SetValue(edit.field, edit.value); return std::nullopt;
    case FieldEdit::Op::Raise:
    case FieldEdit::Op::Lower: {
        const std::int64_t before = officer.Value(edit.field);
        // Worked in 64 bits, so the sum cannot wrap. With before 95, Raise 10 and a range of 0 to
        // 100, after is 105: the edit is refused and the officer is left as it was.
        const std::int64_t after = edit.op == FieldEdit::Op::Raise ? before + edit.value : before - edit.value;
        const NumberRange range = RangeOf(edit.field);
        if (!range.Holds(after))
            return Error{(edit.op == FieldEdit::Op::Raise
                              ? QCoreApplication::translate("Edits", "%1的%2是 %3，加上 %4 就是 %5，超出了 %6 到 %7 的范围。")
                              : QCoreApplication::translate("Edits", "%1的%2是 %3，减去 %4 就是 %5，超出了 %6 到 %7 的范围。"))
                             .arg(name, Label(edit.field))
                             .arg(before)
                             .arg(edit.value)
                             .arg(after)
                             .arg(range.min)
                             .arg(range.max),
                         QCoreApplication::translate("Edits", "请先单独修改这名武将，或把他从要修改的武将中去掉。"), edit.field, slot};
        // Written only once the range holds the new value.
        officer.SetValue(edit.field, static_cast<std::uint16_t>(after));
        return std::nullopt;
    }
    case FieldEdit::Op::SetSkills:
    case FieldEdit::Op::GiveSkills:
    case FieldEdit::Op::TakeSkills: {
        // Only the bits that carry skills; the others are no edit's to change, as in the editor.
        std::array<std::uint8_t, kSkillBytes> skills = officer.Skills();
        for (std::size_t b = 0; b < skills.size(); ++b) {
            // With in-use bits 0x0F, a current byte of 0xF3 and an edit byte of 0x05, SetSkills
            // gives 0xF5, GiveSkills 0xF7 and TakeSkills 0xF2. The bits outside 0x0F stay 0xF0 in
            // every case.
            const auto mask = static_cast<std::uint8_t>(edit.skills[b] & kSkillBitsInUse[b]);
            if (edit.op == FieldEdit::Op::SetSkills)
                skills[b] = static_cast<std::uint8_t>(mask | (skills[b] & ~kSkillBitsInUse[b]));
            else if (edit.op == FieldEdit::Op::GiveSkills)
                skills[b] |= mask;
            else
                skills[b] = static_cast<std::uint8_t>(skills[b] & ~mask);
        }
        officer.SetSkills(skills);
        return std::nullopt;
    }
    }
    // Reached only by an op value outside the enum; no change and no error.
    return std::nullopt;
}

EditResult ApplyEdits(const OfficerTable& table, const std::vector<int>& which, const std::vector<FieldEdit>& edits,
                      TextMode mode)
{
    EditResult result;
    std::vector<int> officers = which;
    // Sorting and removing duplicates gives each slot once and leaves changed in slot order.
    // Negative slots sort first, so one is reported before any edit is tried.
    std::ranges::sort(officers);
    officers.erase(std::unique(officers.begin(), officers.end()), officers.end());
    // All edits go to this copy. On a refusal it is dropped, the result's table stays null and
    // changed stays empty.
    auto edited = std::make_unique<OfficerTable>(table);
    std::vector<int> changed;
    for (const int slot : officers) {
        if (slot < 0 || slot >= kSlotCount) {
            // The number shown is kFirstOfficerNumber + slot, so slot -1 is named
            // kFirstOfficerNumber - 1.
            result.error = Error{QCoreApplication::translate("Edits", "没有编号为 %1 的武将。").arg(kFirstOfficerNumber + slot)};
            return result;
        }
        // The name comes from the unedited table, as the officer was before these edits.
        const QString name = OfficerName(table, slot, mode);
        // Edits apply in the order given, so a Raise after a Set starts from the set value.
        for (const FieldEdit& edit : edits)
            if (std::optional<Error> error = ApplyEdit(edit, (*edited)[slot], slot, name)) {
                result.error = std::move(error);
                return result;
            }
        // Compared with the original officer, so a slot whose edits cancel out is not listed as
        // changed.
        if ((*edited)[slot] != table[slot])
            changed.push_back(slot);
    }
    result.table = std::move(edited);
    result.changed = std::move(changed);
    return result;
}
