// SPDX-License-Identifier: GPL-3.0-or-later
// Window tests: typed edits are never dropped without a question, the editor shows only what the
// table holds, and the controls refuse or cut what the file cannot take, saying so.
#include "support/MainWindowFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>

namespace {

using Kind = RecordingPrompts::Shown::Kind;
using Answer = Prompts::Answer;

class EditSafetyWindowTest : public MainWindowFixture {
protected:
    // Officer numbers are 650 + slot, so Select(1) picks officer 651.
    void Select(int slot) { SelectOfficer(650 + slot); }

    QLineEdit* Edit(const char* name) const { return Control<QLineEdit>(name); }

    // Counts the prompts of one kind since prompts.shown was last cleared; tests clear it right
    // before the step they check.
    int Asked(Kind kind) const
    {
        return static_cast<int>(std::count_if(prompts.shown.begin(), prompts.shown.end(),
                                               [kind](const RecordingPrompts::Shown& s) { return s.kind == kind; }));
    }

    // Reads the file back from disk into a fresh table, so it shows what a save wrote rather than
    // what the window holds.
    std::uint16_t WuliOnDisk(int slot) const
    {
        OfficerTable table{};
        EXPECT_FALSE(ReadOfficerFile(OfficerFile(), table));
        return table[slot].Value(Field::Wuli);
    }
};

// 武力 of slot 1 is 35 in the sample; the player types 93 and then acts without committing.
TEST_F(EditSafetyWindowTest, ATypedValueIsAskedAboutBeforeEveryActionThatWouldDropIt)
{
    struct Action {
        const char* name;
        std::function<void()> act;
        // Whether the action went ahead, seen from outside.
        std::function<bool()> wentAhead;
    };
    // Each wentAhead looks for the action's own trace: save leaves a .bak beside the file, exit
    // hides the window, open asks for a file, reload leaves the editor disabled as after any load,
    // and a row change makes slot 9 current.
    const Action actions[] = {
        {"save", [this] { window->Menu_SaveClick(); },
         [this] { return QFileInfo(OfficerFile() + ".bak").exists(); }},
        {"exit", [this] { window->close(); }, [this] { return !window->isVisible(); }},
        {"open", [this] { window->Menu_OpenClick(); }, [this] { return Asked(Kind::OpenFile) > 0; }},
        {"reload", [this] { window->R1Click(); }, [this] { return !Edit("Edit_Wuli")->isEnabled(); }},
        {"another row", [this] { Select(9); }, [this] { return window->CurrentSlot() == 9; }},
    };
    // The sample's bytes are read once so that every round can restore them, undoing whatever an
    // earlier committed save wrote.
    QFile original(OfficerFile());
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray originalBytes = original.readAll();
    original.close();
    for (const Action& a : actions) {
        for (const Answer answer : {Answer::Commit, Answer::Discard, Answer::Cancel}) {
            SCOPED_TRACE(testing::Message() << a.name << ", answer " << static_cast<int>(answer));
            // Removing the backup first means the save round only sees a .bak made in this round.
            QFile::remove(OfficerFile() + ".bak");
            QFile file(OfficerFile());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(originalBytes);
            file.close();
            CreateWindow();
            Open(OfficerFile());
            window->show();
            Select(1);
            // Typed but not committed: slot 1's stored Wuli is still 35.
            Edit("Edit_Wuli")->setText("93");
            prompts.shown.clear();
            prompts.uncommittedAnswers = {answer};
            // An unsaved-changes question that follows a committed edit is answered Discard, so
            // exit, open and reload are not stopped by it.
            prompts.unsavedAnswers = {Answer::Discard};

            a.act();
            // Exactly one question about the typed value, whatever the answer.
            EXPECT_EQ(Asked(Kind::AskUncommitted), 1);
            EXPECT_EQ(a.wentAhead(), answer != Answer::Cancel);
            if (answer == Answer::Cancel) {
                EXPECT_EQ(Edit("Edit_Wuli")->text(), "93") << "the typed value stays";
                EXPECT_EQ(window->CurrentSlot(), 1);
            }
            // A commit stores 93; a discard or a cancel leaves the sample's 35.
            const std::uint16_t expected = answer == Answer::Commit ? 93 : 35;
            // The save round reads the disk; a reload takes the table from the file again, so only
            // the other actions that went ahead are checked in the table.
            if (std::string_view(a.name) == "save") {
                EXPECT_EQ(WuliOnDisk(1), expected);
            } else if (answer != Answer::Cancel && std::string_view(a.name) != "reload") {
                EXPECT_EQ(window->Table()[1].Value(Field::Wuli), expected);
            }
        }
    }
}

TEST_F(EditSafetyWindowTest, NothingIsAskedWhenTheControlsMatchTheSlot)
{
    Open(OfficerFile());
    window->show();
    Select(1);
    Select(1); // a second click on the shown officer keeps what is typed
    Edit("Edit_Wuli")->setText("93");
    Select(1);
    EXPECT_EQ(Edit("Edit_Wuli")->text(), "93");
    // Typing the stored 35 back makes the controls match the slot again, so saving, changing rows
    // and reloading ask nothing.
    Edit("Edit_Wuli")->setText("35");
    prompts.shown.clear();
    window->Menu_SaveClick();
    Select(9);
    window->R1Click();
    EXPECT_EQ(Asked(Kind::AskUncommitted), 0);
    EXPECT_EQ(Asked(Kind::AskUnsaved), 0);
}

// Random records hold what no control can show: skill bits without a box, choices past their
// list, relations past the roster. Showing them is no edit; typing is.
TEST_F(EditSafetyWindowTest, WalkingEveryRowOfARandomFileAsksNothingUntilSomethingIsTyped)
{
    WriteRandomOfficers(20261);
    Open(OfficerFile());
    window->show();
    prompts.shown.clear();
    // Merely showing each slot, whatever odd values it holds, must leave no uncommitted edit.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        Select(slot);
        ASSERT_EQ(window->CurrentSlot(), slot);
        EXPECT_FALSE(window->HasUncommittedEdits()) << slot;
    }
    Select(0);
    // Reverting, a cancelled export and a reload also ask nothing while the controls match.
    window->Btn_MCancelClick();
    window->Menu_ExportClick(); // the save dialog is cancelled
    window->R1Click();
    EXPECT_EQ(Asked(Kind::AskUncommitted), 0);

