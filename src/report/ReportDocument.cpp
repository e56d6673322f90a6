/*
 * Stores the print switch, then tells the listener, even when the value is unchanged.
 */
#include "report/ReportDocument.h"

namespace report {

ReportDocument::~ReportDocument() = default;

void ReportDocument::setPrintEnabled(bool enabled)
{
    m_printEnabled = enabled;
    if (m_listener)
        m_listener(enabled);
}

} // namespace report
