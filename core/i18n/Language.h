// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <memory>
#include <vector>

// The languages the window speaks. Simplified Chinese is the language of the code's own texts,
// so it needs no translation of ours; the others are carried inside the program (":/i18n").

inline const QString kSourceLanguage = QStringLiteral("zh_CN");

// Every language, the source first: "zh_CN", "zh_TW", "en", "ja".
QStringList WindowLanguages();

// The language a system's UI languages (QLocale::uiLanguages, most wanted first) ask for: the
// first that names Chinese, English or Japanese decides; Traditional Chinese is zh_TW, zh_HK
// or zh_Hant; anything else is Simplified Chinese.
QString LanguageOfLocale(const QStringList& uiLanguages);

// The window's language: `setting` (Settings::Language) when it names one, else the system's.
QString ChooseLanguage(const QString& setting, const QStringList& uiLanguages = QLocale::system().uiLanguages());

// The locale numbers and dates take in a language.
QLocale LocaleOf(const QString& language);

// Loads our translation of `language` from the resources; false for the source language, which
// has none, and for a language the program does not carry.
bool LoadTranslation(QTranslator& translator, const QString& language);

// Loads Qt's own texts (the buttons of message boxes and file dialogs) in `language` from
// Qt's translations folder; false when the system lacks them.
bool LoadQtTranslation(QTranslator& translator, const QString& language);

// A language put into effect for the application: both translators installed (where they
// load) and the default locale set, for as long as it lives.
class AppLanguage {
public:
    // `qtTexts`: also Qt's own texts, for the windows' standard buttons and dialogs; a program
    // without windows shows none of them.
    explicit AppLanguage(const QString& language, bool qtTexts = true);
    ~AppLanguage();
    AppLanguage(const AppLanguage&) = delete;
    AppLanguage& operator=(const AppLanguage&) = delete;

    const QString& language() const { return language_; }

private:
    QString language_;
    QTranslator own_;
    QTranslator qt_;
    bool ownInstalled_ = false;
    bool qtInstalled_ = false;
};

// What one text of ours reads in every language the program carries, the source first, without
// the application's translators: how the exchange file recognises a header of any language.
// A language whose translation lacks the text contributes nothing.
QStringList TextInEveryLanguage(const char* context, const char* source);
