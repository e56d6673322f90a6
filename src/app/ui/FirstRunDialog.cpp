/*
 * Asks for what a new database needs and creates it when OK is pressed. The constructor builds the
 * form; accept() passes the field texts to checkEntries, writes a settings file if there is none,
 * and then calls DatabaseInitializer with connection options taken from those settings. When a
 * step fails, the dialog stays open, so settings() and adminKey() describe the new database only
 * once the dialog was accepted; until creation succeeds the key is -1.
 */
#include "app/ui/FirstRunDialog.h"
#include "db/SettingsConnection.h"

#include "app/DatabaseInitializer.h"
#include "app/ui/LanguageManager.h"
#include "base/PasswordHash.h"
#include "widgets/CommandKeys.h"
#include "widgets/EditKeys.h"
#include "widgets/Messages.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace app {

FirstRunDialog::FirstRunDialog(const base::Settings &settings, const QString &iniPath,
                               const QString &newDatabaseFile, QWidget *parent)
    : QDialog(parent), m_settings(settings), m_iniPath(iniPath), m_newDatabaseFile(newDatabaseFile)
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
    // The item data is the enum value as text, because accept() sends it on as interfaceLang. The
    // lookup below must build the same text, or findData returns -1 and no language is selected.
    for (const Language l : {Language::Hebrew, Language::Arabic, Language::English})
        m_language->addItem(languageLabel(l), QString::number(int(l)));
    // The language the window speaks is the one offered.
    m_language->setCurrentIndex(m_language->findData(QString::number(int(LanguageManager::current()))));
    m_admin = new QLineEdit(this);
    m_admin->setObjectName(u"AdminNameEdit"_s);
    m_admin->setMaxLength(30);
    m_password = new QLineEdit(this);
    m_password->setObjectName(u"AdminPasswordEdit"_s);
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setMaxLength(base::PasswordHash::MaxLength);
    m_repeat = new QLineEdit(this);
    m_repeat->setObjectName(u"AdminRepeatEdit"_s);
    m_repeat->setEchoMode(QLineEdit::Password);
    m_repeat->setMaxLength(base::PasswordHash::MaxLength);
    form->addRow(tr("Company name:"), m_company);
    form->addRow(tr("Language:"), m_language);
    form->addRow(tr("Administrator's name:"), m_admin);
    form->addRow(tr("Password:"), m_password);
    form->addRow(tr("Password again:"), m_repeat);
    layout->addLayout(form);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // This reaches the override below, so OK closes the window only after the database was
    // created.
    connect(buttons, &QDialogButtonBox::accepted, this, &FirstRunDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &FirstRunDialog::reject);
    QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
    QPushButton *cancel = buttons->button(QDialogButtonBox::Cancel);
    ok->setObjectName(u"OkBtn"_s);
    cancel->setObjectName(u"CancelBtn"_s);
    ok->setDefault(true);
    widgets::CommandKeys::bind(ok, Qt::Key_F10);
    widgets::CommandKeys::showKey(cancel, Qt::Key_Escape);
    layout->addWidget(buttons);
    // Enter moves on through the fields to OK, Esc back; entering one selects its text.
    widgets::EditKeys::install(this);
}

QString FirstRunDialog::languageLabel(Language language)
{
    // Each language by its name in the window's language, followed by its own name when that differs.
    QString name;
    QString own;
    switch (language) {
    case Language::Hebrew:
        name = tr("Hebrew");
        own = u"עברית"_s;
        break;
    case Language::Arabic:
        name = tr("Arabic");
        own = u"العربية"_s;
        break;
    case Language::English:
        name = tr("English");
        own = u"English"_s;
        break;
    }
    // In an English window Hebrew is listed as "Hebrew – עברית", while English stays "English"
    // because both names are equal.
    return name == own ? name : name + u" – "_s + own;
}

// Reports only the first problem, in the order of the tests. The two names are judged after
// trimming, which is also how accept() stores them, so a name of two spaces counts as missing. The
// password is compared as typed: spaces count, and both fields must hold the same ones.
QString FirstRunDialog::checkEntries(const QString &company, const QString &admin, const QString &password,
                                     const QString &repeat)
{
    if (company.trimmed().isEmpty())
        return tr("Please enter the company name.");
    if (admin.trimmed().isEmpty())
        return tr("Please enter the administrator's name.");
    if (password.isEmpty())
        return tr("Please enter a password.");
    if (!base::PasswordHash::fits(password))
        return tr("The password may have at most %1 characters.").arg(base::PasswordHash::MaxLength);
    if (password != repeat)
        return tr("The two passwords differ.");
    return {};
}

void FirstRunDialog::accept()
{
    const QString problem =
        checkEntries(m_company->text(), m_admin->text(), m_password->text(), m_repeat->text());
    if (!problem.isEmpty()) {
        widgets::Messages::warning(this, problem);
        return;
    }
    const bool ok = widgets::Messages::guard(this, [this] {
        // If creation failed after the file was written, the next OK finds the file and goes on
        // with the m_settings of the first try, so the file and the connection options keep the
        // same database password.
        if (!QFileInfo::exists(m_iniPath))
            m_settings = base::Settings::writeNew(m_iniPath, m_company->text().trimmed(), m_newDatabaseFile);
        NewDatabaseRequest req;
        req.companyName = m_company->text().trimmed();
        req.interfaceLang = m_language->currentData().toString();
        req.adminName = m_admin->text().trimmed();
        // Not trimmed, unlike the names: the login window passes the password on as typed, so a
        // trimmed one would no longer match.
        req.adminPassword = m_password->text();
        // Both sets of options are derived from m_settings, so this has to come after writeNew,
        // which may just have replaced it.
        m_adminKey = DatabaseInitializer::create(db::connectionOptions(m_settings),
                                                 db::archiveConnectionOptions(m_settings), req)
                         .adminKey;
    });
    if (!ok)
        return;
    // The user has to learn the code here, since the login window asks for a code and not for a
    // name.
    widgets::Messages::information(
        this, tr("The database was created. The administrator's login code is %1.").arg(m_adminKey));
    // Named with its class, because a plain accept() would call this override again.
    QDialog::accept();
}

} // namespace app
