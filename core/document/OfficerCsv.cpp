// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/OfficerCsv.h"

#include "document/Choices.h"
#include "document/Csv.h"
#include "document/GbkLimit.h"
#include "codeconv/Jislib.h"
#include "document/RecordForm.h"
#include "i18n/Language.h"
#include "officers/Fields.h"
#include "officers/Roster.h"
#include "officers/SafeFile.h"
#include "officers/Skills.h"
#include "platform/Gbk.h"
#include "platform/StrToInt.h"

#include <QCoreApplication>
#include <QHash>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The fields in the order an export writes their columns, after 编号 and before the skills.
constexpr Field kFieldColumns[] = {
    Field::Xing, Field::Ming, Field::Zi, Field::Yin, Field::Gender,
    Field::Face, Field::BornYear, Field::EnterYear, Field::DeadYear,
    Field::Tongshuai, Field::Wuli, Field::Zhili, Field::Zhengzhi, Field::Meili, Field::Shengwang,
    Field::Type, Field::Desire, Field::Belief, Field::Character, Field::Drink, Field::Care,
    Field::Father, Field::Mother, Field::Another, Field::Xiangxing,
    Field::Story,
};

// Every field the record editor shows has its column, once.
constexpr bool EveryFormFieldHasOneColumn()
{
    for (const FieldInfo& info : kFields) {
        int columns = 0;
        for (const Field field : kFieldColumns)
            columns += field == info.field;
        if (columns != (FormPosition(info.field) >= 0 ? 1 : 0))
            return false;
    }
    return true;
}
static_assert(EveryFormFieldHasOneColumn());

struct Column {
    enum class Kind { Id, Field, Skill } kind; // Id is 编号
    Field field{};  // of a Field column
    int skill = -1; // of a Skill column, its position in kSkills
};

// The exchange file's columns in the order an export writes them.
const std::vector<Column>& Columns()
{
    static const std::vector<Column> columns = [] {
        std::vector<Column> c = {{Column::Kind::Id}};
        for (const Field field : kFieldColumns)
            c.push_back({Column::Kind::Field, field});
        for (int n = 0; n < kSkillCount; ++n)
            c.push_back({Column::Kind::Skill, Field{}, n});
        return c;
    }();
    return columns;
}

constexpr const char* kIdLabel = QT_TRANSLATE_NOOP("OfficerCsv", "编号");

// A column's header in the window's language.
QString Label(int column)
{
    const Column& c = Columns()[static_cast<std::size_t>(column)];
    switch (c.kind) {
    case Column::Kind::Field: return FieldLabel(c.field);
    case Column::Kind::Skill: {
        return ShownSkillCaption(kSkills[static_cast<std::size_t>(c.skill)]);
    }
    case Column::Kind::Id: return QCoreApplication::translate("OfficerCsv", kIdLabel);
    }
    return {};
}

constexpr int kIdColumn = 0;
constexpr qsizetype kMaxFileBytes = 4 * 1024 * 1024; // a full export is some 60 KB

QString AtCell(int row, int column, const QString& reason)
{
    return QCoreApplication::translate("OfficerCsv", "第 %1 行“%2”列：%3").arg(row).arg(Label(column), reason);
}

QString AtRow(int row, const QString& reason)
{
    return QCoreApplication::translate("OfficerCsv", "第 %1 行：%2").arg(row).arg(reason);
}

std::optional<std::int32_t> ParseInt(const QString& cell)
{
    const QByteArray latin = cell.trimmed().toLatin1();
    if (latin.isEmpty() || QString::fromLatin1(latin) != cell.trimmed())
        return std::nullopt;
    return TryStrToInt(std::string_view(latin.constData(), static_cast<std::size_t>(latin.size())));
}

