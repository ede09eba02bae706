// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the player's picture: they are refused with a message, or they become a record
// that keeps everything a picture must not change. Refused or taken, never a crash.
//
// Input: the picture's bytes. The first byte, when there is one, picks a crop inside the picture
// besides the default one, so both ways of cutting are fuzzed.
//
// Properties, checked against the record the picture replaces (one whose every byte differs from
// its neighbour's, so a byte taken from the wrong place shows):
// - every pixel names one of the 236 free palette entries, 10..245;
// - palette entries 0..9 and 246..255 are the old record's, whole;
// - every entry's fourth byte is the old record's.

#include "fuzz/FuzzCheck.h"

#include "faces/FaceCrop.h"
#include "faces/FaceQuantise.h"

#include <QCoreApplication>
#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>
#include <variant>

namespace {

FaceRecord OldRecord()
{
    FaceRecord record{};
    for (std::size_t i = 0; i < record.size(); ++i)
        record[i] = static_cast<char>((i * 37 + 11) & 0xFF);
    return record;
}

void Check(const QImage& picture, const QRect& crop)
{
    static const FaceRecord old = OldRecord();
    const QImage portrait = CropPortrait(picture, crop);
    FUZZ_CHECK(!portrait.isNull(), "a crop inside the picture gave no portrait");
    const std::variant<FaceRecord, QString> result = QuantiseFace(portrait, old);
    const FaceRecord* record = std::get_if<FaceRecord>(&result);
    FUZZ_CHECK(record, "a 64 x 80 portrait was refused");
    for (int i = 0; i < 5120; ++i) {
        const int p = static_cast<unsigned char>((*record)[static_cast<std::size_t>(i)]);
        FUZZ_CHECK(p >= 10 && p <= 245, "pixel %d names entry %d", i, p);
    }
    for (int entry = 0; entry < 256; ++entry) {
        const std::size_t at = 5120 + 4 * static_cast<std::size_t>(entry);
        FUZZ_CHECK((*record)[at + 3] == old[at + 3], "entry %d's fourth byte changed", entry);
        if (entry < 10 || entry > 245)
            for (std::size_t k = 0; k < 3; ++k)
                FUZZ_CHECK((*record)[at + k] == old[at + k], "reserved entry %d changed", entry);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The image plugins (JPEG, GIF) are found through the application.
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const PictureRead read = DecodePicture(bytes, QStringLiteral("fuzz"));
    if (read.error) {
        FUZZ_CHECK(read.image.isNull() && !read.error->isEmpty(), "a refusal without its message");
        return 0;
    }
    FUZZ_CHECK(!read.image.isNull(), "a picture taken without pixels");
    const QSize whole = read.image.size();
    Check(read.image, DefaultCrop(whole));
    if (size > 0) {
        const int pick = data[0];
        const int w = 1 + pick % whole.width();
        const int h = 1 + (pick * 7) % whole.height();
        Check(read.image, QRect(whole.width() - w, whole.height() - h, w, h));
    }
    return 0;
}
