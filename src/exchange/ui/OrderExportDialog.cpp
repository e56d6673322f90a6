/*
 * Collects what an order export needs and writes the transfer file, either to a place the user
 * picks or into the temp folder to be mailed. setCall() supplies the order and settings before
 * each run, and showEvent() resets the package range and the supplier list. Both buttons go
 * through writeFile(), which leaves the final path in m_written. mail() attaches that file, so it
 * may run only after a successful write. A failed write keeps the dialog open so that the input
 * can be changed.
 */
#include "exchange/ui/OrderExportDialog.h"

#include "base/Clock.h"

#include "base/SharedRoutines.h"
#include "db/AccountRepository.h"
#include "exchange/MailClient.h"
#include "exchange/OrderExport.h"
#include "exchange/ui/MailProgressWindow.h"
#include "exchange/ui/SendMailDialog.h"
#include "widgets/CommandKeys.h"
#include "widgets/EditKeys.h"
#include "widgets/Messages.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStandardPaths>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace exchange {

OrderExportDialog::OrderExportDialog(db::DatabaseSource database, SendMailDialog &sendMail,
                                     MailClient &mailClient, MailProgressWindow &progress, QWidget *parent)
    : QDialog(parent), m_database(std::move(database)), m_sendMail(sendMail), m_mailClient(mailClient),
      m_progress(progress)
{
    setObjectName(u"frmOrderExport"_s);
    auto edit = [this](QLineEdit *&e, const char *name, int maxLength) {
        e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        if (maxLength > 0)
            e->setMaxLength(maxLength);
    };
    // The limit also applies to setText(): a name longer than 30 characters is cut when setCall()
    // fills the field, and the header is built from the field.
    edit(SenderNameEdit, "SenderNameEdit", 30);
    SenderNameEdit->setReadOnly(true);
    edit(SenderOrderNum, "SenderOrderNum", 0);
    SenderOrderNum->setReadOnly(true);
    edit(OrdererNameEdit, "OrdererNameEdit", 30);
    edit(SiteNameEdit, "SiteNameEdit", 0);
    edit(SiteAddrsEdit, "SiteAddrsEdit", 0);
    edit(FromNum, "FromNum", 3);
    edit(ToNum, "ToNum", 3);
    // Three characters and this range admit any package number from 0 to 999. An empty field
    // remains possible and is dealt with in writeFile().
    for (QLineEdit *e : {FromNum, ToNum})
        e->setValidator(new QIntValidator(0, 999, e));
    SpakName = new QComboBox(this);
    SpakName->setObjectName(u"SpakName"_s);

    DoneBtn = new QPushButton(this);
    DoneBtn->setObjectName(u"DoneBtn"_s);
    btnSaveToFile = new QPushButton(this);
    btnSaveToFile->setObjectName(u"btnSaveToFile"_s);
    CloseBtn = new QPushButton(this);
    CloseBtn->setObjectName(u"CloseBtn"_s);
    connect(DoneBtn, &QPushButton::clicked, this, &OrderExportDialog::DoneBtnClick);
    connect(btnSaveToFile, &QPushButton::clicked, this, &OrderExportDialog::btnSaveToFileClick);
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::reject);
    DoneBtn->setDefault(true);
    widgets::CommandKeys::bind(DoneBtn, Qt::Key_F10);
    widgets::CommandKeys::bind(btnSaveToFile, QKeySequence(Qt::CTRL | Qt::Key_S));
    widgets::CommandKeys::showKey(CloseBtn, Qt::Key_Escape);

    auto label = [this](QLabel *&l) { l = new QLabel(this); };
    // The list holds the addresses of the label members, so each new label is stored in its
    // member. The form rows below need them to exist.
    for (QLabel **l : {&m_senderLabel, &m_orderLabel, &m_ordererLabel, &m_siteLabel, &m_addrsLabel,
                       &m_fromLabel, &m_toLabel, &m_spakLabel})
        label(*l);
    auto *form = new QFormLayout;
    form->addRow(m_senderLabel, SenderNameEdit);
    form->addRow(m_orderLabel, SenderOrderNum);
    form->addRow(m_ordererLabel, OrdererNameEdit);
    form->addRow(m_siteLabel, SiteNameEdit);
    form->addRow(m_addrsLabel, SiteAddrsEdit);
    m_packages = new QGroupBox(this);
    auto *range = new QHBoxLayout(m_packages);
    range->addWidget(m_fromLabel);
    range->addWidget(FromNum);
    range->addWidget(m_toLabel);
    range->addWidget(ToNum);
    range->addStretch();
    auto *spak = new QFormLayout;
    spak->addRow(m_spakLabel, SpakName);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(DoneBtn);
    buttons->addWidget(btnSaveToFile);
    buttons->addWidget(CloseBtn);
    auto *main = new QVBoxLayout(this);
    main->addLayout(form);
    main->addWidget(m_packages);
    main->addLayout(spak);
    main->addLayout(buttons);
    widgets::EditKeys::install(this);
    setMinimumWidth(460);
    retranslate();
}

