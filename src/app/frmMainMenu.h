#pragma once

#include "app/LoginLogic.h"

#include <QHash>
#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

namespace app {

// The main window. One large button per working area, enabled by the user's rights.
// Subsystems hook their windows in without touching this file, before or after the menu exists:
//   app::frmMainMenu::setOpener(u"AccountsBtn"_s, [] { accountsWindow().exec(); });
// Button names: OrdersBtn, ShapesBtn, ItemsListBtn, AccountsBtn, SpakeBtn, UsersBtn, SettingBtn,
// ProcurementBtn. A button without an opener says the window is not available yet.
class frmMainMenu final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmMainMenu)

public:
    using Opener = std::function<void()>;
    static void setOpener(const QString &buttonName, Opener opener);
    static bool hasOpener(const QString &buttonName);

    explicit frmMainMenu(QWidget *parent = nullptr);

    // The login result (CurUKey, CurUserName, CurUserAuth), set before the window is first shown.
    void setLoginResult(const LoginResult &login);
    qint64 CurUKey() const { return m_curUKey; }
    QString CurUserName() const { return m_curUserName; }
    QString CurUserAuth() const { return m_curUserAuth; }

    // The BkDB folder; beside the executable unless a test says otherwise.
    void setBackupFolder(const QString &folder) { m_backupFolder = folder; }
    // Tests replace the "not available yet" box.
    void setNoticeSink(std::function<void(const QString &)> sink) { m_noticeSink = std::move(sink); }

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void firstShow();
    void preparePrinters();
    void applyRights();
    void openArea(const QString &buttonName);
    void upDateFBtnClick();
    void rARunBtnClick();
    void retranslate();
    QPushButton *areaButton(const QString &name);

    QPushButton *OrdersBtn = nullptr;
    QPushButton *ShapesBtn = nullptr;
    QPushButton *ItemsListBtn = nullptr;
    QPushButton *AccountsBtn = nullptr;
    QPushButton *SpakeBtn = nullptr;
    QPushButton *UsersBtn = nullptr;
    QPushButton *SettingBtn = nullptr;
    QPushButton *ProcurementBtn = nullptr;
    QPushButton *RARunBtn = nullptr;
    QPushButton *UpDateFBtn = nullptr;
    QLabel *CopyRightLbl = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *m_userLabel = nullptr;

    qint64 m_curUKey = -1;
    QString m_curUserName;
    QString m_curUserAuth;
    QString m_backupFolder;
    bool m_shown = false;
    Qt::KeyboardModifiers m_clickModifiers;
    std::function<void(const QString &)> m_noticeSink;
};

} // namespace app
