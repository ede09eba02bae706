// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/OfficerExchange.h"

#include "codeconv/Jislib.h"
#include "document/RecordForm.h"
#include "exchange/ExchangeColumns.h"
#include "i18n/Language.h"
#include "officers/Skills.h"

#include <QRandomGenerator>
#include <QStringEncoder>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <numeric>
#include <string_view>
#include <type_traits>

namespace {

static_assert(std::has_unique_object_representations_v<OfficerTable>, "tables compare byte for byte");

bool SameTable(const OfficerTable& a, const OfficerTable& b)
{
    return std::memcmp(&a, &b, sizeof(OfficerTable)) == 0;
}

void PutBytes(std::span<char> field, std::string_view bytes)
{
    ASSERT_LE(bytes.size(), field.size());
    std::memcpy(field.data(), bytes.data(), bytes.size());
}

std::vector<int> AllSlots()
{
    std::vector<int> officers(kSlotCount);
    std::iota(officers.begin(), officers.end(), 0);
    return officers;
}

QByteArray Utf8WithBom(const QString& text)
{
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

OfficerImport Import(const QByteArray& bytes, const OfficerTable& table, std::optional<int> into = {},
                     const ExchangeFormat& format = CsvExchange())
{
    const ExchangeRead read = format.Read(bytes);
    if (!read.errors.isEmpty()) {
        OfficerImport refused;
        refused.errors = read.errors;
        return refused;
    }
    return ImportOfficers(read.sheet, table, into);
}

void FillRandomly(OfficerTable& table, quint32 seed)
{
    QRandomGenerator random(seed);
    auto* raw = reinterpret_cast<unsigned char*>(&table);
    for (std::size_t i = 0; i < sizeof(OfficerTable); ++i)
        raw[i] = static_cast<unsigned char>(random.bounded(256));
}

// Random bytes in every field of every slot, so that anything an import should not touch shows.
class OfficerExchangeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(LoadCodeTable()); // a changed name must be one the game can show
        FillRandomly(table, 15);
    }

    // Slots 3 to 5 with texts a person would write: names, and in slot 4 a biography with a
    // quoted line break, so that its row spans two lines of the file.
    void SetReadableTexts()
    {
        for (int slot = 3; slot <= 5; ++slot) {
            PutBytes(table[slot].Bytes(Field::Xing), std::string_view("\xD5\xC5\0", 3)); // 张
            PutBytes(table[slot].Bytes(Field::Ming), std::string_view("\xB7\xC9\0", 3)); // 飞
            PutBytes(table[slot].Bytes(Field::Zi), std::string_view("\0", 1));
            PutBytes(table[slot].Bytes(Field::Yin), std::string_view("zhang\0", 6));
            PutBytes(table[slot].Bytes(Field::Story), std::string_view("\xD1\xE0\xC8\xCB\0", 5)); // 燕人
        }
        PutBytes(table[4].Bytes(Field::Story), std::string_view("\xD1\xE0\xC8\xCB\r\n\"\xCE\xE4\"\0", 11)); // 燕人 / "武"
    }

    OfficerTable table{};
};

