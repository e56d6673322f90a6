#pragma once

#include "report/ReportLabel.h"

#include <QVariant>

namespace report {

// A label that shows a value: numbers through a base::FormatNumber pattern, dates as dd/MM/yyyy,
// anything else as its text.
class ReportDataText : public ReportLabel
{
public:
    ReportDataText(const QString &name, const QRectF &geometryMm, const QString &format = {});

    std::unique_ptr<ReportElement> clone() const override;
    QString text(const PaintContext &context) const override;

    QVariant value() const { return m_value; }
    void setValue(const QVariant &value) { m_value = value; }
    QString format() const { return m_format; }
    void setFormat(const QString &format) { m_format = format; }

    static QString formatValue(const QVariant &value, const QString &format);

protected:
    ReportDataText(const ReportDataText &) = default;

private:
    QVariant m_value;
    QString m_format;
};

} // namespace report
