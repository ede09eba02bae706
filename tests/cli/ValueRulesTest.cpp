// SPDX-License-Identifier: GPL-3.0-or-later
// One value, three front-ends: the record editor's commit, the command line's set and a cell of
// the exchange file take and refuse the same texts, and take them as the same value.
#include "support/FileBytes.h"
#include "cli/Cli.h"
#include "codeconv/Jislib.h"
#include "document/RecordForm.h"
#include "edit/Values.h"
#include "officers/Roster.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int kSlot = 3; // officer 653

// value empty means all three front-ends must refuse the text. Otherwise each must produce exactly
// this number.
struct Case {
    const char* name;
    Field field;
    const char* text;
    std::optional<std::uint16_t> value; // none: refused
};

// The cases cover ASCII and full-width digits, "＄" hexadecimal (＄１０ gives 16) and 70000, which is
// above 65535. Choices are matched by name in several scripts or by index, and relations by
// number, by roster name or by a "none" word, each of which gives kNoPerson.
const Case kCases[] = {
    {"number", Field::Wuli, "92", 92},
    {"full-width number", Field::Wuli, "９２", 92},
    {"full-width hexadecimal", Field::Face, "＄１０", 16},
    {"out of range", Field::Wuli, "70000", std::nullopt},
    {"full-width out of range", Field::Zhili, "７００００", std::nullopt},
    {"not a number", Field::Wuli, "9a", std::nullopt},
    {"choice in Simplified Chinese", Field::Type, "识者", 2},
    {"choice in Traditional Chinese", Field::Type, "將軍", 4},
    {"choice in English, any case", Field::Type, "versatile", 5},
    {"choice in Japanese", Field::Care, "読書", 2},
    {"choice with the game's own blank", Field::Character, "小心", 0},
    {"choice by index", Field::Belief, "3", 3},
    {"choice by full-width index", Field::Gender, "１", 1},
    {"no such choice", Field::Type, "勇将", std::nullopt},
    {"relation by number", Field::Father, "614", 614},
    {"relation by name", Field::Mother, "关羽", 96},
    {"relation none", Field::Another, "无", kNoPerson},
    {"relation none in English", Field::Another, "None", kNoPerson},
    {"relation none in Japanese", Field::Xiangxing, "なし", kNoPerson},
    {"relation none in Traditional Chinese", Field::Xiangxing, "無", kNoPerson},
    {"unknown name", Field::Father, "无名氏", std::nullopt},
};

QStringList Roster()
{
    return InitialRoster();
}

// A file whose officers have no relations, so that each case's value shows.
QByteArray Fixture()
{
    QByteArray file(kOfficerFileSize, '\0');
    for (int slot = 0; slot < kSlotCount; ++slot)
        for (int offset : {0x02, 0x04, 0x06, 0x40}) { // 父亲 母亲 配偶 相性
            // Written low byte first, as ThroughSet reads it back.
            file[At(slot, offset)] = static_cast<char>(0x12);
            file[At(slot, offset) + 1] = static_cast<char>(0x01); // 274: a person, not none
        }
    return file;
}

// The record editor: a number's text as its edit holds it, a list's entry as the player picks
// it, then the commit.
std::optional<std::uint16_t> ThroughRecordForm(const Case& c)
{
    // A fresh table for each case, so one case's commit cannot affect the next.
    auto table = std::make_unique<OfficerTable>();
    const RecordForm shown = ReadRecordForm(*table, kSlot);
    RecordForm form = shown;
    const ValueContext context{.roster = Roster(), .slot = kSlot};
    // Number fields go straight into the edit's text, as typed. Every other kind goes through
    // SetFormValue, which may refuse the text and must then name this field.
    if (InfoOf(c.field).kind == FieldKind::Number) {
        form.numbers[static_cast<std::size_t>(FormPosition(c.field))] = QString::fromUtf8(c.text);
    } else if (const std::optional<Error> error = SetFormValue(form, c.field, QString::fromUtf8(c.text), context)) {
        EXPECT_EQ(error->field, c.field);
        return std::nullopt;
    }
    // The commit compares the edited form with the one shown. A refusal here must name both the
    // field and the slot.
    if (const std::optional<Error> error = CommitRecordForm(form, shown, *table, kSlot)) {
        EXPECT_EQ(error->field, c.field);
        EXPECT_EQ(error->slot, kSlot);
        return std::nullopt;
    }
    return (*table)[kSlot].Value(c.field);
}

