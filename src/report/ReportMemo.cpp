/*
 * Keeps text as a list of lines and hands it to the inherited paint() as one string joined with
 * newlines.
 */
#include "report/ReportMemo.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace report {

ReportMemo::ReportMemo(const QString &name, const QRectF &geometryMm, const QStringList &lines)
    : ReportLabel(name, geometryMm), m_lines(lines)
{
    setWordWrap(true);
}

std::unique_ptr<ReportElement> ReportMemo::clone() const
{
    return std::unique_ptr<ReportElement>(new ReportMemo(*this));
}

QString ReportMemo::text(const PaintContext &) const
{
    return m_lines.join(u'\n');
}

void ReportMemo::setText(const QString &text)
{
    // "\r\n" comes first so that the pair counts as one break, not two.
    static const QRegularExpression lineBreak(u"\r\n|\r|\n"_s);
    m_lines = text.split(lineBreak);
}

} // namespace report
