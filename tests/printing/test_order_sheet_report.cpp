// The order sheet, its summary and the loading document as they come out in the PDF (read back with
// pdftotext) on both engines: totals, marks, remarks bands, the range summary, the signature line, the
// same totals in English, Hebrew and Arabic, and the desktop entry's "No data to display".
#include "TestDatabases.h"

#include "app/ui/LanguageManager.h"
#include "base/Settings.h"
#include "db/OrderRepository.h"
#include "db/Query.h"
#include "db/SchemaSetup.h"
#include "db/UserRepository.h"
#include "printing/OrderSheet.h"
#include "printing/OrderSheetReport.h"
#include "printing/TicketSettings.h"
#include "printing/ui/OrderSheetPreview.h"
#include "report/PageCollector.h"
#include "report/ui/ReportPreview.h"
#include "shapes/MandrelDiameters.h"
#include "shapes/PileData.h"
#include "shapes/ShapeHeader.h"
#include "shapes/ShapeRib.h"
#include "shapes/ShapeText.h"
#include "widgets/Messages.h"

#include <QApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Builds the drawing text of a bent bar from (length, angle) pairs. The header line comes first
// and each pair becomes one straight rib after it, so {{100, 0}, {50, 90}} gives a header and two
// ribs. An empty list would leave the header alone.
QString shapeText(const QList<std::pair<int, int>> &ribs)
{
    QStringList lines{shapes::ShapeHeader().write()};
    for (const auto &[length, angle] : ribs)
        lines << shapes::ShapeRib::straight(length, angle).write();
    return shapes::ShapeText(lines).toMemo();
}

// Runs pdftotext with "-" as the output file, so the text comes back on standard output. With
// layout on, the columns keep their places and valueAfter() can find a figure beside its caption;
// with it off the text comes in the tool's own order, which is enough when only the words or
// numbers matter. If the tool gives nothing, the text is empty and the checks for expected text
// fail.
QString pdfText(const QString &pdf, bool layout = true)
{
    QProcess p;
    QStringList args;
    if (layout)
        args << u"-layout"_s;
    p.start(u"pdftotext"_s, args << pdf << u"-"_s);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// One order line in short form, so that a test can list its rows as plain initialisers. The item
// number serves as the diameter too. The defaults describe a single, ordinary shape on no loading
// document; a wKey such as 7 puts the line on that document.
struct Line
{
    QString type;
    int item;
    double length;
    double amount;
    double weight;
    int multiShape = 1;
    int shapeNum = 1;
    qint64 wKey = -1;
};

// Inserts an order header with fixed names and a fixed date, and returns the key under which
// addLines() and the print requests refer to it. The last two parameters default to 0, which
// headerBlanks() uses as "no customer's number" and "no user".
qint64 addOrder(db::Database &db, const QString &memo, qint64 cstmrOrderNum = 0, int workerNum = 0)
{
    db::OrderHeader h;
    h.cstmrOrderNum = cstmrOrderNum;
    h.workerNum = workerNum;
    h.orderDate = QDate(2026, 3, 14);
    h.cstmrKey = 42;
    h.cstmrName = u"Alon Building"_s;
    h.siteName = u"Haifa site"_s;
    h.siteManName = u"Moshe"_s;
    h.orderMemo = memo;
    return db::OrderRepository(db).insert(h);
}

// A pile as the piles calculator writes it, its spiral named in Hebrew and two sections.
QString pileShape()
{
    // pileRowRoom() looks for these values in the printed description: 8 bars, and the ring's item
    // and spacing as "14/300". Change them together with that check.
    shapes::PileData d;
    d.barCount = u"8"_s;
    d.spiralItemCode = u"10"_s;
    d.spiralDiameter = u"60"_s;
    d.weightPerMetre = u"0.617"_s;
    d.spiralType = u"ספירלה 10"_s;
    d.ringItemCode = u"14"_s;
    d.ringSpacing = u"300"_s;
    d.edgeLength = u"0"_s;
    QStringList lines = shapes::ShapeText::fromMemo(shapes::ShapeText::newPileShapeText()).lines();
    // The calculator's data line goes in first, then three lines of section text. The two sections
    // joined by "@" are what pileRowRoom() reads back word by word, so their spelling here must
    // match the text expected there.
    lines << d.write() << u"|300@15| |900@--| "_s << u"15    @300 "_s << u"--    @900 "_s;
    return shapes::ShapeText(lines).toMemo();
}

// Writes the short lines into the order through the repository. All of them go in package 1, so
// the tests differ by shape, weight and document and not by package.
void addLines(db::Database &db, qint64 order, const QList<Line> &lines)
{
    for (const Line &l : lines) {
        db::OrderLine o;
        o.orderNum = order;
        o.itemKey = l.item;
        o.diameter = l.item;
        o.length = l.length;
        o.amount = l.amount;
        o.weight = l.weight;
        o.multiShape = l.multiShape;
        o.shapeNum = l.shapeNum;
        o.shapeType = l.type;
        o.itemType = u"מ"_s;
        // Shape number 666 gets the pile's text; any other number gets the same two-rib bar, the
        // spiral's 999 included. A test about piles must therefore pass 666 and not just a pile's
        // type letters.
        o.shapeInfo = l.shapeNum == 666 ? pileShape() : shapeText({{100, 0}, {50, 90}});
        o.packgNum = 1;
        o.wKey = l.wKey;
        db::OrderRepository(db).insertLine(o);
    }
}

// The standard order of the checks: a 12 m straight bar, two conditional stirrups (2.5 and 2 kg a
// piece), a multi stirrup of 3, and a long spiral that the maximum length leaves out.
const QList<Line> Standard = {
    {u"י"_s, 12, 12, 10, 106.56},  {u"ח?"_s, 8, 1.2, 10, 25},         {u"ח?"_s, 8, 1.2, 10, 20},
    {u"חמ"_s, 8, 1.5, 4, 2.37, 3}, {u"ס"_s, 10, 30, 1, 18.5, 1, 999}, {u"כ"_s, 6, 6, 5, 6.66, 1, 1, 7},
};

// Loads the sheet and writes it as a PDF, the common path of the text checks. The settings come as
// text, such as "ORDL=1", and the layout direction is the application's, so the language has to be
// applied before the call. A failed write is logged and the path is returned all the same; the
// failure then shows in the caller's checks on the text.
QString writeSheet(db::Database &db, const printing::OrderSheetRequest &r, const QString &path,
                   const QString &settings = {})
{
    const auto sheet = printing::OrderSheet::load(
        db, r, printing::TicketSettings::fromSettings(base::Settings::fromText(settings)), u"Steel Works"_s);
    const shapes::MandrelDiameters mandrels;
    QString error;
    if (!printing::writeOrderSheetPdf(sheet, mandrels, path, &error, QApplication::layoutDirection()))
        qWarning() << error;
    return path;
}

// The value printed right after a caption on the same line.
QString valueAfter(const QString &text, const QString &caption)
{
    const auto m = QRegularExpression(QRegularExpression::escape(caption) + u"\\s+([0-9.,]+)"_s).match(text);
    return m.hasMatch() ? m.captured(1) : u"<none>"_s;
}

// All numbers with two decimals, sorted: what the totals and weights print, whatever the language.
QStringList weights(const QString &text)
{
    // The numbers are sorted as strings, since the columns stand in a different order in a
    // right-to-left page. Equal figures are kept, so a total printed once too often also makes two
    // lists differ. A number with a thousands comma gives just the part after the comma, the same
    // way in each language.
    QStringList all;
    auto it = QRegularExpression(u"\\d+\\.\\d\\d"_s).globalMatch(text);
    while (it.hasNext())
        all << it.next().captured(0);
    all.sort();
    return all;
}

} // namespace

