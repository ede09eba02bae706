// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "officers/OfficerTable.h"

#include <QByteArray>
#include <QString>
#include <vector>

// The names a slot shows: in the officer list (GBK) and in the relation lists (GBK). A load
// names an empty officer "新武将" + number; a commit does not.
struct SlotNames {
    QByteArray list;
    QByteArray roster;

    bool operator==(const SlotNames&) const = default;
};

// Everything a slot holds: the officer, its record among it, and the names it shows.
struct SlotState {
    int slot = 0;
    OfficerRecord officer;
    SlotNames names;

    bool operator==(const SlotState&) const = default;
};

// One change of the document: the slots it changed, as they were before and after.
struct UndoStep {
    QString text;
    std::vector<SlotState> before, after;
};

// The history of a document's changes, for undo and redo. It keeps only what changed: a slot
// whose state a step left as it was is not in the step, and a step that changed nothing is not
// kept at all.
class UndoHistory {
public:
    // Keeps a step, dropping what was undone; false when it changed nothing and was not kept.
    bool Push(UndoStep step);
    void Clear();

    // How many steps are in the table: those that undo can take back.
    std::size_t Done() const { return done_; }
    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ < steps_.size(); }
    QString UndoText() const { return CanUndo() ? steps_[done_ - 1].text : QString(); }
    QString RedoText() const { return CanRedo() ? steps_[done_].text : QString(); }
    // The states to put back, or null when there is nothing to undo or redo.
    const std::vector<SlotState>* Undo();
    const std::vector<SlotState>* Redo();

    // A save gave the officers of this state the records it wrote (`now`; `before` as they were).
    // The steps on either side learn it, so that the other states keep the records they had:
    // undoing a step that did not touch a slot gives back the slot's record from before the
    // save, and coming back to this state gives the saved one. `names` are the slots' names now.
    void Saved(const OfficerTable& before, const OfficerTable& now, const std::vector<SlotNames>& names);

private:
    std::vector<UndoStep> steps_;
    std::size_t done_ = 0; // steps_[0, done_) are in the table
};
