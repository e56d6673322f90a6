/*
 * Puts the header of a transfer file into editable boxes and hands the edited values back. The
 * constructor builds the labels and buttons without captions and ends in retranslate, which
 * supplies them and runs again on a language change. setHeader fills the boxes, and header reads
 * them back as they then stand. The customer lookup runs from the event filter through
 * pickCustomer; it fills the customer number, which header does not return, and replaces the
 * sender name.
 */
#include "exchange/ui/OrderImportDialog.h"

#include "widgets/CommandKeys.h"
#include "widgets/EditKeys.h"
#include "widgets/Messages.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace exchange {

OrderImportDialog::OrderImportDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"frmOrderImport"_s);
    // A maxLength of 0 leaves QLineEdit's own limit in place. With 30, setText cuts too: a
    // 34-character order number from the file keeps its first 30, and header returns those.
    auto edit = [this](QLineEdit *&e, const char *name, int maxLength) {
        e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        if (maxLength > 0)
            e->setMaxLength(maxLength);
    };
    edit(SenderNameEdit, "SenderNameEdit", 30);
    edit(SenderOrderNum, "SenderOrderNum", 30);
    edit(SiteNameEdit, "SiteNameEdit", 0);
    edit(SiteAddrsEdit, "SiteAddrsEdit", 0);
    edit(CstmrNumEdit, "CstmrNumEdit", 0);
    CstmrNumEdit->setReadOnly(true);
    // Keys pressed in the box go to the box, so the dialog must look at its events first to catch
    // the lookup keys.
    CstmrNumEdit->installEventFilter(this);
    edit(OrderNum, "OrderNum", 0);
    OrderNum->setReadOnly(true);
    DoneBtn = new QPushButton(this);
    DoneBtn->setObjectName(u"DoneBtn"_s);
    CloseBtn = new QPushButton(this);
    CloseBtn->setObjectName(u"CloseBtn"_s);
    connect(DoneBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::reject);
    DoneBtn->setDefault(true);
    widgets::CommandKeys::bind(DoneBtn, Qt::Key_F10);
    widgets::CommandKeys::showKey(CloseBtn, Qt::Key_Escape);

    for (QLabel **l :
         {&m_senderLabel, &m_orderNumLabel, &m_siteLabel, &m_addrsLabel, &m_cstmrLabel, &m_intoLabel})
        *l = new QLabel(this);
    auto *form = new QFormLayout;
    form->addRow(m_cstmrLabel, CstmrNumEdit);
    form->addRow(m_senderLabel, SenderNameEdit);
    form->addRow(m_orderNumLabel, SenderOrderNum);
    form->addRow(m_siteLabel, SiteNameEdit);
    form->addRow(m_addrsLabel, SiteAddrsEdit);
    form->addRow(m_intoLabel, OrderNum);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(DoneBtn);
    buttons->addWidget(CloseBtn);
    auto *main = new QVBoxLayout(this);
    main->addLayout(form);
    main->addLayout(buttons);
    // Tab follows the rows from the top: the customer comes first.
    const QList<QWidget *> order{CstmrNumEdit,  SenderNameEdit, SenderOrderNum, SiteNameEdit,
                                 SiteAddrsEdit, OrderNum,       DoneBtn,        CloseBtn};
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
    widgets::EditKeys::install(this);
    setMinimumWidth(460);
    retranslate();
}

// On a refused header the customer is already cleared and the order number set, while the other
// boxes keep what they held before.
bool OrderImportDialog::setHeader(const QStringList &headerLines, const QString &orderNum)
{
    // No customer chosen: blank, not a customer "0".
    CstmrNumEdit->clear();
    OrderNum->setText(orderNum);
    const auto h = OrderImport::headerFromLines(headerLines);
    if (!h) {
        widgets::Messages::information(this, tr("Cann't find data"));
        return false;
    }
    // The sender comes from the raw first line; at(0) is valid here because short headers have
    // already returned.
    SenderNameEdit->setText(headerLines.at(0));
    SenderOrderNum->setText(h->senderOrderNum);
    SiteNameEdit->setText(h->siteName);
    SiteAddrsEdit->setText(h->siteAddrs);
    SenderOrderNum->setFocus();
    return true;
}

ImportHeader OrderImportDialog::header() const
{
    return {SenderOrderNum->text(), SiteNameEdit->text(), SiteAddrsEdit->text()};
}

void OrderImportDialog::pickCustomer()
{
    // Calling an empty std::function would throw, so without a lookup the keys do nothing.
    if (!m_pickCustomer)
        return;
    const auto [key, name] = m_pickCustomer();
    // A negative key means no choice and also wipes a customer picked earlier; the sender name
    // stays. Key 0 counts as a customer.
    if (key < 0) {
        CstmrNumEdit->clear();
        return;
    }
    CstmrNumEdit->setText(QString::number(key));
    SenderNameEdit->setText(name);
}

bool OrderImportDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == CstmrNumEdit) {
        // F9 opens the lookup as in every key field; F5 does too.
        const int key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent *>(event)->key() : 0;
        // key is 0 for events other than a key press, so only real key events are cast and
        // compared.
        if (event->type() == QEvent::MouseButtonDblClick || key == Qt::Key_F5 || key == Qt::Key_F9) {
            pickCustomer();
            // Handled here: the box must not act on the same key or double-click as well.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void OrderImportDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void OrderImportDialog::retranslate()
{
    setWindowTitle(tr("Order import wizard"));
    m_senderLabel->setText(tr("(Sender)"));
    m_orderNumLabel->setText(tr("Customer order No.:"));
    //: the site's name
    m_siteLabel->setText(tr("Site:"));
    m_addrsLabel->setText(tr("Address:"));
    //: the customer's name
    m_cstmrLabel->setText(tr("Customer:"));
    m_intoLabel->setText(tr("Add to order No.:"));
    CstmrNumEdit->setToolTip(tr("F9 or double-click: choose the customer"));
    DoneBtn->setText(tr("OK"));
    CloseBtn->setText(tr("Cancel"));
}

} // namespace exchange
