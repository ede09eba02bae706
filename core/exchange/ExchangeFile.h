// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exchange/ExchangeFormat.h"

#include <QByteArray>
#include <QString>
#include <optional>

// Reads the named file in the given format the way the officer file is read: only a regular file
// of a sensible size, opened so that a FIFO or a device never blocks the program.
ExchangeRead ReadExchangeFile(const QString& path, const ExchangeFormat& format);

// Writes the bytes to the named file through the officer file's atomic replace: a replaced file
// keeps its permissions and owner, a link keeps pointing at it. On failure returns a message
// that says what happened to the file.
[[nodiscard]] std::optional<QString> WriteExchangeFile(const QString& path, const QByteArray& bytes);
