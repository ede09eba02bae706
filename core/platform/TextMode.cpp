// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextMode.h"

#include <QStringDecoder>
#include <QStringEncoder>

const char* TextCodecName(TextMode mode)
{
    // ICU's code page 932: the game's Shift-JIS with its extensions.
    return mode == TextMode::Original ? "windows-31j" : "GBK";
}

QString TextToString(const QByteArray& bytes, TextMode mode)
{
    // Opening ICU's converter by name costs many times the decoding of a name: one decoder per
    // code and thread, its state cleared before each text.
    thread_local QStringDecoder decoders[] = {QStringDecoder(TextCodecName(TextMode::Simplified)),
                                              QStringDecoder(TextCodecName(TextMode::Original))};
    QStringDecoder& decoder = decoders[mode == TextMode::Original ? 1 : 0];
    decoder.resetState();
    return decoder.decode(bytes);
}

std::optional<QByteArray> StringToText(const QString& text, TextMode mode)
{
    QStringEncoder encoder(TextCodecName(mode));
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        return std::nullopt;
    return bytes;
}
