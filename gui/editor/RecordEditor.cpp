// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/RecordEditor.h"

#include "document/Choices.h"
#include "editor/TextLengthValidator.h"
#include "editor/TextMemoLimiter.h"
#include "officers/Roster.h"
#include "picker/ShowFace.h"
#include "portraits/FaceArchive.h"
#include "portraits/FaceNumbering.h"

#include <QAbstractProxyModel>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolTip>

#include <string_view>

namespace {

// The one place that says which control shows which field of the record: the object names
// Designer gives them.
struct FieldControl {
    Field field;
    std::string_view name;
};

// ControlOf searches this table by field. The static_asserts below check at compile time that it
// agrees with kFields.
constexpr FieldControl kFieldControls[] = {
    {Field::Type, "ComboBox_Type"},
    {Field::Belief, "ComboBox_Belief"},
    {Field::Character, "ComboBox_Character"},
    {Field::Drink, "ComboBox_Drink"},
    {Field::Care, "ComboBox_Care"},
    {Field::Desire, "ComboBox_Desire"},
    {Field::Gender, "ComboBox_Gender"},
    {Field::Tongshuai, "Edit_Tongshuai"},
    {Field::Wuli, "Edit_Wuli"},
    {Field::Zhili, "Edit_Zhili"},
    {Field::Zhengzhi, "Edit_Zhengzhi"},
    {Field::Meili, "Edit_Meili"},
    {Field::Shengwang, "Edit_Shengwang"},
    {Field::Face, "Edit_Face"},
    {Field::BornYear, "Edit_BornYear"},
    {Field::EnterYear, "Edit_EnterYear"},
    {Field::DeadYear, "Edit_DeadYear"},
    {Field::Father, "ComboBox_Father"},
    {Field::Mother, "ComboBox_Mother"},
    {Field::Another, "ComboBox_Another"},
    {Field::Xiangxing, "ComboBox_Xiangxing"},
    {Field::Xing, "Edit_Xing"},
    {Field::Ming, "Edit_Ming"},
    {Field::Zi, "Edit_Zi"},
    {Field::Yin, "Edit_Yin"},
    {Field::Story, "Memo_Story"},
};

// The skill boxes in kSkills order: "CB_S", the byte, then 7 − the bit.
constexpr std::string_view kSkillBoxes[] = {
    "CB_S07", "CB_S06", "CB_S05", "CB_S04", "CB_S03", "CB_S02", "CB_S01", "CB_S00",
    "CB_S17", "CB_S16", "CB_S15", "CB_S14", "CB_S13", "CB_S12", "CB_S11", "CB_S10",
    "CB_S27", "CB_S26", "CB_S25", "CB_S24", "CB_S23", "CB_S22", "CB_S21", "CB_S20",
    "CB_S37", "CB_S36", "CB_S35", "CB_S34", "CB_S33", "CB_S32", "CB_S31", "CB_S30",
    "CB_S47", "CB_S46", "CB_S45", "CB_S44", "CB_S43", "CB_S42", "CB_S41", "CB_S40",
    "CB_S57", "CB_S56",
};

// For each field in kFields, counts its entries here. A field with a form position (FormPosition ≥
// 0) must appear exactly once, and a field without one must not appear at all.
constexpr bool EveryShownFieldHasOneControl()
{
    for (const FieldInfo& info : kFields) {
        int controls = 0;
        for (const FieldControl& c : kFieldControls)
            controls += c.field == info.field;
        if (controls != (FormPosition(info.field) >= 0 ? 1 : 0))
            return false;
    }
    return true;
}

// Checks that each box name encodes its skill. The bit is found as the shift that gives the mask.
// For example, byte 1 with mask 0x04 gives bit 2, and the name must be "CB_S1" followed by 7 − 2 =
// 5, that is "CB_S15". A mask that is not a single bit, or a byte past 9, fails the check.
constexpr bool SkillBoxesNameTheirBits()
{
    if (std::size(kSkillBoxes) != kSkills.size())
        return false;
    for (std::size_t n = 0; n < kSkills.size(); ++n) {
        const std::string_view box = kSkillBoxes[n];
        int bit = 0;
        while (bit < 8 && kSkills[n].mask != (1u << bit))
            ++bit;
        if (box.size() != 6 || box.substr(0, 4) != "CB_S" || box[4] != '0' + kSkills[n].byte
            || box[5] != '0' + (7 - bit))
            return false;
    }
    return true;
}

static_assert(EveryShownFieldHasOneControl(), "each field the record editor shows has its control");
static_assert(SkillBoxesNameTheirBits(), "each skill has the box named after its bit");
static_assert(FormText::Story == FormText::Count - 1, "the biography is the last text, in its multi-line edit");

constexpr std::int32_t kNoAddArchiveFace = 775; // drawn for an additional face when that archive is missing
constexpr std::int32_t kLastDrawnFace = 2049;   // past it the portrait is hidden

// Converts with an explicit length, so the string_view need not be null-terminated; the object
// names are plain ASCII.
QString Name(std::string_view name)
{
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// Blocking signals keeps a programmatic selection from firing currentIndexChanged handlers. That
// includes the relation boxes' tooltip lambda, which is why ShowRecord and Clear call
// UpdateToolTips afterwards.
void SetIndex(QComboBox* box, int index)
{
    const QSignalBlocker block(box);
    box->setCurrentIndex(index);
}

} // namespace

// MapControls must run first, because SetUpControls and Clear use the control pointers it fills
// in.
RecordEditor::RecordEditor(QWidget* form, Document& document, const FaceArchive& faces, const FaceArchive& addFaces)
    : form_(form), document_(document), faces_(faces), addFaces_(addFaces)
{
    MapControls();
    SetUpControls();
    Clear();
}

RecordEditor::~RecordEditor() = default;

// Linear search through kFieldControls. It gives nullptr for a field with no control, and
// findChild gives nullptr when no child has that object name.
QWidget* RecordEditor::ControlOf(Field field) const
{
    for (const FieldControl& c : kFieldControls)
        if (c.field == field)
            return form_->findChild<QWidget*>(Name(c.name));
    return nullptr;
}

// The controls in the orders the rules use, found through the field table.
void RecordEditor::MapControls()
{
    // The lambda's template parameter picks the control type. qobject_cast yields nullptr for a
    // control of the wrong kind, which the assertion reports in debug builds.
    const auto find = [this]<typename Control>(Field field, Control*& into) {
        into = qobject_cast<Control*>(ControlOf(field));
        Q_ASSERT_X(into, "RecordEditor::MapControls", "a field's control is missing or of another kind");
    };
    // Slot i of each array is filled from the i-th field of the matching Form group. This keeps
    // form.choices[i], numbers[i], relations[i] and texts[i] aligned with the controls in Read and
    // ShowRecord.
    for (std::size_t i = 0; i < choiceBoxes_.size(); ++i)
        find(FormChoice::kFields[i], choiceBoxes_[i]);
    for (std::size_t i = 0; i < numberEdits_.size(); ++i)
        find(FormNumber::kFields[i], numberEdits_[i]);
    for (std::size_t i = 0; i < relationBoxes_.size(); ++i)
        find(FormRelation::kFields[i], relationBoxes_[i]);
    for (std::size_t i = 0; i < textEdits_.size(); ++i)
        find(FormText::kFields[i], textEdits_[i]);
    find(Field::Story, story_);
    find(Field::Face, faceEdit_);
    // Skill boxes are not in the field table; they are found by the names in kSkillBoxes, in
    // kSkills order.
    for (std::size_t n = 0; n < skillBoxes_.size(); ++n) {
        skillBoxes_[n] = form_->findChild<QCheckBox*>(Name(kSkillBoxes[n]));
        Q_ASSERT_X(skillBoxes_[n], "RecordEditor::MapControls", "a skill's box is missing");
    }
    face_ = form_->findChild<QLabel*>(QStringLiteral("Image_Face"));
    allSkills_ = form_->findChild<QPushButton*>(QStringLiteral("Btn_AllSkills"));
    fillAbilities_ = form_->findChild<QPushButton*>(QStringLiteral("Btn_BT"));
    Q_ASSERT_X(face_ && allSkills_ && fillAbilities_, "RecordEditor::MapControls", "the portrait or a button is missing");
}

void RecordEditor::SetUpControls()
{
    // Where a language's skill names are too long for the boxes, the boxes carry short ones and
    // the full name is the tip.
    for (std::size_t n = 0; n < skillBoxes_.size(); ++n)
        if (const QString full = ShownSkillCaption(kSkills[n]); skillBoxes_[n]->text() != full)
            skillBoxes_[n]->setToolTip(full);
    // A choice box's current index is the value Read stores in form.choices, so the entries must
    // keep the order ShownChoiceEntries gives.
    for (std::size_t i = 0; i < choiceBoxes_.size(); ++i)
        choiceBoxes_[i]->addItems(ShownChoiceEntries(FormChoice::kFields[i]));

    // Every relation box lists the whole roster, so a box's current index is the person's position
    // in it. SetRosterEntry relies on this.
    for (QComboBox* box : relationBoxes_) {
        box->addItems(InitialRoster());
        box->setMaxVisibleItems(30);
        // Typing finds a person among the 861: the box takes text, with the input method on, and
        // offers every name that holds what was typed. Only the chosen entry counts.
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        // The completer works directly on the box's own model, so its rows are the roster's rows.
        auto* completer = new QCompleter(box->model(), box);
        completer->setFilterMode(Qt::MatchContains);
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        completer->setCompletionMode(QCompleter::PopupCompletion);
        completer->setMaxVisibleItems(15);
        box->setCompleter(completer);
        // The activated index belongs to the completer's filtered model. Mapping it to the source
        // gives the roster row to select; if the completion model is not a proxy, nothing is
        // selected.
        connect(completer, qOverload<const QModelIndex&>(&QCompleter::activated), box,
                [box, completer](const QModelIndex& index) {
                    const auto* proxy = qobject_cast<const QAbstractProxyModel*>(completer->completionModel());
                    if (proxy)
                        box->setCurrentIndex(proxy->mapToSource(index).row());
                });
        // Text that names nobody gives way to the entry that is chosen.
        connect(box->lineEdit(), &QLineEdit::editingFinished, box, [box] {
            // Leftover typed text that differs from the selected entry is replaced by that entry's
            // text, so the current index stays the only value that counts.
            if (box->lineEdit()->text() != box->currentText())
                box->lineEdit()->setText(box->currentText());
        });
        // Keeps the tooltip on the full name after the player picks an entry.
        connect(box, &QComboBox::currentIndexChanged, box, [box] { box->setToolTip(box->currentText()); });
    }

    for (std::size_t i = 0; i < textEdits_.size(); ++i) {
        const FieldInfo& text = InfoOf(FormText::kFields[i]);
        QLineEdit* edit = textEdits_[i];
        // Each line edit's limit comes from its field info. The text is counted in the game's code
        // when the field is converted, otherwise in GBK.
        auto* validator = new TextLengthValidator(text.textLimit, edit, text.converted ? TextCode::Game : TextCode::Gbk,
                                                 FieldLabel(text.field));
        edit->setValidator(validator);
        // The validators are kept so ShowRecord can toggle SetShowing and SetMode can reach them.
        textValidators_[i] = validator;
        // Track is called on every text change, including ones made by setText.
        connect(edit, &QLineEdit::textChanged, validator, &TextLengthValidator::Track);
        connect(validator, &TextLengthValidator::limited, this,
                [this, edit](const QString& note) { ShowLimitNote(edit, note); });
    }
    // The reading's tooltip always carries its full text.
    QLineEdit* yin = textEdits_[FormText::Yin];
    connect(yin, &QLineEdit::textChanged, yin, &QWidget::setToolTip);
    // The biography gets a limiter rather than a validator, always counted in the game's code.
    storyLimiter_ = new TextMemoLimiter(story_, InfoOf(Field::Story).textLimit, TextCode::Game, FieldLabel(Field::Story));
    connect(storyLimiter_, &TextMemoLimiter::limited, this, [this](const QString& note) { ShowLimitNote(story_, note); });
    story_->setTabChangesFocus(true); // Tab moves on, as in every other field
}

void RecordEditor::DrawPortrait(std::int32_t face)
{
    // Faces numbered from kFirstAddFace up are drawn from the additional archive, all others from
    // the main one.
    const FaceArchive& archive = face >= kFirstAddFace ? addFaces_ : faces_;
    face_->show();
    ShowFace(face, face_, archive);
}

void RecordEditor::ShowRecord(int slot)
{
    slot_ = slot;
    showing_ = true;
    const OfficerTable& table = document_.Table();
    // The portrait is hidden when the face number is past kLastDrawnFace or the main archive is
    // closed. An additional face whose archive is missing shows face 775 instead.
    std::int32_t face = table[slot].Value(Field::Face);
    if (face <= kLastDrawnFace && faces_.IsOpen()) {
        if (face >= kFirstAddFace && !addFaces_.IsOpen())
            face = kNoAddArchiveFace;
        DrawPortrait(face);
    } else {
        face_->hide();
    }

    // Enables the controls before filling them. Clear leaves them disabled.
    SetEnabled(true);
    // ReadRecordForm turns the stored record into control values (indexes and texts) for the
    // current text mode.
    const RecordForm form = ReadRecordForm(table, slot, document_.Mode());
    for (std::size_t i = 0; i < choiceBoxes_.size(); ++i)
        SetIndex(choiceBoxes_[i], form.choices[i]);
    ShowNumbers(form);
    for (std::size_t i = 0; i < relationBoxes_.size(); ++i)
        SetIndex(relationBoxes_[i], form.relations[i]);
    for (std::size_t i = 0; i < textEdits_.size(); ++i) {
        // A stored text is shown as it is, even one the control would not let the user type.
        textValidators_[i]->SetShowing(true);
        textEdits_[i]->setText(form.texts[i]);
        textValidators_[i]->SetShowing(false);
    }
    story_->setPlainText(form.texts[FormText::Story]);
    // Needed because SetIndex blocked the tooltip lambda.
    UpdateToolTips();
    // An edit is what the player changed on the controls, so they are compared with what they
    // held now, not with the table: a stored value they cannot show is no edit.
    shownForm_ = Read();
}

void RecordEditor::ShowOfficer(int slot)
{
    // The order matters. ShowRecord copies the skill boxes, which still show the previous officer,
    // into shownForm_. ShowSkills then puts the table's bits on the boxes and corrects
    // shownForm_.skills.
    ShowRecord(slot);
    ShowSkills();
}

void RecordEditor::ShowSkills()
{
    // Uses the slot set by the last ShowRecord.
    ShowSkillBits(document_.Table()[slot_].Skills());
    // The shown skills are read back from the boxes, so bits that no box carries are left out on
    // both sides of the comparison.
    shownForm_.skills = Read().skills;
}

void RecordEditor::ShowSkillBits(const std::array<std::uint8_t, kSkillBytes>& bits)
{
    // Each box is checked when its mask bit is set in its byte.
    for (std::size_t n = 0; n < kSkills.size(); ++n)
        skillBoxes_[n]->setChecked((bits[kSkills[n].byte] & kSkills[n].mask) != 0);
}

void RecordEditor::ShowNumbers(const RecordForm& form)
{
    for (std::size_t i = 0; i < numberEdits_.size(); ++i)
        numberEdits_[i]->setText(form.numbers[i]);
}

void RecordEditor::Clear()
{
    // With showing_ false, HasUncommittedEdits reports nothing and RedrawPortrait does nothing
    // until the next record is shown.
    showing_ = false;
    slot_ = 0;
    face_->hide();
    for (QComboBox* box : choiceBoxes_)
        SetIndex(box, -1);
    for (QComboBox* box : relationBoxes_)
        SetIndex(box, -1);
    for (QLineEdit* edit : numberEdits_)
        edit->clear();
    for (QLineEdit* edit : textEdits_)
        edit->clear();
    story_->clear();
    // An all-zero array unchecks every skill box.
    ShowSkillBits({});
    shownForm_ = RecordForm{};
    SetEnabled(false);
    UpdateToolTips();
}

void RecordEditor::SetEnabled(bool enabled)
{
    for (QComboBox* box : choiceBoxes_)
        box->setEnabled(enabled);
    for (QComboBox* box : relationBoxes_)
        box->setEnabled(enabled);
    // The face edit is left as it is here; its number changes through SetFace.
    for (QLineEdit* edit : numberEdits_)
        if (edit != faceEdit_) // only the picker sets the face
            edit->setEnabled(enabled);
    for (QLineEdit* edit : textEdits_)
        edit->setEnabled(enabled);
    story_->setEnabled(enabled);
    for (QCheckBox* box : skillBoxes_)
        box->setEnabled(enabled);
    allSkills_->setEnabled(enabled);
    fillAbilities_->setEnabled(enabled);
}

RecordForm RecordEditor::Read() const
{
    // Starts from shownForm_, so any part of the form no control carries keeps its shown value and
    // does not count as an edit.
    RecordForm form = shownForm_;
    for (std::size_t i = 0; i < choiceBoxes_.size(); ++i)
        form.choices[i] = choiceBoxes_[i]->currentIndex();
    for (std::size_t i = 0; i < numberEdits_.size(); ++i)
        form.numbers[i] = numberEdits_[i]->text();
    for (std::size_t i = 0; i < relationBoxes_.size(); ++i)
        form.relations[i] = relationBoxes_[i]->currentIndex();
    for (std::size_t i = 0; i < textEdits_.size(); ++i)
        form.texts[i] = textEdits_[i]->text();
    form.texts[FormText::Story] = story_->toPlainText();
    // Skills are rebuilt from zero out of the boxes. This matches how ShowSkills fills
    // shownForm_.skills.
    form.skills.fill(0);
    for (std::size_t n = 0; n < kSkills.size(); ++n)
        if (skillBoxes_[n]->isChecked())
            form.skills[kSkills[n].byte] |= kSkills[n].mask;
    return form;
}

bool RecordEditor::HasUncommittedEdits() const
{
    // Nothing counts as an edit while no record is shown.
    return showing_ && Read() != shownForm_;
}

Outcome RecordEditor::Commit(const Allow& allow)
{
    // Both the edited and the shown form go to the document so it can tell what the player
    // changed. When the commit is done, the officer is shown again from the table, which resets
    // shownForm_.
    const Outcome outcome = document_.Commit(slot_, Read(), shownForm_, allow);
    if (outcome.done)
        ShowOfficer(slot_);
    return outcome;
}

void RecordEditor::Focus(std::optional<Field> field)
{
    // A missing field, or a field with no control, leaves the focus where it is.
    QWidget* control = field ? ControlOf(*field) : nullptr;
    if (!control)
        return;
    control->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->selectAll();
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(control))
        memo->selectAll();
}

