// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/FaceOriginals.h"

#include "officers/PrivateFolder.h"
#include "officers/SafeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <unistd.h>

namespace {

// Generations are named by their time, so that names sort as times do, and by their kind.
const QString kTimeFormat = QStringLiteral("yyyyMMdd-HHmmss-zzz");
// Generations are named <stamp>-replaced.rec or <stamp>-restored.rec. original.rec ends in
// neither, so ChangeOf never lists it as a change.
const QString kReplaced = QStringLiteral("-replaced.rec");
const QString kRestored = QStringLiteral("-restored.rec");
const QString kOriginal = QStringLiteral("original.rec");
const QString kFacePrefix = QStringLiteral("face-");

// Example: face 2001 gets the subfolder face-2001 inside the archive's folder.
QString FaceFolder(const QString& folder, std::int32_t face)
{
    return QDir(folder).filePath(kFacePrefix + QString::number(face));
}

// Turns a generation's file name back into its kind and time. A name with another ending, or a
// stamp that does not parse, is not a change.
std::optional<FaceChange> ChangeOf(const QString& name)
{
    FaceChange change;
    QString stamp;
    if (name.endsWith(kReplaced)) {
        stamp = name.chopped(kReplaced.size());
        change.kind = FaceChangeKind::Replaced;
    } else if (name.endsWith(kRestored)) {
        stamp = name.chopped(kRestored.size());
        change.kind = FaceChangeKind::Restored;
    } else {
        return std::nullopt;
    }
    change.when = QDateTime::fromString(stamp, kTimeFormat);
    if (!change.when.isValid())
        return std::nullopt;
    // Keep writes stamps from UTC times, so they are read back as UTC. Read as local time instead,
    // they could miss the clash check against a new UTC stamp.
    change.when.setTimeSpec(Qt::UTC);
    return change;
}

// Writes exactly one record's bytes with mode 0600, owned by the current uid and gid. Only the
// failure's reason is returned.
std::optional<QString> Write(const QString& path, const FaceRecord& record)
{
    if (const std::optional<FileFailure> failure =
            ReplaceFile(path, QByteArray(record.data(), kRecordBytes), 0600, ::getuid(), ::getgid()))
        return failure->reason;
    return std::nullopt;
}

QString NotKept(const QString& why)
{
    return QCoreApplication::translate("Faces", "原来的头像无法留存，所以没有替换：%1").arg(why);
}

} // namespace

FaceOriginals::FaceOriginals(QString root)
    : root_(std::move(root))
{
}

QString FaceOriginals::DefaultRoot()
{
    return StateRoot() + QStringLiteral("/faces");
}

// One subfolder of root_ for each key that StateKeyOf gives.
QString FaceOriginals::FolderFor(const QString& archive) const
{
    return QDir(root_).filePath(StateKeyOf(archive));
}

std::optional<QString> FaceOriginals::Keep(const QString& archive, std::int32_t face, const FaceRecord& replaced,
                                           FaceChangeKind kind, const QDateTime& when, QString* kept) const
{
    const QString folder = FolderFor(archive);
    const QString faceFolder = FaceFolder(folder, face);
    // The folders are made from the outside in: root's parents, root, the archive's folder, then
    // the face's folder. Each step runs only when every step before it succeeded, so the first
    // failure is the one reported.
    std::optional<QString> why = MakePrivateParents(root_);
    if (!why)
        why = MakePrivateFolder(root_);
    if (!why)
        why = MakePrivateFolder(folder);
    if (!why)
        why = MakePrivateFolder(faceFolder);
    if (why)
        return NotKept(*why);
    // Generations get names of their own, so no later replace of the same name clears what a
    // killed one left.
    RemoveLeftoverTemporaries(faceFolder);
    // Which archive the folder belongs to, for a person looking at it.
    const QString source = QDir(folder).filePath(QStringLiteral("source.txt"));
    // This file is written only when it is missing, and its failure is ignored; it does not stop
    // the keep.
    if (!QFileInfo::exists(source))
        (void)ReplaceFile(source, QFileInfo(archive).absoluteFilePath().toUtf8() + '\n', 0600, ::getuid(), ::getgid());

    const QString original = QDir(faceFolder).filePath(kOriginal);
    QFileInfo originalInfo(original);
    // The original is written only when nothing is at its name, not even a dangling link. Later
    // keeps of the same face therefore leave the first record alone. Anything already there must
    // pass IsPrivateFile, or nothing is kept.
    if (!originalInfo.exists() && !originalInfo.isSymLink()) {
        if (const std::optional<QString> failure = Write(original, replaced))
            return NotKept(*failure);
    } else if (!IsPrivateFile(original)) {
        // Something else in its place would be taken for the game's own face by a restore.
        return NotKept(QCoreApplication::translate("Faces", "“%1”不是本程序留下的文件。请把它移走后再试。").arg(original));
    }

    // The archive's existing changes show which stamps are taken. Only this face's stamps count,
    // since each face has its own folder.
    const std::vector<FaceChange> before = List(archive);
    // Example: if this face already has generations at this millisecond and at the next one, the
    // loop moves the stamp on by two milliseconds.
    QDateTime stamp = when.toUTC();
    // Two changes within one millisecond still get a name each.
    while (std::any_of(before.begin(), before.end(), [&](const FaceChange& c) { return c.face == face && c.when == stamp; }))
        stamp = stamp.addMSecs(1);
    const QString name = stamp.toString(kTimeFormat) + (kind == FaceChangeKind::Restored ? kRestored : kReplaced);
    const QString generation = QDir(faceFolder).filePath(name);
    if (const std::optional<QString> failure = Write(generation, replaced))
        return NotKept(*failure);
    // kept is set only after the generation is written, so it names a file only when this call
    // wrote one.
    if (kept)
        *kept = generation;
    return std::nullopt;
}