// 读音: printable ASCII stands for itself, every other byte is escaped.
QString EscapeYin(std::string_view bytes)
{
    static const char hex[] = "0123456789ABCDEF";
    QString out;
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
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
            if (i + 3 < cell.size() && (cell[i + 1] == u'x' || cell[i + 1] == u'X') && HexDigitValue(cell[i + 2].unicode()) >= 0
                && HexDigitValue(cell[i + 3].unicode()) >= 0) {
                const int b = HexDigitValue(cell[i + 2].unicode()) * 16 + HexDigitValue(cell[i + 3].unicode());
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

QString NormalizeLineBreaks(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

QStringList TrimmedEntries(Field field)
{
    QStringList entries;
    for (const QString& e : ChoiceEntries(field))
        entries << e.trimmed();
    return entries;
}

// The cell of one field of a slot.
QString ExportCell(const OfficerTable& table, const RecordForm& form, Field field, int slot)
{
    switch (InfoOf(field).kind) {
    case FieldKind::Text:
        return field == Field::Yin ? EscapeYin(table[slot].Text(Field::Yin)) : form.texts[FormPosition(field)];
    case FieldKind::Choice: {
        const std::uint16_t value = FieldValue(table, field, slot);
        const QStringList entries = ChoiceEntries(field);
        return value < entries.size() ? entries[value] : QString::number(value);
    }
    case FieldKind::Number: return QString::number(FieldValue(table, field, slot));
    case FieldKind::Relation: {
        const std::uint16_t value = FieldValue(table, field, slot);
        return value == kNoPerson ? QStringLiteral("无") : QString::number(value);
    }
    case FieldKind::Skills:
    case FieldKind::Registered: break;
    }
    return {};
}

// The cells of one slot, in column order.
QStringList ExportRow(const OfficerTable& table, int slot, TextMode mode)
{
    const RecordForm form = ShowRecordForm(table, slot, mode);
    QStringList cells;
    for (const Column& c : Columns()) {
        switch (c.kind) {
        case Column::Kind::Id: cells << QString::number(kFirstOfficerNumber + slot); break;
        case Column::Kind::Field: cells << ExportCell(table, form, c.field, slot); break;
        case Column::Kind::Skill:
            cells << (HasSkill(table[slot].Skills(), kSkills[static_cast<std::size_t>(c.skill)]) ? QStringLiteral("1")
                                                                                              : QString());
            break;
        }
    }
    return cells;
}

QString SaveAsUtf8()
{
    return QCoreApplication::translate("OfficerCsv", "请在表格程序中把它另存为“CSV UTF-8”格式后重新导入。");
}

QString OtherEncoding()
{
    return QCoreApplication::translate("OfficerCsv", "文件不是 UTF-8、GBK 或带标记的 UTF-16 编码的文本：它可能是用别的编码（例如日文的 "
                          "Shift-JIS）保存的，也可能根本不是表格文件。")
           + SaveAsUtf8();
}

struct DecodedText {
    QString text;
    bool cut = false;        // the bytes end inside a character: the file was cut there
    bool guessedGbk = false; // no mark and not UTF-8, so taken as GBK
    std::optional<QString> error;
};

// Whether GBK bytes end with a lead byte whose second byte is missing.
bool GbkEndsInsideCharacter(const QByteArray& bytes)
{
    for (qsizetype i = 0; i < bytes.size();) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b >= 0x81 && b <= 0xFE) {
            if (i + 1 == bytes.size())
                return true;
            i += 2;
        } else {
            ++i;
        }
    }
    return false;
}

// Whether bytes taken as GBK read like Chinese text: nearly all of a Chinese text's characters
// lie in the common GB2312 area, while another encoding read as GBK lands mostly outside it
// (Shift-JIS kana and most kanji have lead bytes below 0xA1).
bool LooksLikeGbk(const QByteArray& bytes)
{
    int pairs = 0;
    int common = 0;
    for (qsizetype i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x81 || lead > 0xFE || i + 1 == bytes.size()) {
            ++i;
            continue;
        }
        const auto trail = static_cast<unsigned char>(bytes[i + 1]);
        ++pairs;
        if (((lead >= 0xA1 && lead <= 0xA9) || (lead >= 0xB0 && lead <= 0xF7)) && trail >= 0xA1 && trail <= 0xFE)
            ++common;
        i += 2;
    }
    return common * 4 >= pairs * 3;
}

