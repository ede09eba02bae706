// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Show.h"
#include "platform/LineBreaks.h"

#include "document/OfficerList.h"
#include "officers/OfficerFile.h"
#include "officers/Roster.h"
#include "officers/Skills.h"
#include "platform/Gbk.h"

#include <QCoreApplication>
#include <QStringDecoder>

namespace {

// Gives "number name": the slot plus kFirstOfficerNumber, then the slot's list name decoded and
// trimmed.
QString Officer(const Document& document, int slot)
{
    return QStringLiteral("%1 %2").arg(kFirstOfficerNumber + slot).arg(document.DecodeText(document.Names(slot).list).trimmed());
}

// A text field up to its terminator, never past width - 1, as the editor reads it.
QString TextOf(const OfficerTable& table, Field field, int slot, TextMode mode)
{
    // Fields marked converted are decoded in the document's text mode. All other fields are always
    // decoded as Simplified.
    const std::string_view bytes = table[slot].Text(field);
    return NormalizeLineBreaks(TextToString(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())),
                                            InfoOf(field).converted ? mode : TextMode::Simplified));
}

QString SkillsOf(const OfficerTable& table, int slot)
{
    // The skill bytes are copied into a zero-filled array of kSkillBytes. A shorter field leaves
    // its missing bytes as "no skill", and extra bytes are ignored.
    std::array<std::uint8_t, kSkillBytes> skills{};
    const std::span<const char> bytes = FieldBytes(table, Field::Skills, slot);
    for (std::size_t b = 0; b < skills.size() && b < bytes.size(); ++b)
        skills[b] = static_cast<std::uint8_t>(bytes[b]);
    QStringList captions;
    // Captions follow the order of kSkills, not the order of the bits. An officer with no skills
    // gets the translated "none" word instead of an empty cell.
    for (const SkillInfo& skill : kSkills)
        if (HasSkill(skills, skill))
            captions << ShownSkillCaption(skill);
    return captions.isEmpty() ? QCoreApplication::translate("Cli", "无") : captions.join(QCoreApplication::translate("Cli", "、", "between list items"));
}

QString ValueOf(const Document& document, const FieldInfo& info, int slot, const QStringList& roster)
{
    const OfficerTable& table = document.Table();
    const std::uint16_t value = FieldValue(table, info.field, slot);
    switch (info.kind) {
    // Numbers are printed as the raw 16-bit field value.
    case FieldKind::Number: return QString::number(value);
    case FieldKind::Choice:
        // A choice prints its entry's text. A value past the end of the choices prints the number
        // with an "(not an option)" note instead of indexing out of range.
        if (value < info.choices.size())
            return ShownFieldText(info.choices[value]).trimmed();
        return QCoreApplication::translate("Cli", "%1（不在选项中）").arg(value);
    case FieldKind::Relation:
        // A relation at or above kRosterNone, or beyond the roster given, prints as none.
        // Otherwise it prints the roster name with the number in parentheses, such as "name (12)".
        if (value >= kRosterNone || value >= roster.size())
            return QCoreApplication::translate("Roster", "无");
        return QCoreApplication::translate("Cli", "%1（%2）").arg(roster[value], QString::number(value));
    case FieldKind::Text: return TextOf(table, info.field, slot, document.Mode());
    case FieldKind::Skills: return SkillsOf(table, slot);
    // Registered gives empty text.
    case FieldKind::Registered: break;
    }
    return {};
}

} // namespace

QString OfficerListText(const Document& document, const std::vector<int>& which)
{
    QString text = QCoreApplication::translate("Cli", "编号\t姓名\t统率\t武力\t智力\t政治\t魅力\n");
    ShownFlags shown;
    // An empty list marks every slot, so the whole table is listed. Otherwise all flags start at 0
    // and only the given slots are set. Each slot must be a valid index into ShownFlags, because
    // operator[] does not check it.
    shown.fill(which.empty() ? 1 : 0);
    for (int slot : which)
        shown[static_cast<std::size_t>(slot)] = 1;
    for (ListRow row : ListRows(document.Table(), shown)) {
        // The row's name is taken from the document's names before its cells are built, so the
        // list shows the same names the document holds.
        row.name = document.Names(row.slot).list;
        const std::array<QString, kListColumns> cells = ListRowCells(row, document.Mode());
        // Each row becomes one tab-separated line under the header. This lets a script split the
        // fields on tabs.
        text += QStringList(cells.begin(), cells.end()).join(u'\t') + u'\n';
    }
    return text;
}

