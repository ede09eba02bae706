// SPDX-License-Identifier: GPL-3.0-or-later
// Saves between steps of the history: whatever was done, saved, undone and redone, the file holds
// exactly what the steps mean, down to the game's own bytes and kanji the editor cannot show.
#include "support/FileBytes.h"
#include "codeconv/Jislib.h"
#include "document/Document.h"
#include "officers/OfficerFile.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <cstdio>
#include <random>

namespace {

// Tests that saving after any mix of edits, undos and redos writes exactly the bytes those steps
// imply, including bytes the editor never touches and text it cannot convert. GameFile and
// RandomFile build officer files, and the fixture gives each test a Document working on a
// temporary copy. Fixed-case tests check single operations and their messages. The random walk
// drives the Document and a Reference model in lockstep and compares every save byte for byte. The
// model keeps its own undo stack of States, pushes a State only when the Document kept a step, and
// applies the save's text-writing rule itself. 28604 is 4 + 110 × 260, the 4 matching the header
// that FirstDifference subtracts before splitting offsets into records.
constexpr int kSize = 28604;
// Bytes per officer record; FirstDifference, Place and Reference use it to split the file into 110
// slots.
constexpr int kRecord = 260;
constexpr int kWuli = 0x18;
constexpr int kRegistered = 0x3E;
constexpr int kType = 0x47;
constexpr int kXing = 0x51;
constexpr int kStory = 0x6B;

// Reads a little-endian 16-bit value, so bytes 0x8A 0x02 give 0x028A = 650.
int Get16(const QByteArray& file, int at)
{
    return static_cast<unsigned char>(file[at]) | static_cast<unsigned char>(file[at + 1]) << 8;
}

// Writes the low byte first, matching Get16; values above 0xFFFF lose their high bits to the char
// conversion.
void Put16(QByteArray& file, int at, int value)
{
    file[at] = static_cast<char>(value & 0xFF);
    file[at + 1] = static_cast<char>(value >> 8);
}

// Kanji the game has and Chinese lacks: 檮 comes in as "? ", and 曖 as a variant of
// another Shift-JIS code; either is lost when the text passes through the conversion.
const QByteArray kUnshown = QByteArray("\xE2\xE2\xE0\x8B", 4);

// Registered officers in slots 0..9 and in 60; the rest hold no type. Every byte the editor does
// not own is the game's and differs from slot to slot; every converted text holds kanji with no
// Chinese form, and the biography holds bytes after its terminator.
QByteArray GameFile(std::uint32_t seed)
{
    // The seed fixes every byte, so GameFile(1) and GameFile(2) are two different but repeatable
    // files.
    std::mt19937 random(seed);
    QByteArray file(kSize, '\0');
    for (char& byte : file)
        byte = static_cast<char>(random() % 255 + 1);
    for (int slot = 0; slot < 110; ++slot) {
        const bool registered = slot < 10 || slot == 60;
        for (const FieldInfo& info : kFields) {
            const int at = At(slot, info.offset);
            switch (info.kind) {
            case FieldKind::Number: Put16(file, at, static_cast<int>(random() % 100)); break;
            // Every relation starts as nobody; only the three set at the end name an officer.
            case FieldKind::Relation: Put16(file, at, 0xFFFF); break;
            // Unregistered slots get 0xFF, the value Reference::Save treats as having no type.
            case FieldKind::Choice: file[at] = registered ? static_cast<char>(random() % info.choices.size()) : '\xFF'; break;
            case FieldKind::Registered: file[at] = registered ? 1 : 0; break;
            case FieldKind::Skills: break;
            case FieldKind::Text:
                if (info.converted) {
                    // The converted text is the unshown kanji followed by a terminator; the bytes
                    // after the terminator stay random.
                    file.replace(at, 4, kUnshown);
                    file[at + 4] = '\0';
                } else {
                    // Unconverted text is zero-filled first, so only its first three bytes are
                    // set.
                    file.replace(at, info.size, QByteArray(info.size, '\0'));
                    file.replace(at, 3, "ABC");
                }
                break;
            }
        }
    }
    // Officers are numbered 650 plus their slot; these three links give Clear and the relation
    // tests something to unname.
    Put16(file, At(1, 0x02), 650);  // 651's father is 650
    Put16(file, At(3, 0x04), 651);  // 653's mother is 651
    Put16(file, At(60, 0x06), 653); // 710's spouse is 653
    return file;
}

class UndoAfterSaveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The code table must load before any text conversion runs, so each test stops here if it
        // fails.
        ASSERT_TRUE(LoadCodeTable());
        ASSERT_TRUE(dir.isValid());
        // Both paths sit in the same temporary directory, which is removed with the fixture.
        path = dir.filePath("TPERSON.S10");
        other = dir.filePath("friend.S10");
    }

    QTemporaryDir dir;
    // Declared before doc, so the directories exist when doc's initializer reads their paths;
    // moving doc above them would pass unconstructed paths.
    QTemporaryDir marks;
    QTemporaryDir states;
    QString path;
    QString other;
    Document doc{marks.path(), states.path()};
};

