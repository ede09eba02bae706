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
    const QDir folder(FolderFor(officerFile));
    for (const QString& name : folder.entryList({QStringLiteral("*") + kSuffix}, QDir::Files))
        if (const std::optional<QDateTime> when = TimeOf(name))
            generations.push_back({folder.filePath(name), *when});
    std::sort(generations.begin(), generations.end(),
              [](const Generation& a, const Generation& b) { return a.when > b.when; });
    return generations;
}

std::optional<QString> FileHistory::Keep(const QString& officerFile, const QByteArray& bytes, const QDateTime& when) const
{
    const QString folder = FolderFor(officerFile);
    if (!QDir().mkpath(folder))
        return QCoreApplication::translate("FileHistory", "历史版本没有保存：无法创建文件夹“%1”。").arg(folder);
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
