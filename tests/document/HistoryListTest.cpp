// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FileBytes.h"
#include "codeconv/Jislib.h"
#include "document/Compare.h"
#include "document/ComparePlan.h"
#include "document/Document.h"
#include "document/HistoryList.h"
#include "officers/OfficerFile.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>

namespace {

// Two Shift-JIS kanji that the code table turns into one simplified character: generations
// whose bytes differ there read the same in the simplified code and differ in the original one.
std::pair<std::uint16_t, std::uint16_t> MergedKanji()
{
    std::vector<int> rowOf(65536, -1);
    for (int row = 0; row < kCodeTableRows; ++row) {
        const std::uint16_t gbk = GbkCodes[static_cast<std::size_t>(row)];
        const std::uint16_t jis = JisCodes[static_cast<std::size_t>(row)];
        if (gbk < 0x100 || jis < 0x8140 || gbk == kUnshownGbk)
            continue;
        if (rowOf[gbk] >= 0 && FindGbk(jis) == gbk && FindGbk(JisCodes[static_cast<std::size_t>(rowOf[gbk])]) == gbk)
            return {JisCodes[static_cast<std::size_t>(rowOf[gbk])], jis};
        rowOf[gbk] = row;
    }
    return {0, 0};
}

class HistoryListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(LoadCodeTable());
        path = dir.filePath("TPERSON.S10");
        merged = MergedKanji();
        ASSERT_NE(merged.first, 0) << "the code table merges no two kanji";
    }

    // A history of `count` generations, each a few bytes anywhere in a record away from the one
    // before (numbers, texts, the game's own bytes), some of them only a merged kanji or only the
    // registered byte, which the comparison does not look at; then the file opened in `mode` and edited without a save, a text among the
    // edits.
    void MakeHistory(int count, TextMode mode = TextMode::Simplified)
    {
        QRandomGenerator random(29);
        QByteArray bytes(kOfficerFileSize, '\0');
        for (char& byte : bytes)
            byte = static_cast<char>(random.bounded(256));
        const FileHistory history(root);
        const QDateTime start = QDateTime::currentDateTimeUtc().addSecs(-count);
        const int xing = InfoOf(Field::Xing).offset;
        for (int i = 0; i < count; ++i) {
            const int slot = random.bounded(kSlotCount);
            const QByteArray before = bytes;
            if (i % 5 == 0) {
                const bool first = static_cast<std::uint8_t>(bytes[At(slot, xing)]) == merged.first >> 8
                                   && static_cast<std::uint8_t>(bytes[At(slot, xing + 1)]) == (merged.first & 0xFF);
                const std::uint16_t jis = first ? merged.second : merged.first;
                bytes[At(slot, xing)] = static_cast<char>(jis >> 8);
                bytes[At(slot, xing + 1)] = static_cast<char>(jis & 0xFF);
                bytes[At(slot, xing + 2)] = '\0';
            } else if (i % 7 == 3) {
                bytes[At(slot, InfoOf(Field::Registered).offset)] ^= 1;
            }
            while (bytes == before)
                for (int change = random.bounded(1, 4); change > 0; --change)
                    bytes[At(slot, random.bounded(kRecordSize))] ^= static_cast<char>(random.bounded(1, 256));
            ASSERT_FALSE(history.Keep(path, bytes, start.addSecs(i)));
        }
        Write(path, bytes);
        Open(mode);
    }

    void Open(TextMode mode)
    {
        doc = std::make_unique<Document>(marks.path(), root);
        ASSERT_TRUE(doc->SetTextMode(mode).done);
        ASSERT_TRUE(doc->Open(path).done);
        ASSERT_TRUE(doc->Edit({3}, {{Field::Wuli, FieldEdit::Op::Set, 77}}).done);
        const RecordForm shown = ReadRecordForm(doc->Table(), 40, mode);
        RecordForm renamed = shown;
        renamed.texts[FormText::Ming] = QStringLiteral("林");
        const Outcome committed = doc->Commit(40, renamed, shown, Allow{.replaceUnshown = true});
        ASSERT_TRUE(committed.done) << (committed.error ? committed.error->message.toStdString() : "asked");
    }

    // What the listing said before it had an index: each generation read and compared whole.
    std::vector<std::pair<int, QString>> FullComparisons()
    {
        std::vector<std::pair<int, QString>> rows;
        for (const Generation& generation : doc->History().List(path)) {
            QString error;
            const std::optional<LoadedState> then = LoadState(*doc, {StateKind::Generation, {}, generation}, &error);
            EXPECT_TRUE(then) << error.toStdString();
            if (!then)
                continue;
            const std::vector<OfficerChange> changes = CompareStates(then->View(), {doc->Table(), doc->Mode()});
            rows.emplace_back(static_cast<int>(changes.size()), changes.empty() ? QStringLiteral("与编辑器中的武将相同") : ChangedNames(changes));
        }
        return rows;
    }

    static std::vector<std::pair<int, QString>> Listed(const std::vector<HistoryRow>& rows)
    {
        std::vector<std::pair<int, QString>> listed;
        for (const HistoryRow& row : rows) {
            EXPECT_TRUE(row.readable) << row.names.toStdString();
            listed.emplace_back(row.differing, row.names);
        }
        return listed;
    }

    QString IndexPath() const { return QDir(doc->History().FolderFor(path)).filePath("index"); }

    QTemporaryDir dir;
    QTemporaryDir marks;
    QTemporaryDir state;
    QString path;
    QString root = state.filePath("history");
    std::unique_ptr<Document> doc;
    std::pair<std::uint16_t, std::uint16_t> merged;
};

