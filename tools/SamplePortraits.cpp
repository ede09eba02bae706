// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/SamplePortraits.h"

#include "portraits/FaceNumbering.h"
#include "portraits/PortraitLocation.h"

#include <QColor>
#include <QString>
#include <array>
#include <cstdlib>
#include <random>

namespace {

// Palette entries shared by every sample portrait; 16..255 hold the background gradient.
enum Entry : std::uint8_t {
    // Entry 0 is never assigned in MakePalette, so it keeps the zero the palette starts with;
    // entries 12..15 fall between the last named entry and the gradient.
    kBlack, kBand, kDigit, kSkin, kSkinShade, kHair, kEye, kMouth, kCloth, kTrim, kGold, kAccent,
    kBackground = 16,
};

// The band and digit colours are fixed rather than drawn from the face's seed, so SampleFaceShown
// can recognise them in any sample picture without knowing its face.
constexpr QRgb kBandColour = qRgb(24, 24, 32);
constexpr QRgb kDigitColour = qRgb(255, 255, 255);

// The number band: 3 x 5 digits drawn twice their size, 8 pixels apart, centred.
constexpr int kBandTop = 66;
// Each digit is 5 rows doubled to 10 pixels, so with an 80-row portrait the digits fill rows
// 68..77 inside a band that starts at row 66.
constexpr int kDigitTop = 68;
constexpr int kDigitScale = 2;
// A digit is 3 columns doubled to 6 pixels, so an advance of 8 leaves a 2-pixel gap between
// digits.
constexpr int kDigitAdvance = 8;
// One glyph per decimal digit, indexed by its value; each string is a row of three cells, and '#'
// marks a lit cell.
constexpr std::array<std::array<const char*, 5>, 10> kGlyphs{{
    {"###", "#.#", "#.#", "#.#", "###"}, {".#.", "##.", ".#.", ".#.", "###"},
    {"###", "..#", "###", "#..", "###"}, {"###", "..#", "###", "..#", "###"},
    {"#.#", "#.#", "###", "..#", "..#"}, {"###", "#..", "###", "..#", "###"},
    {"###", "#..", "###", "#.#", "###"}, {"###", "..#", ".#.", ".#.", ".#."},
    {"###", "#.#", "###", "#.#", "###"}, {"###", "#.#", "###", "..#", "###"},
}};

using Canvas = std::array<std::uint8_t, kPixelBytes>;

// Coordinates outside the portrait are dropped silently, so eyes, brows, mouth and digits near an
// edge need no bounds checks of their own.
void Put(Canvas& canvas, int x, int y, std::uint8_t entry)
{
    if (x >= 0 && x < kPortraitWidth && y >= 0 && y < kPortraitHeight)
        canvas[y * kPortraitWidth + x] = entry;
}

// This is the strict test dx²/rx² + dy²/ry² < 1, multiplied through by rx²·ry² to stay in
// integers. For rx = 13 and ry = 17 the limit is 169·289 = 48841, so the point (cx+13, cy) gives
// 48841, which is not less, and is left out.
bool InEllipse(int x, int y, int cx, int cy, int rx, int ry)
{
    const long dx = x - cx;
    const long dy = y - cy;
    return dx * dx * ry * ry + dy * dy * rx * rx < long{rx} * rx * ry * ry;
}

// Every pixel is tested and overwritten where the predicate holds, so the order of Paint calls is
// the order of layers: a later shape covers an earlier one.
template <typename Inside>
void Paint(Canvas& canvas, std::uint8_t entry, Inside inside)
{
    for (int y = 0; y < kPortraitHeight; ++y)
        for (int x = 0; x < kPortraitWidth; ++x)
            if (inside(x, y))
                canvas[y * kPortraitWidth + x] = entry;
}

// n digits span 8n − 2 pixels, so for a 64-pixel width four digits start at (64 − 30) / 2 = 17 and
// one digit starts at 29.
int DigitLeft(int digits)
{
    return (kPortraitWidth - (kDigitAdvance * digits - kDigitScale)) / 2;
}

// The band is painted first, over rows 66 to the bottom, so it hides whatever the face drew there.
// Each lit glyph cell then becomes a 2×2 block, with s = 0..3 giving the offsets (s % 2, s / 2).
void DrawNumber(Canvas& canvas, int number)
{
    Paint(canvas, kBand, [](int, int y) { return y >= kBandTop; });
    const QString digits = QString::number(number);
    int left = DigitLeft(static_cast<int>(digits.size()));
    for (QChar c : digits) {
        const auto& glyph = kGlyphs[c.digitValue()];
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                if (glyph[row][col] == '#')
                    for (int s = 0; s < kDigitScale * kDigitScale; ++s)
                        Put(canvas, left + kDigitScale * col + s % kDigitScale,
                            kDigitTop + kDigitScale * row + s / kDigitScale, kDigit);
        left += kDigitAdvance;
    }
}

// Each face's own shapes and colours, from a fixed seed so every run writes the same archives.
struct Looks {
    std::mt19937 random;
    // The result lies in 0..n−1. Every call advances the generator, so the order of Pick calls,
    // first in MakePalette and then in DrawFace, fixes each face's look; reordering or adding a
    // call changes every portrait in both archives.
    int Pick(int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); }
};

