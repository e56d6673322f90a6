/*
 * Keeps an element's name and rectangle, with empty text unless a subclass supplies some.
 */
#include "report/ReportElement.h"

namespace report {

ReportElement::ReportElement(const QString &name, const QRectF &geometryMm)
    : m_name(name), m_geometry(geometryMm)
{
}

ReportElement::~ReportElement() = default;

QString ReportElement::text(const PaintContext &) const
{
    return {};
}

} // namespace report
