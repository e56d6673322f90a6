// A ticket scanned at a station on both engines: records read back from the tickets move their lines
// along their routes, and every refusal leaves the line and the scan log as they were.
#include "StationFixture.h"
#include "TestClock.h"
#include "TestDatabases.h"

#include "db/Maintenance.h"
#include "db/OrderRepository.h"
#include "db/Query.h"
#include "db/SchemaSetup.h"
#include "db/StationRepository.h"
#include "shapes/LineCodes.h"
#include "station/Scanner.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace stationtest;
using S = shapes::LineCodes::Status;

// initTestCase_data gives Qt Test a global table, so each test runs once per engine row, and a
// test with its own _data table runs for each pairing of the two. Every test that needs a database
// makes its own scratch one and calls createMain, or an older layout, before the fixture writes
// orders, lines and users. No test can therefore count on rows left by another.
class TestScanner : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase_data() { testing::addEngineRows(); }
    void parse_data();
    void parse();
    void routesFromTickets();
    void refusals_data();
    void refusals();
    void groupTicket();
    void partialCounts();
    void typedKeys();
    void neverBackward();
    void progressBoard();
    void upgradeAddsTables();
    void reduceMovesScans();

private:
    // No test uses this member by name. It lives as long as the test object, and scan times are
    // compared for equality with testing::fixedNow(), which a running clock would break.
    testing::FixedClock m_clock;
};

namespace {

// One place for the scanner's settings, so that all tests here scan with the same B500B and
// default mandrel diameters.
station::Scanner scannerOf(db::Database &db)
{
    return station::Scanner(db, u"B500B"_s, shapes::MandrelDiameters());
}

// Reads the line again from the database, so it shows what a scan stored and not what it reported.
// The result is dereferenced unchecked: the line must exist, and refusals() tests for that first.
int statusOf(db::Database &db, qint64 line)
{
    return db::OrderRepository(db).line(line)->cFlag;
}

// Counts the log over all lines, so a row written for the wrong line shows up as well.
qint64 scans(db::Database &db)
{
    return db::StationRepository(db).scanCount();
}

} // namespace

void TestScanner::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("count");
    QTest::addColumn<qint64>("order");
    QTest::addColumn<qint64>("line");
    // The kinds go through the table as int, and parse() casts the result the same way before
    // comparing.
    const int record = int(station::ScanText::Kind::Record), key = int(station::ScanText::Kind::LineKey),
              invalid = int(station::ScanText::Kind::Invalid);
    QTest::newRow("record") << u"BF2D@Hj@r1@"_s << record << 0 << qint64(0) << qint64(0);
    QTest::newRow("count and record") << u"12*BF2D@Hj@"_s << record << 12 << qint64(0) << qint64(0);
    // Blanks and the carriage return around the key must not spoil it.
    QTest::newRow("hash key") << u" #345 \r"_s << key << 0 << qint64(0) << qint64(345);
    QTest::newRow("count and hash key") << u"3 * #7"_s << key << 3 << qint64(0) << qint64(7);
    QTest::newRow("order and key") << u"12/345"_s << key << 0 << qint64(12) << qint64(345);
    QTest::newRow("words") << u"hello"_s << invalid << 0 << qint64(0) << qint64(0);
    // A digit further on is not enough: the number has to follow the hash directly.
    QTest::newRow("hash without digits") << u"#x1"_s << invalid << 0 << qint64(0) << qint64(0);
}

void TestScanner::parse()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(int, count);
    QFETCH(qint64, order);
    QFETCH(qint64, line);
    const auto s = station::ScanText::parse(text);
    QCOMPARE(int(s.kind), kind);
    QCOMPARE(s.count, count);
    QCOMPARE(s.orderNum, order);
    QCOMPARE(s.lineKey, line);
}

