// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/SampleOfficers.h"

#include "officers/OfficerFile.h"
#include "officers/Fields.h"
#include "platform/Gbk.h"

#include <QString>
#include <random>
#include <string_view>

namespace {

constexpr std::uint16_t kNone = kNoPerson;
// Maps a slot to its officer number, so a relation can point at another sample officer.
constexpr std::uint16_t Officer(int slot)
{
    return static_cast<std::uint16_t>(kFirstOfficerNumber + slot);
}

// Fields follow the order of the initialisers in kOfficers, so reordering them here misassigns
// every entry.
struct SampleOfficer {
    const char* xing;
    const char* ming;
    const char* zi;
    const char* yin;
    const char* story;
    std::uint8_t gender, type, belief, character, drink, care, desire;
    std::uint16_t tongshuai, wuli, zhili, zhengzhi, meili, shengwang;
    std::uint16_t face, born, enter, dead;
    std::uint16_t father, mother, another, xiangxing;
};

// Names and lives are made up; relations point at each other (650 + slot), at persons of the
// game (below 650) or at nobody.
const SampleOfficer kOfficers[] = {
    {"赵", "飞", "子翔", "zhaofei", "少有勇力，善骑射。\r\n从军征战，屡立战功。",
     0, 1, 1, 2, 2, 0, 1, 78, 92, 45, 38, 70, 1200, 131, 170, 188, 228,
     kNone, kNone, Officer(4), 12},
    {"林", "远", "伯岳", "linyuan", "博览群书，通晓天文地理。\r\n隐居山中，后出仕。",
     0, 2, 2, 1, 0, 2, 0, 60, 35, 88, 80, 72, 900, 767, 175, 195, 240,
     Officer(7), kNone, kNone, Officer(5)},
    {"孙", "文", "仲华", "sunwen", "为人宽厚，善于治民。\r\n所到之处，百姓安居。",
     0, 5, 1, 1, 1, 2, 1, 70, 55, 72, 86, 81, 1500, 2000, 168, 186, 230,
     kNone, kNone, kNone, 300},
    {"周", "清", "文若", "zhouqing", "智谋过人，料事如神。\r\n每出奇计，敌军皆败。",
     0, 3, 3, 1, 1, 2, 0, 66, 30, 95, 77, 68, 1800, 1593, 172, 190, 236,
     kNone, kNone, kNone, Officer(1)},
    {"陈", "静", "婉仪", "chenjing", "性情温和，精通音律。\r\n嫁与赵飞，随军出征。",
     1, 0, 1, 0, 0, 1, 1, 40, 30, 70, 65, 90, 400, 2049, 174, 192, 241,
     kNone, kNone, Officer(0), Officer(6)},
    {"马", "腾云", "孟起", "matengyun", "出身西凉，勇冠三军。\r\n善使长枪，所向无敌。",
     0, 1, 4, 3, 2, 0, 2, 82, 97, 40, 30, 75, 1600, 5, 176, 194, 222,
     kNone, kNone, kNone, kNone},
    {"吴", "月", "", "wuyue", "自幼习武，身手敏捷。\r\n常伴父侧，出入军中。",
     1, 1, 0, 2, 1, 0, 1, 58, 76, 52, 40, 77, 300, 2031, 190, 205, 250,
     Officer(11), kNone, kNone, Officer(4)},
    {"黄", "石", "公明", "huangshi", "老成持重，善守城池。\r\n门生众多，名重一时。",
     0, 4, 1, 0, 1, 2, 0, 85, 70, 75, 60, 66, 2000, 1200, 150, 168, 215,
     kNone, kNone, kNone, 42},
    {"杨", "谦", "子和", "yangqian", "谦恭有礼，善于言辞。\r\n出使诸国，不辱使命。",
     0, 0, 3, 1, 1, 2, 1, 45, 38, 74, 79, 85, 700, 0, 180, 198, 245,
     kNone, kNone, kNone, kNone},
    {"刘", "安", "德然", "liuan", "家境贫寒，勤于农事。\r\n后得举荐，官至太守。",
     0, 0, 2, 0, 0, 2, 0, 50, 48, 60, 73, 62, 500, 573, 178, 200, 248,
     kNone, kNone, kNone, 1000},
    {"许", "青", "", "xuqing", "游侠出身，重义轻财。\r\n结交豪杰，名闻乡里。",
     0, 1, 4, 3, 2, 1, 2, 64, 83, 36, 28, 71, 250, 1000, 182, 201, 235,
     kNone, kNone, kNone, kNone},
    {"韩", "烈", "子威", "hanlie", "性格刚烈，治军严整。\r\n屡破强敌，威震边疆。",
     0, 4, 0, 2, 2, 0, 1, 90, 80, 58, 45, 60, 1700, 2010, 165, 183, 220,
     kNone, kNone, kNone, Officer(0)},
};

// Stores a UTF-8 literal as GBK bytes; if the conversion fails, value_or makes the field empty
// text.
void SetGbkText(OfficerRecord& officer, Field field, const char* utf8)
{
    const QByteArray gbk = StringToGbk(QString::fromUtf8(utf8)).value_or(QByteArray());
    officer.SetText(field, std::string_view(gbk.constData(), static_cast<std::size_t>(gbk.size())));
}

} // namespace

