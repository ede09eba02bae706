// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codeconv/Jislib.h"
#include "editor/OfficerListModel.h"
#include "editor/TForm_Main.h"
#include "chooser/InstallDirDialog.h"
#include "officers/OfficerFile.h"
#include "widgets/RecordingPrompts.h"
#include "support/WhenDialog.h"
#include "platform/Registry.h"
#include "tools/SampleGame.h"

#include <QApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// A registry whose game key holds one directory, or that has no key at all.
class FakeRegistry final : public Registry {
public:
    std::optional<QString> installInfo;
    RegistryValue ReadValue(const QString&, const QString&) const override
    {
        if (!installInfo)
            return {RegistryValue::Kind::NoKey, {}};
        return {RegistryValue::Kind::Text, *installInfo};
    }
    QString LocalPath(const QString& path) const override { return path; }
};

// A main window over a generated sample game, with every prompt answered by the fake.
class MainWindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(LoadCodeTable());
        ASSERT_TRUE(game.isValid() && iniDir.isValid());
        QString error;
        ASSERT_TRUE(MakeSampleGame(game.path(), options, &error)) << error.toStdString();
        registry.installInfo = game.path();
        CreateWindow();
    }

    void CreateWindow()
    {
        // The chooser a test sets now answers, even for a window made earlier.
        env = std::make_unique<InstallDirEnv>(
            InstallDirEnv{registry, prompts, iniDir.path(), [this](TForm_InstallDir& d) { chooser(d); }});
        // A window made again in the same test is the program started again: same settings.
        env->settingsFile = iniDir.filePath("quillmark.conf");
        window = std::make_unique<TForm_Main>(*env);
    }

    QString OfficerFile() const { return game.filePath(kSampleOfficerFile); }

    // Fills every record of the officer file with random bytes: values no control shows, texts
    // with and without a GBK form, kanji that come in as "? ". The file keeps its size and header.
    void WriteRandomOfficers(quint32 seed) const
    {
        QFile file(OfficerFile());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        QRandomGenerator random(seed);
        for (qsizetype i = kHeaderSize; i < bytes.size(); ++i)
            bytes[i] = static_cast<char>(random.bounded(256));
        ASSERT_TRUE(file.seek(0));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    template <typename T>
    T* Control(const char* name) const
    {
        T* control = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    // The officer list as the player sees it: rows in the order on show, cells as shown.
    QTreeView* List() const { return Control<QTreeView>("ListView_SelPrsn"); }
    QModelIndex ListIndex(int row, int column = 0) const { return List()->model()->index(row, column); }
    int ListRowCount() const { return List()->model()->rowCount(); }
    QString ListCell(int row, int column) const { return ListIndex(row, column).data().toString(); }
    QStringList ListRowCells(int row) const
    {
        QStringList cells;
        for (int column = 0; column < List()->model()->columnCount(); ++column)
            cells << ListCell(row, column);
        return cells;
    }
    QStringList ListColumn(int column) const
    {
        QStringList cells;
        for (int row = 0; row < ListRowCount(); ++row)
            cells << ListCell(row, column);
        return cells;
    }
    // The slot a row stands for, from the row's data.
    int SlotOfListRow(int row) const { return ListIndex(row).data(OfficerListModel::kSlotRole).toInt(); }
    // The row that shows officer `number` (650 + slot), -1 when none does.
    int ListRowOfOfficer(int number) const
    {
        for (int row = 0; row < ListRowCount(); ++row)
            if (ListCell(row, 0) == QString::number(number))
                return row;
        return -1;
    }
    // Makes a row the current and only selected one, as a click on it does.
    void SelectListRow(int row) const { List()->setCurrentIndex(ListIndex(row)); }
    void SelectOfficer(int number) const
    {
        const int row = ListRowOfOfficer(number);
        ASSERT_GE(row, 0) << number << " is not listed";
        SelectListRow(row);
    }
    // Adds a row to the selection and makes it current, as a Ctrl+click does.
    void AddListRow(int row) const
    {
        List()->selectionModel()->setCurrentIndex(ListIndex(row), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    QStringList SelectedListNumbers() const
    {
        QStringList numbers;
        for (const QModelIndex& row : List()->selectionModel()->selectedRows())
            numbers << row.data().toString();
        return numbers;
    }
    // Where to click a row.
    QPoint ListRowCenter(int row) const { return List()->visualRect(ListIndex(row)).center(); }

    // Opens a file through File > Open with the dialog answering `path`.
    void Open(const QString& path)
    {
        prompts.openFileAnswers.push_back(path);
        window->Menu_OpenClick();
    }

    // Acts on the next modal window once it is up (for dialogs that block in exec()). The watch
    // ends with the returned object, so it never reaches into a later test.
    static std::unique_ptr<QTimer> WhenModal(std::function<void(QWidget*)> act)
    {
        auto timer = std::make_unique<QTimer>();
        timer->setInterval(5);
        QTimer* t = timer.get();
        QObject::connect(t, &QTimer::timeout, [t, act] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                t->stop();
                act(modal);
            }
        });
        timer->start();
        return timer;
    }


    SampleGameOptions options;
    QTemporaryDir game;
    QTemporaryDir iniDir;
    FakeRegistry registry;
    RecordingPrompts prompts;
    std::function<void(TForm_InstallDir&)> chooser = [](TForm_InstallDir& d) { d.Btn_CancelClick(); };
    std::unique_ptr<InstallDirEnv> env;
    std::unique_ptr<TForm_Main> window;
};
