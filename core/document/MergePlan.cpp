// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/MergePlan.h"

#include "officers/Fields.h"
#include "officers/Roster.h"
#include "platform/Gbk.h"

#include <algorithm>
#include <QCoreApplication>

namespace {

QString Label(const FieldInfo& info)
{
    return ShownFieldText(info.label);
}

// The slot a relation names when it names an officer of the file.
std::optional<int> NamedSlot(std::uint16_t person)
{
    // Numbers in the file's officer range map to slots counted from zero: kFirstOfficerNumber + 5
    // gives slot 5; anything outside the range gives no slot.
    if (person < kFirstOfficerNumber || person >= kFirstOfficerNumber + kSlotCount)
        return std::nullopt;
    return person - kFirstOfficerNumber;
}

} // namespace

bool IsEmptySlot(const OfficerTable& table, int slot)
{
    const OfficerRecord& officer = table[slot];
    // All four must hold, so an officer with only a style, or only a type, still counts as
    // occupied.
    return officer.Value(Field::Type) == kNoType && officer.Text(Field::Xing).empty() && officer.Text(Field::Ming).empty()
           && officer.Text(Field::Zi).empty();
}

std::vector<int> ProposeTargets(const OfficerTable& ours, const std::vector<std::optional<int>>& fixed)
{
    // Candidates in order of preference: every empty slot in slot order, then every occupied one,
    // so an incoming officer overwrites someone only once no empty slot is left.
    std::vector<int> order;
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (IsEmptySlot(ours, slot))
            order.push_back(slot);
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (!IsEmptySlot(ours, slot))
            order.push_back(slot);

    // Every slot the player fixed is reserved before any free pick, so an automatic choice never
    // lands on a slot chosen for a later officer. A fixed value outside the table is passed
    // through but reserves nothing.
    std::vector<bool> taken(kSlotCount);
    for (const std::optional<int>& slot : fixed)
        if (slot && *slot >= 0 && *slot < kSlotCount)
            taken[static_cast<std::size_t>(*slot)] = true;
    std::vector<int> targets;
    auto next = order.begin();
    for (const std::optional<int>& slot : fixed) {
        if (slot) {
            targets.push_back(*slot);
            continue;
        }
        // `next` only moves forward: a slot it passed was already taken, and taken slots stay
        // taken. For example, with empty slots 3 and 7 and fixed = {none, 3, none}, the targets
        // come out as {7, 3, 0}.
        next = std::find_if(next, order.end(), [&](int s) { return !taken[static_cast<std::size_t>(s)]; });
        // Once the candidates run out, this and every later free officer get -1.
        if (next == order.end()) {
            targets.push_back(-1);
            continue;
        }
        taken[static_cast<std::size_t>(*next)] = true;
        targets.push_back(*next);
    }
    return targets;
}

std::unique_ptr<OfficerTable> TableOfGroup(const OfficerGroup& group)
{
    auto table = std::make_unique<OfficerTable>();
    // Slots no officer of the group names keep the new table's initial state.
    for (const WholeOfficer& whole : group.officers)
        (*table)[whole.slot] = whole.officer;
    return table;
}

QStringList MergeRelationChanges(const OfficerTable& ours, const OfficerGroup& chosen, const std::vector<int>& targets,
                                 TextMode mode)
{
    const std::unique_ptr<OfficerTable> theirs = TableOfGroup(chosen);
    // Officers beyond the last target, or targets beyond the last officer, are ignored.
    const std::size_t count = std::min(chosen.officers.size(), targets.size());
    // The new slot of each of their officers that comes along.
    std::vector<std::optional<int>> newSlotOf(kSlotCount);
    std::vector<bool> isTarget(kSlotCount);
    for (std::size_t i = 0; i < count; ++i) {
        // An officer with no usable target counts as staying behind, so relations naming it are
        // reported as becoming none.
        if (targets[i] < 0 || targets[i] >= kSlotCount)
            continue;
        newSlotOf[static_cast<std::size_t>(chosen.officers[i].slot)] = targets[i];
        isTarget[static_cast<std::size_t>(targets[i])] = true;
    }

    QStringList lines;
    for (std::size_t i = 0; i < count; ++i) {
        const int from = chosen.officers[i].slot;
        const QString name = TextToString(RosterName(*theirs, from, chosen.mode), chosen.mode);
        for (const FieldInfo& info : kFields) {
            if (info.kind != FieldKind::Relation)
                continue;
            const std::optional<int> named = NamedSlot(FieldValue(*theirs, info.field, from));
            if (!named)
                continue;
            // A relation to an officer that comes along is reported only when its number changes.
            if (const std::optional<int> to = newSlotOf[static_cast<std::size_t>(*named)]) {
                if (*to != *named)
                    lines << QCoreApplication::translate("MergePlan", "%1 的“%2”：武将 %3 → %4（一起导入）")
                                 .arg(name, Label(info))
                                 .arg(kFirstOfficerNumber + *named)
                                 .arg(kFirstOfficerNumber + *to);
            } else {
                lines << QCoreApplication::translate("MergePlan", "%1 的“%2”：原文件中的武将 %3 没有一起导入，改为“无”")
                             .arg(name, Label(info))
                             .arg(kFirstOfficerNumber + *named);
            }
        }
    }
    // Our officers in target slots are replaced, so only those left in place are checked for
    // relations that will now name a newcomer.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (isTarget[static_cast<std::size_t>(slot)])
            continue;
        for (const FieldInfo& info : kFields) {
            if (info.kind != FieldKind::Relation)
                continue;
            const std::optional<int> named = NamedSlot(FieldValue(ours, info.field, slot));
            if (!named || !isTarget[static_cast<std::size_t>(*named)])
                continue;
            // The check above makes this search succeed within the paired range. Its position in
            // `targets` is also the position of the incoming officer in `chosen`.
            const auto at = std::find(targets.begin(), targets.begin() + static_cast<std::ptrdiff_t>(count), *named);
            const int newcomer = chosen.officers[static_cast<std::size_t>(at - targets.begin())].slot;
            lines << QCoreApplication::translate("MergePlan", "本档 %1 的“%2”：武将 %3 将是导入的 %4")
                         .arg(OfficerName(ours, slot, mode), Label(info))
                         .arg(kFirstOfficerNumber + *named)
                         .arg(TextToString(RosterName(*theirs, newcomer, chosen.mode), chosen.mode));
        }
    }
    return lines;
}
