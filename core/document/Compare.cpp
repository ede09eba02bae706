// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/Compare.h"

#include "officers/Roster.h"
#include "officers/Skills.h"
#include "platform/Gbk.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <array>
#include <span>

namespace {

// RelationToPosition gives kRosterNone when the value names no one. That shows as 无 for kNoPerson
// and as 无（value） for any other value. A position inside the officer slots is named from this
// table's own roster, so a renamed officer shows his new name. Any other position is named from
// the initial roster, and QStringList::value gives an empty name past its end.
QString PersonName(const OfficerTable& table, std::uint16_t value, TextMode mode)
{
    const int position = RelationToPosition(value);
    if (position == kRosterNone)
        return value == kNoPerson ? QCoreApplication::translate("Compare", "无") : QCoreApplication::translate("Compare", "无（%1）").arg(value);
    if (position >= kFirstOfficerNumber && position < kFirstOfficerNumber + kSlotCount)
        return QCoreApplication::translate("Compare", "%1（%2）").arg(TextToString(RosterName(table, position - kFirstOfficerNumber, mode), mode)).arg(position);
    return QCoreApplication::translate("Compare", "%1（%2）").arg(InitialRoster(mode).value(position)).arg(position);
}

// The bytes of a record that no field owns, which the comparison looks at as they are.
constexpr std::array<bool, kRecordSize> UnownedBytes()
{
    // Every byte starts as unowned. Each byte inside a field's offset to offset + size range is
    // then cleared. Overlapping fields simply clear the same byte twice.
    std::array<bool, kRecordSize> unowned{};
    unowned.fill(true);
    for (const FieldInfo& info : kFields)
        for (int at = info.offset; at < info.offset + info.size; ++at)
            unowned[static_cast<std::size_t>(at)] = false;
    return unowned;
}
// This is computed at compile time, so OtherBytesDiffer and ComparedFingerprint test exactly the
// same set of bytes.
constexpr std::array<bool, kRecordSize> kUnowned = UnownedBytes();

// Returns true at the first unowned byte that differs. Both records are RecordBytes of the same
// size.
bool OtherBytesDiffer(const RecordBytes& a, const RecordBytes& b)
{
    for (std::size_t at = 0; at < a.size(); ++at)
        if (kUnowned[at] && a[at] != b[at])
            return true;
    return false;
}

// Whether a field holds the same in both states, as the comparison words it.
bool SameField(const FieldInfo& info, const FileState& before, const FileState& after, int slot)
{
    // The values are compared first. For a relation they decide alone. For the other kinds, equal
    // values must also come with equal bytes.
    const bool sameValue = FieldValue(before.table, info.field, slot) == FieldValue(after.table, info.field, slot);
    // Relations name people by the state's own roster: a renamed father is not a new one.
    if (info.kind == FieldKind::Relation)
        return sameValue;
    // Equal values with different bytes still count as a change, so a difference hidden behind the
    // value is not missed.
    if (!sameValue || !std::ranges::equal(FieldBytes(before.table, info.field, slot), FieldBytes(after.table, info.field, slot)))
        return false;
    // The same bytes read the same, unless the two states hold their texts in different codes.
    if (info.kind != FieldKind::Text || before.mode == after.mode)
        return true;
    // The two states hold their texts in different codes, so the decoded texts are compared. The
    // same name held in both codes then counts as unchanged.
    return DescribeField(before.table, info.field, slot, before.mode) == DescribeField(after.table, info.field, slot, after.mode);
}

// 64-bit FNV-1a: small, and the same in every run, as a fingerprint kept in a file must be.
constexpr std::uint64_t kFnvOffset = 14695981039346656037ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;

// Each byte is XORed in and then multiplied by the prime, wrapping modulo 2^64. The byte is
// widened as unsigned, so bytes from 0x80 up mix in as 128 to 255 and not as negative values.
std::uint64_t Mix(std::uint64_t hash, std::span<const char> bytes)
{
    for (const char byte : bytes)
        hash = (hash ^ static_cast<unsigned char>(byte)) * kFnvPrime;
    return hash;
}

} // namespace

