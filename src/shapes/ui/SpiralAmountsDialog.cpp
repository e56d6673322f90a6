/*
 * Asks for two counts and shows the total that SpiralAmounts makes of them. A text change in
 * either edit goes into m_amounts, and both the total label and the public getters read from
 * there, not from the widgets. The event filter lets Enter walk from the first edit to the second
 * and on to the button, where btnDoneClick() closes the dialog only if m_amounts agrees.
 */
#include "shapes/ui/SpiralAmountsDialog.h"

#include "widgets/CommandKeys.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace shapes {

namespace {

// Accepts digits only, and also an empty field: digits = 5 gives the pattern [0-9]{0,5} and a
// minimum width of seven zeros plus 16 pixels. The edit owns its validator.
QLineEdit *countEdit(QWidget *parent, const QString &name, int digits)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]{0,%1}"_s.arg(digits)), e));
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QString(digits + 2, u'0')) + 16);
    return e;
}

} // namespace

SpiralAmountsDialog::SpiralAmountsDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"frmSperalAmounts"_s);
    m_polesCaption = new QLabel(this);
    m_turnsCaption = new QLabel(this);
    m_totalCaption = new QLabel(this);
    AmodemCount = countEdit(this, u"AmodemCount"_s, 5);
    SperalOnAmodCount = countEdit(this, u"SperalOnAmodCount"_s, 3);
    AllAmountlbl = new QLabel(this);
    AllAmountlbl->setObjectName(u"AllAmountlbl"_s);
    AllAmountlbl->setFrameShape(QFrame::StyledPanel);
    AllAmountlbl->setFrameShadow(QFrame::Sunken);
    AllAmountlbl->setAlignment(Qt::AlignCenter);
    QFont bold = AllAmountlbl->font();
    bold.setBold(true);
    AllAmountlbl->setFont(bold);
    btnDone = new QPushButton(this);
    btnDone->setObjectName(u"btnDone"_s);
    // Enter on the button presses it; in the edits the filter below moves on instead.
    btnDone->setDefault(true);
    widgets::CommandKeys::bind(btnDone, Qt::Key_F10);

    auto *grid = new QGridLayout(this);
    grid->addWidget(m_polesCaption, 0, 0);
    grid->addWidget(AmodemCount, 0, 1);
    grid->addWidget(m_turnsCaption, 1, 0);
    grid->addWidget(SperalOnAmodCount, 1, 1);
    grid->addWidget(m_totalCaption, 2, 0);
    grid->addWidget(AllAmountlbl, 2, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnDone);
    grid->addLayout(buttons, 3, 0, 1, 2);
    // The window follows the layout's size hint, so it adapts when a translation changes the
    // captions, and the user cannot resize it.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    for (QLineEdit *e : {AmodemCount, SperalOnAmodCount})
        e->installEventFilter(this);
    connect(AmodemCount, &QLineEdit::textChanged, this, [this](const QString &t) {
        m_amounts.setPoles(t);
        AllAmountlbl->setText(m_amounts.totalText());
    });
    connect(SperalOnAmodCount, &QLineEdit::textChanged, this, [this](const QString &t) {
        m_amounts.setTurns(t);
        AllAmountlbl->setText(m_amounts.totalText());
    });
    connect(btnDone, &QPushButton::clicked, this, &SpiralAmountsDialog::btnDoneClick);
    retranslate();
    // Comes after the connections, so the handlers already exist when the edits receive their
    // first zeros.
    prepare(0, 0);
}

void SpiralAmountsDialog::retranslate()
{
    setWindowTitle(tr("Calc the amount of spirals"));
    m_polesCaption->setText(tr("Number of poles:"));
    m_turnsCaption->setText(tr("Turns per pole:"));
    //: the total number of spiral turns
    m_totalCaption->setText(tr("Total:"));
    //: button: update the amounts
    btnDone->setText(tr("Done"));
}

void SpiralAmountsDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void SpiralAmountsDialog::prepare(int poles, int turns)
{
    // Replaced before the edits are filled: their textChanged handlers write into this object, and
    // a reset afterwards would wipe those counts.
    m_amounts = SpiralAmounts();
    AmodemCount->setText(QString::number(poles));
    SperalOnAmodCount->setText(QString::number(turns));
    AllAmountlbl->setText(m_amounts.totalText());
}

// Hides QDialog::result(), which is not virtual: through a QDialog pointer the caller gets the
// dialog code instead of this value.
int SpiralAmountsDialog::result() const
{
    return m_amounts.result();
}

QString SpiralAmountsDialog::poles() const
{
    return m_amounts.poles();
}

QString SpiralAmountsDialog::turns() const
{
    return m_amounts.turns();
}

QString SpiralAmountsDialog::totalText() const
{
    return m_amounts.totalText();
}

void SpiralAmountsDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    AmodemCount->setFocus(Qt::OtherFocusReason);
    AmodemCount->selectAll();
}

void SpiralAmountsDialog::btnDoneClick()
{
    // When done() returns false the dialog stays open with the counts as typed.
    if (m_amounts.done())
        accept();
}

bool SpiralAmountsDialog::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Enter on the numeric keypad carries KeypadModifier, so that one is masked out; with
        // Ctrl, Alt or Shift the key takes its normal way.
        if (key->modifiers() & ~Qt::KeypadModifier)
            break;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            QWidget *next = watched == AmodemCount ? static_cast<QWidget *>(SperalOnAmodCount) : btnDone;
            next->setFocus(Qt::OtherFocusReason);
            // Swallowed here, otherwise the dialog would press its default button while the user
            // is still in an edit.
            return true;
        }
        break;
    }
    case QEvent::FocusIn:
    case QEvent::MouseButtonRelease:
        // Delayed until the edit has handled the event itself, since its own cursor placement
        // would undo a selection made now. With the edit as context, the call is dropped if the
        // edit is gone by then.
        if (auto *edit = qobject_cast<QLineEdit *>(watched))
            QTimer::singleShot(0, edit, &QLineEdit::selectAll);
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace shapes
