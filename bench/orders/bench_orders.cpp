// The order repository beside the bare engine running the same statements, on the large generated
// database (bench_generate), SQLCipher or PostgreSQL as the settings file says:
//   load   one order: its header, its lines in order and both sums of their weights
//   step   Next/Prior through 100 orders: the neighbour's key, then the same load
// Rounds alternate layer and bare (A B, then B A, ...); each prints the median time per order with the
// spread (fastest and slowest round).
//   bench_orders --config Bendwright.ini [--rounds N]
#include "../common/ConfigArgs.h"

#include "base/Settings.h"
#include "db/Database.h"
#include "db/OrderRepository.h"
#include "db/Query.h"
#include "db/SettingsConnection.h"
#include "db/SqlParameters.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QRandomGenerator>

#include <libpq-fe.h>
#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using Clock = std::chrono::steady_clock;

// The statements of the repository, word for word.
const QString HeaderSql = u"SELECT OrderKey, OrderDate, CstmrKey, CstmrName, CstmrOrderNum, CstmrOrderName, "
                          u"SiteNum, SiteName, SiteAddrs, "
                          "SiteCity, SiteManName, SitePhone, OrderSupplyDate, CstmrSupplyDate, ColorNum, "
                          "TotalWeight, OrderMemo, InvNum, "
                          "WorkerNum, CardPrintDate, CardPrintUser FROM \"Order\" WHERE OrderKey = :key"_s;
// Both load() methods read these columns by number, from OrdrItemsKey at 0 to RealWeight at 24.
// Adding or moving a column shifts each later index in both classes.
const QString LinesSql =
    u"SELECT OrdrItemsKey, OrderNum, ItemKey, \"Length\", Amount, ShapeNum, Diameter, ShapeInfo, Weight, "
    u"ShapeType, "
    "PackgNum, ItemsMemo, LineNum, ItemType, MultiShape, ItemWeight, InvNum, CanWeightBlns, WKey, cFlag, "
    "WReady, "
    "WorkerNum, CartColor, ItemCode, RealWeight FROM OrderItems WHERE OrderNum = :order ORDER BY OrdrItemsKey"_s;
// COALESCE turns the sum of an order without lines into 0. A NULL WKey fails the comparison and
// counts as 0 in the second sum: weights 10, 20 and 30 with WKey -1, 5 and NULL give 60 and 20.
const QString SumsSql =
    u"SELECT COALESCE(SUM(Weight), 0), COALESCE(SUM(CASE WHEN WKey <> -1 THEN Weight ELSE 0 END), 0) "
    "FROM OrderItems WHERE OrderNum = :order"_s;
// An aggregate without GROUP BY returns one row even when nothing matches, so the end of the
// orders shows as a NULL value and not as a missing row. The strict comparison keeps the current
// order from being its own neighbour.
const QString NextSql = u"SELECT MIN(OrderKey) FROM \"Order\" WHERE OrderKey > :key"_s;
const QString PriorSql = u"SELECT MAX(OrderKey) FROM \"Order\" WHERE OrderKey < :key"_s;

// What the bare side keeps of an order: the same typed rows the repository hands out.
struct Loaded
{
    // load() writes this only when the key has an order; otherwise the values of the previous load
    // stay.
    db::OrderHeader header;
    QList<db::OrderLine> lines;
    db::OrderTotals totals;
};

// The bare engine: prepared statements on the engine's own API, values converted by hand.
class Bare
{
public:
    // main deletes the chosen engine through a pointer to Bare, so the derived destructor must be
    // reached virtually to release the connection.
    virtual ~Bare() = default;
    virtual void load(qint64 key, Loaded &out) = 0;
    // Gives the nearest existing key above or below the given one, or no value at either end.
    virtual std::optional<qint64> neighbour(qint64 key, bool next) = 0;
};

