// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/FaceCrop.h"

#include "officers/SafeFile.h"
#include "portraits/PortraitLocation.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <cmath>

namespace {

QString NotAPicture(const QString& name)
{
    return QCoreApplication::translate("Faces", "“%1”不是能读取的图片。请选择 PNG、JPEG、BMP、GIF 或 WebP 图片。").arg(name);
}

} // namespace

// Reads the whole file into memory, up to kMaxPictureFileSize, and passes the bytes to
// DecodePicture with the path as their name. A read failure gives a null image and a message with
// the path and the failure's reason.
PictureRead ReadPicture(const QString& path)
{
    FileContents contents;
    if (const std::optional<FileFailure> failure = ReadRegularFile(path, contents, kMaxPictureFileSize))
        return {{}, QCoreApplication::translate("Faces", "无法读取图片“%1”：%2").arg(path, failure->reason)};
    return DecodePicture(contents.bytes, path);
}

PictureRead DecodePicture(const QByteArray& bytes, const QString& name)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Makes the image come out as its orientation tag says.
    reader.setAutoTransform(true);
    // The size comes from the header: a picture that claims too many pixels is refused before
    // anything is decoded. Qt's own allocation limit stays as a second guard, raised to what the
    // limit above needs at four bytes a pixel.
    const QSize size = reader.size();
    // When a format's header gives no size, the size is invalid and this check is skipped, so only
    // the allocation limit below applies. Example: 12000 × 9000 is 108 000 000 pixels, which is
    // above the limit. The message shows the limit divided by ten thousand, which is 10000.
    if (size.isValid() && qint64{size.width()} * size.height() > kMaxPicturePixels)
        return {{}, QCoreApplication::translate("Faces", "图片“%1”有 %2 × %3 像素，太大了（最多 %4 万像素）。请先把它缩小再用。")
                        .arg(name)
                        .arg(size.width())
                        .arg(size.height())
                        .arg(kMaxPicturePixels / 10000)};
    // The limit is in megabytes. 100 000 000 × 4 / 1 048 576 truncates to 381, and adding one
    // gives 382.
    reader.setAllocationLimit(static_cast<int>(kMaxPicturePixels * 4 / (1024 * 1024)) + 1);
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return {{}, NotAPicture(name)};
    return {std::move(image), std::nullopt};
}

QRect DefaultCrop(const QSize& size)
{
    // A zero or negative side is treated as 1, so the rectangle has at least one pixel each way.
    const int width = std::max(size.width(), 1);
    const int height = std::max(size.height(), 1);
    int w = width;
    int h = height;
    // Cross-multiplying in 64 bits compares the two shapes without division. A picture wider than
    // the portrait keeps its height and gets a narrower w; any other picture keeps its width and
    // gets a shorter h. Example: 1000 × 1000 at 64 : 80 is wider, so w = round(1000 × 64 / 80) =
    // 800 and the crop is (100, 0, 800, 1000).
    if (qint64{width} * kPortraitHeight > qint64{height} * kPortraitWidth)
        w = std::max(1, static_cast<int>(std::lround(double(height) * kPortraitWidth / kPortraitHeight)));
    else
        h = std::max(1, static_cast<int>(std::lround(double(width) * kPortraitHeight / kPortraitWidth)));
    w = std::min(w, width);
    h = std::min(h, height);
    return QRect((width - w) / 2, (height - h) / 2, w, h);
}

// The sums are taken in 64 bits, so a large x plus the width cannot wrap around. Example: crop
// (10, 0, 64, 80) on a 64 × 80 picture reaches 74, which is more than 64, so it is refused.
std::optional<QString> CropRefusal(const QRect& crop, const QSize& size)
{
    if (crop.width() < 1 || crop.height() < 1 || crop.x() < 0 || crop.y() < 0
        || qint64{crop.x()} + crop.width() > size.width() || qint64{crop.y()} + crop.height() > size.height())
        return QCoreApplication::translate("Faces", "裁剪范围（左 %1，上 %2，宽 %3，高 %4）不在图片（%5 × %6 像素）之内。")
            .arg(crop.x())
            .arg(crop.y())
            .arg(crop.width())
            .arg(crop.height())
            .arg(size.width())
            .arg(size.height());
    return std::nullopt;
}

QImage CropPortrait(const QImage& picture, const QRect& crop)
{
    // The check is repeated here, so a caller that skipped CropRefusal gets a null image rather
    // than a cut from outside the picture.
    if (picture.isNull() || CropRefusal(crop, picture.size()))
        return {};
    // Indexed pictures are scaled in true colour, so that the smoothing can blend.
    QImage part = picture.copy(crop);
    if (part.format() == QImage::Format_Indexed8 || part.format() == QImage::Format_Mono
        || part.format() == QImage::Format_MonoLSB)
        part = part.convertToFormat(part.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    // IgnoreAspectRatio stretches a crop that is not of the portrait's shape until it fills 64 ×
    // 80 exactly.
    return part.scaled(kPortraitWidth, kPortraitHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
