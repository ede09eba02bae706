// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// A mark, for as long as a window has an officer file open, that other running copies of the
// program can see: two windows that edit one file make the later save ask about the earlier
// one, and a player is better told at open time. The marks live in the user's runtime folder,
// never beside the game's file, and the system drops a mark with the process that held it.
class OpenMark {
public:
    // `folder` holds the marks; empty for DefaultFolder(), looked up only when a mark is first
    // wanted, since finding the runtime folder asks the system about the user.
    explicit OpenMark(QString folder = QString());
    // $XDG_RUNTIME_DIR/quillmark, or the folder Qt falls back on without one: the same for the
    // window and the command line, so that each sees the other's marks.
    static QString DefaultFolder();
    ~OpenMark();
    OpenMark(const OpenMark&) = delete;
    OpenMark& operator=(const OpenMark&) = delete;

    // Whether another process has a mark on the file `path` names (through links too).
    // False when the marks cannot be kept here at all.
    bool HeldElsewhere(const QString& path);
    // Marks `path` as open here, dropping the mark held before.
    void Hold(const QString& path);
    void Drop();

private:
    QByteArray MarkName(const QString& path);

    QString folder_;
    QByteArray held_; // the mark file this process holds, empty when none
    int fd_ = -1;
};
