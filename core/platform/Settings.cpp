// SPDX-License-Identifier: GPL-3.0-or-later
#include "Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString kTextKey = QStringLiteral("text/mode");
const QString kLanguageKey = QStringLiteral("window/language");
const QString kRecentKey = QStringLiteral("files/recent");

QString SettingsPathIn(const QString& dir)
{
    // An empty folder yields an empty path, not a bare file name.
    return dir.isEmpty() ? QString() : QDir(dir).filePath(QStringLiteral("quillmark.conf"));
}

QString SettingsPath()
{
    return SettingsPathIn(Settings::ConfigDir());
}

} // namespace

Settings::Settings()
    : Settings(SettingsPath())
{
}

Settings::Settings(const QString& path)
    : settings_(path, QSettings::IniFormat)
{
}

QString Settings::FileIn(const QString& configDir)
{
    return SettingsPathIn(configDir);
}

QString Settings::ConfigDir()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // No config location leaves the folder empty rather than a relative "quillmark".
    return config.isEmpty() ? QString() : QDir(config).filePath(QStringLiteral("quillmark"));
}

TextMode Settings::Text() const
{
    // Only the exact stored text "original" selects Original; a missing key or any other text
    // reads as Simplified.
    return settings_.value(kTextKey).toString() == QLatin1String("original") ? TextMode::Original
                                                                            : TextMode::Simplified;
}

void Settings::SetText(TextMode mode)
{
    settings_.setValue(kTextKey, mode == TextMode::Original ? QStringLiteral("original") : QStringLiteral("simplified"));
}

QString Settings::Language() const
{
    const QString language = settings_.value(kLanguageKey).toString();
    // A stored value outside this list, such as a hand-edited "fr", reads as "", so the window
    // follows the system.
    static const QStringList known{QStringLiteral("zh_CN"), QStringLiteral("zh_TW"), QStringLiteral("en"),
                                   QStringLiteral("ja")};
    return known.contains(language) ? language : QString();
}

void Settings::SetLanguage(const QString& language)
{
    // Empty clears the key instead of storing an empty string.
    if (language.isEmpty())
        settings_.remove(kLanguageKey);
    else
        settings_.setValue(kLanguageKey, language);
}

QStringList Settings::RecentFiles() const
{
    // Reading cleans the stored list: empty entries and repeats go and at most kRecentFiles
    // remain, whatever the file holds.
    QStringList files = settings_.value(kRecentKey).toStringList();
    files.removeAll(QString());
    files.removeDuplicates();
    return files.mid(0, kRecentFiles);
}

void Settings::AddRecentFile(const QString& path)
{
    if (path.isEmpty())
        return;
    // Absolute paths let one file reached by different relative paths match its earlier entry;
    // removing then prepending moves it to the front, so [a, b, c] plus b gives [b, a, c].
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList files = RecentFiles();
    files.removeAll(absolute);
    files.prepend(absolute);
    settings_.setValue(kRecentKey, files.mid(0, kRecentFiles));
}

bool Settings::Sync()
{
    settings_.sync();
    // sync writes pending changes; the status tells whether that failed.
    return settings_.status() == QSettings::NoError;
}
