// The transfer file between two installations, on both engines: export of a package range, the strict
// read, the import with the receiver's weights and package rules and the header's blank fields only;
// files that are not sound transfer files (damaged, cut short, plain, wrong key, extra objects, impossible
// values, mutated copies) are refused and change nothing.
#include "TestDatabases.h"

#include "base/CurrentUser.h"
#include "base/Settings.h"
#include "db/ItemRepository.h"
#include "db/OrderRepository.h"
#include "db/Query.h"
#include "db/SchemaSetup.h"
#include "db/SqlCipherDatabase.h"
#include "exchange/OrderExport.h"
#include "exchange/OrderImport.h"
#include "exchange/TransferFile.h"
#include "shapes/LineCodes.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <sqlcipher/sqlite3.h>

using namespace Qt::StringLiterals;
using exchange::TransferError;
using exchange::TransferFile;

namespace {

// The apostrophes and spaces are deliberate test data: a key pasted into an SQL statement without
// escaping would break on them.
const QString sharedKey = u"shared 'transfer' key"_s;

// The weight is given by the caller and not worked out here, so a test can send one that does not
// follow from length and amount. The last three fields hold sender values that must not reach the
// receiver: after an import roundTrip() expects cFlag 0, wKey -1 and the current user's number in
// place of 4, 9 and 7.
db::OrderLine line(qint64 order, int item, int shape, double length, double amount, double weight,
                   int package)
{
    db::OrderLine l;
    l.orderNum = order;
    l.itemKey = item;
    l.shapeNum = shape;
    l.length = length;
    l.amount = amount;
    l.weight = weight;
    l.diameter = item;
    l.shapeInfo = u"    12  0  0\r\n   200    0"_s;
    l.shapeType = u"ק"_s;
    l.itemType = u"מ"_s;
    l.packgNum = package;
    l.itemsMemo = u"קומה %1"_s.arg(package);
    l.multiShape = 1;
    l.cartColor = 3;
    l.itemCode = u"C-%1"_s.arg(item);
    l.cFlag = 4;
    l.wKey = 9;
    l.workerNum = 7;
    return l;
}

// The sender: items 12 (0.888) and 14 (1.208); one order with lines in packages 1, 3, 3 (a pile) and 5.
qint64 makeSender(db::Database &db)
{
    db::SchemaSetup::createMain(db);
    db::ItemRepository(db).insert({12, u"ברזל 12"_s, 0.888, 12, u"מ"_s});
    db::ItemRepository(db).insert({14, u"ברזל 14"_s, 1.208, 14, u"מ"_s});
    db::OrderRepository repo(db);
    db::OrderHeader h;
    h.orderDate = QDate(2026, 12, 13);
    h.cstmrKey = 5;
    h.cstmrName = u"אלון בנייה"_s;
    h.siteName = u"מגדל צפון"_s;
    h.siteAddrs = u"הרצל 10"_s;
    const qint64 order = repo.insert(h);
    // An ordinary bar weighs length × amount × the item's weight per metre: 6 × 10 × 0.888 =
    // 53.28. The stirrup below follows the same rule, 4 × 5 × 1.208 = 24.16.
    repo.insertLine(line(order, 12, 0, 6, 10, 53.28, 1));
    // A stirrup printed as a multiple stirrup: a code of the table set on the line, whatever the shape.
    db::OrderLine multi = line(order, 14, 0, 4, 5, 24.16, 3);
    multi.shapeType = u"חמ"_s;
    multi.multiShape = 3;
    repo.insertLine(multi);
    // The pile's weight does not follow the bar rule, which would give 8 × 2 × 1.208 = 19.328.
    // That gap lets roundTrip() tell a weight that was kept from one that was recalculated.
    db::OrderLine pile = line(order, 14, 666, 8, 2, 605.4075, 3);
    pile.shapeInfo = u"    25 14  0\r\n8 14 600\r\n1 2 3"_s;
    repo.insertLine(pile);
    // The highest package of the order. emptyRangeWritesNothing() relies on there being none from
    // 6 up.
    repo.insertLine(line(order, 12, 0, 2, 1, 1.776, 5));
    return order;
}

// The receiver: item 14 weighs 1.5 here, item 12 is missing; one order with one line in package 2.
qint64 makeReceiver(db::Database &db, bool blankHeader)
{
    db::SchemaSetup::createMain(db);
    db::ItemRepository(db).insert({14, u"ברזל 14"_s, 1.5, 14, u"מ"_s});
    db::OrderRepository repo(db);
    db::OrderHeader h;
    h.orderDate = QDate(2026, 12, 14);
    h.cstmrKey = 9;
    h.cstmrName = u"ספק"_s;
    // With blankHeader these four fields stay unset, which lets an import fill them from the file.
    // Otherwise their values differ from the sender's, so an overwrite would show.
    if (!blankHeader) {
        h.cstmrOrderNum = 777;
        h.siteNum = 2;
        h.siteName = u"אתר שלנו"_s;
        h.siteAddrs = u"כתובת שלנו"_s;
    }
    const qint64 order = repo.insert(h);
    db::OrderLine own = line(order, 14, 0, 1, 1, 1.5, 2);
    repo.insertLine(own);
    // The line was inserted directly, so the header's totals are brought up to date here. The
    // snapshots then start from an order whose header agrees with its lines.
    repo.RefreshOrderTotals(order);
    return order;
}

// The order number travels as text, and the import has to turn it into a number. Customer and site
// are separate entries; roundTrip() checks that the site name comes back without the customer's
// name joined to it.
exchange::TransferHeader senderHeader()
{
    return {u"Drusk Steel"_s, u"4512"_s, u"אלון בנייה"_s, u"מגדל צפון"_s, u"הרצל 10"_s};
}

// Everything an import may change, for "nothing changed" comparisons.
// Two installations: a sender with its order and a receiver with the order its lines go into.
struct Partners
{
    // Members are destroyed in reverse order, so the connections declared below go before the
    // scratch databases they belong to. Keep the scratch databases first.
    testing::ScratchDatabase s{testing::currentEngine()};
    testing::ScratchDatabase r{testing::currentEngine()};
    std::unique_ptr<db::Database> sender;
    std::unique_ptr<db::Database> receiver;
    qint64 from = 0;
    qint64 into = 0;

