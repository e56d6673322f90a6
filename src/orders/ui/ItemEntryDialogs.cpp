/*
 * Answers the line editor's requests for dialogs and messages. Requests for other windows go to
 * the stored opener functions; where one is empty the user gets a notice and the editor an answer
 * that changes nothing. The weight dialog and the owner widget are held by reference and pointer,
 * so both must outlive this object.
 */
#include "orders/ui/ItemEntryDialogs.h"

#include "orders/ui/ChangeWeightDialog.h"
#include "widgets/Messages.h"

namespace orders {

ItemEntryDialogs::ItemEntryDialogs(QWidget *owner, ChangeWeightDialog &changeWeightDialog)
    : m_owner(owner), m_changeWeight(changeWeightDialog)
{
}

void ItemEntryDialogs::notAvailable()
{
    widgets::Messages::information(m_owner, tr("This window is not available yet."));
}

shapes::ShapeOrderResult ItemEntryDialogs::editShape(const shapes::ShapeOrderRequest &request)
{
    // Calling an empty std::function throws, so each opener is tested before use.
    if (!m_openers.editShape) {
        notAvailable();
        // Not accepted and no mismatch: the line keeps its shape.
        shapes::ShapeOrderResult r;
        r.result = 0;
        r.text = request.text;
        r.barLengthM = request.barLengthM;
        return r;
    }
    return m_openers.editShape(request);
}

OrderLineDialogs::PileResult ItemEntryDialogs::calculatePile(const PileRequest &request)
{
    if (!m_openers.calculatePile) {
        notAvailable();
        // The false flag goes with the request's own text, so the caller gets back what it sent.
        return {false, request.text};
    }
    return m_openers.calculatePile(request);
}

OrderLineDialogs::SpiralResult ItemEntryDialogs::spiralAmounts(int poles, int turns)
{
    if (!m_openers.spiralAmounts) {
        notAvailable();
        return {};
    }
    return m_openers.spiralAmounts(poles, turns);
}

OrderLineDialogs::WeightResult ItemEntryDialogs::changeWeight(const QString &weightText, bool length,
                                                              bool amount)
{
    return m_changeWeight.changeWeight(weightText, length, amount);
}

int ItemEntryDialogs::pickItem()
{
    if (!m_openers.pickItem) {
        notAvailable();
        // The same -1 a picker returns when nothing is chosen, so the caller needs no extra case.
        return -1;
    }
    return m_openers.pickItem();
}

int ItemEntryDialogs::pickShape()
{
    if (!m_openers.pickShape) {
        notAvailable();
        return -1;
    }
    return m_openers.pickShape();
}

void ItemEntryDialogs::message(const QString &text)
{
    widgets::Messages::warning(m_owner, text);
}

bool ItemEntryDialogs::ask(const QString &text, const QString &caption)
{
    return widgets::Messages::ask(m_owner, text, caption);
}

} // namespace orders
