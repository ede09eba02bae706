// SPDX-License-Identifier: GPL-3.0-or-later
#include "Gbk.h"

#include <QStringDecoder>
#include <QStringEncoder>

QString GbkToString(const QByteArray& gbk)
{
    // A new decoder per call, so no half-read multibyte state carries over from an earlier text.
    QStringDecoder decoder("GBK");
    return decoder.decode(gbk);
}

std::optional<QByteArray> StringToGbk(const QString& text)
{
    QStringEncoder encoder("GBK");
    QByteArray bytes = encoder.encode(text);
    // One character without a GBK form refuses the whole text.
    if (encoder.hasError())
        return std::nullopt;
    return bytes;
}
