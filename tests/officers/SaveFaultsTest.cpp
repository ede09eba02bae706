// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileChecks.h"
#include "codeconv/Jislib.h"
#include "officers/OfficerFile.h"
#include "support/SaveOfficerFile.h"
#include "officers/SafeFile.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>
#include <cstdlib>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {


// A fault for the step hook: `step` of the n-th replace (1 the backup, 2 the file, 0 every
// replace) fails with `error`, after `passes` such steps went through.
struct Fault {
    FileStep step;
    int error;
    int replace;
    int passes = 0;
};

Fault fault{};
int replaces = 0;
int passed = 0;

int FailStep(FileStep step)
{
    if (step == FileStep::Open)
        ++replaces;
    if (step != fault.step || (fault.replace != 0 && fault.replace != replaces))
        return 0;
    if (passed < fault.passes) {
        ++passed;
        return 0;
    }
    return fault.error;
}

class SaveFaultsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(LoadCodeTable());
        ASSERT_TRUE(dir.isValid());
        Prepare(dir.path());
    }

    void TearDown() override { file_testing::SetStepHook(nullptr); }

    // An officer file (every slot empty, a pattern in the bytes the editor does not own), an
    // older backup, and a table with one edit.
    void Prepare(const QString& folder)
    {
        path = folder + "/TPERSON.S10";
        QByteArray bytes(kFileSize, '\0');
        for (int i = 0; i < kFileSize; ++i)
            bytes[i] = static_cast<char>(i * 7);
        Write(path, bytes);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        Write(path + ".bak", "older backup");
        ASSERT_FALSE(ReadOfficerFile(path, table));
        table[5].SetValue(Field::Wuli, 99);
        original = Bytes(path);
    }

    void Inject(const Fault& f)
    {
        fault = f;
        replaces = 0;
        passed = 0;
        file_testing::SetStepHook(&FailStep);
    }

    QTemporaryDir dir;
    QString path;
    QByteArray original;
    OfficerTable table{};
};

TEST_F(SaveFaultsTest, AFailedStepSaysWhatHappenedAndKeepsTheFileAndAFullBackup)
{
    struct Row {
        const char* name;
        Fault fault;
        const char* says;
        bool backupIsCopy; // the backup was replaced by a copy of the file before the fault
    };
    const Row rows[] = {
        {"backup_disk_full_midway", {FileStep::Write, ENOSPC, 1, 2}, "磁盘空间不足", false},
        {"backup_no_permission", {FileStep::Open, EACCES, 1}, "没有权限", false},
        {"backup_read_only_file_system", {FileStep::Open, EROFS, 1}, "只读", false},
        {"backup_sync_io_error", {FileStep::Sync, EIO, 1}, "读写磁盘时出错", false},
        {"file_disk_full_midway", {FileStep::Write, ENOSPC, 2, 1}, "磁盘空间不足", true},
        {"file_quota_at_close", {FileStep::Close, EDQUOT, 2}, "磁盘空间不足", true},
        {"file_rename_denied", {FileStep::Rename, EACCES, 2}, "没有权限", true},
        {"file_in_use", {FileStep::Open, ETXTBSY, 2}, "正被占用", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Write(path, original);
        Write(path + ".bak", "older backup");
        Inject(row.fault);
        const std::optional<QString> error = WriteOfficerFile(path, table);
        file_testing::SetStepHook(nullptr);
        ASSERT_TRUE(error);
        ExpectClearMessage(*error, path, row.says);
        EXPECT_EQ(Bytes(path), original);
        EXPECT_EQ(Bytes(path + ".bak"), row.backupIsCopy ? original : QByteArray("older backup"));
        ExpectNothingElseIn(dir.path());
    }
}

TEST_F(SaveFaultsTest, AnUncommonErrorStillNamesItsNumber)
{
    Inject({FileStep::Rename, ECHRNG, 2});
    const std::optional<QString> error = WriteOfficerFile(path, table);
    ASSERT_TRUE(error);
    ExpectClearMessage(*error, path, "错误号");
    EXPECT_TRUE(error->contains(QString::number(ECHRNG))) << error->toStdString();
}

TEST(SystemReasonTest, EveryErrorNumberReadsAsChineseWithoutTheSystemsEnglish)
{
    for (int error = 1; error < 134; ++error) {
        SCOPED_TRACE(error);
        const QString reason = SystemReason(error);
        EXPECT_FALSE(reason.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2,}")))) << reason.toStdString();
        EXPECT_TRUE(reason.endsWith(u'。')) << reason.toStdString();
    }
}

TEST(SystemReasonTest, ANameThatIsNotUtf8IsSaidToBeThat)
{
    // A folder copied from Windows with a GBK name ("张" is D5 C5): Qt reads it with a
    // replacement character, and the name it gives back finds nothing.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray gbkFolder = QFile::encodeName(dir.path()) + "/\xD5\xC5";
    ASSERT_EQ(::mkdir(gbkFolder.constData(), 0700), 0);
    const QString path = QFile::decodeName(gbkFolder) + "/TPERSON.S10";
    ASSERT_TRUE(path.contains(QChar::ReplacementCharacter));

    OfficerTable table{};
    const std::optional<QString> error = ReadOfficerFile(path, table);
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->contains(QStringLiteral("不是有效的 UTF-8"))) << error->toStdString();
    EXPECT_FALSE(error->contains(QStringLiteral("不存在"))) << error->toStdString();
    // A name that is merely missing is still missing.
    EXPECT_TRUE(ReadOfficerFile(dir.filePath("nothing"), table)->contains(QStringLiteral("不存在")));
}

