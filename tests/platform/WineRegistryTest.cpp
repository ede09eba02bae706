// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WineRegistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Kind = RegistryValue::Kind;

// Callers pass the key with single backslashes and an optional leading one. user.reg stores it
// without the leading backslash and with each backslash doubled, and the keyCase case shows that
// names match regardless of case.
const char* const kKey = "\\Software\\Koei\\San10\\Install";

// A user.reg as Wine writes it, with the given lines as the body of the game's key.
QByteArray UserReg(const QByteArray& values)
{
    // The game's key is followed by a later [Software\\Wine] section holding another quoted value.
    // A parser that read past the next section header would pick up values that are not the key's.
    return "WINE REGISTRY Version 2\n"
           ";; All keys relative to \\\\User\\\\S-1-5-21-0-0-0-1000\n"
           "\n"
           "#arch=win32\n"
           "\n"
           "[Software\\\\Koei\\\\San10] 1700000000\n"
           "#time=1da0000000000000\n"
           "\n"
           "[Software\\\\Koei\\\\San10\\\\Install] 1700000000\n"
           "#time=1da0000000000000\n"
           + values +
           "\n"
           "[Software\\\\Wine] 1700000000\n"
           "\"Version\"=\"win10\"\n";
}

// One parse case: the name that labels the generated test, the raw user.reg bytes, and the kind
// and text FindWineRegValue must return.
struct ParseCase {
    const char* name;
    QByteArray file;
    Kind kind;
    QString text;
};

// With this, gtest names a failing case by its name instead of dumping the whole file bytes.
void PrintTo(const ParseCase& c, std::ostream* os)
{
    *os << c.name;
}

class WineRegParse : public testing::TestWithParam<ParseCase> {};

TEST_P(WineRegParse, FindsTheValue)
{
    const ParseCase& c = GetParam();
    // FindWineRegValue parses bytes held in memory, so these cases need no file on disk.
    const RegistryValue value = FindWineRegValue(c.file, kKey, "InstallInfo");
    // The kinds tell outcomes apart. Text is a readable string, including str(2) unexpanded and
    // hex(1) UTF-16LE joined across a backslash line break. NotText covers other types or
    // malformed data, NoValue means the key exists without the name, and NoKey means the key, a
    // valid version 2 header or the whole file is missing.
    EXPECT_EQ(value.kind, c.kind);
    EXPECT_EQ(value.text, c.text);
}

