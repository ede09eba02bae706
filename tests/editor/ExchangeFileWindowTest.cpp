// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FileBytes.h"
#include "support/MainWindowFixture.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>

namespace {

using Kind = RecordingPrompts::Shown::Kind;

// Each test starts with the officer file open; prompts records every dialog it shows and answers
// each one from the values queued beforehand.
class ExchangeFileWindowTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        Open(OfficerFile());
        // This is the path the tests export to and import from; Export reaches it through a queued
        // save answer and Import through a queued open answer.
        csv = game.filePath("officers.csv");
    }

    void Select(int slot)
    {
        SelectListRow(slot);
        // Confirms that the list click moved the window's current slot; a failed ASSERT here
        // leaves only this helper, and the calling test goes on.
        ASSERT_EQ(window->CurrentSlot(), slot);
    }

    // File > the named entry, as the menu triggers it.
    void Menu(const char* action)
    {
        // The entry is found by object name, not by text, so the lookup does not depend on
        // captions or shortcuts.
        auto* file = Control<QMenu>("Menu_File");
        for (QAction* a : file->actions())
            if (a->objectName() == QLatin1String(action)) {
                a->trigger();
                return;
            }
        // Reached only when no action has that name; the failure is recorded without ending the
        // test.
        ADD_FAILURE() << action << " is not in the File menu";
    }

    QString csv;
};

TEST_F(ExchangeFileWindowTest, FileMenuKeepsItsEntriesAndGainsExportAndImport)
{
    QStringList texts;
    for (QAction* a : Control<QMenu>("Menu_File")->actions())
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text() + u' ' + a->shortcut().toString());
    EXPECT_EQ(texts, (QStringList{"打开新武将档(&O) Ctrl+O", "最近打开(&L) ", "重新载入(&R) Ctrl+R", "保存新武将档(&S) Ctrl+S", "-",
                                  "导出武将(&E)… ", "导入武将(&I)… ", "从其他武将档导入(&M)… ", "导出全部头像… ", "历史版本(&H)… ", "-",
                                  "退出(&X) Ctrl+X"}));
}

// Export all, change one cell as a spreadsheet would, import: exactly that field changes, in the
// table, the list and the editor, and after a save in the file.
TEST_F(ExchangeFileWindowTest, OneChangedCellChangesExactlyThatField)
{
    // Slot 2 holds officer 652: numbers and combo items below run as 650 plus the slot.
    Select(2);
    // Saving first makes the editor's own bytes the baseline, so the final byte comparison sees
    // only what the import changed.
    window->Menu_SaveClick();
    const QByteArray saved = Bytes(OfficerFile());

    prompts.shown.clear();
    // Answer 0 picks the first choice, the whole table, rather than the selected officer.
    prompts.chooseAnswers.push_back(0);
    prompts.saveFileAnswers.push_back(csv);
    Menu("Menu_Export");
    // Export shows three prompts in order: the scope choice, the save dialog, then the closing
    // message.
    ASSERT_EQ(prompts.shown.size(), 3u);
    EXPECT_EQ(prompts.shown[0].kind, Kind::Choose);
    const QString name = Control<QComboBox>("ComboBox_Father")->itemText(652);
    EXPECT_EQ(prompts.shown[0].caption.split(u'\n'), (QStringList{"全部 110 名", QStringLiteral("选中的 652 %1").arg(name)}));
    EXPECT_EQ(prompts.shown[1], (RecordingPrompts::Shown{Kind::SaveFile, "CSV 表格 (*.csv);;JSON 文件 (*.json)", game.filePath("My Documents/Koei/San10/TPrsn/新武将.csv")}));
    EXPECT_EQ(prompts.shown[2], (RecordingPrompts::Shown{Kind::Message, QStringLiteral("已导出 110 名武将到“%1”。").arg(csv), {}}));

    // The file as exported changes nothing, and so is no step to undo.
    prompts.shown.clear();
    prompts.openFileAnswers.push_back(csv);
    Menu("Menu_Import");
    // mid(1) drops the open dialog's entry, leaving only the message that no officer differs.
    EXPECT_EQ(prompts.Texts().mid(1), QStringList{"文件中的 110 名武将与现有的完全相同，没有改动任何武将。"});
    EXPECT_FALSE(window->IsModified());
    EXPECT_FALSE(Control<QAction>("Menu_Undo")->isEnabled());

    QString text = QString::fromUtf8(Bytes(csv));
    QStringList lines = text.split(QStringLiteral("\r\n"));
    // The column is found by its header, so column order does not matter; column 0 holds the
    // number, hence the check for a positive index.
    const qsizetype wuli = lines[0].split(u',').indexOf(QStringLiteral("武力"));
    ASSERT_GT(wuli, 0);
    // Slot 2's row; the sample biographies hold no commas, so cells split plainly.
    qsizetype row = 0;
    // Each row begins with the officer number and a comma, so the prefix "652," finds slot 2's
    // row.
    while (!lines[row].startsWith("652,"))
        ++row;
    QStringList cells = lines[row].split(u',');
    // If the old value were already 99, the import would change nothing.
    ASSERT_NE(cells[wuli], "99");
    cells[wuli] = "99";
    lines[row] = cells.join(u',');
    Write(csv, lines.join(QStringLiteral("\r\n")).toUtf8());

    prompts.shown.clear();
    prompts.openFileAnswers.push_back(csv);
    Menu("Menu_Import");
    // On failure, this prints every prompt's text to show what the import reported instead.
    ASSERT_EQ(prompts.shown.size(), 2u) << prompts.Texts().join(u'\n').toStdString();
    EXPECT_EQ(prompts.shown[0].kind, Kind::OpenFile);
    EXPECT_EQ(prompts.shown[0].text, "武将交换文件 (*.csv *.json);;CSV 表格 (*.csv);;JSON 文件 (*.json)");
    EXPECT_EQ(prompts.shown[1], (RecordingPrompts::Shown{Kind::Message,
                                                         QStringLiteral("已导入文件中的 110 名武将，其中 1 名有改动：\n"
                                                                        "652 %1\n"
                                                                        "导入可以撤销，保存前不会写入存档。")
                                                             .arg(name),
                                                         {}}));
    EXPECT_TRUE(Control<QAction>("Menu_Undo")->isEnabled());
    EXPECT_EQ(window->Table()[2].Value(Field::Wuli), 99);
    EXPECT_TRUE(window->IsModified());
    EXPECT_EQ(SelectedListNumbers(), QStringList{"652"});
    // Column 3 of the list row shows Wuli, so the list, the table and the editor field must all
    // read 99.
    EXPECT_EQ(ListCell(ListRowOfOfficer(652), 3), "99");
    EXPECT_EQ(Control<QLineEdit>("Edit_Wuli")->text(), "99");

    window->Menu_SaveClick();
    const QByteArray after = Bytes(OfficerFile());
    // Both files have the same size, so a byte-by-byte walk finds every changed offset.
    ASSERT_EQ(after.size(), saved.size());
    std::vector<int> differ;
    for (int i = 0; i < saved.size(); ++i)
        if (saved[i] != after[i])
            differ.push_back(i);
    // 4 + 520 + 24 = 548 is the only offset expected to differ.
    const int wuliAt = 4 + 260 * 2 + 24; // record 2, Wuli at offset 24, little-endian
    EXPECT_EQ(differ, (std::vector<int>{wuliAt})) << "the old value fits the low byte, so the high byte stays 0";
}