// The exchange file of one officer, as the player would export it.
ExchangeSheet ExportedOfficer(const Document& document, int slot)
{
    // Exports the slot as exchange text and parses it back, checking the document reads its own
    // export.
    ExchangeSheet csv;
    EXPECT_TRUE(Document::ReadExchangeText(ExportOfficerCsv(document.Table(), {slot}, document.Mode()), csv).done);
    return csv;
}

TEST_F(UndoAfterSaveTest, EveryOperationSavedUndoneAndSavedGivesTheLoadedBytesAndRedoTheFirstSave)
{
    // Two different seeds, so pasting from theirs brings in bytes the loaded file does not hold.
    const QByteArray loaded = GameFile(1);
    const QByteArray theirs = GameFile(2);
    Write(other, theirs);
    // Allows replacing officers, so the operations run without stopping on the question that
    // replacing asks.
    Allow replace;
    replace.replaceOfficers = true;

    struct Case {
        const char* name;
        std::function<Outcome(Document&)> run;
    };
    // Reads the chosen slots of the other file and hands back an empty group after a failed read,
    // so the expectation reports the error instead of the lambda throwing.
    const auto group = [&](const std::vector<int>& which) {
        QString error;
        const std::optional<OfficerGroup> read = ReadOfficerGroup(other, which, &error);
        EXPECT_TRUE(read) << error.toStdString();
        return read.value_or(OfficerGroup{});
    };
    // Each case is a single step; CanUndo being false after one undo checks that no operation
    // leaves two steps.
    const Case cases[] = {
        {"swap", [](Document& d) { return d.Swap(0, 3); }},
        {"copy", [&](Document& d) { return d.Paste({60}, d.Officers({1}), replace); }},
        {"move onto an empty slot", [](Document& d) { return d.Move(2, 70); }},
        {"move onto an officer", [](Document& d) { return d.Move(2, 60); }},
        {"paste from another file", [&](Document& d) { return d.Paste({4, 80}, group({0, 1}), replace); }},
        {"clear", [](Document& d) { return d.Clear({1}); }},
        {"merge", [&](Document& d) { return d.Merge({5, 6, 90}, group({1, 3, 60}), replace); }},
        {"restore", [&](Document& d) { return d.Restore(group({2, 7})); }},
        {"import", [](Document& d) { return d.Import(ExportedOfficer(d, 8), 9); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write(path, loaded);
        // Each case starts from the loaded bytes with a freshly opened document, so no case builds
        // on another's history.
        ASSERT_TRUE(doc.Open(path, {.dropUnsaved = true}).done);
        const Outcome outcome = c.run(doc);
        ASSERT_TRUE(outcome.done) << outcome.text.toStdString();
        ASSERT_TRUE(doc.Save().done);
        const QByteArray first = Bytes(path);
        // The step must change the file, otherwise the undo comparison below would prove nothing.
        ASSERT_NE(first, loaded);

        doc.Undo();
        ASSERT_TRUE(doc.Save().done);
        // Undo saved after a save must give back the loaded bytes exactly, game bytes and
        // unconvertible kanji included.
        EXPECT_EQ(Bytes(path), loaded);
        EXPECT_FALSE(doc.CanUndo());

        doc.Redo();
        ASSERT_TRUE(doc.Save().done);
        // Redo must reproduce the first save byte for byte.
        EXPECT_EQ(Bytes(path), first);
    }
}

TEST_F(UndoAfterSaveTest, ClearingAnOfficerUnnamesItInEveryRelationAndUndoNamesItAgain)
{
    const QByteArray loaded = GameFile(3);
    Write(path, loaded);
    // GameFile(3) keeps the same three links: slot 1 names 650, slot 3 names 651 and slot 60 names
    // 653.
    ASSERT_TRUE(doc.Open(path).done);
    const OfficerTable before = doc.Table();

    // Clearing 1 and 3 (651 and 653) must clear their own relations and those of officers naming
    // them, and report each.
    const Outcome cleared = doc.Clear({1, 3});
    ASSERT_TRUE(cleared.done);
    EXPECT_EQ(doc.Table()[3].Value(Field::Mother), kNoPerson) << "a cleared officer's own relations are cleared";
    // Slot 60 named 653 through the field set at offset 0x06, so clearing slot 3 must unname it
    // there.
    EXPECT_EQ(doc.Table()[60].Value(Field::Another), kNoPerson) << "710 no longer names the cleared 653";
    EXPECT_EQ(doc.Table()[0].Value(Field::Father), kNoPerson);
    // The message names the officer still pointing at the cleared one and the kind of relation.
    EXPECT_TRUE(cleared.text.contains(QStringLiteral("710"))) << cleared.text.toStdString();
    EXPECT_TRUE(cleared.text.contains(QStringLiteral("配偶"))) << cleared.text.toStdString();

    doc.Undo();
    // Undo restores the whole table, not only the relations it unnamed.
    EXPECT_TRUE(doc.Table() == before);
    EXPECT_EQ(doc.Table()[60].Value(Field::Another), 653);
    // No relation in GameFile names 670, so the clear has nothing to report.
    EXPECT_TRUE(doc.Clear({20}).text.isEmpty()) << "nothing more to say when nobody named the officer";
}

TEST_F(UndoAfterSaveTest, APasteOntoOfficersAsksAndNamesThemFirst)
{
    Write(path, GameFile(4));
    ASSERT_TRUE(doc.Open(path).done);
    // After this, 40 to 42 hold no officer, so pasting there replaces nobody.
    ASSERT_TRUE(doc.Clear({40, 41, 42}).done); // nobody there now, not even a name
    const OfficerTable before = doc.Table();

    // Without an Allow, pasting onto slot 5 asks first and changes nothing.
    const Outcome asked = doc.Paste({5, 40}, doc.Officers({0, 1}));
    EXPECT_EQ(asked.question, Question::ReplacesOfficers);
    // Only occupied targets are named: 655 is slot 5, and 690 (slot 40) must be absent.
    EXPECT_TRUE(asked.text.contains(QStringLiteral("655"))) << asked.text.toStdString();
    EXPECT_FALSE(asked.text.contains(QStringLiteral("690"))) << "an empty slot is no one to replace";
    EXPECT_TRUE(doc.Table() == before);
    // The last step is still the clear, so the refused paste left no step.
    EXPECT_EQ(doc.UndoText(), QStringLiteral("清除武将")) << "nothing was done";

    EXPECT_TRUE(doc.Paste({40, 41}, doc.Officers({0, 1})).done) << "empty slots take officers without a question";
    // Merging into an empty slot still reports, unlike the paste onto empty slots above.
    const Outcome merged = doc.Merge({42}, doc.Officers({2}));
    EXPECT_TRUE(merged.text.contains(QStringLiteral("导入"))) << merged.text.toStdString();
}

// Where two officer files first differ, for a failure one can read; empty when they are equal.
std::string FirstDifference(const QByteArray& actual, const QByteArray& expected)
{
    // Files of different length are not compared byte by byte.
    if (actual.size() != expected.size())
        return "sizes differ";
    for (qsizetype i = 0; i < actual.size(); ++i)
        if (actual[i] != expected[i])
            return (QStringLiteral("slot %1, offset 0x%2: %3 instead of %4")
                        .arg((i - 4) / kRecord)
                        .arg((i - 4) % kRecord, 2, 16, QLatin1Char('0'))
                        .arg(static_cast<unsigned char>(actual[i]), 2, 16, QLatin1Char('0'))
                        .arg(static_cast<unsigned char>(expected[i]), 2, 16, QLatin1Char('0')))
                .toStdString();
    // An empty string means equal, which is what the walk asserts.
    return {};
}

// The meaning of each step, applied to the file's bytes alone: what the file must hold. A state
// is each slot's record, whose numbers, choices, relations, skills and reading are the officer's,
// and the officer's converted texts as values. The save writes a text's value into the record,
// keeping the record's bytes where they read as that value.
constexpr std::array<Field, 4> kConverted{Field::Xing, Field::Ming, Field::Zi, Field::Story};

struct State {
    // The record bytes, whose converted texts may differ from texts until Save writes them.
    QByteArray file;
    std::vector<QByteArray> texts; // slot * 4 + the position in kConverted, GBK

    // Slot 2, Story (k = 3) is texts[2 × 4 + 3] = texts[11].
    QByteArray& Text(int slot, std::size_t k) { return texts[static_cast<std::size_t>(slot) * kConverted.size() + k]; }
    const QByteArray& Text(int slot, std::size_t k) const
    {
        return texts[static_cast<std::size_t>(slot) * kConverted.size() + k];
    }
};

State StateOf(const QByteArray& file)
{
    // Reads each slot's four texts in slot order, building the index layout Text expects.
    State state{file, {}};
    for (int slot = 0; slot < 110; ++slot)
        for (Field field : kConverted)
            state.texts.push_back(FileText(file, slot, field, TextMode::Simplified));
    return state;
}

class Reference {
public:
    // The loaded file is step 0, so done_ counts the kept steps and Now is the current state.
    explicit Reference(const QByteArray& loaded) { states_.push_back(StateOf(loaded)); }

    const State& Now() const { return states_[done_]; }
    void Push(State next)
    {
        // Pushing after undos drops the states that were redoable, as a new step does in an
        // editor.
        states_.resize(done_ + 1);
        states_.push_back(std::move(next));
        ++done_;
    }
    // Undo at step 0 and redo at the last state change nothing, matching calls made when nothing
    // can be undone or redone.
    void Undo() { done_ = done_ > 0 ? done_ - 1 : 0; }
    void Redo() { done_ = std::min(done_ + 1, states_.size() - 1); }
    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ + 1 < states_.size(); }

    // What the save writes, which the state holds from then on.
    QByteArray Save()
    {
        // Changes the current state in place, so later steps and later saves start from what was
        // written.
        State& state = states_[done_];
        for (int slot = 0; slot < 110; ++slot) {
            // Any slot with a type becomes registered on save; a slot without one keeps its byte.
            if (state.file[At(slot, kType)] != '\xFF')
                state.file[At(slot, kRegistered)] = 1;
            for (std::size_t k = 0; k < kConverted.size(); ++k) {
                const FieldInfo& info = InfoOf(kConverted[k]);
                const QByteArray& text = state.Text(slot, k);
                // When the record's bytes already read as the value, they stay, which keeps
                // unshown kanji and bytes after the terminator.
                if (FileText(state.file, slot, info.field, TextMode::Simplified) == text)
                    continue;
                QByteArray jis = text;
                // The value is converted in place, in a buffer the size of the value.
                ToJis(jis.data(), static_cast<std::size_t>(jis.size()));
                // The field is zero-filled before the new text, so no old bytes follow the written
                // text.
                state.file.replace(At(slot, info.offset), info.size, QByteArray(info.size, '\0'));
                state.file.replace(At(slot, info.offset), static_cast<int>(jis.size()), jis);
            }
        }
        return state.file;
    }

    // Officers of the file are 650..759, one per slot; lower numbers and 0xFFFF name no officer
    // here.
    static bool NamesOfficer(int person) { return person >= 650 && person < 760; }

    // Each relation of `slot` naming an officer found in `moved` names its new slot.
    static void Renumber(QByteArray& file, int slot, const std::vector<std::pair<int, int>>& moved, bool unnameOthers)
    {
        // Only relations that name an officer are touched; persons below 650 and nobody pass
        // through unchanged.
        for (const FieldInfo& info : kFields) {
            if (info.kind != FieldKind::Relation)
                continue;
            const int at = At(slot, info.offset);
            const int person = Get16(file, at);
            if (!NamesOfficer(person))
                continue;
            // With moved {(2, 70)}, a relation of 652 becomes 720; with unnameOthers, 655 would
            // become 0xFFFF.
            const auto m = std::find_if(moved.begin(), moved.end(), [&](auto p) { return 650 + p.first == person; });
            if (m != moved.end())
                Put16(file, at, 650 + m->second);
            else if (unnameOthers)
                Put16(file, at, 0xFFFF);
        }
    }

    static void Place(State& into, int target, const State& from, int source)
    {
        // The whole record moves, game bytes included, along with its four text values.
        into.file.replace(At(target, 0), kRecord, from.file.mid(At(source, 0), kRecord));
        for (std::size_t k = 0; k < kConverted.size(); ++k)
            into.Text(target, k) = from.Text(source, k);
    }

    static State Swap(const State& state, int a, int b)
    {
        State next = state;
        // Both places read from the unchanged state, so the second copy does not see the first.
        Place(next, a, state, b);
        Place(next, b, state, a);
        // Every slot is renumbered, since any officer may name a or b; each relation is changed
        // once, so {a, b}, {b, a} does not swap back.
        for (int slot = 0; slot < 110; ++slot)
            Renumber(next.file, slot, {{a, b}, {b, a}}, false);
        return next;
    }

    static State Paste(const State& state, const State& from, const std::vector<int>& sources,
                       const std::vector<int>& targets, bool sameFile)
    {
        // Only targets are renumbered: relations elsewhere naming a source stay as they were.
        State next = state;
        std::vector<std::pair<int, int>> moved;
        for (std::size_t i = 0; i < targets.size(); ++i) {
            Place(next, targets[i], from, sources[i]);
            moved.emplace_back(sources[i], targets[i]);
        }
        for (int target : targets)
            Renumber(next.file, target, moved, !sameFile);
        return next;
    }

    static State Clear(const State& state, const std::vector<int>& which)
    {
        // Converted text keeps its record bytes but loses its value, so the next save zero-fills
        // it unless the bytes already read as empty.
        State next = state;
        QByteArray& file = next.file;
        const auto cleared = [&](int person) {
            // Officer numbers map to slots by subtracting 650, so 653 is cleared when slot 3 is.
            return NamesOfficer(person) && std::find(which.begin(), which.end(), person - 650) != which.end();
        };
        for (int slot : which) {
            for (const FieldInfo& info : kFields) {
                const int at = At(slot, info.offset);
                switch (info.kind) {
                case FieldKind::Number: Put16(file, at, 0); break;
                case FieldKind::Relation: Put16(file, at, 0xFFFF); break;
                case FieldKind::Choice: file[at] = '\xFF'; break;
                case FieldKind::Registered: file[at] = 0; break;
                case FieldKind::Skills: file.replace(at, info.size, QByteArray(info.size, '\0')); break;
                case FieldKind::Text:
                    if (!info.converted)
                        file.replace(at, info.size, QByteArray(info.size, '\0'));
                    break;
                }
            }
            for (std::size_t k = 0; k < kConverted.size(); ++k)
                next.Text(slot, k).clear();
        }
        // Runs after the cleared records are reset, unnaming relations anywhere that name a
        // cleared officer.
        for (int slot = 0; slot < 110; ++slot)
            for (const FieldInfo& info : kFields)
                if (info.kind == FieldKind::Relation && cleared(Get16(file, At(slot, info.offset))))
                    Put16(file, At(slot, info.offset), 0xFFFF);
        return next;
    }

    // The fields of a slot set to what the table now holds there (an import's meaning).
    static State Fields(const State& state, const OfficerTable& table, int slot)
    {
        State next = state;
        QByteArray& file = next.file;
        for (const FieldInfo& info : kFields) {
            const int at = At(slot, info.offset);
            switch (info.kind) {
            case FieldKind::Number:
            // Numbers and relations come from the table as the document holds them after the
            // import.
            case FieldKind::Relation: Put16(file, at, FieldValue(table, info.field, slot)); break;
            case FieldKind::Choice: file[at] = static_cast<char>(FieldValue(table, info.field, slot)); break;
            // Registration is left as it was; Save applies the type rule.
            case FieldKind::Registered: break;
            case FieldKind::Skills:
            case FieldKind::Text: {
                const std::span<const char> bytes = FieldBytes(table, info.field, slot);
                // Skills and unconverted text take the table's bytes for the whole field.
                if (!info.converted) {
                    file.replace(at, info.size, QByteArray(bytes.data(), info.size));
                    break;
                }
                const auto k = static_cast<std::size_t>(std::find(kConverted.begin(), kConverted.end(), info.field) - kConverted.begin());
                // The value ends at the first terminator, or after size − 1 bytes if there is
                // none.
                int n = 0;
                while (n < info.size - 1 && bytes[static_cast<std::size_t>(n)] != '\0')
                    ++n;
                next.Text(slot, k) = QByteArray(bytes.data(), n);
                break;
            }
            }
        }
        return next;
    }

private:
    std::vector<State> states_;
    std::size_t done_ = 0;
};

// Random bytes throughout, with the few rules a real file keeps: an officer with a type is
// registered, and relations name persons, officers of the file or nobody.
QByteArray RandomFile(std::mt19937& random)
{
    QByteArray file(kSize, '\0');
    for (char& byte : file)
        byte = static_cast<char>(random());
    static const QByteArray texts[] = {QByteArray(), kUnshown, QByteArray("\x92\xD2", 2), QByteArray("\x8A\xBF\x8E\x9A", 4),
                                       QByteArray("ABC")};
    for (int slot = 0; slot < 110; ++slot) {
        for (const FieldInfo& info : kFields) {
            const int at = At(slot, info.offset);
            if (info.kind == FieldKind::Relation) {
                // One third each: nobody, an officer of the file, or a person below 650.
                const int pick = static_cast<int>(random() % 3);
                Put16(file, at, pick == 0 ? 0xFFFF : pick == 1 ? 650 + static_cast<int>(random() % 110) : static_cast<int>(random() % 650));
            } else if (info.kind == FieldKind::Number) {
                Put16(file, at, static_cast<int>(random() % 120));
            } else if (info.kind == FieldKind::Choice) {
                // One choice in four has no value; the rest are valid indexes into the field's
                // choices.
                file[at] = random() % 4 == 0 ? '\xFF' : static_cast<char>(random() % info.choices.size());
            } else if (info.kind == FieldKind::Text && info.field != Field::Yin) {
                // A text, then whatever the game left after its terminator.
                const QByteArray& text = texts[random() % std::size(texts)];
                // The reading (Yin) keeps its random bytes.
                file.replace(at, static_cast<int>(text.size()), text);
                file[at + static_cast<int>(text.size())] = '\0';
            }
        }
        // Keeps the registration rule that Reference::Save applies, so saving the loaded state
        // changes nothing.
        if (file[At(slot, kType)] != '\xFF')
            file[At(slot, kRegistered)] = 1;
    }
    return file;
}

TEST_F(UndoAfterSaveTest, ARandomWalkOfOperationsSavesUndosAndRedosAlwaysSavesWhatTheStepsMean)
{
    std::uint32_t seed = 20261213;
    int steps = 1200;
    // QM_WALK_SEED and QM_WALK_STEPS replace the defaults; the trace below prints the seed used so
    // a failure can be rerun.
    if (const QByteArray given = qgetenv("QM_WALK_SEED"); !given.isEmpty())
        seed = given.toUInt();
    if (const QByteArray given = qgetenv("QM_WALK_STEPS"); !given.isEmpty())
        steps = given.toInt();
    SCOPED_TRACE(testing::Message() << "QM_WALK_SEED=" << seed);
    std::mt19937 random(seed);
    // Every choice draws from the same generator that built the files, so one seed fixes the whole
    // walk.
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<std::uint32_t>(n)); };

    // The other file comes second from the generator, so it differs from the loaded one.
    const QByteArray loaded = RandomFile(random);
    const QByteArray theirs = RandomFile(random);
    Write(path, loaded);
    Write(other, theirs);
    ASSERT_TRUE(doc.Open(path).done);
    Reference reference(loaded);
    Allow replace;
    replace.replaceOfficers = true;
    int saves = 0;
    int imports = 0;
    // QM_WALK_TRACE=1 prints each step, to follow a failing seed.
    const bool trace = qEnvironmentVariableIsSet("QM_WALK_TRACE");
    // Prints only with QM_WALK_TRACE set; a walk without it prints nothing.
    const auto say = [&](const char* what, std::initializer_list<int> values) {
        if (!trace)
            return;
        std::fprintf(stderr, "%s", what);
        for (int value : values)
            std::fprintf(stderr, " %d", value);
        std::fprintf(stderr, "\n");
    };

    for (int step = 0; step < steps; ++step) {
        // Two of the twelve operations save, so on average about one step in six compares bytes.
        const int what = pick(12);
        SCOPED_TRACE(testing::Message() << "step " << step << ", operation " << what);
        // The document keeps a step only when it changed something; so does the reference.
        const std::size_t stepsBefore = doc.Changes().Done();
        const auto push = [&](State next) {
            if (doc.Changes().Done() == stepsBefore + 1)
                reference.Push(std::move(next));
            else
                EXPECT_EQ(doc.Changes().Done(), stepsBefore) << "a step not kept";
        };
        switch (what) {
        case 0: { // a commit of the record editor
            const int slot = pick(110);
            // The form is read unchanged, so only the Wuli number differs from what it shows.
            RecordForm form = ReadRecordForm(doc.Table(), slot);
            const RecordForm shown = form;
            const int wuli = 1 + pick(100);
            form.numbers[FormNumber::Wuli] = QString::number(wuli);
            say("commit", {slot, wuli});
            // A commit the document refuses pushes nothing.
            if (doc.Commit(slot, form, shown).done) {
                State next = reference.Now();
                Put16(next.file, At(slot, kWuli), wuli);
                push(next);
            }
            break;
        }
        case 1: {
            const int a = pick(110);
            const int b = pick(110);
            say("swap", {a, b});
            // A swap of a slot with itself is skipped in both.
            if (a != b && doc.Swap(a, b).done)
                push(Reference::Swap(reference.Now(), a, b));
            break;
        }
        case 2: { // a drag: onto an empty slot or an officer, nobody else moves
            const int from = pick(110);
            const int to = pick(110);
            say("move", {from, to});
            // A move is modelled as a swap: an officer dropped onto another trades places with it,
            // and one dropped onto an empty slot trades with the empty record.
            if (from != to && doc.Move(from, to).done)
                push(Reference::Swap(reference.Now(), from, to));
            break;
        }
        case 3: { // copy within the file
            const int from = pick(110);
            const int to = pick(110);
            say("copy", {from, to});
            // A copy from a slot onto itself still succeeds, and push then expects no step.
            ASSERT_TRUE(doc.Paste({to}, doc.Officers({from}), replace).done);
            push(Reference::Paste(reference.Now(), reference.Now(), {from}, {to}, true));
            break;
        }
        case 4:
        case 5: { // officers of another file, pasted or merged
            std::vector<int> sources;
            std::vector<int> targets;
            // One to three pairs, dropping any that reuse a source or a target, so the lists stay
            // the same length.
            for (int n = 1 + pick(3); n > 0; --n) {
                const int source = pick(110);
                const int target = pick(110);
                if (std::find(sources.begin(), sources.end(), source) == sources.end()
                    && std::find(targets.begin(), targets.end(), target) == targets.end()) {
                    sources.push_back(source);
                    targets.push_back(target);
                }
            }
            say(what == 4 ? "paste" : "merge", {});
            for (std::size_t i = 0; i < sources.size(); ++i)
                say("  from/to", {sources[i], targets[i]});
            QString error;
            const std::optional<OfficerGroup> group = ReadOfficerGroup(other, sources, &error);
            ASSERT_TRUE(group);
            const Outcome outcome = what == 4 ? doc.Paste(targets, *group, replace) : doc.Merge(targets, *group, replace);
            ASSERT_TRUE(outcome.done) << outcome.text.toStdString();
            // Paste and merge share one meaning: the other file's records, renumbered among
            // themselves, with their other relations unnamed.
            push(Reference::Paste(reference.Now(), StateOf(theirs), sources, targets, false));
            break;
        }
        case 6: {
            std::vector<int> which{pick(110)};
            // Sometimes the next slot as well, so a clear can unname relations between the two
            // cleared officers.
            if (pick(2) == 0 && which[0] + 1 < 110)
                which.push_back(which[0] + 1);
            say("clear", {which.front(), which.back()});
            ASSERT_TRUE(doc.Clear(which).done);
            push(Reference::Clear(reference.Now(), which));
            break;
        }
        case 7: { // one officer's exchange row into another slot
            const int from = pick(110);
            const int to = pick(110);
            say("import", {from, to});
            const OfficerTable before = doc.Table();
            const Outcome outcome = doc.Import(ExportedOfficer(doc, from), to);
            // An import that leaves the table as it was is not modelled and must not change it.
            if (outcome.done && !(doc.Table() == before)) {
                push(Reference::Fields(reference.Now(), doc.Table(), to));
                ++imports;
            } else {
                EXPECT_TRUE(doc.Table() == before);
            }
            break;
        }
        case 8:
        case 9: {
            say("save", {});
            ASSERT_TRUE(doc.Save().done);
            ++saves;
            // The saved bytes must match the model's save exactly; the message points at the first
            // byte that differs.
            ASSERT_EQ(FirstDifference(Bytes(path), reference.Save()), "");
            break;
        }
        case 10:
            say("undo", {});
            // Undo and redo are applied even when they are not available, checking that such calls
            // change nothing.
            ASSERT_EQ(doc.CanUndo(), reference.CanUndo());
            doc.Undo();
            reference.Undo();
            break;
        case 11:
            say("redo", {});
            ASSERT_EQ(doc.CanRedo(), reference.CanRedo());
            doc.Redo();
            reference.Redo();
            break;
        }
    }
    // Guards against a walk too short or too narrow to test much.
    EXPECT_GT(saves, steps / 20);
    EXPECT_GT(imports, 0) << "the walk should import some rows";

    // Undoing everything and saving must give back the loaded bytes, even after many saves.
    while (doc.CanUndo())
        doc.Undo();
    ASSERT_TRUE(doc.Save().done);
    EXPECT_EQ(FirstDifference(Bytes(path), loaded), "");
}

} // namespace
