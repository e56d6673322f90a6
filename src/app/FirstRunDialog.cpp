/*
 * Asks for the company, language and first administrator, then creates the database from them. OK
 * first checks the entries, writes a settings file if there is none, creates the database with the
 * resulting connection options, and finally shows the new administrator's key as the login code. A
 * failure on the way leaves the dialog open for another try.
 */
#include "db/SettingsConnection.h"
#include "app/FirstRunDialog.h"

#include "app/DatabaseInitializer.h"
#include "widgets/Messages.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace app {

namespace {
QString randomPassword(int length)
{
    // The set leaves out I, O, l, 0 and 1, which are easily misread. bounded() excludes its upper
    // limit, so with these 57 characters the index runs from 0 to 56.
    static const QString chars = u"ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789"_s;
    QString s;
    for (int i = 0; i < length; ++i)
        s += chars.at(int(QRandomGenerator::system()->bounded(quint32(chars.size()))));
    return s;
}
} // namespace

FirstRunDialog::FirstRunDialog(const base::Settings &settings, const QString &iniPath, QWidget *parent)
    : QDialog(parent)
    , m_settings(settings)
    , m_iniPath(iniPath)
{
    setObjectName(u"FirstRunDialog"_s);
    setWindowTitle(tr("New database"));
    setMinimumWidth(440);
    auto *layout = new QVBoxLayout(this);
    auto *intro = new QLabel(tr("The database was not found. Create a new, empty database?"), this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    auto *form = new QFormLayout;
    m_company = new QLineEdit(settings.companyName(), this);
    m_company->setObjectName(u"CompanyEdit"_s);
    m_language = new QComboBox(this);
    m_language->setObjectName(u"LanguageBox"_s);
    // The item data, not the translated label, goes into the request as the interface language, so
    // the order of the entries can change freely.
    m_language->addItem(tr("Hebrew"), u"1"_s);
    m_language->addItem(tr("Arabic"), u"2"_s);
    m_language->addItem(tr("English"), u"3"_s);
    m_admin = new QLineEdit(this);
    m_admin->setObjectName(u"AdminNameEdit"_s);
    m_admin->setMaxLength(30);
    m_password = new QLineEdit(this);
    m_password->setObjectName(u"AdminPasswordEdit"_s);
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setMaxLength(10);
    m_repeat = new QLineEdit(this);
    m_repeat->setObjectName(u"AdminRepeatEdit"_s);
    m_repeat->setEchoMode(QLineEdit::Password);
    m_repeat->setMaxLength(10);
    form->addRow(tr("Company name:"), m_company);
    form->addRow(tr("Language:"), m_language);
    form->addRow(tr("Administrator's name:"), m_admin);
    form->addRow(tr("Password:"), m_password);
    form->addRow(tr("Password again:"), m_repeat);
    layout->addLayout(form);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &FirstRunDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &FirstRunDialog::reject);
    layout->addWidget(buttons);
}

QString FirstRunDialog::checkEntries(const QString &company, const QString &admin, const QString &password,
                                     const QString &repeat)
{
    // The first problem found is returned and an empty string means the entries are fine. Names of
    // blanks only are refused, while the password is compared untrimmed, so blanks count as part
    // of it.
    if (company.trimmed().isEmpty())
        return tr("Please enter the company name.");
    if (admin.trimmed().isEmpty())
        return tr("Please enter the administrator's name.");
    if (password.isEmpty())
        return tr("Please enter a password.");
    if (password != repeat)
        return tr("The two passwords differ.");
    return {};
}

void FirstRunDialog::accept()
{
    const QString problem = checkEntries(m_company->text(), m_admin->text(), m_password->text(), m_repeat->text());
    if (!problem.isEmpty()) {
        widgets::Messages::warning(this, problem);
        return;
    }
    const bool ok = widgets::Messages::guard(this, [this] {
        // An existing settings file is never overwritten, as it may hold the password of a
        // database already in use. This also covers a second try: if creation fails after the file
        // was written, the next OK keeps that file and its random password.
        if (!QFileInfo::exists(m_iniPath)) {
            base::Settings::write(m_iniPath, {
                                           {u"CompanyName"_s, m_company->text().trimmed()},
                                           {u"DatabaseEngine"_s, u"sqlcipher"_s},
                                           {u"DatabaseFile"_s, u"Data/Data.ndb"_s},
                                           {u"DatabasePassword"_s, randomPassword(11)},
                                       });
            // Loading the file just written makes both connection options below use the new
            // password instead of the settings given to the constructor.
            m_settings = base::Settings::load(m_iniPath);
        }
        NewDatabaseRequest req;
        req.companyName = m_company->text().trimmed();
        req.interfaceLang = m_language->currentData().toString();
        req.adminName = m_admin->text().trimmed();
        req.adminPassword = m_password->text();
        m_adminKey = DatabaseInitializer::create(db::connectionOptions(m_settings), db::archiveConnectionOptions(m_settings),
                                                 req)
                         .adminKey;
    });
    // Returning before QDialog::accept() keeps the dialog open with its entries, so the user can
    // correct them or cancel.
    if (!ok)
        return;
    widgets::Messages::information(this, tr("The database was created. The administrator's login code is %1.").arg(m_adminKey));
    QDialog::accept();
}

} // namespace app
