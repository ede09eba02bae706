// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "faces/FaceRecords.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

// Portraits out as pictures: a record becomes a 64 x 80 indexed PNG whose palette is the record's
// own, so every pixel keeps its exact colour.

// The PNG of a record: 8 bits a pixel, the record's 256 palette entries as the PNG's palette.
QByteArray PortraitPng(const FaceRecord& record);

// Writes the portrait of `face` to `pngPath`, replacing the file there atomically (a link stays
// and the file it names is replaced). A Chinese sentence when it cannot; nothing is written then.
std::optional<QString> ExportFace(const ArchivePaths& paths, std::int32_t face, const QString& pngPath);

// The name a face's picture gets in a folder: face-0000.png … face-2049.png.
QString FacePngName(std::int32_t face);

// Called before each face is written, with how many are done and how many there are in all;
// false stops the export there (what is written stays).
using ExportProgress = std::function<bool(int done, int total)>;

struct FacesExported {
    int written = 0;
    int total = 0;
    bool cancelled = false;
    std::optional<QString> error; // what stopped it; the faces before it are written
    QString note;                 // set when the additional archive could not be read: its faces are missing
};

// Every portrait of both archives into `folder` (created when missing), in face order. Without a
// readable additional archive the main archive's faces are written and `note` says why.
FacesExported ExportAllFaces(const ArchivePaths& paths, const QString& folder, const ExportProgress& progress = {});