std::array<QRgb, 256> MakePalette(Looks& looks)
{
    static constexpr std::array<QRgb, 4> skins{qRgb(241, 194, 150), qRgb(224, 172, 120),
                                               qRgb(198, 140, 100), qRgb(250, 214, 180)};
    static constexpr std::array<QRgb, 6> hairs{qRgb(30, 25, 20),   qRgb(80, 50, 30),
                                               qRgb(140, 140, 140), qRgb(230, 230, 220),
                                               qRgb(110, 30, 20),  qRgb(40, 40, 70)};
    std::array<QRgb, 256> palette{};
    // The draws are taken in this order: skin, cloth hue, background hue, and then hair on the
    // hair line below.
    const QColor skin = QColor::fromRgb(skins[looks.Pick(4)]);
    const int clothHue = looks.Pick(360);
    const int backHue = looks.Pick(360);
    palette[kBand] = kBandColour;
    palette[kDigit] = kDigitColour;
    palette[kSkin] = skin.rgb();
    // Qt's darker(125) divides the colour's value by 1.25.
    palette[kSkinShade] = skin.darker(125).rgb();
    palette[kHair] = hairs[looks.Pick(6)];
    palette[kEye] = qRgb(20, 20, 30);
    palette[kMouth] = qRgb(170, 40, 40);
    palette[kCloth] = QColor::fromHsv(clothHue, 180, 170).rgb();
    // The trim keeps the cloth's hue but has lower saturation and higher value, so it reads as a
    // paler edge of the same garment.
    palette[kTrim] = QColor::fromHsv(clothHue, 80, 240).rgb();
    palette[kGold] = qRgb(220, 180, 40);
    // The accent uses the opposite hue; for example, a cloth hue of 300 gives (300 + 180) % 360 =
    // 120.
    palette[kAccent] = QColor::fromHsv((clothHue + 180) % 360, 200, 200).rgb();
    const QColor top = QColor::fromHsv(backHue, 90, 235);
    const QColor bottom = QColor::fromHsv((backHue + 40) % 360, 170, 110);
    // Entries 16..255 are 240 steps. t runs from 0 at entry 16 to exactly 1 at entry 255, because
    // (255 − 16) / 239 = 1, and mix rounds to the nearest integer.
    for (int i = kBackground; i < 256; ++i) {
        const double t = (i - kBackground) / 239.0;
        const auto mix = [t](int a, int b) { return static_cast<int>(a + (b - a) * t + 0.5); };
        palette[i] = qRgb(mix(top.red(), bottom.red()), mix(top.green(), bottom.green()),
                          mix(top.blue(), bottom.blue()));
    }
    return palette;
}