// Each test makes its own scratch database and schema, so order numbers and lines never carry over
// from one to the next. The tests with engine rows run once per engine; the others use SqlCipher,
// as they check layout and captions. Some go through the PDF and pdftotext, others inspect the
// placed bands in a PageCollector, where positions and band names can be checked directly.
class TestOrderSheetReport : public QObject
{
    Q_OBJECT

private slots:
    // The language is set for the whole application, and a failing check leaves its test before
    // the line that puts English back. This restores it at the end whatever happened.
    void cleanupTestCase() { app::LanguageManager::apply(app::Language::English); }
    void sheetTotalsMarksRemarks_data() { testing::addEngineRows(); }
    void sheetTotalsMarksRemarks();
    void rangeAndLoadingDocument_data() { testing::addEngineRows(); }
    void rangeAndLoadingDocument();
    void pageFooterAndSeparators_data() { testing::addEngineRows(); }
    void pageFooterAndSeparators();
    void sameTotalsInEveryLanguage();
    void pileRowRoom_data();
    void pileRowRoom();
    void weightByDiameterFollowsWeights_data();
    void weightByDiameterFollowsWeights();
    void headerBlanks_data();
    void headerBlanks();
    void summaryPageOnlyWhenNeeded_data();
    void summaryPageOnlyWhenNeeded();
    void previewEntry();
};

