// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/ExchangeFile.h"

#include "officers/SafeFile.h"

#include <QCoreApplication>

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
    // Through a link the file it points to is replaced, so the link stays, as a save does.
    if (const std::optional<FileFailure> failure = ReplaceChosenFile(path, bytes))
        return QCoreApplication::translate("OfficerCsv", "无法导出到“%1”：%2文件未写入；原有的文件（如果有）未改动。")
            .arg(path, failure->reason);
    return std::nullopt;
}