// Keeps one connection and five statements prepared for its whole life. Each use binds the key,
// steps and then resets, so the next call finds the statement ready to bind again.
class BareSqlite final : public Bare
{
public:
    explicit BareSqlite(const db::ConnectionOptions &o)
    {
        // Without the create flag a missing file is an error here and does not become a new, empty
        // database.
        check(sqlite3_open_v2(QFile::encodeName(o.filePath).constData(), &m_db, SQLITE_OPEN_READWRITE,
                              nullptr));
        // The key has to be given before anything reads the file.
        const QByteArray key = o.password.toUtf8();
        sqlite3_key(m_db, key.constData(), int(key.size()));
        // The page size must be set after the key and before the first page is read, or the pages
        // cannot be decrypted.
        check(sqlite3_exec(m_db, "PRAGMA cipher_page_size = 4096", nullptr, nullptr, nullptr));
        // sqlite3_key does not test the password. This first real read does, so a wrong one stops
        // the program here and not at a later statement.
        check(sqlite3_exec(m_db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr));
        // A negative cache size is counted in KiB, so this allows 64 MiB whatever the page size.
        sqlite3_exec(m_db, "PRAGMA cache_size = -65536", nullptr, nullptr, nullptr);
        m_header = prepare(HeaderSql);
        m_lines = prepare(LinesSql);
        m_sums = prepare(SumsSql);
        m_next = prepare(NextSql);
        m_prior = prepare(PriorSql);
    }
    ~BareSqlite() override
    {
        // Statements go first: sqlite3_close refuses to close a connection that still has
        // unfinalized ones.
        for (auto *s : {m_header, m_lines, m_sums, m_next, m_prior})
            sqlite3_finalize(s);
        sqlite3_close(m_db);
    }

