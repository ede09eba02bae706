// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/MainWindowFixture.h"

#include "platform/Gbk.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <algorithm>

namespace {

using Kind = RecordingPrompts::Shown::Kind;

// Each test drives the main window's officer list through MainWindowFixture: its header sort, its
// six search boxes and the row redraw after a commit.
class ListWindowTest : public MainWindowFixture {
protected:
    // Gives the texts of one column from top to bottom, in the order the list currently shows its
    // rows: column 0 holds the 编号, 1 the name, 2 统率 and 3 武力.
    QStringList Column(int column) const { return ListColumn(column); }

    // Fills one search box, then clicks the search button instead of calling Btn_ReSearchClick, so
    // the search runs through the button's connection.
    void Search(const char* edit, const QString& text)
    {
        Control<QLineEdit>(edit)->setText(text);
        Control<QPushButton>("Btn_ReSearch")->click(); // through the guarded connection, as a user would
    }
};

TEST_F(ListWindowTest, SearchBeforeAnyFileListsTheEmptyTable)
{
    // With no file open the table still holds its 110 empty slots, so the search lists all of
    // them: 650 to 650 + 109 = 759, the first named 新武将1, all values 0.
    window->Btn_ReSearchClick();
    const QStringList numbers = Column(0);
    ASSERT_EQ(numbers.size(), 110);
    EXPECT_EQ(numbers.first(), "650");
    EXPECT_EQ(numbers.last(), "759");
    EXPECT_EQ(Column(1).first(), QStringLiteral("新武将1"));
    EXPECT_EQ(Column(3).last(), "0");
}

TEST_F(ListWindowTest, ARefusedSearchShowsTheErrorAndChangesNothing)
{
    Open(OfficerFile());
    // Only slot 650 has 武力 92 in the sample, so the list holds one row before the refused search.
    Search("Edit_SWuli", "92");
    ASSERT_EQ(Column(0), QStringList{"650"});
    // Clearing earlier prompts lets the comparison below see only what the refused search shows.
    prompts.shown.clear();
    // The trailing space makes "80 " no integer: exactly one error prompt is shown, and the list
    // keeps the previous result instead of being emptied or refilled.
    Search("Edit_SWuli", "80 ");
    EXPECT_EQ(prompts.shown, (std::vector<RecordingPrompts::Shown>{
                                 {Kind::Error,
                                  QStringLiteral("'80 ' is not a valid integer value.\n"
                                                 "查找条件请输入整数，例如 80；留空表示不按这一项查找。"),
                                  {}}}));
    EXPECT_EQ(Column(0), QStringList{"650"});
}

TEST_F(ListWindowTest, HeaderClicksSortAndASearchListsInSlotOrderAgain)
{
    Open(OfficerFile());
    window->ListView_SelPrsnColumnClick(3); // 武力: largest first
    EXPECT_EQ(Column(3).mid(0, 3), (QStringList{"97", "92", "83"}));
    window->ListView_SelPrsnColumnClick(3); // again: smallest first
    EXPECT_EQ(Column(3).first(), "0");
    EXPECT_EQ(Column(3).last(), "97");
    window->ListView_SelPrsnColumnClick(0); // 编号 ascending
    EXPECT_EQ(Column(0).first(), "650");

    // This click sorts by 武力 largest first. The search then lists in slot order again, but the
    // window keeps the direction it last used, so the next header click sorts smallest first.
    window->ListView_SelPrsnColumnClick(3);
    Search("Edit_STongshuai", "");
    EXPECT_EQ(Column(0).first(), "650") << "a search lists in slot order";
    window->ListView_SelPrsnColumnClick(3);
    EXPECT_EQ(Column(3).first(), "0") << "the next click reverses the remembered direction";
}

TEST_F(ListWindowTest, SortingKeepsTheSelectedRowWithoutReloadingTheEditor)
{
    Open(OfficerFile());
    // Unsorted, row 5 is slot 655. The 武力 text typed next is left uncommitted, so the sort must
    // neither reload nor overwrite it.
    SelectListRow(5);
    Control<QLineEdit>("Edit_Wuli")->setText("11"); // not committed
    window->ListView_SelPrsnColumnClick(3);
    // The sort moves the row, but the selection follows officer 655, not the row position.
    EXPECT_EQ(SelectedListNumbers(), QStringList{"655"});
    EXPECT_EQ(Control<QLineEdit>("Edit_Wuli")->text(), "11");
}

// 姓名 sorts by the names' GBK bytes (ASCII letters folded), not by their characters: 陈 (B3C2)
// before 赵 (D5D4), though U+9648 comes after U+8D75. A second click reverses.
TEST_F(ListWindowTest, TheNameHeaderSortsByGbkBytes)
{
    Open(OfficerFile());
    // Builds the expected order independently with CompareNames on each name's GBK bytes; a name
    // that fails to convert compares as empty bytes. stable_sort keeps ties in slot order, so the
    // list must keep them that way too.
    QStringList names = Column(1);
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return CompareNames(StringToGbk(a).value_or(QByteArray()), StringToGbk(b).value_or(QByteArray())) < 0;
    });
    window->ListView_SelPrsnColumnClick(1);
    EXPECT_EQ(Column(1), names);
    EXPECT_LT(Column(1).indexOf(QStringLiteral("陈静 婉仪")), Column(1).indexOf(QStringLiteral("赵飞 子翔")));
    // A second click reverses the order, so the last name of the ascending order comes first.
    window->ListView_SelPrsnColumnClick(1);
    EXPECT_EQ(Column(1).first(), names.last());

    window->ListView_SelPrsnColumnClick(2); // 统率, a number column: largest first
    QStringList tongshuai = Column(2);
    EXPECT_TRUE(std::is_sorted(tongshuai.begin(), tongshuai.end(),
                               [](const QString& a, const QString& b) { return a.toInt() > b.toInt(); }));
}

