// Real files: PDF read back with poppler's pdftotext/pdfinfo, the workbook unzipped, the RTF read.
#include "report/CompositeReport.h"
#include "report/DemoReport.h"
#include "report/PageCollector.h"
#include "report/PdfExport.h"
#include "report/Report.h"
#include "report/ReportDataText.h"
#include "report/ReportDrawArea.h"
#include "report/ReportLabel.h"
#include "report/RtfExport.h"
#include "report/XlsxExport.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace report;

namespace {

// Runs a program to its end and hands back what it printed. A program that cannot start, exceeds
// the time limit or exits with a non-zero code yields an empty string, the same as one that
// printed nothing.
QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    // The limit is in milliseconds, so one minute. The exit code is read only after the wait has
    // succeeded, because it means nothing for a process that is still running.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// pdftotext splits and marks right-to-left runs; compare without spaces and direction marks.
QString squeezed(QString s)
{
    // The set covers white space, the two direction marks, the embedding and override controls,
    // and the isolates. Texts compared with the result must be written squeezed as well: "Row 101"
    // on the page is looked for as "Row101".
    static const QRegularExpression noise(u"[\\s\\x{200E}\\x{200F}\\x{202A}-\\x{202E}\\x{2066}-\\x{2069}]"_s);
    return s.remove(noise);
}

// Extracts a single page by giving the same number, counted from 1, as first and last page. The
// final "-" makes pdftotext write to standard output, where run() picks it up, and not to a file.
QString pageText(const QString &pdf, int page)
{
    return squeezed(
        run(u"pdftotext"_s, {u"-f"_s, QString::number(page), u"-l"_s, QString::number(page), pdf, u"-"_s}));
}

// "Page    N size: 595.276 x 841.89 pts" for each page, in millimetres.
QList<QSizeF> pageSizesMm(const QString &pdf)
{
    // Asking for a page range makes pdfinfo print one numbered size line per page; without it
    // there is a single unnumbered line, which the pattern below would not match. The upper bound
    // 999 only has to exceed the page count, since pdfinfo stops at the last page.
    const QString info = run(u"pdfinfo"_s, {u"-f"_s, u"1"_s, u"-l"_s, u"999"_s, pdf});
    static const QRegularExpression size(u"Page\\s+\\d+\\s+size:\\s+([\\d.]+) x ([\\d.]+) pts"_s);
    QList<QSizeF> sizes;
    for (auto it = size.globalMatch(info); it.hasNext();) {
        const auto m = it.next();
        // A point is 1/72 inch and an inch 25.4 mm, so 595.276 points become 595.276 * 25.4 / 72 =
        // 210 mm, the width of A4.
        sizes << QSizeF(m.captured(1).toDouble() * 25.4 / 72.0, m.captured(2).toDouble() * 25.4 / 72.0);
    }
    // One entry per page, in page order, so the size of the list doubles as the page count. If
    // pdfinfo fails, the list is empty.
    return sizes;
}

// Half a millimetre of tolerance absorbs rounding to points: a page 595 points wide is 209.9 mm
// and still passes as A4. Width is compared with width, so a page turned the wrong way fails.
bool near(const QSizeF &a, const QSizeF &b)
{
    return std::abs(a.width() - b.width()) < 0.5 && std::abs(a.height() - b.height()) < 0.5;
}

// Ten rows a page, each row saying its number in English and Hebrew.
struct RowsReport
{
    Report report;
    // Zero-based row being printed. The row handler writes it and the detail band's before-print
    // handler reads it, so the first must run before the second for each row.
    int current = 0;
    // Both handlers capture this, so the object has to stay where it was built: a copy's report
    // would go on using the first object's counter.
    explicit RowsReport(int rows, const PageSetup &setup = PageSetup::a4())
    {
        report.setPageSetup(setup);
        report.addBand(BandKind::PageHeader, u"PH"_s, 10)
            .add<ReportLabel>(u"Head"_s, QRectF(0, 0, 80, 8), u"Rows report"_s);
        // Ten rows take 250 mm, or 260 mm with the header. An eleventh would bring that to 285 mm
        // and leave only 12 mm of A4's 297 for both margins, so it moves on. Page counts expected
        // in the tests below depend on this height.
        ReportBand &d = report.addBand(BandKind::Detail, u"D"_s, 25);
        auto &en = d.add<ReportDataText>(u"En"_s, QRectF(0, 2, 80, 8));
        en.setFont(u"DejaVu Sans"_s, 12);
        auto &he = d.add<ReportDataText>(u"He"_s, QRectF(90, 2, 80, 8));
        he.setFont(u"DejaVu Sans"_s, 12);
        // The direction governs how the Hebrew text and its number are ordered, the alignment
        // where the text sits in its box. They are set separately.
        he.setTextDirection(Qt::RightToLeft);
        he.setAlignment(Qt::AlignRight | Qt::AlignTop);
        // Draws the same ellipse on every row, below the two texts. The workbook tests rely on
        // this: identical pictures from all the rows must end up as one stored image.
        d.add<ReportDrawArea>(u"Box"_s, QRectF(0, 12, 40, 10),
                              [](QPainter &p, const QRectF &r) { p.drawEllipse(r); });
        report.setRowCount(rows);
        report.setRowHandler([this](int row) { current = row; });
        // Elements are looked up by the names given to add() above and used without a null check,
        // so a renamed element must be renamed here too. The bool is the print flag; left alone,
        // every row prints.
        d.setBeforePrint([this](ReportBand &band, bool &) {
            // Three-digit numbers: no row's text is the start of another's.
            band.find<ReportDataText>(u"En"_s)->setValue(u"Row %1"_s.arg(current + 101));
            band.find<ReportDataText>(u"He"_s)->setValue(u"שורה %1"_s.arg(current + 101));
        });
    }
};

} // namespace

