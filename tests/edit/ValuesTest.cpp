// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit/Values.h"

#include <gtest/gtest.h>

namespace {

// What the exchange file writes comes back as the same value, stored values no entry shows
// included; outside the exchange those are refused.
TEST(FormatValue, ReadsBackAsTheSameValue)
{
    // onlyStored marks values the exchange file can write and read back but ParseValue refuses,
    // such as Type 255 or Mother 860, while Father 859 passes both.
    const struct {
        Field field;
        std::uint16_t value;
        const char* text;
        bool onlyStored = false;
    } cases[] = {
        {Field::Wuli, 65535, "65535"},        {Field::Face, 0, "0"},
        {Field::Character, 0, "小心 "},       {Field::Type, 5, "万能"},
        {Field::Type, 255, "255", true},      {Field::Gender, 2, "2", true},
        {Field::Father, 859, "859"},          {Field::Father, kNoPerson, "无"},
        {Field::Mother, 860, "860", true},    {Field::Xiangxing, 1000, "1000", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Character 0 formats with a trailing space, and the text must match exactly.
        const QString text = FormatValue(c.field, c.value);
        EXPECT_EQ(text, QString::fromUtf8(c.text));
        // ParseExchangeCell reads what FormatValue wrote; a failure prints its message before the
        // value is compared.
        const ParsedValue back = ParseExchangeCell(c.field, text);
        ASSERT_TRUE(back) << back.error->message.toStdString();
        EXPECT_EQ(back.value, c.value);
        // ParseValue accepts the text exactly when the value is not onlyStored.
        EXPECT_EQ(static_cast<bool>(ParseValue(c.field, text)), !c.onlyStored);
    }
}

TEST(ParseInteger, FullWidthFormsReadAsTheirAsciiOnesAndNothingElse)
{
    // Full-width digits and signs read as their ASCII forms, even after a 0x prefix: ＋0x１Ｆ is
    // 0x1F, 31.
    EXPECT_EQ(ParseInteger(QStringLiteral("１２３")), 123);
    EXPECT_EQ(ParseInteger(QStringLiteral("－７")), -7);
    EXPECT_EQ(ParseInteger(QStringLiteral("＋0x１Ｆ")), 31);
    EXPECT_EQ(ParseInteger(QStringLiteral("　9")), 9) << "a leading blank, as the strict rule allows";
    EXPECT_EQ(ParseInteger(QStringLiteral("9　")), std::nullopt) << "never a trailing one";
    EXPECT_EQ(ParseInteger(QStringLiteral("九")), std::nullopt);
    EXPECT_EQ(ParseInteger(QStringLiteral("١٢")), std::nullopt) << "other scripts' digits are no digits";
}

} // namespace