TEST_F(SaveFaultsTest, FileSystemsThatCannotKeepPermissionsStillSave)
{
    // FAT refuses fchmod with EPERM or ENOSYS, some FUSE drivers with ENOTSUP, and some cannot
    // sync at all.
    const std::pair<const char*, Fault> rows[] = {
        {"fat_mode", {FileStep::SetMode, EPERM, 0}},
        {"fat_mode_not_implemented", {FileStep::SetMode, ENOSYS, 0}},
        {"fuse_mode", {FileStep::SetMode, ENOTSUP, 0}},
        {"fuse_owner", {FileStep::SetOwner, EPERM, 0}},
        {"fuse_sync", {FileStep::Sync, EINVAL, 0}},
    };
    for (const auto& [name, f] : rows) {
        SCOPED_TRACE(name);
        Write(path, original);
        if (f.step == FileStep::SetOwner && ::chown(QFile::encodeName(path).constData(), 4242, 4242) != 0)
            continue; // giving the file away needs root; without it the owner is ours anyway
        Inject(f);
        const std::optional<QString> error = WriteOfficerFile(path, table);
        file_testing::SetStepHook(nullptr);
        EXPECT_FALSE(error) << error->toStdString();
        EXPECT_EQ(Bytes(path + ".bak"), original);
        EXPECT_EQ(static_cast<unsigned char>(Bytes(path)[4 + 5 * 260 + 0x18]), 99);
        ExpectNothingElseIn(dir.path());
    }
}

TEST_F(SaveFaultsTest, WhatAKilledSaveLeftIsClearedAndALiveWritersTemporaryFileIsNot)
{
    // A process that has ended, for the name of a temporary file it left.
    QProcess ended;
    ended.start(QStringLiteral("true"));
    ASSERT_TRUE(ended.waitForStarted());
    const QString dead = QString::number(ended.processId()); // 0 once QProcess saw it end
    ASSERT_NE(dead, "0");
    ASSERT_TRUE(ended.waitForFinished());
    const QString live = QStringLiteral("TPERSON.S10.qm-tmp-%1-writing").arg(::getpid());

    // A leftover may be anything, even a link to a file that must not be written through.
    const QString victim = dir.filePath("victim");
    Write(victim, "keep me");
    Write(path + ".qm-tmp", "half a file, by an earlier version");
    Write(path + ".qm-tmp-" + dead + "-abcdefgh", "half a file");
    ASSERT_TRUE(QFile::link(victim, path + ".bak.qm-tmp-" + dead + "-12345678"));
    Write(dir.filePath(live), "another writer's, still being written");
    Write(path + ".lock", ""); // a crash's lock file, locked by nobody

    ASSERT_FALSE(WriteOfficerFile(path, table));
    EXPECT_EQ(Bytes(path + ".bak"), original);
    EXPECT_EQ(Bytes(victim), "keep me");
    EXPECT_EQ(Bytes(dir.filePath(live)), "another writer's, still being written");
    ExpectNothingElseIn(dir.path(), {"victim", live});
}