// Exports reports to real files in a shared temporary folder and reads them back with outside
// tools, or collects pages in memory where band positions matter. Qt Test calls the private slots
// in the order they are declared, starting with initTestCase; a slot ending in _data supplies the
// table for the slot of the same name without the ending.
class TestReportOutput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void dataTextValues();
    void pdfTextsOnTheirPages();
    void pdfPageSize_data();
    void pdfPageSize();
    void compositeKeepsEachPaper();
    void compositeJoinsWhenItFits_data();
    void compositeJoinsWhenItFits();
    void pdfCancelledRunLeavesNoFile();
    void pdfUnwritablePath();
    void workbookHoldsTheTexts();
    void workbookStreamedStoresEachPictureOnce();
    void rtfHasOnePicturePerPage();
    void exportsCanBeStopped();
    void demoCommand_data();
    void demoCommand();

private:
    // Deleted with its contents when the test object is destroyed. Tests write under different
    // names here, except that pdfPageSize overwrites size.pdf for each row of its table.
    QTemporaryDir m_dir;
};

// Runs before the other tests. A failure or a skip raised here keeps all of them from running, so
// the tests need not look for the tools again.
void TestReportOutput::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QStringList missing;
    // The loop goes through all the tools before deciding, so the message names everything that
    // has to be installed at once.
    for (const QString &tool : {u"pdftotext"_s, u"pdfinfo"_s, u"unzip"_s}) {
        if (QStandardPaths::findExecutable(tool).isEmpty())
            missing << tool;
    }
    if (missing.isEmpty())
        return;
    // On a developer's machine a missing reader skips; in CI it is a broken setup and must not pass quietly.
    const QByteArray message = "poppler-utils and unzip are needed to read the files back; missing: " +
                               missing.join(u", "_s).toUtf8();
    // An unset variable and one set to an empty value count alike, as a developer's machine.
    if (!qEnvironmentVariableIsEmpty("CI"))
        QFAIL(message.constData());
    QSKIP(message.constData());
}