// Prints three sheets from the Standard lines: remarks at the start with a summary, remarks at the
// bottom without one, and an order whose remarks are blank. The cutting weight they share is 25 +
// 20 + 2.37 = 47.37: the two conditional stirrups and the multi stirrup.
void TestOrderSheetReport::sheetTotalsMarksRemarks()
{
    QFETCH(int, engine);
    testing::ScratchDatabase scratch{db::Engine(engine)};
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    const qint64 order = addOrder(*db, u"Call before delivery\nGate 3"_s);
    addLines(*db, order, Standard);
    QTemporaryDir dir;

    printing::OrderSheetRequest r;
    r.orderNum = order;
    r.options.maxMin = true;
    r.options.summaryByProcess = true;
    QString text = pdfText(writeSheet(*db, r, dir.filePath(u"a.pdf"_s)));
    // The 12 m row alone makes this figure. No straight bar is shorter than 12 m, so the next
    // caption has to print 0.00 and not be left out.
    QCOMPARE(valueAfter(text, u"Straight=12:"_s), u"106.56"_s);
    QCOMPARE(valueAfter(text, u"Straight<12:"_s), u"0.00"_s);
    // Cutting: neither the 12 m bar, nor the spiral, nor 6 mm at 6 m.
    QCOMPARE(valueAfter(text, u"Cutting(kg):"_s), u"47.37"_s);
    // The multi stirrup counts by its multiplicity, 4 x 3 = 12 pieces, and one of the two
    // conditional lines adds its 10, which makes 22. With both conditional lines counted it would
    // be 32.
    QCOMPARE(valueAfter(text, u"Stirrups:"_s), u"22"_s);
    QCOMPARE(valueAfter(text, u"Maximum length:"_s), u"12.00"_s);
    // Two lines are conditional but one mark "*1" is expected, in step with the single conditional
    // line in the stirrup count. The "*3" is the multiplicity of the multi stirrup.
    QCOMPARE(text.count(u"*1"_s), 1);
    QCOMPARE(text.count(u"*3"_s), 1);
    QVERIFY(text.contains(u"Order No.:"_s));
    // The word boundary keeps a short number from matching the beginning of a longer one: order 1
    // must not be found in "12". On failure the top of the page is shown, where the header stands.
    QVERIFY2(
        QRegularExpression(u"Order No.:\\s+"_s + QString::number(order) + u"\\b"_s).match(text).hasMatch(),
        qPrintable(text.left(300)));
    // Remarks once, at the start, and the summary after the sheet.
    QCOMPARE(text.count(u"Gate 3"_s), 1);
    // "Gate 3" is the second line of the memo, so finding it also proves that the remarks are not
    // cut at the line break.
    QVERIFY(text.indexOf(u"Gate 3"_s) < text.indexOf(u"Bending:"_s));
    QVERIFY(text.contains(u"Steel Serrate Straight 12 mm"_s));
    QVERIFY(text.contains(u"Spirals Serrate (3000) 10 mm"_s));
    QVERIFY(!text.contains(u"Signature:"_s));

    // Remarks at the bottom: once, after the totals. ToNum 998: stars before the number.
    r.options.remarksUp = false;
    // With the summary switched off its item names must disappear, which the last check on this
    // sheet confirms. The request is otherwise the one used above, so the maximum length stays on.
    r.options.summaryByProcess = false;
    r.filter.toPackage = 998;
    text = pdfText(writeSheet(*db, r, dir.filePath(u"b.pdf"_s)));
    QCOMPARE(text.count(u"Gate 3"_s), 1);
    QVERIFY(text.indexOf(u"Gate 3"_s) > text.indexOf(u"Cutting(kg):"_s));
    QVERIFY(text.contains(u"***"_s + QString::number(order)));
    QVERIFY(!text.contains(u"Steel Serrate"_s));

    // Blank remarks print no remarks band at all; rows separated by ORDL still give the same totals.
    const qint64 blank = addOrder(*db, u"   "_s);
    addLines(*db, blank, Standard);
    // Starts from a fresh request: the bottom remarks and the package number 998 set for the
    // second sheet would otherwise still apply here.
    r = {};
    r.orderNum = blank;
    text = pdfText(writeSheet(*db, r, dir.filePath(u"c.pdf"_s), u"ORDL=1"_s));
    QVERIFY(!text.contains(u"Remarks:"_s));
    QCOMPARE(valueAfter(text, u"Cutting(kg):"_s), u"47.37"_s);
}

