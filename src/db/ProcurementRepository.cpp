/*
 * Stores purchase documents and their lines through Query, with the column order of each SELECT
 * matched by the positions read below it. A document is found by key, and the first, last, next
 * and prior keys let a caller step through the documents. Inserting a header or a line puts the
 * INSERT and the reading of its new key into one Transaction.
 */
#include "db/ProcurementRepository.h"

#include "db/Database.h"
#include "db/Query.h"
#include "db/Transaction.h"

using namespace Qt::StringLiterals;

namespace db {

ProcurementRepository::ProcurementRepository(Database &db) : m_db(db) {}

qint64 ProcurementRepository::count()
{
    return Query::scalar(m_db, u"SELECT COUNT(*) FROM Procurement"_s).toLongLong();
}

std::optional<Procurement> ProcurementRepository::find(int key)
{
    Query q(m_db,
            u"SELECT PrcrmntKey, PrcrmntDate, PrcrmntSpakNum, PrcrmntSpakName, PrcrmntInNum, PrcrmntInDate, "
            "PrcrmntMemo FROM Procurement WHERE PrcrmntKey = :key"_s);
    q.bind(u"key"_s, key).exec();
    if (!q.next())
        return std::nullopt;
    Procurement p;
    p.key = q.toInt(0);
    p.date = q.toDate(1);
    p.spakNum = q.toInt(2);
    p.spakName = q.toText(3);
    // inNum stays empty for NULL; reading it directly would turn a missing number into 0.
    if (!q.isNull(4))
        p.inNum = q.toInt(4);
    p.inDate = q.toDate(5);
    p.memo = q.toText(6);
    // Only the first row is needed, so its result is given up at once.
    q.reset();
    return p;
}

std::optional<int> ProcurementRepository::keyScalar(const QString &sql, const QVariantHash &params)
{
    const QVariant v = Query::scalar(m_db, sql, params);
    // MIN and MAX return one row even when nothing matches, with NULL in it. That NULL becomes
    // nullopt here, which is how an empty table or the end of the documents is reported.
    if (v.isNull() || !v.isValid())
        return std::nullopt;
    return v.toInt();
}

std::optional<int> ProcurementRepository::firstKey()
{
    return keyScalar(u"SELECT MIN(PrcrmntKey) FROM Procurement"_s);
}

std::optional<int> ProcurementRepository::lastKey()
{
    return keyScalar(u"SELECT MAX(PrcrmntKey) FROM Procurement"_s);
}

// Gaps between keys are skipped: with documents 3 and 7, nextKey(3) gives 7 and nextKey(7) gives
// nullopt. The key passed in need not exist.
std::optional<int> ProcurementRepository::nextKey(int key)
{
    return keyScalar(u"SELECT MIN(PrcrmntKey) FROM Procurement WHERE PrcrmntKey > :key"_s, {{u"key"_s, key}});
}

std::optional<int> ProcurementRepository::priorKey(int key)
{
    return keyScalar(u"SELECT MAX(PrcrmntKey) FROM Procurement WHERE PrcrmntKey < :key"_s, {{u"key"_s, key}});
}

namespace {

// Binds the parameters that the INSERT and the UPDATE below share, so both must use these names.
// Invalid dates are replaced by an empty QVariant because in Qt 6 a QVariant holding an invalid
// QDate is not null and would not be bound as NULL. Empty texts are stored as empty strings.
void bindHeader(Query &q, const Procurement &doc)
{
    q.bind(u"date"_s, doc.date.isValid() ? QVariant(doc.date) : QVariant())
        .bind(u"spak"_s, doc.spakNum)
        .bind(u"name"_s, doc.spakName)
        .bind(u"innum"_s, doc.inNum ? QVariant(*doc.inNum) : QVariant())
        .bind(u"indate"_s, doc.inDate.isValid() ? QVariant(doc.inDate) : QVariant())
        .bind(u"memo"_s, doc.memo);
}

} // namespace

int ProcurementRepository::insert(const Procurement &doc)
{
    Transaction tx(m_db);
    Query q(m_db, u"INSERT INTO Procurement (PrcrmntDate, PrcrmntSpakNum, PrcrmntSpakName, PrcrmntInNum, "
                  "PrcrmntInDate, PrcrmntMemo) VALUES (:date, :spak, :name, :innum, :indate, :memo)"_s);
    bindHeader(q, doc);
    q.exec();
    // Has to follow the INSERT directly, on the same connection, or it could return the key of
    // another insert.
    const int key = int(m_db.lastInsertId());
    tx.commit();
    return key;
}

void ProcurementRepository::update(const Procurement &doc)
{
    Query q(m_db,
            u"UPDATE Procurement SET PrcrmntDate = :date, PrcrmntSpakNum = :spak, PrcrmntSpakName = :name, "
            "PrcrmntInNum = :innum, PrcrmntInDate = :indate, PrcrmntMemo = :memo WHERE PrcrmntKey = :key"_s);
    bindHeader(q, doc);
    q.bind(u"key"_s, doc.key).exec();
}

QList<ProcurementLine> ProcurementRepository::lines(int docKey)
{
    QList<ProcurementLine> list;
    Query q(m_db,
            u"SELECT p.prId, p.prPrcurmntNum, p.prItemCode, p.prAmount, i.Diameter, i.ItemType, i.IName "
            "FROM PrcrmnItems p INNER JOIN Items i ON i.ICode = p.prItemCode "
            "WHERE p.prPrcurmntNum = :doc ORDER BY p.prId"_s);
    q.bind(u"doc"_s, docKey).exec();
    while (q.next()) {
        ProcurementLine l;
        l.id = q.toInt(0);
        l.docKey = q.toInt(1);
        l.itemCode = q.toInt(2);
        l.amount = q.toDouble(3);
        l.diameter = q.toInt(4);
        // Blanks around the stored type are dropped, so "P " comes out as "P"; the name is passed
        // on unchanged.
        l.itemType = q.toText(5).trimmed();
        l.itemName = q.toText(6);
        list << l;
    }
    return list;
}

int ProcurementRepository::addLine(int docKey, int itemCode, double amount)
{
    Transaction tx(m_db);
    Query q(m_db,
            u"INSERT INTO PrcrmnItems (prPrcurmntNum, prItemCode, prAmount) VALUES (:doc, :item, :amount)"_s);
    q.bind(u"doc"_s, docKey).bind(u"item"_s, itemCode).bind(u"amount"_s, amount).exec();
    const int id = int(m_db.lastInsertId());
    tx.commit();
    return id;
}

void ProcurementRepository::removeLine(int lineId)
{
    Query::run(m_db, u"DELETE FROM PrcrmnItems WHERE prId = :id"_s, {{u"id"_s, lineId}});
}

} // namespace db
