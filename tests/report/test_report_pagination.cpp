// Where bands land: page, column and top edge, read from the pages a run hands to a collector.
#include "report/CompositeReport.h"
#include "report/PageCollector.h"
#include "report/Report.h"
#include "report/ReportLabel.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace report;

namespace {

// A4 portrait, 10 mm margins: the body runs from 10 to 287 mm. With a 20 mm page header, a 10 mm
// column header and a 15 mm page footer, detail rows of 30 mm start at 40 mm and seven fit a page
// (40 + 7 * 30 = 250 <= 272).
struct Fixture
{
    Report report;
    // The header covers 10 to 30 mm, the column header 30 to 40 and the footer 272 to 287. Without
    // the footer the rows may run down to 287 mm, so an eighth row, ending at 280, would fit.
    Fixture(int rows, bool withFooter = true)
    {
        report.addBand(BandKind::PageHeader, u"PH"_s, 20);
        report.addBand(BandKind::ColumnHeader, u"CH"_s, 10);
        report.addBand(BandKind::Detail, u"D"_s, 30);
        if (withFooter)
            report.addBand(BandKind::PageFooter, u"PF"_s, 15);
        report.setRowCount(rows);
    }
    // Any result but Completed gives an empty list, which then fails the caller's page count. The
    // collector lives only for this call, so its pages are taken out of it; the report stays and
    // can be run again.
    std::vector<ReportPage> run()
    {
        PageCollector collector;
        const RunResult result = report.run(collector);
        if (result != RunResult::Completed)
            return {};
        return collector.takePages();
    }
};

// "name@page:top" for every placed band, in printing order.
QStringList trace(const std::vector<ReportPage> &pages, bool withTops = true)
{
    // The page in the text is the position in the list, counted from 1, not the page's own number.
    // Whole millimetres print without decimals, so a band at the top margin reads "PH@1:10".
    QStringList out;
    for (size_t p = 0; p < pages.size(); ++p) {
        for (const auto &b : pages[p].bands) {
            if (withTops)
                out << u"%1@%2:%3"_s.arg(b.name).arg(p + 1).arg(b.rectMm.top());
            else
                out << b.name;
        }
    }
    return out;
}

} // namespace

// Each test builds its own report, runs it into a collector and compares rectangles in millimetres
// measured from the corner of the paper. No files are written and nothing is shared between tests,
// so they do not depend on their order.
class TestReportPagination : public QObject
{
    Q_OBJECT

private slots:
    void rowsAcrossPages_data();
    void rowsAcrossPages();
    void titleOnlyOnFirstPage();
    void groupBands_data();
    void groupBands();
    void summaryOnceAtTheEnd();
    void summaryThatDoesNotFitStartsANewPage();
    void disabledBandsAreSkipped();
    void childBandsFollowTheirParent();
    void beforePrintChangesHeightAndVisibility();
    void bandTallerThanTheRestMovesToNextPage();
    void bandTallerThanAPageDoesNotLoop();
    void pageFooterSwitch();
    void twoColumns();
    void needDataDrivesTheRows();
    void runEvents();
    void sinkCanStopTheRun();
    void compositeReport();
    void rightToLeftMirrorsElements();
};

void TestReportPagination::rowsAcrossPages_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("pages");
    // No rows still make one page, with its headers and footer.
    QTest::newRow("none") << 0 << 1;
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("one page full") << 7 << 1;
    // The eighth row would end at 40 + 8 * 30 = 280 mm, past the footer's top at 272, so it opens
    // page two.
    QTest::newRow("first of page two") << 8 << 2;
    QTest::newRow("three pages") << 20 << 3;
}