// Each search lists exactly the officers whose values equal every filled-in criterion, in slot
// order.
TEST_F(ListWindowTest, ASearchListsExactlyTheMatchingOfficers)
{
    Open(OfficerFile());
    // Boxes and fields pair by index: edits[i] filters on fields[i].
    const std::array<const char*, 6> edits = {"Edit_STongshuai", "Edit_SWuli", "Edit_SZhili",
                                              "Edit_SZhengzhi", "Edit_SMeili", "Edit_SShengwang"};
    const std::array<Field, 6> fields = {Field::Tongshuai, Field::Wuli, Field::Zhili,
                                         Field::Zhengzhi, Field::Meili, Field::Shengwang};
    // An empty box sets no criterion. "９０" checks that full-width digits parse like "90". The last
    // case checks that "0" counts as no criterion too.
    const struct {
        const char* name;
        std::array<QString, 6> texts;
    } cases[] = {
        {"one field", {"", "92", "", "", "", ""}},
        {"two fields", {"", "", "", "", "90", "400"}},
        {"full-width", {"", "", "", "", "９０", ""}},
        {"no match", {"", "92", "", "", "90", ""}},
        {"zero is no criterion", {"0", "", "", "", "", "0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (std::size_t i = 0; i < edits.size(); ++i)
            Control<QLineEdit>(edits[i])->setText(c.texts[i]);
        Control<QPushButton>("Btn_ReSearch")->click();
        QStringList expected;
        for (int slot = 0; slot < kSlotCount; ++slot) {
            bool match = true;
            for (std::size_t i = 0; i < fields.size(); ++i) {
                // Recomputes the expected rows. An empty text gives 0, an unparsable one -1, and
                // any value of 0 or less sets no condition; in "zero is no criterion" both filled
                // boxes give 0, so every slot matches.
                const int wanted = c.texts[i].isEmpty() ? 0 : ParseInteger(c.texts[i]).value_or(-1);
                match = match && (wanted <= 0 || window->Table()[slot].Value(fields[i]) == wanted);
            }
            if (match)
                expected << QString::number(650 + slot);
        }
        EXPECT_EQ(Column(0), expected);
    }
    // The loop ends with "zero is no criterion", so all 110 slots are listed.
    EXPECT_EQ(Column(0).size(), 110) << "the last search filtered nothing";
}

// A commit redraws the one row of its slot: no other row, no reset, no new order, even when
// the list is sorted by the column that changed.
TEST_F(ListWindowTest, ACommitRedrawsOnlyItsRow)
{
    Open(OfficerFile());
    // Sorted by 武力, officer 655's row is no longer row 5, so the row is looked up by officer.
    window->ListView_SelPrsnColumnClick(3);
    const int row = ListRowOfOfficer(655);
    SelectListRow(row);
    // Spies on the list's model. A commit may emit dataChanged for its own row only, and never
    // modelReset or layoutChanged.
    QAbstractItemModel* rows = List()->model();
    QSignalSpy changed(rows, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(rows, &QAbstractItemModel::modelReset);
    QSignalSpy layout(rows, &QAbstractItemModel::layoutChanged);
    const QStringList numbers = Column(0);

    Control<QLineEdit>("Edit_Wuli")->setText("1");
    window->Btn_MConfirmClick();
    // Slot 5 is officer 655, the officer in the selected row.
    ASSERT_EQ(window->Table()[5].Value(Field::Wuli), 1);
    EXPECT_EQ(ListCell(row, 3), "1");
    EXPECT_EQ(Column(0), numbers) << "the row stays where it was until the next sort";
    ASSERT_FALSE(changed.isEmpty());
    for (const QList<QVariant>& signal : changed) {
        // Both the first and last index of each dataChanged emission must lie in the committed
        // row.
        EXPECT_EQ(signal[0].toModelIndex().row(), row);
        EXPECT_EQ(signal[1].toModelIndex().row(), row);
    }
    EXPECT_TRUE(reset.isEmpty());
    EXPECT_TRUE(layout.isEmpty());
}

} // namespace
