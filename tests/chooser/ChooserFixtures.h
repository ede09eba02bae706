// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chooser/InstallDirDialog.h"
#include "installdir/InstallDirFixtures.h"

#include <QDialog>
#include <QFileSystemModel>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <functional>

// The chooser's controls, found by name as a user would find them.
inline QPushButton* Button(TForm_InstallDir& dialog, const char* name)
{
    // Returns null when the dialog has no QPushButton of that object name.
    return dialog.findChild<QPushButton*>(name);
}

inline QTreeView* Tree(TForm_InstallDir& dialog)
{
    return dialog.findChild<QTreeView*>("ShellTreeView_InstallDir");
}

inline void SelectDirectory(TForm_InstallDir& dialog, const QString& dir)
{
    QTreeView* tree = Tree(dialog);
    // The tree's model is taken to be a QFileSystemModel. A path it cannot index gives an invalid
    // index, which fails the test and returns before the selection changes.
    const QModelIndex index = static_cast<QFileSystemModel*>(tree->model())->index(dir);
    ASSERT_TRUE(index.isValid()) << dir.toStdString();
    tree->setCurrentIndex(index);
}

// Shows the chooser modally, as the program does, and does `action` inside its modal loop.
class ModalDriver {
public:
    using Action = std::function<void(TForm_InstallDir&)>;

    explicit ModalDriver(Action action = {}) : action_(std::move(action)) {}

    // Returns a callback that counts each showing. With no action it records a failure at once.
    // Otherwise it queues the action to run inside exec's loop, plus a 5-second guard that rejects
    // the dialog so a forgotten close cannot hang the test. The callback captures this, so the
    // driver must outlive it.
    std::function<void(TForm_InstallDir&)> Show()
    {
        return [this](TForm_InstallDir& dialog) {
            ++shown;
            if (!action_) {
                ADD_FAILURE() << "the chooser was shown";
                return;
            }
            QTimer::singleShot(0, &dialog, [this, &dialog] { action_(dialog); });
            QTimer::singleShot(5000, &dialog, [&dialog] {
                ADD_FAILURE() << "the chooser was left open";
                dialog.done(QDialog::Rejected);
            });
            result = dialog.exec();
        };
    }

    int shown = 0;
    int result = -1;

private:
    Action action_;
};
