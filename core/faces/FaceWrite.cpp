// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/FaceWrite.h"

#include "faces/FaceCrop.h"
#include "faces/FaceQuantise.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstring>
#include <variant>

namespace {

FaceWritten Failed(const QString& archive, const QString& message)
{
    FaceWritten result;
    result.archive = archive;
    result.error = message;
    return result;
}

QString Untouched()
{
    return QCoreApplication::translate("Faces", "头像文件和备份都未改动。");
}

} // namespace

FaceWritten WriteFace(const ArchivePaths& paths, std::int32_t face, const FaceRecord& record,
                      const FaceOriginals& originals, FaceChangeKind kind, int lockWaitMs)
{
    const QString path = ArchiveFor(paths, face);
    if (!HasPortrait(face)) {
        QString why;
        RecordOffset({}, face, &why);
        return Failed(path, why);
    }
    if (path.isEmpty())
        return Failed(path, QCoreApplication::translate("Faces", "没有找到头像 %1 所在的头像文件。请先选择游戏的安装目录。").arg(face));
    // Through a link the file it names is replaced, so the link stays; the backup stays beside
    // the name the game uses.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    const QString target = canonical.isEmpty() ? path : canonical;
    const QString backup = path + QStringLiteral(".bak");

    // Another window or program writing the same archive would otherwise interleave with this
    // write and lose one of the two faces.
    WriterLock lock;
    if (const std::optional<FileFailure> failure = lock.Take(target, lockWaitMs))
        return Failed(path, QCoreApplication::translate("Faces", "无法写入头像文件“%1”：%2%3").arg(path, failure->reason, Untouched()));

    FileContents current;
    if (const std::optional<FileFailure> failure = ReadRegularFile(target, current, kMaxArchiveSize))
        return Failed(path, QCoreApplication::translate("Faces", "无法写入头像文件“%1”：%2%3").arg(path, failure->reason, Untouched()));
    QString why;
    const std::optional<qint64> offset = RecordOffset(current.bytes, face, &why);
    if (!offset)
        return Failed(path, QCoreApplication::translate("Faces", "没有写入头像文件“%1”：%2%3").arg(path, why, Untouched()));
    // The archive belongs to the game; one nobody may write is not made writable behind its back.
    if ((current.mode & 0222) == 0)
        return Failed(path, QCoreApplication::translate("Faces", "头像文件“%1”是只读的，所以没有替换头像。确实要替换时，请先让它可写（例如 chmod u+w）。%2")
                                .arg(path, Untouched()));

    FaceWritten result;
    result.archive = path;
    result.replaced = RecordAt(current.bytes, *offset);
    if (std::memcmp(result.replaced.data(), record.data(), kRecordBytes) == 0) {
        result.unchanged = true;
        return result;
    }
    QByteArray patched = current.bytes;
    std::memcpy(patched.data() + *offset, record.data(), kRecordBytes);

    // The record replaced is kept before anything is written: without it there is no way back.
    QString kept;
    if (const std::optional<QString> failure = originals.Keep(path, face, result.replaced, kind, QDateTime::currentDateTimeUtc(), &kept))
        return Failed(path, *failure + Untouched());

    // The backup is the very bytes just checked, with the archive's own permissions.
    if (const std::optional<FileFailure> failure = ReplaceFile(backup, current.bytes, current.mode, current.owner, current.group)) {
        FaceOriginals::Forget(kept);
        return Failed(path, QCoreApplication::translate("Faces", "无法写入备份“%1”：%2头像文件“%3”和原来的备份都未改动。").arg(backup, failure->reason, path));
    }
    // Whatever changed the archive since it was read must not vanish under the rename.
    if (const std::optional<FileFailure> failure = ReplaceFile(target, patched, current.mode, current.owner, current.group,
                                                               StillHolds(target, current.bytes, kMaxArchiveSize))) {
        FaceOriginals::Forget(kept);
        if (failure->changedMeanwhile)
            return Failed(path, QCoreApplication::translate("Faces", "头像文件“%1”在写入的同时被其他程序改动了，所以没有覆盖它。请等那个程序写完后再试。")
                                    .arg(path));
        return Failed(path, QCoreApplication::translate("Faces", "无法写入头像文件“%1”：%2头像文件未改动，备份“%3”是它的完整副本。")
                                .arg(path, failure->reason, backup));
    }
    return result;
}

FacePreview PreviewPicture(const ArchivePaths& paths, std::int32_t face, const QString& picture,
                           const std::optional<QRect>& crop)
{
    FacePreview preview;
    // The archive first: a picture is no use for a face that cannot be written.
    QString error;
    const std::optional<FaceRecord> record = ReadFaceRecord(paths, face, &error);
    if (!record) {
        preview.error = error;
        return preview;
    }
    const PictureRead read = ReadPicture(picture);
    if (read.error) {
        preview.error = read.error;
        return preview;
    }
    const QRect rect = crop.value_or(DefaultCrop(read.image.size()));
    if (std::optional<QString> refusal = CropRefusal(rect, read.image.size())) {
        preview.error = std::move(refusal);
        return preview;
    }
    std::variant<FaceRecord, QString> quantised = QuantiseFace(CropPortrait(read.image, rect), *record);
    if (QString* failure = std::get_if<QString>(&quantised))
        preview.error = *failure;
    else
        preview.record = std::get<FaceRecord>(quantised);
    return preview;
}

FaceWritten ImportPicture(const ArchivePaths& paths, std::int32_t face, const QString& picture,
                          const FaceOriginals& originals, const std::optional<QRect>& crop)
{
    const FacePreview preview = PreviewPicture(paths, face, picture, crop);
    if (!preview.record)
        return Failed(ArchiveFor(paths, face), *preview.error);
    return WriteFace(paths, face, *preview.record, originals, FaceChangeKind::Replaced);
}

FaceWritten RestoreFace(const ArchivePaths& paths, std::int32_t face, const FaceOriginals& originals)
{
    const QString path = ArchiveFor(paths, face);
    QString error;
    const std::optional<FaceRecord> original = originals.Original(path, face, &error);
    if (!original)
        return Failed(path, error);
    return WriteFace(paths, face, *original, originals, FaceChangeKind::Restored);
}