// Escapes in these cases: \" and \\, C control escapes, and octal of at most three digits, so
// \1010 is A then 0. \x takes up to four hex digits as one UTF-16 unit, so caf\xe9! stops at the
// !, and two surrogate halves join into one character. \x with no digits leaves a plain x, raw
// UTF-8 bytes decode, \0 ends the string, and of two definitions the later one wins.
INSTANTIATE_TEST_SUITE_P(
    Cases, WineRegParse,
    testing::Values(
        ParseCase{"plain", UserReg(R"("InstallInfo"="C:\\Koei\\San10")"), Kind::Text, R"(C:\Koei\San10)"},
        ParseCase{"quoteAndBackslash", UserReg(R"("InstallInfo"="a\"b\\c\"")"), Kind::Text, R"(a"b\c")"},
        ParseCase{"controlEscapes", UserReg(R"("InstallInfo"="a\tb\nc\rd\ae")"), Kind::Text,
                  QStringLiteral("a\tb\nc\rd\ae")},
        ParseCase{"octal", UserReg(R"("InstallInfo"="\101\1010")"), Kind::Text, "AA0"},
        ParseCase{"hexUnits", UserReg(R"("InstallInfo"="D:\\\x4e09\x56fd\x5fd7X")"), Kind::Text,
                  QStringLiteral(u"D:\\三国志X")},
        ParseCase{"hexShortBeforeNonHex", UserReg(R"("InstallInfo"="caf\xe9!")"), Kind::Text, QStringLiteral(u"café!")},
        ParseCase{"hexSurrogatePair", UserReg(R"("InstallInfo"="\xd840\xdc0b")"), Kind::Text, QStringLiteral(u"\U0002000B")},
        ParseCase{"hexWithoutDigits", UserReg(R"("InstallInfo"="a\xz")"), Kind::Text, "axz"},
        ParseCase{"rawUtf8", UserReg("\"InstallInfo\"=\"D:\\\\\xe4\xb8\x89\xe5\x9b\xbd\""), Kind::Text,
                  QStringLiteral(u"D:\\三国")},
        ParseCase{"endsAtNul", UserReg(R"("InstallInfo"="ab\0cd")"), Kind::Text, "ab"},
        ParseCase{"valueNameCase", UserReg(R"("INSTALLINFO"="x")"), Kind::Text, "x"},
        ParseCase{"keyCase",
                  "WINE REGISTRY Version 2\n[software\\\\KOEI\\\\san10\\\\install] 1\n\"InstallInfo\"=\"x\"\n", Kind::Text,
                  "x"},
        ParseCase{"crlfLines", "WINE REGISTRY Version 2\r\n[Software\\\\Koei\\\\San10\\\\Install] 1\r\n\"InstallInfo\"=\"x\"\r\n",
                  Kind::Text, "x"},
        ParseCase{"blanksAroundEquals", UserReg(R"("InstallInfo" = "x")"), Kind::Text, "x"},
        ParseCase{"emptyString", UserReg(R"("InstallInfo"="")"), Kind::Text, ""},
        ParseCase{"laterDefinitionWins", UserReg("\"InstallInfo\"=\"old\"\n\"InstallInfo\"=\"new\""), Kind::Text, "new"},
        // REG_EXPAND_SZ is read as a string, unexpanded.
        ParseCase{"expandString", UserReg(R"("InstallInfo"=str(2):"%ProgramFiles%\\Koei")"), Kind::Text,
                  R"(%ProgramFiles%\Koei)"},
        // Wine writes an empty or unterminated REG_SZ in hex, as UTF-16LE bytes.
        ParseCase{"stringInHex", UserReg("\"InstallInfo\"=hex(1):43,00,3a,00,5c,00,\\\n  4b,00,00,00"), Kind::Text,
                  R"(C:\K)"},
        ParseCase{"emptyStringInHex", UserReg(R"("InstallInfo"=hex(1):)"), Kind::Text, ""},
        ParseCase{"multiString", UserReg(R"("InstallInfo"=str(7):"a\0b\0")"), Kind::NotText, ""},
        ParseCase{"dword", UserReg(R"("InstallInfo"=dword:00000001)"), Kind::NotText, ""},
        ParseCase{"binary", UserReg(R"("InstallInfo"=hex:43,00)"), Kind::NotText, ""},
        ParseCase{"qword", UserReg(R"("InstallInfo"=hex(b):01,00,00,00,00,00,00,00)"), Kind::NotText, ""},
        ParseCase{"unterminatedString", UserReg(R"("InstallInfo"="C:\\Koei)"), Kind::NotText, ""},
        ParseCase{"badHex", UserReg(R"("InstallInfo"=hex(1):4g,00)"), Kind::NotText, ""},
        ParseCase{"noValue", UserReg(R"("Other"="x")"), Kind::NoValue, ""},
        ParseCase{"valueOfAnotherKey",
                  "WINE REGISTRY Version 2\n[Software\\\\Koei\\\\San10\\\\Install] 1\n\n"
                  "[Software\\\\Koei\\\\San10\\\\Other] 1\n\"InstallInfo\"=\"x\"\n",
                  Kind::NoValue, ""},
        ParseCase{"subkeyOnly", "WINE REGISTRY Version 2\n[Software\\\\Koei\\\\San10\\\\Install\\\\Sub] 1\n\"InstallInfo\"=\"x\"\n",
                  Kind::NoKey, ""},
        ParseCase{"missingKey", "WINE REGISTRY Version 2\n[Software\\\\Wine] 1\n\"InstallInfo\"=\"x\"\n", Kind::NoKey, ""},
        ParseCase{"missingHeader", "[Software\\\\Koei\\\\San10\\\\Install] 1\n\"InstallInfo\"=\"x\"\n", Kind::NoKey, ""},
        ParseCase{"otherVersion", "WINE REGISTRY Version 1\n[Software\\\\Koei\\\\San10\\\\Install] 1\n\"InstallInfo\"=\"x\"\n",
                  Kind::NoKey, ""},
        ParseCase{"empty", "", Kind::NoKey, ""}),
    [](const testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

// Members are built in declaration order, so prefix exists before registry is constructed from its
// path. Each test gets a fresh, empty prefix directory.
class WineRegistryPrefix : public testing::Test {
protected:
    QTemporaryDir prefix;
    WineRegistry registry{prefix.path()};
};

TEST_F(WineRegistryPrefix, ReadsUserRegOfThePrefix)
{
    // With no user.reg at all, the read reports NoKey, the same as a key absent from the file.
    EXPECT_EQ(registry.ReadValue(kKey, "InstallInfo").kind, Kind::NoKey) << "no user.reg";

    QFile file(prefix.filePath("user.reg"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(UserReg(R"("InstallInfo"="C:\\Koei\\San10")"));
    file.close();
    // The file is written after the first read and is still found, so a missing user.reg is not
    // remembered between calls.
    EXPECT_EQ(registry.ReadValue(kKey, "InstallInfo"), (RegistryValue{Kind::Text, R"(C:\Koei\San10)"}));
    EXPECT_EQ(registry.ReadValue("Software\\Koei\\San10\\Install", "InstallInfo").kind, Kind::Text)
        << "the leading backslash is optional";
}

TEST_F(WineRegistryPrefix, UnreadableUserRegCountsAsMissingKey)
{
    // A directory named user.reg cannot be read as a file, and it yields NoKey rather than an
    // error.
    ASSERT_TRUE(QDir(prefix.path()).mkdir("user.reg"));
    EXPECT_EQ(registry.ReadValue(kKey, "InstallInfo").kind, Kind::NoKey);
}

TEST_F(WineRegistryPrefix, MapsWindowsPathsThroughDosdevices)
{
    // Drive letters map to a lowercase "x:" entry under dosdevices, and backslashes become slashes
    // with a trailing separator kept. F:Koei gets a slash after the colon, while E: alone gets
    // none. Paths without a drive letter, empty ones included, only have their backslashes turned.
    const QString dos = prefix.path() + "/dosdevices/";
    ASSERT_TRUE(QDir().mkpath(dos));
    ASSERT_TRUE(QDir().mkpath(prefix.path() + "/drive_c"));
    // The c: link here works, so C paths keep the dosdevices form. D, E and F have no links and
    // still map under dosdevices.
    ASSERT_TRUE(QFile::link("../drive_c", dos + "c:"));
    const struct {
        QString windows, local;
    } cases[] = {
        {R"(C:\Koei\San10)", dos + "c:/Koei/San10"},
        {R"(c:\Koei\San10\)", dos + "c:/Koei/San10/"},
        {R"(D:\)", dos + "d:/"},
        {"E:", dos + "e:"},
        {R"(F:Koei)", dos + "f:/Koei"},
        {"/opt/games/San10", "/opt/games/San10"},
        {R"(Koei\San10)", "Koei/San10"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(registry.LocalPath(c.windows), c.local) << c.windows.toStdString();
}

// Wine makes drive C of the prefix's drive_c when the link is gone; a link that leads nowhere
// would only hide the game.
TEST_F(WineRegistryPrefix, DriveCWithoutAWorkingLinkIsDriveC)
{
    const QString dos = prefix.path() + "/dosdevices/";
    // With no dosdevices directory at all, drive C resolves straight to the prefix's drive_c.
    EXPECT_EQ(registry.LocalPath(R"(C:\Koei\San10)"), prefix.path() + "/drive_c/Koei/San10") << "no dosdevices";
    ASSERT_TRUE(QDir().mkpath(dos));
    ASSERT_TRUE(QFile::link(prefix.path() + "/gone", dos + "c:"));
    EXPECT_EQ(registry.LocalPath(R"(c:\)"), prefix.path() + "/drive_c/") << "dangling link";
    EXPECT_EQ(registry.LocalPath(R"(D:\Koei)"), dos + "d:/Koei") << "other drives keep their link";
}

TEST(WineRegistryDefaultPrefix, IsWineprefixElseDotWine)
{
    // Both the value and whether WINEPREFIX was set are kept, because the environment is shared by
    // the whole test process.
    const QByteArray saved = qgetenv("WINEPREFIX");
    const bool wasSet = qEnvironmentVariableIsSet("WINEPREFIX");

    qputenv("WINEPREFIX", "/srv/wine/san10");
    EXPECT_EQ(WineRegistry::DefaultPrefix(), "/srv/wine/san10");
    qunsetenv("WINEPREFIX");
    EXPECT_EQ(WineRegistry::DefaultPrefix(), QDir::homePath() + "/.wine");

    // If WINEPREFIX was unset before, it stays unset from the qunsetenv above, so only a set value
    // needs restoring.
    if (wasSet)
        qputenv("WINEPREFIX", saved);
}

} // namespace
