// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Fonts.h"

#include <QFontInfo>
#include <QRawFont>
#include <gtest/gtest.h>

namespace {

// The font the program asks for must draw what a player of each of its languages types: kanji
// made in Japan, kana, Traditional and Simplified forms. A missing glyph shows as a box.
TEST(Fonts, TheProgramFontDrawsJapaneseAndBothChineseScripts)
{
    const QFont font = ProgramFont(12);
    const QRawFont raw = QRawFont::fromFont(font);
    ASSERT_TRUE(raw.isValid()) << QFontInfo(font).family().toStdString();
    const QString needed = QStringLiteral("辻畑峠込榊笹穐龝ぁヴ劉備刘备繁體");
    for (const char32_t c : needed.toUcs4())
        EXPECT_TRUE(raw.supportsCharacter(c))
            << QString::fromUcs4(&c, 1).toStdString() << " in " << raw.familyName().toStdString();
}

} // namespace
