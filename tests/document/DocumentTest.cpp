// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FileBytes.h"
#include "codeconv/Jislib.h"
#include "document/Document.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Every file built here has exactly this many bytes.
constexpr int kSize = 28604;

// Where a field of a record lies, written out apart from the field table.
constexpr int kWuli = 0x18;
constexpr int kXing = 0x51;
constexpr int kType = 0x47;

class DocumentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The code table is needed before names can be converted between Shift-JIS and GBK.
        ASSERT_TRUE(LoadCodeTable());
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("TPERSON.S10");
        file = QByteArray(kSize, '\0');
        for (int slot = 0; slot < 110; ++slot) {
            // Each slot gets its own value in this byte, so a save that moved, dropped or zeroed a
            // record would show in the final byte-for-byte check.
            file[At(slot, kType)] = '\xFF'; // no type: an unused slot
            file[At(slot, 0x08)] = static_cast<char>(slot); // a byte of the game's own
        }
        // Slot 1 holds 張 in Shift-JIS as its surname and 武力 77; every other name is empty.
        file.replace(At(1, kXing), 2, "\x92\xA3", 2); // 張
        file[At(1, kWuli)] = 77;
        Write(path, file);
    }

    // The editor's form for a slot, with Wuli typed.
    RecordForm Typed(int slot, const QString& wuli) const
    {
        // Starting from the form read out of the current table means only 武力 differs from what is
        // shown.
        RecordForm form = ReadRecordForm(doc.Table(), slot);
        form.numbers[FormNumber::Wuli] = wuli;
        return form;
    }

    QTemporaryDir dir;
    QTemporaryDir marks;
    QString path;
    QByteArray file;
    // Declared after marks, because members are built in order of declaration and the Document
    // needs the path of marks.
    Document doc{marks.path()};
};

TEST_F(DocumentTest, OpenCommitUndoRedoAndSaveWithoutAWindow)
{
    QSignalSpy loaded(&doc, &Document::loaded);
    QSignalSpy changed(&doc, &Document::slotsChanged);
    ASSERT_TRUE(doc.Open(path).done);
    EXPECT_EQ(loaded.count(), 1);
    EXPECT_EQ(doc.Table()[1].Value(Field::Wuli), 77);
    // The Shift-JIS 張 is read back as GBK 张.
    EXPECT_EQ(doc.Names(1).list, QByteArray("\xD5\xC5 ", 3)) << "张, a blank, no style name";
    // An empty name shows as 新武将 followed by slot + 1, here 5 + 1 = 6.
    EXPECT_EQ(doc.Names(5).list, QByteArray("\xD0\xC2\xCE\xE4\xBD\xAB" "6")) << "an empty name is 新武将 and its number";
    const OfficerTable opened = doc.Table();

    const RecordForm shown = ReadRecordForm(doc.Table(), 1);
    // Commit takes the typed form together with the form as it was shown, which it compares
    // against.
    ASSERT_TRUE(doc.Commit(1, Typed(1, "90"), shown).done);
    EXPECT_EQ(doc.Table()[1].Value(Field::Wuli), 90);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(doc.UndoText(), QStringLiteral("确认修改"));

    doc.Undo();
    // Undo returns the table to its state as opened, and with it the document is no longer
    // modified.
    EXPECT_TRUE(doc.Table() == opened) << "undo gives the table back byte for byte";
    EXPECT_FALSE(doc.IsModified());
    doc.Redo();
    EXPECT_EQ(doc.Table()[1].Value(Field::Wuli), 90);

    ASSERT_TRUE(doc.Save().done);
    EXPECT_FALSE(doc.IsModified());
    const QByteArray saved = Bytes(path);
    EXPECT_EQ(static_cast<unsigned char>(saved[At(1, kWuli)]), 90);
    // The first save keeps the file as it was opened in the .bak copy.
    EXPECT_EQ(Bytes(path + ".bak"), file);
    QByteArray expected = file;
    expected[At(1, kWuli)] = 90;
    EXPECT_EQ(saved, expected) << "nothing else of the file changed";
}

