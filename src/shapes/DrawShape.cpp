#include "shapes/DrawShape.h"

#include "base/NumberFormat.h"
#include "shapes/DevelopedLengthSum.h"
#include "shapes/FontSubstitutions.h"
#include "shapes/MandrelDiameters.h"
#include "shapes/PileData.h"
#include "shapes/ShapeText.h"
#include "shapes/ShapeTypes.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QPolygon>

#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace shapes {

bool drawModeFromInt(int value, DrawMode &mode)
{
    switch (value) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 9:
        mode = static_cast<DrawMode>(value);
        return true;
    default:
        return false;
    }
}

double drawModeFactor(DrawMode mode)
{
    return (mode == DrawMode::Editor || mode == DrawMode::Ticket) ? 1.0 : 1.5;
}

namespace {

constexpr double Pi = std::numbers::pi;
// The editor's picture box; every surface centres against it divided by the mode factor.
constexpr double PictureWidth = 283.0;
constexpr double PictureHeight = 114.0;
const QColor Maroon(128, 0, 0);
// A straight bar's one rib has no drawn length ("000"): it is drawn as a bar this long, in units at
// factor 1.0, so that the picture shows a bar and not just its zero.
constexpr double PlainBarLength = 200.0;

// Decimal coordinate to a pixel: towards zero. Clamped so that absurd values stay defined behaviour.
int px(double v)
{
    if (!(v == v))
        return 0;
    return int(std::trunc(std::clamp(v, -1.0e9, 1.0e9)));
}

// To the nearest integer, halves to even (the default rounding mode).
double roundEven(double v)
{
    return std::nearbyint(v);
}

// The rib's texts are shown only on a rib whose stored length is not zero, written "0" or "000".
bool hasZeroLength(const ShapeRib &rib)
{
    if (rib.isZero())
        return true;
    bool ok = false;
    const double v = rib.storedLengthText().trimmed().toDouble(&ok);
    return ok && v == 0;
}

bool roundsToZero2(double v)
{
    return std::nearbyint(v * 100.0) == 0.0;
}

QFont makeFont(bool small, bool bold)
{
    installFontSubstitutions();
    QFont f(u"Tahoma"_s);
    f.setPixelSize(small ? 12 : 13); // 13 units; size 9 points is 12 units at screen resolution
    f.setBold(bold);
    return f;
}

// A drawing font with its metrics. Pixel-sized, so the metrics are the same on every device and a shape
// is laid out alike on screen, image and paper. Dimension texts repeat a lot (lengths, "90°"), and
// measuring a text costs as much as drawing it, so widths are remembered.
class ShapeFont
{
public:
    ShapeFont(bool small, bool bold)
        : font(makeFont(small, bold)), m_fm(font), ascent(m_fm.ascent()), height(m_fm.height())
    {
    }

    int width(const QString &text) const
    {
        if (const auto it = m_widths.constFind(text); it != m_widths.cend())
            return *it;
        if (m_widths.size() > 4096)
            m_widths.clear();
        const int w = m_fm.horizontalAdvance(text);
        m_widths.insert(text, w);
        return w;
    }

    const QFont font;

private:
    const QFontMetrics m_fm;
    mutable QHash<QString, int> m_widths;

public:
    const int ascent;
    const int height;
};

const ShapeFont &shapeFont(bool small, bool bold)
{
    // Per thread: the width cache is not shared between threads.
    thread_local const ShapeFont table[2][2] = {{{false, false}, {false, true}},
                                                {{true, false}, {true, true}}};
    return table[small ? 1 : 0][bold ? 1 : 0];
}

// Paints one rib's texts in the text colour and their ticks with the rib's pen.
class RibTexts
{
public:
    RibTexts(QPainter &p, const ShapeFont &font)
        : m_p(p), m_fm(font), m_ascent(font.ascent), m_th(font.height)
    {
    }

