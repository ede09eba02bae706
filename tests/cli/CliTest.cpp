// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FileBytes.h"
#include "cli/Cli.h"
#include "codeconv/Jislib.h"
#include "document/OfficerExchange.h"
#include "officers/OfficerFile.h"
#include "officers/OpenMark.h"
#include "platform/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <numeric>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Offsets are written out here by hand, independent of the program's layout table.
QByteArray Of(std::initializer_list<int> bytes)
{
    // Each int is cut to its low 8 bits by the char cast, so 0xFF and -1 give the same byte.
    QByteArray out;
    for (int b : bytes)
        out.append(static_cast<char>(b));
    return out;
}

// Junk in every byte the editor does not own, so that a save touching one shows; empty texts and
// relations everywhere; two officers with known values.
QByteArray Fixture()
{
    // Byte i starts as (i*31+7) & 0xFF; for example, byte 9 is 286 & 0xFF = 30. Neighbouring bytes
    // differ, so a stray write shows up in a whole-file comparison.
    QByteArray file(kFileSize, '\0');
    for (int i = 0; i < kFileSize; ++i)
        file[i] = static_cast<char>((i * 31 + 7) & 0xFF);
    // There are 110 slots, and slot n is officer 650 + n, so slot 54 is 704 and slot 109 is 759.
    for (int slot = 0; slot < 110; ++slot) {
        for (int offset = 0x51; offset < 0x104; ++offset) // 姓 名 字 读音 列传
            file[At(slot, offset)] = 0;
        for (int offset : {0x02, 0x04, 0x06, 0x40}) // 父亲 母亲 配偶 相性: none
            PutU16(file, At(slot, offset), 0xFFFF);
        Put(file, At(slot, 0x47), {0xFF}); // 类型: none, so the save writes no 登录 byte
    }
    // 650 刘备, 猛将.
    Put(file, At(0, 0x47), {0x01});
    Put(file, At(0, 0x3E), {0x01}); // 登录, as a save writes it
    PutU16(file, At(0, 0x16), 70);  // 统率
    PutU16(file, At(0, 0x18), 88);  // 武力
    PutU16(file, At(0, 0x1A), 60);  // 智力
    PutU16(file, At(0, 0x1C), 50);  // 政治
    PutU16(file, At(0, 0x1E), 90);  // 魅力
    Put(file, At(0, 0x24), {0x07}); // 性格: a byte with no entry
    Put(file, At(0, 0x2F), {0x00, 0x00, 0x00, 0x00, 0x00, 0xFC}); // no skill; the bits no skill uses set
    Put(file, At(0, 0x51), {0x97, 0xAB}); // 劉
    Put(file, At(0, 0x56), {0x94, 0xF5}); // 備
    // 704 柾木, whose 柾 comes in as "? ".
    Put(file, At(54, 0x47), {0x02});
    Put(file, At(54, 0x3E), {0x01});
    Put(file, At(54, 0x51), {0x96, 0x8F, 0x96, 0xD8});
    return file;
}

// Each test gets a fresh folder holding Fixture() as TPERSON.S10, plus a marks path for open-file
// marks. SetUp requires LoadCodeTable to succeed before any test runs.
class CliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(LoadCodeTable());
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("TPERSON.S10");
        marks = dir.filePath("marks");
        Write(path, Fixture());
    }

    CliResult Run(QStringList args) const
    {
        args.prepend("quillmark-cli");
        // RunCli runs in this process with the program name first, as argv has it. It uses the
        // test's marks folder, so no real window's marks are seen.
        return RunCli(args, marks);
    }

    // The file and its backup are as they were, and nothing was printed for a script to read.
    void ExpectUntouched(const CliResult& result, const QByteArray& backup = {}) const
    {
        EXPECT_EQ(Bytes(path), Fixture());
        EXPECT_EQ(Bytes(path + ".bak"), backup);
        EXPECT_EQ(result.out, "");
    }

    QTemporaryDir dir;
    QString path;
    QString marks;
};

TEST_F(CliTest, SetSavesWhatTheEditorWouldAndShowReadsItBack)
{
    // Fields are named in Chinese or in pinyin (Zhili), list entries by name or index (物欲=2), and
    // relations by number or by a name only one person has. 相性=无 clears the value, 技能 lists
    // skills, and 商业=1 adds one more.
    const CliResult set = Run({"set", path, "650", "武力=99", "Zhili=77", "性格=冷静", "物欲=2", "父亲=614",
                               "母亲=关羽", "相性=无", "字=玄德", "技能=农业,医者", "商业=1"});
    ASSERT_EQ(set.exitCode, 0) << set.err.toStdString();
    EXPECT_EQ(set.out, "");

    QByteArray expected = Fixture();
    // 16-bit values are little-endian: 武力 99 is 0x63 at 0x18 and 0 at 0x19.
    PutU16(expected, At(0, 0x18), 99);
    PutU16(expected, At(0, 0x1A), 77);
    Put(expected, At(0, 0x24), {1});            // 冷静
    Put(expected, At(0, 0x27), {2});            // 强欲
    PutU16(expected, At(0, 0x02), 614);         // 刘备 of the game
    PutU16(expected, At(0, 0x04), 96);          // 关羽
    Put(expected, At(0, 0x2F), {0x03, 0x00, 0x00, 0x00, 0x00, 0xFD}); // 农业 商业 医者; the unused bits kept
    Put(expected, At(0, 0x5B), {0x8C, 0xBA, 0xED, 0x9E});             // 玄 德, the game's own 德
    EXPECT_EQ(Bytes(path), expected) << "every byte the command did not set keeps its value";
    // The .bak holds the file as it was before the save.
    EXPECT_EQ(Bytes(path + ".bak"), Fixture());

    const CliResult show = Run({"show", path, "650"});
    ASSERT_EQ(show.exitCode, 0) << show.err.toStdString();
    // A heading of number, name and 字, then one indented line per field with a full-width colon.
    // Relations add the number in full-width brackets.
    for (const char* line : {"650 刘备 玄德", "  武力：99", "  智力：77", "  性格：冷静", "  物欲：强欲", "  父亲：刘备（614）",
                             "  母亲：关羽（96）", "  相性：无", "  字：玄德", "  技能：农业、商业、医者", "  类型：猛将"})
        EXPECT_TRUE(show.out.contains(QString::fromUtf8(line) + u'\n')) << line << "\n" << show.out.toStdString();
}

