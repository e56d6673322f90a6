#pragma once

#include "db/DatabaseSource.h"
#include "exchange/MailSettings.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace exchange {

// The details of one mail before it goes: recipient, subject and text, and the sending method for this
// mail only. The account is read from info on every showing and shown read-only.
//   dlg.setRecipient(a); dlg.setSubject(s); dlg.setMessage(m); if (dlg.exec() == QDialog::Accepted) ...
class SendMailDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SendMailDialog)

public:
    explicit SendMailDialog(db::DatabaseSource database, QWidget *parent = nullptr);

    void setRecipient(const QString &address);
    void setSubject(const QString &subject);
    void setMessage(const QString &text);

    QString recipient() const;
    QString subject() const;
    QString message() const;
    bool ownSmtp() const;
    // The account as read on showing (the password decoded).
    const MailSettings &account() const { return m_account; }

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void retranslate();
    void showMethod();
    void SendBtnClick();

    db::DatabaseSource m_database;
    MailSettings m_account;
    QGroupBox *m_methodGroup = nullptr;
    QRadioButton *m_ownSmtp = nullptr;
    QRadioButton *m_desktop = nullptr;
    QGroupBox *m_accountGroup = nullptr;
    QLabel *m_hostLabel = nullptr;
    QLabel *m_loginLabel = nullptr;
    QLabel *m_fromLabel = nullptr;
    QLabel *m_portLabel = nullptr;
    QLabel *m_host = nullptr;
    QLabel *m_login = nullptr;
    QLabel *m_from = nullptr;
    QLabel *m_port = nullptr;
    QGroupBox *m_outlookGroup = nullptr;
    QLabel *m_outlookText = nullptr;
    QLabel *m_addressLabel = nullptr;
    QLabel *m_subjectLabel = nullptr;
    QLabel *m_textLabel = nullptr;
    QLineEdit *AddressE = nullptr;
    QLineEdit *SubjectE = nullptr;
    QPlainTextEdit *MessageM = nullptr;
    QPushButton *SendBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
};

} // namespace exchange
