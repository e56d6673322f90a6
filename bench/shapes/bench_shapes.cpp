// Speed of DrawShape: measuring + drawing passes of a mixed set of shapes into ticket-sized images and
// into a PDF, beside the cost of painting the very same primitives straight onto the same device.
// Not a test: run it by hand, e.g.  QT_QPA_PLATFORM=offscreen build/bin/bench_shapes

#include "RecordingPaintDevice.h"

#include "shapes/DrawShape.h"
#include "shapes/MandrelDiameters.h"
#include "shapes/ShapeText.h"
#include "shapes/StarterCatalogue.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

using namespace Qt::StringLiterals;
using namespace shapes;

namespace {

// One picture to draw. Both the image and the PDF runs go through the same list, so they measure
// the same mix.
struct Job
{
    QStringList lines;
    QString centre;
    DrawMode mode;
    int diameter;
};

// Catalogue shapes as they are, and as order lines: actual lengths changed, base geometry kept.
QList<Job> makeJobs()
{
    // The fixed seed gives the same lengths and diameters on every start, which keeps figures from
    // separate runs comparable.
    QRandomGenerator rng(7);
    // Ticket stands twice, so it takes two of the five places picked from below.
    const DrawMode modes[] = {DrawMode::Ticket, DrawMode::Ticket, DrawMode::OrderSheet, DrawMode::Editor,
                              DrawMode::Catalogue};
    QList<Job> jobs;
    const auto catalogue = starterCatalogue();
    for (int copy = 0; copy < 4; ++copy) {
        for (const auto &c : catalogue) {
            ShapeText t = ShapeText::fromMemo(c.text);
            // The first copy keeps the catalogue's lengths; the other three vary them.
            if (copy > 0) {
                for (int k = 1; k <= t.ribCount(); ++k) {
                    if (auto r = t.rib(k)) {
                        // The upper bound is exclusive, so the change is -10 to +29: a length of
                        // 100 becomes 90 to 129. The text is rewritten along with the number so
                        // that the two agree.
                        r->actualLength = r->actualLength + int(rng.bounded(-10, 30));
                        r->actualLengthText = QString::number(r->actualLength);
                        t.setRib(k, *r);
                    }
                }
            }
            const int type = t.header().typeIndex();
            QString centre = type == 14 ? u"SE"_s : (type == 2 || type == 15) ? u"-120-"_s : QString();
            // Adding copy moves each shape on to another mode: code 7 gets OrderSheet, Editor,
            // Catalogue and then Ticket. Diameters are the even numbers from 8 to 22.
            jobs << Job{t.lines(), centre, modes[(copy + c.code) % 5], 8 + 2 * int(rng.bounded(8))};
        }
    }
    return jobs;
}

// Paints recorded primitives with the same pens, brushes and fonts.
void replay(QPainter &p, const QList<PaintRecord> &records)
{
    // These mirror what is set on p, so that pen and font are only set when they change. They
    // start as Qt's defaults, so p must arrive with its default pen and font too.
    QPen pen;
    QFont font;
    for (const auto &r : records) {
        // fillRect takes its colour directly and uses no pen, so these records skip the pen check.
        if (r.kind == PaintRecord::Rect) {
            p.fillRect(r.rect, r.brushColor);
            continue;
        }
        if (pen.color() != r.penColor || pen.widthF() != r.penWidth) {
            pen = QPen(r.penColor, r.penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
            p.setPen(pen);
        }
        switch (r.kind) {
        case PaintRecord::Line:
            p.drawLine(r.line);
            break;
        case PaintRecord::Polyline:
            p.drawPolyline(r.points);
            break;
        case PaintRecord::Ellipse:
            // An unfilled ellipse needs the empty brush set explicitly, or it would take the fill
            // of the one before.
            p.setBrush(r.filled ? QBrush(r.brushColor) : QBrush());
            p.drawEllipse(r.rect);
            break;
        case PaintRecord::Text:
            if (!(font == r.font)) {
                font = r.font;
                p.setFont(font);
            }
            p.drawText(r.baseline, r.text);
            break;
        default:
            break;
        }
    }
}

double seconds(const std::function<void()> &work)
{
    QElapsedTimer t;
    t.start();
    work();
    return t.nsecsElapsed() / 1e9;
}

// Best of several runs, to keep other processes' noise out of the figure.
double best(int runs, const std::function<void()> &work)
{
    // Larger than any real time, so the first run always replaces it.
    double b = 1e30;
    for (int i = 0; i < runs; ++i)
        b = std::min(b, seconds(work));
    return b;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int rounds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 50;

    const MandrelDiameters mandrels;
    const QList<Job> jobs = makeJobs();

    // The primitives each job paints, recorded once from its drawing pass.
    QList<QList<PaintRecord>> recorded;
    // recorded gets one entry per job in the same order; the PDF run relies on this when it uses
    // one index for both lists.
    for (const auto &j : jobs) {
        RecordingPaintDevice dev;
        QPainter p(&dev);
        DrawShapeBothPasses(j.lines, p, j.diameter, j.centre, j.mode, true, mandrels);
        // The painter is closed before the device's records are read.
        p.end();
        recorded << dev.records();
    }
    qsizetype primitives = 0;
    for (const auto &r : recorded)
        primitives += r.size();

    const qint64 shapes = qint64(rounds) * jobs.size();
    std::printf("%lld shapes (%lld distinct, %.1f primitives each on average), best of alternating runs\n\n",
                static_cast<long long>(shapes), static_cast<long long>(jobs.size()),
                double(primitives) / double(jobs.size()));

    // Ticket pictures: 283 × 123 units; one painter per image, as a ticket band paints its picture.
    // DrawShape and the bare painting take turns, so that both see the same load from other processes.
    QImage image(283, 123, QImage::Format_ARGB32_Premultiplied);
    double drawImage = 1e30;
    double bareImage = 1e30;
    for (int run = 0; run < 7; ++run) {
        drawImage = std::min(drawImage, seconds([&] {
                                 for (int r = 0; r < rounds; ++r) {
                                     for (const auto &j : jobs) {
                                         // A new painter for each picture on both sides, so its
                                         // set-up cost is in both times and the replay starts from
                                         // default state.
                                         QPainter p(&image);
                                         DrawShapeBothPasses(j.lines, p, j.diameter, j.centre, j.mode, true,
                                                             mandrels);
                                     }
                                 }
                             }));
        bareImage = std::min(bareImage, seconds([&] {
                                 for (int r = 0; r < rounds; ++r) {
                                     for (const auto &rec : recorded) {
                                         QPainter p(&image);
                                         replay(p, rec);
                                     }
                                 }
                             }));
    }
    // Timed on its own after the alternating runs. Each call gets a fresh layout, so nothing
    // measured earlier is carried over.
    const double measureOnly = best(5, [&] {
        for (int r = 0; r < rounds; ++r) {
            for (const auto &j : jobs) {
                QPainter p(&image);
                ShapeLayout layout;
                DrawShape(j.lines, p, j.diameter, j.centre, j.mode, true, false, layout, mandrels);
            }
        }
    });

    // PDF: pages of 4 × 8 ticket pictures.
    QTemporaryDir dir;
    const auto pdfRun = [&](bool bare) {
        QPdfWriter pdf(dir.filePath(bare ? u"bare.pdf"_s : u"shapes.pdf"_s));
        // At 96 dpi one unit is 1/96 inch, and pictures keep the 283 × 123 units they have in the
        // image.
        pdf.setResolution(96);
        QPainter p(&pdf);
        int n = 0;
        for (int r = 0; r < std::max(1, rounds / 10); ++r) {
            for (int i = 0; i < jobs.size(); ++i) {
                // 32 pictures to a page. n runs on through the rounds, and the first page is
                // already there, hence the test for n > 0.
                if (n > 0 && n % 32 == 0)
                    pdf.newPage();
                p.save();
                // Evaluated left to right, so the columns start at 0, 290, 580 and 150. Picture 37
                // is sixth on its page: column 1, row 1, at (290, 128).
                p.translate((n % 4) * 290 % 720, ((n % 32) / 4) * 128);
                // Set after the translation, so the clip is in the picture's own coordinates. The
                // restore undoes both; without it the offsets would add up.
                p.setClipRect(QRect(0, 0, 283, 123));
                if (bare)
                    replay(p, recorded.at(i));
                else
                    DrawShapeBothPasses(jobs.at(i).lines, p, jobs.at(i).diameter, jobs.at(i).centre,
                                        jobs.at(i).mode, true, mandrels);
                p.restore();
                ++n;
            }
        }
        // Ending the painter finishes the document, which keeps that work inside the timed call.
        p.end();
    };
    // Must match the loop count in pdfRun, or the per-shape figures would be off. The default 50
    // rounds give 5 passes; fewer than 20 give one.
    const qint64 pdfShapes = qint64(std::max(1, rounds / 10)) * jobs.size();
    double drawPdf = 1e30;
    double barePdf = 1e30;
    for (int run = 0; run < 5; ++run) {
        drawPdf = std::min(drawPdf, seconds([&] { pdfRun(false); }));
        barePdf = std::min(barePdf, seconds([&] { pdfRun(true); }));
    }

    std::printf("%-44s %12s %12s\n", "", "shapes/s", "us/shape");
    // n is the number of shapes drawn in s seconds: 12,000 in 0.6 s print as 20,000 shapes/s and
    // 50.0 us each.
    const auto row = [](const char *name, qint64 n, double s) {
        std::printf("%-44s %12.0f %12.1f\n", name, n / s, s * 1e6 / n);
    };
    row("image: DrawShape, measure + draw", shapes, drawImage);
    row("image: measuring pass alone", shapes, measureOnly);
    row("image: same primitives painted bare", shapes, bareImage);
    row("pdf:   DrawShape, measure + draw", pdfShapes, drawPdf);
    row("pdf:   same primitives painted bare", pdfShapes, barePdf);
    // Both times of a pair cover the same number of shapes, so dividing them gives the per-shape
    // ratio directly.
    std::printf("\nDrawShape / bare painting: image %.2fx, pdf %.2fx\n", drawImage / bareImage,
                drawPdf / barePdf);
    std::fflush(stdout);
    return 0;
}
