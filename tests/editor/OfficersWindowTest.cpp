// SPDX-License-Identifier: GPL-3.0-or-later
// Window tests: officers as whole things. Copy and paste through the clipboard, swap, clear,
// move, and the merge from another officer file; each one step that undo takes back whole.
#include "support/FileBytes.h"
#include "support/MainWindowFixture.h"

#include "document/OfficerExchange.h"
#include "document/MergePlan.h"
#include "officers/Roster.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <numeric>

namespace {

using Kind = RecordingPrompts::Shown::Kind;

// The sample's officers 650..661 are registered; 650 and 654 are married, 654's 相性 is 656,
// 656's father is 661, and 653's 相性 is 651. From 662 on the slots are empty.
constexpr int kZhaoFei = 0, kChenJing = 4, kWuYue = 6;

class OfficersWindowTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        Open(OfficerFile());
        Show(*window);
    }

    void Show(TForm_Main& w)
    {
        w.show();
        QApplication::setActiveWindow(&w);
        ListOf(w)->setFocus();
    }

    static QTreeView* ListOf(TForm_Main& w) { return w.findChild<QTreeView*>(QStringLiteral("ListView_SelPrsn")); }

    // Selects the rows of the slots (unsorted, row k is slot k) as Ctrl+click would; the last one
    // is current.
    static void Select(TForm_Main& w, const std::vector<int>& which)
    {
        QTreeView* list = ListOf(w);
        list->clearSelection();
        for (int slot : which)
            list->selectionModel()->setCurrentIndex(list->model()->index(slot, 0),
                                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    static QStringList Row(TForm_Main& w, int slot)
    {
        QStringList cells;
        for (int column = 0; column < 7; ++column)
            cells << ListOf(w)->model()->index(slot, column).data().toString();
        return cells;
    }

    // The row of `from` as the row of `slot` shows it once that officer is there.
    static QStringList RowAt(TForm_Main& w, int from, int slot)
    {
        QStringList cells = Row(w, from);
        cells[0] = QString::number(650 + slot);
        return cells;
    }

    // Undo takes the one step back: the table byte for byte, and nothing left to undo.
    void ExpectOneStepUndone(const OfficerTable& before, const QStringList& rowBefore, int slot)
    {
        ASSERT_TRUE(window->Doc().CanUndo());
        window->Menu_UndoClick();
        EXPECT_TRUE(window->Table() == before);
        EXPECT_FALSE(window->Doc().CanUndo()) << "one step";
        EXPECT_FALSE(window->IsModified());
        EXPECT_EQ(Row(*window, slot), rowBefore);
    }

    QAction* Action(const char* name) { return Control<QAction>(name); }
};

TEST_F(OfficersWindowTest, TheOperationsAreInTheEditMenuAndTheListsContextMenu)
{
    QStringList edit;
    for (QAction* a : Control<QMenu>("Menu_Edit")->actions())
        if (!a->isSeparator())
            edit << a->objectName() + u' ' + a->shortcut().toString();
    EXPECT_EQ(edit, (QStringList{"Menu_Undo Ctrl+Z", "Menu_Redo Ctrl+Y", "Menu_Copy Ctrl+C", "Menu_Paste Ctrl+V",
                                 "Menu_Swap ", "Menu_Clear Del", "Menu_BatchEdit "}));
    QTreeView* list = List();
    EXPECT_EQ(list->contextMenuPolicy(), Qt::ActionsContextMenu);
    QStringList context;
    for (QAction* a : list->actions())
        if (!a->isSeparator())
            context << a->objectName();
    EXPECT_EQ(context, (QStringList{"Menu_Copy", "Menu_Paste", "Menu_Swap", "Menu_Clear"}));
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::ExtendedSelection);
}

