// SPDX-License-Identifier: GPL-3.0-or-later
#include "TForm_Help.h"

#include "help/InstalledFiles.h"
#include "widgets/Fonts.h"
#include "ui_TForm_Help.h"

#include <QCoreApplication>
#include <QDate>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QScreen>

namespace {

// Changes only the palette's WindowText colour; the rest of the label's palette is kept.
void SetColour(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace

// openUrl starts as the desktop opener and, being public, can be swapped before a link is clicked.
TForm_Help::TForm_Help(QWidget* owner, const QString& gamePrefix)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint)
    , openUrl([](const QUrl& url) { QDesktopServices::openUrl(url); })
    , ui_(std::make_unique<Ui::TForm_Help>())
{
    ui_->setupUi(this);
    // Public aliases for the two link labels. eventFilter and FormMouseMove compare and restyle
    // through them, so they must be set before the loop at the end of the constructor.
    Label13 = ui_->Label13;
    Label22 = ui_->Label22;
    setFixedSize(433, 433);
    setFont(ProgramFont(12));
    // Centred on the screen the dialog belongs to; with no screen it keeps its default position.
    if (const QScreen* where = screen())
        move(where->availableGeometry().center() - rect().center());

    ui_->Label1->setFont(ProgramFont(16));
    ui_->Label2->setText(QStringLiteral("Quillmark " QM_VERSION));
    ui_->Label2->setFont(ProgramFont(16, true));
    SetColour(ui_->Label2, QColor(255, 0, 0));
    ui_->Label10->setFont(ProgramFont(20, true));
    SetColour(ui_->Label10, QColor(128, 128, 128));
    ui_->Label10->setAttribute(Qt::WA_TranslucentBackground);
    Label22->setFont(ProgramFont(16, true));
    Label13->setFont(ProgramFont(12, true));
    // Both links start blue, bold and without underline.
    for (QLabel* link : {Label22, Label13}) {
        SetLinkLook(link, false);
        link->setCursor(Qt::PointingHandCursor);
    }

    // Long prefixes (Steam's compatdata/<id>/pfx) are cut in the middle; the tip shows them whole.
    QLabel* prefix = ui_->Label_Prefix;
    prefix->setFont(ProgramFont(12));
    SetColour(prefix, QColor(128, 128, 128));
    const QString prefixText = tr("Wine 前缀：%1").arg(gamePrefix);
    // The elision uses the label's width at construction, so the text is cut once and not again on
    // resize.
    prefix->setText(prefix->fontMetrics().elidedText(prefixText, Qt::ElideMiddle, prefix->width()));
    prefix->setToolTip(prefixText);
    // Without a prefix the line is hidden entirely rather than showing an empty value.
    prefix->setVisible(!gamePrefix.isEmpty());

    // The release date the build sets, written as the window's language writes a date.
    const QDate released = QDate::fromString(QStringLiteral(QM_RELEASE_DATE), Qt::ISODate);
    // The build's date is parsed as ISO. The translated format string lets each language order
    // day, month and year its own way.
    ui_->Label17->setText(QLocale().toString(released, tr("yyyy年M月d日", "the release date's format (QDate::toString)")));

    ui_->Label_Licence->setFont(ProgramFont(11));
    SetColour(ui_->Label_Licence, QColor(128, 128, 128));

    // Every label and picture reports its clicks and moves here, so that only the window's bare
    // surface resets the links' look.
    setMouseTracking(true);
    // The filter is installed once, so only labels that exist after setupUi are watched.
    for (QLabel* label : findChildren<QLabel*>()) {
        label->setMouseTracking(true);
        label->installEventFilter(this);
    }
}

TForm_Help::~TForm_Help() = default;

// Static, so the path is resolved from the application's directory without needing a dialog
// instance.
QUrl TForm_Help::ProjectPage()
{
    return QUrl::fromLocalFile(ReadmePath(QCoreApplication::applicationDirPath()));
}

// Both looks are bold. Highlighted adds an underline and green text; the plain look is blue
// without underline.
void TForm_Help::SetLinkLook(QLabel* label, bool highlighted)
{
    QFont font = label->font();
    font.setBold(true);
    font.setUnderline(highlighted);
    label->setFont(font);
    SetColour(label, highlighted ? QColor(0, 255, 0) : QColor(0, 0, 255));
}

void TForm_Help::FormClick()
{
    close();
}

void TForm_Help::FormKeyPress()
{
    close();
}

// A click on any label that is not a link closes the window, the same as a click on the bare
// surface.
void TForm_Help::Image1Click()
{
    FormClick();
}

void TForm_Help::Label13Click()
{
    // When openUrl has been emptied, a click on a link does nothing, and the window stays open
    // either way.
    if (openUrl)
        openUrl(ProjectPage());
}

void TForm_Help::Label13MouseMove(QLabel* label)
{
    SetLinkLook(label, true);
}

// Reached only from the dialog's own surface, because eventFilter consumes every label's moves.
void TForm_Help::FormMouseMove()
{
    SetLinkLook(Label22, false);
    SetLinkLook(Label13, false);
}

void TForm_Help::mousePressEvent(QMouseEvent*)
{
    FormClick();
}

void TForm_Help::mouseMoveEvent(QMouseEvent*)
{
    FormMouseMove();
}

// Only keys that produce a character close the window; Shift, arrows and function keys do not.
void TForm_Help::keyPressEvent(QKeyEvent* event)
{
    // Escape, Return and Enter are named explicitly so that they close the window whatever text
    // the event carries.
    const bool character = !event->text().isEmpty() || event->key() == Qt::Key_Escape
                           || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (character)
        FormKeyPress();
    else
        event->ignore();
}

bool TForm_Help::eventFilter(QObject* watched, QEvent* event)
{
    auto* label = qobject_cast<QLabel*>(watched);
    // label is null for anything that is not a QLabel, which also makes link false.
    const bool link = label == Label13 || label == Label22;
    if (label && event->type() == QEvent::MouseButtonPress) {
        if (link)
            Label13Click();
        else
            Image1Click();
        // Consuming the press keeps it from also reaching the dialog's mousePressEvent.
        return true;
    }
    if (label && event->type() == QEvent::MouseMove) {
        if (link)
            Label13MouseMove(label);
        // Moves over plain labels are consumed too, so a highlighted link stays highlighted until
        // the pointer reaches the bare surface.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
