#include "report/RtfExport.h"

#include "report/PagePainter.h"
#include "report/ReportUnits.h"

#include <QBuffer>
#include <QImage>
#include <QSaveFile>

#include <cmath>

using namespace Qt::StringLiterals;

namespace report {

namespace {

constexpr double kPageDpi = 150.0;

int twips(double mm)
{
    return int(std::lround(mm / kMmPerInch * 1440.0));
}

} // namespace

bool RtfExport::writePages(const std::vector<ReportPage> &pages, const QString &path, QString *error,
                           const Progress &progress)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = tr("The file %1 could not be written.").arg(path);
        return false;
    }
    file.write("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\n");
    bool firstPage = true;
    int index = 0;
    for (const ReportPage &page : pages) {
        if (progress && !progress(++index, int(pages.size()))) {
            file.cancelWriting();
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

        const QImage image = PagePainter::render(page, kPageDpi);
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
    if (!file.commit()) {
        if (error)
            *error = tr("The file %1 could not be written.").arg(path);
        return false;
    }
    return true;
}

} // namespace report
