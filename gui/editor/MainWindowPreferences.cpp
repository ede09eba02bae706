// SPDX-License-Identifier: GPL-3.0-or-later
// The window's remembered choices, shown: how the officers' texts are shown, and the files opened
// last. The handlers that act on them open and save, and live with the other file handlers.
#include "TForm_Main.h"

#include "editor/RecordEditor.h"
#include "officers/Roster.h"
#include "ui_TForm_Main.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

void TForm_Main::ShowTextMode()
{
    const TextMode mode = document_.Mode();
    ui_->Menu_TextSimplified->setChecked(mode == TextMode::Simplified);
    ui_->Menu_TextOriginal->setChecked(mode == TextMode::Original);
    recordEditor_->SetMode(mode);
    if (rosterMode_ == mode)
        return;
    // The game's own persons; the file's officers come with the document's names.
    const QStringList& roster = InitialRoster(mode);
    for (int position = 0; position < kRosterSize; ++position)
        if (position < kRosterFirstOfficer || position >= kRosterFirstOfficer + kSlotCount)
            recordEditor_->SetRosterEntry(position, roster[position]);
    rosterMode_ = mode;
}

void TForm_Main::RememberFile()
{
    settings_->AddRecentFile(FileName());
    settings_->Sync(); // as for the text mode: nothing is lost when it cannot be written
}

// Filled from the settings each time the menu opens, so that files another window opened are
// there too.
void TForm_Main::FillRecentMenu()
{
    QMenu* menu = ui_->Menu_Recent;
    menu->clear();
    const QStringList files = settings_->RecentFiles();
    if (files.isEmpty()) {
        menu->addAction(tr("（无）"))->setEnabled(false);
        return;
    }
    for (int k = 0; k < files.size(); ++k) {
        const QString path = files[k];
        QAction* action = menu->addAction(QStringLiteral("&%1 %2").arg(k + 1).arg(QDir::toNativeSeparators(path)));
        action->setObjectName(QStringLiteral("Menu_Recent%1").arg(k + 1));
        action->setData(path);
        // A file that is gone, or is no longer a file, is shown but cannot be chosen.
        const bool there = QFileInfo(path).isFile();
        action->setEnabled(there);
        if (!there)
            action->setToolTip(tr("文件不存在：%1").arg(QDir::toNativeSeparators(path)));
    }
}