// Tables of random bytes, several seeds: export then import gives back every byte. Into the same
// table no slot changes; into one whose numbers, choices, relations and skills were scrambled
// every exported value must be read back rather than kept, unlisted choice bytes and relations
// of 860 and more included.
TEST(OfficerExchangeRoundTripTest, RandomTablesComeBackByteIdenticalInEveryFormat)
{
    for (const ExchangeFormat* format : ExchangeFormats())
    for (const quint32 seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(format->Name().toStdString());
        auto original = std::make_unique<OfficerTable>();
        FillRandomly(*original, seed);
        int unlisted = 0;
        int beyondRoster = 0;
        for (int slot = 0; slot < kSlotCount; ++slot) {
            unlisted += (*original)[slot].Value(Field::Character) >= ChoiceEntries(Field::Character).size();
            beyondRoster += (*original)[slot].Value(Field::Father) >= 860 && (*original)[slot].Value(Field::Father) != kNoPerson;
        }
        ASSERT_GT(unlisted, 0);
        ASSERT_GT(beyondRoster, 0);
        const QByteArray file = ExportOfficers(*format, *original, AllSlots());

        const OfficerImport same = Import(file, *original, {}, *format);
        ASSERT_TRUE(same.table) << seed << ": " << same.errors.join(u'\n').toStdString();
        EXPECT_EQ(same.officers, AllSlots());
        EXPECT_TRUE(same.changed.empty()) << seed;
        EXPECT_TRUE(SameTable(*same.table, *original)) << seed;

        auto scrambled = std::make_unique<OfficerTable>(*original);
        QRandomGenerator random(seed + 1000);
        for (int slot = 0; slot < kSlotCount; ++slot) {
            for (const FieldInfo& info : kFields)
                if (info.kind == FieldKind::Choice || info.kind == FieldKind::Number || info.kind == FieldKind::Relation)
                    SetFieldValue(*scrambled, info.field, slot,
                                  static_cast<std::uint16_t>(random.bounded(info.size == 1 ? 256 : 65536)));
            std::array<std::uint8_t, kSkillBytes> skills = (*scrambled)[slot].Skills();
            for (std::size_t b = 0; b < skills.size(); ++b)
                skills[b] ^= static_cast<std::uint8_t>(random.bounded(256)) & kSkillBitsInUse[b];
            (*scrambled)[slot].SetSkills(skills);
        }
        const OfficerImport other = Import(file, *scrambled, {}, *format);
        ASSERT_TRUE(other.table) << seed << ": " << other.errors.join(u'\n').toStdString();
        EXPECT_EQ(other.changed, AllSlots()) << seed;
        EXPECT_TRUE(SameTable(*other.table, *original)) << seed;
    }
}

// A file travels between windows of different languages: an export writes its header in the
// window's language and only its header; a window in Chinese reads it back to the same bytes, and
// each of its labels names its own column. The record's names ("Wuli") are read too.
TEST(OfficerExchangeLanguageTest, AFileExportedInAnotherLanguageImportsByteIdenticallyInChinese)
{
    auto original = std::make_unique<OfficerTable>();
    FillRandomly(*original, 7);
    const QByteArray chinese = ExportOfficerCsv(*original, AllSlots());
    for (const char* language : {"zh_TW", "en", "ja"}) {
        SCOPED_TRACE(language);
        QByteArray file;
        QStringList labels;
        {
            const AppLanguage window{QString::fromLatin1(language)};
            file = ExportOfficerCsv(*original, AllSlots());
            labels = ExchangeColumnLabels();
        }
        QLocale::setDefault(QLocale::c());
        EXPECT_EQ(file.mid(file.indexOf('\n')), chinese.mid(chinese.indexOf('\n'))) << "the cells are the same";
        for (qsizetype k = 0; k < labels.size(); ++k)
            EXPECT_EQ(ExchangeColumnOfHeader(labels[k]), k) << labels[k].toStdString();
        const OfficerImport result = Import(file, *original);
        ASSERT_TRUE(result.table) << result.errors.join(u'\n').toStdString();
        EXPECT_EQ(result.officers, AllSlots());
        EXPECT_TRUE(result.changed.empty());
        EXPECT_TRUE(SameTable(*result.table, *original));
    }
    const qsizetype wuli = ExchangeColumnLabels().indexOf(QStringLiteral("武力"));
    ASSERT_GE(wuli, 0);
    EXPECT_EQ(ExchangeColumnOfHeader(QStringLiteral("Wuli")), wuli);
    EXPECT_EQ(ExchangeColumnOfHeader(QStringLiteral("wuli")), wuli);
    EXPECT_EQ(ExchangeColumnOfHeader(QStringLiteral("Wuli2")), -1);
}

