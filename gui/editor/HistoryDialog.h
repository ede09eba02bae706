// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/ComparePlan.h"
#include "faces/FaceHistory.h"
#include "document/HistoryList.h"
#include "widgets/Prompts.h"

#include <QDialog>
#include <functional>
#include <memory>

class QTimer;
class QTreeWidget;

// The generations of the officer file, newest first: when each was replaced, how many officers
// differ from the table now, and who. "比较…" opens the comparison of the chosen generation
// with the table through `compare` (the generation's index, newest 0).
//
// Every generation is listed at once by its time; what differs is filled in a slice at a time
// between the window's events, so a long history that has to be read never freezes the window.
class HistoryDialog : public QDialog {
    Q_OBJECT

public:
    // `faceChanges`: the portraits replaced and restored, shown beside the generations when there
    // are any.
    HistoryDialog(QWidget* owner, Prompts& prompts, const Document& document, std::function<void(int)> compare,
                  const std::vector<FaceHistoryRow>& faceChanges = {});
    ~HistoryDialog() override;

    void Btn_CompareClick();

    // Whether every row is filled in.
    bool Filled() const;

private:
    void Fill();
    void FillSlice();

    Prompts& prompts_;
    const Document& document_;
    std::function<void(int)> compare_;
    QTreeWidget* tree_;
    QTimer* filler_;
    std::unique_ptr<HistoryList> list_;
    std::size_t next_ = 0;
};
