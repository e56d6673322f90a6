/*
 * Holds one purchase document with its lines and carries typed changes to the repository. The base
 * navigator works on it through the overridden hooks: loadRecord fills the current document and
 * recordShown fetches its lines. Header texts are all checked in save before anything is written,
 * while addLine and deleteLine write at once and then read the list again.
 */
#include "masterdata/ProcurementEditor.h"

#include "db/ItemRepository.h"
#include "masterdata/InputCheck.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace masterdata {

ProcurementEditor::ProcurementEditor(db::Database &db, QObject *parent)
    : RecordNavigator(parent), m_db(db), m_repo(db)
{
}

qint64 ProcurementEditor::count()
{
    return m_repo.count();
}

void ProcurementEditor::reloadLines()
{
    // Without a record the list is emptied rather than queried, and the signal goes out either way
    // so that a view drops its old lines.
    m_lines = hasRecord() ? m_repo.lines(m_current.key) : QList<db::ProcurementLine>();
    emit linesChanged();
}

bool ProcurementEditor::loadRecord(qint64 key)
{
    const auto p = m_repo.find(int(key));
    if (!p)
        return false;
    // The current document is replaced after a successful find, so an unknown key leaves it as it
    // was.
    m_current = *p;
    return true;
}

void ProcurementEditor::newDocument(const QDate &today)
{
    if (isReadOnly())
        return;
    beginInsert();
    m_current.date = today;
    m_current.inDate = today;
    emit recordChanged();
}

void ProcurementEditor::setSupplier(qint64 key, const QString &name)
{
    // A key of 0 passes here, but save refuses it, since it wants a supplier number above 0.
    if (isReadOnly() || key < 0)
        return;
    markEdited();
    m_current.spakNum = int(key);
    m_current.spakName = name.left(InputCheck::width(u"Procurement"_s, u"PrcrmntSpakName"_s));
    emit recordChanged();
}

ProcurementEditor::SaveResult ProcurementEditor::save(const ProcurementFields &f, QString *error,
                                                      QString *field)
{
    // The number comes from setSupplier, so a typed name alone does not satisfy this test.
    if (m_current.spakNum <= 0)
        return SaveResult::NoSupplier;
    // Work goes on in a copy, so a failed check or a repository error leaves m_current untouched.
    db::Procurement p = m_current;
    const auto name = InputCheck::text(/*: the supplier's name */ tr("Name"), f.spakName,
                                       InputCheck::width(u"Procurement"_s, u"PrcrmntSpakName"_s));
    const auto date = InputCheck::date(tr("Purchase date"), f.date);
    const auto inDate = InputCheck::date(tr("Delivery date"), f.inDate);
    const auto inNum =
        InputCheck::integer(tr("Interior order"), f.inNum, 8, 0, std::numeric_limits<qint32>::max());
    const auto memo = InputCheck::text(tr("Remarks"), f.memo, 0, true);
    const std::pair<const InputCheck::Result *, const char *> checks[] = {
        {&name, "spakName"}, {&date, "date"}, {&inDate, "inDate"}, {&inNum, "inNum"}, {&memo, "memo"}};
    // The first failure in table order is reported: with a bad purchase date and a bad interior
    // order, the caller hears about the date.
    for (const auto &[r, member] : checks) {
        if (!r->ok()) {
            if (error)
                *error = r->error;
            if (field)
                *field = QString::fromLatin1(member);
            return SaveResult::BadInput;
        }
    }
    p.spakName = f.spakName;
    p.date = date.value.toDate();
    p.inDate = inDate.value.toDate();
    // nullopt keeps a missing number apart from 0.
    p.inNum = inNum.value.isNull() ? std::nullopt : std::optional<int>(inNum.value.toInt());
    p.memo = f.memo;
    if (state() == RecordState::Insert || !hasRecord())
        p.key = m_repo.insert(p);
    else
        m_repo.update(p);
    // The document takes its key before it is shown, because currentKey reads the key from
    // m_current.
    m_current = p;
    showCurrent();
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
    // Item 57 with amount 0 ends here, and so does an unreadable item with amount 5, because its
    // code became 0.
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
    // 5 March 2024 becomes 05/03/2024, and an invalid date becomes an empty text.
    f.date = p.date.isValid() ? p.date.toString(u"dd/MM/yyyy"_s) : QString();
    f.inDate = p.inDate.isValid() ? p.inDate.toString(u"dd/MM/yyyy"_s) : QString();
    f.inNum = p.inNum ? QString::number(*p.inNum) : QString();
    f.memo = p.memo;
    return f;
}

} // namespace masterdata