// Export then import changes no byte: random bytes everywhere, slot 0 all zeros, slot 109 all
// ones, and slot 54 with texts that need quoting, line breaks of every kind and raw 读音 bytes.
TEST_F(OfficerExchangeTest, ExportThenImportChangesNoByte)
{
    auto setSlot = [&](int slot, unsigned char byte) {
        for (const FieldInfo& info : kFields) {
            if (info.kind == FieldKind::Choice)
                table[slot].SetValue(info.field, byte);
            else if (info.kind == FieldKind::Number || info.kind == FieldKind::Relation)
                table[slot].SetValue(info.field, static_cast<std::uint16_t>(byte * 0x101));
            else if (info.kind == FieldKind::Text || info.kind == FieldKind::Skills)
                std::ranges::fill(table[slot].Bytes(info.field), static_cast<char>(byte));
        }
    };
    setSlot(0, 0x00);
    setSlot(109, 0xFF);
    PutBytes(table[54].Bytes(Field::Xing), std::string_view("\"\xD5\xC5\0\x7F", 5));              // "张, a byte after
    PutBytes(table[54].Bytes(Field::Ming), std::string_view(", \r\0", 4));                         // comma, blank, lone CR
    PutBytes(table[54].Bytes(Field::Zi), std::string_view("\x81\0\xFF\xFF\xFF", 5));               // a lead byte alone
    PutBytes(table[54].Bytes(Field::Yin), std::string_view("\\x41\x01\x80\xFF\"\t\0\x99", 11));    // escapes, controls
    PutBytes(table[54].Bytes(Field::Story), std::string_view("a,\"b\"\r\nc\rd\ne\r\n\r\n \0\x42", 20));
    table[54].SetValue(Field::Father, 860);
    table[54].SetValue(Field::Mother, 65534);
    table[54].SetValue(Field::Another, 859);
    table[54].SetValue(Field::Xiangxing, 65535);
    table[54].SetValue(Field::Type, 6);
    table[54].SetValue(Field::Character, 0); // "小心 ", whose blank a spreadsheet might lose
    table[54].SetSkills({0x00, 0xFF, 0x5A, 0x00, 0x01, 0xFC});

    for (const ExchangeFormat* format : ExchangeFormats()) {
        SCOPED_TRACE(format->Name().toStdString());
        const QByteArray file = ExportOfficers(*format, table, AllSlots());
        const OfficerImport result = Import(file, table, {}, *format);
        ASSERT_TRUE(result.table) << result.errors.join(u'\n').toStdString();
        EXPECT_EQ(result.officers, AllSlots());
        EXPECT_TRUE(SameTable(*result.table, table));
    }
}

TEST_F(OfficerExchangeTest, ExportWritesReadableCells)
{
    PutBytes(table[2].Bytes(Field::Xing), std::string_view("\xD5\xC5\0", 3)); // 张
    PutBytes(table[2].Bytes(Field::Ming), std::string_view("\xB7\xC9\0", 3)); // 飞
    PutBytes(table[2].Bytes(Field::Zi), std::string_view("\0", 1));
    PutBytes(table[2].Bytes(Field::Yin), std::string_view("Zhang\\\x82\0", 8));
    PutBytes(table[2].Bytes(Field::Story), std::string_view("\xD1\xE0\xC8\xCB\r\n\"\xCE\xE4\"\0", 11)); // 燕人 / "武"
    table[2].SetValue(Field::Gender, 0);
    table[2].SetValue(Field::Face, 2049);
    table[2].SetValue(Field::Tongshuai, 0);
    table[2].SetValue(Field::Wuli, 65535);
    table[2].SetValue(Field::Type, 1);
    table[2].SetValue(Field::Desire, 2);
    table[2].SetValue(Field::Belief, 9);
    table[2].SetValue(Field::Character, 0);
    table[2].SetValue(Field::Drink, 255);
    table[2].SetValue(Field::Care, 2);
    table[2].SetValue(Field::Father, 0);
    table[2].SetValue(Field::Mother, 65535);
    table[2].SetValue(Field::Another, 1000);
    table[2].SetValue(Field::Xiangxing, 652);
    table[2].SetSkills({0x81, 0, 0, 0, 0, 0xFE}); // 农业, 突击, 仙人 and six bits with no skill

    const QByteArray file = ExportOfficerCsv(table, {2});
    ASSERT_TRUE(file.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(file.mid(3)).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 3); // header, the row (its biography's break is a lone LF), and nothing after
    EXPECT_EQ(lines[2], QString());
    EXPECT_TRUE(lines[0].startsWith("编号,姓,名,字,读音,性别,头像,诞生年,登场年,死亡年,统率,武力,智力,政治,魅力,名声,"
                                    "类型,物欲,信念,性格,饮酒,关心,父亲,母亲,配偶,相性,列传,农业,商业,技术,"));
    EXPECT_TRUE(lines[0].endsWith(",间谍,酒豪,医者,仙人"));
    const QString row = lines[1];
    EXPECT_TRUE(row.startsWith(QStringLiteral("652,张,飞,,Zhang\\\\\\x82,男,2049,%1,%2,%3,0,65535,")
                                   .arg(table[2].Value(Field::BornYear))
                                   .arg(table[2].Value(Field::EnterYear))
                                   .arg(table[2].Value(Field::DeadYear))))
        << row.toStdString();
    EXPECT_TRUE(row.contains(",猛将,强欲,9,\"小心 \",255,读书,0,无,1000,652,\"燕人\n\"\"武\"\"\",1,,,,,,,1,"))
        << row.toStdString();
    EXPECT_TRUE(row.endsWith(",,1")) << row.toStdString();
}