// Checks the formatter without a report. A null value gives an empty text even with a number
// format, a number takes its decimals from the format, and a text ignores a number format
// altogether.
void TestReportOutput::dataTextValues()
{
    QCOMPARE(ReportDataText::formatValue(QVariant(), u"0.00"_s), QString());
    QCOMPARE(ReportDataText::formatValue(12, u"0.00"_s), u"12.00"_s);
    QCOMPARE(ReportDataText::formatValue(u"חכ"_s, u"0"_s), u"חכ"_s);
    // With an empty format a date prints as day/month/year. The 7th of March tells the order
    // apart: month first would read 03/07/2026.
    QCOMPARE(ReportDataText::formatValue(QDate(2026, 3, 7), QString()), u"07/03/2026"_s);
}

void TestReportOutput::pdfTextsOnTheirPages()
{
    RowsReport r(25);
    const QString pdf = m_dir.filePath(u"rows.pdf"_s);
    QString error;
    QCOMPARE(PdfExport::write(r.report, pdf, &error), RunResult::Completed);
    // 10 rows of 25 mm under a 10 mm header: rows 1-10, 11-20, 21-25.
    QCOMPARE(pageSizesMm(pdf).size(), 3);
    // Rows are counted from 1 in this table while the report prints 100 + row, so the first row of
    // page 2 is row 11 and reads "Row111".
    const struct
    {
        int page, first, last;
    } expected[] = {{1, 1, 10}, {2, 11, 20}, {3, 21, 25}};
    for (const auto &e : expected) {
        const QString text = pageText(pdf, e.page);
        // The header text must be on each page. It also proves that text was extracted at all;
        // otherwise the checks for absent rows below would pass on an empty string.
        QVERIFY2(text.contains(u"Rowsreport"_s), qPrintable(text));
        // All 25 rows are looked for on each page, not just those that belong there, so a row
        // repeated on a second page is caught as well as one that is lost.
        for (int row = 1; row <= 25; ++row) {
            const bool here = row >= e.first && row <= e.last;
            QCOMPARE(text.contains(u"Row%1"_s.arg(row + 100)), here);
            // The number of a right-to-left run may come out before or after its word.
            const QString n = QString::number(row + 100);
            QVERIFY2((text.contains(u"שורה"_s + n) || text.contains(n + u"שורה"_s)) == here,
                     qPrintable(text));
        }
    }

    // The demonstration: Hebrew and English titles on page 1, the summary only on the last page.
    DemoReport demo(40);
    const QString demoPdf = m_dir.filePath(u"demo.pdf"_s);
    QCOMPARE(PdfExport::write(demo.report(), demoPdf, &error), RunResult::Completed);
    const int pages = int(pageSizesMm(demoPdf).size());
    // Three pages at least keep the first, the second and the last apart; the checks below treat
    // them differently.
    QVERIFY(pages >= 3);
    const QString first = pageText(demoPdf, 1);
    QVERIFY(first.contains(u"Bendwright-reportenginedemonstration"_s));
    QVERIFY(first.contains(u"הדגמתמחוללהדוחות"_s));
    QVERIFY(first.contains(u"Page:1"_s));
    QVERIFY(pageText(demoPdf, 2).contains(u"Page:2"_s));
    // The title belongs to the first page alone, while the page number text, checked just before,
    // continues on the second.
    QVERIFY(!pageText(demoPdf, 2).contains(u"הדגמתמחוללהדוחות"_s));
    QVERIFY(pageText(demoPdf, pages).contains(u"Totallength:"_s));
    QVERIFY(!pageText(demoPdf, pages - 1).contains(u"Totallength:"_s));
}

// The paper kind travels as an int and is cast back to the enum in the test. Expected sizes are
// width by height after turning, so A4 landscape is 297 x 210.
void TestReportOutput::pdfPageSize_data()
{
    QTest::addColumn<int>("paper");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<QSizeF>("mm");
    QTest::newRow("A4 portrait") << int(PageSetup::Paper::A4) << false << QSizeF(210, 297);
    QTest::newRow("A4 landscape") << int(PageSetup::Paper::A4) << true << QSizeF(297, 210);
    QTest::newRow("A3 landscape") << int(PageSetup::Paper::A3) << true << QSizeF(420, 297);
    // Wider than long although the orientation is portrait: a custom size has to come out as
    // given, without its sides being swapped.
    QTest::newRow("custom label") << int(PageSetup::Paper::Custom) << false << QSizeF(100, 62);
}

