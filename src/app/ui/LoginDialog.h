#pragma once

#include "app/LoginLogic.h"
#include "db/ConnectionOptions.h"

#include <QDialog>

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace db {
class Database;
}

namespace app {

// The login window, shown once at start-up. It reads Users through its own connection (LoginDB),
// opened when first needed and closed after the login ends either way.
// After exec(): loginResult().ok() tells whether the user logged in.
class LoginDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LoginDialog)

public:
    explicit LoginDialog(const db::ConnectionOptions &options, QWidget *parent = nullptr);
    ~LoginDialog() override;

    const LoginResult &loginResult() const { return m_logic.result(); }
    int failCount() const { return m_logic.failCount(); }

    // Tests replace the message box of a failed attempt.

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    db::Database &loginDB();
    void doneBtnClick();
    void retranslate();

    db::ConnectionOptions m_options;
    std::unique_ptr<db::Database> m_loginDb;
    LoginLogic m_logic;

    QLineEdit *CodeEdit = nullptr;
    QLineEdit *PasswordEdit = nullptr;
    QPushButton *DoneBtn = nullptr;
    QLabel *VerBlbl = nullptr;
    QLabel *m_codeLabel = nullptr;
    QLabel *m_passwordLabel = nullptr;
};

} // namespace app
