// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/RecordForm.h"
#include "platform/LineBreaks.h"

#include "edit/TextLimit.h"
#include "edit/Values.h"
#include "codeconv/Jislib.h"
#include "officers/OfficerFile.h"
#include "officers/Roster.h"
#include "officers/Skills.h"
#include "platform/Gbk.h"
#include "platform/TextMode.h"

#include <QByteArray>
#include <stdexcept>
#include <string_view>
#include <QCoreApplication>

namespace {

// The characters the game cannot take, as the player typed them.
QString Characters(const std::vector<std::uint16_t>& codes)
{
    QString shown;
    for (const std::uint16_t code : codes) {
        QByteArray bytes;
        bytes.append(static_cast<char>(code & 0xFF));
        if (code > 0xFF)
            bytes.append(static_cast<char>(code >> 8));
        if (!shown.isEmpty())
            shown += u'、';
        shown += GbkToString(bytes);
    }
    return shown;
}

// The text and its terminator over the start of the field; the bytes after it keep their
// contents. The text is already cut to the field's width - 1.
void StoreText(std::span<char> field, const QByteArray& text)
{
    if (field.empty())
        return;
    const std::size_t n = std::min(static_cast<std::size_t>(text.size()), field.size() - 1);
    std::copy_n(text.constData(), n, field.begin());
    field[n] = '\0';
}

QString DecodeText(std::string_view bytes, bool multiLine, TextMode mode)
{
    QString text = TextToString(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), mode);
    return multiLine ? NormalizeLineBreaks(text) : text;
}

bool ValidSlot(int slot)
{
    return slot >= 0 && slot < kSlotCount;
}

} // namespace

QString FieldLabel(Field field)
{
    return ShownFieldText(InfoOf(field).label);
}

RecordForm ReadRecordForm(const OfficerTable& table, int slot, TextMode mode)
{
    if (!ValidSlot(slot))
        throw std::out_of_range("officer slot out of range");

    RecordForm form;
    for (int i = 0; i < FormChoice::Count; ++i) {
        const Field field = FormChoice::kFields[i];
        const std::uint16_t value = FieldValue(table, field, slot);
        form.choices[i] = value < InfoOf(field).choices.size() ? value : -1;
    }
    for (int i = 0; i < FormNumber::Count; ++i)
        form.numbers[i] = QString::number(FieldValue(table, FormNumber::kFields[i], slot));
    for (int i = 0; i < FormRelation::Count; ++i)
        form.relations[i] = RelationToPosition(FieldValue(table, FormRelation::kFields[i], slot));
    for (int i = 0; i < FormText::Count; ++i) {
        const Field field = FormText::kFields[i];
        form.texts[i] = DecodeText(FieldText(FieldBytes(table, field, slot)), i == FormText::Story,
                                 InfoOf(field).converted ? mode : TextMode::Simplified);
    }
    form.skills = table[slot].Skills();
    return form;
}

