// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/ExchangeFile.h"

#include "officers/SafeFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qsizetype kMaxFileBytes = 4 * 1024 * 1024; // a full export is some 60 KB as CSV, 150 KB as JSON

} // namespace

namespace {

ExchangeRead Unreadable(const QString& name, const FileFailure& failure)
{
    ExchangeRead result;
    result.errors << QCoreApplication::translate("OfficerCsv", "无法导入“%1”：%2").arg(name, failure.reason);
    return result;
}

} // namespace

ExchangeRead ReadExchangeFile(const QString& path, const ExchangeFormat& format)
{
    FileContents file;
    if (const std::optional<FileFailure> failure = ReadRegularFile(path, file, kMaxFileBytes))
        return Unreadable(path, *failure);
    return format.Read(file.bytes);
}

ExchangeRead ReadExchangeFileOrPipe(const QString& path, const ExchangeFormat& format)
{
    QByteArray bytes;
    if (const std::optional<FileFailure> failure = ReadFileOrPipe(path, bytes, kMaxFileBytes))
        return Unreadable(path, *failure);
    return format.Read(bytes);
}

ExchangeRead ReadExchangeStream(int fd, const QString& name, const ExchangeFormat& format)
{
    QByteArray bytes;
    if (const std::optional<FileFailure> failure = ReadStream(fd, bytes, kMaxFileBytes))
        return Unreadable(name, *failure);
    return format.Read(bytes);
}

std::optional<QString> WriteExchangeFile(const QString& path, const QByteArray& bytes)
{
    auto refused = [&path](const FileFailure& failure) {
        return QCoreApplication::translate("OfficerCsv", "无法导出到“%1”：%2文件未写入；原有的文件（如果有）未改动。")
            .arg(path, failure.reason);
    };
    // Through a link the file it points to is replaced, so the link stays, as a save does.
    QString target;
    if (const std::optional<FileFailure> failure = ReplaceTarget(path, target))
        return refused(*failure);

    // A file that is replaced keeps its permissions and owner; a new one is readable by all,
    // in the group a setgid folder gives.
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
    // Checked again just before the rename: what took the file's place meanwhile stays.
    const LastCheck stillRegular = [&target]() -> std::optional<FileFailure> {
        QString again;
        return ReplaceTarget(target, again);
    };
    if (const std::optional<FileFailure> failure = ReplaceFile(target, bytes, mode, owner, group, stillRegular))
        return refused(*failure);
    return std::nullopt;
}
