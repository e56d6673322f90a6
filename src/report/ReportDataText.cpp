/*
 * Turns the stored value into the label's text at paint time, through a static formatter that can
 * also be used without a label.
 */
#include "report/ReportDataText.h"

#include "base/NumberFormat.h"

#include <QDate>
#include <QDateTime>

using namespace Qt::StringLiterals;

namespace report {

ReportDataText::ReportDataText(const QString &name, const QRectF &geometryMm, const QString &format)
    : ReportLabel(name, geometryMm), m_format(format)
{
}

std::unique_ptr<ReportElement> ReportDataText::clone() const
{
    // The copy constructor is protected, so std::make_unique could not call it.
    return std::unique_ptr<ReportElement>(new ReportDataText(*this));
}

QString ReportDataText::text(const PaintContext &) const
{
    return formatValue(m_value, m_format);
}

QString ReportDataText::formatValue(const QVariant &value, const QString &format)
{
    // An unset or null value prints as blank, not as 0.
    if (!value.isValid() || value.isNull())
        return {};
    // The stored type decides, not the content: a string holding "12" ignores the pattern and
    // prints as it is.
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        if (format.isEmpty())
            return value.toString();
        return base::FormatNumber(format, value.toDouble());
    case QMetaType::QDate:
        // An empty format gives day first, so 5 March 2024 shows as 05/03/2024.
        return value.toDate().toString(format.isEmpty() ? u"dd/MM/yyyy"_s : format);
    case QMetaType::QDateTime:
        return value.toDateTime().toString(format.isEmpty() ? u"dd/MM/yyyy HH:mm"_s : format);
    default:
        return value.toString();
    }
}

} // namespace report
