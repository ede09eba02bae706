// SPDX-License-Identifier: GPL-3.0-or-later
#include "codeconv/Jislib.h"
#include "document/RecordForm.h"
#include "officers/OfficerFile.h"
#include "officers/Fields.h"
#include "officers/Roster.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <cstring>
#include <string_view>
#include <type_traits>

namespace {

// With no padding bytes in the table, memcmp in SameTable is a full equality test.
static_assert(std::has_unique_object_representations_v<OfficerTable>, "tables compare byte for byte");

// The message of a refused commit, or "" when it was stored.
QString Refusal(const std::optional<Error>& error)
{
    return error ? error->message : QString();
}

// Compares every byte of every slot, including bytes after text terminators, so a stray write
// anywhere fails the test.
bool SameTable(const OfficerTable& a, const OfficerTable& b)
{
    return std::memcmp(&a, &b, sizeof(OfficerTable)) == 0;
}

// Overwrites only the start of a field and leaves the bytes after it as they were; a value longer
// than the field fails the test and returns before any copy.
void PutBytes(std::span<char> field, std::string_view bytes)
{
    ASSERT_LE(bytes.size(), field.size());
    std::memcpy(field.data(), bytes.data(), bytes.size());
}

std::string_view Bytes(std::span<const char> field)
{
    return {field.data(), field.size()};
}

constexpr int kSlot = 54;

// Maps a form text index to its field bytes in the test slot; any index past the four names falls
// to Story.
std::string_view TextBytes(const OfficerTable& table, int text)
{
    switch (text) {
    case FormText::Xing: return Bytes(table[kSlot].Bytes(Field::Xing));
    case FormText::Ming: return Bytes(table[kSlot].Bytes(Field::Ming));
    case FormText::Zi: return Bytes(table[kSlot].Bytes(Field::Zi));
    case FormText::Yin: return Bytes(table[kSlot].Bytes(Field::Yin));
    default: return Bytes(table[kSlot].Bytes(Field::Story));
    }
}

// A table of random bytes everywhere, so that a write to the wrong slot or past a field shows,
// with slot 54 set to plain values.
class RecordFormTest : public ::testing::Test {
protected:
    // The fixed seed makes the random table the same on every run, so failures can be reproduced.
    void SetUp() override
    {
        ASSERT_TRUE(LoadCodeTable());
        QRandomGenerator random(20260);
        auto* raw = reinterpret_cast<unsigned char*>(&table);
        for (std::size_t i = 0; i < sizeof(OfficerTable); ++i)
            raw[i] = static_cast<unsigned char>(random.bounded(256));

        table[kSlot].SetValue(Field::Type, 1);
        table[kSlot].SetValue(Field::Belief, 4);
        table[kSlot].SetValue(Field::Character, 0);
        table[kSlot].SetValue(Field::Drink, 2);
        table[kSlot].SetValue(Field::Care, 1);
        table[kSlot].SetValue(Field::Desire, 0);
        table[kSlot].SetValue(Field::Gender, 1);
        table[kSlot].SetValue(Field::Tongshuai, 80);
        table[kSlot].SetValue(Field::Wuli, 65535);
        table[kSlot].SetValue(Field::Zhili, 0);
        table[kSlot].SetValue(Field::Zhengzhi, 12);
        table[kSlot].SetValue(Field::Meili, 70);
        table[kSlot].SetValue(Field::Shengwang, 1000);
        table[kSlot].SetValue(Field::Face, 2049);
        table[kSlot].SetValue(Field::BornYear, 160);
        table[kSlot].SetValue(Field::EnterYear, 180);
        table[kSlot].SetValue(Field::DeadYear, 230);
        table[kSlot].SetValue(Field::Father, 496);
        table[kSlot].SetValue(Field::Mother, 65535);
        table[kSlot].SetValue(Field::Another, 650);
        table[kSlot].SetValue(Field::Xiangxing, 0);
        PutBytes(table[kSlot].Bytes(Field::Xing), std::string_view("\xD5\xC5\0\x11\x22", 5));   // 张, old bytes after
        PutBytes(table[kSlot].Bytes(Field::Ming), std::string_view("\xB7\xC9\0\0\0", 5));       // 飞
        PutBytes(table[kSlot].Bytes(Field::Zi), std::string_view("\xD2\xED\xB5\xC2\0", 5));     // 翼德
        PutBytes(table[kSlot].Bytes(Field::Yin), std::string_view("abc\0\x7F\x7F\x7F\x7F\x7F\x7F\x7F", 11));
        PutBytes(table[kSlot].Bytes(Field::Story), std::string_view("one\0", 4));
        // The skill bytes are set apart from the random fill, so the form's skills have known
        // values.
        table[kSlot].SetSkills({0x81, 0x00, 0x10, 0x00, 0x00, 0x02});
    }

