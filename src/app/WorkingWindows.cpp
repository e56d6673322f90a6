/*
 * Builds the working windows in one constructor and connects them through callbacks. The lambdas
 * capture this object or a window by reference and run long after construction, so what they
 * capture has to outlive their callers. The order of creation matters: the order windows are built
 * on the master data and the shapes editor, so those two come first. User rights, printer names
 * and packing choices are read at the moment of use, while the company name and ticket settings
 * are copied once, when the lambdas are made.
 */
#include "app/WorkingWindows.h"

#include "app/frmMainMenu.h"
#include "app/frmSttings.h"
#include "app/frmUsers.h"
#include "base/CurrentUser.h"
#include "base/Settings.h"
#include "base/UserRights.h"
#include "exchange/ExchangeWindows.h"
#include "exchange/frmEMail.h"
#include "exchange/frmOrderImport.h"
#include "masterdata/MasterDataWindows.h"
#include "masterdata/frmAccountSearch.h"
#include "masterdata/frmAccounts.h"
#include "masterdata/frmItems.h"
#include "masterdata/frmProcurement.h"
#include "masterdata/frmSpaks.h"
#include "orders/OrderWindows.h"
#include "orders/frmOrderItemsAdd.h"
#include "orders/frmOrderSearch.h"
#include "orders/frmOrders.h"
#include "orders/frmWeightDoc.h"
#include "printing/OrderSheetPreview.h"
#include "printing/OrdersListPreview.h"
#include "printing/TicketSettings.h"
#include "printing/frmCartPrint.h"
#include "printing/frmDateToDocNum.h"
#include "shapes/LineCodes.h"
#include "shapes/frmShapes.h"

using namespace Qt::StringLiterals;

