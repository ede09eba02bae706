// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>
#include "platform/TextMode.h"

// What the command line asks for: a command and its operands, or help, the version or a
// usage error. Options may stand anywhere; "--" ends them.
struct CliCommand {
    enum class Action { Help, Version, Usage, Show, Export, Import, Set, Check, Copy, Swap, Merge, History, Diff, Face, Faces };
    Action action = Action::Usage;
    QStringList operands; // after the command's name
    bool force = false;
    bool bak = false;    // diff: against the .bak
    int generation = 0;  // diff: against the history's generation N (1 the newest); 0 for none
    TextMode text = TextMode::Simplified; // --text: how show, export, import and set read the texts
    QString format;       // --format, lower case: the exchange file's for export and import (empty for its
                          // extension's), or what show prints (tsv, csv, json; empty for the list or the fields)
    QString usageError;   // for Usage: what is wrong, in the program's language
    QString game;         // face, faces: --game, the game's installation directory; empty to find it
    std::optional<QRect> crop; // face import: --crop X,Y,W,H, the part of the picture taken
};

// `arguments` as QCoreApplication::arguments() gives them, the program first.
CliCommand ParseCliArguments(const QStringList& arguments);

// The text --help prints.
QString CliHelpText(const QString& program);

// A usage error as it is printed: the program, the reason and where to look.
QString CliUsageText(const QString& program, const QString& why);
