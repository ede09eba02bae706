// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit/Edits.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Skills = std::array<std::uint8_t, kSkillBytes>;

// What a command's text asks of a field: a number set, raised or lowered; skills set, given or
// taken, in any language; and what is refused.
TEST(ParseFieldEdit, SignsMakeNumbersRelativeAndSkillListsGivenOrTaken)
{
    // An empty edit with refused false means the text asks for no change; refused true means
    // ParseFieldEdit returns an error and no edit.
    const struct {
        const char* name;
        Field field;
        const char* text;
        std::optional<FieldEdit> edit;
        bool refused = false;
    } cases[] = {
        {"a number", Field::Wuli, "99", FieldEdit{Field::Wuli, FieldEdit::Op::Set, 99}},
        {"raised", Field::Wuli, "+5", FieldEdit{Field::Wuli, FieldEdit::Op::Raise, 5}},
        {"lowered, full-width", Field::Zhili, "－１０", FieldEdit{Field::Zhili, FieldEdit::Op::Lower, 10}},
        {"empty: no change", Field::Wuli, "", std::nullopt},
        {"raised past any range", Field::Wuli, "+70000", std::nullopt, true},
        {"a sign alone", Field::Wuli, "+", std::nullopt, true},
        {"a choice", Field::Drink, "Good", FieldEdit{Field::Drink, FieldEdit::Op::Set, 2}},
        {"skills exactly", Field::Skills, "农业、Commerce 仙人",
         FieldEdit{Field::Skills, FieldEdit::Op::SetSkills, 0, Skills{0x03, 0, 0, 0, 0, 0x02}}},
        {"no skills", Field::Skills, "", FieldEdit{Field::Skills, FieldEdit::Op::SetSkills}},
        {"skills given", Field::Skills, "+醫者", FieldEdit{Field::Skills, FieldEdit::Op::GiveSkills, 0, Skills{0, 0, 0, 0, 0, 0x01}}},
        {"skills taken", Field::Skills, "-突撃", FieldEdit{Field::Skills, FieldEdit::Op::TakeSkills, 0, Skills{0x80, 0, 0, 0, 0, 0}}},
        {"a sign and no skill", Field::Skills, "-", std::nullopt, true},
        {"no such skill", Field::Skills, "农业,飞行", std::nullopt, true},
        {"a text", Field::Xing, "张", std::nullopt, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case's text is read as UTF-8, so full-width signs, full-width digits and Chinese
        // skill names reach the parser intact.
        const ParsedEdit parsed = ParseFieldEdit(c.field, QString::fromUtf8(c.text));
        EXPECT_EQ(parsed.edit, c.edit);
        EXPECT_EQ(parsed.error.has_value(), c.refused);
        if (parsed.error) {
            // A refusal names the field it was asked about.
            EXPECT_EQ(parsed.error->field, c.field);
        }
    }
}

TEST(ApplyEdits, EveryOfficerOnceOrNoneAndTheBitsNoSkillUsesStay)
{
    auto table = std::make_unique<OfficerTable>();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        (*table)[slot].SetValue(Field::Wuli, 10);
        (*table)[slot].SetSkills({0x02, 0, 0, 0, 0, 0xFC});
    }
    // Three edits for every named officer: Wuli lowered by 10, skills set exactly, and Father set
    // to 614.
    const std::vector<FieldEdit> edits{{Field::Wuli, FieldEdit::Op::Lower, 10},
                                       {Field::Skills, FieldEdit::Op::SetSkills, 0, Skills{0x01, 0, 0, 0, 0, 0xFF}},
                                       {Field::Father, FieldEdit::Op::Set, 614}};
    // Slot 109 is named twice, yet changed lists each slot once in ascending order, and Wuli 10
    // minus 10 gives 0, not the -10 of a second application.
    const EditResult result = ApplyEdits(*table, {109, 0, 109}, edits);
    ASSERT_TRUE(result.table) << result.error->message.toStdString();
    EXPECT_EQ(result.changed, (std::vector<int>{0, 109}));
    for (int slot : {0, 109}) {
        EXPECT_EQ((*result.table)[slot].Value(Field::Wuli), 0) << "lowered once, though named twice";
        EXPECT_EQ((*result.table)[slot].Skills(), (Skills{0x01, 0, 0, 0, 0, 0xFF}));
        EXPECT_EQ((*result.table)[slot].Value(Field::Father), 614);
    }
    // A slot that is not named comes back unchanged.
    EXPECT_EQ((*result.table)[1], (*table)[1]);

    // Lowered once more, 0 would go below the range: 110 is named, and nothing changes.
    (*table)[109].SetValue(Field::Wuli, 9);
    // With slot 109 at Wuli 9, lowering by 10 gives -1, below the range; the whole call is
    // refused, so slots 0 and 1, which would have been fine, are not changed either.
    const EditResult refused = ApplyEdits(*table, {0, 1, 109}, edits);
    EXPECT_FALSE(refused.table);
    EXPECT_TRUE(refused.changed.empty());
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.error->slot, 109);
    // 759 is slot 109's officer number, 650 + 109, and the message shows the arithmetic 9 - 10 =
    // -1.
    EXPECT_TRUE(refused.error->message.startsWith(QStringLiteral("759 新武将110的武力是 9，减去 10 就是 -1")))
        << refused.error->message.toStdString();
    EXPECT_FALSE(refused.error->advice.isEmpty());
}

} // namespace
