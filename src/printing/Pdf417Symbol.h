#pragma once

#include <QCoreApplication>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <optional>
#include <vector>

class QPainter;

namespace printing {

// How a symbol is fitted into an area of the page.
struct Pdf417FitOptions
{
    double minModuleMm = 0.254; // 3 dots at 300 dpi; anything below 0.25 mm is raised to it
    double maxModuleMm = 0.35;  // larger modules only make the symbol bigger, not easier to read
    int printerDpi = 300;       // module widths are whole dots of this resolution; 0: any width
};

struct Pdf417Fit;

// A PDF417 symbol of a printable-ASCII text, encoded by libzint, as its matrix of modules: rows of
// `rowHeight()` modules, no quiet zone (paint() adds it). The error correction is the level
// ISO/IEC 15438 recommends for the amount of data (libzint's automatic choice).
class Pdf417Symbol final
{
    Q_DECLARE_TR_FUNCTIONS(printing::Pdf417Symbol)

public:
    static constexpr int QuietZoneModules = 2; // on every side
    static constexpr int MaxDataColumns = 30;
    static constexpr double MinimumModuleMm = 0.25;

    // `dataColumns` 1..30, or 0 to let libzint choose. libzint adds a column on its own when the
    // symbol would otherwise have more than 90 rows; dataColumns() tells what was made.
    // Returns nullopt with the reason in `error` for an empty text, a character outside printable
    // ASCII, a column count out of range, or libzint's refusal (too much data).
    static std::optional<Pdf417Symbol> encode(const QString &text, int dataColumns = 0,
                                              QString *error = nullptr);

    // The symbol of `text` that fits `areaMm` (quiet zone included) with the widest module the options
    // allow; among the column counts reaching that module width, the one whose shape is closest to the
    // area's. Returns nullopt with the reason in `error` when no column count fits or the text cannot
    // be encoded; the caller then prints a note instead of a symbol.
    static std::optional<Pdf417Fit> fit(const QString &text, const QSizeF &areaMm,
                                        const Pdf417FitOptions &options = {}, QString *error = nullptr);

    int dataColumns() const { return m_dataColumns; }
    int rows() const { return m_rows; }
    int width() const { return m_width; }         // modules in a row, start and stop patterns included
    int rowHeight() const { return m_rowHeight; } // in modules
    bool isDark(int row, int column) const;

    // Width and height in modules, quiet zone included.
    QSize sizeInModules() const;
    // The same for a module `moduleSize` wide, in the painter's units.
    QSizeF size(double moduleSize) const { return QSizeF(sizeInModules()) * moduleSize; }

    // Paints the symbol with its white quiet zone as filled rectangles (one per run of dark modules in
    // a row), placed in `area` by `alignment`; `moduleSize` is the module width in the painter's units.
    // The top-left corner is moved onto a whole device pixel so that modules of whole dots keep crisp
    // edges on raster devices. Returns the rectangle painted (it may exceed a too small area).
    QRectF paint(QPainter &painter, const QRectF &area, double moduleSize,
                 Qt::Alignment alignment = Qt::AlignCenter) const;

private:
    Pdf417Symbol() = default;
    static QString textError(const QString &text);

    int m_dataColumns = 0;
    int m_rows = 0;
    int m_width = 0;
    int m_rowHeight = 3;
    std::vector<bool> m_dark; // row-major, rows × width
};

// A symbol fitted into an area.
struct Pdf417Fit
{
    Pdf417Symbol symbol;
    double moduleMm = 0; // module width; rows are symbol.rowHeight() modules high

    QSizeF sizeMm() const { return symbol.size(moduleMm); }
};

} // namespace printing
