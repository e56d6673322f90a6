// bendwright-cli order-sheet and loading-doc print as a user runs them: the PDF and its text, the
// --totals figures against the page, refusals (exit 2) and failures (exit 1) that leave nothing behind.
#include "CliRunner.h"
#include "TestDatabases.h"

#include "base/Settings.h"
#include "db/Database.h"
#include "db/OrderRepository.h"
#include "db/Query.h"
#include "db/SettingsConnection.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Run = testing::CliRun;
using testing::cli;
using testing::cliPath;

// Gets the page text from pdftotext, where "-" sends it to standard output. The -layout option
// keeps a caption and its figure side by side, which valueAfter() depends on. If the tool yields
// nothing the text is empty, and the searches for expected words fail.
QString pdfText(const QString &pdf)
{
    QProcess p;
    p.start(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Reads the name=value lines of --totals. A line such as "cutting=12.50" gives "cutting" and
// "12.50"; lines with no equals sign, or with one in first place, are passed over. Values stay
// text, so they can be compared with the page digit by digit.
QHash<QString, QString> figures(const QString &out)
{
    QHash<QString, QString> f;
    for (const QString &line : out.split(u'\n'))
        if (const qsizetype eq = line.indexOf(u'='); eq > 0)
            f.insert(line.left(eq), line.mid(eq + 1));
    return f;
}

QString valueAfter(const QString &text, const QString &caption)
{
    const auto m = QRegularExpression(QRegularExpression::escape(caption) + u"\\s+([0-9.]+)"_s).match(text);
    return m.hasMatch() ? m.captured(1) : u"<none>"_s;
}

} // namespace

// All tests share the demo database made in initTestCase, and after that step they only read from
// it through the tool or a query. PDFs of the successful runs go to m_dir, while refusals() uses a
// folder of its own.
class TestCliSheet : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void orderSheetWithTotals();
    void rangeSummary();
    void loadingDocument();
    void refusals_data();
    void refusals();

private:
    QTemporaryDir m_dir;
    QString m_ini;
    qint64 m_order = 0;
    qint64 m_doc = 0;
    // The lowest order number among the lines of m_doc, which loadingDocument() looks for on the
    // printed page.
    qint64 m_docOrder = 0;
};

void TestCliSheet::initTestCase()
{
    QVERIFY(cli({u"demo"_s, m_dir.path()}).code == 0);
    m_ini = m_dir.filePath(u"Bendwright.ini"_s);
    auto db = db::Database::open(db::connectionOptions(base::Settings::load(m_ini)));
    // Takes the order with the most lines, and the lowest number among equals, so the choice is
    // stable and the sheet has plenty to add up.
    m_order =
        db::Query::scalar(*db, u"SELECT OrderNum FROM OrderItems GROUP BY OrderNum ORDER BY COUNT(*) DESC, "
                               "OrderNum LIMIT 1"_s)
            .toLongLong();
    // WKey > 0 passes over lines that belong to no loading document. If there were none left, MIN
    // would give NULL, the key would be 0 and the next check would stop the tests.
    m_doc = db::Query::scalar(*db, u"SELECT MIN(WKey) FROM OrderItems WHERE WKey > 0"_s).toLongLong();
    QVERIFY(m_order > 0 && m_doc > 0);
    m_docOrder =
        db::Query::scalar(*db, u"SELECT MIN(OrderNum) FROM OrderItems WHERE WKey = :d"_s, {{u"d"_s, m_doc}})
            .toLongLong();
    // A line the totals must sort out exactly: 12 m straight bars are not cut.
    db::OrderLine l;
    // Added after the order has been chosen, and before any sheet is printed. Its 43.5 kg is the
    // lower bound that orderSheetWithTotals() later expects under straight_12.
    l.orderNum = m_order;
    l.itemKey = 14;
    l.diameter = 14;
    l.length = 12;
    l.amount = 3;
    l.weight = 43.5;
    l.shapeType = u"י"_s;
    l.itemType = u"מ"_s;
    db::OrderRepository(*db).insertLine(l);
}