// Checks which lines get into a sheet by their loading document. The first order has one line on
// document 7 and one on none, the second order one line on document 8. The range must take the
// lines with a document, and the single document just its own line.
void TestOrderSheetReport::rangeAndLoadingDocument()
{
    QFETCH(int, engine);
    testing::ScratchDatabase scratch{db::Engine(engine)};
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    const qint64 first = addOrder(*db, {});
    const qint64 second = addOrder(*db, {});
    // The line without a document weighs 500, far more than the others, so that letting it in
    // would be plain in a total: 526.46 in place of 26.46.
    addLines(*db, first, {{u"כ"_s, 12, 3, 4, 10.66, 1, 1, 7}, {u"כ"_s, 12, 3, 4, 500}});
    addLines(*db, second, {{u"י"_s, 16, 5, 2, 15.8, 1, 1, 8}});
    db::Query::run(*db, u"INSERT INTO WeighingTbl (WDate, WorkerNum) VALUES (:d, 0)"_s,
                   {{u"d"_s, QDate(2026, 4, 1)}});
    QTemporaryDir dir;

    // A range with weighing only: the two documents' lines, the order in the package column.
    printing::OrderSheetRequest r;
    r.orderNum = first;
    r.orderNum2 = second;
    r.summaryOfAll = true;
    r.showRows = true;
    r.weighingOnly = true;
    QString text = pdfText(writeSheet(*db, r, dir.filePath(u"range.pdf"_s)));
    QVERIFY(text.contains(u"Summary of Orders:"_s));
    QVERIFY(text.contains(QString::number(first) + u" - "_s + QString::number(second)));
    QVERIFY(text.contains(u"Order#"_s));
    QVERIFY(!text.contains(u"Customer:"_s)); // no page header in a range
    // The weighed lines of both orders: 10.66 + 15.8 = 26.46.
    QCOMPARE(valueAfter(text, u"Total (kg):"_s), u"26.46"_s);

    // A loading document: its line only, the summary with the signature line, weights as switched.
    const auto doc = printing::OrderSheet::loadingDocument(*db, 7);
    // The result is dereferenced right below, so the test has to stop here when the document is
    // not found.
    QVERIFY(doc);
    printing::OrderSheetRequest d;
    d.orderNum = doc->orderNum;
    d.loadingDocument = doc->print;
    text = pdfText(writeSheet(*db, d, dir.filePath(u"doc.pdf"_s)));
    QVERIFY(text.contains(u"Weighting doc. No.:"_s));
    QVERIFY(text.contains(u"Contact :"_s));
    QVERIFY(text.contains(u"Moshe"_s));
    QVERIFY(text.contains(u"Signature:"_s));
    QVERIFY(text.contains(u"Steel Serrate Bending 12 mm"_s));
    // The document comes with its weights switched off, so the weight of its line must not appear
    // in the row, the totals or the summary.
    QVERIFY(!text.contains(u"10.66"_s));
    QVERIFY(!text.contains(u"Bending:"_s)); // SMH is not 1
    // Two switches change together here: the document's own weights and the SMH setting, which
    // brings the totals by kind. The line weighing 500 must stay out even so.
    d.loadingDocument->showWeights = true;
    text = pdfText(writeSheet(*db, d, dir.filePath(u"doc2.pdf"_s), u"SMH=1"_s));
    QVERIFY(text.count(u"10.66"_s) >= 3); // row, totals, summary
    QVERIFY(!text.contains(u"500.00"_s));
    QCOMPARE(valueAfter(text, u"Bending:"_s), u"10.66"_s);
}

// Looks at the placed bands and not at PDF text, since separators and page footers are lines
// without words. Thirty equal rows are enough for at least three pages, so there are pages that
// end in the middle of the table.
void TestOrderSheetReport::pageFooterAndSeparators()
{
    QFETCH(int, engine);
    testing::ScratchDatabase scratch{db::Engine(engine)};
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    const qint64 order = addOrder(*db, {});
    QList<Line> many;
    for (int i = 0; i < 30; ++i)
        many << Line{u"כ"_s, 12, 3, 2, 5.33};
    addLines(*db, order, many);
    printing::OrderSheetRequest r;
    r.orderNum = order;
    const shapes::MandrelDiameters mandrels;

    // Runs the same order with and without ORDL. Without it the table is ruled off once, under the
    // last row, and the footer closes the pages before; with it each row has its own line and no
    // footer is due.
    for (const bool ordl : {false, true}) {
        const auto sheet = printing::OrderSheet::load(
            *db, r,
            printing::TicketSettings::fromSettings(base::Settings::fromText(ordl ? u"ORDL=1"_s : u""_s)),
            u"Steel Works"_s);
        printing::OrderSheetReport report(sheet, mandrels);
        report::PageCollector pages;
        QCOMPARE(report.report().run(pages), report::RunResult::Completed);
        QVERIFY(pages.pages().size() >= 3);
        int rows = 0, separators = 0;
        for (std::size_t p = 0; p < pages.pages().size(); ++p) {
            const report::ReportPage &page = pages.pages()[p];
            const int detail = page.count(u"QRBandDitails"_s);
            for (int i = 0; i < detail; ++i) {
                // The index picks the i-th row band of the page, so that the separators of all
                // rows are counted and not those of the first one again and again.
                const report::PlacedBand *band = page.find(u"QRBandDitails"_s, i);
                for (const auto &e : band->elements)
                    if (e->name() == u"QRShapeD")
                        ++separators;
            }
            // Added before the test for an open table: on the page of the last row the count has
            // already reached 30, so that page does not count as open. A page with totals and no
            // rows has a detail count of 0 and is not open either.
            rows += detail;
            // A page that ends inside the table is closed by the footer; not the page of the last row
            // (its own line closes the table), nor the totals, nor any page when every row has its line.
            const bool open = detail > 0 && rows < 30;
            QCOMPARE(page.count(u"PageFooterBand1"_s), !ordl && open ? 1 : 0);
        }
        QCOMPARE(rows, 30);
        // With ORDL 30 rows give 30 separators; without it the last row alone has one.
        QCOMPARE(separators, ordl ? 30 : 1);
    }

    // TopM leaves room at the top of every page; hidden rows leave the totals alone.
    r.options.hideRows = true;
    const auto sheet = printing::OrderSheet::load(
        *db, r, printing::TicketSettings::fromSettings(base::Settings::fromText(u"TopM=1"_s)),
        u"Steel Works"_s);
    printing::OrderSheetReport report(sheet, mandrels);
    report::PageCollector pages;
    QCOMPARE(report.report().run(pages), report::RunResult::Completed);
    QCOMPARE(pages.pages().size(), std::size_t(1));
    const report::ReportPage &page = pages.pages().front();
    // The margin is checked in millimetres on the page itself, and the summary band below must
    // start no higher than that, so the space is really kept free and not just recorded.
    QCOMPARE(page.setup.marginsMm.top(), 110.0);
    QCOMPARE(page.count(u"QRBandDitails"_s), 0);
    QCOMPARE(page.count(u"QRBand2"_s), 0);
    QCOMPARE(page.count(u"PageFooterBand1"_s), 0);
    QVERIFY(page.find(u"QRSummaryBand"_s));
    QVERIFY(page.find(u"QRSummaryBand"_s)->rectMm.top() >= 110);
    // The totals come from the loaded sheet, not from the bands placed: all 30 rows still count
    // although none was printed.
    QCOMPARE(sheet.totals().rows, 30);
}

