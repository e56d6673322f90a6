/*
 * Edits the one outgoing-mail account, loading it from the database at each opening and writing it
 * back on Save. User input passes through markChanged(), which enables Save and makes done() ask
 * before the window closes. While load() fills the fields, m_loading keeps that filling from
 * counting as a change. SaveBtnClick() checks the typed values, puts the cursor into the field at
 * fault and saves; done() relies on its result to know whether the window may close.
 */
#include "exchange/ui/MailAccountDialog.h"

#include "widgets/CommandKeys.h"
#include "widgets/EditKeys.h"
#include "widgets/Messages.h"

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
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
// Not passed through tr(), so it reads the same in every language.
const QString maker = u"Drusk-Bendwright"_s;
}

MailAccountDialog::MailAccountDialog(db::DatabaseSource database, QWidget *parent)
    : QDialog(parent), m_database(std::move(database))
{
    setObjectName(u"frmEMail"_s);
    // Takes the member pointer by reference so that the created field lands in it; a maxLength of
    // 0 keeps Qt's default limit. textEdited fires for typing but not for setText(), so filling
    // these fields in load() does not mark a change.
    auto edit = [this](QLineEdit *&e, const char *name, int maxLength) {
        e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        if (maxLength > 0)
            e->setMaxLength(maxLength);
        connect(e, &QLineEdit::textEdited, this, &MailAccountDialog::markChanged);
    };
    edit(MLFrom, "MLFrom", 50);
    edit(MLHost, "MLHost", 50);
    edit(MLPort, "MLPort", 5);
    // While typing, the validator lets unfinished text stand, such as an empty field or 40000,
    // which has no more digits than 32767. The range is therefore not certain when the text is
    // read, and SaveBtnClick() checks the settings again.
    MLPort->setValidator(new QIntValidator(1, 32767, MLPort));
    edit(MLLogin, "MLLogin", 50);
    edit(MLPass, "MLPass", 0);
    MLPass->setEchoMode(QLineEdit::Password);
    EMailSign = new QPlainTextEdit(this);
    EMailSign->setObjectName(u"EMailSign"_s);
    // Tab moves on to Save instead of putting a tab character into the text.
    EMailSign->setTabChangesFocus(true);
    // QPlainTextEdit has no signal for user edits alone: textChanged also fires on setPlainText(),
    // which is why load() needs m_loading.
    connect(EMailSign, &QPlainTextEdit::textChanged, this, &MailAccountDialog::markChanged);

    m_methodGroup = new QGroupBox(this);
    m_ownSmtp = new QRadioButton(m_methodGroup);
    m_ownSmtp->setObjectName(u"OwnSmtpRadio"_s);
    m_desktop = new QRadioButton(m_methodGroup);
    m_desktop->setObjectName(u"OutlookRadio"_s);
    auto *methods = new QHBoxLayout(m_methodGroup);
    methods->addWidget(m_ownSmtp);
    methods->addWidget(m_desktop);
    // One connection is enough: the two buttons share a parent and exclude each other, so choosing
    // either one toggles this one.
    connect(m_ownSmtp, &QRadioButton::toggled, this, &MailAccountDialog::markChanged);

    m_propertiesGroup = new QGroupBox(this);
    auto *properties = new QFormLayout(m_propertiesGroup);
    m_fromLabel = new QLabel(this);
    properties->addRow(m_fromLabel, MLFrom);
    m_accountGroup = new QGroupBox(this);
    auto *account = new QFormLayout(m_accountGroup);
    m_hostLabel = new QLabel(this);
    m_portLabel = new QLabel(this);
    m_loginLabel = new QLabel(this);
    m_passLabel = new QLabel(this);
    account->addRow(m_hostLabel, MLHost);
    account->addRow(m_portLabel, MLPort);
    account->addRow(m_loginLabel, MLLogin);
    account->addRow(m_passLabel, MLPass);
    m_signLabel = new QLabel(this);

    SaveBtn = new QPushButton(this);
    SaveBtn->setObjectName(u"SaveBtn"_s);
    CancelBtn = new QPushButton(this);
    CancelBtn->setObjectName(u"CancelBtn"_s);
    // Saving does not close the window; the lambda drops the result, which only done() needs.
    connect(SaveBtn, &QPushButton::clicked, this, [this] { SaveBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    SaveBtn->setDefault(true);
    widgets::CommandKeys::bind(SaveBtn, Qt::Key_F10);
    widgets::CommandKeys::showKey(CancelBtn, Qt::Key_Escape);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SaveBtn);
    buttons->addWidget(CancelBtn);
    auto *main = new QVBoxLayout(this);
    main->addWidget(m_methodGroup);
    main->addWidget(m_propertiesGroup);
    main->addWidget(m_accountGroup);
    main->addWidget(m_signLabel);
    main->addWidget(EMailSign, 1);
    main->addLayout(buttons);
    // Tab follows the window from the top: the way of sending, then the account, then the text.
    const QList<QWidget *> order{m_ownSmtp, m_desktop, MLFrom,    MLHost,  MLPort,
                                 MLLogin,   MLPass,    EMailSign, SaveBtn, CancelBtn};
    // Each call places the second widget behind the first, so the pairs must be set from the front
    // to build one chain.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
    widgets::EditKeys::install(this);
    resize(520, 560);
    // The labels and buttons have no text until here, and all of them must exist because
    // retranslate() uses each one.
    retranslate();
}

void MailAccountDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for instance when a minimized window is
    // restored. Loading then would overwrite what the user has typed.
    if (!event->spontaneous())
        load();
}

