/*
 * Builds a small entry form for one rib and hands what was typed to the shape editor that owns it.
 * prepareAdd or prepareUpdate sets the mode in m_tag and fills the fields; the confirming button
 * then reads them into a DialogRib and passes it to the editor's applyFromDialog. Confirming does
 * not close the form, which puts the focus back on the angle for the next entry. Closing goes
 * through done, which tells the editor that the form has gone.
 */
#include "shapes/ui/RibDialog.h"

#include "shapes/ShapeText.h"
#include "shapes/ui/ShapeEditorDialog.h"
#include "widgets/CommandKeys.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace shapes {

RibDialog::RibDialog(ShapeEditorDialog *editor) : QDialog(editor), m_editor(editor)
{
    setObjectName(u"frmAddUpDate"_s);
    auto *grid = new QGridLayout(this);
    m_angleLabel = new QLabel(this);
    m_lengthLabel = new QLabel(this);
    DgreeInput = new QLineEdit(this);
    DgreeInput->setObjectName(u"DgreeInput"_s);
    DgreeInput->setMaxLength(4);
    // The four-character limit and this range agree: -999 and 9999 are the longest values that
    // fit.
    DgreeInput->setValidator(new QIntValidator(-999, 9999, DgreeInput));
    LengthInput = new QLineEdit(this);
    LengthInput->setObjectName(u"LengthInput"_s);
    LengthInput->setMaxLength(4);
    LengthInput->setValidator(new QIntValidator(0, 9999, LengthInput));
    grid->addWidget(m_angleLabel, 0, 0);
    grid->addWidget(DgreeInput, 0, 1);
    grid->addWidget(m_lengthLabel, 1, 0);
    grid->addWidget(LengthInput, 1, 1);

    m_kindBox = new QGroupBox(this);
    auto *kind = new QGridLayout(m_kindBox);
    IsStraightBox = new QRadioButton(m_kindBox);
    IsStraightBox->setObjectName(u"IsStraightBox"_s);
    IsCycleBox = new QRadioButton(m_kindBox);
    IsCycleBox->setObjectName(u"IsCycleBox"_s);
    m_sweepLabel = new QLabel(m_kindBox);
    CycleDegree = new QLineEdit(m_kindBox);
    CycleDegree->setObjectName(u"CycleDegree"_s);
    CycleDegree->setMaxLength(4);
    CycleDegree->setValidator(new QIntValidator(0, 360, CycleDegree));
    m_directionLabel = new QLabel(m_kindBox);
    CycleDirect = new QComboBox(m_kindBox);
    CycleDirect->setObjectName(u"CycleDirect"_s);
    // Two blank entries reserve the indexes, 0 for right and 1 for left; retranslate fills in
    // their texts.
    CycleDirect->addItems({QString(), QString()});
    kind->addWidget(IsStraightBox, 0, 0);
    kind->addWidget(IsCycleBox, 0, 1);
    kind->addWidget(m_sweepLabel, 1, 0);
    kind->addWidget(CycleDegree, 1, 1);
    kind->addWidget(m_directionLabel, 2, 0);
    kind->addWidget(CycleDirect, 2, 1);
    grid->addWidget(m_kindBox, 2, 0, 1, 2);

    AfBeGroupBox = new QGroupBox(this);
    AfBeGroupBox->setObjectName(u"AfBeGroupBox"_s);
    auto *where = new QHBoxLayout(AfBeGroupBox);
    AfterBtn = new QRadioButton(AfBeGroupBox);
    AfterBtn->setObjectName(u"AfterBtn"_s);
    BeforBtn = new QRadioButton(AfBeGroupBox);
    BeforBtn->setObjectName(u"BeforBtn"_s);
    where->addWidget(AfterBtn);
    where->addWidget(BeforBtn);
    grid->addWidget(AfBeGroupBox, 3, 0, 1, 2);

    AddLineBtn = new QPushButton(this);
    AddLineBtn->setObjectName(u"AddLineBtn"_s);
    // The confirming button: F10, and Enter in the sweep or on the choices.
    AddLineBtn->setDefault(true);
    widgets::CommandKeys::bind(AddLineBtn, Qt::Key_F10);
    CloseBtn = new QPushButton(this);
    CloseBtn->setObjectName(u"CloseBtn"_s);
    // Buttons in a QDialog are auto-default unless told otherwise, so with the focus here Enter
    // would close the dialog instead of confirming.
    CloseBtn->setAutoDefault(false);
    widgets::CommandKeys::showKey(CloseBtn, Qt::Key_Escape);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(AddLineBtn);
    buttons->addWidget(CloseBtn);
    grid->addLayout(buttons, 4, 0, 1, 2);

    // The After and Before buttons share the handler, so clicking one of them also puts the sweep
    // and direction back to their starting values.
    for (QRadioButton *b : {IsStraightBox, IsCycleBox, AfterBtn, BeforBtn})
        connect(b, &QRadioButton::clicked, this, &RibDialog::kindClicked);
    connect(AddLineBtn, &QPushButton::clicked, this, &RibDialog::AddLineBtnClick);
    connect(CloseBtn, &QPushButton::clicked, this, &RibDialog::reject);
    connect(DgreeInput, &QLineEdit::editingFinished, this, &RibDialog::normaliseAngle);
    for (QLineEdit *e : {DgreeInput, LengthInput, CycleDegree})
        e->installEventFilter(this);
    retranslate();
    prepareAdd();
}

