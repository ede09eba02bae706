// SPDX-License-Identifier: GPL-3.0-or-later
// Window tests: the texts in the game's own characters (文字 > 原文), switching between the two
// modes, and 文件 > 最近打开.
#include "support/FileBytes.h"
#include "support/MainWindowFixture.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QToolTip>

namespace {

using Kind = RecordingPrompts::Shown::Kind;

// Field offsets within a record, passed to At together with a slot.
constexpr int kXing = 0x51, kMing = 0x56, kZi = 0x5B, kWuli = 0x18;
constexpr int kKanji = 30; // an empty slot of the sample, given names only the game's code holds
constexpr int kZhang = 31; // 張

class TextModeWindowTest : public MainWindowFixture {
protected:
    // The sample file is rewritten with the names below. The bytes are kept in file as the content
    // that a save must leave unchanged.
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        file = Bytes(OfficerFile());
        file.replace(At(kKanji, kXing), 5, QByteArray("\x92\xD2\x94\xA8\0", 5)); // 辻畑
        file.replace(At(kKanji, kMing), 5, QByteArray("\x88\xAA\x8F\x48\0", 5)); // 穐秋
        file.replace(At(kKanji, kZi), 5, QByteArray("\xE2\x73\x96\x8F\0", 5));   // 龝柾
        file.replace(At(kZhang, kXing), 5, QByteArray("\x92\xA3\0\0\0", 5));     // 張
        Write(OfficerFile(), file);
    }

    QAction* Action(const char* name) const { return Control<QAction>(name); }

    // The row of a slot in a window's list (a window of its own, or the fixture's), invalid
    // when the slot is not listed.
    static QModelIndex Row(TForm_Main& w, int slot)
    {
        const QAbstractItemModel* rows = w.findChild<QTreeView*>("ListView_SelPrsn")->model();
        for (int row = 0; row < rows->rowCount(); ++row)
            if (rows->index(row, 0).data(OfficerListModel::kSlotRole).toInt() == slot)
                return rows->index(row, 0);
        return {};
    }

    static QString NameOnList(TForm_Main& w, int slot) { return Row(w, slot).siblingAtColumn(1).data().toString(); }

    // The assert returns only from this helper, so a failed select still lets the calling test go
    // on.
    static void Select(TForm_Main& w, int slot)
    {
        w.findChild<QTreeView*>("ListView_SelPrsn")->setCurrentIndex(Row(w, slot));
        ASSERT_EQ(w.CurrentSlot(), slot);
    }

    QLineEdit* Edit(const char* name) const { return Control<QLineEdit>(name); }

    QByteArray file;
};

// The menu holds exactly these two actions in this order, with simplified checked by default.
TEST_F(TextModeWindowTest, TheTextMenuOffersTheTwoModesSimplifiedFirst)
{
    EXPECT_EQ(Control<QMenu>("Menu_Text")->actions(),
              (QList<QAction*>{Action("Menu_TextSimplified"), Action("Menu_TextOriginal")}));
    EXPECT_TRUE(Action("Menu_TextSimplified")->isChecked());
    EXPECT_FALSE(Action("Menu_TextOriginal")->isChecked());
    EXPECT_EQ(Action("Menu_TextOriginal")->text(), QStringLiteral("原文（游戏字形）"));
}

// The list, the editor and the relation lists show the file's own characters, the game's
// persons by their Japanese names; a save changes no byte.
TEST_F(TextModeWindowTest, InTheGamesCharactersEveryKanjiShowsAndASaveChangesNoByte)
{
    // The mode is chosen before opening, so the file is read in the game's characters from the
    // start.
    Action("Menu_TextOriginal")->trigger();
    EXPECT_TRUE(Action("Menu_TextOriginal")->isChecked());
    Open(OfficerFile());
    ASSERT_EQ(window->FileName(), OfficerFile());
    EXPECT_EQ(NameOnList(*window, kKanji), QStringLiteral("辻畑穐秋 龝柾"));
    EXPECT_EQ(NameOnList(*window, 40), QStringLiteral("新武将41"));
    Select(*window, kKanji);
    EXPECT_EQ(Edit("Edit_Xing")->text(), QStringLiteral("辻畑"));
    EXPECT_EQ(Edit("Edit_Ming")->text(), QStringLiteral("穐秋"));
    EXPECT_EQ(Edit("Edit_Zi")->text(), QStringLiteral("龝柾"));
    auto* father = Control<QComboBox>("ComboBox_Father");
    EXPECT_EQ(father->itemText(614), QStringLiteral("劉備"));
    EXPECT_EQ(father->itemText(650 + kKanji), QStringLiteral("辻畑穐秋"));

    // Saving in the original mode must write back the same bytes that were read.
    window->Menu_SaveClick();
    EXPECT_EQ(Bytes(OfficerFile()), file);

    // Switching with no edits asks nothing and redraws the lists in simplified characters.
    Action("Menu_TextSimplified")->trigger();
    EXPECT_EQ(father->itemText(614), QStringLiteral("刘备"));
    EXPECT_EQ(NameOnList(*window, kZhang), QStringLiteral("张 "));
    window->Menu_SaveClick();
    EXPECT_EQ(Bytes(OfficerFile()), file) << "back in simplified, still no byte changed";
}