void TestReportOutput::pdfPageSize()
{
    QFETCH(int, paper);
    QFETCH(bool, landscape);
    QFETCH(QSizeF, mm);
    PageSetup setup;
    setup.paper = PageSetup::Paper(paper);
    setup.orientation = landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    // The custom measures are set for every row of the table, so the A4 and A3 rows also show that
    // a named paper ignores them.
    setup.customWidthMm = 100;
    setup.customLengthMm = 62;
    // Narrow margins leave 58 mm of the 62 mm label. The header and two rows would need 60 mm, so
    // the label prints one row a page and the loop below has several pages to check.
    setup.marginsMm = QMarginsF(2, 2, 2, 2);
    RowsReport r(3, setup);
    const QString pdf = m_dir.filePath(u"size.pdf"_s);
    QCOMPARE(PdfExport::write(r.report, pdf), RunResult::Completed);
    const auto sizes = pageSizesMm(pdf);
    // Without this check an unreadable file would give an empty list, and the loop would pass
    // without comparing anything.
    QVERIFY(!sizes.isEmpty());
    for (const QSizeF &s : sizes)
        QVERIFY2(near(s, mm), qPrintable(u"%1 x %2"_s.arg(s.width()).arg(s.height())));
}

void TestReportOutput::compositeKeepsEachPaper()
{
    // Twelve rows fill one A4 page and put two on the next, so the three reports give 2 + 1 + 1 =
    // 4 pages. They are handed over as pointers and must outlive the composite, which their
    // declaration before it ensures.
    RowsReport a(12);
    RowsReport b(2, PageSetup::a3(QPageLayout::Landscape));
    RowsReport c(1, PageSetup::custom(100, 62));
    CompositeReport composite;
    composite.addReport(&a.report);
    composite.addReport(&b.report);
    composite.addReport(&c.report);
    const QString pdf = m_dir.filePath(u"composite.pdf"_s);
    QCOMPARE(PdfExport::write(composite, pdf), RunResult::Completed);
    const auto sizes = pageSizesMm(pdf);
    QCOMPARE(sizes.size(), 4);
    QVERIFY(near(sizes[0], QSizeF(210, 297)));
    QVERIFY(near(sizes[1], QSizeF(210, 297)));
    QVERIFY2(near(sizes[2], QSizeF(420, 297)),
             qPrintable(u"%1 x %2"_s.arg(sizes[2].width()).arg(sizes[2].height())));
    QVERIFY(near(sizes[3], QSizeF(100, 62)));
    // Each report counts its own rows: page 3 opens the second report with 101 again, while page 2
    // ends the first report with its twelfth row, 112.
    QVERIFY(pageText(pdf, 3).contains(u"Row101"_s));
    QVERIFY(pageText(pdf, 2).contains(u"Row112"_s));
}

// Joining needs both the request and a fit. The 20-row report needs two full pages by itself, so
// with the single-row report before it the total is three; reports on different paper cannot share
// a page, whatever was asked.
void TestReportOutput::compositeJoinsWhenItFits_data()
{
    QTest::addColumn<int>("firstRows");
    QTest::addColumn<int>("secondRows");
    QTest::addColumn<bool>("samePaper");
    QTest::addColumn<bool>("join"); // the second report asks to start on the first one's last page
    QTest::addColumn<int>("pages");
    QTest::newRow("short after short: one page") << 1 << 1 << true << true << 1;
    QTest::newRow("new page asked for") << 1 << 1 << true << false << 2;
    QTest::newRow("a second report of full pages") << 1 << 20 << true << true << 3;
    QTest::newRow("other paper") << 1 << 1 << false << true << 2;
}

