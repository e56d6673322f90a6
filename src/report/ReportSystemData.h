#pragma once

#include "report/ReportLabel.h"

namespace report {

// Page number or the print date/time, after a fixed prefix.
class ReportSystemData : public ReportLabel
{
public:
    enum class Kind { PageNumber, Date, Time, DateTime };

    ReportSystemData(const QString &name, const QRectF &geometryMm, Kind kind, const QString &prefix = {});

    std::unique_ptr<ReportElement> clone() const override;
    QString text(const PaintContext &context) const override;

    Kind kind() const { return m_kind; }

protected:
    ReportSystemData(const ReportSystemData &) = default;

private:
    Kind m_kind;
};

} // namespace report
