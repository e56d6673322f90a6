// The order search on both engines over a small fixture of five orders: every criterion alone and a few
// together, the typed "%", "_", quote, backslash and "!" in every text criterion, Latin letters in either
// case, the closing filter by loading and by status (an order without lines, a line without a status),
// TotalClosed, the sort orders and the search by loading document.
#include "TestClock.h"
#include "TestDatabases.h"

#include "db/OrderRepository.h"
#include "db/Query.h"
#include "db/SchemaSetup.h"
#include "db/Transaction.h"
#include "orders/OrderSearch.h"

#include <QTest>

#include <map>

using namespace Qt::StringLiterals;
using orders::OrderListRow;
using orders::OrderSearch;
using orders::OrderSearchCriteria;
using Closing = OrderSearchCriteria::Closing;
using Sort = OrderSearchCriteria::Sort;

// Makes the criteria a type that a QVariant can hold, which is how QTest keeps the values of a
// data column: criteria_data() stores them and criteria() fetches them back by this type.
Q_DECLARE_METATYPE(OrderSearchCriteria)

namespace {

// Maps both ways between the keys the database gave and the names O1 to O5, so that tests can
// state what they expect by name and still query by key.
struct Fixture
{
    QHash<qint64, QString> names; // OrderKey -> O1..O5
    QHash<QString, qint64> keys;
};

// `site` must hold five texts in this order: name, city, address, contact, phone. They are read by
// position, so a shorter list fails on at() and swapped texts would quietly land in the wrong
// column.
db::OrderHeader order(const QDate &date, qint64 customer, const QString &name, qint64 cstmrOrderNum,
                      const QStringList &site, int worker)
{
    db::OrderHeader h;
    h.orderDate = date;
    h.cstmrKey = customer;
    h.cstmrName = name;
    h.cstmrOrderNum = cstmrOrderNum;
    h.siteName = site.at(0);
    h.siteCity = site.at(1);
    h.siteAddrs = site.at(2);
    h.siteManName = site.at(3);
    h.sitePhone = site.at(4);
    h.workerNum = worker;
    return h;
}

// A line with a weight, a loading document (-1 none) and a status (nullopt: NULL, as after an upgrade).
void addLine(db::Database &db, qint64 order, double weight, qint64 wKey, std::optional<int> cFlag)
{
    db::OrderLine l;
    l.orderNum = order;
    l.itemKey = 12;
    l.weight = weight;
    l.wKey = wKey;
    // The status is passed on as a plain int, so a missing one goes in as 0 and is turned into
    // NULL by the UPDATE below, once the insert has returned the line's key.
    l.cFlag = cFlag.value_or(0);
    const qint64 key = db::OrderRepository(db).insertLine(l);
    if (!cFlag)
        db::Query::run(db, u"UPDATE OrderItems SET cFlag = NULL WHERE OrdrItemsKey = :k"_s, {{u"k"_s, key}});
}

// O1 all loaded and closed; O2 partly loaded and closed, its open line without a status; O3 nothing
// loaded or closed; O4 one closed line that is in no document beside one without a status; O5 no lines.
Fixture makeOrders(db::Database &db)
{
    db::OrderRepository repo(db);
    Fixture f;
    const QList<std::pair<QString, db::OrderHeader>> orders = {
        {u"O1"_s, order(QDate(2026, 3, 10), 100, u"Alon Build"_s, 0,
                        {u"North Tower"_s, u"Haifa"_s, u"Herzl 5"_s, u"Dani"_s, u"04-1234567"_s}, 1)},
        {u"O2"_s,
         order(QDate(2026, 3, 20), 200, u"Beta's Steel"_s, 77,
               {u"O'Hara Site"_s, u"Tel Aviv"_s, u"Rothschild 10"_s, u"Moshe"_s, u"03-7654321"_s}, 2)},
        {u"O3"_s, order(QDate(2026, 1, 5), 300, u"C:\\Works"_s, 0,
                        {u"100% Park"_s, u"Eilat"_s, u"Back\\slash 3"_s, u"Ru_th"_s, u"08-555"_s}, 1)},
        {u"O4"_s, order(QDate(2025, 12, 31), 150, u"alon north"_s, 0,
                        {u"north gate"_s, u"haifa"_s, u"herzl 7"_s, u"dana!x"_s, u"04-99"_s}, 2)},
        {u"O5"_s, order(QDate(2026, 3, 25), 400, u"אלון"_s, 5,
                        {u"אתר דרום"_s, u"באר שבע"_s, u"הרצל 1"_s, u"יוסי"_s, u"08-1"_s}, 1)},
    };
    // The orders go in one by one in list order, so in a new database O1 gets key 1 and O5 key 5.
    // The criteria rows rely on this for their number ranges and for "newest number first".
    for (const auto &[name, h] : orders) {
        const qint64 key = repo.insert(h);
        f.names.insert(key, name);
        f.keys.insert(name, key);
    }
    // Both lines are in a document and have status 4, so O1 weighs 120.5 + 30 = 150.5 whether the
    // weight is counted by loading or by status.
    addLine(db, f.keys[u"O1"_s], 120.5, 10, 4);
    addLine(db, f.keys[u"O1"_s], 30, 11, 4);
    // Of O2's 150 only these 100 count, by either rule; the other 50 are in no document and have
    // no status.
    addLine(db, f.keys[u"O2"_s], 100, 12, 4);
    addLine(db, f.keys[u"O2"_s], 50, -1, std::nullopt);
    addLine(db, f.keys[u"O3"_s], 70, -1, 0);
    // A status other than 0 that is still not 4: O3 must stay "none" by status although this line
    // has moved on.
    addLine(db, f.keys[u"O3"_s], 20, -1, 2);
    // This line sets the two rules apart: status 4 but no document, so O4 counts 40 by status and
    // nothing by loading.
    addLine(db, f.keys[u"O4"_s], 40, -1, 4);
    addLine(db, f.keys[u"O4"_s], 15, -1, std::nullopt);
    return f;
}

// Every order of the fixture: the dates opened wide.
OrderSearchCriteria wide()
{
    OrderSearchCriteria c;
    c.dateFrom = QDate(2000, 1, 1);
    c.dateTo = QDate(2100, 1, 1);
    return c;
}

// Keeps the order of the rows, so comparing the result also checks the sorting. A key that is not
// in the fixture appears as its number, which makes a stray order visible in the failure text.
QStringList names(const Fixture &f, const QList<OrderListRow> &rows)
{
    QStringList out;
    for (const auto &r : rows)
        out << f.names.value(r.header.orderKey, QString::number(r.header.orderKey));
    return out;
}

} // namespace