// Checks the totals three ways: against the known extra line, against the printed page and against
// their own sum.
void TestCliSheet::orderSheetWithTotals()
{
    const QString pdf = m_dir.filePath(u"sheet.pdf"_s);
    const Run r = cli({u"--config"_s, m_ini, u"order-sheet"_s, u"--order"_s, QString::number(m_order),
                       u"--totals"_s, u"--out"_s, pdf});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QVERIFY(QFile::exists(pdf));
    // No partly written output may stay beside the finished PDF.
    QCOMPARE(QDir(m_dir.path()).entryList({u"*.part"_s}, QDir::Files), QStringList());
    const auto f = figures(r.out);
    // Presence is checked by itself, because a missing key would read as an empty text and turn
    // into 0 without complaint.
    QVERIFY(f.contains(u"cutting"_s) && f.contains(u"weight_above_32"_s) && f.contains(u"stirrups"_s));
    // A lower bound and not an equality, since the demo order may have straight 12 m bars of its
    // own.
    QVERIFY(f.value(u"straight_12"_s).toDouble() >= 43.5);
    // The page shows the same figures.
    const QString text = pdfText(pdf);
    // Compared as text, so the page and the output must also agree in their number of decimals.
    QCOMPARE(valueAfter(text, u"Cutting(kg):"_s), f.value(u"cutting"_s));
    QCOMPARE(valueAfter(text, u"Total (kg):"_s), f.value(u"total"_s));
    QCOMPARE(valueAfter(text, u"Straight=12:"_s), f.value(u"straight_12"_s));
    QCOMPARE(valueAfter(text, u"Stirrups:"_s), f.value(u"stirrups"_s));
    // Total = the sum of its parts.
    const double parts = f.value(u"bending"_s).toDouble() + f.value(u"straight_below_12"_s).toDouble() +
                         f.value(u"straight_12"_s).toDouble() + f.value(u"straight_above_12"_s).toDouble() +
                         f.value(u"straight_6mm"_s).toDouble() + f.value(u"spirals"_s).toDouble() +
                         f.value(u"welded_mesh"_s).toDouble() + f.value(u"shelter_mesh"_s).toDouble() +
                         f.value(u"piles"_s).toDouble();
    // Nine parts rounded to two decimals can be off by 0.005 each, 0.045 together, and the rounded
    // total adds another 0.005, which makes 0.05. Cutting, stirrups and weight_above_32 are left
    // out because they are not separate shares of the total.
    QVERIFY(qAbs(parts - f.value(u"total"_s).toDouble()) < 0.05);
    QVERIFY(!text.contains(u"Description"_s));

    // Writes over the same PDF, this time with --summary. The Description heading was absent
    // before and must now be there, which ties it to that option.
    const Run s = cli({u"--config"_s, m_ini, u"order-sheet"_s, u"--order"_s, QString::number(m_order),
                       u"--summary"_s, u"--out"_s, pdf});
    QVERIFY2(s.code == 0, qPrintable(s.err));
    QVERIFY(pdfText(pdf).contains(u"Description"_s));
}

// Prints the range 1 to 100000 twice, first whole and then with --weighing-only. The strict
// comparison at the end needs demo data in which that option leaves some weight out.
void TestCliSheet::rangeSummary()
{
    const QString pdf = m_dir.filePath(u"range.pdf"_s);
    const Run all = cli({u"--config"_s, m_ini, u"order-sheet"_s, u"--order"_s, u"1"_s, u"--to"_s, u"100000"_s,
                         u"--totals"_s, u"--summary"_s, u"--out"_s, pdf});
    QVERIFY2(all.code == 0, qPrintable(all.err));
    const QString text = pdfText(pdf);
    QVERIFY(text.contains(u"Summary of Orders:"_s));
    QVERIFY(text.contains(u"Description"_s));
    const Run loaded = cli({u"--config"_s, m_ini, u"order-sheet"_s, u"--order"_s, u"1"_s, u"--to"_s,
                            u"100000"_s, u"--weighing-only"_s, u"--totals"_s, u"--out"_s, pdf});
    QVERIFY2(loaded.code == 0, qPrintable(loaded.err));
    QVERIFY(figures(loaded.out).value(u"total"_s).toDouble() < figures(all.out).value(u"total"_s).toDouble());
}

