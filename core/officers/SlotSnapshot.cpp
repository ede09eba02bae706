#include "SlotSnapshot.h"

#include <cstring>

SlotSnapshot CaptureSlot(const OfficerTable& table, int slot)
{
    SlotSnapshot snapshot;
    snapshot.slot = slot;
    unsigned char* at = snapshot.bytes.data();
    for (const FieldSpec& spec : kFields) {
        if (!HeldInTable(spec))
            continue;
        if (spec.kind == FieldKind::Text || spec.kind == FieldKind::Skills) {
            const std::span<const char> bytes = FieldBytes(table, spec.field, slot);
            std::memcpy(at, bytes.data(), bytes.size());
        } else {
            const std::uint16_t value = FieldValue(table, spec.field, slot);
            at[0] = static_cast<unsigned char>(value & 0xFF);
            if (spec.size == 2)
                at[1] = static_cast<unsigned char>(value >> 8);
        }
        at += spec.size;
    }
    return snapshot;
}

void RestoreSlot(OfficerTable& table, const SlotSnapshot& snapshot)
{
    const unsigned char* at = snapshot.bytes.data();
    for (const FieldSpec& spec : kFields) {
        if (!HeldInTable(spec))
            continue;
        if (spec.kind == FieldKind::Text || spec.kind == FieldKind::Skills) {
            const std::span<char> bytes = FieldBytes(table, spec.field, snapshot.slot);
            std::memcpy(bytes.data(), at, bytes.size());
        } else {
            SetFieldValue(table, spec.field, snapshot.slot,
                          static_cast<std::uint16_t>(at[0] | (spec.size == 2 ? at[1] << 8 : 0)));
        }
        at += spec.size;
    }
}

std::vector<SlotSnapshot> CaptureSlots(const OfficerTable& table, const std::vector<int>& slots)
{
    std::vector<SlotSnapshot> snapshots;
    snapshots.reserve(slots.size());
    for (int slot : slots)
        snapshots.push_back(CaptureSlot(table, slot));
    return snapshots;
}
