// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The officer file's slots: slot k is record k of the file and officer number 650 + k.

inline constexpr int kSlotCount = 110;
inline constexpr int kFirstOfficerNumber = 650;

inline constexpr int kSkillBytes = 6;

inline constexpr std::uint8_t kNoType = 255;
inline constexpr std::uint16_t kNoPerson = 65535;
