// SPDX-License-Identifier: GPL-3.0-or-later
// The exchange file as JSON, for scripts: an object that names its version and holds the
// officers as an array, one object each, keyed by the record's names:
//   {"version": 1, "officers": [{"Number": 650, "Xing": "张", "Wuli": 99, "Father": null,
//                                "Type": "猛将", "Skills": ["农业", "商业"], ...}]}
// The version lets a later layout be told from this one instead of misread. Values carry the
// CSV's cells: texts in the same form (读音 with its escapes), numbers as numbers, a relation to
// nobody as null, the skills an officer has as an array of their captions.
#include "exchange/ExchangeColumns.h"
#include "exchange/ExchangeFormat.h"
#include "exchange/ExchangeText.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <cmath>

namespace {

// Read refuses any other value; Write emits it as a bare integer.
constexpr int kVersion = 1;
// Any top-level key other than these two is listed in sheet.ignored.
const QString kVersionKey = QStringLiteral("version");
const QString kOfficersKey = QStringLiteral("officers");
// A relation cell of 无 is written as null and read back from null as 无, so it survives a round
// trip.
constexpr char16_t kNone[] = u"无"; // the CSV's cell of a relation to nobody

bool IsInteger(const QString& cell)
{
    // An optional minus, no leading zeros, at most 18 digits, so every match fits a qint64. "-0"
    // matches; "007" does not, and is written as a string.
    static const QRegularExpression integer(QStringLiteral("^-?(0|[1-9][0-9]{0,17})$"));
    return integer.match(cell).hasMatch();
}

// A string as JSON writes it; characters beyond ASCII stay themselves, the file being UTF-8.
QString Quoted(const QString& text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'"': out += QStringLiteral("\\\""); break;
        case u'\\': out += QStringLiteral("\\\\"); break;
        case u'\n': out += QStringLiteral("\\n"); break;
        case u'\r': out += QStringLiteral("\\r"); break;
        case u'\t': out += QStringLiteral("\\t"); break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return out + u'"';
}

// A cell's value: a number where the column holds one and the cell is one, else its text.
QString ValueOf(const ExchangeColumn& column, const QString& cell)
{
    // Only a Relation column's 无 becomes null; 无 in any other column stays text.
    if (column.kind == ExchangeColumn::Kind::Field && InfoOf(column.field).kind == FieldKind::Relation
        && cell == QStringView(kNone))
        return QStringLiteral("null");
    // Id, Number and Relation cells go out bare only when they pass IsInteger. Anything else is
    // quoted, so a Number cell "12a" is written "12a" and reads back the same.
    const bool numeric = column.kind == ExchangeColumn::Kind::Id
                         || (column.kind == ExchangeColumn::Kind::Field
                             && (InfoOf(column.field).kind == FieldKind::Number || InfoOf(column.field).kind == FieldKind::Relation));
    return numeric && IsInteger(cell) ? cell : Quoted(cell);
}

QString WriteOfficer(const QStringList& cells)
{
    QStringList members;
    QStringList skills;
    // Bounded by both the column count and the cell count: a short list gives fewer members, and
    // extra cells are ignored.
    for (int k = 0; k < kExchangeColumnCount && k < cells.size(); ++k) {
        const ExchangeColumn& column = ColumnAt(k);
        if (column.kind == ExchangeColumn::Kind::Skill) {
            // Only "1" marks a skill as held; any other text, empty included, leaves it out. The
            // caption is taken untranslated from kSkills, and the reader accepts it through
            // ExchangeSkillColumn in any language.
            if (cells[k] == QStringLiteral("1"))
                skills << Quoted(QString::fromUtf8(kSkills[static_cast<std::size_t>(column.skill)].caption.data(),
                                                   static_cast<qsizetype>(kSkills[static_cast<std::size_t>(column.skill)].caption.size())));
            continue;
        }
        members << QStringLiteral("      %1: %2").arg(Quoted(ExchangeColumnKey(k)), ValueOf(column, cells[k]));
    }
    // The skills member always comes last, as [] when the officer has none.
    members << QStringLiteral("      %1: [%2]").arg(Quoted(QString::fromUtf16(kSkillsKey)), skills.join(QStringLiteral(", ")));
    // Officers are indented four spaces, members six, inside the two-space top object.
    return QStringLiteral("    {\n") + members.join(QStringLiteral(",\n")) + QStringLiteral("\n    }");
}

// A JSON number as the CSV would hold it: an integer in decimal, anything else as JSON writes it
// (which no integer field then takes).
QString NumberCell(double value)
{
    // A finite whole value below 2^53 prints as an integer: 650.0 gives "650". Anything else uses
    // 'g' with 17 digits: 1.5 gives "1.5", 1e20 gives "1e+20".
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 9.007199254740992e15)
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'g', 17);
}

