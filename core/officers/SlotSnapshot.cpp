// SPDX-License-Identifier: GPL-3.0-or-later
#include "SlotSnapshot.h"

#include <cstring>

// Walks kFields in their order and packs each field held in the table right after the previous
// one, so the byte layout is fixed by that order alone, and RestoreSlot must walk the same order
// to read it back.
SlotSnapshot CaptureSlot(const OfficerTable& table, int slot)
{
    SlotSnapshot snapshot;
    snapshot.slot = slot;
    unsigned char* at = snapshot.bytes.data();
    for (const FieldInfo& info : kFields) {
        if (!HeldInTable(info))
            continue;
        // Text and skills fields are copied raw over their whole span, terminator and trailing
        // bytes included; every other field is a number stored low byte first.
        if (info.kind == FieldKind::Text || info.kind == FieldKind::Skills) {
            const std::span<const char> bytes = FieldBytes(table, info.field, slot);
            std::memcpy(at, bytes.data(), bytes.size());
        } else {
            const std::uint16_t value = FieldValue(table, info.field, slot);
            at[0] = static_cast<unsigned char>(value & 0xFF);
            // A one-byte field keeps only the low byte; a two-byte value 0x1234 becomes at[0] =
            // 0x34, at[1] = 0x12.
            if (info.size == 2)
                at[1] = static_cast<unsigned char>(value >> 8);
        }
        // The cursor moves by the field's declared width, which the header's static_assert sums to
        // kSlotBytes.
        at += info.size;
    }
    return snapshot;
}

void RestoreSlot(OfficerTable& table, const SlotSnapshot& snapshot)
{
    const unsigned char* at = snapshot.bytes.data();
    for (const FieldInfo& info : kFields) {
        if (!HeldInTable(info))
            continue;
        if (info.kind == FieldKind::Text || info.kind == FieldKind::Skills) {
            const std::span<char> bytes = FieldBytes(table, info.field, snapshot.slot);
            std::memcpy(bytes.data(), at, bytes.size());
        } else {
            // Rebuilds the number as capture split it: at[0] = 0x34, at[1] = 0x12 gives 0x1234,
            // and a one-byte field takes at[0] alone.
            SetFieldValue(table, info.field, snapshot.slot,
                          static_cast<std::uint16_t>(at[0] | (info.size == 2 ? at[1] << 8 : 0)));
        }
        at += info.size;
    }
}

std::vector<SlotSnapshot> CaptureSlots(const OfficerTable& table, const std::vector<int>& slots)
{
    std::vector<SlotSnapshot> snapshots;
    snapshots.reserve(slots.size());
    // Snapshots come back in the order of `slots`, duplicates included.
    for (int slot : slots)
        snapshots.push_back(CaptureSlot(table, slot));
    return snapshots;
}
