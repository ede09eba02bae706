// SPDX-License-Identifier: GPL-3.0-or-later
// The texts held as the file's own Shift-JIS: nothing converted, nothing lost, typing limited to
// the game's characters, and the exchange file readable in either mode.

#include "support/FileBytes.h"
#include "codeconv/Jislib.h"
#include "document/ComparePlan.h"
#include "document/Document.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Size of the file built below; the constants after it are offsets used with At.
constexpr int kSize = 28604;
constexpr int kWuli = 0x18;
constexpr int kXing = 0x51;
constexpr int kMing = 0x56;
constexpr int kZi = 0x5B;
constexpr int kStory = 0x6B;
constexpr int kType = 0x47;

// Code page 932, by hand: 辻 畑 穐 秋 龝 柾, and 张 as 張.
const QByteArray kTsujiHata("\x92\xD2\x94\xA8", 4);
const QByteArray kAkiAki("\x88\xAA\x8F\x48", 4);
const QByteArray kAkiMasaki("\xE2\x73\x96\x8F", 4);

// Each test starts from a zeroed file in which every slot has 0xFF at its type offset and its own
// index written in; slot 2 holds the kanji pairs, a story with a line break and leftover bytes,
// and is typed and registered; slot 3 has a one-character surname.
class OriginalTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The conversion table must load before any Original-mode reading or typing can work.
        ASSERT_TRUE(LoadCodeTable());
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("TPERSON.S10");
        file = QByteArray(kSize, '\0');
        for (int slot = 0; slot < 110; ++slot) {
            file[At(slot, kType)] = '\xFF';
            file[At(slot, 0x08)] = static_cast<char>(slot);
        }
        file.replace(At(2, kXing), 4, kTsujiHata);
        file.replace(At(2, kMing), 4, kAkiAki);
        file.replace(At(2, kZi), 4, kAkiMasaki);
        file.replace(At(2, kStory), 9, QByteArray("\x92\xD2\r\n\x88\xAA" "abc", 9));
        file.replace(At(2, kStory) + 20, 3, "xyz"); // past the terminator: the game's bytes
        file.replace(At(3, kXing), 2, "\x92\xA3", 2); // 張
        file[At(2, kType)] = 1;
        file[At(2, 0x3E)] = 1; // registered, as a save writes it
        Write(path, file);
    }

    // marks is declared before doc, and members are built in declaration order, so marks.path() is
    // ready when doc is constructed.
    QTemporaryDir dir;
    QTemporaryDir marks;
    QString path;
    QByteArray file;
    Document doc{marks.path()};
};

TEST_F(OriginalTextTest, EveryKanjiShowsAsItselfAndAnUneditedFileSavesUnchanged)
{
    // The mode is set before Open, so the file is read in Original mode from the start.
    ASSERT_TRUE(doc.SetTextMode(TextMode::Original).done);
    ASSERT_TRUE(doc.Open(path).done);
    const RecordForm shown = ReadRecordForm(doc.Table(), 2, doc.Mode());
    EXPECT_EQ(shown.texts[FormText::Xing], QStringLiteral("辻畑"));
    EXPECT_EQ(shown.texts[FormText::Ming], QStringLiteral("穐秋"));
    EXPECT_EQ(shown.texts[FormText::Zi], QStringLiteral("龝柾"));
    EXPECT_EQ(shown.texts[FormText::Story], QStringLiteral("辻\n穐abc"));
    // The list name joins the names as "姓名 字", and the unnamed slot 5 lists as 新武将6.
    EXPECT_EQ(doc.DecodeText(doc.Names(2).list), QStringLiteral("辻畑穐秋 龝柾"));
    EXPECT_EQ(doc.DecodeText(doc.Names(5).list), QStringLiteral("新武将6"));

    // Only 武力 differs from the form as shown, so no text is rewritten.
    RecordForm typed = shown;
    typed.numbers[FormNumber::Wuli] = "90";
    ASSERT_TRUE(doc.Commit(2, typed, shown).done);
    ASSERT_TRUE(doc.Save().done);
    QByteArray expected = file;
    // The one expected difference is the 武力 byte; every text, including the story bytes after its
    // terminator, must come back identical.
    expected[At(2, kWuli)] = 90;
    EXPECT_EQ(Bytes(path), expected) << "every text keeps its bytes";
}

