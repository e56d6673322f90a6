#include "shapes/ui/PileIllustration.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace shapes {

namespace {

constexpr int Margin = 6;

const QColor BarColour(70, 74, 82);
const QColor BackBarColour(150, 154, 160);
const QColor HelixColour(150, 30, 30);
const QColor BackHelixColour(215, 165, 160);
const QColor DimensionColour(40, 90, 160);

// Pitch along the cage as a share of its diameter: close at both ends, open in the middle, as shops
// usually divide a pile.
double pitchAt(double share)
{
    if (share < 0.18 || share > 0.85)
        return 0.28;
    return 0.62;
}

void arrowHead(QPainter &p, QPointF tip, QPointF from, double size)
{
    const QLineF back(tip, from);
    QLineF a = back;
    a.setLength(size);
    a.setAngle(back.angle() + 25);
    QLineF b = back;
    b.setLength(size);
    b.setAngle(back.angle() - 25);
    p.drawLine(a);
    p.drawLine(b);
}

void dimension(QPainter &p, QPointF from, QPointF to, double arrow)
{
    p.drawLine(from, to);
    arrowHead(p, from, to, arrow);
    arrowHead(p, to, from, arrow);
}

} // namespace

PileIllustration::PileIllustration(QWidget *parent) : QWidget(parent)
{
    // A drawing, not text: it keeps its orientation in right-to-left windows, and so do the figures on it.
    setLayoutDirection(Qt::LeftToRight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAutoFillBackground(false);

    lblSpralDiameter = new QLabel(this);
    lblSpralDiameter->setObjectName(u"lblSpralDiameter"_s);
    lblSpralDiameter->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblSpralDiameter->setStyleSheet(u"color: rgb(40, 90, 160); font-weight: bold;"_s);

    lblSection = new QLabel(this);
    lblSection->setObjectName(u"lblSection"_s);
    lblSection->setAlignment(Qt::AlignCenter);
    lblSection->setStyleSheet(u"color: maroon; font-weight: bold;"_s);
    placeLabels();
}

void PileIllustration::setSection(const QString &summary)
{
    m_summary = summary.trimmed();
    placeLabels();
    update();
}

void PileIllustration::setDiameter(const QString &diameter)
{
    lblSpralDiameter->setText(diameter);
    placeLabels();
    update();
}

QSize PileIllustration::sizeHint() const
{
    return {460, 250};
}

QSize PileIllustration::minimumSizeHint() const
{
    return {360, 210};
}

int PileIllustration::dimensionSpace() const
{
    const int text =
        std::max(lblSpralDiameter->sizeHint().width(), fontMetrics().horizontalAdvance(u"0000"_s));
    return text + 24;
}

QRectF PileIllustration::cageRect() const
{
    const double w = width();
    const double bottomLimit = lblSection->geometry().top() - fontMetrics().height() * 0.9 - 6;
    const double top = std::max(18.0, height() * 0.14);
    const double left = Margin + std::max(18.0, w * 0.09);
    const double right = w - Margin - dimensionSpace();
    // A cage drawn much taller than a third of its length stops looking like a pile.
    const double maxDiameter = (right - left) / 2.8;
    const double diameter = std::max(12.0, std::min(bottomLimit - top, maxDiameter));
    const double y = top + std::max(0.0, (bottomLimit - top - diameter) / 2);
    return {QPointF(left, y), QPointF(right, y + diameter)};
}

void PileIllustration::placeLabels()
{
    const int w = std::max(width() - 2 * Margin, 10);
    // A long summary goes on more lines, breaking only between sections ("|300@15|" stays whole).
    const QFontMetrics fm = lblSection->fontMetrics();
    QStringList lines;
    for (const QString &group : m_summary.split(u' ', Qt::SkipEmptyParts)) {
        if (!lines.isEmpty() && fm.horizontalAdvance(lines.last() + u' ' + group) <= w)
            lines.last() += u' ' + group;
        else
            lines << group;
    }
    lblSection->setText(lines.join(u'\n'));
    const int h = fm.height() * std::max<int>(1, lines.size());
    lblSection->setGeometry(Margin, height() - Margin - h, w, h);

    const QRectF cage = cageRect();
    const QSize d = lblSpralDiameter->sizeHint();
    lblSpralDiameter->setGeometry(int(cage.right() + 16), int(cage.center().y() - d.height() / 2.0),
                                  std::max(d.width(), width() - int(cage.right()) - 16 - Margin), d.height());
}

void PileIllustration::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeLabels();
}

