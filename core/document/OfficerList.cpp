// SPDX-License-Identifier: GPL-3.0-or-later
#include "OfficerList.h"

#include "edit/Values.h"
#include "officers/Roster.h"
#include "platform/Gbk.h"
#include "platform/TextMode.h"

#include <QCoreApplication>

#include <algorithm>
#include <string_view>

namespace {

// The searched fields, in the order of the search edits; the first five are the list's
// ability columns.
constexpr std::array<Field, kSearchFields> kSearchedFields = {
    kAbilities[0], kAbilities[1], kAbilities[2], kAbilities[3], kAbilities[4], Field::Shengwang,
};

// Index of the 姓名 column; 编号 is column 0 and the five abilities take columns 2 to 6, so a column
// up to this one is a text or the officer number.
constexpr int kNameColumn = 1;

// Callers pass slots in 0..kSlotCount-1, so the cast never sees a negative value.
std::size_t Index(int slot) { return static_cast<std::size_t>(slot); }

void Append(QByteArray& bytes, std::string_view text)
{
    bytes.append(text.data(), static_cast<qsizetype>(text.size()));
}

// Only the bytes a to z change; every byte from 0x80 up stays as it is and compares as unsigned.
unsigned char Folded(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 'a' && byte <= 'z' ? static_cast<unsigned char>(byte - 'a' + 'A') : byte;
}

} // namespace

// Xing 张, Ming 飞 and Zi 翼德 give "张飞 翼德"; three empty fields give the blank alone.
QByteArray CommittedListName(const OfficerTable& table, int slot)
{
    QByteArray name;
    Append(name, table.officers.at(Index(slot)).Text(Field::Xing));
    Append(name, table.officers.at(Index(slot)).Text(Field::Ming));
    name.append(' ');
    Append(name, table.officers.at(Index(slot)).Text(Field::Zi));
    return name;
}

QByteArray ListName(const OfficerTable& table, int slot, TextMode mode)
{
    QByteArray name = CommittedListName(table, slot);
    // The blank alone means Xing, Ming and Zi are all empty, so the slot is listed under the name
    // NewOfficerName gives it.
    return name == " " ? NewOfficerName(slot, mode) : name;
}

ListRow ListRowOf(const OfficerTable& table, int slot, QByteArray name)
{
    ListRow row;
    row.slot = slot;
    row.name = std::move(name);
    // Only the first five searched fields fill a row, so 声望 can be searched but is never shown or
    // sorted.
    for (std::size_t i = 0; i < row.abilities.size(); ++i)
        row.abilities[i] = table[slot].Value(kSearchedFields[i]);
    return row;
}

std::vector<ListRow> ListRows(const OfficerTable& table, const ShownFlags& shown, TextMode mode)
{
    std::vector<ListRow> rows;
    // The rows come out in slot order, whatever order the list was sorted in before.
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (shown[Index(slot)] != 0)
            rows.push_back(ListRowOf(table, slot, ListName(table, slot, mode)));
    return rows;
}

std::array<QString, kListColumns> ListRowCells(const ListRow& row, TextMode mode)
{
    std::array<QString, kListColumns> cells;
    // The number shown is the slot plus kFirstOfficerNumber, so sorting by it keeps slot order.
    cells[0] = QString::number(row.slot + kFirstOfficerNumber);
    cells[kNameColumn] = TextToString(row.name, mode);
    for (std::size_t i = 0; i < row.abilities.size(); ++i)
        cells[i + 2] = QString::number(row.abilities[i]);
    return cells;
}

ParsedSearch ReadSearchCriteria(const std::array<QString, kSearchFields>& texts)
{
    ParsedSearch search;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (texts[i].isEmpty()) {
            // -1 filters nothing in ApplySearch, in the same way a typed 0 does.
            search.criteria[i] = -1;
            continue;
        }
        const std::optional<std::int32_t> value = ParseInteger(texts[i]);
        if (!value) {
            // The conversion's own sentence, as the record editor says it; the advice in words.
            search.error = Error{
                QStringLiteral("'%1' is not a valid integer value.").arg(texts[i]),
                QCoreApplication::translate("OfficerList", "查找条件请输入整数，例如 80；留空表示不按这一项查找。"),
                kSearchedFields[i]};
            // On the first text that is no integer, the criteria go back to all zeros and the
            // texts after it are not read.
            search.criteria = {};
            return search;
        }
        search.criteria[i] = *value;
    }
    return search;
}

// Every slot's flag is rewritten, so an earlier search never narrows this one; with {80, -1, -1,
// -1, -1, -1}, only the slots whose 统率 is exactly 80 are listed.
void ApplySearch(const SearchCriteria& criteria, const OfficerTable& table, ShownFlags& shown)
{
    for (int slot = 0; slot < kSlotCount; ++slot) {
        bool match = true;
        for (std::size_t i = 0; i < criteria.size(); ++i) {
            const std::int32_t c = criteria[i];
            if (c > 0 && c != table[slot].Value(kSearchedFields[i]))
                match = false;
        }
        shown[Index(slot)] = match ? 1 : 0;
    }
}

void SortState::ColumnClick(int column)
{
    if (column == SortColumn) {
        SortAscending = !SortAscending;
        return;
    }
    SortColumn = column;
    // A new column sorts 编号 (0) and 姓名 (1) ascending and an ability descending; clicking the same
    // column again only flips the direction.
    SortAscending = column <= kNameColumn;
}

// For example, "abc" against "ABD" gives 'C' - 'D' = -1, and "AB" against "ABC" gives 2 - 3 = -1.
int CompareNames(const QByteArray& a, const QByteArray& b)
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const int fa = Folded(a[i]);
        const int fb = Folded(b[i]);
        if (fa != fb)
            return fa - fb;
    }
    return static_cast<int>(a.size() - b.size());
}

ListSortKey ListRowSortKey(const ListRow& row, int column)
{
    if (column == kNameColumn)
        return row.name;
    if (column >= 2 && column < kListColumns)
        return std::int64_t{row.abilities.at(static_cast<std::size_t>(column - 2))};
    // Column 0, and any column outside 0 to 6, sorts by officer number.
    return std::int64_t{row.slot} + kFirstOfficerNumber;
}

int CompareListRows(const ListSortKey& a, const ListSortKey& b)
{
    if (a.index() != b.index())
        return a.index() < b.index() ? -1 : 1;
    if (const auto* name = std::get_if<QByteArray>(&a))
        return CompareNames(*name, std::get<QByteArray>(b));
    // The difference is taken in 64 bits and reduced to its sign, so a large gap cannot overflow
    // int.
    const std::int64_t difference = std::get<std::int64_t>(a) - std::get<std::int64_t>(b);
    return difference < 0 ? -1 : difference > 0 ? 1 : 0;
}
