// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/OfficerOperations.h"

#include <algorithm>
#include <memory>

namespace {

// Starts from Unmoved() and marks each slot of gone with -1, so RenumberRelations reports any
// relation that names one of them.
SlotMap Without(const std::vector<int>& gone)
{
    SlotMap map = Unmoved();
    for (int slot : gone)
        map[static_cast<std::size_t>(slot)] = -1;
    return map;
}

} // namespace

void PermuteOfficers(OfficerTable& table, const SlotMap& map)
{
    // Every read comes from this copy: writing to map[slot] in place could overwrite an officer
    // that has not been moved yet.
    const auto before = std::make_unique<OfficerTable>(table);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        OfficerRecord officer = (*before)[slot];
        RenumberRelations(officer, map);
        table[map[static_cast<std::size_t>(slot)]] = officer;
    }
}

std::vector<UnnamedRelation> PlaceOfficers(OfficerTable& table, const std::vector<int>& into,
                                           const OfficerGroup& group, const SlotMap& map)
{
    std::vector<UnnamedRelation> unnamed;
    // Slots in into with no officer, and officers with no slot, are skipped.
    const std::size_t count = std::min(into.size(), group.officers.size());
    for (std::size_t i = 0; i < count; ++i) {
        OfficerRecord officer = group.officers[i].officer;
        for (const auto& [field, person] : RenumberRelations(officer, map))
            unnamed.push_back({into[i], field, person});
        table[into[i]] = officer;
    }
    return unnamed;
}

std::vector<int> SlotsNaming(const OfficerTable& table, const std::vector<int>& cleared)
{
    const SlotMap map = Without(cleared);
    std::vector<int> naming;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // The record is copied, so renumbering only tests it and the table is not changed.
        OfficerRecord officer = table[slot];
        if (map[static_cast<std::size_t>(slot)] >= 0 && !RenumberRelations(officer, map).empty())
            naming.push_back(slot);
    }
    return naming;
}

std::vector<UnnamedRelation> ClearOfficers(OfficerTable& table, const std::vector<int>& which)
{
    const SlotMap map = Without(which);
    // The slots are cleared before the others are renumbered.
    for (int slot : which) {
        table[slot].ClearOwnedFields();
        // The game counts the slot as registered by this byte; the record's other bytes stay.
        table[slot].SetValue(Field::Registered, 0);
    }
    std::vector<UnnamedRelation> unnamed;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (map[static_cast<std::size_t>(slot)] < 0)
            continue;
        for (const auto& [field, person] : RenumberRelations(table[slot], map))
            unnamed.push_back({slot, field, person});
    }
    return unnamed;
}
