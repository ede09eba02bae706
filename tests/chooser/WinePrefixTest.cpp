// SPDX-License-Identifier: GPL-3.0-or-later
#include "installdir/ArchivePaths.h"
#include "chooser/ResolveInstallDir.h"
#include "installdir/WinePrefixes.h"
#include "widgets/RecordingPrompts.h"
#include "platform/WineRegistry.h"

#include "chooser/ChooserFixtures.h"

#include <QTemporaryDir>

namespace {

// A Wine prefix as the game's installer leaves it, with the archives in upper case as on the
// game's disc; the registry value with and without a trailing backslash.
TEST(WinePrefix, KeyResolvesToTheArchivesWithoutAnyDialog)
{
    // Two spellings of the value, with backslashes doubled as user.reg stores them: mixed case,
    // and lower case with a trailing backslash. Both must reach the same archives.
    for (const QByteArray value : {R"(C:\\Program Files\\Koei\\San10)", R"(c:\\program files\\koei\\san10\\)"}) {
        SCOPED_TRACE(value.toStdString());
        QTemporaryDir prefix;
        QTemporaryDir iniDir;
        // The user.reg has the header, a comment, the key with its timestamp and a #time line, as
        // Wine writes it.
        WriteFile(prefix.filePath("user.reg"), "WINE REGISTRY Version 2\n"
                                               ";; All keys relative to \\\\User\\\\S-1-5-21-0-0-0-1000\n\n"
                                               "[Software\\\\Koei\\\\San10\\\\Install] 1700000000\n"
                                               "#time=1da0000000000000\n"
                                               "\"InstallInfo\"=\"" + value + "\"\n");
        // The folders and archives carry the disc's upper-case names.
        const QString game = prefix.filePath("drive_c/Program Files/Koei/San10/");
        WriteFile(game + "GRP/GRPFACES.S10", "faces");
        WriteFile(game + "GRP/GRPAFACE.S10", "aface");
        // dosdevices/c: is a relative link to ../drive_c, as Wine lays a prefix out; the expected
        // paths run through that link.
        ASSERT_TRUE(QDir(prefix.path()).mkdir("dosdevices"));
        ASSERT_TRUE(QFile::link("../drive_c", prefix.filePath("dosdevices/c:")));

        WineRegistry registry(prefix.path());
        RecordingPrompts prompts;
        ModalDriver noChooser;
        const ArchivePaths paths =
            ArchivePathsFor(ResolveInstallDir(nullptr, {registry, prompts, iniDir.path(), noChooser.Show()}));

        const QString viaC = prefix.filePath("dosdevices/c:/Program Files/Koei/San10/GRP/");
        EXPECT_EQ(paths, (ArchivePaths{viaC + "GRPFACES.S10", viaC + "GRPAFACE.S10"}));
        EXPECT_EQ(ReadFile(paths.faceFile), "faces");
        EXPECT_EQ(ReadFile(paths.addFaceFile), "aface");
        EXPECT_EQ(noChooser.shown, 0);
        EXPECT_TRUE(prompts.shown.empty());
        // The registry answered, so nothing is written to the program folder.
        EXPECT_TRUE(QDir(iniDir.path()).isEmpty()) << "tessovar.ini is not touched";
    }
}

// A prefix moved to where Lutris keeps it, whose dosdevices was lost on the way: found with no
// chooser, the archives read from drive_c.
TEST(WinePrefix, ALutrisPrefixWithoutItsCLinkIsFoundWithoutTheChooser)
{
    QTemporaryDir home;
    QTemporaryDir iniDir;
    // This prefix has a user.reg and a drive_c but no dosdevices folder.
    const QString prefix = home.filePath("Games/sangokushi-10");
    WriteFile(prefix + "/user.reg", "WINE REGISTRY Version 2\n\n[Software\\\\Koei\\\\San10\\\\Install] 1\n"
                                    "\"InstallInfo\"=\"C:\\\\Koei\\\\San10\"\n");
    WriteFile(prefix + "/drive_c/Koei/San10/grp/grpfaces.s10", "faces");
    // A default .wine prefix without the game's key, which the scan must not pick.
    WriteFile(home.filePath(".wine/user.reg"), "WINE REGISTRY Version 2\n");

    const WineScan scan = ScanWinePrefixes(home.path(), {});
    ASSERT_EQ(scan.gamePrefix, prefix);
    // The registry is read from the prefix the scan chose.
    const std::unique_ptr<Registry> registry = GamePrefixRegistry(scan);
    RecordingPrompts prompts;
    ModalDriver noChooser;
    const ArchivePaths paths =
        ArchivePathsFor(ResolveInstallDir(nullptr, {*registry, prompts, iniDir.path(), noChooser.Show()}));
    // With no dosdevices the path goes through drive_c, and the lower-case names on disk are
    // matched.
    EXPECT_EQ(paths.faceFile, prefix + "/drive_c/Koei/San10/grp/grpfaces.s10");
    EXPECT_EQ(ReadFile(paths.faceFile), "faces");
    EXPECT_EQ(noChooser.shown, 0);
}

} // namespace