// A file as a spreadsheet saves it: byte order mark, CR LF, quoted cells, columns reordered
// and left out. Exactly the given fields change.
TEST_F(OfficerExchangeTest, SpreadsheetSavedFileChangesOnlyItsCells)
{
    PutBytes(table[54].Bytes(Field::Story), std::string_view("old\0tail", 8));
    const QString text = QStringLiteral(
        "武力,\"编号\",列传,姓,类型,父亲,突击,读音\r\n"
        "90,704,\"第一行\n第二行, 有逗号\",\"关\",猛将,无,1,\"a\\x82\"\r\n"
        "\"7\",652,,张,\"  将军 \",496,,\r\n"
        ",,,,,,,\r\n");
    OfficerTable expected = table;
    expected[54].SetValue(Field::Wuli, 90);
    PutBytes(expected[54].Bytes(Field::Story), std::string_view("\xB5\xDA\xD2\xBB\xD0\xD0\r\n" // 第一行
                                                  "\xB5\xDA\xB6\xFE\xD0\xD0, "   // 第二行,
                                                  "\xD3\xD0\xB6\xBA\xBA\xC5\0", // 有逗号
                                                  23));
    PutBytes(expected[54].Bytes(Field::Xing), std::string_view("\xB9\xD8\0", 3));
    expected[54].SetValue(Field::Type, 1);
    expected[54].SetValue(Field::Father, 65535);
    expected[54].Bytes(Field::Skills)[0] |= 0x80;
    PutBytes(expected[54].Bytes(Field::Yin), std::string_view("a\x82\0", 3));
    expected[2].SetValue(Field::Wuli, 7);
    PutBytes(expected[2].Bytes(Field::Story), std::string_view("\0", 1));
    PutBytes(expected[2].Bytes(Field::Xing), std::string_view("\xD5\xC5\0", 3));
    expected[2].SetValue(Field::Type, 4);
    expected[2].SetValue(Field::Father, 496);
    expected[2].Bytes(Field::Skills)[0] &= 0x7F;
    PutBytes(expected[2].Bytes(Field::Yin), std::string_view("\0", 1));

    // The same file in the other forms a spreadsheet may save it in.
    QStringEncoder gbk("GBK");
    QString tabs = text;
    tabs.replace(u',', u'\t');
    tabs.replace(QStringLiteral("第二行\t 有逗号"), QStringLiteral("第二行, 有逗号"));
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    QString semicolons = text;
    semicolons.replace(u',', u';');
    semicolons.replace(QStringLiteral("第二行; 有逗号"), QStringLiteral("第二行, 有逗号"));
    const std::pair<const char*, QByteArray> files[] = {
        {"utf-8 with bom", Utf8WithBom(text)},
        {"utf-8", text.toUtf8()},
        {"gbk", gbk.encode(text)},
        {"utf-16 with tabs", utf16.encode(tabs)},
        {"semicolons", Utf8WithBom(semicolons)},
    };
    for (const auto& [name, bytes] : files) {
        const OfficerImport result = Import(bytes, table);
        ASSERT_TRUE(result.table) << name << ": " << result.errors.join(u'\n').toStdString();
        EXPECT_EQ(result.officers, (std::vector<int>{54, 2})) << name;
        EXPECT_TRUE(SameTable(*result.table, expected)) << name;
    }
}

struct BadCell {
    const char* name;
    QString column;
    QString cell;
    QString error; // the whole message for row 2
};

class OfficerExchangeBadCellTest : public OfficerExchangeTest, public ::testing::WithParamInterface<BadCell> {};

