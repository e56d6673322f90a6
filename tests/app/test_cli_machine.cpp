// bendwright-cli bvbs as a user runs it on the demo database: every order's machine file read back line
// by line (the record's blocks and head fields in order, ASCII, no "@" inside a value, the check number
// right), every line either a record or listed, a loading document's lines only, and refusals that
// leave no file behind.
#include "BarcodeReader.h"
#include "CliRunner.h"
#include "TestDatabases.h"

#include "base/Settings.h"
#include "db/Database.h"
#include "db/Query.h"
#include "db/SettingsConnection.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Run = testing::CliRun;
using testing::cli;
using testing::cliPath;

// Empty when the record reads as a whole BF2D record; otherwise what is wrong with it.
QString recordProblem(const QByteArray &record)
{
    for (const char c : record)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7e)
            return u"not printable ASCII"_s;
    if (!record.startsWith("BF2D@H") || !record.endsWith('@'))
        return u"not a BF2D record"_s;
    const qsizetype c = record.lastIndexOf("@C");
    if (c < 0)
        return u"no check block"_s;
    int sum = 0;
    for (qsizetype i = 0; i <= c + 1; ++i)
        sum += static_cast<unsigned char>(record.at(i));
    if (record.mid(c + 2, record.size() - c - 3) != QByteArray::number(96 - sum % 32))
        return u"wrong check number"_s;
    // Between the "@"s: a block letter with its first field, or a field letter with its value.
    const QList<QByteArray> parts = record.left(c + 1).split('@');
    QByteArray head;
    bool inHead = false;
    for (qsizetype i = 1; i < parts.size() - 1; ++i) {
        QByteArray part = parts.at(i);
        if (!part.isEmpty() && part.at(0) >= 'A' && part.at(0) <= 'Z') {
            inHead = part.at(0) == 'H';
            part = part.mid(1);
        }
        if (part.isEmpty() || part.at(0) < 'a' || part.at(0) > 'z')
            return u"a value outside a field: "_s + QString::fromLatin1(parts.at(i));
        if (inHead)
            head += part.at(0);
        else if (part.at(0) != 'l' && part.at(0) != 'w' && part.at(0) != 'r')
            return u"an unknown geometry field"_s;
    }
    if (head != "jriplnedgsv")
        return u"head fields "_s + QString::fromLatin1(head);
    return {};
}

} // namespace

class TestCliMachine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyOrder();
    void loadingDocument();
    void ticketSymbols();
    void refusals_data();
    void refusals();

private:
    QTemporaryDir m_dir;
    QString m_ini;
    std::unique_ptr<db::Database> m_db;
};

void TestCliMachine::initTestCase()
{
    QVERIFY(cli({u"demo"_s, m_dir.path()}).code == 0);
    m_ini = m_dir.filePath(u"Bendwright.ini"_s);
    m_db = db::Database::open(db::connectionOptions(base::Settings::load(m_ini)));
}

void TestCliMachine::everyOrder()
{
    db::Query orders(*m_db,
                     u"SELECT OrderNum, COUNT(*) FROM OrderItems GROUP BY OrderNum ORDER BY OrderNum"_s);
    orders.exec();
    int files = 0;
    while (orders.next()) {
        const qint64 order = orders.toInt64(0);
        const int lines = int(orders.toInt64(1));
        const QString path = m_dir.filePath(u"o%1.abs"_s.arg(order));
        const Run r =
            cli({u"--config"_s, m_ini, u"bvbs"_s, u"--order"_s, QString::number(order), u"--out"_s, path});
        const qsizetype listed = r.err.count(u"No record for line "_s);
        if (r.code != 0) {
            // Only an order without a single bar may have no file.
            QCOMPARE(r.code, 1);
            QCOMPARE(listed, qsizetype(lines));
            QVERIFY(!QFile::exists(path));
            continue;
        }
        ++files;
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.endsWith("\r\n"));
        const QList<QByteArray> records = bytes.chopped(1).split('\n');
        for (QByteArray record : records) {
            QVERIFY2(record.endsWith('\r'), record.constData());
            record.chop(1);
            const QString problem = recordProblem(record);
            QVERIFY2(problem.isEmpty(), qPrintable(problem + u": "_s + QString::fromLatin1(record)));
            QVERIFY(record.contains(QByteArray("@r" + QByteArray::number(order) + "@")));
        }
        // Every line is accounted for.
        QCOMPARE(records.size() + listed, qsizetype(lines));
    }
    QVERIFY(files > 10);
    QCOMPARE(QDir(m_dir.path()).entryList({u"*.part"_s}, QDir::Files), QStringList());
}