class TestOrderSearch : public QObject
{
    Q_OBJECT
    // Whatever day and hour the test runs at, the program sees the same moment.
    testing::FixedClock m_clock;

private slots:
    // Global data rows: QTest runs each test function once per engine row, and the tests ask
    // currentEngine() which one is on.
    void initTestCase_data() { testing::addEngineRows(); }
    void criteria_data();
    void criteria();
    void totalClosed_data();
    void totalClosed();
    void byLoadingDocument();
    void defaultsAndEmptyTable();
    void trigramIndexes();

    // Runs once after the last test, so each shared fixture lives through all the rows of
    // criteria().
    void cleanupTestCase() { m_fixtures.clear(); }

private:
    // The criteria table reads one fixture per engine, made on first use.
    struct Shared
    {
        // Keep this before `db`: members are destroyed in reverse order, so the connection goes
        // first and the database under it after that.
        std::unique_ptr<testing::ScratchDatabase> scratch;
        std::unique_ptr<db::Database> db;
        Fixture fixture;
    };
    Shared *shared();
    // A std::map holds move-only values and does not move its entries when another is added, so a
    // pointer from shared() stays good after the second engine's fixture is made.
    std::map<int, Shared> m_fixtures;
};

// Tests that only read may share this fixture. Those that insert orders, or need a table of their
// own, open a separate ScratchDatabase instead, since a change here would reach all later criteria
// rows.
TestOrderSearch::Shared *TestOrderSearch::shared()
{
    const int engine = int(testing::currentEngine());
    auto it = m_fixtures.find(engine);
    if (it == m_fixtures.end()) {
        Shared s;
        s.scratch = std::make_unique<testing::ScratchDatabase>(testing::currentEngine());
        // With no usable database the entry is stored all the same, with a null `db` and an empty
        // fixture. The caller must therefore pass `scratch` to BW_REQUIRE_DB before it touches
        // `db`.
        if (s.scratch->isValid()) {
            s.db = s.scratch->open();
            db::SchemaSetup::createMain(*s.db);
            s.fixture = makeOrders(*s.db);
        }
        it = m_fixtures.emplace(engine, std::move(s)).first;
    }
    return &it->second;
}

