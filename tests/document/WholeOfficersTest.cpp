// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FileBytes.h"
#include "codeconv/Jislib.h"
#include "document/Document.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// 28604 equals 4 + 110 * 260: MarkedFile fills 110 records, and the swap test copies 260 bytes as
// one whole record.
constexpr int kSize = 28604;

// Record offsets written out by hand: Father 0x02, Mother 0x04, Wuli 0x18, Registered 0x3E,
// Type 0x47; 0x08..0x0D and 0x48..0x50 are the game's own bytes.
constexpr int kFather = 0x02;
constexpr int kMother = 0x04;
constexpr int kWuli = 0x18;
constexpr int kRegistered = 0x3E;
constexpr int kType = 0x47;

// Writes little-endian, low byte first: 650 (0x028A) becomes 0x8A then 0x02, and 0xFFFF becomes
// two 0xFF bytes.
void Put16(QByteArray& file, int at, int value)
{
    file[at] = static_cast<char>(value & 0xFF);
    file[at + 1] = static_cast<char>(value >> 8);
}

// A file whose every record carries its own mark in the game's bytes, a Wuli of 10 + slot,
// registered officers in slots 0..9, and no relations.
QByteArray MarkedFile()
{
    QByteArray file(kSize, '\0');
    for (int slot = 0; slot < 110; ++slot) {
        // The mark is slot + 1 so that even slot 0's mark differs from the zero fill; the tests
        // compare these bytes to see whether a record's game bytes travelled with it.
        for (int offset : {0x08, 0x09, 0x0A, 0x48, 0x50})
            file[At(slot, offset)] = static_cast<char>(slot + 1);
        // A Wuli unique to each slot tells where a record went: 12 is slot 2's, wherever it lands.
        Put16(file, At(slot, kWuli), 10 + slot);
        for (int offset : {kFather, kMother, 0x06, 0x40})
            Put16(file, At(slot, offset), 0xFFFF);
        // Type 1 marks slots 0..9 as officers and 0xFF marks the rest as empty, so a move into
        // slot 60 finds an empty slot.
        file[At(slot, kType)] = slot < 10 ? 1 : '\xFF';
        file[At(slot, kRegistered)] = slot < 10 ? 1 : 0;
    }
    return file;
}

class WholeOfficersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An ASSERT failing in SetUp ends the test before its body runs, so no test goes on
        // without the code table or the temporary directory.
        ASSERT_TRUE(LoadCodeTable());
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("TPERSON.S10");
    }

    void OpenWith(const QByteArray& bytes)
    {
        // An ASSERT in a void helper only returns from the helper; the calling test keeps running
        // after a failed open.
        Write(path, bytes);
        ASSERT_TRUE(doc.Open(path, {.dropUnsaved = true}).done);
    }

    // Every operation is one step, and undoing it gives the table back byte for byte.
    void ExpectUndoRestores(const OfficerTable& before)
    {
        // Callers have just done one operation; the closing Redo puts it back, so the test goes on
        // from after it and a later Save writes it.
        ASSERT_TRUE(doc.CanUndo());
        doc.Undo();
        EXPECT_TRUE(doc.Table() == before);
        EXPECT_FALSE(doc.IsModified());
        doc.Redo();
    }

    QTemporaryDir dir;
    QTemporaryDir marks;
    QString path;
    // Members are built in declaration order, so marks exists before doc reads its path.
    Document doc{marks.path()};
};

TEST_F(WholeOfficersTest, ASwapCarriesWholeRecordsAndRelationsFollow)
{
    QByteArray file = MarkedFile();
    Put16(file, At(1, kFather), 650);   // 651's father is 650
    Put16(file, At(7, kMother), 655);   // 657's mother is 655
    // 100 is below 650, so it names no slot of this file and the swap leaves it alone.
    Put16(file, At(3, kFather), 100);   // a person of the game's own stays
    OpenWith(file);
    const OfficerTable before = doc.Table();

    // Swapping 650 and 655 renames them in every relation: 651's father becomes 655 and 657's
    // mother becomes 650.
    ASSERT_TRUE(doc.Swap(0, 5).done);
    EXPECT_EQ(doc.Table()[1].Value(Field::Father), 655);
    EXPECT_EQ(doc.Table()[7].Value(Field::Mother), 650);
    EXPECT_EQ(doc.Table()[3].Value(Field::Father), 100);
    ExpectUndoRestores(before);

    ASSERT_TRUE(doc.Save().done);
    // Records 0 and 5 have no relations of their own, so the expected bytes are the two 260-byte
    // blocks exchanged plus the two renamed relations.
    QByteArray expected = file;
    expected.replace(At(0, 0), 260, file.mid(At(5, 0), 260));
    expected.replace(At(5, 0), 260, file.mid(At(0, 0), 260));
    Put16(expected, At(1, kFather), 655);
    Put16(expected, At(7, kMother), 650);
    EXPECT_EQ(Bytes(path), expected) << "the two records changed places whole, and only the relations moved with them";
}

