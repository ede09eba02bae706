// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/Arguments.h"
#include "cli/Cli.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>

// The face commands: portraits out as PNG, a picture in as a portrait, the game's own face back.
//   face export FACE OUT.png | face import FACE PICTURE [--crop X,Y,W,H] | face restore FACE
//   faces export FOLDER
// Pictures need Qt Gui, which the rest of the command line does without, so that every other
// command starts as quickly as a program of Qt Core alone: the face commands live in a module of
// their own (quillmark-cli-faces.so), loaded only when one of them runs.

struct FaceOptions {
    QString game;              // --game DIR
    std::optional<QRect> crop; // --crop X,Y,W,H
};

// Takes --game or --crop at arguments[i] (moving i past a separate value): nothing when the
// argument is neither, an empty text when it was taken, else what is wrong with it.
std::optional<QString> TakeFaceOption(const QStringList& arguments, qsizetype& i, FaceOptions& options);

// What is wrong with a face command line (its operands, or an option given to a command that has
// no use for it); nothing when it is sound or not a face command.
std::optional<QString> FaceUsageError(const CliCommand& command, const FaceOptions& options);

// The face number of an operand; nothing when it is not a whole number.
std::optional<int> FaceNumber(const QString& operand);

// Runs a face or faces command through the module. A module that is missing or does not load
// is said so, and nothing is done.
void RunFaceCommand(const CliCommand& command, const QString& program, CliResult& result);

// The module's entry, which RunFaceCommand calls.
using RunFacesEntry = void (*)(const CliCommand& command, const QString& program, CliResult& result);
inline constexpr char kRunFacesSymbol[] = "quillmark_cli_run_faces";