void TestOrderSearch::criteria_data()
{
    QTest::addColumn<OrderSearchCriteria>("criteria");
    QTest::addColumn<QStringList>("expected");

    // Adds one row: `set` changes just the criteria under test, and `list` names the expected
    // orders in the expected sequence, separated by commas.
    auto row = [](const char *name, const std::function<void(OrderSearchCriteria &)> &set,
                  const QString &list) {
        // Each row starts from fresh, wide criteria, so an order missing from the result was
        // excluded by what `set` changed.
        OrderSearchCriteria c = wide();
        set(c);
        // Splitting an empty string gives a list with one empty text, not an empty list, so "finds
        // nothing" needs its own case.
        QTest::newRow(name) << c << (list.isEmpty() ? QStringList() : list.split(u','));
    };
    row(
        "everything, newest number first", [](auto &) {}, u"O5,O4,O3,O2,O1"_s);
    row(
        "order numbers, bounds included", [](auto &c) { c.orderFrom = 2, c.orderTo = 4; }, u"O4,O3,O2"_s);
    // Both bounds fall on an order: O3 is dated 5 January and O2 20 March. O4 (31 December) and O5
    // (25 March) lie just outside.
    row(
        "dates, bounds included",
        [](auto &c) { c.dateFrom = QDate(2026, 1, 5), c.dateTo = QDate(2026, 3, 20); }, u"O3,O2,O1"_s);
    row(
        "customers, bounds included", [](auto &c) { c.customerFrom = 150, c.customerTo = 300; },
        u"O4,O3,O2"_s);
    row(
        "customer's order number", [](auto &c) { c.cstmrOrderNum = 77; }, u"O2"_s);
    row(
        "current worker", [](auto &c) { c.worker = 1; }, u"O5,O3,O1"_s);

    // Customer name.
    row(
        "name starts with, either case", [](auto &c) { c.customerName = u"ALON"_s; }, u"O4,O1"_s);
    // "alon north" has the word, but not at the start; the next row finds it with the contains
    // switch.
    row(
        "name starts with, not inside", [](auto &c) { c.customerName = u"north"_s; }, QString());
    row(
        "name contains", [](auto &c) { c.customerName = u"NoRtH"_s, c.customerNameContains = true; },
        u"O4"_s);
    // The "_" stands for the first letter, so both "Alon Build" and "alon north" fit.
    row(
        "name underscore is a wildcard", [](auto &c) { c.customerName = u"_lon"_s; }, u"O4,O1"_s);
    row(
        "name percent is a wildcard", [](auto &c) { c.customerName = u"%build"_s; }, u"O1"_s);
    row(
        "name quote", [](auto &c) { c.customerName = u"beta's"_s; }, u"O2"_s);
    row(
        "name backslash", [](auto &c) { c.customerName = u"c:\\w"_s; }, u"O3"_s);
    row(
        "name Hebrew", [](auto &c) { c.customerName = u"אלו"_s; }, u"O5"_s);
    row(
        "name blank sets no condition", [](auto &c) { c.customerName = u"   "_s; }, u"O5,O4,O3,O2,O1"_s);

    // Site boxes.
    row(
        "site name starts with", [](auto &c) { c.siteName = u"NORTH"_s; }, u"O4,O1"_s);
    row(
        "site name contains", [](auto &c) { c.siteName = u"tower"_s, c.siteContains = true; }, u"O1"_s);
    row(
        "site name starts with, not inside", [](auto &c) { c.siteName = u"tower"_s; }, QString());
    row(
        "site name quote", [](auto &c) { c.siteName = u"o'h"_s; }, u"O2"_s);
    // "1_0" fits the start of "100% Park", with "_" standing for the middle 0.
    row(
        "site name underscore", [](auto &c) { c.siteName = u"1_0"_s; }, u"O3"_s);
    row(
        "site name percent", [](auto &c) { c.siteName = u"100%"_s; }, u"O3"_s);
    row(
        "city either case", [](auto &c) { c.siteCity = u"HAIFA"_s; }, u"O4,O1"_s);
    // No city holds a quote. The row shows that a lone quote is taken as text and does not upset
    // the statement.
    row(
        "city quote finds nothing", [](auto &c) { c.siteCity = u"'"_s, c.siteContains = true; }, QString());
    row(
        "city underscore", [](auto &c) { c.siteCity = u"_ilat"_s; }, u"O3"_s);
    // The C++ literal "\\" is one typed backslash, so this looks for `back\`, the start of
    // `Back\slash 3`.
    row(
        "address backslash", [](auto &c) { c.siteAddrs = u"back\\"_s; }, u"O3"_s);
    row(
        "address backslash contains", [](auto &c) { c.siteAddrs = u"\\s"_s, c.siteContains = true; },
        u"O3"_s);
    row(
        "address contains", [](auto &c) { c.siteAddrs = u"7"_s, c.siteContains = true; }, u"O4"_s);
    // "h%l 5" takes in "Herzl 5" but not "herzl 7", so the text after the "%" still counts.
    row(
        "address percent", [](auto &c) { c.siteAddrs = u"h%l 5"_s; }, u"O1"_s);
    row(
        "contact underscore", [](auto &c) { c.siteMan = u"r_"_s; }, u"O3"_s);
    row(
        "contact underscore typed matches itself", [](auto &c) { c.siteMan = u"RU_TH"_s; }, u"O3"_s);
    // "!" must count as an ordinary character when typed: the contact is "dana!x".
    row(
        "contact escape character", [](auto &c) { c.siteMan = u"dana!"_s; }, u"O4"_s);
    row(
        "contact escape character contains", [](auto &c) { c.siteMan = u"!X"_s, c.siteContains = true; },
        u"O4"_s);
    row(
        "phone starts with", [](auto &c) { c.sitePhone = u"04"_s; }, u"O4,O1"_s);
    row(
        "phone contains", [](auto &c) { c.sitePhone = u"555"_s, c.siteContains = true; }, u"O3"_s);
    row(
        "phone quote and backslash", [](auto &c) { c.sitePhone = u"0'4\\"_s, c.siteContains = true; },
        QString());
    // Both boxes must hold: the city alone gives O4 and O1, and only O4's phone starts with 04-9.
    row(
        "two site boxes together", [](auto &c) { c.siteCity = u"haifa"_s, c.sitePhone = u"04-9"_s; },
        u"O4"_s);

    // Closing filter: O5 has no lines, so it is "none" and "full".
    row(
        "loading none", [](auto &c) { c.closing = Closing::None; }, u"O5,O4,O3"_s);
    // O2 has one line in document 12 and one in none. O4 is not here, because its closed line is
    // in no document.
    row(
        "loading partial", [](auto &c) { c.closing = Closing::Partial; }, u"O2"_s);
    row(
        "loading full", [](auto &c) { c.closing = Closing::Full; }, u"O5,O1"_s);
    // By status O4 leaves "none", since one of its lines has status 4. O3 stays, with statuses 0
    // and 2.
    row(
        "status none", [](auto &c) { c.closing = Closing::None, c.byStatus = true; }, u"O5,O3"_s);
    // O4's line without a status is New: O4 is partly closed, not fully.
    row(
        "status partial", [](auto &c) { c.closing = Closing::Partial, c.byStatus = true; }, u"O4,O2"_s);
    // In SQL a comparison of NULL with 4 is neither true nor false, so a line without a status is
    // easily passed over. If it were, O2 and O4 would turn up here as fully closed.
    row(
        "status full", [](auto &c) { c.closing = Closing::Full, c.byStatus = true; }, u"O5,O1"_s);

    // Together.
    row(
        "dates and loading full", [](auto &c) { c.dateFrom = QDate(2026, 1, 1), c.closing = Closing::Full; },
        u"O5,O1"_s);
    row(
        "site contains and worker", [](auto &c) { c.siteName = u"O"_s, c.siteContains = true, c.worker = 2; },
        u"O4,O2"_s);
    // The name gives O1, O2 and O4; the lower customer bound of 150 then drops O1 (100) and keeps
    // O4, which sits right on it.
    row(
        "name, customers and status partial",
        [](auto &c) {
            c.customerName = u"a"_s, c.customerNameContains = true, c.customerFrom = 150,
            c.closing = Closing::Partial, c.byStatus = true;
        },
        u"O4,O2"_s);

    // Sort.
    row(
        "by date ascending", [](auto &c) { c.sort = Sort::OrderDate, c.descending = false; },
        u"O4,O3,O1,O2,O5"_s);
    row(
        "by customer descending", [](auto &c) { c.sort = Sort::CustomerKey; }, u"O5,O3,O2,O4,O1"_s);
    // Capitals sort before small letters here, so "alon north" comes after "C:\Works" rather than
    // beside "Alon Build". The upper customer bound leaves out O5 and its Hebrew name.
    row(
        "by name ascending",
        [](auto &c) { c.sort = Sort::CustomerName, c.descending = false, c.customerTo = 300; },
        u"O1,O2,O3,O4"_s);
    row(
        "by key ascending", [](auto &c) { c.descending = false, c.orderTo = 3; }, u"O1,O2,O3"_s);
}