void PileIllustration::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    p.setPen(QPen(QColor(190, 190, 190), 1));
    p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));

    const QRectF cage = cageRect();
    const double d = cage.height();
    const double r = d / 2;
    const double cy = cage.center().y();
    const double barWidth = std::clamp(d / 22, 1.6, 4.0);
    const double helixWidth = std::clamp(d / 40, 1.0, 2.4);
    const double bend = std::min(cage.left() - Margin - 2, d * 0.45);

    // The helix as a projected spiral: its angle advances by a full turn over one pitch.
    struct Point
    {
        QPointF at;
        bool front;
    };
    QList<Point> helix;
    double angle = 0;
    for (double x = cage.left(); x <= cage.right(); x += 1.0) {
        const double share = (x - cage.left()) / cage.width();
        helix.append({QPointF(x, cy - r * std::cos(angle)), std::sin(angle) >= 0});
        angle += 2 * std::numbers::pi / (pitchAt(share) * d);
    }
    auto drawHelix = [&](bool front) {
        p.setPen(QPen(front ? HelixColour : BackHelixColour, helixWidth, Qt::SolidLine, Qt::RoundCap));
        for (qsizetype i = 1; i < helix.size(); ++i) {
            if (helix.at(i).front == front && helix.at(i - 1).front == front)
                p.drawLine(helix.at(i - 1).at, helix.at(i).at);
        }
    };

    // Behind: the far half of the helix and the bars at the back.
    drawHelix(false);
    p.setPen(QPen(BackBarColour, barWidth * 0.8, Qt::SolidLine, Qt::RoundCap));
    for (double share : {0.3, 0.7}) {
        const double y = cage.top() + d * share;
        QPainterPath back(QPointF(cage.right(), y));
        back.lineTo(cage.left(), y);
        back.lineTo(cage.left() - bend * 0.7, y + (share < 0.5 ? -bend * 0.35 : bend * 0.35));
        p.drawPath(back);
    }

    // The end ring seen at an angle gives the cage its depth.
    p.setPen(QPen(BackBarColour, helixWidth));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(cage.right() - d * 0.12, cage.top(), d * 0.24, d));

    // In front: the outer bars with their bent end, then the near half of the helix.
    p.setPen(QPen(BarColour, barWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (int side : {-1, 1}) {
        const double y = side < 0 ? cage.top() : cage.bottom();
        QPainterPath bar(QPointF(cage.right() + d * 0.04, y));
        bar.lineTo(cage.left() + bend * 0.25, y);
        bar.quadTo(QPointF(cage.left(), y), QPointF(cage.left() - bend * 0.3, y + side * bend * 0.45));
        bar.lineTo(QPointF(cage.left() - bend, y + side * bend * 0.8));
        p.drawPath(bar);
    }
    drawHelix(true);

    // The spiral's diameter beside the free end, and the pile's length under it.
    const double arrow = std::clamp(d / 12, 4.0, 8.0);
    p.setPen(QPen(DimensionColour, 1));
    const double dimX = cage.right() + 10;
    p.drawLine(QPointF(cage.right() + d * 0.08, cage.top()), QPointF(dimX + 4, cage.top()));
    p.drawLine(QPointF(cage.right() + d * 0.08, cage.bottom()), QPointF(dimX + 4, cage.bottom()));
    dimension(p, QPointF(dimX, cage.top()), QPointF(dimX, cage.bottom()), arrow);
    p.drawText(QRectF(dimX + 4, cage.top() - fontMetrics().height() - 2, 40, fontMetrics().height()),
               Qt::AlignLeft | Qt::AlignBottom, u"Ø"_s);

    const double dimY = cage.bottom() + fontMetrics().height() * 0.5 + 4;
    p.drawLine(QPointF(cage.left(), cage.bottom() + 3), QPointF(cage.left(), dimY + 4));
    p.drawLine(QPointF(cage.right(), cage.bottom() + 3), QPointF(cage.right(), dimY + 4));
    dimension(p, QPointF(cage.left(), dimY), QPointF(cage.right(), dimY), arrow);
}

} // namespace shapes
