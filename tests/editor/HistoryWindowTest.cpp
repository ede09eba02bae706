// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/MainWindowFixture.h"

#include "document/ComparePlan.h"
#include "officers/OfficerFile.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

namespace {

using Kind = RecordingPrompts::Shown::Kind;

class HistoryWindowTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        Open(OfficerFile());
        original = window->Table();
    }

    // An edit of Wuli on the given slots, then a save through the menu.
    void EditAndSave(const std::vector<int>& which, std::uint16_t wuli)
    {
        ASSERT_TRUE(window->Doc().Edit(which, {FieldEdit{Field::Wuli, FieldEdit::Op::Set, wuli}}).done);
        prompts.shown.clear();
        window->Menu_SaveClick();
        ASSERT_FALSE(window->IsModified()) << prompts.Texts().join(u'\n').toStdString();
    }

    // The officers a comparison lists: the slot of each row.
    static std::vector<int> Listed(QWidget* dialog)
    {
        auto* tree = dialog->findChild<QTreeWidget*>("Tree_Changes");
        std::vector<int> which;
        for (int row = 0; row < tree->topLevelItemCount(); ++row)
            which.push_back(tree->topLevelItem(row)->data(0, Qt::UserRole).toInt());
        return which;
    }

    OfficerTable original;
};

// Two saves keep two generations. The history lists them newest first with the officers that
// differ from the table; comparing the newest lists exactly the officers of the second save,
// field by field, old → new.
TEST_F(HistoryWindowTest, TheHistoryListsTheGenerationsAndComparesOne)
{
    EditAndSave({1}, 91);
    EditAndSave({2, 4}, 92);

    QStringList counts, names;
    std::vector<int> listed;
    QStringList firstField;
    QString before, after;
    const auto compare = WhenDialog("CompareDialog", [&](QWidget* dialog) {
        listed = Listed(dialog);
        const QTreeWidgetItem* field = dialog->findChild<QTreeWidget*>("Tree_Changes")->topLevelItem(0)->child(0);
        firstField = {field->text(0), field->text(1), field->text(2)};
        before = dialog->findChild<QComboBox*>("ComboBox_Before")->currentText();
        after = dialog->findChild<QComboBox*>("ComboBox_After")->currentText();
        dialog->findChild<QPushButton*>("Btn_Close")->click();
    });
    const auto history = WhenDialog("HistoryDialog", [&](QWidget* dialog) {
        const QAbstractItemModel* generations = dialog->findChild<QTreeView*>("Tree_Generations")->model();
        for (int row = 0; row < generations->rowCount(); ++row) {
            counts << generations->index(row, 1).data().toString();
            names << generations->index(row, 2).data().toString();
        }
        dialog->findChild<QPushButton*>("Btn_Compare")->click(); // the newest is chosen
        dialog->findChild<QPushButton*>("Btn_Close")->click();
    });
    Control<QAction>("Menu_History")->trigger();

    const std::vector<Generation> generations = window->Doc().History().List(OfficerFile());
    ASSERT_EQ(generations.size(), 2u);
    EXPECT_EQ(counts, (QStringList{"2", "3"}));
    EXPECT_EQ(names[0].count(u'、'), 1);
    EXPECT_TRUE(names[0].startsWith("652 ") && names[0].contains("、654 ")) << names[0].toStdString();
    EXPECT_EQ(names[1].count(u'、'), 2);
    EXPECT_TRUE(names[1].startsWith("651 ")) << names[1].toStdString();
    EXPECT_EQ(listed, (std::vector<int>{2, 4}));
    EXPECT_EQ(firstField, (QStringList{"武力", QString::number(original[2].Value(Field::Wuli)), "92"}));
    EXPECT_EQ(before, "历史版本 " + GenerationTime(generations[0]));
    EXPECT_EQ(after, "编辑器中的武将");
    EXPECT_FALSE(window->IsModified()) << "looking restores nothing";
}