// Typed surnames for slot 3 are written as Shift-JIS padded with zeros to five bytes, or refused
// with the offending characters named, each only once.
TEST_F(OriginalTextTest, TypedTextsAreWrittenAsTypedAndOnlyTheGamesCharactersAreTaken)
{
    struct Case {
        const char* name;
        QString xing;
        QByteArray written; // empty: refused
        QString named;      // what the refusal names
    };
    const Case cases[] = {
        {"辻 is its own code", QStringLiteral("辻"), QByteArray("\x92\xD2\0\0\0", 5), {}},
        {"穐 and 秋 stay apart", QStringLiteral("秋穐"), QByteArray("\x8F\x48\x88\xAA\0", 5), {}},
        {"a simplified form the game lacks", QStringLiteral("刘"), {}, QStringLiteral("刘")},
        {"each lacking character once", QStringLiteral("辻刘刘"), {}, QStringLiteral("“刘”")},
        {"a one-byte kana", QStringLiteral("ｱ"), {}, QStringLiteral("ｱ")},
    };
    for (const Case& c : cases) {
        // A fresh document each time, opening the same path with openElsewhere set.
        Document d{marks.path()};
        ASSERT_TRUE(d.SetTextMode(TextMode::Original).done);
        ASSERT_TRUE(d.Open(path, Allow{.openElsewhere = true}).done) << c.name;
        const RecordForm shown = ReadRecordForm(d.Table(), 3, d.Mode());
        EXPECT_EQ(shown.texts[FormText::Xing], QStringLiteral("張")) << c.name;
        RecordForm typed = shown;
        typed.texts[FormText::Xing] = c.xing;
        const Outcome committed = d.Commit(3, typed, shown);
        if (c.written.isEmpty()) {
            ASSERT_TRUE(committed.error) << c.name;
            EXPECT_TRUE(committed.error->Text().contains(c.named)) << c.name << ": " << committed.error->Text().toStdString();
            // A refused commit leaves the document unmodified.
            EXPECT_FALSE(d.IsModified()) << c.name;
            continue;
        }
        ASSERT_TRUE(committed.done) << c.name;
        ASSERT_TRUE(d.Save().done) << c.name;
        QByteArray expected = file;
        expected.replace(At(3, kXing), 5, c.written);
        EXPECT_EQ(Bytes(path), expected) << c.name;
        // Save overwrote the file, so the fixture bytes are put back before the next case.
        Write(path, file);
    }
}

// Without SetTextMode the document reads in Simplified, which shows 名 differently; switching to
// Original with no edits rereads without marking the document modified.
TEST_F(OriginalTextTest, SwitchingModesReadsTheFileAgainOnlyWithoutUnsavedEdits)
{
    ASSERT_TRUE(doc.Open(path).done);
    EXPECT_NE(ReadRecordForm(doc.Table(), 2).texts[FormText::Ming], QStringLiteral("穐秋")) << "simplified merges 穐 into 秋";
    ASSERT_TRUE(doc.SetTextMode(TextMode::Original).done);
    EXPECT_EQ(ReadRecordForm(doc.Table(), 2, doc.Mode()).texts[FormText::Ming], QStringLiteral("穐秋"));
    EXPECT_FALSE(doc.IsModified());

    const RecordForm shown = ReadRecordForm(doc.Table(), 2, doc.Mode());
    RecordForm typed = shown;
    typed.numbers[FormNumber::Wuli] = "5";
    ASSERT_TRUE(doc.Commit(2, typed, shown).done);
    // With an unsaved edit the switch answers SaveFirst and changes nothing: the mode, the value
    // and the undo step all remain.
    EXPECT_EQ(doc.SetTextMode(TextMode::Simplified).question, Question::SaveFirst);
    EXPECT_EQ(doc.Mode(), TextMode::Original);
    EXPECT_EQ(doc.Table()[2].Value(Field::Wuli), 5) << "the edit stays";
    EXPECT_TRUE(doc.CanUndo()) << "and so does its step";
}

