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
// sizeof counts the terminating null, so both tags are written and read with it; equal lengths let
// one read of sizeof kMagic bytes be matched against either version.
static_assert(sizeof kMagic == sizeof kMagicGbk);

} // namespace

// Copies the officers at the given slots in the order given, keeping duplicates. A slot outside 0
// to kSlotCount - 1 is skipped without an error.
OfficerGroup TakeOfficers(const OfficerTable& table, const std::vector<int>& which, const QString& sourceFile,
                          TextMode mode)
{
    OfficerGroup group{sourceFile, {}, mode};
    for (int slot : which)
        if (slot >= 0 && slot < kSlotCount)
            group.officers.push_back({slot, table[slot]});
    return group;
}

std::optional<OfficerGroup> ReadOfficerGroup(const QString& path, const std::vector<int>& which, QString* error,
                                             TextMode mode)
{
    auto table = std::make_unique<OfficerTable>();
    QByteArray bytes;
    // A failure message from the read is passed out only when error is non-null.
    if (const std::optional<QString> failure = ReadOfficerFile(path, *table, &bytes, mode)) {
        if (error)
            *error = *failure;
        return std::nullopt;
    }
    // With no slots given, every slot whose Type is not kNoType is chosen, in ascending slot
    // order.
    std::vector<int> chosen = which;
    if (chosen.empty())
        for (int slot = 0; slot < kSlotCount; ++slot)
            if ((*table)[slot].Value(Field::Type) != kNoType)
                chosen.push_back(slot);
    // canonicalFilePath() is empty when the path cannot be resolved; the path as given is kept
    // then.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return TakeOfficers(*table, chosen, canonical.isEmpty() ? path : canonical, mode);
}

OfficerGroup GroupInMode(const OfficerGroup& group, TextMode mode)
{
    // Already in the asked mode: a plain copy, with no round trip through the record.
    if (group.mode == mode)
        return group;
    OfficerGroup converted = group;
    converted.mode = mode;
    // The save's rules and the load's, exactly: each text into the record as the save writes it
    // (kept as the record holds it where it reads the same), then read from there.
    for (WholeOfficer& whole : converted.officers) {
        RecordBytes record = whole.officer.Record();
        // Writes the officer's texts into a scratch copy of its record in the group's old mode,
        // then reads that record back in the new mode.
        WriteOfficerRecord(whole.officer, record.data(), true, group.mode);
        const OfficerRecord read = ReadOfficerRecord(record.data(), mode);
        for (const FieldInfo& info : kFields) {
            // Fields whose texts are not converted keep both their record bytes and their editor
            // bytes.
            if (!info.converted)
                continue;
            // Only the texts go into the record: its other bytes stay the officer's own.
            std::copy_n(record.data() + info.offset, info.size, whole.officer.Record().data() + info.offset);
            // The editor's copy of the text becomes the one read in the new mode.
            std::ranges::copy(read.Bytes(info.field), whole.officer.Bytes(info.field).begin());
        }
    }
    return converted;
}

namespace {

// The clipboard's form of an officer's fields: every field but Registered at its full width, in
// the order of kFields, as earlier versions wrote it.
constexpr int kFieldBytes = [] {
    // Sums the widths of every field but Registered. The static_assert below pins the total at
    // 220, so changing kFields also changes the clipboard layout that earlier clipboards were
    // written in.
    int total = 0;
    for (const FieldInfo& info : kFields)
        if (info.kind != FieldKind::Registered)
            total += info.size;
    return total;
}();
static_assert(kFieldBytes == 220);

// Texts and skills come from the officer's own field bytes; every other field is taken from the
// record at its offset. The result is kFieldBytes long.
QByteArray PackFields(const OfficerRecord& officer)
{
    QByteArray bytes;
    for (const FieldInfo& info : kFields) {
        if (info.kind == FieldKind::Registered)
            continue;
        if (info.kind == FieldKind::Text || info.kind == FieldKind::Skills) {
            const std::span<const char> field = officer.Bytes(info.field);
            bytes.append(field.data(), static_cast<qsizetype>(field.size()));
        } else {
            bytes.append(officer.Record().data() + info.offset, info.size);
        }
    }
    return bytes;
}

// The inverse of PackFields: bytes must hold kFieldBytes, consumed field by field in kFields
// order.
void UnpackFields(const char* bytes, OfficerRecord& officer)
{
    for (const FieldInfo& info : kFields) {
        if (info.kind == FieldKind::Registered)
            continue;
        if (info.kind == FieldKind::Text || info.kind == FieldKind::Skills)
            std::copy_n(bytes, info.size, officer.Bytes(info.field).begin());
        else
            std::copy_n(bytes, info.size, officer.Record().data() + info.offset);
        bytes += info.size;
    }
}

} // namespace

