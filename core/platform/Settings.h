// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TextMode.h"

#include <QSettings>
#include <QString>
#include <QStringList>

// The program's own settings, all in one file: $XDG_CONFIG_HOME/quillmark/quillmark.conf, beside
// the fallback tessovar.ini. Every front-end reads and writes them through this class only, so a
// key is spelled in one place.
class Settings {
public:
    // The settings of the user's config folder.
    Settings();
    // The settings of a given file, for tests.
    explicit Settings(const QString& path);
    // The settings file of a config folder (a window's own, in tests).
    static QString FileIn(const QString& configDir);

    // $XDG_CONFIG_HOME/quillmark; empty when the system names no config folder.
    static QString ConfigDir();

    // How the officers' texts are shown; Simplified unless the player chose otherwise.
    TextMode Text() const;
    void SetText(TextMode mode);

    // The language of the window: "" follows the system, else one of "zh_CN", "zh_TW", "en", "ja".
    QString Language() const;
    void SetLanguage(const QString& language);

    // The officer files opened last, the latest first, at most kRecentFiles.
    static constexpr int kRecentFiles = 8;
    QStringList RecentFiles() const;
    void AddRecentFile(const QString& path);

    // False when the file could not be written (a read-only folder, a full disk).
    bool Sync();

private:
    QSettings settings_;
};