    // Kept apart from construction so that a test can run BW_REQUIRE_DB on both scratch databases
    // before anything connects to them.
    void open(bool blankHeader)
    {
        sender = s.open();
        receiver = r.open();
        from = makeSender(*sender);
        into = makeReceiver(*receiver, blankHeader);
    }
};

// The defaulted comparison covers the whole header, totals included, and the lines in their order.
// A changed field, an added line or two swapped lines therefore make two snapshots differ.
struct Snapshot
{
    std::optional<db::OrderHeader> header;
    QList<db::OrderLine> lines;
    bool operator==(const Snapshot &) const = default;
};

Snapshot snapshot(db::Database &db, qint64 order)
{
    db::OrderRepository repo(db);
    return {repo.find(order), repo.lines(order)};
}

// What the order form does: read, take the dialog's values from the header, import.
exchange::ImportResult importFile(db::Database &db, qint64 order, const QString &path, const QString &key,
                                  exchange::PackageRules rules = {})
{
    // Nothing is written to the order until the whole file has been read and its header parsed. A
    // header that cannot be parsed is turned into a TransferError, so the tests need to catch just
    // one type for a refusal, whichever step made it.
    const auto content = TransferFile::read(path, key);
    const auto header = exchange::OrderImport::headerFromLines(content.headerLines);
    if (!header)
        throw TransferError(u"short header"_s);
    return exchange::OrderImport::run(db, order, content, *header, rules);
}

// Changes the file through SQLCipher with its own key, so it still decrypts afterwards. A refusal
// must then come from checks on the tables and values, not from a failed decryption. A script may
// hold several statements, as the "no table" case does.
void addToFile(const QString &path, const QString &key, const QString &sql)
{
    db::ConnectionOptions o;
    o.filePath = path;
    o.password = key;
    db::SqlCipherDatabase file(o);
    file.execScript(sql);
}

// A plain (unencrypted) SQLite file with the right table.
void writePlainSqlite(const QString &path)
{
    sqlite3 *h = nullptr;
    QVERIFY(sqlite3_open(QFile::encodeName(path).constData(), &h) == SQLITE_OK);
    sqlite3_exec(h, "CREATE TABLE OrderItems (OrderNum INTEGER); INSERT INTO OrderItems VALUES (1)", nullptr,
                 nullptr, nullptr);
    sqlite3_close(h);
}

} // namespace

