// SPDX-License-Identifier: GPL-3.0-or-later
#include "officers/Fields.h"
#include "officers/OfficerTable.h"

#include <gtest/gtest.h>

namespace {

// The record as the game lays it out, written out by hand apart from the table under test.
struct Expected {
    const char* name;
    int offset;
    int size;
    const char* label;
};

// The fields in record order. Offsets and sizes are in bytes, and the labels are the Chinese names
// that FieldNamed also accepts.
constexpr Expected kByHand[] = {
    {"Face", 0x00, 2, "头像"},       {"Father", 0x02, 2, "父亲"},   {"Mother", 0x04, 2, "母亲"},
    {"Another", 0x06, 2, "配偶"},    {"BornYear", 0x0E, 2, "诞生年"}, {"EnterYear", 0x10, 2, "登场年"},
    {"DeadYear", 0x12, 2, "死亡年"}, {"Shengwang", 0x14, 2, "名声"}, {"Tongshuai", 0x16, 2, "统率"},
    {"Wuli", 0x18, 2, "武力"},       {"Zhili", 0x1A, 2, "智力"},    {"Zhengzhi", 0x1C, 2, "政治"},
    {"Meili", 0x1E, 2, "魅力"},      {"Gender", 0x23, 1, "性别"},   {"Character", 0x24, 1, "性格"},
    {"Drink", 0x25, 1, "饮酒"},      {"Care", 0x26, 1, "关心"},     {"Desire", 0x27, 1, "物欲"},
    {"Skills", 0x2F, 6, "技能"},     {"Registered", 0x3E, 1, "登录"}, {"Xiangxing", 0x40, 2, "相性"},
    {"Belief", 0x46, 1, "信念"},     {"Type", 0x47, 1, "类型"},     {"Xing", 0x51, 5, "姓"},
    {"Ming", 0x56, 5, "名"},         {"Zi", 0x5B, 5, "字"},         {"Yin", 0x60, 11, "读音"},
    {"Story", 0x6B, 153, "列传"},
};

TEST(FieldsTest, TheTableIsTheRecordWrittenOutByHand)
{
    // The counts must match first, so the element-by-element loop below cannot read past either
    // array.
    ASSERT_EQ(std::size(kByHand), kFields.size());
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        SCOPED_TRACE(kByHand[i].name);
        EXPECT_EQ(kFields[i].name, kByHand[i].name);
        EXPECT_EQ(kFields[i].offset, kByHand[i].offset);
        EXPECT_EQ(kFields[i].size, kByHand[i].size);
        EXPECT_EQ(kFields[i].label, kByHand[i].label);
        // Found again by either name.
        EXPECT_EQ(FieldNamed(kByHand[i].name), kFields[i].field);
        EXPECT_EQ(FieldNamed(kByHand[i].label), kFields[i].field);
    }
    // The lowercase "wuli" still finds Wuli, while "力", only part of the label "武力", finds
    // nothing.
    EXPECT_EQ(FieldNamed("wuli"), Field::Wuli);
    EXPECT_EQ(FieldNamed("力"), std::nullopt);
}

TEST(FieldsTest, ValuesAndBytesReachTheirSlotOnly)
{
    OfficerTable table{};
    SetFieldValue(table, Field::Wuli, 54, 0xBEEF);
    // 0x1FF does not fit the one-byte Type field. Only its low byte is kept, so the value reads
    // back as 0xFF.
    SetFieldValue(table, Field::Type, 109, 0x1FF); // a byte keeps its low byte
    // FieldBytes gives writable access into the record, so this write lands in byte 4 of slot 0's
    // Zi field.
    FieldBytes(table, Field::Zi, 0)[4] = 'x';
    EXPECT_EQ(table[54].Value(Field::Wuli), 0xBEEF);
    EXPECT_EQ(table[109].Value(Field::Type), 0xFF);
    EXPECT_EQ(table[0].Bytes(Field::Zi)[4], 'x');
    EXPECT_EQ(FieldValue(table, Field::Wuli, 54), 0xBEEF);
    // The span covers the whole field: 153 bytes, matching Story's size above.
    EXPECT_EQ(FieldBytes(table, Field::Story, 3).size(), 153u);
    // Outside the slots: nothing, and nothing written.
    SetFieldValue(table, Field::Wuli, 110, 1);
    EXPECT_EQ(FieldValue(table, Field::Wuli, -1), 0);
    EXPECT_TRUE(FieldBytes(table, Field::Xing, 110).empty());
    EXPECT_TRUE(FieldBytes(table, Field::Wuli, 0).empty()) << "a number has no bytes of its own";
}

} // namespace