// One officer shared from another file goes into the selected slot, after a question.
TEST_F(ExchangeFileWindowTest, OneRowGoesIntoTheSelectedSlotAfterAsking)
{
    Select(5);
    prompts.chooseAnswers.push_back(1); // the selected officer
    prompts.saveFileAnswers.push_back(csv);
    Menu("Menu_Export");
    // The whole table, taken after the export, is the reference for both the import and the undo.
    const OfficerTable before = window->Table();
    const QString name5 = Control<QComboBox>("ComboBox_Father")->itemText(655);
    const QString name7 = Control<QComboBox>("ComboBox_Father")->itemText(657);
    // With 7 selected, the row's own number (655) and the selected slot (657) are two distinct
    // targets to choose between.
    Select(7);

    prompts.shown.clear();
    prompts.openFileAnswers.push_back(csv);
    Menu("Menu_Import"); // no answer queued: cancelled
    ASSERT_EQ(prompts.shown.size(), 2u);
    // After the open dialog comes the choice between replacing by number and replacing the
    // selected officer.
    EXPECT_EQ(prompts.shown[1].kind, Kind::Choose);
    EXPECT_EQ(prompts.shown[1].caption.split(u'\n'),
              (QStringList{QStringLiteral("按编号替换 655 %1").arg(name5), QStringLiteral("替换选中的 657 %1").arg(name7)}));
    EXPECT_FALSE(window->IsModified());
    EXPECT_EQ(window->Table()[7].Value(Field::Wuli), before[7].Value(Field::Wuli));

    prompts.openFileAnswers.push_back(csv);
    // Answer 1 replaces selected slot 7 instead of slot 5.
    prompts.chooseAnswers.push_back(1);
    Menu("Menu_Import");
    EXPECT_TRUE(window->IsModified());
    // Slot 7's Wuli, surname bytes and skills now equal slot 5's, while slot 5 itself is left as
    // it was.
    EXPECT_EQ(window->Table()[7].Value(Field::Wuli), before[5].Value(Field::Wuli));
    EXPECT_TRUE(std::ranges::equal(window->Table()[7].Bytes(Field::Xing), before[5].Bytes(Field::Xing)));
    EXPECT_EQ(window->Table()[7].Skills(), before[5].Skills());
    EXPECT_EQ(window->Table()[5].Value(Field::Wuli), before[5].Value(Field::Wuli));
    // Every officer combo shows the imported name for 657, so the name lists follow the import.
    for (const char* box : {"ComboBox_Father", "ComboBox_Mother", "ComboBox_Another", "ComboBox_Xiangxing"})
        EXPECT_EQ(Control<QComboBox>(box)->itemText(657), name5) << box;
    EXPECT_EQ(Control<QLineEdit>("Edit_Wuli")->text(), QString::number(before[5].Value(Field::Wuli)));

    // The import is one step: undoing it brings back every byte, the name and the editor.
    Control<QAction>("Menu_Undo")->trigger();
    // memcmp over the whole table checks every byte, not only the fields compared above.
    EXPECT_EQ(std::memcmp(&before, &window->Table(), sizeof before), 0);
    EXPECT_EQ(Control<QComboBox>("ComboBox_Father")->itemText(657), name7);
    EXPECT_EQ(Control<QLineEdit>("Edit_Wuli")->text(), QString::number(before[7].Value(Field::Wuli)));
}