// Takes the bytes as text: a byte order mark names the encoding; without one, UTF-8, then GBK,
// which a Chinese spreadsheet uses for plain "CSV". A file that ends inside a character decodes
// without it and says so.
DecodedText DecodeText(const QByteArray& bytes)
{
    DecodedText result;
    auto decode = [&](QStringDecoder decoder, const QByteArray& body) {
        // Stateful, so that an incomplete last character is left out rather than an error.
        result.text = decoder.decode(body);
        return !decoder.hasError();
    };
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        const QByteArray body = bytes.mid(2);
        if (!decode(QStringDecoder(bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE),
                    body))
            result.error = QCoreApplication::translate("OfficerCsv", "文件开头标明是 UTF-16 编码，内容却不是有效的 UTF-16。") + SaveAsUtf8();
        result.cut = body.size() % 2 != 0;
        return result;
    }
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        const QByteArray body = bytes.mid(3);
        if (!decode(QStringDecoder(QStringConverter::Utf8), body))
            result.error = QCoreApplication::translate("OfficerCsv", "文件开头标明是 UTF-8 编码，其中却有不是 UTF-8 的字节。") + SaveAsUtf8();
        result.cut = result.text.toUtf8().size() != body.size();
        return result;
    }
    // No text holds a zero byte; UTF-16 without its mark does, and so do workbooks and other files.
    if (bytes.contains('\0')) {
        result.error = OtherEncoding();
        return result;
    }
    if (decode(QStringDecoder(QStringConverter::Utf8), bytes)) {
        result.cut = result.text.toUtf8().size() != bytes.size();
        return result;
    }
    if (decode(QStringDecoder("GBK"), bytes)) {
        result.guessedGbk = true;
        result.cut = GbkEndsInsideCharacter(bytes);
        return result;
    }
    result.error = OtherEncoding();
    return result;
}

bool Blank(const QStringList& cells)
{
    for (const QString& cell : cells)
        if (!cell.trimmed().isEmpty())
            return false;
    return true;
}

// One row applied to the table through the record editor's commit. The commit cannot keep
// everything the file may hold (a choice byte with no entry, a relation of 860 to 65534, skill
// bits that carry no skill, 读音 bytes that are not GBK), so those fields are settled here
// and put back after it; the commit still checks the numbers and the texts.
class RowImport {
public:
    RowImport(const OfficerCsv& csv, const OfficerCsv::Row& row, OfficerTable& table, int slot, TextMode mode)
        : csv_(csv), row_(row), table_(table), slot_(slot), mode_(mode), shown_(ShowRecordForm(table, slot, mode)),
          form_(shown_)
    {
        for (int i = 0; i < FormChoice::Count; ++i)
            choices_[i] = static_cast<std::uint8_t>(FieldValue(table, FormChoice::kFields[i], slot));
        for (int i = 0; i < FormRelation::Count; ++i)
            relations_[i] = FieldValue(table, FormRelation::kFields[i], slot);
        skills_ = table[slot].Skills();
    }

    void Run(QStringList& errors)
    {
        const qsizetype before = errors.size();
        for (std::size_t p = 0; p < csv_.columns.size(); ++p) {
            const int column = csv_.columns[p];
            if (column < 0 || column == kIdColumn)
                continue;
            const QString cell = row_.cells.value(static_cast<qsizetype>(p));
            QString reason;
            if (!Read(Columns()[static_cast<std::size_t>(column)], cell, reason))
                errors << AtCell(row_.row, column, reason);
        }
        if (errors.size() > before)
            return; // the commit would only repeat what is already said

        for (int i = 0; i < FormChoice::Count; ++i)
            form_.choices[i] = choices_[i] < InfoOf(FormChoice::kFields[i]).choices.size() ? choices_[i] : -1;
        for (int i = 0; i < FormRelation::Count; ++i)
            form_.relations[i] = RelationToPosition(relations_[i]);
        form_.skills = skills_;
        if (const auto error = CommitRecordForm(form_, shown_, table_, slot_, mode_, FixIn::Import)) {
            errors << CommitError(*error);
            return;
        }
        for (int i = 0; i < FormChoice::Count; ++i)
            SetFieldValue(table_, FormChoice::kFields[i], slot_, choices_[i]);
        for (int i = 0; i < FormRelation::Count; ++i)
            SetFieldValue(table_, FormRelation::kFields[i], slot_, relations_[i]);
        table_[slot_].SetSkills(skills_);
        if (yin_) {
            // As a commit stores a text: the bytes and a terminator; the rest keeps its bytes.
            const std::span<char> field = table_[slot_].Bytes(Field::Yin);
            std::copy(yin_->cbegin(), yin_->cend(), field.begin());
            field[static_cast<std::size_t>(yin_->size())] = '\0';
        }
    }

private:
    bool Read(const Column& c, const QString& cell, QString& reason)
    {
        if (c.kind == Column::Kind::Skill)
            return ReadSkill(kSkills[static_cast<std::size_t>(c.skill)], cell, reason);
        if (c.kind != Column::Kind::Field)
            return true;
        const int position = FormPosition(c.field);
        switch (InfoOf(c.field).kind) {
        case FieldKind::Text: return ReadText(position, cell, reason);
        case FieldKind::Choice: return ReadChoice(position, cell, reason);
        case FieldKind::Number:
            if (cell.trimmed().isEmpty()) {
                reason = QCoreApplication::translate("OfficerCsv", "不能为空");
                return false;
            }
            if (!ParseInt(cell)) {
                reason = QCoreApplication::translate("OfficerCsv", "“%1”不是整数").arg(cell);
                return false;
            }
            form_.numbers[position] = cell.trimmed(); // the commit checks the range
            return true;
        case FieldKind::Relation: return ReadRelation(position, cell, reason);
        case FieldKind::Skills:
        case FieldKind::Registered: break;
        }
        return true;
    }

