// SPDX-License-Identifier: GPL-3.0-or-later
// Settings > Language: which language the window speaks from the next start.
#include "TForm_Main.h"

#include "i18n/Language.h"
#include "platform/Settings.h"
#include "ui_TForm_Main.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace {

// objectName names the menu action, and language is the code stored in the settings and compared
// with them.
struct LanguageEntry {
    const char* objectName;
    const char* language; // "" follows the system
};

// Each language is named in itself, so that a player lost in a foreign window finds their own.
constexpr LanguageEntry kLanguageEntries[] = {
    {"Menu_LanguageSystem", ""},
    {"Menu_LanguageZhCN", "zh_CN"},
    {"Menu_LanguageZhTW", "zh_TW"},
    {"Menu_LanguageEn", "en"},
    {"Menu_LanguageJa", "ja"},
};

// Any code other than the first three gets the Japanese name. It is only called with the non-empty
// codes of kLanguageEntries, where the one left is "ja".
QString OwnName(const QString& language)
{
    if (language == u"zh_CN")
        return QStringLiteral("简体中文");
    if (language == u"zh_TW")
        return QStringLiteral("繁體中文");
    if (language == u"en")
        return QStringLiteral("English");
    return QStringLiteral("日本語");
}

} // namespace

void TForm_Main::SetUpLanguageMenu()
{
    // The Settings menu goes just before the About menu. Inside it, one checkable action per entry
    // shares an exclusive group and is ticked when its code equals the stored language.
    auto* settingsMenu = new QMenu(tr("设置(&S)"), ui_->MainMenu);
    settingsMenu->setObjectName(QStringLiteral("Menu_Settings"));
    ui_->MainMenu->insertMenu(ui_->Menu_About->menuAction(), settingsMenu);
    QMenu* languageMenu = settingsMenu->addMenu(tr("语言(&L)"));
    languageMenu->setObjectName(QStringLiteral("Menu_Language"));

    const QString chosen = settings_->Language();
    auto* group = new QActionGroup(languageMenu);
    group->setExclusive(true);
    for (const LanguageEntry& entry : kLanguageEntries) {
        const QString language = QString::fromLatin1(entry.language);
        QAction* action = languageMenu->addAction(language.isEmpty() ? tr("跟随系统") : OwnName(language));
        action->setObjectName(QString::fromLatin1(entry.objectName));
        action->setCheckable(true);
        action->setChecked(language == chosen);
        group->addAction(action);
        // The follow-the-system entry comes first, so the separator sets it apart from the named
        // languages.
        if (language.isEmpty())
            languageMenu->addSeparator();
        // The code is captured by value for each action. After the click is handled, every tick is
        // set again by comparing each action's data with the stored language.
        connect(action, &QAction::triggered, this, [this, group, language] {
            Run([&] { Menu_LanguageClick(language); });
            // The tick stays on what is remembered, also when remembering failed.
            const QString remembered = settings_->Language();
            for (QAction* each : group->actions())
                each->setChecked(each->data().toString() == remembered);
        });
        // The data is set before any trigger can happen, so the tick comparison above always finds
        // it.
        action->setData(language);
    }
}

void TForm_Main::Menu_LanguageClick(const QString& language)
{
    const QString before = settings_->Language();
    // Choosing the stored language again changes nothing and shows no message.
    if (before == language)
        return;
    settings_->SetLanguage(language);
    // If writing the settings fails, the earlier language is put back, so the settings in memory
    // do not differ from those on disk.
    if (!settings_->Sync()) {
        settings_->SetLanguage(before);
        prompts_.ShowMessage(this, tr("无法保存设置：设置文件夹“%1”无法写入。语言没有改变。").arg(env_.configDir));
        return;
    }
    // The new language takes effect only after a restart.
    prompts_.ShowMessage(this, tr("界面语言将在重新启动 Quillmark 之后改变。"));
}
