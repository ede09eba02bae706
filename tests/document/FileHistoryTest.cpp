// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FileBytes.h"
#include "codeconv/Jislib.h"
#include "document/Compare.h"
#include "document/ComparePlan.h"
#include "document/Document.h"
#include "officers/OfficerFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <ctime>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kSize = 28604;

// Record offsets written out by hand: Father 0x02, Wuli 0x18, Skills 0x2F, Type 0x47.


// The permission bits of `path` itself, not of what a link leads to; -1 when it is missing.
int ModeOf(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? static_cast<int>(info.st_mode & 07777) : -1;
}

// Every entry below `folder`, by its path there.
QStringList Tree(const QString& folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << QDir(folder).relativeFilePath(it.next());
    entries.sort();
    return entries;
}

QByteArray Plain()
{
    QByteArray file(kSize, '\0');
    for (int slot = 0; slot < 110; ++slot) {
        file[At(slot, 0x47)] = '\xFF';
        file[At(slot, 0x02)] = '\xFF';
        file[At(slot, 0x03)] = '\xFF';
    }
    return file;
}

class FileHistoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(LoadCodeTable());
        path = dir.filePath("TPERSON.S10");
        Write(path, Plain());
        ASSERT_TRUE(doc.Open(path).done);
    }

    void SaveWuli(int slot, const char* wuli)
    {
        RecordForm form = ReadRecordForm(doc.Table(), slot);
        form.numbers[FormNumber::Wuli] = QString::fromLatin1(wuli);
        ASSERT_TRUE(doc.Commit(slot, form, ReadRecordForm(doc.Table(), slot)).done);
        const Outcome saved = doc.Save();
        ASSERT_TRUE(saved.done);
        EXPECT_TRUE(saved.text.isEmpty()) << saved.text.toStdString();
    }

    QTemporaryDir dir;
    QTemporaryDir marks;
    QTemporaryDir state;
    QString path;
    Document doc{marks.path(), state.filePath("history")};
};