    bool ReadText(int text, const QString& cell, QString& reason)
    {
        if (text == FormText::Yin)
            return ReadYin(cell, reason);
        const QString value = text == FormText::Story ? NormalizeLineBreaks(cell) : cell;
        if (value == shown_.texts[text] || AsReadTheOtherWay(text, value))
            return true; // unchanged: the stored bytes stay, whatever they are
        if (text != FormText::Story && (value.contains(u'\n') || value.contains(u'\r'))) {
            reason = QCoreApplication::translate("OfficerCsv", "不能换行");
            return false;
        }
        const int bytes = GbkByteLength(value, mode_); // every text here is one the game keeps
        const int limit = InfoOf(FormText::kFields[text]).textLimit;
        if (bytes > limit) {
            reason = QCoreApplication::translate("OfficerCsv", "有 %1 字节，最多 %2 字节（汉字和换行各算 2 字节）").arg(bytes).arg(limit);
            return false;
        }
        form_.texts[text] = value; // the commit refuses characters it cannot store
        return true;
    }

    // Whether a cell is the stored text as the other text mode shows it: a file exported in one
    // mode and imported in the other then keeps its bytes, 穐 and "? " included.
    bool AsReadTheOtherWay(int text, const QString& value) const
    {
        const FieldInfo& info = InfoOf(FormText::kFields[text]);
        if (!info.converted)
            return false;
        const std::span<const char> field = FieldBytes(table_, info.field, slot_);
        std::size_t length = 0;
        while (length + 1 < field.size() && field[length] != '\0')
            ++length;
        const std::string_view stored(field.data(), length);
        const TextMode other = mode_ == TextMode::Original ? TextMode::Simplified : TextMode::Original;
        std::optional<QByteArray> typed = GbkFieldBytes(value, info.size - 1, other);
        if (!typed || typed->size() >= info.size)
            return false;
        // Both sides as GBK: Shift-JIS is converted the way a load converts it.
        QByteArray held(stored.data(), static_cast<qsizetype>(stored.size()));
        if (other == TextMode::Original)
            FromJis(typed->data(), static_cast<std::size_t>(typed->size()));
        else
            FromJis(held.data(), static_cast<std::size_t>(held.size()));
        return *typed == held;
    }

