// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/ExchangeCells.h"
#include "platform/LineBreaks.h"
#include "edit/Values.h"
#include "platform/StrToInt.h"

#include "codeconv/Jislib.h"
#include "document/Choices.h"
#include "edit/TextLimit.h"
#include "exchange/ExchangeText.h"
#include "officers/Roster.h"
#include "platform/Gbk.h"

#include <QCoreApplication>

namespace {

// 读音: printable ASCII stands for itself, every other byte is escaped.
QString EscapeYin(std::string_view bytes)
{
    // Each byte becomes one character or an escape; for example byte 0xB6 gives "\xB6", its high
    // nibble 0xB picking 'B' and its low nibble 0x6 picking '6'.
    static const char hex[] = "0123456789ABCDEF";
    QString out;
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        // The backslash is doubled first, so bytes that already read "\x41" come back from
        // UnescapeYin as those four bytes rather than as one.
        if (b == '\\') {
            out += QStringLiteral("\\\\");
        } else if (b >= 0x20 && b <= 0x7E) {
            out += QChar(b);
        } else {
            out += QStringLiteral("\\x");
            out += QChar(hex[b >> 4]);
            out += QChar(hex[b & 0xF]);
        }
    }
    return out;
}

// Reverses EscapeYin one character at a time and stops at the first character it cannot store,
// leaving its reason in `reason` and returning no bytes.
std::optional<QByteArray> UnescapeYin(const QString& cell, QString& reason)
{
    QByteArray out;
    for (qsizetype i = 0; i < cell.size();) {
        const QChar c = cell[i];
        if (c == u'\\') {
            if (i + 1 < cell.size() && cell[i + 1] == u'\\') {
                out += '\\';
                i += 2;
                continue;
            }
            // Both hex digits must exist after "\x", so a cell ending in "\x4" falls through to
            // the refusal below; either case of x and of the digits is read.
            if (i + 3 < cell.size() && (cell[i + 1] == u'x' || cell[i + 1] == u'X') && HexDigitValue(cell[i + 2].unicode()) >= 0
                && HexDigitValue(cell[i + 3].unicode()) >= 0) {
                const int b = HexDigitValue(cell[i + 2].unicode()) * 16 + HexDigitValue(cell[i + 3].unicode());
                // A zero byte would end the stored text early, so it is refused rather than kept.
                if (b == 0) {
                    reason = QCoreApplication::translate("OfficerCsv", "\\x00 会截断读音");
                    return std::nullopt;
                }
                out += static_cast<char>(b);
                i += 4;
                continue;
            }
            reason = QCoreApplication::translate("OfficerCsv", "“\\”后应是“\\”或“x”加两位十六进制数");
            return std::nullopt;
        }
        // Raw line breaks and NUL are refused here, before the ASCII branch, which would otherwise
        // take them as bytes.
        if (c == u'\r' || c == u'\n' || c == QChar(u'\0')) {
            reason = QCoreApplication::translate("OfficerCsv", "读音不能换行，也不能有空字符");
            return std::nullopt;
        }
        if (c.unicode() < 0x80) {
            out += static_cast<char>(c.unicode());
            ++i;
            continue;
        }
        // Any other character as the editor would store it when typed: its GBK bytes.
        const qsizetype n = c.isHighSurrogate() && i + 1 < cell.size() ? 2 : 1;
        const std::optional<QByteArray> gbk = StringToGbk(cell.mid(i, n));
        if (!gbk || gbk->contains('\0')) {
            reason = QCoreApplication::translate("OfficerCsv", "“%1”没有 GBK 编码").arg(cell.mid(i, n));
            return std::nullopt;
        }
        out += *gbk;
        i += n;
    }
    return out;
}

