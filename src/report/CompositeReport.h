#pragma once

#include "report/ReportDocument.h"

#include <vector>

namespace report {

// Several reports printed one after another into one document, each with its own paper and its own
// page numbers. The reports are not owned.
class CompositeReport final : public ReportDocument
{
public:
    CompositeReport() = default;

    void addReport(ReportDocument *report) { m_reports.push_back(report); }
    void clear() { m_reports.clear(); }
    const std::vector<ReportDocument *> &reports() const { return m_reports; }

    // A report whose before-run cancels is left out; the others still print.
    RunResult run(PageSink &sink) override;

private:
    std::vector<ReportDocument *> m_reports;
};

} // namespace report
