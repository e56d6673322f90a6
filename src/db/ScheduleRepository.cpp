/*
 * Stores bar-schedule header mappings and shape codes through SQL on ScheduleMaps and
 * ScheduleCodes. The reading methods build a Query and hand its rows to shared helpers that turn
 * them into structs by column position, so each SELECT list must match its reader. Saving deletes
 * the row of the same name or code and inserts a new one, both inside one Transaction that ends
 * with an explicit commit.
 */
#include "db/ScheduleRepository.h"

#include "db/Database.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace db {

namespace {

// ScheduleMaps' column of each field, in ScheduleColumn order.
const std::array<QString, ScheduleColumnCount> ColumnFields = {
    u"ColMark"_s, u"ColDiam"_s, u"ColCode"_s,    u"ColA"_s,    u"ColB"_s,     u"ColC"_s,      u"ColD"_s,
    u"ColE"_s,    u"ColR"_s,    u"ColMembers"_s, u"ColEach"_s, u"ColTotal"_s, u"ColLength"_s,
};

QString mapColumns()
{
    // mappingAt reads by position: these four are columns 0 to 3, and the schedule fields follow
    // from 4. A change here needs the same change there.
    QStringList cols{u"MapKey"_s, u"MapName"_s, u"CstmrKey"_s, u"Unit"_s};
    for (const auto &c : ColumnFields)
        cols << c;
    return cols.join(u", "_s);
}

ScheduleMapping mappingAt(const Query &q)
{
    ScheduleMapping m;
    m.key = q.toInt64(0);
    m.name = q.toText(1);
    // A NULL customer reads as 0, the value for any customer, and a NULL unit as 1, so lengths
    // then count as millimetres.
    m.customerKey = q.toInt64Or(2, 0);
    m.unitMm = q.toIntOr(3, 1);
    // Diameter, for example, is field 1 and so comes from result column 5.
    for (int i = 0; i < ScheduleColumnCount; ++i)
        m.columns[size_t(i)] = q.toText(4 + i);
    return m;
}

QList<ScheduleMapping> readMappings(Query &q)
{
    QList<ScheduleMapping> out;
    q.exec();
    while (q.next())
        out << mappingAt(q);
    return out;
}

QList<ScheduleCode> readCodes(Query &q)
{
    QList<ScheduleCode> out;
    q.exec();
    while (q.next())
        out << ScheduleCode{q.toText(0), q.toIntOr(1, 0), q.toText(2)};
    return out;
}

void insertCode(Database &db, const ScheduleCode &c)
{
    Query::run(db,
               u"INSERT INTO ScheduleCodes (SchedCode, ShapeNum, RibDims) VALUES (:code, :shape, :dims)"_s,
               {{u"code"_s, c.code}, {u"shape"_s, c.shapeNum}, {u"dims"_s, c.ribDims}});
}

} // namespace

ScheduleRepository::ScheduleRepository(Database &db) : m_db(db) {}

QList<ScheduleCode> ScheduleRepository::deliveredCodes()
{
    return {
        {u"00"_s, ShapeByGeometry, u"A"_s},
        {u"11"_s, ShapeByGeometry, u"AB"_s},
        {u"21"_s, ShapeByGeometry, u"ABC"_s},
    };
}

// Opens no transaction of its own. SchedCode is the primary key, so a code already in the table
// makes its insert fail.
void ScheduleRepository::insertDeliveredCodes(Database &db)
{
    for (const auto &c : deliveredCodes())
        insertCode(db, c);
}

QList<ScheduleMapping> ScheduleRepository::mappings()
{
    Query q(m_db, u"SELECT "_s + mapColumns() + u" FROM ScheduleMaps ORDER BY MapName, MapKey"_s);
    return readMappings(q);
}