// Prints one order in three languages and compares the sorted two-decimal numbers. The captions
// and the column order change with the language, so the figures are the part that can be compared
// directly.
void TestOrderSheetReport::sameTotalsInEveryLanguage()
{
    testing::ScratchDatabase scratch{db::Engine::SqlCipher};
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    const qint64 order = addOrder(*db, {});
    addLines(*db, order, Standard);
    QTemporaryDir dir;
    printing::OrderSheetRequest r;
    r.orderNum = order;
    r.options.weightByDiameter = true;
    r.options.maxMin = true;

    QStringList english;
    qint64 piles = -1; // made once, when pages are grabbed to look at
    for (const auto language : {app::Language::English, app::Language::Hebrew, app::Language::Arabic}) {
        app::LanguageManager::apply(language);
        const QString pdf = writeSheet(*db, r, dir.filePath(u"l%1.pdf"_s.arg(int(language))));
        const QString text = pdfText(pdf, false);
        if (qEnvironmentVariableIsSet("BENDWRIGHT_GRAB_DIR"))
            QFile::copy(pdf, qEnvironmentVariable("BENDWRIGHT_GRAB_DIR") +
                                 u"/order_sheet_%1.pdf"_s.arg(int(language)));
        // English has to come first in the list of languages: its numbers are the reference for
        // the two that follow. The check for 106.56 makes sure that the reference is not an empty
        // list, which would equal another empty one.
        if (language == app::Language::English) {
            english = weights(text);
            QVERIFY(english.contains(u"106.56"_s));
            QVERIFY(text.contains(u"Cutting(kg):"_s));
        } else {
            QCOMPARE(weights(text), english);
            QVERIFY(!text.contains(u"Cutting(kg):"_s)); // the captions are translated
            // Arabic comes out as shaped glyphs in visual order; Hebrew reads back as typed.
            if (language == app::Language::Hebrew)
                QVERIFY(text.contains(u"חיתוך"_s));
        }
        const QString grab = qEnvironmentVariable("BENDWRIGHT_GRAB_DIR");
        if (!grab.isEmpty()) {
            // A range's summary with its rows and a loading document, to look at.
            printing::OrderSheetRequest range = r;
            range.orderNum2 = order + 1;
            range.summaryOfAll = true;
            range.showRows = true;
            range.options.summaryByProcess = true;
            writeSheet(*db, range, grab + u"/range_%1.pdf"_s.arg(int(language)));
            const auto doc = printing::OrderSheet::loadingDocument(*db, 7);
            QVERIFY(doc);
            printing::OrderSheetRequest d;
            d.orderNum = doc->orderNum;
            d.loadingDocument = doc->print;
            d.loadingDocument->showWeights = true;
            writeSheet(*db, d, grab + u"/loading_%1.pdf"_s.arg(int(language)), u"SMH=1"_s);
            // A pile beside a bent bar, in each language.
            if (piles < 0) {
                piles = addOrder(*db, {});
                addLines(*db, piles, {{u"כ"_s, 12, 2, 4, 10}, {u"כל"_s, 16, 9, 4, 630.16, 1, 666}});
            }
            printing::OrderSheetRequest p;
            p.orderNum = piles;
            p.options.summaryByProcess = true;
            writeSheet(*db, p, grab + u"/piles_%1.pdf"_s.arg(int(language)));
        }
    }
    // The language outlives the test, and later tests look for English captions.
    app::LanguageManager::apply(app::Language::English);
}

