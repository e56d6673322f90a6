/*
 * Stores each page before asking the callback, so a stopping page is kept.
 */
#include "report/PageCollector.h"

namespace report {

bool PageCollector::addPage(ReportPage &&page)
{
    m_pages.push_back(std::move(page));
    return m_progress ? m_progress(int(m_pages.size())) : true;
}

} // namespace report
