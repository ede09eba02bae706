// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace {

// One translator per carried language, loaded once, for TextInEveryLanguage.
const std::vector<std::unique_ptr<QTranslator>>& CarriedTranslations()
{
    // Built on first use and kept for the program's life. LoadTranslation refuses the source
    // language, so zh_CN never gets a translator. A carried language whose file fails to load is
    // dropped, so the vector holds at most three translators.
    static const std::vector<std::unique_ptr<QTranslator>> translations = [] {
        std::vector<std::unique_ptr<QTranslator>> loaded;
        for (const QString& language : WindowLanguages()) {
            auto translator = std::make_unique<QTranslator>();
            if (LoadTranslation(*translator, language))
                loaded.push_back(std::move(translator));
        }
        return loaded;
    }();
    return translations;
}

} // namespace

// ChooseLanguage accepts a setting only when it matches one of these names exactly, with the same
// letter case.
QStringList WindowLanguages()
{
    return {kSourceLanguage, QStringLiteral("zh_TW"), QStringLiteral("en"), QStringLiteral("ja")};
}

// Each UI name is normalised before matching. For example "zh-Hant-HK" becomes "zh_hant_hk",
// splits into zh, hant and hk, and yields zh_TW. "zh-Hans-TW" yields zh_CN, because "hans" is
// tested before any region. Names like "fr-FR" are skipped, and an empty or unmatched list falls
// back to the source language.
QString LanguageOfLocale(const QStringList& uiLanguages)
{
    // The loop variable is taken by value because the separator replacement alters it.
    for (QString name : uiLanguages) {
        name.replace(u'-', u'_');
        const QString lower = name.toLower();
        // Requiring "zh" exactly or a "zh_" prefix keeps longer codes that merely begin with "zh"
        // from counting as Chinese.
        if (lower == u"zh" || lower.startsWith(u"zh_")) {
            const QStringList parts = lower.split(u'_');
            if (parts.contains(u"hans"))
                return kSourceLanguage;
            if (parts.contains(u"hant") || parts.contains(u"tw") || parts.contains(u"hk") || parts.contains(u"mo"))
                return QStringLiteral("zh_TW");
            return kSourceLanguage;
        }
        if (lower == u"en" || lower.startsWith(u"en_"))
            return QStringLiteral("en");
        if (lower == u"ja" || lower.startsWith(u"ja_"))
            return QStringLiteral("ja");
    }
    return kSourceLanguage;
}

QString ChooseLanguage(const QString& setting, const QStringList& uiLanguages)
{
    // An empty setting, or one that names no carried language, falls back to the system's UI
    // languages.
    return WindowLanguages().contains(setting) ? setting : LanguageOfLocale(uiLanguages);
}

QLocale LocaleOf(const QString& language)
{
    if (language == u"zh_TW")
        return QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::Taiwan);
    if (language == u"en")
        return QLocale(QLocale::English, QLocale::UnitedStates);
    if (language == u"ja")
        return QLocale(QLocale::Japanese, QLocale::Japan);
    // zh_CN and any unrecognised name both end here.
    return QLocale(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China);
}

bool LoadTranslation(QTranslator& translator, const QString& language)
{
    if (language == kSourceLanguage || !WindowLanguages().contains(language))
        return false;
    // Only a carried, non-source language reaches the load; the file comes from the program's
    // resources.
    return translator.load(QStringLiteral(":/i18n/quillmark_%1.qm").arg(language));
}

bool LoadQtTranslation(QTranslator& translator, const QString& language)
{
    // Unlike LoadTranslation, this does no filtering, so the source language is tried as well.
    return translator.load(QStringLiteral("qtbase_%1").arg(language), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

AppLanguage::AppLanguage(const QString& language, bool qtTexts)
    : language_(language)
{
    // The default locale is set even when neither translator loads.
    QLocale::setDefault(LocaleOf(language));
    // The installed flags let the destructor remove only what was actually installed, in the
    // reverse order of installation.
    if (LoadTranslation(own_, language))
        ownInstalled_ = QCoreApplication::installTranslator(&own_);
    if (qtTexts && LoadQtTranslation(qt_, language))
        qtInstalled_ = QCoreApplication::installTranslator(&qt_);
}

AppLanguage::~AppLanguage()
{
    if (qtInstalled_)
        QCoreApplication::removeTranslator(&qt_);
    if (ownInstalled_)
        QCoreApplication::removeTranslator(&own_);
}

// The carried translators are queried directly, so the result does not depend on the installed
// language. An empty translation means the text is missing, and it is skipped. A translation equal
// to the source or to an earlier language is added only once.
QStringList TextInEveryLanguage(const char* context, const char* source)
{
    QStringList texts{QString::fromUtf8(source)};
    for (const auto& translator : CarriedTranslations()) {
        const QString text = translator->translate(context, source);
        if (!text.isEmpty() && !texts.contains(text))
            texts << text;
    }
    return texts;
}
