// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/WholeOfficers.h"

#include "officers/OfficerFile.h"

#include <QDataStream>
#include <QFileInfo>
#include <QIODevice>
#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// What the clipboard's bytes start with, and their version. Version 2 adds the code of the
// texts; version 1 held GBK. A program that knows only version 1 takes the exchange rows the
// clipboard carries beside them.
constexpr char kMagic[] = "Quillmark officers 2";
constexpr char kMagicGbk[] = "Quillmark officers 1";
static_assert(sizeof kMagic == sizeof kMagicGbk);

} // namespace

std::vector<RecordBytes> RecordsOf(const QByteArray& file)
{
    std::vector<RecordBytes> records(kSlotCount);
    if (file.size() < kOfficerFileSize)
        return records;
    for (int slot = 0; slot < kSlotCount; ++slot)
        std::memcpy(records[static_cast<std::size_t>(slot)].data(), file.constData() + kHeaderSize + slot * kRecordSize,
                    kRecordSize);
    return records;
}

OfficerGroup TakeOfficers(const OfficerTable& table, const std::vector<RecordBytes>& records,
                          const std::vector<int>& which, const QString& sourceFile, TextMode mode)
{
    OfficerGroup group{sourceFile, {}, mode};
    for (int slot : which) {
        if (slot < 0 || slot >= kSlotCount || static_cast<std::size_t>(slot) >= records.size())
            continue;
        group.officers.push_back({CaptureSlot(table, slot), records[static_cast<std::size_t>(slot)]});
    }
    return group;
}

std::optional<OfficerGroup> ReadOfficerGroup(const QString& path, const std::vector<int>& which, QString* error,
                                             TextMode mode)
{
    auto table = std::make_unique<OfficerTable>();
    QByteArray bytes;
    if (const std::optional<QString> failure = ReadOfficerFile(path, *table, &bytes, mode)) {
        if (error)
            *error = *failure;
        return std::nullopt;
    }
    std::vector<int> chosen = which;
    if (chosen.empty())
        for (int slot = 0; slot < kSlotCount; ++slot)
            if (table->Type[slot] != kNoType)
                chosen.push_back(slot);
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return TakeOfficers(*table, RecordsOf(bytes), chosen, canonical.isEmpty() ? path : canonical, mode);
}

OfficerGroup GroupInMode(const OfficerGroup& group, TextMode mode)
{
    if (group.mode == mode)
        return group;
    OfficerGroup converted = group;
    converted.mode = mode;
    // Each officer in a file of its own: the save's rules and the load's, exactly.
    QByteArray file(kOfficerFileSize, '\0');
    auto table = std::make_unique<OfficerTable>();
    auto read = std::make_unique<OfficerTable>();
    for (WholeOfficer& officer : converted.officers) {
        const int slot = officer.fields.slot;
        if (slot < 0 || slot >= kSlotCount)
            continue;
        char* record = file.data() + kHeaderSize + slot * kRecordSize;
        std::memcpy(record, officer.record.data(), kRecordSize);
        RestoreSlot(*table, officer.fields);
        PatchOfficerRecords(file, *table, group.mode);
        // Only the texts go into the record: its other bytes stay the officer's own.
        for (const FieldInfo& info : kFields)
            if (info.converted)
                std::memcpy(officer.record.data() + info.offset, record + info.offset, static_cast<std::size_t>(info.size));
        UnpackOfficerRecords(file, *read, mode);
        for (const FieldInfo& info : kFields) {
            if (!info.converted)
                continue;
            const std::span<const char> from = FieldBytes(*read, info.field, slot);
            std::ranges::copy(from, FieldBytes(*table, info.field, slot).begin());
        }
        officer.fields = CaptureSlot(*table, slot);
    }
    return converted;
}

QByteArray PackOfficers(const OfficerGroup& group)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.writeRawData(kMagic, sizeof kMagic);
    out << group.sourceFile << static_cast<quint8>(group.mode == TextMode::Original ? 1 : 0)
        << static_cast<quint32>(group.officers.size());
    for (const WholeOfficer& officer : group.officers) {
        out << static_cast<qint32>(officer.fields.slot);
        out.writeRawData(reinterpret_cast<const char*>(officer.fields.bytes.data()),
                         static_cast<int>(officer.fields.bytes.size()));
        out.writeRawData(officer.record.data(), kRecordSize);
    }
    return bytes;
}

std::optional<OfficerGroup> UnpackOfficers(const QByteArray& bytes)
{
    QDataStream in(bytes);
    char magic[sizeof kMagic] = {};
    if (in.readRawData(magic, sizeof kMagic) != static_cast<int>(sizeof kMagic))
        return std::nullopt;
    const bool withMode = std::memcmp(magic, kMagic, sizeof kMagic) == 0;
    if (!withMode && std::memcmp(magic, kMagicGbk, sizeof kMagicGbk) != 0)
        return std::nullopt;
    OfficerGroup group;
    quint32 count = 0;
    quint8 mode = 0;
    in >> group.sourceFile;
    if (withMode)
        in >> mode;
    in >> count;
    if (in.status() != QDataStream::Ok || count > static_cast<quint32>(kSlotCount) || mode > 1)
        return std::nullopt;
    group.mode = mode == 1 ? TextMode::Original : TextMode::Simplified;
    for (quint32 i = 0; i < count; ++i) {
        WholeOfficer officer;
        qint32 slot = -1;
        in >> slot;
        const int fieldBytes = static_cast<int>(officer.fields.bytes.size());
        if (in.status() != QDataStream::Ok || slot < 0 || slot >= kSlotCount
            || in.readRawData(reinterpret_cast<char*>(officer.fields.bytes.data()), fieldBytes) != fieldBytes
            || in.readRawData(officer.record.data(), kRecordSize) != kRecordSize)
            return std::nullopt;
        officer.fields.slot = slot;
        group.officers.push_back(officer);
    }
    return group;
}

void RenumberRelations(OfficerTable& table, const std::vector<std::pair<int, int>>& moved)
{
    if (moved.empty())
        return;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        for (const FieldInfo& info : kFields) {
            if (info.kind != FieldKind::Relation)
                continue;
            const int person = FieldValue(table, info.field, slot);
            const auto at = std::find_if(moved.begin(), moved.end(), [&](const std::pair<int, int>& m) {
                return kFirstOfficerNumber + m.first == person;
            });
            if (at != moved.end())
                SetFieldValue(table, info.field, slot, static_cast<std::uint16_t>(kFirstOfficerNumber + at->second));
        }
    }
}

void ClearOwnedFields(OfficerTable& table, int slot)
{
    if (slot < 0 || slot >= kSlotCount)
        return;
    for (const FieldInfo& info : kFields) {
        switch (info.kind) {
        case FieldKind::Number: SetFieldValue(table, info.field, slot, 0); break;
        case FieldKind::Choice: SetFieldValue(table, info.field, slot, 0xFF); break;
        case FieldKind::Relation: SetFieldValue(table, info.field, slot, kNoPerson); break;
        case FieldKind::Text:
        case FieldKind::Skills: std::ranges::fill(FieldBytes(table, info.field, slot), '\0'); break;
        case FieldKind::Registered: break;
        }
    }
}
