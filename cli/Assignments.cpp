// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Assignments.h"
#include "platform/LineBreaks.h"

#include "edit/TextLimit.h"
#include "officers/Roster.h"
#include "officers/Skills.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <variant>

namespace {

AssignmentError Refused(const FieldInfo& info, const QString& reason)
{
    return {QCoreApplication::translate("Cli", "%1：%2").arg(ShownFieldText(info.label), reason), false};
}

AssignmentError Refused(const Error& error)
{
    return {error.Text(), false};
}

std::optional<AssignmentError> AssignText(const FieldInfo& info, const QString& value, RecordForm& form, TextMode mode)
{
    QString& text = form.texts[static_cast<std::size_t>(FormPosition(info.field))];
    // The biography's edit separates its lines by "\n".
    const QString typed = info.field == Field::Story ? NormalizeLineBreaks(value) : value;
    if (typed == text)
        return std::nullopt; // as shown: the field keeps its bytes, whatever they are
    // The editor's controls take no more than the field's limit; a longer text would be cut.
    if (std::optional<QString> problem = TextProblem(info.field, typed, mode))
        return Refused(info, *problem);
    text = typed; // the commit refuses characters that cannot be stored
    return std::nullopt;
}

// An edit put into the form: worked on the officer as the form holds it so far, so that an earlier
// argument of the same command counts ("武力=90 武力=+5" is 95).
std::optional<AssignmentError> ApplyToForm(const FieldEdit& edit, const OfficerRecord& officer, int slot,
                                           const QString& name, RecordForm& form)
{
    OfficerRecord held = officer;
    held.SetSkills(form.skills);
    const auto at = static_cast<std::size_t>(FormPosition(edit.field));
    const FieldKind kind = InfoOf(edit.field).kind;
    if (kind == FieldKind::Number && !form.numbers[at].isEmpty())
        if (const ParsedValue shown = ParseValue(edit.field, form.numbers[at]))
            held.SetValue(edit.field, shown.value);
    if (const std::optional<Error> error = ApplyEdit(edit, held, slot, name))
        return Refused(*error);
    switch (kind) {
    case FieldKind::Number: form.numbers[at] = QString::number(held.Value(edit.field)); break;
    case FieldKind::Choice: form.choices[at] = held.Value(edit.field); break;
    case FieldKind::Relation: form.relations[at] = RelationToPosition(held.Value(edit.field)); break;
    case FieldKind::Skills: form.skills = held.Skills(); break; // the commit keeps the bits that carry no skill
    case FieldKind::Text:
    case FieldKind::Registered: break;
    }
    return std::nullopt;
}

// What an assignment names: a skill, a field, or why it names nothing that can be set.
using Target = std::variant<const SkillInfo*, Field, QString>;

Target TargetOf(const QString& assignment, QString& value)
{
    const qsizetype equals = assignment.indexOf(u'=');
    if (equals <= 0)
        return QCoreApplication::translate("Cli", "“%1”不是“项=值”的形式。").arg(assignment);
    const QString name = assignment.left(equals).trimmed();
    value = assignment.mid(equals + 1);
    if (const SkillInfo* skill = SkillNamed(name))
        return skill;
    const QByteArray utf8 = name.toUtf8();
    const std::optional<Field> field = FieldNamed(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    if (!field)
        return QCoreApplication::translate("Cli", "没有名为“%1”的项；项写标签（如 武力）、字段名（如 Wuli）或技能名（如 农业）。").arg(name);
    if (InfoOf(*field).kind != FieldKind::Skills && FormPosition(*field) < 0)
        return QCoreApplication::translate("Cli", "“%1”由保存写入，不能直接修改。").arg(ShownFieldText(InfoOf(*field).label));
    return *field;
}

// The edit an assignment to a value field or a skill asks for.
ParsedEdit EditOf(const Target& target, const QString& value, const ValueContext& context)
{
    if (const SkillInfo* const* skill = std::get_if<const SkillInfo*>(&target))
        return ParseSkillFlag(**skill, value, context);
    return ParseFieldEdit(std::get<Field>(target), value, context);
}

std::optional<int> OfficerNumber(const QString& text)
{
    const std::optional<std::int32_t> number = ParseInteger(text.trimmed());
    if (!number || *number < kFirstOfficerNumber || *number >= kFirstOfficerNumber + kSlotCount)
        return std::nullopt;
    return *number - kFirstOfficerNumber;
}

} // namespace

std::optional<std::vector<int>> OfficerSlots(const QString& text)
{
    std::vector<int> found;
    static const QRegularExpression commas(QStringLiteral("[,，]"));
    static const QRegularExpression dashes(QStringLiteral("[-－]"));
    for (const QString& item : text.split(commas)) {
        // A range's dash is told from a sign by its place: after the first number.
        const qsizetype dash = item.indexOf(dashes, 1);
        const std::optional<int> first = OfficerNumber(dash < 0 ? item : item.left(dash));
        const std::optional<int> last = dash < 0 ? first : OfficerNumber(item.mid(dash + 1));
        if (!first || !last || *last < *first)
            return std::nullopt;
        for (int slot = *first; slot <= *last; ++slot)
            found.push_back(slot);
    }
    std::ranges::sort(found);
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

std::optional<QString> AssignmentUsageError(const QString& assignment, bool severalOfficers)
{
    QString value;
    const Target target = TargetOf(assignment, value);
    if (const QString* usage = std::get_if<QString>(&target))
        return *usage;
    if (const Field* field = std::get_if<Field>(&target); field && severalOfficers && InfoOf(*field).kind == FieldKind::Text)
        return QCoreApplication::translate("Cli", "“%1”是文字，一次只能改一名武将。").arg(ShownFieldText(InfoOf(*field).label));
    return std::nullopt;
}

std::optional<AssignmentError> Assign(const QString& assignment, const ValueContext& context, const OfficerRecord& officer,
                                      const QString& officerName, RecordForm& form, TextMode mode)
{
    QString value;
    const Target target = TargetOf(assignment, value);
    if (const QString* usage = std::get_if<QString>(&target))
        return AssignmentError{*usage, true};
    if (const Field* field = std::get_if<Field>(&target); field && InfoOf(*field).kind == FieldKind::Text)
        return AssignText(InfoOf(*field), value, form, mode);
    const ParsedEdit parsed = EditOf(target, value, context);
    if (parsed.error)
        return Refused(*parsed.error);
    if (!parsed.edit) {
        // An empty number, as an emptied edit: the field stays.
        form.numbers[static_cast<std::size_t>(FormPosition(std::get<Field>(target)))].clear();
        return std::nullopt;
    }
    return ApplyToForm(*parsed.edit, officer, context.slot.value_or(0), officerName, form);
}

std::optional<AssignmentError> AssignEdit(const QString& assignment, const ValueContext& context,
                                          std::vector<FieldEdit>& edits)
{
    QString value;
    const Target target = TargetOf(assignment, value);
    if (const QString* usage = std::get_if<QString>(&target))
        return AssignmentError{*usage, true};
    const ParsedEdit parsed = EditOf(target, value, context);
    if (parsed.error)
        return Refused(*parsed.error);
    if (parsed.edit)
        edits.push_back(*parsed.edit);
    return std::nullopt;
}
