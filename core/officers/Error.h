// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "officers/Fields.h"

#include <QString>
#include <optional>

// Why something the player asked for was refused: a Chinese message, the advice that follows it
// where the message does not say what to do, and the field and the officer (its slot) at fault,
// for a front-end to point at them (none when the refusal concerns no one field or officer).
struct Error {
    QString message;
    QString advice{};
    std::optional<Field> field{};
    std::optional<int> slot{};

    // The message with its advice on a line of its own.
    QString Text() const { return advice.isEmpty() ? message : message + u'\n' + advice; }
};