// The title depends on m_tag, so the prepare methods set the tag before calling this. Replacing
// the item texts in place keeps the chosen direction through a language change.
void RibDialog::retranslate()
{
    setWindowTitle(m_tag == 0 ? tr("Add rib") : tr("Edit rib"));
    m_angleLabel->setText(tr("Angle:"));
    m_lengthLabel->setText(tr("Length:"));
    m_kindBox->setTitle(tr("Rib type"));
    IsStraightBox->setText(tr("Straight"));
    IsCycleBox->setText(tr("Arc"));
    m_sweepLabel->setText(tr("Der':"));
    m_directionLabel->setText(tr("Direction"));
    CycleDirect->setItemText(0, tr("Right"));
    CycleDirect->setItemText(1, tr("Left"));
    AfBeGroupBox->setTitle(tr("Location"));
    AfterBtn->setText(tr("After"));
    BeforBtn->setText(tr("Before"));
    //: button: carry out the change to the lines
    AddLineBtn->setText(tr("Done"));
    CloseBtn->setText(tr("Close"));
}

void RibDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void RibDialog::prepareAdd()
{
    m_tag = 0;
    LengthInput->setText(u"10"_s);
    DgreeInput->setText(u"90"_s);
    IsStraightBox->setChecked(true);
    AfterBtn->setChecked(true);
    AfBeGroupBox->setVisible(true);
    // setChecked does not emit clicked, so the arc fields have to be reset by a direct call.
    kindClicked();
    retranslate();
}

// Sets the arc fields itself instead of calling kindClicked, which would replace the rib's own
// sweep and direction with 180 and right.
void RibDialog::prepareUpdate(const ShapeRib &rib)
{
    m_tag = 1;
    IsCycleBox->setChecked(rib.arc);
    IsStraightBox->setChecked(!rib.arc);
    CycleDegree->setText(QString::number(rib.arcSweep));
    CycleDirect->setCurrentIndex(rib.arcRight ? 0 : 1);
    CycleDegree->setEnabled(rib.arc);
    CycleDirect->setEnabled(rib.arc);
    LengthInput->setText(QString::number(rib.baseLength));
    DgreeInput->setText(QString::number(rib.baseAngle));
    AfBeGroupBox->setVisible(false);
    retranslate();
}

void RibDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Both centres are halves of a size, so the difference is the top left corner: a 300 by 200
    // dialog over an 800 by 600 parent at 0,0 moves to 250,200. This runs at each show, so an
    // earlier position is not kept.
    if (parentWidget())
        move(parentWidget()->geometry().center() - rect().center());
    DgreeInput->setFocus();
    DgreeInput->selectAll();
}

void RibDialog::kindClicked()
{
    const bool arc = IsCycleBox->isChecked();
    CycleDegree->setEnabled(arc);
    CycleDirect->setEnabled(arc);
    CycleDirect->setCurrentIndex(0);
    CycleDegree->setText(u"180"_s);
}

// Text that is no number, such as an empty field or a lone minus, becomes 0.
void RibDialog::normaliseAngle()
{
    bool ok = false;
    const int v = DgreeInput->text().trimmed().toInt(&ok);
    DgreeInput->setText(QString::number(ok ? NormaliseAngle(v) : 0));
}

void RibDialog::AddLineBtnClick()
{
    // F10 can arrive while the angle is still being edited, and editingFinished is not emitted for
    // text the validator does not accept, so the angle is settled here before it is read.
    normaliseAngle();
    ShapeEditor::DialogRib rib;
    rib.angle = DgreeInput->text().toInt();
    rib.length = LengthInput->text().trimmed().toInt();
    rib.arc = IsCycleBox->isChecked();
    bool ok = false;
    const int sweep = CycleDegree->text().trimmed().toInt(&ok);
    // An empty sweep falls back to 180, the same value kindClicked sets; an empty length above
    // becomes 0.
    rib.sweep = ok ? sweep : 180;
    rib.right = CycleDirect->currentIndex() == 0;
    m_editor->applyFromDialog(m_tag == 1, BeforBtn->isChecked(), rib);
    // The tag is tested as well because the location choice is only hidden during an update and
    // keeps its last state.
    if (m_tag == 0 && BeforBtn->isChecked()) {
        // The new first rib's own angle, as it was stored.
        if (const auto r = m_editor->editor().rib(1))
            DgreeInput->setText(QString::number(r->baseAngle));
    }
    DgreeInput->setFocus();
    DgreeInput->selectAll();
}

bool RibDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        // Selecting is put off until the event loop runs again, since the mouse press that gives
        // the focus would otherwise clear the selection. The field as context drops the call if it
        // is destroyed first.
        if (auto *e = qobject_cast<QLineEdit *>(watched))
            QTimer::singleShot(0, e, &QLineEdit::selectAll);
    } else if (event->type() == QEvent::KeyPress && (watched == DgreeInput || watched == LengthInput)) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Swallowing Enter keeps it from reaching the default button, so it walks from angle to
        // length and onwards. The sweep field is not included, so Enter there confirms.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
        // Esc goes back a field; in the angle, the first one, it closes the dialog.
        if (key == Qt::Key_Escape && watched == LengthInput) {
            focusPreviousChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Esc and the Close button both arrive here through reject. The base class runs first, so the
// dialog is already hidden when the editor is told.
void RibDialog::done(int r)
{
    QDialog::done(r);
    m_editor->ribDialogClosed();
}

} // namespace shapes