class JsonFormat final : public ExchangeFormat {
public:
    QString Name() const override { return QStringLiteral("json"); }
    QStringList Extensions() const override { return {QStringLiteral("json")}; }
    QString Filter() const override { return QCoreApplication::translate("Exchange", "JSON 文件 (*.json)"); }

    // The text is put together by hand so members come in column order; a QJsonObject would sort
    // its keys.
    QByteArray Write(const std::vector<QStringList>& officers) const override
    {
        QStringList objects;
        for (const QStringList& cells : officers)
            objects << WriteOfficer(cells);
        // An empty list gives "officers": [] on one line.
        const QString body = objects.isEmpty() ? QStringLiteral("[]")
                                               : QStringLiteral("[\n") + objects.join(QStringLiteral(",\n")) + QStringLiteral("\n  ]");
        return QStringLiteral("{\n  %1: %2,\n  %3: %4\n}\n")
            .arg(Quoted(kVersionKey))
            .arg(kVersion)
            .arg(Quoted(kOfficersKey), body)
            .toUtf8();
    }

    ExchangeRead Read(const QByteArray& bytes) const override
    {
        ExchangeRead result;
        ExchangeSheet& sheet = result.sheet;
        // Officer numbering makes every message name the Nth officer rather than a line.
        sheet.unit = ExchangeSheet::RowUnit::Officer;
        const DecodedText decoded = DecodeExchangeText(bytes);
        if (decoded.error) {
            result.errors << *decoded.error;
            return result;
        }
        // fromJson takes UTF-8, so the decoded text is re-encoded; a GBK or UTF-16 file parses
        // too. error.offset counts bytes of this re-encoding, and the line is one plus the
        // newlines before it.
        const QByteArray utf8 = decoded.text.toUtf8();
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(utf8, &error);
        if (error.error != QJsonParseError::NoError) {
            const int line = static_cast<int>(utf8.left(error.offset).count('\n')) + 1;
            result.errors << QCoreApplication::translate("Exchange", "第 %1 行：这不是完整有效的 JSON（%2）。").arg(line).arg(error.errorString());
            return result;
        }
        // For a document that is not an object, object() is empty, so the check below refuses
        // arrays as well. The version must be a JSON number: "1" as a string is refused.
        const QJsonObject top = document.object();
        const QJsonValue version = top.value(kVersionKey);
        if (!document.isObject() || !top.value(kOfficersKey).isArray() || !version.isDouble()) {
            result.errors << QCoreApplication::translate("Exchange", "文件不是武将的 JSON 交换文件：应是一个含有“version”和“officers”数组的对象。");
            return result;
        }
        // 1.0 equals 1 and passes. 2 is refused with the message "版本是 2".
        if (version.toDouble() != kVersion) {
            result.errors << QCoreApplication::translate("Exchange", "文件的版本是 %1，这里只认识版本 %2。").arg(NumberCell(version.toDouble())).arg(kVersion);
            return result;
        }
        // Each unknown top-level key is listed once.
        for (auto at = top.constBegin(); at != top.constEnd(); ++at)
            if (at.key() != kVersionKey && at.key() != kOfficersKey && !sheet.ignored.contains(at.key()))
                sheet.ignored << at.key();

        const QJsonArray officers = top.value(kOfficersKey).toArray();
        // A non-object entry is reported and gives no row. Reading goes on, so all errors are
        // collected at once.
        for (qsizetype k = 0; k < officers.size(); ++k) {
            const int row = static_cast<int>(k) + 1;
            if (!officers[k].isObject()) {
                result.errors << AtRow(sheet, row, QCoreApplication::translate("Exchange", "应是一个对象（{…}）。"));
                continue;
            }
            ExchangeSheet::Row read{row, {}};
            const QJsonObject officer = officers[k].toObject();
            // QJsonObject iterates its keys in sorted order, so cells come in that order.
            for (auto at = officer.constBegin(); at != officer.constEnd(); ++at) {
                if (at.key() == QStringView(kSkillsKey)) {
                    ReadSkills(sheet, row, at.value(), read, result.errors);
                    continue;
                }
                // An unknown key, or one spelled in another case, is listed as ignored, not
                // reported as an error.
                const int column = ExchangeColumnOfKey(at.key());
                if (column < 0) {
                    if (!sheet.ignored.contains(at.key()))
                        sheet.ignored << at.key();
                    continue;
                }
                const QJsonValue value = at.value();
                const bool relation = ColumnAt(column).kind == ExchangeColumn::Kind::Field
                                      && InfoOf(ColumnAt(column).field).kind == FieldKind::Relation;
                // A string stays as given, even in a number column; a number goes through
                // NumberCell. Null is taken only for a relation. A boolean, array or object, or a
                // null elsewhere, is an error at that cell.
                if (value.isString())
                    read.cells.push_back({column, value.toString()});
                else if (value.isDouble())
                    read.cells.push_back({column, NumberCell(value.toDouble())});
                else if (value.isNull() && relation)
                    read.cells.push_back({column, QString::fromUtf16(kNone)});
                else
                    result.errors << AtCell(sheet, row, column,
                                            relation ? QCoreApplication::translate("Exchange", "应为人物编号或 null（无）") : QCoreApplication::translate("Exchange", "应为文字或数字"));
            }
            // The row is kept even when its cells had errors; a caller must look at result.errors.
            sheet.rows.push_back(std::move(read));
        }
        return result;
    }

private:
    // "Skills": the skills the officer has, every other skill off.
    static void ReadSkills(const ExchangeSheet& sheet, int row, const QJsonValue& value, ExchangeSheet::Row& read,
                           QStringList& errors)
    {
        const QString where = QString::fromUtf16(kSkillsKey);
        if (!value.isArray()) {
            errors << AtRow(sheet, row, QCoreApplication::translate("Exchange", "“%1”应为技能名称的数组").arg(where));
            return;
        }
        // Indexed by a skill's position in kSkills. A caption listed twice simply sets its flag
        // twice.
        std::vector<bool> has(static_cast<std::size_t>(kSkillCount));
        for (const QJsonValue item : value.toArray()) {
            // A non-string item gets -1 and is reported like an unknown caption.
            const int column = item.isString() ? ExchangeSkillColumn(item.toString()) : -1;
            if (column < 0) {
                const QString text = item.isString() ? item.toString()
                                                     : QString::fromUtf8(QJsonDocument(QJsonArray{item}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
                errors << AtRow(sheet, row, QCoreApplication::translate("Exchange", "“%1”中的“%2”不是技能的名称").arg(where, text));
                return;
            }
            has[static_cast<std::size_t>(ColumnAt(column).skill)] = true;
        }
        // Every skill column gets a cell, "1" or empty, so a skill missing from the array is
        // switched off rather than left untouched.
        for (int k = 0; k < kExchangeColumnCount; ++k)
            if (ColumnAt(k).kind == ExchangeColumn::Kind::Skill)
                read.cells.push_back({k, has[static_cast<std::size_t>(ColumnAt(k).skill)] ? QStringLiteral("1") : QString()});
    }
};

} // namespace

const ExchangeFormat& JsonExchange()
{
    // Constructed once, on the first call; each call returns the same object.
    static const JsonFormat format;
    return format;
}
