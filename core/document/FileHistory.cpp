// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/FileHistory.h"

#include "officers/PrivateFolder.h"
#include "officers/SafeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Generations are named by their time, so that names sort as times do.
const QString kTimeFormat = QStringLiteral("yyyyMMdd-HHmmss-zzz");
const QString kSuffix = QStringLiteral(".S10");
constexpr qsizetype kNameLength = 23; // yyyyMMdd-HHmmss-zzz.S10
// Which officer file a folder belongs to, for a person looking at it.
const QString kSource = QStringLiteral("source.txt");
const QString kIndex = QStringLiteral("index");
// An index of a few thousand generations is a few megabytes; anything far larger is not one.
constexpr qint64 kMaxIndexSize = 64 * 1024 * 1024;

// Whether a file name is a generation's, yyyyMMdd-HHmmss-zzz.S10, by its characters alone.
bool IsGenerationName(const char* name)
{
    if (std::strlen(name) != static_cast<std::size_t>(kNameLength) || std::strcmp(name + 19, ".S10") != 0)
        return false;
    for (int at = 0; at < 19; ++at)
        if ((at == 8 || at == 15) ? name[at] != '-' : (name[at] < '0' || name[at] > '9'))
            return false;
    return true;
}

// The time of a generation's name, read as UTC by hand: a parse through the C library would
// consult the time zone for every name of the folder. Nothing for a name of no real time.
std::optional<QDateTime> TimeOf(const char* name)
{
    const auto number = [name](int from, int count) {
        int value = 0;
        for (int at = from; at < from + count; ++at)
            value = value * 10 + (name[at] - '0');
        return value;
    };
    const QDate date(number(0, 4), number(4, 2), number(6, 2));
    const QTime time(number(9, 2), number(11, 2), number(13, 2), number(16, 3));
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time, Qt::UTC);
}

// A file of a folder of the history: FolderFor's folders end in their key, never in a slash.
QString InFolder(const QString& folder, const QString& name)
{
    return folder + u'/' + name;
}

// What a folder of the history holds, read in one pass.
struct FolderNames {
    std::vector<Generation> generations;
    bool source = false;
    bool others = false; // something the history does not write itself, such as a killed save's temporary
};

// Whether what was looked at is a generation the user's saves kept: their own file, no link.
bool Own(const struct stat& info, uid_t user)
{
    return S_ISREG(info.st_mode) && info.st_uid == user;
}

void Saw(Generation& generation, const struct stat& info)
{
    generation.size = info.st_size;
    generation.changed = static_cast<qint64>(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
    generation.inode = info.st_ino;
    generation.looked = true;
}

// With `own`, only the generations that are the user's own files, no link, nobody else's, each
// with its time and what the listing saw of it (with Look::Later, only what the folder tells:
// anything but a link or a folder, and its inode); without, by name alone (names sort as times do).
FolderNames ReadFolder(const QString& folder, bool own = false, Look look = Look::Now)
{
    FolderNames names;
    // Through a descriptor that cannot be a link, as the folder was checked to be none.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return names;
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return names;
    }
    const uid_t user = ::geteuid();
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        if (IsGenerationName(entry->d_name)) {
            Generation generation{InFolder(folder, QString::fromLatin1(entry->d_name)), {}};
            if (own) {
                const std::optional<QDateTime> when = TimeOf(entry->d_name);
                if (!when)
                    continue;
                generation.when = *when;
                if (look == Look::Later) {
                    if (entry->d_type != DT_REG && entry->d_type != DT_UNKNOWN)
                        continue;
                    generation.inode = entry->d_ino;
                } else {
                    struct stat info {};
                    if (::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !Own(info, user))
                        continue;
                    Saw(generation, info);
                }
            }
            names.generations.push_back(std::move(generation));
            continue;
        }
        const QString name = QFile::decodeName(entry->d_name);
        if (name == kSource) {
            names.source = true;
        } else if (name != kIndex) {
            names.others = true;
        }
    }
    ::closedir(dir);
    return names;
}

// The names of one folder are of one length and sort as their times do; sorted by their digits
// as one number, as a long history is sorted at every listing.
void NewestFirst(std::vector<Generation>& generations)
{
    std::vector<std::pair<std::uint64_t, std::size_t>> keys;
    keys.reserve(generations.size());
    for (std::size_t i = 0; i < generations.size(); ++i) {
        const QStringView name = QStringView(generations[i].path).last(kNameLength);
        std::uint64_t key = 0;
        for (qsizetype at = 0; at < 19; ++at)
            if (at != 8 && at != 15)
                key = key * 10 + static_cast<std::uint64_t>(name[at].unicode() - u'0');
        keys.emplace_back(key, i);
    }
    std::sort(keys.begin(), keys.end(), std::greater<>());
    std::vector<Generation> sorted;
    sorted.reserve(generations.size());
    for (const auto& [key, i] : keys)
        sorted.push_back(std::move(generations[i]));
    generations = std::move(sorted);
}


} // namespace