void TestReportPagination::rowsAcrossPages()
{
    QFETCH(int, rows);
    QFETCH(int, pages);
    Fixture f(rows);
    const auto result = f.run();
    QCOMPARE(int(result.size()), pages);
    int row = 0;
    for (size_t p = 0; p < result.size(); ++p) {
        const ReportPage &page = result[p];
        // Page numbers start at 1, while the list index starts at 0.
        QCOMPARE(page.number, int(p) + 1);
        // Headers on every page, at the top, in order; the footer at the foot.
        QCOMPARE(page.bands.front().name, u"PH"_s);
        QCOMPARE(page.bands.front().rectMm.top(), 10.0);
        QCOMPARE(page.bands[1].name, u"CH"_s);
        QCOMPARE(page.bands[1].rectMm.top(), 30.0);
        QCOMPARE(page.bands.back().name, u"PF"_s);
        // The footer is fixed to the bottom of the body, 287 - 15 = 272 mm, even when the last
        // page is only partly filled.
        QCOMPARE(page.bands.back().rectMm.top(), 287.0 - 15.0);
        const int onPage = page.count(u"D"_s);
        QVERIFY(onPage <= 7);
        for (int i = 0; i < onPage; ++i) {
            const PlacedBand *d = page.find(u"D"_s, i);
            QCOMPARE(d->rectMm.top(), 40.0 + 30.0 * i);
            QCOMPARE(d->rectMm.left(), 10.0);
            // 210 mm of paper less two margins of 10 mm.
            QCOMPARE(d->rectMm.width(), 190.0);
            ++row;
        }
    }
    // The count over all the pages shows that breaks neither drop nor repeat a row.
    QCOMPARE(row, rows);
}

void TestReportPagination::titleOnlyOnFirstPage()
{
    Fixture f(10);
    // Added after the other bands but printed first: the kind of a band decides its place, not the
    // order of adding.
    f.report.addBand(BandKind::Title, u"T"_s, 25);
    const auto pages = f.run();
    QCOMPARE(pages.size(), size_t(2));
    // The 25 mm title pushes everything on page one down: 10 + 25 = 35 for the page header, 55 for
    // the column header and 65 for the first row.
    QCOMPARE(trace(pages).mid(0, 4), QStringList({u"T@1:10"_s, u"PH@1:35"_s, u"CH@1:55"_s, u"D@1:65"_s}));
    QCOMPARE(pages[1].count(u"T"_s), 0);
    QCOMPARE(pages[1].find(u"PH"_s)->rectMm.top(), 10.0);
}

// Each expected string lists the bands in printing order: GH and GF are header and footer of the
// outer group, IH and IF those of the inner, D a row. An empty inner list means there is no second
// group.
void TestReportPagination::groupBands_data()
{
    QTest::addColumn<QStringList>("outer");
    QTest::addColumn<QStringList>("inner");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one group per change") << QStringList({u"A"_s, u"A"_s, u"B"_s, u"C"_s, u"C"_s, u"C"_s})
                                          << QStringList() << u"GH D D GF GH D GF GH D D D GF"_s;
    QTest::newRow("one row") << QStringList({u"A"_s}) << QStringList() << u"GH D GF"_s;
    // A key is compared only with that of the row before it. Rows are not sorted or gathered, so
    // A, B, A makes three groups.
    QTest::newRow("same key comes back later is a new group")
        << QStringList({u"A"_s, u"B"_s, u"A"_s}) << QStringList() << u"GH D GF GH D GF GH D GF"_s;
    // The inner key stays x, yet its group closes and reopens when the outer key changes. Footers
    // print from the inside out, headers from the outside in.
    QTest::newRow("nested: outer change closes and opens the inner group too")
        << QStringList({u"A"_s, u"A"_s, u"B"_s}) << QStringList({u"x"_s, u"x"_s, u"x"_s})
        << u"GH IH D D IF GF GH IH D IF GF"_s;
    // A change of the inner key alone leaves the outer group open, so GH and GF appear once.
    QTest::newRow("nested: inner change alone")
        << QStringList({u"A"_s, u"A"_s}) << QStringList({u"x"_s, u"y"_s}) << u"GH IH D IF IH D IF GF"_s;
}