// Another copy of Quillmark saves the file while the history is open: "比较…" still compares the
// generation the player chose, not the one that came to stand in its place.
TEST_F(HistoryWindowTest, TheChosenGenerationIsComparedAfterASaveElsewhere)
{
    EditAndSave({1}, 91);
    EditAndSave({2}, 92);
    const std::vector<Generation> before = window->Doc().History().List(OfficerFile());
    ASSERT_EQ(before.size(), 2u);

    QString compared;
    const auto compare = WhenDialog("CompareDialog", [&](QWidget* dialog) {
        compared = dialog->findChild<QComboBox*>("ComboBox_Before")->currentText();
        dialog->findChild<QPushButton*>("Btn_Close")->click();
    });
    const auto history = WhenDialog("HistoryDialog", [&](QWidget* dialog) {
        // A save elsewhere keeps the file's bytes as a newer generation.
        ASSERT_FALSE(window->Doc().History().Keep(OfficerFile(), QByteArray(kOfficerFileSize, '\1'),
                                                  QDateTime::currentDateTimeUtc().addSecs(60)));
        dialog->findChild<QPushButton*>("Btn_Compare")->click(); // the newest as listed
        dialog->findChild<QPushButton*>("Btn_Close")->click();
    });
    Control<QAction>("Menu_History")->trigger();

    ASSERT_EQ(window->Doc().History().List(OfficerFile()).size(), 3u);
    EXPECT_EQ(compared, "历史版本 " + GenerationTime(before.front()));
}

// Restoring one officer from the oldest generation changes only its slot, as one step; the
// comparison then lists the others only; undo gives back the table and records byte for byte.
TEST_F(HistoryWindowTest, RestoringOneOfficerIsOneStepOfItsSlotOnly)
{
    EditAndSave({1}, 91);
    EditAndSave({2, 4}, 92);
    const OfficerTable before = window->Table();
    const QByteArray fileBefore = window->Doc().FileBytes();

    std::vector<int> listed, listedAfter;
    const auto compare = WhenDialog("CompareDialog", [&](QWidget* dialog) {
        listed = Listed(dialog);
        auto* tree = dialog->findChild<QTreeWidget*>("Tree_Changes");
        tree->topLevelItem(1)->setCheckState(0, Qt::Checked); // 652
        dialog->findChild<QPushButton*>("Btn_Restore")->click();
        listedAfter = Listed(dialog);
        dialog->findChild<QPushButton*>("Btn_Close")->click();
    });
    window->ShowComparison(kFirstGenerationState + 1, kTableState);

    EXPECT_EQ(listed, (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(listedAfter, (std::vector<int>{1, 4}));
    for (int slot = 0; slot < kSlotCount; ++slot)
        EXPECT_EQ(window->Table()[slot], slot == 2 ? original[slot] : before[slot]) << slot;
    EXPECT_TRUE(window->IsModified());
    QFile file(OfficerFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), fileBefore) << "nothing is written";

    window->Doc().Undo();
    EXPECT_TRUE(window->Table() == before) << "the records too, byte for byte";
    EXPECT_FALSE(window->IsModified());
}

// The game wrote the file under an edit: "比较…" shows the file on disk beside the table, then
// the save asks again.
TEST_F(HistoryWindowTest, TheChangedOnDiskQuestionOffersTheComparison)
{
    ASSERT_TRUE(window->Doc().Edit({3}, {FieldEdit{Field::Wuli, FieldEdit::Op::Set, 93}}).done);
    {
        OfficerTable game = original;
        game[5].SetValue(Field::Wuli, 77);
        QFile file(OfficerFile());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        PatchOfficerRecords(bytes, game);
        ASSERT_TRUE(file.seek(0));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    QString before, after;
    std::vector<int> listed;
    const auto compare = WhenDialog("CompareDialog", [&](QWidget* dialog) {
        before = dialog->findChild<QComboBox*>("ComboBox_Before")->currentText();
        after = dialog->findChild<QComboBox*>("ComboBox_After")->currentText();
        listed = Listed(dialog);
        dialog->findChild<QPushButton*>("Btn_Close")->click();
    });
    prompts.shown.clear();
    prompts.fileChangedAnswers = {Prompts::DiskAnswer::Compare, Prompts::DiskAnswer::Cancel};
    window->Menu_SaveClick();

    EXPECT_EQ(before, "磁盘上的文件");
    EXPECT_EQ(after, "编辑器中的武将");
    EXPECT_EQ(listed, (std::vector<int>{3, 5}));
    ASSERT_EQ(prompts.shown.size(), 2u);
    EXPECT_EQ(prompts.shown[1].kind, Kind::AskFileChanged);
    EXPECT_TRUE(window->IsModified()) << "cancelled: nothing saved";
}

} // namespace
