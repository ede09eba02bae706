// SPDX-License-Identifier: GPL-3.0-or-later
#include "SafeFile.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <utility>

namespace {

file_testing::StepHook stepHook = nullptr;

int Injected(FileStep step)
{
    return stepHook ? stepHook(step) : 0;
}

// Runs one system call of a step, again after a signal; the result is 0 or the error number.
template <typename Call>
int Run(FileStep step, Call call)
{
    if (const int injected = Injected(step))
        return injected;
    while (call() < 0) {
        if (errno != EINTR)
            return errno;
    }
    return 0;
}

// Errors by which a file system says it cannot keep permissions, owners or syncs at all.
bool Unsupported(int error)
{
    return error == EPERM || error == ENOSYS || error == ENOTSUP || error == EOPNOTSUPP || error == EINVAL;
}

// One whole sentence per kind, so that a translation need not glue a phrase into it.
std::optional<FileFailure> NotRegular(mode_t mode)
{
    if (S_ISDIR(mode))
        return FileFailure{QCoreApplication::translate("SafeFile", "它是一个文件夹，不是普通文件。")};
    if (S_ISFIFO(mode))
        return FileFailure{QCoreApplication::translate("SafeFile", "它是一个命名管道（FIFO），不是普通文件。")};
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return FileFailure{QCoreApplication::translate("SafeFile", "它是一个设备，不是普通文件。")};
    if (S_ISSOCK(mode))
        return FileFailure{QCoreApplication::translate("SafeFile", "它是一个套接字，不是普通文件。")};
    return FileFailure{QCoreApplication::translate("SafeFile", "它是一个特殊文件，不是普通文件。")};
}

std::optional<FileFailure> Failure(int error, const QString& path)
{
    return FileFailure{SystemReason(error, path), error};
}

class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }
    explicit operator bool() const { return fd_ >= 0; }

private:
    int fd_;
};

std::optional<FileFailure> TooLarge(qint64 size, qint64 maxSize)
{
    return FileFailure{QCoreApplication::translate("SafeFile", "它有 %1 字节，超过了 %2 字节的上限。").arg(size).arg(maxSize)};
}

// Reads a descriptor whole from its start, `size` being what the file is expected to hold.
// 0, EFBIG past maxSize (with bytes holding what was read), or the read's error number.
int ReadFrom(int fd, qint64 size, qint64 maxSize, QByteArray& bytes)
{
    // One byte more than the limit tells a file that grew past it since it was measured.
    // Left unset: only what was read is kept.
    bytes = QByteArray(static_cast<qsizetype>(std::min<qint64>(size, maxSize) + 1), Qt::Uninitialized);
    qsizetype filled = 0;
    while (true) {
        if (filled == bytes.size()) {
            if (bytes.size() > maxSize)
                return EFBIG;
            bytes.resize(static_cast<qsizetype>(std::min<qint64>(bytes.size() * 2, maxSize + 1)));
        }
        const ssize_t n = ::pread(fd, bytes.data() + filled, static_cast<size_t>(bytes.size() - filled), filled);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            break;
        filled += n;
    }
    bytes.truncate(filled);
    return 0;
}

} // namespace

