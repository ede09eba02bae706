// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "faces/FaceOriginals.h"
#include "faces/FaceRecords.h"
#include "officers/SafeFile.h"

#include <QRect>
#include <QString>
#include <optional>

// Replacing one face's record in its archive as safely as the officer file is saved: only that
// record's 6144 bytes change; the archive's current bytes go to "<archive>.bak" first, then the
// archive is replaced atomically beside itself, under the same writer lock. A failure or a kill
// at any moment leaves the archive whole, old or new. The record replaced is kept in the user's
// state folder first (FaceOriginals); when it cannot be, nothing is written.

struct FaceWritten {
    std::optional<QString> error; // nothing was changed; a Chinese sentence naming the archive
    bool unchanged = false;       // the archive held the record already; nothing was written
    FaceRecord replaced{};        // after a write: the record the archive held before
    QString archive;              // the archive written (or that would have been)
    QString note;                 // something to say although the write happened
};

// Writes `record` as the record of `face` in its archive. `kind` says what the kept generation
// was replaced by.
FaceWritten WriteFace(const ArchivePaths& paths, std::int32_t face, const FaceRecord& record,
                      const FaceOriginals& originals, FaceChangeKind kind = FaceChangeKind::Replaced,
                      int lockWaitMs = WriterLock::kWaitMs);

// The record a picture file would become as the portrait of `face`: read, cut to `crop` (by
// default DefaultCrop), scaled and reduced to the record's palette. With `error` set when the
// picture, the crop or the archive is refused.
struct FacePreview {
    std::optional<FaceRecord> record;
    std::optional<QString> error;
};
FacePreview PreviewPicture(const ArchivePaths& paths, std::int32_t face, const QString& picture,
                           const std::optional<QRect>& crop = std::nullopt);

// PreviewPicture, then WriteFace.
FaceWritten ImportPicture(const ArchivePaths& paths, std::int32_t face, const QString& picture,
                          const FaceOriginals& originals, const std::optional<QRect>& crop = std::nullopt);

// Puts back the game's own record of `face`, as kept the first time it was replaced.
FaceWritten RestoreFace(const ArchivePaths& paths, std::int32_t face, const FaceOriginals& originals);