// The drawing relies on DrawNumber running afterwards to cover the bottom rows with the band.
void DrawFace(Canvas& canvas, Looks& looks, bool additional)
{
    // Rows run through the gradient, with a slight step across so all 240 entries are used.
    for (int y = 0; y < kPortraitHeight; ++y)
        for (int x = 0; x < kPortraitWidth; ++x)
            canvas[y * kPortraitWidth + x] = static_cast<std::uint8_t>(kBackground + 3 * y + x / 22);
    // The Pick calls below run in a fixed order that is part of each face's seed sequence: cy is
    // 31..33, rx 13..17, ry 17..20, the mouth 4..8 and the shoulders 25..30.
    const int cx = 32;
    const int cy = 31 + looks.Pick(3);
    const int rx = 13 + looks.Pick(5);
    const int ry = 17 + looks.Pick(4);
    const int hairStyle = looks.Pick(4);
    const int beard = looks.Pick(3);
    const int mouthWidth = 4 + looks.Pick(5);
    const int shoulders = 25 + looks.Pick(6);

    // Long hair is painted before the clothes and the head so that both cover it and only its
    // outer rim shows.
    if (hairStyle == 2) // long hair falls behind the head
        Paint(canvas, kHair, [&](int x, int y) { return InEllipse(x, y, cx, cy + 8, rx + 4, ry + 6); });
    // The shoulders are an ellipse centred below the picture at row 78 with a vertical radius of
    // 22, so they reach up to about row 56.
    Paint(canvas, kCloth, [&](int x, int y) { return InEllipse(x, y, cx, 78, shoulders, 22); });
    Paint(canvas, kTrim, [&](int x, int y) { return y >= 57 && std::abs(x - cx) <= (y - 53) / 2 + 1; });
    // A neck column 11 pixels wide runs from 6 rows above the chin down to the collar; the head
    // painted next covers its top.
    Paint(canvas, kSkinShade, [&](int x, int y) { return y >= cy + ry - 6 && y < 57 && std::abs(x - cx) <= 5; });
    Paint(canvas, kSkinShade, [&](int x, int y) { return y >= 57 && std::abs(x - cx) <= (y - 53) / 2 - 1; });
    Paint(canvas, kSkin, [&](int x, int y) { return InEllipse(x, y, cx, cy, rx, ry); });

    const auto onHead = [&](int x, int y) { return InEllipse(x, y, cx, cy, rx, ry); };
    switch (hairStyle) {
    case 0: // topknot
        // Hair covers the top of the head down to half its radius, and a bun of radius 5 sits 2
        // pixels above the crown.
        Paint(canvas, kHair, [&](int x, int y) { return onHead(x, y) && y < cy - ry / 2; });
        Paint(canvas, kHair, [&](int x, int y) { return InEllipse(x, y, cx, cy - ry - 2, 5, 5); });
        break;
    case 1: // helmet with a crest
        // The helmet is a slightly larger ellipse raised by 2 pixels and cut off a third of the
        // radius above the centre.
        Paint(canvas, kAccent, [&](int x, int y) { return InEllipse(x, y, cx, cy - 2, rx + 2, ry + 1) && y < cy - ry / 3; });
        // The crest is a triangle whose apex lies 8 rows above the crown; its half-width grows by
        // one pixel every two rows down to the crown.
        Paint(canvas, kGold, [&](int x, int y) { return y >= cy - ry - 8 && y < cy - ry + 1 && std::abs(x - cx) <= (y - (cy - ry - 8)) / 2; });
        break;
    case 2:
        Paint(canvas, kHair, [&](int x, int y) { return onHead(x, y) && y < cy - ry / 2; });
        break;
    default: // headband
        // Hair covers the top third of the head, and a 3-row accent band sits directly below it.
        Paint(canvas, kHair, [&](int x, int y) { return onHead(x, y) && y < cy - ry * 2 / 3; });
        Paint(canvas, kAccent, [&](int x, int y) { return onHead(x, y) && y >= cy - ry * 2 / 3 && y < cy - ry * 2 / 3 + 3; });
        break;
    }

    const int eyeY = cy - 2;
    // The offsets −7 and +5 place the two 2×2 eyes symmetrically about cx; each brow is a 4-pixel
    // hair line three rows above its eye.
    for (int side : {-7, 5}) {
        for (int i = 0; i < 4; ++i)
            Put(canvas, cx + side + i % 2, eyeY + i / 2, kEye);
        for (int i = -1; i < 3; ++i)
            Put(canvas, cx + side + i, eyeY - 3, kHair);
    }
    for (int y = cy + 1; y <= cy + 4; ++y)
        Put(canvas, cx, y, kSkinShade);
    // Beard style 1 is a goatee that narrows to a point 5 rows below the chin. Style 2 covers the
    // lower head except a notch that is 5 pixels wide at cy+6 and closes by cy+9. Style 0 draws no
    // beard.
    if (beard == 1)
        Paint(canvas, kHair, [&](int x, int y) { return y > cy + 10 && y <= cy + ry + 5 && std::abs(x - cx) <= (cy + ry + 5 - y) / 2; });
    else if (beard == 2)
        Paint(canvas, kHair, [&](int x, int y) { return onHead(x, y) && y >= cy + 6 && std::abs(x - cx) >= 3 - (y - cy - 6); });
    // The mouth is drawn after the beard so it stays visible; mouthWidth 4..8 gives 5, 5, 7, 7 or
    // 9 pixels, because mouthWidth/2 is taken on each side.
    for (int x = cx - mouthWidth / 2; x <= cx + mouthWidth / 2; ++x)
        Put(canvas, x, cy + 9, kMouth);

    // The frame has no bottom edge because the number band covers the bottom rows anyway.
    if (additional) { // a gold frame and a diamond mark the additional archive's portraits
        Paint(canvas, kGold, [](int x, int y) { return x < 2 || x > 61 || y < 2; });
        Paint(canvas, kGold, [](int x, int y) { return std::abs(x - 8) + std::abs(y - 8) <= 4; });
    }
}

