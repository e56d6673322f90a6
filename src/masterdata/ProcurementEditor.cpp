#include "masterdata/ProcurementEditor.h"

#include "db/ItemRepository.h"
#include "masterdata/InputCheck.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace masterdata {

ProcurementEditor::ProcurementEditor(db::Database &db, QObject *parent)
    : QObject(parent), m_db(db), m_repo(db)
{
}

qint64 ProcurementEditor::count()
{
    return m_repo.count();
}

void ProcurementEditor::setState(RecordState s)
{
    if (m_state == s)
        return;
    m_state = s;
    emit stateChanged();
}

void ProcurementEditor::reloadLines()
{
    m_lines = m_hasRecord ? m_repo.lines(m_current.key) : QList<db::ProcurementLine>();
    emit linesChanged();
}

void ProcurementEditor::show(const db::Procurement &p)
{
    m_current = p;
    m_hasRecord = true;
    setState(RecordState::Browse);
    emit recordChanged();
    reloadLines();
}

void ProcurementEditor::open()
{
    const auto key = m_repo.lastKey();
    if (key && moveTo(*key))
        return;
    m_current = db::Procurement();
    m_hasRecord = false;
    setState(RecordState::Browse);
    emit recordChanged();
    reloadLines();
}

bool ProcurementEditor::moveTo(int key)
{
    const auto p = m_repo.find(key);
    if (!p)
        return false;
    show(*p);
    return true;
}

bool ProcurementEditor::prior()
{
    const auto key = m_hasRecord ? m_repo.priorKey(m_current.key) : m_repo.lastKey();
    if (!key) {
        cancel();
        return false;
    }
    return moveTo(*key);
}

bool ProcurementEditor::next()
{
    const auto key = m_hasRecord ? m_repo.nextKey(m_current.key) : std::nullopt;
    if (!key) {
        cancel();
        return false;
    }
    return moveTo(*key);
}

void ProcurementEditor::cancel()
{
    if (m_state == RecordState::Browse)
        return;
    if (m_hasRecord && moveTo(m_current.key))
        return;
    open();
}

void ProcurementEditor::markEdited()
{
    if (m_readOnly)
        return;
    if (m_state == RecordState::Browse && m_hasRecord)
        setState(RecordState::Edit);
}

void ProcurementEditor::newDocument(const QDate &today)
{
    if (m_readOnly)
        return;
    m_current = db::Procurement();
    m_current.date = today;
    m_current.inDate = today;
    m_hasRecord = false;
    setState(RecordState::Insert);
    emit recordChanged();
    reloadLines();
}

void ProcurementEditor::setSupplier(qint64 key, const QString &name)
{
    if (m_readOnly || key < 0)
        return;
    markEdited();
    m_current.spakNum = int(key);
    m_current.spakName = name.left(InputCheck::width(u"Procurement"_s, u"PrcrmntSpakName"_s));
    emit recordChanged();
}

ProcurementEditor::SaveResult ProcurementEditor::save(const ProcurementFields &f, QString *error)
{
    if (m_current.spakNum <= 0)
        return SaveResult::NoSupplier;
    db::Procurement p = m_current;
    const auto name =
        InputCheck::text(tr("Name"), f.spakName, InputCheck::width(u"Procurement"_s, u"PrcrmntSpakName"_s));
    const auto date = InputCheck::date(tr("Purchase date"), f.date);
    const auto inDate = InputCheck::date(tr("Delivery date"), f.inDate);
    const auto inNum =
        InputCheck::integer(tr("Interior order"), f.inNum, 8, 0, std::numeric_limits<qint32>::max());
    const auto memo = InputCheck::text(tr("Remarks"), f.memo, 0, true);
    for (const auto *r : {&name, &date, &inDate, &inNum, &memo}) {
        if (!r->ok()) {
            if (error)
                *error = r->error;
            return SaveResult::BadInput;
        }
    }
    p.spakName = f.spakName;
    p.date = date.value.toDate();
    p.inDate = inDate.value.toDate();
    p.inNum = inNum.value.isNull() ? std::nullopt : std::optional<int>(inNum.value.toInt());
    p.memo = f.memo;
    if (m_state == RecordState::Insert || !m_hasRecord)
        p.key = m_repo.insert(p);
    else
        m_repo.update(p);
    show(p);
    return SaveResult::Saved;
}

ProcurementEditor::AddLineResult ProcurementEditor::addLine(const QString &itemText,
                                                            const QString &amountText)
{
    if (!linesAllowed())
        return AddLineResult::NotAllowed;
    const auto item = InputCheck::integer(QString(), itemText, 10, std::numeric_limits<qint32>::min(),
                                          std::numeric_limits<qint32>::max());
    const auto amount = InputCheck::decimal(QString(), amountText);
    // Anything that is not a usable number counts as 0, which stops the add.
    const int code = item.ok() ? item.value.toInt() : 0;
    const double kg = amount.ok() ? amount.value.toDouble() : 0;
    if (code == 0 || kg == 0)
        return AddLineResult::MissingInput;
    if (!db::ItemRepository(m_db).exists(code))
        return AddLineResult::ItemNotFound;
    m_repo.addLine(m_current.key, code, kg);
    reloadLines();
    return AddLineResult::Added;
}

void ProcurementEditor::deleteLine(int lineId)
{
    if (!linesAllowed())
        return;
    m_repo.removeLine(lineId);
    reloadLines();
}

ProcurementFields ProcurementEditor::fieldsOf(const db::Procurement &p)
{
    ProcurementFields f;
    f.spakName = p.spakName;
    f.date = p.date.isValid() ? p.date.toString(u"dd/MM/yyyy"_s) : QString();
    f.inDate = p.inDate.isValid() ? p.inDate.toString(u"dd/MM/yyyy"_s) : QString();
    f.inNum = p.inNum ? QString::number(*p.inNum) : QString();
    f.memo = p.memo;
    return f;
}

} // namespace masterdata
