// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The bytes of an exchange file taken as text, whatever format it holds.

struct DecodedText {
    QString text;
    bool cut = false;        // the bytes end inside a character: the file was cut there
    bool guessedGbk = false; // no mark and not UTF-8, so taken as GBK
    std::optional<QString> error;
};

// A byte order mark names the encoding (UTF-8, UTF-16 LE or BE); without one, UTF-8, then GBK,
// which a Chinese spreadsheet uses for plain "CSV". Bytes in any other encoding, or with a zero
// byte (UTF-16 without its mark, a workbook), are refused as such. A file that ends inside a
// character decodes without it and says so.
DecodedText DecodeExchangeText(const QByteArray& bytes);

// Whether bytes taken as GBK read like Chinese text: nearly all of a Chinese text's characters
// lie in the common GB2312 area, while another encoding read as GBK lands mostly outside it
// (Shift-JIS kana and most kanji have lead bytes below 0xA1).
bool LooksLikeGbk(const QByteArray& bytes);

// The refusal of a file in an encoding DecodeExchangeText does not take.
QString OtherEncodingError();