// The last argument of addLine chooses a bent bar. The straight line's route ends at the cut,
// while the bent one goes on to the bend, so the same cut scan leaves the two in different states.
// Records come in the order the lines were added, which is why index 0 is the straight bar and
// index 1 the bent one.
void TestScanner::routesFromTickets()
{
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    const qint64 order = makeOrder(*db);
    const qint64 straight = addLine(*db, order, false);
    const qint64 bent = addLine(*db, order, true);
    const qint64 user = addUser(*db, true);
    const QStringList records = ticketRecords(*db, order);
    QCOMPARE(records.size(), 2);
    auto scanner = scannerOf(*db);

    // With no count before the record, each scan takes the whole line.
    for (const QString &r : records)
        QVERIFY2(scanner.scan(u"cut"_s, user, r).accepted, qPrintable(r));
    QCOMPARE(statusOf(*db, straight), int(S::Ready));
    QCOMPARE(statusOf(*db, bent), int(S::Processing));

    // A straight bar has no bend on its route.
    const auto atBend = scanner.scan(u"bend"_s, user, records.at(0));
    QVERIFY(!atBend.accepted);
    QVERIFY2(atBend.message.contains(u"does not pass"_s), qPrintable(atBend.message));
    const auto bentDone = scanner.scan(u"bend"_s, user, records.at(1));
    QVERIFY2(bentDone.accepted, qPrintable(bentDone.message));
    QCOMPARE(statusOf(*db, bent), int(S::Ready));
    QCOMPARE(bentDone.customer, u"Shaked Build"_s);

    // Each scan logged once with its station, worker, time and count.
    const auto log = db::StationRepository(*db).scansOfLine(bent);
    // Only the two accepted scans of the bent line are here, oldest first; the refused bend scan
    // was of the other line.
    QCOMPARE(log.size(), 2);
    QCOMPARE(log.at(0).station, u"cut"_s);
    QCOMPARE(log.at(1).station, u"bend"_s);
    QCOMPARE(log.at(1).userKey, user);
    QCOMPARE(log.at(1).time, testing::fixedNow());
    // Neither addLine nor the ticket named a count, so this is the fixture's default amount, all
    // of it taken by one scan.
    QCOMPARE(log.at(1).count, 10);
    QCOMPARE(log.at(1).orderNum, order);
}

// One value for each way to arrange a scan. It passes through the data table as int and is cast
// back in the switch of refusals().
enum class Setup {
    None,
    ChangeLine,
    BadCheck,
    Repeat,
    Closed,
    InDocument,
    NoStation,
    Garbage,
    TooMany,
    NoLine
};

// The second column is a piece of the refusal message, matched without regard to case. A message
// may be reworded around it, but the piece itself has to stay, as it tells one reason for refusal
// from another.
void TestScanner::refusals_data()
{
    QTest::addColumn<int>("setup");
    QTest::addColumn<QString>("why");
    QTest::newRow("line changed after printing") << int(Setup::ChangeLine) << u"out of date"_s;
    QTest::newRow("bad check number") << int(Setup::BadCheck) << u"check"_s;
    QTest::newRow("repeat at the station") << int(Setup::Repeat) << u"Already scanned"_s;
    QTest::newRow("closed line") << int(Setup::Closed) << u"Closed"_s;
    QTest::newRow("line in a loading document") << int(Setup::InDocument) << u"loading document"_s;
    QTest::newRow("unknown station") << int(Setup::NoStation) << u"no station"_s;
    QTest::newRow("not a ticket") << int(Setup::Garbage) << u"Not a ticket"_s;
    QTest::newRow("more than the amount") << int(Setup::TooMany) << u"more than"_s;
    QTest::newRow("line deleted") << int(Setup::NoLine) << u"has no line"_s;
}

