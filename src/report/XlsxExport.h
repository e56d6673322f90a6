#pragma once

#include "report/ReportDocument.h"
#include "report/ReportPage.h"

#include <QCoreApplication>

#include <functional>

namespace report {

// An Excel workbook of the laid-out pages: the texts of each band in cells, line by line in page
// order, one sheet column per distinct horizontal position; drawings and images as pictures at
// their place. Every text is written as text, so nothing is auto-formatted.
class XlsxExport final
{
    Q_DECLARE_TR_FUNCTIONS(XlsxExport)

public:
    // Told each page as it is written; returning false stops, and no file is left.
    using Progress = std::function<bool(int page, int pages)>;
    static bool writePages(const std::vector<ReportPage> &pages, const QString &path,
                           QString *error = nullptr, const Progress &progress = {});
    // Runs the report twice: once to find the sheet's columns, once writing each page as it is laid
    // out, so memory stays flat however long the report. No file is left unless Completed.
    static RunResult write(ReportDocument &report, const QString &path, QString *error = nullptr);
};

} // namespace report