    // The form as the window would show the test slot, read without a mode argument.
    RecordForm Shown() const { return ReadRecordForm(table, kSlot); }

    OfficerTable table;
};

TEST_F(RecordFormTest, ShowsEveryFieldOfTheSlot)
{
    const RecordForm form = Shown();
    EXPECT_EQ(form.choices, (std::array<int, 7>{1, 4, 0, 2, 1, 0, 1}));
    EXPECT_EQ(form.numbers, (std::array<QString, 10>{"80", "65535", "0", "12", "70", "1000", "2049", "160",
                                                     "180", "230"}));
    // Mother's stored 65535 shows as 860, the same entry every value from 860 up shows as.
    EXPECT_EQ(form.relations, (std::array<int, 4>{496, 860, 650, 0}));
    EXPECT_EQ(form.texts, (std::array<QString, 5>{"张", "飞", "翼德", "abc", "one"}));
    EXPECT_EQ(form.skills, (std::array<std::uint8_t, 6>{0x81, 0x00, 0x10, 0x00, 0x00, 0x02}));
}

// A byte with no entry shows as no selection; the list left alone keeps it, a choice replaces it.
TEST_F(RecordFormTest, ChoiceWithoutEntryShowsNoneAndKeepsItsByteUntilChosen)
{
    // A stored byte past a list's last entry shows as -1; a commit of the unchanged form keeps
    // that byte, and choosing entry 0 stores 0.
    struct Case {
        const char* name;
        Field field;
        int list;
        std::uint8_t stored;
        int shown;
    } const cases[] = {
        {"type none", Field::Type, FormChoice::Type, 0xFF, -1},
        {"type past last", Field::Type, FormChoice::Type, 6, -1},
        {"type last", Field::Type, FormChoice::Type, 5, 5},
        {"belief past last", Field::Belief, FormChoice::Belief, 5, -1},
        {"character last", Field::Character, FormChoice::Character, 3, 3},
        {"character past last", Field::Character, FormChoice::Character, 4, -1},
        {"drink past last", Field::Drink, FormChoice::Drink, 3, -1},
        {"care past last", Field::Care, FormChoice::Care, 200, -1},
        {"desire last", Field::Desire, FormChoice::Desire, 2, 2},
        {"gender past last", Field::Gender, FormChoice::Gender, 2, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        table[kSlot].SetValue(c.field, c.stored);
        RecordForm form = Shown();
        EXPECT_EQ(form.choices[c.list], c.shown);
        const OfficerTable before = table;
        // Passing the form as both typed and shown means nothing counts as changed.
        ASSERT_EQ(CommitRecordForm(form, form, table, kSlot), std::nullopt);
        EXPECT_TRUE(SameTable(table, before)) << "left alone";

        form.choices[c.list] = 0;
        ASSERT_EQ(CommitRecordForm(form, Shown(), table, kSlot), std::nullopt);
        EXPECT_EQ(table[kSlot].Value(c.field), 0);
    }
}

// Each chosen index is stored as is, except no selection (-1), which stores 0xFF.
TEST_F(RecordFormTest, ChosenEntriesCommitTheirIndex)
{
    RecordForm form = Shown();
    form.choices = {0, 1, 3, -1, 2, 1, 0};
    ASSERT_EQ(CommitRecordForm(form, Shown(), table, kSlot), std::nullopt);
    EXPECT_EQ(table[kSlot].Value(Field::Type), 0);
    EXPECT_EQ(table[kSlot].Value(Field::Belief), 1);
    EXPECT_EQ(table[kSlot].Value(Field::Character), 3);
    EXPECT_EQ(table[kSlot].Value(Field::Drink), 0xFF);
    EXPECT_EQ(table[kSlot].Value(Field::Care), 2);
    EXPECT_EQ(table[kSlot].Value(Field::Desire), 1);
    EXPECT_EQ(table[kSlot].Value(Field::Gender), 0);
}

// Relations 0 to 859 show as themselves and anything from 860 up, including 0xFFFF, shows as 860;
// an unchanged relation keeps its stored value.
TEST_F(RecordFormTest, RelationsShowByTheRosterRuleAndKeepTheirValueUntilChosen)
{
    struct Case {
        const char* name;
        std::uint16_t stored;
        int shown;
    } const cases[] = {
        {"none", 0xFFFF, 860},
        {"first past roster", 860, 860},
        {"far past roster", 1000, 860},
        {"registered officer", 650, 650},
        {"last person", 859, 859},
        {"first person", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (Field relation : {Field::Father, Field::Mother, Field::Another, Field::Xiangxing})
            table[kSlot].SetValue(relation, c.stored);
        const RecordForm form = Shown();
        EXPECT_EQ(form.relations, (std::array<int, 4>{c.shown, c.shown, c.shown, c.shown}));
        const OfficerTable before = table;
        ASSERT_EQ(CommitRecordForm(form, form, table, kSlot), std::nullopt);
        EXPECT_TRUE(SameTable(table, before)) << "left alone";
    }

    // Mother is set to 1000 and Another to 860; the last loop case left all four relations at 0.
    table[kSlot].SetValue(Field::Mother, 1000);
    table[kSlot].SetValue(Field::Another, 860);
    RecordForm form = Shown();
    // Choosing 860 or no selection both store 0xFFFF.
    form.relations = {497, 5, -1, 860}; // the second 马忠, a person, no selection, "无"
    ASSERT_EQ(CommitRecordForm(form, Shown(), table, kSlot), std::nullopt);
    EXPECT_EQ(table[kSlot].Value(Field::Father), 497);
    EXPECT_EQ(table[kSlot].Value(Field::Mother), 5);
    EXPECT_EQ(table[kSlot].Value(Field::Another), 0xFFFF);
    EXPECT_EQ(table[kSlot].Value(Field::Xiangxing), 0xFFFF);
}

// An empty text keeps the field; "$" and "0x" read as hex ("$63" is 99, "0x10" is 16), a plus sign
// and leading blanks are accepted, and "-0" is 0.
TEST_F(RecordFormTest, NumbersCommitAndEmptyTextKeepsTheField)
{
    RecordForm form = Shown();
    form.numbers = {"", "", "$63", "0x10", "+7", "65535", "0", "  184", "", "-0"};
    ASSERT_EQ(CommitRecordForm(form, Shown(), table, kSlot), std::nullopt);
    EXPECT_EQ(table[kSlot].Value(Field::Tongshuai), 80);
    EXPECT_EQ(table[kSlot].Value(Field::Wuli), 65535);
    EXPECT_EQ(table[kSlot].Value(Field::Zhili), 99);
    EXPECT_EQ(table[kSlot].Value(Field::Zhengzhi), 16);
    EXPECT_EQ(table[kSlot].Value(Field::Meili), 7);
    EXPECT_EQ(table[kSlot].Value(Field::Shengwang), 65535);
    EXPECT_EQ(table[kSlot].Value(Field::Face), 0);
    EXPECT_EQ(table[kSlot].Value(Field::BornYear), 184);
    EXPECT_EQ(table[kSlot].Value(Field::EnterYear), 180);
    EXPECT_EQ(table[kSlot].Value(Field::DeadYear), 0);
}

// Values outside 0 to 65535 get a Chinese range message, with hex input reported in decimal
// ("$10000" as 65536); text that does not parse gets the English sentence plus advice; every
// refusal carries the field's label.
TEST_F(RecordFormTest, RefusedNumberStoresNothingAtAll)
{
    struct Case {
        const char* name;
        int number;
        QString text;
        QString message;
        Field field;
        bool advised = false; // the message is the conversion's English sentence
    } const cases[] = {
        {"too large", FormNumber::Wuli, "70000", "武力：数值 70000 超出范围，应在 0 到 65535 之间。", Field::Wuli},
        {"just too large", FormNumber::Tongshuai, "65536", "统率：数值 65536 超出范围，应在 0 到 65535 之间。",
         Field::Tongshuai},
        {"negative", FormNumber::Wuli, "-1", "武力：数值 -1 超出范围，应在 0 到 65535 之间。", Field::Wuli},
        {"hex too large", FormNumber::Face, "$10000", "头像：数值 65536 超出范围，应在 0 到 65535 之间。", Field::Face},
        {"not a number", FormNumber::Zhili, "9a", "智力：'9a' is not a valid integer value.", Field::Zhili, true},
        {"trailing blank", FormNumber::DeadYear, "230 ", "死亡年：'230 ' is not a valid integer value.",
         Field::DeadYear, true},
        {"past 32 bits", FormNumber::BornYear, "4294967296", "诞生年：'4294967296' is not a valid integer value.",
         Field::BornYear, true},
        {"full-width digits and a letter", FormNumber::Meili, "９ａ", "魅力：'９ａ' is not a valid integer value.", Field::Meili,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every other control holds a change that would be stored.
        RecordForm form = Shown();
        form.choices = {2, 2, 2, 2, 2, 2, 0};
        form.numbers = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
        form.numbers[c.number] = c.text;
        form.relations = {1, 2, 3, 4};
        form.texts = {"关", "羽", "云长", "x", "changed"};
        TickAllSkills(form);
        const OfficerTable before = table;
        const std::optional<Error> error = CommitRecordForm(form, Shown(), table, kSlot);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->message, c.message);
        EXPECT_EQ(error->field, c.field);
        EXPECT_EQ(error->advice, c.advised ? "请输入 0 到 65535 之间的整数，可以留空表示不改动。" : "");
        EXPECT_TRUE(SameTable(table, before));
    }
}

// A name is one line; only the biography keeps its line breaks.
TEST_F(RecordFormTest, ALineBreakInANameIsRefusedAndStoresNothing)
{
    const std::pair<int, Field> names[] = {{FormText::Xing, Field::Xing}, {FormText::Zi, Field::Zi},
                                           {FormText::Yin, Field::Yin}};
    // For each name field, both CR LF and a lone LF are refused with the field named and nothing
    // stored.
    for (const auto& [text, field] : names) {
        SCOPED_TRACE(static_cast<int>(field));
        for (const QString& typed : {QStringLiteral("a\r\nb"), QStringLiteral("a\nb")}) {
            RecordForm form = Shown();
            form.numbers[FormNumber::Wuli] = "1";
            form.texts[text] = typed;
            const OfficerTable before = table;
            const std::optional<Error> error = CommitRecordForm(form, Shown(), table, kSlot);
            ASSERT_TRUE(error);
            EXPECT_EQ(error->field, field);
            EXPECT_TRUE(error->message.contains(QStringLiteral("不能有换行")));
            EXPECT_TRUE(SameTable(table, before));
        }
    }
    // The story takes the same line break without error.
    RecordForm form = Shown();
    form.texts[FormText::Story] = QStringLiteral("第一行\n第二行");
    EXPECT_FALSE(CommitRecordForm(form, Shown(), table, kSlot));
}

// The numbers are checked in form order, and 名声 comes before 头像 and 死亡年, so its -5 is the one
// reported.
TEST_F(RecordFormTest, FirstRefusedNumberInCommitOrderIsReported)
{
    RecordForm form = Shown();
    form.numbers[FormNumber::DeadYear] = "x";
    form.numbers[FormNumber::Face] = "70000";
    form.numbers[FormNumber::Shengwang] = "-5";
    EXPECT_EQ(Refusal(CommitRecordForm(form, Shown(), table, kSlot)), "名声：数值 -5 超出范围，应在 0 到 65535 之间。");
}

// The boxes set the bits that carry skills; bits 7 to 2 of the last byte have no box and keep
// what is stored, as an import keeps them.
TEST_F(RecordFormTest, SkillBoxesSetTheirBitsAndTheBitsWithoutABoxKeepTheirs)
{
    using Bytes = std::array<std::uint8_t, 6>;
    // The last byte starts at 0xFF and its two box bits are merged with the six kept bits:
    // unticking 仙人 gives 0xFC | 0x01 = 0xFD, and ticking none gives 0xFC.
    struct Case {
        const char* name;
        Bytes boxes; // as the window reads its 42 boxes
        Bytes stored;
    } const cases[] = {
        {"as shown", {0x00, 0xFF, 0x00, 0x00, 0x00, 0x03}, {0x00, 0xFF, 0x00, 0x00, 0x00, 0xFF}},
        {"仙人 unticked", {0x00, 0xFF, 0x00, 0x00, 0x00, 0x01}, {0x00, 0xFF, 0x00, 0x00, 0x00, 0xFD}},
        {"all ticked", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x03}, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"none ticked", {}, {0x00, 0x00, 0x00, 0x00, 0x00, 0xFC}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        table[kSlot].SetSkills({0x00, 0xFF, 0x00, 0x00, 0x00, 0xFF});
        RecordForm shown = Shown();
        // The shown state holds only the box bits, as the window reads them, so changes are
        // measured against what the boxes showed.
        shown.skills = {0x00, 0xFF, 0x00, 0x00, 0x00, 0x03};
        RecordForm form = shown;
        form.skills = c.boxes;
        ASSERT_EQ(CommitRecordForm(form, shown, table, kSlot), std::nullopt);
        EXPECT_EQ(table[kSlot].Skills(), c.stored);
    }

    RecordForm form = Shown();
    TickAllSkills(form);
    // Ticking all boxes sets only the box bits, which is 0x03 in the last byte.
    EXPECT_EQ(form.skills, (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x03})) << "every box, and no more";
}

// The first five numbers become "99"; 名声 and the fields after it keep what was shown.
TEST_F(RecordFormTest, FillAbilitiesLeavesReputation)
{
    RecordForm form = Shown();
    FillAbilities(form);
    EXPECT_EQ(form.numbers, (std::array<QString, 10>{"99", "99", "99", "99", "99", "1000", "2049", "160",
                                                     "180", "230"}));
}

// Texts with no faithful Unicode form keep their exact bytes when only 武力 is committed.
TEST_F(RecordFormTest, UnchangedTextsKeepTheirBytesWhileAnotherFieldChanges)
{
    // Bytes with no faithful Unicode form: Shift-JIS in Yin, a lead byte with a bad trail byte
    // in Xing, a lone LF in Story; old bytes after every terminator.
    PutBytes(table[kSlot].Bytes(Field::Xing), std::string_view("\x81\x30\0\x55\x66", 5));
    PutBytes(table[kSlot].Bytes(Field::Zi), std::string_view("\xFF\0\xAA\xBB\xCC", 5));
    PutBytes(table[kSlot].Bytes(Field::Yin), std::string_view("\x82\xA0\x82\xA2\x83\x41\0\x01\x02\x03\x04", 11));
    PutBytes(table[kSlot].Bytes(Field::Story), std::string_view("a\nb\rc\0\x99\x98", 8));
    const OfficerTable before = table;

    RecordForm form = Shown();
    form.numbers[FormNumber::Wuli] = "90";
    ASSERT_EQ(CommitRecordForm(form, Shown(), table, kSlot), std::nullopt);
    EXPECT_EQ(table[kSlot].Value(Field::Wuli), 90);
    // 武力 is put back so that SameTable checks every other byte of the table.
    table[kSlot].SetValue(Field::Wuli, before[kSlot].Value(Field::Wuli));
    EXPECT_TRUE(SameTable(table, before));
}

// A changed text is written as GBK followed by one terminator, and the bytes beyond it stay: the
// emptied surname writes only a zero at its first byte, and Yin keeps "456789" and its final byte;
// the story's LF is stored as CR LF.
TEST_F(RecordFormTest, ChangedTextStoresGbkAndKeepsTheBytesAfterItsTerminator)
{
    PutBytes(table[kSlot].Bytes(Field::Yin), std::string_view("0123456789", 10));
    RecordForm form = Shown();
    form.texts = {"", "羽", "云长", "yun", "a\nb"};
    ASSERT_EQ(CommitRecordForm(form, Shown(), table, kSlot), std::nullopt);
    EXPECT_EQ(Bytes(table[kSlot].Bytes(Field::Xing)), std::string_view("\0\xC5\0\x11\x22", 5)) << "emptied";
    EXPECT_EQ(Bytes(table[kSlot].Bytes(Field::Ming)), std::string_view("\xD3\xF0\0\0\0", 5));
    EXPECT_EQ(Bytes(table[kSlot].Bytes(Field::Zi)), std::string_view("\xD4\xC6\xB3\xA4\0", 5));
    EXPECT_EQ(Bytes(table[kSlot].Bytes(Field::Yin)), std::string_view("yun\0" "456789\x7F", 11));
    EXPECT_EQ(Bytes(table[kSlot].Bytes(Field::Story)).substr(0, 5), std::string_view("a\r\nb\0", 5));
}

// CR LF, a lone CR and a lone LF each show as one newline, while CR CR LF and LF CR show as two.
TEST_F(RecordFormTest, StoryLineBreaksShowAsNewlines)
{
    struct Case {
        const char* name;
        std::string_view stored;
        QString shown;
    } const cases[] = {
        {"cr lf", std::string_view("a\r\nb\0", 5), "a\nb"},
        {"lone cr", std::string_view("a\rb\0", 4), "a\nb"},
        {"lone lf", std::string_view("a\nb\0", 4), "a\nb"},
        {"cr cr lf", std::string_view("a\r\r\nb\0", 6), "a\n\nb"},
        {"lf cr", std::string_view("a\n\rb\0", 5), "a\n\nb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PutBytes(table[kSlot].Bytes(Field::Story), c.stored);
        EXPECT_EQ(Shown().texts[FormText::Story], c.shown);
    }
}

// The last byte of a field is kept for the terminator, and a double-byte character that would not
// fit is dropped whole: "a张飞" in a five-byte field stores a and 张 (three bytes) and then the
// terminator.
TEST_F(RecordFormTest, OverLongTextIsCutAtACharacterBoundary)
{
    struct Case {
        const char* name;
        int text;
        QString typed;
        std::size_t at;          // where in the field the check starts
        std::string_view stored; // the field's bytes from there after the commit
    } const cases[] = {
        {"three characters in a name", FormText::Xing, "张飞关", 0, std::string_view("\xD5\xC5\xB7\xC9\0", 5)},
        {"half a character left over", FormText::Ming, "a张飞", 0, std::string_view("a\xD5\xC5\0", 4)},
        {"one-byte euro signs", FormText::Yin, "€€€€€€€€€€€", 0, std::string_view("\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\0", 11)},
        {"reading", FormText::Yin, "abcdefghijkl", 0, std::string_view("abcdefghij\0", 11)},
        // 150 bytes of 张 and "a" fit; the CR LF pair would need 153.
        {"line break not split", FormText::Story, QString(75, u'张') + "a\nb", 148,
         std::string_view("\xD5\xC5" "a\0", 4)},
    };
    // Each case starts from the same table, so an earlier cut cannot affect a later one.
    const OfficerTable fresh = table;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        table = fresh;
        RecordForm form = Shown();
        form.texts[c.text] = c.typed;
        ASSERT_EQ(CommitRecordForm(form, Shown(), table, kSlot), std::nullopt);
        EXPECT_EQ(TextBytes(table, c.text).substr(c.at, c.stored.size()), c.stored);
    }
}

// The emoji has no GBK form, so the commit is refused, the message names 列传, and even the 武力
// change is not stored.
TEST_F(RecordFormTest, TextWithoutGbkFormIsRefusedAndNothingStored)
{
    RecordForm form = Shown();
    form.numbers[FormNumber::Wuli] = "1";
    form.texts[FormText::Story] = "ok 😀";
    const OfficerTable before = table;
    EXPECT_EQ(Refusal(CommitRecordForm(form, Shown(), table, kSlot)), "“列传”中有 GBK 无法表示的字符，请删去后再确认修改。");
    EXPECT_TRUE(SameTable(table, before));
}

// Names and biography go to the game as Shift-JIS: a character no row of the table holds would
// reach the game as its GBK bytes, another kanji or broken half-width letters there.
TEST_F(RecordFormTest, TextTheGameCannotTakeIsRefusedNamingFieldAndCharacters)
{
    // Each character missing from the game's table is listed once, in order of first appearance,
    // so "诩郝a诩€" names 诩, 郝 and €.
    struct Case {
        const char* name;
        int text;
        QString typed;
        QString message;
    } const cases[] = {
        {"surname", FormText::Xing, "涿", "“姓”中的“涿”无法写入游戏的文件：游戏的字库里没有对应的字。请换用别的字后再确认修改。"},
        {"each once, in order", FormText::Story, "诩郝a诩€",
         "“列传”中的“诩、郝、€”无法写入游戏的文件：游戏的字库里没有对应的字。请换用别的字后再确认修改。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordForm form = Shown();
        form.numbers[FormNumber::Wuli] = "1";
        form.texts[c.text] = c.typed;
        const OfficerTable before = table;
        const std::optional<Error> error = CommitRecordForm(form, Shown(), table, kSlot);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->message, c.message);
        EXPECT_EQ(error->field, FormText::kFields[c.text]);
        EXPECT_TRUE(SameTable(table, before));
    }

    // The reading is carried as it is, so any GBK text goes.
    RecordForm form = Shown();
    form.texts[FormText::Yin] = "涿";
    EXPECT_EQ(CommitRecordForm(form, Shown(), table, kSlot), std::nullopt);
}

// 柾 comes in from the file as "? ": the question before a commit is whether those "? " are to go
// into the file in place of the kanji.
TEST_F(RecordFormTest, KanjiShownAsQuestionMarksAreAskedAboutOnlyWhenTheCommitWouldWriteThem)
{
    // A file image is built with Shift-JIS at the test slot's field offsets and unpacked into the
    // table, so the "? " the form shows comes from the file's own kanji.
    QByteArray file(kOfficerFileSize, '\0');
    // The offset is the header size, plus the slot times the record size, plus the field's offset.
    const auto put = [&file](Field field, std::string_view sjis) {
        file.replace(kHeaderSize + kSlot * kRecordSize + InfoOf(field).offset, static_cast<qsizetype>(sjis.size()),
                     sjis.data(), static_cast<qsizetype>(sjis.size()));
    };
    put(Field::Xing, "A?");
    put(Field::Zi, "\x96\x8F\x96\xD8");         // 柾木
    put(Field::Story, "\x96\x8F\r\nabc");       // 柾, a line break, abc
    UnpackOfficerRecords(file, table);
    const OfficerTable loaded = table;
    ASSERT_EQ(Shown().texts[FormText::Zi], QStringLiteral("? 木"));
    ASSERT_EQ(Shown().texts[FormText::Story], QStringLiteral("? \nabc"));

    struct Case {
        const char* name;
        int text;
        QString earlier; // committed before, when not empty
        QString typed;
        bool asked;
    } const cases[] = {
        {"a character beside the kanji changed", FormText::Zi, {}, "? 林", true},
        {"a line added after the kanji", FormText::Story, {}, "? \nabc\nd", true},
        {"style name retyped whole", FormText::Zi, {}, "子木", false},
        {"biography retyped whole", FormText::Story, {}, "新的列传", false},
        {"the file's own bytes", FormText::Story, {}, "? \r\nabc", false},
        {"no kanji in the field", FormText::Xing, {}, "? ", false},
        {"retyped to the file's own text after a change", FormText::Zi, "子木", "? 木", false},
        {"changed again after a change", FormText::Zi, "? 林", "? 森", false},
    };
    // Only a partial edit that keeps the "? " standing for a kanji is asked about; a field retyped
    // whole, retyped to the file's own text, or already changed by an earlier commit is not.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        table = loaded;
        if (!c.earlier.isEmpty()) {
            RecordForm earlier = Shown();
            earlier.texts[c.text] = c.earlier;
            // The earlier commit makes the field differ from the file before the tested edit.
            ASSERT_EQ(CommitRecordForm(earlier, Shown(), table, kSlot), std::nullopt);
        }
        RecordForm form = Shown();
        form.texts[c.text] = c.typed;
        EXPECT_EQ(TextsLosingKanji(form, Shown(), table, file, kSlot),
                  c.asked ? QStringList{FieldLabel(FormText::kFields[c.text])} : QStringList());
    }

    table = loaded;
    RecordForm form = Shown();
    form.texts[FormText::Zi] = "? 林";
    form.texts[FormText::Story] = "? ";
    // Both fields are reported, by label, in form order.
    EXPECT_EQ(TextsLosingKanji(form, Shown(), table, file, kSlot), QStringList({"字", "列传"}));
    // With no file bytes there is nothing to lose, so nothing is asked.
    EXPECT_EQ(TextsLosingKanji(form, Shown(), table, QByteArray(), kSlot), QStringList()) << "no file loaded";
}

// Slots -1 and kSlotCount are refused with no field named, reading them throws out_of_range, and
// the table stays untouched.
TEST_F(RecordFormTest, SlotOutsideTheTableIsNeverTouched)
{
    const RecordForm form = Shown();
    const OfficerTable before = table;
    for (int slot : {-1, kSlotCount}) {
        const std::optional<Error> error = CommitRecordForm(form, form, table, slot);
        ASSERT_NE(error, std::nullopt);
        EXPECT_EQ(error->field, std::nullopt) << "no field is at fault";
        EXPECT_THROW(ReadRecordForm(table, slot), std::out_of_range);
    }
    EXPECT_TRUE(SameTable(table, before));
}

// A field with no zero byte shows all of its bytes but the last: five bytes show "abcd", and
// eleven show ten.
TEST_F(RecordFormTest, FieldWithoutTerminatorShowsOnlyItsTextBytes)
{
    PutBytes(table[kSlot].Bytes(Field::Xing), std::string_view("abcde", 5));
    PutBytes(table[kSlot].Bytes(Field::Yin), std::string_view("0123456789X", 11));
    const RecordForm form = Shown();
    EXPECT_EQ(form.texts[FormText::Xing], "abcd");
    EXPECT_EQ(form.texts[FormText::Yin], "0123456789");
}

} // namespace
