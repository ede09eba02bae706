#include "document/WholeOfficers.h"

#include "officers/OfficerFile.h"

#include <QDataStream>
#include <QFileInfo>
#include <QIODevice>
#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// What the clipboard's bytes start with, and their version.
constexpr char kMagic[] = "Quillmark officers 1";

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
                          const std::vector<int>& which, const QString& sourceFile)
{
    OfficerGroup group{sourceFile, {}};
    for (int slot : which) {
        if (slot < 0 || slot >= kSlotCount || static_cast<std::size_t>(slot) >= records.size())
            continue;
        group.officers.push_back({CaptureSlot(table, slot), records[static_cast<std::size_t>(slot)]});
    }
    return group;
}

std::optional<OfficerGroup> ReadOfficerGroup(const QString& path, const std::vector<int>& which, QString* error)
{
    auto table = std::make_unique<OfficerTable>();
    QByteArray bytes;
    if (const std::optional<QString> failure = ReadOfficerFile(path, *table, &bytes)) {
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
    return TakeOfficers(*table, RecordsOf(bytes), chosen, canonical.isEmpty() ? path : canonical);
}

QByteArray PackOfficers(const OfficerGroup& group)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.writeRawData(kMagic, sizeof kMagic);
    out << group.sourceFile << static_cast<quint32>(group.officers.size());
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
    if (in.readRawData(magic, sizeof kMagic) != static_cast<int>(sizeof kMagic) || std::memcmp(magic, kMagic, sizeof kMagic) != 0)
        return std::nullopt;
    OfficerGroup group;
    quint32 count = 0;
    in >> group.sourceFile >> count;
    if (in.status() != QDataStream::Ok || count > static_cast<quint32>(kSlotCount))
        return std::nullopt;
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