void TestReportPagination::groupBands()
{
    QFETCH(QStringList, outer);
    QFETCH(QStringList, inner);
    QFETCH(QString, expected);
    Report report;
    report.addBand(BandKind::Detail, u"D"_s, 10);
    report.setRowCount(int(outer.size()));
    int current = -1;
    report.setRowHandler([&](int row) { current = row; });
    // The key function receives the row number and returns that row's key. It holds references to
    // local lists, which is fine because the run ends before they go out of scope.
    ReportGroup &g = report.addGroup(u"G"_s, [&](int row) { return QVariant(outer[row]); });
    g.header(5);
    g.footer(5);
    // The footer prints while the last row of its group is still current.
    QStringList footerRows;
    // If the footer printed only after the next row had been loaded, the rows A, A, B would record
    // B for the first footer, not A.
    g.footerBand()->setBeforePrint([&](ReportBand &, bool &) { footerRows << outer[current]; });
    if (!inner.isEmpty()) {
        // The group added second nests inside the one added first.
        ReportGroup &i = report.addGroup(u"I"_s, [&](int row) { return QVariant(inner[row]); });
        i.header(5);
        i.footer(5);
    }
    PageCollector collector;
    QCOMPARE(report.run(collector), RunResult::Completed);
    QStringList names = trace(collector.pages(), false);
    // Group bands are named after the group, with Header or Footer appended. The names are
    // shortened so that they match the expected strings in the table.
    names.replaceInStrings(u"GHeader"_s, u"GH"_s);
    names.replaceInStrings(u"GFooter"_s, u"GF"_s);
    names.replaceInStrings(u"IHeader"_s, u"IH"_s);
    names.replaceInStrings(u"IFooter"_s, u"IF"_s);
    QCOMPARE(names.join(u' '), expected);
    QStringList lastOfEach;
    // Works out the expected footer keys apart from the report: a row closes its group when it is
    // the last one or the next key differs. A, A, B, C, C, C gives A, B, C.
    for (int r = 0; r < outer.size(); ++r) {
        if (r == outer.size() - 1 || outer[r + 1] != outer[r])
            lastOfEach << outer[r];
    }
    QCOMPARE(footerRows, lastOfEach);
}

void TestReportPagination::summaryOnceAtTheEnd()
{
    // Fifteen rows split into 7, 7 and 1, so the last page has a single row, from 40 to 70 mm,
    // with the summary directly below it.
    Fixture f(15);
    f.report.addBand(BandKind::Summary, u"S"_s, 20);
    const auto pages = f.run();
    QCOMPARE(pages.size(), size_t(3));
    int summaries = 0;
    for (const auto &p : pages)
        summaries += p.count(u"S"_s);
    QCOMPARE(summaries, 1);
    // Right under the last row on the last page.
    const PlacedBand *s = pages[2].find(u"S"_s);
    QVERIFY(s);
    QCOMPARE(s->rectMm.top(), 40.0 + 30.0);
    QCOMPARE(pages[2].bands.back().name, u"PF"_s);
}

void TestReportPagination::summaryThatDoesNotFitStartsANewPage()
{
    // Seven rows end at 250 mm and the footer starts at 272, leaving 22 mm for a summary of 30. It
    // moves to a page of its own, which still gets the usual headers.
    Fixture f(7);
    f.report.addBand(BandKind::Summary, u"S"_s, 30);
    const auto pages = f.run();
    QCOMPARE(pages.size(), size_t(2));
    QCOMPARE(pages[1].find(u"S"_s)->rectMm.top(), 40.0);
    QCOMPARE(pages[1].count(u"D"_s), 0);
    QCOMPARE(pages[1].count(u"PH"_s), 1);
}

