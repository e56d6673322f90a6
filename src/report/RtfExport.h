#pragma once

#include "report/ReportPage.h"

#include <QCoreApplication>

namespace report {

// A rich-text document with each page as a picture, one page per section of the page's own size.
class RtfExport final
{
    Q_DECLARE_TR_FUNCTIONS(RtfExport)

public:
    static bool writePages(const std::vector<ReportPage> &pages, const QString &path,
                           QString *error = nullptr);
};

} // namespace report
