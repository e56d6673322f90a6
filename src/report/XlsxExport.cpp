#include "report/XlsxExport.h"

#include "report/ReportUnits.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>

#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>
#include <list>
#include <map>
#include <set>

using namespace Qt::StringLiterals;

namespace report {

namespace {

// Elements closer than this share a sheet row or column.
constexpr double kRowToleranceMm = 1.5;
constexpr double kColumnGridMm = 2.0;
constexpr double kPictureDpi = 192.0;

long columnKey(double xMm)
{
    return std::lround(xMm / kColumnGridMm);
}

QByteArray pictureOf(const ReportElement &element, const ReportPage &page)
{
    const double ppmm = kPictureDpi / kMmPerInch;
    const QRectF g = element.geometry();
    const int w = std::max(1, int(std::ceil(g.width() * ppmm)));
    const int h = std::max(1, int(std::ceil(g.height() * ppmm)));
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    const int dpm = int(std::lround(kPictureDpi / 0.0254));
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        element.paint(painter, QRectF(0, 0, w, h), PaintContext{page.number, page.printed, ppmm});
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Light compression: the workbook is zipped again anyway, and big reports have many pictures.
    image.save(&buffer, "PNG", 90);
    return png;
}

} // namespace

bool XlsxExport::writePages(const std::vector<ReportPage> &pages, const QString &path, QString *error,
                            const Progress &progress)
{
    const bool rightToLeft = !pages.empty() && pages.front().rightToLeft;

    // Columns: every distinct left edge of a text or picture, in reading order.
    std::set<long> edges;
    for (const ReportPage &page : pages) {
        for (const PlacedBand &band : page.bands) {
            for (const auto &e : band.elements) {
                if (e->hasText() || e->isPicture())
                    edges.insert(columnKey(band.rectMm.left() + e->geometry().left()));
            }
        }
    }
    std::vector<long> order(edges.begin(), edges.end());
    if (rightToLeft)
        std::reverse(order.begin(), order.end());
    std::map<long, lxw_col_t> columnOf;
    for (size_t i = 0; i < order.size() && i < LXW_COL_MAX; ++i)
        columnOf[order[i]] = lxw_col_t(i);

    const QByteArray fileName = QFile::encodeName(path);
    lxw_workbook *workbook = workbook_new(fileName.constData());
    if (!workbook) {
        if (error)
            *error = tr("The file %1 could not be written.").arg(path);
        return false;
    }
    lxw_worksheet *sheet = workbook_add_worksheet(workbook, nullptr);
    if (rightToLeft)
        worksheet_right_to_left(sheet);
    // Column widths follow the distance to the next position (about 2 mm per character).
    for (size_t i = 0; i + 1 < order.size() && i < LXW_COL_MAX; ++i) {
        const double mm = std::abs(double(order[i + 1] - order[i])) * kColumnGridMm;
        worksheet_set_column(sheet, lxw_col_t(i), lxw_col_t(i), std::clamp(mm / 2.0, 2.0, 60.0), nullptr);
    }

    std::list<QByteArray> pictures; // kept alive until the workbook is closed
    lxw_row_t row = 0;
    bool full = false;
    bool stopped = false;
    int index = 0;
    for (const ReportPage &page : pages) {
        if (progress && !progress(++index, int(pages.size()))) {
            stopped = true;
            break;
        }
        const PaintContext context{page.number, page.printed, 1.0};
        for (const PlacedBand &band : page.bands) {
            // The band's lines: elements sorted by their top edge, close tops sharing a line.
            std::vector<const ReportElement *> items;
            for (const auto &e : band.elements) {
                if (e->isPicture() || (e->hasText() && !e->text(context).trimmed().isEmpty()))
                    items.push_back(e.get());
            }
            std::stable_sort(items.begin(), items.end(), [](const ReportElement *a, const ReportElement *b) {
                return a->geometry().top() < b->geometry().top();
            });
            double lineTop = -1e9;
            bool first = true;
            std::map<lxw_col_t, QString> cells;
            double pictureHeightPt = 0;
            auto flush = [&]() {
                // A row with a picture is as tall as the picture, so pictures never overlap.
                if (pictureHeightPt > 0)
                    worksheet_set_row(sheet, row, std::min(409.0, pictureHeightPt), nullptr);
                pictureHeightPt = 0;
                for (const auto &[col, text] : cells) {
                    const QByteArray utf8 = text.toUtf8();
                    worksheet_write_string(sheet, row, col, utf8.constData(), nullptr);
                }
                cells.clear();
                ++row;
            };
            for (const ReportElement *e : items) {
                if (row >= LXW_ROW_MAX - 1) {
                    full = true;
                    break;
                }
                if (first || e->geometry().top() > lineTop + kRowToleranceMm) {
                    if (!first)
                        flush();
                    first = false;
                    lineTop = e->geometry().top();
                }
                const lxw_col_t col = columnOf[columnKey(band.rectMm.left() + e->geometry().left())];
                if (e->isPicture()) {
                    pictureHeightPt = std::max(pictureHeightPt, e->geometry().height() / kMmPerInch * 72.0);
                    pictures.push_back(pictureOf(*e, page));
                    lxw_image_options options{};
                    options.object_position = LXW_OBJECT_MOVE_DONT_SIZE;
                    worksheet_insert_image_buffer_opt(
                        sheet, row, col, reinterpret_cast<const unsigned char *>(pictures.back().constData()),
                        size_t(pictures.back().size()), &options);
                } else {
                    QString &cell = cells[col];
                    const QString text = e->text(context).simplified();
                    cell = cell.isEmpty() ? text : cell + u' ' + text;
                }
            }
            if (!first)
                flush();
            if (full)
                break;
        }
        if (full)
            break;
        ++row; // a blank line between pages
    }

    const lxw_error result = workbook_close(workbook);
    if (stopped) {
        QFile::remove(path);
        return false;
    }
    if (result != LXW_NO_ERROR) {
        if (error)
            *error = tr("The file %1 could not be written.").arg(path) + u" ("_s +
                     QString::fromUtf8(lxw_strerror(result)) + u')';
        return false;
    }
    return true;
}

} // namespace report