    // Runs the header, lines and sums statements in turn for one key, the bare counterpart of the
    // repository's find, lines and sums. Bound parameters count from 1, result columns from 0.
    void load(qint64 key, Loaded &out) override
    {
        sqlite3_bind_int64(m_header, 1, key);
        if (sqlite3_step(m_header) == SQLITE_ROW) {
            auto &h = out.header;
            h.orderKey = sqlite3_column_int64(m_header, 0);
            h.orderDate = date(m_header, 1);
            h.cstmrKey = sqlite3_column_int64(m_header, 2);
            h.cstmrName = text(m_header, 3);
            // SQLite hands back 0 when a NULL is read as a number, so plain numeric reads need no
            // test. Columns with another default go through intOr or check the type themselves.
            h.cstmrOrderNum = sqlite3_column_int64(m_header, 4);
            h.cstmrOrderName = text(m_header, 5);
            h.siteNum = sqlite3_column_int(m_header, 6);
            h.siteName = text(m_header, 7);
            h.siteAddrs = text(m_header, 8);
            h.siteCity = text(m_header, 9);
            h.siteManName = text(m_header, 10);
            h.sitePhone = text(m_header, 11);
            h.orderSupplyDate = date(m_header, 12);
            h.cstmrSupplyDate = date(m_header, 13);
            h.colorNum = sqlite3_column_int(m_header, 14);
            h.totalWeight = sqlite3_column_double(m_header, 15);
            h.orderMemo = text(m_header, 16);
            h.invNum = sqlite3_column_int64(m_header, 17);
            h.workerNum = sqlite3_column_int(m_header, 18);
            h.cardPrintDate = date(m_header, 19);
            h.cardPrintUser = sqlite3_column_int(m_header, 20);
        }
        // Besides making the statement bindable again, the reset ends its read, so no open cursor
        // is left between calls.
        sqlite3_reset(m_header);

        // The same Loaded object is passed in for order after order, so the previous order's lines
        // have to go first.
        out.lines.clear();
        sqlite3_bind_int64(m_lines, 1, key);
        while (sqlite3_step(m_lines) == SQLITE_ROW) {
            sqlite3_stmt *s = m_lines;
            db::OrderLine l;
            l.ordrItemsKey = sqlite3_column_int64(s, 0);
            l.orderNum = sqlite3_column_int64(s, 1);
            l.itemKey = sqlite3_column_int(s, 2);
            l.length = sqlite3_column_double(s, 3);
            l.amount = sqlite3_column_double(s, 4);
            l.shapeNum = sqlite3_column_int(s, 5);
            l.diameter = sqlite3_column_int(s, 6);
            l.shapeInfo = text(s, 7);
            l.weight = sqlite3_column_double(s, 8);
            l.shapeType = text(s, 9).trimmed();
            l.packgNum = sqlite3_column_int(s, 10);
            l.itemsMemo = text(s, 11);
            l.lineNum = sqlite3_column_int(s, 12) != 0;
            l.itemType = text(s, 13).trimmed();
            // A NULL becomes 1 here, where a plain read would give 0; canWeightBlns below follows
            // the same rule.
            l.multiShape = intOr(s, 14, 1);
            l.itemWeight = sqlite3_column_double(s, 15);
            l.invNum = sqlite3_column_int64(s, 16);
            l.canWeightBlns = intOr(s, 17, 1);
            // NULL is mapped to -1, the value SumsSql leaves out of its second sum, so a missing
            // key and -1 are treated alike in both places.
            l.wKey = sqlite3_column_type(s, 18) == SQLITE_NULL ? -1 : sqlite3_column_int64(s, 18);
            l.cFlag = intOr(s, 19, 0);
            l.wReady = sqlite3_column_double(s, 20);
            l.workerNum = sqlite3_column_int(s, 21);
            l.cartColor = intOr(s, 22, 0);
            l.itemCode = text(s, 23);
            // Falls back to the weight read above, so this has to stay after the assignment of
            // l.weight. A line of weight 12.5 with a NULL RealWeight gets 12.5.
            l.realWeight =
                sqlite3_column_type(s, 24) == SQLITE_NULL ? l.weight : sqlite3_column_double(s, 24);
            out.lines << l;
        }
        sqlite3_reset(m_lines);

        sqlite3_bind_int64(m_sums, 1, key);
        if (sqlite3_step(m_sums) == SQLITE_ROW) {
            out.totals.sum = sqlite3_column_double(m_sums, 0);
            out.totals.loaded = sqlite3_column_double(m_sums, 1);
            // Uses the repository's own rounding, so both sides do the same work on the sum and
            // end with the same total.
            out.totals.totalWeight = db::OrderRepository::roundedTotal(out.totals.sum);
        }
        sqlite3_reset(m_sums);
    }

    std::optional<qint64> neighbour(qint64 key, bool next) override
    {
        sqlite3_stmt *s = next ? m_next : m_prior;
        sqlite3_bind_int64(s, 1, key);
        std::optional<qint64> r;
        // The row itself is always there; the NULL test is what detects the first or last order.
        // The value is taken before the reset, which discards the row.
        if (sqlite3_step(s) == SQLITE_ROW && sqlite3_column_type(s, 0) != SQLITE_NULL)
            r = sqlite3_column_int64(s, 0);
        sqlite3_reset(s);
        return r;
    }

private:
    // Any code but these three prints the engine's message and ends the process, so callers need
    // no error path of their own.
    void check(int rc)
    {
        if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE) {
            fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(m_db));
            exit(1);
        }
    }
    // The caller owns the returned statement. SQLite understands the :key form directly, and as
    // each statement has a single parameter it is number 1.
    sqlite3_stmt *prepare(const QString &sql)
    {
        sqlite3_stmt *s = nullptr;
        const QByteArray u = sql.toUtf8();
        check(sqlite3_prepare_v2(m_db, u.constData(), int(u.size()), &s, nullptr));
        return s;
    }
    static QString text(sqlite3_stmt *s, int i)
    {
        // The text is fetched before its size is asked for, because the byte count refers to the
        // value as converted to UTF-16. Ten bytes are five units. QString copies them, so the
        // result outlives the next step or reset.
        const auto *p = reinterpret_cast<const char16_t *>(sqlite3_column_text16(s, i));
        return p ? QString::fromUtf16(p, sqlite3_column_bytes16(s, i) / 2) : QString();
    }
    // Dates are stored as ISO text. A NULL arrives as an empty string, which parses to an invalid
    // QDate.
    static QDate date(sqlite3_stmt *s, int i) { return QDate::fromString(text(s, i), Qt::ISODate); }
    static int intOr(sqlite3_stmt *s, int i, int fallback)
    {
        // The type is needed because a NULL and a stored 0 both read as 0. With fallback 1, NULL
        // gives 1 and a stored 0 stays 0.
        return sqlite3_column_type(s, i) == SQLITE_NULL ? fallback : sqlite3_column_int(s, i);
    }

    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_header = nullptr, *m_lines = nullptr, *m_sums = nullptr, *m_next = nullptr,
                 *m_prior = nullptr;
};

