/*
 * Shrinks, compacts and repairs the program's database. The reduction works through one open
 * connection: it checks the cut-off, makes the archive reachable under a name prefix, then counts,
 * copies and deletes inside a single transaction, so a failure before the commit leaves the rows
 * where they were. The repair opens its own connection to a SQLCipher file, tests it, and on
 * damage pulls the readable rows into a new file through an attached database. It then either
 * leaves that file at a given path or swaps it in for the damaged one by a rename, after a second
 * name for the damaged file has been made.
 */
#include "db/Maintenance.h"

#include "base/Clock.h"
#include "base/FileSync.h"
#include "base/OutputFile.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "db/PostgresDatabase.h"
#include "db/Query.h"
#include "db/Schema.h"
#include "db/SchemaSetup.h"
#include "db/SqlCipherDatabase.h"
#include "db/Transaction.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryFile>

#include <limits>

#include <cstdio>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace db {

namespace {

const QString ArchiveAlias = u"bwarch"_s;

// The archive's columns of a table, lower case; empty when the archive has no such table.
QStringList archiveColumns(Database &db, const ConnectionOptions &archive, const QString &table)
{
    // Names are lowered here because PostgreSQL folds unquoted names while SQLite keeps their
    // spelling; callers must lower their own name before comparing.
    QStringList names;
    if (db.engine() == Engine::Postgres) {
        // On PostgreSQL the archive is a schema, so its columns are found by schema and table
        // name, and a missing table simply gives no rows.
        Query q(db, u"SELECT column_name FROM information_schema.columns WHERE table_schema = :s "
                    "AND lower(table_name) = lower(:t)"_s);
        q.bind(u"s"_s, archive.schema).bind(u"t"_s, table).exec();
        while (q.next())
            names << q.toText(0).toLower();
    } else {
        // The alias and table come from the program, never from outside.
        Query q(db, u"PRAGMA "_s + ArchiveAlias + u".table_info(\"" + table + u"\")");
        // table_info also gives no rows for an unknown table. Its column 0 is the position and
        // column 1 the name, hence index 1 below against index 0 above.
        q.exec();
        while (q.next())
            names << q.toText(1).toLower();
    }
    return names;
}

} // namespace

QDate Maintenance::latestCutOff(const QDate &today)
{
    // QDate clamps to the end of a shorter month: 31 August gives 28 February, or 29 in a leap
    // year.
    return today.addMonths(-6);
}