    Select(7);
    Edit("Edit_Wuli")->setText("93");
    // Leaving slot 7 with a typed value asks once; the answer recorded here cancels, so slot 7
    // stays current.
    Select(8);
    EXPECT_EQ(Asked(Kind::AskUncommitted), 1);
    EXPECT_EQ(window->CurrentSlot(), 7) << "cancelled";
}

TEST_F(EditSafetyWindowTest, AfterALoadTheEditorShowsNoOfficerAndItsButtonsSayWhy)
{
    Open(OfficerFile());
    Select(5);
    ASSERT_TRUE(Edit("Edit_Wuli")->isEnabled());
    // A load clears the selection, so every control is disabled and emptied.
    window->R1Click();
    for (const char* name : {"Edit_Wuli", "Edit_Xing", "Memo_Story", "ComboBox_Type", "ComboBox_Father", "CB_S07"}) {
        SCOPED_TRACE(name);
        auto* control = Control<QWidget>(name);
        EXPECT_FALSE(control->isEnabled());
    }
    EXPECT_TRUE(Edit("Edit_Wuli")->text().isEmpty()) << "not the previous officer's value";
    EXPECT_EQ(Control<QComboBox>("ComboBox_Type")->currentIndex(), -1);

    const OfficerTable before = window->Table();
    prompts.shown.clear();
    // With no officer shown, confirm and cancel each only say to pick one first; neither touches
    // the table nor fills the editor with slot 0.
    window->Btn_MConfirmClick();
    window->Btn_MCancelClick();
    EXPECT_EQ(prompts.Texts(), QStringList({"请先在左边的列表中选择一名武将。", "请先在左边的列表中选择一名武将。"}));
    EXPECT_TRUE(window->Table() == before);
    EXPECT_TRUE(Edit("Edit_Wuli")->text().isEmpty()) << "撤销修改 does not show slot 0";
}