// Sets only what belongs to the order. The package range and supplier are reset on showing, so
// nothing chosen for the previous order carries over. The order key is later taken from the stored
// call, not from a field.
void OrderExportDialog::setCall(const orders::ExportCall &call, const ExportSettings &settings)
{
    m_call = call;
    m_settings = settings;
    SenderNameEdit->setText(call.sender);
    SenderOrderNum->setText(call.orderNum);
    OrdererNameEdit->setText(call.cstmrName);
    SiteNameEdit->setText(call.siteName);
    SiteAddrsEdit->setText(call.siteAddrs);
}

void OrderExportDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Restoring a minimized window must not reset the range and supplier the user has already
    // chosen.
    if (event->spontaneous())
        return;
    m_written.clear();
    FromNum->setText(u"0"_s);
    ToNum->setText(u"999"_s);
    SpakName->clear();
    m_supplierEntries.clear();
    // The dialog stays usable if the suppliers cannot be read: saving to a file does not need
    // them, and a mail then starts without a recipient.
    widgets::Messages::guard(this, [this] {
        for (const db::AccountContact &s :
             db::AccountRepository(m_database(), db::AccountKind::Supplier).contacts()) {
            SpakName->addItem(s.name);
            // Entry i belongs to item i of the combo box, so both lists must grow together. The
            // key takes the first 9 characters and the address the next 40; mail() cuts it out
            // with mid(9, 40), so the widths must agree in both places.
            m_supplierEntries << base::PadField(QString::number(s.key), 9) + base::PadField(s.email, 40);
        }
    });
    // Adding the first item to an empty combo box selects it. Clearing the selection keeps a mail
    // from being addressed to a supplier nobody chose.
    SpakName->setCurrentIndex(-1);
    OrdererNameEdit->setFocus();
}

// Returns true only when at least one line was written; otherwise the user has been told and
// m_written is unchanged.
bool OrderExportDialog::writeFile(const QString &path, base::Placement placement)
{
    bool okOrder = false;
    // If the order number is not a whole number, the export below is skipped, written stays 0 and
    // the user gets the same message as for an empty range.
    const qint64 orderKey = m_call.orderNum.trimmed().toLongLong(&okOrder);
    // toInt() turns an empty text into 0, which suits the lower end. For the upper end it would
    // shrink the range to package 0, so empty means 999 there: two empty fields export packages 0
    // to 999.
    const int from = FromNum->text().toInt();
    const int to = ToNum->text().isEmpty() ? 999 : ToNum->text().toInt();
    // The values follow the member order of TransferHeader. All five are strings, so the compiler
    // would not notice two of them being swapped.
    const TransferHeader header{SenderNameEdit->text(), SenderOrderNum->text(), OrdererNameEdit->text(),
                                SiteNameEdit->text(), SiteAddrsEdit->text()};
    int written = 0;
    QString where;
    try {
        if (okOrder)
            written = exportOrder(m_database(), orderKey, header, from, to, path, m_settings.password,
                                  placement, &where);
    } catch (const TransferError &e) {
        widgets::Messages::error(this, e.message());
        return false;
    } catch (const std::exception &e) {
        widgets::Messages::error(this, widgets::Messages::textOf(e));
        return false;
    }
    if (written == 0) {
        widgets::Messages::information(this, u"No..."_s);
        return false;
    }
    // The path really used can differ from the requested one: with NextFreeName, a taken
    // bw1312_1945.ndb becomes bw1312_1945_2.ndb. The mail must attach this one.
    m_written = where;
    return true;
}