// initTestCase() signs in user 4 once, before the tests run. The import stamps that number on the
// lines it adds, and roundTrip() checks for it.
class TestTransferFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase_data() { testing::addEngineRows(); }
    void initTestCase() { base::CurrentUser::set(4, u"Tester"_s, QString()); }
    void namesAndKey();
    void roundTrip();
    void headerKeptWhereFilled();
    void packageRules_data();
    void packageRules();
    void nonNumericOrderNumberChangesNothing();
    void emptyRangeWritesNothing();
    void refusedFiles_data();
    void refusedFiles();
    void mutatedCopiesChangeNothing();
};

void TestTransferFile::namesAndKey()
{
    // The name is day and month, then hour and minute, each padded to two digits; seconds are
    // dropped. 13 December 19:45:31 gives 1312_1945, and 4 March 07:05 gives 0403_0705.
    QCOMPARE(TransferFile::fileName(QDateTime(QDate(2026, 12, 13), QTime(19, 45, 31))), u"bw1312_1945.ndb"_s);
    QCOMPARE(TransferFile::fileName(QDateTime(QDate(2026, 3, 4), QTime(7, 5))), u"bw0403_0705.ndb"_s);

    // A second file in the same minute gets its own name; nothing is overwritten.
    QTemporaryDir dir;
    const QDateTime at(QDate(2026, 12, 13), QTime(19, 45));
    // pathFor() only proposes a path. With NextFreeName, write() may settle on another one and
    // returns the path it really used, so callers have to go on with the returned value.
    const QString proposed = TransferFile::pathFor(dir.path(), at);
    QList<db::OrderLine> lines{line(0, 12, 0, 1, 1, 1, 1)};
    const QString first =
        TransferFile::write(proposed, sharedKey, senderHeader(), lines, base::Placement::NextFreeName);
    QCOMPARE(QFileInfo(first).fileName(), u"bw1312_1945.ndb"_s);
    const QString second =
        TransferFile::write(proposed, sharedKey, senderHeader(), lines, base::Placement::NextFreeName);
    QCOMPARE(QFileInfo(second).fileName(), u"bw1312_1945_2.ndb"_s);
    QVERIFY(QFile::remove(second));
    // Read inside a lambda so that this handle is closed again before the next write to the same
    // path.
    const QByteArray before = [&] {
        QFile f(first);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    // Without a placement argument an existing file is an error and not a reason to pick another
    // name. The comparison below shows that the refused write left the old bytes alone.
    QVERIFY_THROWS_EXCEPTION(TransferError, TransferFile::write(first, sharedKey, senderHeader(), lines));
    QFile f(first);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
    // Hidden files are listed as well, so a temporary file left behind by the refused write would
    // be noticed. The second file was removed above, which leaves one name.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"bw1312_1945.ndb"_s});

    // Both partners set the same TransferPassword over their own DatabasePassword.
    const auto a =
        base::Settings::fromText(u"DatabasePassword=alpha\nTransferPassword=%1\n"_s.arg(sharedKey));
    const auto b = base::Settings::fromText(u"DatabasePassword=beta\nTransferPassword=%1\n"_s.arg(sharedKey));
    QCOMPARE(TransferFile::password(a), sharedKey);
    QCOMPARE(TransferFile::password(b), sharedKey);
    QCOMPARE(TransferFile::password(base::Settings::fromText(u"DatabasePassword=alpha\n"_s)), u"alpha"_s);
    // PostgreSQL has no DatabasePassword of its own to fall back on.
    QCOMPARE(
        TransferFile::password(base::Settings::fromText(u"DatabasePassword=alpha\n"_s), db::Engine::Postgres),
        QString());
    QCOMPARE(TransferFile::password(b, db::Engine::Postgres), sharedKey);
}

void TestTransferFile::roundTrip()
{
    Partners p;
    BW_REQUIRE_DB(p.s);
    BW_REQUIRE_DB(p.r);
    p.open(true);
    auto &sender = p.sender;
    auto &receiver = p.receiver;
    const qint64 from = p.from, into = p.into;

    QTemporaryDir dir;
    const QString path = dir.filePath(u"bw1312_1945.ndb"_s);
    // Both ends of the package range are included: 3 to 3 takes the stirrup and the pile. The
    // result is the number of lines written, without the header record.
    QCOMPARE(exchange::exportOrder(*sender, from, senderHeader(), 3, 3, path, sharedKey), 2);
    QVERIFY(!db::SqlCipherDatabase::hasPlainSqliteHeader(path));

    const auto content = TransferFile::read(path, sharedKey);
    QCOMPARE(content.headerLines, senderHeader().lines());
    QCOMPARE(content.lines.size(), 2);
    const auto sent = db::OrderRepository(*sender).lines(from);
    for (int i = 0; i < 2; ++i) {
        const auto &got = content.lines.at(i);
        // The sender's first line is in package 1, outside the exported range, so line i of the
        // file is line i + 1 of the order.
        const auto &was = sent.at(i + 1);
        QCOMPARE(got.itemKey, was.itemKey);
        QCOMPARE(got.length, was.length);
        QCOMPARE(got.amount, was.amount);
        QCOMPARE(got.shapeNum, was.shapeNum);
        QCOMPARE(got.diameter, was.diameter);
        QCOMPARE(got.shapeInfo, was.shapeInfo);
        QCOMPARE(got.weight, was.weight);
        QCOMPARE(got.packgNum, 3);
        QCOMPARE(got.itemsMemo, was.itemsMemo);
        QCOMPARE(got.itemType, was.itemType);
        QCOMPARE(got.cartColor, was.cartColor);
        QCOMPARE(got.itemCode, was.itemCode);
    }
    // A code of the table stays as sent; one that is not (the sender's "ק") follows the shape text.
    QCOMPARE(content.lines.at(0).shapeType, u"חמ"_s);
    QCOMPARE(content.lines.at(0).multiShape, 3);
    QVERIFY(content.lines.at(1).shapeType != u"ק"_s);
    QVERIFY(shapes::LineCodes::processingIndex(content.lines.at(1).shapeType) >= 0);

    // A code of the table stays as sent; one that is not (the sender's "ק") follows the shape text.
    QCOMPARE(content.lines.at(0).shapeType, u"חמ"_s);
    QCOMPARE(content.lines.at(0).multiShape, 3);
    QVERIFY(content.lines.at(1).shapeType != u"ק"_s);
    QVERIFY(shapes::LineCodes::processingIndex(content.lines.at(1).shapeType) >= 0);

    const auto header = exchange::OrderImport::headerFromLines(content.headerLines);
    QVERIFY(header);
    // The sender's site name on its own, not joined to the customer's name.
    QCOMPARE(header->siteName, u"מגדל צפון"_s);
    const auto result = exchange::OrderImport::run(*receiver, into, content, *header, {});
    QCOMPARE(result.linesAdded, 2);
    QVERIFY(result.missingItems.isEmpty());
    // The import has to finish its own transaction; one left open would keep the new lines
    // uncommitted on this connection.
    QVERIFY(!receiver->inTransaction());

    db::OrderRepository repo(*receiver);
    const auto lines = repo.lines(into);
    QCOMPARE(lines.size(), 3);
    // The receiver's weight per metre; the pile keeps the weight it was sent with.
    QCOMPARE(lines.at(1).weight, 4 * 5 * 1.5);
    QCOMPARE(lines.at(2).weight, 605.4075);
    for (int i = 1; i < 3; ++i) {
        const auto &l = lines.at(i);
        QCOMPARE(l.orderNum, into);
        QCOMPARE(l.packgNum, 0); // the receiver's rule (no automatic packages), not the sender's 3
        QCOMPARE(l.cFlag, 0);
        QCOMPARE(l.wKey, qint64(-1));
        QCOMPARE(l.workerNum, 4);
        QCOMPARE(l.cartColor, 3);
        QCOMPARE(l.itemCode, u"C-14"_s);
        // New lines get keys above the existing one, so they sort after the receiver's own line
        // and the positions used in these checks hold.
        QVERIFY(l.ordrItemsKey > lines.at(0).ordrItemsKey);
    }
    // Blank header fields took the sender's: the site's name whole.
    const auto h = repo.find(into);
    QCOMPARE(h->cstmrOrderNum, qint64(4512));
    // The transfer header has no site number, so this field stays 0 even though the site's name
    // and address were filled in.
    QCOMPARE(h->siteNum, 0);
    QCOMPARE(h->siteName, u"מגדל צפון"_s);
    QCOMPARE(h->siteAddrs, u"הרצל 10"_s);
    // The total is taken over the whole order, the receiver's own 1.5 kg line as well as the two
    // new ones, and then rounded.
    QCOMPARE(h->totalWeight, db::OrderRepository::roundedTotal(1.5 + 30 + 605.4075));

    // A receiver without the sender's item 12: the line keeps the sent weight and is reported.
    const QString all = dir.filePath(u"all.ndb"_s);
    QCOMPARE(exchange::exportOrder(*sender, from, senderHeader(), 0, 999, all, sharedKey), 4);
    const auto r2 = importFile(*receiver, into, all, sharedKey);
    // missingItems holds positions in the file counted from 1, here the lines of packages 1 and 5.
    // The keys run parallel to them and are not merged, so item 12 appears twice.
    QCOMPARE(r2.missingItems, (QList<int>{1, 4}));
    QCOMPARE(r2.missingItemKeys, (QList<int>{12, 12}));
    QVERIFY(exchange::OrderImport::missingItemsText(r2).contains(u"12"_s));
    // The order already had three lines, so index 3 is the first line of this second import. Its
    // weight is the sent 53.28, since the receiver has no weight per metre for item 12.
    QCOMPARE(repo.lines(into).at(3).weight, 53.28);
}

void TestTransferFile::headerKeptWhereFilled()
{
    Partners p;
    BW_REQUIRE_DB(p.s);
    BW_REQUIRE_DB(p.r);
    // The receiver's header is filled this time. The file offers 4512 and other site details, and
    // none of them may replace what is there.
    p.open(false);
    auto &sender = p.sender;
    auto &receiver = p.receiver;
    const qint64 from = p.from, into = p.into;
    QTemporaryDir dir;
    const QString path = dir.filePath(u"bw.ndb"_s);
    exchange::exportOrder(*sender, from, senderHeader(), 0, 999, path, sharedKey);
    const auto before = db::OrderRepository(*receiver).find(into);
    importFile(*receiver, into, path, sharedKey);
    const auto after = db::OrderRepository(*receiver).find(into);
    QCOMPARE(after->cstmrOrderNum, qint64(777));
    QCOMPARE(after->siteNum, 2);
    QCOMPARE(after->siteName, before->siteName);
    QCOMPARE(after->siteAddrs, before->siteAddrs);
}

void TestTransferFile::packageRules_data()
{
    QTest::addColumn<bool>("packAuto");
    QTest::addColumn<bool>("addOne");
    QTest::addColumn<QList<int>>("packages");
    // Four values, one for each line of the sender's order, in file order. The sender's own
    // packages 1, 3, 3 and 5 appear in none of the rows.
    QTest::newRow("none") << false << false << QList<int>{0, 0, 0, 0};
    // The order's current package (the receiver's largest, 2) for every line.
    QTest::newRow("current") << true << false << QList<int>{2, 2, 2, 2};
    // A new package for each appended line, as the item form does for each new line.
    QTest::newRow("add one") << true << true << QList<int>{3, 4, 5, 6};
}

void TestTransferFile::packageRules()
{
    const db::Engine engine = testing::currentEngine();
    QFETCH(bool, packAuto);
    QFETCH(bool, addOne);
    QFETCH(QList<int>, packages);
    testing::ScratchDatabase s(engine);
    testing::ScratchDatabase r(engine);
    BW_REQUIRE_DB(s);
    BW_REQUIRE_DB(r);
    auto sender = s.open();
    auto receiver = r.open();
    const qint64 from = makeSender(*sender);
    const qint64 into = makeReceiver(*receiver, true);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"bw.ndb"_s);
    exchange::exportOrder(*sender, from, senderHeader(), 0, 999, path, sharedKey);
    importFile(*receiver, into, path, sharedKey, {packAuto, addOne});
    QList<int> got;
    // Skips the receiver's own line, which stays in package 2 and is the starting point for the
    // numbering of the other two rows.
    for (const auto &l : db::OrderRepository(*receiver).lines(into).mid(1))
        got << l.packgNum;
    QCOMPARE(got, packages);
}

