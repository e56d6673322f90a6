// The database layer beside the bare sqlite3 C API on the same SQLCipher file and statements:
// opening (key derivation included), loading one order's lines, summing one order's weights,
// inserting 10,000 lines in one transaction. The two sides take turns round by round; each is reported
// as its median with the spread (min-max), and the ratio of the medians layer / bare.
//   bench_db --config Bendwright.ini [--rounds N]   (a database made by bench_generate)
#include "AlternatingRounds.h"
#include "base/Settings.h"
#include "db/Database.h"
#include "db/Query.h"
#include "db/SettingsConnection.h"
#include "db/Transaction.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QString>
#include <QVariant>

#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Lets through the three codes that are no error, so the same helper serves exec and prepare (OK)
// and step (ROW or DONE). Any other code prints the connection's message and ends the process, so
// callers need no error path of their own.
void check(int rc, sqlite3 *db)
{
    if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE) {
        fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(db));
        exit(1);
    }
}

sqlite3 *bareOpen(const db::ConnectionOptions &o)
{
    sqlite3 *db = nullptr;
    check(sqlite3_open_v2(QFile::encodeName(o.filePath).constData(), &db, SQLITE_OPEN_READWRITE, nullptr),
          db);
    const QByteArray key = o.password.toUtf8();
    // Has to come before the first read of the file. It only hands the key over; SQLCipher derives
    // the real key when a page is first needed, so a wrong password does not show here.
    sqlite3_key(db, key.constData(), int(key.size()));
    // Must stand between the key and the first read, since the page size decides how the first
    // page is decrypted.
    check(sqlite3_exec(db, "PRAGMA cipher_page_size = 4096", nullptr, nullptr, nullptr), db);
    // The first real read: it forces the key derivation, so the open benchmark includes that cost,
    // and it fails here if the key or page size does not fit.
    check(sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr), db);
    // The layer holds a second connection to the same file, so a lock is waited for, up to 5000
    // ms, before a call reports busy.
    sqlite3_busy_timeout(db, 5000);
    // A negative cache size counts KiB, not pages: 65536 KiB is 64 MiB.
    sqlite3_exec(db, "PRAGMA cache_size = -65536", nullptr, nullptr, nullptr);
    return db;
}

// Both loading loops read these 18 columns by position, 0 to 17, and fill Line in the same order.
// A column added or moved here must change in both loops and in Line.
const char *LinesSql =
    "SELECT OrderNum, ItemKey, \"Length\", Amount, ShapeNum, Diameter, ShapeInfo, Weight, ShapeType, "
    "PackgNum, ItemsMemo, ItemType, MultiShape, ItemWeight, WKey, OrdrItemsKey, cFlag, CartColor "
    "FROM OrderItems WHERE OrderNum = :o ORDER BY OrdrItemsKey";
const char *SumSql = "SELECT sum(Weight) FROM OrderItems WHERE OrderNum = :o";
// SQLite numbers named parameters by first appearance, so :o is 1 and :p is 10. The layer binds by
// name but the bare side by these numbers, so reordering VALUES breaks only the bare side.
const char *InsertSql =
    "INSERT INTO OrderItems (OrderNum, ItemKey, \"Length\", Amount, ShapeNum, Diameter, ShapeInfo, "
    "Weight, ShapeType, PackgNum, WKey, cFlag) VALUES (:o, :i, :l, :a, :s, :d, :info, :w, :t, :p, -1, 0)";

// What a repository keeps of a line: typed values, texts as QString.
struct Line
{
    // Filled by aggregate initialization, so the members stand in the column order of LinesSql.
    qint64 order, item;
    double length, amount;
    int shape, diameter;
    QString info;
    double weight;
    QString type;
    int pack;
    QString memo, itemType;
    int multi;
    double itemWeight;
    qint64 wkey, key;
    int flag, color;
};

// Side a is the layer and b the bare API, so a ratio of 1.25 means the layer's median took a
// quarter longer.
void report(const char *what, const bench::Comparison &c)
{
    printf("%-36s layer", what);
    bench::printSpread(c.a);
    printf("   bare");
    bench::printSpread(c.b);
    printf("   ratio %.2f\n", c.ratio());
}

} // namespace

