// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "OfficerTable.h"

#include <QtGlobal>

#include <array>
#include <cstdint>
#include <string_view>

class QString;

// The 42 skills of an officer's six Skills bytes, in ascending n = 8 × byte + bit, the order in
// which the editor shows them and the exchange file writes their columns.

struct SkillInfo {
    std::string_view caption; // UTF-8, Simplified Chinese; ShownSkillCaption translates
    int byte;
    std::uint8_t mask;
};

inline constexpr int kSkillCount = 42;

inline constexpr std::array<SkillInfo, kSkillCount> kSkills = {{
    {QT_TRANSLATE_NOOP("Skills", "农业"), 0, 0x01},
    {QT_TRANSLATE_NOOP("Skills", "商业"), 0, 0x02},
    {QT_TRANSLATE_NOOP("Skills", "技术"), 0, 0x04},
    {QT_TRANSLATE_NOOP("Skills", "修改"), 0, 0x08},
    {QT_TRANSLATE_NOOP("Skills", "治安"), 0, 0x10},
    {QT_TRANSLATE_NOOP("Skills", "征兵"), 0, 0x20},
    {QT_TRANSLATE_NOOP("Skills", "训练"), 0, 0x40},
    {QT_TRANSLATE_NOOP("Skills", "突击"), 0, 0x80},
    {QT_TRANSLATE_NOOP("Skills", "火矢"), 1, 0x01},
    {QT_TRANSLATE_NOOP("Skills", "一齐"), 1, 0x02},
    {QT_TRANSLATE_NOOP("Skills", "镇静"), 1, 0x04},
    {QT_TRANSLATE_NOOP("Skills", "鼓舞"), 1, 0x08},
    {QT_TRANSLATE_NOOP("Skills", "奇袭"), 1, 0x10},
    {QT_TRANSLATE_NOOP("Skills", "隐密"), 1, 0x20},
    {QT_TRANSLATE_NOOP("Skills", "同讨"), 1, 0x40},
    {QT_TRANSLATE_NOOP("Skills", "足止"), 1, 0x80},
    {QT_TRANSLATE_NOOP("Skills", "引诱"), 2, 0x01},
    {QT_TRANSLATE_NOOP("Skills", "混乱"), 2, 0x02},
    {QT_TRANSLATE_NOOP("Skills", "天文"), 2, 0x04},
    {QT_TRANSLATE_NOOP("Skills", "地理"), 2, 0x08},
    {QT_TRANSLATE_NOOP("Skills", "石阵"), 2, 0x10},
    {QT_TRANSLATE_NOOP("Skills", "回复"), 2, 0x20},
    {QT_TRANSLATE_NOOP("Skills", "气合"), 2, 0x40},
    {QT_TRANSLATE_NOOP("Skills", "气炎"), 2, 0x80},
    {QT_TRANSLATE_NOOP("Skills", "受返"), 3, 0x01},
    {QT_TRANSLATE_NOOP("Skills", "弹返"), 3, 0x02},
    {QT_TRANSLATE_NOOP("Skills", "三段"), 3, 0x04},
    {QT_TRANSLATE_NOOP("Skills", "螺旋"), 3, 0x08},
    {QT_TRANSLATE_NOOP("Skills", "威压"), 3, 0x10},
    {QT_TRANSLATE_NOOP("Skills", "抗弁"), 3, 0x20},
    {QT_TRANSLATE_NOOP("Skills", "反论"), 3, 0x40},
    {QT_TRANSLATE_NOOP("Skills", "扬足"), 3, 0x80},
    {QT_TRANSLATE_NOOP("Skills", "论破"), 4, 0x01},
    {QT_TRANSLATE_NOOP("Skills", "挑拨"), 4, 0x02},
    {QT_TRANSLATE_NOOP("Skills", "面骂"), 4, 0x04},
    {QT_TRANSLATE_NOOP("Skills", "军师"), 4, 0x08},
    {QT_TRANSLATE_NOOP("Skills", "名士"), 4, 0x10},
    {QT_TRANSLATE_NOOP("Skills", "提督"), 4, 0x20},
    {QT_TRANSLATE_NOOP("Skills", "间谍"), 4, 0x40},
    {QT_TRANSLATE_NOOP("Skills", "酒豪"), 4, 0x80},
    {QT_TRANSLATE_NOOP("Skills", "医者"), 5, 0x01},
    {QT_TRANSLATE_NOOP("Skills", "仙人"), 5, 0x02},
}};

// A skill's caption as the window shows it, in the window's language.
QString ShownSkillCaption(const SkillInfo& skill);

// The bits that carry a skill; bits 7 to 2 of byte 5 carry none.
inline constexpr std::array<std::uint8_t, kSkillBytes> kSkillBitsInUse = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x03};

inline constexpr bool HasSkill(const std::array<std::uint8_t, kSkillBytes>& skills, const SkillInfo& skill)
{
    return (skills[skill.byte] & skill.mask) != 0;
}

namespace skills_detail {

// Every entry is one bit of its byte, entries run in ascending n, and together they cover
// exactly the bits in use.
constexpr bool TableIsConsistent()
{
    std::array<std::uint8_t, kSkillBytes> covered{};
    int previous = -1;
    for (const SkillInfo& s : kSkills) {
        int bit = 0;
        while (bit < 8 && s.mask != (1u << bit))
            ++bit;
        if (bit == 8 || s.byte < 0 || s.byte >= kSkillBytes)
            return false;
        const int n = 8 * s.byte + bit;
        if (n <= previous || (covered[s.byte] & s.mask) != 0)
            return false;
        previous = n;
        covered[s.byte] |= s.mask;
    }
    return covered == kSkillBitsInUse;
}

static_assert(TableIsConsistent());

} // namespace skills_detail
