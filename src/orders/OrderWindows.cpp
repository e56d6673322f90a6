/*
 * Builds the order windows once and connects them through callbacks, so that the forms need not
 * know how the dialogs they open are made. The constructor creates the windows, fills one set of
 * callbacks for the order form and one for the item entry form, and hands each set over when it is
 * complete. A callback follows one pattern: load the request into the shared dialog, run it with
 * exec, then read the answer from it. Since a dialog instance is reused, its inputs are set again
 * before each run.
 */
#include "orders/OrderWindows.h"

#include "base/Settings.h"
#include "masterdata/MasterDataWindows.h"
#include "masterdata/frmAccountSearch.h"
#include "masterdata/frmItems.h"
#include "masterdata/frmSiteSearch.h"
#include "orders/ItemEntryOpeners.h"
#include "orders/frmCopyItems.h"
#include "orders/frmOrderItemsAdd.h"
#include "orders/frmOrderSearch.h"
#include "orders/frmOrders.h"
#include "orders/frmWeightDoc.h"
#include "shapes/frmPiles.h"
#include "shapes/frmShapes.h"
#include "shapes/frmShapesList.h"
#include "shapes/frmSperalAmounts.h"

namespace orders {

OrderWindows::OrderWindows(db::DatabaseSource database, masterdata::MasterDataWindows &masterData,
                           shapes::frmShapes &shapeEditor, const shapes::MandrelDiameters &mandrels,
                           const base::Settings &settings, QWidget *parent)
{
    // Qt's parent deletes these windows; the QPointer members only observe them and become null
    // when that happens.
    m_orders = new frmOrders(database, parent);
    m_itemEntry = new frmOrderItemsAdd(database, mandrels, settings, parent);
    m_copyItems = new frmCopyItems(database, parent);
    m_orderSearch = new frmOrderSearch(database, parent);
    m_weightDoc = new frmWeightDoc(database, parent);
    m_piles = new shapes::frmPiles(database, parent);
    m_spiralAmounts = new shapes::frmSperalAmounts(parent);
    m_shapesList = new shapes::frmShapesList(database, mandrels, parent);
    m_shapesList->setMakerWebSite(base::MakerInfo::fromSettings(settings).webSite);

    // The callbacks outlive this constructor, so they capture plain pointers by value and not the
    // parameters or this object. The master data windows and the shape editor are captured by
    // address and must live as long as a callback can be called.
    frmOrders *form = m_orders;
    frmOrderItemsAdd *entry = m_itemEntry;
    frmCopyItems *copy = m_copyItems;
    frmOrderSearch *orderSearch = m_orderSearch;
    frmWeightDoc *weighing = m_weightDoc;
    shapes::frmPiles *piles = m_piles;
    shapes::frmSperalAmounts *spirals = m_spiralAmounts;
    shapes::frmShapesList *shapesList = m_shapesList;
    masterdata::MasterDataWindows *lookups = &masterData;
    shapes::frmShapes *editor = &shapeEditor;

    form->setCompanyName(settings.companyName());
    OrderFormTools tools;
    // All inputs go in before exec, which returns only when the dialog closes; the outcome is read
    // after that, so it describes this run and not the one before.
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
    // The lookup window is fetched at each call, not while wiring. The explicit return type makes
    // the callback give a qint64 whatever integer type RetKey has.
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
    // The order search gets the same customer picker as the order form, so both use one account
    // search window.
    orderSearch->setPickCustomer(tools.pickCustomer);
    form->setTools(tools);

    ItemEntryOpeners openers;
    openers.editShape = [editor](const shapes::ShapeOrderRequest &request) {
        return editor->editForOrder(request);
    };
    openers.calculatePile = [piles](const OrderLineDialogs::PileRequest &request) {
        piles->prepare(request.barLengthCm, request.text, request.shapeNumber);
        piles->exec();
        // The first field is true only for a result of exactly 1; the text is passed on in either
        // case, so the caller has to look at the flag first.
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

// Nothing is deleted here, as the windows belong to their parent.
OrderWindows::~OrderWindows() = default;

// This and the accessors below dereference a QPointer, so they may be called only while the parent
// still keeps the windows alive.
frmOrderSearch &OrderWindows::orderSearch() const
{
    return *m_orderSearch;
}

frmWeightDoc &OrderWindows::weightDoc() const
{
    return *m_weightDoc;
}

frmOrders &OrderWindows::orders() const
{
    return *m_orders;
}

frmOrderItemsAdd &OrderWindows::itemEntry() const
{
    return *m_itemEntry;
}

frmCopyItems &OrderWindows::copyItems() const
{
    return *m_copyItems;
}

shapes::frmPiles &OrderWindows::piles() const
{
    return *m_piles;
}

shapes::frmSperalAmounts &OrderWindows::spiralAmounts() const
{
    return *m_spiralAmounts;
}

shapes::frmShapesList &OrderWindows::shapesList() const
{
    return *m_shapesList;
}

} // namespace orders
