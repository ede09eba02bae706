// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "officers/OfficerTable.h"

#include <cstdint>
#include <vector>

// Which faces a player's own picture may replace, and which one the crop dialog proposes.
// The faces from the picker's 新武将 page on (767..1593) and the additional archive's
// (2000..2049) are the ones the game leaves to made-up officers; the faces before them belong to
// the game's own officers, so they are not offered.

inline constexpr std::int32_t kFirstNewOfficerFace = 767;

// In ascending order; the additional archive's faces only when it is there to be written.
std::vector<std::int32_t> ReplaceableFaces(bool withAdditional);

// The slots holding an officer whose face is `face`, in slot order.
std::vector<int> SlotsUsingFace(const OfficerTable& table, std::int32_t face);

// The face proposed for an officer whose face is now `officerFace`: that face when it is one of
// `faces`, otherwise the first of `faces` no officer of the table uses, otherwise the first.
// -1 when `faces` is empty.
std::int32_t DefaultTargetFace(const std::vector<std::int32_t>& faces, const OfficerTable& table,
                               std::int32_t officerFace);
