// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/MainWindowFixture.h"

#include "help/TForm_Help.h"

#include <QPushButton>
#include <QTreeView>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace {

using Kind = RecordingPrompts::Shown::Kind;

// Adds nothing: the tests use MainWindowFixture's window, recording prompts and helpers as they
// are.
class MainWindowTest : public MainWindowFixture {};

TEST_F(MainWindowTest, StartsEmptyWithThePlaceholderAndTheFocusInTheFirstSearchBox)
{
    // The window is shown and activated so the visibility and focus checks see a live window. A
    // hidden window reports every child as not visible.
    window->show();
    QApplication::setActiveWindow(window.get());
    EXPECT_EQ(ListRowCount(), 0);
    EXPECT_FALSE(Control<QLabel>("Image_Face")->isVisible());
    EXPECT_TRUE(Control<QLabel>("Image_NoFace")->isVisible());
    EXPECT_FALSE(Control<QLabel>("Image_NoFace")->pixmap().isNull());
    // Initial focus is on the first search box, which is also where kTabOrder below begins.
    EXPECT_EQ(QApplication::focusWidget(), Control<QLineEdit>("Edit_STongshuai"));
    EXPECT_EQ(window->centralWidget()->size(), QSize(778, 492));
    // Both face archives open at start without any prompt.
    EXPECT_TRUE(window->Faces().IsOpen());
    EXPECT_TRUE(window->AddFaces().IsOpen());
    EXPECT_TRUE(prompts.shown.empty());
    // Every combo box has no current item until an officer is selected.
    for (QComboBox* box : window->findChildren<QComboBox*>())
        EXPECT_EQ(box->currentIndex(), -1) << "no officer shown yet: " << box->objectName().toStdString();
}

TEST_F(MainWindowTest, OpenCancelledChangesNothing)
{
    // No open-file answer is queued, so the dialog counts as cancelled. It is still recorded, with
    // a text that names TPERSON.S10.
    window->Menu_OpenClick();
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].kind, Kind::OpenFile);
    EXPECT_TRUE(prompts.shown[0].text.contains("TPERSON.S10"));
    EXPECT_TRUE(window->FileName().isEmpty());
    EXPECT_EQ(ListRowCount(), 0);
}