void TestOrderSheetReport::pileRowRoom_data()
{
    // The language travels as an int and is cast back in the test, so the enum needs no
    // registration as a test data type.
    QTest::addColumn<int>("language");
    QTest::newRow("Hebrew") << int(app::Language::Hebrew);
    QTest::newRow("Arabic") << int(app::Language::Arabic);
    QTest::newRow("English") << int(app::Language::English);
}

// Checks the pile's row twice: first the places of its drawing and description in the laid-out
// band, then the section words in a real PDF. The description mixes translated words with
// left-to-right section text, which is why all three languages are run.
void TestOrderSheetReport::pileRowRoom()
{
    QFETCH(int, language);
    app::LanguageManager::apply(app::Language(language));
    // Read after the language is applied, because the layout direction follows it. The same value
    // goes to the report and to the PDF writer, so both parts of the test look at the same layout.
    const int direction = int(QGuiApplication::layoutDirection());
    testing::ScratchDatabase scratch{db::Engine::SqlCipher};
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    const qint64 order = addOrder(*db, {});
    addLines(*db, order, {{u"כ"_s, 12, 2, 4, 10}, {u"כל"_s, 16, 9, 4, 630.16, 1, 666}});
    printing::OrderSheetRequest r;
    r.orderNum = order;
    const auto sheet = printing::OrderSheet::load(*db, r, {}, u"Steel Works"_s);
    const shapes::MandrelDiameters mandrels;
    printing::OrderSheetReport report(sheet, mandrels);
    report.report().setLayoutDirection(Qt::LayoutDirection(direction));
    report::PageCollector pages;
    QCOMPARE(report.report().run(pages), report::RunResult::Completed);
    // Index 1 is the second row, the pile; the bent bar added before it is row 0.
    const report::PlacedBand *row = pages.pages().front().find(u"QRBandDitails"_s, 1);
    QVERIFY(row);
    const report::ReportElement *drawing = nullptr;
    const report::ReportElement *info = nullptr;
    for (const auto &e : row->elements) {
        if (e->name() == u"QRDrawImage"_s)
            drawing = e.get();
        if (e->name() == u"TxtPilesInfo3"_s)
            info = e.get();
    }
    QVERIFY(drawing && info);
    // The description under the cage, inside the row, as high as its three lines.
    QVERIFY(info->geometry().top() >= drawing->geometry().bottom() - 0.01);
    // The elements' places are measured from the top of their band, so the bottom of the
    // description is compared with the band's height and not with its place on the page. The 0.01
    // mm allows for rounding.
    QVERIFY(info->geometry().bottom() <= row->rectMm.height() + 0.01);
    QVERIFY(info->geometry().height() >= 3 * 2.4);

    // The temporary folder is gone at the end of this statement; it just lends its unique path,
    // and the PDF is written beside it under that name plus ".pdf". The file is therefore removed
    // by hand further down.
    const QString pdf = QTemporaryDir().path() + u".pdf"_s;
    QString error;
    QVERIFY2(printing::writeOrderSheetPdf(sheet, mandrels, pdf, &error, Qt::LayoutDirection(direction)),
             qPrintable(error));
    const QString text = pdfText(pdf);
    app::LanguageManager::apply(app::Language::English);
    // The sections read as typed, whatever the direction of the words around them: their words from
    // left to right as they stand on the page (pdftotext's own text reorders a right-to-left line).
    QProcess words;
    words.start(u"pdftotext"_s, {u"-bbox"_s, pdf, u"-"_s});
    words.waitForFinished(60000);
    // A map keyed by the left edge puts the words in order from left to right, whatever order
    // pdftotext lists them in.
    QMap<double, QString> byPlace;
    // Takes the left edge and the text of the words that hold an "@". In this order those are the
    // pile's sections, so the translated words around them drop out.
    static const QRegularExpression word(u"<word xMin=\"([0-9.]+)\"[^>]*>([^<]*@[^<]*)</word>"_s);
    for (auto it = word.globalMatch(QString::fromUtf8(words.readAllStandardOutput())); it.hasNext();) {
        const auto m = it.next();
        byPlace.insert(m.captured(1).toDouble(), m.captured(2));
    }
    QFile::remove(pdf);
    QCOMPARE(QStringList(byPlace.values()).join(u' '), u"|300@15| |900@--|"_s);
    // The words of the description are translated, so this wording is checked in English alone.
    // The numbers are those set in pileShape().
    if (language == int(app::Language::English))
        QVERIFY2(text.contains(u"bars#: 8 , Strengthening:14/300"_s), qPrintable(text));
}

// The table by diameter is printed when the box is ticked and, on a loading document, the weights
// are shown as well. An order has no such switch, so showWeights is not used in its two rows.
void TestOrderSheetReport::weightByDiameterFollowsWeights_data()
{
    QTest::addColumn<bool>("loading");
    QTest::addColumn<bool>("showWeights");
    QTest::addColumn<bool>("box");
    QTest::addColumn<bool>("printed");
    QTest::newRow("order, box ticked") << false << false << true << true;
    QTest::newRow("order, box clear") << false << false << false << false;
    QTest::newRow("document with weights, box ticked") << true << true << true << true;
    QTest::newRow("document without weights, box ticked") << true << false << true << false;
    QTest::newRow("document with weights, box clear") << true << true << false << false;
}

