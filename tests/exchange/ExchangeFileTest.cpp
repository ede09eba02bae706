// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/ExchangeColumns.h"
#include "exchange/ExchangeFile.h"

#include "officers/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <span>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

TEST(ExchangeFileTest, FilesThatAreNotRegularAreRefused)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fifo = dir.filePath("pipe.csv");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString big = dir.filePath("big.csv");
    {
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(5 * 1024 * 1024));
    }
    const std::pair<QString, QString> cases[] = {
        {fifo, "它是一个命名管道（FIFO），不是普通文件。"},
        {"/dev/null", "它是一个设备，不是普通文件。"},
        {dir.path(), "它是一个文件夹，不是普通文件。"},
        {dir.filePath("missing.csv"), "文件或文件夹不存在。请检查它是否被移动、改名或删除。"},
        {big, "它有 5242880 字节，超过了 4194304 字节的上限。"},
    };
    for (const auto& [path, reason] : cases)
        for (const ExchangeFormat* format : ExchangeFormats())
            EXPECT_EQ(ReadExchangeFile(path, *format).errors, QStringList{QStringLiteral("无法导入“%1”：").arg(path) + reason});
    // The command line's reading takes a FIFO (tests/cli), and refuses the rest the same way.
    for (const auto& [path, reason] : std::span(cases).subspan(1))
        EXPECT_EQ(ReadExchangeFileOrPipe(path, CsvExchange()).errors, QStringList{QStringLiteral("无法导入“%1”：").arg(path) + reason});
}

// A pipe is read to its writer's end, within the same limit as a file.
TEST(ExchangeFileTest, APipeIsReadToItsEndWithinTheLimit)
{
    const QByteArray csv = CsvExchange().Write({QStringList(kExchangeColumnCount, QStringLiteral("1"))});
    const struct {
        const char* name;
        QByteArray bytes;
        QStringList errors;
    } cases[] = {
        {"an exchange file", csv, {}},
        {"past the limit", QByteArray(4 * 1024 * 1024 + 1, 'x'), {"无法导入“标准输入”：它超过了 4194304 字节的上限。"}},
    };
    // A writer cut off at the limit gets EPIPE, not a signal that ends the test.
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int ends[2];
        ASSERT_EQ(::pipe(ends), 0);
        std::thread writer([&] {
            // The reader may stop at the limit and close its end; the rest then goes nowhere.
            for (qsizetype at = 0; at < c.bytes.size();) {
                const ssize_t n = ::write(ends[1], c.bytes.constData() + at, static_cast<size_t>(c.bytes.size() - at));
                if (n <= 0)
                    break;
                at += n;
            }
            ::close(ends[1]);
        });
        const ExchangeRead read = ReadExchangeStream(ends[0], QStringLiteral("标准输入"), CsvExchange());
        ::close(ends[0]);
        writer.join();
        EXPECT_EQ(read.errors, c.errors);
        EXPECT_EQ(read.sheet.rows.size(), c.errors.isEmpty() ? 1u : 0u);
    }
    std::signal(SIGPIPE, previous);
}

int FullDisk(FileStep step)
{
    return step == FileStep::Write ? ENOSPC : 0;
}

// An export replaces its file as a save does: a new file readable by all, a replaced one keeping
// its permissions, a link kept; a failure says why and leaves the old file as it was.
TEST(ExchangeFileTest, ExportReplacesTheFileWholeOrNotAtAll)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::vector<QStringList> rows(110, QStringList(kExchangeColumnCount, QStringLiteral("1")));
    const QByteArray bytes = CsvExchange().Write(rows);
    auto modeOf = [](const QString& path) {
        struct stat info {};
        return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode : mode_t{0};
    };
    auto contents = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
    };

    const QString written = dir.filePath("new.csv");
    ASSERT_EQ(WriteExchangeFile(written, bytes), std::nullopt);
    EXPECT_EQ(modeOf(written) & 0777, 0644u);
    EXPECT_EQ(contents(written), bytes);
    EXPECT_EQ(ReadExchangeFile(written, CsvExchange()).sheet.rows.size(), 110u);

    ASSERT_EQ(::chmod(QFile::encodeName(written).constData(), 0600), 0);
    const QString link = dir.filePath("link.csv");
    ASSERT_TRUE(QFile::link(written, link));
    ASSERT_EQ(WriteExchangeFile(link, "x\r\n"), std::nullopt);
    EXPECT_TRUE(S_ISLNK(modeOf(link)));
    EXPECT_EQ(modeOf(written) & 0777, 0600u);
    EXPECT_EQ(contents(written), "x\r\n");

    file_testing::SetStepHook(FullDisk);
    const std::optional<QString> full = WriteExchangeFile(written, bytes);
    file_testing::SetStepHook(nullptr);
    EXPECT_EQ(full, QStringLiteral("无法导出到“%1”：磁盘空间不足。请腾出一些空间后再试。文件未写入；原有的文件（如果有）未改动。")
                        .arg(written));
    EXPECT_EQ(contents(written), "x\r\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System), (QStringList{"link.csv", "new.csv"}));

    // A folder that cannot be made, whoever runs the test: its parent is a file.
    const QString nowhere = written + "/out.csv";
    EXPECT_EQ(WriteExchangeFile(nowhere, "x"),
              QStringLiteral("无法导出到“%1”：路径中有一部分不是文件夹。请检查文件的位置。文件未写入；原有的文件（如果有）未改动。")
                  .arg(nowhere));
}

} // namespace
