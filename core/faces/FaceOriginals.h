// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "faces/FaceRecords.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

// What replacing faces took from an archive, kept in the user's state folder
// ($XDG_STATE_HOME/quillmark/faces), one folder per archive keyed by its canonical path: the
// game's own record of each face, kept the first time the face is replaced and never pruned,
// and every later record a change replaced, as a dated generation. The folders are the user's
// alone (0700, files 0600), and one that is a link or another user's is neither written nor
// read, as the officer file's history.

enum class FaceChangeKind { Replaced, Restored };

// One change of a face: what it replaced is kept in `path`.
struct FaceChange {
    std::int32_t face = -1;
    QDateTime when; // UTC
    FaceChangeKind kind = FaceChangeKind::Replaced;
    QString path;
};

class FaceOriginals {
public:
    // `root` holds one folder per archive.
    explicit FaceOriginals(QString root = DefaultRoot());

    // $XDG_STATE_HOME/quillmark/faces, by default ~/.local/state/quillmark/faces.
    static QString DefaultRoot();

    // The folder of an archive, keyed by its canonical path.
    QString FolderFor(const QString& archive) const;

    // Keeps `replaced`, the record of `face` in `archive` that a change of kind `kind` is about to
    // replace: as the face's original when none is kept yet, and as a generation dated `when`.
    // A Chinese sentence when it cannot be kept; the change must not go ahead then. `kept` gets
    // the generation's file, for Forget.
    std::optional<QString> Keep(const QString& archive, std::int32_t face, const FaceRecord& replaced,
                                FaceChangeKind kind, const QDateTime& when = QDateTime::currentDateTimeUtc(),
                                QString* kept = nullptr) const;

    // Drops a generation Keep wrote for a change that then failed, so that the list shows only
    // changes that happened. The original stays: it is the game's record all the same.
    static void Forget(const QString& kept);

    // The game's own record of `face`, kept the first time it was replaced; nothing (with `error`
    // saying why) when none is kept or it cannot be read.
    std::optional<FaceRecord> Original(const QString& archive, std::int32_t face, QString* error = nullptr) const;

    // The changes made to the faces of an archive, newest first: the user's own files only.
    std::vector<FaceChange> List(const QString& archive) const;

private:
    QString root_;
};

// The record a change replaced; nothing with `error` set when it cannot be read.
std::optional<FaceRecord> ReadKeptRecord(const QString& path, QString* error = nullptr);
