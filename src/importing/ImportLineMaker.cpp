#include "importing/ImportLineMaker.h"

#include "orders/OrderLineDialogs.h"
#include "orders/OrderLineEditor.h"

using namespace Qt::StringLiterals;

namespace importing {

// Nothing is asked of anyone while lines are loaded: a message is the refusal of the line, and the one
// question a new line can meet (a bar longer than the stock bar) is answered by the file itself.
class ImportLineMaker::Dialogs final : public orders::OrderLineDialogs
{
public:
    shapes::ShapeOrderResult editShape(const shapes::ShapeOrderRequest &) override { return {}; }
    PileResult calculatePile(const PileRequest &) override { return {}; }
    SpiralResult spiralAmounts(int, int) override { return {}; }
    WeightResult changeWeight(const QString &, bool, bool) override { return {}; }
    int pickItem() override { return -1; }
    int pickShape() override { return -1; }
    void message(const QString &text) override { messages << text; }
    bool ask(const QString &, const QString &) override { return true; }

    QStringList messages;
};

ImportLineMaker::ImportLineMaker(db::Database &db, qint64 orderKey)
    : m_dialogs(std::make_unique<Dialogs>()),
      m_editor(std::make_unique<orders::OrderLineEditor>(db, *m_dialogs))
{
    m_editor->setOrder(orderKey);
    m_editor->setBulkLoad(true);
    m_editor->showAdd();
}

ImportLineMaker::~ImportLineMaker() = default;

db::OrderLine ImportLineMaker::make(const db::OrderLine &values, const QStringList &shapeLines)
{
    m_editor->showAdd();
    m_editor->loadLine(values, shapeLines);
    db::OrderLine line = m_editor->line();
    line.shapeInfo = m_editor->shapeTextLines().join(u"\r\n"_s);
    return line;
}

qint64 ImportLineMaker::save(const db::OrderLine &values, const QStringList &shapeLines, QString *refusal)
{
    m_dialogs->messages.clear();
    m_editor->showAdd();
    m_editor->loadLine(values, shapeLines);
    const auto result = m_editor->save();
    if (result == orders::OrderLineEditor::SaveResult::Refused) {
        if (refusal)
            *refusal =
                m_dialogs->messages.isEmpty() ? tr("the line was not saved") : m_dialogs->messages.join(u' ');
        return 0;
    }
    if (refusal)
        refusal->clear();
    return m_editor->lastSavedKey();
}

} // namespace importing