TEST_F(ExchangeFileWindowTest, ABadCellIsReportedAndNothingChanges)
{
    // The file has a UTF-8 BOM and three columns, and the third line holds a type value outside
    // the allowed set.
    Write(csv, "\xEF\xBB\xBF编号,武力,类型\r\n650,1,平凡\r\n651,2,神将\r\n");
    const OfficerTable before = window->Table();
    prompts.shown.clear();
    prompts.openFileAnswers.push_back(csv);
    Menu("Menu_Import");
    ASSERT_EQ(prompts.shown.size(), 2u);
    // One bad cell stops the whole import, so the valid row for 650 is not applied either.
    EXPECT_EQ(prompts.shown[1],
              (RecordingPrompts::Shown{Kind::Error,
                                       "导入未完成，没有改动任何武将：\n"
                                       "第 3 行“类型”列：“神将”不是可选的一项。 可选的有：平凡、猛将、识者、策士、将军、万能，或序号 0 到 5。",
                                       {}}));
    EXPECT_EQ(std::memcmp(&before, &window->Table(), sizeof before), 0);
    EXPECT_FALSE(window->IsModified());
}

// Many changed officers: the first few by number and name, then how many more.
TEST_F(ExchangeFileWindowTest, AnImportOfManyChangesNamesTheFirstAndCountsTheRest)
{
    prompts.saveFileAnswers.push_back(csv);
    Menu("Menu_Export");
    QStringList lines = QString::fromUtf8(Bytes(csv)).split(QStringLiteral("\r\n"));
    const qsizetype wuli = lines[0].split(u',').indexOf(QStringLiteral("武力"));
    // Row 0 is the header, and the empty string after the final CRLF is skipped.
    for (qsizetype row = 1; row < lines.size(); ++row) {
        if (lines[row].isEmpty())
            continue;
        QStringList cells = lines[row].split(u',');
        // A 1 becomes 2 and anything else becomes 1, so every row's Wuli differs from the table.
        cells[wuli] = cells[wuli] == "1" ? "2" : "1";
        lines[row] = cells.join(u',');
    }
    Write(csv, lines.join(QStringLiteral("\r\n")).toUtf8());

    prompts.shown.clear();
    prompts.openFileAnswers.push_back(csv);
    Menu("Menu_Import");
    ASSERT_EQ(prompts.shown.size(), 2u);
    QStringList expected{"已导入文件中的 110 名武将，其中 110 名有改动："};
    // The message names the first 15 changed officers, 650 to 664, then counts the remaining 110 −
    // 15 = 95.
    for (int slot = 0; slot < 15; ++slot)
        expected << QStringLiteral("%1 %2").arg(650 + slot).arg(Control<QComboBox>("ComboBox_Father")->itemText(650 + slot));
    expected << "……另有 95 名。" << "导入可以撤销，保存前不会写入存档。";
    EXPECT_EQ(prompts.shown[1].text.split(u'\n'), expected);

    // One step takes all of them back.
    Control<QAction>("Menu_Undo")->trigger();
    // A single undo reverts all 110 changes and leaves the document unmodified.
    EXPECT_FALSE(window->IsModified());
}

// An export that cannot be written says why and what became of the file.
TEST_F(ExchangeFileWindowTest, AFailedExportSaysWhyAndThatNothingWasWritten)
{
    // The path lies below the officer file, which is a file, not a folder, so nothing can be
    // written there.
    const QString nowhere = OfficerFile() + "/officers.csv";
    prompts.saveFileAnswers.push_back(nowhere);
    prompts.shown.clear();
    Menu("Menu_Export");
    ASSERT_EQ(prompts.shown.size(), 2u);
    EXPECT_EQ(prompts.shown[1],
              (RecordingPrompts::Shown{Kind::Error,
                                       QStringLiteral("无法导出到“%1”：路径中有一部分不是文件夹。请检查文件的位置。"
                                                      "文件未写入；原有的文件（如果有）未改动。")
                                           .arg(nowhere),
                                       {}}));
}

TEST_F(ExchangeFileWindowTest, WithoutAFileNothingIsAsked)
{
    // In a fresh window with no file open, both entries stop at the same message without showing
    // any dialog.
    CreateWindow();
    prompts.shown.clear();
    Menu("Menu_Export");
    Menu("Menu_Import");
    EXPECT_EQ(prompts.Texts(), (QStringList{"请先打开一个存档文件！", "请先打开一个存档文件！"}));
}

} // namespace
