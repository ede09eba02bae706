// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/ExchangeText.h"

#include <QCoreApplication>
#include <QStringDecoder>

namespace {

QString SaveAsUtf8()
{
    return QCoreApplication::translate("OfficerCsv", "请在表格程序中把它另存为“CSV UTF-8”格式后重新导入。");
}

// Whether GBK bytes end with a lead byte whose second byte is missing.
bool GbkEndsInsideCharacter(const QByteArray& bytes)
{
    // Walks GBK's byte pairs: a byte in 0x81..0xFE takes the next byte with it, and any other byte
    // stands alone. For bytes 41 B0, B0 is the last byte and a lead, so the result is true. For 41
    // B0 A1 it is false.
    for (qsizetype i = 0; i < bytes.size();) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b >= 0x81 && b <= 0xFE) {
            if (i + 1 == bytes.size())
                return true;
            i += 2;
        } else {
            ++i;
        }
    }
    return false;
}

} // namespace

QString OtherEncodingError()
{
    return QCoreApplication::translate("OfficerCsv", "文件不是 UTF-8、GBK 或带标记的 UTF-16 编码的文本：它可能是用别的编码（例如日文的 "
                                                     "Shift-JIS）保存的，也可能根本不是表格文件。")
           + SaveAsUtf8();
}

bool LooksLikeGbk(const QByteArray& bytes)
{
    // Counts lead/trail pairs. A pair is common when the lead is in A1..A9 or B0..F7 and the trail
    // is in A1..FE. A lead byte at the very end forms no pair.
    int pairs = 0;
    int common = 0;
    for (qsizetype i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x81 || lead > 0xFE || i + 1 == bytes.size()) {
            ++i;
            continue;
        }
        const auto trail = static_cast<unsigned char>(bytes[i + 1]);
        ++pairs;
        if (((lead >= 0xA1 && lead <= 0xA9) || (lead >= 0xB0 && lead <= 0xF7)) && trail >= 0xA1 && trail <= 0xFE)
            ++common;
        i += 2;
    }
    // Needs at least three quarters common. With 8 pairs, 6 common gives 24 >= 24, true; 5 gives
    // 20 < 24, false. With no pairs at all (plain ASCII), 0 >= 0, so the result is true.
    return common * 4 >= pairs * 3;
}

DecodedText DecodeExchangeText(const QByteArray& bytes)
{
    DecodedText result;
    // Writes result.text even when decoding fails. Each later attempt overwrites it.
    auto decode = [&](QStringDecoder decoder, const QByteArray& body) {
        // Stateful, so that an incomplete last character is left out rather than an error.
        result.text = decoder.decode(body);
        return !decoder.hasError();
    };
    // The marks are checked before the zero-byte test, because UTF-16 text is full of zero bytes.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        const QByteArray body = bytes.mid(2);
        if (!decode(QStringDecoder(bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE),
                    body))
            result.error = QCoreApplication::translate("OfficerCsv", "文件开头标明是 UTF-16 编码，内容却不是有效的 UTF-16。") + SaveAsUtf8();
        // An odd body length leaves half a code unit over at the end.
        result.cut = body.size() % 2 != 0;
        return result;
    }
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        const QByteArray body = bytes.mid(3);
        if (!decode(QStringDecoder(QStringConverter::Utf8), body))
            result.error = QCoreApplication::translate("OfficerCsv", "文件开头标明是 UTF-8 编码，其中却有不是 UTF-8 的字节。") + SaveAsUtf8();
        // Re-encoding shows what the decoder left out. For a body ending in E4 B8, two of a
        // character's three bytes, the re-encoded text is two bytes shorter, so cut is true.
        result.cut = result.text.toUtf8().size() != body.size();
        return result;
    }
    // No text holds a zero byte; UTF-16 without its mark does, and so do workbooks and other files.
    if (bytes.contains('\0')) {
        result.error = OtherEncodingError();
        return result;
    }
    // UTF-8 is tried first, so plain ASCII and valid UTF-8 land here with guessedGbk false.
    if (decode(QStringDecoder(QStringConverter::Utf8), bytes)) {
        result.cut = result.text.toUtf8().size() != bytes.size();
        return result;
    }
    // GBK is reached only when UTF-8 failed. Whether the file was cut comes from a separate scan
    // of the GBK pairs.
    if (decode(QStringDecoder("GBK"), bytes)) {
        result.guessedGbk = true;
        result.cut = GbkEndsInsideCharacter(bytes);
        return result;
    }
    result.error = OtherEncodingError();
    return result;
}