std::uint8_t RandomByte(std::mt19937& random)
{
    return static_cast<std::uint8_t>(random() & 0xFF);
}

// The range is half-open, [from, to), and each byte uses one draw from the generator.
void FillRandom(QByteArray& bytes, qint64 from, qint64 to, std::mt19937& random)
{
    for (qint64 i = from; i < to; ++i)
        bytes[i] = static_cast<char>(RandomByte(random));
}

// The additional archive places its records after its index table, with a small gap between
// them, so only the table says where each one lies.
constexpr qint64 kAddRecordsStart = 6400;
// Each slot is a 6144-byte record followed by a 32-byte gap; the gap keeps the random filler from
// MakeSampleAddArchive.
constexpr qint64 kAddRecordStride = kRecordBytes + 32;

} // namespace

QByteArray MakeSamplePortraitRecord(std::int32_t face)
{
    // Seeding by face number makes each face's look independent of which faces are generated and
    // in what order.
    Looks looks{std::mt19937(0x5A10u + static_cast<std::uint32_t>(face))};
    const std::array<QRgb, 256> palette = MakePalette(looks);
    Canvas canvas{};
    // Faces from kFirstAddFace upward belong to the additional archive and get its gold frame and
    // diamond.
    DrawFace(canvas, looks, face >= kFirstAddFace);
    DrawNumber(canvas, face);

    // Zero-filling the record leaves the fourth byte of each palette entry at 0, since only blue,
    // green and red are written.
    QByteArray record(kRecordBytes, '\0');
    for (int i = 0; i < kPixelBytes; ++i)
        record[i] = static_cast<char>(canvas[i]);
    for (int p = 0; p < kPaletteEntries; ++p) {
        const int e = kPixelBytes + 4 * p;
        record[e] = static_cast<char>(qBlue(palette[p]));
        record[e + 1] = static_cast<char>(qGreen(palette[p]));
        record[e + 2] = static_cast<char>(qRed(palette[p]));
    }
    return record;
}

