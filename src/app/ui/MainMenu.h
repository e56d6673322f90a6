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
// The application's WorkingWindows hook the windows in:
//   menu.setOpener(u"AccountsBtn"_s, [this] { accounts().exec(); });
// Button names: OrdersBtn, ShapesBtn, ItemsListBtn, AccountsBtn, SpakeBtn, UsersBtn, SettingBtn,
// ProcurementBtn, in reading order; their keys are F1 to F8, Ctrl+R starts the remote assistance and
// Ctrl+U (as Ctrl+click on the small "-" button) upgrades the database.
// A button without an opener says the window is not available yet.
class MainMenu final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainMenu)

public:
    using Opener = std::function<void()>;
    void setOpener(const QString &buttonName, Opener opener);
    bool hasOpener(const QString &buttonName) const;

    explicit MainMenu(QWidget *parent = nullptr);

    // The login result, set before the window is first shown; kept in base::CurrentUser.
    void setLoginResult(const LoginResult &login);

    // The BkDB folder: beside the executable unless the start-up (base::FileLocations) or a test says
    // otherwise.
    void setBackupFolder(const QString &folder) { m_backupFolder = folder; }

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

    QString m_backupFolder;
    QHash<QString, Opener> m_openers;
    bool m_shown = false;
    Qt::KeyboardModifiers m_clickModifiers;
};

} // namespace app
