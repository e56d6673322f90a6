/*
 * Collects the recipient, subject, text and sending method of one mail; it sends nothing itself.
 * The caller fills the boxes with the setters, shows the dialog and, once it is accepted, reads
 * the same boxes back through the getters. Each showing reads the account anew, copies it to
 * labels and preselects the account's method, so ownSmtp tells the user's choice and not the
 * stored one. Send and plain Return in the text both go through SendBtnClick, which accepts only
 * when no box is blank.
 */
#include "exchange/ui/SendMailDialog.h"

#include "widgets/CommandKeys.h"
#include "widgets/EditKeys.h"
#include "widgets/Messages.h"

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace exchange {

namespace {
const QString maker = u"Drusk-Bendwright"_s;
}

SendMailDialog::SendMailDialog(db::DatabaseSource database, QWidget *parent)
    : QDialog(parent), m_database(std::move(database))
{
    setObjectName(u"frmSendMail"_s);
    m_methodGroup = new QGroupBox(this);
    // Radio buttons with the same parent exclude each other, so the toggled signal of one is
    // enough to notice either choice.
    m_ownSmtp = new QRadioButton(m_methodGroup);
    m_ownSmtp->setObjectName(u"OwnSmtpRadio"_s);
    m_desktop = new QRadioButton(m_methodGroup);
    m_desktop->setObjectName(u"OutlookRadio"_s);
    auto *methods = new QHBoxLayout(m_methodGroup);
    methods->addWidget(m_ownSmtp);
    methods->addWidget(m_desktop);
    connect(m_ownSmtp, &QRadioButton::toggled, this, &SendMailDialog::showMethod);

    m_accountGroup = new QGroupBox(this);
    auto *account = new QFormLayout(m_accountGroup);
    // Each tuple holds the addresses of two members, so the loop stores the new caption and value
    // labels in the dialog itself. The values stay blank until showEvent.
    for (auto [label, value, name] :
         {std::tuple{&m_hostLabel, &m_host, "HostText"}, std::tuple{&m_loginLabel, &m_login, "LoginText"},
          std::tuple{&m_fromLabel, &m_from, "FromText"}, std::tuple{&m_portLabel, &m_port, "PortText"}}) {
        *label = new QLabel(m_accountGroup);
        *value = new QLabel(m_accountGroup);
        (*value)->setObjectName(QString::fromLatin1(name));
        account->addRow(*label, *value);
    }
    m_outlookGroup = new QGroupBox(this);
    m_outlookText = new QLabel(m_outlookGroup);
    m_outlookText->setWordWrap(true);
    (new QVBoxLayout(m_outlookGroup))->addWidget(m_outlookText);

    m_addressLabel = new QLabel(this);
    m_subjectLabel = new QLabel(this);
    m_textLabel = new QLabel(this);
    AddressE = new QLineEdit(this);
    AddressE->setObjectName(u"AddressE"_s);
    SubjectE = new QLineEdit(this);
    SubjectE->setObjectName(u"SubjectE"_s);
    MessageM = new QPlainTextEdit(this);
    MessageM->setObjectName(u"MessageM"_s);
    MessageM->setTabChangesFocus(true);
    // The filter has to see Return before the text box turns it into a new line.
    MessageM->installEventFilter(this);
    SendBtn = new QPushButton(this);
    SendBtn->setObjectName(u"SendBtn"_s);
    CancelBtn = new QPushButton(this);
    CancelBtn->setObjectName(u"CancelBtn"_s);
    connect(SendBtn, &QPushButton::clicked, this, &SendMailDialog::SendBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    SendBtn->setDefault(true);
    widgets::CommandKeys::bind(SendBtn, Qt::Key_F10);
    widgets::CommandKeys::showKey(CancelBtn, Qt::Key_Escape);

    auto *form = new QFormLayout;
    form->addRow(m_addressLabel, AddressE);
    form->addRow(m_subjectLabel, SubjectE);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SendBtn);
    buttons->addWidget(CancelBtn);
    auto *main = new QVBoxLayout(this);
    main->addWidget(m_methodGroup);
    main->addWidget(m_accountGroup);
    main->addWidget(m_outlookGroup);
    main->addLayout(form);
    // The text takes whatever height the account groups leave.
    main->addWidget(m_textLabel);
    main->addWidget(MessageM, 1);
    main->addLayout(buttons);
    widgets::EditKeys::install(this);
    resize(560, 520);
    retranslate();
}

void SendMailDialog::setRecipient(const QString &address)
{
    AddressE->setText(address);
}

void SendMailDialog::setSubject(const QString &subject)
{
    SubjectE->setText(subject);
}

void SendMailDialog::setMessage(const QString &text)
{
    MessageM->setPlainText(text);
}

// Blanks around the address are dropped here; subject and message come back as typed.
QString SendMailDialog::recipient() const
{
    return AddressE->text().trimmed();
}

QString SendMailDialog::subject() const
{
    return SubjectE->text();
}

QString SendMailDialog::message() const
{
    return MessageM->toPlainText();
}

bool SendMailDialog::ownSmtp() const
{
    return m_ownSmtp->isChecked();
}

void SendMailDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The window system also sends show events, for example when a minimised window is restored.
    // Loading again then would undo the method the user has chosen.
    if (event->spontaneous())
        return;
    // When load throws, the assignment does not happen and m_account keeps its earlier value.
    widgets::Messages::guard(this, [this] { m_account = MailSettingsStore::load(m_database()); });
    m_host->setText(m_account.host);
    m_login->setText(m_account.login);
    m_from->setText(m_account.from);
    m_port->setText(m_account.port);
    (m_account.ownSmtp ? m_ownSmtp : m_desktop)->setChecked(true);
    // Needed although toggled is connected: the signal comes only on a change. If the desktop
    // method is stored, m_ownSmtp is unchecked from the start at the first showing, nothing is
    // signalled, and both groups would stay visible.
    showMethod();
    AddressE->setFocus();
}

