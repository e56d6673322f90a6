#include "db/SchemaSetup.h"

#include "db/Database.h"
#include "db/Query.h"
#include "db/ScheduleRepository.h"
#include "db/SqlCipherDatabase.h"
#include "db/StationRepository.h"
#include "db/Transaction.h"

#include <QHash>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace db {

namespace {

// The rows a table starts with, wherever it is made: a new database or the upgrade of an old one.
void fillNewTable(Database &db, const TableDef &t)
{
    if (t.name == u"ScheduleCodes")
        ScheduleRepository::insertDeliveredCodes(db);
    if (t.name == u"Stations")
        StationRepository::insertDefaultStations(db);
}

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

// A number column becomes text holding what the windows showed: the number padded with zeros to its
// shown digits (a longer one as it is), and 0 or none as empty. The caller holds the transaction.
void convertNumberToText(Database &db, const TableDef &t, const FieldDef &fd)
{
    const QString c = fd.name;
    const QString type = u"VARCHAR(%1)"_s.arg(fd.width);
    const QString zeros = QString(fd.legacyDigits, u'0');
    if (db.engine() == Engine::Postgres) {
        const QString padded =
            fd.legacyDigits > 0
                ? u"lpad(%1::text, GREATEST(%2, length(%1::text)), '0')"_s.arg(c).arg(fd.legacyDigits)
                : c + u"::text"_s;
        db.execScript(u"ALTER TABLE "_s + t.sqlName() + u" ALTER COLUMN " + c + u" TYPE " + type +
                      u" USING CASE WHEN " + c + u" IS NULL OR " + c + u" = 0 THEN '' ELSE " + padded +
                      u" END");
        return;
    }
    // An INTEGER column would turn '0112345678' straight back into a number: the table is rebuilt with a
    // text column first (the copied numbers become their digits), then padded.
    rebuildWithColumnType(db, t.name, c, type);
    const QString padded = fd.legacyDigits > 0 ? u"CASE WHEN length(%1) < %2 THEN substr('%3' || %1, -%2) "
                                                 "ELSE %1 END"_s.arg(c)
                                                     .arg(fd.legacyDigits)
                                                     .arg(zeros)
                                               : c;
    db.execScript(u"UPDATE "_s + t.sqlName() + u" SET " + c + u" = CASE WHEN " + c + u" IS NULL OR " + c +
                  u" = '' OR " + c + u" = '0' THEN '' ELSE " + padded + u" END");
}

const IndexDef &index(const TableDef &t, const QString &name)
{
    for (const auto &ix : t.indexes) {
        if (ix.name == name)
            return ix;
    }
    throw DbError(ErrorKind::General, u"No index named "_s + name);
}

// Whether the trigram indexes can be had: pg_trgm installed, or available to a user who may create it.
bool trigramAvailable(Database &db)
{
    return Query::scalar(db, u"SELECT count(*) FROM pg_extension WHERE extname = 'pg_trgm'"_s).toInt() > 0 ||
           Query::scalar(db, u"SELECT count(*) FROM pg_available_extensions a JOIN pg_namespace n "
                             "ON n.nspname = 'public' WHERE a.name = 'pg_trgm' "
                             "AND has_database_privilege(current_database(), 'CREATE') "
                             "AND has_schema_privilege(n.oid, 'CREATE')"_s)
                   .toInt() > 0;
}

// Changing the layout of a file with damaged pages would build on them; and "nothing to upgrade"
// would pass the damage for a sound file.
void refuseDamaged(Database &db)
{
    QString report;
    try {
        report = db.integrityCheck(true);
    } catch (const DbError &e) {
        if (e.kind() == ErrorKind::Busy)
            throw;
        report = e.engineText().isEmpty() ? e.message() : e.engineText();
    }
    if (report == u"ok")
        return;
    // The first lines say enough; a badly damaged file gives a hundred.
    const QStringList lines = report.split(u'\n');
    report = lines.mid(0, 5).join(u'\n');
    if (lines.size() > 5)
        report += u"\n…"_s;
    throw DbError(
        ErrorKind::Corrupt,
        SchemaSetup::tr("The database is damaged; it was not upgraded and nothing was changed. Restore "
                        "it from a backup, or repair it first."),
        report);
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
            if (layout == Layout::BeforeUpgrade && t.addedByUpgrade)
                continue;
            for (const auto &sql : Schema::createStatements(t, db.engine(), layout))
                db.execScript(sql);
            fillNewTable(db, t);
        }
        createTrigramIndexes(db);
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

QString SchemaSetup::UpgradeStep::describe() const
{
    switch (kind) {
    case Kind::AddTable:
        return u"table %1 added"_s.arg(table);
    case Kind::AddColumn:
        return u"column %1.%2 added"_s.arg(table, name);
    case Kind::WidenColumn:
        return u"column %1.%2 widened to %3"_s.arg(table, name).arg(Schema::width(table, name));
    case Kind::NumberToText:
        return u"column %1.%2 changed from a number to text"_s.arg(table, name);
    case Kind::AddIndex:
        return u"index %1 on %2 added"_s.arg(name, table);
    }
    return {};
}

QString SchemaSetup::UpgradeStep::lack() const
{
    switch (kind) {
    case Kind::AddTable:
        return u"table %1"_s.arg(table);
    case Kind::AddColumn:
        return u"column %1.%2"_s.arg(table, name);
    case Kind::WidenColumn:
        return u"column %1.%2 narrower than %3"_s.arg(table, name).arg(Schema::width(table, name));
    case Kind::NumberToText:
        return u"column %1.%2 holding numbers, not text"_s.arg(table, name);
    case Kind::AddIndex:
        return u"index %1"_s.arg(name);
    }
    return {};
}

QList<SchemaSetup::UpgradeStep> SchemaSetup::upgradeSteps()
{
    using K = UpgradeStep::Kind;
    QList<UpgradeStep> steps;
    // New tables first; their columns and indexes come with them.
    for (const auto &t : Schema::tables()) {
        if (t.addedByUpgrade)
            steps.append({K::AddTable, t.name, t.name});
    }
    for (const auto &t : Schema::tables()) {
        for (const auto &f : t.fields) {
            // A key column cannot be added to a table that has rows.
            if (!f.primaryKey)
                steps.append({K::AddColumn, t.name, f.name});
        }
        for (const auto &f : t.fields) {
            if (f.legacyWidth > 0)
                steps.append({K::WidenColumn, t.name, f.name});
        }
    }
    for (const auto &t : Schema::tables()) {
        for (const auto &f : t.fields) {
            if (f.legacyNumber)
                steps.append({K::NumberToText, t.name, f.name});
        }
    }
    // Indexes last: they may cover columns added above. Those of one engine only are listed here and
    // left out by pendingUpgrades() on the other.
    for (const auto &t : Schema::tables()) {
        for (const auto &ix : t.indexes)
            steps.append({K::AddIndex, t.name, ix.name});
    }
    return steps;
}

bool SchemaSetup::indexExists(Database &db, const QString &index)
{
    const QString sql = db.engine() == Engine::Postgres
                            ? u"SELECT count(*) FROM pg_indexes WHERE schemaname = current_schema() "
                              "AND indexname = lower(:n)"_s
                            : u"SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = :n"_s;
    return Query::scalar(db, sql, {{u"n"_s, index}}).toInt() > 0;
}

QString SchemaSetup::trigramOperatorClass(Database &db)
{
    if (db.engine() != Engine::Postgres)
        return {};
    const auto installedIn = [&] {
        return Query::scalar(db, u"SELECT quote_ident(n.nspname) FROM pg_extension e JOIN pg_namespace n "
                                 "ON n.oid = e.extnamespace WHERE e.extname = 'pg_trgm'"_s)
            .toString();
    };
    QString schema = installedIn();
    if (schema.isEmpty()) {
        const bool available =
            Query::scalar(db, u"SELECT count(*) FROM pg_available_extensions WHERE name = 'pg_trgm'"_s)
                .toInt() > 0;
        if (!available)
            return {};
        // Not into one of the program's schemas: dropping that one would take the extension, and every
        // index built on it elsewhere, along. A refusal only means no trigram index; a workstation
        // installing it at the same moment makes this attempt fail, but then it is there all the same.
        try {
            Transaction attempt(db);
            db.execScript(u"CREATE EXTENSION IF NOT EXISTS pg_trgm SCHEMA public"_s);
            attempt.commit();
        } catch (const DbError &) {
        }
        schema = installedIn();
    }
    return schema.isEmpty() ? QString() : schema + u".gin_trgm_ops"_s;
}

void SchemaSetup::createTrigramIndexes(Database &db)
{
    if (db.engine() != Engine::Postgres)
        return;
    QString ops;
    for (const auto &t : Schema::tables()) {
        for (const auto &ix : t.indexes) {
            if (ix.kind != IndexKind::Trigram || indexExists(db, ix.name))
                continue;
            if (ops.isEmpty())
                ops = trigramOperatorClass(db);
            if (ops.isEmpty())
                return;
            db.execScript(Schema::indexStatement(t, ix, ops));
        }
    }
}

namespace {

struct LayoutCheck
{
    QStringList unfixable; // missing tables and key columns: no upgrade brings them
    QList<SchemaSetup::UpgradeStep> pending;
};

LayoutCheck compareWithSchema(Database &db)
{
    using K = SchemaSetup::UpgradeStep::Kind;
    LayoutCheck check;
    QStringList absent;
    QHash<QString, QStringList> columns;
    for (const auto &t : Schema::tables()) {
        if (!db.tableExists(t.name)) {
            absent << t.name;
            if (!t.addedByUpgrade)
                check.unfixable << u"table %1"_s.arg(t.name);
            continue;
        }
        QStringList names = db.columnNames(t.name);
        for (auto &n : names)
            n = n.toLower();
        for (const auto &f : t.fields) {
            if (f.primaryKey && !names.contains(f.name.toLower()))
                check.unfixable << u"column %1.%2"_s.arg(t.name, f.name);
        }
        columns.insert(t.name, names);
    }
    std::optional<bool> trigram; // asked of the server once, when it matters
    for (const auto &step : SchemaSetup::upgradeSteps()) {
        if (step.kind == K::AddTable) {
            if (absent.contains(step.table))
                check.pending << step;
            continue;
        }
        if (absent.contains(step.table))
            continue;
        const QStringList &have = columns[step.table];
        bool present = false;
        switch (step.kind) {
        case K::AddTable:
            present = true;
            break;
        case K::AddColumn:
            present = have.contains(step.name.toLower());
            break;
        case K::WidenColumn:
            // A missing column is added at its full width.
            present = !have.contains(step.name.toLower()) ||
                      db.columnWidth(step.table, step.name) >= Schema::width(step.table, step.name);
            break;
        case K::NumberToText:
            // A number column has no width; the text one has.
            present = db.columnWidth(step.table, step.name) > 0;
            break;
        case K::AddIndex: {
            const TableDef &t = Schema::table(step.table);
            const IndexDef &ix = index(t, step.name);
            // Not for this engine, or a trigram index the server cannot have: nothing to do.
            present = !Schema::hasIndex(t, ix, db.engine(), Layout::Current) ||
                      SchemaSetup::indexExists(db, step.name);
            if (!present && ix.kind == IndexKind::Trigram) {
                if (!trigram)
                    trigram = trigramAvailable(db);
                present = !*trigram;
            }
            break;
        }
        }
        if (!present)
            check.pending << step;
    }
    return check;
}

} // namespace

QList<SchemaSetup::UpgradeStep> SchemaSetup::pendingUpgrades(Database &db)
{
    const LayoutCheck check = compareWithSchema(db);
    if (!check.unfixable.isEmpty())
        throw DbError(ErrorKind::General,
                      u"This is not a complete Bendwright database (missing: %1); nothing was changed."_s.arg(
                          check.unfixable.join(u", "_s)));
    return check.pending;
}

QStringList SchemaSetup::missingParts(Database &db)
{
    const LayoutCheck check = compareWithSchema(db);
    QStringList out = check.unfixable;
    for (const auto &step : check.pending)
        out << step.lack();
    return out;
}

SchemaSetup::UpgradeResult SchemaSetup::upgrade(Database &db)
{
    using K = UpgradeStep::Kind;
    UpgradeResult result;
    refuseDamaged(db);
    {
        // The checks run inside the write transaction, so nobody changes the layout between them and
        // the changes.
        Transaction tx(db);
        for (const auto &step : pendingUpgrades(db)) {
            const TableDef &t = Schema::table(step.table);
            switch (step.kind) {
            case K::AddTable:
                for (const auto &sql : Schema::createStatements(t, db.engine()))
                    db.execScript(sql);
                fillNewTable(db, t);
                break;
            case K::AddColumn:
                db.execScript(u"ALTER TABLE "_s + t.sqlName() + u" ADD COLUMN " +
                              Schema::columnSql(*t.field(step.name), db.engine()));
                break;
            case K::WidenColumn: {
                const QString type = u"VARCHAR(%1)"_s.arg(Schema::width(step.table, step.name));
                if (db.engine() == Engine::Postgres)
                    db.execScript(u"ALTER TABLE "_s + t.sqlName() + u" ALTER COLUMN " + step.name +
                                  u" TYPE " + type);
                else
                    rebuildWithColumnType(db, step.table, step.name, type);
                break;
            }
            case K::NumberToText:
                convertNumberToText(db, t, *t.field(step.name));
                break;
            case K::AddIndex: {
                const IndexDef &ix = index(t, step.name);
                if (ix.kind == IndexKind::Trigram) {
                    const QString ops = trigramOperatorClass(db);
                    if (ops.isEmpty())
                        continue;
                    db.execScript(Schema::indexStatement(t, ix, ops));
                } else {
                    db.execScript(Schema::indexStatement(t, ix));
                }
                break;
            }
            }
            result.applied << step.describe();
        }
        tx.commit();
    }
    if (result.applied.isEmpty())
        return result;
    try {
        db.compact();
        db.analyze();
    } catch (const DbError &e) {
        result.compactProblem = e.message();
    }
    return result;
}

} // namespace db
