// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/ComparePlan.h"
#include "faces/FaceHistory.h"
#include "widgets/Prompts.h"

#include <QDialog>
#include <functional>

class HistoryModel;
class QTreeView;

// The generations of the officer file, newest first: when each was replaced, how many officers
// differ from the table now, and who. "比较…" opens the comparison of the chosen generation
// with the table through `compare`.
//
// The list reads only the rows it shows (see HistoryModel), so a long history opens at once.
class HistoryDialog : public QDialog {
    Q_OBJECT

public:
    // `faceChanges`: the portraits replaced and restored, shown beside the generations when there
    // are any.
    HistoryDialog(QWidget* owner, Prompts& prompts, const Document& document, std::function<void(const Generation&)> compare,
                  const std::vector<FaceHistoryRow>& faceChanges = {});

    void Btn_CompareClick();

private:
    void Fill();

    Prompts& prompts_;
    const Document& document_;
    std::function<void(const Generation&)> compare_;
    HistoryModel* model_;
    QTreeView* tree_;
};