TEST_F(CliTest, TextOriginalShowsAndWritesTheFilesOwnCharacters)
{
    QByteArray file = Fixture();
    // Officer 651 gets type 0 and a 登录 byte, with kanji in the file's own code.
    Put(file, At(1, 0x47), {0x00});
    Put(file, At(1, 0x3E), {0x01});
    Put(file, At(1, 0x51), {0x92, 0xD2});             // 辻
    Put(file, At(1, 0x56), {0x88, 0xAA, 0x8F, 0x48}); // 穐 秋
    Write(path, file);

    // --text may come before the file, or as --text=original after the officer number.
    const CliResult list = Run({"show", "--text", "original", path});
    ASSERT_EQ(list.exitCode, 0) << list.err.toStdString();
    EXPECT_TRUE(list.out.contains("651\t辻穐秋 \t")) << list.out.toStdString();
    // An unnamed slot is listed as 新武将 with its slot number counted from 1: 652 is slot 2, so it
    // shows as 新武将3.
    EXPECT_TRUE(list.out.contains("652\t新武将3\t"));
    const CliResult one = Run({"show", path, "651", "--text=original"});
    ASSERT_EQ(one.exitCode, 0) << one.err.toStdString();
    EXPECT_TRUE(one.out.contains("  名：穐秋\n")) << one.out.toStdString();
    EXPECT_TRUE(one.out.contains("  姓：辻\n"));
    // The simplified text turns 穐 into 秋.
    EXPECT_TRUE(Run({"show", "--text", "simplified", path, "651"}).out.contains("  名：秋秋\n"));

    // In the file's own code 刘 has no bytes, so the set is refused quoting it and the file stays
    // as it was.
    const CliResult refused = Run({"set", "--text", "original", path, "704", "姓=刘"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains("“刘”")) << refused.err.toStdString();
    EXPECT_EQ(Bytes(path), file);

    const CliResult set = Run({"set", "--text", "original", path, "704", "名=辻"});
    ASSERT_EQ(set.exitCode, 0) << set.err.toStdString();
    Put(file, At(54, 0x56), {0x92, 0xD2});
    EXPECT_EQ(Bytes(path), file) << "柾 beside it keeps its code; 辻 is written as typed";

    // An unknown --text value is a usage error.
    EXPECT_EQ(Run({"show", "--text", "japanese", path}).exitCode, 2);
}

TEST_F(CliTest, ShowListsAsTheWindowAndEveryFieldOfAnOfficer)
{
    const CliResult list = Run({"show", path});
    ASSERT_EQ(list.exitCode, 0) << list.err.toStdString();
    const QStringList lines = list.out.split(u'\n');
    ASSERT_EQ(lines.size(), 112) << "a header, 110 rows and the end of the last line";
    EXPECT_EQ(lines[0], "编号\t姓名\t统率\t武力\t智力\t政治\t魅力");
    EXPECT_EQ(lines[1], "650\t刘备 \t70\t88\t60\t50\t90");
    EXPECT_TRUE(lines[2].startsWith("651\t新武将2\t"));
    EXPECT_TRUE(lines[110].startsWith("759\t新武将110\t"));

    const CliResult one = Run({"show", path, "650"});
    ASSERT_EQ(one.exitCode, 0) << one.err.toStdString();
    // A 性格 byte with no list entry shows as its number with a note.
    EXPECT_TRUE(one.out.contains("  性格：7（不在选项中）\n")) << one.out.toStdString();
    EXPECT_TRUE(one.out.contains("  父亲：无\n"));
    EXPECT_TRUE(one.out.contains("  技能：无\n"));
    EXPECT_FALSE(one.out.contains("登录")) << "the byte a save writes is no field of the editor";
}

// Each case must fail the whole command: exit 1, an error starting with the field and a full-width
// colon or with the field in quotes, and the file and backup unchanged. 父亲=刘备 is ambiguous because
// the game's 614 and the file's 650 share the name. 860 is no person.
TEST_F(CliTest, SetRefusesABadValueNamingTheFieldAndChangesNothing)
{
    const struct {
        const char* name;
        QStringList assignments;
        const char* field;
    } cases[] = {
        {"not a number", {"武力=abc"}, "武力"},
        {"out of range", {"武力=70000"}, "武力"},
        {"a later bad value undoes an earlier good one", {"武力=99", "智力=70000"}, "智力"},
        {"no such entry", {"性格=勇敢"}, "性格"},
        {"index past the list", {"性别=2"}, "性别"},
        {"a name two persons have", {"父亲=刘备"}, "父亲"},
        {"not a person", {"父亲=860"}, "父亲"},
        {"no such person", {"父亲=无名氏"}, "父亲"},
        {"too long", {"姓=诸葛亮"}, "姓"},
        {"a line break in a name", {"名=甲\n乙"}, "名"},
        {"a character GBK lacks", {"名=😀"}, "名"},
        {"no such skill", {"技能=农业,飞行"}, "技能"},
        {"a skill is 1 or 0", {"农业=2"}, "农业"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CliResult result = Run(QStringList{"set", path, "650"} + c.assignments);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_TRUE(result.err.startsWith(QString::fromUtf8(c.field) + u'：')
                    || result.err.startsWith(QStringLiteral("“%1”").arg(QString::fromUtf8(c.field))))
            << result.err.toStdString();
        ExpectUntouched(result);
    }
}

// The command asks about two cases: a text whose "? " kanji would be replaced, and a read-only
// file. Unforced, each exits 1 naming --force and changes nothing. Forced, the bytes at `at`
// become `forced` and the .bak holds the old file.
TEST_F(CliTest, QuestionsAreRefusedUnlessForced)
{
    const struct {
        const char* name;
        QStringList assignments;
        std::function<void()> setUp;
        const char* says;
        int at;
        std::initializer_list<int> forced; // the bytes at `at` once --force answers
    } cases[] = {
        {"kanji shown as \"? \" would be replaced", {"姓=? 林"}, [] {}, "? ", At(54, 0x51), {0x3F, 0x20, 0x97, 0xD1, 0x00}},
        {"the file is read-only", {"武力=5"}, [this] { ASSERT_EQ(::chmod(QFile::encodeName(path), 0444), 0); },
         "只读", At(54, 0x18), {5, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the fixture with no .bak, since the previous forced save left one.
        Write(path, Fixture());
        QFile::remove(path + ".bak");
        c.setUp();
        const CliResult asked = Run(QStringList{"set", path, "704"} + c.assignments);
        EXPECT_EQ(asked.exitCode, 1);
        EXPECT_TRUE(asked.err.contains(QString::fromUtf8(c.says))) << asked.err.toStdString();
        EXPECT_TRUE(asked.err.contains("--force")) << asked.err.toStdString();
        ExpectUntouched(asked);

        const CliResult forced = Run(QStringList{"set", path, "704", "--force"} + c.assignments);
        EXPECT_EQ(forced.exitCode, 0) << forced.err.toStdString();
        // For 姓=? 林 the forced bytes are "? " as 0x3F 0x20, then 林 as two bytes, then a 0 ending
        // the text. For 武力=5 they are 5 and 0, little-endian.
        EXPECT_EQ(Bytes(path).mid(c.at, static_cast<qsizetype>(c.forced.size())), Of(c.forced));
        EXPECT_EQ(Bytes(path + ".bak"), Fixture());
        // Write permission comes back so the next case can rewrite the file.
        ASSERT_EQ(::chmod(QFile::encodeName(path), 0644), 0);
    }
}

TEST_F(CliTest, AFileAnotherWindowHoldsIsReadButNotChangedUnlessForced)
{
    // A mark in the test's marks folder, as another window would leave it: show still reads, and
    // set is refused until -f.
    OpenMark window(marks);
    window.Hold(path);
    EXPECT_EQ(Run({"show", path}).exitCode, 0);
    const CliResult asked = Run({"set", path, "650", "武力=1"});
    EXPECT_EQ(asked.exitCode, 1);
    EXPECT_TRUE(asked.err.contains("另一个 Quillmark 窗口")) << asked.err.toStdString();
    ExpectUntouched(asked);
    EXPECT_EQ(Run({"set", path, "650", "武力=1", "-f"}).exitCode, 0);
}

// An older backup is in place to show that a failed import keeps the backup too, not only the
// officer file.
TEST_F(CliTest, ABadImportChangesNeitherTheFileNorItsBackup)
{
    const QByteArray oldBackup = "the backup of an earlier save";
    Write(path + ".bak", oldBackup);
    const QString header = "编号,武力,性格\n";
    const struct {
        const char* name;
        QByteArray csv;
    } cases[] = {
        {"a bad number", (header + "650,abc,冷静\n").toUtf8()},
        {"one bad row of two", (header + "650,99,冷静\n704,99,勇敢\n").toUtf8()},
        {"cut inside a row", (header + "650,99,\"冷").toUtf8()},
        {"a column twice", "编号,武力,武力\n650,1,2\n"},
        {"one officer twice", (header + "650,99,冷静\n650,98,冷静\n").toUtf8()},
        {"no officers", header.toUtf8()},
    };
    // Every case, from a bad number to a header with no rows, must fail before anything is
    // written, with the same opening message.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString csv = dir.filePath("in.csv");
        Write(csv, c.csv);
        const CliResult result = Run({"import", path, csv});
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_TRUE(result.err.startsWith("导入未完成，没有改动任何武将")) << result.err.toStdString();
        ExpectUntouched(result, oldBackup);
    }

    // A good import saves at once, and the .bak now holds the fixture in place of the older
    // backup.
    Write(dir.filePath("in.csv"), (header + "650,99,冷静\n").toUtf8());
    const CliResult good = Run({"import", path, dir.filePath("in.csv")});
    EXPECT_EQ(good.exitCode, 0) << good.err.toStdString();
    EXPECT_FALSE(good.err.contains("撤销")) << "the import is saved at once";
    QByteArray expected = Fixture();
    PutU16(expected, At(0, 0x18), 99);
    Put(expected, At(0, 0x24), {1});
    EXPECT_EQ(Bytes(path), expected);
    EXPECT_EQ(Bytes(path + ".bak"), Fixture());
}

// The export's bytes must equal the window's CSV export, for all officers or for a named list.
TEST_F(CliTest, ExportIsTheWindowsExportByteForByte)
{
    auto table = std::make_unique<OfficerTable>();
    // ReadOfficerFile returns nothing on success; the table is what the window would export.
    ASSERT_FALSE(ReadOfficerFile(path, *table));
    // all holds the slot indices 0 to 109. Named officers export in the order given, so 759 (slot
    // 109) comes before 650 (slot 0).
    std::vector<int> all(110);
    std::iota(all.begin(), all.end(), 0);
    const struct {
        const char* name;
        QStringList officers;
        std::vector<int> which;
    } cases[] = {
        {"every officer", {}, all},
        {"the named ones, in their order", {"759", "650"}, {109, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString csv = dir.filePath("out.csv");
        const CliResult result = Run(QStringList{"export", path, csv} + c.officers);
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_EQ(Bytes(csv), ExportOfficerCsv(*table, c.which));
    }
    EXPECT_EQ(Bytes(path), Fixture());
    EXPECT_FALSE(QFileInfo::exists(path + ".bak")) << "an export writes nothing else";
}

// The exchange file's format is its extension's, or the one --format names; an import reads past
// a column or key of no field and says which.
TEST_F(CliTest, ExportAndImportTakeTheFormatOfTheExtensionOrOfFormat)
{
    auto table = std::make_unique<OfficerTable>();
    ASSERT_FALSE(ReadOfficerFile(path, *table));
    // The extension decides, regardless of case, and any other extension gives CSV; --format
    // overrides the extension in either spelling.
    const struct {
        const char* file;
        QStringList options;
        const ExchangeFormat& format;
    } exports[] = {
        {"out.json", {}, JsonExchange()},
        {"out.JSON", {}, JsonExchange()},
        {"out.csv", {}, CsvExchange()},
        {"out.dat", {}, CsvExchange()},
        {"out.dat", {"--format", "json"}, JsonExchange()},
        {"out.json", {"--format=csv"}, CsvExchange()},
    };
    for (const auto& c : exports) {
        SCOPED_TRACE(c.file + c.options.join(u' ').toStdString());
        const QString out = dir.filePath(c.file);
        // Removed first so that each case's file is its own.
        QFile::remove(out);
        const CliResult result = Run(c.options + QStringList{"export", path, out, "650"});
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        // ExportOfficers with the expected format and slot 0 gives the bytes the file must hold.
        EXPECT_EQ(Bytes(out), ExportOfficers(c.format, *table, {0}));
    }

    const QString json = dir.filePath("in.txt");
    // JSON with the pinyin key Wuli and two keys of no field. The .txt extension means CSV unless
    // --format says otherwise.
    Write(json, R"({"version": 1, "mine": 0, "officers": [{"Number": 650, "Wuli": 99, "备注": "x"}]})");
    const CliResult asCsv = Run({"import", path, json});
    EXPECT_EQ(asCsv.exitCode, 1) << "read as CSV by its extension";
    ExpectUntouched(asCsv);
    const CliResult asJson = Run({"--format", "json", "import", path, json});
    EXPECT_EQ(asJson.exitCode, 0) << asJson.err.toStdString();
    // The ignored keys are named in quotes and joined with 、.
    EXPECT_TRUE(asJson.err.contains("“mine”、“备注”")) << asJson.err.toStdString();
    QByteArray expected = Fixture();
    PutU16(expected, At(0, 0x18), 99);
    EXPECT_EQ(Bytes(path), expected);

    // xml is no format, tsv serves only show, and check takes no format; each is a usage error
    // naming --format.
    for (const QStringList& wrong : {QStringList{"--format", "xml", "export", path, json},
                                     QStringList{"--format", "tsv", "export", path, json},
                                     QStringList{"--format", "json", "check", path}}) {
        const CliResult result = Run(wrong);
        EXPECT_EQ(result.exitCode, 2) << wrong.join(u' ').toStdString();
        EXPECT_TRUE(result.err.contains("--format")) << result.err.toStdString();
    }
}

// Two officers are registered, 650 and 704. 704's 姓 is the only text with a kanji that comes in as
// "? ".
TEST_F(CliTest, CheckSaysWhatOpenRefusesAndWhatComesInAsQuestionMarks)
{
    const CliResult good = Run({"check", path});
    EXPECT_EQ(good.exitCode, 0) << good.err.toStdString();
    EXPECT_TRUE(good.out.contains("其中 2 名已登录")) << good.out.toStdString();
    EXPECT_TRUE(good.out.contains("  704 ? 木 姓（1 个）：? 木\n")) << good.out.toStdString();
    EXPECT_EQ(good.out.count("（1 个）"), 1) << "no other text holds such kanji";

    // A file one byte short is refused: exit 1, nothing on standard output, and the path in the
    // error.
    Write(path, Fixture().left(kFileSize - 1));
    const CliResult shortFile = Run({"check", path});
    EXPECT_EQ(shortFile.exitCode, 1);
    EXPECT_EQ(shortFile.out, "");
    EXPECT_TRUE(shortFile.err.contains(path)) << shortFile.err.toStdString();
}

// Swap exchanges whole 260-byte records, including bytes outside the editor's fields, and a
// relation to either officer follows it: 651's father 650 becomes 655.
TEST_F(CliTest, SwapMovesWholeRecordsAndRelationsFollow)
{
    QByteArray file = Fixture();
    PutU16(file, At(1, 0x02), 650); // 651's father is 650
    Write(path, file);

    const CliResult swapped = Run({"swap", path, "650", "655"});
    ASSERT_EQ(swapped.exitCode, 0) << swapped.err.toStdString();
    EXPECT_EQ(swapped.out, "");
    QByteArray expected = file;
    // At(slot, 0) is a record's start; each record spans 260 bytes.
    expected.replace(At(0, 0), 260, file.mid(At(5, 0), 260));
    expected.replace(At(5, 0), 260, file.mid(At(0, 0), 260));
    PutU16(expected, At(1, 0x02), 655);
    const QByteArray saved = Bytes(path);
    EXPECT_EQ(saved.mid(At(5, 0x08), 6), file.mid(At(0, 0x08), 6)) << "the game's own bytes went with the officer";
    EXPECT_EQ(saved, expected);
    EXPECT_EQ(Bytes(path + ".bak"), file);
}

TEST_F(CliTest, CopyPutsTheWholeRecordIntoTheTargetAndKeepsTheSource)
{
    QByteArray file = Fixture();
    // A relation to a person of the game is copied as it is.
    PutU16(file, At(0, 0x02), 614); // a person of the game stays named
    Write(path, file);

    const CliResult copied = Run({"copy", path, "650", "651"});
    ASSERT_EQ(copied.exitCode, 0) << copied.err.toStdString();
    QByteArray expected = file;
    expected.replace(At(1, 0), 260, file.mid(At(0, 0), 260));
    EXPECT_EQ(Bytes(path), expected);
    EXPECT_EQ(Bytes(path + ".bak"), file);
}

// The friend's file: 660 is the father of 661 and 662; 662's mother 665 stays behind; 660's
// spouse is a person of the game.
QByteArray FriendsFile()
{
    QByteArray file = Fixture();
    // Slots 10, 11, 12 and 15 are officers 660, 661, 662 and 665, typed and registered. Their 武力
    // is 90, 91, 92 and 95, so each record differs.
    for (int slot : {10, 11, 12, 15}) {
        Put(file, At(slot, 0x47), {0x02});
        Put(file, At(slot, 0x3E), {0x01});
        PutU16(file, At(slot, 0x18), 80 + slot);
        Put(file, At(slot, 0x51), {0x92, 0xA3}); // 張
    }
    // 660's spouse is person 100 of the game.
    PutU16(file, At(10, 0x06), 100);
    PutU16(file, At(11, 0x02), 660);
    PutU16(file, At(12, 0x02), 660);
    PutU16(file, At(12, 0x04), 665);
    return file;
}

TEST_F(CliTest, MergeBringsAFamilyWholeTiesKeptAndWhatStayedBehindReported)
{
    const QString other = dir.filePath("friend.S10");
    Write(other, FriendsFile());

    // 660 over 刘备, 661 into an empty slot named, 662 into the first empty slot not named.
    const CliResult merged = Run({"merge", "--force", path, other, "660=650", "661=651", "662"});
    // --force lets 660 replace 刘备 in slot 650.
    ASSERT_EQ(merged.exitCode, 0) << merged.err.toStdString();
    EXPECT_EQ(merged.out, "");
    const QByteArray theirs = FriendsFile();
    QByteArray expected = Fixture();
    expected.replace(At(0, 0), 260, theirs.mid(At(10, 0), 260));
    expected.replace(At(1, 0), 260, theirs.mid(At(11, 0), 260));
    expected.replace(At(2, 0), 260, theirs.mid(At(12, 0), 260));
    // Relations inside the family follow it: the father 660 of 661 and 662 becomes 650. 662's
    // mother 665 was not brought, so that link is cleared and reported, while 660's spouse 100
    // stays.
    PutU16(expected, At(1, 0x02), 650);
    PutU16(expected, At(2, 0x02), 650);
    PutU16(expected, At(2, 0x04), 0xFFFF);
    EXPECT_EQ(Bytes(path), expected);
    EXPECT_EQ(Bytes(path + ".bak"), Fixture());
    // The report lists each move with an arrow, joined by 、, and names the relation that was lost
    // and its officer.
    for (const char* said : {"660→650、661→651、662→652", "母亲", "665"})
        EXPECT_TRUE(merged.err.contains(QString::fromUtf8(said))) << said << "\n" << merged.err.toStdString();
    EXPECT_EQ(Bytes(other), theirs) << "the other file is only read";
    EXPECT_FALSE(QFileInfo::exists(other + ".bak"));
}

// Every path that reads officer bytes reads them in the file's own code: the roster, check, the
// comparison with the .bak and the officers another file brings.
TEST_F(CliTest, TextOriginalReadsEveryPathInTheFilesOwnCode)
{
    // Father 614 is a person of the game; in original text he shows under his Japanese name.
    ASSERT_EQ(Run({"set", path, "650", "父亲=614"}).exitCode, 0);
    const CliResult shown = Run({"show", "--text", "original", path, "650"});
    EXPECT_TRUE(shown.out.contains("  父亲：劉備（614）\n")) << shown.out.toStdString();
    const CliResult found = Run({"set", "--text", "original", path, "650", "母亲=関羽"});
    ASSERT_EQ(found.exitCode, 0) << found.err.toStdString();
    // 96, little-endian: 関羽 in Japanese finds the same person as 关羽.
    EXPECT_EQ(Bytes(path).mid(At(0, 0x04), 2), Of({96, 0})) << "a game's person found by the Japanese name";

    QByteArray file = Fixture();
    Put(file, At(1, 0x47), {0x00});
    Put(file, At(1, 0x51), {0x92}); // a lead byte and then the end: no character at all
    Write(path, file);
    const CliResult check = Run({"check", "--text", "original", path});
    ASSERT_EQ(check.exitCode, 0) << check.err.toStdString();
    EXPECT_FALSE(check.out.contains("? ")) << "柾 shows as itself\n" << check.out.toStdString();
    // An incomplete character shows as U+FFFD, and only that text is counted.
    EXPECT_TRUE(check.out.contains(" 姓（1 个）：\uFFFD\n")) << check.out.toStdString();
    EXPECT_EQ(check.out.count("（1 个）"), 1) << check.out.toStdString();

    // 名 of 704 was empty. The diff against the .bak shows the change from nothing to 辻, under a
    // heading of number and name in original text.
    ASSERT_EQ(Run({"set", "--text", "original", path, "704", "名=辻"}).exitCode, 0);
    const CliResult diff = Run({"diff", "--text", "original", path, "--bak"});
    ASSERT_EQ(diff.exitCode, 1) << diff.err.toStdString();
    EXPECT_TRUE(diff.out.endsWith("704 柾木辻\n  名： → 辻\n")) << diff.out.toStdString();

    const QString other = dir.filePath("friend.S10");
    Write(other, FriendsFile());
    Write(path, Fixture());
    // The named target 653 is an empty slot, so no --force is needed.
    const CliResult merged = Run({"merge", "--text", "original", path, other, "660=653"});
    ASSERT_EQ(merged.exitCode, 0) << merged.err.toStdString();
    QByteArray expected = Fixture();
    expected.replace(At(3, 0), 260, FriendsFile().mid(At(10, 0), 260));
    EXPECT_EQ(Bytes(path), expected) << "張 arrives as the other file holds it";
    EXPECT_TRUE(Run({"show", "--text", "original", path, "653"}).out.contains("653 張\n"));
}

// Each refusal exits 1, names what blocked it, and leaves both files as they were with no .bak.
// The cases: a copy onto the registered 704, a merge onto 刘备 without --force, a merge with every
// slot taken, and another file one byte short.
TEST_F(CliTest, CopyAndMergeRefuseWhatWouldLoseAnOfficerAndChangeNothing)
{
    const QString other = dir.filePath("friend.S10");
    QByteArray full = Fixture();
    // Type 2 in every slot leaves no empty slot for a merge.
    for (int slot = 0; slot < 110; ++slot)
        Put(full, At(slot, 0x47), {0x02});
    const struct {
        const char* name;
        QByteArray file;
        QByteArray theirs;
        QStringList args;
        const char* says;
    } cases[] = {
        {"a copy onto an officer", Fixture(), {}, {"copy", "F", "650", "704"}, "704"},
        {"a merge onto an officer", Fixture(), FriendsFile(), {"merge", "F", "O", "661", "660=650"}, "650 刘备"},
        {"no empty slot left", full, FriendsFile(), {"merge", "F", "O", "660"}, "目标位置上已有武将"},
        {"the other file cut short", Fixture(), FriendsFile().left(kFileSize - 1), {"merge", "F", "O", "660"}, "friend.S10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write(path, c.file);
        Write(other, c.theirs);
        QStringList args = c.args;
        // The anchored patterns replace F and O only where an argument is exactly that letter.
        args.replaceInStrings(QRegularExpression("^F$"), path).replaceInStrings(QRegularExpression("^O$"), other);
        const CliResult result = Run(args);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_TRUE(result.err.contains(QString::fromUtf8(c.says))) << result.err.toStdString();
        EXPECT_EQ(Bytes(path), c.file);
        EXPECT_FALSE(QFileInfo::exists(path + ".bak"));
        EXPECT_EQ(Bytes(other), c.theirs);
    }
}

// Usage errors exit 2. The message starts with the program name and a full-width colon and ends by
// pointing to --help. 649 and 760 lie just outside 650 to 759, and 登录 is written by a save but is
// no field.
TEST_F(CliTest, UsageErrorsExitWith2AndTouchNothing)
{
    const struct {
        const char* name;
        QStringList args;
    } cases[] = {
        {"no command", {}},
        {"an unknown command", {"frobnicate", "x"}},
        {"an unknown option", {"--frobnicate", "show", "F"}},
        {"no file", {"show"}},
        {"check takes one file", {"check", "F", "F"}},
        {"import takes a file and a table", {"import", "F"}},
        {"not an officer number", {"show", "F", "649"}},
        {"set without a change", {"set", "F", "650"}},
        {"not FIELD=VALUE", {"set", "F", "650", "武力"}},
        {"no such field", {"set", "F", "650", "飞行=1"}},
        {"a field no control shows", {"set", "F", "650", "登录=1"}},
        {"an export onto the officer file", {"export", "F", "F"}},
        {"copy takes a file and two officers", {"copy", "F", "650"}},
        {"a copy onto itself", {"copy", "F", "650", "650"}},
        {"swap takes two officers", {"swap", "F", "650", "651", "652"}},
        {"a swap of one officer", {"swap", "F", "651", "651"}},
        {"a swap of a non-officer", {"swap", "F", "650", "760"}},
        {"a merge of no officers", {"merge", "F", "O"}},
        {"a target that is no officer", {"merge", "F", "O", "660=860"}},
        {"a target left out", {"merge", "F", "O", "660="}},
        {"one officer twice", {"merge", "F", "O", "660", "660=700"}},
        {"one target twice", {"merge", "F", "O", "660=700", "661=700"}},
        {"a merge from the file itself", {"merge", "F", "F", "660"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList args = c.args;
        // friend.S10 is never written in this test, so each merge case must be refused as a usage
        // error before the other file is read.
        args.replaceInStrings(QRegularExpression("^F$"), path).replaceInStrings(QRegularExpression("^O$"), dir.filePath("friend.S10"));
        const CliResult result = Run(args);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_TRUE(result.err.startsWith("quillmark-cli：")) << result.err.toStdString();
        EXPECT_TRUE(result.err.endsWith("用法见 quillmark-cli --help。\n")) << result.err.toStdString();
        ExpectUntouched(result);
    }
}

// An export replaces a regular file or makes a new one; through a link it replaces the file the
// link names. Whatever else stands at the name stays as it was.
TEST_F(CliTest, ExportReplacesOnlyARegularFileAndLeavesAnythingElseAsItWas)
{
    const QString target = dir.filePath("out.csv");
    const QString missing = dir.filePath("missing.csv");
    // In each case the error names the kind of thing found and the path. Neither name changes
    // kind, and a link still points to missing.
    const struct {
        const char* name;
        std::function<void()> make;
        const char* says;
    } cases[] = {
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(target).constData(), 0600), 0); }, "命名管道"},
        {"a folder", [&] { ASSERT_TRUE(QDir().mkdir(target)); }, "文件夹"},
        {"a link to nothing", [&] { ASSERT_TRUE(QFile::link(missing, target)); }, "符号链接"},
        {"a link to a FIFO",
         [&] {
             ASSERT_EQ(::mkfifo(QFile::encodeName(missing).constData(), 0600), 0);
             ASSERT_TRUE(QFile::link(missing, target));
         },
         "命名管道"},
    };
    // The file type bits from lstat, which does not follow links, or 0 when nothing is there.
    auto kind = [](const QString& at) {
        struct stat info {};
        return ::lstat(QFile::encodeName(at).constData(), &info) == 0 ? info.st_mode & S_IFMT : 0;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        const mode_t before = kind(target);
        const mode_t beforeMissing = kind(missing);
        const CliResult result = Run({"export", path, target});
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_TRUE(result.err.contains(QString::fromUtf8(c.says))) << result.err.toStdString();
        EXPECT_TRUE(result.err.contains(target)) << result.err.toStdString();
        EXPECT_EQ(kind(target), before);
        EXPECT_EQ(kind(missing), beforeMissing);
        if (before == S_IFLNK) {
            EXPECT_EQ(QFile::symLinkTarget(target), missing);
        }
        ExpectUntouched(result);
        // Clears whatever the case made: rmdir for the folder and remove for the rest. Failures on
        // absent names are ignored.
        QDir().rmdir(target);
        QFile::remove(target);
        QFile::remove(missing);
    }

    // Through a link the link stays and the file it names takes the table.
    const QString named = dir.filePath("named.csv");
    Write(named, "old");
    // A link to a regular file is followed: the link stays, and named gets the whole table.
    ASSERT_TRUE(QFile::link(named, target));
    const CliResult result = Run({"export", path, target});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(kind(target), S_IFLNK);
    EXPECT_EQ(QFile::symLinkTarget(target), named);
    auto table = std::make_unique<OfficerTable>();
    ASSERT_FALSE(ReadOfficerFile(path, *table));
    std::vector<int> all(110);
    std::iota(all.begin(), all.end(), 0);
    EXPECT_EQ(Bytes(named), ExportOfficerCsv(*table, all));
}

// `diff A B` reads from A to B, as diff(1) does, and answers as diff(1) and cmp do: 0 the same,
// 1 different, 2 trouble. Against the .bak or a generation the file is the newer state.
TEST_F(CliTest, DiffReadsOldToNewAndExitsAsDiffDoes)
{
    // same equals the fixture; raised has 650's 武力 set to 99 through the command.
    const QString same = dir.filePath("same.S10");
    const QString raised = dir.filePath("raised.S10");
    Write(same, Fixture());
    Write(raised, Fixture());
    ASSERT_EQ(Run({"set", raised, "650", "武力=99"}).exitCode, 0);
    // The heading reads from A to B and always names the older state first.
    const QString from = QStringLiteral("从 %1 到 %2：\n");
    const struct {
        const char* name;
        QStringList args;
        int exitCode;
        QString out; // the whole output, or its start when `field` is given
        const char* field;
    } cases[] = {
        {"the same", {"diff", path, same}, 0, from.arg(path, same) + "没有不同。\n", nullptr},
        {"A to B", {"diff", path, raised}, 1, from.arg(path, raised), "  武力：88 → 99\n"},
        {"B to A", {"diff", raised, path}, 1, from.arg(raised, path), "  武力：99 → 88\n"},
        {"the .bak to the file", {"diff", raised, "--bak"}, 1, from.arg(raised + ".bak", raised), "  武力：88 → 99\n"},
        {"no such file", {"diff", path, dir.filePath("none.S10")}, 2, "", nullptr},
        {"no .bak", {"diff", path, "--bak"}, 2, "", nullptr},
        {"no such generation", {"diff", path, "--generation", "9"}, 2, "", nullptr},
        {"nothing to compare with", {"diff", path}, 2, "", nullptr},
    };
    // --bak compares the .bak, as old, with the file, as new. A missing file, a missing .bak, a
    // missing generation or no second file is trouble: exit 2.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CliResult result = Run(c.args);
        EXPECT_EQ(result.exitCode, c.exitCode) << result.err.toStdString();
        if (c.field) {
            EXPECT_TRUE(result.out.startsWith(c.out)) << result.out.toStdString();
            EXPECT_TRUE(result.out.contains(QString::fromUtf8(c.field))) << result.out.toStdString();
        } else {
            EXPECT_EQ(result.out, c.out);
        }
        // Standard error stays empty exactly when the exit code is 0 or 1.
        EXPECT_EQ(result.err.isEmpty(), c.exitCode < 2) << result.err.toStdString();
    }
}

// The program itself, as a script runs it: exit codes, and UTF-8 on the right stream.
class Program : public testing::Test {
protected:
    // data keeps standard output's raw bytes, for comparisons where a byte order mark matters.
    struct Result {
        int exitCode;
        QString out, err;
        QByteArray data; // standard output as it came
    };

    // `input` goes to standard input, a pipe closed after it; `settings` (NAME=VALUE) to the
    // environment, after the locale's variables are cleared.
    Result Run(const QStringList& args, const QString& stateHome = {}, const QByteArray& input = {},
               const QStringList& settings = {})
    {
        QProcess process;
        // Standard input gets input and is then closed, so a program reading it sees its end.
        StartIn(process, args, stateHome, settings);
        process.write(input);
        process.closeWriteChannel();
        return Finish(process);
    }

    void StartIn(QProcess& process, const QStringList& args, const QString& stateHome = {},
                 const QStringList& settings = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!stateHome.isEmpty())
            env.insert("XDG_STATE_HOME", stateHome);
        // The display and locale variables are removed, so the program runs with no window and
        // with its default Chinese messages.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            env.remove(name);
        // A missing runtime folder must not put Qt's English warning before our messages.
        env.remove("XDG_RUNTIME_DIR");
        // HOME is the test's folder, so nothing outside it is read or written.
        env.insert("HOME", dir.path());
        // The window's settings are the run's own, never the tester's.
        env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
        for (const QString& setting : settings)
            env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(QUILLMARK_CLI_EXE), args);
    }

    static Result Finish(QProcess& process)
    {
        // Waits up to 30 seconds; a crash gives -1 as the exit code.
        EXPECT_TRUE(process.waitForFinished(30000));
        const QByteArray data = process.readAllStandardOutput();
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, QString::fromUtf8(data),
                QString::fromUtf8(process.readAllStandardError()), data};
    }

    QTemporaryDir dir;
};

