// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResolveInstallDir.h"

#include "chooser/InstallDirDialog.h"
#include "installdir/InstallIni.h"
#include "installdir/RegistryInstallDir.h"

#include <QCoreApplication>

void ExecInstallDirDialog(TForm_InstallDir& dialog)
{
    dialog.exec();
}

QString DefaultIniDir()
{
    return QCoreApplication::applicationDirPath();
}

QString ResolveInstallDir(QWidget* owner, const InstallDirEnv& env)
{
    QString note;
    // The registry wins outright. A note it leaves, for when it gives no directory, is shown
    // before falling back.
    if (std::optional<QString> dir = InstallDirFromRegistry(env.registry, &note))
        return *dir;
    if (!note.isEmpty())
        env.prompts.ShowMessage(owner, note);
    TForm_InstallDir dialog(owner, env.iniDir, env.prompts, env.configDir);
    // The dialog's constructor has already loaded the remembered directory, so the chooser opens
    // only when there is none. Its Cancel empties InstallPath, and the result is then empty.
    if (dialog.InstallPath.isEmpty())
        env.showModal(dialog);
    return dialog.InstallPath;
}

QString KnownInstallDir(const InstallDirEnv& env)
{
    // The lookup runs without the note, because nothing may be shown here.
    if (std::optional<QString> dir = InstallDirFromRegistry(env.registry))
        return *dir;
    return ReadRememberedDir(env.iniDir, env.configDir);
}

std::optional<QString> ChooseInstallDir(QWidget* owner, const InstallDirEnv& env)
{
    TForm_InstallDir dialog(owner, env.iniDir, env.prompts, env.configDir);
    env.showModal(dialog);
    // The result, not InstallPath, tells a cancel apart. Closing by the title bar keeps the loaded
    // answer in InstallPath but still rejects, and so gives nullopt.
    if (dialog.result() != QDialog::Accepted)
        return std::nullopt;
    return dialog.InstallPath;
}
