// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "officers/Error.h"
#include "officers/OfficerTable.h"
#include "platform/TextMode.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

// The officer list without its widget: which slots it lists, what each row shows, the search
// by exact ability values and the order of a header sort.

inline constexpr int kListColumns = 7;  // 编号 姓名 统率 武力 智力 政治 魅力
inline constexpr int kSearchFields = 6; // 统率 武力 智力 政治 魅力 声望

// Per slot: 0 leaves the slot out of the list, anything else lists it.
using ShownFlags = std::array<std::uint8_t, kSlotCount>;

// A search criterion per field; 0 or less filters nothing.
using SearchCriteria = std::array<std::int32_t, kSearchFields>;

// Xing, Ming, one blank, Zi (GBK, or Shift-JIS in TextMode::Original); when that is the blank
// alone, "新武将" + (slot + 1).
QByteArray ListName(const OfficerTable& table, int slot, TextMode mode = TextMode::Simplified);

// The name a commit gives the row: Xing, Ming, one blank, Zi, with no replacement.
QByteArray CommittedListName(const OfficerTable& table, int slot);

struct ListRow {
    int slot = 0;
    QByteArray name; // GBK
    std::array<std::uint16_t, 5> abilities{}; // Tongshuai, Wuli, Zhili, Zhengzhi, Meili
};

// The row of one slot, under the name the list gives it.
ListRow ListRowOf(const OfficerTable& table, int slot, QByteArray name);

// The rows of the listed slots, in slot order.
std::vector<ListRow> ListRows(const OfficerTable& table, const ShownFlags& shown,
                              TextMode mode = TextMode::Simplified);

// The seven cell texts of a row: officer number (slot + 650), name, the five abilities.
std::array<QString, kListColumns> ListRowCells(const ListRow& row, TextMode mode = TextMode::Simplified);

// The six search edits read, or why one was refused; nothing is applied before all six are read.
struct ParsedSearch {
    SearchCriteria criteria{};
    std::optional<Error> error{}; // names the field whose text is no number

    explicit operator bool() const { return !error; }
};

// Reads the six search edits, in the order 统率 武力 智力 政治 魅力 声望. An empty text gives -1;
// any other text must be an integer (ASCII or full-width digits, see ParseInteger).
ParsedSearch ReadSearchCriteria(const std::array<QString, kSearchFields>& texts);

// Lists exactly the slots whose fields equal every positive criterion.
void ApplySearch(const SearchCriteria& criteria, const OfficerTable& table, ShownFlags& shown);

// The column the rows were last sorted by and its direction. Lives for the whole run; listing
// again does not re-apply it.
struct SortState {
    std::int32_t SortColumn = 0;
    bool SortAscending = false;

    // The same column reverses the direction; a new column sorts 编号 and 姓名 ascending and
    // the abilities descending, largest first.
    void ColumnClick(int column);
};

// Byte-wise unsigned comparison of GBK names with ASCII letters folded to upper case: the
// difference of the first differing folded bytes, else the difference of the lengths.
int CompareNames(const QByteArray& a, const QByteArray& b);

// What a row is sorted by in one column: the officer number or an ability as a number, the
// name (column 姓名) as its GBK bytes.
using ListSortKey = std::variant<std::int64_t, QByteArray>;

ListSortKey ListRowSortKey(const ListRow& row, int column);

// Negative when a goes before b in ascending order, positive when after, 0 when equal: numbers
// by value, names by CompareNames. A number goes before a name (keys of one column are of one
// kind, so this never decides a sort).
int CompareListRows(const ListSortKey& a, const ListSortKey& b);