namespace {

struct Reason {
    int error;
    const char* text; // UTF-8, the source of its translation
};

// What the player reads for each error a file operation can meet. The system's own texts are
// English and name no remedy, so none of them is shown.
constexpr Reason kReasons[] = {
    {ENOSPC, QT_TRANSLATE_NOOP("SafeFile", "磁盘空间不足。请腾出一些空间后再试。")},
    {EDQUOT, QT_TRANSLATE_NOOP("SafeFile", "磁盘空间不足（超出了磁盘配额）。请腾出一些空间后再试。")},
    {EFBIG, QT_TRANSLATE_NOOP("SafeFile", "文件超过了这个磁盘允许的大小。")},
    {EACCES, QT_TRANSLATE_NOOP("SafeFile", "没有权限。请检查文件和所在文件夹的权限。")},
    {EPERM, QT_TRANSLATE_NOOP("SafeFile", "操作不被允许。请检查文件和所在文件夹的权限，以及文件是否被设为不可更改。")},
    {EROFS, QT_TRANSLATE_NOOP("SafeFile", "所在的文件系统是只读的。请以可写方式挂载该磁盘，或把文件复制到可写的位置。")},
    {EISDIR, QT_TRANSLATE_NOOP("SafeFile", "这是一个文件夹。请把它移走或改名后再试。")},
    {ENOENT, QT_TRANSLATE_NOOP("SafeFile", "文件或文件夹不存在。请检查它是否被移动、改名或删除。")},
    {ENOTDIR, QT_TRANSLATE_NOOP("SafeFile", "路径中有一部分不是文件夹。请检查文件的位置。")},
    {EEXIST, QT_TRANSLATE_NOOP("SafeFile", "已有同名的文件或文件夹。请把它移走或改名后再试。")},
    {ENOTEMPTY, QT_TRANSLATE_NOOP("SafeFile", "文件夹不是空的。")},
    {EIO, QT_TRANSLATE_NOOP("SafeFile", "读写磁盘时出错。请检查磁盘或存储设备是否正常连接。")},
    {ETXTBSY, QT_TRANSLATE_NOOP("SafeFile", "文件正被占用。请关闭正在使用它的程序后再试。")},
    {EBUSY, QT_TRANSLATE_NOOP("SafeFile", "文件或磁盘正被占用。请关闭正在使用它的程序后再试。")},
    {EAGAIN, QT_TRANSLATE_NOOP("SafeFile", "文件暂时无法使用。请稍后再试。")},
    {EINTR, QT_TRANSLATE_NOOP("SafeFile", "操作被中断了。请再试一次。")},
    {EMFILE, QT_TRANSLATE_NOOP("SafeFile", "打开的文件太多。请关闭一些程序后再试。")},
    {ENFILE, QT_TRANSLATE_NOOP("SafeFile", "系统打开的文件太多。请关闭一些程序后再试。")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("SafeFile", "文件名或路径太长。请把文件放到路径短一些的文件夹里。")},
    {ELOOP, QT_TRANSLATE_NOOP("SafeFile", "符号链接层数太多或形成了循环。请检查路径中的符号链接。")},
    {EXDEV, QT_TRANSLATE_NOOP("SafeFile", "文件跨越了不同的磁盘或文件系统。请把文件放在一个普通的文件夹里再试。")},
    {EMLINK, QT_TRANSLATE_NOOP("SafeFile", "文件夹中的链接太多。")},
    {ENXIO, QT_TRANSLATE_NOOP("SafeFile", "设备不可用。请检查磁盘是否仍然连接。")},
    {ENODEV, QT_TRANSLATE_NOOP("SafeFile", "设备不可用。请检查磁盘是否仍然连接。")},
    {ENOMEM, QT_TRANSLATE_NOOP("SafeFile", "内存不足。请关闭一些程序后再试。")},
    {ESTALE, QT_TRANSLATE_NOOP("SafeFile", "网络文件系统上的文件已失效。请重新挂载该网络磁盘，或重新打开文件。")},
    {ETIMEDOUT, QT_TRANSLATE_NOOP("SafeFile", "访问磁盘或网络超时。请检查网络磁盘的连接后再试。")},
    {EHOSTDOWN, QT_TRANSLATE_NOOP("SafeFile", "网络磁盘所在的主机无法访问。请检查网络连接。")},
    {EHOSTUNREACH, QT_TRANSLATE_NOOP("SafeFile", "网络磁盘所在的主机无法访问。请检查网络连接。")},
    {ENETDOWN, QT_TRANSLATE_NOOP("SafeFile", "网络不可用。请检查网络连接后再试。")},
    {ENETUNREACH, QT_TRANSLATE_NOOP("SafeFile", "网络不可用。请检查网络连接后再试。")},
    {ECONNRESET, QT_TRANSLATE_NOOP("SafeFile", "与网络磁盘的连接中断了。请检查网络连接后再试。")},
    {ENOTCONN, QT_TRANSLATE_NOOP("SafeFile", "网络磁盘未连接。请重新连接后再试。")},
    {ECONNABORTED, QT_TRANSLATE_NOOP("SafeFile", "与网络磁盘的连接中断了。请检查网络连接后再试。")},
    {ENOLCK, QT_TRANSLATE_NOOP("SafeFile", "系统无法为文件加锁。请稍后再试。")},
    {EILSEQ, QT_TRANSLATE_NOOP("SafeFile", "文件名含有这个磁盘不接受的字符。请给文件或文件夹换一个名字。")},
    {EINVAL, QT_TRANSLATE_NOOP("SafeFile", "文件名或操作不被这个磁盘接受。请给文件换一个名字，或把它放到普通的文件夹里。")},
    {EOPNOTSUPP, QT_TRANSLATE_NOOP("SafeFile", "这个磁盘不支持所需的操作。请把文件放到普通的本地磁盘上。")},
    {ENOSYS, QT_TRANSLATE_NOOP("SafeFile", "这个磁盘不支持所需的操作。请把文件放到普通的本地磁盘上。")},
    {EOVERFLOW, QT_TRANSLATE_NOOP("SafeFile", "文件太大，无法处理。")},
    {EBADF, QT_TRANSLATE_NOOP("SafeFile", "程序内部的文件句柄无效。请再试一次。")},
    {EFAULT, QT_TRANSLATE_NOOP("SafeFile", "程序内部出错。请再试一次。")},
    {ECANCELED, QT_TRANSLATE_NOOP("SafeFile", "操作被取消了。")},
    {EUCLEAN, QT_TRANSLATE_NOOP("SafeFile", "磁盘上的文件系统已损坏。请检查并修复该磁盘。")},
    {ENOMEDIUM, QT_TRANSLATE_NOOP("SafeFile", "驱动器中没有介质。请插入磁盘后再试。")},
    {EREMOTEIO, QT_TRANSLATE_NOOP("SafeFile", "远程读写出错。请检查网络磁盘后再试。")},
};

} // namespace

