// SPDX-License-Identifier: GPL-3.0-or-later
#include "MergeDialog.h"

#include "document/MergePlan.h"
#include "officers/Roster.h"
#include "platform/Gbk.h"
#include "widgets/Guard.h"
#include "ui_MergeDialog.h"

#include <QComboBox>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <algorithm>

namespace {

// Column 0 holds the officer's number and check box, column 1 the name, and the ability columns
// start at 2. The target combo box and the note follow them.
constexpr int kTargetColumn = 7;
constexpr int kNoteColumn = 8;

} // namespace

// Builds one row per officer of the other file. The row index is also the index into
// theirs_.officers, targetBoxes_ and chosen_, and everything that follows relies on these four
// staying parallel.
MergeDialog::MergeDialog(QWidget* owner, Prompts& prompts, const OfficerTable& ours, OfficerGroup theirs,
                         const QString& source, bool unregistered)
    : QDialog(owner), ui_(std::make_unique<Ui::MergeDialog>()), prompts_(prompts), ours_(ours), theirs_(std::move(theirs))
{
    ui_->setupUi(this);
    QString intro = tr("从“%1”导入武将。勾选要导入的武将，并为每名武将选择本档中的位置；"
                                   "空位排在前面。")
                        .arg(source);
    if (unregistered)
        intro += tr("\n这个武将档中没有登录的武将，下面列出了它的全部 %1 个位置。").arg(kSlotCount);
    ui_->Label_Source->setText(intro);

    // The combo box's item k is slot k, so currentIndex is a slot number and -1 means no slot.
    // Item 0, for example, reads kFirstOfficerNumber + 0 with its state.
    QStringList targets;
    for (int slot = 0; slot < kSlotCount; ++slot)
        targets << (IsEmptySlot(ours_, slot) ? tr("%1（空位）").arg(kFirstOfficerNumber + slot)
                                             : tr("%1（有武将）").arg(OfficerName(ours_, slot, theirs_.mode)));

    // Names and abilities are read from a table built from the group, indexed by the officer's
    // slot in its own file.
    const std::unique_ptr<OfficerTable> table = TableOfGroup(theirs_);
    auto* tree = ui_->Tree_Officers;
    for (const WholeOfficer& officer : theirs_.officers) {
        const int slot = officer.slot;
        auto* item = new QTreeWidgetItem(tree);
        item->setText(0, QString::number(kFirstOfficerNumber + slot));
        item->setCheckState(0, Qt::Checked);
        item->setText(1, TextToString(RosterName(*table, slot, theirs_.mode), theirs_.mode));
        for (std::size_t i = 0; i < kAbilities.size(); ++i)
            item->setText(2 + static_cast<int>(i), QString::number((*table)[slot].Value(kAbilities[i])));
        auto* box = new QComboBox(tree);
        box->setObjectName(QStringLiteral("ComboBox_Target%1").arg(kFirstOfficerNumber + slot));
        box->addItems(targets);
        box->setMaxVisibleItems(20);
        tree->setItemWidget(item, kTargetColumn, box);
        // Taken before push_back, so it is this box's position in targetBoxes_.
        const int row = static_cast<int>(targetBoxes_.size());
        connect(box, &QComboBox::currentIndexChanged, this,
                [this, row] { Guarded(prompts_, this, [&] { ComboBox_TargetChange(row); }); });
        targetBoxes_.push_back(box);
    }
    // One stored player choice per row, parallel to targetBoxes_.
    chosen_.resize(targetBoxes_.size());
    for (int column = 0; column < kTargetColumn; ++column)
        tree->resizeColumnToContents(column);
    tree->setColumnWidth(kTargetColumn, 170);

    // itemChanged fires for any column; only column 0, the check box, changes which rows need
    // targets.
    connect(tree, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem*, int column) {
        if (column == 0)
            Guarded(prompts_, this, [this] { Tree_OfficersCheck(); });
    });
    connect(ui_->Btn_Ok, &QPushButton::clicked, this, GuardedSlot(prompts_, this, &MergeDialog::Btn_OkClick));
    connect(ui_->Btn_Cancel, &QPushButton::clicked, this, GuardedSlot(prompts_, this, &MergeDialog::Btn_CancelClick));
    connect(ui_->Btn_All, &QPushButton::clicked, this, GuardedSlot(prompts_, this, &MergeDialog::Btn_AllClick));
    connect(ui_->Btn_None, &QPushButton::clicked, this, GuardedSlot(prompts_, this, &MergeDialog::Btn_NoneClick));
    ui_->Btn_Ok->setDefault(true);
    // Fills the first proposal for every row, all of them checked.
    Propose();
}

MergeDialog::~MergeDialog() = default;

// Ascending row order. Chosen and Targets both follow it, so the i-th target belongs to the i-th
// chosen officer.
std::vector<int> MergeDialog::CheckedRows() const
{
    std::vector<int> rows;
    for (int row = 0; row < ui_->Tree_Officers->topLevelItemCount(); ++row)
        if (ui_->Tree_Officers->topLevelItem(row)->checkState(0) == Qt::Checked)
            rows.push_back(row);
    return rows;
}

OfficerGroup MergeDialog::Chosen() const
{
    OfficerGroup group{theirs_.sourceFile, {}};
    for (int row : CheckedRows())
        group.officers.push_back(theirs_.officers[static_cast<std::size_t>(row)]);
    return group;
}

// A row whose box has no selection gives -1.
std::vector<int> MergeDialog::Targets() const
{
    std::vector<int> targets;
    for (int row : CheckedRows())
        targets.push_back(targetBoxes_[static_cast<std::size_t>(row)]->currentIndex());
    return targets;
}

