// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/FaceRecords.h"

#include "officers/SafeFile.h"
#include "portraits/FaceNumbering.h"

#include <QCoreApplication>
#include <cstring>

namespace {

// The additional archive's index table, one 120-byte entry per portrait; its records lie after it.
constexpr qint64 kAddIndexEnd = kAddIndexStart + kAddIndexEntryBytes * kAddPortraitCount;

// Little-endian: the bytes 10 27 00 00 (hex) give 0x2710, which is 10000. The caller must keep at
// + 4 within bytes; RecordOffset does so by first requiring the whole index table.
std::int32_t Le32At(const QByteArray& bytes, qint64 at)
{
    const auto byte = [&](qint64 i) { return std::uint32_t{static_cast<unsigned char>(bytes[static_cast<qsizetype>(at + i)])}; };
    return static_cast<std::int32_t>(byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24);
}

} // namespace

// Additional faces are one consecutive range starting at kFirstAddFace. A main face counts only if
// it is in range and survives the round trip from face to index and back to face, which rejects
// numbers that have no slot.
bool HasPortrait(std::int32_t face)
{
    if (face >= kFirstAddFace)
        return face < kFirstAddFace + kAddPortraitCount;
    return face >= 0 && face <= IndexToFace(kLastMainIndex) && IndexToFace(FaceToIndex(face)) == face;
}

QString ArchiveFor(const ArchivePaths& paths, std::int32_t face)
{
    return face >= kFirstAddFace ? paths.addFaceFile : paths.faceFile;
}

// A main offset follows from the index alone. An additional offset is read from the archive's
// index table and then checked against the archive's size.
std::optional<qint64> RecordOffset(const QByteArray& archive, std::int32_t face, QString* why)
{
    const auto refuse = [why](const QString& text) -> std::optional<qint64> {
        if (why)
            *why = text;
        return std::nullopt;
    };
    if (!HasPortrait(face))
        return refuse(QCoreApplication::translate("Faces", "头像编号 %1 没有头像：头像编号是 0 到 1593（其中有些编号空缺）和 2000 到 2049。").arg(face));
    const std::int32_t index = FaceToIndex(face);
    const qint64 size = archive.size();
    if (index <= kLastMainIndex) {
        // A main archive cut short is broken, even where this face's record is still whole.
        if (size < kMainArchiveLeast)
            return refuse(QCoreApplication::translate("Faces", "头像文件只有 %1 字节，装不下全部 1541 个头像（至少应有 %2 字节）；它可能不完整或不是游戏的头像文件。")
                              .arg(size)
                              .arg(kMainArchiveLeast));
        // Computed in 64 bits. For example, index 2 lies at kMainRecordsStart + 2 × kRecordBytes.
        return kMainRecordsStart + qint64{kRecordBytes} * index;
    }
    if (size < kAddIndexEnd)
        return refuse(QCoreApplication::translate("Faces", "追加头像文件只有 %1 字节，装不下它的索引表（至少应有 %2 字节）；它可能不完整或不是游戏的追加头像文件。")
                          .arg(size)
                          .arg(kAddIndexEnd));
    // The offset is the first four bytes of the face's entry, which lies inside the table because
    // the size check above passed. Le32At returns a signed value, so a negative entry falls below
    // kAddIndexEnd and is refused as well.
    const qint64 offset = Le32At(archive, kAddIndexStart + kAddIndexEntryBytes * (index - kFirstAddIndex));
    // A record over the index table or past the end would be no record at all; writing it
    // would break the archive.
    if (offset < kAddIndexEnd || offset + kRecordBytes > size)
        return refuse(QCoreApplication::translate("Faces", "追加头像文件的索引表把头像 %1 放在第 %2 字节，但那里没有完整的头像（文件有 %3 字节）；文件可能已损坏。")
                          .arg(face)
                          .arg(offset)
                          .arg(size));
    return offset;
}

// The whole archive is read, up to kMaxArchiveSize. On failure the message names the path and the
// reason.
ArchiveRead ReadArchive(const QString& path)
{
    ArchiveRead read;
    FileContents contents;
    if (const std::optional<FileFailure> failure = ReadRegularFile(path, contents, kMaxArchiveSize)) {
        read.error = QCoreApplication::translate("Faces", "无法读取头像文件“%1”：%2").arg(path, failure->reason);
        return read;
    }
    read.bytes = std::move(contents.bytes);
    return read;
}

// An offset outside the archive gives a zero-filled record, not an error. The callers here take
// their offsets from RecordOffset first.
FaceRecord RecordAt(const QByteArray& archive, qint64 offset)
{
    FaceRecord record{};
    if (offset >= 0 && offset + kRecordBytes <= archive.size())
        std::memcpy(record.data(), archive.constData() + offset, kRecordBytes);
    return record;
}

// An invalid face is refused before any file is read. RecordOffset is given empty bytes only for
// its message, which it produces before looking at the bytes.
std::optional<FaceRecord> ReadFaceRecord(const ArchivePaths& paths, std::int32_t face, QString* error)
{
    QString why;
    if (!HasPortrait(face)) {
        RecordOffset({}, face, &why);
        if (error)
            *error = why;
        return std::nullopt;
    }
    const QString path = ArchiveFor(paths, face);
    const ArchiveRead archive = ReadArchive(path);
    if (archive.error) {
        if (error)
            *error = *archive.error;
        return std::nullopt;
    }
    const std::optional<qint64> offset = RecordOffset(archive.bytes, face, &why);
    if (!offset) {
        if (error)
            *error = QCoreApplication::translate("Faces", "“%1”：%2").arg(path, why);
        return std::nullopt;
    }
    return RecordAt(archive.bytes, *offset);
}