// Every kind of bad cell names its row and column, and gives no table.
TEST_P(OfficerExchangeBadCellTest, NamesRowAndColumnAndStoresNothing)
{
    const BadCell& c = GetParam();
    table[2].SetValue(Field::Type, 0);
    table[2].SetValue(Field::Father, 0);
    QString cell = c.cell;
    if (cell.contains(u'"') || cell.contains(u',') || cell.contains(u'\n'))
        cell = u'"' + cell.replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
    const QString text = QStringLiteral("编号,%1\r\n652,%2\r\n").arg(c.column, cell);
    const OfficerImport result = Import(Utf8WithBom(text), table);
    EXPECT_FALSE(result.table);
    EXPECT_TRUE(result.officers.empty());
    EXPECT_EQ(result.errors, QStringList{c.error});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OfficerExchangeBadCellTest,
    ::testing::Values(
        BadCell{"number_not_a_number", "武力", "9a", "第 2 行“武力”列：“9a”不是整数。 请填 0 到 65535 之间的整数后重新导入。"},
        BadCell{"number_too_big", "统率", "70000", "第 2 行“统率”列：数值 70000 超出范围，应在 0 到 65535 之间。"},
        BadCell{"number_negative", "头像", "-1", "第 2 行“头像”列：数值 -1 超出范围，应在 0 到 65535 之间。"},
        BadCell{"number_empty", "名声", "", "第 2 行“名声”列：不能为空。"},
        BadCell{"choice_unknown", "类型", "神将", "第 2 行“类型”列：“神将”不是可选的一项。 可选的有：平凡、猛将、识者、策士、将军、万能，或序号 0 到 5。"},
        BadCell{"choice_negative", "类型", "-1", "第 2 行“类型”列：“-1”不是可选的一项。 可选的有：平凡、猛将、识者、策士、将军、万能，或序号 0 到 5。"},
        BadCell{"choice_beyond_a_byte", "性格", "256", "第 2 行“性格”列：“256”不是可选的一项。 可选的有：小心、冷静、刚胆、猪突，或序号 0 到 3。"},
        BadCell{"choice_empty", "性别", "", "第 2 行“性别”列：不能为空。"},
        BadCell{"relation_beyond_a_word", "父亲", "65536", "第 2 行“父亲”列：人物编号 65536 不在 0 到 859 之间。 请写人物编号（0 到 859）、名字或“无”。"},
        BadCell{"relation_unknown_name", "母亲", "张三丰", "第 2 行“母亲”列：没有名为“张三丰”的人物。 请写人物编号（0 到 859）、名字或“无”。"},
        BadCell{"text_too_long", "姓", "诸葛亮", "第 2 行“姓”列：有 6 字节，最多 4 字节（汉字和换行各算 2 字节）"},
        BadCell{"text_line_break", "名", "a\nb", "第 2 行“名”列：不能换行"},
        BadCell{"text_not_gbk", "字", "😀", "第 2 行“字”列：“字”中有 GBK 无法表示的字符，请删去后重新导入。"},
        BadCell{"story_too_long", "列传", QString(76, u'传'), "第 2 行“列传”列：有 152 字节，最多 150 字节（汉字和换行各算 2 字节）"},
        BadCell{"reading_bad_escape", "读音", "a\\q", "第 2 行“读音”列：“\\”后应是“\\”或“x”加两位十六进制数"},
        BadCell{"reading_short_escape", "读音", "\\x4", "第 2 行“读音”列：“\\”后应是“\\”或“x”加两位十六进制数"},
        BadCell{"reading_zero", "读音", "\\x00", "第 2 行“读音”列：\\x00 会截断读音"},
        BadCell{"reading_too_long", "读音", "abcdef\\xFF\\xFEghi", "第 2 行“读音”列：有 11 字节，最多 10 字节"},
        BadCell{"reading_not_gbk", "读音", "😀", "第 2 行“读音”列：“😀”没有 GBK 编码"},
        BadCell{"skill", "突击", "有", "第 2 行“突击”列：“有”应为 1（有此技能）或空白"}),
    [](const auto& info) { return std::string(info.param.name); });

