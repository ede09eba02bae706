// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/OfficerList.h"
#include "platform/Gbk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

QByteArray Gbk(const char* utf8)
{
    return StringToGbk(QString::fromUtf8(utf8)).value();
}

void SetText(OfficerRecord& officer, Field field, const char* utf8)
{
    const QByteArray bytes = Gbk(utf8);
    officer.SetText(field, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

ShownFlags AllShown()
{
    ShownFlags shown;
    shown.fill(1);
    return shown;
}

std::vector<int> ShownSlots(const ShownFlags& shown)
{
    std::vector<int> listed;
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (shown[static_cast<std::size_t>(slot)] != 0)
            listed.push_back(slot);
    return listed;
}

std::vector<int> AllSlots()
{
    return ShownSlots(AllShown());
}

// The window's search button: read all six edits, then filter; a refusal changes nothing.
std::optional<Error> Search(const std::array<QString, kSearchFields>& texts, const OfficerTable& table,
                            ShownFlags& shown)
{
    const ParsedSearch search = ReadSearchCriteria(texts);
    if (search)
        ApplySearch(search.criteria, table, shown);
    return search.error;
}

// With no file read, the table lists every slot: the number column counts up from 650 by slot, the
// name falls back to 新武将 with the slot plus one, and every ability column reads "0".
TEST(OfficerListTest, BeforeAnyFileListsTheNewOfficers)
{
    const OfficerTable table;
    const std::vector<ListRow> rows = ListRows(table, AllShown());
    ASSERT_EQ(rows.size(), 110u);
    for (const ListRow& row : rows) {
        const auto cells = ListRowCells(row);
        EXPECT_EQ(cells[0], QString::number(650 + row.slot));
        EXPECT_EQ(cells[1], QStringLiteral("新武将%1").arg(row.slot + 1));
        for (int column = 2; column < kListColumns; ++column)
            EXPECT_EQ(cells[static_cast<std::size_t>(column)], QStringLiteral("0"));
    }
    EXPECT_EQ(rows.front().slot, 0);
    EXPECT_EQ(rows.back().slot, 109);
    EXPECT_EQ(ListRowCells(rows.back())[1], QStringLiteral("新武将110"));
}

// The listed name is surname and given name run together, a blank, then the style name, so it ends
// or starts with a blank when a side is empty; a slot with no text at all lists as 新武将N, while
// CommittedListName gives just the single blank.
TEST(OfficerListTest, ListNames)
{
    OfficerTable table;
    SetText(table[1], Field::Xing, "张");
    SetText(table[1], Field::Ming, "飞");
    SetText(table[2], Field::Zi, "翼德");
    SetText(table[3], Field::Xing, "诸葛");
    SetText(table[3], Field::Ming, "孔明");
    SetText(table[3], Field::Zi, "孔明");
    SetText(table[4], Field::Ming, "飞");

    const struct {
        const char* name;
        int slot;
        const char* listed;
        const char* committed;
    } cases[] = {
        {"empty", 0, "新武将1", " "},
        {"xingmingendsinblank", 1, "张飞 ", "张飞 "},
        {"onlyzistartswithblank", 2, " 翼德", " 翼德"},
        {"allthreefull", 3, "诸葛孔明 孔明", "诸葛孔明 孔明"},
        {"onlyming", 4, "飞 ", "飞 "},
        {"lastempty", 109, "新武将110", " "},
    };
    // Slot 3 traces the full form: "诸葛" + "孔明" + " " + "孔明"; slot 109 shows the fallback reaches
    // the last slot.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ListName(table, c.slot), Gbk(c.listed));
        EXPECT_EQ(CommittedListName(table, c.slot), Gbk(c.committed));
    }
}

// Any non-zero flag counts as shown, so 0xFF at slot 7 lists it, and rows come out in slot order
// whatever order the flags were set in.
TEST(OfficerListTest, RowsFollowTheShownFlagsInSlotOrder)
{
    OfficerTable table;
    table[7].SetValue(Field::Tongshuai, 1);
    table[7].SetValue(Field::Wuli, 65535);
    table[7].SetValue(Field::Zhili, 3);
    table[7].SetValue(Field::Zhengzhi, 4);
    table[7].SetValue(Field::Meili, 5);
    table[7].SetValue(Field::Shengwang, 6);
    // Value-initialised, so every slot but 7 and 109 is hidden.
    ShownFlags shown{};
    shown[109] = 1;
    shown[7] = 0xFF;

    const std::vector<ListRow> rows = ListRows(table, shown);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].slot, 109);
    // Seven cells: number (650 + 7), fallback name, then the five abilities from 统率 to 魅力; the
    // Shengwang value of 6 appears in no cell.
    const std::array<QString, kListColumns> expected = {
        QStringLiteral("657"), QStringLiteral("新武将8"), QStringLiteral("1"), QStringLiteral("65535"),
        QStringLiteral("3"),   QStringLiteral("4"),       QStringLiteral("5"),
    };
    EXPECT_EQ(ListRowCells(rows[0]), expected);
}