void TestOrderSearch::criteria()
{
    QFETCH(OrderSearchCriteria, criteria);
    QFETCH(QStringList, expected);
    Shared *s = shared();
    // Must come before the first use of `s->db`, which is null when the engine has no database.
    BW_REQUIRE_DB(*s->scratch);
    const Fixture &f = s->fixture;
    // The rows above name orders by their keys 1..5.
    QCOMPARE(f.keys.value(u"O1"_s), 1);
    QCOMPARE(f.keys.value(u"O5"_s), 5);

    const QList<OrderListRow> rows = OrderSearch(*s->db).run(criteria);
    QCOMPARE(names(f, rows), expected);
    for (const auto &r : rows)
        QVERIFY(!r.totalClosed); // the weight switch is off
}

// Runs a set of patterns with the indexes in place, checks the plan of one of them and how the
// server planned its repeats, then drops the indexes and expects the same keys from each pattern.
void TestOrderSearch::trigramIndexes()
{
    // Among 20,000 orders the server answers a pattern from a trigram index instead of reading every
    // order (lower() around the column, say, would silently lose that), and finds exactly what reading
    // every order finds: wildcards, the escape character, quotes, backslashes, case and Hebrew included.
    if (testing::currentEngine() != db::Engine::Postgres)
        QSKIP("PostgreSQL only");
    testing::ScratchDatabase scratch(db::Engine::Postgres);
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    if (db::SchemaSetup::trigramOperatorClass(*db).isEmpty())
        QSKIP("the server has no pg_trgm");
    // Every 5000th order is a "North TOWER", so "tower" picks 4 of the 20,000 rows. A pattern that
    // rare makes an index worth using for the planner.
    db::Query::run(
        *db, u"INSERT INTO \"Order\" (OrderDate, CstmrKey, CstmrName, SiteName, SiteAddrs, SiteManName, "
             "SitePhone) SELECT DATE '2026-01-01' + (g % 300), g % 500, 'Customer ' || g, "
             "CASE WHEN g % 5000 = 0 THEN 'North TOWER ' || g ELSE 'Site ' || g END, 'Street ' || g, "
             "'Man ' || g, '04-' || g FROM generate_series(1, 20000) g"_s);
    db::OrderRepository repo(*db);
    // These two orders carry the quotes, percent, underscore, "!", backslash and Hebrew that the
    // cases below look for; the generated rows have none of them.
    repo.insert(order(
        QDate(2026, 3, 20), 200, u"Beta's Steel"_s, 77,
        {u"O'Hara 100% Site"_s, u"Tel Aviv"_s, u"Back\\slash 3"_s, u"dana!x Ru_th"_s, u"03-7654321"_s}, 2));
    repo.insert(order(QDate(2026, 3, 25), 400, u"אלון בניה"_s, 5,
                      {u"אתר דרום"_s, u"באר שבע"_s, u"הרצל 1"_s, u"יוסי"_s, u"08-1"_s}, 1));
    // Comes after all the inserts and before the first search, so that the planner judges by the
    // filled table.
    db->analyze();

    // Returns the keys in result order, so the later comparison covers the sorting as well as the
    // set of orders.
    const auto search = [&](const OrderSearchCriteria &c) {
        QList<qint64> keys;
        for (const auto &r : OrderSearch(*db).run(c))
            keys << r.header.orderKey;
        return keys;
    };
    struct Case
    {
        const char *name;
        std::function<void(OrderSearchCriteria &)> set;
    };
    // The "tower" case must stay first: the plan check and the repeated runs below take
    // cases.first() and indexed.first().
    const QList<Case> cases = {
        {"contains, other case", [](auto &c) { c.siteName = u"tower"_s, c.siteContains = true; }},
        {"starts with", [](auto &c) { c.siteName = u"NORTH tow"_s; }},
        {"quote", [](auto &c) { c.siteName = u"o'hara"_s; }},
        {"percent typed", [](auto &c) { c.siteName = u"hara 100%"_s, c.siteContains = true; }},
        {"underscore typed", [](auto &c) { c.siteMan = u"ru_th"_s, c.siteContains = true; }},
        {"escape character", [](auto &c) { c.siteMan = u"dana!x"_s; }},
        {"backslash", [](auto &c) { c.siteAddrs = u"k\\sla"_s, c.siteContains = true; }},
        {"Hebrew", [](auto &c) { c.customerName = u"לון בנ"_s, c.customerNameContains = true; }},
        {"digits", [](auto &c) { c.sitePhone = u"765432"_s, c.siteContains = true; }},
        {"short", [](auto &c) { c.siteName = u"o'"_s; }},
    };
    QList<QList<qint64>> indexed;
    for (const Case &k : cases) {
        OrderSearchCriteria c = wide();
        k.set(c);
        indexed << search(c);
        // Without this, a pattern that finds nothing would pass the comparison at the end, with
        // two empty lists being equal.
        QVERIFY2(!indexed.last().isEmpty(), k.name);
    }

    OrderSearchCriteria contains = wide();
    cases.first().set(contains);
    // Takes the statement and its parameters apart from running them, so that EXPLAIN can be put
    // in front and the same values bound.
    const OrderSearch::Statement st = OrderSearch::build(contains, db::Engine::Postgres);
    db::Query q(*db, u"EXPLAIN "_s + st.sql);
    for (auto it = st.params.cbegin(); it != st.params.cend(); ++it)
        q.bind(it.key(), it.value());
    q.exec();
    QString plan;
    // EXPLAIN returns its plan as one text row per line; they are joined so that the index name
    // can be looked for in the whole.
    while (q.next())
        plan += q.toText(0) + u'\n';
    QVERIFY2(plan.contains(u"order_sitename_trgm"_s), qPrintable(plan));
    // A statement the connection keeps is planned for any pattern after five runs (one that reads
    // every order); each search is planned for its own values.
    for (int run = 0; run < 7; ++run)
        QCOMPARE(search(contains), indexed.first());
    // This view lists only the statements of the session that asks, so it has to be read over the
    // same connection as the searches. The pattern looks for "$" because the server keeps its own
    // numbered placeholders in the text.
    QCOMPARE(db::Query::scalar(*db,
                               u"SELECT count(*) FROM pg_prepared_statements WHERE generic_plans > 0 "
                               "AND statement LIKE :search"_s,
                               {{u"search"_s, u"%SiteName ILIKE $%"_s}})
                 .toInt(),
             0);

    // Without the indexes, every order is read.
    db::Transaction tx(*db);
    // Goes by the schema's own list, so a trigram index added to this table later is dropped here
    // too. The test never commits the transaction around the drops.
    for (const auto &ix : db::Schema::table(u"Order"_s).indexes) {
        if (ix.kind == db::IndexKind::Trigram)
            db->execScript(u"DROP INDEX "_s + ix.name);
    }
    for (qsizetype i = 0; i < cases.size(); ++i) {
        OrderSearchCriteria c = wide();
        cases[i].set(c);
        QVERIFY2(search(c) == indexed[i], cases[i].name);
    }
}