TEST_F(EditSafetyWindowTest, OnlyACommitThatChangesTheTableMarksTheFileModified)
{
    Open(OfficerFile());
    Select(1);
    // Confirming unchanged controls leaves the file unmodified.
    window->Btn_MConfirmClick();
    EXPECT_FALSE(window->IsModified());
    Edit("Edit_Wuli")->setText("035");
    // 035 parses to the stored 35, so the commit changes nothing, and the editor rewrites the text
    // as 35.
    window->Btn_MConfirmClick();
    EXPECT_FALSE(window->IsModified()) << "035 is the stored 35";
    EXPECT_EQ(Edit("Edit_Wuli")->text(), "35") << "the editor shows what is stored";
    Edit("Edit_Wuli")->setText("36");
    window->Btn_MConfirmClick();
    EXPECT_TRUE(window->IsModified());
    Edit("Edit_Wuli")->setText("35");
    // Modified follows the table against the file, not the count of commits: going back to 35
    // clears it.
    window->Btn_MConfirmClick();
    EXPECT_FALSE(window->IsModified()) << "back to what the file holds";
}

TEST_F(EditSafetyWindowTest, ARefusedValueNamesItsFieldAndTakesTheFocus)
{
    Open(OfficerFile());
    window->show();
    Select(1);
    const OfficerTable before = window->Table();
    struct Case {
        const char* control;
        QString typed;
        QString message;
    } const cases[] = {
        {"Edit_Wuli", "abc", "武力：'abc' is not a valid integer value.\n请输入 0 到 65535 之间的整数，可以留空表示不改动。"},
        {"Edit_DeadYear", "70000", "死亡年：数值 70000 超出范围，应在 0 到 65535 之间。"},
        {"Memo_Story", "😀", "“列传”中有 GBK 无法表示的字符，请删去后再确认修改。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        // Each case starts from the stored slot, so an earlier case's text does not linger.
        window->Btn_MCancelClick(); // the slot as stored again
        // The story is a QPlainTextEdit, so it is found apart from the line edits.
        if (auto* memo = window->findChild<QPlainTextEdit*>(c.control))
            memo->setPlainText(c.typed);
        else
            Edit(c.control)->setText(c.typed);
        // Focus is moved away first, so the refusal itself must bring focus back to the faulty
        // control.
        Edit("Edit_Meili")->setFocus();
        prompts.shown.clear();
        window->Btn_MConfirmClick();
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(prompts.shown[0].text, c.message);
        EXPECT_EQ(window->focusWidget(), window->findChild<QWidget*>(c.control));
        if (auto* edit = window->findChild<QLineEdit*>(c.control)) {
            // A line edit also has its whole text selected for retyping.
            EXPECT_EQ(edit->selectedText(), c.typed);
        }
        // A refused commit stores nothing.
        EXPECT_TRUE(window->Table() == before);
    }
}

TEST_F(EditSafetyWindowTest, TheWheelChangesOnlyAFocusedListAndDeleteClearsAChoice)
{
    Open(OfficerFile());
    window->show();
    Select(8); // 杨谦: type 0, 平凡
    auto* type = Control<QComboBox>("ComboBox_Type");
    ASSERT_EQ(type->currentIndex(), 0);
    List()->setFocus();
    const QPointF at(type->width() / 2.0, type->height() / 2.0);
    // An angle delta of -120 is one notch down; it reaches the closed type list while the officer
    // list has focus and must not change it.
    QWheelEvent notch(at, type->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(type, &notch);
    EXPECT_EQ(type->currentIndex(), 0) << "a stray wheel over a closed list";

    type->setFocus();
    // Delete on a focused choice list clears it to index -1, which a commit stores as kNoType.
    QTest::keyClick(type, Qt::Key_Delete);
    EXPECT_EQ(type->currentIndex(), -1);
    window->Btn_MConfirmClick();
    EXPECT_EQ(window->Table()[8].Value(Field::Type), kNoType);
}

TEST_F(EditSafetyWindowTest, APasteOverTheLimitKeepsWhatFitsAndSaysSo)
{
    Open(OfficerFile());
    window->show();
    Select(1);
    QLineEdit* xing = Edit("Edit_Xing");
    xing->setFocus();
    xing->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("张飞关羽"));
    // The surname holds 4 bytes and each of these characters takes 2 in GBK, so only the first two
    // are kept and a tooltip says why.
    xing->paste();
    EXPECT_EQ(xing->text(), QStringLiteral("张飞"));
    EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("“姓”最多 4 字节"))) << QToolTip::text().toStdString();

    auto* memo = Control<QPlainTextEdit>("Memo_Story");
    memo->setFocus();
    memo->selectAll();
    QApplication::clipboard()->setText(QString(100, u'史'));
    // 100 characters would be 200 bytes; 75 fit in 150, and the stored story measured up to its
    // terminating zero is those 150 bytes.
    memo->paste();
    EXPECT_EQ(memo->toPlainText(), QString(75, u'史')) << "150 bytes";
    window->Btn_MConfirmClick();
    EXPECT_EQ(std::string_view(window->Table()[1].Bytes(Field::Story).data()).size(), 150u);
}