// Works over one libpq connection with five named statements prepared on the server. Parameters
// and results travel as text, and whoever receives a PGresult from run() has to clear it.
class BarePostgres final : public Bare
{
public:
    explicit BarePostgres(const db::ConnectionOptions &o)
    {
        // These must be named variables: the values array below holds bare pointers into them
        // until the connect call has returned.
        const QByteArray host = o.host.toUtf8(), port = QByteArray::number(o.port),
                         dbname = o.database.toUtf8(), user = o.user.toUtf8(), password = o.password.toUtf8();
        const char *keys[] = {"host", "port", "dbname", "user", "password", "client_encoding", nullptr};
        // Matches keys by position, and both arrays end with a null. A null value counts as not
        // given, so libpq uses its own default for an empty setting.
        const char *values[] = {host.isEmpty() ? nullptr : host.constData(),
                                port.constData(),
                                dbname.isEmpty() ? nullptr : dbname.constData(),
                                user.isEmpty() ? nullptr : user.constData(),
                                password.isEmpty() ? nullptr : password.constData(),
                                "UTF8",
                                nullptr};
        // The final 0 makes libpq take dbname as a plain name and not expand it as a connection
        // string.
        m_conn = PQconnectdbParams(keys, values, 0);
        if (PQstatus(m_conn) != CONNECTION_OK) {
            fprintf(stderr, "postgres: %s\n", PQerrorMessage(m_conn));
            exit(1);
        }
        const QByteArray schema = o.schema.isEmpty() ? QByteArray("public") : o.schema.toUtf8();
        // The quotes keep upper and lower case in the schema name. The path is set before the
        // statements are prepared, since their table names carry no schema and are resolved
        // through it.
        const QByteArray setPath = "SET search_path TO \"" + schema + "\"";
        PQclear(PQexec(m_conn, setPath.constData()));
        prepare("h", HeaderSql);
        prepare("l", LinesSql);
        prepare("s", SumsSql);
        prepare("n", NextSql);
        prepare("p", PriorSql);
    }
    // Ending the session also discards its prepared statements, so they need no release of their
    // own.
    ~BarePostgres() override { PQfinish(m_conn); }

