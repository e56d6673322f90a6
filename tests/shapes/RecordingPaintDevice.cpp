/*
 * Captures what a QPainter draws as a list of records instead of producing pixels, so drawing can
 * be checked by its geometry and style. The painter reports state changes to the engine, which
 * remembers pen, brush, font and transform; each draw call then stamps that state on a new record
 * and maps its geometry to device coordinates. The device owns the engine, answers the painter's
 * size and resolution queries, and filters the records by kind.
 */
#include "RecordingPaintDevice.h"

#include <QPainter>
#include <QTextItem>

// Claiming all features keeps QPainter from emulating some of them and breaking shapes into other
// calls.
RecordingPaintEngine::RecordingPaintEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

// Copies only what is flagged as changed; the rest keeps its value from earlier updates.
void RecordingPaintEngine::updateState(const QPaintEngineState &state)
{
    if (state.state() & DirtyPen)
        m_pen = state.pen();
    if (state.state() & DirtyBrush)
        m_brush = state.brush();
    if (state.state() & DirtyFont)
        m_font = state.font();
    if (state.state() & DirtyTransform)
        m_transform = state.transform();
}

// The initialiser follows the member order of PaintRecord, so a change there must be matched here.
// The pen width is kept as set, not scaled by the transform as the geometry is.
PaintRecord RecordingPaintEngine::start(PaintRecord::Kind kind) const
{
    PaintRecord r{kind, {}, {}, {}, {}, {}, m_pen.color(), m_pen.widthF(), m_font, false};
    r.filled = m_brush.style() != Qt::NoBrush;
    r.brushColor = m_brush.color();
    r.penless = m_pen.style() == Qt::NoPen;
    return r;
}

void RecordingPaintEngine::drawLines(const QLineF *lines, int count)
{
    for (int i = 0; i < count; ++i) {
        auto r = start(PaintRecord::Line);
        // With a translation of 10 to the right, a line from x 0 to 5 is recorded from 10 to 15.
        r.line = m_transform.map(lines[i]);
        records << r;
    }
}

void RecordingPaintEngine::drawLines(const QLine *lines, int count)
{
    for (int i = 0; i < count; ++i) {
        auto r = start(PaintRecord::Line);
        r.line = m_transform.map(QLineF(lines[i]));
        records << r;
    }
}

void RecordingPaintEngine::drawPolygon(const QPointF *points, int count, PolygonDrawMode mode)
{
    // Every closed mode is recorded as Rect, but with its corners in points and rect left empty,
    // unlike the records of drawRects.
    auto r = start(mode == PolylineMode ? PaintRecord::Polyline : PaintRecord::Rect);
    for (int i = 0; i < count; ++i)
        r.points << m_transform.map(points[i]);
    records << r;
}

void RecordingPaintEngine::drawPolygon(const QPoint *points, int count, PolygonDrawMode mode)
{
    auto r = start(mode == PolylineMode ? PaintRecord::Polyline : PaintRecord::Rect);
    for (int i = 0; i < count; ++i)
        r.points << m_transform.map(QPointF(points[i]));
    records << r;
}

void RecordingPaintEngine::drawEllipse(const QRectF &rect)
{
    auto r = start(PaintRecord::Ellipse);
    // Under a rotation mapRect gives the upright bounding rectangle of the turned shape.
    r.rect = m_transform.mapRect(rect);
    records << r;
}

void RecordingPaintEngine::drawEllipse(const QRect &rect)
{
    drawEllipse(QRectF(rect));
}

void RecordingPaintEngine::drawRects(const QRectF *rects, int count)
{
    for (int i = 0; i < count; ++i) {
        auto r = start(PaintRecord::Rect);
        r.rect = m_transform.mapRect(rects[i]);
        records << r;
    }
}

void RecordingPaintEngine::drawRects(const QRect *rects, int count)
{
    for (int i = 0; i < count; ++i) {
        auto r = start(PaintRecord::Rect);
        // QRectF keeps the integer width, so a rectangle 10 wide at x 0 ends at 10.
        r.rect = m_transform.mapRect(QRectF(rects[i]));
        records << r;
    }
}

void RecordingPaintEngine::drawTextItem(const QPointF &p, const QTextItem &item)
{
    auto r = start(PaintRecord::Text);
    r.text = item.text();
    r.baseline = m_transform.map(p);
    // Replaces the font that start() took from the painter state with the item's own.
    r.font = item.font();
    records << r;
}

RecordingPaintDevice::RecordingPaintDevice(int width, int height)
    : m_width(width), m_height(height), m_engine(std::make_unique<RecordingPaintEngine>())
{
}

RecordingPaintDevice::~RecordingPaintDevice() = default;

// Returns copies in drawing order, and an empty list if nothing matches.
QList<PaintRecord> RecordingPaintDevice::ofKind(PaintRecord::Kind kind) const
{
    QList<PaintRecord> out;
    for (const auto &r : records()) {
        if (r.kind == kind)
            out << r;
    }
    return out;
}

int RecordingPaintDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_width;
    case PdmHeight:
        return m_height;
    case PdmWidthMM:
        // Millimetres at 96 dots per inch, 25.4 / 96 in whole numbers: 960 pixels give 254, and
        // 100 give 26, the fraction dropped. Multiplying first matters, as 254 / 960 alone would
        // be 0.
        return m_width * 254 / 960;
    case PdmHeightMM:
        return m_height * 254 / 960;
    case PdmNumColors:
        return 0x7fffffff;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 96;
    case PdmDevicePixelRatio:
        return 1;
    // Qt reads this ratio as a fixed-point number, so a ratio of 1 is the scale factor itself.
    case PdmDevicePixelRatioScaled:
        return int(QPaintDevice::devicePixelRatioFScale());
    default:
        return 0;
    }
}
