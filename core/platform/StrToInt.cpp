// SPDX-License-Identifier: GPL-3.0-or-later
#include "StrToInt.h"

#include "Errors.h"

namespace {

// Decimal digits are 0-9 only; hex defers to HexDigitValue, so "$1F" and "$1f" read the same.
int DigitValue(char c, bool hex)
{
    if (hex)
        return HexDigitValue(static_cast<unsigned char>(c));
    return c >= '0' && c <= '9' ? c - '0' : -1;
}

} // namespace

std::optional<std::int32_t> TryStrToInt(std::string_view text)
{
    std::size_t i = 0;
    // Only spaces are skipped; a leading tab is refused as a digit.
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    bool hex = false;
    // The prefix follows the sign, so "-$10" is -16; a lone "0" has no following character and
    // stays decimal zero.
    if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        hex = true;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    // A text with no digits after blanks, sign and prefix is refused: "", "-", "$", "0x".
    if (i == text.size())
        return std::nullopt;

    // Accumulate the magnitude in 64 bits; anything beyond 2^31 is refused early.
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const int digit = DigitValue(text[i], hex);
        if (digit < 0)
            return std::nullopt;
        magnitude = magnitude * (hex ? 16 : 10) + digit;
        // Checking after every digit keeps the magnitude under 16 × 2^31 + 16, well inside 64
        // bits.
        if (magnitude > limit)
            return std::nullopt;
    }
    // The negative limit 2147483648 lets "-2147483648" come out as the smallest 32-bit value.
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::int32_t StrToInt(const QString& text)
{
    // Non-ASCII text can never be a number; Latin-1 conversion would turn it into '?'.
    std::optional<std::int32_t> value;
    bool ascii = true;
    for (QChar c : text)
        ascii = ascii && c.unicode() < 0x80;
    if (ascii)
        value = TryStrToInt(text.toLatin1().toStdString());
    if (!value)
        throw ConversionError(QStringLiteral("'%1' is not a valid integer value.").arg(text));
    return *value;
}

QString WithNumberAdvice(const QString& refusal, const QString& advice)
{
    // The advice goes on its own line below the refusal.
    return refusal + u'\n' + advice;
}
