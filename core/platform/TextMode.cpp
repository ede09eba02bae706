// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextMode.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <optional>

const char* TextCodecName(TextMode mode)
{
    // ICU's code page 932: the game's Shift-JIS with its extensions.
    return mode == TextMode::Original ? "windows-31j" : "GBK";
}

QString TextToString(const QByteArray& bytes, TextMode mode)
{
    // Opening ICU's converter by name costs many times the decoding of a name: one decoder per
    // code and thread, opened at its first text (most runs read one code only), its state
    // cleared before each text.
    thread_local std::optional<QStringDecoder> decoders[2];
    std::optional<QStringDecoder>& decoder = decoders[mode == TextMode::Original ? 1 : 0];
    if (!decoder)
        decoder.emplace(TextCodecName(mode));
    decoder->resetState();
    return decoder->decode(bytes);
}

std::optional<QByteArray> StringToText(const QString& text, TextMode mode)
{
    QStringEncoder encoder(TextCodecName(mode));
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        return std::nullopt;
    return bytes;
}
