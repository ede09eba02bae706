// SPDX-License-Identifier: GPL-3.0-or-later
#include "FaceFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>

namespace {

QByteArray ChildRecord(int seed)
{
    QByteArray record(6144, '\0');
    for (int i = 0; i < 6144; ++i)
        record[i] = static_cast<char>((i * 13 + seed * 101) & 0xFF);
    return record;
}

// A child process writes face 2000 and is killed just before each step of the write in turn,
// each trial starting from what the one before left. After every kill the archive holds its
// old or its new bytes, the backup is the older backup or a whole copy of the archive, and
// nothing else is left beside it but temporary files that the next write clears.
TEST(FaceKillTest, AKillAtAnyStepLeavesTheOldOrTheNewArchiveAndAWholeBackup)
{
    int trials = 0;
    for (const bool olderBackup : {false, true}) {
        SCOPED_TRACE(olderBackup ? "over an older backup" : "first write");
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString game = dir.filePath("game");
        MakeGame(game);
        const QString archive = game + "/grp/grpaface.s10";
        const QString backup = archive + ".bak";
        if (olderBackup) {
            QFile f(backup);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("older backup");
        }
        for (int killAt = 1;; ++killAt) {
            SCOPED_TRACE(killAt);
            ASSERT_LT(killAt, 100) << "the write never ran to its end";
            const QByteArray old = ReadAll(archive);
            const std::optional<QByteArray> older = QFileInfo::exists(backup) ? std::optional(ReadAll(backup)) : std::nullopt;
            const int seed = ++trials;
            QByteArray written = old;
            written.replace(AddRecordAt(2000), 6144, ChildRecord(seed));
            ASSERT_NE(written, old);

            QProcess child;
            child.start(QStringLiteral(QM_FACE_WRITE_CHILD),
                        {game, dir.filePath("state"), QString::number(killAt), QString::number(seed)});
            ASSERT_TRUE(child.waitForFinished(60000));
            const bool killed = child.exitStatus() == QProcess::CrashExit;
            if (!killed) {
                ASSERT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
            }

            const QByteArray now = ReadAll(archive);
            EXPECT_TRUE(now == old || now == written) << "the archive is neither old nor new";
            if (QFileInfo::exists(backup)) {
                const QByteArray b = ReadAll(backup);
                EXPECT_TRUE((older && b == *older) || b == old) << "the backup is neither the older one nor a whole copy";
            } else {
                EXPECT_FALSE(older) << "the older backup is gone";
            }
            const QRegularExpression allowed(QStringLiteral("^grpa?faces?\\.s10(\\.bak)?(\\.qm-tmp-.*)?$"));
            for (const QString& entry : QDir(game + "/grp").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System))
                EXPECT_TRUE(allowed.match(entry).hasMatch()) << "left behind: " << entry.toStdString();

            if (!killed) {
                EXPECT_EQ(child.readAllStandardOutput().trimmed().toInt(), killAt - 1) << "every step was tried";
                EXPECT_EQ(now, written);
                EXPECT_EQ(ReadAll(backup), old);
                EXPECT_EQ(QDir(game + "/grp").entryList(QDir::Files).size(), 3) << "temporary files are left";
                break;
            }
        }
    }
    std::cout << "[ trials   ] " << trials << " writes, killed at every step but the last of each round\n";
}

} // namespace
