#pragma once

#include "report/PageSink.h"

#include <functional>

namespace report {

// Keeps every page of a run: the preview renders them on demand, exports walk them, tests read where
// each band landed.
class PageCollector final : public PageSink
{
public:
    // Told the number of pages so far after each page; returning false stops the run.
    using Progress = std::function<bool(int pages)>;

    PageCollector() = default;
    explicit PageCollector(Progress progress) : m_progress(std::move(progress)) {}
    Q_DISABLE_COPY_MOVE(PageCollector)

    bool addPage(ReportPage &&page) override;

    const std::vector<ReportPage> &pages() const { return m_pages; }
    std::vector<ReportPage> takePages() { return std::move(m_pages); }
    void clear() { m_pages.clear(); }

private:
    std::vector<ReportPage> m_pages;
    Progress m_progress;
};

} // namespace report