TEST_F(MainWindowTest, ReloadAndSaveWithoutAFileSayTheirMessageThenOfferOpen)
{
    // Each case pairs a command, called through a member-function pointer, with the message it
    // must show before offering the open dialog.
    struct Case {
        const char* name;
        void (TForm_Main::*command)();
        QString message;
    };
    const Case cases[] = {
        {"reload", &TForm_Main::R1Click, QStringLiteral("请先打开一个存档文件！")},
        {"save", &TForm_Main::Menu_SaveClick, QStringLiteral("请先打开新武将登陆文件！")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing first keeps each case's two prompts apart from those of the case before.
        prompts.shown.clear();
        (window.get()->*c.command)();
        // Exactly two prompts: the message, then the open dialog. With no queued answer, that
        // dialog opens nothing.
        ASSERT_EQ(prompts.shown.size(), 2u);
        EXPECT_EQ(prompts.shown[0], (RecordingPrompts::Shown{Kind::Message, c.message, {}}));
        EXPECT_EQ(prompts.shown[1].kind, Kind::OpenFile);
        EXPECT_TRUE(window->FileName().isEmpty());
    }
}

TEST_F(MainWindowTest, OpenFillsTheListAndTheRoster)
{
    Open(OfficerFile());
    EXPECT_EQ(window->FileName(), OfficerFile());
    ASSERT_EQ(ListRowCount(), 110);
    EXPECT_EQ(ListCell(0, 0), "650");
    EXPECT_EQ(ListCell(0, 1), QStringLiteral("赵飞 子翔"));
    EXPECT_EQ(ListCell(0, 3), "92");
    EXPECT_EQ(ListCell(109, 1), QStringLiteral("新武将110"));
    EXPECT_TRUE(SelectedListNumbers().isEmpty());
    for (const char* box : {"ComboBox_Father", "ComboBox_Mother", "ComboBox_Another", "ComboBox_Xiangxing"}) {
        EXPECT_EQ(Control<QComboBox>(box)->itemText(650), QStringLiteral("赵飞")) << box;
        EXPECT_EQ(Control<QComboBox>(box)->count(), 861) << box;
    }
}

TEST_F(MainWindowTest, AFailedLoadKeepsThePreviousFileAndItsOfficers)
{
    Open(OfficerFile());
    // A 100-byte file in the temporary game directory is too short to load as an officer file.
    const QString shortFile = game.filePath("short.s10");
    {
        QFile f(shortFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(100, 'x'));
    }
    prompts.shown.clear();
    Open(shortFile);
    // The first prompt is the open dialog answered with the short file; the second is the load
    // error naming its path.
    ASSERT_EQ(prompts.shown.size(), 2u);
    EXPECT_EQ(prompts.shown[1].kind, Kind::Error);
    EXPECT_TRUE(prompts.shown[1].text.contains(shortFile));
    // Nothing of the failed load is applied: the file name, the list and the table still come from
    // the first file.
    EXPECT_EQ(window->FileName(), OfficerFile());
    EXPECT_EQ(ListCell(0, 1), QStringLiteral("赵飞 子翔"));
    EXPECT_EQ(window->Table()[0].Value(Field::Wuli), 92);
}

TEST_F(MainWindowTest, CtrlXInsideAnEditBoxClosesTheWindow)
{
    window->show();
    QApplication::setActiveWindow(window.get());
    // Ctrl+X goes to a line edit with all its text selected, where it would cut. The window's
    // shortcut must take it instead.
    auto* edit = Control<QLineEdit>("Edit_Wuli");
    edit->setFocus();
    edit->setText("12");
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(edit->text(), "12") << "nothing was cut";
    // Closing the window also closes the face archives.
    EXPECT_FALSE(window->Faces().IsOpen()) << "closing closes the archives";
}

TEST_F(MainWindowTest, CtrlHInsideAnEditBoxOpensTheAboutBox)
{
    window->show();
    QApplication::setActiveWindow(window.get());
    auto* edit = Control<QLineEdit>("Edit_Xing");
    edit->setFocus();
    edit->setText("AB");
    QString seen;
    // The callback gets the modal dialog the key press opens, records its class name and closes
    // it, so the modal loop ends and keyClick returns.
    const auto watch = WhenModal([&seen](QWidget* modal) {
        seen = modal->metaObject()->className();
        modal->close();
    });
    QTest::keyClick(edit, Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(seen, "TForm_Help");
    // Unchanged text shows the key opened the about box and did not reach the edit as a deletion.
    EXPECT_EQ(edit->text(), "AB") << "no character was deleted";
    EXPECT_TRUE(window->isVisible());
}

TEST_F(MainWindowTest, TheDirectoryCommandReopensOrClosesTheArchivesAndCancelChangesNothing)
{
    const QString dir = game.path();
    // This chooser answers the install-directory dialog by filling in the game directory and
    // accepting.
    chooser = [dir](TForm_InstallDir& d) {
        d.InstallPath = dir;
        d.accept();
    };
    CreateWindow(); // a window whose chooser answers the game directory
    window->FormClose(); // closes the archives
    prompts.shown.clear();
    // With the archives closed, the command reopens both from the chosen directory without any
    // prompt.
    window->X1Click();
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_TRUE(window->Faces().IsOpen());
    EXPECT_TRUE(window->AddFaces().IsOpen());

    // Three ways to dismiss the dialog without choosing: its Cancel button, Escape and closing the
    // window. Each must leave the open archives open and show nothing.
    const std::pair<const char*, std::function<void(TForm_InstallDir&)>> cancels[] = {
        {"cancel_button", [](TForm_InstallDir& d) { d.Btn_Cancel->click(); }},
        {"escape", [](TForm_InstallDir& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"title_bar", [](TForm_InstallDir& d) { d.close(); }},
    };
    for (const auto& [name, cancel] : cancels) {
        SCOPED_TRACE(name);
        chooser = cancel;
        window->X1Click();
        EXPECT_TRUE(prompts.shown.empty());
        EXPECT_TRUE(window->Faces().IsOpen()) << "the open archives stay open";
        EXPECT_TRUE(window->AddFaces().IsOpen());
    }

    // Only OK with no folder chosen closes them.
    chooser = [](TForm_InstallDir& d) {
        // OK with no folder selected in the tree is the one answer that closes the archives, with
        // a message that faces may not show.
        d.ShellTreeView_InstallDir->selectionModel()->clearSelection();
        d.Btn_OkClick();
    };
    window->X1Click();
    EXPECT_EQ(prompts.Texts(), QStringList{QStringLiteral("无法定位安装路径,可能无法显示头像!")});
    EXPECT_FALSE(window->Faces().IsOpen());
    EXPECT_FALSE(window->AddFaces().IsOpen());
}

TEST_F(MainWindowTest, UnsavedEditsAreAskedAboutBeforeTheyAreDropped)
{
    Open(OfficerFile());
    SelectListRow(1);
    Control<QLineEdit>("Edit_Wuli")->setText("90");
    window->Btn_MConfirmClick();
    ASSERT_TRUE(window->IsModified());

    prompts.shown.clear();
    // One Cancel answer is queued for the unsaved-changes question. The reload is dropped, and the
    // committed 武力 90 stays in the table.
    prompts.unsavedAnswers = {Prompts::Answer::Cancel};
    window->R1Click();
    EXPECT_EQ(window->Table()[1].Value(Field::Wuli), 90) << "cancel keeps the edit";

    window->show();
    // Each close attempt asks again, so another answer has to be queued.
    prompts.unsavedAnswers = {Prompts::Answer::Cancel};
    window->close();
    EXPECT_TRUE(window->isVisible()) << "cancel keeps the window open";

    // Save writes the file before the window closes. Rereading it from disk shows the edit reached
    // the file.
    prompts.unsavedAnswers = {Prompts::Answer::Save};
    window->close();
    EXPECT_FALSE(window->isVisible());
    OfficerTable reread;
    ASSERT_FALSE(ReadOfficerFile(OfficerFile(), reread));
    EXPECT_EQ(reread[1].Value(Field::Wuli), 90) << "save on exit wrote the edit";
}

} // namespace

namespace {

// The focus chain, written out by hand from the window's layout (Edit_Face is disabled and
// takes no focus).
const char* const kTabOrder[] = {
    "Edit_STongshuai", "Edit_SWuli", "Edit_SZhili", "Edit_SZhengzhi", "Edit_SMeili", "Edit_SShengwang",
    "Btn_ReSearch", "ListView_SelPrsn", "ComboBox_Type", "ComboBox_Belief", "ComboBox_Character",
    "ComboBox_Drink", "ComboBox_Care", "ComboBox_Desire", "ComboBox_Gender", "Edit_Tongshuai", "Edit_Wuli",
    "Edit_Zhili", "Edit_Zhengzhi", "Edit_Meili", "Edit_Shengwang", "Edit_BornYear", "Edit_EnterYear",
    "Edit_DeadYear", "ComboBox_Father", "ComboBox_Mother", "ComboBox_Another", "ComboBox_Xiangxing",
    "Edit_Xing", "Edit_Ming", "Edit_Zi", "Edit_Yin", "Memo_Story",
    "CB_S07", "CB_S00", "CB_S11", "CB_S22", "CB_S33", "CB_S44",
    "CB_S06", "CB_S17", "CB_S10", "CB_S21", "CB_S32", "CB_S43",
    "CB_S05", "CB_S16", "CB_S27", "CB_S20", "CB_S31", "CB_S42",
    "CB_S04", "CB_S15", "CB_S26", "CB_S37", "CB_S30", "CB_S41",
    "CB_S03", "CB_S14", "CB_S25", "CB_S36", "CB_S47", "CB_S40",
    "CB_S02", "CB_S13", "CB_S24", "CB_S35", "CB_S46", "CB_S57",
    "CB_S01", "CB_S12", "CB_S23", "CB_S34", "CB_S56",
    "Btn_MConfirm", "Btn_MCancel", "Btn_AllSkills", "CB_S45", "Btn_BT",
};

// Starting at the first search box, Tab is pressed once per name in kTabOrder, and the focused
// control is recorded before each press.
TEST_F(MainWindowTest, TabWalksTheControlsInTheirOrder)
{
    // With an officer shown, so that every control of the editor takes the focus.
    Open(OfficerFile());
    SelectListRow(0);
    window->show();
    QApplication::setActiveWindow(window.get());
    Control<QLineEdit>("Edit_STongshuai")->setFocus();
    QStringList walked;
    for (std::size_t i = 0; i < std::size(kTabOrder); ++i) {
        QWidget* focus = QApplication::focusWidget();
        // A null focus means Tab moved the focus out of the window. The assertion stops the walk
        // there.
        ASSERT_NE(focus, nullptr);
        walked << focus->objectName();
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    QStringList expected;
    for (const char* name : kTabOrder)
        expected << QString::fromLatin1(name);
    EXPECT_EQ(walked, expected);
    // Tab only moved the focus, so no control may now hold an uncommitted edit.
    EXPECT_FALSE(window->HasUncommittedEdits()) << "Tab moved on, typed nothing";
}

} // namespace
