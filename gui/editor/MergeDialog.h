// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/WholeOfficers.h"
#include "officers/OfficerTable.h"
#include "widgets/Prompts.h"

#include <QDialog>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;

namespace Ui {
class MergeDialog;
}

// Chooses officers of another officer file and the slots of this one they go to. Every
// officer is listed with a check box and a proposed target (empty slots first); a target that
// holds an officer is marked, and the relations that will change are shown. OK confirms any
// overwrite; the caller then reads Chosen and Targets and puts them in as one step.
class MergeDialog : public QDialog {
    Q_OBJECT

public:
    // `ours` is the table of the file being edited; `theirs` the officers the other file offers,
    // read from `source` in the code of `ours`, whose names are shown in it too. `unregistered` says that the other file had no registered officer, so
    // every slot is offered.
    MergeDialog(QWidget* owner, Prompts& prompts, const OfficerTable& ours, OfficerGroup theirs, const QString& source,
                bool unregistered);
    ~MergeDialog() override;

    // The checked officers in the order of the list, and the slot each goes to.
    OfficerGroup Chosen() const;
    std::vector<int> Targets() const;

    void Btn_OkClick();
    void Btn_CancelClick();
    void Btn_AllClick();
    void Btn_NoneClick();
    // A check box changed: the targets are proposed anew around the ones the player chose.
    void Tree_OfficersCheck();
    // The player chose the target of a row himself.
    void ComboBox_TargetChange(int row);

private:
    void Propose();
    void ShowNotes();
    std::vector<int> CheckedRows() const;
    void SetAllChecked(bool checked);

    std::unique_ptr<Ui::MergeDialog> ui_;
    Prompts& prompts_;
    const OfficerTable& ours_;
    OfficerGroup theirs_;
    std::vector<QComboBox*> targetBoxes_;     // per row
    std::vector<std::optional<int>> chosen_; // per row, the target the player picked
};