std::optional<std::uint16_t> ThroughSet(const Case& c)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("TPERSON.S10");
    Write(path, Fixture());
    // The program runs in-process with a line like set <path> 653 label=text, and keeps its marks
    // in the temporary directory.
    const CliResult result = RunCli({"quillmark-cli", "set", path, "653",
                                     QString::fromUtf8(InfoOf(c.field).label) + u'=' + QString::fromUtf8(c.text)},
                                    dir.filePath("marks"));
    // A refusal must exit 1 with a message that begins with the field's label and a full-width
    // colon, and must leave the file byte for byte as written.
    if (result.exitCode != 0) {
        EXPECT_EQ(result.exitCode, 1) << result.err.toStdString();
        EXPECT_TRUE(result.err.startsWith(QString::fromUtf8(InfoOf(c.field).label) + u'：')) << result.err.toStdString();
        EXPECT_EQ(Bytes(path), Fixture());
        return std::nullopt;
    }
    const QByteArray file = Bytes(path);
    const int at = At(kSlot, InfoOf(c.field).offset);
    if (InfoOf(c.field).size == 1)
        return static_cast<std::uint8_t>(file[at]);
    // Two-byte fields are read little-endian, so the fixture's 0x12, 0x01 reads as 274.
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(file[at]) | static_cast<std::uint8_t>(file[at + 1]) << 8);
}

std::optional<std::uint16_t> ThroughExchangeCell(const Case& c)
{
    const ParsedValue parsed = ParseExchangeCell(c.field, QString::fromUtf8(c.text), Roster());
    if (!parsed) {
        EXPECT_EQ(parsed.error->field, c.field);
        // A refusal quotes the trimmed text, except a range refusal, which may say 范围 instead of
        // repeating the number.
        EXPECT_TRUE(parsed.error->message.contains(QString::fromUtf8(c.text).trimmed())
                    || parsed.error->message.contains(QStringLiteral("范围")))
            << parsed.error->message.toStdString();
        return std::nullopt;
    }
    return parsed.value;
}

TEST(ValueRules, EveryFrontEndTakesAndRefusesTheSameValues)
{
    // ASSERT stops the whole test if the table does not load, rather than failing every case.
    ASSERT_TRUE(LoadCodeTable());
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // The three front-ends are checked case by case against the same expected value, refusals
        // included.
        EXPECT_EQ(ThroughRecordForm(c), c.value) << "record editor";
        EXPECT_EQ(ThroughSet(c), c.value) << "set";
        EXPECT_EQ(ThroughExchangeCell(c), c.value) << "exchange cell";
    }
}

// A refusal says what was written and where, and keeps its advice apart for the front-end.
TEST(ValueRules, ARefusalNamesTheFieldTheTextAndTheOfficerWithItsAdviceApart)
{
    // In command context the message is prefixed with the officer given here, and the error also
    // carries the slot.
    const ValueContext command{.source = ValueSource::Command, .slot = 5, .officer = QStringLiteral("655 林远")};
    const ParsedValue refused = ParseValue(Field::Wuli, QStringLiteral("九十"), command);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error->message, QStringLiteral("655 林远的武力：“九十”不是整数。"));
    // The advice is kept apart from the message, and it is the advice that gives the range 0 to
    // 65535.
    EXPECT_FALSE(refused.error->message.contains(refused.error->advice));
    EXPECT_TRUE(refused.error->advice.contains(QStringLiteral("0 到 65535")));
    EXPECT_EQ(refused.error->field, Field::Wuli);
    EXPECT_EQ(refused.error->slot, 5);

    // With no context the message starts with the field's label alone. The advice lists the
    // choices and their index range, 0 to 1 for the two here.
    const ParsedValue choice = ParseValue(Field::Gender, QStringLiteral("中"));
    ASSERT_FALSE(choice);
    EXPECT_EQ(choice.error->message, QStringLiteral("性别：“中”不是可选的一项。"));
    EXPECT_EQ(choice.error->advice, QStringLiteral("可选的有：男、女，或序号 0 到 1。"));
}

} // namespace