TEST_F(WholeOfficersTest, AMoveTakesAnEmptySlotOrSwapsAndClearResetsOnlyOwnedFieldsAndTheRegisteredByte)
{
    QByteArray file = MarkedFile();
    Put16(file, At(4, kFather), 652); // 654's father is 652
    OpenWith(file);
    const OfficerTable before = doc.Table();

    // Slot 60 (officer 710) has type 0xFF, so the move fills it instead of swapping.
    const Outcome moved = doc.Move(2, 60); // 652 goes to the empty 710
    ASSERT_TRUE(moved.done);
    EXPECT_TRUE(moved.text.contains(QStringLiteral("710"))) << moved.text.toStdString();
    EXPECT_EQ(doc.Table()[60].Value(Field::Wuli), 12);
    EXPECT_EQ(doc.Table()[2].Value(Field::Type), 0xFF) << "its old slot is empty";
    EXPECT_EQ(doc.Table()[3].Value(Field::Wuli), 13) << "nobody between is renumbered";
    EXPECT_EQ(doc.Table()[4].Value(Field::Father), 710) << "654 still names its father";
    ExpectUndoRestores(before);
    // ExpectUndoRestores ended with a Redo, so this Undo returns to the opened table before the
    // next operation.
    doc.Undo();

    // Slot 5 holds type 1, so this move swaps: slot 5 gets Wuli 12 and slot 2 gets 15.
    ASSERT_TRUE(doc.Move(2, 5).done); // onto an officer: the two change places
    EXPECT_EQ(doc.Table()[5].Value(Field::Wuli), 12);
    EXPECT_EQ(doc.Table()[2].Value(Field::Wuli), 15);
    EXPECT_EQ(doc.Table()[3].Value(Field::Wuli), 13);
    ExpectUndoRestores(before);
    doc.Undo();

    ASSERT_TRUE(doc.Clear({3}).done);
    EXPECT_EQ(doc.Table()[3].Value(Field::Wuli), 0);
    EXPECT_EQ(doc.Table()[3].Value(Field::Type), 0xFF);
    EXPECT_EQ(doc.Table()[3].Value(Field::Father), 0xFFFF);
    ASSERT_TRUE(doc.Save().done);
    const QByteArray saved = Bytes(path);
    EXPECT_EQ(saved[At(3, kRegistered)], 0) << "the game no longer counts the slot";
    EXPECT_EQ(saved.mid(At(3, 0x08), 3), file.mid(At(3, 0x08), 3)) << "its other bytes stay";
    EXPECT_EQ(saved.mid(At(3, 0x48), 9), file.mid(At(3, 0x48), 9));
}

TEST_F(WholeOfficersTest, AFamilyMergedFromAnotherFileKeepsItsTiesAndLosesOnlyWhatStayedBehind)
{
    // The friend's file: 660 is the father of 661 and 662; 662's mother 665 is not brought.
    QByteArray theirs = MarkedFile();
    // In the friend's file, slots 10, 11, 12 and 15 (officers 660, 661, 662, 665) get type 2 and
    // Wuli 90 + slot, so 660 carries 100.
    for (int slot : {10, 11, 12, 15}) {
        theirs[At(slot, kType)] = 2;
        Put16(theirs, At(slot, kWuli), 90 + slot);
    }
    Put16(theirs, At(11, kFather), 660);
    Put16(theirs, At(12, kFather), 660);
    Put16(theirs, At(12, kMother), 665);
    const QString other = dir.filePath("friend.S10");
    Write(other, theirs);

    OpenWith(MarkedFile());
    const OfficerTable before = doc.Table();
    QString error;
    // Only slots 10 to 12 are read; 665 stays behind in the other file.
    const std::optional<OfficerGroup> family = ReadOfficerGroup(other, {10, 11, 12}, &error);
    ASSERT_TRUE(family) << error.toStdString();
    // Into an occupied slot (651) and two empty ones (700, 701): the merge dialog has asked.
    const Outcome merged = doc.Merge({1, 50, 51}, *family, {.replaceOfficers = true});
    ASSERT_TRUE(merged.done);
    EXPECT_EQ(doc.Table()[1].Value(Field::Wuli), 100);
    // Ties inside the group are renumbered: 660 became 651, so both children now name 651.
    EXPECT_EQ(doc.Table()[50].Value(Field::Father), 651) << "the father now lives in 651";
    EXPECT_EQ(doc.Table()[51].Value(Field::Father), 651);
    EXPECT_EQ(doc.Table()[51].Value(Field::Mother), 0xFFFF) << "the mother stayed in the other file";
    EXPECT_TRUE(merged.text.contains(QStringLiteral("母亲"))) << merged.text.toStdString();
    EXPECT_TRUE(merged.text.contains(QStringLiteral("665"))) << merged.text.toStdString();
    ExpectUndoRestores(before);

    ASSERT_TRUE(doc.Save().done);
    const QByteArray saved = Bytes(path);
    EXPECT_EQ(saved.mid(At(50, 0x08), 3), theirs.mid(At(11, 0x08), 3)) << "the officer's own bytes came along";
    EXPECT_EQ(Bytes(other), theirs) << "the other file is never written";
}

TEST_F(WholeOfficersTest, TheClipboardFormCarriesAGroupWholeAndRefusesAnythingElse)
{
    OpenWith(MarkedFile());
    const OfficerGroup group = doc.Officers({0, 9});
    const std::optional<OfficerGroup> back = UnpackOfficers(PackOfficers(group));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->sourceFile, group.sourceFile);
    EXPECT_EQ(back->officers, group.officers);
    // Refused: empty bytes, a single text line, and a valid packing cut short by one byte.
    for (const QByteArray& junk : {QByteArray(), QByteArray("Quillmark officers 1"), PackOfficers(group).chopped(1)})
        EXPECT_FALSE(UnpackOfficers(junk));
}

} // namespace