// Two windows on two files: Ctrl+C in one list, Ctrl+V in the other. The married pair arrives
// whole and still married under its new numbers; 654's 相性, who stayed behind, becomes none.
TEST_F(OfficersWindowTest, CopyAndPasteBetweenTwoWindowsCarryWholeOfficers)
{
    QTemporaryDir friendDir;
    const QString friendFile = friendDir.filePath("TPERSON.S10");
    ASSERT_TRUE(QFile::copy(OfficerFile(), friendFile));
    Select(*window, {kChenJing, kZhaoFei});
    QTest::keyClick(List(), Qt::Key_C, Qt::ControlModifier);

    const QMimeData* mime = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(mime->hasFormat("application/x-quillmark-officers"));
    const QByteArray csv = ExportOfficerCsv(window->Table(), {kZhaoFei, kChenJing});
    EXPECT_EQ(mime->data("text/csv"), csv) << "in slot order, header first";
    EXPECT_EQ(mime->text().toUtf8(), csv.mid(3)) << "plain text without the byte order mark";

    TForm_Main other(*env);
    prompts.openFileAnswers.push_back(friendFile);
    other.Menu_OpenClick();
    Show(other);
    const OfficerTable before = other.Table();
    const QStringList rowBefore = Row(other, 30);
    Select(other, {31, 30});
    prompts.shown.clear();
    QTest::keyClick(ListOf(other), Qt::Key_V, Qt::ControlModifier);

    EXPECT_EQ(other.Table()[30].Value(Field::Wuli), before[kZhaoFei].Value(Field::Wuli));
    EXPECT_EQ(other.Table()[30].Value(Field::Another), 681) << "married to 654, now 681";
    EXPECT_EQ(other.Table()[31].Value(Field::Another), 680);
    EXPECT_EQ(other.Table()[31].Value(Field::Xiangxing), kNoPerson);
    EXPECT_EQ(Row(other, 30), RowAt(*window, kZhaoFei, 30));
    EXPECT_EQ(other.findChild<QComboBox*>("ComboBox_Another")->itemText(681), "陈静");
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_TRUE(prompts.shown[0].text.contains("相性")) << prompts.shown[0].text.toStdString();

    other.Menu_UndoClick();
    EXPECT_TRUE(other.Table() == before);
    EXPECT_EQ(Row(other, 30), rowBefore);
    other.close();
}