// Whether a cell is the stored text as the other text mode shows it: a file exported in one
// mode and imported in the other then keeps its bytes, 穐 and "? " included.
bool AsReadTheOtherWay(Field field, const QString& value, const CellContext& context)
{
    const FieldInfo& info = InfoOf(field);
    if (!info.converted)
        return false;
    // The stored text is compared only up to what FieldText returns for the field's bytes.
    const std::string_view stored = FieldText(FieldBytes(context.table, field, context.slot));
    const TextMode other = context.mode == TextMode::Original ? TextMode::Simplified : TextMode::Original;
    std::optional<QByteArray> typed = EncodeFieldText(value, info.size - 1, other);
    // The typed text must leave room for the terminator; a result of `info.size` bytes or more
    // counts as not matching.
    if (!typed || typed->size() >= info.size)
        return false;
    // Both sides as GBK: Shift-JIS is converted the way a load converts it.
    QByteArray held(stored.data(), static_cast<qsizetype>(stored.size()));
    // Whichever side holds Shift-JIS is converted in place by FromJis, so both sides are compared
    // as GBK.
    if (other == TextMode::Original)
        FromJis(typed->data(), static_cast<std::size_t>(typed->size()));
    else
        FromJis(held.data(), static_cast<std::size_t>(held.size()));
    return *typed == held;
}

// A read with no value and a reason; ReadCell's Id column gives an empty reason.
CellRead Refused(QString reason)
{
    return {{}, std::move(reason)};
}

CellRead ReadYin(const QString& cell, const CellContext& context)
{
    QString reason;
    const std::optional<QByteArray> bytes = UnescapeYin(cell, reason);
    if (!bytes)
        return Refused(reason);
    const std::string_view stored = context.table[context.slot].Text(Field::Yin);
    // Bytes equal to the stored ones count as unchanged before the limit is checked, so a stored
    // 读音 longer than the limit still passes when it is left as it was.
    if (std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())) == stored)
        return {};
    const int limit = InfoOf(Field::Yin).textLimit;
    if (bytes->size() > limit)
        return Refused(QCoreApplication::translate("OfficerCsv", "有 %1 字节，最多 %2 字节").arg(bytes->size()).arg(limit));
    CellRead read;
    read.value.bytes = *bytes;
    return read;
}

CellRead ReadText(Field field, const QString& cell, const CellContext& context)
{
    if (field == Field::Yin)
        return ReadYin(cell, context);
    // Only the story has its line breaks normalized before the comparison; other texts are
    // compared as typed.
    const QString value = field == Field::Story ? NormalizeLineBreaks(cell) : cell;
    // A cell counts as unchanged when it matches the form the editor showed or the other text
    // mode's reading of the stored bytes; either way no value is set.
    if (value == context.shown.texts[FormPosition(field)] || AsReadTheOtherWay(field, value, context))
        return {}; // unchanged: the stored bytes stay, whatever they are
    if (std::optional<QString> problem = TextProblem(field, value, context.mode))
        return Refused(std::move(*problem));
    CellRead read;
    read.value.text = value; // the commit refuses characters it cannot store
    return read;
}

// A number, a choice or a relation, by the value rules every front-end shares. A spreadsheet
// may pad a cell with blanks; they are no part of the value.
CellRead ReadValue(Field field, const QString& cell, const CellContext& context)
{
    // The first parse runs without the roster, and the roster is built only when a relation field
    // fails, so number-only imports never build it.
    ParsedValue parsed = ParseExchangeCell(field, cell.trimmed());
    // A relation by name: the names are gathered only then, since an export writes numbers.
    if (parsed.error && InfoOf(field).kind == FieldKind::Relation)
        parsed = ParseExchangeCell(field, cell.trimmed(), ExchangeRoster(context.table, context.mode));
    if (parsed.error) {
        const Error& error = *parsed.error;
        // The refusal joins the message and its advice with a space, or gives the message alone
        // when there is no advice.
        return Refused(error.advice.isEmpty() ? error.message : error.message + u' ' + error.advice);
    }
    CellRead read;
    read.value.number = parsed.value;
    return read;
}

