// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/MainWindowFixture.h"

#include "portraits/FaceNumbering.h"
#include "picker/TfrmPic.h"
#include "tools/SamplePortraits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

using Kind = RecordingPrompts::Shown::Kind;

class RecordEditorWindowTest : public MainWindowFixture {
protected:
    // Slots are turned into officer numbers by adding 650. The relation combo boxes below use the
    // same offset: slot 2 is item 652.
    void Select(int slot) { SelectOfficer(650 + slot); }

    QLineEdit* Edit(const char* name) const { return Control<QLineEdit>(name); }

    // Returns -1 while the portrait label is hidden. Otherwise it returns the sample face that the
    // drawn pixmap matches.
    int FaceOnScreen() const
    {
        auto* image = Control<QLabel>("Image_Face");
        return image->isVisible() ? SampleFaceShown(image->pixmap().toImage()) : -1;
    }
};

TEST_F(RecordEditorWindowTest, SelectingAnotherRowAndDiscardingDropsUncommittedEdits)
{
    Open(OfficerFile());
    window->show();
    Select(1);
    EXPECT_EQ(Edit("Edit_Xing")->text(), QStringLiteral("林"));
    EXPECT_EQ(Control<QPlainTextEdit>("Memo_Story")->toPlainText(),
              QStringLiteral("博览群书，通晓天文地理。\n隐居山中，后出仕。"));
    Edit("Edit_Wuli")->setText("1");
    // The queued answer is taken by the prompt that the row change raises for the typed but
    // uncommitted 1.
    prompts.uncommittedAnswers = {Prompts::Answer::Discard};
    Select(9);
    // Slot 1 keeps its stored value of 35, so the discarded edit never reached the table.
    EXPECT_EQ(window->Table()[1].Value(Field::Wuli), 35);
    EXPECT_EQ(window->CurrentSlot(), 9);
    EXPECT_EQ(Edit("Edit_Xing")->text(), QStringLiteral("刘"));
}

// With no row selected, the typed value has no slot to go to. The table stays equal and the
// document stays unmodified.
TEST_F(RecordEditorWindowTest, CommitBeforeAnySelectionDoesNothing)
{
    Open(OfficerFile());
    const OfficerTable before = window->Table();
    Edit("Edit_Wuli")->setText("5");
    window->Btn_MConfirmClick();
    EXPECT_TRUE(window->Table() == before);
    EXPECT_FALSE(window->IsModified());
}