    void draw(const ShapeRib &rib, double x, double y, double xe, double ye, double I, double J,
              const QPen &linePen, const QColor &textColor) const
    {
        m_linePen = &linePen;
        m_textPen = linePen.color() == textColor ? nullptr : &textPenFor(textColor);
        const double mx = (x + xe) / 2.0;
        const double my = (y + ye) / 2.0;
        const double sinI = std::sin(I);
        const double cosI = std::cos(I);
        const bool sloped = !roundsToZero2(sinI);
        const bool vertical = sloped && roundsToZero2(cosI);

        // Offsets shared by the angle and length texts; f chooses the side of the rib.
        const auto placeAlong = [&](const QString &text, int f, int offX, int offY) {
            const int tw = m_fm.width(text);
            const double bx = mx - tw / 2;
            const double by = my - m_th / 2;
            double dx = 0, dy = 0;
            if (sloped)
                dx = -tw / 2 + (vertical ? 4 : 0) - 6;
            else
                dy = -m_th / 2;
            dy *= cosI >= 0 ? -1.0 : 1.0;
            dx *= sinI >= 0 ? 1.0 : -1.0;
            textAt(bx + f * (dx + offX), by + f * (dy + offY), text);
        };

        if (rib.showAngle) {
            int v = rib.actualAngle;
            if (v > 180)
                v = 360 - v;
            placeAlong(QString::number(v) + QChar(0x00B0), rib.angleAbove ? 1 : -1, rib.angleOffsetX,
                       rib.angleOffsetY);
        }
        if (rib.showLength)
            placeAlong(rib.storedLengthText(), rib.lengthAbove ? -1 : 1, rib.lengthOffsetX,
                       rib.lengthOffsetY);
        if (rib.showHeight) {
            const QString text = QString::number(std::abs(qint64(roundEven(rib.actualLength * std::sin(J)))));
            const int tw = m_fm.width(text);
            const double rx = rib.heightReference ? x : xe;
            const double by = my - m_th / 2;
            const int tickX = px(rx + rib.heightOffsetX);
            m_p.drawLine(tickX, px(by + rib.heightOffsetY - 4), tickX, px(by + rib.heightOffsetY + m_th + 4));
            textAt(rx - tw / 2 + rib.heightOffsetX, by + rib.heightOffsetY, text);
        }
        if (rib.showWidth) {
            const QString text = QString::number(std::abs(qint64(roundEven(rib.actualLength * std::cos(J)))));
            const int tw = m_fm.width(text);
            const int lx = px(mx - tw / 2);
            const double ry = rib.widthReference ? ye : y;
            const int tickY = px(ry + rib.widthOffsetY);
            m_p.drawLine(lx + rib.widthOffsetX - 5, tickY, lx + tw + rib.widthOffsetX + 5, tickY);
            // Half the text's width, not its height, lifts the text above the tick.
            textAt(lx + rib.widthOffsetX, ry + rib.widthOffsetY - tw / 2, text);
        }
    }

    // Top-left corner of the text cell, as the shapes were laid out; Qt draws from the baseline.
    void textAt(double left, double top, const QString &text) const
    {
        if (m_textPen)
            m_p.setPen(*m_textPen);
        m_p.drawText(QPoint(px(left), px(top) + m_ascent), text);
        if (m_textPen)
            m_p.setPen(*m_linePen);
    }

    const QPen &textPenFor(const QColor &c) const
    {
        if (m_textPenStore.color() != c)
            m_textPenStore = QPen(c);
        return m_textPenStore;
    }

private:
    QPainter &m_p;
    const ShapeFont &m_fm;
    int m_ascent;
    int m_th;
    mutable const QPen *m_linePen = nullptr;
    mutable const QPen *m_textPen = nullptr;
    mutable QPen m_textPenStore;
};

void drawEllipse(QPainter &p, double x1, double y1, double x2, double y2)
{
    const int l = px(x1), t = px(y1);
    p.drawEllipse(QRect(l, t, px(x2) - l, px(y2) - t));
}

void drawCentreText(QPainter &p, const QString &text, double x0, double s, double yExtra)
{
    const QFontMetrics fm(p.font());
    const int tw = fm.horizontalAdvance(text);
    const int th = fm.height();
    const int x = px((100 * s - tw) * 0.5 + x0);
    const int y = px((40 * s + yExtra * s - th) * 0.5);
    // The text keeps the font's colour, whatever colour the glyph's pen has.
    const QPen pen = p.pen();
    p.setPen(Qt::black);
    p.drawText(QPoint(x, y + fm.ascent()), text);
    p.setPen(pen);
}

void drawSpiralOrRing(QPainter &p, double m, double s, const QString &centreText, bool ring)
{
    p.setBrush(Qt::NoBrush);
    p.setBackgroundMode(Qt::TransparentMode);
    const double x0 = px((PictureWidth / m - 100 * s) * 0.5);
    if (ring) {
        drawEllipse(p, x0, 0, x0 + 100 * s, 50 * s);
        drawCentreText(p, centreText, x0, s, 3);
    } else {
        for (int l = 0; l <= 6; ++l)
            drawEllipse(p, x0, 4 * l * s, x0 + 100 * s, 50 * s + 3 * l * s);
        drawCentreText(p, centreText, x0, s, 21);
    }
}

void drawMesh(QPainter &p, double m, double s, int type)
{
    const double x0 = (PictureWidth / m - 150 * s) * 0.5;
    for (int i = 0; i < 7; ++i) {
        const int y = px(5 * s + 10 * s * i);
        p.drawLine(px(x0), y, px(x0 + 150 * s), y);
    }
    const int columns = type == ShapeTypes::Mesh ? 14 : 11;
    for (int i = 0; i < columns; ++i) {
        const int x = px(x0 + 10 * s + 10 * s * i);
        p.drawLine(x, 0, x, px(70 * s));
    }
}

void drawPile(QPainter &p, const QStringList &lines, double m, double s, const QString &centreText)
{
    const double x0 = 2;
    const double y0 = s;
    int first = 1;
    int last = 13;
    if (centreText.size() >= 1 && centreText.at(0) == u'S')
        first = 3;
    if (centreText.size() >= 2 && centreText.at(1) == u'E')
        last = 11;
    if (m != 1.0)
        last -= 1;
    // The turns keep the placement's white brush: each one hides the far side of the one before.
    for (int i = first; i <= last; ++i)
        drawEllipse(p, x0 - 13 + 18 * i * s, 2, x0 + 40 + 18 * i * s, 86 * s);
    for (int j = 0; j < 8; ++j) {
        const int y = px(y0 + 10 * s + 10 * s * j);
        p.drawLine(px(x0), y, px(x0 + 273 * s), y);
    }
    if (lines.size() > 2 && PileData::read(lines.at(2)).edgeLength != u"0") {
        const int x = px(x0 + 273 * s);
        p.drawLine(x, px(y0 + 10 * s), x, px(y0 + 90 * s + 3));
    }
}

} // namespace