QString SystemReason(int error)
{
    for (const Reason& reason : kReasons)
        if (reason.error == error)
            return QCoreApplication::translate("SafeFile", reason.text);
    return QCoreApplication::translate("SafeFile", "发生了未预料的系统错误（错误号 %1）。请再试一次；如果仍然失败，请把这个错误号告诉开发者。").arg(error);
}

QString SystemReason(int error, const QString& path)
{
    // Qt reads a name that is not UTF-8 with replacement characters, so the name it gives back
    // is no longer the one on disk.
    if (error == ENOENT && path.contains(QChar::ReplacementCharacter))
        return QCoreApplication::translate("SafeFile", "文件名或它所在文件夹的名字不是有效的 UTF-8 编码（也许是从 Windows 复制来的 GBK "
                              "名字），所以无法按这个名字找到它。请把文件夹或文件改成 UTF-8 的名字（例如在文件管理器中"
                              "重命名），或者以正确的字符集重新挂载该磁盘（例如 mount 的 iocharset=utf8 选项）。");
    return SystemReason(error);
}

namespace {

// What ReplaceFile puts between a file's name and its own part of a temporary name.
const QString kTemporaryMark = QStringLiteral(".qm-tmp");

} // namespace

bool IsTemporaryOf(const QString& name, const QString& fileName)
{
    return name.startsWith(fileName + kTemporaryMark);
}

void file_testing::SetStepHook(StepHook hook)
{
    stepHook = hook;
}

std::optional<FileFailure> ReadRegularFile(const QString& path, FileContents& contents, qint64 maxSize, int* keep)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0)
        return Failure(errno, path);
    if (!S_ISREG(info.st_mode))
        return NotRegular(info.st_mode);
    if (info.st_size > maxSize)
        return TooLarge(info.st_size, maxSize);

    // Non-blocking, in case a FIFO took the file's place since the check above.
    Descriptor fd(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd)
        return Failure(errno, path);
    if (::fstat(fd.get(), &info) != 0)
        return Failure(errno, path);
    if (!S_ISREG(info.st_mode))
        return NotRegular(info.st_mode);

    QByteArray bytes;
    if (const int error = ReadFrom(fd.get(), info.st_size, maxSize, bytes); error == EFBIG)
        return TooLarge(bytes.size(), maxSize);
    else if (error)
        return Failure(error, path);
    contents = {std::move(bytes), info.st_mode & 0777, info.st_uid, info.st_gid};
    if (keep)
        *keep = fd.release();
    return std::nullopt;
}