// Starts from a ticket that would be accepted at the cut, then the switch spoils one thing. Status
// and scan count are read after the switch, so what the arrangement itself changes or logs is part
// of the "before" values, and a difference later can only come from the refused scan.
void TestScanner::refusals()
{
    QFETCH(int, setup);
    QFETCH(QString, why);
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    const qint64 order = makeOrder(*db);
    const qint64 line = addLine(*db, order, true);
    const qint64 user = addUser(*db, true);
    // Taken before the switch, so a case that alters the line leaves this text describing the line
    // as it was.
    QString text = ticketRecords(*db, order).value(0);
    QString station = u"cut"_s;
    db::OrderRepository orders(*db);
    auto scanner = scannerOf(*db);
    // A copy: the cases below change the stored line only through updateLine.
    auto l = *orders.line(line);
    switch (Setup(setup)) {
    case Setup::None:
        break;
    case Setup::ChangeLine:
        // The ticket was made for 10 pieces, so the stored line no longer matches it.
        l.amount = 12;
        QVERIFY(orders.updateLine(l));
        break;
    case Setup::BadCheck: {
        // The last field is the check number: one more is wrong.
        const qsizetype c = text.lastIndexOf(u"@C"_s);
        // The text ends in "@C", the digits and a closing "@". Skipping 2 characters from c and
        // leaving out 3 in all keeps just the digits: for "@C80@" the length from c is 5, so 2
        // characters are read, "80".
        const int check = text.mid(c + 2, text.size() - c - 3).toInt();
        // 80 becomes 81, while 96 wraps round to 65, so the number stays within 65 to 96 and is
        // wrong only for this record.
        text = text.left(c + 2) + QString::number(check == 96 ? 65 : check + 1) + u'@';
        break;
    }
    case Setup::Repeat:
        // This scan takes all 10 pieces, so the one under test finds none left at the station.
        QVERIFY(scanner.scan(station, user, text).accepted);
        break;
    case Setup::Closed:
        l.cFlag = S::Closed;
        QVERIFY(orders.updateLine(l));
        break;
    case Setup::InDocument:
        // The key on the line is enough to refuse it; the test makes no document to go with it.
        l.wKey = 5;
        QVERIFY(orders.updateLine(l));
        break;
    case Setup::NoStation:
        station = u"weld"_s;
        break;
    case Setup::Garbage:
        text = u"hello"_s;
        break;
    case Setup::TooMany:
        // A typed key in place of the record, with one piece more than the line's 10.
        text = u"11*#"_s + QString::number(line);
        break;
    case Setup::NoLine:
        // The order stays, so the ticket still leads to an order, only without the line.
        QVERIFY(orders.removeLine(line));
        break;
    }
    // The deleted line has no status to read, and -1 stands for it both before and after the scan.
    const int statusBefore = orders.line(line) ? statusOf(*db, line) : -1;
    const qint64 scansBefore = scans(*db);
    const auto outcome = scanner.scan(station, user, text);
    QVERIFY(!outcome.accepted);
    QVERIFY2(outcome.message.contains(why, Qt::CaseInsensitive), qPrintable(outcome.message));
    QCOMPARE(scans(*db), scansBefore);
    QCOMPARE(orders.line(line) ? statusOf(*db, line) : -1, statusBefore);
}

// With true as its last argument ticketRecords gives one record for each group of like lines. The
// two bent lines differ only in amount and share a record, while the straight line has its own.
// One scan of a group moves every line in it and logs a row for each.
void TestScanner::groupTicket()
{
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    const qint64 order = makeOrder(*db);
    const qint64 other = addLine(*db, order, false, 4);
    const qint64 a = addLine(*db, order, true, 3);
    const qint64 b = addLine(*db, order, true, 5);
    const qint64 user = addUser(*db, true);
    const QStringList groups = ticketRecords(*db, order, true);
    QCOMPARE(groups.size(), 2);
    QVERIFY(groups.at(1).contains(u"@pG2@"_s));
    // The amounts of a and b together, 3 + 5.
    QVERIFY(groups.at(1).contains(u"@n8@"_s));
    auto scanner = scannerOf(*db);

    const auto cut = scanner.scan(u"cut"_s, user, groups.at(1));
    QVERIFY2(cut.accepted, qPrintable(cut.message));
    QCOMPARE(cut.lines, (QList<qint64>{a, b}));
    QCOMPARE(statusOf(*db, a), int(S::Processing));
    QCOMPARE(statusOf(*db, b), int(S::Processing));
    // The line outside the group must not move with it.
    QCOMPARE(statusOf(*db, other), int(S::New));
    QVERIFY(scanner.scan(u"bend"_s, user, groups.at(1)).accepted);
    QCOMPARE(statusOf(*db, a), int(S::Ready));
    QCOMPARE(statusOf(*db, b), int(S::Ready));
    QVERIFY(!scanner.scan(u"bend"_s, user, groups.at(1)).accepted);
    // Two lines at two stations make 4 rows; the refused repeat added none.
    QCOMPARE(scans(*db), 4);

    // One of the group changed: the printed group is no longer there.
    db::OrderRepository orders(*db);
    auto l = *orders.line(a);
    // The group now holds 4 + 5 = 9 pieces, but the ticket says 8. Both lines were also cut
    // already, so the message is checked to make sure that the outdated ticket is the reason
    // given.
    l.amount = 4;
    QVERIFY(orders.updateLine(l));
    const auto stale = scanner.scan(u"cut"_s, user, groups.at(1));
    QVERIFY(!stale.accepted);
    QVERIFY2(stale.message.contains(u"out of date"_s), qPrintable(stale.message));
}