// Outside the list the keys stay the focused control's own: Ctrl+C and Ctrl+V in a text box act
// on text, and Delete elsewhere clears no officer.
TEST_F(OfficersWindowTest, OutsideTheListTheKeysStayWithTheControl)
{
    Select(*window, {kZhaoFei});
    auto* xing = Control<QLineEdit>("Edit_Xing");
    xing->setFocus();
    xing->selectAll();
    QTest::keyClick(xing, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "赵");
    EXPECT_FALSE(QApplication::clipboard()->mimeData()->hasFormat("application/x-quillmark-officers"));

    const OfficerTable before = window->Table();
    QApplication::clipboard()->setText("孙");
    xing->selectAll();
    QTest::keyClick(xing, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(xing->text(), "孙");
    xing->setText("赵");

    auto* skill = Control<QCheckBox>("CB_S00");
    skill->setFocus();
    QTest::keyClick(skill, Qt::Key_Delete);
    EXPECT_TRUE(window->Table() == before);
}

// Rows copied from a spreadsheet, tab-separated with the header first, go in as Import takes
// them: one row into the selected slot, several into the slots their 编号 names, or none at all.
TEST_F(OfficersWindowTest, RowsFromASpreadsheetPasteAsImportTakesThem)
{
    struct Case {
        const char* name;
        const char* text;
        std::vector<int> selected;
        std::vector<std::pair<int, int>> wuli; // slot, 武力 afterwards
        Kind shown;
    };
    const Case cases[] = {
        {"one row into the selected slot", "编号\t姓\t武力\r\n700\t孙\t88\r\n", {20}, {{20, 88}, {50, 0}}, Kind::Message},
        {"several rows by their numbers, no last line break", "编号\t武力\n651\t77\n652\t66", {20},
         {{1, 77}, {2, 66}, {20, 0}}, Kind::Message},
        {"a value out of range changes nothing", "编号\t武力\n651\t70000\n", {1}, {{1, 35}}, Kind::Error},
        {"text that is no table", "张飞", {1}, {{1, 35}}, Kind::Error},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const OfficerTable before = window->Table();
        const QStringList rowBefore = Row(*window, c.wuli.front().first);
        Select(*window, c.selected);
        QApplication::clipboard()->setText(QString::fromUtf8(c.text));
        prompts.shown.clear();
        window->Menu_PasteClick();

        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(prompts.shown[0].kind, c.shown) << prompts.shown[0].text.toStdString();
        for (const auto& [slot, wuli] : c.wuli)
            EXPECT_EQ(window->Table()[slot].Value(Field::Wuli), wuli) << slot;
        if (c.shown == Kind::Message)
            ExpectOneStepUndone(before, rowBefore, c.wuli.front().first);
        else
            EXPECT_TRUE(window->Table() == before);
    }
}

// Swap through the menu, clear with Delete, move through the drop's handler: the list, the
// roster names and the editor follow at once, and undo gives the table back.
TEST_F(OfficersWindowTest, SwapClearAndMoveAreOneStepEach)
{
    const OfficerTable sample = window->Table();
    struct Case {
        const char* name;
        std::vector<int> selected;
        std::function<void()> act;
        int slot;               // a slot that changed
        QStringList row;        // its row afterwards
        QString roster;         // its roster entry afterwards
        int shown;              // the slot the editor shows afterwards
    };
    auto row = [this](int slot, int from) { return RowAt(*window, from, slot); };
    const Case cases[] = {
        {"swap", {1, 5}, [this] { Action("Menu_Swap")->trigger(); }, 1, row(1, 5), "马腾云", 5},
        {"clear", {3}, [this] { QTest::keyClick(List(), Qt::Key_Delete); }, 3,
         {"653", "新武将4", "0", "0", "0", "0", "0"}, "新武将4", 3},
        {"move", {2},
         [this] { window->ListView_SelPrsnDragDrop(SlotOfListRow(2), SlotOfListRow(5)); },
         5, row(5, 2), "孙文", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(window->Table() == sample);
        Select(*window, c.selected);
        List()->setFocus();
        const QStringList rowBefore = Row(*window, c.slot);
        c.act();
        EXPECT_EQ(Row(*window, c.slot), c.row);
        EXPECT_EQ(Control<QComboBox>("ComboBox_Father")->itemText(650 + c.slot), c.roster);
        EXPECT_EQ(window->CurrentSlot(), c.shown);
        EXPECT_EQ(Control<QLineEdit>("Edit_Wuli")->text(), QString::number(window->Table()[c.shown].Value(Field::Wuli)));
        ExpectOneStepUndone(sample, rowBefore, c.slot);
    }
}

// A paste onto officers asks first and names them: "no" keeps them, "替换" replaces them as one
// step.
TEST_F(OfficersWindowTest, APasteOntoOfficersAsksFirst)
{
    const OfficerTable before = window->Table();
    const QStringList rowBefore = Row(*window, 1);
    Select(*window, {kZhaoFei});
    window->Menu_CopyClick();
    Select(*window, {1});
    prompts.shown.clear();
    window->Menu_PasteClick();
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].kind, Kind::Confirm);
    EXPECT_TRUE(prompts.shown[0].text.contains(QStringLiteral("651"))) << prompts.shown[0].text.toStdString();
    EXPECT_TRUE(window->Table() == before);
    EXPECT_FALSE(window->Doc().CanUndo());

    prompts.confirmAnswers = {true};
    window->Menu_PasteClick();
    EXPECT_EQ(window->Table()[1].Value(Field::Wuli), before[kZhaoFei].Value(Field::Wuli));
    ExpectOneStepUndone(before, rowBefore, 1);
}