std::optional<Error> CommitRecordForm(const RecordForm& current, const RecordForm& shown,
                                          OfficerTable& table, int slot, TextMode mode, FixIn fixIn)
{
    const bool import = fixIn == FixIn::Import;
    if (!ValidSlot(slot))
        return Error{QCoreApplication::translate("RecordForm", "武将编号 %1 不在 %2 到 %3 之间，未作修改。")
                             .arg(kFirstOfficerNumber + slot)
                             .arg(kFirstOfficerNumber)
                             .arg(kFirstOfficerNumber + kSlotCount - 1)};

    // Everything is checked before anything is stored; a number by the rule every front-end uses.
    const ValueContext context{.source = import ? ValueSource::Exchange : ValueSource::Editor, .slot = slot};
    std::array<std::optional<std::uint16_t>, FormNumber::Count> numbers;
    for (int i = 0; i < FormNumber::Count; ++i) {
        if (current.numbers[i].isEmpty())
            continue;
        const ParsedValue value = ParseValue(FormNumber::kFields[i], current.numbers[i], context);
        if (!value)
            return value.error;
        numbers[i] = value.value;
    }

    std::array<std::optional<QByteArray>, FormText::Count> texts;
    for (int i = 0; i < FormText::Count; ++i) {
        // An unchanged text keeps the stored bytes, which may have no faithful Unicode form.
        if (current.texts[i] == shown.texts[i])
            continue;
        const Field field = FormText::kFields[i];
        // A name is one line: a line break pasted into it would go to the game inside the name.
        if (field != Field::Story && (current.texts[i].contains(u'\n') || current.texts[i].contains(u'\r')))
            return Error{QCoreApplication::translate("RecordForm", "“%1”中不能有换行。").arg(FieldLabel(field)),
                         import ? QCoreApplication::translate("RecordForm", "请删去换行后重新导入。")
                                : QCoreApplication::translate("RecordForm", "请删去换行后再确认修改。"),
                         field};
        if (InfoOf(field).converted && mode == TextMode::Original) {
            // The file's own characters: exactly the game's set, written as typed.
            if (const QString lacking = CharactersTheGameLacks(current.texts[i]); !lacking.isEmpty())
                return Error{(import ? QCoreApplication::translate("RecordForm", "“%1”中的“%2”无法写入游戏的文件：游戏的字库里没有对应的字。"
                                                                     "请换用别的字后重新导入。")
                                     : QCoreApplication::translate("RecordForm", "“%1”中的“%2”无法写入游戏的文件：游戏的字库里没有对应的字。"
                                                                     "请换用别的字后再确认修改。"))
                                 .arg(FieldLabel(field), lacking),
                             QString(), field};
            texts[i] = EncodeFieldText(current.texts[i], InfoOf(field).size - 1, mode);
            continue;
        }
        texts[i] = EncodeFieldText(current.texts[i], InfoOf(field).size - 1);
        if (!texts[i])
            return Error{(import ? QCoreApplication::translate("RecordForm", "“%1”中有 GBK 无法表示的字符，请删去后重新导入。")
                                 : QCoreApplication::translate("RecordForm", "“%1”中有 GBK 无法表示的字符，请删去后再确认修改。"))
                             .arg(FieldLabel(field)),
                             QString(), field};
        if (!InfoOf(field).converted)
            continue;
        const std::vector<std::uint16_t> unmappable =
            UnmappableCharacters(std::string_view(texts[i]->constData(), static_cast<std::size_t>(texts[i]->size())));
        if (!unmappable.empty())
            return Error{(import ? QCoreApplication::translate("RecordForm", "“%1”中的“%2”无法写入游戏的文件：游戏的字库里没有对应的字。"
                                                                 "请换用别的字后重新导入。")
                                 : QCoreApplication::translate("RecordForm", "“%1”中的“%2”无法写入游戏的文件：游戏的字库里没有对应的字。"
                                                                 "请换用别的字后再确认修改。"))
                                 .arg(FieldLabel(field), Characters(unmappable)),
                             QString(), field};
    }

    // A list left as it was shown keeps its byte: one with no entry (a choice past the list, a
    // relation from 860 up) would otherwise come back as "none".
    for (int i = 0; i < FormChoice::Count; ++i)
        if (current.choices[i] != shown.choices[i])
            SetFieldValue(table, FormChoice::kFields[i], slot, static_cast<std::uint8_t>(current.choices[i] & 0xFF));
    for (int i = 0; i < FormNumber::Count; ++i)
        if (numbers[i])
            SetFieldValue(table, FormNumber::kFields[i], slot, *numbers[i]);
    for (int i = 0; i < FormRelation::Count; ++i)
        if (current.relations[i] != shown.relations[i])
            SetFieldValue(table, FormRelation::kFields[i], slot, PositionToRelation(current.relations[i]));
    for (int i = 0; i < FormText::Count; ++i)
        if (texts[i])
            StoreText(FieldBytes(table, FormText::kFields[i], slot), *texts[i]);
    // The boxes own the bits that carry skills; the others are no control's to change.
    std::array<std::uint8_t, kSkillBytes> skills = table[slot].Skills();
    for (std::size_t b = 0; b < skills.size(); ++b)
        skills[b] = static_cast<std::uint8_t>((current.skills[b] & kSkillBitsInUse[b]) | (skills[b] & ~kSkillBitsInUse[b]));
    table[slot].SetSkills(skills);
    return std::nullopt;
}

QStringList TextsLosingKanji(const RecordForm& current, const RecordForm& shown, const OfficerTable& table,
                             const QByteArray& file, int slot, TextMode mode)
{
    QStringList labels;
    if (!ValidSlot(slot) || mode == TextMode::Original) // every character shows as itself
        return labels;
    for (int i = 0; i < FormText::Count; ++i) {
        const Field field = FormText::kFields[i];
        if (!InfoOf(field).converted || current.texts[i] == shown.texts[i] || UnshownCharacters(file, slot, field) == 0)
            continue;
        // Once the stored text differs from the file's, saving replaces those kanji already:
        // this change loses nothing more.
        const QByteArray onDisk = FileText(file, slot, field);
        const std::string_view stored = FieldText(FieldBytes(table, field, slot));
        if (onDisk != QByteArrayView(stored.data(), static_cast<qsizetype>(stored.size())))
            continue;
        // Saving keeps the field's bytes when the text is the file's own; a text without "? "
        // puts what was typed in their place, not "? ". (A text the commit refuses stores nothing.)
        const std::optional<QByteArray> bytes = EncodeFieldText(current.texts[i], InfoOf(field).size - 1);
        if (bytes && *bytes != onDisk && bytes->contains("? "))
            labels << FieldLabel(field);
    }
    return labels;
}

std::optional<Error> SetFormValue(RecordForm& form, Field field, const QString& text, const ValueContext& context)
{
    const int position = FormPosition(field);
    if (position < 0)
        return ParseValue(field, text, context).error;
    const auto at = static_cast<std::size_t>(position);
    switch (InfoOf(field).kind) {
    case FieldKind::Text: form.texts[at] = text; return std::nullopt;
    case FieldKind::Number:
        if (text.isEmpty()) { // as an emptied edit: the field stays
            form.numbers[at].clear();
            return std::nullopt;
        }
        break;
    default: break;
    }
    const ParsedValue value = ParseValue(field, text, context);
    if (!value)
        return value.error;
    switch (InfoOf(field).kind) {
    case FieldKind::Number: form.numbers[at] = QString::number(value.value); break;
    case FieldKind::Choice: form.choices[at] = value.value; break;
    case FieldKind::Relation: form.relations[at] = RelationToPosition(value.value); break;
    default: break;
    }
    return std::nullopt;
}

void TickAllSkills(RecordForm& form)
{
    form.skills = kSkillBitsInUse;
}

void FillAbilities(RecordForm& form)
{
    for (const Field ability : kAbilities)
        form.numbers[static_cast<std::size_t>(FormPosition(ability))] = QStringLiteral("99");
}
