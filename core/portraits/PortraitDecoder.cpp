// SPDX-License-Identifier: GPL-3.0-or-later
#include "portraits/PortraitDecoder.h"

#include <QList>
#include <array>
#include <cstring>

QImage DecodePortraitRecord(std::span<const char, kRecordBytes> record)
{
    QImage image(kPortraitWidth, kPortraitHeight, QImage::Format_Indexed8);
    QList<QRgb> colours(kPaletteEntries);
    const auto byte = [&record](int i) { return static_cast<unsigned char>(record[i]); };
    for (int p = 0; p < kPaletteEntries; ++p) {
        // Entries follow all 5120 pixel bytes at four bytes each, so entry 1 starts at byte 5124.
        const int entry = kPixelBytes + 4 * p;
        colours[p] = qRgb(byte(entry + 2), byte(entry + 1), byte(entry));
    }
    image.setColorTable(colours);
    // Copied one scan line at a time because QImage rows need not be contiguous; row y is record
    // bytes 64y to 64y + 63.
    for (int y = 0; y < kPortraitHeight; ++y)
        std::memcpy(image.scanLine(y), record.data() + y * kPortraitWidth, kPortraitWidth);
    return image;
}

QImage DecodePortrait(std::int32_t face, const FaceArchive& archive)
{
    // The zero-filled buffer is what keeps unread bytes zero, and the count that ReadAt returns is
    // not needed.
    std::array<char, kRecordBytes> record{};
    archive.ReadAt(RecordPosition(face, archive), record);
    return DecodePortraitRecord(record);
}