void TestOrderSearch::totalClosed_data()
{
    QTest::addColumn<bool>("byStatus");
    QTest::addColumn<QList<double>>("expected"); // O5..O1; -1 = no such line (blank)
    // The values follow the default sort, newest number first. Only O2 (100) and O1 (120.5 + 30)
    // have lines in a document.
    QTest::newRow("loaded: lines in a document") << false << QList<double>{-1, -1, -1, 100, 150.5};
    // O4 gains 40 from its closed line, which is in no document; the rest stay as above.
    QTest::newRow("closed: lines with status 4") << true << QList<double>{-1, 40, -1, 100, 150.5};
}

// Checks that an order without counted lines has no total at all, which is not the same as a total
// of 0.
void TestOrderSearch::totalClosed()
{
    QFETCH(bool, byStatus);
    QFETCH(QList<double>, expected);
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    const Fixture f = makeOrders(*db);

    OrderSearchCriteria c = wide();
    c.computeClosed = true;
    c.byStatus = byStatus;
    QList<OrderListRow> rows = OrderSearch(*db).run(c);
    QCOMPARE(rows.size(), expected.size());
    for (int i = 0; i < rows.size(); ++i) {
        const auto &r = rows.at(i);
        // A negative expectation means "no value". In the other branch a missing total becomes -1
        // and so cannot equal an expected weight.
        if (expected.at(i) < 0)
            QVERIFY2(!r.totalClosed, qPrintable(f.names.value(r.header.orderKey)));
        else
            QCOMPARE(r.totalClosed.value_or(-1), expected.at(i));
    }

    // Summed only over the orders that pass the filter, and still per order.
    c.closing = Closing::Partial;
    rows = OrderSearch(*db).run(c);
    QVERIFY(!rows.isEmpty());
    // By loading only O2 is partial; by status O4 is too, but O2 has the lower number and so comes
    // last in both runs.
    QCOMPARE(rows.last().header.orderKey, f.keys[u"O2"_s]);
    // The filter chooses orders, not lines: O2 passes as a whole, yet its open line of 50 stays
    // out of the sum.
    QCOMPARE(rows.last().totalClosed.value_or(-1), 100.0);
}

