#include "report/CompositeReport.h"

#include "report/PageSink.h"

#include <algorithm>
#include <optional>

namespace report {

namespace {

constexpr double kJoinGapMm = 4; // between the last band of one report and the first of the next

// Passes pages on one behind: the last page of a report stays here, so the next report may still
// join it.
class HoldingSink final : public PageSink
{
public:
    explicit HoldingSink(PageSink &out) : m_out(out) {}

    void joinNextPage(bool join) { m_join = join; }

    bool addPage(ReportPage &&page) override
    {
        const bool join = m_join;
        m_join = false;
        if (join && m_held && CompositeReport::joinPages(*m_held, page))
            return true;
        if (!flush())
            return false;
        m_held = std::move(page);
        return true;
    }

    bool flush()
    {
        if (!m_held)
            return true;
        ReportPage page = std::move(*m_held);
        m_held.reset();
        return m_out.addPage(std::move(page));
    }

private:
    PageSink &m_out;
    std::optional<ReportPage> m_held;
    bool m_join = false;
};

bool isFooter(const PlacedBand &band)
{
    return band.kind == BandKind::PageFooter;
}

} // namespace

bool CompositeReport::joinPages(ReportPage &page, ReportPage &next)
{
    if (page.setup.pageSizeMm() != next.setup.pageSizeMm() || page.rightToLeft != next.rightToLeft)
        return false;
    double used = page.setup.contentRectMm().top();
    double foot = page.setup.contentRectMm().bottom();
    for (const PlacedBand &b : page.bands) {
        if (isFooter(b))
            foot = std::min(foot, b.rectMm.top());
        else
            used = std::max(used, b.rectMm.bottom());
    }
    double top = 0, bottom = 0;
    bool any = false;
    for (const PlacedBand &b : next.bands) {
        if (isFooter(b)) {
            // The next report's foot stays at the foot of the page: above the page's own, or not at all.
            foot = std::min(foot, b.rectMm.top());
            for (const PlacedBand &mine : page.bands)
                if (isFooter(mine) && mine.rectMm.intersects(b.rectMm))
                    return false;
            continue;
        }
        top = any ? std::min(top, b.rectMm.top()) : b.rectMm.top();
        bottom = any ? std::max(bottom, b.rectMm.bottom()) : b.rectMm.bottom();
        any = true;
    }
    if (!any)
        return false;
    const double shift = used + kJoinGapMm - top;
    if (bottom + shift > foot + 1e-6)
        return false;
    for (PlacedBand &b : next.bands) {
        if (!isFooter(b))
            b.rectMm.translate(0, shift);
        page.bands.push_back(std::move(b));
    }
    next.bands.clear();
    return true;
}

RunResult CompositeReport::run(PageSink &sink)
{
    HoldingSink holding(sink);
    bool any = false;
    for (std::size_t i = 0; i < m_reports.size(); ++i) {
        ReportDocument *r = m_reports[i];
        if (!r)
            continue;
        holding.joinNextPage(any && m_starts[i] == Start::SamePageWhenItFits);
        // A member report that switches printing off switches it off for the whole document.
        r->setPrintEnabledListener([this](bool enabled) { setPrintEnabled(enabled); });
        const RunResult result = r->run(holding);
        r->setPrintEnabledListener({});
        if (result == RunResult::Stopped)
            return RunResult::Stopped;
        any = any || result == RunResult::Completed;
    }
    if (!holding.flush())
        return RunResult::Stopped;
    return any ? RunResult::Completed : RunResult::Cancelled;
}

} // namespace report
