// SPDX-License-Identifier: GPL-3.0-or-later
#include "officers/Roster.h"
#include "codeconv/Jislib.h"
#include "platform/Gbk.h"

#include <gtest/gtest.h>

namespace {

// Converts a UTF-8 literal to the GBK bytes that the officer table holds, so expected names are
// compared as GBK bytes and not as QStrings.
QByteArray Gbk(const char* utf8)
{
    return StringToGbk(QString::fromUtf8(utf8)).value();
}

void SetText(OfficerRecord& officer, Field field, const char* utf8)
{
    const QByteArray bytes = Gbk(utf8);
    // The view takes its length from the QByteArray, so the text is passed without relying on a
    // terminator.
    officer.SetText(field, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

struct Entry {
    int position;
    const char* name;
};

// Ends of every range, the repeated names, and the names that look like typos but are the game's.
const Entry kEntries[] = {
    {0, "阿会喃"}, {9, "袁遗"}, {50, "温恹"}, {56, "俄何烧戈"}, {97, "恒媘"}, {145, "金稦"},
    {222, "士変"}, {285, "诸葛亮"}, {416, "张飞"}, {496, "马忠"}, {497, "马忠"}, {498, "马超"},
    {591, "李典"}, {592, "李丰"}, {593, "李丰"}, {594, "李丰"}, {595, "刘焉"}, {649, "庐植"},
    {650, "新武将1"}, {700, "新武将51"}, {759, "新武将110"},
    {760, "灵帝"}, {770, "貂蝉"}, {789, "传令"}, {829, "南蛮武将"}, {830, "倭人"}, {831, "异民族"},
    {832, "特殊73"}, {859, "特殊100"}, {860, "无"},
};

TEST(RosterTest, InitialEntriesStandAtTheirRosterNumbers)
{
    // The size is asserted first because the loop below indexes the roster directly by position.
    const QStringList& roster = InitialRoster();
    ASSERT_EQ(roster.size(), kRosterSize);
    for (const Entry& e : kEntries) {
        SCOPED_TRACE(e.position);
        EXPECT_EQ(roster[e.position], QString::fromUtf8(e.name));
    }
    // Every name must be non-empty and free of spaces, including the generated "新武将N" and "特殊N"
    // ones.
    for (const QString& name : roster)
        EXPECT_FALSE(name.isEmpty() || name.contains(QLatin1Char(' '))) << name.toStdString();
}

TEST(RosterTest, ShowAndStoreRule)
{
    // Stored values 0 through 859 read as the same position. Anything from 860 up, including 860
    // itself (the position of "无"), reads as kRosterNone.
    const std::pair<std::uint16_t, int> shown[] = {
        {0, 0}, {496, 496}, {650, 650}, {859, 859}, {860, kRosterNone}, {1000, kRosterNone}, {65535, kRosterNone},
    };
    for (auto [value, position] : shown)
        EXPECT_EQ(RelationToPosition(value), position) << value;

    // Going the other way, both kRosterNone and -1 are stored as 65535. Every other position is
    // stored as its own number.
    const std::pair<int, std::uint16_t> stored[] = {
        {kRosterNone, 65535}, {-1, 65535}, {0, 0}, {496, 496}, {497, 497}, {650, 650}, {859, 859},
    };
    for (auto [position, value] : stored)
        EXPECT_EQ(PositionToRelation(position), value) << position;
}

TEST(RosterTest, NamesOfRegisteredOfficers)
{
    OfficerTable table;
    SetText(table[0], Field::Xing, "张");
    SetText(table[0], Field::Ming, "飞");
    SetText(table[0], Field::Zi, "翼德");
    SetText(table[1], Field::Ming, "飞");
    SetText(table[2], Field::Zi, "翼德");
    SetText(table[109], Field::Xing, "诸葛");
    SetText(table[109], Field::Ming, "孔明");

    // "loaded" is what RosterName shows for a slot. "committed" is what CommittedRosterName gives,
    // which is empty when the slot has no registered name.
    const struct {
        const char* name;
        int slot;
        const char* loaded;
        const char* committed;
    } cases[] = {
        {"xingming", 0, "张飞", "张飞"},
        {"onlyming", 1, "飞", "飞"},
        {"onlyzicountsasempty", 2, "新武将3", ""},
        {"empty", 9, "新武将10", ""},
        {"fullwidth", 109, "诸葛孔明", "诸葛孔明"},
        {"lastempty", 108, "新武将109", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RosterName(table, c.slot), Gbk(c.loaded));
        EXPECT_EQ(CommittedRosterName(table, c.slot), Gbk(c.committed));
    }
}

// In the game's characters the game's persons bear their Japanese names, each character the
// first code the table gives it; the file's own officers and "无" are not the program's to name.
TEST(RosterTest, InTheGamesCharactersThePersonsBearTheirJapaneseNames)
{
    // Original mode reads from the code table, so the table must be loaded before the roster is
    // built.
    ASSERT_TRUE(LoadCodeTable());
    const Entry kGame[] = {
        {614, "劉備"}, {96, "関羽"}, {416, "張飛"}, {285, "諸葛亮"}, {115, "韓徳"},
        {160, "黄蓋"}, {56, "俄何焼戈"}, {649, "廬植"}, {0, "阿会喃"}, {760, "霊帝"}, {770, "貂蝉"},
        {565, "楊秋"}, {832, "特殊73"}, {650, "新武将1"}, {759, "新武将110"}, {860, "无"},
    };
    const QStringList& roster = InitialRoster(TextMode::Original);
    ASSERT_EQ(roster.size(), kRosterSize);
    for (const Entry& e : kGame)
        EXPECT_EQ(roster[e.position], QString::fromUtf8(e.name)) << e.position;
    // Asking for the original form must leave the default, simplified roster unchanged.
    EXPECT_EQ(InitialRoster()[614], QStringLiteral("刘备")) << "the simplified roster stays";
    // GameForm maps each character that has a code and keeps the rest as they are: "刘备 A" becomes
    // "劉備 A".
    EXPECT_EQ(GameForm(QStringLiteral("刘备 A")), QStringLiteral("劉備 A")) << "what has no code stays";
}

} // namespace
