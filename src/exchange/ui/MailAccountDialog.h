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

// The outgoing-mail account of the installation (the info row): sender, server, port, login, password,
// the default body and the sending method. "Save" is enabled while something is changed; leaving with
// changes asks whether to save them.
class MailAccountDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MailAccountDialog)

public:
    explicit MailAccountDialog(db::DatabaseSource database, QWidget *parent = nullptr);

    bool changed() const { return m_changed; }

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void load();
    void markChanged();
    MailSettings typed() const;
    // True when saved or nothing needed saving.
    bool SaveBtnClick();

    db::DatabaseSource m_database;
    bool m_changed = false;
    bool m_loading = false;
    QGroupBox *m_accountGroup = nullptr;
    QGroupBox *m_propertiesGroup = nullptr;
    QGroupBox *m_methodGroup = nullptr;
    QLabel *m_fromLabel = nullptr;
    QLabel *m_hostLabel = nullptr;
    QLabel *m_portLabel = nullptr;
    QLabel *m_loginLabel = nullptr;
    QLabel *m_passLabel = nullptr;
    QLabel *m_signLabel = nullptr;
    QLineEdit *MLFrom = nullptr;
    QLineEdit *MLHost = nullptr;
    QLineEdit *MLPort = nullptr;
    QLineEdit *MLLogin = nullptr;
    QLineEdit *MLPass = nullptr;
    QPlainTextEdit *EMailSign = nullptr;
    QRadioButton *m_ownSmtp = nullptr;
    QRadioButton *m_desktop = nullptr;
    QPushButton *SaveBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
};

} // namespace exchange
