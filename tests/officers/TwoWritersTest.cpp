// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileChecks.h"
#include "codeconv/Jislib.h"
#include "officers/OfficerFile.h"
#include "support/SaveOfficerFile.h"
#include "officers/SafeFile.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cerrno>
#include <chrono>
#include <functional>
#include <iostream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

constexpr int kWuliOfSlot5 = 4 + 5 * 260 + 0x18;

// What the tests do at each step of a save.
std::function<void(FileStep)> onStep;

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

int Trampoline(FileStep step)
{
    if (const std::function<void(FileStep)> run = onStep) // a copy: it may clear onStep
        run(step);
    return 0;
}

class TwoWritersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(LoadCodeTable());
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("TPERSON.S10");
        original = QByteArray(kFileSize, '\0');
        for (int i = 0; i < kFileSize; ++i)
            original[i] = static_cast<char>(i * 13);
    }
    void TearDown() override
    {
        file_testing::SetStepHook(nullptr);
        onStep = nullptr;
    }

    void Reset()
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(original), original.size());
        f.close();
        QFile::remove(path + ".bak");
    }

    // A table as a window that loaded the original file holds it, with Wuli of slot 5 edited.
    OfficerTable Edited(std::uint16_t wuli) const
    {
        OfficerTable t{};
        UnpackOfficerRecords(original, t);
        t[5].SetValue(Field::Wuli, wuli);
        return t;
    }

    static int WuliOnDisk(const QByteArray& bytes) { return static_cast<unsigned char>(bytes[kWuliOfSlot5]); }

    QTemporaryDir dir;
    QString path;
    QByteArray original;
};

// Two windows that loaded the same file both save; the second save starts at every step of the
// first. Neither may cut the file or the backup, and one save may be lost only with a word: an
// error for the second, or the changed-on-disk question for the first.
TEST_F(TwoWritersTest, ASecondSaveAtAnyStepOfTheFirstLosesNothingWithoutAWord)
{
    int trials = 0;
    for (int stepToHit = 1;; ++stepToHit) {
        SCOPED_TRACE(stepToHit);
        ASSERT_LT(stepToHit, 100);
        Reset();
        int steps = 0;
        OfficerFileSave second;
        bool secondRan = false;
        onStep = [&](FileStep) {
            if (++steps != stepToHit)
                return;
            onStep = nullptr; // the second save's own steps pass through
            secondRan = true;
            second = WriteOfficerFileIfUnchanged(path, Edited(22), {.expected = original, .lockWaitMs = 0});
        };
        file_testing::SetStepHook(&Trampoline);
        const OfficerFileSave first = WriteOfficerFileIfUnchanged(path, Edited(11), {.expected = original, .lockWaitMs = 0});
        file_testing::SetStepHook(nullptr);
        if (!secondRan)
            break;
        ++trials;

        const QByteArray now = Bytes(path);
        ASSERT_EQ(now.size(), kFileSize) << "the file was cut";
        const QByteArray backup = Bytes(path + ".bak");
        EXPECT_EQ(backup.size(), kFileSize) << "the backup was cut";
        const bool firstSaved = !first.error && !first.changedOnDisk;
        const bool secondSaved = !second.error && !second.changedOnDisk;
        EXPECT_NE(firstSaved, secondSaved) << "exactly one of the two saves may go through";
        if (firstSaved) {
            EXPECT_EQ(WuliOnDisk(now), 11);
            EXPECT_EQ(first.written, now);
            ASSERT_TRUE(second.error || second.changedOnDisk) << "the second save was dropped silently";
            if (second.error) {
                EXPECT_TRUE(second.error->contains(QStringLiteral("正在保存"))) << second.error->toStdString();
            }
        } else {
            EXPECT_EQ(WuliOnDisk(now), 22);
            EXPECT_TRUE(first.changedOnDisk) << "the first save was dropped silently";
        }
        ExpectNothingElseIn(dir.path());
    }
    EXPECT_GT(trials, 10);
    std::cout << "[ trials   ] a second save at each of " << trials << " steps of the first\n";
}

