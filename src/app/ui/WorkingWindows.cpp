/*
 * Opens windows from the menu buttons and lets them reach one another through callbacks. The
 * constructor builds them in order of need: the order windows take the master data and the shape
 * editor, and the printing and exchange callbacks are attached once those exist. The callbacks run
 * long after it returns, so they look up rights, printer names and the database connection at the
 * moment of use. Cutting plans from the order form and from the printing dialog both end in
 * openCuttingPlan, which builds a new window for each call.
 */
#include "app/ui/WorkingWindows.h"

#include "app/ui/MainMenu.h"
#include "app/ui/SettingsDialog.h"
#include "app/ui/UsersDialog.h"
#include "base/CurrentUser.h"
#include "base/Settings.h"
#include "base/UserRights.h"
#include "cutting/CuttingListReport.h"
#include "cutting/CuttingPlan.h"
#include "cutting/ui/CuttingPlanWindow.h"
#include "cutting/ui/RemnantsWindow.h"
#include "exchange/ui/ExchangeWindows.h"
#include "exchange/ui/MailAccountDialog.h"
#include "exchange/ui/OrderImportDialog.h"
#include "importing/ui/ImportWindow.h"
#include "masterdata/ui/AccountLookupDialog.h"
#include "masterdata/ui/CustomersWindow.h"
#include "masterdata/ui/ItemsWindow.h"
#include "masterdata/ui/MasterDataWindows.h"
#include "masterdata/ui/ProcurementWindow.h"
#include "masterdata/ui/SuppliersWindow.h"
#include "orders/ui/ItemEntryWindow.h"
#include "orders/ui/LoadingDocumentsWindow.h"
#include "orders/ui/OrderSearchDialog.h"
#include "orders/ui/OrderWindow.h"
#include "orders/ui/OrderWindows.h"
#include "printing/TicketQuery.h"
#include "printing/TicketSettings.h"
#include "printing/ui/DateToOrderNumberDialog.h"
#include "printing/ui/OrderSheetPreview.h"
#include "printing/ui/OrdersListPreview.h"
#include "printing/ui/PrintDialog.h"
#include "shapes/LineCodes.h"
#include "shapes/ui/ShapeEditorDialog.h"

using namespace Qt::StringLiterals;

