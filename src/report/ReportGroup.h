#pragma once

#include "report/ReportBand.h"

#include <QVariant>

namespace report {

// Rows with the same key form a group: its header prints before the first row of the group and its
// footer after the last one, while that row is still the current one (footers sum "their" rows).
class ReportGroup final
{
public:
    using KeyFunction = std::function<QVariant(int row)>;

    ReportGroup(const QString &name, KeyFunction key);
    Q_DISABLE_COPY_MOVE(ReportGroup)

    QString name() const { return m_name; }
    QVariant key(int row) const { return m_key ? m_key(row) : QVariant(); }

    // Created on first use.
    ReportBand &header(double heightMm = 0);
    ReportBand &footer(double heightMm = 0);
    ReportBand *headerBand() const { return m_header.get(); }
    ReportBand *footerBand() const { return m_footer.get(); }

private:
    QString m_name;
    KeyFunction m_key;
    std::unique_ptr<ReportBand> m_header;
    std::unique_ptr<ReportBand> m_footer;
};

} // namespace report
