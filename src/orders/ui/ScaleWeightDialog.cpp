/*
 * Lets the user confirm or correct a computed weight, optionally raised by a percentage, and hands
 * back the weight accepted. The caller runs prepare() first, then shows the dialog; showEvent()
 * clears the previous answer and takes the computed weight from the input box as the base for
 * comparison. AddBtnClick() only rewrites the box, while DoneBtnClick() validates it, asks about a
 * large deviation and stores the result. A cancelled dialog leaves the answer unconfirmed.
 */
#include "orders/ui/ScaleWeightDialog.h"

#include "orders/WeighingDeviation.h"
#include "widgets/CommandKeys.h"
#include "widgets/EditKeys.h"
#include "widgets/Messages.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace orders {

namespace {

// Builds an edit box for unsigned whole numbers of at most the given number of digits. With digits
// = 6 the pattern becomes \d{0,6} and the width is that of eight zeros plus 14 pixels. The lower
// limit of 0 lets the user clear the box, so readers of the text must cope with an empty string.
// The validator is a child of the edit and is deleted with it.
QLineEdit *numberEdit(QWidget *parent, const QString &name, int digits)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(digits);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(u"\\d{0,%1}"_s.arg(digits)), e));
    // Numbers read left to right in every language.
    e->setLayoutDirection(Qt::LeftToRight);
    e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(QString(digits + 2, u'0')) + 14);
    return e;
}

} // namespace

ScaleWeightDialog::ScaleWeightDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"frmRealWDoc"_s);
    auto label = [this](QLabel *&l, const QString &name) {
        l = new QLabel(this);
        l->setObjectName(name);
    };
    label(SelectedCaption, u"SelectedCaption"_s);
    label(SelectedLbl, u"SelectedLbl"_s);
    label(WSelectedCaption, u"WSelectedCaption"_s);
    label(WSelectedLbl, u"WSelectedLbl"_s);
    label(WInputCaption, u"WInputCaption"_s);
    label(WAddedCaption, u"WAddedCaption"_s);
    label(PercentLbl, u"PercentLbl"_s);
    WInputEdit = numberEdit(this, u"WInputEdit"_s, 6);
    WAddedEdit = numberEdit(this, u"WAddedEdit"_s, 2);
    WAddedEdit->setText(u"0"_s);
    WInputCaption->setBuddy(WInputEdit);
    WAddedCaption->setBuddy(WAddedEdit);

    auto button = [this](QPushButton *&b, const QString &name) {
        b = new QPushButton(this);
        b->setObjectName(name);
        // Push buttons in a QDialog are auto-default unless told otherwise, and a focused one
        // would then take over the Enter key. Switching this off keeps OK as the default button.
        b->setAutoDefault(false);
    };
    button(AddBtn, u"AddBtn"_s);
    button(DoneBtn, u"DoneBtn"_s);
    button(CloseBtn, u"CloseBtn"_s);
    DoneBtn->setDefault(true);
    connect(AddBtn, &QPushButton::clicked, this, &ScaleWeightDialog::AddBtnClick);
    connect(DoneBtn, &QPushButton::clicked, this, &ScaleWeightDialog::DoneBtnClick);
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::reject);

    auto *grid = new QGridLayout;
    grid->addWidget(SelectedCaption, 0, 0);
    grid->addWidget(SelectedLbl, 0, 1);
    grid->addWidget(WSelectedCaption, 1, 0);
    grid->addWidget(WSelectedLbl, 1, 1);
    grid->addWidget(WInputCaption, 2, 0);
    grid->addWidget(WInputEdit, 2, 1, Qt::AlignLeading);
    auto *addition = new QHBoxLayout;
    addition->addWidget(WAddedEdit);
    addition->addWidget(PercentLbl);
    addition->addWidget(AddBtn);
    addition->addStretch();
    grid->addWidget(WAddedCaption, 3, 0);
    grid->addLayout(addition, 3, 1);
    grid->setColumnStretch(1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(DoneBtn);
    buttons->addWidget(CloseBtn);
    auto *main = new QVBoxLayout(this);
    main->addLayout(grid);
    main->addSpacing(8);
    main->addLayout(buttons);
    // Ties the dialog to its layout's size hint: the user cannot resize it, and it adapts when
    // translated captions change length.
    main->setSizeConstraint(QLayout::SetFixedSize);

    using widgets::CommandKeys;
    CommandKeys::bind(AddBtn, QKeySequence(Qt::CTRL | Qt::Key_D));
    CommandKeys::bind(DoneBtn, Qt::Key_F10);
    CommandKeys::showKey(CloseBtn, Qt::Key_Escape);

    setTabOrder(WInputEdit, WAddedEdit);
    setTabOrder(WAddedEdit, AddBtn);
    setTabOrder(AddBtn, DoneBtn);
    setTabOrder(DoneBtn, CloseBtn);
    widgets::EditKeys::install(this);
    // Comes last because it writes to captions and buttons that must all exist by now.
    retranslate();
}