    void load(qint64 key, Loaded &out) override
    {
        // The key is sent as decimal text, and the one buffer serves all three statements.
        const QByteArray k = QByteArray::number(key);
        PGresult *r = run("h", k);
        if (PQntuples(r) == 1) {
            auto &h = out.header;
            h.orderKey = num(r, 0, 0);
            h.orderDate = date(r, 0, 1);
            h.cstmrKey = num(r, 0, 2);
            h.cstmrName = text(r, 0, 3);
            h.cstmrOrderNum = num(r, 0, 4);
            h.cstmrOrderName = text(r, 0, 5);
            h.siteNum = int(num(r, 0, 6));
            h.siteName = text(r, 0, 7);
            h.siteAddrs = text(r, 0, 8);
            h.siteCity = text(r, 0, 9);
            h.siteManName = text(r, 0, 10);
            h.sitePhone = text(r, 0, 11);
            h.orderSupplyDate = date(r, 0, 12);
            h.cstmrSupplyDate = date(r, 0, 13);
            h.colorNum = int(num(r, 0, 14));
            h.totalWeight = dbl(r, 0, 15);
            h.orderMemo = text(r, 0, 16);
            h.invNum = num(r, 0, 17);
            h.workerNum = int(num(r, 0, 18));
            h.cardPrintDate = date(r, 0, 19);
            h.cardPrintUser = int(num(r, 0, 20));
        }
        // The fields were copied into Qt values and numbers, so the result can be freed before r
        // is used for the next one.
        PQclear(r);

        out.lines.clear();
        r = run("l", k);
        for (int row = 0, n = PQntuples(r); row < n; ++row) {
            db::OrderLine l;
            l.ordrItemsKey = num(r, row, 0);
            l.orderNum = num(r, row, 1);
            l.itemKey = int(num(r, row, 2));
            l.length = dbl(r, row, 3);
            l.amount = dbl(r, row, 4);
            l.shapeNum = int(num(r, row, 5));
            l.diameter = int(num(r, row, 6));
            l.shapeInfo = text(r, row, 7);
            l.weight = dbl(r, row, 8);
            l.shapeType = text(r, row, 9).trimmed();
            l.packgNum = int(num(r, row, 10));
            l.itemsMemo = text(r, row, 11);
            // A boolean arrives as the text t or f. For a NULL, libpq returns an empty string
            // whose first character is the terminator, so the flag is false.
            l.lineNum = PQgetvalue(r, row, 12)[0] == 't';
            l.itemType = text(r, row, 13).trimmed();
            l.multiShape = PQgetisnull(r, row, 14) ? 1 : int(num(r, row, 14));
            l.itemWeight = dbl(r, row, 15);
            l.invNum = num(r, row, 16);
            l.canWeightBlns = PQgetisnull(r, row, 17) ? 1 : int(num(r, row, 17));
            l.wKey = PQgetisnull(r, row, 18) ? -1 : num(r, row, 18);
            // No null test is needed: num() turns a NULL into 0, the same default that intOr gives
            // on the SQLite side.
            l.cFlag = int(num(r, row, 19));
            l.wReady = dbl(r, row, 20);
            l.workerNum = int(num(r, row, 21));
            l.cartColor = int(num(r, row, 22));
            l.itemCode = text(r, row, 23);
            l.realWeight = PQgetisnull(r, row, 24) ? l.weight : dbl(r, row, 24);
            out.lines << l;
        }
        PQclear(r);

        r = run("s", k);
        // Row 0 is read without a count, because the aggregate always yields exactly one row and
        // COALESCE keeps both values from being NULL.
        out.totals.sum = dbl(r, 0, 0);
        out.totals.loaded = dbl(r, 0, 1);
        out.totals.totalWeight = db::OrderRepository::roundedTotal(out.totals.sum);
        PQclear(r);
    }

