#pragma once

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
class frmCartPrint;
class frmDateToDocNum;
} // namespace printing
namespace shapes {
class frmShapes;
}

namespace app {

class frmMainMenu;
class frmSttings;
class frmUsers;

// Every working window exists once for the whole run, as a child of the main menu, and keeps its state
// between showings. This object (a child of the menu too) creates them, hands each its database, wires
// them to each other and hooks each to its menu button, opened with the user's right.
// Add a window here: create it in the constructor and set the opener of its button.
class WorkingWindows final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WorkingWindows)

public:
    WorkingWindows(frmMainMenu &menu, db::DatabaseSource database, const base::Settings &settings);
    ~WorkingWindows() override;

    masterdata::MasterDataWindows &masterData() const { return *m_masterData; }
    shapes::frmShapes &shapesEditor() const;
    orders::OrderWindows &orderWindows() const { return *m_orders; }
    frmUsers &users() const;
    frmSttings &settingsWindow() const;
    // For the printing dialog's order-number fields.
    printing::frmDateToDocNum &dateToDocNum() const;
    printing::frmCartPrint &cartPrint() const;
    // Order export and import, and the mail settings window (frmEMail) the settings window opens.
    exchange::ExchangeWindows &exchangeWindows() const { return *m_exchange; }

private:
    // Built once from the settings; every window that draws shapes shares it.
    shapes::MandrelDiameters m_mandrels;
    std::unique_ptr<masterdata::MasterDataWindows> m_masterData;
    QPointer<shapes::frmShapes> m_shapesEditor;
    QPointer<frmUsers> m_users;
    QPointer<frmSttings> m_settingsWindow;
    std::unique_ptr<orders::OrderWindows> m_orders;
    QPointer<printing::frmDateToDocNum> m_dateToDocNum;
    QPointer<printing::frmCartPrint> m_cartPrint;
    std::unique_ptr<exchange::ExchangeWindows> m_exchange;
};

} // namespace app
