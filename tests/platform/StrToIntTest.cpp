// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Errors.h"
#include "platform/StrToInt.h"

#include <gtest/gtest.h>

namespace {

// One accepted spelling: a name that labels the trace, the input text and the 32-bit value
// StrToInt must return.
struct Accepted {
    const char* name;
    const char* text;
    std::int32_t value;
};

// Accepted forms are spaces (not tabs) before an optional sign, then decimal or hex with a $, x,
// X, 0x or 0X prefix. The range is exactly int32, so the minimum is written as -2147483647 - 1,
// because 2147483648 alone does not fit an int literal.
const Accepted kAccepted[] = {
    {"digits", "80", 80},
    {"zero", "0", 0},
    {"leadingblanks", "   80", 80},
    {"plus", "+7", 7},
    {"minus", "-1", -1},
    {"blanksthensign", "  -12", -12},
    {"dollarhex", "$ff", 255},
    {"xhex", "x1A", 26},
    {"upperxhex", "X1a", 26},
    {"zeroxhex", "0x10", 16},
    {"zeroupperxhex", "0X10", 16},
    {"negativehex", "-$10", -16},
    {"leadingzeros", "007", 7},
    {"max", "2147483647", 2147483647},
    {"min", "-2147483648", -2147483647 - 1},
    {"hexmax", "$7FFFFFFF", 2147483647},
    {"u16max", "65535", 65535},
    {"beyond16bits", "70000", 70000},
};

// Each of these must throw: blanks after or inside the number, tabs, a prefix or sign with no
// digits, doubled signs, exponents, and any value past int32, in hex as well as decimal.
const char* const kRefused[] = {
    "", " ", "80 ", "8 0", "9a", "a9", "+", "-", "$", "0x", "x", "--1", "+-1", "1e3", "\t80",
    "2147483648", "-2147483649", "$80000000", "$FFFFFFFF", "99999999999999999999", "0x-1", "$ 1",
};

TEST(StrToIntTest, AcceptsWhatTheRuleNames)
{
    for (const Accepted& c : kAccepted) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StrToInt(QString::fromLatin1(c.text)), c.value);
    }
}

TEST(StrToIntTest, RefusesEverythingElseWithTheConversionMessage)
{
    for (const char* text : kRefused) {
        SCOPED_TRACE(text);
        try {
            StrToInt(QString::fromLatin1(text));
            ADD_FAILURE() << "accepted";
        } catch (const ConversionError& e) {
            // The message quotes the input exactly as given, so the empty and all-blank inputs
            // give '' and ' '.
            EXPECT_EQ(e.message(), QStringLiteral("'%1' is not a valid integer value.").arg(QString::fromLatin1(text)));
        }
    }
}

TEST(StrToIntTest, RefusesNonAsciiDigitsAndWords)
{
    // Full-width digits, a CJK character and a Latin letter with an accent all throw, so only
    // ASCII digits and hex letters count.
    for (const QString& text : {QStringLiteral("无"), QStringLiteral("８０"), QStringLiteral("8é")}) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_THROW(StrToInt(text), ConversionError);
    }
}

} // namespace
