// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string_view>

// Strict text-to-integer conversion: optional leading blanks, an optional sign, then decimal
// digits or a hexadecimal number introduced by "$", "x" or "0x". The value must fit 32 signed bits.
// Anything else, trailing blanks included, is refused.
std::optional<std::int32_t> TryStrToInt(std::string_view text);

// The value of one hexadecimal digit (0-9, a-f, A-F), or -1 for any other character.
constexpr int HexDigitValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// As TryStrToInt, but a refused text raises ConversionError with
// "'<text>' is not a valid integer value."
std::int32_t StrToInt(const QString& text);

// A refused number as the player reads it: the conversion's sentence, then on the next line, in
// Chinese, what the field takes.
QString WithNumberAdvice(const QString& refusal, const QString& advice);
