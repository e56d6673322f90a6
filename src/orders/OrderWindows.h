#pragma once

#include "db/DatabaseSource.h"

#include <QPointer>

class QWidget;

namespace base {
class Settings;
}
namespace masterdata {
class MasterDataWindows;
}
namespace shapes {
class MandrelDiameters;
class frmPiles;
class frmShapes;
class frmShapesList;
class frmSperalAmounts;
} // namespace shapes

namespace orders {

class frmCopyItems;
class frmOrderItemsAdd;
class frmOrderSearch;
class frmOrders;
class frmWeightDoc;

// The order windows, one instance each for the whole run, children of `parent`, wired to each other and
// to the lookups and shape windows they open: the order form to the item entry form, the copy dialog, the
// order search, the weighing form and the customer and site lookups; the item entry form to the shape
// editor in order mode, the piles calculator, the spiral amounts, the item picker and the shapes list.
class OrderWindows final
{
    Q_DISABLE_COPY_MOVE(OrderWindows)

public:
    OrderWindows(db::DatabaseSource database, masterdata::MasterDataWindows &masterData,
                 shapes::frmShapes &shapeEditor, const shapes::MandrelDiameters &mandrels,
                 const base::Settings &settings, QWidget *parent);

    ~OrderWindows();

    frmOrders &orders() const;
    frmOrderItemsAdd &itemEntry() const;
    frmCopyItems &copyItems() const;
    frmOrderSearch &orderSearch() const;
    // Its loading-document printout is wired by the application (setPrintDocument).
    frmWeightDoc &weightDoc() const;
    shapes::frmPiles &piles() const;
    shapes::frmSperalAmounts &spiralAmounts() const;
    shapes::frmShapesList &shapesList() const;

private:
    QPointer<frmOrders> m_orders;
    QPointer<frmOrderItemsAdd> m_itemEntry;
    QPointer<frmCopyItems> m_copyItems;
    QPointer<frmOrderSearch> m_orderSearch;
    QPointer<frmWeightDoc> m_weightDoc;
    QPointer<shapes::frmPiles> m_piles;
    QPointer<shapes::frmSperalAmounts> m_spiralAmounts;
    QPointer<shapes::frmShapesList> m_shapesList;
};

} // namespace orders