// Call this before each exec(), because showEvent() reads the computed weight back from the input
// box. For that reason computed must fit the six digits the box holds. With editable false, the
// input, the addition and its button are all disabled, leaving OK or Cancel.
void ScaleWeightDialog::prepare(const QString &caption, int rows, const QString &selectedWeight,
                                qint64 computed, bool editable)
{
    setWindowTitle(caption);
    SelectedLbl->setText(QString::number(rows));
    WSelectedLbl->setText(selectedWeight);
    WInputEdit->setText(QString::number(computed));
    WInputEdit->setEnabled(editable);
    WAddedEdit->setEnabled(editable);
    AddBtn->setEnabled(editable);
}

void ScaleWeightDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_confirmed = false;
    m_realWeight = -1;
    // Remembered before the user can type, so the deviation is measured against the original
    // weight even after percentages have been added to the box.
    m_computed = WInputEdit->text().toDouble();
    if (WInputEdit->isEnabled()) {
        WInputEdit->setFocus();
        // After the focus change, which would otherwise place the cursor.
        QTimer::singleShot(0, WInputEdit, &QLineEdit::selectAll);
    } else {
        // With nothing to type, focus goes to OK so that the keyboard can confirm at once.
        DoneBtn->setFocus();
    }
}

void ScaleWeightDialog::AddBtnClick()
{
    // An empty box reads as 0 here, for the weight as well as the percentage.
    const double weight =
        WeighingDeviation::withAddition(WInputEdit->text().toDouble(), WAddedEdit->text().toInt());
    // Six digits is all the box takes.
    WInputEdit->setText(QString::number(qMin(weight, 999999.0), 'f', 0));
    // Back to 0 so that a second click does not apply the same percentage again.
    WAddedEdit->setText(u"0"_s);
}

void ScaleWeightDialog::DoneBtnClick()
{
    const double real = WInputEdit->text().toDouble(); // empty reads as 0
    // Digits are all the box accepts, so this catches 0 and an empty box. The dialog stays open
    // with the 0 selected, ready to be overtyped.
    if (!(real > 0)) {
        WInputEdit->setText(u"0"_s);
        WInputEdit->setFocus();
        WInputEdit->selectAll();
        return;
    }
    const double d = WeighingDeviation::percent(m_computed, real);
    if (WeighingDeviation::needsQuestion(d) &&
        !widgets::Messages::ask(this, tr("Note that the variance is: ") + QString::number(d, 'f', 1) +
                                          tr("% , continue anyway?")))
        return;
    // Stored only after every check has passed, and before accept() ends exec(), since the caller
    // reads both values next. Answering no to the question returns earlier and leaves the dialog
    // open, still unconfirmed.
    m_realWeight = real;
    m_confirmed = true;
    accept();
}

void ScaleWeightDialog::changeEvent(QEvent *event)
{
    // Qt sends this event when a translator is installed or removed, so an existing dialog
    // switches language without being rebuilt.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

// Sets only fixed texts. The window title, row count and selected weight come from prepare() and
// must not be touched here, or a language change would wipe them.
void ScaleWeightDialog::retranslate()
{
    SelectedCaption->setText(tr("Total rows (selected):"));
    WSelectedCaption->setText(tr("Total weight (selected):"));
    WInputCaption->setText(tr("Insert real weight:"));
    WAddedCaption->setText(tr("Addition"));
    PercentLbl->setText(u"%"_s);
    AddBtn->setText(u"+"_s);
    DoneBtn->setText(tr("OK"));
    CloseBtn->setText(tr("Cancel"));
}

} // namespace orders
