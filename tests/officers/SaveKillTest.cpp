// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileChecks.h"
#include "codeconv/Jislib.h"
#include "officers/OfficerFile.h"
#include "officers/Fields.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>

namespace {

// The older backup's mode differs from the file's mode. This lets a kept older backup be told
// apart from a fresh copy by its mode as well as by its bytes.
constexpr QFile::Permissions kFileMode = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
constexpr QFile::Permissions kOlderBackupMode = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther;

QFile::Permissions Mode(const QString& path)
{
    // The mask 0x7077 keeps the owner, group and other bits of Qt's permission flags. It drops the
    // "User" bits, which depend on who runs the test.
    return QFile::permissions(path) & 0x7077;
}

struct Round {
    const char* name;
    bool olderBackup;
    // When set, the name in the test folder is a symbolic link and the real file lives under
    // "real/".
    bool throughLink; // the player's name is a link to the file in another folder
};

// A child process saves and is killed just before each step of the save in turn, each trial
// starting from whatever the one before left. After every kill the file holds its old or its
// new bytes, the backup is the older backup or a full copy of the file with the file's
// permissions, and nothing is left but temporary files that the next save clears: no lock file.
TEST(SaveKillTest, AKillAtAnyStepLeavesTheOldOrTheNewFileAndAWholeBackup)
{
    ASSERT_TRUE(LoadCodeTable());
    const Round rounds[] = {
        {"first_save", false, false},
        {"over_an_older_backup", true, false},
        {"through_a_link", true, true},
    };
    // Counts saves across all rounds. It also makes every save's Wuli value different from the
    // last one.
    int trials = 0;
    for (const Round& round : rounds) {
        SCOPED_TRACE(round.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath("TPERSON.S10");
        const QString backup = path + ".bak";
        QString target = path;
        if (round.throughLink) {
            ASSERT_TRUE(QDir(dir.path()).mkdir("real"));
            target = dir.filePath("real/TPERSON.S10");
            ASSERT_TRUE(QFile::link(target, path));
        }
        {
            QFile f(target);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            QByteArray bytes(kOfficerFileSize, '\0');
            for (int i = 0; i < bytes.size(); ++i)
                bytes[i] = static_cast<char>(i % 251);
            ASSERT_EQ(f.write(bytes), bytes.size());
        }
        ASSERT_TRUE(QFile::setPermissions(target, kFileMode));
        if (round.olderBackup) {
            QFile f(backup);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("older backup");
            f.close();
            ASSERT_TRUE(QFile::setPermissions(backup, kOlderBackupMode));
        }

        // The child is killed before step killAt. Each trial starts from whatever the previous
        // trial left behind, and the loop ends at the first trial whose child finishes normally.
        for (int killAt = 1;; ++killAt) {
            SCOPED_TRACE(killAt);
            ASSERT_LT(killAt, 100) << "the save never ran to its end";
            // These capture the state this trial starts from, so that both possible outcomes can
            // be checked against it.
            const QByteArray old = Bytes(target);
            const std::optional<QByteArray> olderBackup =
                QFileInfo::exists(backup) ? std::optional(Bytes(backup)) : std::nullopt;
            const QFile::Permissions olderBackupMode = Mode(backup);
            // The first trial writes 101, the second 102, and so on. This guarantees that the
            // expected bytes differ from the current file, which the assert below checks.
            const int wuli = 100 + ++trials;
            QByteArray saved = old;
            OfficerTable table{};
            UnpackOfficerRecords(old, table);
            table[0].SetValue(Field::Wuli, static_cast<std::uint16_t>(wuli));
            // The expected new file is the old bytes with only slot 0's Wuli patched.
            PatchOfficerRecords(saved, table);
            ASSERT_NE(saved, old);

            QProcess child;
            // The child is given the player's path, which may be the link, not the target.
            child.start(QStringLiteral(QM_SAVE_CHILD), {path, QString::number(killAt), QString::number(wuli)});
            ASSERT_TRUE(child.waitForFinished(60000));
            // A CrashExit means the child was killed at its step. Any other exit must be a clean
            // 0.
            const bool killed = child.exitStatus() == QProcess::CrashExit;
            if (!killed) {
                ASSERT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
            }

            const QByteArray now = Bytes(target);
            EXPECT_TRUE(now == old || now == saved) << "the file is neither old nor new";
            EXPECT_EQ(Mode(target), kFileMode);
            EXPECT_EQ(QFileInfo(path).isSymLink(), round.throughLink);
            if (QFileInfo::exists(backup)) {
                const QByteArray b = Bytes(backup);
                // The older backup counts as kept only if both its bytes and its mode are
                // unchanged. A copy must hold the old file's bytes with the file's mode.
                const bool older = olderBackup && b == *olderBackup && Mode(backup) == olderBackupMode;
                const bool copy = b == old && Mode(backup) == kFileMode;
                EXPECT_TRUE(older || copy) << "the backup is neither the older one nor a readable copy";
            } else {
                EXPECT_FALSE(olderBackup) << "the older backup is gone";
            }
            // A killed save leaves at most its own temporary files.
            const QStringList leftovers = {"TPERSON.S10.qm-tmp-*", "TPERSON.S10.bak.qm-tmp-*"};
            // When going through a link, the file's temporary file sits in "real/" beside the
            // target, while the backup's temporary file sits beside the link.
            ExpectNothingElseIn(dir.path(), round.throughLink ? QStringList{"real", leftovers[1]} : leftovers);
            if (round.throughLink)
                ExpectNothingElseIn(dir.filePath("real"), {leftovers[0]});

            if (!killed) {
                // The child prints how many steps it ran. A complete run must report killAt - 1,
                // which confirms that every earlier trial was killed at a distinct step.
                EXPECT_EQ(child.readAllStandardOutput().trimmed().toInt(), killAt - 1) << "every step was tried";
                EXPECT_EQ(now, saved);
                EXPECT_EQ(Bytes(backup), old);
                // A complete save clears the temporary files left by the killed trials before it.
                ExpectNothingElseIn(dir.path(), round.throughLink ? QStringList{"real"} : QStringList{});
                if (round.throughLink)
                    ExpectNothingElseIn(dir.filePath("real"));
                break;
            }
        }
    }
    // The number of trials is printed and also recorded as a test property.
    std::cout << "[ trials   ] " << trials << " saves, killed at every step but the last of each round\n";
    ::testing::Test::RecordProperty("trials", trials);
}

} // namespace