// Prints one document and checks its captions, its order number and its total, the last against a
// sum taken straight from the database.
void TestCliSheet::loadingDocument()
{
    const QString pdf = m_dir.filePath(u"doc.pdf"_s);
    const Run r = cli({u"--config"_s, m_ini, u"loading-doc"_s, u"print"_s, u"--doc"_s, QString::number(m_doc),
                       u"--weights"_s, u"--totals"_s, u"--out"_s, pdf});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    const QString text = pdfText(pdf);
    QVERIFY(text.contains(u"Weighting doc. No.:"_s));
    QVERIFY(text.contains(u"Signature:"_s));
    // The word boundary stops order 12 from being found inside 123.
    QVERIFY2(
        QRegularExpression(u"Order:\\s+"_s + QString::number(m_docOrder) + u"\\b"_s).match(text).hasMatch(),
        qPrintable(text.left(400)));
    auto db = db::Database::open(db::connectionOptions(base::Settings::load(m_ini)));
    const double weight =
        db::Query::scalar(*db, u"SELECT SUM(Weight) FROM OrderItems WHERE WKey = :d"_s, {{u"d"_s, m_doc}})
            .toDouble();
    // The tool reports two decimals, so the sum is rounded alike: 1234.567 becomes 123456.7, then
    // 123457, then 1234.57.
    QCOMPARE(figures(r.out).value(u"total"_s).toDouble(), std::round(weight * 100) / 100);
}

// Code 2 marks a command line that is wrong in itself; code 1 marks a well-formed one that cannot
// be carried out. The large numbers in the latter rows rely on the demo data not reaching them.
void TestCliSheet::refusals_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    QTest::newRow("no order") << QStringList{u"order-sheet"_s, u"--out"_s, u"x.pdf"_s} << 2;
    QTest::newRow("order not a number")
        << QStringList{u"order-sheet"_s, u"--order"_s, u"5;1"_s, u"--out"_s, u"x.pdf"_s} << 2;
    QTest::newRow("no out") << QStringList{u"order-sheet"_s, u"--order"_s, u"1"_s} << 2;
    QTest::newRow("range backwards") << QStringList{u"order-sheet"_s, u"--order"_s, u"9"_s,    u"--to"_s,
                                                    u"3"_s,           u"--out"_s,   u"x.pdf"_s}
                                     << 2;
    QTest::newRow("rows without range")
        << QStringList{u"order-sheet"_s, u"--order"_s, u"1"_s, u"--rows"_s, u"--out"_s, u"x.pdf"_s} << 2;
    QTest::newRow("unknown option") << QStringList{u"order-sheet"_s, u"--order"_s, u"1"_s,
                                                   u"--colour"_s,    u"--out"_s,   u"x.pdf"_s}
                                    << 2;
    QTest::newRow("doc zero") << QStringList{u"loading-doc"_s, u"print"_s, u"--doc"_s,
                                             u"0"_s,           u"--out"_s, u"x.pdf"_s}
                              << 2;
    QTest::newRow("no such order") << QStringList{u"order-sheet"_s, u"--order"_s, u"987654"_s, u"--out"_s,
                                                  u"x.pdf"_s}
                                   << 1;
    QTest::newRow("empty range") << QStringList{u"order-sheet"_s, u"--order"_s, u"900000"_s, u"--to"_s,
                                                u"900010"_s,      u"--out"_s,   u"x.pdf"_s}
                                 << 1;
    QTest::newRow("no such document")
        << QStringList{u"loading-doc"_s, u"print"_s, u"--doc"_s, u"987654"_s, u"--out"_s, u"x.pdf"_s} << 1;
    // Names an order that exists, so that the missing folder is the one thing left to fail.
    QTest::newRow("folder missing") << QStringList{u"order-sheet"_s, u"--order"_s, u"<order>"_s, u"--out"_s,
                                                   u"missing/x.pdf"_s}
                                    << 1;
}

void TestCliSheet::refusals()
{
    QFETCH(QStringList, args);
    QFETCH(int, code);
    // A new folder for each row, so that anything found in it at the end was left by this run.
    QTemporaryDir out;
    for (QString &a : args) {
        a.replace(u"<order>"_s, QString::number(m_order));
        // Moves output paths into that folder. "missing/x.pdf" keeps its subfolder, which is not
        // created here, and the final listing shows that the tool did not create it either.
        if (a.endsWith(u".pdf"_s))
            a = out.filePath(a);
    }
    const Run r = cli(QStringList{u"--config"_s, m_ini} + args);
    QCOMPARE(r.code, code);
    QVERIFY(!r.err.trimmed().isEmpty());
    // The explanation belongs on standard error; standard output stays empty so that a script does
    // not take a message for a result.
    QVERIFY(r.out.trimmed().isEmpty());
    QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

QTEST_MAIN(TestCliSheet)
#include "test_cli_sheet.moc"
