#pragma once

#include "report/ReportElement.h"

#include <QImage>

namespace report {

// A picture, stretched to its rectangle or fitted inside it with its proportions kept.
class ReportImage : public ReportElement
{
public:
    ReportImage(const QString &name, const QRectF &geometryMm, const QImage &image = {});

    std::unique_ptr<ReportElement> clone() const override;
    void paint(QPainter &painter, const QRectF &target, const PaintContext &context) const override;
    bool isPicture() const override { return true; }

    QImage image() const { return m_image; }
    void setImage(const QImage &image) { m_image = image; }
    bool stretch() const { return m_stretch; }
    void setStretch(bool stretch) { m_stretch = stretch; }

protected:
    ReportImage(const ReportImage &) = default;

private:
    QImage m_image;
    bool m_stretch = false;
};

} // namespace report
