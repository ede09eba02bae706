// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fields.h"
#include "Skills.h"

#include <QCoreApplication>
#include <string>

namespace {

QString Translated(const char* context, std::string_view text)
{
    // The tables' views end at their literals' ends; the copy makes the terminator certain.
    const std::string source(text);
    return QCoreApplication::translate(context, source.c_str());
}

} // namespace

QString ShownFieldText(std::string_view text)
{
    return Translated("Fields", text);
}

QString ShownSkillCaption(const SkillInfo& skill)
{
    return Translated("Skills", skill.caption);
}
