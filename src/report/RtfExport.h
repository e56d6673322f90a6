#pragma once

#include "report/ReportPage.h"

#include <QCoreApplication>

#include <functional>

namespace report {

// A rich-text document with each page as a picture, one page per section of the page's own size.
class RtfExport final
{
    Q_DECLARE_TR_FUNCTIONS(RtfExport)

public:
    // Told each page as it is written; returning false stops, and no file is left.
    using Progress = std::function<bool(int page, int pages)>;
    static bool writePages(const std::vector<ReportPage> &pages, const QString &path,
                           QString *error = nullptr, const Progress &progress = {});
};

} // namespace report
