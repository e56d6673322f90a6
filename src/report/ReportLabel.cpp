/*
 * Draws one string in a rectangle, with optional rotation, wrapping and background. paint() gets
 * the string from the virtual text(), so a derived class changes the content by overriding that
 * method and keeps the drawing. Painter changes sit between save() and restore(), so the caller
 * gets its painter back as it was.
 */
#include "report/ReportLabel.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>

using namespace Qt::StringLiterals;

namespace report {

ReportLabel::ReportLabel(const QString &name, const QRectF &geometryMm, const QString &text)
    : ReportElement(name, geometryMm), m_caption(text), m_font(u"DejaVu Sans"_s, 10)
{
}

std::unique_ptr<ReportElement> ReportLabel::clone() const
{
    // The copy constructor is protected, which rules out std::make_unique here.
    return std::unique_ptr<ReportElement>(new ReportLabel(*this));
}

QString ReportLabel::text(const PaintContext &) const
{
    return m_caption;
}

void ReportLabel::setFont(const QString &family, double pointSize, bool bold, bool underline)
{
    m_font = QFont(family);
    m_font.setPointSizeF(pointSize);
    m_font.setBold(bold);
    m_font.setUnderline(underline);
}

void ReportLabel::mirrorAlignment()
{
    const Qt::Alignment h = m_alignment & Qt::AlignHorizontal_Mask;
    // Centred or justified text has no side to swap and stays as it is.
    Qt::Alignment flipped = h;
    if (h & Qt::AlignLeft)
        flipped = Qt::AlignRight;
    else if (h & Qt::AlignRight)
        flipped = Qt::AlignLeft;
    m_alignment = (m_alignment & ~Qt::AlignHorizontal_Mask) | flipped;
}

void ReportLabel::paint(QPainter &painter, const QRectF &target, const PaintContext &context) const
{
    const QString s = text(context);
    painter.save();
    painter.setFont(m_font);

    // Lay the text out in an upright box; rotated labels turn the painter around the box's centre.
    const bool sideways = m_rotation == 90 || m_rotation == 270;
    QRectF box = target;
    if (m_rotation != 0) {
        painter.translate(target.center());
        painter.rotate(-m_rotation);
        // A 20 x 100 target turned by 90 gives a box 100 wide and 20 high from (-50, -10), which
        // covers the target again once rotated.
        const QSizeF size = sideways ? QSizeF(target.height(), target.width()) : target.size();
        box = QRectF(QPointF(-size.width() / 2, -size.height() / 2), size);
    }

    // Without AlignAbsolute Qt would swap left and right for right-to-left text.
    QTextOption option(m_alignment | Qt::AlignAbsolute);
    option.setWrapMode(m_wordWrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    // Unset, the text's own first letter decides, and a text without letters (numbers, dates, pile
    // sections such as "|300@15|") reads left to right: never the page's direction, which would turn
    // "300@15" into "15@300" on a right-to-left page.
    if (m_direction != Qt::LayoutDirectionAuto)
        option.setTextDirection(m_direction);
    else
        option.setTextDirection(s.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);

    if (m_autoSize && !m_wordWrap && !s.isEmpty()) {
        // Measured for the painter's own device, with one unit to spare. In a box from 0 to 100
        // with w = 41, right alignment gives 59 to 100, centred 29.5 to 70.5, left 0 to 41.
        const double w = QFontMetricsF(m_font, painter.device()).horizontalAdvance(s) + 1;
        const Qt::Alignment h = m_alignment & Qt::AlignHorizontal_Mask;
        if (h & Qt::AlignRight)
            box.setLeft(box.right() - w);
        else if (h & Qt::AlignHCenter)
            box = QRectF(box.center().x() - w / 2, box.top(), w, box.height());
        else
            box.setWidth(w);
    }

    if (m_background.alpha() > 0)
        painter.fillRect(box, m_background);
    if (!s.isEmpty()) {
        painter.setPen(m_color);
        painter.drawText(box, s, option);
    }
    painter.restore();
}

} // namespace report
