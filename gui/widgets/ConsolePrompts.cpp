// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConsolePrompts.h"

#include <cstdio>

namespace {

void PrintLine(const QString& text)
{
    std::fputs((text + u'\n').toLocal8Bit().constData(), stderr);
}

} // namespace

void ConsolePrompts::ShowMessage(QWidget*, const QString& text)
{
    PrintLine(text);
}

void ConsolePrompts::MessageBox(QWidget*, const QString& text, const QString& caption)
{
    PrintLine(caption + QStringLiteral("：") + text);
}

void ConsolePrompts::ErrorBox(QWidget*, const QString& text)
{
    PrintLine(text);
}

QString ConsolePrompts::OpenFileName(QWidget*, const QString&, const OpenFilePlaces&)
{
    return {};
}

Prompts::Answer ConsolePrompts::AskUnsaved(QWidget*, const QString&, bool)
{
    return Answer::Cancel;
}