TEST_F(RecordEditorWindowTest, ARefusedNumberStoresNothingAndKeepsTheRow)
{
    Open(OfficerFile());
    Select(0);
    const OfficerTable before = window->Table();
    struct Case {
        const char* text;
        const char* message;
    };
    // The first two cases lie outside 0 to 65535, and only their text is checked for the typed
    // value. The third case, which is not a number, is checked word for word.
    const Case cases[] = {
        {"70000", nullptr},
        {"-1", nullptr},
        {"9a", "智力：'9a' is not a valid integer value.\n请输入 0 到 65535 之间的整数，可以留空表示不改动。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        prompts.shown.clear();
        // A valid value is typed into another control as well. If anything were stored field by
        // field, the table comparison below would catch it.
        Edit("Edit_Tongshuai")->setText("1");
        Edit("Edit_Zhili")->setText(QString::fromLatin1(c.text));
        window->Btn_MConfirmClick();
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(prompts.shown[0].kind, Kind::Error);
        if (c.message)
            EXPECT_EQ(prompts.shown[0].text, QString::fromUtf8(c.message));
        else
            EXPECT_TRUE(prompts.shown[0].text.contains(QString::fromLatin1(c.text)));
        EXPECT_TRUE(window->Table() == before) << "nothing stored";
        // The list row still shows its old value, so nothing was refreshed from a partial store.
        EXPECT_EQ(ListCell(0, 2), "78");
    }
}

// Random records hold values no control shows as they are; a commit changes the one field the
// player changed and leaves every other byte of the slot, and of the table, as it was.
TEST_F(RecordEditorWindowTest, CommittingOneChangedControlOfARandomOfficerChangesOnlyItsField)
{
    // Random officers are written with seed 4711, so their bytes are unlikely to match what the
    // controls would produce.
    WriteRandomOfficers(4711);
    Open(OfficerFile());
    window->show();
    struct Case {
        const char* name;
        std::function<void()> change;
        std::function<void(OfficerTable&, int)> expect;
    } const cases[] = {
        {"武力", [this] { Edit("Edit_Wuli")->setText("90"); }, [](OfficerTable& t, int s) { t[s].SetValue(Field::Wuli, 90); }},
        {"类型", [this] { Control<QComboBox>("ComboBox_Type")->setCurrentIndex(2); },
         [](OfficerTable& t, int s) { t[s].SetValue(Field::Type, 2); }},
        {"母亲", [this] { Control<QComboBox>("ComboBox_Mother")->setCurrentIndex(497); },
         [](OfficerTable& t, int s) { t[s].SetValue(Field::Mother, 497); }},
        {"医者", [this] { Control<QCheckBox>("CB_S57")->toggle(); },
         [](OfficerTable& t, int s) { t[s].Bytes(Field::Skills)[5] ^= 0x01; }},
        {"姓", [this] { Edit("Edit_Xing")->setText(QStringLiteral("张")); },
         [](OfficerTable& t, int s) {
             // The expected surname bytes end in a zero. Bytes of the field after that zero are
             // left as they were in the copy, and the commit must leave them the same way.
             t[s].Bytes(Field::Xing)[0] = '\xD5';
             t[s].Bytes(Field::Xing)[1] = '\xC5';
             t[s].Bytes(Field::Xing)[2] = '\0';
         }},
    };
    // For each slot, every case changes one control and commits. The expected table is taken again
    // before each case, so earlier commits are part of the baseline.
    for (const int slot : {0, 41, 109}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "slot " << slot << ", " << c.name);
            Select(slot);
            ASSERT_EQ(window->CurrentSlot(), slot);
            OfficerTable expected = window->Table();
            prompts.shown.clear();
            c.change();
            window->Btn_MConfirmClick();
            // Any message shown is joined into the failure text, so an unexpected prompt says what
            // it was.
            EXPECT_TRUE(prompts.shown.empty()) << prompts.Texts().join(u'|').toStdString();
            c.expect(expected, slot);
            // The slot is compared on its own for a readable failure. The whole table is then
            // compared to catch changes to other slots.
            EXPECT_EQ(window->Table()[slot], expected[slot]);
            EXPECT_TRUE(window->Table() == expected);
        }
    }
}

TEST_F(RecordEditorWindowTest, CommitRenamesTheRosterEntryAndRefreshesTheRow)
{
    Open(OfficerFile());
    Select(2);
    Edit("Edit_Xing")->setText(QStringLiteral("张"));
    Edit("Edit_Ming")->setText(QStringLiteral("飞"));
    Edit("Edit_Wuli")->setText("99");
    Control<QComboBox>("ComboBox_Father")->setCurrentIndex(497);
    window->Btn_MConfirmClick();
    EXPECT_EQ(window->Table()[2].Value(Field::Father), 497);
    // All four relation lists rename item 652, which is slot 2 by the 650 offset.
    for (const char* box : {"ComboBox_Father", "ComboBox_Mother", "ComboBox_Another", "ComboBox_Xiangxing"})
        EXPECT_EQ(Control<QComboBox>(box)->itemText(652), QStringLiteral("张飞")) << box;
    // The new surname and given name are joined, followed by the slot's unchanged third name after
    // a space.
    EXPECT_EQ(ListCell(2, 1), QStringLiteral("张飞 仲华"));
    EXPECT_EQ(ListCell(2, 3), "99");
    EXPECT_TRUE(window->IsModified());
}

TEST_F(RecordEditorWindowTest, ButtonsFillTheControlsAndRevertBringsTheSlotBack)
{
    Open(OfficerFile());
    Select(5);
    window->Btn_AllSkillsClick();
    window->Btn_BTClick();
    for (QCheckBox* box : window->findChildren<QCheckBox*>())
        EXPECT_TRUE(box->isChecked()) << box->objectName().toStdString();
    EXPECT_EQ(Edit("Edit_Meili")->text(), "99");
    // The abilities button sets abilities to 99 but leaves this field at its stored 1600.
    EXPECT_EQ(Edit("Edit_Shengwang")->text(), "1600") << "reputation is not an ability";

    window->Btn_MCancelClick();
    EXPECT_EQ(Edit("Edit_Meili")->text(), "75");
    // After reverting, the ticked boxes must match the set bits of the stored skill bytes one for
    // one.
    int ticked = 0;
    for (QCheckBox* box : window->findChildren<QCheckBox*>())
        ticked += box->isChecked();
    int bits = 0;
    for (std::uint8_t b : window->Table()[5].Skills())
        bits += std::popcount(b);
    EXPECT_EQ(ticked, bits);
}

