// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/ComparePlan.h"
#include "widgets/Prompts.h"

#include <QDialog>
#include <functional>
#include <vector>

class QTreeWidget;

// The generations of the officer file, newest first: when each was replaced, how many officers
// differ from the table now, and who. "比较…" opens the comparison of the chosen generation
// with the table through `compare` (the generation's index, newest 0).
class HistoryDialog : public QDialog {
    Q_OBJECT

public:
    HistoryDialog(QWidget* owner, Prompts& prompts, const Document& document, std::function<void(int)> compare);

    void Btn_CompareClick();

private:
    void Fill();

    Prompts& prompts_;
    const Document& document_;
    std::function<void(int)> compare_;
    QTreeWidget* tree_;
};
