// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "edit/Values.h"
#include "officers/OfficerTable.h"
#include "platform/TextMode.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// Edits of fields that apply alike to several officers: a number set, raised or lowered, a choice
// or a relation set, skills given, taken or set. Applied to a copy of the table, all or nothing.

struct FieldEdit {
    enum class Op : std::uint8_t {
        Set,        // a Number, Choice or Relation takes `value`
        Raise,      // a Number goes up by `value`
        Lower,      // a Number goes down by `value`
        SetSkills,  // exactly the skills of `skills`
        GiveSkills, // the skills of `skills` added
        TakeSkills, // the skills of `skills` taken away
    };
    Field field = Field::Wuli;
    Op op = Op::Set;
    std::uint16_t value = 0;
    std::array<std::uint8_t, kSkillBytes> skills{}; // the skill operations' bits

    bool operator==(const FieldEdit&) const = default;
};

struct ParsedEdit {
    std::optional<FieldEdit> edit{}; // none with no error: the text asks for no change
    std::optional<Error> error{};
};

// The edit a text asks of a Number, Choice, Relation or the Skills field, as a command writes it:
// - a number by ParseValue's rule; with a sign ("+5", "－10") it is raised or lowered by that much;
//   an empty text changes nothing;
// - a choice or a relation by ParseValue's rule;
// - skills as captions in any language, separated by commas, "、" or blanks: "农业,商业" leaves
//   exactly these, "+农业" gives them, "-农业" takes them, "" leaves none.
// A refusal is ParseValue's, in the context's words. A Text field is refused: texts are set one
// officer at a time.
ParsedEdit ParseFieldEdit(Field field, const QString& text, const ValueContext& context = {});

// The edit "1" (given) or "0" (taken) asks of one skill.
ParsedEdit ParseSkillFlag(const SkillInfo& skill, const QString& text, const ValueContext& context = {});

// Applies one edit to one officer, the slot `slot`; a number it would take out of its range is
// refused, naming the officer as `name` says ("650 刘备"), and the officer is then unchanged.
[[nodiscard]] std::optional<Error> ApplyEdit(const FieldEdit& edit, OfficerRecord& officer, int slot, const QString& name);

struct EditResult {
    std::unique_ptr<OfficerTable> table; // the table after the edits; null when refused
    std::vector<int> changed;            // the slots whose bytes the edits change, in slot order
    std::optional<Error> error;          // why nothing changed
};

// Applies every edit to each slot of `which` (each slot once), in order, on a copy of `table`.
// A number raised or lowered must stay in its range (RangeOf): an officer it would leave is
// refused by name, and then no officer changes. `mode` is the code the names are in.
EditResult ApplyEdits(const OfficerTable& table, const std::vector<int>& which, const std::vector<FieldEdit>& edits,
                      TextMode mode = TextMode::Simplified);
