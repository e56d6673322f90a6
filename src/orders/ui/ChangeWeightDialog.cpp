/*
 * Asks for a whole weight and for one of three choices in a modal dialog. A call to changeWeight
 * fills the box and greys out choices through prepare, then runs exec. Showing the dialog resets
 * the result and the choice, and DoneBtnClick alone stores a number, so closing in another way
 * leaves 0. The caller gets the number together with the choice, which is read from the radio
 * buttons after the dialog has closed.
 */
#include "orders/ui/ChangeWeightDialog.h"

#include "widgets/CommandKeys.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace orders {

ChangeWeightDialog::ChangeWeightDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"frmChngAddItems"_s);
    m_weightLabel = new QLabel(this);
    WInputEdit = new QLineEdit(this);
    WInputEdit->setObjectName(u"WInputEdit"_s);
    WInputEdit->setMaxLength(6);
    WInputEdit->setValidator(new QIntValidator(0, 999999, WInputEdit));
    // A number reads left to right in every language.
    WInputEdit->setLayoutDirection(Qt::LeftToRight);
    m_weightLabel->setBuddy(WInputEdit);
    WInputEdit->setMinimumWidth(WInputEdit->fontMetrics().horizontalAdvance(u"0000000000"_s));

    RadioWeight = new QRadioButton(this);
    RadioWeight->setObjectName(u"RadioWeight"_s);
    RadioLegth = new QRadioButton(this);
    RadioLegth->setObjectName(u"RadioLegth"_s);
    RadioAmount = new QRadioButton(this);
    RadioAmount->setObjectName(u"RadioAmount"_s);
    auto *group = new QButtonGroup(this);
    for (QRadioButton *r : {RadioWeight, RadioLegth, RadioAmount})
        group->addButton(r);

    DoneBtn = new QPushButton(this);
    DoneBtn->setObjectName(u"DoneBtn"_s);
    DoneBtn->setDefault(true);
    widgets::CommandKeys::bind(DoneBtn, Qt::Key_F10);
    connect(DoneBtn, &QPushButton::clicked, this, &ChangeWeightDialog::DoneBtnClick);

    auto *weightRow = new QHBoxLayout;
    weightRow->addWidget(m_weightLabel);
    weightRow->addWidget(WInputEdit, 1);
    auto *main = new QVBoxLayout(this);
    main->addLayout(weightRow);
    main->addWidget(RadioWeight);
    main->addWidget(RadioLegth);
    main->addWidget(RadioAmount);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(DoneBtn);
    buttons->addStretch();
    main->addLayout(buttons);
    // The window follows the size its layout asks for, so the user cannot resize it and longer
    // texts after a language change still fit.
    main->setSizeConstraint(QLayout::SetFixedSize);
    retranslate();
}

void ChangeWeightDialog::prepare(const QString &weightText, bool length, bool amount)
{
    WInputEdit->setText(weightText);
    RadioLegth->setEnabled(length);
    RadioAmount->setEnabled(amount);
}

OrderLineDialogs::WeightResult ChangeWeightDialog::changeWeight(const QString &weightText, bool length,
                                                                bool amount)
{
    prepare(weightText, length, amount);
    exec();
    // Read only after exec returns: showEvent runs inside exec and sets both values back first.
    return {m_result, choice()};
}

ChangeWeightChoice ChangeWeightDialog::choice() const
{
    if (RadioLegth->isChecked())
        return ChangeWeightChoice::Length;
    if (RadioAmount->isChecked())
        return ChangeWeightChoice::Amount;
    // Weight is the answer when neither other button is checked, so a result exists in every state
    // of the group.
    return ChangeWeightChoice::Weight;
}

void ChangeWeightDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for example on restoring a minimised
    // window, and must not wipe what the user has entered.
    if (event->spontaneous())
        return;
    m_active = true;
    // The object is reused, so without this reset a cancelled showing would return the number of
    // the one before. Checking RadioWeight also moves the choice off a button that prepare may
    // just have disabled.
    m_result = 0;
    RadioWeight->setChecked(true);
    adjustSize();
    if (QWidget *owner = parentWidget()) {
        QRect r = frameGeometry();
        r.moveCenter(owner->window()->frameGeometry().center());
        move(r.topLeft());
    }
    WInputEdit->setFocus();
    WInputEdit->selectAll();
}

void ChangeWeightDialog::DoneBtnClick()
{
    // Text that is not a number, such as an empty box, converts to 0, the same value as a showing
    // closed without OK; "120" gives 120.
    m_result = WInputEdit->text().trimmed().toInt();
    accept();
}

void ChangeWeightDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void ChangeWeightDialog::retranslate()
{
    setWindowTitle(tr("Change weight", "caption"));
    m_weightLabel->setText(tr("Weight:"));
    RadioWeight->setText(tr("Change weight", "choice"));
    RadioLegth->setText(tr("Change length"));
    RadioAmount->setText(tr("Change amount"));
    DoneBtn->setText(tr("OK"));
}

} // namespace orders
