// SPDX-License-Identifier: GPL-3.0-or-later
// set on several officers at once, as a script runs the program: ranges and lists of officers,
// numbers raised and lowered, skills given and taken, all officers or none.
#include "support/FileBytes.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// Offsets written out by hand, independent of the program's layout table.
constexpr int kWuli = 0x18;
constexpr int kZhili = 0x1A;
// Six skill bytes start here, each holding bits. The tests rely on 商业 being bit 0x02 and 农业 bit
// 0x01 of the first byte, and on 医者 being 0x01 and 仙人 0x02 of the sixth byte.
constexpr int kSkills = 0x2F;

// Every officer with 武力 50 + slot, 智力 5 and 商业 as its one skill; relations none.
QByteArray Fixture()
{
    QByteArray file(kFileSize, '\0');
    for (int slot = 0; slot < 110; ++slot) {
        // 0xFFFF in the relation words (父亲 母亲 配偶 相性) is the "none" the existing comment names.
        for (int offset : {0x02, 0x04, 0x06, 0x40})
            PutU16(file, At(slot, offset), 0xFFFF);
        file[At(slot, 0x47)] = static_cast<char>(0xFF); // no type: the save writes no 登录 byte
        // 武力 differs for each slot, for example slot 109 gets 159, so a write to the wrong officer
        // shows in the byte comparison.
        PutU16(file, At(slot, kWuli), 50 + slot);
        PutU16(file, At(slot, kZhili), 5);
        file[At(slot, kSkills)] = 0x02; // 商业
    }
    return file;
}

// Each test gets a fresh temporary directory holding a new copy of the fixture file.
class SetSeveral : public ::testing::Test {
protected:
    struct Result {
        int exitCode;
        QString out, err;
    };

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("TPERSON.S10");
        Write(path, Fixture());
    }

    Result Run(QStringList args)
    {
        // The file path goes right after the command word, so callers write {"set", officers,
        // ...}.
        args.insert(1, path);
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Display and locale variables are removed so the program runs without a display and in
        // its default language. HOME and XDG_STATE_HOME point into the test's directory, so
        // anything kept under them stays there.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANG", "LC_ALL", "XDG_RUNTIME_DIR"})
            env.remove(name);
        env.insert("HOME", dir.path());
        env.insert("XDG_STATE_HOME", dir.filePath("state"));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(QUILLMARK_CLI_EXE), args);
        EXPECT_TRUE(process.waitForFinished(30000));
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
    }

    QTemporaryDir dir;
    QString path;
};

TEST_F(SetSeveral, RangesAndListsRaiseLowerAndGiveOrTakeSkillsInOneSave)
{
    // Officer n is slot n - 650. The list mixes a range, full-width digits and a full-width comma,
    // and names slots 0-3, 50 and 109, six in all. 武力 +5 turns 50 + slot into 55 + slot, and the
    // full-width minus takes 智力 from 5 to 0. 商业=0 clears bit 0x02 while 农业 sets 0x01, so the first
    // skill byte goes from 0x02 to 0x01.
    const Result set = Run({"set", "650-653,７００，759", "武力=+5", "智力=－5", "技能=+农业,医者", "商业=0"});
    ASSERT_EQ(set.exitCode, 0) << set.err.toStdString();
    EXPECT_TRUE(set.err.startsWith(QStringLiteral("已修改 6 名武将。\n"))) << set.err.toStdString();

    QByteArray expected = Fixture();
    for (int slot : {0, 1, 2, 3, 50, 109}) {
        PutU16(expected, At(slot, kWuli), 55 + slot);
        PutU16(expected, At(slot, kZhili), 0);
        expected[At(slot, kSkills)] = 0x01;         // 农业 given, 商业 taken
        expected[At(slot, kSkills) + 5] = 0x01;     // 医者
    }
    EXPECT_EQ(Bytes(path), expected) << "the officers named, and nothing else";
    // One backup holds the file as it was before this command.
    EXPECT_EQ(Bytes(path + ".bak"), Fixture());

    // Taking skills, and exactly these.
    ASSERT_EQ(Run({"set", "650,651", "技能=-医者"}).exitCode, 0);
    // A skill list with no sign replaces the whole set, so slots 2 and 3 end with only 仙人 (0x02 in
    // the sixth byte).
    ASSERT_EQ(Run({"set", "652-653", "技能=仙人"}).exitCode, 0);
    const QByteArray after = Bytes(path);
    // Slot 0 lost 医者 and kept 农业.
    EXPECT_EQ(after.mid(At(0, kSkills), 6), QByteArray("\x01\0\0\0\0\0", 6));
    EXPECT_EQ(after.mid(At(3, kSkills), 6), QByteArray("\0\0\0\0\0\x02", 6));
    EXPECT_EQ(after.mid(At(50, kSkills), 6), QByteArray("\x01\0\0\0\0\x01", 6)) << "700 was not named";
}

TEST_F(SetSeveral, OneOfficerPastTheRangeStopsAllAndIsNamed)
{
    QByteArray file = Fixture();
    // Slot 4 is officer 654. Its 65534 plus 5 passes 65535, so the whole range is refused even
    // though the other nine would fit.
    PutU16(file, At(4, kWuli), 65534);
    Write(path, file);
    const Result refused = Run({"set", "650-659", "武力=+5"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.startsWith(QStringLiteral("654 新武将5的武力是 65534，加上 5 就是 65539"))) << refused.err.toStdString();
    EXPECT_TRUE(refused.err.endsWith(QStringLiteral("什么也没有改动。\n")));
    // A refusal leaves the file untouched and makes no backup.
    EXPECT_EQ(Bytes(path), file);
    EXPECT_FALSE(QFile::exists(path + ".bak"));
}

TEST_F(SetSeveral, WhatNamesNoOfficersOrCannotBeSetOnSeveralIsAUsageError)
{
    // Each of these exits 2 and leaves the file as the fixture wrote it. Below, an unknown skill
    // name exits 1 instead, because its line is well formed.
    const struct {
        const char* name;
        QStringList args;
    } cases[] = {
        {"a range past the last officer", {"set", "750-760", "武力=1"}},
        {"a range backwards", {"set", "659-650", "武力=1"}},
        {"an empty item", {"set", "650,,651", "武力=1"}},
        {"a text for several officers", {"set", "650-651", "姓=张"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Result result = Run(c.args);
        EXPECT_EQ(result.exitCode, 2) << result.err.toStdString();
        EXPECT_EQ(Bytes(path), Fixture());
    }
    const Result badSkill = Run({"set", "650-651", "技能=+飞行"});
    EXPECT_EQ(badSkill.exitCode, 1);
    EXPECT_TRUE(badSkill.err.startsWith(QStringLiteral("技能：没有名为“飞行”的技能。"))) << badSkill.err.toStdString();
}

} // namespace
