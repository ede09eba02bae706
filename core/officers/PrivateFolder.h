// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

// The program's own state folders ($XDG_STATE_HOME/quillmark/…): what they hold is the user's
// alone, so they are 0700 whatever the umask, and one that is a link or another user's is
// neither written nor read, so that nobody can plant a state or have one written elsewhere.
// Failures come back as Chinese sentences.

// $XDG_STATE_HOME/quillmark, by default ~/.local/state/quillmark.
QString StateRoot();

// Makes the folders above `path` that are missing, each for the user alone. Those that exist are
// left as they are: they are not the program's, and a link among them is the user's choice.
std::optional<QString> MakePrivateParents(const QString& path);

// Makes `path` when it is missing and sees that it is the program's own and for the user alone;
// nothing when it is, else why it cannot be used.
std::optional<QString> MakePrivateFolder(const QString& path);

// Why `path` is not a folder of the program's own (a link, no folder, another user's, or
// missing); nothing when it is one.
std::optional<QString> PrivateFolderRefusal(const QString& path);

// Whether `path` is a file the user's own writes could have made: no link, nobody else's.
bool IsPrivateFile(const QString& path);

// The name a state of one file is kept under: the SHA-1 of its canonical path (its absolute path
// while it does not exist), in hex, so that every name of one file finds the same state.
QString StateKeyOf(const QString& path);
