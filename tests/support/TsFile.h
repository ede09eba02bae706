// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QString>
#include <QXmlStreamReader>
#include <vector>

// The messages of a Qt Linguist .ts file, as the tests check them against the program.
struct TsMessage {
    QString context;
    QString source;
    QString translation;
    // Set either from the type attribute or when the translation text is empty.
    bool unfinished = false; // no translation yet, or one not yet reviewed
};

// Walks the XML start elements in order: context clears the current context, name sets it, message
// opens a new entry under it, and source and translation fill in the newest entry. On an open
// failure it returns no messages; on an XML error it returns what it read up to that point. Either
// way it fills error when one is given.
inline std::vector<TsMessage> ReadTsFile(const QString& path, QString* error = nullptr)
{
    std::vector<TsMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = path + QStringLiteral(": ") + file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"context") {
            context.clear();
        } else if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            messages.push_back({context, {}, {}, false});
        } else if (xml.name() == u"source" && !messages.empty()) {
            messages.back().source = xml.readElementText();
        } else if (xml.name() == u"translation" && !messages.empty()) {
            const QString type = xml.attributes().value(QStringLiteral("type")).toString();
            messages.back().translation = xml.readElementText();
            // A translation counts as unfinished when it is marked type="unfinished" or has no
            // text.
            messages.back().unfinished = type == u"unfinished" || messages.back().translation.isEmpty();
        }
    }
    if (xml.hasError() && error)
        *error = path + QStringLiteral(": ") + xml.errorString();
    return messages;
}