void TestOrderSearch::byLoadingDocument()
{
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    const Fixture f = makeOrders(*db);
    OrderSearch search(*db);

    // O1 has lines in documents 10 and 11; asking for either should lead to it, and this takes the
    // second.
    QCOMPARE(search.orderOfLoadingDocument(11), f.keys[u"O1"_s]);
    QCOMPARE(search.orderOfLoadingDocument(12), f.keys[u"O2"_s]);
    QCOMPARE(search.orderOfLoadingDocument(99), std::nullopt);
    // -1 marks the lines in no document (and documents start at 1): no order holds document -1 or 0.
    QCOMPARE(search.orderOfLoadingDocument(-1), std::nullopt);
    QCOMPARE(search.orderOfLoadingDocument(0), std::nullopt);

    OrderSearchCriteria c = wide();
    // The criteria are passed along for the weight switch: with it off the row has no total, and
    // with it on the same order shows 150.5.
    auto row = search.orderRow(f.keys[u"O1"_s], c);
    QVERIFY(row);
    QCOMPARE(row->header.cstmrName, u"Alon Build"_s);
    QCOMPARE(row->header.siteAddrs, u"Herzl 5"_s);
    QVERIFY(!row->totalClosed);
    c.computeClosed = true;
    row = search.orderRow(f.keys[u"O1"_s], c);
    QCOMPARE(row->totalClosed.value_or(-1), 150.5);
    // An unknown order number gives an empty result, not a blank row.
    QVERIFY(!search.orderRow(999, c));
}

void TestOrderSearch::defaultsAndEmptyTable()
{
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    QVERIFY(OrderSearch(*db).run(OrderSearchCriteria::defaults(base::Clock::today())).isEmpty());

    // The defaults reach three months back to today, both days included.
    db::OrderRepository repo(*db);
    const QDate today = base::Clock::today();
    // Two dates on the bounds and two a day outside them, so a bound that is off by one day
    // changes the count.
    for (const QDate &d : {today.addMonths(-3).addDays(-1), today.addMonths(-3), today, today.addDays(1)}) {
        db::OrderHeader h;
        h.orderDate = d;
        h.cstmrKey = 1;
        repo.insert(h);
    }
    const auto rows = OrderSearch(*db).run(OrderSearchCriteria::defaults(today));
    QCOMPARE(rows.size(), 2);
    // Today's order was inserted after the one three months old, so it has the higher number and
    // comes first.
    QCOMPARE(rows.at(0).header.orderDate, today);
    QCOMPARE(rows.at(1).header.orderDate, today.addMonths(-3));
}

// Nothing here needs a window, so the test runs on a QCoreApplication and no display is required.
QTEST_GUILESS_MAIN(TestOrderSearch)
#include "test_order_search.moc"