namespace app {

// The mandrel diameters are set in the initialiser list because the shapes editor, the order
// windows and the printing dialog are all handed them in the body.
WorkingWindows::WorkingWindows(frmMainMenu &menu, db::DatabaseSource database, const base::Settings &settings)
    : QObject(&menu), m_mandrels(shapes::MandrelDiameters::fromSettings(settings))
{
    using base::CurrentUser;
    using base::UserRights;

    m_users = new frmUsers(database, &menu);
    // The right is looked up on each click, not when the window is made, because the same window
    // serves every later showing. The other openers that set a read-only or catalogue mode follow
    // the same pattern.
    menu.setOpener(u"UsersBtn"_s, [this] {
        m_users->setReadOnly(CurrentUser::isReadOnly(UserRights::Users));
        m_users->exec();
    });

    // The tools window (its rights are checked when it is shown).
    m_settingsWindow = new frmSttings(&menu);
    menu.setOpener(u"SettingBtn"_s, [this] { m_settingsWindow->exec(); });

    m_shapesEditor = new shapes::frmShapes(database, m_mandrels, &menu);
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
        // The window outlives each showing, so its tag is set again here rather than taken as it
        // was left.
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
        // Bulk loading is switched off before the order form opens, so a setting left from an
        // earlier showing does not carry over.
        m_orders->itemEntry().setBulkLoad(false);
        w.setReadOnly(CurrentUser::isReadOnly(UserRights::Orders));
        w.exec();
    });
    // The search's print button shows the orders list of what is on screen.
    auto &search = m_orders->orderSearch();
    // The criteria go along with the rows because the list's sixth column depends on what was
    // searched for.
    search.setPrintList(
        [&search, company = settings.companyName()](const QList<orders::OrderListRow> &rows,
                                                    const orders::OrderSearchCriteria &criteria) {
            printing::showOrdersList(rows, orders::sixthColumnOf(criteria), company, &search);
        });

    m_dateToDocNum = new printing::frmDateToDocNum(database, &menu);

    // The printing dialog, opened by the order form (F12, the print button) and used directly for a
    // loading document (Ctrl+Enter in the lines grid).
    m_cartPrint = new printing::frmCartPrint(database, printing::TicketSettings::fromSettings(settings),
                                             m_mandrels, {}, &menu);
    m_cartPrint->setMakerWebSite(base::MakerInfo::fromSettings(settings).webSite);
    // The mode has to be set before the modal call, and the result is read only after it returns.
    m_cartPrint->setDateToNumber([this](int mode) {
        m_dateToDocNum->setMode(mode);
        m_dateToDocNum->exec();
        return m_dateToDocNum->result();
    });
    // Tag 1 applies to this showing only and is put back to 0 at once, since the same search
    // window is used elsewhere. A negative key means that nothing was chosen and gives no
    // criteria; key 0 counts as a choice.
    m_cartPrint->setAdvancedSelection([&search]() -> std::optional<orders::OrderSearchCriteria> {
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
            // The database source is called here, at print time, so the lambda holds the source
            // and not a database obtained during start-up.
            printing::showOrderSheet(database(), request, tickets, company, m_cartPrint, &m_mandrels);
        });
    // The weighing window's print question prints the new document the same way.
    m_orders->weightDoc().setPrintDocument(
        [this](const orders::PrintCall &call) { m_cartPrint->printLoadingDocument(call); });

    auto &form = m_orders->orders();
    // The tools are fetched as a copy, changed in one place and handed back with setTools;
    // changing the copy alone would have no effect on the form.
    orders::OrderFormTools tools = form.tools();
    tools.print = [this](const orders::PrintCall &call) {
        // A loading document goes straight to its printout. Other calls fill the dialog first and
        // then show it, so every value below has to be set before exec.
        if (call.loadingDocument) {
            m_cartPrint->printLoadingDocument(call);
            return;
        }
        auto &cart = *m_cartPrint;
        cart.setOrderNum(call.orderNum);
        cart.setTitles(call.titles);
        QList<widgets::ColourList::Entry> colours;
        // Colours are added in index order from 0, so an entry's position in the list equals its
        // ticket colour number.
        for (int i = 0; i < shapes::LineCodes::TicketColourCount; ++i)
            colours.append({shapes::LineCodes::ticketColourText(i), shapes::LineCodes::ticketColour(i)});
        cart.setColours(colours);
        cart.setStatusNames(shapes::LineCodes::statusTexts());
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
    // Fetched again after the first setTools, so that the print tool set above is still there when
    // the export and import tools are added. Reusing an older copy would drop it.
    auto &orderForm = m_orders->orders();
    orders::OrderFormTools exchangeTools = orderForm.tools();
    exchangeTools.exportOrder = [this](const orders::ExportCall &call) { m_exchange->exportOrder(call); };
    // The packing choices are read from the form when the import runs, so they reflect what is set
    // there at that moment.
    exchangeTools.importOrder = [this, &orderForm](qint64 orderKey) {
        return m_exchange->importOrder(orderKey, {orderForm.packAuto(), orderForm.packAutoAddOne()});
    };
    orderForm.setTools(exchangeTools);
    m_settingsWindow->setMailSettingsOpener([this] { m_exchange->email().exec(); });
}

// Defined here because the header only forward-declares the types held by unique_ptr, and deleting
// them needs the full definitions. Members are destroyed in reverse order of declaration:
// exchange, then orders, then the master data the orders were built on.
WorkingWindows::~WorkingWindows() = default;

// The window belongs to the menu, and the QPointer turns null once it is deleted, so this and the
// accessors below may be called only while the menu's windows exist.
shapes::frmShapes &WorkingWindows::shapesEditor() const
{
    return *m_shapesEditor;
}

frmSttings &WorkingWindows::settingsWindow() const
{
    return *m_settingsWindow;
}

frmUsers &WorkingWindows::users() const
{
    return *m_users;
}

printing::frmDateToDocNum &WorkingWindows::dateToDocNum() const
{
    return *m_dateToDocNum;
}

printing::frmCartPrint &WorkingWindows::cartPrint() const
{
    return *m_cartPrint;
}

} // namespace app
