// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

// The player's picture, read safely, and the 64 x 80 part of it that becomes a portrait.

// The largest picture file read, and the most pixels decoded: a photo of 8000 x 8000 passes,
// while a picture far larger would only fill memory.
inline constexpr qint64 kMaxPictureFileSize = 256 * 1024 * 1024;
inline constexpr qint64 kMaxPicturePixels = 100'000'000;

struct PictureRead {
    QImage image;                 // the picture as it is shown, turned as its EXIF says
    std::optional<QString> error; // a Chinese sentence naming the file; `image` is null then
};

// Any picture Qt can read (PNG, JPEG, BMP, GIF, WebP where the plugin is there). Something that is
// not a regular file is refused without opening it for reading, so a FIFO never blocks; a file
// or a picture beyond the limits above, or one that is not a picture, is refused as well.
PictureRead ReadPicture(const QString& path);
// The same, from bytes already read; `name` names them in the message.
PictureRead DecodePicture(const QByteArray& bytes, const QString& name);

// The largest rectangle of the portrait's shape (64 : 80) centred on a picture of `size`; at least
// one pixel each way.
QRect DefaultCrop(const QSize& size);

// Why `crop` cannot be cut from a picture of `size` (empty, or not wholly inside it); nothing when
// it can.
std::optional<QString> CropRefusal(const QRect& crop, const QSize& size);

// The part `crop` of the picture, scaled smoothly to 64 x 80; a null image when CropRefusal
// refuses `crop`.
QImage CropPortrait(const QImage& picture, const QRect& crop);