TEST_F(FileHistoryTest, EverySaveKeepsTheBytesItReplaced)
{
    std::vector<QByteArray> replaced;
    for (const char* wuli : {"61", "62", "63"}) {
        replaced.insert(replaced.begin(), Bytes(path));
        SaveWuli(1, wuli);
    }
    const std::vector<Generation> generations = doc.History().List(path);
    ASSERT_EQ(generations.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(ReadGeneration(generations[i]), replaced[i]) << "newest first, byte for byte";

    // The same state twice is kept once.
    doc.History().Keep(path, replaced[0]);
    EXPECT_EQ(doc.History().List(path).size(), 3u);
}

TEST_F(FileHistoryTest, OldGenerationsGoOnlyBeyondTheNewestHundredAndTheLastThirtyDays)
{
    const FileHistory history(state.filePath("other"));
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // 100 generations 40 days old and older, then one today: the oldest goes, the rest stay.
    for (int i = 0; i < 100; ++i)
        ASSERT_FALSE(history.Keep(path, QByteArray(1, static_cast<char>(i)) + "x", now.addDays(-140 + i)));
    ASSERT_EQ(history.List(path).size(), 100u);
    ASSERT_FALSE(history.Keep(path, "today", now));
    const std::vector<Generation> kept = history.List(path);
    EXPECT_EQ(kept.size(), 100u);
    EXPECT_EQ(ReadGeneration(kept.back()), QByteArray(1, '\x01') + "x") << "only the oldest went";
    // Within 30 days nothing goes, however many there are.
    const FileHistory recent(state.filePath("recent"));
    for (int i = 0; i < 102; ++i)
        ASSERT_FALSE(recent.Keep(path, QByteArray::number(i), now.addSecs(-3600 * 102 + 3600 * i)));
    EXPECT_EQ(recent.List(path).size(), 102u);
}

TEST_F(FileHistoryTest, AHistoryThatCannotBeWrittenDoesNotStopTheSave)
{
    Write(state.filePath("blocked"), "a file where the folder should be");
    Document blocked{marks.path(), state.filePath("blocked")};
    ASSERT_TRUE(blocked.Open(path, {.openElsewhere = true}).done);
    RecordForm form = ReadRecordForm(blocked.Table(), 2);
    form.numbers[FormNumber::Wuli] = QStringLiteral("88");
    ASSERT_TRUE(blocked.Commit(2, form, ReadRecordForm(blocked.Table(), 2)).done);
    const Outcome saved = blocked.Save();
    ASSERT_TRUE(saved.done);
    EXPECT_TRUE(saved.text.contains(QStringLiteral("历史版本没有保存"))) << saved.text.toStdString();
    EXPECT_EQ(static_cast<unsigned char>(Bytes(path)[At(2, 0x18)]), 88);
    EXPECT_EQ(Bytes(path + ".bak"), Plain());
}

TEST_F(FileHistoryTest, TheComparisonNamesExactlyWhatDiffersAndOneOfficerComesBack)
{
    QByteArray theirs = Plain();
    theirs[At(1, 0x18)] = 70;        // 651's 武力
    theirs[At(2, 0x02)] = 0x8A;      // 652's father: 650 (0x028A)
    theirs[At(2, 0x03)] = 0x02;
    theirs[At(3, 0x2F)] = 0x01;      // 653 has 农业
    theirs[At(4, 0x09)] = 0x7F;      // a byte of the game's own in 654
    auto other = std::make_unique<OfficerTable>();
    UnpackOfficerRecords(theirs, *other);
    const std::vector<OfficerChange> changes = CompareStates({doc.Table()}, {*other});
    ASSERT_EQ(changes.size(), 4u);
    ASSERT_EQ(changes[0].fields.size(), 1u);
    EXPECT_EQ(changes[0].fields[0].field, Field::Wuli);
    EXPECT_EQ(changes[0].fields[0].after, "70");
    EXPECT_EQ(changes[1].fields[0].field, Field::Father);
    EXPECT_EQ(changes[1].fields[0].after, QStringLiteral("新武将1（650）"));
    EXPECT_EQ(changes[2].fields[0].after, QStringLiteral("农业"));
    EXPECT_TRUE(changes[3].fields.empty());
    EXPECT_TRUE(changes[3].otherBytesDiffer);

    // Taking back 651 alone from that state changes only its slot, and undo undoes it.
    const OfficerTable before = doc.Table();
    ASSERT_TRUE(doc.Restore(TakeOfficers(*other, {1}, {})).done);
    EXPECT_EQ(doc.Table()[1].Value(Field::Wuli), 70);
    OfficerTable expected = before;
    expected[1].SetValue(Field::Wuli, 70);
    EXPECT_TRUE(doc.Table() == expected);
    doc.Undo();
    EXPECT_TRUE(doc.Table() == before);
}

// The history holds every state of the user's files: nobody else may read it, whatever the umask.
TEST_F(FileHistoryTest, FoldersAreTheUsersAloneAndSoAreTheFiles)
{
    const QString players = state.filePath("players"); // a folder of the player's, as ~/.local/state
    ASSERT_TRUE(QDir().mkpath(players));
    ASSERT_EQ(::chmod(QFile::encodeName(players).constData(), 0755), 0);
    const FileHistory history(players + "/quillmark/state/history");
    const QString folder = history.FolderFor(path);

    const mode_t saved = ::umask(0);
    const std::optional<QString> first = history.Keep(path, "first");
    // Folders of ours that were made more open, as earlier versions did, are closed again.
    ::chmod(QFile::encodeName(players + "/quillmark/state/history").constData(), 0777);
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    const std::optional<QString> second = history.Keep(path, "second");
    ::umask(saved);
    ASSERT_FALSE(first) << first->toStdString();
    ASSERT_FALSE(second) << second->toStdString();

    for (const char* made : {"/quillmark", "/quillmark/state", "/quillmark/state/history"})
        EXPECT_EQ(ModeOf(players + made), 0700) << made;
    EXPECT_EQ(ModeOf(folder), 0700);
    EXPECT_EQ(ModeOf(players), 0755) << "a folder the program did not make stays as it was";
    const std::vector<Generation> kept = history.List(path);
    ASSERT_EQ(kept.size(), 2u);
    for (const Generation& generation : kept)
        EXPECT_EQ(ModeOf(generation.path), 0600);
    EXPECT_EQ(ModeOf(QDir(folder).filePath("source.txt")), 0600);
}

// A history folder that is a link would take the user's officers wherever it leads, and offer
// what someone put there as a state of the user's file.
TEST_F(FileHistoryTest, AFolderThatIsALinkIsNeitherWrittenNorRead)
{
    const struct {
        const char* name;
        bool rootIsLink; // else the file's own folder is
        bool leadsNowhere;
    } rows[] = {
        {"the_file's_folder", false, false},
        {"the_file's_folder_to_nowhere", false, true},
        {"the_root", true, false},
        {"the_root_to_nowhere", true, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir place;
        const FileHistory history(place.filePath("history"));
        const QString link = row.rootIsLink ? place.filePath("history") : history.FolderFor(path);
        const QString target = place.filePath(row.leadsNowhere ? "nowhere" : "elsewhere");
        if (!row.leadsNowhere) {
            // Where the link leads holds a generation's name already, as someone could plant it.
            const QString planted = row.rootIsLink ? QFileInfo(history.FolderFor(path)).fileName() + "/20240101-000000-000.S10"
                                                   : QStringLiteral("20240101-000000-000.S10");
            ASSERT_TRUE(QDir(target).mkpath(QFileInfo(planted).path()));
            Write(QDir(target).filePath(planted), Plain());
        }
        ASSERT_TRUE(QDir().mkpath(QFileInfo(link).path()));
        ASSERT_TRUE(QFile::link(target, link));
        const QStringList there = Tree(target);

        const std::optional<QString> note = history.Keep(path, "kept");
        ASSERT_TRUE(note);
        EXPECT_TRUE(note->startsWith(QStringLiteral("历史版本没有保存："))) << note->toStdString();
        EXPECT_TRUE(note->contains(QStringLiteral("符号链接"))) << note->toStdString();
        EXPECT_EQ(Tree(target), there) << "nothing was written where the link leads";
        EXPECT_EQ(QFileInfo::exists(target), !row.leadsNowhere);
        EXPECT_TRUE(history.List(path).empty());
    }
}

TEST_F(FileHistoryTest, AFolderOfAnotherUserIsNeitherWrittenNorRead)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a folder to another user needs root";
    const FileHistory history(state.filePath("given"));
    ASSERT_FALSE(history.Keep(path, "ours"));
    const QString folder = history.FolderFor(path);
    for (const QString& given : {folder, state.filePath("given")}) {
        SCOPED_TRACE(given.toStdString());
        ASSERT_EQ(::chown(QFile::encodeName(given).constData(), 65534, 65534), 0);
        const std::optional<QString> note = history.Keep(path, "kept");
        ASSERT_TRUE(note);
        EXPECT_TRUE(note->contains(QStringLiteral("另一个用户"))) << note->toStdString();
        EXPECT_TRUE(history.List(path).empty());
        ASSERT_EQ(::chown(QFile::encodeName(given).constData(), 0, 0), 0);
    }
    EXPECT_EQ(history.List(path).size(), 1u) << "only what was kept before";
}

// In a folder of the user's own, a generation's name that is a link or another user's file is
// no generation of the user's.
TEST_F(FileHistoryTest, AGenerationThatIsALinkOrAnotherUsersIsNotListed)
{
    const FileHistory history(state.filePath("mixed"));
    ASSERT_FALSE(history.Keep(path, "ours"));
    const QDir folder(history.FolderFor(path));
    Write(state.filePath("outside"), Plain());
    ASSERT_TRUE(QFile::link(state.filePath("outside"), folder.filePath("20240101-000000-000.S10")));
    const QString theirs = folder.filePath("20240102-000000-000.S10");
    Write(theirs, Plain());
    const bool given = ::chown(QFile::encodeName(theirs).constData(), 65534, 65534) == 0; // as root only
    const std::vector<Generation> listed = history.List(path);
    ASSERT_EQ(listed.size(), given ? 1u : 2u);
    EXPECT_EQ(ReadGeneration(listed.front()), "ours");

    // Listed to be looked at later, the link is left out by what the folder tells of it, and
    // another user's file is refused when looked at.
    std::vector<Generation> later = history.List(path, Look::Later);
    ASSERT_EQ(later.size(), 2u);
    EXPECT_EQ(QFileInfo(later.back().path).fileName(), "20240102-000000-000.S10");
    EXPECT_FALSE(LookAt(later.front()));
    EXPECT_EQ(later.front().inode, listed.front().inode);
    EXPECT_EQ(later.front().size, listed.front().size);
    EXPECT_EQ(LookAt(later.back()).has_value(), given);
}

// Each generation has a name of its own, so what a killed save left is never replaced by a
// later one: the next save clears it, unless its writer still runs.
TEST_F(FileHistoryTest, WhatAKilledSaveLeftInTheHistoryIsClearedAndALiveWritersIsNot)
{
    QProcess ended;
    ended.start(QStringLiteral("true"));
    ASSERT_TRUE(ended.waitForStarted());
    const QString dead = QString::number(ended.processId()); // 0 once QProcess saw it end
    ASSERT_NE(dead, "0");
    ASSERT_TRUE(ended.waitForFinished());
    const FileHistory history(state.filePath("killed"));
    ASSERT_FALSE(history.Keep(path, "first"));
    const QDir folder(history.FolderFor(path));
    const QStringList left = {"20240101-000000-000.S10.qm-tmp-" + dead + "-abcdefgh",
                              "source.txt.qm-tmp-" + dead + "-12345678", "20240101-000000-001.S10.qm-tmp"};
    const QString live = QStringLiteral("20240101-000000-002.S10.qm-tmp-%1-writing").arg(::getpid());
    for (const QString& name : left + QStringList{live})
        Write(folder.filePath(name), "half a generation");

    ASSERT_FALSE(history.Keep(path, "second"));
    for (const QString& name : left)
        EXPECT_FALSE(QFileInfo::exists(folder.filePath(name))) << name.toStdString();
    EXPECT_EQ(Bytes(folder.filePath(live)), "half a generation");
    EXPECT_EQ(history.List(path).size(), 2u);
}

// A generation's time is the local time Qt gives, written by hand, in a zone with summer time
// too, on either side of its changes.
TEST(GenerationTimeTest, IsTheLocalTimeQtGives)
{
    const QByteArray zone = qgetenv("TZ");
    for (const char* tz : {"UTC", "Europe/Berlin", "America/St_Johns", "Asia/Shanghai"}) {
        SCOPED_TRACE(tz);
        qputenv("TZ", tz);
        ::tzset();
        for (const char* utc : {"2026-03-29T00:59:59.999Z", "2026-03-29T01:00:00Z", "2026-10-25T00:30:00Z",
                                "2026-10-25T01:30:00Z", "2000-01-01T00:00:00Z", "1999-12-31T23:59:59Z", "2038-01-19T03:14:08Z"}) {
            SCOPED_TRACE(utc);
            const Generation generation{{}, QDateTime::fromString(QString::fromLatin1(utc), Qt::ISODateWithMs)};
            ASSERT_TRUE(generation.when.isValid());
            EXPECT_EQ(GenerationTime(generation), generation.when.toLocalTime().toString("yyyy-MM-dd HH:mm:ss"));
        }
    }
    if (zone.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", zone);
    ::tzset();
}

} // namespace
