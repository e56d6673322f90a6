/*
 * Creates a group's header and footer bands when first asked for; one never requested stays null,
 * and the report prints nothing for it.
 */
#include "report/ReportGroup.h"

using namespace Qt::StringLiterals;

namespace report {

ReportGroup::ReportGroup(const QString &name, KeyFunction key) : m_name(name), m_key(std::move(key)) {}

ReportBand &ReportGroup::header(double heightMm)
{
    // The height counts only on the first call.
    if (!m_header)
        m_header = std::make_unique<ReportBand>(BandKind::GroupHeader, m_name + u"Header"_s, heightMm);
    return *m_header;
}

ReportBand &ReportGroup::footer(double heightMm)
{
    if (!m_footer)
        m_footer = std::make_unique<ReportBand>(BandKind::GroupFooter, m_name + u"Footer"_s, heightMm);
    return *m_footer;
}

} // namespace report