void TestReportOutput::compositeJoinsWhenItFits()
{
    QFETCH(int, firstRows);
    QFETCH(int, secondRows);
    QFETCH(bool, samePaper);
    QFETCH(bool, join);
    QFETCH(int, pages);
    RowsReport a(firstRows);
    RowsReport b(secondRows, samePaper ? PageSetup::a4() : PageSetup::a3(QPageLayout::Landscape));
    CompositeReport composite;
    composite.addReport(&a.report);
    composite.addReport(&b.report,
                        join ? CompositeReport::Start::SamePageWhenItFits : CompositeReport::Start::NewPage);
    // Collected pages are used in place of a PDF because the test needs the rectangle of each
    // band, which cannot be read from extracted text.
    PageCollector collected;
    QCOMPARE(composite.run(collected), RunResult::Completed);
    const auto &all = collected.pages();
    QCOMPARE(int(all.size()), pages);
    // Every row of both reports is printed once, the second report's after the first's.
    int rows = 0;
    for (const ReportPage &page : all)
        rows += page.count(u"D"_s);
    QCOMPARE(rows, firstRows + secondRows);
    // On the shared page the order must be header, row, header, row. The index passed to find() is
    // the zero-based occurrence of that name, so 1 means the second report's band.
    if (pages == 1) {
        const ReportPage &page = all.front();
        QCOMPARE(page.count(u"PH"_s), 2);
        // The 0.01 mm allowance covers rounding when band heights are added up.
        QVERIFY(page.find(u"D"_s, 1)->rectMm.top() >= page.find(u"PH"_s, 1)->rectMm.bottom() - 0.01);
        QVERIFY(page.find(u"PH"_s, 1)->rectMm.top() >= page.find(u"D"_s, 0)->rectMm.bottom());
        QVERIFY(page.find(u"D"_s, 1)->rectMm.bottom() <= page.setup.contentRectMm().bottom());
    }
}

void TestReportOutput::pdfCancelledRunLeavesNoFile()
{
    RowsReport r(3);
    // Returning false from the before-run handler cancels the run before a page is made. The
    // result is Cancelled, not Stopped, and the target path must stay untouched.
    r.report.setBeforeRun([] { return false; });
    const QString pdf = m_dir.filePath(u"cancelled.pdf"_s);
    QCOMPARE(PdfExport::write(r.report, pdf), RunResult::Cancelled);
    QVERIFY(!QFile::exists(pdf));
}

// The parent folders do not exist and the exporters are expected not to create them. The PDF run
// then ends as Stopped, with the path in the message so the user can see which file was meant.
void TestReportOutput::pdfUnwritablePath()
{
    RowsReport r(3);
    QString error;
    const QString pdf = m_dir.filePath(u"no/such/folder/x.pdf"_s);
    QCOMPARE(PdfExport::write(r.report, pdf, &error), RunResult::Stopped);
    QVERIFY(error.contains(pdf));
    PageCollector collector;
    // The same report runs to completion after the stopped export, so a failed write must leave it
    // ready for another run.
    QCOMPARE(r.report.run(collector), RunResult::Completed);
    // The path keeps its .pdf ending: the class decides the format, and the missing folder is what
    // makes both writers return false.
    QVERIFY(!XlsxExport::writePages(collector.pages(), pdf, &error));
    QVERIFY(!RtfExport::writePages(collector.pages(), pdf, &error));
}

