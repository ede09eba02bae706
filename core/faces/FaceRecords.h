// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "installdir/ArchivePaths.h"
#include "portraits/PortraitLocation.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

// Portrait records read from and placed in the archives' bytes. Every record lies wholly inside
// its archive, or the archive is refused: nothing here reads or writes outside it.

using FaceRecord = std::array<char, kRecordBytes>;

// The largest archive read. The main archive has about 9.5 MB; anything far larger is something
// else and would only fill memory.
inline constexpr qint64 kMaxArchiveSize = 64 * 1024 * 1024;

// The main archive holds every one of its records; it is at least this long.
inline constexpr qint64 kMainArchiveLeast = kMainRecordsStart + qint64{kRecordBytes} * 1541;

// Whether the face number has a portrait of its own: 0..1593 outside the gaps, and 2000..2049.
bool HasPortrait(std::int32_t face);

// The archive that holds a face: the additional one from 2000, else the main one.
QString ArchiveFor(const ArchivePaths& paths, std::int32_t face);

// Where the record of `face` lies in the bytes of its archive; with `why`, why there is none (a
// face without a portrait, an archive too short, an index entry naming a place outside it).
std::optional<qint64> RecordOffset(const QByteArray& archive, std::int32_t face, QString* why = nullptr);

// An archive read whole, never blocking on something that is not a regular file.
struct ArchiveRead {
    QByteArray bytes;
    std::optional<QString> error; // a Chinese sentence naming the archive
};
ArchiveRead ReadArchive(const QString& path);

// The record of `face` from its archive; nothing, with `error` set, when it cannot be had.
std::optional<FaceRecord> ReadFaceRecord(const ArchivePaths& paths, std::int32_t face, QString* error = nullptr);

// The record at `offset` of an archive's bytes; the offset is one RecordOffset gave.
FaceRecord RecordAt(const QByteArray& archive, qint64 offset);
