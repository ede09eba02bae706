// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/ExchangeColumns.h"
#include "exchange/ExchangeFormat.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

int Column(const char* key)
{
    // Looks a column up by its JSON key, as the file spells it.
    return ExchangeColumnOfKey(QString::fromUtf8(key));
}

// An officer's cells as an export gives them: every column, skills "1" or empty.
QStringList Cells(std::initializer_list<std::pair<const char*, QString>> given, std::initializer_list<int> skills = {})
{
    // Non-skill columns default to "0"; each skill column is set to "1" if its skill number is in
    // skills, and left empty otherwise. The given keys then override those defaults.
    QStringList cells(kExchangeColumnCount, QStringLiteral("0"));
    for (int k = 0; k < kExchangeColumnCount; ++k)
        if (ColumnAt(k).kind == ExchangeColumn::Kind::Skill)
            cells[k] = std::find(skills.begin(), skills.end(), ColumnAt(k).skill) != skills.end() ? QStringLiteral("1") : QString();
    for (const auto& [key, cell] : given)
        cells[Column(key)] = cell;
    return cells;
}

// Cells back from a sheet row, in column order.
QStringList CellsOf(const ExchangeSheet::Row& row)
{
    // Starts with empty texts, so any column the row does not carry stays empty; each cell is
    // placed by its column index, whatever the order of the row's cells.
    QStringList cells(kExchangeColumnCount);
    for (const ExchangeCell& cell : row.cells)
        cells[cell.column] = cell.text;
    return cells;
}

// The file says what it is, keeps numbers as numbers and none as null, and gives back every cell
// as it was: texts with quotes, line breaks and controls, 读音's escapes, choices without entries.
TEST(JsonFormatTest, WritesValuesByTheirKindAndReadsBackEveryCell)
{
    // The first officer tests one value of each kind: "无" for a person, digits, a choice's byte as
    // text, escapes in 读音, controls in a story, and skills 0, 7 and 41. The second has every skill
    // empty and an empty Xing.
    const std::vector<QStringList> officers = {
        Cells({{"Number", "650"}, {"Xing", "张"}, {"Ming", "\"飞\""}, {"Yin", "Zhang\\\\\\x82"}, {"Wuli", "65535"},
               {"Father", "无"}, {"Mother", "1000"}, {"Type", "猛将"}, {"Character", "小心 "}, {"Belief", "9"},
               {"Story", "燕人\n\"武\"\r\t\x01"}},
              {0, 7, 41}),
        Cells({{"Number", "759"}, {"Xing", ""}}),
    };
    const QByteArray bytes = JsonExchange().Write(officers);
    QJsonParseError error{};
    const QJsonObject top = QJsonDocument::fromJson(bytes, &error).object();
    // QJsonDocument parses the bytes independently of Read, which checks that Write produces valid
    // JSON by itself.
    ASSERT_EQ(error.error, QJsonParseError::NoError) << bytes.toStdString();
    EXPECT_EQ(top.value("version"), 1);
    const QJsonObject first = top.value("officers").toArray().at(0).toObject();
    EXPECT_EQ(first.value("Number"), 650);
    EXPECT_EQ(first.value("Wuli"), 65535);
    // "无" in a person column is written as null, while Mother's "1000" stays a number.
    EXPECT_EQ(first.value("Father"), QJsonValue::Null);
    EXPECT_EQ(first.value("Mother"), 1000);
    EXPECT_EQ(first.value("Belief"), "9") << "a choice is its entry, or the byte as text";
    EXPECT_EQ(first.value("Yin"), "Zhang\\\\\\x82");
    EXPECT_EQ(first.value("Skills"), (QJsonArray{"农业", "突击", "仙人"}));
    // That is one key for each non-skill column, plus a single "Skills" array that stands for all
    // kSkillCount skill columns.
    EXPECT_EQ(first.size(), kExchangeColumnCount - kSkillCount + 1);
    EXPECT_TRUE(bytes.startsWith("{\n  \"version\": 1,\n  \"officers\": [\n    {\n      \"Number\": 650,\n      \"Xing\": \"张\""))
        << "keys in the columns' order, one to a line";

    const ExchangeRead read = JsonExchange().Read(bytes);
    ASSERT_EQ(read.errors, QStringList{});
    EXPECT_TRUE(read.sheet.ignored.isEmpty());
    EXPECT_EQ(read.sheet.unit, ExchangeSheet::RowUnit::Officer);
    ASSERT_EQ(read.sheet.rows.size(), officers.size());
    for (std::size_t r = 0; r < officers.size(); ++r) {
        // Row numbers count officers in the array from 1.
        EXPECT_EQ(read.sheet.rows[r].row, static_cast<int>(r) + 1);
        // The second officer's "0"s and empty skills come back exactly as well, because an export
        // writes every column.
        EXPECT_EQ(CellsOf(read.sheet.rows[r]), officers[r]) << r;
    }
    // An empty list of officers is written as a file that reads back with no rows.
    EXPECT_EQ(JsonExchange().Read(JsonExchange().Write({})).sheet.rows.size(), 0u);
}