void TestReportPagination::disabledBandsAreSkipped()
{
    // Like a summary sheet: rows are walked but not printed, the group footers carry the lines.
    Report report;
    report.addBand(BandKind::ColumnHeader, u"CH"_s, 10).setEnabled(false);
    report.addBand(BandKind::Detail, u"D"_s, 10).setEnabled(false);
    report.addBand(BandKind::Summary, u"S"_s, 10);
    const QStringList keys{u"a"_s, u"a"_s, u"b"_s};
    ReportGroup &g = report.addGroup(u"G"_s, [&](int row) { return QVariant(keys[row]); });
    g.header(5).setEnabled(false);
    g.footer(5);
    report.setRowCount(3);
    int detailCalls = 0;
    // Counts calls, to show that a disabled band is skipped before its handler is asked, not
    // merely left undrawn.
    report.band(BandKind::Detail)->setBeforePrint([&](ReportBand &, bool &) { ++detailCalls; });
    PageCollector collector;
    QCOMPARE(report.run(collector), RunResult::Completed);
    // The keys a, a, b make two groups, so there are two footers although no row is printed.
    QCOMPARE(trace(collector.pages(), false), QStringList({u"GFooter"_s, u"GFooter"_s, u"S"_s}));
    QCOMPARE(detailCalls, 0);
    // Disabled bands take up no room: the first footer starts at the top margin, where the column
    // header would have been.
    QCOMPARE(collector.pages().front().bands.front().rectMm.top(), 10.0);
}

void TestReportPagination::childBandsFollowTheirParent()
{
    Report report;
    ReportBand &header = report.addBand(BandKind::PageHeader, u"PH"_s, 20);
    header.addChild(u"PHChild"_s, 5);
    ReportBand &detail = report.addBand(BandKind::Detail, u"D"_s, 10);
    ReportBand &child = detail.addChild(u"DChild"_s, 4);
    child.addChild(u"DGrandChild"_s, 3);
    report.setRowCount(2);
    int row = -1;
    report.setRowHandler([&](int r) { row = r; });
    // Switches the child off for the first row only. Its own child must print all the same, so a
    // band left out by its handler does not take its children with it.
    child.setBeforePrint([&](ReportBand &, bool &print) { print = row == 1; });
    PageCollector collector;
    QCOMPARE(report.run(collector), RunResult::Completed);
    // Row 0 is a 10 mm band at 35, with the grandchild straight below at 45. Row 1 starts at 48,
    // with the child at 58 and the grandchild 4 mm further down at 62.
    QCOMPARE(trace(collector.pages()),
             QStringList({u"PH@1:10"_s, u"PHChild@1:30"_s, u"D@1:35"_s, u"DGrandChild@1:45"_s, u"D@1:48"_s,
                          u"DChild@1:58"_s, u"DGrandChild@1:62"_s}));

    // A disabled parent leaves its place to its children (a stand-in title under a hidden header).
    header.setEnabled(false);
    PageCollector again;
    QCOMPARE(report.run(again), RunResult::Completed);
    // With the 20 mm parent gone, its child moves up from 30 mm to the top margin.
    QCOMPARE(again.pages().front().bands.front().name, u"PHChild"_s);
    QCOMPARE(again.pages().front().bands.front().rectMm.top(), 10.0);
}

void TestReportPagination::beforePrintChangesHeightAndVisibility()
{
    Fixture f(4, false);
    int row = -1;
    f.report.setRowHandler([&](int r) { row = r; });
    f.report.band(BandKind::Detail)->setBeforePrint([&](ReportBand &band, bool &print) {
        // The height is set for every row, not just the tall one, so no row depends on what an
        // earlier one left behind.
        band.setHeight(row == 1 ? 50 : 30);
        print = row != 2;
    });
    const auto pages = f.run();
    QCOMPARE(pages.size(), size_t(1));
    QCOMPARE(pages[0].count(u"D"_s), 3);
    QCOMPARE(pages[0].find(u"D"_s, 0)->rectMm.top(), 40.0);
    QCOMPARE(pages[0].find(u"D"_s, 1)->rectMm.top(), 70.0);
    QCOMPARE(pages[0].find(u"D"_s, 1)->rectMm.height(), 50.0);
    // The hidden row 2 takes no space: row 3 follows the 50 mm row directly, at 70 + 50 = 120.
    QCOMPARE(pages[0].find(u"D"_s, 2)->rectMm.top(), 120.0);
}

