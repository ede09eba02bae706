// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The first instance must start from the defaults, Simplified text and an empty language. A second
// instance opened on the same path must then read back everything the first one stored before
// Sync.
TEST(Settings, RemembersEachChoiceAcrossInstances)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("quillmark.conf"));
    {
        Settings settings(path);
        EXPECT_EQ(settings.Text(), TextMode::Simplified);
        EXPECT_EQ(settings.Language(), QString());
        settings.SetText(TextMode::Original);
        settings.SetLanguage(QStringLiteral("ja"));
        // Ten distinct files go in, and then f3 goes in a second time. The list then holds exactly
        // kRecentFiles entries, with f3 once at the front and f9, the newest of the rest, second.
        for (int i = 0; i < 10; ++i)
            settings.AddRecentFile(dir.filePath(QStringLiteral("f%1/TPERSON.S10").arg(i)));
        settings.AddRecentFile(dir.filePath(QStringLiteral("f3/TPERSON.S10"))); // again: to the front
        // Sync runs inside the inner scope, so the first instance is written out and destroyed
        // before the second reads the file.
        ASSERT_TRUE(settings.Sync());
    }
    Settings again(path);
    EXPECT_EQ(again.Text(), TextMode::Original);
    EXPECT_EQ(again.Language(), QStringLiteral("ja"));
    const QStringList recent = again.RecentFiles();
    ASSERT_EQ(recent.size(), Settings::kRecentFiles);
    EXPECT_TRUE(recent[0].endsWith(QStringLiteral("f3/TPERSON.S10")));
    EXPECT_TRUE(recent[1].endsWith(QStringLiteral("f9/TPERSON.S10")));
    EXPECT_EQ(recent.count(recent[0]), 1);
}

TEST(Settings, AnUnknownValueFallsBackToTheDefault)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("quillmark.conf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The mode has a name Settings does not know, and the language sits under a [window] group.
    // Both reads must come back as the defaults, not as an error or the raw text.
    file.write("[text]\nmode=klingon\n[window]\nlanguage=fr\n");
    file.close();
    Settings settings(path);
    EXPECT_EQ(settings.Text(), TextMode::Simplified);
    EXPECT_EQ(settings.Language(), QString());
}

} // namespace
