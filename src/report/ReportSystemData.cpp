/*
 * Builds its text at paint time from the PaintContext, so one element shows the right number on
 * each page it is painted for.
 */
#include "report/ReportSystemData.h"

using namespace Qt::StringLiterals;

namespace report {

ReportSystemData::ReportSystemData(const QString &name, const QRectF &geometryMm, Kind kind,
                                   const QString &prefix)
    : ReportLabel(name, geometryMm, prefix), m_kind(kind)
{
}

std::unique_ptr<ReportElement> ReportSystemData::clone() const
{
    return std::unique_ptr<ReportElement>(new ReportSystemData(*this));
}

QString ReportSystemData::text(const PaintContext &context) const
{
    QString value;
    switch (m_kind) {
    case Kind::PageNumber:
        value = QString::number(context.pageNumber);
        break;
    case Kind::Date:
        // Fixed patterns, independent of the locale; "MM" is the month and "mm" the minutes.
        value = context.printed.toString(u"dd/MM/yyyy"_s);
        break;
    case Kind::Time:
        value = context.printed.toString(u"HH:mm"_s);
        break;
    case Kind::DateTime:
        value = context.printed.toString(u"dd/MM/yyyy HH:mm"_s);
        break;
    }
    // The prefix is stored as the base class's caption: "Page " on page 3 gives "Page 3".
    return caption() + value;
}

} // namespace report