// Layout: the version 2 tag with its null, sourceFile, a mode byte (1 Original, 0 Simplified), the
// count, then for each officer a qint32 slot, the 220 field bytes and the kRecordSize record
// bytes.
QByteArray PackOfficers(const OfficerGroup& group)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.writeRawData(kMagic, sizeof kMagic);
    out << group.sourceFile << static_cast<quint8>(group.mode == TextMode::Original ? 1 : 0)
        << static_cast<quint32>(group.officers.size());
    for (const WholeOfficer& whole : group.officers) {
        out << static_cast<qint32>(whole.slot);
        const QByteArray fields = PackFields(whole.officer);
        out.writeRawData(fields.constData(), static_cast<int>(fields.size()));
        out.writeRawData(whole.officer.Record().data(), kRecordSize);
    }
    return bytes;
}

// A version 1 clipboard has no mode byte, so mode stays 0 and the group is Simplified.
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
    // Any stream error, a count above kSlotCount or an unknown mode rejects the whole clipboard.
    if (in.status() != QDataStream::Ok || count > static_cast<quint32>(kSlotCount) || mode > 1)
        return std::nullopt;
    group.mode = mode == 1 ? TextMode::Original : TextMode::Simplified;
    for (quint32 i = 0; i < count; ++i) {
        WholeOfficer whole;
        qint32 slot = -1;
        in >> slot;
        std::array<char, kFieldBytes> fields{};
        // A slot out of range or a short read of either block rejects the whole clipboard, so no
        // partial group is returned.
        if (in.status() != QDataStream::Ok || slot < 0 || slot >= kSlotCount
            || in.readRawData(fields.data(), kFieldBytes) != kFieldBytes
            || in.readRawData(whole.officer.Record().data(), kRecordSize) != kRecordSize)
            return std::nullopt;
        // The fields after the record: they are the officer's, whatever the record's bytes say.
        UnpackFields(fields.data(), whole.officer);
        whole.slot = slot;
        group.officers.push_back(whole);
    }
    return group;
}

// The identity map: every slot stays where it is.
SlotMap Unmoved()
{
    SlotMap map{};
    for (int slot = 0; slot < kSlotCount; ++slot)
        map[static_cast<std::size_t>(slot)] = slot;
    return map;
}

// For example, a relation of kFirstOfficerNumber + 2 reads map[2]. If that is 5, the relation
// becomes kFirstOfficerNumber + 5. If it is -1, the relation becomes kNoPerson and (field,
// kFirstOfficerNumber + 2) is returned. Numbers outside the file's range are left as they are.
std::vector<std::pair<Field, int>> RenumberRelations(OfficerRecord& officer, const SlotMap& map)
{
    std::vector<std::pair<Field, int>> unnamed;
    for (const FieldInfo& info : kFields) {
        if (info.kind != FieldKind::Relation)
            continue;
        const int person = officer.Value(info.field);
        if (person < kFirstOfficerNumber || person >= kFirstOfficerNumber + kSlotCount)
            continue; // the game's own persons, and none
        const int to = map[static_cast<std::size_t>(person - kFirstOfficerNumber)];
        if (to < 0) {
            officer.SetValue(info.field, kNoPerson);
            unnamed.emplace_back(info.field, person);
        } else {
            officer.SetValue(info.field, static_cast<std::uint16_t>(kFirstOfficerNumber + to));
        }
    }
    return unnamed;
}