    bool ReadYin(const QString& cell, QString& reason)
    {
        const std::optional<QByteArray> bytes = UnescapeYin(cell, reason);
        if (!bytes)
            return false;
        const std::string_view stored = table_[slot_].Text(Field::Yin);
        if (std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())) == stored)
            return true;
        const int limit = InfoOf(Field::Yin).textLimit;
        if (bytes->size() > limit) {
            reason = QCoreApplication::translate("OfficerCsv", "有 %1 字节，最多 %2 字节").arg(bytes->size()).arg(limit);
            return false;
        }
        yin_ = *bytes;
        return true;
    }

    bool ReadChoice(int list, const QString& cell, QString& reason)
    {
        const QStringList entries = TrimmedEntries(FormChoice::kFields[list]);
        const qsizetype entry = entries.indexOf(cell.trimmed());
        if (entry >= 0) {
            choices_[list] = static_cast<std::uint8_t>(entry);
            return true;
        }
        // A number is what an export writes for a byte with no entry (255 is no choice at all).
        const std::optional<std::int32_t> value = ParseInt(cell);
        if (value && *value >= entries.size() && *value <= 255) {
            choices_[list] = static_cast<std::uint8_t>(*value);
            return true;
        }
        reason = QCoreApplication::translate("OfficerCsv", "“%1”不是可选的一项（%2）").arg(cell, entries.join(QStringLiteral("、")));
        return false;
    }

    bool ReadRelation(int relation, const QString& cell, QString& reason)
    {
        if (cell.trimmed() == QStringLiteral("无")) {
            relations_[relation] = kNoPerson;
            return true;
        }
        // Roster numbers are 0..859; an export writes any other stored value as its number too.
        const std::optional<std::int32_t> value = ParseInt(cell);
        if (value && *value >= 0 && *value <= 65535) {
            relations_[relation] = static_cast<std::uint16_t>(*value);
            return true;
        }
        reason = QCoreApplication::translate("OfficerCsv", "“%1”不是人物编号（0 到 %2，或“无”）").arg(cell, QString::number(kRosterNone - 1));
        return false;
    }

    bool ReadSkill(const SkillInfo& skill, const QString& cell, QString& reason)
    {
        const QString value = cell.trimmed();
        if (value == QStringLiteral("1")) {
            skills_[skill.byte] |= skill.mask;
            return true;
        }
        if (value.isEmpty() || value == QStringLiteral("0")) {
            skills_[skill.byte] &= static_cast<std::uint8_t>(~skill.mask);
            return true;
        }
        reason = QCoreApplication::translate("OfficerCsv", "“%1”应为 1（有此技能）或空白").arg(cell);
        return false;
    }

    // A failed commit names the field at fault, and so the column; its message leaves the label
    // to the cell's place and advises importing again (FixIn::Import).
    QString CommitError(const Error& error) const
    {
        const QString& message = error.message;
        for (std::size_t k = 0; error.field && k < Columns().size(); ++k) {
            const Column& c = Columns()[k];
            if (c.kind != Column::Kind::Field || c.field != *error.field)
                continue;
            return AtCell(row_.row, static_cast<int>(k), message);
        }
        return AtRow(row_.row, message);
    }

    const OfficerCsv& csv_;
    const OfficerCsv::Row& row_;
    OfficerTable& table_;
    const int slot_;
    const TextMode mode_;
    const RecordForm shown_;
    RecordForm form_;
    std::array<std::uint8_t, FormChoice::Count> choices_{};
    std::array<std::uint16_t, FormRelation::Count> relations_{};
    std::array<std::uint8_t, kSkillBytes> skills_{};
    std::optional<QByteArray> yin_;
};

} // namespace

QStringList OfficerCsvLabels()
{
    QStringList labels;
    for (int k = 0; k < static_cast<int>(Columns().size()); ++k)
        labels << Label(k);
    return labels;
}

int OfficerCsvColumn(const QString& label)
{
    // A file travels between windows of different languages: a header is read in any of them.
    static const QHash<QString, int> columns = [] {
        QHash<QString, int> byLabel;
        for (int k = 0; k < static_cast<int>(Columns().size()); ++k) {
            const Column& c = Columns()[static_cast<std::size_t>(k)];
            QStringList texts;
            switch (c.kind) {
            case Column::Kind::Id: texts = TextInEveryLanguage("OfficerCsv", kIdLabel); break;
            case Column::Kind::Field: texts = TextInEveryLanguage("Fields", InfoOf(c.field).label.data()); break;
            case Column::Kind::Skill:
                texts = TextInEveryLanguage("Skills", kSkills[static_cast<std::size_t>(c.skill)].caption.data());
                break;
            }
            for (const QString& text : texts)
                byLabel.insert(text, k); // two columns of one text: the later one is not taken
        }
        return byLabel;
    }();
    if (const auto at = columns.constFind(label); at != columns.constEnd())
        return at.value();
    // The record's own names ("Wuli"), in any case.
    const QByteArray name = label.toUtf8();
    const std::optional<Field> field = FieldNamed(std::string_view(name.constData(), static_cast<std::size_t>(name.size())));
    for (int k = 0; field && k < static_cast<int>(Columns().size()); ++k) {
        const Column& c = Columns()[static_cast<std::size_t>(k)];
        if (c.kind == Column::Kind::Field && c.field == *field)
            return k;
    }
    return -1;
}

