// SPDX-License-Identifier: GPL-3.0-or-later
#include "HistoryModel.h"

HistoryModel::HistoryModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

// The row cache and the listing are destroyed with the model, after Finish.
HistoryModel::~HistoryModel()
{
    // What was read before the dialog closed spares the next listing reading it again.
    Finish();
}

// The swap happens inside a model reset, so attached views drop their old rows. The old listing is
// finished before it is replaced. rows_ gets one empty entry per generation, and RowAt fills each
// entry on first use.
void HistoryModel::List(const Document& document)
{
    beginResetModel();
    Finish();
    list_ = std::make_unique<HistoryList>(document, Look::Later);
    rows_.assign(list_->Size(), std::nullopt);
    endResetModel();
}

void HistoryModel::Finish()
{
    // Before the first List there is no listing, and nothing is done.
    if (list_)
        list_->Finish();
}

// The row must be below rowCount, and List must already have run.
const Generation& HistoryModel::GenerationAt(int row) const
{
    return list_->At(static_cast<std::size_t>(row));
}

int HistoryModel::rowCount(const QModelIndex& parent) const
{
    // The model is a flat table: an item never has children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int HistoryModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

const HistoryRow& HistoryModel::RowAt(int row) const
{
    // Each row is made once and then cached. rows_ is mutable so the const data() can fill it. A
    // view showing 20 of 1000 rows causes only 20 reads.
    std::optional<HistoryRow>& made = rows_[static_cast<std::size_t>(row)];
    if (!made)
        made = list_->Row(static_cast<std::size_t>(row));
    return *made;
}

QVariant HistoryModel::data(const QModelIndex& index, int role) const
{
    // Only display and tooltip roles are answered.
    if (!index.isValid() || index.row() >= rowCount() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    const HistoryRow& row = RowAt(index.row());
    switch (index.column()) {
    // Column 0 shows the time and has no tooltip. Column 1 shows the count only for readable
    // generations and is blank otherwise. Column 2 gives the names for both roles, so a cut-short
    // list can be read whole in its tooltip.
    case 0: return role == Qt::DisplayRole ? QVariant(row.when) : QVariant();
    case 1: return role == Qt::DisplayRole && row.readable ? QVariant(QString::number(row.differing)) : QVariant();
    default: return row.names;
    }
}

QVariant HistoryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case 0: return tr("保存时被替换的版本");
    case 1: return tr("不同的武将");
    default: return tr("武将");
    }
}
