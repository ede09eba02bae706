// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/MainWindowFixture.h"


#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

namespace {

class UndoWindowTest : public MainWindowFixture {
protected:
    // Each test starts with the sample file open in a shown, active window, so that key shortcuts
    // such as Ctrl+Z reach the menu actions.
    void SetUp() override
    {
        // Runs first, because the base fixture creates the window used below.
        MainWindowFixture::SetUp();
        window->show();
        QApplication::setActiveWindow(window.get());
        Open(OfficerFile());
    }

    void Select(int slot)
    {
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, ListRowCenter(slot));
        // Checks that the click selected the intended row before a test relies on it.
        ASSERT_EQ(window->CurrentSlot(), slot);
    }

    // What the window shows of a slot: its fields, list row, roster entry, and the editor's 武力.
    struct Seen {
        OfficerRecord fields;
        QStringList row;
        QString roster;
        QString wuli;
        // The defaulted comparison covers all four members, so one EXPECT_EQ checks the table, the
        // list row, the roster entry and the editor together.
        bool operator==(const Seen&) const = default;
    };

    Seen SeenOf(int slot)
    {
        Seen seen{window->Table()[slot], ListRowCells(slot), {}, Control<QLineEdit>("Edit_Wuli")->text()};
        // Roster entries begin at index 650, so slot 1 is entry 651, the same number the command
        // line uses.
        seen.roster = Control<QComboBox>("ComboBox_Mother")->itemText(650 + slot);
        return seen;
    }

    // Xing changes both the list name and the roster entry; Wuli changes list column 3.
    void Commit(const char* xing, const char* wuli)
    {
        auto* edit = Control<QLineEdit>("Edit_Xing");
        edit->setText(QString::fromUtf8(xing));
        Control<QLineEdit>("Edit_Wuli")->setText(QString::fromLatin1(wuli));
        QTest::mouseClick(Control<QPushButton>("Btn_MConfirm"), Qt::LeftButton);
    }

    QAction* Action(const char* name) { return Control<QAction>(name); }
};

TEST_F(UndoWindowTest, EditMenuSitsBetweenFileAndPath)
{
    QStringList titles;
    for (QAction* menu : window->menuBar()->actions())
        titles << menu->text();
    EXPECT_EQ(titles, (QStringList{"文件(&F)", "编辑(&E)", "文字(&T)", "设置路径(&D)", "设置(&S)", "关于(&A)"}));
    EXPECT_EQ(Action("Menu_Undo")->text(), "撤销(&U)");
    EXPECT_EQ(Action("Menu_Undo")->shortcut(), QKeySequence("Ctrl+Z"));
    EXPECT_EQ(Action("Menu_Redo")->text(), "重做(&Y)");
    EXPECT_EQ(Action("Menu_Redo")->shortcut(), QKeySequence("Ctrl+Y"));
    // A fresh load leaves the undo stack empty.
    EXPECT_FALSE(Action("Menu_Undo")->isEnabled()) << "nothing to undo after a load";
}