TEST_F(TwoWritersTest, TheGamesWriteAtTheMomentOfTheRenameSurvivesAndIsAskedAbout)
{
    QByteArray gameWrote = original;
    gameWrote[kWuliOfSlot5 + 260] = 77; // the game registered another officer meanwhile
    struct Row {
        const char* name;
        FileStep step; // the game writes just before this step of the file's replace
    };
    const Row rows[] = {
        {"before_the_last_check", FileStep::Close},
        {"between_the_last_check_and_the_rename", FileStep::Rename},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Reset();
        int seen = 0;
        onStep = [&](FileStep step) {
            if (step != row.step || ++seen != (row.step == FileStep::Close ? 2 : 1)) // the backup closes first
                return;
            QFile f(path);
            if (f.open(QIODevice::ReadWrite)) // in place, as the game writes
                f.write(gameWrote);
        };
        file_testing::SetStepHook(&Trampoline);
        const OfficerFileSave result = WriteOfficerFileIfUnchanged(path, Edited(11), {.expected = original});
        file_testing::SetStepHook(nullptr);
        EXPECT_TRUE(result.changedOnDisk);
        EXPECT_FALSE(result.error);
        EXPECT_EQ(Bytes(path), gameWrote) << "the game's write survives";
        EXPECT_EQ(Bytes(path + ".bak"), original);
        ExpectNothingElseIn(dir.path());
    }
}

TEST_F(TwoWritersTest, ASaveThatFindsTheLockTakenWaitsThenSaysSo)
{
    Reset();
    WriterLock other;
    ASSERT_FALSE(other.Take(path, 0));
    const auto start = std::chrono::steady_clock::now();
    const OfficerFileSave result = WriteOfficerFileIfUnchanged(path, Edited(11), {.expected = original, .lockWaitMs = 300});
    const auto waited = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(result.error);
    ExpectClearMessage(*result.error, path, "正在保存");
    EXPECT_TRUE(result.error->contains(QStringLiteral("文件和备份都未改动")));
    EXPECT_GE(waited, std::chrono::milliseconds(300));
    EXPECT_EQ(Bytes(path), original);
    EXPECT_FALSE(QFileInfo::exists(path + ".bak"));
    ExpectNothingElseIn(dir.path()); // the lock is no file of its own

    other.Release();
    EXPECT_FALSE(WriteOfficerFileIfUnchanged(path, Edited(11), {.expected = original, .lockWaitMs = 0}).error);
    EXPECT_EQ(WuliOnDisk(Bytes(path)), 11);
}

// A save running in another program holds the lock as long as it runs, and not a moment longer
// when it is killed.
TEST_F(TwoWritersTest, ASaveInAnotherProcessHoldsTheLockUntilItIsKilled)
{
    Reset();
    QProcess holder;
    holder.start(QStringLiteral(QM_SAVE_CHILD), {"--hold", path});
    ASSERT_TRUE(holder.waitForReadyRead(10000)) << holder.readAllStandardError().toStdString();
    ASSERT_EQ(holder.readAllStandardOutput(), "held\n");

    const auto start = std::chrono::steady_clock::now();
    const OfficerFileSave waited = WriteOfficerFileIfUnchanged(path, Edited(11), {.expected = original, .lockWaitMs = 300});
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
    ASSERT_TRUE(waited.error);
    ExpectClearMessage(*waited.error, path, "正在保存");
    EXPECT_EQ(Bytes(path), original);

    holder.kill();
    ASSERT_TRUE(holder.waitForFinished());
    const OfficerFileSave saved = WriteOfficerFileIfUnchanged(path, Edited(11), {.expected = original, .lockWaitMs = 0});
    EXPECT_FALSE(saved.error) << saved.error->toStdString();
    EXPECT_EQ(WuliOnDisk(Bytes(path)), 11);
    ExpectNothingElseIn(dir.path());
}