// Slots 2 to 4 are exported in one mode and imported after switching to the other, in both
// directions; the table must come back bit for bit.
TEST_F(OriginalTextTest, AnExchangeFileReadsBackInTheOtherModeWithoutChangingABit)
{
    for (const auto& [from, to] : {std::pair{TextMode::Original, TextMode::Simplified},
                                   std::pair{TextMode::Simplified, TextMode::Original}}) {
        Document d{marks.path()};
        ASSERT_TRUE(d.SetTextMode(from).done);
        ASSERT_TRUE(d.Open(path, Allow{.openElsewhere = true}).done);
        const QString csv = dir.filePath("officers.csv");
        ASSERT_TRUE(d.Export(csv, {2, 3, 4}).done);
        ASSERT_TRUE(d.SetTextMode(to).done);
        // Copied before the import, so that the comparison shows any byte the import changed.
        const OfficerTable before = d.Table();
        const Outcome imported = d.Import(csv);
        ASSERT_TRUE(imported.done) << imported.text.toStdString() << (imported.error ? imported.error->Text().toStdString() : "");
        EXPECT_TRUE(d.Table() == before) << static_cast<int>(from);
    }
}

// Each mode switch followed by a save, three times over, writes exactly the fixture bytes.
TEST_F(OriginalTextTest, SwitchingBackAndForthAndSavingKeepsEveryByte)
{
    ASSERT_TRUE(doc.Open(path).done);
    for (const TextMode mode : {TextMode::Original, TextMode::Simplified, TextMode::Original}) {
        ASSERT_TRUE(doc.SetTextMode(mode).done);
        EXPECT_FALSE(doc.IsModified());
        ASSERT_TRUE(doc.Save().done);
        EXPECT_EQ(Bytes(path), file) << static_cast<int>(mode);
    }
}

// The .bak and the generations are read in the document's code: only what changed differs, and
// an officer taken back from them brings the file's own bytes.
TEST_F(OriginalTextTest, TheComparisonAndARestoreReadOtherStatesInTheDocumentsCode)
{
    ASSERT_TRUE(doc.SetTextMode(TextMode::Original).done);
    ASSERT_TRUE(doc.Open(path).done);
    const RecordForm shown = ReadRecordForm(doc.Table(), 2, doc.Mode());
    RecordForm typed = shown;
    typed.numbers[FormNumber::Wuli] = "90";
    typed.texts[FormText::Zi] = QStringLiteral("辻");
    // One commit changes both 武力 and 字 of slot 2, and the save then leaves the earlier file behind
    // in the backup and the first generation.
    ASSERT_TRUE(doc.Commit(2, typed, shown).done);
    ASSERT_TRUE(doc.Save().done);

    const std::vector<StateSource> states = StatesOf(doc);
    QString error;
    const std::optional<LoadedState> now = LoadState(doc, states.at(kTableState), &error);
    ASSERT_TRUE(now);
    // Both older states hold the pre-save file, so each shows the same single officer with two
    // changed fields against the current table.
    for (const int state : {kBackupState, kFirstGenerationState}) {
        const std::optional<LoadedState> then = LoadState(doc, states.at(static_cast<std::size_t>(state)), &error);
        ASSERT_TRUE(then) << error.toStdString();
        const std::vector<OfficerChange> changes = CompareStates(then->View(), now->View());
        ASSERT_EQ(changes.size(), 1u) << DescribeChanges(changes).toStdString();
        EXPECT_EQ(changes[0].name, QStringLiteral("652 辻畑穐秋"));
        ASSERT_EQ(changes[0].fields.size(), 2u) << DescribeChanges(changes).toStdString();
        // 字 is the second of the two changed fields, read in Original mode on both sides.
        EXPECT_EQ(changes[0].fields[1].before, QStringLiteral("龝柾"));
        EXPECT_EQ(changes[0].fields[1].after, QStringLiteral("辻"));
    }

    const std::optional<LoadedState> then = LoadState(doc, states.at(kFirstGenerationState), &error);
    ASSERT_TRUE(then);
    // Taking slot 2 from the first generation in that state's own mode and saving gives back the
    // fixture bytes exactly.
    ASSERT_TRUE(doc.Restore(TakeOfficers(*then->table, {2}, path, then->mode)).done);
    ASSERT_TRUE(doc.Save().done);
    EXPECT_EQ(Bytes(path), file) << "the officer as he was, byte for byte";
}

