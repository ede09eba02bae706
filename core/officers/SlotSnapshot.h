// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Fields.h"
#include "OfficerTable.h"

#include <array>
#include <cstddef>
#include <vector>

// Every field of one slot as it is held in the table, all bytes of each text field included
// (not only up to the terminator), so that restoring it gives back exactly the same table.

namespace slot_snapshot_detail {

constexpr std::size_t SlotBytes()
{
    std::size_t total = 0;
    for (const FieldInfo& info : kFields)
        if (HeldInTable(info))
            total += info.size;
    return total;
}

} // namespace slot_snapshot_detail

// The 220 bytes of fields one slot holds, each as the record lays it out.
inline constexpr std::size_t kSlotBytes = slot_snapshot_detail::SlotBytes();
static_assert(kSlotBytes == 220, "every field of a slot, each at its full width");
static_assert(kSlotBytes * kSlotCount == sizeof(OfficerTable), "a field of the table is missing from the record");

struct SlotSnapshot {
    int slot = 0;
    std::array<unsigned char, kSlotBytes> bytes{};

    bool operator==(const SlotSnapshot&) const = default;
};

// The fields of one slot (0..109).
SlotSnapshot CaptureSlot(const OfficerTable& table, int slot);

// Puts captured fields back into their slot; every other slot stays as it is.
void RestoreSlot(OfficerTable& table, const SlotSnapshot& snapshot);

std::vector<SlotSnapshot> CaptureSlots(const OfficerTable& table, const std::vector<int>& slots);
