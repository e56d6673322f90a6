#pragma once

#include <QString>

#include <functional>

namespace report {

class PageSink;

enum class RunResult {
    Completed,
    Cancelled, // the report's before-run said no; no page was produced
    Stopped,   // the page sink stopped the run part way
};

// Something that prints pages: a single report or a composite of reports.
class ReportDocument
{
public:
    ReportDocument() = default;
    virtual ~ReportDocument();
    Q_DISABLE_COPY_MOVE(ReportDocument)

    virtual RunResult run(PageSink &sink) = 0;

    QString title() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }

    // Whether the preview offers printing; a report may change it while it runs.
    bool isPrintEnabled() const { return m_printEnabled; }
    void setPrintEnabled(bool enabled);
    using PrintEnabledListener = std::function<void(bool enabled)>;
    void setPrintEnabledListener(PrintEnabledListener listener) { m_listener = std::move(listener); }

    // Called when the pages were written to a PDF file whole (a copy that can be printed, like a print
    // run): reports that stamp what they print listen here too.
    using PdfWrittenListener = std::function<void(const QString &path)>;
    void setPdfWrittenListener(PdfWrittenListener listener) { m_pdfWritten = std::move(listener); }
    void notifyPdfWritten(const QString &path) const
    {
        if (m_pdfWritten)
            m_pdfWritten(path);
    }

    // Called when a print run's pages were taken by the printer whole (the print service accepted the
    // job), not when the run merely ended: a refused job must not count as printed.
    using PrintedListener = std::function<void()>;
    void setPrintedListener(PrintedListener listener) { m_printed = std::move(listener); }
    void notifyPrinted() const
    {
        if (m_printed)
            m_printed();
    }

private:
    QString m_title;
    bool m_printEnabled = true;
    PrintEnabledListener m_listener;
    PdfWrittenListener m_pdfWritten;
    PrintedListener m_printed;
};

} // namespace report