namespace {

// Reads a pipe or a socket to its end. Each read waits in poll first: a FIFO opened without
// blocking has no writer yet, and a read would take that for its end; Linux reports no hangup
// on it until a writer has come and gone. 0, EFBIG past maxSize, or the error number.
int ReadToEnd(int fd, qint64 maxSize, QByteArray& bytes)
{
    bytes.clear();
    char buffer[64 * 1024];
    while (true) {
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, -1) < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK))
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return 0;
        if (bytes.size() + n > maxSize)
            return EFBIG;
        bytes.append(buffer, static_cast<qsizetype>(n));
    }
}

std::optional<FileFailure> PipeFailure(int error, qint64 maxSize, const QString& path)
{
    if (error == EFBIG)
        return FileFailure{QCoreApplication::translate("SafeFile", "它超过了 %1 字节的上限。").arg(maxSize)};
    return Failure(error, path);
}

} // namespace

std::optional<FileFailure> ReadFileOrPipe(const QString& path, QByteArray& bytes, qint64 maxSize)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0)
        return Failure(errno, path);
    if (!S_ISFIFO(info.st_mode)) {
        FileContents contents;
        if (std::optional<FileFailure> failure = ReadRegularFile(path, contents, maxSize))
            return failure;
        bytes = std::move(contents.bytes);
        return std::nullopt;
    }
    // Non-blocking, so that neither a device put in the FIFO's place since the check above nor
    // a FIFO without a writer holds up the open; the reads wait for the writer, as cat does.
    Descriptor fd(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd)
        return Failure(errno, path);
    if (::fstat(fd.get(), &info) != 0)
        return Failure(errno, path);
    if (!S_ISFIFO(info.st_mode))
        return NotRegular(info.st_mode);
    const int error = ReadToEnd(fd.get(), maxSize, bytes);
    return error ? PipeFailure(error, maxSize, path) : std::nullopt;
}

std::optional<FileFailure> ReadStream(int fd, QByteArray& bytes, qint64 maxSize)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return Failure(errno, QString());
    if (!S_ISFIFO(info.st_mode) && !S_ISSOCK(info.st_mode) && !S_ISREG(info.st_mode))
        return NotRegular(info.st_mode);
    const int error = ReadToEnd(fd, maxSize, bytes);
    return error ? PipeFailure(error, maxSize, QString()) : std::nullopt;
}

std::optional<FileFailure> ReplaceTarget(const QString& path, QString& target)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::lstat(name.constData(), &info) != 0) {
        if (errno != ENOENT)
            return Failure(errno, path);
        target = path; // a new file
        return std::nullopt;
    }
    if (S_ISLNK(info.st_mode)) {
        if (::stat(name.constData(), &info) != 0) {
            if (errno == ENOENT)
                return FileFailure{QCoreApplication::translate("SafeFile", "它是一个符号链接，指向的文件不存在。"), ENOENT};
            return Failure(errno, path);
        }
        if (!S_ISREG(info.st_mode))
            return NotRegular(info.st_mode);
        target = QFileInfo(path).canonicalFilePath();
        if (target.isEmpty())
            return Failure(ENOENT, path);
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode))
        return NotRegular(info.st_mode);
    target = path;
    return std::nullopt;
}

LastCheck StillHolds(const QString& path, const QByteArray& bytes, qint64 maxSize, int* lastRead)
{
    return [path, bytes, maxSize, lastRead]() -> std::optional<FileFailure> {
        FileContents now;
        if (std::optional<FileFailure> failure = ReadRegularFile(path, now, maxSize, lastRead))
            return failure;
        if (now.bytes != bytes)
            return FileFailure{{}, 0, true};
        return std::nullopt;
    };
}

