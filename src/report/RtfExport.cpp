#include "report/RtfExport.h"

#include "base/OutputFile.h"

#include "report/PagePainter.h"
#include "report/ReportUnits.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using namespace Qt::StringLiterals;

namespace report {

namespace {

constexpr double kPageDpi = 150.0;

int twips(double mm)
{
    return int(std::lround(mm / kMmPerInch * 1440.0));
}

// A page picture with at most 256 colours. A printed page is mostly white with black text, a few
// greys of anti-aliasing and a few colours, so nearly every pixel keeps its exact colour and the rare
// rest take the nearest of the 256 most frequent ones; one byte a pixel instead of four, and long runs
// that compress well.
QImage withPalette(const QImage &page)
{
    const QImage rgb = page.convertToFormat(QImage::Format_RGB32);
    const int w = rgb.width();
    const int h = rgb.height();
    QHash<QRgb, qint64> counts;
    for (int y = 0; y < h; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < w;) {
            const QRgb c = line[x];
            int run = 1;
            while (x + run < w && line[x + run] == c)
                ++run;
            counts[c] += run;
            x += run;
        }
    }
    std::vector<std::pair<qint64, QRgb>> byCount;
    byCount.reserve(size_t(counts.size()));
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        byCount.emplace_back(it.value(), it.key());
    std::sort(byCount.begin(), byCount.end(), [](const auto &a, const auto &b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    QList<QRgb> table;
    QHash<QRgb, uchar> index;
    for (const auto &[count, colour] : byCount) {
        if (table.size() == 256)
            break;
        index.insert(colour, uchar(table.size()));
        table << colour;
    }
    const auto nearest = [&table](QRgb c) {
        int best = 0;
        int bestDistance = std::numeric_limits<int>::max();
        for (int i = 0; i < table.size(); ++i) {
            const int dr = qRed(c) - qRed(table[i]);
            const int dg = qGreen(c) - qGreen(table[i]);
            const int db = qBlue(c) - qBlue(table[i]);
            const int d = dr * dr + dg * dg + db * db;
            if (d < bestDistance) {
                bestDistance = d;
                best = i;
            }
        }
        return uchar(best);
    };
    QImage out(w, h, QImage::Format_Indexed8);
    out.setColorTable(table);
    out.setDotsPerMeterX(page.dotsPerMeterX());
    out.setDotsPerMeterY(page.dotsPerMeterY());
    for (int y = 0; y < h; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        uchar *dest = out.scanLine(y);
        for (int x = 0; x < w; ++x) {
            auto it = index.constFind(line[x]);
            if (it == index.constEnd())
                it = index.insert(line[x], nearest(line[x]));
            dest[x] = *it;
        }
    }
    return out;
}

// The document, page by page; false when `progress` stops it.
bool writeDocument(QFile &file, const std::vector<ReportPage> &pages, const RtfExport::Progress &progress,
                   bool &stopped)
{
    file.write("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\n");
    bool firstPage = true;
    int index = 0;
    for (const ReportPage &page : pages) {
        if (progress && !progress(++index, int(pages.size()))) {
            stopped = true;
            return false;
        }
        const QSizeF mm = page.setup.pageSizeMm();
        const int w = twips(mm.width());
        const int h = twips(mm.height());
        // One section per page so each may have its own paper; no margins, the picture is the page.
        if (!firstPage)
            file.write("\\sect");
        file.write(QByteArray("\\sectd\\pgwsxn") + QByteArray::number(w) + "\\pghsxn" +
                   QByteArray::number(h) + "\\marglsxn0\\margrsxn0\\margtsxn0\\margbsxn0");
        if (page.setup.pageSizeMm().width() > page.setup.pageSizeMm().height())
            file.write("\\lndscpsxn");
        file.write("\n\\pard\\plain\\sl0 ");
        firstPage = false;

        const QImage image = withPalette(PagePainter::render(page, kPageDpi));
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        // A hair smaller than the paper, so the picture never spills onto an empty extra page.
        file.write(QByteArray("{\\pict\\pngblip\\picw") + QByteArray::number(image.width()) + "\\pich" +
                   QByteArray::number(image.height()) + "\\picwgoal" + QByteArray::number(w - 20) +
                   "\\pichgoal" + QByteArray::number(h - 40) + "\n");
        const QByteArray hex = png.toHex();
        for (qsizetype i = 0; i < hex.size(); i += 128) {
            file.write(hex.mid(i, 128));
            file.write("\n");
        }
        file.write("}\\par\n");
    }
    file.write("}\n");
    return true;
}

} // namespace

bool RtfExport::writePages(const std::vector<ReportPage> &pages, const QString &path, QString *error,
                           const Progress &progress)
{
    bool stopped = false;
    const base::WrittenFile written = base::replaceFile(path, [&](const QString &part, QString *why) {
        QFile file(part);
        const bool ok = file.open(QIODevice::WriteOnly) && writeDocument(file, pages, progress, stopped) &&
                        file.flush() && file.error() == QFileDevice::NoError;
        if (!ok && !stopped)
            *why = tr("The file %1 could not be written.").arg(path);
        return ok;
    });
    if (!written.ok && !stopped && error)
        *error = written.error;
    return written.ok;
}

} // namespace report
