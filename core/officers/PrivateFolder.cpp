// SPDX-License-Identifier: GPL-3.0-or-later
#include "officers/PrivateFolder.h"

#include "officers/SafeFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The texts keep the history's context: the history was their first user, and its translations
// carry over.

namespace {

// Its files get 0600 from ReplaceFile.
constexpr mode_t kFolderMode = 0700;

QString CannotMake(const QString& folder, int error)
{
    return QCoreApplication::translate("FileHistory", "无法创建文件夹“%1”：%2").arg(folder, SystemReason(error, folder));
}

// Why `path`, found to be `info`, is not a folder of the program's own: a link, which would take
// what is written to wherever it leads, something else than a folder, or a folder of another
// user, which may hold anything. Nothing when it is one.
std::optional<QString> Refusal(const QString& path, const struct stat& info)
{
    if (S_ISLNK(info.st_mode))
        return QCoreApplication::translate("FileHistory", "“%1”是一个符号链接，不是文件夹。为了不把历史版本写到它指向的地方，"
                                                          "没有使用它；请删除这个链接后再保存。")
            .arg(path);
    if (!S_ISDIR(info.st_mode))
        return QCoreApplication::translate("FileHistory", "“%1”不是文件夹。请把它移走或删除后再保存。").arg(path);
    if (info.st_uid != ::geteuid())
        return QCoreApplication::translate("FileHistory", "文件夹“%1”属于另一个用户，里面的文件不一定是你保存的，所以没有使用它。"
                                                          "请把它移走或删除后再保存。")
            .arg(path);
    return std::nullopt;
}

} // namespace

QString StateRoot()
{
    // Qt 6.4 knows no state location; XDG's rule is simple enough to follow here.
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || !QDir::isAbsolutePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/quillmark");
}

std::optional<QString> PrivateFolderRefusal(const QString& path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return CannotMake(path, errno);
    return Refusal(path, info);
}

std::optional<QString> MakePrivateParents(const QString& path)
{
    const QString parent = QFileInfo(QDir::cleanPath(path)).path();
    if (parent == path || parent == QStringLiteral("."))
        return std::nullopt;
    const QByteArray name = QFile::encodeName(parent);
    struct stat info {};
    if (::stat(name.constData(), &info) == 0)
        return std::nullopt; // what it is shows when the folder below it is made
    if (errno != ENOENT)
        return CannotMake(parent, errno);
    if (std::optional<QString> why = MakePrivateParents(parent))
        return why;
    if (::mkdir(name.constData(), kFolderMode) != 0) {
        if (errno != EEXIST)
            return CannotMake(parent, errno);
    } else {
        ::chmod(name.constData(), kFolderMode); // the umask may have taken the owner's bits too
    }
    return std::nullopt;
}

std::optional<QString> MakePrivateFolder(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    if (::mkdir(name.constData(), kFolderMode) != 0 && errno != EEXIST)
        return CannotMake(path, errno);
    if (std::optional<QString> why = PrivateFolderRefusal(path))
        return why;
    // Through a descriptor that cannot be a link, in case one took the folder's place meanwhile.
    const int fd = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return CannotMake(path, errno);
    struct stat info {};
    const std::optional<QString> why = ::fstat(fd, &info) != 0 ? CannotMake(path, errno) : Refusal(path, info);
    if (!why && (info.st_mode & 07777) != kFolderMode)
        ::fchmod(fd, kFolderMode); // a file system without permissions keeps its own
    ::close(fd);
    return why;
}

bool IsPrivateFile(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid();
}

QString StateKeyOf(const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    const QByteArray key = QFile::encodeName(canonical.isEmpty() ? QFileInfo(path).absoluteFilePath() : canonical);
    return QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex());
}
