#pragma once

#include "report/ReportLabel.h"

#include <QStringList>

namespace report {

// Several lines of text, wrapped at the element's width.
class ReportMemo : public ReportLabel
{
public:
    ReportMemo(const QString &name, const QRectF &geometryMm, const QStringList &lines = {});

    std::unique_ptr<ReportElement> clone() const override;
    QString text(const PaintContext &context) const override;

    QStringList lines() const { return m_lines; }
    void setLines(const QStringList &lines) { m_lines = lines; }
    // Line breaks in the text start new lines.
    void setText(const QString &text);

protected:
    ReportMemo(const ReportMemo &) = default;

private:
    QStringList m_lines;
};

} // namespace report