std::optional<FileFailure> ReplaceChosenFile(const QString& path, const QByteArray& bytes)
{
    QString target;
    if (std::optional<FileFailure> failure = ReplaceTarget(path, target))
        return failure;
    mode_t mode = 0644;
    uid_t owner = ::geteuid();
    gid_t group = ::getegid();
    struct stat info {};
    if (::stat(QFile::encodeName(target).constData(), &info) == 0 && S_ISREG(info.st_mode)) {
        mode = info.st_mode & 0777;
        owner = info.st_uid;
        group = info.st_gid;
    } else if (::stat(QFile::encodeName(QFileInfo(target).absolutePath()).constData(), &info) == 0
               && (info.st_mode & S_ISGID)) {
        group = info.st_gid;
    }
    const LastCheck stillRegular = [&target]() -> std::optional<FileFailure> {
        QString again;
        return ReplaceTarget(target, again);
    };
    return ReplaceFile(target, bytes, mode, owner, group, stillRegular);
}

std::optional<QByteArray> ReadAgain(int fd, qint64 maxSize)
{
    QByteArray bytes;
    if (ReadFrom(fd, 0, maxSize, bytes) != 0)
        return std::nullopt;
    return bytes;
}

namespace {

// Whether the process that wrote a temporary name (".qm-tmp-<pid>-<random>") may still be
// writing it. A name without a process, as earlier versions wrote, is a leftover.
bool WriterAlive(const QString& name, const QString& fileName)
{
    const QString rest = name.mid(fileName.size() + kTemporaryMark.size());
    if (!rest.startsWith(u'-'))
        return false;
    bool ok = false;
    const qint64 pid = rest.mid(1).section(u'-', 0, 0).toLongLong(&ok);
    if (!ok || pid <= 0)
        return false;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

// Whatever a leftover is, even a link or a broken one.
constexpr QDir::Filters kAnyEntry = QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot;

// Deletes `name` in `folder`, a temporary file of `fileName`, unless its writer may still be at it.
void RemoveIfLeftover(const QDir& folder, const QString& name, const QString& fileName)
{
    if (IsTemporaryOf(name, fileName) && !WriterAlive(name, fileName))
        ::unlink(QFile::encodeName(folder.filePath(name)).constData()); // a link goes, not its target
}

// Deletes what replaces of `path` by processes that are gone left beside it.
void RemoveLeftovers(const QString& path)
{
    const QFileInfo info(path);
    const QString fileName = info.fileName();
    const QDir folder = info.absoluteDir();
    for (const QString& name : folder.entryList({fileName + kTemporaryMark + u'*'}, kAnyEntry))
        RemoveIfLeftover(folder, name, fileName);
}

QByteArray RandomSuffix()
{
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray suffix(8, 'a');
    for (char& c : suffix)
        c = kLetters[QRandomGenerator::global()->bounded(static_cast<int>(sizeof kLetters - 1))];
    return suffix;
}

// Whether the folder of `path` has less room than `needed` more bytes. FAT through FUSE says
// "not permitted" when it is full; the free space tells the truth.
bool OutOfSpace(const QString& path, qint64 needed)
{
    struct statvfs fs {};
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    if (::statvfs(folder.constData(), &fs) != 0)
        return false;
    return static_cast<qint64>(fs.f_bavail) * static_cast<qint64>(fs.f_frsize) < std::max<qint64>(needed, 1);
}

} // namespace

void RemoveLeftoverTemporaries(const QString& folderPath)
{
    const QDir folder(folderPath);
    for (const QString& name : folder.entryList({u'*' + kTemporaryMark + u'*'}, kAnyEntry))
        // The part after the mark holds only a process number and letters, so the last mark is ours.
        RemoveIfLeftover(folder, name, name.left(name.lastIndexOf(kTemporaryMark)));
}

std::optional<FileFailure> ReplaceFile(const QString& path, const QByteArray& bytes, mode_t mode, uid_t owner,
                                       gid_t group, const LastCheck& lastCheck)
{
    const QByteArray target = QFile::encodeName(path);
    RemoveLeftovers(path);

    int opened = -1;
    QByteArray temporary;
    for (int attempt = 0;; ++attempt) {
        temporary = target + ".qm-tmp-" + QByteArray::number(::getpid()) + '-' + RandomSuffix();
        const int error = Run(FileStep::Open, [&] {
            return opened = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        });
        if (!error)
            break;
        if (error != EEXIST || attempt == 8)
            return Failure(error, path);
    }
    Descriptor fd(opened);
    qsizetype written = 0;
    auto fail = [&](int error) {
        if ((error == EPERM || error == EACCES) && OutOfSpace(path, bytes.size() - written))
            error = ENOSPC;
        ::unlink(temporary.constData());
        return Failure(error, path);
    };

    // In pieces, so that a short write on a full disk goes on until the system names the error.
    constexpr qsizetype kPiece = 8192;
    while (written < bytes.size()) {
        const size_t piece = static_cast<size_t>(std::min(kPiece, bytes.size() - written));
        ssize_t n = 0;
        if (const int error =
                Run(FileStep::Write, [&] { return n = ::write(fd.get(), bytes.constData() + written, piece); }))
            return fail(error);
        if (n == 0)
            return fail(ENOSPC);
        written += n;
    }

    struct stat info {};
    if (::fstat(fd.get(), &info) != 0)
        return fail(errno);
    if (info.st_uid != owner || info.st_gid != group) {
        const int error = Run(FileStep::SetOwner, [&] { return ::fchown(fd.get(), owner, group); });
        if (error && !Unsupported(error))
            return fail(error);
    }
    if (const int error = Run(FileStep::SetMode, [&] { return ::fchmod(fd.get(), mode); }); error && !Unsupported(error))
        return fail(error);
    if (const int error = Run(FileStep::Sync, [&] { return ::fsync(fd.get()); }); error && !Unsupported(error))
        return fail(error);
    // close() is where some network file systems first report a full disk. It is not retried:
    // after an interruption the descriptor is gone already.
    int closeError = Injected(FileStep::Close);
    if (::close(fd.release()) != 0 && closeError == 0 && errno != EINTR)
        closeError = errno;
    if (closeError)
        return fail(closeError);
    // As late as possible: whatever changes the file after this check is lost to the rename.
    if (lastCheck) {
        if (std::optional<FileFailure> failure = lastCheck()) {
            ::unlink(temporary.constData());
            return failure;
        }
    }
    if (const int error = Run(FileStep::Rename, [&] { return ::rename(temporary.constData(), target.constData()); }))
        return fail(error);

    // The rename itself lasts only once the folder is on disk.
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    Descriptor dir(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir)
        Run(FileStep::SyncFolder, [&] { return ::fsync(dir.get()); });
    return std::nullopt;
}

WriterLock::~WriterLock()
{
    Release();
}

void WriterLock::Release()
{
    if (fd_ < 0)
        return;
    ::close(fd_); // the lock goes with the folder's descriptor
    fd_ = -1;
}

std::optional<FileFailure> WriterLock::Take(const QString& path, int waitMs)
{
    Release();
    // The folder, not the file: a save replaces the file by a rename, so a lock on the file would
    // be on one that is gone, while the folder stays the same folder. Read-only is enough to lock
    // it, and a lock on a separate file could be left unusable to the next user (one made by root,
    // a link that leads nowhere).
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    Descriptor dir(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir) {
        const QDeadlineTimer deadline(waitMs);
        int error = 0;
        while ((error = Run(FileStep::Lock, [&] { return ::flock(dir.get(), LOCK_EX | LOCK_NB); })) == EWOULDBLOCK) {
            if (deadline.hasExpired())
                return FileFailure{QCoreApplication::translate("SafeFile", "另一个程序（也许是本编辑器的另一个窗口）正在保存这个文件。"
                                                  "请等它保存完，再保存一次。"),
                                   EWOULDBLOCK};
            QThread::msleep(20);
        }
        if (error == 0)
            fd_ = dir.release();
    }
    // Otherwise the folder cannot be read, or its file system cannot lock (some FUSE and network
    // ones answer EBADF, ENOLCK, EINVAL or EOPNOTSUPP): written unlocked, as before there were locks.

    // Earlier versions locked a file beside this one, and a killed save left it there. No save of
    // ours uses it any more; a link is deleted, never what it leads to.
    ::unlink(QFile::encodeName(path + QStringLiteral(".lock")).constData());
    return std::nullopt;
}