void SendMailDialog::showMethod()
{
    m_accountGroup->setVisible(m_ownSmtp->isChecked());
    m_outlookGroup->setVisible(!m_ownSmtp->isChecked());
    layout()->activate();
}

bool SendMailDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == MessageM && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Only Return without a modifier sends; with Shift the key goes on to the text box, which
        // breaks the line.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            key->modifiers() == Qt::NoModifier) {
            SendBtnClick();
            return true;
        }
        // Escape steps back to the subject; consumed here, it cannot reach QDialog, which would
        // reject the mail.
        if (key->key() == Qt::Key_Escape) {
            SubjectE->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void SendMailDialog::SendBtnClick()
{
    // Checked from top to bottom, so the message and the focus go to the first blank box. Spaces
    // alone count as blank.
    for (QWidget *w : {static_cast<QWidget *>(AddressE), static_cast<QWidget *>(SubjectE),
                       static_cast<QWidget *>(MessageM)}) {
        // MessageM is no QLineEdit, so it must be told apart before the cast.
        const QString text = w == MessageM ? MessageM->toPlainText() : static_cast<QLineEdit *>(w)->text();
        if (text.trimmed().isEmpty()) {
            widgets::Messages::information(this, MailSettingsStore::noDataText(), maker);
            w->setFocus();
            return;
        }
    }
    accept();
}

void SendMailDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

// Touches captions only, so a language change leaves the typed mail and the account values as they
// are.
void SendMailDialog::retranslate()
{
    setWindowTitle(maker + u" , "_s + tr("E-mail details"));
    m_methodGroup->setTitle(tr("To Send Your EMail:"));
    m_ownSmtp->setText(tr("Send with the system's own mail account"));
    m_desktop->setText(tr("Use The Outlook."));
    m_accountGroup->setTitle(tr("Account"));
    m_hostLabel->setText(tr("Host:"));
    //: the user name of the mail account
    m_loginLabel->setText(tr("Login:"));
    //: the sender of the mail
    m_fromLabel->setText(tr("From:"));
    m_portLabel->setText(tr("Port:"));
    m_outlookGroup->setTitle(tr("Account properties"));
    m_outlookText->setText(tr("Use the desktop mail program - its own account properties are used"));
    m_addressLabel->setText(tr("Address"));
    m_subjectLabel->setText(tr("Subject"));
    m_textLabel->setText(tr("Text"));
    SendBtn->setText(tr("Send"));
    SendBtn->setToolTip(tr("Send Email"));
    CancelBtn->setText(tr("Cancel"));
    CancelBtn->setToolTip(tr("Cancel"));
}

} // namespace exchange