// What the record editor's commit refuses is reported at the cell of its field, in a file with
// every column: a number out of range, a name or biography the game cannot take.
TEST_F(OfficerExchangeTest, ARefusedCommitNamesTheColumnOfItsField)
{
    ExchangeRead read = CsvExchange().Read(ExportOfficerCsv(table, {2}));
    ASSERT_TRUE(read.errors.isEmpty());
    ASSERT_EQ(read.sheet.rows.size(), 1u);
    const std::vector<ExchangeCell> exported = read.sheet.rows[0].cells;
    const QStringList labels = ExchangeColumnLabels();
    for (const FieldInfo& info : kFields) {
        const bool number = info.kind == FieldKind::Number;
        if (!number && !(info.kind == FieldKind::Text && info.converted))
            continue;
        const QString label = QString::fromUtf8(info.label.data(), static_cast<qsizetype>(info.label.size()));
        SCOPED_TRACE(label.toStdString());
        const qsizetype column = labels.indexOf(label);
        ASSERT_GE(column, 0);
        read.sheet.rows[0].cells = exported;
        read.sheet.rows[0].cells[static_cast<std::size_t>(column)].text = number ? QStringLiteral("70000") : QStringLiteral("涿");
        const OfficerImport result = ImportOfficers(read.sheet, table);
        EXPECT_FALSE(result.table);
        const QString reason = number ? QStringLiteral("数值 70000 超出范围，应在 0 到 65535 之间。")
                                      : QStringLiteral("“%1”中的“涿”无法写入游戏的文件：游戏的字库里没有对应的字。"
                                                       "请换用别的字后重新导入。")
                                            .arg(label);
        EXPECT_EQ(result.errors, QStringList{QStringLiteral("第 2 行“%1”列：%2").arg(label, reason)});
    }
}

TEST_F(OfficerExchangeTest, RefusesBadRowsAndHeaders)
{
    const std::pair<QString, QStringList> cases[] = {
        {"编号,武力\r\n649,1\r\n", {"第 2 行“编号”列：应为 650 到 759 的武将编号"}},
        {"编号,武力\r\nabc,1\r\n", {"第 2 行“编号”列：应为 650 到 759 的武将编号"}},
        {"编号,武力\r\n700,1\r\n701,2\r\n700,3\r\n", {"第 4 行“编号”列：与第 2 行是同一名武将"}},
        {"武力\r\n1\r\n", {"第 1 行：缺少“编号”列，不知道每行是哪一名武将。"}},
        {"编号,武力,武力\r\n700,1,2\r\n", {"第 1 行：“武力”列出现了不止一次。"}},
        {"编号,,武力\r\n700,5,2\r\n", {"第 2 行：第 2 格所在的列没有列名。"}},
        {"编号,武力\r\n", {"文件里没有武将。"}},
        {"", {"文件是空的，没有标题行。"}},
        // Errors in several rows are all reported.
        {"编号,武力,类型\r\n700,x,平凡\r\n701,1,无\r\n",
         {"第 2 行“武力”列：“x”不是整数。 请填 0 到 65535 之间的整数后重新导入。", "第 3 行“类型”列：“无”不是可选的一项。 可选的有：平凡、猛将、识者、策士、将军、万能，或序号 0 到 5。"}},
    };
    for (const auto& [text, errors] : cases) {
        const OfficerImport result = Import(Utf8WithBom(text), table);
        EXPECT_FALSE(result.table) << text.toStdString();
        EXPECT_EQ(result.errors, errors) << text.toStdString();
    }
}

// A column of no officer's field, such as a player's own notes, is read past in every format and
// named; the rows import as without it. A repeated unknown column is named once.
TEST_F(OfficerExchangeTest, AnUnknownColumnIsReadPastAndNamed)
{
    SetReadableTexts();
    const QByteArray csv = Utf8WithBom("备注,编号,武力,武カ,备注\r\n\"一, 二\",654,12,x,\r\n");
    const QByteArray json = R"({"version": 1, "note": "mine", "officers": [{"Number": 654, "Wuli": 12, "备注": "一, 二", "wuli": 3}]})";
    const std::tuple<const ExchangeFormat*, QByteArray, QStringList> cases[] = {
        {&CsvExchange(), csv, {"备注", "武カ"}},
        {&JsonExchange(), json, {"note", "wuli", "备注"}}, // keys are names as spelled
    };
    for (const auto& [format, bytes, ignored] : cases) {
        SCOPED_TRACE(format->Name().toStdString());
        const ExchangeRead read = format->Read(bytes);
        ASSERT_EQ(read.errors, QStringList{});
        EXPECT_EQ(read.sheet.ignored, ignored);
        const OfficerImport result = ImportOfficers(read.sheet, table);
        ASSERT_TRUE(result.table) << result.errors.join(u'\n').toStdString();
        OfficerTable expected = table;
        expected[4].SetValue(Field::Wuli, 12);
        EXPECT_TRUE(SameTable(*result.table, expected));
    }
}

