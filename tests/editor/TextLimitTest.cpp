// SPDX-License-Identifier: GPL-3.0-or-later
#include "codeconv/Jislib.h"
#include "editor/TextLengthValidator.h"
#include "editor/TextMemoLimiter.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>
#include <gtest/gtest.h>

namespace {

const QString kEmoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // U+1F600, outside GBK
const QString kHangul = QString::fromUtf8("\xEA\xB0\x80");    // U+AC00 가, not in GBK

// Every line break counts two bytes, whether it is LF, CR or CR LF. Anything that cannot be
// encoded, including a zero character or a lone surrogate, makes the length -1.
TEST(TextLimit, ByteLength)
{
    struct Case {
        const char* name;
        QString text;
        int bytes;
    } const cases[] = {
        {"empty", "", 0},
        {"ascii", "abc", 3},
        {"chinese", "张飞", 4},
        {"mixed", "a张b", 4},
        {"euro is one byte", "€", 1},
        {"lf counts two", "a\nb", 4},
        {"cr lf counts two", "a\r\nb", 4},
        {"lone cr counts two", "a\rb", 4},
        {"two line breaks", "\n\n", 4},
        {"emoji", "a" + kEmoji, -1},
        {"hangul", kHangul, -1},
        {"zero character", QString("a") + QChar(u'\0') + "b", -1},
        {"lone surrogate", QString(QChar(0xD800)), -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextByteLength(c.text), c.bytes) << c.name;
}

TEST(TextLimit, MeasureCountsTheRepresentableBytesBesideTheOthers)
{
    // The bytes counted are 2 for 张, 1 for a and 2 for the line break, which makes 5. The emoji
    // and the hangul are counted apart as 2 unencodable characters.
    const TextMeasure m = MeasureText("张" + kEmoji + "a\n" + kHangul);
    EXPECT_EQ(m.bytes, 5);
    EXPECT_EQ(m.unencodable, 2);
}

// Text is cut only between whole characters. With 3 bytes allowed, 张飞 keeps just the 2 bytes of 张.
// A line break needs all 3 bytes of a plus CR LF, so with 2 allowed only a is kept.
TEST(TextLimit, FieldBytesCutAtCharacterBoundaries)
{
    struct Case {
        const char* name;
        QString text;
        int maxBytes;
        std::optional<QByteArray> bytes;
    } const cases[] = {
        {"fits", "张飞", 4, QByteArray("\xD5\xC5\xB7\xC9")},
        {"cut before a character", "张飞", 3, QByteArray("\xD5\xC5")},
        {"line breaks become cr lf", "a\nb\rc\r\nd", 20, QByteArray("a\r\nb\r\nc\r\nd")},
        {"cr lf is not split", "a\nb", 2, QByteArray("a")},
        {"euro signs one by one", "€€€", 2, QByteArray("\x80\x80")},
        {"unencodable anywhere", "ab" + kEmoji, 1, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EncodeFieldText(c.text, c.maxBytes), c.bytes) << c.name;
}

// The validator shortens the text in place and reports Acceptable. Text with an unencodable
// character is returned unchanged as Invalid.
TEST(TextLimit, ValidatorKeepsWhatFitsOfAnEdit)
{
    struct Case {
        const char* name;
        int maxBytes;
        QString text;
        QValidator::State state;
        QString result; // the text the edit is left with
    } const cases[] = {
        {"empty", 4, "", QValidator::Acceptable, ""},
        {"two characters", 4, "张飞", QValidator::Acceptable, "张飞"},
        {"four letters", 4, "abcd", QValidator::Acceptable, "abcd"},
        {"five letters", 4, "abcde", QValidator::Acceptable, "abcd"},
        {"two characters and a letter", 4, "张飞a", QValidator::Acceptable, "张飞"},
        {"a character that would be split", 4, "a张飞", QValidator::Acceptable, "a张"},
        {"hangul", 4, kHangul, QValidator::Invalid, kHangul},
        {"emoji", 10, kEmoji, QValidator::Invalid, kEmoji},
        {"reading at its limit", 10, "0123456789", QValidator::Acceptable, "0123456789"},
        {"reading past its limit", 10, "0123456789a", QValidator::Acceptable, "0123456789"},
        {"five characters", 10, "五个汉字啊", QValidator::Acceptable, "五个汉字啊"},
    };
    for (const Case& c : cases) {
        TextLengthValidator validator(c.maxBytes);
        QString text = c.text;
        int pos = 0;
        EXPECT_EQ(validator.validate(text, pos), c.state) << c.name;
        EXPECT_EQ(text, c.result) << c.name;
    }
}

TEST(TextLimit, GameTextRefusesCharactersWithoutARow)
{
    // The game's code table has to be loaded before TextCode::Game can measure anything.
    ASSERT_TRUE(LoadCodeTable());
    EXPECT_EQ(MeasureText("张涿", TextCode::Game).unencodable, 1);
    EXPECT_EQ(MeasureText("张涿", TextCode::Gbk).unencodable, 0);
    EXPECT_EQ(MeasureText("€", TextCode::Game).unencodable, 1) << "a one-byte GBK euro sign";
    // The previous text is a, and the proposed text is a涿鹿b. 涿 is dropped, leaving a鹿b with the
    // cursor at 3, and a note names the dropped character.
    const std::optional<LimitedEdit> edit = LimitEdit("a", "a涿鹿b", 10, TextCode::Game, "名");
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->text, "a鹿b");
    EXPECT_EQ(edit->cursor, 3);
    EXPECT_EQ(edit->note, "“涿”无法写入游戏的文件（游戏的字库里没有对应的字），已略去。");
}

// In the game's characters a name counts its Shift-JIS bytes and takes the game's kanji only: 辻
// and 穐 go in, the simplified 刘 and a one-byte kana do not; the reading stays GBK.
TEST(TextLimit, InTheGamesCharactersOnlyTheGamesOwnAreTaken)
{
    ASSERT_TRUE(LoadCodeTable());
    struct Case {
        const char* name;
        QString text;
        TextCode code;
        int bytes;
        int unencodable;
    } const cases[] = {
        {"the game's kanji", QStringLiteral("辻穐秋"), TextCode::Game, 6, 0},
        {"a simplified form", QStringLiteral("辻刘"), TextCode::Game, 2, 1},
        {"a one-byte kana", QStringLiteral("ｱa"), TextCode::Game, 1, 1},
        {"the reading takes GBK", QStringLiteral("刘"), TextCode::Gbk, 2, 0},
    };
    for (const Case& c : cases) {
        // In the original mode the game code counts two bytes per kanji: three kanji make 6.
        // Characters the game lacks count as unencodable and add no bytes.
        const TextMeasure m = MeasureText(c.text, c.code, TextMode::Original);
        EXPECT_EQ(m.bytes, c.bytes) << c.name;
        EXPECT_EQ(m.unencodable, c.unencodable) << c.name;
    }

    QLineEdit edit;
    auto* validator = new TextLengthValidator(4, &edit, TextCode::Game, "姓");
    validator->SetMode(TextMode::Original);
    edit.setValidator(validator);
    // Track is connected to textChanged, as the window connects it, so the validator sees each
    // accepted text.
    QObject::connect(&edit, &QLineEdit::textChanged, validator, &TextLengthValidator::Track);
    QStringList notes;
    QObject::connect(validator, &TextLengthValidator::limited, [&notes](const QString& n) { notes << n; });
    edit.insert(QStringLiteral("辻"));
    edit.insert(QStringLiteral("刘"));
    EXPECT_EQ(edit.text(), QStringLiteral("辻"));
    EXPECT_EQ(notes, QStringList{"“刘”无法写入游戏的文件（游戏的字库里没有对应的字），已略去。"});
    // 辻 is 2 bytes and 畑 adds 2, reaching the limit of 4. 穐 would go past it and is dropped.
    edit.insert(QStringLiteral("畑穐"));
    EXPECT_EQ(edit.text(), QStringLiteral("辻畑")) << "4 Shift-JIS bytes";
}

TEST(TextLimit, LineEditKeepsTheLeadingPartOfAPasteAndRefusesTypingPastTheLimit)
{
    QLineEdit edit;
    auto* validator = new TextLengthValidator(4, &edit, TextCode::Gbk, "姓");
    edit.setValidator(validator);
    QObject::connect(&edit, &QLineEdit::textChanged, validator, &TextLengthValidator::Track);
    QStringList notes;
    QObject::connect(validator, &TextLengthValidator::limited, [&notes](const QString& n) { notes << n; });
    edit.insert("张");
    edit.insert("飞a"); // a paste that would end at 5 bytes
    EXPECT_EQ(edit.text(), "张飞");
    EXPECT_EQ(notes, QStringList{"“姓”最多 4 字节，放不下的部分已略去。"});
    // Typing past the limit and inserting hangul are refused. Each refusal adds its own note,
    // alongside the note for the shortened paste.
    edit.insert("a");
    EXPECT_EQ(edit.text(), "张飞");
    edit.setCursorPosition(1);
    edit.insert(kHangul);
    EXPECT_EQ(edit.text(), "张飞");
    EXPECT_EQ(notes.size(), 3);

    // A stored text is shown as it is, even one the user could not type, so that an unchanged
    // control still commits the field's own bytes.
    validator->SetShowing(true);
    edit.setText("x" + kHangul);
    validator->SetShowing(false);
    EXPECT_EQ(edit.text(), "x" + kHangul);
}

class GbkMemoLimiterTest : public ::testing::Test {
protected:
    // A limiter with a 150-byte limit is attached to the memo for each test.
    void SetUp() override { new TextMemoLimiter(&memo, 150); }

    // Appends at the end, as typing at the end of the memo would.
    void Type(const QString& text)
    {
        memo.moveCursor(QTextCursor::End);
        memo.insertPlainText(text);
    }

    QPlainTextEdit memo;
};

TEST_F(GbkMemoLimiterTest, RefusesEditsPastTheLimit)
{
    const QString full(148, u'a');
    Type(full);
    EXPECT_EQ(memo.toPlainText(), full);

    // 148 letters plus a makes 149 bytes. 张 would add 2 more, going past 150.
    Type("a张"); // 151 bytes: the 张 does not fit
    EXPECT_EQ(memo.toPlainText(), full + "a");
    Type("\n"); // 151 with CR LF
    EXPECT_EQ(memo.toPlainText(), full + "a");
    // The emoji is dropped, and b brings the text to exactly 150. Nothing more fits after that.
    Type(kEmoji + "b"); // what GBK lacks is left out
    EXPECT_EQ(memo.toPlainText(), full + "ab");
    Type("c");
    EXPECT_EQ(memo.toPlainText(), full + "ab");
}

TEST_F(GbkMemoLimiterTest, ALongPasteKeepsItsLeadingPart)
{
    Type(QString(140, u'a'));
    // 140 letters plus five characters of 2 bytes each make 150. The other five are cut, and the
    // cursor ends after what was kept, at 145.
    Type("一二三四五六七八九十");
    EXPECT_EQ(memo.toPlainText(), QString(140, u'a') + "一二三四五");
    EXPECT_EQ(memo.textCursor().position(), 145);
}

TEST_F(GbkMemoLimiterTest, RefusedEditKeepsTheCursorWhereItWas)
{
    Type(QString(150, u'a'));
    QTextCursor cursor = memo.textCursor();
    cursor.setPosition(10);
    memo.setTextCursor(cursor);
    memo.insertPlainText("b");
    EXPECT_EQ(memo.toPlainText(), QString(150, u'a'));
    EXPECT_EQ(memo.textCursor().position(), 10);
}

// Text set by the program may exceed the limit. After that, edits are judged against the current
// text, so it may shrink but never grow again.
TEST_F(GbkMemoLimiterTest, ProgramTextOverTheLimitMayShrinkButNotGrow)
{
    const QString shown(160, u'a');
    memo.setPlainText(shown);
    EXPECT_EQ(memo.toPlainText(), shown);

    Type("b");
    EXPECT_EQ(memo.toPlainText(), shown);
    memo.moveCursor(QTextCursor::End);
    memo.textCursor().deletePreviousChar();
    EXPECT_EQ(memo.toPlainText(), QString(159, u'a'));
    // The result would be 160 bytes, which is more than the current 159, so the edit is refused.
    Type("b"); // back to 160, still more than a moment ago
    EXPECT_EQ(memo.toPlainText(), QString(159, u'a'));
}

TEST_F(GbkMemoLimiterTest, RefusalNeverBringsBackAnEarlierText)
{
    memo.setPlainText("first officer");
    {
        // The signal is blocked, so the limiter is not told of this text. Refusing c must still
        // restore the 150 b's and not the earlier text.
        const QSignalBlocker blocker(&memo); // the window may fill its controls silently
        memo.setPlainText(QString(150, u'b'));
    }
    Type("c");
    EXPECT_EQ(memo.toPlainText(), QString(150, u'b'));
}

// While the stored hangul remains, any growth is refused. Once it is deleted, typing works again.
TEST_F(GbkMemoLimiterTest, ProgramTextWithUnencodableCharacterMayOnlyLoseIt)
{
    memo.setPlainText("ab" + kHangul);
    Type("c");
    EXPECT_EQ(memo.toPlainText(), "ab" + kHangul);
    memo.moveCursor(QTextCursor::End);
    memo.textCursor().deletePreviousChar();
    EXPECT_EQ(memo.toPlainText(), "ab");
    Type("c");
    EXPECT_EQ(memo.toPlainText(), "abc");
}

} // namespace
