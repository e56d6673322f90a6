#pragma once

#include "orders/OrderLineDialogs.h"
#include "orders/ui/ItemEntryOpeners.h"

#include <QCoreApplication>

class QWidget;

namespace orders {

class ChangeWeightDialog;

// The dialogs of the item entry form's line editor: messages and questions through widgets::Messages,
// the change weight through ChangeWeightDialog, everything else through the application's openers.
class ItemEntryDialogs final : public OrderLineDialogs
{
    Q_DECLARE_TR_FUNCTIONS(orders::ItemEntryDialogs)

public:
    ItemEntryDialogs(QWidget *owner, ChangeWeightDialog &changeWeightDialog);
    Q_DISABLE_COPY_MOVE(ItemEntryDialogs)

    void setOpeners(ItemEntryOpeners openers) { m_openers = std::move(openers); }

    shapes::ShapeOrderResult editShape(const shapes::ShapeOrderRequest &request) override;
    PileResult calculatePile(const PileRequest &request) override;
    SpiralResult spiralAmounts(int poles, int turns) override;
    WeightResult changeWeight(const QString &weightText, bool length, bool amount) override;
    int pickItem() override;
    int pickShape() override;
    void message(const QString &text) override;
    bool ask(const QString &text, const QString &caption) override;

private:
    void notAvailable();

    QWidget *m_owner;
    ChangeWeightDialog &m_changeWeight;
    ItemEntryOpeners m_openers;
};

} // namespace orders