    std::optional<qint64> neighbour(qint64 key, bool next) override
    {
        PGresult *r = run(next ? "n" : "p", QByteArray::number(key));
        std::optional<qint64> out;
        if (PQntuples(r) == 1 && !PQgetisnull(r, 0, 0))
            out = num(r, 0, 0);
        PQclear(r);
        return out;
    }

private:
    void prepare(const char *name, const QString &sql)
    {
        QStringList names;
        // libpq knows only numbered placeholders, so the :name form is rewritten first. The names
        // collected on the way give the parameter count, and the null type list leaves the types
        // to the server.
        const QByteArray text = db::translateNamedParameters(sql, &names).toUtf8();
        PGresult *r = PQprepare(m_conn, name, text.constData(), int(names.size()), nullptr);
        if (PQresultStatus(r) != PGRES_COMMAND_OK) {
            fprintf(stderr, "postgres: %s\n", PQerrorMessage(m_conn));
            exit(1);
        }
        PQclear(r);
    }
    // Runs a statement with its one parameter and accepts only a result that carries rows, even if
    // there are none of them; anything else ends the process. The caller must clear the result.
    PGresult *run(const char *name, const QByteArray &param)
    {
        const char *values[] = {param.constData()};
        PGresult *r = PQexecPrepared(m_conn, name, 1, values, nullptr, nullptr, 0);
        if (PQresultStatus(r) != PGRES_TUPLES_OK) {
            fprintf(stderr, "postgres: %s\n", PQerrorMessage(m_conn));
            exit(1);
        }
        return r;
    }
    static qint64 num(PGresult *r, int row, int col)
    {
        // A NULL comes as an empty string, which converts to 0. Columns where NULL means something
        // else are tested with PQgetisnull before this is called.
        return QByteArray(PQgetvalue(r, row, col)).toLongLong();
    }
    static double dbl(PGresult *r, int row, int col)
    {
        // QByteArray converts in the C locale, so the decimal point is read correctly whatever the
        // system's settings are.
        return QByteArray(PQgetvalue(r, row, col)).toDouble();
    }
    static QString text(PGresult *r, int row, int col)
    {
        // A NULL gives an empty string here, while the SQLite side gives a null QString. isEmpty()
        // is true for both, but isNull() tells them apart.
        return QString::fromUtf8(PQgetvalue(r, row, col), PQgetlength(r, row, col));
    }
    static QDate date(PGresult *r, int row, int col)
    {
        return PQgetisnull(r, row, col) ? QDate() : QDate::fromString(text(r, row, col), Qt::ISODate);
    }

    PGconn *m_conn = nullptr;
};

struct Stats
{
    // Milliseconds per order: the middle round, the fastest and the slowest.
    double median, low, high;
};

// Takes a copy because it sorts, and needs at least one value. The times 3, 1 and 2 give median 2,
// low 1 and high 3; with an even count the median is the upper of the middle two.
Stats stats(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v.front(), v.back()};
}

