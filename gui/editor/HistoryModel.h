// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/HistoryList.h"

#include <QAbstractTableModel>
#include <memory>
#include <optional>
#include <vector>

// The generations of the officer file as the history dialog lists them, newest first, in three
// columns: when each was replaced, how many officers differ from the table now, and who. A row
// is made when the view first asks for it, so a history of a thousand generations opens as fast
// as one of ten: the view asks only for the rows it shows.
class HistoryModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit HistoryModel(QObject* parent = nullptr);
    ~HistoryModel() override;

    // Lists the document's history afresh; what the old listing read is kept in the index first.
    void List(const Document& document);
    // Keeps what was read in the history's index (see HistoryList::Finish).
    void Finish();

    // The generation a row stands for, as the listing found it.
    const Generation& GenerationAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const HistoryRow& RowAt(int row) const;

    std::unique_ptr<HistoryList> list_;
    mutable std::vector<std::optional<HistoryRow>> rows_;
};
