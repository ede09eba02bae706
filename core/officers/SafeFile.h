// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <sys/types.h>

// Reading a file without ever blocking on something that is not a regular file, and replacing
// a file so that a failure or a kill at any moment leaves either its old or its new bytes.
// Failures come back as Chinese sentences (what happened, then what the player can do), never
// as exceptions.

// The largest file either function handles. An officer file has 28604 bytes; a megabyte leaves
// room for anything the game might append, while a file far larger is plainly something else
// and would only fill memory.
inline constexpr qint64 kMaxFileSize = 1024 * 1024;

// What a file read: its bytes and the owner and permission bits a replacement should keep.
struct FileContents {
    QByteArray bytes;
    mode_t mode = 0600; // permission bits only
    uid_t owner = 0;
    gid_t group = 0;
};

// A failure, as a Chinese sentence or two.
struct FileFailure {
    QString reason;
    int error = 0;                 // the system's error number, 0 when none applies
    bool changedMeanwhile = false; // a last check found the file changed; nothing was replaced
};

// Reads a whole regular file of at most `maxSize` bytes. Folders, FIFOs, devices and sockets
// are refused before they are opened for reading, and the opened file is checked again, so a
// FIFO put in its place meanwhile cannot block. The reasons say what the thing is, not what
// the caller wanted; callers add that. With `keep`, the file stays open and its descriptor is
// the caller's to close.
[[nodiscard]] std::optional<FileFailure> ReadRegularFile(const QString& path, FileContents& contents,
                                                         qint64 maxSize = kMaxFileSize, int* keep = nullptr);

// Reads a whole regular file, or a pipe to its end: a FIFO (waiting, as cat does, for its writer)
// or a pipe the system names as a file (/dev/stdin). At most `maxSize` bytes either way. Folders,
// devices and sockets are refused before they are opened for reading, as ReadRegularFile does.
[[nodiscard]] std::optional<FileFailure> ReadFileOrPipe(const QString& path, QByteArray& bytes,
                                                        qint64 maxSize = kMaxFileSize);

// Reads an open descriptor (standard input) to its end: a pipe, a socket or a regular file from
// where it stands. A terminal or another device is refused, never waited on.
[[nodiscard]] std::optional<FileFailure> ReadStream(int fd, QByteArray& bytes, qint64 maxSize = kMaxFileSize);

// Where a replace of `path` may put its file: `path` itself when it is a regular file or names
// nothing yet, or the regular file a symbolic link at `path` names, so that the link stays.
// Anything else (a folder, a FIFO, a device, a socket, a link to nothing) is refused: a replace
// must never put a file where one of those was.
[[nodiscard]] std::optional<FileFailure> ReplaceTarget(const QString& path, QString& target);

// Reads a file kept open by ReadRegularFile again, whole; nothing when it cannot.
std::optional<QByteArray> ReadAgain(int fd, qint64 maxSize = kMaxFileSize);

// Run just before the rename that replaces a file: a failure stops the replace, and the file
// keeps its old bytes.
using LastCheck = std::function<std::optional<FileFailure>()>;

// The last check of a file replaced from bytes read before: it passes while the file at `path`
// still holds `bytes`, and says changedMeanwhile when another program wrote it since. With
// `lastRead`, the file it read stays open there (for ReadAgain after the rename).
LastCheck StillHolds(const QString& path, const QByteArray& bytes, qint64 maxSize = kMaxFileSize,
                     int* lastRead = nullptr);

// Replaces `path` with `bytes`: writes a temporary file of its own beside `path`, syncs it, runs
// `lastCheck`, renames the temporary file over `path` and syncs the folder (as far as the file
// system can: the new bytes are in place by then, so a folder that cannot be synced is no
// failure). Each replace has a temporary name of its own (see IsTemporaryOf), created
// exclusively, so two writers never share or delete each other's; one left by a killed process
// is deleted by the next replace of the same file. Permission bits and owner that the file
// system cannot keep (FAT, some FUSE drivers) are not an error.
[[nodiscard]] std::optional<FileFailure> ReplaceFile(const QString& path, const QByteArray& bytes, mode_t mode,
                                                     uid_t owner, gid_t group, const LastCheck& lastCheck = {});

// A file the player named (an export, a picture) written whole: through ReplaceTarget, so a link
// stays and nothing but a regular file is replaced; a replaced file keeps its permissions and
// owner, a new one is readable by all, in the group a setgid folder gives; and what took the
// file's place before the rename stays.
[[nodiscard]] std::optional<FileFailure> ReplaceChosenFile(const QString& path, const QByteArray& bytes);

// The Chinese reason for a system error number, with advice where the player can act on it.
// Never the system's own (English) text.
QString SystemReason(int error);
// As SystemReason, for an error met on `path`: a name the system cannot have (one that is not
// valid UTF-8, such as a GBK name copied from Windows) is said to be that.
QString SystemReason(int error, const QString& path);

// Whether `name` (a file name without folder) is a temporary file that ReplaceFile writes for
// a file named `fileName` in the same folder.
bool IsTemporaryOf(const QString& name, const QString& fileName);

// Deletes the temporary files in `folder` that replaces of any file there left behind when their
// process was killed; those of a process still running stay. For a folder whose files get a new
// name each time, where the next replace of the same name never comes to clear them.
void RemoveLeftoverTemporaries(const QString& folder);

// One writer at a time in the folder of `path`: an exclusive lock on the folder itself, held
// while the object lives. No lock file is made, so nothing is left for a later save to trip
// over: the system drops the lock of a process that dies, and a folder anyone can read can be
// locked by anyone, whoever saved there before. A folder that cannot be opened, or a file system
// that cannot lock (some FUSE and network ones), is written without it. Taking the lock also
// deletes the "<path>.lock" that earlier versions made beside the file.
class WriterLock {
public:
    WriterLock() = default;
    ~WriterLock();
    WriterLock(const WriterLock&) = delete;
    WriterLock& operator=(const WriterLock&) = delete;

    // Takes the lock, waiting up to `waitMs` for another writer to finish.
    [[nodiscard]] std::optional<FileFailure> Take(const QString& path, int waitMs);
    void Release();

    // How long a second writer waits before it reports the first one.
    static constexpr int kWaitMs = 3000;

private:
    int fd_ = -1;
};

// Steps of ReplaceFile and WriterLock at which tests can make a call fail or stop the process.
enum class FileStep : std::uint8_t { Open, Write, SetMode, SetOwner, Sync, Close, Rename, SyncFolder, Lock };

namespace file_testing {
// Called before each step; a non-zero result is taken as the step's error number and the step's
// system call is skipped. Tests only: null in the program.
using StepHook = int (*)(FileStep step);
void SetStepHook(StepHook hook);
} // namespace file_testing