QByteArray ExportOfficerCsv(const OfficerTable& table, const std::vector<int>& officers, TextMode mode)
{
    QString text = WriteCsvRecord(OfficerCsvLabels());
    for (const int slot : officers)
        text += WriteCsvRecord(ExportRow(table, slot, mode));
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

OfficerCsvRead ParseOfficerCsv(const QByteArray& bytes)
{
    OfficerCsvRead result;
    const DecodedText decoded = DecodeText(bytes);
    if (decoded.error) {
        result.errors << *decoded.error;
        return result;
    }
    const CsvParse parse = ReadCsv(decoded.text, GuessCsvSeparator(decoded.text));
    if (parse.error) {
        result.errors << *parse.error;
        return result;
    }
    // Every row a spreadsheet writes ends with a line break, the last one too: a file that ends
    // inside a row was cut, and its last row would read with cells missing or shortened.
    if (!parse.ended || decoded.cut) {
        const std::size_t row = parse.ended ? parse.records.size() + 1 : parse.records.size();
        result.errors << AtRow(static_cast<int>(row),
                               QCoreApplication::translate("OfficerCsv", "文件在这一行的中间就结束了（每一行都应以换行结束），文件不完整。"
                                              "请重新导出或重新保存后再导入。"));
        return result;
    }
    if (parse.records.empty()) {
        result.errors << QCoreApplication::translate("OfficerCsv", "文件是空的，没有标题行。");
        return result;
    }

    const QStringList& header = parse.records.front().cells;
    for (qsizetype k = 0; k < header.size(); ++k) {
        const QString label = header[k].trimmed();
        const int column = label.isEmpty() ? -1 : OfficerCsvColumn(label);
        if (!label.isEmpty() && column < 0)
            result.errors << AtRow(1, QCoreApplication::translate("OfficerCsv", "不认识的列“%1”。").arg(label));
        else if (column >= 0 && std::find(result.csv.columns.begin(), result.csv.columns.end(), column)
                                    != result.csv.columns.end())
            result.errors << AtRow(1, QCoreApplication::translate("OfficerCsv", "“%1”列出现了不止一次。").arg(label));
        result.csv.columns.push_back(column);
    }
    // Another encoding read as GBK gives column names of strange characters, one error each;
    // the one true error is the encoding.
    if (!result.errors.isEmpty() && decoded.guessedGbk && !LooksLikeGbk(bytes)) {
        result.errors = QStringList{OtherEncoding()};
        return result;
    }

    if (!result.errors.isEmpty())
        return result; // the rows' cells mean nothing under a header that is not understood
    for (std::size_t r = 1; r < parse.records.size(); ++r) {
        const QStringList& cells = parse.records[r].cells;
        const int row = static_cast<int>(r) + 1;
        if (cells.size() == 1 && cells.front().isEmpty())
            continue; // an empty line
        // A row short of a cell or over one is a cut or a broken row, never read by guessing.
        if (cells.size() != header.size()) {
            result.errors << AtRow(row, QCoreApplication::translate("OfficerCsv", "有 %1 个格子，标题行有 %2 个；这一行不完整，或多了、少了分隔符。")
                                            .arg(cells.size())
                                            .arg(header.size()));
            continue;
        }
        if (Blank(cells))
            continue;
        for (qsizetype k = 0; k < cells.size(); ++k) {
            if (cells[k].trimmed().isEmpty() || result.csv.columns[static_cast<std::size_t>(k)] >= 0)
                continue;
            result.errors << AtRow(row, QCoreApplication::translate("OfficerCsv", "第 %1 格所在的列没有列名。").arg(k + 1));
            break;
        }
        result.csv.rows.push_back({row, cells});
    }
    return result;
}

OfficerCsvRead ReadOfficerCsvFile(const QString& path)
{
    OfficerCsvRead result;
    FileContents file;
    if (const std::optional<FileFailure> failure = ReadRegularFile(path, file, kMaxFileBytes)) {
        result.errors << QCoreApplication::translate("OfficerCsv", "无法导入“%1”：%2").arg(path, failure->reason);
        return result;
    }
    return ParseOfficerCsv(file.bytes);
}

std::optional<QString> WriteOfficerCsvFile(const QString& path, const QByteArray& bytes)
{
    // Through a link the file it points to is replaced, so the link stays, as a save does.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    const QString target = canonical.isEmpty() ? path : canonical;

    // A file that is replaced keeps its permissions and owner; a new one is readable by all,
    // in the group a setgid folder gives.
    mode_t mode = 0644;
    uid_t owner = ::geteuid();
    gid_t group = ::getegid();
    struct stat info {};
    if (::stat(QFile::encodeName(target).constData(), &info) == 0 && S_ISREG(info.st_mode)) {
        mode = info.st_mode & 0777;
        owner = info.st_uid;
        group = info.st_gid;
    } else if (::stat(QFile::encodeName(QFileInfo(target).absolutePath()).constData(), &info) == 0
               && (info.st_mode & S_ISGID)) {
        group = info.st_gid;
    }
    if (const std::optional<FileFailure> failure = ReplaceFile(target, bytes, mode, owner, group))
        return QCoreApplication::translate("OfficerCsv", "无法导出到“%1”：%2文件未写入；原有的文件（如果有）未改动。").arg(path, failure->reason);
    return std::nullopt;
}

std::optional<int> RowSlot(const OfficerCsv& csv, const OfficerCsv::Row& row)
{
    const auto at = std::find(csv.columns.begin(), csv.columns.end(), kIdColumn);
    if (at == csv.columns.end())
        return std::nullopt;
    const std::optional<std::int32_t> number = ParseInt(row.cells.value(at - csv.columns.begin()));
    if (!number || *number < kFirstOfficerNumber || *number >= kFirstOfficerNumber + kSlotCount)
        return std::nullopt;
    return *number - kFirstOfficerNumber;
}

OfficerCsvImport ImportOfficerCsv(const OfficerCsv& csv, const OfficerTable& table, std::optional<int> intoSlot,
                                  TextMode mode)
{
    OfficerCsvImport result;
    if (csv.rows.empty()) {
        result.errors << QCoreApplication::translate("OfficerCsv", "文件里没有武将。");
        return result;
    }
    if (intoSlot && (*intoSlot < 0 || *intoSlot >= kSlotCount || csv.rows.size() != 1)) {
        result.errors << QCoreApplication::translate("OfficerCsv", "文件里有 %1 名武将；导入到选中的武将时文件里只能有一名。").arg(csv.rows.size());
        return result;
    }
    const bool numbered = std::find(csv.columns.begin(), csv.columns.end(), kIdColumn) != csv.columns.end();
    if (!intoSlot && !numbered) {
        result.errors << AtRow(1, QCoreApplication::translate("OfficerCsv", "缺少“编号”列，不知道每行是哪一名武将。"));
        return result;
    }

    auto scratch = std::make_unique<OfficerTable>(table);
    std::array<int, kSlotCount> rowOfSlot{};
    for (const OfficerCsv::Row& row : csv.rows) {
        std::optional<int> slot = intoSlot ? intoSlot : RowSlot(csv, row);
        if (!slot) {
            result.errors << AtCell(row.row, kIdColumn,
                                    QCoreApplication::translate("OfficerCsv", "应为 %1 到 %2 的武将编号")
                                        .arg(kFirstOfficerNumber)
                                        .arg(kFirstOfficerNumber + kSlotCount - 1));
            continue;
        }
        int& seen = rowOfSlot[static_cast<std::size_t>(*slot)];
        if (seen != 0) {
            result.errors << AtCell(row.row, kIdColumn, QCoreApplication::translate("OfficerCsv", "与第 %1 行是同一名武将").arg(seen));
            continue;
        }
        seen = row.row;
        RowImport(csv, row, *scratch, *slot, mode).Run(result.errors);
        result.officers.push_back(*slot);
    }
    if (!result.errors.isEmpty()) {
        result.officers.clear();
        return result;
    }
    for (const int slot : result.officers)
        if ((*scratch)[slot] != table[slot])
            result.changed.push_back(slot);
    result.table = std::move(scratch);
    return result;
}
