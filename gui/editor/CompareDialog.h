// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/Document.h"
#include "document/WholeOfficers.h"
#include "document/ComparePlan.h"
#include "widgets/Prompts.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Ui {
class CompareDialog;
}

// Two states of the officer file side by side: the table now, the file on disk, the .bak and
// each generation. Officer by officer it lists the fields that differ, old → new, and whether
// the game's own bytes differ. Checked officers go back from the left state into the table as
// one step through `restore`; nothing is written until the player saves.
class CompareDialog : public QDialog {
    Q_OBJECT

public:
    using Restorer = std::function<void(const OfficerGroup&)>;

    // `before` and `after` index the states of StatesOf.
    CompareDialog(QWidget* owner, Prompts& prompts, const Document& document, Restorer restore, int before, int after);
    ~CompareDialog() override;

    // The states offered, as the combo boxes list them.
    const std::vector<StateSource>& States() const { return states_; }
    // The officers listed, in slot order.
    const std::vector<OfficerChange>& Changes() const { return changes_; }

    void ComboBox_StateChange();
    void Btn_RestoreClick();
    void Btn_RestoreAllClick();
    void Btn_CloseClick();

private:
    // Reads both states again and lists what differs.
    void Show();
    void RestoreSlots(const std::vector<int>& which);

    std::unique_ptr<Ui::CompareDialog> ui_;
    Prompts& prompts_;
    const Document& document_;
    Restorer restore_;
    std::vector<StateSource> states_;
    std::optional<LoadedState> before_;
    std::vector<OfficerChange> changes_;
};