void TestReportOutput::workbookHoldsTheTexts()
{
    DemoReport demo(20);
    PageCollector collector;
    QCOMPARE(demo.report().run(collector), RunResult::Completed);
    const QString xlsx = m_dir.filePath(u"demo.xlsx"_s);
    QString error;
    QVERIFY2(XlsxExport::writePages(collector.pages(), xlsx, &error), qPrintable(error));
    // With -p unzip writes the named entry to standard output. The workbook keeps each cell text
    // in this shared table, and the sheet refers to it by index.
    const QString strings = run(u"unzip"_s, {u"-p"_s, xlsx, u"xl/sharedStrings.xml"_s});
    // The texts are escaped before the search because the table is XML, where characters such as &
    // and < appear as entities.
    for (const QString &s : {u"Ribbed bar 1"_s, u"ברזל מצולע 1"_s, u"Group 1 - קבוצה 1"_s, u"Stirrup 2"_s,
                             u"4.70"_s, u"* l = 468.5 cm *"_s, u"Page : 1"_s, u"Total length: 96.00 m"_s})
        QVERIFY2(strings.contains(s.toHtmlEscaped()), qPrintable(s));
    const QString sheet = run(u"unzip"_s, {u"-p"_s, xlsx, u"xl/worksheets/sheet1.xml"_s});
    // Numbers stay text ("4.70" would otherwise become 4.7) and no cell gets a format.
    QVERIFY(sheet.contains(u"t=\"s\""_s));
    // Looks for a style attribute on a cell. The type attribute t="s" does not match, since there
    // the s is the value and no equals sign follows it.
    QVERIFY(!sheet.contains(QRegularExpression(u"<c [^>]*s=\""_s)));
    // A cell whose reference is directly followed by its value has no type attribute, which in a
    // worksheet means a number.
    QVERIFY(!sheet.contains(QRegularExpression(u"<c r=\"[A-Z]+\\d+\"><v>"_s)));
    const QString listing = run(u"unzip"_s, {u"-l"_s, xlsx});
    QVERIFY(listing.contains(u"xl/media/image1.png"_s));
    QVERIFY(listing.contains(u"xl/drawings/drawing1.xml"_s));
}

// The report written to the workbook as it runs gives the same sheet as the collected pages, and a
// picture that recurs on every row is stored once and referred to from each row.
void TestReportOutput::workbookStreamedStoresEachPictureOnce()
{
    RowsReport r(25);
    PageCollector collector;
    QCOMPARE(r.report.run(collector), RunResult::Completed);
    const QString collected = m_dir.filePath(u"collected.xlsx"_s);
    const QString streamed = m_dir.filePath(u"streamed.xlsx"_s);
    QString error;
    QVERIFY2(XlsxExport::writePages(collector.pages(), collected, &error), qPrintable(error));
    // Written over an older file, which it replaces whole.
    QFile old(streamed);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("not a workbook");
    old.close();
    // Here the exporter runs the report itself, whereas writePages takes pages that were already
    // collected. It is the report's second run, and it must give the same rows as the first.
    QCOMPARE(XlsxExport::write(r.report, streamed, &error), RunResult::Completed);
    // The parts are compared and not the archives, because zip entries also carry times that may
    // differ between two equal workbooks.
    for (const QString &part :
         {u"xl/worksheets/sheet1.xml"_s, u"xl/sharedStrings.xml"_s, u"xl/drawings/drawing1.xml"_s})
        QCOMPARE(run(u"unzip"_s, {u"-p"_s, streamed, part}), run(u"unzip"_s, {u"-p"_s, collected, part}));
    const QString listing = run(u"unzip"_s, {u"-l"_s, streamed});
    // One media entry against 25 picture anchors in the drawing, one for each row, shows that the
    // image is shared.
    QCOMPARE(listing.count(u"xl/media/"_s), 1);
    QCOMPARE(run(u"unzip"_s, {u"-p"_s, streamed, u"xl/drawings/drawing1.xml"_s}).count(u"<xdr:pic>"_s), 25);
    // No temporary file is left beside it.
    QCOMPARE(QDir(m_dir.path()).entryList({u"*.part"_s}), QStringList());
}

void TestReportOutput::rtfHasOnePicturePerPage()
{
    RowsReport r(25);
    PageCollector collector;
    QCOMPARE(r.report.run(collector), RunResult::Completed);
    const QString rtf = m_dir.filePath(u"rows.rtf"_s);
    QVERIFY(RtfExport::writePages(collector.pages(), rtf));
    QFile f(rtf);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray data = f.readAll();
    QVERIFY(data.startsWith("{\\rtf1"));
    QVERIFY(data.trimmed().endsWith("}"));
    QCOMPARE(data.count("{\\pict\\pngblip"), qsizetype(3));
    // A break stands between pages, not before the first, so three pages give two of them.
    QCOMPARE(data.count("\\sect\\sectd"), qsizetype(2));
    // A twip is 1/1440 inch: 210 mm / 25.4 * 1440 = 11905.5, rounded to 11906, and 297 mm gives
    // 16838.
    QVERIFY(data.contains("\\pgwsxn11906\\pghsxn16838")); // A4 in twips
    QVERIFY(data.contains("89504e470d0a1a0a"));           // PNG signature
}

