// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/OfficerListModel.h"

#include "document/Document.h"

#include <QCoreApplication>

namespace {

// The window's own words: the headers are those the list has always had.
const char* const kHeaders[kListColumns] = {
    QT_TRANSLATE_NOOP("TForm_Main", "编号"), QT_TRANSLATE_NOOP("TForm_Main", "姓名"),
    QT_TRANSLATE_NOOP("TForm_Main", "统率"), QT_TRANSLATE_NOOP("TForm_Main", "武力"),
    QT_TRANSLATE_NOOP("TForm_Main", "智力"), QT_TRANSLATE_NOOP("TForm_Main", "政治"),
    QT_TRANSLATE_NOOP("TForm_Main", "魅力"),
};

// A valid index here is a top-level cell inside the kSlotCount rows and kListColumns columns. An
// invalid index, a child index or one out of range gets empty data from data() and only the drop
// flag from flags().
bool ValidRow(const QModelIndex& index)
{
    return index.isValid() && !index.parent().isValid() && index.row() >= 0 && index.row() < kSlotCount
           && index.column() >= 0 && index.column() < kListColumns;
}

// Turns a kSortKeyRole value back into a ListSortKey. A QByteArray stays bytes, since that is how
// data() returns a name; any other value is read as a 64-bit number, the form data() gives numbers
// and abilities.
ListSortKey KeyOf(const QVariant& value)
{
    if (value.typeId() == QMetaType::QByteArray)
        return value.toByteArray();
    return std::int64_t{value.toLongLong()};
}

} // namespace

// Names are first taken from the table through ListName. After a load they come from the
// document's own names for each slot instead.
OfficerListModel::OfficerListModel(const Document& document, QObject* parent)
    : QAbstractTableModel(parent), document_(document), names_(kSlotCount)
{
    for (int slot = 0; slot < kSlotCount; ++slot)
        names_[static_cast<std::size_t>(slot)] = ListName(document_.Table(), slot, document_.Mode());
    // The reset makes attached views drop every row and ask again. Because the names are replaced
    // between begin and end, no view reads a half-renamed list.
    connect(&document_, &Document::loaded, this, [this] {
        beginResetModel();
        for (int slot = 0; slot < kSlotCount; ++slot)
            names_[static_cast<std::size_t>(slot)] = document_.Names(slot).list;
        endResetModel();
    });
    // A change redraws only the rows of the slots the document reports; the others keep their
    // cells and names.
    connect(&document_, &Document::slotsChanged, this, &OfficerListModel::ShowChanged);
}

// The model is flat: only the invisible root has rows, so any valid parent has none.
int OfficerListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kSlotCount;
}

int OfficerListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kListColumns;
}

ListRow OfficerListModel::RowOf(int slot) const
{
    // Builds the row from the table and the held name, not from the table's current name. at()
    // throws on a slot outside names_.
    return ListRowOf(document_.Table(), slot, names_.at(static_cast<std::size_t>(slot)));
}

QVariant OfficerListModel::data(const QModelIndex& index, int role) const
{
    if (!ValidRow(index))
        return {};
    const int slot = index.row();
    switch (role) {
    case Qt::DisplayRole:
        // ListRowCells builds all the cells of the row; the column then picks one. at() guards
        // against a column past the list.
        return ListRowCells(RowOf(slot), document_.Mode()).at(static_cast<std::size_t>(index.column()));
    case kSlotRole:
        return slot;
    // A name sorts by its bytes and everything else as a qlonglong. KeyOf undoes exactly this
    // split in lessThan.
    case kSortKeyRole: {
        const ListSortKey key = ListRowSortKey(RowOf(slot), index.column());
        if (const auto* name = std::get_if<QByteArray>(&key))
            return *name;
        return qlonglong{std::get<std::int64_t>(key)};
    }
    default:
        return {};
    }
}

QVariant OfficerListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers, other roles and sections out of range fall back to Qt's default.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= kListColumns)
        return QAbstractTableModel::headerData(section, orientation, role);
    return QCoreApplication::translate("TForm_Main", kHeaders[section]);
}

Qt::ItemFlags OfficerListModel::flags(const QModelIndex& index) const
{
    // An index outside the rows, such as the root, still takes drops, so a row can be dropped on
    // the list's empty area.
    if (!ValidRow(index))
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled
           | Qt::ItemNeverHasChildren;
}

void OfficerListModel::ChangedRow(int slot)
{
    // One signal covers the whole row, from column 0 to the last column.
    emit dataChanged(index(slot, 0), index(slot, kListColumns - 1));
}

void OfficerListModel::ShowChanged(const std::vector<int>& changed)
{
    for (int slot : changed) {
        // Slots out of range are skipped rather than indexing names_.
        if (slot < 0 || slot >= kSlotCount)
            continue;
        names_[static_cast<std::size_t>(slot)] = document_.Names(slot).list;
        ChangedRow(slot);
    }
}

void OfficerListModel::NameAfresh()
{
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // The fresh name is compared with the held one. For example, if only slot 5's name
        // differs, only row 5 is redrawn.
        QByteArray name = ListName(document_.Table(), slot, document_.Mode());
        QByteArray& held = names_[static_cast<std::size_t>(slot)];
        if (name == held)
            continue;
        held = std::move(name);
        ChangedRow(slot);
    }
}

OfficerListFilter::OfficerListFilter(QObject* parent) : QSortFilterProxyModel(parent)
{
    // Rows stay where they are when their officer changes (see the class comment).
    setDynamicSortFilter(false);
    setSortRole(OfficerListModel::kSortKeyRole);
}

void OfficerListFilter::List(const ShownFlags& shown)
{
    shown_ = shown;
    // sort(-1) returns the proxy to source order, which is slot order. sort_ is left untouched, so
    // the next header click continues from it.
    sort(-1); // slot order; the remembered SortState is for the next click
    // Reruns filterAcceptsRow against the new shown_ flags.
    invalidateFilter();
}

bool OfficerListFilter::IsListed(int slot) const
{
    // Guards shown_ against out-of-range slots, which count as not listed.
    return slot >= 0 && slot < kSlotCount && shown_[static_cast<std::size_t>(slot)] != 0;
}

void OfficerListFilter::ColumnClick(int column)
{
    sort_.ColumnClick(column);
    // SortState decides the column and direction after the click; the proxy just applies them.
    sort(sort_.SortColumn, sort_.SortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

bool OfficerListFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    return !sourceParent.isValid() && IsListed(sourceRow);
}

bool OfficerListFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // Reads both rows' sort keys through the sort role and defers ordering to CompareListRows.
    return CompareListRows(KeyOf(left.data(sortRole())), KeyOf(right.data(sortRole()))) < 0;
}
