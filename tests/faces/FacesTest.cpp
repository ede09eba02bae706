// SPDX-License-Identifier: GPL-3.0-or-later
#include "FaceFixture.h"
#include "faces/FaceCrop.h"
#include "faces/FaceExport.h"
#include "faces/FaceQuantise.h"
#include "faces/FaceWrite.h"
#include "installdir/ArchivePaths.h"
#include "portraits/FaceArchive.h"
#include "portraits/PortraitDecoder.h"

#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray Bytes(const FaceRecord& record)
{
    return QByteArray(record.data(), static_cast<qsizetype>(record.size()));
}

class FacesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        game = dir.filePath("game");
        MakeGame(game);
        paths = {game + "/grp/grpfaces.s10", game + "/grp/grpaface.s10"};
        originals = FaceOriginals(dir.filePath("state/faces"));
    }

    QString Picture(const QImage& image, const char* name, const char* format = "png")
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(image.save(path, format));
        return path;
    }

    // Nothing of the game's folder changed: both archives as made, no backup, nothing kept.
    void ExpectUntouched(const QByteArray& add, const QByteArray& main) const
    {
        EXPECT_EQ(ReadAll(paths.addFaceFile), add);
        EXPECT_EQ(ReadAll(paths.faceFile), main);
        EXPECT_FALSE(QFileInfo::exists(paths.addFaceFile + ".bak"));
        EXPECT_FALSE(QFileInfo::exists(paths.faceFile + ".bak"));
        EXPECT_TRUE(originals.List(paths.addFaceFile).empty());
    }

    QTemporaryDir dir;
    QString game;
    ArchivePaths paths;
    FaceOriginals originals{QString()};
};

// What the preview shows is what the archive holds afterwards, and the archive changed in that
// record's bytes only; the reserved palette entries and every fourth byte are the record's own.
TEST_F(FacesTest, AnImportedPictureIsThePreviewAndChangesOnlyItsRecord)
{
    const QByteArray before = ReadAll(paths.addFaceFile);
    const QString picture = Picture(TestPicture(300, 200), "photo.png");
    const FacePreview preview = PreviewPicture(paths, 2000, picture);
    ASSERT_TRUE(preview.record) << preview.error->toStdString();

    const FaceWritten written = ImportPicture(paths, 2000, picture, originals);
    ASSERT_FALSE(written.error) << written.error->toStdString();
    const QByteArray after = ReadAll(paths.addFaceFile);
    ASSERT_EQ(after.size(), before.size());
    const qint64 at = AddRecordAt(2000);
    EXPECT_EQ(after.left(at), before.left(at));
    EXPECT_EQ(after.mid(at + 6144), before.mid(at + 6144));
    EXPECT_EQ(after.mid(at, 6144), Bytes(*preview.record));
    EXPECT_EQ(ReadAll(paths.addFaceFile + ".bak"), before);

    FaceArchive archive;
    ASSERT_TRUE(archive.Open(paths.addFaceFile));
    const QImage shown = DecodePortrait(2000, archive);
    const QImage previewed = DecodePortraitRecord(*preview.record);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 64; ++x)
            ASSERT_EQ(shown.pixel(x, y), previewed.pixel(x, y)) << x << "," << y;

    const QByteArray old = PatternRecord(2000);
    const QByteArray record = after.mid(at, 6144);
    for (int i = 0; i < 5120; ++i)
        ASSERT_TRUE(static_cast<unsigned char>(record[i]) >= 10 && static_cast<unsigned char>(record[i]) <= 245) << i;
    for (int p = 0; p < 256; ++p) {
        const int entry = 5120 + 4 * p;
        EXPECT_EQ(record[entry + 3], old[entry + 3]) << p;
        if (p < 10 || p > 245) {
            EXPECT_EQ(record.mid(entry, 4), old.mid(entry, 4)) << p;
        }
    }
}

// Pictures of every odd kind become a record; one that is no picture changes nothing.
TEST_F(FacesTest, OddPicturesAreTakenAndANonPictureIsRefused)
{
    QImage clear(40, 50, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    QImage one(1, 1, QImage::Format_RGB32);
    one.fill(qRgb(200, 30, 40));
    const struct {
        const char* name;
        QImage image;
        QRgb expected; // the colour every pixel shows, or 0 for any
    } cases[] = {
        {"transparent.png", clear, qRgb(255, 255, 255)}, // on white
        {"one.png", one, qRgb(200, 30, 40)},
        {"huge.png", TestPicture(8000, 8000), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const FacePreview preview = PreviewPicture(paths, 2001, Picture(c.image, c.name));
        ASSERT_TRUE(preview.record) << preview.error->toStdString();
        if (c.expected) {
            const QImage shown = DecodePortraitRecord(*preview.record);
            for (int y = 0; y < 80; y += 7)
                for (int x = 0; x < 64; x += 5)
                    ASSERT_EQ(shown.pixel(x, y), c.expected) << x << "," << y;
        }
    }

    const QByteArray add = ReadAll(paths.addFaceFile);
    const QByteArray main = ReadAll(paths.faceFile);
    const QString text = dir.filePath("notes.png");
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("this is no picture at all\n");
    }
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("fifo.png")).constData(), 0600), 0);
    for (const QString& bad : {text, dir.filePath("fifo.png"), dir.filePath("missing.png")}) {
        SCOPED_TRACE(bad.toStdString());
        const FaceWritten written = ImportPicture(paths, 2001, bad, originals);
        ASSERT_TRUE(written.error);
        EXPECT_TRUE(written.error->contains(bad)) << written.error->toStdString();
    }
    // A crop outside the picture is refused too.
    const FaceWritten outside = ImportPicture(paths, 2001, dir.filePath("one.png"), originals, QRect(0, 0, 2, 2));
    ASSERT_TRUE(outside.error);
    ExpectUntouched(add, main);
}

