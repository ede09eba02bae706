// SPDX-License-Identifier: GPL-3.0-or-later
#include "installdir/InstallIni.h"
#include "chooser/ResolveInstallDir.h"
#include "widgets/RecordingPrompts.h"

#include "chooser/ChooserFixtures.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>
#include "chooser/InstallDirDialog.h"

#include <optional>

namespace {

using Kind = RegistryValue::Kind;

// The message shown when the registry value exists but is not text.
const QString kUnusable = "三国志X的注册表安装路径无法读取，请手动选择安装目录。";

void Cancel(TForm_InstallDir& dialog)
{
    Button(dialog, "Btn_Cancel")->click();
}

// registry is what the fake registry answers. ini is tessovar.ini's content, nullopt for no file.
// dir and messages are the expected answer and the expected prompts.
struct ResolveCase {
    const char* name;
    RegistryValue registry;
    std::optional<QByteArray> ini;
    ModalDriver::Action chooser; // empty: the chooser must not be shown
    QString dir;
    QStringList messages;
};

void PrintTo(const ResolveCase& c, std::ostream* os)
{
    *os << c.name;
}

class ResolveInstallDirOrder : public testing::TestWithParam<ResolveCase> {};

// The registry decides whenever the key exists: any text value, even an empty one, is the answer,
// and a key without the value gives an empty answer. The ini is read only when the key is missing
// or its value is not text, the latter with a prompt. The chooser opens only when the ini yields
// nothing. The registry is looked up exactly once, and resolving never writes tessovar.ini.
TEST_P(ResolveInstallDirOrder, RegistryThenIniThenChooser)
{
    const ResolveCase& c = GetParam();
    QTemporaryDir iniDir;
    if (c.ini)
        WriteFile(InstallIniPath(iniDir.path()), *c.ini);
    FakeRegistry registry(c.registry);
    RecordingPrompts prompts;
    ModalDriver chooser(c.chooser);

    // The second argument is an InstallDirEnv: the registry, the prompts, the program folder, and
    // the callback that shows the chooser.
    const QString dir = ResolveInstallDir(nullptr, {registry, prompts, iniDir.path(), chooser.Show()});

    EXPECT_EQ(dir, c.dir);
    EXPECT_EQ(chooser.shown, c.chooser ? 1 : 0);
    EXPECT_EQ(prompts.Texts(), c.messages);
    // Each lookup is recorded as the key, a bar, then the value name.
    EXPECT_EQ(registry.lookups, QStringList{"\\Software\\Koei\\San10\\Install|InstallInfo"});
    if (c.ini) {
        EXPECT_EQ(ReadFile(InstallIniPath(iniDir.path())), *c.ini) << "tessovar.ini is only written by OK";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ResolveInstallDirOrder,
    testing::Values(
        ResolveCase{"keyWithValue", {Kind::Text, R"(C:\Koei\San10)"}, "/from/ini", {}, R"(/local/C:\Koei\San10)", {}},
        ResolveCase{"keyWithEmptyValue", {Kind::Text, ""}, "/from/ini", {}, "", {}},
        ResolveCase{"keyWithoutValue", {Kind::NoValue, ""}, std::nullopt, {}, "", {}},
        ResolveCase{"noKeyIniHoldsDir", {Kind::NoKey, ""}, "/from/ini", {}, "/from/ini", {}},
        ResolveCase{"noKeyNoIniCancel", {Kind::NoKey, ""}, std::nullopt, Cancel, "", {}},
        ResolveCase{"noKeyEmptyIniCancel", {Kind::NoKey, ""}, QByteArray(), Cancel, "", {}},
        ResolveCase{"valueNotTextFallsBackToIni", {Kind::NotText, ""}, "/from/ini", {}, "/from/ini", {kUnusable}},
        ResolveCase{"valueNotTextNoIni", {Kind::NotText, ""}, std::nullopt, Cancel, "", {kUnusable}}),
    [](const testing::TestParamInfo<ResolveCase>& info) { return std::string(info.param.name); });

// An OK in the chooser is both returned and written to tessovar.ini beside the program.
TEST(ResolveInstallDir, ChooserAnswerIsUsedAndRemembered)
{
    QTemporaryDir iniDir;
    QTemporaryDir games;
    FakeRegistry registry({Kind::NoKey, {}});
    RecordingPrompts prompts;
    ModalDriver chooser([&](TForm_InstallDir& dialog) {
        SelectDirectory(dialog, games.path());
        Button(dialog, "Btn_Ok")->click();
    });

    EXPECT_EQ(ResolveInstallDir(nullptr, {registry, prompts, iniDir.path(), chooser.Show()}), games.path());
    EXPECT_EQ(chooser.result, QDialog::Accepted);
    EXPECT_EQ(ReadFile(InstallIniPath(iniDir.path())), games.path().toUtf8());
}

// What --print-game-dir reports: start-up's answer without the chooser.
TEST(KnownInstallDir, IsTheRegistryElseTheRememberedDirectoryAndNeverAsks)
{
    // Here an empty beside or config means no file is written at all, not an empty one.
    const struct {
        const char* name;
        RegistryValue registry;
        QByteArray beside, config; // tessovar.ini contents; empty: none
        QString dir;
    } cases[] = {
        {"key", {Kind::Text, "C:\\Koei"}, "/beside", "/config", "/local/C:\\Koei"},
        {"beside the program", {Kind::NoKey, ""}, "/beside", "/config", "/beside"},
        {"config folder", {Kind::NoKey, ""}, "", "/config", "/config"},
        {"nothing", {Kind::NoKey, ""}, "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir iniDir;
        QTemporaryDir configDir;
        if (!c.beside.isEmpty())
            WriteFile(InstallIniPath(iniDir.path()), c.beside);
        if (!c.config.isEmpty())
            WriteFile(InstallIniPath(configDir.path()), c.config);
        FakeRegistry registry(c.registry);
        RecordingPrompts prompts;
        ModalDriver noChooser;
        InstallDirEnv env{registry, prompts, iniDir.path(), noChooser.Show()};
        // configDir is set on its own, so the config folder is the test's and not the user's.
        env.configDir = configDir.path();
        EXPECT_EQ(KnownInstallDir(env), c.dir);
        EXPECT_EQ(noChooser.shown, 0);
        EXPECT_TRUE(prompts.shown.empty());
    }
}

// ChooseInstallDir opens the chooser even when the registry and the ini both hold an answer. The
// title bar and Cancel give nullopt. OK with nothing selected gives an empty QString, which is not
// nullopt. The registry is never consulted.
TEST(ChooseInstallDir, IsAlwaysShownAndOnlyOkGivesAnAnswer)
{
    QTemporaryDir iniDir;
    WriteFile(InstallIniPath(iniDir.path()), "/from/ini");
    FakeRegistry registry({Kind::Text, "C:\\Koei"});
    RecordingPrompts prompts;
    const std::pair<const char*, std::function<void(TForm_InstallDir&)>> cancels[] = {
        {"title_bar", [](TForm_InstallDir& dialog) { dialog.close(); }},
        {"cancel_button", [](TForm_InstallDir& dialog) { dialog.Btn_Cancel->click(); }},
    };
    for (const auto& [name, cancel] : cancels) {
        SCOPED_TRACE(name);
        ModalDriver chooser(cancel);
        EXPECT_EQ(ChooseInstallDir(nullptr, {registry, prompts, iniDir.path(), chooser.Show()}), std::nullopt);
        EXPECT_EQ(chooser.shown, 1);
    }
    ModalDriver emptyChoice([](TForm_InstallDir& dialog) {
        dialog.ShellTreeView_InstallDir->selectionModel()->clearSelection();
        dialog.Btn_Ok->click();
    });
    EXPECT_EQ(ChooseInstallDir(nullptr, {registry, prompts, iniDir.path(), emptyChoice.Show()}), QString());
    EXPECT_TRUE(registry.lookups.isEmpty()) << "the command does not consult the registry";
}

} // namespace
