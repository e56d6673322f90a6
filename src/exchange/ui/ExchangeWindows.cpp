/*
 * Creates the exchange dialogs once under one parent widget and runs the order form's export and
 * import through them. Both runs first obtain the transfer key and stop with a message when it is
 * empty. The export then hands the order data, the key and the temp folder to its wizard, which
 * does the writing and mailing. The import reads the whole file, lets the user confirm its header
 * and only then starts OrderImport::run on the database.
 */
#include "exchange/ui/ExchangeWindows.h"

#include "base/ProgramValues.h"
#include "base/Settings.h"
#include "db/Database.h"
#include "exchange/ui/MailAccountDialog.h"
#include "exchange/ui/MailProgressWindow.h"
#include "exchange/ui/OrderImportDialog.h"
#include "exchange/ui/SendMailDialog.h"
#include "widgets/Messages.h"

#include <QFile>
#include <QFileDialog>

using namespace Qt::StringLiterals;

namespace exchange {

ExchangeWindows::ExchangeWindows(db::DatabaseSource database, const base::Settings &settings, QWidget *parent)
    : m_database(std::move(database)), m_parent(parent)
{
    m_settings.company = settings.companyName();
    const MailSetup mail = MailSetup::fromSettings(settings);
    m_settings.webAddress = mail.webAddress;
    m_settings.caFile = mail.caFile;
    // The key depends on the engine, known once the database is reached.
    m_transferKey = TransferKey::fromSettings(settings);
    // The export wizard takes the send dialog, the mail client and the progress window by
    // reference, so both windows must exist before it is created.
    m_progress = new MailProgressWindow(parent);
    m_sendMail = new SendMailDialog(m_database, parent);
    m_email = new MailAccountDialog(m_database, parent);
    m_export = new OrderExportDialog(m_database, *m_sendMail, m_mailClient, *m_progress, parent);
    m_import = new OrderImportDialog(parent);
}

// Deletes no window itself: a QPointer does not own its target, so the dialogs end with the parent
// widget.
ExchangeWindows::~ExchangeWindows() = default;

OrderExportDialog &ExchangeWindows::orderExport() const
{
    return *m_export;
}

OrderImportDialog &ExchangeWindows::orderImport() const
{
    return *m_import;
}

MailAccountDialog &ExchangeWindows::email() const
{
    return *m_email;
}

SendMailDialog &ExchangeWindows::sendMail() const
{
    return *m_sendMail;
}

QString ExchangeWindows::password()
{
    // The database is reached only when its engine decides.
    if (!m_transferKey.transferPassword.isEmpty())
        return m_transferKey.transferPassword;
    return m_transferKey.forEngine(m_database().engine());
}

void ExchangeWindows::exportOrder(const orders::ExportCall &call)
{
    // The key and the temp folder go into this copy, so m_settings keeps only what the constructor
    // read.
    ExportSettings s = m_settings;
    if (!widgets::Messages::guard(m_parent, [&] {
            s.password = password();
            s.tempDir = base::LocalTempDir();
        }))
        return;
    if (s.password.isEmpty()) {
        widgets::Messages::error(m_parent, TransferFile::noPasswordText());
        return;
    }
    // The wizard fills its fields and later writes the file from what is set here, so this has to
    // come before exec().
    m_export->setCall(call, s);
    m_export->exec();
}

bool ExchangeWindows::importOrder(qint64 orderKey, const PackageRules &rules)
{
    const QString path = m_chooseOpenFile
                             ? m_chooseOpenFile()
                             : QFileDialog::getOpenFileName(m_parent, tr("Order import wizard"), QString(),
                                                            tr("Transfer files (bw*.ndb)"));
    if (path.isEmpty())
        return false;
    QString key;
    if (!widgets::Messages::guard(m_parent, [&] { key = password(); }))
        return false;
    if (key.isEmpty()) {
        widgets::Messages::error(m_parent, TransferFile::noPasswordText());
        return false;
    }
    TransferContent content;
    try {
        content = TransferFile::read(path, key);
    } catch (const TransferError &e) {
        widgets::Messages::information(m_parent, e.message());
        return false;
    }
    // A refused header ends the import before anything has been written to the order.
    if (!m_import->setHeader(content.headerLines, QString::number(orderKey)))
        return false;
    // Said before the wizard asks anything: there is nothing to confirm.
    if (content.lines.isEmpty()) {
        widgets::Messages::information(m_parent, OrderImport::noLinesText());
        return false;
    }
    if (m_import->exec() != QDialog::Accepted)
        return false;
    ImportResult result;
    // TransferError derives from std::runtime_error, so its handler must stand first; behind the
    // one for std::exception it would not be reached. The header passed to run is the one the
    // wizard holds after the user accepted it.
    try {
        result = OrderImport::run(m_database(), orderKey, content, m_import->header(), rules);
    } catch (const TransferError &e) {
        widgets::Messages::warning(m_parent, e.message());
        return false;
    } catch (const std::exception &e) {
        widgets::Messages::error(m_parent, widgets::Messages::textOf(e));
        return false;
    }
    // This only warns about an import that has already run; the question about deleting the file
    // still follows.
    if (const QString missing = OrderImport::missingItemsText(result); !missing.isEmpty())
        widgets::Messages::warning(m_parent, missing);
    if (widgets::Messages::ask(m_parent,
                               tr("Order been imported successfully, do you want to delete imported file?")))
        QFile::remove(path);
    return result.linesAdded > 0;
}

} // namespace exchange