// The listing through its index names, for every generation, exactly the officers the whole
// comparison names, in both codes; made without an index, then read from it.
TEST_F(HistoryListTest, TheListNamesWhatTheWholeComparisonNames)
{
    MakeHistory(200);
    std::vector<std::pair<int, QString>> simplified;
    for (const TextMode mode : {TextMode::Simplified, TextMode::Original}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Open(mode);
        const std::vector<std::pair<int, QString>> expected = FullComparisons();
        ASSERT_EQ(expected.size(), 200u);
        EXPECT_EQ(Listed(HistoryRows(*doc)), expected) << "read from the generations, or from the index of the other code";
        struct stat info {};
        ASSERT_EQ(::lstat(QFile::encodeName(IndexPath()).constData(), &info), 0);
        EXPECT_TRUE(S_ISREG(info.st_mode));
        EXPECT_EQ(info.st_mode & 07777, 0600u);
        EXPECT_EQ(Listed(HistoryRows(*doc)), expected) << "read from the index";
        HistoryList shown(*doc, Look::Later); // as the window lists them
        std::vector<HistoryRow> rows;
        for (std::size_t row = 0; row < shown.Size(); ++row)
            rows.push_back(shown.Row(row));
        EXPECT_EQ(Listed(rows), expected) << "each file looked at when its row is asked for";
        if (mode == TextMode::Simplified)
            simplified = expected;
        else
            EXPECT_NE(expected, simplified) << "the merged kanji tell some generations apart in the original code only";
    }
}

// An index that is missing, cut short, damaged, of another kind, a link or a generation file
// replaced under its name: the listing is the same as the whole comparison's, and the index is
// whole again afterwards.
TEST_F(HistoryListTest, ABadIndexIsMadeAgainAndListsTheSame)
{
    MakeHistory(40);
    const std::vector<std::pair<int, QString>> expected = FullComparisons();
    (void)HistoryRows(*doc);
    const QByteArray good = Bytes(IndexPath());
    ASSERT_GT(good.size(), 1000);

    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"missing", [&] { QFile::remove(IndexPath()); }},
        {"cut short", [&] { Write(IndexPath(), good.left(good.size() - 700)); }},
        {"a damaged entry", [&] { QByteArray bad = good; bad[bad.size() / 2] = static_cast<char>(~bad[bad.size() / 2]); Write(IndexPath(), bad); }},
        {"another kind of file", [&] { Write(IndexPath(), "not an index"); }},
        {"a link", [&] {
             QFile::remove(IndexPath());
             Write(dir.filePath("elsewhere"), good);
             ASSERT_TRUE(QFile::link(dir.filePath("elsewhere"), IndexPath()));
         }},
    };
    for (const auto& [what, spoil] : cases) {
        SCOPED_TRACE(what);
        spoil();
        EXPECT_EQ(Listed(HistoryRows(*doc)), expected);
        EXPECT_FALSE(QFileInfo(IndexPath()).isSymLink());
        EXPECT_EQ(Bytes(IndexPath()), good) << "made again whole";
    }
    EXPECT_EQ(Bytes(dir.filePath("elsewhere")), good) << "what a link leads to is not written";

    // A generation replaced under its own name by the newest one's bytes is read again, not
    // taken from the index.
    const std::vector<Generation> generations = doc->History().List(path);
    const QString replacement = dir.filePath("replacement");
    Write(replacement, Bytes(generations.front().path));
    ASSERT_EQ(::rename(QFile::encodeName(replacement).constData(), QFile::encodeName(generations.back().path).constData()), 0);
    const std::vector<std::pair<int, QString>> listed = Listed(HistoryRows(*doc));
    ASSERT_NE(expected.back(), expected.front());
    EXPECT_EQ(listed.back(), expected.front());
    EXPECT_EQ(listed, FullComparisons());
}

// The index keeps for each generation only what changed since the one before it: generations
// gone from the middle and the end, new ones in front, and a listing that read only some rows
// (as the window reads the rows it shows) still list what the whole comparison lists.
TEST_F(HistoryListTest, TheIndexFollowsTheHistoryAsItChanges)
{
    MakeHistory(60);
    (void)HistoryRows(*doc);
    std::vector<Generation> generations = doc->History().List(path);
    ASSERT_EQ(generations.size(), 60u);
    for (const std::size_t gone : {30u, 31u, 45u, 59u})
        ASSERT_TRUE(QFile::remove(generations[gone].path));
    EXPECT_EQ(Listed(HistoryRows(*doc)), FullComparisons()) << "generations gone";

    // Two saves in front, then a listing that reads only its first rows and its last.
    const FileHistory history(root);
    QByteArray bytes = Bytes(path);
    for (int save = 0; save < 2; ++save) {
        bytes[At(save + 7, InfoOf(Field::Zhili).offset)] ^= 0x11;
        ASSERT_FALSE(history.Keep(path, bytes, QDateTime::currentDateTimeUtc().addSecs(save + 1)));
    }
    {
        HistoryList partly(*doc, Look::Later);
        ASSERT_EQ(partly.Size(), 58u);
        for (const std::size_t row : {0u, 1u, 2u, 57u})
            (void)partly.Row(row);
        partly.Finish();
    }
    const std::vector<std::pair<int, QString>> expected = FullComparisons();
    EXPECT_EQ(Listed(HistoryRows(*doc)), expected) << "after a partial listing";
    const QByteArray index = Bytes(IndexPath());
    EXPECT_EQ(Listed(HistoryRows(*doc)), expected) << "from the index alone";
    EXPECT_EQ(Bytes(IndexPath()), index) << "nothing new to keep";
    EXPECT_LT(index.size(), 58 * 2 * kSlotCount * 8 / 4) << "changes are kept, not every officer of every generation";
}

} // namespace