void TestTransferFile::nonNumericOrderNumberChangesNothing()
{
    Partners p;
    BW_REQUIRE_DB(p.s);
    BW_REQUIRE_DB(p.r);
    p.open(true);
    auto &sender = p.sender;
    auto &receiver = p.receiver;
    const qint64 from = p.from, into = p.into;
    QTemporaryDir dir;
    const QString path = dir.filePath(u"bw.ndb"_s);
    auto header = senderHeader();
    // The export takes the order number as plain text and does not object. The receiver's field is
    // blank, so the import needs the value, cannot make a number of it and must refuse the whole
    // file rather than leave the field empty.
    header.orderNum = u"45/12א"_s;
    exchange::exportOrder(*sender, from, header, 0, 999, path, sharedKey);
    const Snapshot before = snapshot(*receiver, into);
    QVERIFY_THROWS_EXCEPTION(TransferError, importFile(*receiver, into, path, sharedKey));
    // The refusal has to close the transaction as well as undo it; otherwise later work on this
    // connection would run inside the failed import.
    QVERIFY(!receiver->inTransaction());
    QVERIFY(snapshot(*receiver, into) == before);
}

void TestTransferFile::emptyRangeWritesNothing()
{
    testing::ScratchDatabase s(testing::currentEngine());
    BW_REQUIRE_DB(s);
    auto sender = s.open();
    const qint64 from = makeSender(*sender);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"bw.ndb"_s);
    // The sender's highest package is 5, so nothing matches. The export reports 0 and must not
    // leave even an empty or hidden file, which the next check looks for.
    QCOMPARE(exchange::exportOrder(*sender, from, senderHeader(), 6, 999, path, sharedKey), 0);
    QVERIFY(QDir(dir.path()).isEmpty(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot));
}