QFont drawShapeFont(DrawMode mode, bool bold)
{
    return shapeFont(mode != DrawMode::Editor && mode != DrawMode::Ticket, bold).font;
}

double DrawShape(const QStringList &lines, QPainter &painter, int barDiameter, const QString &centreText,
                 DrawMode mode, bool centreVertically, bool drawingPass, ShapeLayout &layout,
                 const MandrelDiameters &mandrels, ShapeSummary *summary, int selectedRib)
{
    if (lines.isEmpty())
        return -1.0;
    const double m = drawModeFactor(mode);
    const bool smallFont = mode != DrawMode::Editor && mode != DrawMode::Ticket;
    const bool texts = mode != DrawMode::Catalogue;

    const ShapeHeader header = ShapeHeader::read(lines.first());
    const auto zoom = header.zoomValue();
    // No zoom, or one that would scale the shape to nothing or mirror it: nothing to draw.
    if (!zoom || !std::isfinite(*zoom) || *zoom <= 0)
        return -1.0;
    const double s = *zoom / (m * 25.0);
    const int type = header.typeIndex();

    // Every rib is read before anything is painted, so a bad line leaves the picture untouched.
    QList<ShapeRib> ribs;
    if (!ShapeTypes::isGlyph(type)) {
        auto all = ShapeText(lines).ribs();
        if (!all || all->size() > ShapeText::MaxRibs)
            return -1.0;
        ribs = std::move(*all);
    }

    layout.scale = s;
    if (!drawingPass) {
        layout.x = layout.y = 0;
        layout.maxX = layout.maxY = layout.minX = layout.minY = 0;
    }

    const ShapeFont *font = &shapeFont(smallFont, false);
    QPen pen;
    if (drawingPass) {
        painter.save();
        // The picture's geometry is the same in every language: positions are left-based.
        painter.setLayoutDirection(Qt::LeftToRight);
        painter.setPen(Qt::white);
        painter.setBrush(Qt::white);
        painter.fillRect(QRect(0, 0, 283, 205), Qt::white);

        pen = QPen(Qt::black, header.thick ? 2 : 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        if (mode == DrawMode::OrderItem || mode == DrawMode::Catalogue) {
            pen.setWidth(2);
            pen.setColor(Maroon);
        }
        bool bold = header.bold;
        if (mode == DrawMode::OrderSheet) {
            pen.setWidth(1);
            bold = false;
        }
        painter.setPen(pen);
        font = &shapeFont(smallFont, bold);
        painter.setFont(font->font);
        const int w = font->width(u"8888"_s);
        const int h = font->height;

        layout.x = (PictureWidth / m - 2 * w - (layout.maxX - layout.minX)) / 2 - layout.minX;
        layout.y = centreVertically
                       ? (PictureHeight / m - 2 * h - (layout.maxY - layout.minY)) / 2 - layout.minY
                       : -layout.minY;
        layout.x += header.startX + w;
        layout.y += header.startY + h;
    }

    if (ShapeTypes::isGlyph(type)) {
        if (drawingPass) {
            if (type == ShapeTypes::Pile)
                drawPile(painter, lines, m, s, centreText);
            else if (type == ShapeTypes::Mesh || type == ShapeTypes::ShelterMesh)
                drawMesh(painter, m, s, type);
            else
                drawSpiralOrRing(painter, m, s, centreText, type == ShapeTypes::Ring);
            painter.restore();
        }
        return -1.0;
    }

    layout.baseDirection = 0;
    layout.actualDirection = 0;
    if (summary)
        summary->ribCount = int(lines.size()) - 1;

    DevelopedLengthSum developed(mandrels, barDiameter);
    int sum = 0;
    if (drawingPass) {
        // Texts sit on a white cell of their own, over whatever lines they cross.
        painter.setBackgroundMode(Qt::OpaqueMode);
        painter.setBackground(Qt::white);
    }
    const RibTexts ribTexts(painter, *font);
    QPolygon arcPoints;
    const bool plainBar = ribs.size() == 1 && !ribs.first().arc && ribs.first().baseLength == 0;

    for (int k = 1; k <= ribs.size(); ++k) {
        const ShapeRib &rib = ribs.at(k - 1);
        const bool nonZero = !hasZeroLength(rib);
        const double H = plainBar ? PlainBarLength / m : rib.baseLength * s;
        sum += rib.actualLength;
        developed.addRib(k, rib.actualLength, rib.actualAngle);

        const double J = rib.actualAngle * Pi / 180.0 + layout.actualDirection;
        double I = rib.baseAngle * Pi / 180.0 + layout.baseDirection;
        const double x = layout.x;
        const double y = layout.y;
        double xe = roundEven(std::cos(I) * H) + x;
        double ye = roundEven(std::sin(I) * H) + y;

        if (drawingPass) {
            // Texts take the font's colour (black) in every mode; the editor marks its selected rib red.
            QColor textColor = Qt::black;
            if (mode == DrawMode::Editor) {
                textColor = k == selectedRib ? Qt::red : Qt::black;
                pen.setColor(textColor);
            }
            painter.setPen(pen);
            if (texts && nonZero)
                ribTexts.draw(rib, x, y, xe, ye, I, J, pen, textColor);
            int width = header.thick ? 2 : 1;
            if (mode == DrawMode::Catalogue || mode == DrawMode::OrderItem)
                width = 2;
            if (mode == DrawMode::OrderSheet)
                width = 1;
            pen.setWidth(width);
            painter.setPen(pen);
        }

        if (!rib.arc) {
            if (drawingPass)
                painter.drawLine(px(x), px(y), px(xe), px(ye));
            else
                layout.enlarge(xe, ye);
        } else {
            const int S = rib.arcSweep;
            const double q = rib.arcRight ? -1.0 : 1.0;
            const double cx = (x + xe) / 2.0;
            const double cy = (y + ye) / 2.0;
            double lastX = x, lastY = y;
            if (drawingPass) {
                arcPoints.clear();
                arcPoints.reserve(std::max(0, S) + 1);
                arcPoints << QPoint(px(x), px(y));
            }
            for (int i = 0; i < S; ++i) {
                const double a = q * i * Pi / 180.0;
                lastX = cx - roundEven(std::cos(a + I) * H / 2.0);
                lastY = cy - roundEven(std::sin(a + I) * H / 2.0);
                if (drawingPass) {
                    // A point per degree, but never two on the same pixel: a large arc drawn small
                    // costs what it covers on the page, not what its length would.
                    const QPoint p(px(lastX), px(lastY));
                    if (p != arcPoints.constLast())
                        arcPoints << p;
                } else
                    layout.enlarge(lastX, lastY);
            }
            if (drawingPass)
                painter.drawPolyline(arcPoints);
            xe = lastX;
            ye = lastY;
            // Whole half-turns on purpose: a 180° arc keeps the chord's direction, a 90° arc goes
            // back to the previous rib's, a 360° arc turns by twice the rib's angle.
            I = (I - layout.baseDirection) * (S / 180) +
                layout.baseDirection; // NOLINT(bugprone-integer-division)
        }

        layout.x = xe;
        layout.y = ye;
        layout.baseDirection = I;
        layout.actualDirection = J;
    }

    const double result = developed.result(int(lines.size()));
    if (summary) {
        summary->sumCm = sum;
        summary->sumMetres = base::FormatNumber(u"0.00"_s, sum * 0.01);
        summary->developedLength = base::FormatNumber(u"0.00"_s, result);
    }
    if (drawingPass)
        painter.restore();
    return result;
}

double DrawShapeBothPasses(const QStringList &lines, QPainter &painter, int barDiameter,
                           const QString &centreText, DrawMode mode, bool centreVertically,
                           const MandrelDiameters &mandrels, ShapeSummary *summary, int selectedRib)
{
    ShapeLayout layout;
    DrawShape(lines, painter, barDiameter, centreText, mode, centreVertically, false, layout, mandrels,
              summary, selectedRib);
    return DrawShape(lines, painter, barDiameter, centreText, mode, centreVertically, true, layout, mandrels,
                     summary, selectedRib);
}

} // namespace shapes
