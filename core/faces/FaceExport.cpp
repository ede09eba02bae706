// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/FaceExport.h"

#include "officers/SafeFile.h"
#include "portraits/FaceNumbering.h"
#include "portraits/PortraitDecoder.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>

namespace {

// Turns a ReplaceChosenFile failure into a message that names the path. Nothing is returned when
// the bytes were written.
std::optional<QString> WriteOut(const QString& path, const QByteArray& bytes)
{
    if (const std::optional<FileFailure> failure = ReplaceChosenFile(path, bytes))
        return QCoreApplication::translate("Faces", "无法写入“%1”：%2").arg(path, failure->reason);
    return std::nullopt;
}

// The faces with a portrait, in order: the main archive's, then the additional one's.
std::vector<std::int32_t> FacesOf(bool main, bool additional)
{
    // Main faces are walked by index and mapped to face numbers, because those numbers have gaps.
    // The additional faces are consecutive numbers.
    std::vector<std::int32_t> faces;
    if (main)
        for (std::int32_t index = 0; index <= kLastMainIndex; ++index)
            faces.push_back(IndexToFace(index));
    if (additional)
        for (std::int32_t face = kFirstAddFace; face < kFirstAddFace + kAddPortraitCount; ++face)
            faces.push_back(face);
    return faces;
}

} // namespace

// Writes through a QBuffer into png, so the returned bytes are the whole PNG file.
QByteArray PortraitPng(const FaceRecord& record)
{
    // Indexed 8 bits with the record's palette as the colour table: Qt's PNG writer then writes a
    // palette PNG, so every colour is the record's exactly.
    const QImage image = DecodePortraitRecord(record);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.write(image);
    return png;
}

QString FacePngName(std::int32_t face)
{
    // The number is zero-padded to four digits: face 7 gives face-0007.png and face 2001 gives
    // face-2001.png.
    return QStringLiteral("face-%1.png").arg(face, 4, 10, QLatin1Char('0'));
}

// ReadFaceRecord's message is returned unchanged when it fails, so nothing is written unless a
// record was found.
std::optional<QString> ExportFace(const ArchivePaths& paths, std::int32_t face, const QString& pngPath)
{
    QString error;
    const std::optional<FaceRecord> record = ReadFaceRecord(paths, face, &error);
    if (!record)
        return error;
    return WriteOut(pngPath, PortraitPng(*record));
}

FacesExported ExportAllFaces(const ArchivePaths& paths, const QString& folder, const ExportProgress& progress)
{
    FacesExported result;
    // Each archive is read only once; every face is then cut from these bytes.
    const ArchiveRead main = ReadArchive(paths.faceFile);
    if (main.error) {
        result.error = *main.error;
        return result;
    }
    // A short main archive stops the export before the folder is made. RecordOffset is called here
    // only for its explanation.
    if (main.bytes.size() < kMainArchiveLeast) {
        QString why;
        RecordOffset(main.bytes, 0, &why);
        result.error = QCoreApplication::translate("Faces", "“%1”：%2").arg(paths.faceFile, why);
        return result;
    }
    // The picker offers the main archive's faces without the additional one; so does the export.
    const ArchiveRead additional = paths.addFaceFile.isEmpty() ? ArchiveRead{{}, QString()} : ReadArchive(paths.addFaceFile);
    if (additional.error && !paths.addFaceFile.isEmpty())
        result.note = *additional.error;
    // isDir confirms that what exists at the path afterwards is a folder.
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isDir()) {
        result.error = QCoreApplication::translate("Faces", "无法创建文件夹“%1”。请检查它的上级文件夹是否存在、是否可写。").arg(folder);
        return result;
    }
    const std::vector<std::int32_t> faces = FacesOf(true, !additional.error);
    result.total = static_cast<int>(faces.size());
    for (std::int32_t face : faces) {
        // The callback is asked before each face with the count written so far. A false answer
        // marks the result cancelled and leaves the written files in place.
        if (progress && !progress(result.written, result.total)) {
            result.cancelled = true;
            return result;
        }
        const QByteArray& archive = face >= kFirstAddFace ? additional.bytes : main.bytes;
        QString why;
        // Each additional face is checked here against its own index entry. The main archive's
        // size was already checked above.
        const std::optional<qint64> offset = RecordOffset(archive, face, &why);
        if (!offset) {
            result.error = QCoreApplication::translate("Faces", "“%1”：%2").arg(ArchiveFor(paths, face), why);
            return result;
        }
        if (std::optional<QString> failure = WriteOut(QDir(folder).filePath(FacePngName(face)), PortraitPng(RecordAt(archive, *offset)))) {
            result.error = std::move(failure);
            return result;
        }
        ++result.written;
    }
    // A last report is sent with written equal to total. Its answer is ignored, since nothing is
    // left to stop.
    if (progress)
        progress(result.written, result.total);
    return result;
}