void MailAccountDialog::load()
{
    MailSettings s;
    widgets::Messages::guard(this, [&] { s = MailSettingsStore::load(m_database()); });
    // Must stay set until the last field is filled; the text box and the radio buttons emit their
    // signals during the calls below.
    m_loading = true;
    MLFrom->setText(s.from);
    MLHost->setText(s.host);
    MLPort->setText(s.port);
    MLLogin->setText(s.login);
    MLPass->setText(s.password);
    EMailSign->setPlainText(s.sign);
    (s.ownSmtp ? m_ownSmtp : m_desktop)->setChecked(true);
    m_loading = false;
    m_changed = false;
    SaveBtn->setEnabled(false);
    MLFrom->setFocus();
}

void MailAccountDialog::markChanged()
{
    if (m_loading)
        return;
    m_changed = true;
    SaveBtn->setEnabled(true);
}

MailSettings MailAccountDialog::typed() const
{
    MailSettings s;
    s.from = MLFrom->text();
    s.host = MLHost->text();
    s.port = MLPort->text();
    s.login = MLLogin->text();
    s.password = MLPass->text();
    s.sign = EMailSign->toPlainText();
    s.ownSmtp = m_ownSmtp->isChecked();
    return s;
}

// Checks for missing values first, then for wrong ones, and shows one message at a time. Both
// checks come before the test for changes, so true also means that the shown settings passed them.
bool MailAccountDialog::SaveBtnClick()
{
    const MailSettings s = typed();
    const auto missing = MailSettingsStore::firstMissing(s);
    if (missing != MailSettingsStore::Missing::None) {
        widgets::Messages::information(this, MailSettingsStore::noDataText(), maker);
        QLineEdit *field = missing == MailSettingsStore::Missing::From    ? MLFrom
                           : missing == MailSettingsStore::Missing::Host  ? MLHost
                           : missing == MailSettingsStore::Missing::Login ? MLLogin
                           : missing == MailSettingsStore::Missing::Port  ? MLPort
                                                                          : MLPass;
        field->setFocus();
        return false;
    }
    if (const QString problem = MailSettingsStore::problem(s); !problem.isEmpty()) {
        widgets::Messages::information(this, problem, maker);
        (problem.contains(u"1255"_s) ? MLPass : MLPort)->setFocus();
        return false;
    }
    if (!m_changed)
        return true;
    // When saving fails, m_changed stays set, so Save remains enabled and closing asks again.
    if (!widgets::Messages::guard(this, [&] { MailSettingsStore::save(m_database(), s); }))
        return false;
    m_changed = false;
    SaveBtn->setEnabled(false);
    return true;
}

// Accepting, rejecting, Escape and the window's close button all end here, so the question cannot
// be bypassed by the way of leaving. Returning without calling QDialog::done() keeps the window
// open.
void MailAccountDialog::done(int result)
{
    if (m_changed) {
        if (widgets::Messages::ask(this, tr("Do you want to save"), maker)) {
            if (!SaveBtnClick())
                return; // stays open on what was refused
        }
        // Matters after a "no": the edits are dropped, and the next opening loads the stored
        // values again.
        m_changed = false;
    }
    QDialog::done(result);
}

void MailAccountDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void MailAccountDialog::retranslate()
{
    setWindowTitle(maker + u" , "_s + tr("EMail System Settings."));
    m_methodGroup->setTitle(tr("To Send Your EMail:"));
    m_ownSmtp->setText(tr("Send with the system's own mail account"));
    m_desktop->setText(tr("Use The Outlook."));
    m_propertiesGroup->setTitle(tr("Account properties"));
    m_accountGroup->setTitle(tr("Account"));
    m_fromLabel->setText(tr("Address"));
    m_hostLabel->setText(tr("Host(SMTP)"));
    m_portLabel->setText(tr("Port"));
    //: the user name of the mail account
    m_loginLabel->setText(tr("Login"));
    m_passLabel->setText(tr("Password"));
    m_signLabel->setText(tr("Default Body:"));
    SaveBtn->setText(tr("Save"));
    CancelBtn->setText(tr("Cancel"));
}

} // namespace exchange
