#include "printing/Pdf417Symbol.h"

#include <QImage>
#include <QList>
#include <QPaintEngine>
#include <QPainter>

#include <zint.h>

#include <cmath>
#include <memory>

namespace printing {

namespace {

// A row: start pattern (17), left row indicator (17), 17 per data column, right row indicator (17),
// stop pattern (18).
constexpr int FixedRowModules = 69;
constexpr int ModulesPerColumn = 17;
// The module-width comparisons work in whole dots; this absorbs the rounding of 25.4 / dpi.
constexpr double DotEpsilon = 1e-9;

struct ZintDeleter
{
    void operator()(zint_symbol *symbol) const { ZBarcode_Delete(symbol); }
};

int firstUnprintable(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < 0x20 || c > 0x7e)
            return int(i);
    }
    return -1;
}

} // namespace

QString Pdf417Symbol::textError(const QString &text)
{
    if (text.isEmpty())
        return tr("The barcode text is empty.");
    if (const int at = firstUnprintable(text); at >= 0)
        return tr("The barcode text holds a character that is not printable ASCII at position %1.")
            .arg(at + 1);
    return {};
}

std::optional<Pdf417Symbol> Pdf417Symbol::encode(const QString &text, int dataColumns, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return std::nullopt;
    };
    if (const QString bad = textError(text); !bad.isEmpty())
        return fail(bad);
    if (dataColumns < 0 || dataColumns > MaxDataColumns)
        return fail(
            tr("A PDF417 symbol has 1 to %1 data columns, not %2.").arg(MaxDataColumns).arg(dataColumns));

    const std::unique_ptr<zint_symbol, ZintDeleter> zint(ZBarcode_Create());
    if (!zint)
        return fail(tr("The barcode library is out of memory."));
    zint->symbology = BARCODE_PDF417;
    zint->input_mode = DATA_MODE;
    zint->option_1 = -1; // error correction by the amount of data, as ISO/IEC 15438 recommends
    zint->option_2 = dataColumns;
    // Anything libzint would only warn about (an option it overrode) is an error here: the symbol
    // must be what was asked for or nothing.
    zint->warn_level = WARN_FAIL_ALL;

    const QByteArray bytes = text.toLatin1();
    const int status = ZBarcode_Encode(zint.get(), reinterpret_cast<const unsigned char *>(bytes.constData()),
                                       int(bytes.size()));
    if (status >= ZINT_ERROR || zint->rows <= 0 || zint->width <= FixedRowModules)
        return fail(tr("The barcode cannot be made: %1").arg(QString::fromLatin1(zint->errtxt)));

    Pdf417Symbol symbol;
    symbol.m_rows = zint->rows;
    symbol.m_width = zint->width;
    symbol.m_dataColumns = (zint->width - FixedRowModules) / ModulesPerColumn;
    // libzint keeps the whole height in `height` when the rows share it evenly (3 modules each).
    const float rowHeight = zint->row_height[0] > 0 ? zint->row_height[0] : zint->height / float(zint->rows);
    symbol.m_rowHeight = std::max(3, int(std::lround(rowHeight)));
    symbol.m_dark.resize(std::size_t(symbol.m_rows) * std::size_t(symbol.m_width));
    for (int y = 0; y < symbol.m_rows; ++y) {
        for (int x = 0; x < symbol.m_width; ++x)
            symbol.m_dark[std::size_t(y) * std::size_t(symbol.m_width) + std::size_t(x)] =
                (zint->encoded_data[y][x >> 3] >> (x & 7)) & 1;
    }
    return symbol;
}

std::optional<Pdf417Fit> Pdf417Symbol::fit(const QString &text, const QSizeF &areaMm,
                                           const Pdf417FitOptions &options, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return std::nullopt;
    };
    if (const QString bad = textError(text); !bad.isEmpty())
        return fail(bad);
    const double minModule = std::max(options.minModuleMm, MinimumModuleMm);
    const double maxModule = std::max(options.maxModuleMm, minModule);
    const double dot = options.printerDpi > 0 ? 25.4 / options.printerDpi : 0.0;
    const int minDots = dot > 0 ? int(std::ceil(minModule / dot - DotEpsilon)) : 0;
    // The minimum is firm, the maximum a preference: it never rules out the smallest allowed module.
    const int maxDots = dot > 0 ? std::max(int(std::floor(maxModule / dot + DotEpsilon)), minDots) : 0;
    const double smallest = dot > 0 ? minDots * dot : minModule;
    const QString noFit = tr("The barcode does not fit in %1 x %2 mm with modules at least %3 mm wide.")
                              .arg(areaMm.width(), 0, 'f', 1)
                              .arg(areaMm.height(), 0, 'f', 1)
                              .arg(smallest, 0, 'f', 3);
    if (!(areaMm.width() > 0 && areaMm.height() > 0))
        return fail(noFit);

    std::optional<Pdf417Fit> best;
    double bestShape = 0;
    QString encodeError;
    bool encoded = false;
    int lastColumns = 0;
    const double areaShape = std::log(areaMm.width() / areaMm.height());
    for (int columns = 1; columns <= MaxDataColumns; ++columns) {
        const int narrowest = FixedRowModules + ModulesPerColumn * columns + 2 * QuietZoneModules;
        if (narrowest * smallest > areaMm.width() + DotEpsilon)
            break; // wider symbols only get wider
        auto symbol = encode(text, columns, &encodeError);
        if (!symbol)
            continue; // too many rows for so few columns, or a text libzint refuses
        encoded = true;
        if (symbol->dataColumns() == lastColumns)
            continue;
        lastColumns = symbol->dataColumns();

        const QSize modules = symbol->sizeInModules();
        double module = std::min(areaMm.width() / modules.width(), areaMm.height() / modules.height());
        if (dot > 0) {
            const int dots = int(std::min(std::floor(module / dot + DotEpsilon), double(maxDots)));
            if (dots < minDots)
                continue;
            module = dots * dot;
        } else if (module < minModule) {
            continue;
        } else {
            module = std::min(module, maxModule);
        }
        const double shape = std::abs(std::log(double(modules.width()) / modules.height()) - areaShape);
        // Whole dots compare exactly; in free widths a wider module always wins.
        const bool wider = !best || module > best->moduleMm + DotEpsilon;
        const bool same = best && std::abs(module - best->moduleMm) <= DotEpsilon;
        if (wider || (same && shape < bestShape - DotEpsilon)) {
            best = Pdf417Fit{std::move(*symbol), module};
            bestShape = shape;
        }
    }
    if (best)
        return best;
    // Nothing encoded at all: the text itself is the problem, not the area.
    return fail(!encoded && !encodeError.isEmpty() ? encodeError : noFit);
}

