#include "report/XlsxExport.h"

#include "base/OutputFile.h"
#include "report/PageSink.h"
#include "report/ReportUnits.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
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

QImage pictureOf(const ReportElement &element, const ReportPage &page)
{
    const double ppmm = kPictureDpi / kMmPerInch;
    const QRectF g = element.geometry();
    const int w = std::max(1, int(std::ceil(g.width() * ppmm)));
    const int h = std::max(1, int(std::ceil(g.height() * ppmm)));
    // Opaque: on a white ground an alpha channel only makes the file larger.
    QImage image(w, h, QImage::Format_RGB32);
    const int dpm = int(std::lround(kPictureDpi / 0.0254));
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        element.paint(painter, QRectF(0, 0, w, h), PaintContext{page.number, page.printed, ppmm});
    }
    return image;
}

// Each distinct picture is compressed once into a file of a temporary folder, and the sheet refers to
// that file wherever the picture recurs. The library keeps only the file name per placement and
// packs each distinct file once, so memory stays flat however many rows carry pictures.
class PictureFiles
{
public:
    bool isValid() const { return m_dir.isValid(); }
    // The system's reason for the last failure.
    QString errorString() const { return m_error.isEmpty() ? m_dir.errorString() : m_error; }

    // The file holding this picture, written on first sight; empty when it could not be written.
    QByteArray fileFor(const QImage &image)
    {
        QCryptographicHash hash(QCryptographicHash::Sha1);
        const int size[2] = {image.width(), image.height()};
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(size), sizeof size));
        for (int y = 0; y < image.height(); ++y)
            hash.addData(QByteArrayView(reinterpret_cast<const char *>(image.constScanLine(y)),
                                        qsizetype(image.width()) * 4));
        const QByteArray key = hash.result();
        const auto found = m_files.constFind(key);
        if (found != m_files.constEnd())
            return *found;
        const QString path = m_dir.filePath(u"picture%1.png"_s.arg(m_files.size() + 1));
        // The default zlib level: line drawings on white shrink to a few kilobytes.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.flush()) {
            m_error = file.errorString();
            return {};
        }
        file.close();
        const QByteArray name = QFile::encodeName(path);
        m_files.insert(key, name);
        return name;
    }

private:
    QTemporaryDir m_dir;
    QHash<QByteArray, QByteArray> m_files;
    QString m_error;
};

// Every distinct left edge of a text or picture on the page: the sheet's columns.
void addEdges(const ReportPage &page, std::set<long> &edges)
{
    for (const PlacedBand &band : page.bands) {
        for (const auto &e : band.elements) {
            if (e->hasText() || e->isPicture())
                edges.insert(columnKey(band.rectMm.left() + e->geometry().left()));
        }
    }
}

// One worksheet written page by page; nothing of a page is kept once it is written.
class SheetWriter
{
public:
    // Writes the workbook at `path`; messages name `shown`, the file the user asked for.
    SheetWriter(const QString &path, const QString &shown, const std::set<long> &edges, bool rightToLeft,
                QString *error)
        : m_path(path), m_shown(shown), m_error(error)
    {
        // Columns in reading order.
        m_order.assign(edges.begin(), edges.end());
        if (rightToLeft)
            std::reverse(m_order.begin(), m_order.end());
        for (size_t i = 0; i < m_order.size() && i < LXW_COL_MAX; ++i)
            m_columnOf[m_order[i]] = lxw_col_t(i);
        m_rightToLeft = rightToLeft;
    }
    ~SheetWriter()
    {
        if (m_workbook)
            workbook_close(m_workbook);
    }
    Q_DISABLE_COPY_MOVE(SheetWriter)

    bool open()
    {
        if (!m_pictures.isValid())
            return cannotWrite(m_pictures.errorString());
        m_fileName = QFile::encodeName(m_path);
        // Cells stay in memory until the workbook closes (the library's constant-memory mode would write
        // texts inline and lose the shared strings table); they are small beside the pictures, which
        // are files.
        m_workbook = workbook_new(m_fileName.constData());
        if (!m_workbook)
            return cannotWrite();
        m_sheet = workbook_add_worksheet(m_workbook, nullptr);
        if (m_rightToLeft)
            worksheet_right_to_left(m_sheet);
        // Column widths follow the distance to the next position (about 2 mm per character).
        for (size_t i = 0; i + 1 < m_order.size() && i < LXW_COL_MAX; ++i) {
            const double mm = std::abs(double(m_order[i + 1] - m_order[i])) * kColumnGridMm;
            worksheet_set_column(m_sheet, lxw_col_t(i), lxw_col_t(i), std::clamp(mm / 2.0, 2.0, 60.0),
                                 nullptr);
        }
        return true;
    }

    // false when a picture could not be stored; a full sheet quietly takes no more rows.
    bool addPage(const ReportPage &page)
    {
        if (m_full)
            return true;
        const PaintContext context{page.number, page.printed, 1.0};
        for (const PlacedBand &band : page.bands) {
            if (!addBand(band, page, context))
                return false;
            if (m_full)
                return true;
        }
        ++m_row; // a blank line between pages
        return true;
    }