void TestTransferFile::refusedFiles_data()
{
    QTest::addColumn<QString>("damage");
    // The text is both the row's name and the key for the branches in refusedFiles(). A row
    // without a matching branch leaves the exported file sound, so the import succeeds and the
    // test fails with "not refused".
    QTest::addColumn<QString>("reason"); // a part of the message; empty: any refusal
    for (const char *d : {"empty", "plaintext", "plain sqlite", "wrong password", "truncated", "flipped page",
                          "extra table", "view", "trigger", "no table", "other columns", "text in amount",
                          "infinite length", "huge shape text", "colour out of range"})
        QTest::newRow(d) << QString::fromLatin1(d) << QString();
    // Values no order line holds, sound as the file is: nothing of them is taken.
    QTest::newRow("negative pile weight")
        << u"negative pile weight"_s << u"Line 3 of the transfer file weighs"_s;
    QTest::newRow("negative weight of a missing item")
        << u"negative weight of a missing item"_s << u"Line 1 of the transfer file weighs"_s;
    QTest::newRow("absurd pile weight") << u"absurd pile weight"_s << u"weighs 999999999 kg"_s;
    QTest::newRow("bar longer than any")
        << u"bar longer than any"_s << u"is 150 m long; a line's length is from 0 to 100 m"_s;
    QTest::newRow("negative amount") << u"negative amount"_s << QString();
    QTest::newRow("absurd amount") << u"absurd amount"_s
                                   << u"has the amount 5000000; a line's amount is from 0 to 1000000"_s;
    // Length and amount are inside their own limits of 100 m and 1,000,000, but together they give
    // 99 × 900,000 × 1.5 = 133,650,000 kg. The check therefore has to run on the weight
    // recalculated for this receiver, not on the harmless 1 kg in the file.
    QTest::newRow("absurd weight by this catalogue")
        << u"absurd weight by this catalogue"_s << u"Line 2 of the transfer file would weigh"_s;
    QTest::newRow("header only") << u"header only"_s << u"no order lines"_s;
}