QString OfficerText(const Document& document, int slot, const QStringList& roster)
{
    QString text = Officer(document, slot) + u'\n';
    // Only fields held in the table are printed, each on its own "  label: value" line.
    for (const FieldInfo& info : kFields) {
        if (!HeldInTable(info))
            continue;
        QString value = ValueOf(document, info, slot, roster);
        // The biography's further lines stand indented under its first.
        value.replace(u'\n', QStringLiteral("\n    "));
        text += QCoreApplication::translate("Cli", "  %1：%2\n").arg(ShownFieldText(info.label), value);
    }
    return text;
}

QString CheckText(const Document& document)
{
    const OfficerTable& table = document.Table();
    const QByteArray& file = document.FileBytes();
    int registered = 0;
    // A slot counts as registered when its Type is anything other than kNoType.
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (FieldValue(table, Field::Type, slot) != kNoType)
            ++registered;
    // Gives the file name, its size in bytes, the slot count, and the number range from
    // kFirstOfficerNumber to kFirstOfficerNumber + kSlotCount - 1, then the registered count.
    QString text = QCoreApplication::translate("Cli", "文件“%1”可以打开：%2 字节，%3 个武将位置（%4 到 %5），其中 %6 名已登录。\n")
                       .arg(document.FileName(), QString::number(file.size()), QString::number(kSlotCount),
                            QString::number(kFirstOfficerNumber), QString::number(kFirstOfficerNumber + kSlotCount - 1),
                            QString::number(registered));

    // In the file's own characters nothing comes in as "? "; what cannot be shown at all is a
    // byte that is no Shift-JIS character, shown as "�".
    const TextMode mode = document.Mode();
    // One line per field that has characters it cannot show. total adds up their counts across all
    // slots.
    QStringList unshown;
    int total = 0;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        for (const FieldInfo& info : kFields) {
            // Only converted text fields can lose characters, so the others are skipped.
            if (!info.converted)
                continue;
            const QByteArray bytes = FileText(file, slot, info.field, mode);
            // A fresh decoder is made for each field. An error from one field therefore does not
            // carry into hasError() for the next.
            QStringDecoder decoder(TextCodecName(mode), QStringConverter::Flag::Stateless);
            QString shown = decoder.decode(bytes);
            // A lead byte at the end gives no character at all, only the error.
            if (decoder.hasError() && !shown.endsWith(QChar::ReplacementCharacter) && !bytes.isEmpty()
                && static_cast<unsigned char>(bytes.back()) >= 0x80)
                shown += QChar::ReplacementCharacter;
            // In Original mode the replacement characters just decoded are counted. In any other
            // mode UnshownCharacters counts them from the file's bytes.
            const int count = mode == TextMode::Original ? static_cast<int>(shown.count(QChar::ReplacementCharacter))
                                                         : UnshownCharacters(file, slot, info.field);
            if (count == 0)
                continue;
            total += count;
            // "\r\n" is replaced first so it becomes one space rather than two. This keeps each
            // report entry on one line.
            shown.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\r', u' ').replace(u'\n', u' ');
            unshown << QCoreApplication::translate("Cli", "  %1 %2（%3 个）：%4")
                           .arg(Officer(document, slot), ShownFieldText(info.label), QString::number(count), shown);
        }
    }
    // There are four outcomes: Original or the other mode, each with nothing unshown or with the
    // listed fields.
    if (mode == TextMode::Original) {
        if (unshown.isEmpty())
            return text + QCoreApplication::translate("Cli", "按文件中的原文显示，每个字都能显示。\n");
        return text
               + QCoreApplication::translate("Cli", "有 %1 处字节不是 Shift-JIS 的字，无法显示（显示为“\uFFFD”）。保存不会改动它们，"
                                "但修改所在的项会失去它们：\n")
                     .arg(total)
               + unshown.join(u'\n') + u'\n';
    }
    if (unshown.isEmpty())
        return text + QCoreApplication::translate("Cli", "没有显示为“? ”的字。\n");
    return text
           + QCoreApplication::translate("Cli", "有 %1 个字是本程序无法显示的日文汉字，显示为“? ”。保存不会改动它们，"
                            "但修改所在的项会失去它们：\n")
                 .arg(total)
           + unshown.join(u'\n') + u'\n';
}