TEST_F(TextModeWindowTest, TypingTakesTheGamesCharactersOnlyAndWritesTheirCodes)
{
    Action("Menu_TextOriginal")->trigger();
    Open(OfficerFile());
    window->show();
    Select(*window, kZhang);
    QLineEdit* xing = Edit("Edit_Xing");
    xing->setFocus();
    xing->selectAll();
    // Inserting 辻 replaces the selected surname. 刘 is then refused, and the note shows as a
    // tooltip.
    xing->insert(QStringLiteral("辻"));
    xing->insert(QStringLiteral("刘"));
    EXPECT_EQ(xing->text(), QStringLiteral("辻"));
    EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("“刘”无法写入游戏的文件"))) << QToolTip::text().toStdString();
    window->Btn_MConfirmClick();
    window->Menu_SaveClick();
    QByteArray expected = file;
    // Only the surname field of slot 31 changes, to the code bytes of the new name padded with
    // zeros.
    expected.replace(At(kZhang, kXing), 5, QByteArray("\x92\xD2\0\0\0", 5));
    EXPECT_EQ(Bytes(OfficerFile()), expected);
    EXPECT_EQ(NameOnList(*window, kZhang), QStringLiteral("辻 "));
}

// Typed edits are asked about as before any step that redraws the editor; committed ones must
// be saved first, since the table is read again from the file. Cancel keeps everything.
TEST_F(TextModeWindowTest, SwitchingAsksAboutEditsAndCancelKeepsEverything)
{
    Open(OfficerFile());
    Select(*window, 2);
    // The value is typed but not committed. No answer is queued, and the switch does not take
    // place.
    Edit("Edit_Wuli")->setText("77");
    Action("Menu_TextOriginal")->trigger();
    ASSERT_FALSE(prompts.shown.empty());
    EXPECT_EQ(prompts.shown.back().kind, Kind::AskUncommitted);
    EXPECT_EQ(window->Doc().Mode(), TextMode::Simplified);
    EXPECT_TRUE(Action("Menu_TextSimplified")->isChecked());
    EXPECT_FALSE(Action("Menu_TextOriginal")->isChecked());
    EXPECT_EQ(Edit("Edit_Wuli")->text(), "77");

    // After committing, the switch needs the unsaved file to be saved first. No confirmation is
    // queued yet, so nothing is saved or switched.
    prompts.uncommittedAnswers.push_back(Prompts::Answer::Commit);
    Action("Menu_TextOriginal")->trigger();
    EXPECT_EQ(prompts.shown.back().kind, Kind::Confirm);
    EXPECT_TRUE(prompts.shown.back().text.contains(QStringLiteral("尚未保存"))) << prompts.shown.back().text.toStdString();
    EXPECT_EQ(window->Doc().Mode(), TextMode::Simplified);
    EXPECT_TRUE(window->IsModified());
    EXPECT_TRUE(Action("Menu_Undo")->isEnabled()) << "the edit can still be taken back";
    EXPECT_EQ(Bytes(OfficerFile()), file);

    // Confirming saves the file and then switches, and the undo history no longer marks the
    // document as modified.
    prompts.confirmAnswers.push_back(true);
    Action("Menu_TextOriginal")->trigger();
    EXPECT_EQ(window->Doc().Mode(), TextMode::Original);
    EXPECT_TRUE(Action("Menu_TextOriginal")->isChecked());
    EXPECT_FALSE(window->IsModified());
    QByteArray expected = file;
    // The committed 77 is stored as two bytes, low byte first.
    expected[At(2, kWuli)] = 77;
    expected[At(2, kWuli) + 1] = 0;
    EXPECT_EQ(Bytes(OfficerFile()), expected) << "saved, then switched";
    EXPECT_EQ(window->CurrentSlot(), 2) << "the officer on show stays";
    EXPECT_EQ(Edit("Edit_Wuli")->text(), "77");
    EXPECT_FALSE(window->HasUncommittedEdits());

    // A new window is built from the same environment, and it starts in the remembered mode.
    CreateWindow(); // the program started again
    EXPECT_EQ(window->Doc().Mode(), TextMode::Original) << "the choice is remembered";
    EXPECT_TRUE(Action("Menu_TextOriginal")->isChecked());
    EXPECT_EQ(Control<QComboBox>("ComboBox_Father")->itemText(614), QStringLiteral("劉備"));
}

