// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/Document.h"
#include "support/FileBytes.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>

namespace {

// Compares the two tables as raw memory, so any byte the edit should not touch counts, including
// those outside the named fields.
bool SameBytes(const OfficerTable& a, const OfficerTable& b)
{
    return std::memcmp(&a, &b, sizeof(OfficerTable)) == 0;
}

// Random bytes everywhere, so that an edit reaching past its field or its officers shows; the ten
// officers 650 to 659 with 武力 90 + slot.
class BatchEdit : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fixed seed gives the same bytes on every run, so a failure can be reproduced.
        QRandomGenerator random(650);
        file.resize(kFileSize);
        for (char& b : file)
            b = static_cast<char>(random.bounded(256));
        // Slot s gets 武力 90 + s, so a raise of 5 should leave 95 + s; slot 3, for example, goes
        // from 93 to 98.
        for (int slot = 0; slot < 10; ++slot)
            PutU16(file, At(slot, 0x18), 90 + slot);
    }

    void Open()
    {
        const QString path = marks.filePath(QStringLiteral("TPERSON.S10"));
        // The file is written and opened under the same temporary folder the Document was built
        // with.
        Write(path, file);
        const Outcome opened = doc.Open(path);
        ASSERT_TRUE(opened.done) << (opened.error ? opened.error->message.toStdString() : "");
    }

    const std::vector<int> ten{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const std::vector<FieldEdit> raise{{Field::Wuli, FieldEdit::Op::Raise, 5}};
    QByteArray file;
    QTemporaryDir marks;
    Document doc{marks.path()};
};

TEST_F(BatchEdit, OneOfficerPastTheRangeRefusesTheWholeEditAndIsNamed)
{
    // 65534 + 5 = 65539 does not fit in 16 bits, so slot 6 alone cannot take the raise; the
    // message names it as officer 656, that is 650 + slot.
    PutU16(file, At(6, 0x18), 65534);
    ASSERT_NO_FATAL_FAILURE(Open());
    const OfficerTable before = doc.Table();
    const Outcome refused = doc.Edit(ten, raise);
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.error->slot, 6);
    EXPECT_EQ(refused.error->field, Field::Wuli);
    EXPECT_TRUE(refused.error->message.startsWith(QStringLiteral("656 "))) << refused.error->message.toStdString();
    EXPECT_TRUE(refused.error->message.contains(QStringLiteral("65534"))) << refused.error->message.toStdString();
    // Slots 0 to 5 come before the refused one, so every officer is checked before any is changed.
    EXPECT_TRUE(SameBytes(doc.Table(), before)) << "the officers before it are not changed either";
    EXPECT_FALSE(doc.CanUndo());
}

TEST_F(BatchEdit, TheEditIsOneStepAndOneUndoGivesBackEveryByte)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    const OfficerTable before = doc.Table();
    std::vector<int> changed;
    // Keeps the slot list of the last slotsChanged signal, to check that one signal names all ten.
    QObject::connect(&doc, &Document::slotsChanged, [&](const std::vector<int>& which) { changed = which; });
    const Outcome edited = doc.Edit(ten, raise);
    ASSERT_TRUE(edited.done) << (edited.error ? edited.error->message.toStdString() : "");
    EXPECT_EQ(changed, ten);
    OfficerTable expected = before;
    for (int slot : ten)
        expected[slot].SetValue(Field::Wuli, static_cast<std::uint16_t>(95 + slot));
    EXPECT_TRUE(SameBytes(doc.Table(), expected)) << "武力 of the ten, and no other byte";

    doc.Undo();
    EXPECT_TRUE(SameBytes(doc.Table(), before));
    // The whole batch is one undo step, so after one Undo nothing is left to undo.
    EXPECT_FALSE(doc.CanUndo()) << "one step";
    doc.Redo();
    EXPECT_TRUE(SameBytes(doc.Table(), expected));
}

} // namespace
