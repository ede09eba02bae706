// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Cli.h"
#include "i18n/Language.h"
#include "platform/Settings.h"

#include <QCoreApplication>
#include <cstdio>
#include <exception>

namespace {

void Write(std::FILE* stream, const QByteArray& bytes)
{
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The window's language: the one chosen in its menu, else the system's (LANGUAGE, LC_ALL,
    // LC_MESSAGES, LANG), from the same translations.
    const AppLanguage language(ChooseLanguage(Settings().Language()), false);
    try {
        const CliResult result = RunCli(QCoreApplication::arguments(), QString());
        Write(stdout, result.data);
        Write(stdout, result.out.toUtf8());
        Write(stderr, result.err.toUtf8());
        return result.exitCode;
    } catch (const std::exception&) {
        // The document's flows report failures as values; this is a fault of the program.
        Write(stderr, QCoreApplication::translate("Cli", "程序内部出错，命令中止。\n").toUtf8());
        return kCliRefused;
    }
}