bool Pdf417Symbol::isDark(int row, int column) const
{
    if (row < 0 || row >= m_rows || column < 0 || column >= m_width)
        return false;
    return m_dark[std::size_t(row) * std::size_t(m_width) + std::size_t(column)];
}

QSize Pdf417Symbol::sizeInModules() const
{
    return {m_width + 2 * QuietZoneModules, m_rows * m_rowHeight + 2 * QuietZoneModules};
}

QRectF Pdf417Symbol::paint(QPainter &painter, const QRectF &area, double moduleSize,
                           Qt::Alignment alignment) const
{
    const QSizeF outer = size(moduleSize);
    QPointF topLeft = area.topLeft();
    if (alignment & Qt::AlignRight)
        topLeft.rx() = area.right() - outer.width();
    else if (alignment & Qt::AlignHCenter)
        topLeft.rx() += (area.width() - outer.width()) / 2;
    if (alignment & Qt::AlignBottom)
        topLeft.ry() = area.bottom() - outer.height();
    else if (alignment & Qt::AlignVCenter)
        topLeft.ry() += (area.height() - outer.height()) / 2;

    const QTransform toDevice = painter.deviceTransform();
    if (toDevice.type() <= QTransform::TxScale && toDevice.isInvertible()) {
        const QPointF device = toDevice.map(topLeft);
        topLeft = toDevice.inverted().map(QPointF(std::round(device.x()), std::round(device.y())));
    }
    const QRectF painted(topLeft, outer);

    // A PDF (and a printer fed with one) gets the symbol as one small 1-bit image of a pixel per
    // module, drawn without smoothing: hundreds of rectangles per symbol would make every ticket page large
    // and slow to write. Raster devices get the rectangles, each edge on a whole pixel.
    const QPaintEngine *engine = painter.paintEngine();
    if (engine && engine->type() == QPaintEngine::Pdf) {
        const QSize modules = sizeInModules();
        // Black first, white second: the PDF engine then writes it as a 1-bit image.
        QImage image(modules, QImage::Format_Mono);
        image.setColor(0, qRgb(0, 0, 0));
        image.setColor(1, qRgb(255, 255, 255));
        image.fill(1);
        for (int row = 0; row < m_rows; ++row)
            for (int column = 0; column < m_width; ++column)
                if (isDark(row, column))
                    for (int y = 0; y < m_rowHeight; ++y)
                        image.setPixel(QuietZoneModules + column, QuietZoneModules + row * m_rowHeight + y,
                                       0);
        painter.save();
        painter.fillRect(painted, Qt::white);
        painter.setPen(Qt::black);
        painter.setBrush(Qt::black);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        // Never JPEG: a lossy symbol would not scan.
        painter.setRenderHint(QPainter::LosslessImageRendering, true);
        painter.drawImage(painted, image);
        painter.restore();
        return painted;
    }

    QList<QRectF> bars;
    const double left = topLeft.x() + QuietZoneModules * moduleSize;
    const double barHeight = m_rowHeight * moduleSize;
    for (int row = 0; row < m_rows; ++row) {
        const double top = topLeft.y() + (QuietZoneModules + row * m_rowHeight) * moduleSize;
        int column = 0;
        while (column < m_width) {
            if (!isDark(row, column)) {
                ++column;
                continue;
            }
            const int start = column;
            while (column < m_width && isDark(row, column))
                ++column;
            bars.append(QRectF(left + start * moduleSize, top, (column - start) * moduleSize, barHeight));
        }
    }

    painter.save();
    // Edges on whole pixels instead of grey fringes on raster devices.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(painted, Qt::white);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRects(bars.constData(), int(bars.size()));
    painter.restore();
    return painted;
}

} // namespace printing
