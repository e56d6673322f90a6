/*
 * Reads and writes the Shapes table through queries with bound values, keeping no rows between
 * calls. Nothing here opens a transaction, so a caller whose calls must stand or fall together has
 * to hold one.
 */
#include "db/ShapeRepository.h"

#include "db/Query.h"

using namespace Qt::StringLiterals;

namespace db {

ShapeRepository::ShapeRepository(Database &db) : m_db(db) {}

QList<int> ShapeRepository::codes()
{
    QList<int> out;
    Query q(m_db, u"SELECT Code FROM Shapes ORDER BY Code"_s);
    q.exec();
    while (q.next())
        out << q.toInt(0);
    return out;
}

QList<ShapeRow> ShapeRepository::all()
{
    QList<ShapeRow> out;
    Query q(m_db, u"SELECT Code, LinesInfo FROM Shapes ORDER BY Code"_s);
    q.exec();
    while (q.next())
        out << ShapeRow{q.toInt(0), q.toText(1)};
    return out;
}

std::optional<ShapeRow> ShapeRepository::find(int code)
{
    Query q(m_db, u"SELECT Code, LinesInfo FROM Shapes WHERE Code = :code"_s);
    q.bind(u"code"_s, code).exec();
    if (!q.next())
        return std::nullopt;
    ShapeRow r{q.toInt(0), q.toText(1)};
    // Ends the read here: only one step was taken, so the statement would otherwise stay open on
    // its row. The values are already in r.
    q.reset();
    return r;
}

bool ShapeRepository::exists(int code)
{
    return Query::scalar(m_db, u"SELECT COUNT(*) FROM Shapes WHERE Code = :code"_s, {{u"code"_s, code}})
               .toLongLong() > 0;
}

int ShapeRepository::count()
{
    return int(Query::scalar(m_db, u"SELECT COUNT(*) FROM Shapes"_s).toLongLong());
}

void ShapeRepository::insert(const ShapeRow &row)
{
    Query::run(m_db, u"INSERT INTO Shapes (Code, LinesInfo) VALUES (:code, :info)"_s,
               {{u"code"_s, row.code}, {u"info"_s, row.linesInfo}});
}

void ShapeRepository::insertCatalogue(const QList<ShapeRow> &rows)
{
    // Prepared once and run again for each row. A row that fails throws, and the earlier ones stay
    // unless the caller rolls back.
    Query q(m_db, u"INSERT INTO Shapes (Code, Type, LinesInfo) VALUES (:code, '', :text)"_s);
    for (const ShapeRow &r : rows)
        q.bind(u"code"_s, r.code).bind(u"text"_s, r.linesInfo).exec();
}

void ShapeRepository::update(int originalCode, const ShapeRow &row)
{
    // The old code is bound apart from the new one: changing 12 to 15 finds the row by 12. An
    // unknown code matches no row.
    Query::run(m_db, u"UPDATE Shapes SET Code = :code, LinesInfo = :info WHERE Code = :old"_s,
               {{u"code"_s, row.code}, {u"info"_s, row.linesInfo}, {u"old"_s, originalCode}});
}

void ShapeRepository::remove(int code)
{
    Query::run(m_db, u"DELETE FROM Shapes WHERE Code = :code"_s, {{u"code"_s, code}});
}

} // namespace db
