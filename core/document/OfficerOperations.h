// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/WholeOfficers.h"
#include "officers/OfficerTable.h"

#include <vector>

// What the officer operations do to a table, without the undo history or the words: each is a
// plain function of the table, and the Document wraps it in a step and a report.

// A relation that named an officer no longer there and became none.
struct UnnamedRelation {
    int slot = 0;    // the officer that held it, where it is now
    Field field{};   // which relation
    int person = 0;  // the roster number it named
};

// Every officer goes to map[slot]; all their relations follow. `map` must be a permutation.
void PermuteOfficers(OfficerTable& table, const SlotMap& map);

// Puts the group's first officers into `into`, in order, their relations renumbered by `map`
// (where each officer of the group's file is now; -1 when it did not come along).
std::vector<UnnamedRelation> PlaceOfficers(OfficerTable& table, const std::vector<int>& into,
                                           const OfficerGroup& group, const SlotMap& map);

// The slots whose officers, staying, name one of `cleared`: a clear changes them too.
std::vector<int> SlotsNaming(const OfficerTable& table, const std::vector<int>& cleared);

// The officers of `which` as an unused slot holds them (owned fields cleared, not registered);
// every relation of the others that named one of them becomes none.
std::vector<UnnamedRelation> ClearOfficers(OfficerTable& table, const std::vector<int>& which);
