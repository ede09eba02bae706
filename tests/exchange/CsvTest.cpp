// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/Csv.h"

#include <gtest/gtest.h>

namespace {

struct ReadCase {
    const char* name;
    QString text;
    std::vector<QStringList> cells;
    std::vector<int> lines;
};

class CsvReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(CsvReadTest, SplitsRecords)
{
    const ReadCase& c = GetParam();
    const CsvParse parse = ReadCsv(c.text);
    // The message after << is built only when the assertion fails, which is when error holds a
    // value, so the dereference never meets an empty optional.
    ASSERT_FALSE(parse.error) << parse.error->toStdString();
    // Stopping here on a count mismatch keeps the loop below from indexing past the end of
    // records.
    ASSERT_EQ(parse.records.size(), c.cells.size());
    for (std::size_t r = 0; r < c.cells.size(); ++r) {
        EXPECT_EQ(parse.records[r].cells, c.cells[r]) << r;
        EXPECT_EQ(parse.records[r].line, c.lines[r]) << r;
    }
}

// The generator names each instance after ReadCase::name, so the names must stay unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvReadTest,
    ::testing::Values(
        ReadCase{"crlf", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}, {1, 2}},
        ReadCase{"lf_and_no_final_break", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}, {1, 2}},
        ReadCase{"lone_cr", "a\rb\r", {{"a"}, {"b"}}, {1, 2}},
        ReadCase{"empty_cells", ",,\r\n", {{"", "", ""}}, {1}},
        ReadCase{"empty_line_between", "a\r\n\r\nb\r\n", {{"a"}, {""}, {"b"}}, {1, 2, 3}},
        ReadCase{"quoted_separator_and_quote", "\"a,b\",\"say \"\"hi\"\"\"\r\n", {{"a,b", "say \"hi\""}}, {1}},
        ReadCase{"break_inside_quotes_kept_as_written", "\"x\r\ny\nz\",w\r\nnext\r\n",
                 {{"x\r\ny\nz", "w"}, {"next"}}, {1, 4}},
        ReadCase{"empty_quoted", "\"\",a\r\n", {{"", "a"}}, {1}},
        ReadCase{"chinese", "姓,名\r\n张,飞\r\n", {{"姓", "名"}, {"张", "飞"}}, {1, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CsvTest, RefusesMalformedTextNamingItsRow)
{
    // In the first case the quote opens on row 2 and nothing closes it, so the error names the row
    // where the quote began, not the last line.
    const std::pair<QString, QString> cases[] = {
        {"a\r\n\"open,b\r\nc", "第 2 行：有一个格子的引号直到文件末尾都没有结束，文件可能在这一行的中间断了。"},
        {"a\r\nb\"c\r\n", "第 2 行：未加引号的格子里有引号。"},
        {"a\r\n\"x\"y\r\n", "第 2 行：引号结束后应是分隔符或换行。"},
        // Rows, not lines: the first row holds a line break.
        {"\"a\r\nb\"\r\nc\"d\r\n", "第 2 行：未加引号的格子里有引号。"},
    };
    for (const auto& [text, error] : cases) {
        const CsvParse parse = ReadCsv(text);
        ASSERT_TRUE(parse.error) << text.toStdString();
        EXPECT_EQ(*parse.error, error);
    }
}

// Whether the text ends with the line break that ends every row a spreadsheet writes.
TEST(CsvTest, SaysWhetherTheLastRecordEnded)
{
    // An empty text counts as ended, as it leaves no record open; "a\r\n," is not, because the
    // comma starts a second record that no break ends.
    const std::pair<QString, bool> cases[] = {
        {"a,b\r\n", true}, {"a,b\r", true},       {"a,b\n\r\n", true}, {"", true},
        {"a,b", false},    {"a\r\n\"b\r\n", false}, {"a\r\n,", false},
    };
    for (const auto& [text, ended] : cases)
        EXPECT_EQ(ReadCsv(text).ended, ended) << text.toStdString();
}

TEST(CsvTest, WrittenRecordsReadBackAndQuoteOnlyWhatNeedsIt)
{
    // Only "plain", the empty cell and 张飞 may go bare; the leading and trailing spaces of " blank
    // " are enough to make it quoted.
    const QStringList cells = {"plain", "a,b", "q\"q", "line\nbreak", "cr\r\nlf", " blank ", "", "张飞"};
    const QString line = WriteCsvRecord(cells);
    EXPECT_EQ(line, "plain,\"a,b\",\"q\"\"q\",\"line\nbreak\",\"cr\r\nlf\",\" blank \",,张飞\r\n");
    // A second record is appended so that the trailing \r\n of the first must end a record, while
    // the breaks inside its quotes must not.
    const CsvParse parse = ReadCsv(line + WriteCsvRecord({"x"}));
    ASSERT_FALSE(parse.error);
    ASSERT_EQ(parse.records.size(), 2u);
    EXPECT_EQ(parse.records[0].cells, cells);
}

TEST(CsvTest, SeparatorComesFromTheFirstLine)
{
    EXPECT_EQ(GuessCsvSeparator("编号;姓\r\n1,2"), u';');
    EXPECT_EQ(GuessCsvSeparator("编号\t姓"), u'\t');
    // The semicolon inside quotes is not counted, so the comma outside them wins.
    EXPECT_EQ(GuessCsvSeparator("\"a;b\",c"), u',');
    // Only the first line is looked at: it has no separator, so a comma is the answer even though
    // the second line holds a semicolon.
    EXPECT_EQ(GuessCsvSeparator("编号\r\na;b"), u',');
}

} // namespace