TEST_F(DocumentTest, QuestionsComeBackAsValuesAndNothingChangesUntilAnswered)
{
    ASSERT_TRUE(doc.Open(path).done);
    ASSERT_TRUE(doc.Commit(1, Typed(1, "90"), ReadRecordForm(doc.Table(), 1)).done);

    // Dropping committed edits.
    for (const Outcome& asked : {doc.Reload(), doc.Open(path)}) {
        // With unsaved commits, both a reload and a new open come back as a question, not done,
        // and the table keeps the edit.
        EXPECT_EQ(asked.question, Question::UnsavedEdits);
        EXPECT_FALSE(asked.done);
    }
    EXPECT_EQ(doc.Table()[1].Value(Field::Wuli), 90);

    // The game wrote the file meanwhile.
    QByteArray game = file;
    // The file changes on disk after it was opened; Save asks instead of writing and leaves the
    // game's bytes alone until overwriteChanged answers.
    game[At(7, kWuli)] = 55;
    Write(path, game);
    const Outcome changed = doc.Save();
    EXPECT_EQ(changed.question, Question::ChangedOnDisk);
    EXPECT_TRUE(changed.text.contains(path));
    EXPECT_EQ(Bytes(path), game);
    ASSERT_TRUE(doc.Save({.overwriteChanged = true}).done);
    EXPECT_EQ(static_cast<unsigned char>(Bytes(path)[At(1, kWuli)]), 90);

    // Read-only.
    ASSERT_TRUE(doc.Commit(1, Typed(1, "91"), ReadRecordForm(doc.Table(), 1)).done);
    // With the file made read-only, Save first asks; answering with readOnly lets it write 91.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    EXPECT_EQ(doc.Save().question, Question::ReadOnly);
    EXPECT_TRUE(doc.Save({.readOnly = true}).done);
    EXPECT_EQ(static_cast<unsigned char>(Bytes(path)[At(1, kWuli)]), 91);

    // Answered: the reload drops the edits.
    ASSERT_TRUE(doc.Commit(1, Typed(1, "92"), ReadRecordForm(doc.Table(), 1)).done);
    // Answering dropUnsaved reloads the saved 91 and drops the 92 along with the undo history.
    EXPECT_TRUE(doc.Reload({.dropUnsaved = true}).done);
    EXPECT_EQ(doc.Table()[1].Value(Field::Wuli), 91);
    EXPECT_FALSE(doc.CanUndo()) << "a load starts a new history";
}

TEST_F(DocumentTest, ARefusedCommitOrLoadChangesNothing)
{
    ASSERT_TRUE(doc.Open(path).done);
    const OfficerTable before = doc.Table();
    // "abc" is no number, so the commit is refused with an error that names the field, and neither
    // the table nor the history changes.
    const Outcome refused = doc.Commit(1, Typed(1, "abc"), ReadRecordForm(doc.Table(), 1));
    ASSERT_TRUE(refused.error);
    EXPECT_TRUE(refused.error->Text().contains(QStringLiteral("武力")));
    EXPECT_TRUE(doc.Table() == before);
    EXPECT_FALSE(doc.CanUndo());

    // A failed open keeps the file name and the table of the document already open.
    const Outcome missing = doc.Open(dir.filePath("nothing"), {.dropUnsaved = true});
    ASSERT_TRUE(missing.error);
    EXPECT_EQ(doc.FileName(), path);
    EXPECT_TRUE(doc.Table() == before);
}

TEST_F(DocumentTest, KanjiShownAsQuestionMarksAreAskedAboutBeforeTheyAreReplaced)
{
    // 辻 has no Simplified form in the code table: the editor shows "? ".
    file.replace(At(2, kXing), 2, "\x92\xD2", 2);
    Write(path, file);
    ASSERT_TRUE(doc.Open(path).done);
    const RecordForm shown = ReadRecordForm(doc.Table(), 2);
    RecordForm typed = shown;
    typed.texts[FormText::Xing] += QStringLiteral("张");
    // Typing into the surname would overwrite those bytes, so Commit asks a question naming 姓 and
    // keeps the table unchanged.
    const Outcome asked = doc.Commit(2, typed, shown);
    EXPECT_EQ(asked.question, Question::ReplacesUnshown);
    EXPECT_TRUE(asked.text.contains(QStringLiteral("姓")));
    EXPECT_FALSE(doc.CanUndo());
    // Answering replaceUnshown lets the same commit go through.
    EXPECT_TRUE(doc.Commit(2, typed, shown, {.replaceUnshown = true}).done);
}

} // namespace
