// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FileBytes.h"
#include "support/MainWindowFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QProcess>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Adds nothing to the fixture and only gives these window tests their own suite name.
class TypicalEditTest : public MainWindowFixture {};

// Record offsets written out by hand: Wuli 24..25, Skills 47..52, Registered 62, Type 71, and the
// texts Xing 81, Ming 86, Zi 91, Yin 96 and Story 107 with their widths.
bool AfterTerminator(const QByteArray& file, int record, int offset)
{
    // Each pair is a text's start offset within a 260-byte record and its width; the last runs
    // from 107 to 107 + 153 = 260, the end of the record.
    const std::pair<int, int> texts[] = {{81, 5}, {86, 5}, {91, 5}, {96, 11}, {107, 153}};
    for (auto [start, width] : texts) {
        // Only the text whose span holds the offset is looked at; offset 83, for instance, falls
        // in Xing's 81..85.
        if (offset < start || offset >= start + width)
            continue;
        // A record starts at 4 + 260 * record, after the 4-byte header; a NUL between the text's
        // start and the offset means the changed byte lies past that text's terminator.
        for (int i = start; i < offset; ++i)
            if (file[4 + 260 * record + i] == '\0')
                return true;
        return false;
    }
    // An offset inside no text is never excused.
    return false;
}

// Open, select 651, type 90 into 武力, tick two skills, commit, save: through the real window.
TEST_F(TypicalEditTest, OpenEditCommitSave)
{
    // Read before opening, so it can be compared with the .bak the save leaves.
    const QByteArray before = Bytes(OfficerFile());
    // Shown and made active so that the mouse clicks and the Ctrl+S key reach the widgets as on a
    // desktop.
    window->show();
    QApplication::setActiveWindow(window.get());
    Open(OfficerFile());

    QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, ListRowCenter(1));
    ASSERT_EQ(window->CurrentSlot(), 1);

    auto* wuli = Control<QLineEdit>("Edit_Wuli");
    // Selecting everything first makes the typed "90" replace the old value instead of appending
    // to it.
    wuli->selectAll();
    QTest::keyClicks(wuli, "90");
    int ticked = 0;
    // Ticks the first two unticked of the eight skill boxes; the assertion below fails if fewer
    // than two were free.
    for (const char* name : {"CB_S00", "CB_S01", "CB_S02", "CB_S03", "CB_S10", "CB_S11", "CB_S12", "CB_S13"}) {
        auto* box = Control<QCheckBox>(name);
        if (!box->isChecked() && ticked < 2) {
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
            ++ticked;
        }
    }
    ASSERT_EQ(ticked, 2);
    // Taken before the commit, so the check after it shows that the confirm, not the ticking,
    // changed the table.
    const std::array<std::uint8_t, 6> skillsBefore = window->Table()[1].Skills();

    QTest::mouseClick(Control<QPushButton>("Btn_MConfirm"), Qt::LeftButton);
    EXPECT_EQ(ListCell(1, 3), "90") << "the row shows the new value at once";
    EXPECT_NE(window->Table()[1].Skills(), skillsBefore);

    QTest::keyClick(wuli, Qt::Key_S, Qt::ControlModifier);
    // The only prompt is the open dialog from loading; saving asks nothing.
    EXPECT_TRUE(prompts.shown.size() == 1 && prompts.shown[0].kind == RecordingPrompts::Shown::Kind::OpenFile)
        << "no prompt but the open dialog";
    EXPECT_FALSE(window->IsModified());

    EXPECT_EQ(Bytes(OfficerFile() + ".bak"), before);
    const QByteArray after = Bytes(OfficerFile());
    ASSERT_EQ(after.size(), before.size());
    int changedInRecord1 = 0;
    for (int at = 0; at < before.size(); ++at) {
        if (after[at] == before[at])
            continue;
        ASSERT_GE(at, 4) << "header";
        // 28604 = 4 + 110 * 260, the header plus 110 records.
        ASSERT_LT(at, 28604) << "after the last record";
        // For example, at = 288 gives record 1, offset 24, the low byte of Wuli.
        const int record = (at - 4) / 260;
        const int offset = (at - 4) % 260;
        const bool wuliOrSkills = record == 1 && ((offset >= 24 && offset < 26) || (offset >= 47 && offset < 53));
        // Offset 62 may change in any record whose byte at offset 71 was not 0xFF before the save.
        const bool registered = offset == 62 && static_cast<unsigned char>(before[4 + 260 * record + 71]) != 0xFF;
        EXPECT_TRUE(wuliOrSkills || registered || AfterTerminator(after, record, offset))
            << "record " << record << " offset " << offset;
        changedInRecord1 += wuliOrSkills;
    }
    EXPECT_GE(changedInRecord1, 2);
    EXPECT_EQ(static_cast<unsigned char>(after[4 + 260 + 24]), 90);
}

// The window and the command line are front-ends of one document: the same edits, the same file.
TEST_F(TypicalEditTest, TheCommandLineWritesWhatTheWindowWrites)
{
    const QString copy = OfficerFile() + ".copy";
    // The copy also gets the original's permissions, so both files start from the same state.
    ASSERT_TRUE(QFile::copy(OfficerFile(), copy));
    ASSERT_TRUE(QFile::setPermissions(copy, QFile::permissions(OfficerFile())));

    Open(OfficerFile());
    SelectListRow(1);
    Control<QLineEdit>("Edit_Wuli")->setText("90");
    Control<QLineEdit>("Edit_Zi")->setText(QStringLiteral("子龙"));
    Control<QComboBox>("ComboBox_Character")->setCurrentIndex(2); // 刚胆
    Control<QCheckBox>("CB_S07")->setChecked(!Control<QCheckBox>("CB_S07")->isChecked()); // 农业
    // Slots are called directly, because this test never shows the window.
    window->Btn_MConfirmClick();
    window->Menu_SaveClick();
    ASSERT_FALSE(window->IsModified());

    // The CLI is given 农业 as the state bit 0x01 of the first skills byte has after the commit,
    // whichever way the toggle went.
    const bool farming = window->Table()[1].Skills()[0] & 0x01;
    QProcess cli;
    // The window's slot 1 is addressed as officer 651 on the command line.
    cli.start(QStringLiteral(QUILLMARK_CLI), {"set", copy, "651", "武力=90", QStringLiteral("字=子龙"),
                                              QStringLiteral("性格=刚胆"), QStringLiteral("农业=%1").arg(farming ? 1 : 0)});
    ASSERT_TRUE(cli.waitForFinished(30000));
    // On failure the CLI's stderr is printed.
    ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    // Whole files are compared, so every byte the save rewrites must match too.
    EXPECT_EQ(Bytes(copy), Bytes(OfficerFile()));
}

} // namespace
