// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/MainWindowFixture.h"

#include "installdir/GamePlaces.h"

#include <QDir>
#include <QLabel>

namespace {

// The window as start-up builds it after finding the game in a Wine prefix.
class OpenPlacesWindowTest : public MainWindowFixture {
protected:
    // The old window is destroyed first, before the environment it was constructed from is
    // replaced. Then a new environment holding the given places, and a new window built on it,
    // take their place.
    void WithGamePlaces(const GamePlaces& places)
    {
        window.reset();
        env = std::make_unique<InstallDirEnv>(InstallDirEnv{registry, prompts, iniDir.path(), chooser});
        env->game = places;
        window = std::make_unique<TForm_Main>(*env);
    }

    // A temporary folder that stands in for the user's home in every GamePlaces built here, so the
    // tests never touch a real home folder.
    QTemporaryDir home;
};

TEST_F(OpenPlacesWindowTest, OpenStartsInTheGamesFolderElseBesideTheLastFileElseAtHome)
{
    const QString tprsn = home.filePath("Games/san10/drive_c/users/player/Documents/Koei/San10/TPrsn");
    // The TPrsn folder must exist on disk before the places are built around it.
    ASSERT_TRUE(QDir().mkpath(tprsn));
    WithGamePlaces({home.path(), home.filePath("Games/san10"), tprsn, {home.filePath("Games/san10/drive_c")}});
    Open(OfficerFile());
    window->Menu_OpenClick();
    // Opening the file and clicking Open each record one prompt, so two entries are expected. Both
    // start in TPrsn, even though a file has been opened in between.
    ASSERT_EQ(prompts.openFilePlaces.size(), 2u);
    EXPECT_EQ(prompts.openFilePlaces[0].startDir, tprsn);
    EXPECT_EQ(prompts.openFilePlaces[1].startDir, tprsn) << "the game's folder even after another file";
    EXPECT_TRUE(prompts.openFilePlaces[0].sidebar.contains(home.filePath("Games/san10/drive_c")));

    // Places with only a home and no game folder. From here on, the start folder falls back to the
    // last opened file, then to home.
    WithGamePlaces({home.path(), {}, {}, {}});
    window->Menu_OpenClick();
    Open(OfficerFile());
    window->Menu_OpenClick();
    // The earlier two entries are followed by three new ones: the click before any file (index 2),
    // the Open itself (3) and the click after it (4).
    ASSERT_EQ(prompts.openFilePlaces.size(), 5u);
    EXPECT_EQ(prompts.openFilePlaces[2].startDir, home.path()) << "no game, no file yet";
    EXPECT_EQ(prompts.openFilePlaces[4].startDir, QFileInfo(OfficerFile()).absolutePath());
}

TEST_F(OpenPlacesWindowTest, TheAboutBoxNamesThePrefix)
{
    WithGamePlaces({home.path(), home.filePath("Games/san10"), {}, {}});
    QString shown;
    // The handler reads the tooltip and closes the dialog, so Menu_HelpClick can return. The guard
    // must stay alive until that call has run.
    const auto watch = WhenModal([&shown](QWidget* modal) {
        shown = modal->findChild<QLabel*>("Label_Prefix")->toolTip();
        modal->close();
    });
    window->Menu_HelpClick();
    // The prefix under the temporary home is shown with the home part written as ~.
    EXPECT_EQ(shown, "Wine 前缀：~/Games/san10");
}

} // namespace
