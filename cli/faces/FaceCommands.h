// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/Arguments.h"
#include "cli/Cli.h"

#include <QString>

// The face and faces commands, whose command line ParseCliArguments has checked already.
void RunFaces(const CliCommand& command, const QString& program, CliResult& result);

// The game's installation directory as the window finds it without asking: the game's registry
// entry when its key exists, else the directory remembered in tessovar.ini; empty when neither
// gives one.
QString KnownGameDir();
