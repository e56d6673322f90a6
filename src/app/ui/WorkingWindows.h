#pragma once

#include "cutting/CuttingPlan.h"
#include "db/DatabaseSource.h"
#include "shapes/MandrelDiameters.h"

#include <QObject>
#include <QPointer>

#include <memory>

namespace base {
class Settings;
}
namespace exchange {
class ExchangeWindows;
}
namespace masterdata {
class MasterDataWindows;
}
namespace orders {
class OrderWindows;
}
namespace printing {
class PrintDialog;
class DateToOrderNumberDialog;
} // namespace printing
namespace shapes {
class ShapeEditorDialog;
}

namespace app {

class MainMenu;
class SettingsDialog;
class UsersDialog;

// Every working window exists once for the whole run, as a child of the main menu, and keeps its state
// between showings. This object (a child of the menu too) creates them, hands each its database, wires
// them to each other and hooks each to its menu button, opened with the user's right.
// Add a window here: create it in the constructor and set the opener of its button.
class WorkingWindows final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WorkingWindows)

public:
    WorkingWindows(MainMenu &menu, db::DatabaseSource database, const base::Settings &settings);
    ~WorkingWindows() override;

    masterdata::MasterDataWindows &masterData() const { return *m_masterData; }
    shapes::ShapeEditorDialog &shapesEditor() const;
    orders::OrderWindows &orderWindows() const { return *m_orders; }
    UsersDialog &users() const;
    SettingsDialog &settingsWindow() const;
    // For the printing dialog's order-number fields.
    printing::DateToOrderNumberDialog &dateToDocNum() const;
    printing::PrintDialog &cartPrint() const;
    // Order export and import, and the mail settings window (MailAccountDialog) the settings window opens.
    exchange::ExchangeWindows &exchangeWindows() const { return *m_exchange; }

private:
    void openCuttingPlan(const cutting::PlanScope &scope, QWidget *parent);

    db::DatabaseSource m_database;
    cutting::PlanSettings m_planSettings;
    QString m_companyName;
    // Built once from the settings; every window that draws shapes shares it.
    shapes::MandrelDiameters m_mandrels;
    std::unique_ptr<masterdata::MasterDataWindows> m_masterData;
    QPointer<shapes::ShapeEditorDialog> m_shapesEditor;
    QPointer<UsersDialog> m_users;
    QPointer<SettingsDialog> m_settingsWindow;
    std::unique_ptr<orders::OrderWindows> m_orders;
    QPointer<printing::DateToOrderNumberDialog> m_dateToDocNum;
    QPointer<printing::PrintDialog> m_cartPrint;
    std::unique_ptr<exchange::ExchangeWindows> m_exchange;
};

} // namespace app
