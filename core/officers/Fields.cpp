// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fields.h"

#include <algorithm>
#include <cctype>

namespace {

// True only when both views have the same length and each byte pair matches after std::tolower, so
// "wuli" matches "Wuli" but multibyte labels compare byte for byte.
bool SameName(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

std::optional<Field> FieldNamed(std::string_view nameOrLabel)
{
    // A label must match exactly and a name in any letter case; the first row of kFields that
    // matches wins.
    for (const FieldInfo& info : kFields)
        if (info.label == nameOrLabel || SameName(info.name, nameOrLabel))
            return info.field;
    return std::nullopt;
}
