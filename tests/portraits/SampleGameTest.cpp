// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/SampleGame.h"

#include "officers/OfficerFile.h"
#include "portraits/FaceNumbering.h"
#include "portraits/PortraitDecoder.h"
#include "tools/SampleOfficers.h"
#include "tools/SamplePortraits.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string_view>

namespace {

// Gives an empty array when the file cannot be opened, so a missing archive fails the size
// assertions that follow.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads four bytes as a little-endian 32-bit value: the loop starts at the last byte so it ends up
// most significant, e.g. bytes 01 02 00 00 give 0x0201 = 513. The caller must make sure bytes
// at..at+3 exist.
qint32 Le32At(const QByteArray& bytes, qint64 at)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
    return static_cast<qint32>(v);
}

// The face a raw record shows, decoded the way the editor decodes it.
int FaceInRecord(const QByteArray& archive, qint64 position)
{
    // A record that would run past the end gives -2, which stays apart from the -1 that
    // SampleFaceShown gives for a picture it does not recognise.
    if (position < 0 || position + 6144 > archive.size())
        return -2;
    // Passes the 6144 bytes at position straight to the decoder, then reads back the face number
    // drawn into the sample portrait.
    return SampleFaceShown(DecodePortraitRecord(std::span<const char, 6144>(archive.constData() + position, 6144)));
}

// Every test of this suite shares one sample game, written once into a temporary folder before the
// first test and removed after the last.
class SampleGame : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dir = new QTemporaryDir;
        QString error;
        // A failed write stops the suite here and prints the message naming the file.
        ASSERT_TRUE(MakeSampleGame(dir->path(), {}, &error)) << qPrintable(error);
    }
    static void TearDownTestSuite() { delete dir; }
    static QString PathOf(const QString& file) { return QDir(dir->path()).filePath(file); }

    static QTemporaryDir* dir;
};
QTemporaryDir* SampleGame::dir = nullptr;

TEST_F(SampleGame, MainArchiveHoldsEveryPortraitInIndexOrder)
{
    const QByteArray archive = ReadAll(PathOf("grp/grpfaces.s10"));
    // The main archive is a 37260-byte head followed by exactly 1541 records of 6144 bytes.
    ASSERT_EQ(archive.size(), 37260 + 1541 * 6144);
    // The record at position i must show IndexToFace(i), so records are stored in index order; the
    // position is computed in 64 bits to match FaceInRecord's qint64.
    for (int index = 0; index < 1541; ++index)
        ASSERT_EQ(FaceInRecord(archive, 37260 + 6144LL * index), IndexToFace(index)) << "index " << index;
}

TEST_F(SampleGame, AdditionalArchiveIsFoundThroughItsIndexTable)
{
    // The additional archive is read through its table: 50 entries of 120 bytes from byte 316,
    // each starting with the little-endian position of its record.
    const QByteArray archive = ReadAll(PathOf("grp/grpaface.s10"));
    // Guarantees that every table entry Le32At reads lies inside the file.
    ASSERT_GE(archive.size(), 316 + 50 * 120);
    QSet<qint32> positions;
    for (int k = 0; k < 50; ++k) {
        const qint32 position = Le32At(archive, 316 + 120 * k);
        positions.insert(position);
        EXPECT_GE(position, 316 + 50 * 120) << "records lie after the table";
        // Entry k must show face 2000 + k, e.g. entry 3 shows 2003.
        EXPECT_EQ(FaceInRecord(archive, position), 2000 + k) << "entry " << k;
    }
    // Fifty distinct positions mean no two entries share a record.
    EXPECT_EQ(positions.size(), 50);
}

TEST_F(SampleGame, PortraitsOfOnePageDiffer)
{
    const QByteArray archive = ReadAll(PathOf("grp/grpfaces.s10"));
    QSet<QByteArray> pixels;
    QSet<QByteArray> palettes;
    // Each record of the first 21 splits into 5120 bytes of pixels and then 1024 bytes of palette;
    // both parts must differ from record to record.
    for (int index = 0; index < 21; ++index) {
        pixels.insert(archive.mid(37260 + 6144 * index, 5120));
        palettes.insert(archive.mid(37260 + 6144 * index + 5120, 1024));
    }
    EXPECT_EQ(pixels.size(), 21);
    EXPECT_EQ(palettes.size(), 21);
}