namespace app {

WorkingWindows::WorkingWindows(MainMenu &menu, db::DatabaseSource database, const base::Settings &settings)
    : QObject(&menu), m_database(database), m_planSettings(cutting::PlanSettings::fromSettings(settings)),
      m_companyName(settings.companyName()), m_mandrels(shapes::MandrelDiameters::fromSettings(settings))
{
    using base::CurrentUser;
    using base::UserRights;

    // Windows created with the menu as parent are deleted by Qt with it, so the QPointer members
    // only watch them. The window groups held by unique_ptr are owned by this object.
    m_users = new UsersDialog(database, &menu);
    menu.setOpener(u"UsersBtn"_s, [this] {
        // The right is read on each click, so a later CurrentUser::set() takes effect at the next
        // opening.
        m_users->setReadOnly(CurrentUser::isReadOnly(UserRights::Users));
        m_users->exec();
    });

    // The tools window (its rights are checked when it is shown).
    m_settingsWindow = new SettingsDialog(&menu);
    menu.setOpener(u"SettingBtn"_s, [this] { m_settingsWindow->exec(); });

    m_shapesEditor = new shapes::ShapeEditorDialog(database, m_mandrels, &menu);
    menu.setOpener(u"ShapesBtn"_s, [this] {
        m_shapesEditor->setCatalogueMode(CurrentUser::isReadOnly(UserRights::Shapes));
        m_shapesEditor->exec();
    });

    // Customers, suppliers, items and purchases with their lookups.
    m_masterData = std::make_unique<masterdata::MasterDataWindows>(database, &menu);
    menu.setOpener(u"AccountsBtn"_s, [this] {
        auto &w = m_masterData->accounts();
        w.setReadOnly(CurrentUser::isReadOnly(UserRights::Customers));
        w.exec();
    });
    menu.setOpener(u"SpakeBtn"_s, [this] {
        auto &w = m_masterData->spaks();
        w.setReadOnly(CurrentUser::isReadOnly(UserRights::Suppliers));
        w.exec();
    });
    menu.setOpener(u"ItemsListBtn"_s, [this] {
        auto &w = m_masterData->items();
        // The window keeps its tag between showings, so it is put back to 0 before each opening
        // from the menu.
        w.setTag(0);
        w.setReadOnly(CurrentUser::isReadOnly(UserRights::Items));
        w.exec();
    });
    menu.setOpener(u"ProcurementBtn"_s, [this] {
        auto &w = m_masterData->procurement();
        w.setReadOnly(CurrentUser::isReadOnly(UserRights::Purchase));
        w.exec();
    });

    // The order form and the tools it opens.
    m_orders = std::make_unique<orders::OrderWindows>(database, *m_masterData, *m_shapesEditor, m_mandrels,
                                                      settings, &menu);
    menu.setOpener(u"OrdersBtn"_s, [this] {
        auto &w = m_orders->orders();
        // Item entry outlives each showing of the order form; a bulk load flag left on would carry
        // over into this one.
        m_orders->itemEntry().setBulkLoad(false);
        w.setReadOnly(CurrentUser::isReadOnly(UserRights::Orders));
        w.exec();
    });
    // The search's print button shows the orders list of what is on screen.
    auto &search = m_orders->orderSearch();
    // The company name is captured as a copy because the settings reference is not kept for later
    // calls.
    search.setPrintList(
        [&search, company = settings.companyName()](const QList<orders::OrderListRow> &rows,
                                                    const orders::OrderSearchCriteria &criteria) {
            printing::showOrdersList(rows, orders::sixthColumnOf(criteria), company, &search);
        });

    m_dateToDocNum = new printing::DateToOrderNumberDialog(database, &menu);

    // The printing dialog, opened by the order form (F12, the print button) and used directly for a
    // loading document (Ctrl+Enter in the lines grid).
    m_cartPrint = new printing::PrintDialog(database, printing::TicketSettings::fromSettings(settings),
                                            m_mandrels, {}, &menu);
    m_cartPrint->setMakerWebSite(base::MakerInfo::fromSettings(settings).webSite);
    m_cartPrint->setDateToNumber([this](int mode) {
        // The mode has to be set before exec(), which blocks until the dialog closes; only then is
        // the result read.
        m_dateToDocNum->setMode(mode);
        m_dateToDocNum->exec();
        return m_dateToDocNum->result();
    });
    m_cartPrint->setAdvancedSelection([&search]() -> std::optional<orders::OrderSearchCriteria> {
        // Tag 1 holds only for this call. It returns to 0 before the key is tested, so both ways
        // out leave the shared search as the order form expects it. A chosen key of -1 gives
        // nullopt, while 0 or above gives the search's criteria, not the key itself.
        search.setTag(1);
        search.exec();
        search.setTag(0);
        if (search.chosenKey() < 0)
            return std::nullopt;
        return search.criteria();
    });
    // The order sheet (and a loading document's printout) in the preview.
    m_cartPrint->setOrderSheetPrinter(
        [this, database, tickets = printing::TicketSettings::fromSettings(settings),
         company = settings.companyName()](const printing::OrderSheetRequest &request) {
            printing::showOrderSheet(database(), request, tickets, company, m_cartPrint, &m_mandrels);
        });
    // The cutting plan of the lines the dialog selects (every line, even when tickets are grouped), with
    // the kept offcuts a button away.
    m_cartPrint->setCuttingPlanner([this, database](const printing::TicketJob &job) {
        // Grouping is switched off on a copy, which leaves the job's own selection as the dialog
        // made it.
        printing::TicketSelection selection = job.selection;
        selection.grouped = false;
        QList<qint64> keys;
        for (const db::OrderLine &line : printing::loadTicketRows(database(), selection))
            keys.append(line.ordrItemsKey);
        openCuttingPlan({selection.orderKey, selection.orderKey, keys}, m_cartPrint);
    });
    // The weighing window's print question prints the new document the same way.
    m_orders->weightDoc().setPrintDocument(
        [this](const orders::PrintCall &call) { m_cartPrint->printLoadingDocument(call); });

    auto &form = m_orders->orders();
    orders::OrderFormTools tools = form.tools();
    tools.print = [this](const orders::PrintCall &call) {
        // A loading document goes straight to printing and returns, so none of the dialog's fields
        // below are touched and no dialog is shown from here.
        if (call.loadingDocument) {
            m_cartPrint->printLoadingDocument(call);
            return;
        }
        auto &cart = *m_cartPrint;
        cart.setOrderNum(call.orderNum);
        cart.setTitles(call.titles);
        QList<widgets::ColourList::Entry> colours;
        // Entries are added in index order, so the position in the list equals the ticket colour
        // index: entry 0 is colour 0.
        for (int i = 0; i < shapes::LineCodes::TicketColourCount; ++i)
            colours.append({shapes::LineCodes::ticketColourText(i), shapes::LineCodes::ticketColour(i)});
        cart.setColours(colours);
        cart.setStatusNames(shapes::LineCodes::statusTexts());
        // Both names are fetched for each print, so a ticket printer changed since the last one is
        // used.
        cart.setTicketPrinter(base::CurrentUser::ticketPrinterName());
        cart.setDefaultPrinter(base::CurrentUser::defaultPrinterName());
        cart.exec();
    };
    form.setTools(tools);
    // Order export and import from the order form, and the mail windows.
    m_exchange = std::make_unique<exchange::ExchangeWindows>(database, settings, &menu);
    m_exchange->orderImport().setPickCustomer([this]() -> std::pair<qint64, QString> {
        auto &lookup = m_masterData->accountSearch();
        lookup.setTag(0);
        lookup.exec();
        return {lookup.RetKey(), lookup.RetName()};
    });
    auto &orderForm = m_orders->orders();
    // Starts from the form's present tools, which already hold the print handler; a fresh
    // OrderFormTools would pass setTools() an empty one.
    orders::OrderFormTools exchangeTools = orderForm.tools();
    exchangeTools.exportOrder = [this](const orders::ExportCall &call) { m_exchange->exportOrder(call); };
    exchangeTools.importOrder = [this, &orderForm](qint64 orderKey) {
        // The packing choices are read from the order form when the import starts, not when this
        // is wired.
        return m_exchange->importOrder(orderKey, {orderForm.packAuto(), orderForm.packAutoAddOne()});
    };
    exchangeTools.cuttingPlan = [this, &orderForm](qint64 orderKey) {
        openCuttingPlan({orderKey, orderKey, {}}, &orderForm);
    };
    // A customer's machine file or bar schedule read into the order.
    exchangeTools.importSchedule = [this, database, &orderForm](qint64 orderKey) {
        // A new window for each import, gone when the lambda returns. True needs both an accepted
        // dialog and at least one added line: accepted with 0 lines gives false, with 3 gives
        // true.
        importing::ImportWindow window(database(), m_mandrels, &orderForm);
        window.setOrder(orderKey);
        return window.exec() == QDialog::Accepted && window.linesAdded() > 0;
    };
    orderForm.setTools(exchangeTools);
    // Wired last because the mail window belongs to m_exchange, which is created well after the
    // settings window.
    m_settingsWindow->setMailSettingsOpener([this] { m_exchange->email().exec(); });
}

// Defined here because the unique_ptr members need the complete types to delete them, and the
// header only declares those classes.
WorkingWindows::~WorkingWindows() = default;

// The plan of an order or of the printing dialog's selection, with the kept offcuts a button away.
void WorkingWindows::openCuttingPlan(const cutting::PlanScope &scope, QWidget *parent)
{
    const db::DatabaseSource database = m_database;
    // The window lives on the stack and exec() blocks until it closes, which keeps the captured
    // &window valid for the remnants opener.
    cutting::CuttingPlanWindow window(
        m_planSettings,
        [this, database, scope](const cutting::PlanSettings &s) {
            // Uses the settings the window passes in, which may differ from the m_planSettings it
            // started with; the scope stays fixed.
            return cutting::CuttingPlanner::makePlan(database(), scope, s, m_mandrels);
        },
        [database](const cutting::CuttingPlan &plan) {
            cutting::CuttingPlanner::keepRemnants(database(), plan);
        },
        parent);
    // Both callers pass one order key twice, so the first is enough for the title: {57, 57, {}}
    // gives "Order 57" before translation.
    window.setScopeText(cutting::CuttingListReport::tr("Order %1").arg(scope.fromOrder));
    window.setCompanyName(m_companyName);
    window.setRemnantsOpener([database, &window] {
        cutting::RemnantsWindow remnants(database, &window);
        remnants.exec();
    });
    window.exec();
}

// The QPointer accessors are defined here since dereferencing one needs the complete class. The
// reference is valid only while the menu keeps its child window alive.
shapes::ShapeEditorDialog &WorkingWindows::shapesEditor() const
{
    return *m_shapesEditor;
}

SettingsDialog &WorkingWindows::settingsWindow() const
{
    return *m_settingsWindow;
}

UsersDialog &WorkingWindows::users() const
{
    return *m_users;
}

printing::DateToOrderNumberDialog &WorkingWindows::dateToDocNum() const
{
    return *m_dateToDocNum;
}

printing::PrintDialog &WorkingWindows::cartPrint() const
{
    return *m_cartPrint;
}

} // namespace app