// "1" sets the number to 1; blank or "0" leaves it unset; any other cell is refused, quoting the
// cell as given, blanks included.
CellRead ReadSkill(const QString& cell)
{
    const QString value = cell.trimmed();
    CellRead read;
    if (value == QStringLiteral("1"))
        read.value.number = 1;
    else if (!value.isEmpty() && value != QStringLiteral("0"))
        return Refused(QCoreApplication::translate("OfficerCsv", "“%1”应为 1（有此技能）或空白").arg(cell));
    return read;
}

} // namespace

CellRead ReadCell(const ExchangeColumn& column, const QString& cell, const CellContext& context)
{
    switch (column.kind) {
    case ExchangeColumn::Kind::Id: {
        // The id cell is trimmed and must parse as an integer; what it is checked against is left
        // to the caller.
        const std::optional<std::int32_t> number = ParseInteger(cell.trimmed());
        if (!number)
            return Refused({});
        CellRead read;
        read.value.number = *number;
        return read;
    }
    case ExchangeColumn::Kind::Skill: return ReadSkill(cell);
    case ExchangeColumn::Kind::Field: break;
    }
    switch (InfoOf(column.field).kind) {
    case FieldKind::Text: return ReadText(column.field, cell, context);
    case FieldKind::Choice:
    case FieldKind::Number:
    case FieldKind::Relation: return ReadValue(column.field, cell, context);
    case FieldKind::Skills:
    // Skills and Registered fields have no cell reading of their own and give an empty read.
    case FieldKind::Registered: break;
    }
    return {};
}

// Starts from InitialRoster and overwrites one entry per slot from kRosterFirstOfficer on; slot 0,
// for example, lands at index kRosterFirstOfficer.
QStringList ExchangeRoster(const OfficerTable& table, TextMode mode)
{
    QStringList roster = InitialRoster(mode);
    for (int slot = 0; slot < kSlotCount; ++slot)
        roster[kRosterFirstOfficer + slot] = TextToString(RosterName(table, slot, mode), mode);
    return roster;
}

QString ExportCell(const ExchangeColumn& column, const CellContext& context)
{
    const OfficerRecord& officer = context.table[context.slot];
    switch (column.kind) {
    // The id is kFirstOfficerNumber plus the slot, so slot 3 exports as kFirstOfficerNumber + 3.
    case ExchangeColumn::Kind::Id: return QString::number(kFirstOfficerNumber + context.slot);
    case ExchangeColumn::Kind::Skill:
        // A skill column holds "1" or stays blank, the two forms ReadSkill reads back without a
        // refusal.
        return HasSkill(officer.Skills(), kSkills[static_cast<std::size_t>(column.skill)]) ? QStringLiteral("1") : QString();
    case ExchangeColumn::Kind::Field: break;
    }
    const Field field = column.field;
    switch (InfoOf(field).kind) {
    case FieldKind::Text:
        // 读音 is written from its raw bytes through EscapeYin; other texts are written as the
        // editor shows them, which ReadText then finds unchanged.
        return field == Field::Yin ? EscapeYin(officer.Text(Field::Yin)) : context.shown.texts[FormPosition(field)];
    case FieldKind::Choice: {
        const std::uint16_t value = officer.Value(field);
        const QStringList entries = ChoiceEntries(field);
        // A value beyond the entry list is written as its number; with five entries, value 7 gives
        // "7".
        return value < entries.size() ? entries[value] : QString::number(value);
    }
    case FieldKind::Number: return QString::number(officer.Value(field));
    case FieldKind::Relation: {
        const std::uint16_t value = officer.Value(field);
        // kNoPerson is written as "无" and any other relation as its number.
        return value == kNoPerson ? QStringLiteral("无") : QString::number(value);
    }
    case FieldKind::Skills:
    case FieldKind::Registered: break;
    }
    return {};
}