void RecordEditor::TickAllSkills()
{
    // Only the skills of the changed form are put back on the controls; its other values are
    // discarded.
    RecordForm form = Read();
    ::TickAllSkills(form);
    ShowSkillBits(form.skills);
}

void RecordEditor::FillAbilities()
{
    // Only the numbers are put back on the controls; the rest of the changed form is discarded.
    RecordForm form = Read();
    ::FillAbilities(form);
    ShowNumbers(form);
}

void RecordEditor::SetFace(std::int32_t face)
{
    // -1 or the number already shown changes nothing and draws nothing.
    if (face == -1 || QString::number(face) == faceEdit_->text())
        return;
    faceEdit_->setText(QString::number(face));
    DrawPortrait(face);
}

void RecordEditor::SetRosterEntry(int position, const QString& name)
{
    // Renames the entry at the same roster position in every relation box. Signals are blocked so
    // no handler reacts to the rename.
    for (QComboBox* box : relationBoxes_) {
        const QSignalBlocker block(box);
        box->setItemText(position, name);
    }
}

void RecordEditor::SetMode(TextMode mode)
{
    // The new mode reaches every line validator and the biography limiter.
    for (TextLengthValidator* validator : textValidators_)
        validator->SetMode(mode);
    storyLimiter_->SetMode(mode);
}

// Names cut by a narrow box show in full when the mouse rests on them.
void RecordEditor::UpdateToolTips()
{
    for (QComboBox* box : relationBoxes_)
        box->setToolTip(box->currentText());
    QLineEdit* yin = textEdits_[FormText::Yin];
    yin->setToolTip(yin->text());
}

void RecordEditor::ShowLimitNote(QWidget* control, const QString& note)
{
    // An empty note shows nothing; otherwise the tip appears at the control's bottom-left corner.
    if (!note.isEmpty())
        QToolTip::showText(control->mapToGlobal(QPoint(0, control->height())), note, control);
}

void RecordEditor::RedrawPortrait()
{
    // No record is shown, so there is no portrait to redraw.
    if (!showing_)
        return;
    bool number = false;
    // Text that is not a number, or a number outside 0 to kLastDrawnFace, leaves the portrait as
    // it was.
    std::int32_t face = faceEdit_->text().toInt(&number);
    if (number && face >= 0 && face <= kLastDrawnFace && faces_.IsOpen()) {
        if (face >= kFirstAddFace && !addFaces_.IsOpen())
            face = kNoAddArchiveFace;
        DrawPortrait(face);
    }
}
