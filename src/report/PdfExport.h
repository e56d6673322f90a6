#pragma once

#include "report/ReportDocument.h"
#include "report/ReportPage.h"

#include <QCoreApplication>

namespace report {

// Vector PDF: texts stay texts, lines stay lines.
class PdfExport final
{
    Q_DECLARE_TR_FUNCTIONS(PdfExport)

public:
    // Runs the report straight into the file, page by page.
    static RunResult write(ReportDocument &report, const QString &path, QString *error = nullptr);
    // Pages already laid out (the preview's).
    static bool writePages(const std::vector<ReportPage> &pages, const QString &path,
                           QString *error = nullptr);
};

} // namespace report