void TestReportPagination::bandTallerThanTheRestMovesToNextPage()
{
    Fixture f(7);
    int row = -1;
    f.report.setRowHandler([&](int r) { row = r; });
    // Six rows of 30 leave 52 mm (220..272); a 60 mm row goes whole to the next page.
    f.report.band(BandKind::Detail)->setBeforePrint([&](ReportBand &band, bool &) {
        // The height changes in the handler, so the decision to break the page has to be made
        // after the handler has run, with the new height.
        band.setHeight(row == 6 ? 60 : 30);
    });
    const auto pages = f.run();
    QCOMPARE(pages.size(), size_t(2));
    QCOMPARE(pages[0].count(u"D"_s), 6);
    QCOMPARE(pages[1].count(u"D"_s), 1);
    QCOMPARE(pages[1].find(u"D"_s)->rectMm.top(), 40.0);
    QCOMPARE(pages[1].find(u"D"_s)->rectMm.height(), 60.0);
}

void TestReportPagination::bandTallerThanAPageDoesNotLoop()
{
    Fixture f(3);
    // The body has only 232 mm for rows, from 40 to 272, so this band can never fit. It has to be
    // placed anyway once it is at the top of a page; moving it on again would never end.
    f.report.band(BandKind::Detail)->setHeight(400);
    const auto pages = f.run();
    // One row per page, each at the top of the body; no empty pages in between.
    QCOMPARE(pages.size(), size_t(3));
    for (const auto &p : pages) {
        QCOMPARE(p.count(u"D"_s), 1);
        QCOMPARE(p.find(u"D"_s)->rectMm.top(), 40.0);
    }
}

void TestReportPagination::pageFooterSwitch()
{
    Fixture f(10);
    ReportBand &summary = f.report.addBand(BandKind::Summary, u"S"_s, 10);
    // As an order sheet does: the footer stops when the totals start, and comes back at the next run.
    summary.setBeforePrint([&](ReportBand &, bool &) { f.report.setPageFooterEnabled(false); });
    // Turns the footer on again at the start of each run. Without it the second pass of the loop
    // below would begin with the footer still off and page one would lack it.
    f.report.setBeforeRun([&]() {
        f.report.setPageFooterEnabled(true);
        return true;
    });
    for (int run = 0; run < 2; ++run) {
        const auto pages = f.run();
        QCOMPARE(pages.size(), size_t(2));
        QCOMPARE(pages[0].count(u"PF"_s), 1);
        QCOMPARE(pages[1].count(u"PF"_s), 0);
        QCOMPARE(pages[1].count(u"S"_s), 1);
    }
    // Switched off for a middle page only.
    Fixture g(20);
    int row = -1;
    g.report.setRowHandler([&](int r) {
        row = r;
        // Rows 7 to 13 fill page two and row 14 opens page three. The switch must act on the page
        // where the row lands: page one keeps its footer although row 7 is what brings it to an
        // end.
        g.report.setPageFooterEnabled(row < 7 || row >= 14);
    });
    const auto pages = g.run();
    QCOMPARE(pages.size(), size_t(3));
    QCOMPARE(pages[0].count(u"PF"_s), 1);
    QCOMPARE(pages[1].count(u"PF"_s), 0);
    QCOMPARE(pages[2].count(u"PF"_s), 1);
}