// Slots 3, 5, 7 and 9 pair 统率 and 声望 as (80,90), (80,10), (10,90) and (80,90), so two criteria can
// be seen to combine; slots 8 and 20 to 23 each hold one distinct value in one other ability.
class SearchTest : public ::testing::Test {
protected:
    SearchTest()
    {
        auto set = [this](int slot, std::uint16_t tongshuai, std::uint16_t shengwang) {
            table[static_cast<std::size_t>(slot)].SetValue(Field::Tongshuai, tongshuai);
            table[static_cast<std::size_t>(slot)].SetValue(Field::Shengwang, shengwang);
        };
        set(3, 80, 90);
        set(5, 80, 10);
        set(7, 10, 90);
        set(9, 80, 90);
        table[8].SetValue(Field::Wuli, 65535);
        table[20].SetValue(Field::Wuli, 64);
        table[21].SetValue(Field::Zhili, 61);
        table[22].SetValue(Field::Zhengzhi, 62);
        table[23].SetValue(Field::Meili, 63);
    }

    OfficerTable table;
    ShownFlags shown = AllShown();
};

// Empty, zero and negative criteria select nothing out; each positive one keeps only slots whose
// value equals it, and all positive ones must hold together.
TEST_F(SearchTest, KeepsExactlyTheSlotsEqualToEveryPositiveCriterion)
{
    const QString e;
    const struct {
        const char* name;
        std::array<QString, kSearchFields> texts;
        std::vector<int> listed;
    } cases[] = {
        {"allempty", {e, e, e, e, e, e}, AllSlots()},
        {"zerofiltersnothing", {"0", "0", "0", "0", "0", "0"}, AllSlots()},
        {"negativefiltersnothing", {"-80", e, e, e, e, e}, AllSlots()},
        {"tongshuai", {"80", e, e, e, e, e}, {3, 5, 9}},
        {"leadingblank", {" 80", e, e, e, e, e}, {3, 5, 9}},
        {"hex", {"$50", e, e, e, e, e}, {3, 5, 9}},
        {"fullwidth", {"８０", e, e, e, e, e}, {3, 5, 9}},
        {"withshengwang", {"80", e, e, e, e, "90"}, {3, 9}},
        {"shengwangalone", {e, e, e, e, e, "90"}, {3, 7, 9}},
        {"unsignedmax", {e, "65535", e, e, e, e}, {8}},
        {"beyond16bits", {e, "70000", e, e, e, e}, {}},
        {"wuli", {e, "64", e, e, e, e}, {20}},
        {"zhili", {e, e, "61", e, e, e}, {21}},
        {"zhengzhi", {e, e, e, "62", e, e}, {22}},
        {"meili", {e, e, e, e, "63", e}, {23}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared first, so the expected lists prove that the search sets the flag of every
        // matching slot and does not only clear the others.
        shown.fill(0);
        EXPECT_FALSE(Search(c.texts, table, shown));
        EXPECT_EQ(ShownSlots(shown), c.listed);
    }
}

// A first search narrows the list to slots 3, 5 and 9, so that any change made by a refused search
// would show in the flags.
TEST_F(SearchTest, RefusedTextChangesNothing)
{
    const QString e;
    Search({"80", e, e, e, e, e}, table, shown);
    const ShownFlags before = shown;

    const struct {
        const char* name;
        std::array<QString, kSearchFields> texts;
        Field field;
        QString message;
    } cases[] = {
        {"trailingblank", {"80 ", e, e, e, e, e}, Field::Tongshuai, "'80 ' is not a valid integer value."},
        {"word", {e, "无", e, e, e, e}, Field::Wuli, "'无' is not a valid integer value."},
        {"beyond32bits", {e, e, "2147483648", e, e, e}, Field::Zhili, "'2147483648' is not a valid integer value."},
        {"lastafterfirstgood", {"10", e, e, e, e, "x"}, Field::Shengwang, "'x' is not a valid integer value."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Error> error = Search(c.texts, table, shown);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->message, c.message);
        EXPECT_EQ(error->advice, QStringLiteral("查找条件请输入整数，例如 80；留空表示不按这一项查找。"));
        // The error names the field whose text was refused, not the first field typed.
        EXPECT_EQ(error->field, c.field);
        EXPECT_EQ(shown, before);
    }
}

// ASCII letters are folded to upper case before comparing ('a' against '_' gives 'A' - '_'), other
// bytes are compared as unsigned, and the result is the first folded byte difference or else the
// length difference (ABCD against ab gives 2).
TEST(CompareNamesTest, FoldsAsciiLettersAndComparesBytesUnsigned)
{
    const struct {
        const char* name;
        QByteArray a;
        QByteArray b;
        int result;
    } cases[] = {
        {"equal", "Cao", "Cao", 0},
        {"caseonly", "abc", "ABC", 0},
        {"mixedcase", "zHaO", "ZhAo", 0},
        {"prefixfirst", "AB", "ABC", -1},
        {"longerafter", "ABCD", "ab", 2},
        {"emptyfirst", "", "A", -1},
        {"foldedbytedifference", "b", "A", 1},
        {"foldedbeforeunderscore", "a", "_", 'A' - '_'},
        {"braceisnotfolded", "{", "[", '{' - '['},
        {"gbkafterascii", "\xD5\xC5", "z", 0xD5 - 'Z'},
        {"gbkbytes", "\xD0\xC2", "\xD5\xC5", 0xD0 - 0xD5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CompareNames(c.a, c.b), c.result);
    }
}

// Five listed slots with distinct abilities and names that need folding and unsigned bytes:
// by name ascending the order is an, Li, zhao, 新武将4, 张飞.
class SortTest : public ::testing::Test {
protected:
    // Abilities 50, 99, 7, 65535 and 80 go to slots 0 to 4, all shown; slot 3 gets no name and
    // lists under its fallback.
    SortTest()
    {
        const std::uint16_t wuli[] = {50, 99, 7, 65535, 80};
        for (std::size_t slot = 0; slot < 5; ++slot) {
            table[slot].SetValue(Field::Wuli, wuli[slot]);
            shown[slot] = 1;
        }
        SetText(table[0], Field::Xing, "zhao");
        SetText(table[1], Field::Xing, "Li");
        SetText(table[2], Field::Xing, "张");
        SetText(table[2], Field::Ming, "飞");
        SetText(table[4], Field::Xing, "an");
        // Fills the rows so that the first click sorts a list that already exists.
        Fill();
    }

    // What the window's list does on a search: rows in slot order, the sort state left alone.
    void Fill() { rows = ListRows(table, shown); }

    // A header click: a stable sort of the rows as they stand, in the direction the state says.
    void Click(int column)
    {
        // The click updates column and direction first, so the comparator reads the new state.
        sort.ColumnClick(column);
        // Stable, so rows whose keys tie keep the order the previous sort left them in.
        std::stable_sort(rows.begin(), rows.end(), [this](const ListRow& a, const ListRow& b) {
            const int order = CompareListRows(ListRowSortKey(a, sort.SortColumn), ListRowSortKey(b, sort.SortColumn));
            return sort.SortAscending ? order < 0 : order > 0;
        });
    }

    // The number column, 650 + slot, identifies each row.
    std::vector<int> Numbers() const
    {
        std::vector<int> numbers;
        for (const ListRow& row : rows)
            numbers.push_back(ListRowCells(row)[0].toInt());
        return numbers;
    }

    OfficerTable table;
    ShownFlags shown{};
    SortState sort;
    std::vector<ListRow> rows;
};

// A first click on the number column ascends, and a second click on the same column reverses it.
TEST_F(SortTest, NumberTwice)
{
    Click(0);
    EXPECT_TRUE(sort.SortAscending);
    EXPECT_EQ(Numbers(), (std::vector<int>{650, 651, 652, 653, 654}));
    Click(0);
    EXPECT_EQ(Numbers(), (std::vector<int>{654, 653, 652, 651, 650}));
}

// Column 3 is 武力; a first click on it sorts descending, so slots 3, 1, 4, 0 and 2 come out by
// 65535, 99, 80, 50 and 7.
TEST_F(SortTest, WuliTwiceThenName)
{
    Click(3);
    EXPECT_EQ(Numbers(), (std::vector<int>{653, 651, 654, 650, 652})); // 65535 99 80 50 7
    Click(3);
    EXPECT_EQ(Numbers(), (std::vector<int>{652, 650, 654, 651, 653}));
    // Moving to the name column starts ascending again, whatever direction the previous column
    // had.
    Click(1);
    EXPECT_TRUE(sort.SortAscending);
    EXPECT_EQ(Numbers(), (std::vector<int>{654, 651, 650, 653, 652}));
}

// Relisting after a search returns to slot order but keeps column 3 descending, so the next click
// on it turns to ascending: 武力 7, 50, 80 and 65535 give 652, 650, 654 and 653.
TEST_F(SortTest, SearchListsInSlotOrderAndKeepsTheRememberedDirection)
{
    Click(3);
    shown[1] = 0; // the search left slot 1 out
    Fill();
    EXPECT_EQ(Numbers(), (std::vector<int>{650, 652, 653, 654}));
    EXPECT_EQ(sort.SortColumn, 3);
    EXPECT_FALSE(sort.SortAscending);
    Click(3);
    EXPECT_TRUE(sort.SortAscending);
    EXPECT_EQ(Numbers(), (std::vector<int>{652, 650, 654, 653}));
}

// A click on a column other than the current one selects it, ascending only for the number and
// name columns and descending for every ability column.
TEST(SortStateTest, NewColumnChoosesItsDirection)
{
    for (int column = 0; column < kListColumns; ++column) {
        SortState sort;
        // The starting column is always different from the one clicked, so every click in the loop
        // is a new column.
        sort.SortColumn = column == 6 ? 5 : 6;
        sort.ColumnClick(column);
        EXPECT_EQ(sort.SortColumn, column);
        EXPECT_EQ(sort.SortAscending, column <= 1) << column;
    }
}

// The number key is the row's 64-bit number, the name key its bytes, and an ability key its value;
// "Zhao" sorts after "an" once case is folded, and column 5 ties at zero.
TEST(CompareListRowsTest, KeysOfEachColumn)
{
    OfficerTable table;
    table[3].SetValue(Field::Meili, 65535);
    const ListRow low = ListRowOf(table, 2, "Zhao");
    const ListRow high = ListRowOf(table, 3, "an");
    EXPECT_EQ(ListRowSortKey(high, 0), ListSortKey{std::int64_t{653}});
    EXPECT_EQ(ListRowSortKey(high, 1), ListSortKey{QByteArray("an")});
    EXPECT_EQ(ListRowSortKey(high, 6), ListSortKey{std::int64_t{65535}});
    EXPECT_LT(CompareListRows(ListRowSortKey(low, 0), ListRowSortKey(high, 0)), 0);
    EXPECT_GT(CompareListRows(ListRowSortKey(low, 1), ListRowSortKey(high, 1)), 0) << "Z after A, case folded";
    EXPECT_LT(CompareListRows(ListRowSortKey(low, 6), ListRowSortKey(high, 6)), 0);
    EXPECT_EQ(CompareListRows(ListRowSortKey(low, 5), ListRowSortKey(high, 5)), 0);
}

} // namespace