// A window in simplified mode and one in the game's characters: an officer copied in one and
// pasted in the other keeps the bytes of its texts, and the rows for a spreadsheet are in the
// copying window's characters.
TEST_F(TextModeWindowTest, OfficersCopiedInOneModeArePastedInTheOtherWithTheirBytes)
{
    const QString copy = game.filePath("copy/TPERSON.S10");
    ASSERT_TRUE(QDir().mkpath(game.filePath("copy")));
    Write(copy, file);
    // A second window is built on the same environment and opens the copy, while the fixture's
    // window uses the game's characters.
    auto simplified = std::make_unique<TForm_Main>(*env);
    ASSERT_TRUE(simplified->OpenFile(copy));
    Action("Menu_TextOriginal")->trigger();
    Open(OfficerFile());

    Select(*simplified, kKanji);
    // The list has focus, so Copy takes the selected officers.
    simplified->findChild<QTreeView*>("ListView_SelPrsn")->setFocus();
    simplified->Menu_CopyClick();
    Select(*window, 40);
    window->Menu_PasteClick();
    window->Menu_SaveClick();
    QByteArray expected = file;
    // The pasted slot takes the copied slot's 260 bytes starting at its record, unchanged.
    expected.replace(At(40, 0), 260, file.mid(At(kKanji, 0), 260));
    EXPECT_EQ(Bytes(OfficerFile()), expected);
    EXPECT_EQ(NameOnList(*window, 40), QStringLiteral("辻畑穐秋 龝柾"));

    window->Menu_CopyClick();
    // Rows copied in the original mode put the game's characters in the clipboard text.
    EXPECT_TRUE(QApplication::clipboard()->text().contains(QStringLiteral("辻畑"))) << QApplication::clipboard()->text().toStdString();
    Select(*simplified, 41);
    simplified->Menu_PasteClick();
    simplified->Menu_SaveClick();
    QByteArray expectedCopy = file;
    expectedCopy.replace(At(41, 0), 260, file.mid(At(kKanji, 0), 260));
    EXPECT_EQ(Bytes(copy), expectedCopy) << "and back, from the game's characters";
}

TEST_F(TextModeWindowTest, TheRecentMenuListsTheLastFilesAndOpensThem)
{
    const QString second = game.filePath("second/TPERSON.S10");
    ASSERT_TRUE(QDir().mkpath(game.filePath("second")));
    Write(second, file);
    Open(OfficerFile());
    Open(second);
    ASSERT_EQ(window->FileName(), second);

    CreateWindow(); // the program started again
    EXPECT_TRUE(window->FileName().isEmpty()) << "nothing is opened by itself";
    auto* menu = Control<QMenu>("Menu_Recent");
    ASSERT_EQ(menu->actions().size(), 2);
    // Entries are numbered with an accelerator prefix, newest first, in native separators.
    EXPECT_EQ(menu->actions()[0]->text(), "&1 " + QDir::toNativeSeparators(second));
    EXPECT_EQ(menu->actions()[1]->text(), "&2 " + QDir::toNativeSeparators(OfficerFile()));
    EXPECT_TRUE(menu->actions()[0]->isEnabled());

    ASSERT_TRUE(QFile::remove(second));
    // Emitting aboutToShow refreshes the entries. A file that no longer exists stays listed but
    // disabled.
    emit menu->aboutToShow();
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_FALSE(menu->actions()[0]->isEnabled()) << "a file that is gone";
    EXPECT_TRUE(menu->actions()[1]->isEnabled());

    menu->actions()[1]->trigger();
    EXPECT_EQ(window->FileName(), OfficerFile());
    // The file opens in the remembered simplified mode, so slot 31 shows the simplified surname.
    EXPECT_EQ(NameOnList(*window, kZhang), QStringLiteral("张 "));
}

} // namespace
