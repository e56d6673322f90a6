#pragma once

#include "report/PageSetup.h"
#include "report/ReportBand.h"
#include "report/ReportDocument.h"
#include "report/ReportGroup.h"

#include <QDateTime>

namespace report {

// A banded report. Its rows come either from a row count (the engine walks rows 0..n-1 and tells the
// row handler which one is current) or from a need-data function that the engine asks before each
// detail band and that fills the bands itself.
//
// Printing order: title (first page), page header, column header, then per row the group headers
// that start, the detail band and the group footers that end; the summary once at the end; the page
// footer at the foot of each page. Bands are never split: one that does not fit goes to the next
// column or page. Every band's children follow it.
class Report final : public ReportDocument
{
public:
    Report();
    ~Report() override;

    PageSetup &pageSetup() { return m_setup; }
    const PageSetup &pageSetup() const { return m_setup; }
    void setPageSetup(const PageSetup &setup) { m_setup = setup; }

    // Right to left mirrors every band's elements across the band and their alignments, so the same
    // design reads from the right in Hebrew and Arabic.
    Qt::LayoutDirection layoutDirection() const { return m_direction; }
    void setLayoutDirection(Qt::LayoutDirection direction) { m_direction = direction; }

    // One band of each of these kinds; adding again replaces it. Kinds: Title, PageHeader,
    // ColumnHeader, Detail, Summary, PageFooter.
    ReportBand &addBand(BandKind kind, const QString &name, double heightMm);
    ReportBand *band(BandKind kind) const;
    // Any band by name, children and group bands included.
    ReportBand *findBand(const QString &name) const;

    // Outermost first.
    ReportGroup &addGroup(const QString &name, ReportGroup::KeyFunction key);
    const std::vector<std::unique_ptr<ReportGroup>> &groups() const { return m_groups; }

    void setRowCount(int rows) { m_rowCount = rows < 0 ? 0 : rows; }
    int rowCount() const { return m_rowCount; }
    void setRowHandler(std::function<void(int row)> handler) { m_rowHandler = std::move(handler); }
    // Takes the place of the row count: true means "print another detail band". Groups need rows.
    void setNeedData(std::function<bool()> needData) { m_needData = std::move(needData); }

    // Before the run: false cancels it. After the run: only when it completed.
    void setBeforeRun(std::function<bool()> handler) { m_beforeRun = std::move(handler); }
    void setAfterRun(std::function<void()> handler) { m_afterRun = std::move(handler); }

    // The page footer may be switched off and on while the report runs; a page gets its footer
    // when the switch was on as its last band was placed.
    void setPageFooterEnabled(bool enabled);
    bool isPageFooterEnabled() const;

    bool isRunning() const { return m_running; }
    // While running: the page being filled (1-based) and the print date/time of this run.
    int currentPage() const { return m_currentPage; }
    QDateTime printed() const { return m_printed; }

    RunResult run(PageSink &sink) override;

private:
    friend class ReportRunner;

    PageSetup m_setup;
    Qt::LayoutDirection m_direction = Qt::LeftToRight;
    std::unique_ptr<ReportBand> m_title;
    std::unique_ptr<ReportBand> m_pageHeader;
    std::unique_ptr<ReportBand> m_columnHeader;
    std::unique_ptr<ReportBand> m_detail;
    std::unique_ptr<ReportBand> m_summary;
    std::unique_ptr<ReportBand> m_pageFooter;
    std::vector<std::unique_ptr<ReportGroup>> m_groups;
    int m_rowCount = 0;
    std::function<void(int)> m_rowHandler;
    std::function<bool()> m_needData;
    std::function<bool()> m_beforeRun;
    std::function<void()> m_afterRun;
    bool m_running = false;
    int m_currentPage = 0;
    QDateTime m_printed;
};

} // namespace report