// An empty name does nothing. Only the named file is unlinked, and the unlink's result is ignored.
void FaceOriginals::Forget(const QString& kept)
{
    if (!kept.isEmpty())
        ::unlink(QFile::encodeName(kept).constData());
}

// A path that IsPrivateFile refuses is turned away before it is read. At most one record's worth
// is read, and only exactly kRecordBytes is accepted; a shorter file is reported with its size.
std::optional<FaceRecord> ReadKeptRecord(const QString& path, QString* error)
{
    const auto fail = [error](const QString& why) -> std::optional<FaceRecord> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    if (!IsPrivateFile(path))
        return fail(QCoreApplication::translate("Faces", "“%1”不存在，或不是本程序留下的文件。").arg(path));
    FileContents contents;
    if (const std::optional<FileFailure> failure = ReadRegularFile(path, contents, kRecordBytes))
        return fail(QCoreApplication::translate("Faces", "无法读取留存的头像“%1”：%2").arg(path, failure->reason));
    if (contents.bytes.size() != kRecordBytes)
        return fail(QCoreApplication::translate("Faces", "留存的头像“%1”只有 %2 字节，不是完整的头像（%3 字节）。")
                        .arg(path)
                        .arg(contents.bytes.size())
                        .arg(kRecordBytes));
    FaceRecord record{};
    std::memcpy(record.data(), contents.bytes.constData(), kRecordBytes);
    return record;
}

std::optional<FaceRecord> FaceOriginals::Original(const QString& archive, std::int32_t face, QString* error) const
{
    const QString folder = FolderFor(archive);
    const QString faceFolder = FaceFolder(folder, face);
    // Whatever reason PrivateFolderRefusal finds in any of the three folders, the message is the
    // same: the face was never replaced.
    for (const QString& path : {root_, folder, faceFolder}) {
        if (PrivateFolderRefusal(path)) {
            if (error)
                *error = QCoreApplication::translate("Faces", "头像 %1 没有留存的原头像：它还没有被本程序替换过。").arg(face);
            return std::nullopt;
        }
    }
    return ReadKeptRecord(QDir(faceFolder).filePath(kOriginal), error);
}

std::vector<FaceChange> FaceOriginals::List(const QString& archive) const
{
    std::vector<FaceChange> changes;
    // Only what the user's own changes kept: anything planted by someone else would be offered
    // as the game's own face.
    const QString folderPath = FolderFor(archive);
    // A refused root or archive folder gives an empty list, not an error.
    if (PrivateFolderRefusal(root_) || PrivateFolderRefusal(folderPath))
        return changes;
    const QDir folder(folderPath);
    for (const QString& sub : folder.entryList({kFacePrefix + u'*'}, QDir::Dirs | QDir::NoSymLinks | QDir::NoDotAndDotDot)) {
        bool ok = false;
        // A subfolder whose part after face- does not parse as a number is skipped, as is one that
        // PrivateFolderRefusal refuses.
        const std::int32_t face = sub.mid(kFacePrefix.size()).toInt(&ok);
        const QString faceFolder = folder.filePath(sub);
        if (!ok || PrivateFolderRefusal(faceFolder))
            continue;
        const QDir inside(faceFolder);
        for (const QString& name : inside.entryList({QStringLiteral("*.rec")}, QDir::Files | QDir::NoSymLinks)) {
            // ChangeOf drops original.rec and any other name that is not a generation.
            // IsPrivateFile drops files it refuses.
            std::optional<FaceChange> change = ChangeOf(name);
            if (!change || !IsPrivateFile(inside.filePath(name)))
                continue;
            change->face = face;
            change->path = inside.filePath(name);
            changes.push_back(std::move(*change));
        }
    }
    // Newest first. Changes at the same instant are ordered by face number, lowest first.
    std::sort(changes.begin(), changes.end(), [](const FaceChange& a, const FaceChange& b) {
        return a.when != b.when ? a.when > b.when : a.face < b.face;
    });
    return changes;
}