void TestReportOutput::exportsCanBeStopped()
{
    RowsReport r(25);
    PageCollector collector;
    QCOMPARE(r.report.run(collector), RunResult::Completed);
    QList<int> seen;
    // Called with the current page and the total; returning false stops the export. It refuses
    // only page 2 of 3, so a wrong total would let the export finish and fail the check below.
    const auto stopAtTwo = [&seen](int page, int pages) {
        seen << page;
        return !(page == 2 && pages == 3);
    };
    const QString xlsx = m_dir.filePath(u"stopped.xlsx"_s);
    QVERIFY(!XlsxExport::writePages(collector.pages(), xlsx, nullptr, stopAtTwo));
    QVERIFY(!QFile::exists(xlsx));
    // Page 3 must not be asked about after the refusal. The check comes before the RTF export
    // because that appends to the same list.
    QCOMPARE(seen, QList<int>({1, 2}));
    const QString rtf = m_dir.filePath(u"stopped.rtf"_s);
    QVERIFY(!RtfExport::writePages(collector.pages(), rtf, nullptr, stopAtTwo));
    QVERIFY(!QFile::exists(rtf));
}

// Exit code 0 means the file was written, 2 a command line that was not understood and 1 a file
// that could not be written. The file name is empty where no output is expected.
void TestReportOutput::demoCommand_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("file");
    QTest::newRow("pdf") << QStringList({u"demo.pdf"_s}) << 0 << u"demo.pdf"_s;
    QTest::newRow("right to left, few rows")
        << QStringList({u"rtl.pdf"_s, u"--rtl"_s, u"--rows"_s, u"5"_s}) << 0 << u"rtl.pdf"_s;
    QTest::newRow("workbook") << QStringList({u"demo.xlsx"_s}) << 0 << u"demo.xlsx"_s;
    QTest::newRow("rtf") << QStringList({u"demo.rtf"_s}) << 0 << u"demo.rtf"_s;
    QTest::newRow("no file") << QStringList() << 2 << QString();
    QTest::newRow("bad row count") << QStringList({u"x.pdf"_s, u"--rows"_s, u"many"_s}) << 2 << QString();
    QTest::newRow("unknown option") << QStringList({u"x.pdf"_s, u"--colour"_s}) << 2 << QString();
    QTest::newRow("unwritable") << QStringList({u"no/such/dir/x.pdf"_s}) << 1 << QString();
}

void TestReportOutput::demoCommand()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, file);
    const QString cli = qEnvironmentVariable("BENDWRIGHT_TEST_BIN") + u"/bendwright-cli"_s;
    if (!QFile::exists(cli))
        QSKIP("bendwright-cli is not built beside the tests");
    // A fresh working folder for each row of the table, so relative names from the command line
    // land here and no file from an earlier row can satisfy the checks.
    QTemporaryDir dir;
    QProcess p;
    p.setWorkingDirectory(dir.path());
    p.start(cli, QStringList{u"report-demo"_s} + args);
    QVERIFY(p.waitForFinished(120000));
    QCOMPARE(p.exitCode(), exitCode);
    if (exitCode != 0) {
        // A failing command must say why on standard error, not just return its code.
        QVERIFY(!p.readAllStandardError().isEmpty());
        return;
    }
    // The size of a missing file is 0, so this also checks that the file exists.
    QVERIFY(QFileInfo(dir.filePath(file)).size() > 1000);
    if (file.endsWith(u".pdf"_s)) {
        const QString text = pageText(dir.filePath(file), 1);
        QVERIFY(text.contains(u"הדגמתמחוללהדוחות"_s));
        QVERIFY(text.contains(u"Bendwright-reportenginedemonstration"_s));
    }
}

// Creates the application object that Qt needs for fonts and painting, then runs the slots. The
// moc file is included below because the class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(TestReportOutput)
#include "test_report_output.moc"
