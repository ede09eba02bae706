// SPDX-License-Identifier: GPL-3.0-or-later
#include "portraits/PortraitDecoder.h"

#include "portraits/ArchiveFixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// DecodePortraitRecord takes exactly 6144 bytes. The record must hold at least that many, since
// only the first 6144 are wrapped.
std::span<const char, 6144> RecordSpan(const QByteArray& record)
{
    return std::span<const char, 6144>(record.constData(), 6144);
}

// Bytes go through unsigned char so that values from 128 up compare as palette indexes 128 to 255,
// not as negative chars.
unsigned char At(const QByteArray& bytes, int i)
{
    return static_cast<unsigned char>(bytes[i]);
}

// Every pixel shows the palette index of its byte, and every palette index its stored colour.
void ExpectShowsRecord(const QImage& image, const QByteArray& record)
{
    // A record holds 64 × 80 = 5120 pixel bytes, top row first and one palette index each. It then
    // holds 256 palette entries of 4 bytes, stored blue, green, red, then a fourth byte the colour
    // ignores, for 6144 in all.
    ASSERT_EQ(image.size(), QSize(64, 80));
    ASSERT_EQ(image.format(), QImage::Format_Indexed8);
    ASSERT_EQ(image.colorCount(), 256);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 64; ++x)
            ASSERT_EQ(image.pixelIndex(x, y), At(record, 64 * y + x)) << x << "," << y;
    for (int p = 0; p < 256; ++p) {
        // Entry p starts at 5120 + 4p, so entry 255 is at 6140, the record's last four bytes.
        const int e = 5120 + 4 * p;
        ASSERT_EQ(image.color(p), qRgb(At(record, e + 2), At(record, e + 1), At(record, e))) << p;
    }
}

TEST(PortraitDecoder, RowsTopFirstAndPaletteStoredBlueGreenRed)
{
    QByteArray record = PatternRecord(3);
    // The top row gets values 200 to 207 that appear nowhere else in the pattern, so an image
    // drawn bottom row first would fail at once.
    for (int x = 0; x < 64; ++x)
        record[x] = static_cast<char>(200 + x % 8); // a top row unlike every other
    record[0] = 0;            // top-left pixel: entry 0
    record[5119] = '\xFF';    // bottom-right pixel: entry 255
    // Stored 10, 20, 30 must read as red 30, green 20, blue 10. Entry 255's fourth byte of 0xFF
    // still gives an opaque qRgb, like entry 0's 0.
    record.replace(5120 + 4 * 0, 4, QByteArray("\x0A\x14\x1E\x00", 4)); // 10, 20, 30, 0
    record.replace(5120 + 4 * 255, 4, QByteArray("\x01\x02\x03\xFF", 4));

    const QImage image = DecodePortraitRecord(RecordSpan(record));
    ExpectShowsRecord(image, record);
    EXPECT_EQ(image.pixel(0, 0), qRgb(30, 20, 10));
    EXPECT_EQ(image.pixel(63, 79), qRgb(3, 2, 1));
    EXPECT_EQ(image.pixelIndex(5, 0), 205);
    // Pixel (1, 1) is byte 64 × 1 + 1 = 65, one full row in.
    EXPECT_EQ(image.pixelIndex(1, 1), At(record, 65));
}

class ArchiveDecoding : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    FaceArchive OpenFixture(const QString& name)
    {
        FaceArchive archive;
        EXPECT_TRUE(archive.Open(dir.filePath(name)));
        return archive;
    }

    QTemporaryDir dir;
};