void TestOrderSheetReport::weightByDiameterFollowsWeights()
{
    QFETCH(bool, loading);
    QFETCH(bool, showWeights);
    QFETCH(bool, box);
    QFETCH(bool, printed);
    testing::ScratchDatabase scratch{db::Engine::SqlCipher};
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    const qint64 order = addOrder(*db, {});
    addLines(*db, order, Standard);
    QTemporaryDir dir;
    printing::OrderSheetRequest r;
    r.orderNum = order;
    r.options.weightByDiameter = box;
    r.options.showTotals = true;
    // In Standard just the 6 mm line has wKey 7, so this is the document of one line. The order
    // number set above stays, and the filter names the document too.
    if (loading) {
        const auto doc = printing::OrderSheet::loadingDocument(*db, 7);
        QVERIFY(doc);
        r.loadingDocument = doc->print;
        r.loadingDocument->showWeights = showWeights;
        r.filter.weighingDoc = 7;
    }
    // SMH=1 is given in all cases, so that the box and the document's weights are what decides the
    // outcome.
    const QString text = pdfText(writeSheet(*db, r, dir.filePath(u"sheet.pdf"_s), u"SMH=1"_s));
    QCOMPARE(text.contains(u"Total order weight by diameter"_s), printed);
    // Also expected for the loading document, whose one line is 6 mm: the list of diameters is not
    // limited to those on the document.
    QCOMPARE(text.contains(u"12 mm:"_s), printed);
}

void TestOrderSheetReport::headerBlanks_data()
{
    QTest::addColumn<qint64>("cstmrOrderNum");
    QTest::addColumn<bool>("withUser");
    QTest::addColumn<QString>("customerOrder");
    QTest::addColumn<QString>("issuedBy");
    QTest::newRow("no customer's number, no user") << qint64(0) << false << QString() << QString();
    QTest::newRow("customer's number and user") << qint64(4471) << true << u"4471"_s << u"Dana"_s;
}

// Prints the same header as an order and as a loading document, once with the customer's number
// and user present and once with both 0.
void TestOrderSheetReport::headerBlanks()
{
    QFETCH(qint64, cstmrOrderNum);
    QFETCH(bool, withUser);
    QFETCH(QString, customerOrder);
    QFETCH(QString, issuedBy);
    testing::ScratchDatabase scratch{db::Engine::SqlCipher};
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    int worker = 0;
    if (withUser) {
        db::UserRow user;
        user.userName = u"Dana"_s;
        user.userCode = u"dana"_s;
        // The user's key goes into the order as its worker number; the printed name must then be
        // "Dana", found through that key. Without a user it stays 0.
        worker = int(db::UserRepository(*db).insert(user));
    }
    const qint64 order = addOrder(*db, {}, cstmrOrderNum, worker);
    addLines(*db, order, Standard);
    QTemporaryDir dir;
    printing::OrderSheetRequest r;
    r.orderNum = order;
    QString text = pdfText(writeSheet(*db, r, dir.filePath(u"sheet.pdf"_s)));
    // A missing number or user prints as nothing after its caption, never as "0" or dashes.
    const QString caption = u"Customer order No.:"_s;
    const qsizetype at = text.indexOf(caption);
    QVERIFY(at >= 0);
    // Cuts out what follows the caption up to the end of its line. With no number this is an empty
    // string, which compares equal to the null QString in the data row.
    QCOMPARE(text.mid(at + caption.size()).section(u'\n', 0, 0).trimmed(), customerOrder);
    QVERIFY2(text.contains(QRegularExpression(u"Issued by:\\s*"_s + issuedBy)), qPrintable(text));
    QVERIFY(!text.contains(u"-----"_s));
    QVERIFY(!text.contains(u"Issu by"_s));

    // A loading document whose WorkerNum is 0 likewise.
    const auto doc = printing::OrderSheet::loadingDocument(*db, 7);
    QVERIFY(doc);
    printing::OrderSheetRequest d;
    d.orderNum = doc->orderNum;
    d.loadingDocument = doc->print;
    // The document holds the worker number as text, so without a user it is "0" here, and that
    // must print as a blank and not as a name or number.
    d.loadingDocument->workerNum = QString::number(worker);
    text = pdfText(writeSheet(*db, d, dir.filePath(u"doc.pdf"_s)), false);
    QVERIFY2(text.contains(QRegularExpression(u"Issued by:\\s*"_s + issuedBy)), qPrintable(text));
    QVERIFY(!text.contains(u"-----"_s));
}