TEST_F(EditSafetyWindowTest, ACharacterTheGameLacksCannotBeTypedOrPasted)
{
    Open(OfficerFile());
    window->show();
    Select(1);
    QLineEdit* ming = Edit("Edit_Ming");
    ming->setFocus();
    ming->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("涿鹿"));
    // 涿 cannot be written, so only 鹿 of the pasted pair is kept, with a tooltip naming the refused
    // character.
    ming->paste();
    EXPECT_EQ(ming->text(), QStringLiteral("鹿"));
    EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("“涿”无法写入游戏的文件"))) << QToolTip::text().toStdString();

    // The reading is carried as it is: any GBK character goes there.
    Edit("Edit_Yin")->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("涿"));
    Edit("Edit_Yin")->paste();
    EXPECT_EQ(Edit("Edit_Yin")->text(), QStringLiteral("涿"));
}

TEST_F(EditSafetyWindowTest, TypingFindsAPersonInARelationList)
{
    Open(OfficerFile());
    window->show();
    Select(1);
    auto* father = Control<QComboBox>("ComboBox_Father");
    father->setFocus();
    father->lineEdit()->selectAll();
    // Chinese comes through the input method, which the box takes.
    ASSERT_TRUE(father->lineEdit()->testAttribute(Qt::WA_InputMethodEnabled));
    // Sending an input-method commit string types 张 into the box's line edit.
    QInputMethodEvent typed;
    typed.setCommitString(QStringLiteral("张"));
    QApplication::sendEvent(father->lineEdit(), &typed);
    QAbstractItemView* popup = father->completer()->popup();
    ASSERT_TRUE(popup->isVisible());
    ASSERT_GT(popup->model()->rowCount(), 1);
    // Every suggestion shown contains the typed 张.
    for (int row = 0; row < popup->model()->rowCount(); ++row)
        EXPECT_TRUE(popup->model()->index(row, 0).data().toString().contains(u'张'));
    // Down then Return picks a suggestion from the popup.
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Return);
    const int chosen = father->currentIndex();
    ASSERT_GE(chosen, 0);
    EXPECT_TRUE(father->itemText(chosen).contains(u'张'));
    // The tooltip repeats the chosen entry's full text.
    EXPECT_EQ(father->toolTip(), father->itemText(chosen));
    // Entry 860 is the 无 choice, and the commit below stores the chosen index itself as Father.
    EXPECT_EQ(father->itemText(860), QStringLiteral("无"));
    window->Btn_MConfirmClick();
    EXPECT_EQ(window->Table()[1].Value(Field::Father), chosen);
}

TEST_F(EditSafetyWindowTest, TheNameColumnFitsTheLongestName)
{
    Open(OfficerFile());
    window->show();
    QTreeView* list = List();
    int widest = 0;
    // widest is the pixel width of the longest name in column 1, measured with the list's own
    // font.
    for (int row = 0; row < ListRowCount(); ++row)
        widest = std::max(widest, list->fontMetrics().horizontalAdvance(ListCell(row, 1)));
    EXPECT_GT(list->columnWidth(1), widest);
}