void TestTransferFile::refusedFiles()
{
    QFETCH(QString, damage);
    QFETCH(QString, reason);
    Partners p;
    BW_REQUIRE_DB(p.s);
    BW_REQUIRE_DB(p.r);
    p.open(true);
    auto &sender = p.sender;
    auto &receiver = p.receiver;
    const qint64 from = p.from, into = p.into;
    QTemporaryDir dir;
    const QString path = dir.filePath(u"bw1312_1945.ndb"_s);
    QString key = sharedKey;
    // Exports the whole order: the header as record 1 and the four lines as records 2 to 5. The
    // rowid conditions further down depend on this layout.
    auto real = [&] { exchange::exportOrder(*sender, from, senderHeader(), 0, 999, path, sharedKey); };
    // Changes raw bytes without going through SQLCipher, so the damage is to the encrypted pages
    // themselves. The file is emptied before writing because a shorter result would otherwise keep
    // the tail of the old one.
    auto rewrite = [&](const std::function<void(QByteArray &)> &change) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QByteArray b = f.readAll();
        change(b);
        f.resize(0);
        f.write(b);
    };

    if (damage == u"empty") {
        QFile(path).open(QIODevice::WriteOnly);
    } else if (damage == u"plaintext") {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("OrderNum;ItemKey\n1;12\n");
    } else if (damage == u"plain sqlite") {
        writePlainSqlite(path);
    } else {
        // The remaining cases start from a sound export. "wrong password" leaves the file as it is
        // and changes just the key used for reading. In SQLite 1e999 becomes infinity, and
        // hex(zeroblob(100000)) makes a text of 200,000 characters.
        real();
        if (damage == u"wrong password")
            key = u"their own DatabasePassword"_s;
        else if (damage == u"truncated")
            rewrite([](QByteArray &b) { b.truncate(b.size() / 2 + 100); });
        else if (damage == u"flipped page")
            rewrite([](QByteArray &b) { b[b.size() - 2000] = char(b[b.size() - 2000] ^ 0x40); });
        else if (damage == u"extra table")
            addToFile(path, key, u"CREATE TABLE Extra (x INTEGER)"_s);
        else if (damage == u"view")
            addToFile(path, key, u"CREATE VIEW V AS SELECT * FROM OrderItems"_s);
        else if (damage == u"trigger")
            addToFile(path, key,
                      u"CREATE TRIGGER T AFTER INSERT ON OrderItems BEGIN DELETE FROM OrderItems; END"_s);
        else if (damage == u"no table")
            addToFile(path, key, u"DROP TABLE OrderItems; CREATE TABLE Other (x INTEGER)"_s);
        else if (damage == u"other columns")
            addToFile(path, key, u"ALTER TABLE OrderItems ADD COLUMN Price DOUBLE"_s);
        else if (damage == u"text in amount")
            addToFile(path, key, u"UPDATE OrderItems SET Amount = 'ten' WHERE rowid = 3"_s);
        else if (damage == u"infinite length")
            addToFile(path, key, u"UPDATE OrderItems SET \"Length\" = 1e999 WHERE rowid = 2"_s);
        else if (damage == u"huge shape text")
            addToFile(path, key,
                      u"UPDATE OrderItems SET ShapeInfo = hex(zeroblob(100000)) WHERE rowid = 2"_s);
        else if (damage == u"colour out of range")
            addToFile(path, key, u"UPDATE OrderItems SET CartColor = 12 WHERE rowid = 2"_s);
        // Record 4 is the pile (item 14, which the receiver has), records 2 and 5 are of item 12, which
        // it lacks: both keep the weight they were sent with.
        else if (damage == u"negative pile weight")
            addToFile(path, key, u"UPDATE OrderItems SET Weight = -5000 WHERE rowid = 4"_s);
        else if (damage == u"negative weight of a missing item")
            addToFile(path, key, u"UPDATE OrderItems SET Weight = -500 WHERE rowid = 2"_s);
        else if (damage == u"absurd pile weight")
            addToFile(path, key, u"UPDATE OrderItems SET Weight = 999999999 WHERE rowid = 4"_s);
        else if (damage == u"bar longer than any")
            addToFile(path, key, u"UPDATE OrderItems SET \"Length\" = 150 WHERE rowid = 3"_s);
        else if (damage == u"negative amount")
            addToFile(path, key, u"UPDATE OrderItems SET Amount = -3 WHERE rowid = 3"_s);
        else if (damage == u"absurd amount")
            addToFile(path, key, u"UPDATE OrderItems SET Amount = 5000000 WHERE rowid = 5"_s);
        // Each value within its bound, the weight this catalogue gives them is not: 99 m × 900,000 × 1.5.
        else if (damage == u"absurd weight by this catalogue")
            addToFile(
                path, key,
                u"UPDATE OrderItems SET \"Length\" = 99, Amount = 900000, Weight = 1 WHERE rowid = 3"_s);
        else if (damage == u"header only")
            addToFile(path, key, u"DELETE FROM OrderItems WHERE rowid > 1"_s);
    }
    const Snapshot before = snapshot(*receiver, into);
    // Only a TransferError counts as a refusal; any other exception leaves the test and fails it.
    // Rows with an empty reason accept any message, since contains() is true for an empty string.
    try {
        importFile(*receiver, into, path, key);
        QFAIL("not refused");
    } catch (const TransferError &e) {
        QVERIFY2(e.message().contains(reason), qPrintable(e.message()));
    }
    QVERIFY(!receiver->inTransaction());
    // Some of these files fail while being read and others only once the receiver's catalogue is
    // consulted. In both cases the order must equal the snapshot taken just before.
    QVERIFY(snapshot(*receiver, into) == before);
}