QString DescribeField(const OfficerTable& table, Field field, int slot, TextMode mode)
{
    const FieldInfo& info = InfoOf(field);
    switch (info.kind) {
    case FieldKind::Number: return QString::number(FieldValue(table, field, slot));
    case FieldKind::Choice: {
        const std::uint16_t value = FieldValue(table, field, slot);
        // An index past the list shows in brackets: 7 in a list of 5 entries gives （7）. The value
        // 0xFF shows as 无.
        if (value < info.choices.size())
            return ShownFieldText(info.choices[value]).trimmed();
        return value == 0xFF ? QCoreApplication::translate("Compare", "无") : QCoreApplication::translate("Compare", "（%1）").arg(value);
    }
    case FieldKind::Relation: return PersonName(table, FieldValue(table, field, slot), mode);
    case FieldKind::Text: {
        const std::span<const char> bytes = FieldBytes(table, field, slot);
        // The scan stops at the first zero or at the field's last byte. A 10-byte field with no
        // zero shows 9 bytes, and an empty span shows nothing.
        qsizetype length = 0;
        while (length < static_cast<qsizetype>(bytes.size()) - 1 && bytes[static_cast<std::size_t>(length)] != '\0')
            ++length;
        // Only converted texts follow the state's mode. Texts that are not converted are always
        // read as Simplified.
        return TextToString(QByteArray(bytes.data(), length), info.converted ? mode : TextMode::Simplified);
    }
    case FieldKind::Skills: {
        // The captions come in kSkills order, one for each skill whose mask bit is set in its byte
        // of the Skills field.
        QStringList captions;
        for (const SkillInfo& skill : kSkills)
            if (static_cast<unsigned char>(table[slot].Bytes(Field::Skills)[skill.byte]) & skill.mask)
                captions << ShownSkillCaption(skill);
        return captions.isEmpty() ? QCoreApplication::translate("Compare", "无") : captions.join(QCoreApplication::translate("Compare", "、", "list separator"));
    }
    // A Registered field falls through to the empty string.
    case FieldKind::Registered: break;
    }
    return {};
}

std::vector<OfficerChange> CompareStates(const FileState& before, const FileState& after)
{
    std::vector<OfficerChange> changes;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // An officer equal to the last byte in the same code has nothing to show: most of them.
        if (before.mode == after.mode && before.table[slot] == after.table[slot])
            continue;
        std::vector<FieldChange> fields;
        // Only fields that are HeldInTable are compared. Each change carries both sides, each
        // worded in its own state's mode.
        for (const FieldInfo& info : kFields)
            if (HeldInTable(info) && !SameField(info, before, after, slot))
                fields.push_back({info.field, DescribeField(before.table, info.field, slot, before.mode),
                                  DescribeField(after.table, info.field, slot, after.mode)});
        // The unowned bytes are checked even when no field differs. An officer whose only change
        // is in the game's own bytes still appears, with an empty field list.
        const bool otherBytesDiffer = OtherBytesDiffer(before.table[slot].Record(), after.table[slot].Record());
        if (!fields.empty() || otherBytesDiffer)
            changes.push_back({slot, OfficerName(after.table, slot, after.mode), std::move(fields), otherBytesDiffer});
    }
    return changes;
}

// For each field that is HeldInTable, in kFields order, the value is mixed in as two bytes and
// then the field's raw bytes. Every unowned byte follows, in record order. Together this is what
// SameField and OtherBytesDiffer look at. The text mode is not mixed in, which is why the
// fingerprint only compares officers held in the same code.
std::uint64_t ComparedFingerprint(const OfficerRecord& officer)
{
    std::uint64_t hash = kFnvOffset;
    for (const FieldInfo& info : kFields) {
        if (!HeldInTable(info))
            continue;
        const std::uint16_t value = officer.Value(info.field);
        // The low byte always goes first, so the hash does not depend on the host's byte order.
        const char valueBytes[] = {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
        hash = Mix(hash, valueBytes);
        hash = Mix(hash, officer.Bytes(info.field));
    }
    const RecordBytes& record = officer.Record();
    for (std::size_t at = 0; at < record.size(); ++at)
        if (kUnowned[at])
            hash = Mix(hash, std::span<const char>(&record[at], 1));
    return hash;
}

// Each officer gets one block: his name line, an indented line per field under its shown label,
// and a note when the game's own bytes differ. An empty list gives the single 没有不同 line.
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