void report(const char *what, const Stats &layer, const Stats &bare)
{
    // A ratio above 1 is the cost of the repository over the bare engine: medians of 0.30 and 0.20
    // ms print 1.50.
    printf("%-28s layer %8.3f ms (%.3f-%.3f)   bare %8.3f ms (%.3f-%.3f)   ratio %.2f\n", what, layer.median,
           layer.low, layer.high, bare.median, bare.low, bare.high, layer.median / bare.median);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const auto [config, rounds] = bench::parseConfigArgs(app.arguments(), "bench_orders");
    if (config.isEmpty())
        return 2;
    const auto o = db::connectionOptions(base::Settings::load(config));
    // The repository gets this connection and the bare side opens another to the same database, so
    // they share no statements and no connection cache.
    auto layerDb = db::Database::open(o);
    std::unique_ptr<Bare> bare;
    if (o.engine == db::Engine::SqlCipher)
        bare = std::make_unique<BareSqlite>(o);
    else
        bare = std::make_unique<BarePostgres>(o);
    db::OrderRepository repo(*layerDb);
    // Both keys are dereferenced without a test, so the database must hold at least one order.
    const qint64 first = *repo.firstKey();
    const qint64 last = *repo.lastKey();
    printf("%s: orders %lld, lines %lld\n", o.engine == db::Engine::SqlCipher ? "SQLCipher" : "PostgreSQL",
           repo.count(), db::Query::scalar(*layerDb, u"SELECT COUNT(*) FROM OrderItems"_s).toLongLong());

    // The same random orders for both sides in every round.
    const int loads = 200;
    // The fixed seed makes every run over the same key range draw the same orders, so runs can be
    // compared.
    QRandomGenerator rng(20261215);
    std::vector<qint64> keys;
    // The upper bound of bounded() is exclusive, hence the + 1: with keys 1 to 200000 it draws 0
    // to 199999, and adding first reaches both ends. A gap in the numbering can give a key without
    // an order.
    for (int i = 0; i < loads; ++i)
        keys.push_back(first + qint64(rng.bounded(quint64(last - first + 1))));

    Loaded sink;
    // Collects something from every load and is printed at the end, so the loaded values count as
    // used and the work cannot be optimized away.
    qint64 check = 0;
    // Three repository calls do what one bare load() does: header, lines and sums.
    const auto layerLoad = [&](qint64 k) {
        const auto h = repo.find(k);
        const auto lines = repo.lines(k);
        const auto t = repo.sums(k);
        check += lines.size() + qint64(t.totalWeight) + (h ? 1 : 0);
    };
    const auto bareLoad = [&](qint64 k) {
        bare->load(k, sink);
        check += sink.lines.size() + qint64(sink.totals.totalWeight) + 1;
    };
    // Next through 50 orders, then Prior back through 50.
    const auto steps = [&](qint64 start, const std::function<std::optional<qint64>(qint64, bool)> &neighbour,
                           const std::function<void(qint64)> &load) {
        qint64 k = start;
        for (int s = 0; s < 100; ++s) {
            // At either end of the orders k stays where it is and that order is loaded again, so a
            // run is 100 loads in any case. Away from the ends and with no gaps, a start at 10
            // climbs to 60 and returns to 10.
            if (auto n = neighbour(k, s < 50))
                k = *n;
            load(k);
        }
    };
    // Gives the repository the same call shape as Bare::neighbour, so one steps() drives both
    // sides.
    const auto layerNeighbour = [&](qint64 k, bool next) {
        return next ? repo.nextKey(k) : repo.priorKey(k);
    };
    const auto bareNeighbour = [&](qint64 k, bool next) { return bare->neighbour(k, next); };

    const auto timed = [](const std::function<void()> &work, int per) {
        const auto a = Clock::now();
        work();
        // Dividing by the number of orders makes the 200 loads and the 100 steps comparable as
        // time per order.
        return std::chrono::duration<double, std::milli>(Clock::now() - a).count() / per;
    };
    // Warm both sides' caches.
    for (qint64 k : keys) {
        layerLoad(k);
        bareLoad(k);
    }
    // One entry per round, so the spread printed later is between rounds and not between single
    // orders.
    std::vector<double> loadLayer, loadBare, stepLayer, stepBare;
    for (int r = 0; r < rounds; ++r) {
        // Each side has its own page cache: the 100 orders are read once by both before the clock runs,
        // and the side that goes first changes every round.
        const qint64 start = keys[size_t(r) % keys.size()];
        // Untimed: it brings the orders around this round's start into both caches, which the
        // random loads may not have touched.
        steps(start, layerNeighbour, layerLoad);
        steps(start, bareNeighbour, bareLoad);
        const auto layerRound = [&] {
            loadLayer.push_back(timed(
                [&] {
                    for (qint64 k : keys)
                        layerLoad(k);
                },
                loads));
            stepLayer.push_back(timed([&] { steps(start, layerNeighbour, layerLoad); }, 100));
        };
        const auto bareRound = [&] {
            loadBare.push_back(timed(
                [&] {
                    for (qint64 k : keys)
                        bareLoad(k);
                },
                loads));
            stepBare.push_back(timed([&] { steps(start, bareNeighbour, bareLoad); }, 100));
        };
        // Even rounds start with the repository and odd ones with the bare engine, so neither side
        // gains from always running second.
        if (r % 2 == 0) {
            layerRound();
            bareRound();
        } else {
            bareRound();
            layerRound();
        }
    }
    report("load one order", stats(loadLayer), stats(loadBare));
    report("Next/Prior step", stats(stepLayer), stats(stepBare));
    printf("(per order; %d rounds of %d loads and 100 steps; check %lld)\n", rounds, loads, check);
    return 0;
}