void TestTransferFile::mutatedCopiesChangeNothing()
{
    Partners p;
    BW_REQUIRE_DB(p.s);
    BW_REQUIRE_DB(p.r);
    p.open(true);
    auto &sender = p.sender;
    auto &receiver = p.receiver;
    const qint64 from = p.from, into = p.into;
    QTemporaryDir dir;
    const QString original = dir.filePath(u"original.ndb"_s);
    exchange::exportOrder(*sender, from, senderHeader(), 0, 999, original, sharedKey);
    QFile f(original);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The decoded content of the undamaged file, used as the reference for mutated copies that can
    // still be read.
    const auto good = TransferFile::read(original, sharedKey);
    const Snapshot before = snapshot(*receiver, into);

    // A fixed seed repeats the same choices from run to run for a file of the same size, which
    // makes a failing round easier to find again.
    QRandomGenerator rng(20261215);
    const QString path = dir.filePath(u"mutated.ndb"_s);
    int refused = 0;
    // Round modulo 4 picks the kind of damage, so each kind gets 20 of the 80 rounds. Every round
    // starts from the original bytes and damage does not add up.
    for (int round = 0; round < 80; ++round) {
        QByteArray b = bytes;
        switch (round % 4) {
        case 0: // a few flipped bits anywhere
            // The limit is drawn again before each pass, which gives at least one flip and at most
            // four. Two flips can hit the same bit and cancel out, leaving the copy as it was.
            for (int k = 0; k < 1 + int(rng.bounded(4)); ++k) {
                const int at = int(rng.bounded(b.size()));
                b[at] = char(b[at] ^ (1 << rng.bounded(8)));
            }
            break;
        case 1: // cut short
            // The new length is from 0 to size - 1, so at least one byte is lost and the file may
            // end up empty.
            b.truncate(int(rng.bounded(b.size())));
            break;
        case 2: // a run of random bytes
        {
            const int at = int(rng.bounded(b.size()));
            // The run is 64 bytes long, or shorter when it starts close to the end; the file keeps
            // its size.
            for (int k = at; k < qMin(b.size(), at + 64); ++k)
                b[k] = char(rng.bounded(256));
            break;
        }
        default: // a page moved over another
        {
            const int pages = int(b.size() / 4096);
            // Moving a page takes two whole blocks of 4096 bytes. The two draws can still be
            // equal, and then the copy is identical to the original and is rightly accepted.
            if (pages >= 2) {
                const int a = int(rng.bounded(pages));
                const int c = int(rng.bounded(pages));
                b.replace(c * 4096, 4096, b.mid(a * 4096, 4096));
            }
        }
        }
        // The same path is used in each round, so it is truncated first; a shorter copy must not
        // keep bytes of the previous one. Closing it flushes the data before the file is read.
        QFile m(path);
        QVERIFY(m.open(QIODevice::WriteOnly | QIODevice::Truncate));
        m.write(b);
        m.close();
        // Either outcome is allowed, refusal or exactly the original content. What fails the test
        // is a copy that is read without complaint but gives different header lines or order
        // lines.
        try {
            const auto content = TransferFile::read(path, sharedKey);
            // Read at all only when nothing that matters changed.
            QCOMPARE(content.headerLines, good.headerLines);
            QCOMPARE(content.lines, good.lines);
        } catch (const TransferError &) {
            ++refused;
        }
    }
    // Guards against a reader that accepts everything. No exact count is asked for, because some
    // rounds can leave the bytes unchanged.
    QVERIFY(refused > 0);
    QVERIFY(snapshot(*receiver, into) == before);
}

QTEST_GUILESS_MAIN(TestTransferFile)
#include "test_transfer_file.moc"
