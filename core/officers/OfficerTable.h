// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "OfficerRecord.h"
#include "Slots.h"

#include <array>

// The 110 officers of the officer file, one OfficerRecord each, indexed by slot.
struct OfficerTable {
    std::array<OfficerRecord, kSlotCount> officers{};

    OfficerRecord& operator[](int slot) { return officers[static_cast<std::size_t>(slot)]; }
    const OfficerRecord& operator[](int slot) const { return officers[static_cast<std::size_t>(slot)]; }

    bool operator==(const OfficerTable&) const = default;
};

// A Number, Choice or Relation field of a slot; 0 for a slot outside the table.
std::uint16_t FieldValue(const OfficerTable& table, Field field, int slot);
void SetFieldValue(OfficerTable& table, Field field, int slot, std::uint16_t value);

// The bytes of a Text or the Skills of a slot, at the field's full width; empty for a slot
// outside the table.
std::span<char> FieldBytes(OfficerTable& table, Field field, int slot);
std::span<const char> FieldBytes(const OfficerTable& table, Field field, int slot);
