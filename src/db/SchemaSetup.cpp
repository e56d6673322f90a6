#include "db/SchemaSetup.h"

#include "db/Database.h"
#include "db/Query.h"
#include "db/SqlCipherDatabase.h"
#include "db/Transaction.h"

using namespace Qt::StringLiterals;

namespace db {

namespace {

// SQLite has no ALTER COLUMN: a column's declared type changes by rebuilding the table (the
// documented twelve-step way), keeping every row, index and the AUTOINCREMENT high-water mark.
void rebuildWithColumnType(Database &db, const QString &table, const QString &column, const QString &newType)
{
    auto &lite = static_cast<SqlCipherDatabase &>(db);
    const QString quoted = u'"' + table + u'"';
    QStringList defs;
    QStringList names;
    bool changed = false;
    const bool autoIncrement =
        Query::scalar(db, u"SELECT sql FROM sqlite_master WHERE type = 'table' AND name = :t"_s,
                      {{u"t"_s, table}})
            .toString()
            .contains(u"AUTOINCREMENT"_s, Qt::CaseInsensitive);
    {
        Query info(db, u"PRAGMA table_info("_s + quoted + u')');
        info.exec();
        while (info.next()) {
            const QString name = info.toText(1);
            QString type = info.toText(2);
            const bool pk = info.toInt(5) > 0;
            if (name.compare(column, Qt::CaseInsensitive) == 0 &&
                type.compare(newType, Qt::CaseInsensitive) != 0) {
                type = newType;
                changed = true;
            }
            names << u'"' + name + u'"';
            QString def = u'"' + name + u"\" "_s + type;
            if (pk)
                def += autoIncrement ? u" PRIMARY KEY AUTOINCREMENT"_s : u" PRIMARY KEY"_s;
            defs << def;
        }
    }
    if (!changed)
        return;
    QStringList indexSql;
    {
        Query ix(
            db,
            u"SELECT sql FROM sqlite_master WHERE type = 'index' AND tbl_name = :t AND sql IS NOT NULL"_s);
        ix.bind(u"t"_s, table).exec();
        while (ix.next())
            indexSql << ix.toText(0);
    }
    Transaction tx(db);
    const qint64 seq =
        Query::scalar(db, u"SELECT seq FROM sqlite_sequence WHERE name = :t"_s, {{u"t"_s, table}})
            .toLongLong();
    const QString tmp = u"\"bw_rebuild_"_s + table + u'"';
    lite.execScript(u"CREATE TABLE "_s + tmp + u" (" + defs.join(u", "_s) + u')');
    lite.execScript(u"INSERT INTO "_s + tmp + u" (" + names.join(u", "_s) + u") SELECT " +
                    names.join(u", "_s) + u" FROM " + quoted);
    lite.execScript(u"DROP TABLE "_s + quoted);
    lite.execScript(u"ALTER TABLE "_s + tmp + u" RENAME TO " + quoted);
    for (const auto &sql : indexSql)
        lite.execScript(sql);
    if (seq > 0) {
        Query::run(db, u"UPDATE sqlite_sequence SET seq = :s WHERE name = :t AND seq < :s"_s,
                   {{u"s"_s, seq}, {u"t"_s, table}});
    }
    tx.commit();
}

} // namespace

QStringList SchemaSetup::existingTables(Database &db)
{
    QStringList found;
    for (const auto &t : Schema::tables()) {
        if (db.tableExists(t.name))
            found << t.name;
    }
    return found;
}

void SchemaSetup::createMain(Database &db, Layout layout)
{
    const QStringList existing = existingTables(db);
    if (!existing.isEmpty())
        throw DbError(
            ErrorKind::General,
            u"The database already holds tables (%1); nothing was changed."_s.arg(existing.join(u", "_s)));
    {
        Transaction tx(db);
        for (const auto &t : Schema::tables()) {
            for (const auto &sql : Schema::createStatements(t, db.engine(), layout))
                db.execScript(sql);
        }
        Query::run(db,
                   u"INSERT INTO info (InterfaceLang, MLHost, MLLogin, MLPass, MLFrom, MLPort, EMailSign, "
                   "ShklDlr) VALUES (:lang, '', '', '', '', :port, '', 0)"_s,
                   {{u"lang"_s, u"1"_s}, {u"port"_s, 25}});
        tx.commit();
    }
    db.analyze();
}

void SchemaSetup::createArchive(Database &db)
{
    Transaction tx(db);
    for (const auto &t : Schema::archiveTables()) {
        if (db.tableExists(t.name))
            continue;
        for (const auto &sql : Schema::createStatements(t, db.engine()))
            db.execScript(sql);
    }
    tx.commit();
}

QStringList SchemaSetup::upgradeStatements(Engine engine)
{
    if (engine == Engine::Postgres) {
        return {
            u"ALTER TABLE \"Order\" ADD COLUMN WorkerNum INTEGER"_s,
            u"ALTER TABLE OrderItems ADD COLUMN WorkerNum INTEGER"_s,
            u"ALTER TABLE OrderItems ADD COLUMN cFlag SMALLINT"_s,
            u"ALTER TABLE OrderItems ADD COLUMN WReady DOUBLE PRECISION"_s,
            u"ALTER TABLE OrderItems ADD COLUMN CartColor SMALLINT"_s,
            u"ALTER TABLE OrderItems ADD COLUMN ItemCode VARCHAR(8)"_s,
            u"ALTER TABLE \"Order\" ALTER COLUMN SitePhone TYPE VARCHAR(30)"_s,
            u"ALTER TABLE WeighingTbl ADD COLUMN WorkerNum INTEGER"_s,
            u"ALTER TABLE \"Order\" ADD COLUMN CardPrintDate DATE"_s,
            u"ALTER TABLE \"Order\" ADD COLUMN CardPrintUser INTEGER"_s,
            u"ALTER TABLE OrderItems ADD COLUMN RealWeight DOUBLE PRECISION"_s,
            // Password hashes are longer than the clear passwords the old layout held.
            u"ALTER TABLE Users ALTER COLUMN UserPassword TYPE VARCHAR(128)"_s,
        };
    }
    return {
        u"ALTER TABLE \"Order\" ADD COLUMN WorkerNum INTEGER"_s,
        u"ALTER TABLE OrderItems ADD COLUMN WorkerNum INTEGER"_s,
        u"ALTER TABLE OrderItems ADD COLUMN cFlag INTEGER"_s,
        u"ALTER TABLE OrderItems ADD COLUMN WReady DOUBLE"_s,
        u"ALTER TABLE OrderItems ADD COLUMN CartColor INTEGER"_s,
        u"ALTER TABLE OrderItems ADD COLUMN ItemCode VARCHAR(8)"_s,
        u"MODIFY \"Order\" SitePhone VARCHAR(30)"_s,
        u"ALTER TABLE WeighingTbl ADD COLUMN WorkerNum INTEGER"_s,
        u"ALTER TABLE \"Order\" ADD COLUMN CardPrintDate DATE"_s,
        u"ALTER TABLE \"Order\" ADD COLUMN CardPrintUser INTEGER"_s,
        u"ALTER TABLE OrderItems ADD COLUMN RealWeight DOUBLE"_s,
        u"MODIFY Users UserPassword VARCHAR(128)"_s,
    };
}

int SchemaSetup::upgrade(Database &db)
{
    int applied = 0;
    for (const auto &sql : upgradeStatements(db.engine())) {
        try {
            if (sql.startsWith(u"MODIFY "_s)) {
                // "MODIFY table column type": SQLite's stand-in for ALTER COLUMN.
                const QStringList parts = sql.mid(7).split(u' ', Qt::SkipEmptyParts);
                QString table = parts.value(0);
                table.remove(u'"');
                if (!db.tableExists(table))
                    continue;
                rebuildWithColumnType(db, table, parts.value(1), parts.value(2));
            } else {
                db.execScript(sql);
            }
            ++applied;
        } catch (const DbError &) {
            // Already there (or the table is missing): the statement is skipped, as intended.
        }
    }
    db.compact();
    db.analyze();
    return applied;
}

} // namespace db