// 编辑 > 批量修改…: ten officers +5 武力 in one step, previewed first; one officer who would leave
// the field's range keeps every officer as he was and is named.
TEST_F(OfficersWindowTest, ABatchEditPreviewsThenChangesTheSelectedOfficersInOneStep)
{
    std::vector<int> ten(10);
    std::iota(ten.begin(), ten.end(), 0);
    const OfficerTable before = window->Table();
    const QStringList rowBefore = Row(*window, 3);
    Select(*window, ten);
    int previewed = 0;
    const auto edit = WhenDialog("BatchEditDialog", [&](QWidget* dialog) {
        dialog->findChild<QLineEdit*>("Edit_Wuli")->setText("+5");
        dialog->findChild<QCheckBox*>("Check_Wuli")->setChecked(true);
        previewed = dialog->findChild<QTreeWidget*>("Tree_Preview")->topLevelItemCount();
        dialog->findChild<QPushButton*>("Btn_Apply")->click();
    });
    Action("Menu_BatchEdit")->trigger();
    EXPECT_EQ(previewed, 10);
    for (int slot : ten)
        EXPECT_EQ(window->Table()[slot].Value(Field::Wuli), before[slot].Value(Field::Wuli) + 5) << slot;
    EXPECT_EQ(window->Table()[10], before[10]);
    EXPECT_EQ(Row(*window, 3)[3], QString::number(before[3].Value(Field::Wuli) + 5)) << "the list follows";
    ExpectOneStepUndone(before, rowBefore, 3);

    ASSERT_TRUE(window->Doc().Edit({4}, {FieldEdit{Field::Wuli, FieldEdit::Op::Set, 65534, {}}}).done);
    const OfficerTable held = window->Table();
    QString problem;
    bool offered = true;
    const auto refused = WhenDialog("BatchEditDialog", [&](QWidget* dialog) {
        dialog->findChild<QLineEdit*>("Edit_Wuli")->setText("+5");
        dialog->findChild<QCheckBox*>("Check_Wuli")->setChecked(true);
        problem = dialog->findChild<QLabel*>("Label_Problem")->text();
        offered = dialog->findChild<QPushButton*>("Btn_Apply")->isEnabled();
        dialog->findChild<QPushButton*>("Btn_Cancel")->click();
    });
    Action("Menu_BatchEdit")->trigger();
    EXPECT_FALSE(offered);
    EXPECT_TRUE(problem.contains(QStringLiteral("654"))) << problem.toStdString();
    EXPECT_TRUE(window->Table() == held);
}

TEST_F(OfficersWindowTest, ASortKeepsEverySelectedRow)
{
    Select(*window, {1, 5});
    window->ListView_SelPrsnColumnClick(3);
    QStringList selected = SelectedListNumbers();
    selected.sort();
    EXPECT_EQ(selected, (QStringList{"651", "655"}));
    EXPECT_EQ(List()->currentIndex().siblingAtColumn(0).data().toString(), "655");
    EXPECT_EQ(window->CurrentSlot(), 5);
}

TEST_F(OfficersWindowTest, TypedEditsAreAskedAboutFirst)
{
    Select(*window, {1, 5});
    Control<QLineEdit>("Edit_Wuli")->setText("99");
    const OfficerTable before = window->Table();
    prompts.shown.clear();
    window->Menu_SwapClick(); // no answer queued: cancelled
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].kind, Kind::AskUncommitted);
    EXPECT_TRUE(window->Table() == before);
    EXPECT_EQ(Control<QLineEdit>("Edit_Wuli")->text(), "99");
}

TEST_F(OfficersWindowTest, TargetsAreProposedEmptySlotsFirstAroundThePlayersOwnChoices)
{
    const std::vector<std::optional<int>> none(3);
    EXPECT_EQ(ProposeTargets(window->Table(), none), (std::vector<int>{12, 13, 14}));
    EXPECT_EQ(ProposeTargets(window->Table(), {std::nullopt, 13, 1, std::nullopt}),
              (std::vector<int>{12, 13, 1, 14}));
    const std::vector<int> all = ProposeTargets(window->Table(), std::vector<std::optional<int>>(111));
    EXPECT_EQ(all[97], 109);
    EXPECT_EQ(all[98], 0) << "then the occupied slots";
    EXPECT_EQ(all[110], -1) << "no slot left";
}

