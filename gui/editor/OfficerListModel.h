// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/OfficerList.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <vector>

class Document;

// The officer list over a document: one row per slot, in slot order, the seven columns
// 编号 姓名 统率 武力 智力 政治 魅力. What a row shows and how it sorts are OfficerList's rules;
// the model only asks them. A load resets the rows; a change of slots redraws just their rows.
// Names are those the document gives a row when it changes; a load or a new listing (a search)
// names every row afresh from the table, as ListName does.
class OfficerListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // The slot a row stands for, whatever its cells say and however the list is sorted.
    static constexpr int kSlotRole = Qt::UserRole + 1;
    // What the row sorts by in a column: the number or ability as a qlonglong, the name as its
    // GBK bytes (see ListRowSortKey).
    static constexpr int kSortKeyRole = Qt::UserRole + 2;

    explicit OfficerListModel(const Document& document, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // Rows are dragged onto rows; the window ends every drop itself (it moves the officer
    // through the document), so the model never takes dropped data in.
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
    bool dropMimeData(const QMimeData*, Qt::DropAction, int, int, const QModelIndex&) override { return false; }

    // The row of a slot as the list shows it.
    ListRow RowOf(int slot) const;
    // Names every row from the table; only rows whose name changes are redrawn.
    void NameAfresh();

private:
    void ShowChanged(const std::vector<int>& changed);
    void ChangedRow(int slot);

    const Document& document_;
    std::vector<QByteArray> names_;
};

// Which rows of an OfficerListModel are listed, and in which order. A search lists the slots
// it matched at that moment, as ApplySearch decides; rows that change afterwards stay listed
// and in place until the next search, sort or load, so that a row the player is editing never
// jumps away. A header click sorts as SortState says, stably from the order on show.
class OfficerListFilter : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit OfficerListFilter(QObject* parent = nullptr);

    // Lists the slots `shown` marks, in slot order; the remembered sort stays for the next click.
    void List(const ShownFlags& shown);
    bool IsListed(int slot) const;
    // A header click (see SortState::ColumnClick).
    void ColumnClick(int column);
    const SortState& Sorting() const { return sort_; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    ShownFlags shown_{}; // nothing is listed before the first List
    SortState sort_;
};
