// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/FaceFixture.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// exitCode is -1 for a crash; err holds stderr only, which is where the messages checked below
// appear.
struct Ran {
    int exitCode = -1;
    QString err;
};

Ran RunProgram(const QStringList& args)
{
    QProcess process;
    process.start(QStringLiteral(QUILLMARK_CLI_EXE), args);
    // EXPECT rather than ASSERT because the helper returns a value. A timeout is recorded as a
    // failure and the result is still returned.
    EXPECT_TRUE(process.waitForFinished(60000));
    // An abnormal exit maps to -1, which never equals the 0, 1 or 2 the tests expect.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardError())};
}

// The face commands, through the program and its module: out, in, and back to the game's own.
TEST(FaceCli, ExportImportAndRestoreThroughTheProgram)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString game = dir.filePath("game");
    MakeGame(game);
    const QString archive = game + "/grp/grpaface.s10";
    // The archive's bytes before any command, for comparison after each step.
    const QByteArray before = ReadAll(archive);

    const QString png = dir.filePath("face.png");
    Ran ran = RunProgram({"face", "export", "2049", png, "--game", game});
    ASSERT_EQ(ran.exitCode, 0) << ran.err.toStdString();
    // The exported face must be a 64 by 80 picture.
    EXPECT_EQ(QImage(png).size(), QSize(64, 80));

    const QString photo = dir.filePath("photo.jpg");
    ASSERT_TRUE(TestPicture(400, 300).save(photo, "JPEG"));
    // The import takes a 400 by 300 JPEG with a four-number --crop. Afterwards the archive must
    // differ and its .bak must hold exactly the earlier bytes.
    ran = RunProgram({"face", "import", "2003", photo, "--crop", "10,10,160,200", "--game", game});
    ASSERT_EQ(ran.exitCode, 0) << ran.err.toStdString();
    EXPECT_NE(ReadAll(archive), before);
    EXPECT_EQ(ReadAll(archive + ".bak"), before);

    ran = RunProgram({"face", "restore", "2003", "--game", game});
    ASSERT_EQ(ran.exitCode, 0) << ran.err.toStdString();
    // Restore must bring back the bytes from before the import, byte for byte.
    EXPECT_EQ(ReadAll(archive), before);
}

// Wrong command lines are usage errors (2); refusals (1) change nothing.
TEST(FaceCli, WrongLinesAndRefusalsChangeNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString game = dir.filePath("game");
    MakeGame(game);
    const QString archive = game + "/grp/grpaface.s10";
    const QByteArray before = ReadAll(archive);
    const QString notes = dir.filePath("notes.txt");
    {
        // A file with text in it, for the refusal of a non-picture import.
        QFile f(notes);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
    }
    // Malformed lines must exit 2 and refusals 1. Each says is a substring that stderr must
    // contain, naming the word or path at fault.
    const struct {
        QStringList args;
        int exitCode;
        const char* says;
    } cases[] = {
        {{"face", "import", "2000"}, 2, "face"},
        {{"face", "move", "2000", "x"}, 2, "face"},
        {{"face", "export", "abc", "x.png"}, 2, "abc"},
        {{"face", "import", "2000", notes, "--crop", "1,2,3"}, 2, "--crop"},
        {{"face", "export", "2000", "x.png", "--crop", "1,2,3,4"}, 2, "--crop"},
        {{"show", "x", "--game", game}, 2, "--game"},
        {{"face", "import", "2000", notes, "--game", game}, 1, "不是能读取的图片"},
        {{"face", "restore", "2000", "--game", game}, 1, "2000"},
        {{"face", "export", "130", dir.filePath("x.png"), "--game", game}, 1, "130"},
        {{"faces", "export", dir.filePath("out"), "--game", dir.filePath("nowhere")}, 1, "nowhere"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Ran ran = RunProgram(c.args);
        EXPECT_EQ(ran.exitCode, c.exitCode) << ran.err.toStdString();
        EXPECT_TRUE(ran.err.contains(QString::fromUtf8(c.says))) << ran.err.toStdString();
    }
    // Checked once after all cases: no case, refusals included, wrote the archive or made a .bak.
    EXPECT_EQ(ReadAll(archive), before);
    EXPECT_FALSE(QFileInfo::exists(archive + ".bak"));
}

} // namespace
