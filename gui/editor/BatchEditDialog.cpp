// SPDX-License-Identifier: GPL-3.0-or-later
#include "BatchEditDialog.h"

#include "document/Choices.h"
#include "document/Compare.h"
#include "officers/Roster.h"
#include "officers/Skills.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Field names become parts of widget object names, such as "Check_" plus the name.
QString Name(std::string_view name)
{
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

} // namespace

// `which` holds slot numbers in `table`. Each field row and skill box re-runs Preview when
// changed, and the closing call to Preview sets the first state of OK.
BatchEditDialog::BatchEditDialog(QWidget* owner, const OfficerTable& table, std::vector<int> which, QStringList roster,
                                 TextMode mode)
    : QDialog(owner), table_(table), which_(std::move(which)), roster_(std::move(roster)), mode_(mode),
      preview_(new QTreeWidget(this)), problem_(new QLabel(this)), ok_(new QPushButton(tr("确定"), this))
{
    setObjectName(QStringLiteral("BatchEditDialog"));
    setWindowTitle(tr("批量修改"));
    resize(860, 620);
    auto* layout = new QVBoxLayout(this);
    QStringList names;
    for (int slot : which_)
        names << OfficerName(table_, slot, mode_);
    auto* intro = new QLabel(tr("修改选中的 %1 名武将：%2\n勾选要改的项目并填入新值；数值前加“+”或“-”表示增减（例如 +5）。")
                                 .arg(which_.size())
                                 .arg(names.join(tr("、", "list separator"))),
                             this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    // The fields, in the record's order: numbers, choices and relations, each with its box.
    auto* fields = new QGridLayout;
    int at = 0;
    // Only numbers, choices and relations get a row. rows_ keeps kFields' order, so errors and
    // edits come out in record order.
    for (const FieldInfo& info : kFields) {
        if (info.kind != FieldKind::Number && info.kind != FieldKind::Choice && info.kind != FieldKind::Relation)
            continue;
        auto* use = new QCheckBox(ShownFieldText(info.label), this);
        use->setObjectName(QStringLiteral("Check_") + Name(info.name));
        QWidget* value = nullptr;
        if (info.kind == FieldKind::Choice) {
            auto* box = new QComboBox(this);
            box->addItems(ShownChoiceEntries(info.field));
            box->setObjectName(QStringLiteral("ComboBox_") + Name(info.name));
            // Choosing an entry ticks the row. The explicit Preview covers a box that was already
            // ticked, since setChecked then emits no toggled.
            connect(box, &QComboBox::currentIndexChanged, this, [this, use] {
                use->setChecked(true);
                Preview();
            });
            value = box;
        } else {
            auto* edit = new QLineEdit(this);
            edit->setObjectName(QStringLiteral("Edit_") + Name(info.name));
            edit->setPlaceholderText(info.kind == FieldKind::Number ? tr("如 80、+5、-10") : tr("编号、姓名或“无”"));
            // textEdited fires only on the user's typing, not on setText, so only the user's own
            // input ticks the box.
            connect(edit, &QLineEdit::textEdited, this, [this, use] {
                use->setChecked(true);
                Preview();
            });
            value = edit;
        }
        connect(use, &QCheckBox::toggled, this, &BatchEditDialog::Preview);
        rows_.push_back({info.field, use, value});
        // Three field pairs go on each grid row. For example, at = 4 lands on row 1, in columns 2
        // and 3.
        fields->addWidget(use, at / 3, (at % 3) * 2);
        fields->addWidget(value, at / 3, (at % 3) * 2 + 1);
        ++at;
    }
    layout->addLayout(fields);

    // Skills: ticked gives, cleared takes, half-ticked leaves each officer's as it is.
    auto* skillBox = new QGroupBox(tr("技能（勾选：给予；取消勾选：去掉；半选：不变）"), this);
    auto* skillGrid = new QGridLayout(skillBox);
    for (std::size_t i = 0; i < kSkills.size(); ++i) {
        auto* box = new QCheckBox(ShownSkillCaption(kSkills[i]), skillBox);
        box->setObjectName(QStringLiteral("Skill_%1").arg(i));
        box->setTristate(true);
        // Starting half-ticked, no skill is given or taken until the player clicks its box.
        box->setCheckState(Qt::PartiallyChecked);
        connect(box, &QCheckBox::stateChanged, this, &BatchEditDialog::Preview);
        // Seven boxes go on each row. For example, skill 9 sits at row 1, column 2.
        skillGrid->addWidget(box, static_cast<int>(i / 7), static_cast<int>(i % 7));
        skills_.push_back(box);
    }
    layout->addWidget(skillBox);

    preview_->setObjectName(QStringLiteral("Tree_Preview"));
    preview_->setHeaderLabels({tr("武将 / 项目"), tr("原来"), tr("修改后")});
    preview_->header()->setSectionResizeMode(QHeaderView::Interactive);
    layout->addWidget(preview_, 1);
    problem_->setObjectName(QStringLiteral("Label_Problem"));
    problem_->setWordWrap(true);
    problem_->setStyleSheet(QStringLiteral("color: #b00020"));
    layout->addWidget(problem_);

    auto* buttons = new QHBoxLayout;
    ok_->setObjectName(QStringLiteral("Btn_Apply"));
    auto* cancel = new QPushButton(tr("取消"), this);
    cancel->setObjectName(QStringLiteral("Btn_Cancel"));
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    Preview();
}

BatchEditDialog::~BatchEditDialog() = default;

QString BatchEditDialog::ValueText(const Row& row) const
{
    // A choice is passed as its index in text, such as index 3 as "3", so it goes through the same
    // parser as typed values.
    if (const auto* box = qobject_cast<const QComboBox*>(row.value))
        return QString::number(box->currentIndex());
    // The cast holds because Row's value is only ever a combo box or a line edit.
    return static_cast<const QLineEdit*>(row.value)->text();
}

std::optional<std::vector<FieldEdit>> BatchEditDialog::Edits() const
{
    std::vector<FieldEdit> edits;
    const ValueContext context{.source = ValueSource::Editor, .roster = roster_};
    for (const Row& row : rows_) {
        if (!row.use->isChecked())
            continue;
        // A parse that gives neither an error nor an edit adds nothing.
        const ParsedEdit parsed = ParseFieldEdit(row.field, ValueText(row), context);
        if (parsed.error)
            return std::nullopt;
        if (parsed.edit)
            edits.push_back(*parsed.edit);
    }
    // The skill masks start zeroed. Ticked boxes OR their mask into `give` and cleared ones into
    // `take`, at each skill's own byte.
    FieldEdit give{Field::Skills, FieldEdit::Op::GiveSkills, 0, {}};
    FieldEdit take{Field::Skills, FieldEdit::Op::TakeSkills, 0, {}};
    for (std::size_t i = 0; i < kSkills.size(); ++i) {
        const Qt::CheckState state = skills_[i]->checkState();
        if (state == Qt::PartiallyChecked)
            continue;
        FieldEdit& edit = state == Qt::Checked ? give : take;
        // Two ticked skills in one byte with masks 0x01 and 0x04 leave that byte of `give` at
        // 0x05.
        edit.skills[kSkills[i].byte] |= kSkills[i].mask;
    }
    // Each of `give` and `take` is added only when it names at least one skill, with `give` first.
    for (const FieldEdit& edit : {give, take})
        if (edit.skills != std::array<std::uint8_t, kSkillBytes>{})
            edits.push_back(edit);
    return edits;
}

// This repeats Edits' parse only to report the first refused row, in row order, for the label.
std::optional<Error> BatchEditDialog::Refusal() const
{
    const ValueContext context{.source = ValueSource::Editor, .roster = roster_};
    for (const Row& row : rows_) {
        if (!row.use->isChecked())
            continue;
        if (const ParsedEdit parsed = ParseFieldEdit(row.field, ValueText(row), context); parsed.error)
            return parsed.error;
    }
    return std::nullopt;
}

void BatchEditDialog::Preview()
{
    preview_->clear();
    problem_->clear();
    // OK is switched off first, so that every early return below leaves it disabled.
    ok_->setEnabled(false);
    if (const std::optional<Error> refused = Refusal()) {
        problem_->setText(refused->Text());
        return;
    }
    const std::optional<std::vector<FieldEdit>> edits = Edits();
    if (!edits || edits->empty()) {
        problem_->setText(tr("还没有要修改的项目。"));
        return;
    }
    // The edits are tried on the officers chosen. An error names the officer that refuses and
    // keeps OK off.
    const EditResult result = ApplyEdits(table_, which_, *edits, mode_);
    if (result.error) {
        problem_->setText(result.error->Text());
        return;
    }
    // Officer → field: old → new, for what the edits change.
    const FileState before{table_, mode_};
    const FileState after{*result.table, mode_};
    // One tree item is made per changed officer, with a child for each changed field, holding its
    // old and new text.
    for (const OfficerChange& change : CompareStates(before, after)) {
        auto* officer = new QTreeWidgetItem(preview_);
        officer->setText(0, change.name);
        for (const FieldChange& field : change.fields) {
            auto* line = new QTreeWidgetItem(officer);
            line->setText(0, ShownFieldText(InfoOf(field.field).label));
            line->setText(1, field.before);
            line->setText(2, field.after);
        }
    }
    preview_->expandAll();
    preview_->resizeColumnToContents(0);
    // OK is enabled only when at least one officer would actually change.
    if (result.changed.empty()) {
        problem_->setText(tr("这些修改不会改变任何武将。"));
        return;
    }
    ok_->setEnabled(true);
}
