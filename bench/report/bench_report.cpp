// Renders a report of N pages to PDF through the engine and, for comparison, draws the same primitives
// straight onto a QPdfWriter. With both sides the two take turns round by round (bare, engine, bare,
// engine ...), so drift and warm caches fall on both alike; each is reported as its median with the
// spread (min-max). Also prints the process's peak memory.
//
//   bench_report [PAGES] [--mode both|engine|bare] [--rounds N] [--out DIR]
//
// Peak memory per mode: /usr/bin/time -v bench_report 100 --mode engine (then 1000).
#include "AlternatingRounds.h"
#include "report/PdfExport.h"
#include "report/Report.h"
#include "report/ReportDataText.h"
#include "report/ReportDrawArea.h"
#include "report/ReportShape.h"
#include "report/ReportSystemData.h"
#include "report/ReportUnits.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTextOption>

#include <sys/resource.h>

#include <cstdio>

using namespace Qt::StringLiterals;
using namespace report;

namespace {

// Ten rows of 25 mm take 250 mm of the page. In bare() they run from 22 mm to 272 mm, above the
// page number at 280 mm; an eleventh would run over it.
constexpr int kRowsPerPage = 10;
constexpr double kRowMm = 25.0;
const QString kFont = u"DejaVu Sans"_s;

QFont font(double points, bool bold = false)
{
    QFont f(kFont);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// Both sides call this for the picture in each row, so its cost falls on both alike. It leaves its
// own font and pen set on p.
void drawBar(QPainter &p, const QRectF &r, int row)
{
    const double u = ReportDrawArea::unitScale(p);
    // One to four legs, so the work varies from row to row. Row 3 has four legs and five points,
    // at 10, 30, 50, 70 and 90 % of the width, alternately 70 % and 30 % of the way down.
    const int legs = 1 + row % 4;
    QPolygonF points;
    for (int i = 0; i <= legs; ++i)
        points << QPointF(r.left() + r.width() * (0.1 + 0.8 * i / legs),
                          i % 2 ? r.top() + r.height() * 0.3 : r.bottom() - r.height() * 0.3);
    p.setPen(QPen(Qt::darkRed, 2 * u));
    p.drawPolyline(points);
    p.setFont(font(6.5));
    p.setPen(Qt::black);
    p.drawText(QRectF(r.left(), r.top(), r.width(), 12 * u), Qt::AlignCenter,
               QString::number(100 + row % 400));
}

struct Texts
{
    QString no, name, hebrew, length;
};

// The texts depend on the row number alone, so both sides print the same strings in every round.
// The length stays between 1.00 and 11.90: row 3 gives 111 % 110 = 1, hence "1.10".
Texts textsOf(int row)
{
    return {QString::number(row + 1), u"Ribbed bar %1"_s.arg(row + 1), u"ברזל מצולע %1"_s.arg(row + 1),
            QString::number(1.0 + (row * 37 % 110) / 10.0, 'f', 2)};
}

// The report: a page header, a detail band with four texts, a frame and a drawing, a page footer.
struct BenchReport
{
    Report report;
    // Set by the row handler and read by the detail band's before-print handler, which therefore
    // has to run after it for the same row.
    int current = 0;
    // The handlers set here capture this, so the object must stay where it was built: a copy or
    // move would leave them pointing at the old one.
    explicit BenchReport(int pages)
    {
        report.addBand(BandKind::PageHeader, u"PH"_s, 12)
            .add<ReportLabel>(u"Title"_s, mmRect(0, 0, 190, 8), u"Benchmark report"_s)
            .setFont(kFont, 12, true);
        // The reference is used again after the footer band has been added, so it has to stay
        // valid across addBand.
        ReportBand &d = report.addBand(BandKind::Detail, u"D"_s, kRowMm);
        // Positions count from the band's own corner. bare() repeats them with 10 mm added to x,
        // so a change to one layout must be made in the other too.
        d.add<ReportDataText>(u"No"_s, mmRect(0, 2, 10, 6)).setFont(kFont, 9);
        d.add<ReportDataText>(u"Name"_s, mmRect(12, 2, 50, 6)).setFont(kFont, 9, true);
        auto &he = d.add<ReportDataText>(u"Hebrew"_s, mmRect(64, 2, 50, 6));
        he.setFont(kFont, 9, true);
        he.setAlignment(Qt::AlignRight | Qt::AlignTop);
        he.setTextDirection(Qt::RightToLeft);
        d.add<ReportDataText>(u"Length"_s, mmRect(116, 2, 20, 6)).setFont(kFont, 9);
        d.add<ReportShape>(u"Frame"_s, mmRect(138, 1, 52, 22));
        d.add<ReportDrawArea>(u"Drawing"_s, mmRect(139, 2, 50, 20));
        report.addBand(BandKind::PageFooter, u"PF"_s, 8)
            .add<ReportSystemData>(u"Page"_s, mmRect(0, 1, 60, 6), ReportSystemData::Kind::PageNumber,
                                   u"Page : "_s)
            .setFont(kFont, 8);
        report.setRowCount(pages * kRowsPerPage);
        report.setRowHandler([this](int row) { current = row; });
        d.setBeforePrint([this](ReportBand &band, bool &) {
            const Texts t = textsOf(current);
            band.find<ReportDataText>(u"No"_s)->setValue(t.no);
            band.find<ReportDataText>(u"Name"_s)->setValue(t.name);
            band.find<ReportDataText>(u"Hebrew"_s)->setValue(t.hebrew);
            band.find<ReportDataText>(u"Length"_s)->setValue(t.length);
            // Captured by value, so the drawing keeps its own row number even if it is painted
            // after current has moved on.
            const int row = current;
            band.find<ReportDrawArea>(u"Drawing"_s)->setDrawFunction([row](QPainter &p, const QRectF &r) {
                drawBar(p, r, row);
            });
        });
    }
};

void text(QPainter &p, double ppmm, const QRectF &mm, const QFont &f, const QString &s, Qt::Alignment a,
          Qt::LayoutDirection dir = Qt::LayoutDirectionAuto)
{
    p.save();
    p.setFont(f);
    // AlignAbsolute keeps right meaning right; without it, right-to-left text would have its
    // alignment mirrored.
    QTextOption o(a | Qt::AlignAbsolute);
    o.setWrapMode(QTextOption::NoWrap);
    if (dir != Qt::LayoutDirectionAuto)
        o.setTextDirection(dir);
    p.drawText(QRectF(mm.left() * ppmm, mm.top() * ppmm, mm.width() * ppmm, mm.height() * ppmm), s, o);
    p.restore();
}

// The same page content painted by hand.
void bare(int pages, const QString &path)
{
    QPdfWriter writer(path);
    // Set before the painter opens and before ppmm is read: 1200 / 25.4 gives about 47.2 device
    // units per millimetre.
    writer.setResolution(1200);
    QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    // Full-page mode puts the origin at the paper's corner, so the 10 mm margins are part of the
    // coordinates below.
    layout.setMode(QPageLayout::FullPageMode);
    writer.setPageLayout(layout);
    QPainter p(&writer);
    p.setRenderHint(QPainter::Antialiasing);
    const double ppmm = writer.logicalDpiX() / 25.4;
    const QFont title = font(12, true), normal = font(9), bold = font(9, true), small = font(8);
    // Runs on across pages, so the second page starts with row 10, printed as "11".
    int row = 0;
    for (int page = 0; page < pages; ++page) {
        // The writer already starts on a first page; calling newPage there too would leave it
        // blank.
        if (page > 0)
            writer.newPage();
        text(p, ppmm, mmRect(10, 10, 190, 8), title, u"Benchmark report"_s, Qt::AlignLeft | Qt::AlignTop);
        for (int i = 0; i < kRowsPerPage; ++i, ++row) {
            const double top = 22 + i * kRowMm;
            const Texts t = textsOf(row);
            text(p, ppmm, mmRect(10, top + 2, 10, 6), normal, t.no, Qt::AlignLeft | Qt::AlignTop);
            text(p, ppmm, mmRect(22, top + 2, 50, 6), bold, t.name, Qt::AlignLeft | Qt::AlignTop);
            text(p, ppmm, mmRect(74, top + 2, 50, 6), bold, t.hebrew, Qt::AlignRight | Qt::AlignTop,
                 Qt::RightToLeft);
            text(p, ppmm, mmRect(126, top + 2, 20, 6), normal, t.length, Qt::AlignLeft | Qt::AlignTop);
            p.save();
            p.setPen(QPen(Qt::black, 0.25 * ppmm));
            // Half the pen width. The stroke is centred on the rectangle's edge, so this inset
            // keeps the whole line inside the 52 × 22 mm frame.
            const double half = 0.125 * ppmm;
            p.drawRect(QRectF(148 * ppmm, (top + 1) * ppmm, 52 * ppmm, 22 * ppmm)
                           .adjusted(half, half, -half, -half));
            p.restore();
            p.save();
            const QRectF area(149 * ppmm, (top + 2) * ppmm, 50 * ppmm, 20 * ppmm);
            // The restore below lifts this clip again; otherwise the following rows would be cut
            // off.
            p.setClipRect(area);
            drawBar(p, area, row);
            p.restore();
        }
        text(p, ppmm, mmRect(10, 280, 60, 6), small, u"Page : %1"_s.arg(page + 1),
             Qt::AlignLeft | Qt::AlignTop);
    }
    p.end();
}

long peakKb()
{
    // On Linux ru_maxrss is in kilobytes. It is a high-water mark that never falls, so in "both"
    // mode it covers the two sides together.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char *argv[])
{
    // Must come before the application object, which loads the platform plugin. A value set by the
    // user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    int pages = 1000;
    int rounds = 5;
    QString mode = u"both"_s;
    QString out = QDir::tempPath();
    const QStringList args = app.arguments().mid(1);
    // Whatever matches no option with its value is read as the page count; text that is no number
    // gives 0 and is raised to 1.
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == u"--mode" && i + 1 < args.size())
            mode = args[++i];
        else if (args[i] == u"--rounds" && i + 1 < args.size())
            rounds = std::max(1, args[++i].toInt());
        else if (args[i] == u"--out" && i + 1 < args.size())
            out = args[++i];
        else
            pages = std::max(1, args[i].toInt());
    }
    const QString barePath = out + u"/bench_report_bare.pdf"_s;
    const QString enginePath = out + u"/bench_report_engine.pdf"_s;
    // Set by any engine round that does not complete and never cleared, so one bad round is enough
    // for exit code 1.
    bool failed = false;
    auto bareRun = [&] { bare(pages, barePath); };
    auto engineRun = [&] {
        // Built anew each round, so the engine's time includes setting up the report, as the bare
        // side's includes setting up its writer.
        BenchReport r(pages);
        QString error;
        if (PdfExport::write(r.report, enginePath, &error) != RunResult::Completed) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            failed = true;
        }
    };
    auto line = [&](const char *what, const bench::Spread &s) {
        std::printf("%-17s %d pages in", what, pages);
        bench::printSpread(s, 0);
        std::printf(" = %.1f pages/s\n", pages / (s.median / 1000.0));
    };
    std::printf("%d rounds per side; median (min-max)\n", rounds);
    if (mode == u"both") {
        const bench::Comparison c = bench::alternate(rounds, bareRun, engineRun);
        line("bare QPdfWriter:", c.a);
        line("report engine:", c.b);
        // Inverted to read as engine over bare: 2.00x means the engine's median is twice the bare
        // one.
        std::printf("engine / bare:    %.2fx (medians)\n", 1.0 / c.ratio());
    } else {
        std::vector<double> ms;
        // The two lambdas have different types, so one is wrapped in std::function to give the
        // conditional a common type. Any mode other than "both" or "bare" runs the engine.
        for (int i = 0; i < rounds; ++i)
            ms.push_back(bench::timeMs(mode == u"bare" ? std::function<void()>(bareRun) : engineRun));
        line(mode == u"bare" ? "bare QPdfWriter:" : "report engine:", bench::spreadOf(ms));
    }
    if (failed)
        return 1;
    std::printf("peak memory:     %ld MB\n", peakKb() / 1024);
    return 0;
}