// Opens one connection per side, keeps both for the whole run and times four jobs through
// alternate. Wrong arguments or an engine other than SQLCipher return 2 before anything is opened.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    int rounds = 7;
    if (args.size() == 5 && args[3] == u"--rounds")
        rounds = std::max(1, args[4].toInt());
    if ((args.size() != 3 && args.size() != 5) || args[1] != u"--config") {
        fprintf(stderr, "usage: bench_db --config Bendwright.ini [--rounds N]\n");
        return 2;
    }
    const auto o = db::connectionOptions(base::Settings::load(args[2]));
    if (o.engine != db::Engine::SqlCipher) {
        fprintf(stderr, "bench_db compares with the bare sqlite3 API: it needs the SQLCipher engine\n");
        return 2;
    }
    auto layerDb = db::Database::open(o);
    sqlite3 *bare = bareOpen(o);
    const qint64 maxOrder =
        db::Query::scalar(*layerDb, u"SELECT max(OrderKey) FROM \"Order\""_s).toLongLong();
    printf("orders: %lld, lines: %lld; %d rounds per side, alternating; median (min-max)\n", maxOrder,
           db::Query::scalar(*layerDb, u"SELECT count(*) FROM OrderItems"_s).toLongLong(), rounds);

    // 1. Open, key derivation included.
    report("open (key derivation)", bench::alternate(
                                        std::max(rounds, 9), [&] { auto d = db::Database::open(o); },
                                        [&] { sqlite3_close(bareOpen(o)); }));

    // The same random orders for both sides; warm the cache first.
    const int n = 5000;
    std::vector<qint64> orders;
    // The fixed seed gives the same 5000 draws in each run on the same database, so runs can be
    // compared. Keys fall in 1 to maxOrder, and an order may be drawn twice.
    QRandomGenerator rng(7);
    for (int i = 0; i < n; ++i)
        orders.push_back(1 + qint64(rng.bounded(quint32(maxOrder))));
    // Converted once, outside the timed loops, so the layer is not charged for building the SQL
    // string.
    const QString linesSql = QString::fromLatin1(LinesSql);
    // The bare side prepares once and resets for each order, while the layer constructs a Query
    // per order; that difference is part of what the ratio shows.
    sqlite3_stmt *linesStmt = nullptr;
    check(sqlite3_prepare_v2(bare, LinesSql, -1, &linesStmt, nullptr), bare);
    // Shared by both sides. clear() keeps the capacity, so after the warm-up neither side pays for
    // growing the vector.
    std::vector<Line> sink;
    sink.reserve(64);

    auto layerLines = [&] {
        for (qint64 k : orders) {
            sink.clear();
            db::Query q(*layerDb, linesSql);
            q.bind(u"o"_s, k).exec();
            while (q.next()) {
                sink.push_back({q.toInt64(0), q.toInt64(1), q.toDouble(2), q.toDouble(3), q.toInt(4),
                                q.toInt(5), q.toText(6), q.toDouble(7), q.toText(8), q.toInt(9), q.toText(10),
                                q.toText(11), q.toInt(12), q.toDouble(13), q.toInt64(14), q.toInt64(15),
                                q.toInt(16), q.toInt(17)});
            }
        }
    };
    // A NULL column yields a null pointer and 0 bytes, which become an empty QString.
    auto text = [](sqlite3_stmt *s, int i) {
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, i)),
                                 sqlite3_column_bytes(s, i));
    };
    auto bareLines = [&] {
        for (qint64 k : orders) {
            sink.clear();
            sqlite3_bind_int64(linesStmt, 1, k);
            while (sqlite3_step(linesStmt) == SQLITE_ROW) {
                auto *s = linesStmt;
                sink.push_back(
                    {sqlite3_column_int64(s, 0), sqlite3_column_int64(s, 1), sqlite3_column_double(s, 2),
                     sqlite3_column_double(s, 3), sqlite3_column_int(s, 4), sqlite3_column_int(s, 5),
                     text(s, 6), sqlite3_column_double(s, 7), text(s, 8), sqlite3_column_int(s, 9),
                     text(s, 10), text(s, 11), sqlite3_column_int(s, 12), sqlite3_column_double(s, 13),
                     sqlite3_column_int64(s, 14), sqlite3_column_int64(s, 15), sqlite3_column_int(s, 16),
                     sqlite3_column_int(s, 17)});
            }
            // A statement must be reset before it is bound again; without this the next bind fails
            // with SQLITE_MISUSE and the old order number stays in place.
            sqlite3_reset(linesStmt);
        }
    };
    // One untimed pass of each side fills both page caches and grows sink before the first
    // measured round.
    layerLines();
    bareLines();
    report("load one order's lines (x5000)", bench::alternate(rounds, layerLines, bareLines));

    const QString sumSql = QString::fromLatin1(SumSql);
    sqlite3_stmt *sumStmt = nullptr;
    check(sqlite3_prepare_v2(bare, SumSql, -1, &sumStmt, nullptr), bare);
    // Both sides add to it and it is printed at the end, so the summing has a visible result and
    // cannot be optimized away. Its value grows with the number of rounds.
    double total = 0;
    auto layerSum = [&] {
        for (qint64 k : orders) {
            db::Query q(*layerDb, sumSql);
            q.bind(u"o"_s, k).exec();
            if (q.next())
                total += q.toDouble(0);
        }
    };
    auto bareSum = [&] {
        for (qint64 k : orders) {
            sqlite3_bind_int64(sumStmt, 1, k);
            // An aggregate without GROUP BY gives one row even for an order with no lines; its sum
            // is then NULL, which reads as 0.
            if (sqlite3_step(sumStmt) == SQLITE_ROW)
                total += sqlite3_column_double(sumStmt, 0);
            sqlite3_reset(sumStmt);
        }
    };
    report("sum one order's weights (x5000)", bench::alternate(rounds, layerSum, bareSum));

    // 4. Insert 10,000 lines in one transaction (removed again afterwards, untimed).
    const QString info = u"TT0  0  50 0\r\nF180TT000 000 T0  0  F0  0  T0  0  FT0  0  FT0  0  "_s;
    const QString insertSql = QString::fromLatin1(InsertSql);
    // Negative, so it lies outside the keys 1 to maxOrder drawn above, and cleanup can delete the
    // inserted lines by this number alone.
    const qint64 marker = -777;
    // Runs after either side's insert and always through the layer's connection, so each timed
    // insert starts with no marker lines left. It relies on the insert having been committed, or
    // the two connections would block each other.
    auto cleanup = [&] {
        db::Query::run(*layerDb, u"DELETE FROM OrderItems WHERE OrderNum = :m"_s, {{u"m"_s, marker}});
    };
    auto layerInsert = [&] {
        db::Transaction tx(*layerDb);
        db::Query q(*layerDb, insertSql);
        // Small remainders vary the rows and must match bareInsert. Row i = 25 gets item 101,
        // length 5.5, amount 25, shape 12 and package 7 on both sides.
        for (int i = 0; i < 10000; ++i) {
            q.bind(u"o"_s, marker)
                .bind(u"i"_s, 100 + i % 12)
                .bind(u"l"_s, 1.5 + i % 7)
                .bind(u"a"_s, double(i % 40))
                .bind(u"s"_s, i % 13)
                .bind(u"d"_s, 12)
                .bind(u"info"_s, info)
                .bind(u"w"_s, 12.5)
                .bind(u"t"_s, u"כ"_s)
                .bind(u"p"_s, i % 9)
                .exec();
        }
        // Inside the timed part, as COMMIT is on the bare side, so both pay for writing to disk.
        tx.commit();
    };
    sqlite3_stmt *insStmt = nullptr;
    check(sqlite3_prepare_v2(bare, InsertSql, -1, &insStmt, nullptr), bare);
    auto bareInsert = [&] {
        // IMMEDIATE takes the write lock at once, so a conflict shows here and not at the first
        // insert.
        check(sqlite3_exec(bare, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), bare);
        const QByteArray infoUtf8 = info.toUtf8();
        for (int i = 0; i < 10000; ++i) {
            const QByteArray type = u"כ"_s.toUtf8();
            sqlite3_bind_int64(insStmt, 1, marker);
            sqlite3_bind_int(insStmt, 2, 100 + i % 12);
            sqlite3_bind_double(insStmt, 3, 1.5 + i % 7);
            sqlite3_bind_double(insStmt, 4, double(i % 40));
            sqlite3_bind_int(insStmt, 5, i % 13);
            sqlite3_bind_int(insStmt, 6, 12);
            sqlite3_bind_text(insStmt, 7, infoUtf8.constData(), int(infoUtf8.size()), SQLITE_TRANSIENT);
            sqlite3_bind_double(insStmt, 8, 12.5);
            // TRANSIENT makes SQLite copy the bytes. The binding outlives the reset, but type is
            // destroyed at the end of each pass.
            sqlite3_bind_text(insStmt, 9, type.constData(), int(type.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int(insStmt, 10, i % 9);
            check(sqlite3_step(insStmt), bare);
            sqlite3_reset(insStmt);
        }
        check(sqlite3_exec(bare, "COMMIT", nullptr, nullptr, nullptr), bare);
    };
    report("insert 10,000 lines (1 transaction)", bench::alternate(rounds, layerInsert, bareInsert, cleanup));

    // Statements are finalized before the close, because sqlite3_close refuses with SQLITE_BUSY
    // while any remain.
    sqlite3_finalize(linesStmt);
    sqlite3_finalize(sumStmt);
    sqlite3_finalize(insStmt);
    sqlite3_close(bare);
    printf("(checksum %.1f)\n", total);
    return 0;
}