// Counts add up by line and station until they reach the line's amount. What is done at the last
// station of the route decides between ReadyPartial and Ready; an earlier station only brings the
// line to Processing.
void TestScanner::partialCounts()
{
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    const qint64 order = makeOrder(*db);
    const qint64 straight = addLine(*db, order, false, 20);
    const qint64 bent = addLine(*db, order, true, 20);
    const qint64 user = addUser(*db, true);
    const QStringList records = ticketRecords(*db, order);
    auto scanner = scannerOf(*db);

    QVERIFY(scanner.scan(u"cut"_s, user, u"12*"_s + records.at(0)).accepted);
    QCOMPARE(statusOf(*db, straight), int(S::ReadyPartial));
    // countedAtStation is the running total after this scan, 12 + 8 = 20, not the 8 of the scan
    // alone.
    QCOMPARE(scanner.scan(u"cut"_s, user, u"8*"_s + records.at(0)).countedAtStation, 20);
    QCOMPARE(statusOf(*db, straight), int(S::Ready));
    // All 20 are counted, so even one more is refused.
    QVERIFY(!scanner.scan(u"cut"_s, user, u"1*"_s + records.at(0)).accepted);

    // Bent: part cut is still Processing; bent in two parts, Ready partial then Ready.
    QVERIFY(scanner.scan(u"cut"_s, user, u"5*"_s + records.at(1)).accepted);
    QCOMPARE(statusOf(*db, bent), int(S::Processing));
    QVERIFY(scanner.scan(u"bend"_s, user, u"5*"_s + records.at(1)).accepted);
    QCOMPARE(statusOf(*db, bent), int(S::ReadyPartial));
    // Without a count: the rest of the line.
    const auto rest = scanner.scan(u"bend"_s, user, records.at(1));
    QVERIFY2(rest.accepted, qPrintable(rest.message));
    // counted is what this scan took: 20 less the 5 bent before. The cut count does not limit it,
    // though only 5 pieces were logged there.
    QCOMPARE(rest.counted, 15);
    QCOMPARE(statusOf(*db, bent), int(S::Ready));
    // Finishing the line at the bend adds no cut scans to make up the difference.
    QCOMPARE(db::StationRepository(*db).countedAt(bent, u"cut"_s), 5);
}

// A typed "#line" needs no order, while "order/line" is accepted only if the line belongs to that
// order.
void TestScanner::typedKeys()
{
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    const qint64 order = makeOrder(*db);
    // A real order without this line, so the refusal below comes from the mismatch and not from an
    // unknown order.
    const qint64 other = makeOrder(*db);
    const qint64 line = addLine(*db, order, true);
    const qint64 user = addUser(*db, true);
    auto scanner = scannerOf(*db);

    QVERIFY(scanner.scan(u"cut"_s, user, u"#"_s + QString::number(line)).accepted);
    QCOMPARE(statusOf(*db, line), int(S::Processing));
    // The line of another order is not this one.
    QVERIFY(!scanner.scan(u"bend"_s, user, u"%1/%2"_s.arg(other).arg(line)).accepted);
    // The same line with its own order passes, and the station name is found whatever its case.
    QVERIFY(scanner.scan(u"BEND"_s, user, u"%1/%2"_s.arg(order).arg(line)).accepted);
    QCOMPARE(statusOf(*db, line), int(S::Ready));
    QVERIFY(!scanner.scan(u"cut"_s, user, u"#999999"_s).accepted);

    QString why;
    QVERIFY(station::Scanner::userMayScan(*db, user, &why));
    // The right to scan is asked for apart from scan(). A user without it and a key that belongs
    // to no user are both turned down.
    QVERIFY(!station::Scanner::userMayScan(*db, addUser(*db, false), &why));
    QVERIFY(why.contains(u"may not"_s));
    QVERIFY(!station::Scanner::userMayScan(*db, 4242, &why));
}