// A text whose kanji come in as "? " loses them when it is changed: the player is asked first.
TEST_F(EditSafetyWindowTest, ChangingATextThatHoldsUnshownKanjiAsksFirst)
{
    QFile file(OfficerFile());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    const char masaki[] = {'\x96', '\x8F', '\x96', '\xD8', '\0'}; // 柾木
    // Slot 3's record begins at 4 + 260 * 3 = 784; the five bytes put at 0x51 in it are what
    // Edit_Xing then shows.
    bytes.replace(4 + 260 * 3 + 0x51, 5, masaki, 5);
    file.seek(0);
    file.write(bytes);
    file.close();

    Open(OfficerFile());
    Select(3);
    // The first character has no display form and shows as "? ", while 木 shows as itself.
    EXPECT_EQ(Edit("Edit_Xing")->text(), QStringLiteral("? 木"));
    Edit("Edit_Zi")->setText(QStringLiteral("子"));
    window->Btn_MConfirmClick();
    // Changing only Zi leaves the surname's hidden kanji alone, so nothing is asked.
    EXPECT_EQ(Asked(Kind::Confirm), 0) << "the surname is not touched";

    Edit("Edit_Xing")->setText(QStringLiteral("? 林"));
    // A refused answer leaves the stored surname as it was before this commit.
    prompts.confirmAnswers = {false};
    window->Btn_MConfirmClick();
    EXPECT_EQ(Asked(Kind::Confirm), 1);
    EXPECT_EQ(std::string_view(window->Table()[3].Bytes(Field::Xing).data()), "? \xC4\xBE") << "nothing stored";
    // Accepting stores the typed text, its "? " included.
    prompts.confirmAnswers = {true};
    window->Btn_MConfirmClick();
    EXPECT_EQ(std::string_view(window->Table()[3].Bytes(Field::Xing).data()), "? \xC1\xD6");
}

// A text retyped without "? " replaces the kanji with what was typed, and one put back to the
// file's own text keeps them: neither puts a "? " into the file, so neither asks.
TEST_F(EditSafetyWindowTest, RetypingATextThatHoldsUnshownKanjiAsksNothing)
{
    const QByteArray zi("\x96\x8F\x96\xD8\0", 5);              // 柾木
    const QByteArray story("\x96\x8F\x96\xD8\r\nabc\0", 10);  // 柾木, a line break, abc
    QFile file(OfficerFile());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // Zi goes at 0x5B and the story at 0x6B in slot 3's record, each ending in its zero byte.
    bytes.replace(4 + 260 * 3 + 0x5B, zi.size(), zi);
    bytes.replace(4 + 260 * 3 + 0x6B, story.size(), story);
    file.seek(0);
    file.write(bytes);
    file.close();

    Open(OfficerFile());
    Select(3);
    auto* memo = Control<QPlainTextEdit>("Memo_Story");
    ASSERT_EQ(Edit("Edit_Zi")->text(), QStringLiteral("? 木"));
    // The file's CR LF shows as a single line break.
    ASSERT_EQ(memo->toPlainText(), QStringLiteral("? 木\nabc"));
    Edit("Edit_Zi")->setText(QStringLiteral("子木"));
    memo->setPlainText(QStringLiteral("新的列传"));
    prompts.shown.clear();
    // Both texts were retyped without "? ", so they replace the kanji and no question comes.
    window->Btn_MConfirmClick();
    EXPECT_EQ(std::string_view(window->Table()[3].Bytes(Field::Zi).data()), "\xD7\xD3\xC4\xBE");
    EXPECT_EQ(std::string_view(window->Table()[3].Bytes(Field::Story).data()), "\xD0\xC2\xB5\xC4\xC1\xD0\xB4\xAB");

    Edit("Edit_Zi")->setText(QStringLiteral("? 木"));
    memo->setPlainText(QStringLiteral("? 木\nabc"));
    window->Btn_MConfirmClick();
    EXPECT_TRUE(prompts.shown.empty()) << prompts.Texts().join(u'|').toStdString();
    window->Menu_SaveClick();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    // The saved Zi and story match the bytes first written, hidden kanji and CR LF included.
    EXPECT_EQ(saved.mid(4 + 260 * 3 + 0x5B, zi.size()), zi) << "the file's kanji";
    EXPECT_EQ(saved.mid(4 + 260 * 3 + 0x6B, story.size()), story);
}

} // namespace
