#pragma once

#include "report/ReportElement.h"

#include <QColor>
#include <QFont>

namespace report {

// Text in a rectangle: a fixed caption, or the base of data texts, memos and system data.
// Alignment is absolute (left means left); the text direction only orders the characters.
class ReportLabel : public ReportElement
{
public:
    ReportLabel(const QString &name, const QRectF &geometryMm, const QString &text = {});

    std::unique_ptr<ReportElement> clone() const override;
    void paint(QPainter &painter, const QRectF &target, const PaintContext &context) const override;
    bool hasText() const override { return true; }
    QString text(const PaintContext &context) const override;
    void mirrorAlignment() override;

    QString caption() const { return m_caption; }
    void setCaption(const QString &text) { m_caption = text; }

    QFont font() const { return m_font; }
    void setFont(const QFont &font) { m_font = font; }
    // Family, size in points, bold, underline.
    void setFont(const QString &family, double pointSize, bool bold = false, bool underline = false);
    void setFontSize(double pointSize) { m_font.setPointSizeF(pointSize); }

    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment) { m_alignment = alignment; }

    Qt::LayoutDirection textDirection() const { return m_direction; }
    void setTextDirection(Qt::LayoutDirection direction) { m_direction = direction; }

    // 0, 90, 180 or 270 degrees counter-clockwise; 90 reads from bottom to top.
    int rotation() const { return m_rotation; }
    void setRotation(int degrees) { m_rotation = ((degrees % 360) + 360) % 360; }

    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool wrap) { m_wordWrap = wrap; }

    // The width follows the text, anchored at the side the alignment names.
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool autoSize) { m_autoSize = autoSize; }

    QColor color() const { return m_color; }
    void setColor(const QColor &color) { m_color = color; }
    QColor background() const { return m_background; }
    void setBackground(const QColor &color) { m_background = color; }

protected:
    ReportLabel(const ReportLabel &) = default;

private:
    QString m_caption;
    QFont m_font;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignTop;
    Qt::LayoutDirection m_direction = Qt::LayoutDirectionAuto;
    int m_rotation = 0;
    bool m_wordWrap = false;
    bool m_autoSize = false;
    QColor m_color = Qt::black;
    QColor m_background = Qt::transparent;
};

} // namespace report
