// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/Compare.h"

#include "officers/Roster.h"
#include "officers/Skills.h"
#include "platform/Gbk.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

namespace {

QString PersonName(const OfficerTable& table, std::uint16_t value, TextMode mode)
{
    const int position = RelationToPosition(value);
    if (position == kRosterNone)
        return value == kNoPerson ? QCoreApplication::translate("Compare", "无") : QCoreApplication::translate("Compare", "无（%1）").arg(value);
    if (position >= kFirstOfficerNumber && position < kFirstOfficerNumber + kSlotCount)
        return QCoreApplication::translate("Compare", "%1（%2）").arg(TextToString(RosterName(table, position - kFirstOfficerNumber, mode), mode)).arg(position);
    return QCoreApplication::translate("Compare", "%1（%2）").arg(InitialRoster(mode).value(position)).arg(position);
}

// Whether the bytes of a record that no field owns differ.
bool OtherBytesDiffer(const RecordBytes& a, const RecordBytes& b)
{
    for (int at = 0; at < kRecordSize; ++at) {
        const bool owned = std::any_of(kFields.begin(), kFields.end(), [at](const FieldInfo& info) {
            return at >= info.offset && at < info.offset + info.size;
        });
        if (!owned && a[static_cast<std::size_t>(at)] != b[static_cast<std::size_t>(at)])
            return true;
    }
    return false;
}

} // namespace

QString DescribeField(const OfficerTable& table, Field field, int slot, TextMode mode)
{
    const FieldInfo& info = InfoOf(field);
    switch (info.kind) {
    case FieldKind::Number: return QString::number(FieldValue(table, field, slot));
    case FieldKind::Choice: {
        const std::uint16_t value = FieldValue(table, field, slot);
        if (value < info.choices.size())
            return ShownFieldText(info.choices[value]).trimmed();
        return value == 0xFF ? QCoreApplication::translate("Compare", "无") : QCoreApplication::translate("Compare", "（%1）").arg(value);
    }
    case FieldKind::Relation: return PersonName(table, FieldValue(table, field, slot), mode);
    case FieldKind::Text: {
        const std::span<const char> bytes = FieldBytes(table, field, slot);
        qsizetype length = 0;
        while (length < static_cast<qsizetype>(bytes.size()) - 1 && bytes[static_cast<std::size_t>(length)] != '\0')
            ++length;
        return TextToString(QByteArray(bytes.data(), length), info.converted ? mode : TextMode::Simplified);
    }
    case FieldKind::Skills: {
        QStringList captions;
        for (const SkillInfo& skill : kSkills)
            if (static_cast<unsigned char>(table[slot].Bytes(Field::Skills)[skill.byte]) & skill.mask)
                captions << ShownSkillCaption(skill);
        return captions.isEmpty() ? QCoreApplication::translate("Compare", "无") : captions.join(QCoreApplication::translate("Compare", "、", "list separator"));
    }
    case FieldKind::Registered: break;
    }
    return {};
}

std::vector<OfficerChange> CompareStates(const FileState& before, const FileState& after)
{
    std::vector<OfficerChange> changes;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        OfficerChange change{slot, OfficerName(after.table, slot, after.mode), {}, false};
        for (const FieldInfo& info : kFields) {
            if (!HeldInTable(info))
                continue;
            const QString a = DescribeField(before.table, info.field, slot, before.mode);
            const QString b = DescribeField(after.table, info.field, slot, after.mode);
            // Relations name people by the state's own roster: a renamed father is not a new one.
            const bool same = info.kind == FieldKind::Relation
                                  ? FieldValue(before.table, info.field, slot) == FieldValue(after.table, info.field, slot)
                                  : a == b && std::ranges::equal(FieldBytes(before.table, info.field, slot),
                                                                 FieldBytes(after.table, info.field, slot))
                                        && FieldValue(before.table, info.field, slot) == FieldValue(after.table, info.field, slot);
            if (!same)
                change.fields.push_back({info.field, a, b});
        }
        change.otherBytesDiffer = OtherBytesDiffer(before.table[slot].Record(), after.table[slot].Record());
        if (!change.fields.empty() || change.otherBytesDiffer)
            changes.push_back(std::move(change));
    }
    return changes;
}

QString DescribeChanges(const std::vector<OfficerChange>& changes)
{
    if (changes.empty())
        return QCoreApplication::translate("Compare", "没有不同。\n");
    QString text;
    for (const OfficerChange& change : changes) {
        text += change.name + u'\n';
        for (const FieldChange& field : change.fields)
            text += QCoreApplication::translate("Compare", "  %1：%2 → %3\n").arg(ShownFieldText(InfoOf(field.field).label), field.before, field.after);
        if (change.otherBytesDiffer)
            text += QCoreApplication::translate("Compare", "  （游戏自己的字节不同）\n");
    }
    return text;
}
