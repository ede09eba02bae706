// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

// Every save keeps the bytes it replaced as a dated generation in the user's state folder
// ($XDG_STATE_HOME/quillmark/history), one folder per officer file, so that a save of the evening
// does not take the morning's officers with it the way a single .bak does. Nothing is written
// beside the game's file. The history is the user's alone: its folders are 0700 and its files
// 0600 whatever the umask, and a folder of it that is a link or another user's is neither
// written nor read, so that nobody can plant a state or have one written elsewhere.

struct Generation {
    QString path;   // the generation's own file
    QDateTime when; // when it was replaced, UTC
    // What the listing saw of the file, so that the history's index can tell it is the same file.
    qint64 size = 0;
    qint64 changed = 0; // status change time, ns
    quint64 inode = 0;
};

class FileHistory {
public:
    // `root` holds one folder per officer file.
    explicit FileHistory(QString root);

    // The usual root: $XDG_STATE_HOME/quillmark/history, by default ~/.local/state/….
    static QString DefaultRoot();

    // The folder of an officer file, keyed by its canonical path.
    QString FolderFor(const QString& officerFile) const;

    // Keeps `bytes`, what a save of `officerFile` replaced at `when`, unless the newest
    // generation holds the same bytes; then drops the oldest beyond both the newest kKeep and
    // every one of the last kKeepDays days. Written atomically; what a killed Keep left is cleared
    // first. A failure, or a folder refused as above, comes back as a Chinese sentence; the save
    // it follows has happened all the same.
    std::optional<QString> Keep(const QString& officerFile, const QByteArray& bytes,
                                const QDateTime& when = QDateTime::currentDateTimeUtc()) const;

    // The generations of an officer file, newest first: the user's own files only, never a link.
    std::vector<Generation> List(const QString& officerFile) const;

    // The listing's index of the generations (see HistoryList.h), a file of the history beside
    // them under the same rules: the user's own, never a link, replaced whole. Nothing when it is
    // missing or cannot be read; a failed write is no failure, the next listing reads the
    // generations instead.
    std::optional<QByteArray> ReadIndex(const QString& officerFile) const;
    void WriteIndex(const QString& officerFile, const QByteArray& bytes) const;

    static constexpr int kKeep = 100;
    static constexpr int kKeepDays = 30;

private:
    QString root_;
};

// The bytes of a generation, read the way the officer file is read; nothing with `error` set
// when it cannot be read.
std::optional<QByteArray> ReadGeneration(const Generation& generation, QString* error = nullptr);