// The bend is accepted with no cut logged before it, so the order of stations is not forced. A cut
// alone would mean Processing, but a scan may only raise the status, so the late one is logged and
// the line keeps its Ready.
void TestScanner::neverBackward()
{
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    const qint64 order = makeOrder(*db);
    const qint64 bent = addLine(*db, order, true);
    const qint64 user = addUser(*db, true);
    const QString record = ticketRecords(*db, order).value(0);
    auto scanner = scannerOf(*db);
    QVERIFY(scanner.scan(u"bend"_s, user, record).accepted);
    QCOMPARE(statusOf(*db, bent), int(S::Ready));
    // The cut is logged late, the line stays Ready.
    QVERIFY(scanner.scan(u"cut"_s, user, record).accepted);
    QCOMPARE(statusOf(*db, bent), int(S::Ready));
    QCOMPARE(scans(*db), 2);
}

// The expected weights are written out as pieces times 6 times 0.888 for a straight line and
// pieces times 0.888 for a bent one. For the first order that is 53.28 + 8.88 + 26.64 = 88.8 kg,
// split by the status of its lines.
void TestScanner::progressBoard()
{
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    // The last argument, 1 or 2, is what the third filter of progress() selects by further down.
    const qint64 first = makeOrder(*db, QDate(2027, 3, 1), 1);
    const qint64 straight = addLine(*db, first, false, 10); // 53.28 kg
    addLine(*db, first, true, 10);                          // 8.88 kg
    const qint64 closed = addLine(*db, first, false, 5);    // 26.64 kg
    const qint64 second = makeOrder(*db, QDate(2027, 4, 1), 2);
    addLine(*db, second, false, 1);
    const qint64 done = makeOrder(*db, QDate(2027, 3, 2), 1);
    const qint64 doneLine = addLine(*db, done, false, 1);
    const qint64 user = addUser(*db, true);
    db::OrderRepository orders(*db);
    // The first order keeps two open lines and stays on the board, with its closed line still in
    // the total. The other order has no line but this one and drops out.
    for (const qint64 key : {closed, doneLine}) {
        auto l = *orders.line(key);
        l.cFlag = S::Closed;
        QVERIFY(orders.updateLine(l));
    }
    auto scanner = scannerOf(*db);
    QVERIFY(scanner.scan(u"cut"_s, user, u"#"_s + QString::number(straight)).accepted);

    db::StationRepository repo(*db);
    const auto all = repo.progress({});
    QCOMPARE(all.size(), 2); // the order whose every line is Closed is not open
    const db::OrderProgress &p = all.at(0);
    QCOMPARE(p.orderKey, first);
    QCOMPARE(p.customer, u"Shaked Build"_s);
    QCOMPARE(p.site, u"Tower B"_s);
    QCOMPARE(p.kgTotal, 10 * 6 * 0.888 + 10 * 0.888 + 5 * 6 * 0.888);
    QCOMPARE(p.kgReady, 10 * 6 * 0.888);
    QCOMPARE(p.kgNew, 10 * 0.888);
    QCOMPARE(p.kgClosed, 5 * 6 * 0.888);
    // Qt compares doubles with a relative tolerance, which leaves no room at zero: this has to be
    // exactly 0.
    QCOMPARE(p.kgProcessing, 0.0);
    QCOMPARE(p.lastScan, testing::fixedNow());
    QCOMPARE(p.lastStation, u"cut"_s);
    // Nothing was scanned for the second order, which shows as an invalid time.
    QVERIFY(!all.at(1).lastScan.isValid());

    QCOMPARE(repo.progress({QDate(2027, 3, 15), {}, {}}).value(0).orderKey, second);
    // The order of 2 March also falls in this range, but it is closed, so only the first one is
    // left.
    QCOMPARE(repo.progress({{}, QDate(2027, 3, 15), {}}).size(), 1);
    QCOMPARE(repo.progress({{}, {}, qint64(2)}).value(0).orderKey, second);
    QCOMPARE(repo.progress({{}, {}, qint64(9)}).size(), 0);
}