QList<ScheduleMapping> ScheduleRepository::mappingsFor(qint64 customerKey)
{
    // The CASE sorts the customer's own mappings first. A NULL CstmrKey compares as neither true
    // nor false and falls to ELSE, among the shared ones.
    Query q(m_db, u"SELECT "_s + mapColumns() +
                      u" FROM ScheduleMaps WHERE CstmrKey = :customer OR CstmrKey = 0 OR CstmrKey IS NULL "
                      "ORDER BY CASE WHEN CstmrKey = :customer THEN 0 ELSE 1 END, MapName, MapKey"_s);
    q.bind(u"customer"_s, customerKey);
    return readMappings(q);
}

std::optional<ScheduleMapping> ScheduleRepository::findMapping(const QString &name)
{
    Query q(m_db, u"SELECT "_s + mapColumns() + u" FROM ScheduleMaps WHERE MapName = :name"_s);
    q.bind(u"name"_s, name).exec();
    if (!q.next())
        return std::nullopt;
    ScheduleMapping m = mappingAt(q);
    q.reset();
    return m;
}

qint64 ScheduleRepository::saveMapping(const ScheduleMapping &m)
{
    Transaction tx(m_db);
    // Matches on the name alone, so a mapping of that name is replaced even if it belongs to
    // another customer. The key in `m` is ignored and the new row gets a fresh one.
    Query::run(m_db, u"DELETE FROM ScheduleMaps WHERE MapName = :name"_s, {{u"name"_s, m.name}});
    QStringList names{u"MapName"_s, u"CstmrKey"_s, u"Unit"_s};
    QStringList params{u":name"_s, u":customer"_s, u":unit"_s};
    QVariantHash values{{u"name"_s, m.name}, {u"customer"_s, m.customerKey}, {u"unit"_s, m.unitMm}};
    for (int i = 0; i < ScheduleColumnCount; ++i) {
        names << ColumnFields[size_t(i)];
        // Placeholders run from :c0 to :c12, while the hash holds the same names without the
        // colon.
        params << u":c%1"_s.arg(i);
        values.insert(u"c%1"_s.arg(i), m.columns[size_t(i)]);
    }
    Query::run(m_db,
               u"INSERT INTO ScheduleMaps ("_s + names.join(u", "_s) + u") VALUES ("_s +
                   params.join(u", "_s) + u')',
               values);
    // Read before any other insert on this connection could change it.
    const qint64 key = m_db.lastInsertId();
    tx.commit();
    return key;
}

bool ScheduleRepository::removeMapping(const QString &name)
{
    return Query::run(m_db, u"DELETE FROM ScheduleMaps WHERE MapName = :name"_s, {{u"name"_s, name}}) > 0;
}

QList<ScheduleCode> ScheduleRepository::codes()
{
    Query q(m_db, u"SELECT SchedCode, ShapeNum, RibDims FROM ScheduleCodes ORDER BY SchedCode"_s);
    return readCodes(q);
}

std::optional<ScheduleCode> ScheduleRepository::findCode(const QString &code)
{
    Query q(m_db, u"SELECT SchedCode, ShapeNum, RibDims FROM ScheduleCodes WHERE SchedCode = :code"_s);
    q.bind(u"code"_s, code);
    // The primary key allows at most one row here.
    const auto found = readCodes(q);
    return found.isEmpty() ? std::nullopt : std::optional<ScheduleCode>(found.first());
}

void ScheduleRepository::saveCode(const ScheduleCode &code)
{
    Transaction tx(m_db);
    Query::run(m_db, u"DELETE FROM ScheduleCodes WHERE SchedCode = :code"_s, {{u"code"_s, code.code}});
    insertCode(m_db, code);
    tx.commit();
}

bool ScheduleRepository::removeCode(const QString &code)
{
    return Query::run(m_db, u"DELETE FROM ScheduleCodes WHERE SchedCode = :code"_s, {{u"code"_s, code}}) > 0;
}

// An empty list leaves the table empty. A code listed twice breaks the primary key on its second
// insert, before the commit is reached.
void ScheduleRepository::replaceCodes(const QList<ScheduleCode> &codes)
{
    Transaction tx(m_db);
    Query::run(m_db, u"DELETE FROM ScheduleCodes"_s);
    for (const auto &c : codes)
        insertCode(m_db, c);
    tx.commit();
}

} // namespace db
