// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exchange/ExchangeFormat.h"

#include <QByteArray>
#include <QString>
#include <optional>

// Reads the named file in the given format the way the officer file is read: only a regular file
// of a sensible size, opened so that a FIFO or a device never blocks the program.
ExchangeRead ReadExchangeFile(const QString& path, const ExchangeFormat& format);

// As ReadExchangeFile, and a pipe too, read to the end its writer gives: a FIFO (waited on, as
// cat waits, until a writer comes) or /dev/stdin when it is a pipe. For the command line, where
// a pipe is what the user means; a device, a socket or a folder is still refused unopened.
ExchangeRead ReadExchangeFileOrPipe(const QString& path, const ExchangeFormat& format);

// As ReadExchangeFileOrPipe, for an open descriptor (standard input), which messages call `name`.
ExchangeRead ReadExchangeStream(int fd, const QString& name, const ExchangeFormat& format);

// Writes the bytes to the named file through the officer file's atomic replace: a replaced file
// keeps its permissions and owner, a link keeps pointing at it. Only a regular file, or a name
// of nothing yet, is replaced: a folder, a FIFO, a device, a socket or a link to nothing is
// refused and left as it is. On failure returns a message that says what happened to the file.
[[nodiscard]] std::optional<QString> WriteExchangeFile(const QString& path, const QByteArray& bytes);
