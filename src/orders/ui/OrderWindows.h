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
class PilesCalculatorDialog;
class ShapeEditorDialog;
class ShapePickerDialog;
class SpiralAmountsDialog;
} // namespace shapes

namespace orders {

class CopyLinesDialog;
class ItemEntryWindow;
class OrderSearchDialog;
class OrderWindow;
class LoadingDocumentsWindow;

// The order windows, one instance each for the whole run, children of `parent`, wired to each other and
// to the lookups and shape windows they open: the order form to the item entry form, the copy dialog, the
// order search, the weighing form and the customer and site lookups; the item entry form to the shape
// editor in order mode, the piles calculator, the spiral amounts, the item picker and the shapes list.
class OrderWindows final
{
    Q_DISABLE_COPY_MOVE(OrderWindows)

public:
    OrderWindows(db::DatabaseSource database, masterdata::MasterDataWindows &masterData,
                 shapes::ShapeEditorDialog &shapeEditor, const shapes::MandrelDiameters &mandrels,
                 const base::Settings &settings, QWidget *parent);

    ~OrderWindows();

    OrderWindow &orders() const;
    ItemEntryWindow &itemEntry() const;
    CopyLinesDialog &copyItems() const;
    OrderSearchDialog &orderSearch() const;
    // Its loading-document printout is wired by the application (setPrintDocument).
    LoadingDocumentsWindow &weightDoc() const;
    shapes::PilesCalculatorDialog &piles() const;
    shapes::SpiralAmountsDialog &spiralAmounts() const;
    shapes::ShapePickerDialog &shapesList() const;

private:
    QPointer<OrderWindow> m_orders;
    QPointer<ItemEntryWindow> m_itemEntry;
    QPointer<CopyLinesDialog> m_copyItems;
    QPointer<OrderSearchDialog> m_orderSearch;
    QPointer<LoadingDocumentsWindow> m_weightDoc;
    QPointer<shapes::PilesCalculatorDialog> m_piles;
    QPointer<shapes::SpiralAmountsDialog> m_spiralAmounts;
    QPointer<shapes::ShapePickerDialog> m_shapesList;
};

} // namespace orders