TEST_F(RecordEditorWindowTest, PortraitsFollowTheArchivesRules)
{
    Open(OfficerFile());
    window->show();
    Select(4); // face 2049, additional archive
    EXPECT_EQ(FaceOnScreen(), 2049);
    Select(3); // face 1593, the main archive's last record
    EXPECT_EQ(FaceOnScreen(), 1593);
    Select(9); // face 573, a gap: the next portrait
    EXPECT_EQ(FaceOnScreen(), 579);

    // The face is changed through the document, not the editor. Selecting another row and then
    // coming back makes the editor redraw from the table.
    ASSERT_TRUE(window->Doc().Edit({9}, {FieldEdit{Field::Face, FieldEdit::Op::Set, 2050}}).done);
    Select(0);
    Select(9);
    // Face 2050 has no portrait here. The image hides and a no-face label shows, while the number
    // is still displayed.
    EXPECT_FALSE(Control<QLabel>("Image_Face")->isVisible());
    EXPECT_TRUE(Control<QLabel>("Image_NoFace")->isVisible());
    EXPECT_EQ(Edit("Edit_Face")->text(), "2050");
}

class WithoutAdditionalArchive : public RecordEditorWindowTest {
protected:
    void SetUp() override
    {
        // The option is set before the base SetUp, so the window is built without the additional
        // archive.
        options.additionalArchive = false;
        RecordEditorWindowTest::SetUp();
    }
};

TEST_F(WithoutAdditionalArchive, AnAdditionalFaceDrawsFace775)
{
    Open(OfficerFile());
    window->show();
    Select(2); // face 2000
    // The portrait falls back to face 775, while the edit still shows the stored 2000.
    EXPECT_EQ(FaceOnScreen(), 775);
    EXPECT_EQ(Edit("Edit_Face")->text(), "2000");
}

TEST_F(RecordEditorWindowTest, ThePickerSetsTheFaceAndTheSameFaceRedrawsNothing)
{
    Open(OfficerFile());
    window->show();
    Select(0); // face 131, index 130: page 126, cell 5
    const qint64 drawn = Control<QLabel>("Image_Face")->pixmap().cacheKey();

    // Each handler jumps the picker to face 131 with Button1 and then clicks cell k of the page
    // shown.
    auto pick = [](int k) {
        return [k](QWidget* modal) {
            auto* picker = qobject_cast<TfrmPic*>(modal);
            ASSERT_NE(picker, nullptr);
            picker->findChild<QLineEdit*>("Edit1")->setText("131");
            picker->Button1Click();
            picker->ImageClick(k);
        };
    };
    {
        // Each guard lives only in its own block, so the second pick installs a fresh handler.
        const auto watch = WhenModal(pick(5));
        window->Image_FaceClick();
    }
    EXPECT_EQ(Edit("Edit_Face")->text(), "131");
    // Picking the face already shown keeps the same pixmap, as its unchanged cache key shows.
    EXPECT_EQ(Control<QLabel>("Image_Face")->pixmap().cacheKey(), drawn) << "nothing redrawn";

    {
        const auto watch = WhenModal(pick(6)); // index 131: face 132
        window->Image_FaceClick();
    }
    EXPECT_EQ(Edit("Edit_Face")->text(), "132");
    EXPECT_EQ(FaceOnScreen(), 132);
    // The picker only fills the editor. The table keeps 131 until a commit.
    EXPECT_EQ(window->Table()[0].Value(Field::Face), 131) << "only a commit stores it";
}

TEST_F(RecordEditorWindowTest, NoPickerWithoutASelectedRow)
{
    Open(OfficerFile());
    Select(0);
    window->Btn_ReSearchClick(); // rebuilds the list: no row selected
    bool opened = false;
    const auto watch = WhenModal([&opened](QWidget* modal) {
        opened = true;
        modal->close();
    });
    window->Image_FaceClick();
    EXPECT_FALSE(opened);
}

// A search rebuilds the list, but the editor still holds slot 0. A commit stores into that slot
// and updates its row.
TEST_F(RecordEditorWindowTest, CommitAfterASearchUpdatesTheTableAndTheOfficersRow)
{
    Open(OfficerFile());
    Select(0);
    window->Btn_ReSearchClick();
    Edit("Edit_Wuli")->setText("50");
    window->Btn_MConfirmClick();
    EXPECT_EQ(window->Table()[0].Value(Field::Wuli), 50);
    EXPECT_EQ(ListCell(0, 3), "50")
        << "the list shows what the table holds";
}

} // namespace
