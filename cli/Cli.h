// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// quillmark-cli: the window's document driven by a command line. Nothing is asked: a question
// the window would put to the player is refused with its text unless --force answers it.

enum CliExit : int {
    kCliDone = 0,    // the command ran to its end
    kCliRefused = 1, // the file, a value or a question stopped it; nothing was changed
    kCliUsage = 2,   // the command line itself is wrong
    // diff answers as diff(1) and cmp do: 0 the same (kCliDone), 1 different, 2 trouble of any kind.
    kCliDiffers = 1,
    kCliTrouble = 2,
};

struct CliResult {
    int exitCode = kCliDone;
    QByteArray data; // for standard output as it is, before `out`: an exchange file, a long listing
    QString out;     // what show, check, --help and --version print
    QString err;     // messages
};

// Runs one command line, `arguments` as QCoreApplication::arguments() gives them, the program
// first. `marksFolder` holds the marks by which running copies see each other's open files;
// empty for the usual one.
// An import from "-" reads standard input.
// Never throws out of the document's flows, which report failures as values.
CliResult RunCli(const QStringList& arguments, const QString& marksFolder);