// Empty header cells over empty columns, blank rows and empty lines (the last line above all)
// are fine.
TEST_F(OfficerExchangeTest, ToleratesWhatSpreadsheetsAdd)
{
    const OfficerImport result = Import(Utf8WithBom("编号,武力,\r\n\r\n700,12,\r\n,,\r\n\r\n"), table);
    ASSERT_TRUE(result.table) << result.errors.join(u'\n').toStdString();
    EXPECT_EQ(result.officers, std::vector<int>{50});
    EXPECT_EQ((*result.table)[50].Value(Field::Wuli), 12);
}

// One officer into a chosen slot: its 编号 is ignored, the row's fields replace the slot's,
// and no other slot changes.
TEST_F(OfficerExchangeTest, ImportsOneRowIntoAChosenSlot)
{
    // Values any slot may take: a changed choice or relation must be one the editor offers.
    table[3].SetValue(Field::Type, 2);
    table[3].SetValue(Field::Belief, 0);
    table[3].SetValue(Field::Character, 3);
    table[3].SetValue(Field::Drink, 1);
    table[3].SetValue(Field::Care, 0);
    table[3].SetValue(Field::Desire, 255);
    table[3].SetValue(Field::Gender, 1);
    table[3].SetValue(Field::Father, 0);
    table[3].SetValue(Field::Mother, 859);
    table[3].SetValue(Field::Another, 65535);
    table[3].SetValue(Field::Xiangxing, 653);
    // and texts with a GBK form: random bytes may decode to characters that cannot be stored
    PutBytes(table[3].Bytes(Field::Xing), std::string_view("\xD5\xC5\0", 3));
    PutBytes(table[3].Bytes(Field::Ming), std::string_view("\xB7\xC9\0", 3));
    PutBytes(table[3].Bytes(Field::Zi), std::string_view("\0", 1));
    PutBytes(table[3].Bytes(Field::Yin), std::string_view("\x01\xFFz\0", 4));
    PutBytes(table[3].Bytes(Field::Story), std::string_view("a\r\nb\0", 5));
    const QByteArray one = ExportOfficerCsv(table, {3});
    const OfficerImport result = Import(one, table, 80);
    ASSERT_TRUE(result.table) << result.errors.join(u'\n').toStdString();
    EXPECT_EQ(result.officers, std::vector<int>{80});

    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (slot == 80)
            continue;
        EXPECT_EQ(ExportOfficerCsv(*result.table, {slot}), ExportOfficerCsv(table, {slot})) << slot;
    }
    QByteArray moved = ExportOfficerCsv(*result.table, {80});
    moved.replace("\r\n730,", "\r\n653,");
    EXPECT_EQ(moved, one);

    EXPECT_EQ(Import(ExportOfficerCsv(table, {3, 4}), table, 80).errors,
              QStringList{"文件里有 2 名武将；导入到选中的武将时文件里只能有一名。"});
    EXPECT_TRUE(Import(Utf8WithBom("武力\r\n5\r\n"), table, 80).table) << "no 编号 is needed";
}

