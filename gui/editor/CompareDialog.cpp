// SPDX-License-Identifier: GPL-3.0-or-later
#include "CompareDialog.h"

#include "officers/Fields.h"
#include "widgets/Guard.h"
#include "ui_CompareDialog.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <algorithm>

// The combo boxes list the states in the order of states_, so a combo index is always an index
// into states_. Out-of-range start indices are clamped: with four states, before = 7 shows state 3
// and before = -1 shows state 0.
CompareDialog::CompareDialog(QWidget* owner, Prompts& prompts, const Document& document, Restorer restore, int before,
                             int after)
    : QDialog(owner), ui_(std::make_unique<Ui::CompareDialog>()), prompts_(prompts), document_(document),
      restore_(std::move(restore)), states_(StatesOf(document))
{
    ui_->setupUi(this);
    for (const StateSource& state : states_) {
        ui_->ComboBox_Before->addItem(state.caption);
        ui_->ComboBox_After->addItem(state.caption);
    }
    const int last = static_cast<int>(states_.size()) - 1;
    ui_->ComboBox_Before->setCurrentIndex(std::clamp(before, 0, last));
    ui_->ComboBox_After->setCurrentIndex(std::clamp(after, 0, last));
    ui_->Tree_Changes->header()->setSectionResizeMode(QHeaderView::Interactive);

    const auto change = [this] { Guarded(prompts_, this, [this] { ComboBox_StateChange(); }); };
    // These connections are made only after the start indices are set, so setting them does not
    // list anything; the single Show below does the first listing.
    connect(ui_->ComboBox_Before, &QComboBox::currentIndexChanged, this, change);
    connect(ui_->ComboBox_After, &QComboBox::currentIndexChanged, this, change);
    connect(ui_->Btn_Restore, &QPushButton::clicked, this, GuardedSlot(prompts_, this, &CompareDialog::Btn_RestoreClick));
    connect(ui_->Btn_RestoreAll, &QPushButton::clicked, this,
            GuardedSlot(prompts_, this, &CompareDialog::Btn_RestoreAllClick));
    connect(ui_->Btn_Close, &QPushButton::clicked, this, GuardedSlot(prompts_, this, &CompareDialog::Btn_CloseClick));
    Show();
}

CompareDialog::~CompareDialog() = default;

// Show clears the tree, changes_ and before_ first, so a failed load never leaves the rows or the
// restorable state of an earlier pair.
void CompareDialog::Show()
{
    auto* tree = ui_->Tree_Changes;
    tree->clear();
    changes_.clear();
    before_.reset();
    const StateSource& left = states_[static_cast<std::size_t>(ui_->ComboBox_Before->currentIndex())];
    const StateSource& right = states_[static_cast<std::size_t>(ui_->ComboBox_After->currentIndex())];
    QString error;
    // before_ is kept as a member because RestoreSlots takes officers from it. The after state is
    // read only if before_ loaded, so error holds the message of whichever load failed.
    before_ = LoadState(document_, left, &error);
    const std::optional<LoadedState> after = before_ ? LoadState(document_, right, &error) : std::nullopt;
    if (!before_ || !after) {
        // With before_ reset, both restore buttons are disabled and RestoreSlots returns at once.
        before_.reset();
        ui_->Label_Summary->setText(error);
    } else {
        changes_ = CompareStates(before_->View(), after->View());
        for (const OfficerChange& change : changes_) {
            // Each differing officer becomes an unchecked top-level item. Its slot is stored under
            // Qt::UserRole, where Btn_RestoreClick reads it back. Its field lines are children
            // with the label, old value and new value in columns 0, 1 and 2.
            auto* officer = new QTreeWidgetItem(tree);
            officer->setText(0, change.name);
            officer->setCheckState(0, Qt::Unchecked);
            officer->setData(0, Qt::UserRole, change.slot);
            for (const FieldChange& field : change.fields) {
                auto* line = new QTreeWidgetItem(officer);
                line->setText(0, ShownFieldText(InfoOf(field.field).label));
                line->setText(1, field.before);
                line->setText(2, field.after);
            }
            if (change.otherBytesDiffer)
                (new QTreeWidgetItem(officer))->setText(0, tr("（游戏自己的字节不同）"));
        }
        tree->expandAll();
        tree->resizeColumnToContents(0);
        // The two arg calls fill %1 and then %2: the officer count, then the left state's caption.
        ui_->Label_Summary->setText(changes_.empty()
                                        ? tr("“%1”与“%2”没有不同。").arg(left.caption, right.caption)
                                        : tr("%1 名武将不同。勾选的武将会按“%2”恢复到编辑器中。")
                                              .arg(changes_.size())
                                              .arg(left.caption));
    }
    // Taking the table's own officers back into it would change nothing.
    const bool mayRestore = before_ && left.kind != StateKind::Table && !changes_.empty();
    ui_->Btn_Restore->setEnabled(mayRestore);
    ui_->Btn_RestoreAll->setEnabled(mayRestore);
}

void CompareDialog::ComboBox_StateChange()
{
    Show();
}

// The officers are taken from the left state's table and handed to restore_ as one group. Show
// then reads both states again, so restored officers that now match drop out of the list.
void CompareDialog::RestoreSlots(const std::vector<int>& which)
{
    if (!before_)
        return;
    if (which.empty()) {
        prompts_.ShowMessage(this, tr("请先勾选要恢复的武将。"));
        return;
    }
    restore_(TakeOfficers(*before_->table, which, document_.FileName(), before_->mode));
    Show(); // the table has changed
}

void CompareDialog::Btn_RestoreClick()
{
    std::vector<int> which;
    // Only top-level items are visited, so the field lines under an officer are never counted;
    // each checked officer adds its stored slot.
    for (int row = 0; row < ui_->Tree_Changes->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = ui_->Tree_Changes->topLevelItem(row);
        if (item->checkState(0) == Qt::Checked)
            which.push_back(item->data(0, Qt::UserRole).toInt());
    }
    RestoreSlots(which);
}

void CompareDialog::Btn_RestoreAllClick()
{
    // Every listed officer is restored, whatever its check box shows.
    std::vector<int> which;
    for (const OfficerChange& change : changes_)
        which.push_back(change.slot);
    RestoreSlots(which);
}

void CompareDialog::Btn_CloseClick()
{
    accept();
}