TEST_F(SaveFaultsTest, AFullFatVolumeIsReportedAsAFullDisk)
{
    // FAT through FUSE answers a write to a full volume with "operation not permitted".
    if (::system("command -v fusefat >/dev/null 2>&1 && command -v mkfs.fat >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "fusefat and mkfs.fat are not installed";
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString image = work.filePath("fat.img");
    const QString mountPoint = work.filePath("mnt");
    ASSERT_TRUE(QDir(work.path()).mkdir("mnt"));
    {
        QFile f(image);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.resize(64 * 1024); // room for the file and a little more, not for its backup too
    }
    const QByteArray mount = "mkfs.fat -F 12 '" + QFile::encodeName(image) + "' >/dev/null && fusefat -o rw+ '"
                             + QFile::encodeName(image) + "' '" + QFile::encodeName(mountPoint) + "' >/dev/null 2>&1";
    if (::system(mount.constData()) != 0)
        GTEST_SKIP() << "cannot mount a FAT image through FUSE here";
    const QString fatPath = mountPoint + "/TPERSON.S10";
    Write(fatPath, original);
    OfficerTable t{};
    ASSERT_FALSE(ReadOfficerFile(fatPath, t));
    t[0].SetValue(Field::Wuli, 1);
    const std::optional<QString> error = WriteOfficerFile(fatPath, t);
    const QByteArray after = Bytes(fatPath);
    ::system(("fusermount -u '" + QFile::encodeName(mountPoint) + "' 2>/dev/null || umount '"
              + QFile::encodeName(mountPoint) + "'").constData());
    ASSERT_TRUE(error);
    ExpectClearMessage(*error, fatPath, "磁盘空间不足");
    EXPECT_EQ(after, original);
}

// A real full disk, where a write comes back short before the system names the error. Needs
// the right to mount a small tmpfs, so it runs as root only.
TEST(SaveOnAFullDisk, IsReportedAsAFullDiskAndKeepsEverything)
{
    ASSERT_TRUE(LoadCodeTable());
    // 48 KiB hold the file but not its backup as well; 64 KiB hold both, not a third copy.
    for (const char* size : {"size=48k", "size=64k"}) {
        SCOPED_TRACE(size);
        QTemporaryDir mountPoint;
        ASSERT_TRUE(mountPoint.isValid());
        const QByteArray where = QFile::encodeName(mountPoint.path());
        if (::mount("tmpfs", where.constData(), "tmpfs", 0, size) != 0)
            GTEST_SKIP() << "cannot mount a tmpfs here";
        const QString path = mountPoint.filePath("TPERSON.S10");
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            ASSERT_EQ(f.write(QByteArray(kFileSize, '\x11')), kFileSize);
        }
        OfficerTable table{};
        ASSERT_FALSE(ReadOfficerFile(path, table));
        table[0].SetValue(Field::Wuli, 1);

        const std::optional<QString> error = WriteOfficerFile(path, table);
        ASSERT_TRUE(error);
        ExpectClearMessage(*error, path, "磁盘空间不足");
        EXPECT_EQ(Bytes(path), QByteArray(kFileSize, '\x11'));
        EXPECT_TRUE(!QFileInfo::exists(path + ".bak") || Bytes(path + ".bak") == QByteArray(kFileSize, '\x11'));
        ExpectNothingElseIn(mountPoint.path());
        ::umount2(where.constData(), MNT_DETACH);
    }
}

} // namespace