// Slot 20 of the sample has no name, so the list and the roster show "新武将21" after a load,
// which a commit does not give back by itself.
TEST_F(UndoWindowTest, CtrlZPutsBackFieldsRowRosterAndEditorAndCtrlYRedoes)
{
    const int slot = 20;
    {
        // A byte past the biography's terminator, kept by nothing but undo.
        QFile file(OfficerFile());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.seek(kHeaderSize + slot * kRecordSize + InfoOf(Field::Story).offset + 100));
        // The file closes at the end of this block, before Open reads it again.
        ASSERT_EQ(file.write("q", 1), 1);
    }
    // Opened again, since SetUp loaded the file before the byte was written.
    Open(OfficerFile());
    Select(slot);
    const Seen before = SeenOf(slot);
    // Column 1 holds the name; the placeholder is numbered slot + 1.
    ASSERT_EQ(before.row[1], "新武将21");

    Commit("张", "90");
    const Seen after = SeenOf(slot);
    ASSERT_NE(after.fields, before.fields);
    ASSERT_EQ(after.row[3], "90");
    ASSERT_EQ(after.roster, "张");
    ASSERT_TRUE(Action("Menu_Undo")->isEnabled());

    auto* confirm = Control<QPushButton>("Btn_MConfirm");
    // Sent to the confirm button, so the shortcut, not a direct call, undoes the commit.
    QTest::keyClick(confirm, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(SeenOf(slot), before);
    // The byte past the terminator comes back, so undo restores the stored record and not a
    // re-encoding of its fields.
    EXPECT_EQ(window->Table()[slot].Bytes(Field::Story)[100], 'q');
    EXPECT_TRUE(Action("Menu_Redo")->isEnabled());

    QTest::keyClick(confirm, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(SeenOf(slot), after);
}

TEST_F(UndoWindowTest, UndoOfAnotherSlotLeavesTheEditorAlone)
{
    Select(1);
    Commit("刘", "91");
    const Seen slot1After = SeenOf(1);
    Select(2);
    const QString editorOfSlot2 = Control<QLineEdit>("Edit_Wuli")->text();

    // Undoes slot 1's commit while slot 2 is selected; the selection and slot 2's editor must
    // stay.
    window->Menu_UndoClick();
    EXPECT_NE(window->Table()[1], slot1After.fields);
    EXPECT_EQ(window->CurrentSlot(), 2);
    EXPECT_EQ(Control<QLineEdit>("Edit_Wuli")->text(), editorOfSlot2);
}

TEST_F(UndoWindowTest, UndoingBackToTheSavedStateClearsModifiedAndTypedEditsAreAskedAbout)
{
    Select(1);
    Commit("刘", "91");
    ASSERT_TRUE(window->IsModified());
    window->Menu_UndoClick();
    // The undo stack notices that it has returned to the state last loaded or saved.
    EXPECT_FALSE(window->IsModified()) << "the table is the file's again";
    window->Menu_RedoClick();
    EXPECT_TRUE(window->IsModified());

    // Typed but not committed.
    Control<QLineEdit>("Edit_Wuli")->setText("12");
    // The undo first asks about the typed edit; with no queued answer it is cancelled and the
    // stack is left alone.
    window->Menu_UndoClick(); // no answer queued: cancelled
    EXPECT_EQ(Control<QLineEdit>("Edit_Wuli")->text(), "12");
    EXPECT_TRUE(window->IsModified()) << "nothing was undone";
}

TEST_F(UndoWindowTest, ReloadEmptiesTheStack)
{
    Select(1);
    Commit("刘", "91");
    // Answers the unsaved-changes question that the reload asks.
    prompts.unsavedAnswers.push_back(Prompts::Answer::Discard);
    window->R1Click();
    EXPECT_FALSE(Action("Menu_Undo")->isEnabled());
    // With the stack emptied, this undo changes nothing.
    window->Menu_UndoClick();
    EXPECT_NE(ListCell(1, 3), "91") << "the reload's table stays";
}

// A swap changes two slots in one step: both rows and roster entries, and one undo for both.
TEST_F(UndoWindowTest, AStepOfSeveralSlotsIsUndoneAtOnce)
{
    const Seen first = SeenOf(0);
    const Seen last = SeenOf(109);
    // Swapped through the document, not the window, so the list, roster and undo stack must follow
    // the document.
    ASSERT_TRUE(window->Doc().Swap(0, 109).done);
    EXPECT_EQ(ListCell(0, 3), "0");
    EXPECT_EQ(ListCell(109, 1), QStringLiteral("赵飞 子翔"));
    // Index 759 = 650 + 109, slot 109's roster entry.
    EXPECT_EQ(Control<QComboBox>("ComboBox_Father")->itemText(759), "赵飞");
    window->Menu_UndoClick();
    EXPECT_EQ(SeenOf(0), first);
    EXPECT_EQ(SeenOf(109), last);
    // Both slots came back in a single undo step, so nothing is left to undo.
    EXPECT_FALSE(Action("Menu_Undo")->isEnabled());
}

} // namespace
