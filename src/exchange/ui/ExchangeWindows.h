#pragma once

#include "db/DatabaseSource.h"
#include "exchange/ExchangeSettings.h"
#include "exchange/MailClient.h"
#include "exchange/OrderImport.h"
#include "exchange/ui/OrderExportDialog.h"

#include <QPointer>
#include <QString>

#include <functional>

class QWidget;

namespace base {
class Settings;
}

namespace exchange {

class MailAccountDialog;
class OrderImportDialog;
class SendMailDialog;
class MailProgressWindow;

// The exchange windows, created once: the export and import wizards, the mail settings, the send
// dialog and the progress window, with the order form's two entries.
class ExchangeWindows final
{
    Q_DECLARE_TR_FUNCTIONS(exchange::ExchangeWindows)

public:
    ExchangeWindows(db::DatabaseSource database, const base::Settings &settings, QWidget *parent);
    ~ExchangeWindows();
    Q_DISABLE_COPY_MOVE(ExchangeWindows)

    OrderExportDialog &orderExport() const;
    OrderImportDialog &orderImport() const;
    MailAccountDialog &email() const;
    SendMailDialog &sendMail() const;

    // The order form's export button.
    void exportOrder(const orders::ExportCall &call);
    // The order form's import button: pick a file, check it, confirm in the wizard, append, offer to
    // delete the file. True when lines were added.
    bool importOrder(qint64 orderKey, const PackageRules &rules);

    // The open dialog (tests answer it): the chosen file or empty.
    void setOpenFileChooser(std::function<QString()> chooser) { m_chooseOpenFile = std::move(chooser); }

private:
    // TransferPassword, else the SQLCipher DatabasePassword; empty on PostgreSQL without the first.
    QString password();

    db::DatabaseSource m_database;
    TransferKey m_transferKey;
    ExportSettings m_settings;
    QWidget *m_parent;
    MailClient m_mailClient;
    std::function<QString()> m_chooseOpenFile;
    QPointer<MailProgressWindow> m_progress;
    QPointer<SendMailDialog> m_sendMail;
    QPointer<MailAccountDialog> m_email;
    QPointer<OrderExportDialog> m_export;
    QPointer<OrderImportDialog> m_import;
};

} // namespace exchange
