// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Assignments.h"

#include "document/GbkLimit.h"
#include "officers/Roster.h"
#include "officers/Skills.h"
#include "platform/StrToInt.h"

#include <QRegularExpression>
#include <memory>
#include <variant>

namespace {

QString Utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

template <typename Array>
int FirstDifference(const Array& a, const Array& b)
{
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return static_cast<int>(i);
    return -1;
}

// Found by showing a slot in which only this field is set, so that nothing here depends on the
// order of the form's arrays.
int ProbeFormIndex(const FieldInfo& info)
{
    auto table = std::make_unique<OfficerTable>();
    const RecordForm blank = ShowRecordForm(*table, 0);
    switch (info.kind) {
    case FieldKind::Text: FieldBytes(*table, info.field, 0)[0] = 'A'; break;
    case FieldKind::Number:
    case FieldKind::Choice:
    case FieldKind::Relation: SetFieldValue(*table, info.field, 0, 1); break;
    case FieldKind::Skills:
    case FieldKind::Registered: return -1;
    }
    const RecordForm shown = ShowRecordForm(*table, 0);
    switch (info.kind) {
    case FieldKind::Text: return FirstDifference(blank.texts, shown.texts);
    case FieldKind::Number: return FirstDifference(blank.numbers, shown.numbers);
    case FieldKind::Choice: return FirstDifference(blank.choices, shown.choices);
    case FieldKind::Relation: return FirstDifference(blank.relations, shown.relations);
    default: return -1;
    }
}

std::optional<int> Integer(const QString& text)
{
    const QByteArray latin = text.trimmed().toLatin1();
    if (latin.isEmpty() || QString::fromLatin1(latin) != text.trimmed())
        return std::nullopt;
    return TryStrToInt(std::string_view(latin.constData(), static_cast<std::size_t>(latin.size())));
}

AssignmentError Refused(const FieldInfo& info, const QString& reason)
{
    return {Utf8(info.label) + u'：' + reason, false};
}

std::optional<AssignmentError> AssignChoice(const FieldInfo& info, const QString& value, RecordForm& form)
{
    QStringList entries;
    for (const std::string_view entry : info.choices)
        entries << Utf8(entry).trimmed();
    qsizetype entry = entries.indexOf(value.trimmed());
    if (entry < 0) {
        const std::optional<std::int32_t> index = Integer(value);
        if (index && *index >= 0 && *index < entries.size())
            entry = *index;
    }
    if (entry < 0)
        return Refused(info, QStringLiteral("“%1”不是可选的一项（%2，或序号 0 到 %3）。")
                                 .arg(value, entries.join(QStringLiteral("、")), QString::number(entries.size() - 1)));
    form.choices[static_cast<std::size_t>(FormIndex(info.field))] = static_cast<int>(entry);
    return std::nullopt;
}

std::optional<AssignmentError> AssignRelation(const FieldInfo& info, const QString& value, const QStringList& roster,
                                              RecordForm& form)
{
    const QString name = value.trimmed();
    int position = -1;
    if (name == QStringLiteral("无")) {
        position = kRosterNone;
    } else if (const std::optional<std::int32_t> number = Integer(name)) {
        if (*number < 0 || *number >= kRosterNone)
            return Refused(info, QStringLiteral("人物编号 %1 不在 0 到 %2 之间。").arg(*number).arg(kRosterNone - 1));
        position = *number;
    } else {
        QStringList matches;
        for (int p = 0; p < kRosterNone && p < roster.size(); ++p)
            if (roster[p] == name) {
                matches << QString::number(p);
                position = p;
            }
        if (matches.isEmpty())
            return Refused(info, QStringLiteral("没有名为“%1”的人物；请写人物编号（0 到 %2）、名字或“无”。")
                                     .arg(name, QString::number(kRosterNone - 1)));
        if (matches.size() > 1)
            return Refused(info, QStringLiteral("名为“%1”的人物不止一名（编号 %2），请写编号。")
                                     .arg(name, matches.join(QStringLiteral("、"))));
    }
    form.relations[static_cast<std::size_t>(FormIndex(info.field))] = position;
    return std::nullopt;
}

std::optional<AssignmentError> AssignText(const FieldInfo& info, const QString& value, RecordForm& form, TextMode mode)
{
    QString& text = form.texts[static_cast<std::size_t>(FormIndex(info.field))];
    QString typed = value;
    if (info.field == Field::Story) {
        // The biography's edit separates its lines by "\n".
        typed.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        typed.replace(u'\r', u'\n');
    }
    if (typed == text)
        return std::nullopt; // as shown: the field keeps its bytes, whatever they are
    if (info.field != Field::Story && (typed.contains(u'\n') || typed.contains(u'\r')))
        return Refused(info, QStringLiteral("不能换行。"));
    // The editor's controls take no more than this; a longer text would be cut when stored.
    const int bytes = GbkByteLength(typed, info.converted ? mode : TextMode::Simplified);
    if (bytes > info.textLimit)
        return Refused(info, QStringLiteral("有 %1 字节，最多 %2 字节（汉字和换行各算 2 字节）。")
                                 .arg(bytes)
                                 .arg(info.textLimit));
    text = typed; // the commit refuses characters that cannot be stored
    return std::nullopt;
}

const SkillInfo* SkillNamed(const QString& caption)
{
    for (const SkillInfo& skill : kSkills)
        if (Utf8(skill.caption) == caption)
            return &skill;
    return nullptr;
}

void SetSkill(RecordForm& form, const SkillInfo& skill, bool has)
{
    auto& byte = form.skills[static_cast<std::size_t>(skill.byte)];
    byte = has ? static_cast<std::uint8_t>(byte | skill.mask) : static_cast<std::uint8_t>(byte & ~skill.mask);
}

std::optional<AssignmentError> AssignSkills(const FieldInfo& info, const QString& value, RecordForm& form)
{
    std::array<std::uint8_t, kSkillBytes> skills{};
    static const QRegularExpression separators(QStringLiteral("[,，、\\s]+"));
    for (const QString& caption : value.split(separators, Qt::SkipEmptyParts)) {
        const SkillInfo* skill = SkillNamed(caption);
        if (!skill)
            return Refused(info, QStringLiteral("没有名为“%1”的技能。").arg(caption));
        skills[static_cast<std::size_t>(skill->byte)] |= skill->mask;
    }
    form.skills = skills; // the commit keeps the bits that carry no skill
    return std::nullopt;
}

std::optional<AssignmentError> AssignOneSkill(const SkillInfo& skill, const QString& value, RecordForm& form)
{
    const QString flag = value.trimmed();
    if (flag != QStringLiteral("1") && flag != QStringLiteral("0"))
        return AssignmentError{QStringLiteral("%1：应为 1（有此技能）或 0（没有），而不是“%2”。").arg(Utf8(skill.caption), value),
                               false};
    SetSkill(form, skill, flag == QStringLiteral("1"));
    return std::nullopt;
}

// What an assignment names: a skill, a field, or why it names nothing that can be set.
using Target = std::variant<const SkillInfo*, Field, QString>;

Target TargetOf(const QString& assignment, QString& value)
{
    const qsizetype equals = assignment.indexOf(u'=');
    if (equals <= 0)
        return QStringLiteral("“%1”不是“项=值”的形式。").arg(assignment);
    const QString name = assignment.left(equals).trimmed();
    value = assignment.mid(equals + 1);
    if (const SkillInfo* skill = SkillNamed(name))
        return skill;
    const QByteArray utf8 = name.toUtf8();
    const std::optional<Field> field = FieldNamed(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    if (!field)
        return QStringLiteral("没有名为“%1”的项；项写标签（如 武力）、字段名（如 Wuli）或技能名（如 农业）。").arg(name);
    if (InfoOf(*field).kind != FieldKind::Skills && FormIndex(*field) < 0)
        return QStringLiteral("“%1”由保存写入，不能直接修改。").arg(Utf8(InfoOf(*field).label));
    return *field;
}

} // namespace

int FormIndex(Field field)
{
    static const std::array<int, kFields.size()> indexes = [] {
        std::array<int, kFields.size()> found{};
        for (std::size_t k = 0; k < kFields.size(); ++k)
            found[k] = ProbeFormIndex(kFields[k]);
        return found;
    }();
    for (std::size_t k = 0; k < kFields.size(); ++k)
        if (kFields[k].field == field)
            return indexes[k];
    return -1;
}

std::optional<QString> AssignmentUsageError(const QString& assignment)
{
    QString value;
    const Target target = TargetOf(assignment, value);
    if (const QString* usage = std::get_if<QString>(&target))
        return *usage;
    return std::nullopt;
}

std::optional<AssignmentError> Assign(const QString& assignment, const QStringList& roster, RecordForm& form, TextMode mode)
{
    QString value;
    const Target target = TargetOf(assignment, value);
    if (const QString* usage = std::get_if<QString>(&target))
        return AssignmentError{*usage, true};
    if (const SkillInfo* const* skill = std::get_if<const SkillInfo*>(&target))
        return AssignOneSkill(**skill, value, form);
    const FieldInfo& info = InfoOf(std::get<Field>(target));
    switch (info.kind) {
    case FieldKind::Number:
        // The commit's strict rule decides, as for the editor's edit; an empty text leaves the field.
        form.numbers[static_cast<std::size_t>(FormIndex(info.field))] = value;
        return std::nullopt;
    case FieldKind::Choice: return AssignChoice(info, value, form);
    case FieldKind::Relation: return AssignRelation(info, value, roster, form);
    case FieldKind::Text: return AssignText(info, value, form, mode);
    case FieldKind::Skills: return AssignSkills(info, value, form);
    case FieldKind::Registered: break;
    }
    return std::nullopt; // unreachable: TargetOf gives no field without a place in the form
}
