#include "report/CompositeReport.h"

namespace report {

RunResult CompositeReport::run(PageSink &sink)
{
    bool any = false;
    for (ReportDocument *r : m_reports) {
        if (!r)
            continue;
        // A member report that switches printing off switches it off for the whole document.
        r->setPrintEnabledListener([this](bool enabled) { setPrintEnabled(enabled); });
        const RunResult result = r->run(sink);
        r->setPrintEnabledListener({});
        if (result == RunResult::Stopped)
            return RunResult::Stopped;
        any = any || result == RunResult::Completed;
    }
    return any ? RunResult::Completed : RunResult::Cancelled;
}

} // namespace report
