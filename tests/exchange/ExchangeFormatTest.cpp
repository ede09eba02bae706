// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/ExchangeColumns.h"
#include "exchange/ExchangeFormat.h"

#include <gtest/gtest.h>

namespace {

TEST(ExchangeFormatTest, AFormatIsChosenByExtensionOrByName)
{
    // Extensions match in any case and only the last one counts ("x.json.csv" is CSV). A ".json"
    // in a folder name, or a bare "json" with no dot, chooses no format.
    const std::pair<const char*, const ExchangeFormat*> paths[] = {
        {"武将.csv", &CsvExchange()},   {"/a/b.json", &JsonExchange()}, {"B.JSON", &JsonExchange()},
        {"x.Csv", &CsvExchange()},      {"x.json.csv", &CsvExchange()}, {"x.txt", nullptr},
        {"json", nullptr},              {"dir.json/x", nullptr},
    };
    for (const auto& [path, format] : paths) {
        EXPECT_EQ(ExchangeFormatOfPath(QString::fromUtf8(path)), format) << path;
        // ExchangeFormatFor gives CSV wherever ExchangeFormatOfPath gives null.
        EXPECT_EQ(&ExchangeFormatFor(QString::fromUtf8(path)), format ? format : &CsvExchange()) << path;
    }
    const std::pair<const char*, const ExchangeFormat*> names[] = {
        {"csv", &CsvExchange()}, {"JSON", &JsonExchange()}, {"", nullptr}, {"xml", nullptr},
    };
    for (const auto& [name, format] : names)
        EXPECT_EQ(ExchangeFormatNamed(QString::fromUtf8(name)), format) << name;
    // The names, both filter lists and the open filter's first entry all list CSV before JSON.
    EXPECT_EQ(ExchangeFormatNames(), "csv、json");
    EXPECT_EQ(ExchangeSaveFilters(), "CSV 表格 (*.csv);;JSON 文件 (*.json)");
    EXPECT_EQ(ExchangeOpenFilters(), "武将交换文件 (*.csv *.json);;CSV 表格 (*.csv);;JSON 文件 (*.json)");
}

// A CSV header names a column by its label in any language or by its field's name in any case;
// a JSON key by the field's name as spelled.
TEST(ExchangeFormatTest, ColumnsAreFoundByHeaderAndByKey)
{
    const int wuli = static_cast<int>(ExchangeColumnLabels().indexOf(QStringLiteral("武力")));
    // This rules out the -1 that indexOf gives for a missing label.
    ASSERT_GT(wuli, 0);
    EXPECT_EQ(ExchangeColumnOfHeader("武力"), wuli);
    EXPECT_EQ(ExchangeColumnOfHeader("wuli"), wuli);
    EXPECT_EQ(ExchangeColumnOfHeader("编号"), kIdColumn);
    EXPECT_EQ(ExchangeColumnOfKey("Wuli"), wuli);
    // JSON keys are matched as spelled, so the lower-case "wuli" that a CSV header accepts is
    // refused here.
    EXPECT_EQ(ExchangeColumnOfKey("wuli"), -1);
    EXPECT_EQ(ExchangeColumnOfKey("Number"), kIdColumn);
    EXPECT_EQ(ExchangeColumnOfKey("Skills"), -1) << "the skills are no one column";
    EXPECT_EQ(ExchangeColumnOfKey("武力"), -1);
    // Every non-skill column's key maps back to its own index; skill columns are skipped, since a
    // file names them under "Skills" rather than by one key each.
    for (int k = 0; k < kExchangeColumnCount; ++k) {
        if (ColumnAt(k).kind == ExchangeColumn::Kind::Skill)
            continue;
        EXPECT_EQ(ExchangeColumnOfKey(ExchangeColumnKey(k)), k) << k;
    }
    EXPECT_EQ(ColumnAt(ExchangeSkillColumn("医者")).skill, 40);
    // Only skill names map to a skill column; a label of another column gives -1.
    EXPECT_EQ(ExchangeSkillColumn("武力"), -1);
}

} // namespace
