#pragma once

#include "db/DatabaseSource.h"
#include "exchange/TransferFile.h"
#include "orders/OrderFormTools.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace exchange {

class SendMailDialog;
class MailClient;
class MailProgressWindow;

// What the export needs besides the order: the key of its files, where mailed files go, the body's
// last line and the extra certificates for the mail server.
struct ExportSettings
{
    QString company;
    QString password;
    QString tempDir;
    QString webAddress;
    QString caFile;
};

// The order export wizard: the header lines as the order form set them (editable), a package range
// and a supplier; OK writes the transfer file in the local temporary folder and mails it, "Save To
// File." writes it where the user chooses.
class OrderExportDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OrderExportDialog)

public:
    OrderExportDialog(db::DatabaseSource database, SendMailDialog &sendMail, MailClient &mailClient,
                      MailProgressWindow &progress, QWidget *parent = nullptr);

    // Set by the order form before every showing.
    void setCall(const orders::ExportCall &call, const ExportSettings &settings);
    // The save dialog (tests answer it): the proposed path in, the chosen path out (empty: cancelled).
    void setSaveFileChooser(std::function<QString(const QString &proposed)> chooser)
    {
        m_chooseSaveFile = std::move(chooser);
    }
    // The file the last export wrote; empty when none was.
    QString writtenFile() const { return m_written; }

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    // Writes the file; false when nothing was written (no lines, or an error shown).
    bool writeFile(const QString &path, base::Placement placement);
    void DoneBtnClick();
    void btnSaveToFileClick();
    void mail();

    db::DatabaseSource m_database;
    SendMailDialog &m_sendMail;
    MailClient &m_mailClient;
    MailProgressWindow &m_progress;
    orders::ExportCall m_call;
    ExportSettings m_settings;
    std::function<QString(const QString &)> m_chooseSaveFile;
    QString m_written;
    QStringList m_supplierEntries; // AcKey (9) + AcEMail (40), as the hidden list of the form keeps them

    QLabel *m_senderLabel = nullptr;
    QLabel *m_orderLabel = nullptr;
    QLabel *m_ordererLabel = nullptr;
    QLabel *m_siteLabel = nullptr;
    QLabel *m_addrsLabel = nullptr;
    QLabel *m_fromLabel = nullptr;
    QLabel *m_toLabel = nullptr;
    QLabel *m_spakLabel = nullptr;
    QGroupBox *m_packages = nullptr;
    QLineEdit *SenderNameEdit = nullptr;
    QLineEdit *SenderOrderNum = nullptr;
    QLineEdit *OrdererNameEdit = nullptr;
    QLineEdit *SiteNameEdit = nullptr;
    QLineEdit *SiteAddrsEdit = nullptr;
    QLineEdit *FromNum = nullptr;
    QLineEdit *ToNum = nullptr;
    QComboBox *SpakName = nullptr;
    QPushButton *DoneBtn = nullptr;
    QPushButton *btnSaveToFile = nullptr;
    QPushButton *CloseBtn = nullptr;
};

} // namespace exchange