void OrderExportDialog::btnSaveToFileClick()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString proposed = QDir(folder).filePath(TransferFile::fileName(base::Clock::now()));
    // A chooser set from outside takes the place of the file dialog and gets the same proposed
    // path.
    const QString path =
        m_chooseSaveFile ? m_chooseSaveFile(proposed)
                         : QFileDialog::getSaveFileName(this, tr("Save To File."), proposed, u"bw*.ndb"_s);
    if (path.isEmpty())
        return;
    // The save dialog has asked before a file is replaced.
    if (writeFile(path, base::Placement::Replace))
        accept();
}

void OrderExportDialog::DoneBtnClick()
{
    // Two workstations may send in the same minute: the second file takes the next free name.
    const QString path = TransferFile::pathFor(m_settings.tempDir, base::Clock::now());
    if (!writeFile(path, base::Placement::NextFreeName))
        return;
    // mail() reports its outcome to the user itself and returns nothing. The dialog is therefore
    // accepted even if the mail was cancelled or failed; accepted means that the file was written.
    mail();
    accept();
}

// Prepares the message, lets the user edit it in the send dialog and then sends it the way chosen
// there. Both ways return 0 for success and fill error otherwise.
void OrderExportDialog::mail()
{
    const int supplier = SpakName->currentIndex();
    // Without a selection the index is -1; the address and name then stay empty and the user can
    // enter a recipient in the send dialog.
    const bool chosen = supplier >= 0 && supplier < m_supplierEntries.size();
    const QString address = chosen ? m_supplierEntries.at(supplier).mid(9, 40).trimmed() : QString();
    const QString name = chosen ? SpakName->currentText() : QString();
    QString sign;
    // If the default text cannot be loaded, sign stays empty and the mail goes on without it.
    widgets::Messages::guard(this, [&] { sign = MailSettingsStore::load(m_database()).sign; });
    m_sendMail.setMessage(QString());
    m_sendMail.setRecipient(address);
    m_sendMail.setSubject(u"Res.("_s + m_settings.company + u')');
    m_sendMail.setMessage(u"To: "_s + name + u"\n \n"_s + sign);
    if (m_sendMail.exec() != QDialog::Accepted)
        return;

    // The recipient, subject and text are read back from the dialog, so the user's edits count.
    // The web address is combined with the text only now and was not part of what the user edited.
    const QString body = composeMailBody(m_sendMail.message(), m_settings.webAddress);
    QString error;
    if (!m_sendMail.ownSmtp()) {
        if (sendThroughDesktop(m_sendMail.subject(), body, m_written, error, m_sendMail.recipient()) == 0)
            // The mail program only opens the message: nothing is sent until the user sends it there.
            widgets::Messages::information(
                this, tr("The message was handed to the mail program; send it from there."), u"Drusk"_s);
        else
            widgets::Messages::error(this, u"Outlook Error ,"_s + error);
        return;
    }
    const MailSettings &a = m_sendMail.account();
    // The client outlives a single mail and the account can change between two mails, so it is
    // configured anew before each send.
    m_mailClient.configure(a.host, a.port.toInt(), a.password, a.login, 0, a.from);
    m_mailClient.setCaFile(m_settings.caFile);
    if (m_mailClient.send(m_sendMail.recipient(), m_sendMail.subject(), QString(), error, &m_progress,
                          m_written, body) == 0)
        widgets::Messages::information(this, tr("E-mail was sent successfully"), u"Bendwright System"_s);
    else
        widgets::Messages::warning(this, error, u"Drusk-Bendwright"_s);
}

void OrderExportDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

// Sets captions only; the order data and anything typed survive a language change while the dialog
// is open.
void OrderExportDialog::retranslate()
{
    setWindowTitle(tr("Order export wizard"));
    m_senderLabel->setText(tr("Sender:"));
    m_orderLabel->setText(tr("Order No.:"));
    //: the customer's name
    m_ordererLabel->setText(tr("Customer:"));
    //: the site's name
    m_siteLabel->setText(tr("Site:"));
    m_addrsLabel->setText(tr("Address:"));
    m_packages->setTitle(tr("Export package"));
    m_fromLabel->setText(tr("From package:"));
    m_toLabel->setText(tr("To package:"));
    m_spakLabel->setText(tr("Supplier:"));
    DoneBtn->setText(tr("OK"));
    btnSaveToFile->setText(tr("Save to file"));
    btnSaveToFile->setToolTip(tr("Save To File."));
    CloseBtn->setText(tr("Cancel"));
}

} // namespace exchange