void TestOrderSheetReport::summaryPageOnlyWhenNeeded_data()
{
    QTest::addColumn<int>("lines");
    // A page count of 0 means that the exact number is not checked, as for the long order, where
    // it depends on how many rows fit.
    QTest::addColumn<int>("pages");
    QTest::addColumn<bool>("summaryOnLastSheetPage");
    QTest::newRow("two-line loading document") << 2 << 1 << true;
    // Nine drawn rows fill the first page; the summary cannot join the totals on the second.
    QTest::newRow("long order") << 30 << 0 << false;
}

// Runs the sheet and its summary as one document and looks at where the summary begins: under the
// rows when there is room, otherwise on a page of its own.
void TestOrderSheetReport::summaryPageOnlyWhenNeeded()
{
    QFETCH(int, lines);
    QFETCH(int, pages);
    QFETCH(bool, summaryOnLastSheetPage);
    testing::ScratchDatabase scratch{db::Engine::SqlCipher};
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    const qint64 order = addOrder(*db, {});
    QList<Line> rows;
    for (int i = 0; i < lines; ++i)
        rows << Line{u"כ"_s, 12, 2, 4, 7.1, 1, 1, 9};
    addLines(*db, order, rows);
    // No WeighingTbl row is inserted here: the wKey 9 on the lines has to be enough for the
    // document and its order to be found.
    const auto doc = printing::OrderSheet::loadingDocument(*db, 9);
    QVERIFY(doc);
    printing::OrderSheetRequest r;
    r.orderNum = doc->orderNum;
    r.loadingDocument = doc->print;
    r.loadingDocument->showWeights = true;
    const auto sheet = printing::OrderSheet::load(*db, r, {}, u"Steel Works"_s);
    QVERIFY(sheet.hasSummary());
    const shapes::MandrelDiameters mandrels;
    printing::OrderSheetDocument document(sheet, mandrels);
    report::PageCollector collected;
    QCOMPARE(document.document().run(collected), report::RunResult::Completed);
    const auto &all = collected.pages();
    if (pages > 0)
        QCOMPARE(int(all.size()), pages);
    // Counts the pages that hold rows. The rows start on the first page and run on without a gap,
    // so this count less one is the index of the page with the last row.
    int sheetPages = 0;
    for (const auto &page : all)
        if (page.find(u"QRBandDitails"_s))
            ++sheetPages;
    const report::ReportPage &last = all.at(sheetPages - 1);
    QCOMPARE(bool(last.find(u"TitleBand"_s)), summaryOnLastSheetPage);
    // Wherever it starts, the summary comes whole and after the sheet's last row, with its signature.
    const report::ReportPage &end = all.back();
    QVERIFY(end.find(u"SignChildBand"_s));
    if (summaryOnLastSheetPage) {
        // Takes the lowest edge of all rows on the page; the summary's title must start below it,
        // or the two would overlap.
        double rowsEnd = 0;
        for (int i = 0; i < last.count(u"QRBandDitails"_s); ++i)
            rowsEnd = std::max(rowsEnd, last.find(u"QRBandDitails"_s, i)->rectMm.bottom());
        QVERIFY(last.find(u"TitleBand"_s)->rectMm.top() > rowsEnd);
        QVERIFY(end.find(u"SignChildBand"_s)->rectMm.bottom() <= end.setup.contentRectMm().bottom());
    } else {
        // At least one page must follow the last page with rows, since the summary did not start
        // there.
        QVERIFY(int(all.size()) > sheetPages);
    }
}

// Calls the desktop entry twice: on an order without lines, which must return false with one
// message and no preview, then on the same order with lines, which must open the preview and say
// nothing.
void TestOrderSheetReport::previewEntry()
{
    testing::ScratchDatabase scratch{db::Engine::SqlCipher};
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    const qint64 order = addOrder(*db, {});
    printing::OrderSheetRequest r;
    r.orderNum = order;
    const printing::TicketSettings settings;
    widgets::MessageCatcher catcher;
    QVERIFY(!printing::showOrderSheet(*db, r, settings, u"Steel Works"_s, nullptr));
    QCOMPARE(catcher.texts(), QStringList{u"No data to display"_s});

    addLines(*db, order, Standard);
    catcher.clear();
    bool previewed = false;
    QTimer closer;
    // The preview is modal and holds up the call that opens it, so it has to be inspected and
    // closed from a timer that fires while it is open. Ticks before the window appears find no
    // preview and do nothing.
    QObject::connect(&closer, &QTimer::timeout, [&previewed] {
        if (auto *w = qobject_cast<report::ReportPreview *>(QApplication::activeModalWidget())) {
            previewed = w->pageCount() == 1;
            w->reject();
        }
    });
    // Started before the call below, as nothing after that call runs until the preview is closed.
    closer.start(50);
    QVERIFY(printing::showOrderSheet(*db, r, settings, u"Steel Works"_s, nullptr));
    // Stays false if no preview came up or if it did not have exactly one page, so this one check
    // covers both.
    QVERIFY(previewed);
    QVERIFY(catcher.texts().isEmpty());
}

QTEST_MAIN(TestOrderSheetReport)
#include "test_order_sheet_report.moc"