// Earlier versions locked a file beside the officer file, which a killed save left behind: one
// of root's that the player may not open, or a link that leads nowhere. None of it may stop a
// save, and none of it stays; a link goes, never the file it leads to.
TEST_F(TwoWritersTest, ALockFileLeftByAnEarlierVersionStopsNoSaveAndGoes)
{
    const QString lockFile = path + ".lock";
    const QString victim = dir.filePath("victim");
    const struct {
        const char* name;
        std::function<bool()> leave;
    } rows[] = {
        {"a_file_nobody_may_open", [&] { return WriteFile(lockFile, "") && ::chmod(QFile::encodeName(lockFile).constData(), 0) == 0; }},
        {"a_link_to_nowhere", [&] { return QFile::link(dir.filePath("nowhere"), lockFile); }},
        {"a_link_to_another_file", [&] { return WriteFile(victim, "keep me") && QFile::link(victim, lockFile); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Reset();
        ASSERT_TRUE(row.leave());
        const std::optional<QString> error = WriteOfficerFile(path, Edited(11));
        EXPECT_FALSE(error) << error->toStdString();
        EXPECT_EQ(WuliOnDisk(Bytes(path)), 11);
        ExpectNothingElseIn(dir.path(), {"victim"});
    }
    EXPECT_EQ(Bytes(victim), "keep me");
}

int lockError = 0;

int FailLock(FileStep step)
{
    return step == FileStep::Lock ? lockError : 0;
}

// Some FUSE and network file systems cannot lock at all; a save there goes on unlocked.
TEST_F(TwoWritersTest, AFileSystemThatCannotLockIsWrittenUnlocked)
{
    for (const int error : {EBADF, ENOLCK, EINVAL, EOPNOTSUPP}) {
        SCOPED_TRACE(error);
        Reset();
        lockError = error;
        file_testing::SetStepHook(&FailLock);
        const std::optional<QString> failure = WriteOfficerFile(path, Edited(11));
        file_testing::SetStepHook(nullptr);
        EXPECT_FALSE(failure) << failure->toStdString();
        EXPECT_EQ(WuliOnDisk(Bytes(path)), 11);
    }
}

TEST_F(TwoWritersTest, AReadOnlyFileIsReplacedOnlyWhenAllowedAndStaysReadOnly)
{
    Reset();
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const OfficerFileSave refused = WriteOfficerFileIfUnchanged(path, Edited(11), {.expected = original});
    EXPECT_TRUE(refused.readOnly);
    EXPECT_FALSE(refused.error);
    EXPECT_EQ(Bytes(path), original);
    EXPECT_FALSE(QFileInfo::exists(path + ".bak"));

    const OfficerFileSave saved = WriteOfficerFileIfUnchanged(path, Edited(11), {.expected = original, .allowReadOnly = true});
    EXPECT_FALSE(saved.readOnly);
    EXPECT_FALSE(saved.error);
    EXPECT_EQ(WuliOnDisk(Bytes(path)), 11);
    EXPECT_EQ(QFile::permissions(path) & 0x7077, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
}

} // namespace

namespace {

TEST_F(TwoWritersTest, TheSaveRefusesATextTheGameCannotTakeWhoeverAsks)
{
    Reset();
    OfficerTable table = Edited(11);
    table[7].SetText(Field::Xing, "\xE4\xC3"); // 涿: GBK has it, the game's code does not
    const std::optional<QString> error = WriteOfficerFile(path, table);
    ASSERT_TRUE(error);
    ExpectClearMessage(*error, path, "涿");
    EXPECT_TRUE(error->contains(QStringLiteral("武将 657"))) << error->toStdString();
    EXPECT_TRUE(error->contains(QStringLiteral("“姓”"))) << error->toStdString();
    EXPECT_EQ(Bytes(path), original);
    EXPECT_FALSE(QFileInfo::exists(path + ".bak"));
}

} // namespace