void TestCliMachine::loadingDocument()
{
    const qint64 doc =
        db::Query::scalar(*m_db, u"SELECT MIN(WKey) FROM OrderItems WHERE WKey > 0 AND ShapeNum < 600"_s)
            .toLongLong();
    QVERIFY(doc > 0);
    const qint64 order =
        db::Query::scalar(*m_db, u"SELECT MIN(OrderNum) FROM OrderItems WHERE WKey = :d"_s, {{u"d"_s, doc}})
            .toLongLong();
    const QString path = m_dir.filePath(u"doc.abs"_s);
    const Run r = cli({u"--config"_s, m_ini, u"bvbs"_s, u"--order"_s, QString::number(order), u"--doc"_s,
                       QString::number(doc), u"--out"_s, path});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    db::Query keys(*m_db, u"SELECT OrdrItemsKey FROM OrderItems WHERE WKey = :d ORDER BY OrdrItemsKey"_s);
    keys.bind(u"d"_s, doc).exec();
    int inDoc = 0;
    while (keys.next()) {
        ++inDoc;
        const QByteArray mark = "@p" + QByteArray::number(keys.toInt64(0)) + "@";
        QVERIFY(bytes.contains(mark) || r.err.contains(u"line %1:"_s.arg(keys.toInt64(0))));
    }
    QCOMPARE(bytes.count("\r\n") + r.err.count(u"No record for line "_s), qsizetype(inDoc));
}

// The tickets printed with their symbols, rasterised at a printer's 300 dpi: every symbol reads back
// as its line's record in the machine file, and the lines without one print none.
void TestCliMachine::ticketSymbols()
{
    const qint64 order =
        db::Query::scalar(*m_db,
                          u"SELECT OrderNum FROM OrderItems GROUP BY OrderNum ORDER BY "
                          "SUM(CASE WHEN ShapeNum IN (666, 888, 889, 991, 999) THEN 1 ELSE 0 END) DESC, "
                          "COUNT(*) DESC, OrderNum LIMIT 1"_s)
            .toLongLong();
    const QString abs = m_dir.filePath(u"tickets.abs"_s);
    const Run r =
        cli({u"--config"_s, m_ini, u"bvbs"_s, u"--order"_s, QString::number(order), u"--out"_s, abs});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QVERIFY(r.err.contains(u"No record for line"_s)); // the order has lines without a record too
    QFile file(abs);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QStringList records = QString::fromLatin1(file.readAll()).split(u"\r\n"_s, Qt::SkipEmptyParts);

    const QString pdf = m_dir.filePath(u"tickets.pdf"_s);
    const Run t = cli({u"--config"_s, m_ini, u"tickets"_s, u"--order"_s, QString::number(order),
                       u"--barcodes"_s, u"--out"_s, pdf});
    QVERIFY2(t.code == 0, qPrintable(t.err));
    QProcess raster;
    raster.start(u"pdftoppm"_s, {u"-r"_s, u"300"_s, u"-gray"_s, u"-png"_s, pdf, m_dir.filePath(u"page"_s)});
    QVERIFY(raster.waitForFinished(120000) && raster.exitCode() == 0);
    QStringList decoded;
    // A scanner reads one ticket at a time: each page is cut into its eight tickets (two to a band,
    // four bands to an A4 page).
    for (const QString &name : QDir(m_dir.path()).entryList({u"page*.png"_s}, QDir::Files, QDir::Name)) {
        const QImage page(m_dir.filePath(name));
        QVERIFY(!page.isNull());
        const int w = page.width() / 2, h = page.height() / 4;
        for (int band = 0; band < 4; ++band)
            for (int side = 0; side < 2; ++side)
                for (const testing::DecodedBarcode &b :
                     testing::readPdf417(page.copy(side * w, band * h, w, h)))
                    decoded << b.text;
    }
    records.sort();
    decoded.sort();
    QCOMPARE(decoded, records);
}

void TestCliMachine::refusals_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    QTest::newRow("no order") << QStringList{u"--order"_s, u"999999"_s} << 1;
    QTest::newRow("document of no line") << QStringList{u"--order"_s, u"1"_s, u"--doc"_s, u"99999"_s} << 1;
    QTest::newRow("order not a number") << QStringList{u"--order"_s, u"x1"_s} << 2;
    QTest::newRow("document zero") << QStringList{u"--order"_s, u"1"_s, u"--doc"_s, u"0"_s} << 2;
    QTest::newRow("package range upside down")
        << QStringList{u"--order"_s, u"1"_s, u"--from-package"_s, u"5"_s, u"--to-package"_s, u"2"_s} << 2;
}

void TestCliMachine::refusals()
{
    QFETCH(QStringList, args);
    QFETCH(int, code);
    const QString path = m_dir.filePath(u"refused.abs"_s);
    const Run r = cli(QStringList{u"--config"_s, m_ini, u"bvbs"_s} + args + QStringList{u"--out"_s, path});
    QCOMPARE(r.code, code);
    QVERIFY(!r.err.isEmpty());
    QVERIFY(!QFile::exists(path));
}

QTEST_GUILESS_MAIN(TestCliMachine)
#include "test_cli_machine.moc"