TEST_F(ArchiveDecoding, FacesDrawTheirOwnRecords)
{
    const QString main = dir.filePath("grpfaces.s10");
    // Main records follow a 37260-byte head at 6144 bytes per index, and 9499020 = 37260 + 6144 ×
    // 1540 is face 1593's slot. The file is grown sparse so only the four placed records hold
    // data.
    GrowFile(main, 9499020 + 6144);
    PutBytes(main, 37260, PatternRecord(0));                // face 0
    PutBytes(main, 37260 + 6144 * 130, PatternRecord(131)); // face 131, also drawn for gap 130
    PutBytes(main, 37260 + 6144 * 1136, PatternRecord(1189));
    PutBytes(main, 9499020, PatternRecord(1593));

    const QString add = dir.filePath("grpaface.s10");
    // The additional archive starts with 4-byte little-endian record positions at 316 + 120 ×
    // (face − 2000), so face 2049's entry is at 6196. Each entry points at its record elsewhere in
    // the file.
    PutBytes(add, 316, Le32(14000));
    PutBytes(add, 6196, Le32(7000));
    PutBytes(add, 7000, PatternRecord(2049));
    PutBytes(add, 14000, PatternRecord(2000));

    const FaceArchive mainArchive = OpenFixture("grpfaces.s10");
    const FaceArchive addArchive = OpenFixture("grpaface.s10");
    struct Case {
        std::int32_t face;
        const FaceArchive* archive;
        int record;
    };
    // Gap 130 draws face 131's record, and 1595 draws face 1189's. Face 1594 reads face 2000's
    // entry from the archive it is given, here the additional one.
    const Case cases[] = {
        {0, &mainArchive, 0},      {130, &mainArchive, 131},  {131, &mainArchive, 131},
        {1593, &mainArchive, 1593}, {1595, &mainArchive, 1189}, {2000, &addArchive, 2000},
        {2049, &addArchive, 2049},  {1594, &addArchive, 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        ExpectShowsRecord(DecodePortrait(c.face, *c.archive), PatternRecord(c.record));
    }
}

TEST_F(ArchiveDecoding, ARecordCutShortReadsTheRestAsZero)
{
    const QByteArray record = PatternRecord(5);
    struct Case {
        const char* name;
        int kept; // bytes of face 0's record the file still holds
    };
    const Case cases[] = {{"in the pixels", 100}, {"in the palette", 5120 + 6}, {"none", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString("cut%1.s10").arg(c.kept));
        // Growing to 37260 first makes the record start exist even when no bytes of it are kept.
        GrowFile(path, 37260);
        PutBytes(path, 37260, record.left(c.kept));
        QByteArray expected = record.left(c.kept);
        expected.append(QByteArray(6144 - c.kept, '\0'));
        // Each case has its own file, so bytes written for one cut never show up in another.
        ExpectShowsRecord(DecodePortrait(0, OpenFixture(QString("cut%1.s10").arg(c.kept))), expected);
    }
}

TEST_F(ArchiveDecoding, BadIndexEntriesDrawABlankPicture)
{
    const QString add = dir.filePath("grpaface.s10");
    PutBytes(add, 316, Le32(-6000));                 // face 2000: before the file
    PutBytes(add, 316 + 120, Le32(0x7FFFFFFF));      // face 2001: far beyond it
    PutBytes(add, 316 + 240, Le32(7000 - 100));      // face 2002: its last 100 bytes are missing
    PutBytes(add, 7000 - 100, PatternRecord(9).left(100));
    // Growing to 7000 makes the file end exactly 100 bytes into face 2002's record, which starts
    // at 6900.
    GrowFile(add, 7000);
    const FaceArchive archive = OpenFixture("grpaface.s10");

    const QByteArray blank(6144, '\0');
    ExpectShowsRecord(DecodePortrait(2000, archive), blank);
    ExpectShowsRecord(DecodePortrait(2001, archive), blank);
    // A closed archive and a negative face each draw the all-zero picture, just as bad entries do.
    ExpectShowsRecord(DecodePortrait(2000, FaceArchive()), blank);
    ExpectShowsRecord(DecodePortrait(-7, archive), blank);   // before the main records

    QByteArray partial = PatternRecord(9).left(100);
    partial.append(QByteArray(6044, '\0'));
    // The 100 bytes that exist are drawn, and everything after them reads as zero.
    ExpectShowsRecord(DecodePortrait(2002, archive), partial);
}

} // namespace
