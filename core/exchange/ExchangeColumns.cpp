// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/ExchangeColumns.h"

#include "i18n/Language.h"

#include <QCoreApplication>
#include <QHash>

namespace {

// The context keeps the translations the exchange file's texts have always had.
constexpr const char* kIdLabel = QT_TRANSLATE_NOOP("OfficerCsv", "编号");
// The JSON key of the 编号 column. ExchangeColumnOfKey compares keys exactly, so "number" or
// "NUMBER" finds no column.
constexpr char16_t kIdKey[] = u"Number";

// Builds the string from the view's pointer and length, so a view that is not null-terminated
// converts only its own bytes.
QString Utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// The column index must lie in 0..kExchangeColumnCount-1, because ColumnAt indexes the array
// unchecked. The 编号 label is translated under "OfficerCsv", the context kIdLabel is marked with.
QString ExchangeColumnLabel(int column)
{
    const ExchangeColumn& c = ColumnAt(column);
    switch (c.kind) {
    case ExchangeColumn::Kind::Field: return ShownFieldText(InfoOf(c.field).label);
    case ExchangeColumn::Kind::Skill: return ShownSkillCaption(kSkills[static_cast<std::size_t>(c.skill)]);
    case ExchangeColumn::Kind::Id: return QCoreApplication::translate("OfficerCsv", kIdLabel);
    }
    // Reached only if kind holds a value outside the enum; the label is then empty.
    return {};
}

QStringList ExchangeColumnLabels()
{
    QStringList labels;
    // Labels follow kExchangeColumns, so labels[k] heads column k, just as an export writes the
    // header row.
    for (int k = 0; k < kExchangeColumnCount; ++k)
        labels << ExchangeColumnLabel(k);
    return labels;
}

int ExchangeColumnOfHeader(const QString& label)
{
    // A file travels between windows of different languages: a header is read in any of them.
    static const QHash<QString, int> columns = [] {
        // Built once, on the first call: every translation of every column's label, under the
        // contexts "OfficerCsv", "Fields" and "Skills", maps to that column's index.
        QHash<QString, int> byLabel;
        for (int k = 0; k < kExchangeColumnCount; ++k) {
            const ExchangeColumn& c = ColumnAt(k);
            QStringList texts;
            switch (c.kind) {
            case ExchangeColumn::Kind::Id: texts = TextInEveryLanguage("OfficerCsv", kIdLabel); break;
            case ExchangeColumn::Kind::Field: texts = TextInEveryLanguage("Fields", InfoOf(c.field).label.data()); break;
            case ExchangeColumn::Kind::Skill:
                texts = TextInEveryLanguage("Skills", kSkills[static_cast<std::size_t>(c.skill)].caption.data());
                break;
            }
            for (const QString& text : texts)
                byLabel.insert(text, k); // two columns of one text: the later one is not taken
        }
        return byLabel;
    }();
    // The lookup is exact and case-sensitive, so a header with stray spaces misses here.
    if (const auto at = columns.constFind(label); at != columns.constEnd())
        return at.value();
    // The record's own names ("Wuli"), in any case.
    const QByteArray name = label.toUtf8();
    // Only Field columns can match by name. The `field &&` test ends the loop at once when no
    // field has that name. A named field that is not exchanged has no column, so the loop runs
    // out.
    const std::optional<Field> field = FieldNamed(std::string_view(name.constData(), static_cast<std::size_t>(name.size())));
    for (int k = 0; field && k < kExchangeColumnCount; ++k)
        if (ColumnAt(k).kind == ExchangeColumn::Kind::Field && ColumnAt(k).field == *field)
            return k;
    return -1;
}

// Every skill column returns the same kSkillsKey, so a key alone never tells which skill column it
// is.
QString ExchangeColumnKey(int column)
{
    const ExchangeColumn& c = ColumnAt(column);
    switch (c.kind) {
    case ExchangeColumn::Kind::Id: return QString::fromUtf16(kIdKey);
    case ExchangeColumn::Kind::Field: return Utf8(InfoOf(c.field).name);
    case ExchangeColumn::Kind::Skill: return QString::fromUtf16(kSkillsKey);
    }
    return {};
}

int ExchangeColumnOfKey(const QString& key)
{
    // Skill columns are skipped because they all share "Skills". A lookup of kSkillsKey therefore
    // gives -1, and the JSON reader handles that key itself.
    for (int k = 0; k < kExchangeColumnCount; ++k)
        if (ColumnAt(k).kind != ExchangeColumn::Kind::Skill && ExchangeColumnKey(k) == key)
            return k;
    return -1;
}

int ExchangeSkillColumn(const QString& caption)
{
    // Goes through the header lookup, so a caption in any of the languages is found. A header that
    // resolves to a non-skill column is turned away: "编号" resolves to column 0, an Id column, and
    // gives -1.
    const int column = ExchangeColumnOfHeader(caption);
    return column >= 0 && ColumnAt(column).kind == ExchangeColumn::Kind::Skill ? column : -1;
}
