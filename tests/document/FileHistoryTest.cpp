// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FileBytes.h"
#include "codeconv/Jislib.h"
#include "document/Compare.h"
#include "document/Document.h"
#include "officers/OfficerFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr int kSize = 28604;

// Record offsets written out by hand: Father 0x02, Wuli 0x18, Skills 0x2F, Type 0x47.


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
        RecordForm form = ShowRecordForm(doc.Table(), slot);
        form.numbers[FormNumber::Wuli] = QString::fromLatin1(wuli);
        ASSERT_TRUE(doc.Commit(slot, form, ShowRecordForm(doc.Table(), slot)).done);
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
    RecordForm form = ShowRecordForm(blocked.Table(), 2);
    form.numbers[FormNumber::Wuli] = QStringLiteral("88");
    ASSERT_TRUE(blocked.Commit(2, form, ShowRecordForm(blocked.Table(), 2)).done);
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
    const std::vector<RecordBytes> ours = RecordsOf(Plain());
    auto other = std::make_unique<OfficerTable>();
    UnpackOfficerRecords(theirs, *other);
    const std::vector<OfficerChange> changes = CompareStates({doc.Table(), ours}, {*other, RecordsOf(theirs)});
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
    ASSERT_TRUE(doc.Restore(TakeOfficers(*other, RecordsOf(theirs), {1}, {})).done);
    EXPECT_EQ(doc.Table().Wuli[1], 70);
    OfficerTable expected = before;
    expected.Wuli[1] = 70;
    EXPECT_TRUE(doc.Table() == expected);
    doc.Undo();
    EXPECT_TRUE(doc.Table() == before);
}

} // namespace
