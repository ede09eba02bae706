// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's officer list: listing, searching, sorting and selecting rows. The rows are
// OfficerListModel's, listed and ordered by OfficerListFilter.
#include "TForm_Main.h"

#include "editor/OfficerListModel.h"
#include "editor/RecordEditor.h"
#include "officers/Roster.h"
#include "ui_TForm_Main.h"

#include <QItemSelectionModel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTreeView>
#include <algorithm>

void TForm_Main::FillList(const ShownFlags& shown)
{
    // As a list filled anew: no row is selected; the editor keeps the officer it shows.
    auto* list = ui_->ListView_SelPrsn;
    list->selectionModel()->clear();
    listModel_->NameAfresh();
    listFilter_->List(shown);
    FitNameColumn();
}

void TForm_Main::FillRelationNames()
{
    for (int slot = 0; slot < kSlotCount; ++slot)
        recordEditor_->SetRosterEntry(kFirstOfficerNumber + slot,
                                      document_.DecodeText(RosterName(Table(), slot, document_.Mode())));
}

void TForm_Main::Btn_ReSearchClick()
{
    std::array<QString, kSearchFields> texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = searchEdits_[i]->text();
    const ParsedSearch search = ReadSearchCriteria(texts);
    if (!search) { // nothing has changed yet
        prompts_.ErrorBox(this, search.error->Text());
        return;
    }
    ShownFlags shown{};
    ApplySearch(search.criteria, Table(), shown);
    FillList(shown);
}

// The selection and the current row stay on their officers, wherever the sort puts them.
void TForm_Main::ListView_SelPrsnColumnClick(int column)
{
    listFilter_->ColumnClick(column);
    auto* list = ui_->ListView_SelPrsn;
    const QModelIndex current = list->currentIndex();
    const QModelIndexList selected = list->selectionModel()->selectedRows();
    if (current.isValid() && list->selectionModel()->isSelected(current))
        list->scrollTo(current);
    else if (!selected.isEmpty())
        list->scrollTo(selected.first());
}

// The slot a row stands for, from its data; a slot outside the table is never given.
int TForm_Main::SlotOfRow(const QModelIndex& row) const
{
    return std::clamp(row.siblingAtColumn(0).data(OfficerListModel::kSlotRole).toInt(), 0, kSlotCount - 1);
}

QModelIndex TForm_Main::RowOfSlot(int slot) const
{
    return listFilter_->mapFromSource(listModel_->index(slot, 0));
}

// Puts the selection back on a slot's row without running the selection handlers.
void TForm_Main::SelectRowOfSlot(int slot)
{
    auto* list = ui_->ListView_SelPrsn;
    const QSignalBlocker block(list->selectionModel());
    list->clearSelection();
    if (const QModelIndex row = RowOfSlot(slot); row.isValid()) {
        list->setCurrentIndex(row);
        list->selectionModel()->select(row, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    list->viewport()->update(); // the view does not hear the blocked signals
}

int TForm_Main::CurrentSlot() const
{
    return recordEditor_->Slot();
}

void TForm_Main::ListView_SelPrsnSelectItem(int slot)
{
    if (recordEditor_->IsShowing() && slot == recordEditor_->Slot())
        return; // the officer is already shown, with whatever the player has typed
    if (!MayLeaveEdits()) {
        SelectRowOfSlot(recordEditor_->Slot());
        return;
    }
    recordEditor_->ShowOfficer(slot);
}

// Of several selected rows the current one, where the click landed, is the one the editor shows.
void TForm_Main::ListView_SelPrsnClick()
{
    auto* list = ui_->ListView_SelPrsn;
    const QModelIndex current = list->currentIndex();
    if (!current.isValid() || !list->selectionModel()->isSelected(current))
        return;
    ListView_SelPrsnSelectItem(SlotOfRow(current));
}

// The name column is as wide as the longest name, so no name ends in "…".
void TForm_Main::FitNameColumn()
{
    auto* list = ui_->ListView_SelPrsn;
    list->resizeColumnToContents(1);
    list->setColumnWidth(1, std::max(list->columnWidth(1), 50));
}