// A number is read as its decimal text, whatever its JSON spelling; one that is no integer
// stays as JSON writes it, for the field to refuse.
TEST(JsonFormatTest, NumbersAndNullReadAsTheCsvCells)
{
    // A version of 1.0 is accepted as 1. Worked cases: 6.5e2 reads "650", -0 reads "0", 1.5 stays
    // "1.5", 1e300 comes out with 17 significant digits, and a null gives "无".
    const ExchangeRead read = JsonExchange().Read(
        R"({"version": 1.0, "officers": [{"Number": 6.5e2, "Wuli": -0, "Zhili": 1.5, "Face": 1e300, "Type": 1, "Xiangxing": null}]})");
    ASSERT_EQ(read.errors, QStringList{});
    ASSERT_EQ(read.sheet.rows.size(), 1u);
    const QStringList cells = CellsOf(read.sheet.rows[0]);
    EXPECT_EQ(cells[kIdColumn], "650");
    EXPECT_EQ(cells[Column("Wuli")], "0");
    EXPECT_EQ(cells[Column("Zhili")], "1.5");
    EXPECT_EQ(cells[Column("Face")], "1.0000000000000001e+300");
    EXPECT_EQ(cells[Column("Type")], "1");
    EXPECT_EQ(cells[Column("Xiangxing")], "无");
    // Six keys were given, so six cells are read, and absent columns get no default.
    EXPECT_EQ(read.sheet.rows[0].cells.size(), 6u) << "keys left out are no cells";
}

TEST(JsonFormatTest, RefusesWhatIsNotTheExchangeFile)
{
    // This one message covers a top level that is not an object, a missing version, a version
    // given as text, and officers given as anything but an array.
    const QString notOurs = QStringLiteral("文件不是武将的 JSON 交换文件：应是一个含有“version”和“officers”数组的对象。");
    const std::pair<QByteArray, QStringList> cases[] = {
        {"[]", {notOurs}},
        {"{\"officers\": []}", {notOurs}},
        {"{\"version\": \"1\", \"officers\": []}", {notOurs}},
        {"{\"version\": 1, \"officers\": {}}", {notOurs}},
        {"{\"version\": 2, \"officers\": []}", {"文件的版本是 2，这里只认识版本 1。"}},
        {"{\"version\": 1, \"officers\": [650, {\"Wuli\": true}]}",
         {"第 1 个武将：应是一个对象（{…}）。", "第 2 个武将的“Wuli”：应为文字或数字"}},
        {"{\"version\": 1, \"officers\": [{\"Wuli\": null, \"Xing\": [\"张\"], \"Father\": {}}]}",
         {"第 1 个武将的“Father”：应为人物编号或 null（无）", "第 1 个武将的“Wuli”：应为文字或数字",
          "第 1 个武将的“Xing”：应为文字或数字"}},
        {"{\"version\": 1, \"officers\": [{\"Skills\": \"农业\"}, {\"Skills\": [\"农业\", \"武力\"]}, {\"Skills\": [1]}]}",
         {"第 1 个武将：“Skills”应为技能名称的数组", "第 2 个武将：“Skills”中的“武力”不是技能的名称",
          "第 3 个武将：“Skills”中的“1”不是技能的名称"}},
        {QByteArray("\xEF\xBB\xBF{\"version\": 1, \"officers\": [\xFF]}"),
         {"文件开头标明是 UTF-8 编码，其中却有不是 UTF-8 的字节。请在表格程序中把它另存为“CSV UTF-8”格式后重新导入。"}},
    };
    for (const auto& [bytes, errors] : cases)
        EXPECT_EQ(JsonExchange().Read(bytes).errors, errors) << bytes.toStdString();

    // Broken JSON names the line it breaks on, in Qt's words.
    const std::pair<QByteArray, int> broken[] = {
        {"", 1},
        {"{\"version\": 1,\n \"officers\": [\n{\"Number\": 650,}]}", 3},
        {"{\"version\": 1, \"officers\": [", 1},
    };
    for (const auto& [bytes, line] : broken) {
        const QStringList errors = JsonExchange().Read(bytes).errors;
        ASSERT_EQ(errors.size(), 1) << bytes.toStdString();
        // Only the prefix with the line number is compared, since the rest is Qt's own wording.
        EXPECT_TRUE(errors[0].startsWith(QStringLiteral("第 %1 行：这不是完整有效的 JSON（").arg(line))) << errors[0].toStdString();
    }
}

// A skill is named in any language the program speaks; the skills a file names are all the
// officer has.
TEST(JsonFormatTest, SkillsAreNamedInAnyLanguage)
{
    // Traditional Chinese, English and simplified names are each accepted for a skill.
    const ExchangeRead read = JsonExchange().Read(R"({"version": 1, "officers": [{"Skills": ["農業", "Commerce", "医者"]}, {"Skills": []}]})");
    ASSERT_EQ(read.errors, QStringList{});
    QStringList had;
    for (const ExchangeCell& cell : read.sheet.rows[0].cells)
        if (cell.text == "1")
            had << ExchangeColumnLabel(cell.column);
    // A row that has "Skills" gets one cell for every skill, "1" for those named and another value
    // for the rest, and no cells for columns the officer did not give.
    EXPECT_EQ(read.sheet.rows[0].cells.size(), static_cast<std::size_t>(kSkillCount));
    EXPECT_EQ(read.sheet.rows[1].cells.size(), static_cast<std::size_t>(kSkillCount)) << "an empty list takes every skill off";
    EXPECT_EQ(had.size(), 3);
}

} // namespace