FileHistory::FileHistory(QString root)
    : root_(std::move(root))
{
}

QString FileHistory::DefaultRoot()
{
    return StateRoot() + QStringLiteral("/history");
}

QString FileHistory::FolderFor(const QString& officerFile) const
{
    return QDir(root_).filePath(StateKeyOf(officerFile));
}

std::vector<Generation> FileHistory::List(const QString& officerFile, Look look) const
{
    std::vector<Generation> generations;
    // Only what the user's own saves kept: anything planted by someone else would be offered as
    // a state of the user's file.
    const QString folderPath = FolderFor(officerFile);
    if (PrivateFolderRefusal(root_) || PrivateFolderRefusal(folderPath))
        return generations;
    generations = std::move(ReadFolder(folderPath, true, look).generations);
    NewestFirst(generations);
    return generations;
}

std::optional<QString> FileHistory::Keep(const QString& officerFile, const QByteArray& bytes, const QDateTime& when) const
{
    const QString folder = FolderFor(officerFile);
    std::optional<QString> why = MakePrivateParents(root_);
    if (!why)
        why = MakePrivateFolder(root_);
    if (!why)
        why = MakePrivateFolder(folder);
    if (why)
        return QCoreApplication::translate("FileHistory", "历史版本没有保存：%1").arg(*why);
    // The folder is read once: a save costs the same however long the history has grown.
    FolderNames names = ReadFolder(folder);
    // Each generation has a name of its own, so no later replace of the same name would clear
    // what a killed save left.
    if (names.others)
        RemoveLeftoverTemporaries(folder);
    if (!names.source)
        (void)ReplaceFile(InFolder(folder, kSource), QFileInfo(officerFile).absoluteFilePath().toUtf8() + '\n', 0600,
                          ::getuid(), ::getgid());

    // Known by their names alone, which sort as their times do.
    std::vector<Generation>& all = names.generations;
    NewestFirst(all);
    if (!all.empty()) {
        if (const std::optional<QByteArray> newest = ReadGeneration(all.front()); newest && *newest == bytes)
            return std::nullopt; // the same state is kept once
    }
    QDateTime stamp = when.toUTC();
    QString path = InFolder(folder, stamp.toString(kTimeFormat) + kSuffix);
    // Two saves within one millisecond still get a name each.
    while (std::any_of(all.begin(), all.end(), [&](const Generation& g) { return g.path == path; })) {
        stamp = stamp.addMSecs(1);
        path = InFolder(folder, stamp.toString(kTimeFormat) + kSuffix);
    }
    if (const std::optional<FileFailure> failure = ReplaceFile(path, bytes, 0600, ::getuid(), ::getgid()))
        return QCoreApplication::translate("FileHistory", "历史版本没有保存：%1").arg(failure->reason);

    // The newest kKeep, and every one of the last kKeepDays days, stay.
    all.push_back({path, stamp});
    NewestFirst(all);
    const QString cutoff = InFolder(folder, when.toUTC().addDays(-kKeepDays).toString(kTimeFormat) + kSuffix);
    for (std::size_t i = kKeep; i < all.size(); ++i)
        if (all[i].path < cutoff)
            ::unlink(QFile::encodeName(all[i].path).constData()); // a link goes, not what it leads to
    return std::nullopt;
}

std::optional<QByteArray> FileHistory::ReadIndex(const QString& officerFile) const
{
    const QString folder = FolderFor(officerFile);
    if (PrivateFolderRefusal(root_) || PrivateFolderRefusal(folder))
        return std::nullopt;
    const QString path = InFolder(folder, kIndex);
    if (!IsPrivateFile(path))
        return std::nullopt;
    FileContents contents;
    if (ReadRegularFile(path, contents, kMaxIndexSize))
        return std::nullopt;
    return contents.bytes;
}

void FileHistory::WriteIndex(const QString& officerFile, const QByteArray& bytes) const
{
    const QString folder = FolderFor(officerFile);
    if (PrivateFolderRefusal(root_) || PrivateFolderRefusal(folder))
        return;
    (void)ReplaceFile(InFolder(folder, kIndex), bytes, 0600, ::getuid(), ::getgid());
}

std::optional<QString> LookAt(Generation& generation)
{
    if (generation.looked)
        return std::nullopt;
    struct stat info {};
    if (::lstat(QFile::encodeName(generation.path).constData(), &info) != 0)
        return QCoreApplication::translate("FileHistory", "无法读取历史版本“%1”：%2").arg(generation.path, SystemReason(errno, generation.path));
    if (!Own(info, ::geteuid()))
        return QCoreApplication::translate("FileHistory", "“%1”不是这个用户保存时留下的历史版本，没有读取。").arg(generation.path);
    Saw(generation, info);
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
