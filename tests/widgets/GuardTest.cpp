// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Errors.h"
#include "platform/StrToInt.h"
#include "widgets/Guard.h"
#include "widgets/RecordingPrompts.h"

#include <gtest/gtest.h>

namespace {

// A refused number that reaches the error box keeps its English sentence and says it in
// Chinese as well.
TEST(GuardTest, ARefusedNumberReachingTheErrorBoxSaysItInChineseToo)
{
    RecordingPrompts prompts;
    Guarded(prompts, nullptr, [] { StrToInt(QStringLiteral("abc")); });
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].kind, RecordingPrompts::Shown::Kind::Error);
    EXPECT_EQ(prompts.shown[0].text, QStringLiteral("'abc' is not a valid integer value.\n这不是一个有效的整数。"));
}

} // namespace
