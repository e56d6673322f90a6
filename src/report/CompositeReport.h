#pragma once

#include "report/ReportDocument.h"

#include <vector>

namespace report {

struct ReportPage;

// Several reports printed one after another into one document, each with its own paper and its own
// page numbers. The reports are not owned.
class CompositeReport final : public ReportDocument
{
public:
    // Where a report after the first begins: on a page of its own, or on the previous report's last
    // page when its first page's bands fit in the room left there (a short summary under a short sheet).
    enum class Start { NewPage, SamePageWhenItFits };

    CompositeReport() = default;

    void addReport(ReportDocument *report, Start start = Start::NewPage)
    {
        m_reports.push_back(report);
        m_starts.push_back(start);
    }
    void clear()
    {
        m_reports.clear();
        m_starts.clear();
    }
    const std::vector<ReportDocument *> &reports() const { return m_reports; }

    // A report whose before-run cancels is left out; the others still print.
    RunResult run(PageSink &sink) override;

    // Puts the bands of `next` (a report's first page) under those of `page` when they fit between
    // its last band and its foot, with the same paper and direction; false leaves both as they were.
    static bool joinPages(ReportPage &page, ReportPage &next);

private:
    std::vector<ReportDocument *> m_reports;
    std::vector<Start> m_starts;
};

} // namespace report
