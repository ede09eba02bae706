// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/FaceTargets.h"

#include "document/MergePlan.h"
#include "faces/FaceRecords.h"
#include "portraits/FaceNumbering.h"

#include <algorithm>

// Steps one face at a time from kFirstNewOfficerFace to the chosen last face and keeps each face
// HasPortrait accepts. The result is therefore ascending, with gaps where no portrait exists. The
// last face is either the end of the additional range or the face of kLastMainIndex.
std::vector<std::int32_t> ReplaceableFaces(bool withAdditional)
{
    std::vector<std::int32_t> faces;
    const std::int32_t last = withAdditional ? kFirstAddFace + kAddPortraitCount - 1 : IndexToFace(kLastMainIndex);
    for (std::int32_t face = kFirstNewOfficerFace; face <= last; ++face) {
        if (HasPortrait(face))
            faces.push_back(face);
    }
    return faces;
}

// A full scan of all kSlotCount slots that skips empty ones, so the result comes out in slot
// order.
std::vector<int> SlotsUsingFace(const OfficerTable& table, std::int32_t face)
{
    std::vector<int> users;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (!IsEmptySlot(table, slot) && FieldValue(table, Field::Face, slot) == face)
            users.push_back(slot);
    }
    return users;
}

std::int32_t DefaultTargetFace(const std::vector<std::int32_t>& faces, const OfficerTable& table,
                               std::int32_t officerFace)
{
    if (faces.empty())
        return -1;
    if (std::find(faces.begin(), faces.end(), officerFace) != faces.end())
        return officerFace;
    // Each candidate face rescans every slot through SlotsUsingFace.
    for (std::int32_t face : faces) {
        if (SlotsUsingFace(table, face).empty())
            return face;
    }
    // Reached when every face in the list is in use by some officer.
    return faces.front();
}