Maintenance::Reduction Maintenance::reduce(Database &main, const ConnectionOptions &archive,
                                           const QDate &cutOff, bool copyToArchive, const QDate &today,
                                           const Progress &progress)
{
    // The progress callback is optional, and calling an empty std::function would throw, so each
    // report goes through this check.
    auto step = [&](const QString &text) {
        if (progress)
            progress(text);
    };
    // Both date checks come before anything is attached or begun, so a refusal has nothing to
    // undo. An invalid date is tested separately and first, so it gets its own message.
    if (!cutOff.isValid())
        throw DbError(ErrorKind::General, tr("No cut-off date was given; nothing was deleted."));
    if (cutOff > latestCutOff(today))
        throw DbError(ErrorKind::General,
                      tr("Only orders at least six months old can be reduced: the cut-off may be %1 at the "
                         "latest. Nothing was deleted.")
                          .arg(latestCutOff(today).toString(u"dd/MM/yyyy"_s)));
    const bool pg = main.engine() == Engine::Postgres;
    // Empty unless copying. It holds the quoted schema or the alias with its dot, so that one
    // INSERT text serves both engines.
    QString prefix;
    bool attached = false;
    if (copyToArchive) {
        if (pg) {
            // The copy is an INSERT ... SELECT run on the one connection, which can only reach a
            // schema of the same PostgreSQL database.
            if (!main.options().sameDatabase(archive))
                throw DbError(ErrorKind::General, tr("The archive must be a schema of the same PostgreSQL "
                                                     "database; nothing was deleted."));
            prefix = static_cast<PostgresDatabase &>(main).quoteIdentifier(archive.schema) + u'.';
        } else {
            // SQLite can create a file that is missing when it attaches it, so a mistyped path is
            // caught here instead of becoming a new, empty archive.
            if (!QFileInfo::exists(archive.filePath))
                throw DbError(
                    ErrorKind::CantOpen,
                    tr("The archive file %1 does not exist; nothing was deleted.").arg(archive.filePath));
            static_cast<SqlCipherDatabase &>(main).attach(archive.filePath, ArchiveAlias, archive.password);
            // Set only after attach has returned, so that the guard below does not detach
            // something that was never attached.
            attached = true;
            prefix = ArchiveAlias + u'.';
        }
    }
    // Declared before the transaction, so it is destroyed after it: the archive is detached only
    // once the transaction has ended, on success and on a throw alike.
    const auto detach = qScopeGuard([&] {
        if (!attached)
            return;
        try {
            static_cast<SqlCipherDatabase &>(main).detach(ArchiveAlias);
        } catch (const DbError &) {
            // The connection is closed with it in the end.
        }
    });

    // The comparison is strict: with a cut-off of 1 March, an order of 28 February goes and one of
    // 1 March stays. The counts, copies and deletions all share this value and these two
    // conditions, so they pick the same orders.
    const QVariantHash params{{u"d"_s, cutOff}};
    const QString ofOldOrders = u" WHERE OrderNum IN (SELECT OrderKey FROM \"Order\" WHERE OrderDate < :d)"_s;
    const QString oldOrders = u" WHERE OrderDate < :d"_s;
    Reduction r;
    // Opened before the counts, so the figures reported, the rows copied and the rows deleted
    // belong to one transaction.
    Transaction tx(main);
    r.orders = Query::scalar(main, u"SELECT count(*) FROM \"Order\""_s + oldOrders, params).toLongLong();
    r.lines = Query::scalar(main, u"SELECT count(*) FROM OrderItems"_s + ofOldOrders, params).toLongLong();
    // With no old orders the archive's tables are neither checked nor changed, and `archived`
    // stays false even though a copy was asked for.
    if (copyToArchive && r.orders > 0) {
        step(tr("Copying %1 orders with %2 lines to the archive").arg(r.orders).arg(r.lines));
        for (const auto &t : Schema::archiveTables()) {
            if (t.addedByUpgrade && !main.tableExists(t.name))
                continue; // not upgraded yet: nothing of it to move
            QStringList have = archiveColumns(main, archive, t.name);
            // Only a table that came with an upgrade may be created here. If one of the original
            // tables is missing, the file or schema is not a usable archive, and the check below
            // stops the run.
            if (have.isEmpty() && t.addedByUpgrade) {
                // An archive made before the table existed gets it now, rows and all come along.
                const QString create = Schema::createStatements(t, main.engine()).first();
                // The prefix goes in before the third word: "CREATE TABLE T (...)" becomes "CREATE
                // TABLE bwarch.T (...)". This relies on the first statement having the table name
                // as its third word.
                main.execScript(create.section(u' ', 0, 1) + u' ' + prefix + create.section(u' ', 2));
                // Read again, so that the loop below finds the new table's columns and does not
                // try to add them a second time.
                have = archiveColumns(main, archive, t.name);
            }
            if (have.isEmpty())
                throw DbError(ErrorKind::General,
                              tr("The archive has no table %1; nothing was deleted.").arg(t.name));
            // An archive made before an upgrade gets the columns it lacks, so nothing is lost on the way.
            QStringList cols;
            // The column list is built from the schema and named on both sides of the INSERT, so a
            // different column order in the archive does no harm.
            for (const auto &f : t.fields) {
                // The first word of the definition is the column's name, already written the way
                // this engine needs it.
                const QString column = Schema::columnSql(f, main.engine()).section(u' ', 0, 0);
                if (!have.contains(f.name.toLower())) {
                    QString def = Schema::columnSql(f, main.engine());
                    // SQLite cannot add a primary key column to an existing table. The longer text
                    // is removed first, because removing " PRIMARY KEY" alone would leave a stray
                    // AUTOINCREMENT behind.
                    def.remove(u" PRIMARY KEY AUTOINCREMENT"_s).remove(u" PRIMARY KEY"_s);
                    main.execScript(u"ALTER TABLE "_s + prefix + t.sqlName() + u" ADD COLUMN " + def);
                }
                cols << column;
            }
            const QString list = cols.join(u", "_s);
            // Orders are chosen by their own date; the other archived tables have to carry an
            // OrderNum column that points to the order.
            const QString where = t.name == u"Order" ? oldOrders : ofOldOrders;
            Query::run(main,
                       u"INSERT INTO "_s + prefix + t.sqlName() + u" (" + list + u") SELECT " + list +
                           u" FROM " + t.sqlName() + where,
                       params);
        }
        r.archived = true;
    }
    step(tr("Deleting %1 orders with %2 lines").arg(r.orders).arg(r.lines));
    // An older database may not have this table yet, and the DELETE would then fail and undo the
    // whole reduction.
    if (main.tableExists(u"ScanLog"_s))
        Query::run(main, u"DELETE FROM ScanLog"_s + ofOldOrders, params);
    Query::run(main, u"DELETE FROM OrderItems"_s + ofOldOrders, params);
    // Orders go last: the condition used for the lines and the scan log looks the old orders up in
    // this table and would match nothing once they were gone.
    Query::run(main, u"DELETE FROM \"Order\""_s + oldOrders, params);
    tx.commit();
    return r;
}

