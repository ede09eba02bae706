// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

// How the officers' texts that the game keeps in Shift-JIS (names, style name, biography) are
// held and shown. Simplified converts them to GBK through the code table, as the editor always
// has; Original keeps the file's own Shift-JIS bytes, so no kanji is lost or merged.
enum class TextMode : std::uint8_t { Simplified, Original };

// The text of a converted field's bytes as the mode holds them: GBK or Shift-JIS.
QString TextToString(const QByteArray& bytes, TextMode mode);

// The bytes of a text in the mode's code, or nothing when a character has no form there.
std::optional<QByteArray> StringToText(const QString& text, TextMode mode);

// The name of the mode's code for QStringEncoder and QStringDecoder.
const char* TextCodecName(TextMode mode);
