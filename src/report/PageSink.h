#pragma once

#include "report/ReportPage.h"

namespace report {

// Receives the pages of a run one at a time, as each is finished.
class PageSink
{
public:
    virtual ~PageSink();
    // false stops the run (the user cancelled, the device failed).
    virtual bool addPage(ReportPage &&page) = 0;
};

} // namespace report