TEST_F(SampleGame, OfficerFileHoldsTheSampleOfficers)
{
    const QString path = PathOf("My Documents/Koei/San10/TPrsn/TPERSON.S10");
    EXPECT_GT(QFile(path).size(), 28604);
    OfficerTable read;
    // ReadOfficerFile returns an error message on failure, so an empty optional means the file
    // read.
    ASSERT_FALSE(ReadOfficerFile(path, read).has_value());
    const OfficerTable sample = MakeSampleOfficerTable();

    int officers = 0;
    bool additionalFace = false;
    bool relatedToEachOther = false;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // Slots the sample leaves empty must read back as empty too; only filled slots are
        // compared field by field.
        if (sample[slot].Value(Field::Type) == kNoType) {
            EXPECT_EQ(read[slot].Value(Field::Type), kNoType) << "slot " << slot;
            continue;
        }
        ++officers;
        // Every character survives the trip through Shift-JIS.
        EXPECT_EQ(read[slot].Text(Field::Xing), sample[slot].Text(Field::Xing)) << "slot " << slot;
        EXPECT_FALSE(read[slot].Text(Field::Xing).empty()) << "slot " << slot;
        EXPECT_EQ(read[slot].Text(Field::Ming), sample[slot].Text(Field::Ming)) << "slot " << slot;
        EXPECT_EQ(read[slot].Text(Field::Zi), sample[slot].Text(Field::Zi)) << "slot " << slot;
        EXPECT_EQ(read[slot].Text(Field::Yin), sample[slot].Text(Field::Yin)) << "slot " << slot;
        const std::string_view story = read[slot].Text(Field::Story);
        EXPECT_EQ(story, sample[slot].Text(Field::Story)) << "slot " << slot;
        // Each sample story keeps its line break as CRLF and stays within 150 bytes.
        EXPECT_NE(story.find("\r\n"), std::string_view::npos) << "slot " << slot;
        EXPECT_LE(story.size(), 150u) << "slot " << slot;
        EXPECT_EQ(read[slot].Value(Field::Face), sample[slot].Value(Field::Face));
        additionalFace |= read[slot].Value(Field::Face) >= 2000;
        for (std::uint16_t person : {read[slot].Value(Field::Father), read[slot].Value(Field::Mother), read[slot].Value(Field::Another), read[slot].Value(Field::Xiangxing)})
            relatedToEachOther |= person >= 650 && person < 650 + kSlotCount;
    }
    EXPECT_GE(officers, 10);
    EXPECT_TRUE(additionalFace);
    EXPECT_TRUE(relatedToEachOther);
}

TEST_F(SampleGame, OptionsLeaveFilesOutAndEveryRunWritesTheSameBytes)
{
    QTemporaryDir other;
    // Leaving both options off writes only the main archive, whose bytes must match the shared
    // game's.
    ASSERT_TRUE(MakeSampleGame(other.path(), {.additionalArchive = false, .officerFile = false}));
    const QDir out(other.path());
    EXPECT_FALSE(QFile::exists(out.filePath("grp/grpaface.s10")));
    EXPECT_FALSE(QFile::exists(out.filePath("My Documents/Koei/San10/TPrsn/TPERSON.S10")));
    EXPECT_EQ(ReadAll(out.filePath("grp/grpfaces.s10")), ReadAll(PathOf("grp/grpfaces.s10")));

    // Writing again with defaults into the same folder adds the two other files, and they must
    // match the shared game byte for byte, which shows that every run writes the same bytes.
    ASSERT_TRUE(MakeSampleGame(other.path()));
    for (const char* file : {"grp/grpaface.s10", "My Documents/Koei/San10/TPrsn/TPERSON.S10"})
        EXPECT_EQ(ReadAll(out.filePath(file)), ReadAll(PathOf(file))) << file;
}

TEST(SampleGameFailure, ReportsAFolderItCannotWrite)
{
    QTemporaryDir dir;
    // A plain file named grp keeps the folder grp from being made, so the first write, the main
    // archive's, fails and its name appears in the error.
    QFile blocker(QDir(dir.path()).filePath("grp"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    QString error;
    EXPECT_FALSE(MakeSampleGame(dir.path(), {}, &error));
    EXPECT_TRUE(error.contains("grpfaces.s10")) << qPrintable(error);
}

TEST(SampleFaceShown, RefusesPicturesThatAreNotSamplePortraits)
{
    // A blank record, a null image and a picture cropped to 64 by 79 all give -1.
    EXPECT_EQ(SampleFaceShown(DecodePortraitRecord(std::span<const char, 6144>(QByteArray(6144, '\0').constData(), 6144))), -1);
    EXPECT_EQ(SampleFaceShown(QImage()), -1);
    QImage wrongSize = DecodePortraitRecord(std::span<const char, 6144>(MakeSamplePortraitRecord(7).constData(), 6144)).copy(0, 0, 64, 79);
    EXPECT_EQ(SampleFaceShown(wrongSize), -1);
    // In true colour, as a label's pixmap gives it back, the number still reads.
    const QImage shown = DecodePortraitRecord(std::span<const char, 6144>(MakeSamplePortraitRecord(2049).constData(), 6144))
                             .convertToFormat(QImage::Format_RGB32);
    EXPECT_NE(shown.format(), QImage::Format_Indexed8);
    // After conversion to RGB32 the image is no longer indexed, yet face 2049 still reads from it.
    EXPECT_EQ(SampleFaceShown(shown), 2049);
}

} // namespace
