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
    // Whether the file was looked at: listed with Look::Later, only its name and inode are known
    // until LookAt.
    bool looked = false;
};

// Whether a listing looks at each generation's file at once, or leaves it to LookAt for those
// that are shown: a window shows a few rows of a history of thousands.
enum class Look { Now, Later };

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
    // With Look::Later, the names of files and of what the folder cannot tell apart from one
    // (see LookAt).
    std::vector<Generation> List(const QString& officerFile, Look look = Look::Now) const;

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

// Looks at a generation listed with Look::Later as List looks at each: whether it is the user's
// own file and no link, and what its file is. The reason when it is not, as a Chinese sentence.
std::optional<QString> LookAt(Generation& generation);

// The bytes of a generation, read the way the officer file is read; nothing with `error` set
// when it cannot be read.
std::optional<QByteArray> ReadGeneration(const Generation& generation, QString* error = nullptr);
