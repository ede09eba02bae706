// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit/Values.h"

#include "i18n/Language.h"
#include "officers/Roster.h"
#include "platform/StrToInt.h"

#include <QCoreApplication>
#include <string>

namespace {

// The messages below say "0 到 65535" in words, as the editor always has; every Number field
// must take exactly that.
constexpr bool EveryNumberTakesSixteenBits()
{
    // RangeOf derives the maximum from the field's byte size, so a two-byte Number gives (1 << 16)
    // - 1 = 65535 and passes, while a one-byte Number would give 255 and stop the build at the
    // static_assert below.
    for (const FieldInfo& info : kFields)
        if (info.kind == FieldKind::Number && (RangeOf(info.field).min != 0 || RangeOf(info.field).max != 65535))
            return false;
    return true;
}
static_assert(EveryNumberTakesSixteenBits());

// Reads exactly size() bytes of the view, so it needs no terminator.
QString Source(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The languages' texts of one source text of a table; its views end at their literals' ends,
// so a copy makes the terminator certain.
QStringList InEveryLanguage(const char* context, std::string_view source)
{
    const std::string terminated(source);
    return TextInEveryLanguage(context, terminated.c_str());
}

// Case and the blanks at either end are ignored, so " none " matches "None".
bool SameWord(const QString& a, const QString& b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

bool AnyWord(const QStringList& words, const QString& text)
{
    // An empty word list matches nothing.
    for (const QString& word : words)
        if (SameWord(word, text))
            return true;
    return false;
}

QString Label(Field field)
{
    return ShownFieldText(InfoOf(field).label);
}

Error Refused(Field field, const QString& reason, const QString& advice, const ValueContext& context)
{
    return ValueRefusal(field, reason, advice, context);
}

ParsedValue Fail(Error error)
{
    // The value stays 0 under a refusal; ParsedValue's truth test looks only at the error.
    return {0, std::move(error)};
}

ParsedValue ParseNumber(Field field, const QString& text, const ValueContext& context)
{
    // Full-width digits and signs are mapped to ASCII before the strict conversion, so "－５" reads
    // as -5.
    const std::optional<std::int32_t> value = ParseInteger(text);
    // Only the advice depends on the source; the reason differs only between the editor and the
    // other two sources.
    if (!value) {
        QString advice;
        switch (context.source) {
        case ValueSource::Editor:
            advice = QCoreApplication::translate("RecordForm", "请输入 0 到 65535 之间的整数，可以留空表示不改动。");
            break;
        case ValueSource::Command:
            advice = QCoreApplication::translate("Values", "请写 0 到 65535 之间的整数（全角数字也可以）。");
            break;
        case ValueSource::Exchange:
            advice = QCoreApplication::translate("Values", "请填 0 到 65535 之间的整数后重新导入。");
            break;
        }
        // The conversion's own sentence, as the editor has always said it; elsewhere in words.
        const QString reason = context.source == ValueSource::Editor
                                   ? QStringLiteral("'%1' is not a valid integer value.").arg(text)
                                   : QCoreApplication::translate("Values", "“%1”不是整数。").arg(text);
        return Fail(Refused(field, reason, advice, context));
    }
    // The range is checked on the 32-bit value before narrowing, so 70000 or -1 is refused here
    // rather than wrapping in the cast below.
    if (!RangeOf(field).Holds(*value))
        return Fail(Refused(field, QCoreApplication::translate("RecordForm", "数值 %1 超出范围，应在 0 到 65535 之间。").arg(*value),
                            QString(), context));
    return {static_cast<std::uint16_t>(*value)};
}

ParsedValue ParseChoice(Field field, const QString& text, const ValueContext& context)
{
    // Names are tried before indices, so an entry whose text is itself a number wins over the
    // index it spells.
    const auto entries = InfoOf(field).choices;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (AnyWord(InEveryLanguage("Fields", entries[i]), text))
            return {static_cast<std::uint16_t>(i)};
    // With 4 entries, the editor and the command line take indices 0 to 3; an exchange cell with
    // stored set takes up to 255, so a byte that FormatValue wrote as a number reads back.
    const int last = context.stored ? 255 : static_cast<int>(entries.size()) - 1;
    if (const std::optional<std::int32_t> index = ParseInteger(text.trimmed()); index && *index >= 0 && *index <= last)
        return {static_cast<std::uint16_t>(*index)};

    // The advice lists every entry's shown text and the last index, entries.size() - 1.
    QStringList shown;
    for (const std::string_view entry : entries)
        shown << ShownFieldText(entry).trimmed();
    return Fail(Refused(field, QCoreApplication::translate("Values", "“%1”不是可选的一项。").arg(text),
                        QCoreApplication::translate("Values", "可选的有：%1，或序号 0 到 %2。")
                            .arg(shown.join(QCoreApplication::translate("Values", "、", "list separator")))
                            .arg(entries.size() - 1),
                        context));
}

ParsedValue ParseRelation(Field field, const QString& text, const ValueContext& context)
{
    // The text is trimmed once, for all three forms the value may take.
    const QString name = text.trimmed();
    const QString advice = QCoreApplication::translate("Values", "请写人物编号（0 到 %1）、名字或“无”。").arg(kRosterNone - 1);
    // The no-person words are tried first, so a roster entry whose name is one of them is never
    // picked by name.
    if (AnyWord(NoPersonWords(), name))
        return {kNoPerson};
    if (const std::optional<std::int32_t> number = ParseInteger(name)) {
        // Numbers below kRosterNone are always taken; numbers from kRosterNone to 65535 only with
        // stored, and negative numbers never.
        if (*number >= 0 && (*number < kRosterNone || (context.stored && *number <= 65535)))
            return {static_cast<std::uint16_t>(*number)};
        return Fail(Refused(field,
                            QCoreApplication::translate("Values", "人物编号 %1 不在 0 到 %2 之间。").arg(*number).arg(kRosterNone - 1),
                            advice, context));
    }
    QStringList matches;
    int position = -1;
    // The scan stops at kRosterNone or at the roster's end; with an empty roster no name matches.
    // Every match is kept so that a duplicate can be reported with all its numbers.
    for (int p = 0; p < kRosterNone && p < context.roster.size(); ++p)
        if (context.roster[p] == name) {
            matches << QString::number(p);
            position = p;
        }
    if (matches.isEmpty())
        return Fail(Refused(field, QCoreApplication::translate("Values", "没有名为“%1”的人物。").arg(name), advice, context));
    // A name shared by two people is refused rather than picking one of them.
    if (matches.size() > 1)
        return Fail(Refused(field,
                            QCoreApplication::translate("Values", "名为“%1”的人物不止一名（编号 %2）。")
                                .arg(name, matches.join(QCoreApplication::translate("Values", "、", "list separator"))),
                            QCoreApplication::translate("Values", "请写人物编号。"), context));
    return {static_cast<std::uint16_t>(position)};
}

} // namespace

Error ValueRefusal(Field field, const QString& reason, const QString& advice, const ValueContext& context,
                   const QString& label)
{
    // A non-empty label, such as a skill's caption, replaces the field's own label.
    const QString named = label.isEmpty() ? Label(field) : label;
    QString message;
    // For example, a command for "650 刘备" gives "650 刘备的<label>：<reason>", and a command without
    // an officer falls back to the editor's "<label>：<reason>".
    if (context.source == ValueSource::Exchange)
        message = reason; // the cell's place names the field and the officer
    else if (context.source == ValueSource::Command && !context.officer.isEmpty())
        message = QCoreApplication::translate("Values", "%1的%2：%3").arg(context.officer, named, reason);
    else
        message = QCoreApplication::translate("RecordForm", "%1：%2").arg(named, reason);
    return Error{message, advice, field, context.slot};
}

std::optional<std::int32_t> ParseInteger(const QString& text)
{
    std::string ascii;
    ascii.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text) {
        char16_t u = c.unicode();
        // The range U+FF01 to U+FF5E lies 0xFEE0 above ASCII 0x21 to 0x7E; for example '９'
        // (U+FF19) becomes '9' (U+0039).
        if (u >= 0xFF01 && u <= 0xFF5E) // the full-width forms of ASCII: "９", "－", "＄"
            u = static_cast<char16_t>(u - 0xFEE0);
        else if (u == 0x3000) // the full-width blank
            u = u' ';
        // Any character still outside ASCII refuses the whole text; without this check the
        // narrowing cast below would turn it into an unrelated byte.
        if (u >= 0x80)
            return std::nullopt;
        ascii += static_cast<char>(u);
    }
    return TryStrToInt(ascii);
}

const QStringList& NoPersonWords()
{
    // The list is built on the first call and shared by every later one.
    static const QStringList words = TextInEveryLanguage("Roster", "无");
    return words;
}

ParsedValue ParseValue(Field field, const QString& text, const ValueContext& context)
{
    // Text, Skills and Registered fields have no parse here and fall through to the refusal below.
    switch (InfoOf(field).kind) {
    case FieldKind::Number: return ParseNumber(field, text, context);
    case FieldKind::Choice: return ParseChoice(field, text, context);
    case FieldKind::Relation: return ParseRelation(field, text, context);
    case FieldKind::Text:
    case FieldKind::Skills:
    case FieldKind::Registered: break;
    }
    return Fail(Refused(field, QCoreApplication::translate("Values", "“%1”不是数值、选项或人物。").arg(text), QString(), context));
}

QString FormatValue(Field field, std::uint16_t value)
{
    // FormatValue is the inverse of ParseValue: choice 2 gives entry 2's source text, and a byte
    // past the entries gives its number, which only a stored read accepts.
    const FieldInfo& info = InfoOf(field);
    switch (info.kind) {
    case FieldKind::Choice:
        return value < info.choices.size() ? Source(info.choices[value]) : QString::number(value);
    // kNoPerson is written as "无", which NoPersonWords reads back.
    case FieldKind::Relation: return value == kNoPerson ? QStringLiteral("无") : QString::number(value);
    default: return QString::number(value);
    }
}

ParsedValue ParseExchangeCell(Field field, const QString& cell, const QStringList& roster)
{
    // An exchange cell is always read with stored set, so the raw values FormatValue writes
    // round-trip.
    const ValueContext context{.source = ValueSource::Exchange, .roster = roster, .stored = true};
    // Only a blank cell is caught here, with no advice; any other text goes to ParseValue.
    if (cell.trimmed().isEmpty())
        return Fail(Refused(field, QCoreApplication::translate("Values", "不能为空。"), QString(), context));
    return ParseValue(field, cell, context);
}

const SkillInfo* SkillNamed(const QString& caption)
{
    // Returns a pointer into kSkills for the first caption that matches, or nullptr.
    for (const SkillInfo& skill : kSkills)
        if (AnyWord(InEveryLanguage("Skills", skill.caption), caption))
            return &skill;
    return nullptr;
}
