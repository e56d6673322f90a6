/*
 * Creates the order windows once and ties them together with callbacks, so that the order form and
 * the item entry form can open other windows without knowing who owns them. The constructor fills
 * one set of functions for the order form and another for the item entry form. A typical callback
 * loads the request into a window, runs it with exec(), which blocks until the window closes, and
 * then reads the result from that same window. Since the windows are reused from call to call, the
 * request has to be set before exec() and the result read before the next run.
 */
#include "orders/ui/OrderWindows.h"

#include "base/Settings.h"
#include "masterdata/ui/AccountLookupDialog.h"
#include "masterdata/ui/ItemsWindow.h"
#include "masterdata/ui/MasterDataWindows.h"
#include "masterdata/ui/SiteLookupDialog.h"
#include "orders/ui/CopyLinesDialog.h"
#include "orders/ui/ItemEntryOpeners.h"
#include "orders/ui/ItemEntryWindow.h"
#include "orders/ui/LoadingDocumentsWindow.h"
#include "orders/ui/OrderSearchDialog.h"
#include "orders/ui/OrderWindow.h"
#include "shapes/ui/PilesCalculatorDialog.h"
#include "shapes/ui/ShapeEditorDialog.h"
#include "shapes/ui/ShapePickerDialog.h"
#include "shapes/ui/SpiralAmountsDialog.h"

namespace orders {

// The callbacks keep plain pointers to masterData and shapeEditor, so both must outlive the
// windows built here. The company name and the web site are read from settings once, during
// construction; this class does not pass on later changes.
OrderWindows::OrderWindows(db::DatabaseSource database, masterdata::MasterDataWindows &masterData,
                           shapes::ShapeEditorDialog &shapeEditor, const shapes::MandrelDiameters &mandrels,
                           const base::Settings &settings, QWidget *parent)
{
    m_orders = new OrderWindow(database, parent);
    m_itemEntry = new ItemEntryWindow(database, mandrels, settings, parent);
    m_copyItems = new CopyLinesDialog(database, parent);
    m_orderSearch = new OrderSearchDialog(database, parent);
    m_weightDoc = new LoadingDocumentsWindow(database, parent);
    m_piles = new shapes::PilesCalculatorDialog(database, parent);
    m_spiralAmounts = new shapes::SpiralAmountsDialog(parent);
    m_shapesList = new shapes::ShapePickerDialog(database, mandrels, parent);
    m_shapesList->setMakerWebSite(base::MakerInfo::fromSettings(settings).webSite);

    // The lambdas below capture these plain pointers by value. They therefore depend neither on
    // this object nor on the constructor's locals, which are gone by the time a callback runs.
    OrderWindow *form = m_orders;
    ItemEntryWindow *entry = m_itemEntry;
    CopyLinesDialog *copy = m_copyItems;
    OrderSearchDialog *orderSearch = m_orderSearch;
    LoadingDocumentsWindow *weighing = m_weightDoc;
    shapes::PilesCalculatorDialog *piles = m_piles;
    shapes::SpiralAmountsDialog *spirals = m_spiralAmounts;
    shapes::ShapePickerDialog *shapesList = m_shapesList;
    masterdata::MasterDataWindows *lookups = &masterData;
    shapes::ShapeEditorDialog *editor = &shapeEditor;

    form->setCompanyName(settings.companyName());
    OrderFormTools tools;
    // The setters run before exec() because the window is shared by all calls and would otherwise
    // open with the previous order's values. The outcome is built after exec() returns, when the
    // user's changes are complete.
    tools.itemEntry = [form, entry](const ItemEntryCall &call) {
        entry->setAnchor(form);
        entry->setOrder(call.orderKey);
        entry->setTag(call.tag);
        entry->setCurrentLine(call.currentLine);
        entry->setPackAuto(call.packAuto, call.packAutoAddOne);
        entry->setPackageSort(call.packageSort);
        entry->exec();
        return ItemEntryOutcome{entry->itemsChanged(), entry->currentLineKey()};
    };
    tools.copyItems = [copy](const QString &orderNum) {
        copy->setSourceOrder(orderNum);
        copy->exec();
    };
    tools.pickCustomer = [lookups]() -> qint64 {
        auto &search = lookups->accountSearch();
        search.setTag(0);
        search.exec();
        return search.RetKey();
    };
    tools.pickSite = [lookups](const QString &siteListInfo) {
        auto &search = lookups->siteSearch();
        search.loadSites(siteListInfo);
        search.exec();
        return search.RetSiteNo();
    };
    tools.search = [orderSearch] {
        orderSearch->setTag(0);
        orderSearch->exec();
        return orderSearch->outcome();
    };
    weighing->setCompanyName(settings.companyName());
    tools.weighing = [weighing](const WeighingCall &call) {
        weighing->setOrder(call);
        weighing->exec();
    };
    // The order search gets the same customer lookup as the order form, so this must follow the
    // assignment of pickCustomer; an unassigned std::function would be passed on empty.
    orderSearch->setPickCustomer(tools.pickCustomer);
    form->setTools(tools);

    ItemEntryOpeners openers;
    openers.editShape = [editor](const shapes::ShapeOrderRequest &request) {
        return editor->editForOrder(request);
    };
    openers.calculatePile = [piles](const OrderLineDialogs::PileRequest &request) {
        piles->prepare(request.barLengthCm, request.text, request.shapeNumber);
        piles->exec();
        // Dialog result 1 is QDialog::Accepted, so the first member tells the caller whether the
        // user confirmed; the text is passed along in either case.
        return OrderLineDialogs::PileResult{piles->result() == 1, piles->text()};
    };
    openers.spiralAmounts = [spirals](int poles, int turns) {
        spirals->prepare(poles, turns);
        spirals->exec();
        return OrderLineDialogs::SpiralResult{spirals->result() == 1, spirals->poles(), spirals->turns(),
                                              spirals->totalText()};
    };
    openers.pickItem = [lookups] {
        auto &items = lookups->items();
        items.setTag(1);
        items.exec();
        return items.RetICode();
    };
    openers.pickShape = [shapesList] {
        shapesList->exec();
        return shapesList->pickedCode();
    };
    entry->setOpeners(openers);
}

// The QPointer members do not own the windows, so nothing is deleted here. A member turns null
// when its window is destroyed, and the accessors below dereference without a check, so call them
// only while the windows exist.
OrderWindows::~OrderWindows() = default;

OrderSearchDialog &OrderWindows::orderSearch() const
{
    return *m_orderSearch;
}

LoadingDocumentsWindow &OrderWindows::weightDoc() const
{
    return *m_weightDoc;
}

OrderWindow &OrderWindows::orders() const
{
    return *m_orders;
}

ItemEntryWindow &OrderWindows::itemEntry() const
{
    return *m_itemEntry;
}

CopyLinesDialog &OrderWindows::copyItems() const
{
    return *m_copyItems;
}

shapes::PilesCalculatorDialog &OrderWindows::piles() const
{
    return *m_piles;
}

shapes::SpiralAmountsDialog &OrderWindows::spiralAmounts() const
{
    return *m_spiralAmounts;
}

shapes::ShapePickerDialog &OrderWindows::shapesList() const
{
    return *m_shapesList;
}

} // namespace orders