// The checked rows get targets: the player's own, then the proposal around them. An unchecked
// row shows none.
void MergeDialog::Propose()
{
    // fixed has one entry per checked row, and ProposeTargets answers in the same order. With rows
    // 0 and 2 checked out of three, targets[1] belongs to row 2, found through its position in
    // rows.
    const std::vector<int> rows = CheckedRows();
    std::vector<std::optional<int>> fixed;
    for (int row : rows)
        fixed.push_back(chosen_[static_cast<std::size_t>(row)]);
    const std::vector<int> targets = ProposeTargets(ours_, fixed);
    for (std::size_t row = 0; row < targetBoxes_.size(); ++row) {
        QComboBox* box = targetBoxes_[row];
        // Without the blocker, setCurrentIndex would run ComboBox_TargetChange, record the
        // proposal as the player's own choice and propose again.
        const QSignalBlocker block(box);
        const auto at = std::find(rows.begin(), rows.end(), static_cast<int>(row));
        box->setEnabled(at != rows.end());
        box->setCurrentIndex(at == rows.end() ? -1 : targets[static_cast<std::size_t>(at - rows.begin())]);
    }
    ShowNotes();
}

// Marks the targets that hold an officer or that two rows share, and lists the relations.
void MergeDialog::ShowNotes()
{
    // A checked row gets one note at most: no slot first, then a slot shared with another row,
    // then the name of the officer it would overwrite.
    const std::vector<int> targets = Targets();
    const std::vector<int> rows = CheckedRows();
    auto* tree = ui_->Tree_Officers;
    for (int row = 0; row < tree->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = tree->topLevelItem(row);
        QString note;
        const auto at = std::find(rows.begin(), rows.end(), row);
        if (at != rows.end()) {
            const int target = targets[static_cast<std::size_t>(at - rows.begin())];
            if (target < 0)
                note = tr("没有空出的位置");
            else if (std::count(targets.begin(), targets.end(), target) > 1)
                note = tr("与其他武将的位置相同");
            else if (!IsEmptySlot(ours_, target))
                note = tr("将覆盖 %1").arg(OfficerName(ours_, target, theirs_.mode));
        }
        // setText emits itemChanged, which would otherwise reach the check handler once per row.
        const QSignalBlocker block(tree);
        item->setText(kNoteColumn, note);
        item->setForeground(kNoteColumn, QBrush(Qt::darkRed));
    }
    // The relations are recomputed from the checked officers and their current targets on each
    // change.
    const QStringList changes = MergeRelationChanges(ours_, Chosen(), targets, theirs_.mode);
    ui_->Memo_Relations->setPlainText(changes.isEmpty() ? tr("没有关系需要改动。") : changes.join(u'\n'));
}

void MergeDialog::Tree_OfficersCheck()
{
    Propose();
}

void MergeDialog::ComboBox_TargetChange(int row)
{
    // The choice stays in chosen_ even if the row is later unchecked, so checking it again
    // restores it.
    chosen_[static_cast<std::size_t>(row)] = targetBoxes_[static_cast<std::size_t>(row)]->currentIndex();
    Propose(); // the others make way for the slot the player chose
}

void MergeDialog::SetAllChecked(bool checked)
{
    auto* tree = ui_->Tree_Officers;
    {
        // Blocked so the rows do not each trigger a proposal; a single Propose follows.
        const QSignalBlocker block(tree);
        for (int row = 0; row < tree->topLevelItemCount(); ++row)
            tree->topLevelItem(row)->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
    }
    Propose();
}

void MergeDialog::Btn_AllClick()
{
    SetAllChecked(true);
}

void MergeDialog::Btn_NoneClick()
{
    SetAllChecked(false);
}

void MergeDialog::Btn_OkClick()
{
    // The checks run in order: something checked, every row has a slot, no slot is used twice.
    // Only then is the player asked about overwriting.
    const std::vector<int> targets = Targets();
    if (targets.empty()) {
        prompts_.ShowMessage(this, tr("请至少勾选一名要导入的武将。"));
        return;
    }
    if (std::find(targets.begin(), targets.end(), -1) != targets.end()) {
        prompts_.ShowMessage(this, tr("有武将还没有位置。请为它选择一个位置，或者取消勾选。"));
        return;
    }
    // For targets {3, 5, 3}, the first row already counts 3 twice, and the message names slot
    // kFirstOfficerNumber + 3.
    for (std::size_t i = 0; i < targets.size(); ++i)
        if (std::count(targets.begin(), targets.end(), targets[i]) > 1) {
            prompts_.ShowMessage(this, tr("有两名武将都要导入到 %1。请为其中一名另选位置。")
                                           .arg(kFirstOfficerNumber + targets[i]));
            return;
        }
    QStringList overwritten;
    for (int target : targets)
        if (!IsEmptySlot(ours_, target))
            overwritten << OfficerName(ours_, target, theirs_.mode);
    // For 20 overwritten officers, 15 names are listed, followed by a line for the other 5.
    constexpr qsizetype kShown = 15;
    if (overwritten.size() > kShown)
        overwritten = overwritten.mid(0, kShown) << tr("……另有 %1 名。").arg(overwritten.size() - kShown);
    if (!overwritten.isEmpty()
        && !prompts_.Confirm(this,
                             tr("以下位置已有武将，导入会覆盖它们（可以撤销，保存前不会写入存档）：\n")
                                 + overwritten.join(u'\n'),
                             tr("覆盖")))
        return;
    // The caller reads Targets and Chosen after the dialog returns Accepted.
    accept();
}

void MergeDialog::Btn_CancelClick()
{
    reject();
}