// Every slot is first marked empty and given no relations, so slots past the twelve samples read
// as unused. Then samples fill slots 0 to 11 in table order.
OfficerTable MakeSampleOfficerTable()
{
    OfficerTable t;
    // The fixed seed, together with std::mt19937's sequence that the standard fixes, gives the
    // same skill bytes on every run and platform, which is why repeated runs write identical
    // files.
    std::mt19937 random(0x650u);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        t[slot].SetValue(Field::Type, kNoType);
        for (Field relation : {Field::Father, Field::Mother, Field::Another, Field::Xiangxing})
            t[slot].SetValue(relation, kNone);
    }
    int slot = 0;
    for (const SampleOfficer& o : kOfficers) {
        SetGbkText(t[slot], Field::Xing, o.xing);
        SetGbkText(t[slot], Field::Ming, o.ming);
        SetGbkText(t[slot], Field::Zi, o.zi);
        // The reading is plain ASCII, so it is stored without GBK conversion.
        t[slot].SetText(Field::Yin, o.yin);
        SetGbkText(t[slot], Field::Story, o.story);
        t[slot].SetValue(Field::Gender, o.gender);
        t[slot].SetValue(Field::Type, o.type);
        t[slot].SetValue(Field::Belief, o.belief);
        t[slot].SetValue(Field::Character, o.character);
        t[slot].SetValue(Field::Drink, o.drink);
        t[slot].SetValue(Field::Care, o.care);
        t[slot].SetValue(Field::Desire, o.desire);
        t[slot].SetValue(Field::Tongshuai, o.tongshuai);
        t[slot].SetValue(Field::Wuli, o.wuli);
        t[slot].SetValue(Field::Zhili, o.zhili);
        t[slot].SetValue(Field::Zhengzhi, o.zhengzhi);
        t[slot].SetValue(Field::Meili, o.meili);
        t[slot].SetValue(Field::Shengwang, o.shengwang);
        t[slot].SetValue(Field::Face, o.face);
        t[slot].SetValue(Field::BornYear, o.born);
        t[slot].SetValue(Field::EnterYear, o.enter);
        t[slot].SetValue(Field::DeadYear, o.dead);
        t[slot].SetValue(Field::Father, o.father);
        t[slot].SetValue(Field::Mother, o.mother);
        t[slot].SetValue(Field::Another, o.another);
        t[slot].SetValue(Field::Xiangxing, o.xiangxing);
        std::array<std::uint8_t, kSkillBytes> skills{};
        for (std::size_t b = 0; b < skills.size(); ++b) // a few skills each; byte 5 holds only two
            skills[b] = static_cast<std::uint8_t>(random() & random() & (b == 5 ? 0x03 : 0xFF));
        t[slot].SetSkills(skills);
        ++slot;
    }
    return t;
}

QByteArray MakeSampleOfficerFile()
{
    // Starts 13 bytes longer than kOfficerFileSize and fills every byte from a second fixed seed.
    QByteArray file(kOfficerFileSize + 13, '\0');
    std::mt19937 random(0x510u);
    for (char& byte : file)
        byte = static_cast<char>(random() & 0xFF);
    // The sample table's records are patched over the random bytes, so whatever
    // PatchOfficerRecords leaves alone keeps its random content.
    PatchOfficerRecords(file, MakeSampleOfficerTable());
    return file;
}