    // Closes the workbook: the file is complete.
    bool finish()
    {
        const lxw_error result = workbook_close(m_workbook);
        m_workbook = nullptr;
        if (result != LXW_NO_ERROR)
            return cannotWrite(QString::fromUtf8(lxw_strerror(result)));
        return true;
    }

private:
    bool cannotWrite(const QString &detail = {})
    {
        if (m_error)
            *m_error = XlsxExport::tr("The file %1 could not be written.").arg(m_shown) +
                       (detail.isEmpty() ? QString() : u" ("_s + detail + u')');
        return false;
    }

    bool addBand(const PlacedBand &band, const ReportPage &page, const PaintContext &context)
    {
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
                worksheet_set_row(m_sheet, m_row, std::min(409.0, pictureHeightPt), nullptr);
            pictureHeightPt = 0;
            for (const auto &[col, text] : cells) {
                const QByteArray utf8 = text.toUtf8();
                worksheet_write_string(m_sheet, m_row, col, utf8.constData(), nullptr);
            }
            cells.clear();
            ++m_row;
        };
        for (const ReportElement *e : items) {
            if (m_row >= LXW_ROW_MAX - 1) {
                m_full = true;
                break;
            }
            if (first || e->geometry().top() > lineTop + kRowToleranceMm) {
                if (!first)
                    flush();
                first = false;
                lineTop = e->geometry().top();
            }
            const lxw_col_t col = m_columnOf[columnKey(band.rectMm.left() + e->geometry().left())];
            if (e->isPicture()) {
                pictureHeightPt = std::max(pictureHeightPt, e->geometry().height() / kMmPerInch * 72.0);
                const QByteArray file = m_pictures.fileFor(pictureOf(*e, page));
                lxw_image_options options{};
                options.object_position = LXW_OBJECT_MOVE_DONT_SIZE;
                if (file.isEmpty() || worksheet_insert_image_opt(m_sheet, m_row, col, file.constData(),
                                                                 &options) != LXW_NO_ERROR)
                    return cannotWrite(m_pictures.errorString());
            } else {
                QString &cell = cells[col];
                const QString text = e->text(context).simplified();
                cell = cell.isEmpty() ? text : cell + u' ' + text;
            }
        }
        if (!first)
            flush();
        return true;
    }

    QString m_path;
    QString m_shown;
    QString *m_error;
    std::vector<long> m_order;
    std::map<long, lxw_col_t> m_columnOf;
    bool m_rightToLeft = false;
    QByteArray m_fileName;
    PictureFiles m_pictures;
    lxw_workbook *m_workbook = nullptr;
    lxw_worksheet *m_sheet = nullptr;
    lxw_row_t m_row = 0;
    bool m_full = false;
};

// The first run of the report: only the columns and the direction, no page kept.
class EdgeSink final : public PageSink
{
public:
    bool addPage(ReportPage &&page) override
    {
        if (m_pages++ == 0)
            rightToLeft = page.rightToLeft;
        addEdges(page, edges);
        return true;
    }
    std::set<long> edges;
    bool rightToLeft = false;

private:
    int m_pages = 0;
};

// The second run: each page written as soon as it is laid out.
class SheetSink final : public PageSink
{
public:
    explicit SheetSink(SheetWriter &writer) : m_writer(writer) {}
    bool addPage(ReportPage &&page) override
    {
        m_failed = !m_writer.addPage(page);
        return !m_failed;
    }
    bool failed() const { return m_failed; }

private:
    SheetWriter &m_writer;
    bool m_failed = false;
};

} // namespace

bool XlsxExport::writePages(const std::vector<ReportPage> &pages, const QString &path, QString *error,
                            const Progress &progress)
{
    std::set<long> edges;
    for (const ReportPage &page : pages)
        addEdges(page, edges);
    bool stopped = false;
    const base::WrittenFile written = base::replaceFile(path, [&](const QString &part, QString *why) {
        SheetWriter writer(part, path, edges, !pages.empty() && pages.front().rightToLeft, why);
        if (!writer.open())
            return false;
        int index = 0;
        for (const ReportPage &page : pages) {
            if (progress && !progress(++index, int(pages.size()))) {
                stopped = true;
                return false;
            }
            if (!writer.addPage(page))
                return false;
        }
        return writer.finish();
    });
    if (!written.ok && !stopped && error)
        *error = written.error;
    return written.ok;
}

RunResult XlsxExport::write(ReportDocument &report, const QString &path, QString *error)
{
    EdgeSink edges;
    const RunResult first = report.run(edges);
    if (first != RunResult::Completed)
        return first;
    RunResult result = RunResult::Stopped;
    const base::WrittenFile written = base::replaceFile(path, [&](const QString &part, QString *why) {
        SheetWriter writer(part, path, edges.edges, edges.rightToLeft, why);
        if (!writer.open())
            return false;
        SheetSink sink(writer);
        result = report.run(sink);
        if (result != RunResult::Completed || sink.failed())
            return false;
        return writer.finish();
    });
    if (result == RunResult::Cancelled)
        return result;
    if (!written.ok) {
        if (error)
            *error =
                written.error.isEmpty() ? tr("The file %1 could not be written.").arg(path) : written.error;
        return RunResult::Stopped;
    }
    return RunResult::Completed;
}

} // namespace report
