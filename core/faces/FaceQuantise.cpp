// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/FaceQuantise.h"

#include <QCoreApplication>
#include <cstring>
#include <libimagequant.h>
#include <memory>

namespace {

struct LiqDeleter {
    void operator()(liq_attr* p) const { liq_attr_destroy(p); }
    void operator()(liq_image* p) const { liq_image_destroy(p); }
    void operator()(liq_result* p) const { liq_result_destroy(p); }
};
template <typename T>
using Liq = std::unique_ptr<T, LiqDeleter>;

QString CannotReduce(liq_error error)
{
    return QCoreApplication::translate("Faces", "图片的颜色无法减少到 236 种（颜色量化出错，代码 %1）。请换一张图片再试。").arg(static_cast<int>(error));
}

// The game draws a portrait on no background of its own, so a transparent pixel has none to
// show through: it is composited on white, as a picture viewer shows it.
QImage OpaqueOnWhite(const QImage& portrait)
{
    QImage rgba = portrait.convertToFormat(QImage::Format_RGBA8888);
    for (int y = 0; y < rgba.height(); ++y) {
        uchar* p = rgba.scanLine(y);
        for (int x = 0; x < rgba.width(); ++x, p += 4) {
            const int alpha = p[3];
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<uchar>((p[c] * alpha + 255 * (255 - alpha) + 127) / 255);
            p[3] = 255;
        }
    }
    return rgba;
}

} // namespace

std::variant<FaceRecord, QString> QuantiseFace(const QImage& portrait, const FaceRecord& record)
{
    if (portrait.width() != kPortraitWidth || portrait.height() != kPortraitHeight)
        return QCoreApplication::translate("Faces", "头像图片应是 %1 × %2 像素，这张是 %3 × %4。")
            .arg(kPortraitWidth)
            .arg(kPortraitHeight)
            .arg(portrait.width())
            .arg(portrait.height());
    const QImage rgba = OpaqueOnWhite(portrait);
    // liq reads the pixels as one block; QImage may pad its rows.
    std::array<uchar, kPixelBytes * 4> pixels{};
    for (int y = 0; y < kPortraitHeight; ++y)
        std::memcpy(pixels.data() + y * kPortraitWidth * 4, rgba.constScanLine(y), kPortraitWidth * 4);

    const Liq<liq_attr> attr(liq_attr_create());
    if (!attr)
        return CannotReduce(LIQ_OUT_OF_MEMORY);
    if (const liq_error error = liq_set_max_colors(attr.get(), kFreeEntries); error != LIQ_OK)
        return CannotReduce(error);
    // A portrait has 5120 pixels: the slowest, best search still takes only milliseconds.
    liq_set_speed(attr.get(), 1);
    const Liq<liq_image> image(liq_image_create_rgba(attr.get(), pixels.data(), kPortraitWidth, kPortraitHeight, 0));
    if (!image)
        return CannotReduce(LIQ_OUT_OF_MEMORY);
    liq_result* quantised = nullptr;
    if (const liq_error error = liq_image_quantize(image.get(), attr.get(), &quantised); error != LIQ_OK)
        return CannotReduce(error);
    const Liq<liq_result> result(quantised);
    liq_set_dithering_level(result.get(), 1.0f);
    std::array<uchar, kPixelBytes> indices{};
    if (const liq_error error = liq_write_remapped_image(result.get(), image.get(), indices.data(), indices.size());
        error != LIQ_OK)
        return CannotReduce(error);
    const liq_palette* palette = liq_get_palette(result.get());
    if (!palette || palette->count == 0 || palette->count > static_cast<unsigned>(kFreeEntries))
        return CannotReduce(LIQ_UNSUPPORTED);

    FaceRecord out = record; // the reserved entries, the unused ones and every fourth byte stay
    for (int i = 0; i < kPixelBytes; ++i) {
        // Never outside the palette liq gave, whatever it wrote.
        const unsigned index = indices[static_cast<std::size_t>(i)] < palette->count ? indices[static_cast<std::size_t>(i)] : 0;
        out[static_cast<std::size_t>(i)] = static_cast<char>(kFirstFreeEntry + index);
    }
    for (unsigned k = 0; k < palette->count; ++k) {
        const std::size_t entry = kPixelBytes + 4 * (kFirstFreeEntry + k);
        out[entry] = static_cast<char>(palette->entries[k].b);
        out[entry + 1] = static_cast<char>(palette->entries[k].g);
        out[entry + 2] = static_cast<char>(palette->entries[k].r);
    }
    return out;
}