// An officer copied in one mode and pasted in the other, or brought from another file, keeps
// the bytes of every text nobody changed; a text changed and not yet saved arrives as the
// other window would have saved it.
TEST_F(OriginalTextTest, OfficersGoBetweenModesWithTheirBytes)
{
    struct Case {
        const char* name;
        TextMode from;
        TextMode to;
        bool fromFile;
        QByteArray zi; // 字 as the window it was copied from would have saved it
    };
    const Case cases[] = {
        {"copied in simplified, pasted in original", TextMode::Simplified, TextMode::Original, false,
         QByteArray("\x8E\x71\x97\xB3\0", 5)}, // 子龙: the table's first form of 龙 is 竜
        {"copied in original, pasted in simplified", TextMode::Original, TextMode::Simplified, false,
         QByteArray("\x8E\x71\x97\xB4\0", 5)}, // 子龍 as typed
        {"from another file into original", TextMode::Original, TextMode::Original, true, {}},
        {"from another file into simplified", TextMode::Simplified, TextMode::Simplified, true, {}},
    };
    const QString other = dir.filePath("other.S10");
    for (const Case& c : cases) {
        // The target file is rewritten for each case, so every case starts from the same bytes.
        Write(other, file);
        Document into{marks.path()};
        ASSERT_TRUE(into.SetTextMode(c.to).done);
        ASSERT_TRUE(into.Open(other, Allow{.openElsewhere = true}).done);
        std::optional<OfficerGroup> group;
        if (c.fromFile) {
            QString error;
            // Read from the source file in the target document's mode.
            group = ReadOfficerGroup(path, {2}, &error, c.to);
        } else {
            Document from{marks.path()};
            ASSERT_TRUE(from.SetTextMode(c.from).done);
            ASSERT_TRUE(from.Open(path, Allow{.openElsewhere = true}).done);
            const RecordForm shown = ReadRecordForm(from.Table(), 2, from.Mode());
            RecordForm typed = shown;
            typed.texts[FormText::Zi] = c.from == TextMode::Original ? QStringLiteral("子龍") : QStringLiteral("子龙");
            ASSERT_TRUE(from.Commit(2, typed, shown).done) << c.name;
            // The group goes through the packed form and back, as it would between documents.
            group = UnpackOfficers(PackOfficers(from.Officers({2})));
        }
        ASSERT_TRUE(group) << c.name;
        // Pasted into slot 5, replacing the officer there.
        ASSERT_TRUE(into.Paste({5}, *group, {.replaceOfficers = true}).done) << c.name;
        ASSERT_TRUE(into.Save().done) << c.name;
        QByteArray expected = file;
        expected.replace(At(5, 0), 260, file.mid(At(2, 0), 260));
        // Only the cases with a typed 字 expect its bytes replaced; the others expect slot 2's
        // bytes unchanged.
        if (!c.zi.isEmpty())
            expected.replace(At(5, kZi), 5, c.zi);
        EXPECT_EQ(Bytes(other), expected) << c.name;
    }
}

} // namespace