void TestReportPagination::twoColumns()
{
    Report report;
    PageSetup setup = PageSetup::a3(QPageLayout::Landscape);
    // Two columns share 400 - 10 = 390 mm, so each is 195 wide and the second starts at 10 + 195 +
    // 10 = 215.
    setup.columns = 2;
    setup.columnSpacingMm = 10;
    report.setPageSetup(setup);
    report.addBand(BandKind::PageHeader, u"PH"_s, 17);
    report.addBand(BandKind::ColumnHeader, u"CH"_s, 10);
    report.addBand(BandKind::Detail, u"D"_s, 70);
    report.addBand(BandKind::Summary, u"S"_s, 10);
    report.setRowCount(9);
    PageCollector collector;
    QCOMPARE(report.run(collector), RunResult::Completed);
    const auto &pages = collector.pages();
    // A3 landscape 420 x 297: body 400 mm wide, two columns of 195 mm; rows from 37 to 287 mm: 3 a column.
    QCOMPARE(pages.size(), size_t(2));
    const ReportPage &first = pages[0];
    // The page header spans both columns, while the column header is repeated at the top of each.
    QCOMPARE(first.find(u"PH"_s)->rectMm.width(), 400.0);
    QCOMPARE(first.count(u"CH"_s), 2);
    QCOMPARE(first.find(u"CH"_s, 1)->rectMm.left(), 215.0);
    QCOMPARE(first.find(u"CH"_s, 1)->rectMm.top(), 27.0);
    QCOMPARE(first.count(u"D"_s), 6);
    for (int i = 0; i < 6; ++i) {
        const PlacedBand *d = first.find(u"D"_s, i);
        // Rows fill the first column downwards before the second: i / 3 gives the column and i % 3
        // the place within it, so row 4 is the second row of the second column.
        QCOMPARE(d->column, i / 3);
        QCOMPARE(d->rectMm.left(), i < 3 ? 10.0 : 215.0);
        QCOMPARE(d->rectMm.width(), 195.0);
        QCOMPARE(d->rectMm.top(), 37.0 + 70.0 * (i % 3));
    }
    // Page two: three rows in the first column; the summary spans the page under them.
    QCOMPARE(pages[1].count(u"D"_s), 3);
    // The second column of page two stays unused and therefore gets no column header.
    QCOMPARE(pages[1].count(u"CH"_s), 1);
    // Three rows of 70 mm below the headers end at 37 + 210 = 247, and the summary starts there.
    QCOMPARE(pages[1].find(u"S"_s)->rectMm.top(), 37.0 + 210.0);
    QCOMPARE(pages[1].find(u"S"_s)->rectMm.left(), 10.0);
}

void TestReportPagination::needDataDrivesTheRows()
{
    Report report;
    ReportBand &d = report.addBand(BandKind::Detail, u"D"_s, 50);
    d.add<ReportLabel>(u"Left"_s, QRectF(0, 0, 90, 10));
    d.add<ReportLabel>(u"Right"_s, QRectF(95, 0, 90, 10));
    // Two tickets per band, the last band with an empty right half.
    const QStringList tickets{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s};
    int next = 0;
    // Goes back to the first ticket, so that a repeated run would print them all again.
    report.setBeforeRun([&]() {
        next = 0;
        return true;
    });
    // Takes the place of a row count: each call fills the band for one row and returns true, and
    // false ends the run. Five tickets give the bands 1-2, 3-4 and 5 alone.
    report.setNeedData([&]() {
        if (next >= tickets.size())
            return false;
        d.find<ReportLabel>(u"Left"_s)->setCaption(tickets[next++]);
        auto *right = d.find<ReportLabel>(u"Right"_s);
        // Must come before the next statement, which moves the counter on. The other way round, a
        // right half holding the last ticket would be switched off.
        right->setEnabled(next < tickets.size());
        right->setCaption(next < tickets.size() ? tickets[next++] : QString());
        return true;
    });
    PageCollector collector;
    QCOMPARE(report.run(collector), RunResult::Completed);
    const auto &pages = collector.pages();
    QCOMPARE(pages.size(), size_t(1));
    QCOMPARE(pages[0].count(u"D"_s), 3);
    QStringList printed;
    PaintContext ctx;
    // The same two labels are refilled for every row, so each placed band must have kept the
    // captions it was printed with.
    for (const auto &b : pages[0].bands) {
        for (const auto &e : b.elements)
            printed << e->text(ctx);
    }
    // Five texts and not six: the disabled right half of the last band is left out of the page and
    // does not appear as an empty text.
    QCOMPARE(printed, QStringList({u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s}));
}