// Starts from a layout without the station tables, checks that missingParts names them, and that
// upgrade both creates them and fills in the two stations.
void TestScanner::upgradeAddsTables()
{
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db, db::Layout::BeforeUpgrade);
    QVERIFY(!db->tableExists(u"Stations"_s));
    const QStringList missing = db::SchemaSetup::missingParts(*db);
    QVERIFY(missing.contains(u"table Stations"_s));
    QVERIFY(missing.contains(u"table ScanLog"_s));
    const auto result = db::SchemaSetup::upgrade(*db);
    QVERIFY(result.applied.contains(u"table ScanLog added"_s));
    QVERIFY(db::SchemaSetup::missingParts(*db).isEmpty());
    const auto stations = db::StationRepository(*db).stations();
    QCOMPARE(stations.size(), 2);
    // The key is taken from the row itself, so only the name, the position and the flag are really
    // compared.
    QCOMPARE(stations.at(0), (db::StationRow{stations.at(0).key, u"cut"_s, 1, true}));
    QCOMPARE(stations.at(1), (db::StationRow{stations.at(1).key, u"bend"_s, 2, false}));

    // The unique index holds the same pieces of a line at a station to one row.
    db::StationRepository repo(*db);
    repo.logScan({0, 1, 1, u"cut"_s, 1, testing::fixedNow(), 4, 4});
    // Only the fifth value differs from the row before, which does not make it another scan. The
    // insert has to throw and leave the first row alone in the log.
    QVERIFY_THROWS_EXCEPTION(db::DbError, repo.logScan({0, 1, 1, u"cut"_s, 2, testing::fixedNow(), 4, 4}));
    QCOMPARE(repo.scanCount(), 1);
}

// Of two orders with the same scans, only the one dated before the limit may move, and its scans
// have to leave the main database and arrive in the archive along with it.
void TestScanner::reduceMovesScans()
{
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    db::ConnectionOptions ao = scratch.archiveOptions();
    // Set on this copy only; reduce() below gets fresh options from the scratch database.
    ao.create = true;
    // On Postgres the archive is a schema, made here through the main connection before the
    // archive is opened.
    if (ao.engine == db::Engine::Postgres)
        db->execScript(u"CREATE SCHEMA IF NOT EXISTS \""_s + ao.schema + u'"');
    auto archive = db::Database::open(ao);
    // An archive made before the scans were kept: the reduction gives it the table.
    archive->execScript(db::Schema::createStatements(db::Schema::table(u"Order"_s), ao.engine).join(u";"_s));
    archive->execScript(
        db::Schema::createStatements(db::Schema::table(u"OrderItems"_s), ao.engine).join(u";"_s));
    QVERIFY(!archive->tableExists(u"ScanLog"_s));

    const qint64 old = makeOrder(*db, QDate(2026, 1, 5));
    const qint64 recent = makeOrder(*db, QDate(2028, 1, 5));
    const qint64 user = addUser(*db, true);
    auto scanner = scannerOf(*db);
    // Each order gets one bent line with a cut and a bend, so two scans per order.
    for (const qint64 order : {old, recent}) {
        const qint64 line = addLine(*db, order, true);
        QVERIFY(scanner.scan(u"cut"_s, user, u"#"_s + QString::number(line)).accepted);
        QVERIFY(scanner.scan(u"bend"_s, user, u"#"_s + QString::number(line)).accepted);
    }
    // The limit of 1 June 2026 lies between the two order dates, 5 January 2026 and 5 January
    // 2028.
    const auto r =
        db::Maintenance::reduce(*db, scratch.archiveOptions(), QDate(2026, 6, 1), true, QDate(2028, 2, 29));
    QCOMPARE(r.orders, 1);
    db::StationRepository mainScans(*db);
    QCOMPARE(mainScans.scansOfOrder(old).size(), 0);
    QCOMPARE(mainScans.scansOfOrder(recent).size(), 2);
    QVERIFY(archive->tableExists(u"ScanLog"_s));
    // Read through the connection opened before the reduction, so the rows must really be stored
    // in the archive. They keep their order, station and time.
    const auto moved = db::StationRepository(*archive).scansOfOrder(old);
    QCOMPARE(moved.size(), 2);
    QCOMPARE(moved.at(1).station, u"bend"_s);
    QCOMPARE(moved.at(1).time, testing::fixedNow());
}

// No widgets are used, so the tests run on a core application and need no display.
QTEST_GUILESS_MAIN(TestScanner)
#include "test_scanner.moc"