// The digit count is unknown, and the left edge depends on it through DigitLeft, so each count
// from 1 to 4 is tried in turn.
int SampleFaceShown(const QImage& picture)
{
    if (picture.size() != QSize(kPortraitWidth, kPortraitHeight))
        return -1;
    const auto isDigit = [&picture](int x, int y) { return picture.pixel(x, y) == kDigitColour; };
    for (int count = 1; count <= 4; ++count) {
        int number = 0;
        bool read = true;
        for (int d = 0; d < count && read; ++d) {
            // Only the top-left pixel of each 2×2 cell is sampled; the full band comparison below
            // checks the rest.
            const int left = DigitLeft(count) + kDigitAdvance * d;
            int value = -1;
            for (int g = 0; g < 10 && value < 0; ++g) {
                bool same = true;
                for (int row = 0; row < 5 && same; ++row)
                    for (int col = 0; col < 3 && same; ++col)
                        same = (kGlyphs[g][row][col] == '#')
                            == isDigit(left + kDigitScale * col, kDigitTop + kDigitScale * row);
                if (same)
                    value = g;
            }
            // When no glyph matches, value is −1 and the number becomes meaningless, but read is
            // false, so the count is skipped.
            read = value >= 0;
            number = number * 10 + value;
        }
        // Readings with a leading zero are rejected. For example, reading "07" at count 2 gives 7,
        // whose text has one character instead of two.
        if (!read || (count > 1 && QString::number(number).size() != count))
            continue;
        // The whole band must be exactly this number, so a stray match cannot pass.
        Canvas expected{};
        DrawNumber(expected, number);
        bool same = true;
        for (int y = kBandTop; y < kPortraitHeight && same; ++y)
            for (int x = 0; x < kPortraitWidth && same; ++x)
                same = picture.pixel(x, y)
                    == (expected[y * kPortraitWidth + x] == kDigit ? kDigitColour : kBandColour);
        if (same)
            return number;
    }
    return -1;
}

QByteArray MakeSampleMainArchive()
{
    // The header bytes come from their own seed, and the records follow back to back from
    // kMainRecordsStart. Record i holds the face IndexToFace(i), so the records skip the unused
    // face numbers.
    QByteArray archive(kMainRecordsStart + qint64{kRecordBytes} * kMainPortraitCount, '\0');
    std::mt19937 random(0x5A10u);
    FillRandom(archive, 0, kMainRecordsStart, random);
    for (std::int32_t index = 0; index < kMainPortraitCount; ++index)
        archive.replace(kMainRecordsStart + qint64{kRecordBytes} * index, kRecordBytes,
                        MakeSamplePortraitRecord(IndexToFace(index)));
    return archive;
}

QByteArray MakeSampleAddArchive()
{
    QByteArray archive(kAddRecordsStart + kAddRecordStride * kAddPortraitCount, '\0');
    std::mt19937 random(0xADDu);
    // The whole archive is filled with random bytes first, so the head, the unwritten part of each
    // index entry and the gaps between records all hold filler.
    FillRandom(archive, 0, archive.size(), random);
    for (std::int32_t k = 0; k < kAddPortraitCount; ++k) {
        const qint64 entry = kAddIndexStart + kAddIndexEntryBytes * k;
        const auto position = static_cast<std::uint32_t>(kAddRecordsStart + kAddRecordStride * k);
        for (int i = 0; i < 4; ++i)
            archive[entry + i] = static_cast<char>(position >> (8 * i));
        archive.replace(position, kRecordBytes, MakeSamplePortraitRecord(kFirstAddFace + k));
    }
    return archive;
}
