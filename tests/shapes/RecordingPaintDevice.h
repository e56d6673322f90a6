/*
 * Turns painting into geometry that a test can query. A QPainter opened on the device is given the
 * device's own engine, which takes pen, brush, font and transform changes through updateState and
 * shapes and texts through the draw overrides. The records live in the engine, so they stay
 * readable after the painter has ended, until clear() or the end of the device.
 */
#pragma once

#include <QColor>
#include <QFont>
#include <QLine>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPointF>
#include <QPolygon>
#include <QRectF>
#include <QString>

#include <memory>

// A paint device that keeps what was painted on it as geometry, so tests can check a drawing's
// lines, polylines, ellipses, filled rectangles and texts instead of its pixels.
struct PaintRecord
{
    enum Kind { Line, Polyline, Ellipse, Rect, Text };
    Kind kind;
    QLineF line;
    QPolygonF points;
    QRectF rect;
    QString text;
    QPointF baseline; // texts: where the baseline starts
    QColor penColor;
    qreal penWidth = 0;
    QFont font;
    bool filled = false; // ellipses and rectangles: painted with a brush
    QColor brushColor;
    bool penless = false;
};

class RecordingPaintEngine final : public QPaintEngine
{
public:
    RecordingPaintEngine();
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &state) override;
    void drawLines(const QLineF *lines, int count) override;
    void drawLines(const QLine *lines, int count) override;
    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override;
    void drawPolygon(const QPoint *points, int count, PolygonDrawMode mode) override;
    void drawEllipse(const QRectF &r) override;
    void drawEllipse(const QRect &r) override;
    void drawRects(const QRectF *rects, int count) override;
    void drawRects(const QRect *rects, int count) override;
    void drawTextItem(const QPointF &p, const QTextItem &item) override;
    // Pixmaps and painter paths are dropped without a record, so a drawing that used them would
    // look empty to a test.
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawPath(const QPainterPath &) override {}
    Type type() const override { return User; }

    QList<PaintRecord> records;

private:
    PaintRecord start(PaintRecord::Kind kind) const;
    QPen m_pen;
    QBrush m_brush;
    QFont m_font;
    QTransform m_transform;
};

class RecordingPaintDevice final : public QPaintDevice
{
public:
    explicit RecordingPaintDevice(int width = 283, int height = 205);
    ~RecordingPaintDevice() override;
    QPaintEngine *paintEngine() const override { return m_engine.get(); }

    // A reference into the engine: copy the list if it must outlive the device or a clear().
    const QList<PaintRecord> &records() const { return m_engine->records; }
    QList<PaintRecord> ofKind(PaintRecord::Kind kind) const;
    void clear() { m_engine->records.clear(); }

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    int m_width;
    int m_height;
    // Owned here and lent to the painter as a raw pointer, so end the painter before the device
    // goes.
    std::unique_ptr<RecordingPaintEngine> m_engine;
};