void Maintenance::compact(Database &db)
{
    // VACUUM cannot run inside a transaction on either engine, so this is refused here with a
    // clear message.
    if (db.inTransaction())
        throw DbError(ErrorKind::Busy, tr("The database cannot be compacted inside a transaction."));
    db.compact();
}

namespace {

// Copies the rows of one table whose keys lie in [from, to] from the damaged file into the fresh one
// (attached as "fresh"); a range that cannot be read is halved until the unreadable keys are found.
// Returns the number of rows that could not be read (counted per unreadable key that exists).
struct RangeCopier
{
    // Has to be the connection to the damaged file with the new one attached as "fresh", since the
    // statement names both databases.
    Database &db;
    QString table; // quoted
    QString key;
    QString columns;
    qint64 unreadableKeys = 0;
    // Failed reads of ranges and of single keys both count. One bad key among the 2^31 keys from 0
    // to 2147483647 costs 32 of them: the full range, then 31 halvings down to the key itself.
    qint64 budget = 200000; // failed reads before the search gives up on the rest of the table
    bool gaveUp = false;

    void copy(qint64 from, qint64 to)
    {
        // Ranges still waiting in the recursion end here as well, so a spent budget unwinds
        // quickly; the rows copied so far remain.
        if (budget <= 0) {
            gaveUp = true;
            return;
        }
        try {
            // Each range has its own transaction. A read that fails halfway must leave no rows in
            // the fresh file, or the retry on the two halves would insert the same keys again.
            Transaction part(db);
            Query::run(db,
                       u"INSERT INTO fresh."_s + table + u" (" + columns + u") SELECT " + columns +
                           u" FROM main." + table + u" WHERE " + key + u" BETWEEN :a AND :b",
                       {{u"a"_s, from}, {u"b"_s, to}});
            part.commit();
        } catch (const DbError &e) {
            // A lock, a full disk or a file that cannot be opened says nothing about the rows.
            // Halving would only repeat the error and report good rows as unreadable.
            if (e.kind() == ErrorKind::Busy || e.kind() == ErrorKind::DiskFull ||
                e.kind() == ErrorKind::CantOpen)
                throw;
            --budget;
            if (from == to) {
                ++unreadableKeys;
                return;
            }
            // For 0 to 7 the middle is 3, which gives 0 to 3 and 4 to 7: the halves neither
            // overlap nor leave a gap. Adding half the distance avoids the overflow that from + to
            // could cause with large keys.
            const qint64 mid = from + (to - from) / 2;
            copy(from, mid);
            copy(mid + 1, to);
        }
    }
};

// A second name for `from`: a hard link, or a copy where the file system has none.
bool keepUnderSecondName(const QString &from, const QString &to)
{
    // A hard link takes no extra space and cannot be left half written, so it is tried first;
    // link() also refuses to overwrite an existing name.
    if (::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    return QFile::copy(from, to);
}

} // namespace

Maintenance::Repair Maintenance::repair(const ConnectionOptions &main, const QString &outPath,
                                        const Progress &progress)
{
    auto step = [&](const QString &text) {
        if (progress)
            progress(text);
    };
    if (main.engine != Engine::SqlCipher)
        throw DbError(
            ErrorKind::General,
            tr("The PostgreSQL server keeps its own data sound; for a copy use its tools (pg_dump)."));
    Repair result;
    step(tr("Checking %1").arg(main.filePath));
    auto source = std::make_unique<SqlCipherDatabase>(main);
    // A problem found here skips the integrity check; otherwise the text stays empty until that
    // check finds something.
    QString problem = source->sizeProblem();
    if (problem.isEmpty()) {
        try {
            const QString check = source->integrityCheck(false);
            if (check != u"ok")
                problem = check;
        } catch (const DbError &e) {
            // A busy file is in use rather than damaged, so it must not start a salvage. Other
            // errors during the check count as damage, with the engine's own text preferred.
            if (e.kind() == ErrorKind::Busy)
                throw;
            problem = e.engineText().isEmpty() ? e.message() : e.engineText();
        }
    }
    // The default result already says the file is sound, and nothing has been written so far.
    if (problem.isEmpty())
        return result;
    result.sound = false;
    result.log << tr("Damage found: %1").arg(problem.section(u'\n', 0, 0));

    // Every row that can still be read, into a new keyed file at `fresh`.
    const auto salvage = [&](const QString &fresh) {
        {
            // A copy of the original's options, so the new file gets the same password and the
            // attach below can open it with main.password.
            ConnectionOptions o = main;
            o.filePath = fresh;
            o.create = true;
            auto target = Database::open(o);
            Transaction tx(*target);
            for (const auto &t : Schema::tables()) {
                for (const auto &sql : Schema::createStatements(t, Engine::SqlCipher))
                    target->execScript(sql);
            }
            // The tables are committed and this connection closed at the end of the block, before
            // the source connection attaches the file.
            tx.commit();
        }
        source->attach(fresh, u"fresh"_s, main.password);
        for (const auto &t : Schema::tables()) {
            if (!source->tableExists(t.name)) {
                result.log << tr("%1: missing in the damaged file").arg(t.name);
                continue;
            }
            step(tr("Salvaging %1").arg(t.name));
            // The columns both files have (a damaged file of an older layout lacks some).
            const QStringList have = [&] {
                QStringList l = source->columnNames(t.name);
                for (auto &c : l)
                    c = c.toLower();
                return l;
            }();
            QStringList cols;
            const FieldDef *keyField = nullptr;
            for (const auto &f : t.fields) {
                // A column missing from the damaged file is left out of the list, so the new table
                // fills it with its default or null.
                if (have.contains(f.name.toLower()))
                    cols << Schema::columnSql(f, Engine::SqlCipher).section(u' ', 0, 0);
                // Only an integer key can be halved as a range. A table without one is copied
                // whole further down.
                if (f.primaryKey && (f.type == FieldType::Auto32 || f.type == FieldType::Auto64 ||
                                     f.type == FieldType::Int32 || f.type == FieldType::Int64))
                    keyField = &f;
            }
            const QString list = cols.join(u", "_s);
            qint64 before = 0;
            try {
                // Used only to work out the loss. Counting has to walk the table's pages or an
                // index, so it may fail on damage that still leaves many rows readable.
                before = Query::scalar(*source, u"SELECT count(*) FROM main."_s + t.sqlName()).toLongLong();
            } catch (const DbError &) {
                before = -1; // unknown: the table's pages cannot all be read
            }
            qint64 unreadable = 0;
            if (keyField) {
                RangeCopier copier{*source, t.sqlName(), keyField->name, list};
                // These limits hold when the queries fail. On an empty table min and max are null,
                // which converts to 0, and copying 0 to 0 then finds no rows.
                qint64 lo = 0;
                qint64 hi = std::numeric_limits<qint32>::max();
                try {
                    lo = Query::scalar(*source,
                                       u"SELECT min("_s + keyField->name + u") FROM main." + t.sqlName())
                             .toLongLong();
                    hi = Query::scalar(*source,
                                       u"SELECT max("_s + keyField->name + u") FROM main." + t.sqlName())
                             .toLongLong();
                } catch (const DbError &) {
                    // Searched over the whole key space instead.
                }
                copier.copy(lo, hi);
                unreadable = copier.unreadableKeys;
                if (copier.gaveUp)
                    result.log
                        << tr("%1: too much of it is unreadable; the search for readable rows was stopped")
                               .arg(t.name);
            } else {
                // Without an integer key there is nothing to narrow down: either the whole table
                // is copied or the transaction leaves none of it. The value -1 marks that case for
                // the log.
                try {
                    Transaction part(*source);
                    Query::run(*source, u"INSERT INTO fresh."_s + t.sqlName() + u" (" + list + u") SELECT " +
                                            list + u" FROM main." + t.sqlName());
                    part.commit();
                } catch (const DbError &e) {
                    if (e.kind() == ErrorKind::Busy || e.kind() == ErrorKind::DiskFull)
                        throw;
                    unreadable = -1;
                }
            }
            const qint64 saved =
                Query::scalar(*source, u"SELECT count(*) FROM fresh."_s + t.sqlName()).toLongLong();
            result.rowsSaved += saved;
            // With 100 rows before and 97 saved, 3 are added to the loss. When the count was
            // unknown (-1) the table adds nothing, so the total is a lower bound.
            if (before >= 0 && before > saved)
                result.rowsLost += before - saved;
            if (unreadable == 0 && (before < 0 || before == saved))
                result.log << tr("%1: %2 rows saved").arg(t.name).arg(saved);
            else if (unreadable < 0)
                result.log << tr("%1: could not be read; 0 rows saved").arg(t.name);
            else
                result.log << tr("%1: %2 rows saved, rows with %3 keys could not be read")
                                  .arg(t.name)
                                  .arg(saved)
                                  .arg(unreadable);
        }
        // Keys are never given twice: the counters go on from where the damaged file was.
        try {
            // Only raises a counter: if the damaged file stood at 120 and the highest saved key is
            // 117, the new file goes on at 121.
            Query::run(
                *source,
                u"UPDATE fresh.sqlite_sequence SET seq = (SELECT m.seq FROM main.sqlite_sequence m "
                "WHERE m.name = sqlite_sequence.name) WHERE EXISTS (SELECT 1 FROM main.sqlite_sequence m "
                "WHERE m.name = sqlite_sequence.name AND m.seq > sqlite_sequence.seq)"_s);
            // SQLite makes a counter row at the first insert, so a table with no saved rows has
            // none yet and the UPDATE above could not reach it.
            Query::run(*source,
                       u"INSERT INTO fresh.sqlite_sequence (name, seq) SELECT name, seq FROM "
                       "main.sqlite_sequence m WHERE NOT EXISTS (SELECT 1 FROM fresh.sqlite_sequence f "
                       "WHERE f.name = m.name)"_s);
        } catch (const DbError &) {
            result.log << tr("The key counters could not be read; they go on from the highest key saved.");
        }
        source->detach(u"fresh"_s);
        // Closes the damaged file so that no connection holds it when it is replaced. The lambda
        // can therefore run only once per repair.
        source.reset();
    };

    if (!outPath.isEmpty()) {
        // The path handed to the lambda is the one to fill. The original keeps its name in this
        // branch, so `damagedCopy` stays empty.
        const base::WrittenFile written = base::replaceFile(outPath, [&](const QString &fresh, QString *) {
            salvage(fresh);
            return true;
        });
        if (!written.ok)
            throw DbError(ErrorKind::CantOpen,
                          tr("The repaired copy could not be written to %1.").arg(outPath) + u' ' +
                              written.error);
        result.repairedFile = outPath;
        return result;
    }

    QString fresh;
    {
        // Made in the damaged file's own directory, because rename() cannot move a file across
        // file systems. Auto-remove is off since only the name is needed once this object is gone.
        QTemporaryFile part(QFileInfo(main.filePath).absoluteFilePath() + u".XXXXXX.repair"_s);
        part.setAutoRemove(false);
        if (!part.open())
            throw DbError(ErrorKind::CantOpen, tr("The repaired file could not be put in place."),
                          part.errorString());
        fresh = part.fileName();
    }
    // Removes the half-made file and its journal on each throw from here on; it is dismissed once
    // the rename has succeeded.
    auto cleanup = qScopeGuard([&] {
        QFile::remove(fresh);
        QFile::remove(fresh + u"-journal"_s);
    });
    salvage(fresh);
    // The content has to reach the disk before the rename does, or a power cut could leave the
    // database's name on an incomplete file.
    base::SyncToDisk(fresh);

    // The damaged file stays where it is until one rename replaces it: a second name (a hard link, or
    // a copy where links are not possible) keeps it, so whenever the process stops there is a database
    // at its name. Its journal is kept the same way and then removed, since it would otherwise be
    // rolled back into the fresh file.
    const QString dated = main.filePath + u".damaged-"_s + base::Clock::now().toString(u"yyyyMMdd-hhmmss"_s);
    QString kept = dated;
    // A second repair in the same second takes "-2", then "-3". exists() follows links and reports
    // a dangling one as absent, so links are tested separately.
    for (int n = 2; QFileInfo::exists(kept) || QFileInfo(kept).isSymLink(); ++n)
        kept = dated + u'-' + QString::number(n);
    if (!keepUnderSecondName(main.filePath, kept))
        throw DbError(ErrorKind::CantOpen,
                      tr("The damaged file could not be moved aside to %1; nothing was replaced.").arg(kept));
    const QString journal = main.filePath + u"-journal"_s;
    const bool hadJournal = QFileInfo::exists(journal);
    if (hadJournal) {
        // SQLite looks for a journal under the database's name plus "-journal", so the kept file
        // can still be rolled back with its own journal.
        if (!keepUnderSecondName(journal, kept + u"-journal"_s) || !QFile::remove(journal))
            throw DbError(
                ErrorKind::CantOpen,
                tr("The damaged file could not be moved aside to %1; nothing was replaced.").arg(kept));
    }
    // Makes the second name and the journal's removal lasting before the rename, so that the steps
    // cannot reach the disk in the wrong order.
    base::SyncToDisk(QFileInfo(main.filePath).absolutePath());
    step(tr("Putting the repaired file in place"));
    // rename() replaces the target in one step, so the name points to either the old file or the
    // new one.
    if (::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(main.filePath).constData()) != 0) {
        // The damaged file is still in place after a failed rename, so it gets its journal back.
        if (hadJournal)
            keepUnderSecondName(kept + u"-journal"_s, journal);
        throw DbError(ErrorKind::CantOpen, tr("The repaired file could not be put in place."));
    }
    base::SyncToDisk(QFileInfo(main.filePath).absolutePath());
    result.damagedCopy = kept;
    result.repairedFile = main.filePath;
    cleanup.dismiss();
    return result;
}

} // namespace db