void TestReportPagination::runEvents()
{
    Fixture f(3);
    bool allow = false;
    int after = 0;
    // The handler reads the flag by reference, so changing it below is enough to let the second
    // run through.
    f.report.setBeforeRun([&]() { return allow; });
    f.report.setAfterRun([&]() { ++after; });
    PageCollector collector;
    QCOMPARE(f.report.run(collector), RunResult::Cancelled);
    QCOMPARE(collector.pages().size(), size_t(0));
    // The after-run handler belongs to completed runs; a cancelled one must not call it.
    QCOMPARE(after, 0);
    allow = true;
    QCOMPARE(f.report.run(collector), RunResult::Completed);
    QCOMPARE(after, 1);
    QVERIFY(!f.report.isRunning());
}

void TestReportPagination::sinkCanStopTheRun()
{
    Fixture f(100);
    int after = 0;
    f.report.setAfterRun([&]() { ++after; });
    // The callback gets the number of pages so far and returns false to stop. The page that
    // triggers the stop is kept, hence two pages out of the fifteen that a hundred rows would
    // need.
    PageCollector collector([](int pages) { return pages < 2; });
    QCOMPARE(f.report.run(collector), RunResult::Stopped);
    QCOMPARE(collector.pages().size(), size_t(2));
    QCOMPARE(after, 0);
}

void TestReportPagination::compositeReport()
{
    Fixture a(10);
    Report b;
    b.setPageSetup(PageSetup::custom(100, 150));
    b.addBand(BandKind::Detail, u"B"_s, 100);
    b.setRowCount(3);
    Fixture cancelled(5);
    // A member that cancels itself adds no pages, and the composite still completes with the
    // reports around it.
    cancelled.report.setBeforeRun([]() { return false; });

    CompositeReport composite;
    composite.addReport(&a.report);
    composite.addReport(&cancelled.report);
    composite.addReport(&b);
    PageCollector collector;
    QCOMPARE(composite.run(collector), RunResult::Completed);
    const auto &pages = collector.pages();
    // Two pages for ten rows of the first report, and three for the last, whose paper is 150 mm
    // long and holds only one 100 mm band.
    QCOMPARE(pages.size(), size_t(2 + 3));
    QCOMPARE(pages[1].number, 2);
    // Numbering starts again at 1 with each member report.
    QCOMPARE(pages[2].number, 1);
    QCOMPARE(pages[2].setup.pageSizeMm(), QSizeF(100, 150));
    QCOMPARE(pages[4].count(u"B"_s), 1);

    // Printing switched off by a member report reaches the document.
    b.setBeforeRun([&]() {
        b.setPrintEnabled(false);
        return true;
    });
    PageCollector again;
    composite.run(again);
    // The member clears its own flag while the composite is running, so the composite's flag has
    // to be read after the run.
    QVERIFY(!composite.isPrintEnabled());
}

void TestReportPagination::rightToLeftMirrorsElements()
{
    Report report;
    ReportBand &d = report.addBand(BandKind::Detail, u"D"_s, 10);
    auto &label = d.add<ReportLabel>(u"L"_s, QRectF(5, 0, 40, 10), u"x"_s);
    label.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    report.setRowCount(1);
    report.setLayoutDirection(Qt::RightToLeft);
    PageCollector collector;
    QCOMPARE(report.run(collector), RunResult::Completed);
    const auto &placed = collector.pages()[0].bands[0];
    // Placed elements are held through a base pointer, so the cast is needed to reach the geometry
    // and alignment. A null result would mean another type was placed.
    const auto *copy = dynamic_cast<const ReportLabel *>(placed.elements[0].get());
    QVERIFY(copy);
    // The label covers 5 to 45 mm of a band 190 wide. Mirrored, its left edge is 190 - 45 = 145,
    // and its width is unchanged.
    QCOMPARE(copy->geometry(), QRectF(190 - 45, 0, 40, 10));
    // The mask leaves only the horizontal part for comparison; left becomes right.
    QCOMPARE(copy->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QVERIFY(collector.pages()[0].rightToLeft);
    // The design itself is untouched.
    QCOMPARE(label.geometry().left(), 5.0);
}

QTEST_MAIN(TestReportPagination)
#include "test_report_pagination.moc"
