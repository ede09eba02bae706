// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/FileHistory.h"

#include "officers/SafeFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Generations are named by their time, so that names sort as times do.
const QString kTimeFormat = QStringLiteral("yyyyMMdd-HHmmss-zzz");
const QString kSuffix = QStringLiteral(".S10");

std::optional<QDateTime> TimeOf(const QString& name)
{
    if (!name.endsWith(kSuffix))
        return std::nullopt;
    QDateTime when = QDateTime::fromString(name.chopped(kSuffix.size()), kTimeFormat);
    if (!when.isValid())
        return std::nullopt;
    when.setTimeSpec(Qt::UTC);
    return when;
}

// The history holds every state of the user's officer files: for the user alone, whatever the
// umask. Its files get 0600 from ReplaceFile.
constexpr mode_t kFolderMode = 0700;

QString CannotMake(const QString& folder, int error)
{
    return QCoreApplication::translate("FileHistory", "无法创建文件夹“%1”：%2").arg(folder, SystemReason(error, folder));
}

// Why `path`, found to be `info`, is not a folder of the history's own: a link, which would take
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

std::optional<QString> WhyNotOurs(const QString& path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return CannotMake(path, errno);
    return Refusal(path, info);
}

// Makes the folders above `path` that are missing, each for the user alone. Those that exist
// are left as they are: they are not the history's, and a link among them is the user's choice.
std::optional<QString> MakeParents(const QString& path)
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
    if (std::optional<QString> why = MakeParents(parent))
        return why;
    if (::mkdir(name.constData(), kFolderMode) != 0) {
        if (errno != EEXIST)
            return CannotMake(parent, errno);
    } else {
        ::chmod(name.constData(), kFolderMode); // the umask may have taken the owner's bits too
    }
    return std::nullopt;
}

// Makes `path` when it is missing and sees that it is the history's own and for the user alone;
// nothing when it is, else why it cannot be used.
std::optional<QString> OwnFolder(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    if (::mkdir(name.constData(), kFolderMode) != 0 && errno != EEXIST)
        return CannotMake(path, errno);
    if (std::optional<QString> why = WhyNotOurs(path))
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

// Whether `path` is a file the user's own saves could have written: no link, nobody else's.
bool OwnFile(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid();
}

} // namespace

FileHistory::FileHistory(QString root)
    : root_(std::move(root))
{
}

QString FileHistory::DefaultRoot()
{
    // Qt 6.4 knows no state location; XDG's rule is simple enough to follow here.
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || !QDir::isAbsolutePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/quillmark/history");
}

QString FileHistory::FolderFor(const QString& officerFile) const
{
    const QString canonical = QFileInfo(officerFile).canonicalFilePath();
    const QByteArray key = QFile::encodeName(canonical.isEmpty() ? QFileInfo(officerFile).absoluteFilePath() : canonical);
    return QDir(root_).filePath(QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex()));
}

std::vector<Generation> FileHistory::List(const QString& officerFile) const
{
    std::vector<Generation> generations;
    // Only what the user's own saves kept: anything planted by someone else would be offered as
    // a state of the user's file.
    const QString folderPath = FolderFor(officerFile);
    if (WhyNotOurs(root_) || WhyNotOurs(folderPath))
        return generations;
    const QDir folder(folderPath);
    for (const QString& name : folder.entryList({QStringLiteral("*") + kSuffix}, QDir::Files | QDir::NoSymLinks))
        if (const std::optional<QDateTime> when = TimeOf(name); when && OwnFile(folder.filePath(name)))
            generations.push_back({folder.filePath(name), *when});
    std::sort(generations.begin(), generations.end(),
              [](const Generation& a, const Generation& b) { return a.when > b.when; });
    return generations;
}

std::optional<QString> FileHistory::Keep(const QString& officerFile, const QByteArray& bytes, const QDateTime& when) const
{
    const QString folder = FolderFor(officerFile);
    std::optional<QString> why = MakeParents(root_);
    if (!why)
        why = OwnFolder(root_);
    if (!why)
        why = OwnFolder(folder);
    if (why)
        return QCoreApplication::translate("FileHistory", "历史版本没有保存：%1").arg(*why);
    // Each generation has a name of its own, so no later replace of the same name would clear
    // what a killed save left.
    RemoveLeftoverTemporaries(folder);
    // Which officer file the folder belongs to, for a person looking at it.
    const QString source = QDir(folder).filePath(QStringLiteral("source.txt"));
    if (!QFileInfo::exists(source))
        (void)ReplaceFile(source, QFileInfo(officerFile).absoluteFilePath().toUtf8() + '\n', 0600, ::getuid(), ::getgid());

    const std::vector<Generation> before = List(officerFile);
    if (!before.empty()) {
        if (const std::optional<QByteArray> newest = ReadGeneration(before.front()); newest && *newest == bytes)
            return std::nullopt; // the same state is kept once
    }
    QDateTime stamp = when.toUTC();
    // Two saves within one millisecond still get a name each.
    while (std::any_of(before.begin(), before.end(), [&](const Generation& g) { return g.when == stamp; }))
        stamp = stamp.addMSecs(1);
    const QString path = QDir(folder).filePath(stamp.toString(kTimeFormat) + kSuffix);
    if (const std::optional<FileFailure> failure = ReplaceFile(path, bytes, 0600, ::getuid(), ::getgid()))
        return QCoreApplication::translate("FileHistory", "历史版本没有保存：%1").arg(failure->reason);

    // The newest kKeep, and every one of the last kKeepDays days, stay.
    std::vector<Generation> all = List(officerFile);
    const QDateTime cutoff = when.toUTC().addDays(-kKeepDays);
    for (std::size_t i = kKeep; i < all.size(); ++i)
        if (all[i].when < cutoff)
            QFile::remove(all[i].path);
    return std::nullopt;
}

std::optional<QByteArray> ReadGeneration(const Generation& generation, QString* error)
{
    FileContents contents;
    if (const std::optional<FileFailure> failure = ReadRegularFile(generation.path, contents)) {
        if (error)
            *error = QCoreApplication::translate("FileHistory", "无法读取历史版本“%1”：%2").arg(generation.path, failure->reason);
        return std::nullopt;
    }
    return contents.bytes;
}