// A friend's file (a copy of the sample): three of its officers through the dialog, one of
// them onto an officer of ours. The dialog shows the overwrite and the relations that change;
// the merge is one step, and the friend's file is never written.
TEST_F(OfficersWindowTest, AMergeThroughTheDialogIsOneStep)
{
    QTemporaryDir friendDir;
    const QString friendFile = friendDir.filePath("TPERSON.S10");
    ASSERT_TRUE(QFile::copy(OfficerFile(), friendFile));
    const QByteArray friendBytes = Bytes(friendFile);
    const OfficerTable before = window->Table();
    const QStringList rowBefore = Row(*window, 1);

    QStringList relations;
    QString note;
    int listed = 0;
    const auto watch = WhenModal([&](QWidget* dialog) {
        auto* tree = dialog->findChild<QTreeWidget*>("Tree_Officers");
        listed = tree->topLevelItemCount();
        dialog->findChild<QPushButton*>("Btn_None")->click();
        for (int slot : {kZhaoFei, kChenJing, kWuYue})
            tree->topLevelItem(slot)->setCheckState(0, Qt::Checked);
        dialog->findChild<QComboBox*>("ComboBox_Target656")->setCurrentIndex(1); // onto our 651
        note = tree->topLevelItem(kWuYue)->text(8);
        relations = dialog->findChild<QPlainTextEdit*>("Memo_Relations")->toPlainText().split(u'\n');
        dialog->findChild<QPushButton*>("Btn_Ok")->click();
    });
    prompts.openFileAnswers.push_back(friendFile);
    prompts.confirmAnswers.push_back(true);
    prompts.shown.clear();
    Action("Menu_Merge")->trigger();

    EXPECT_EQ(listed, 12) << "the registered officers";
    EXPECT_EQ(note, "将覆盖 651 林远");
    EXPECT_EQ(relations, (QStringList{
                             "赵飞 的“配偶”：武将 654 → 663（一起导入）",
                             "陈静 的“配偶”：武将 650 → 662（一起导入）",
                             "陈静 的“相性”：武将 656 → 651（一起导入）",
                             "吴月 的“父亲”：原文件中的武将 661 没有一起导入，改为“无”",
                             "吴月 的“相性”：武将 654 → 663（一起导入）",
                             "本档 653 周清 的“相性”：武将 651 将是导入的 吴月",
                         }));
    ASSERT_EQ(prompts.shown.size(), 3u); // the open dialog, the overwrite, the report
    EXPECT_EQ(prompts.shown[1].kind, Kind::Confirm);
    EXPECT_TRUE(prompts.shown[1].text.contains("651 林远"));
    EXPECT_EQ(window->Table()[12].Value(Field::Another), 663);
    EXPECT_EQ(window->Table()[13].Value(Field::Xiangxing), 651);
    EXPECT_EQ(window->Table()[1].Value(Field::Father), kNoPerson);
    EXPECT_EQ(Row(*window, 1)[1], "吴月 ");

    ExpectOneStepUndone(before, rowBefore, 1);
    EXPECT_EQ(Bytes(friendFile), friendBytes);
}

TEST_F(OfficersWindowTest, CancellingTheMergeChangesNothing)
{
    QTemporaryDir friendDir;
    const QString friendFile = friendDir.filePath("TPERSON.S10");
    ASSERT_TRUE(QFile::copy(OfficerFile(), friendFile));
    const auto watch = WhenModal([](QWidget* dialog) { dialog->findChild<QPushButton*>("Btn_Cancel")->click(); });
    prompts.openFileAnswers.push_back(friendFile);
    window->Menu_MergeClick();
    EXPECT_FALSE(window->Doc().CanUndo());
    EXPECT_FALSE(window->IsModified());
}

} // namespace