// A file cut at any byte is refused, naming the row it was cut in, unless the cut falls right
// after a row's line break (or between its CR and LF), where every row before it is whole.
TEST_F(OfficerExchangeTest, AFileCutAnywhereIsRefusedNamingTheRow)
{
    SetReadableTexts();
    const std::vector<int> rows = {3, 4, 5};
    const QByteArray whole = ExportOfficerCsv(table, rows);
    std::vector<qsizetype> rowEnds; // after the header, then after each row
    for (std::size_t k = 0; k <= rows.size(); ++k)
        rowEnds.push_back(ExportOfficerCsv(table, std::vector<int>(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(k))).size());
    ASSERT_EQ(rowEnds.back(), whole.size());

    for (qsizetype n = 4; n < whole.size(); ++n) { // from just after the byte order mark
        const ExchangeRead read = CsvExchange().Read(whole.left(n));
        int row = 1;                     // the row the cut falls in
        std::optional<std::size_t> whole; // the rows kept whole, when the cut ends a row
        for (std::size_t k = 0; k < rowEnds.size(); ++k) {
            if (n == rowEnds[k] || n == rowEnds[k] - 1)
                whole = k;
            row += rowEnds[k] <= n;
        }
        if (whole) {
            EXPECT_TRUE(read.errors.isEmpty()) << n << ": " << read.errors.join(u'\n').toStdString();
            EXPECT_EQ(read.sheet.rows.size(), *whole) << n;
        } else {
            ASSERT_EQ(read.errors.size(), 1) << n;
            EXPECT_TRUE(read.errors[0].startsWith(QStringLiteral("第 %1 行：").arg(row))) << n << ": " << read.errors[0].toStdString();
        }
    }

    const QString cut = QStringLiteral("文件在这一行的中间就结束了（每一行都应以换行结束），文件不完整。请重新导出或重新保存后再导入。");
    const qsizetype width = ExchangeColumnLabels().size();
    const QString cells = QStringLiteral("有 %1 个格子，标题行有 %2 个；这一行不完整，或多了、少了分隔符。");
    QByteArray shortRow = whole;
    shortRow.remove(shortRow.lastIndexOf(',', rowEnds[1]), rowEnds[1] - 2 - shortRow.lastIndexOf(',', rowEnds[1]));
    QByteArray longRow = whole;
    longRow.insert(rowEnds[1] - 2, ",1");
    struct Cut {
        const char* name;
        QByteArray bytes;
        QStringList errors;
    };
    const Cut cases[] = {
        {"whole", whole, {}},
        {"ending_between_cr_and_lf", whole.chopped(1), {}},
        {"empty_last_line", whole + "\r\n", {}},
        {"inside_quotes", whole.left(whole.indexOf("燕人\n") + 7), {"第 3 行：有一个格子的引号直到文件末尾都没有结束，文件可能在这一行的中间断了。"}},
        {"mid_field", whole.left(rowEnds[2] + 2), {"第 4 行：" + cut}}, // 655 read as 65
        {"inside_a_character", whole.left(rowEnds[2] + 5), {"第 4 行：" + cut}}, // in the middle of 张
        {"no_final_line_break", whole.chopped(2), {"第 4 行：" + cut}},
        {"inside_the_header", whole.left(20), {"第 1 行：" + cut}},
        {"row_short_of_one_field", shortRow, {"第 2 行：" + cells.arg(width - 1).arg(width)}},
        {"row_over_one_field", longRow, {"第 2 行：" + cells.arg(width + 1).arg(width)}},
    };
    for (const auto& c : cases) {
        const OfficerImport result = Import(c.bytes, table);
        EXPECT_EQ(result.errors, c.errors) << c.name;
        EXPECT_EQ(result.table != nullptr, c.errors.isEmpty()) << c.name;
    }
}

TEST_F(OfficerExchangeTest, AFileInAnotherEncodingIsRefusedAsSuch)
{
    SetReadableTexts();
    const QString export3 = QString::fromUtf8(ExportOfficerCsv(table, {3, 4, 5}).mid(3));
    const QString advice = QStringLiteral("请在表格程序中把它另存为“CSV UTF-8”格式后重新导入。");
    const QString other = QStringLiteral("文件不是 UTF-8、GBK 或带标记的 UTF-16 编码的文本：它可能是用别的编码（例如日文的 "
                                         "Shift-JIS）保存的，也可能根本不是表格文件。")
                          + advice;
    QStringEncoder sjis("Shift_JIS");
    QStringEncoder sjis2("Shift_JIS");
    QStringEncoder utf16(QStringConverter::Utf16LE);
    QStringEncoder gbk("GBK");
    const std::pair<const char*, QByteArray> refused[] = {
        {"shift_jis_export", sjis.encode(export3)},
        {"shift_jis_japanese", sjis2.encode(QStringLiteral("番号,名前,武力\r\n700,関羽,99\r\n"))},
        {"utf16_without_mark", utf16.encode(export3)},
        {"workbook", QByteArray("PK\x03\x04\x14\0\x06\0", 8)},
        {"not_gbk_either", QByteArray("\x81\x20\x81")},
    };
    for (const auto& [name, bytes] : refused)
        EXPECT_EQ(CsvExchange().Read(bytes).errors, QStringList{other}) << name;

    EXPECT_EQ(CsvExchange().Read("\xEF\xBB\xBF编号\r\n\xFF\r\n").errors,
              QStringList{"文件开头标明是 UTF-8 编码，其中却有不是 UTF-8 的字节。" + advice});
    // A GBK file with a mistyped column is a GBK file: the column is what is named.
    const ExchangeRead mistyped = CsvExchange().Read(gbk.encode(QStringLiteral("编号,武历\r\n700,1\r\n")));
    EXPECT_EQ(mistyped.errors, QStringList{});
    EXPECT_EQ(mistyped.sheet.ignored, QStringList{"武历"});
}

} // namespace