// A picture that claims more pixels than anyone would crop a face from is refused from its
// header, before it is decoded.
TEST_F(FacesTest, APictureOfAbsurdSizeIsRefusedUnread)
{
    // A PNG header for 100000 x 100000 pixels, and the start of pixels that never come.
    const auto be32 = [](quint32 v) {
        const char bytes[] = {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
        return QByteArray(bytes, 4);
    };
    const QByteArray ihdr = "IHDR" + be32(100000) + be32(100000) + QByteArray("\x08\x02\x00\x00\x00", 5);
    quint32 crc = 0xFFFFFFFF;
    for (char c : ihdr) {
        crc ^= static_cast<unsigned char>(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    const QByteArray png = QByteArray("\x89PNG\r\n\x1a\n", 8) + be32(13) + ihdr + be32(~crc) + be32(16) + "IDAT" + QByteArray(20, '\0');
    const PictureRead read = DecodePicture(png, "huge.png");
    ASSERT_TRUE(read.error);
    EXPECT_TRUE(read.error->contains("100000 × 100000")) << read.error->toStdString();
}

TEST_F(FacesTest, DefaultCropIsTheLargestCentredPortraitShape)
{
    EXPECT_EQ(DefaultCrop({4000, 3000}), QRect(800, 0, 2400, 3000));
    EXPECT_EQ(DefaultCrop({640, 2000}), QRect(0, 600, 640, 800));
    EXPECT_EQ(DefaultCrop({64, 80}), QRect(0, 0, 64, 80));
    EXPECT_EQ(DefaultCrop({1, 1}), QRect(0, 0, 1, 1));
}

// Every replacement keeps what it replaced; a restore after several of them puts the game's
// own record back byte for byte, and the list names each change.
TEST_F(FacesTest, RestoreGivesTheGamesOwnRecordBackAfterSeveralReplacements)
{
    const QByteArray before = ReadAll(paths.addFaceFile);
    for (int k = 0; k < 3; ++k) {
        const QString picture = Picture(TestPicture(100 + 50 * k, 120), qPrintable(QString("p%1.png").arg(k)));
        const FaceWritten written = ImportPicture(paths, 2049, picture, originals);
        ASSERT_FALSE(written.error) << written.error->toStdString();
        EXPECT_EQ(Bytes(written.replaced), k == 0 ? PatternRecord(2049) : ReadAll(paths.addFaceFile + ".bak").mid(AddRecordAt(2049), 6144));
    }
    const FaceWritten restored = RestoreFace(paths, 2049, originals);
    ASSERT_FALSE(restored.error) << restored.error->toStdString();
    EXPECT_EQ(ReadAll(paths.addFaceFile), before);
    EXPECT_TRUE(RestoreFace(paths, 2049, originals).unchanged);

    const std::vector<FaceChange> changes = originals.List(paths.addFaceFile);
    ASSERT_EQ(changes.size(), 4u);
    EXPECT_EQ(changes.front().kind, FaceChangeKind::Restored);
    for (const FaceChange& change : changes)
        EXPECT_EQ(change.face, 2049);
    EXPECT_EQ(Bytes(*ReadKeptRecord(changes.back().path)), PatternRecord(2049));

    // Kept for the user alone.
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(originals.FolderFor(paths.addFaceFile)).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat(QFile::encodeName(changes.front().path).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // A face never replaced has nothing to restore.
    const FaceWritten none = RestoreFace(paths, 2010, originals);
    ASSERT_TRUE(none.error);
}

// Archives and faces that cannot take a record are refused with a message, and nothing changes.
TEST_F(FacesTest, ArchivesThatCannotTakeTheFaceChangeNothing)
{
    const QString picture = Picture(TestPicture(64, 80), "p.png");
    const QByteArray add = ReadAll(paths.addFaceFile);
    const QByteArray main = ReadAll(paths.faceFile);

    // Read-only.
    ASSERT_TRUE(QFile::setPermissions(paths.addFaceFile, QFile::ReadOwner | QFile::ReadGroup));
    FaceWritten written = ImportPicture(paths, 2000, picture, originals);
    ASSERT_TRUE(written.error);
    EXPECT_TRUE(written.error->contains("只读")) << written.error->toStdString();
    ASSERT_TRUE(QFile::setPermissions(paths.addFaceFile, QFile::ReadOwner | QFile::WriteOwner));
    ExpectUntouched(add, main);

    // Faces without a portrait.
    for (int face : {-1, 130, 1594, 1999, 2050}) {
        written = ImportPicture(paths, face, picture, originals);
        ASSERT_TRUE(written.error) << face;
    }
    ExpectUntouched(add, main);

    // An index entry that points into the table or past the end.
    for (qint32 offset : {316, static_cast<qint32>(add.size() - 100)}) {
        PutBytes(paths.addFaceFile, 316 + 120 * 5, Le32(offset));
        written = ImportPicture(paths, 2005, picture, originals);
        ASSERT_TRUE(written.error) << offset;
    }
    PutBytes(paths.addFaceFile, 316 + 120 * 5, Le32(static_cast<qint32>(AddRecordAt(2005))));

    // A main archive cut short, though face 0's record is there.
    ASSERT_TRUE(QFile::resize(paths.faceFile, kMainSize - 1));
    const QByteArray shortMain = ReadAll(paths.faceFile);
    written = ImportPicture(paths, 0, picture, originals);
    ASSERT_TRUE(written.error);
    EXPECT_TRUE(written.error->contains(paths.faceFile)) << written.error->toStdString();
    ExpectUntouched(add, shortMain);
}

// The state folder refuses a link in its place: the face is not replaced without its original.
TEST_F(FacesTest, AStateFolderThatIsALinkStopsTheReplacement)
{
    ASSERT_TRUE(QDir().mkpath(dir.filePath("elsewhere")));
    ASSERT_TRUE(QDir().mkpath(dir.filePath("state")));
    ASSERT_TRUE(QFile::link(dir.filePath("elsewhere"), dir.filePath("state/faces")));
    const QByteArray add = ReadAll(paths.addFaceFile);
    const FaceWritten written = ImportPicture(paths, 2000, Picture(TestPicture(64, 80), "p.png"), originals);
    ASSERT_TRUE(written.error);
    EXPECT_EQ(ReadAll(paths.addFaceFile), add);
    EXPECT_TRUE(QDir(dir.filePath("elsewhere")).isEmpty());
}

// A PNG of a face is a palette PNG whose colours and pixels are the record's exactly.
TEST_F(FacesTest, ExportGivesAPalettePngOfTheExactColours)
{
    for (int face : {1593, 2049}) {
        SCOPED_TRACE(face);
        const QString png = dir.filePath(QString("face-%1.png").arg(face));
        ASSERT_FALSE(ExportFace(paths, face, png));
        const QByteArray bytes = ReadAll(png);
        ASSERT_GT(bytes.size(), 26);
        EXPECT_EQ(bytes.mid(1, 3), "PNG");
        EXPECT_EQ(bytes[24], 8); // bit depth
        EXPECT_EQ(bytes[25], 3); // colour type: palette
        QImageReader reader(png);
        const QImage image = reader.read();
        ASSERT_EQ(image.format(), QImage::Format_Indexed8);
        ASSERT_EQ(image.size(), QSize(64, 80));
        const QByteArray record = PatternRecord(face);
        for (int y = 0; y < 80; ++y) {
            for (int x = 0; x < 64; ++x) {
                const int p = static_cast<unsigned char>(record[64 * y + x]);
                const int entry = 5120 + 4 * p;
                const auto byte = [&](int i) { return static_cast<unsigned char>(record[entry + i]); };
                ASSERT_EQ(image.pixel(x, y), qRgb(byte(2), byte(1), byte(0))) << x << "," << y;
            }
        }
    }
    // A face without a portrait writes nothing.
    EXPECT_TRUE(ExportFace(paths, 1999, dir.filePath("none.png")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("none.png")));
}

TEST_F(FacesTest, ExportOfAllFacesReportsProgressAndStopsWhenCancelled)
{
    std::vector<int> seen;
    const FacesExported exported = ExportAllFaces(paths, dir.filePath("out"), [&](int done, int total) {
        seen.push_back(done);
        EXPECT_EQ(total, 1591);
        return done < 3;
    });
    EXPECT_TRUE(exported.cancelled);
    EXPECT_EQ(exported.written, 3);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(QDir(dir.filePath("out")).entryList(QDir::Files), (QStringList{"face-0000.png", "face-0001.png", "face-0002.png"}));

    // A missing main archive stops it before anything is written.
    QFile::remove(paths.faceFile);
    const FacesExported none = ExportAllFaces(paths, dir.filePath("out2"));
    ASSERT_TRUE(none.error);
    EXPECT_EQ(none.written, 0);
}

} // namespace
