#pragma once

#include "report/PaintContext.h"

#include <QRectF>
#include <QString>

#include <memory>

class QPainter;

namespace report {

// Something placed inside a band at a position in millimetres from the band's top-left corner.
// When a band is placed on a page its elements are copied (clone()), so a page can be painted
// later - by the preview, an export or the printer - with the values they had at that moment.
class ReportElement
{
public:
    ReportElement(const QString &name, const QRectF &geometryMm);
    virtual ~ReportElement();
    ReportElement &operator=(const ReportElement &) = delete;

    QString name() const { return m_name; }
    QRectF geometry() const { return m_geometry; }
    void setGeometry(const QRectF &mm) { m_geometry = mm; }
    void setLeft(double mm) { m_geometry.moveLeft(mm); }
    void setTop(double mm) { m_geometry.moveTop(mm); }
    void setWidth(double mm) { m_geometry.setWidth(mm); }
    void setHeight(double mm) { m_geometry.setHeight(mm); }

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    virtual std::unique_ptr<ReportElement> clone() const = 0;

    // target is the element's rectangle in device pixels.
    virtual void paint(QPainter &painter, const QRectF &target, const PaintContext &context) const = 0;

    // For exports that keep texts apart from drawings.
    virtual bool hasText() const { return false; }
    virtual QString text(const PaintContext &context) const;
    virtual bool isPicture() const { return false; }

    // Mirrors horizontal alignment when the whole layout is mirrored for right-to-left reports.
    virtual void mirrorAlignment() {}

protected:
    ReportElement(const ReportElement &) = default;

private:
    QString m_name;
    QRectF m_geometry;
    bool m_enabled = true;
};

} // namespace report
