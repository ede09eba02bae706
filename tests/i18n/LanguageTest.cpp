// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/Language.h"
#include "support/TsFile.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// The languages that ship a translation file. zh_CN is not listed because it is the source
// language, and the tests below expect that loading it fails and that every .ts file names it as
// the source.
const QStringList kTranslated{QStringLiteral("zh_TW"), QStringLiteral("en"), QStringLiteral("ja")};

QString TsPath(const QString& language)
{
    // QM_TRANSLATIONS_DIR must be a string literal, since it is joined to the pattern at compile
    // time. For "ja" the result is that directory followed by /quillmark_ja.ts.
    return QStringLiteral(QM_TRANSLATIONS_DIR "/quillmark_%1.ts").arg(language);
}

TEST(Language, EveryTranslationLoadsFromTheProgramAndTheSourceNeedsNone)
{
    for (const QString& language : kTranslated) {
        QTranslator translator;
        // A true result alone could come from loading the wrong file, so the next check also
        // compares the language that the loaded translator reports with the code that was asked
        // for.
        EXPECT_TRUE(LoadTranslation(translator, language)) << language.toStdString();
        EXPECT_EQ(translator.language(), language) << "the .qm of " << language.toStdString();
    }
    QTranslator none;
    // The source language and an unsupported one both report false. They can share one translator
    // because nothing is ever loaded into it.
    EXPECT_FALSE(LoadTranslation(none, QStringLiteral("zh_CN")));
    EXPECT_FALSE(LoadTranslation(none, QStringLiteral("fr")));
}

TEST(Language, TheSystemLocaleChoosesTheLanguage)
{
    const struct {
        QStringList uiLanguages;
        const char* language;
    } cases[] = {
        {{"zh-CN"}, "zh_CN"},
        {{"zh"}, "zh_CN"},
        {{"zh-Hans-SG"}, "zh_CN"},
        {{"zh-TW"}, "zh_TW"},
        {{"zh_HK"}, "zh_TW"},
        {{"zh-Hant"}, "zh_TW"},
        {{"zh-Hant-CN"}, "zh_TW"},
        {{"zh-Hans-HK"}, "zh_CN"},      // the script wins over the region
        {{"en-US"}, "en"},
        {{"en"}, "en"},
        {{"ja-JP"}, "ja"},
        {{"fr-FR"}, "zh_CN"},
        {{}, "zh_CN"},
        {{"fr-FR", "en-GB"}, "en"},      // the first language the program speaks decides
        {{"ja-JP", "zh-TW"}, "ja"},
        {{"english"}, "zh_CN"},          // a name that only starts like a language is none
    };
    // The case's locale list, joined with commas, names the failing case in the output. The empty
    // list appears as an empty string.
    for (const auto& c : cases)
        EXPECT_EQ(LanguageOfLocale(c.uiLanguages), QString::fromLatin1(c.language)) << c.uiLanguages.join(',').toStdString();
}

TEST(Language, TheSettingOverridesTheSystemUnlessItIsEmptyOrUnknown)
{
    const QStringList english{QStringLiteral("en-US")};
    EXPECT_EQ(ChooseLanguage(QStringLiteral("ja"), english), "ja");
    EXPECT_EQ(ChooseLanguage(QStringLiteral("zh_CN"), english), "zh_CN");
    // An empty setting and an unknown one both fall back to the system locale, which for en-US
    // resolves to "en".
    EXPECT_EQ(ChooseLanguage(QString(), english), "en");
    EXPECT_EQ(ChooseLanguage(QStringLiteral("klingon"), english), "en");
}

TEST(Language, AnAppLanguageSetsTheLocaleAndLeavesNoTranslatorBehind)
{
    // The probe is read before any AppLanguage exists. The later lookup with the same context and
    // text therefore shows whether the destructor removed its translator.
    const QString probe = QCoreApplication::translate("Fields", "武力");
    {
        const AppLanguage language(QStringLiteral("ja"));
        EXPECT_EQ(QLocale().language(), QLocale::Japanese);
    }
    EXPECT_EQ(QCoreApplication::translate("Fields", "武力"), probe);
    // The constructor changed the process-wide default locale. The test resets it to C so that
    // later tests in the same binary do not start in Japanese.
    QLocale::setDefault(QLocale::c());
}

TEST(Language, EveryLanguageReadsTheSourceTextAndItsTranslations)
{
    const QStringList texts = TextInEveryLanguage("Fields", "武力");
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_EQ(texts.front(), "武力");
    // Building a set collapses repeats, so equal sizes mean that no language yields a text already
    // in the list.
    EXPECT_EQ(texts.size(), QSet<QString>(texts.begin(), texts.end()).size()) << "no text twice";
}

// A translation that drops or adds a %n would show a wrong or a raw message.
TEST(Translations, EveryFinishedTranslationKeepsThePlaceholdersOfItsSource)
{
    // The pattern is static so it is compiled once. The capture holds only the digits, so "%12"
    // yields "12".
    static const QRegularExpression placeholder(QStringLiteral("%(\\d+)"));
    // The placeholders are compared as sets, so order and repetition do not count: "%1 of %2" and
    // "%2, %1, %1" both give {1, 2}.
    auto numbers = [](const QString& text) {
        QSet<QString> found;
        for (auto it = placeholder.globalMatch(text); it.hasNext();)
            found << it.next().captured(1);
        return found;
    };
    for (const QString& language : kTranslated) {
        QString error;
        const std::vector<TsMessage> messages = ReadTsFile(TsPath(language), &error);
        // ASSERT ends the whole test at the first unreadable or empty file, so the languages after
        // it are not checked.
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        ASSERT_FALSE(messages.empty()) << language.toStdString();
        int unfinished = 0;
        for (const TsMessage& m : messages) {
            // Unfinished messages are counted and skipped rather than compared.
            if (m.unfinished) {
                ++unfinished;
                continue;
            }
            EXPECT_EQ(numbers(m.translation), numbers(m.source))
                << language.toStdString() << " [" << m.context.toStdString() << "] " << m.source.toStdString()
                << " → " << m.translation.toStdString();
        }
        // This only prints to stdout. Unfinished messages never fail the test.
        if (unfinished > 0)
            std::printf("%s: %d of %zu messages unfinished, not checked\n", language.toUtf8().constData(), unfinished,
                        messages.size());
    }
}

// The .ts files name their languages, so lrelease and Linguist treat them right.
TEST(Translations, EveryFileNamesItsLanguageAndTheSource)
{
    for (const QString& language : kTranslated) {
        QFile file(TsPath(language));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << language.toStdString();
        QXmlStreamReader xml(&file);
        // Only the root element is read. Its language and sourcelanguage attributes are compared;
        // the messages themselves are not.
        ASSERT_TRUE(xml.readNextStartElement());
        EXPECT_EQ(xml.name(), u"TS");
        EXPECT_EQ(xml.attributes().value("language"), language);
        EXPECT_EQ(xml.attributes().value("sourcelanguage"), u"zh_CN");
    }
}

} // namespace