TEST_F(Program, ExitCodesAndStreams)
{
    const QString path = dir.filePath("TPERSON.S10");
    Write(path, Fixture());

    const Result version = Run({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "quillmark-cli " QM_VERSION "\n");
    EXPECT_EQ(version.err, "");

    const Result help = Run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains("set 文件 武将 项=值")) << help.out.toStdString();

    const Result usage = Run({"show"});
    EXPECT_EQ(usage.exitCode, 2);
    EXPECT_EQ(usage.out, "");
    EXPECT_TRUE(usage.err.startsWith("quillmark-cli：")) << usage.err.toStdString();

    // A refused value: exit 1, nothing on standard output, and the file unchanged.
    const Result refused = Run({"set", path, "650", "武力=abc"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_TRUE(refused.err.startsWith("武力：")) << refused.err.toStdString();
    EXPECT_EQ(Bytes(path), Fixture());

    const Result set = Run({"set", path, "650", "武力=99"});
    EXPECT_EQ(set.exitCode, 0) << set.err.toStdString();
    const Result show = Run({"show", path});
    EXPECT_EQ(show.exitCode, 0);
    EXPECT_EQ(show.err, "");
    // The leading line break anchors the match at the start of 650's row.
    EXPECT_TRUE(show.out.contains("\n650\t刘备 \t70\t99\t")) << show.out.toStdString();
}

// The save stands when its generation cannot be kept, but a script's log says that the history
// lacks it, as the window's message does.
TEST_F(Program, AGenerationThatCannotBeKeptIsSaidAndTheSaveStands)
{
    const QString path = dir.filePath("TPERSON.S10");
    Write(path, Fixture());
    // A regular file sits where XDG_STATE_HOME should be a folder, so no history folder can be
    // made under it.
    const QString notAFolder = dir.filePath("state");
    Write(notAFolder, "a file where the history's folders would be");

    const Result set = Run({"set", path, "650", "武力=99"}, notAFolder);
    EXPECT_EQ(set.exitCode, 0);
    EXPECT_EQ(set.out, "");
    // Standard error first reports the change and the save, then says that the history lacks this
    // version, naming the state path.
    EXPECT_TRUE(set.err.startsWith(QStringLiteral("已修改武将 650。\n已保存“%1”").arg(path))) << set.err.toStdString();
    EXPECT_TRUE(set.err.contains(QStringLiteral("历史版本没有保存"))) << set.err.toStdString();
    EXPECT_TRUE(set.err.contains(notAFolder)) << set.err.toStdString();
    // The low byte of the little-endian 武力.
    EXPECT_EQ(static_cast<unsigned char>(Bytes(path)[At(0, 0x18)]), 99);
    EXPECT_EQ(Bytes(path + ".bak"), Fixture());
}

// "-" is standard input or output, so that the program stands in a pipe.
TEST_F(Program, ExportShowAndImportStreamThroughPipes)
{
    const QString path = dir.filePath("TPERSON.S10");
    Write(path, Fixture());
    const QString file = dir.filePath("all.csv");
    ASSERT_EQ(Run({"export", path, file}).exitCode, 0);

    const Result exported = Run({"export", path, "-"});
    EXPECT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    EXPECT_EQ(exported.data, Bytes(file)) << "the file's bytes, its byte order mark included";
    EXPECT_EQ(exported.err, "");
    // - means standard output, never a file of that name.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("-")));
    // show --format csv gives the same bytes as export.
    EXPECT_EQ(Run({"show", "--format", "csv", path}).data, Bytes(file));

    const Result json = Run({"show", "--format=json", path, "650"});
    EXPECT_EQ(json.exitCode, 0) << json.err.toStdString();
    // The JSON holds an officers array whose objects carry Number and pinyin keys such as Wuli.
    const QJsonObject officer = QJsonDocument::fromJson(json.data).object().value("officers").toArray().at(0).toObject();
    EXPECT_EQ(officer.value("Number").toInt(), 650);
    EXPECT_EQ(officer.value("Wuli").toInt(), 88);
    const Result tsv = Run({"show", "--format", "tsv", path, "650", "704"});
    // A header and two rows, each ended by a line break.
    EXPECT_EQ(tsv.out.count(u'\n'), 3) << tsv.out.toStdString();
    EXPECT_TRUE(tsv.out.contains("\n650\t刘备 \t70\t88\t")) << tsv.out.toStdString();

    // 650 with 武力 99, as another file exports him.
    const QString raised = dir.filePath("raised.S10");
    Write(raised, Fixture());
    ASSERT_EQ(Run({"set", raised, "650", "武力=99"}).exitCode, 0);
    // The one-officer CSV and JSON of the raised file are the inputs below.
    const QByteArray csv = Run({"export", raised, "-", "650"}).data;
    const QByteArray asJson = Run({"export", "--format", "json", raised, "-", "650"}).data;
    const struct {
        const char* name;
        QStringList args;
        QByteArray input;
    } imports[] = {
        {"standard input", {"import", path, "-"}, csv},
        {"/dev/stdin", {"import", path, "/dev/stdin"}, csv},
        {"JSON named by --format", {"import", "--format", "json", path, "-"}, asJson},
    };
    for (const auto& c : imports) {
        SCOPED_TRACE(c.name);
        // Each import starts from the fixture, where 650's 武力 is 88.
        Write(path, Fixture());
        const Result imported = Run(c.args, {}, c.input);
        EXPECT_EQ(imported.exitCode, 0) << imported.err.toStdString();
        EXPECT_EQ(static_cast<unsigned char>(Bytes(path)[At(0, 0x18)]), 99);
    }
    Write(path, Fixture());
    const Result broken = Run({"import", path, "-"}, {}, "编号,武力\n650,abc\n");
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_TRUE(broken.err.contains("第 2 行")) << broken.err.toStdString();
    EXPECT_EQ(Bytes(path), Fixture());
}

// A FIFO is read when its writer comes, even one that writes and closes before the program looks.
TEST_F(Program, ImportReadsAFifoToItsWritersEnd)
{
    const QString path = dir.filePath("TPERSON.S10");
    Write(path, Fixture());
    const QString raised = dir.filePath("raised.S10");
    Write(raised, Fixture());
    ASSERT_EQ(Run({"set", raised, "650", "武力=99"}).exitCode, 0);
    const QByteArray csv = Run({"export", raised, "-", "650"}).data;
    const QString fifo = dir.filePath("in.csv");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    QProcess process;
    StartIn(process, {"import", path, fifo});
    // Standard input is closed at once; the data comes only through the FIFO.
    process.closeWriteChannel();
    // The program's open is the reader a writer waits for; until then there is none.
    int writer = -1;
    // A non-blocking write-only open of a FIFO fails while no reader has it open. The loop retries
    // every 10 ms, about 30 seconds in all, until the program's open appears.
    for (int tries = 0; writer < 0 && tries < 3000; ++tries) {
        writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
        if (writer < 0)
            QThread::msleep(10);
    }
    ASSERT_GE(writer, 0) << "the program never opened the FIFO";
    ASSERT_EQ(::write(writer, csv.constData(), static_cast<size_t>(csv.size())), csv.size());
    ::close(writer);
    const Result imported = Finish(process);
    EXPECT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    EXPECT_EQ(static_cast<unsigned char>(Bytes(path)[At(0, 0x18)]), 99);
    struct stat info {};
    ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &info), 0);
    // The FIFO is still a FIFO, because the import only read it.
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// The language of the locale's variables, in their usual order, unless the window chose one;
// the translations are the window's own.
TEST_F(Program, SpeaksTheLanguageOfTheLocaleOrOfTheWindow)
{
    // LANGUAGE, LC_ALL and LC_MESSAGES each win over LANG, and a language chosen in the window
    // wins over LANG too. With no locale set, the help is in Chinese.
    const struct {
        const char* name;
        QStringList settings;
        const char* window; // the language chosen in the window; null for none
        const char* help;   // how --help starts
    } cases[] = {
        {"no locale", {}, nullptr, "用法：quillmark-cli "},
        {"English", {"LANG=en_US.UTF-8"}, nullptr, "Usage: quillmark-cli "},
        {"Japanese", {"LANG=ja_JP.UTF-8"}, nullptr, "使い方：quillmark-cli "},
        {"Traditional", {"LANG=zh_TW.UTF-8"}, nullptr, "用法：quillmark-cli "},
        {"LC_ALL over LANG", {"LANG=ja_JP.UTF-8", "LC_ALL=en_US.UTF-8"}, nullptr, "Usage: "},
        {"LC_MESSAGES over LANG", {"LANG=en_US.UTF-8", "LC_MESSAGES=ja_JP.UTF-8"}, nullptr, "使い方："},
        {"LANGUAGE first", {"LANG=en_US.UTF-8", "LANGUAGE=ja:en"}, nullptr, "使い方："},
        {"the window's choice", {"LANG=en_US.UTF-8"}, "ja", "使い方："},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The window's settings file, under the XDG_CONFIG_HOME that StartIn sets. Each case
        // stores its language, or none, and syncs it before the run.
        Settings settings(Settings::FileIn(dir.filePath("config/quillmark")));
        settings.SetLanguage(c.window ? QString::fromLatin1(c.window) : QString());
        ASSERT_TRUE(settings.Sync());
        const Result help = Run({"--help"}, {}, {}, c.settings);
        EXPECT_EQ(help.exitCode, 0);
        EXPECT_TRUE(help.out.startsWith(QString::fromUtf8(c.help))) << help.out.left(80).toStdString();
    }
    // The window's choice is cleared so that LANG alone decides the next run.
    Settings(Settings::FileIn(dir.filePath("config/quillmark"))).SetLanguage({});
    const Result usage = Run({"show"}, {}, {}, {"LANG=en_US.UTF-8"});
    EXPECT_EQ(usage.exitCode, 2);
    // In English the error uses an ASCII colon and space and holds no Han character at all.
    EXPECT_TRUE(usage.err.startsWith("quillmark-cli: ")) << usage.err.toStdString();
    EXPECT_FALSE(usage.err.contains(QRegularExpression("\\p{Han}"))) << usage.err.toStdString();
}

} // namespace
