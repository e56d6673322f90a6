/*
 * Turns a banded design into finished pages. Report holds the bands, groups and callbacks, and
 * run() hands them to a ReportRunner made for that one run. The runner walks the rows or asks the
 * need-data function and sends each band through printBand, which makes room, has place() copy the
 * band onto the current page and moves m_y down. A full page gets its footer and goes to the sink;
 * when the sink refuses it, m_stopped is set and the layout steps unwind.
 */
#include "report/Report.h"
#include "base/Clock.h"

#include "report/PageSink.h"

#include <algorithm>

namespace report {

namespace {

// Slack in mm, so a band that exactly fills the space is not moved on because summed heights
// rounded up.
constexpr double kEpsilon = 1e-6;

// Bands of the page itself span the printable width; the others flow down the columns.
enum class Flow { Page, Column };

// Searches depth first, a band before its children, so the first match wins among equal names.
// Null is accepted because callers pass slots that may be unfilled.
ReportBand *findIn(ReportBand *band, const QString &name)
{
    if (!band)
        return nullptr;
    if (band->name() == name)
        return band;
    for (const auto &child : band->children()) {
        if (ReportBand *found = findIn(child.get(), name))
            return found;
    }
    return nullptr;
}

} // namespace

// Lays bands out page by page and hands each finished page to the sink.
class ReportRunner final
{
public:
    ReportRunner(Report &report, PageSink &sink) : m_report(report), m_sink(sink), m_setup(report.m_setup) {}

    bool run()
    {
        openPage();
        // The stop flag is tested first, so need-data is not asked again once the sink has refused
        // a page.
        if (m_report.m_needData) {
            while (!m_stopped && m_report.m_needData())
                printBand(m_report.m_detail.get(), Flow::Column);
        } else {
            walkRows();
        }
        // The last page is still open here, so even a report without rows hands over one page.
        placeSummary();
        if (!m_stopped)
            closePage();
        // The last closePage() can set the flag too, so a refused final page also counts as
        // stopped.
        return !m_stopped;
    }

private:
    void walkRows()
    {
        const auto &groups = m_report.m_groups;
        const int n = m_report.m_rowCount;
        const int levels = int(groups.size());
        std::vector<QVariant> keys(levels);
        for (int row = 0; row < n && !m_stopped; ++row) {
            if (m_report.m_rowHandler)
                m_report.m_rowHandler(row);
            int started = -1;
            for (int g = 0; g < levels; ++g) {
                const QVariant key = groups[g]->key(row);
                // A change at an outer level restarts the levels inside it, even where their own
                // keys are equal: going from keys (A, 1) to (B, 1) gives started = 0 and both
                // headers print. Row 0 has no predecessor and starts them all.
                if (started < 0 && (row == 0 || key != keys[g]))
                    started = g;
                // Stored for each level, also after the change was found, because the footer test
                // below compares the next row with these.
                keys[g] = key;
            }
            if (started >= 0) {
                for (int g = started; g < levels; ++g)
                    printBand(groups[g]->headerBand(), Flow::Column);
            }
            printBand(m_report.m_detail.get(), Flow::Column);
            // Footers print while this row, the last of its group, is still the current one.
            int ending = -1;
            if (row == n - 1) {
                ending = levels > 0 ? 0 : -1;
            } else {
                // Looks ahead while the row handler has only been told of this row, so a key
                // function must work from its argument and not from the current row.
                for (int g = 0; g < levels; ++g) {
                    if (groups[g]->key(row + 1) != keys[g]) {
                        ending = g;
                        break;
                    }
                }
            }
            if (ending >= 0) {
                // Inner footers come before outer ones, the reverse of the headers.
                for (int g = levels - 1; g >= ending; --g)
                    printBand(groups[g]->footerBand(), Flow::Column);
            }
        }
    }

    void placeSummary()
    {
        if (m_stopped)
            return;
        printBand(m_report.m_summary.get(), Flow::Page);
    }

    double footerReserve() const
    {
        // The height counts even while the footer is switched off, so flipping the switch does not
        // move the bottom limit.
        const ReportBand *footer = m_report.m_pageFooter.get();
        return footer ? footer->height() : 0.0;
    }

    // With the content ending at 287 mm and a 10 mm footer, bands may reach down to 277 mm.
    double bottomLimit() const { return m_setup.contentRectMm().bottom() - footerReserve(); }

    void openPage()
    {
        m_page = ReportPage{};
        m_page.setup = m_setup;
        m_page.number = ++m_pageNumber;
        m_page.printed = m_report.m_printed;
        m_page.rightToLeft = m_report.m_direction == Qt::RightToLeft;
        m_report.m_currentPage = m_pageNumber;
        m_y = m_setup.contentRectMm().top();
        m_column = 0;
        m_columnsBottom = m_y;
        m_areaTop = m_y;
        // Headers skip the room check: makeRoom() itself calls openPage(), so a header that did
        // not fit would open page after page.
        m_inHeaders = true;
        m_footerOn = m_report.isPageFooterEnabled();
        if (m_pageNumber == 1)
            printBand(m_report.m_title.get(), Flow::Page);
        printBand(m_report.m_pageHeader.get(), Flow::Page);
        // Later columns of this page start here, below the title and page header.
        m_columnTop = m_y;
        m_columnsBottom = m_y;
        printBand(m_report.m_columnHeader.get(), Flow::Column);
        m_inHeaders = false;
        m_areaTop = m_y;
    }

    void closePage()
    {
        ReportBand *footer = m_report.m_pageFooter.get();
        // The switch as it stood when the page's last band was placed: a band that moves on to the
        // next page must not take the footer away from the page it left.
        if (footer && m_footerOn) {
            bool print = true;
            if (footer->beforePrint())
                footer->beforePrint()(*footer, print);
            if (print) {
                // Computed after the handler, so a footer whose height it changed still ends at
                // the content's bottom edge.
                const double top = m_setup.contentRectMm().bottom() - footer->height();
                place(*footer, Flow::Page, top);
            }
        }
        // The page is moved out, so nothing may be placed until openPage() builds a new one.
        if (!m_sink.addPage(std::move(m_page)))
            m_stopped = true;
    }

    void nextColumnHeader()
    {
        m_inHeaders = true;
        printBand(m_report.m_columnHeader.get(), Flow::Column);
        m_inHeaders = false;
        m_areaTop = m_y;
    }

    // Moves on to the next column or page when the band does not fit in what is left.
    void makeRoom(double height, Flow flow)
    {
        if (m_inHeaders)
            return;
        // A page-wide band starts below the longest column: if the columns ended at 120 and 80 mm
        // and m_y is 80, it starts at 120.
        if (flow == Flow::Page && m_column > 0) {
            m_y = std::max(m_y, m_columnsBottom);
            m_column = 0;
        } else if (flow == Flow::Page) {
            m_y = std::max(m_y, m_columnsBottom);
        }
        // With a limit of 277 and m_y at 270, a 7 mm band stays and an 8 mm band moves on.
        if (m_y + height <= bottomLimit() + kEpsilon)
            return;
        // Nothing else in this column yet: the band is taller than the whole space and would never
        // fit anywhere, so it is placed here rather than looping over empty pages.
        if (m_y <= m_areaTop + kEpsilon)
            return;
        if (flow == Flow::Column && m_column + 1 < std::max(1, m_setup.columns)) {
            ++m_column;
            m_y = m_columnTop;
            nextColumnHeader();
            return;
        }
        closePage();
        if (m_stopped)
            return;
        // The band is not measured again on the new page; it prints there even if it is too tall.
        openPage();
    }

    void printBand(ReportBand *band, Flow flow)
    {
        if (!band || m_stopped)
            return;
        if (band->isEnabled()) {
            bool print = true;
            // Runs before makeRoom(), so currentPage() inside the handler can still be the page
            // this band is about to leave.
            if (band->beforePrint())
                band->beforePrint()(*band, print);
            // Enabled is tested again because the handler may have switched its own band off; the
            // height is also read only now, as it may have changed.
            if (print && band->isEnabled()) {
                makeRoom(band->height(), flow);
                if (m_stopped)
                    return;
                place(*band, flow, m_y);
                m_footerOn = m_report.isPageFooterEnabled();
                m_y += band->height();
                if (flow == Flow::Column)
                    m_columnsBottom = std::max(m_columnsBottom, m_y);
            }
        }
        // Each child makes room for itself, so a page break can fall between a band and its child.
        for (const auto &child : band->children())
            printBand(child.get(), flow);
    }

    void place(const ReportBand &band, Flow flow, double top)
    {
        const QRectF content = m_setup.contentRectMm();
        const double width = flow == Flow::Column ? m_setup.columnWidthMm() : content.width();
        // With the content at 10 mm, columns 60 wide and 5 apart, column 1 starts at 10 + 65 = 75.
        const double left =
            flow == Flow::Column
                ? content.left() + m_column * (m_setup.columnWidthMm() + m_setup.columnSpacingMm)
                : content.left();
        PlacedBand placed;
        placed.name = band.name();
        placed.kind = band.kind();
        placed.rectMm = QRectF(left, top, width, band.height());
        placed.column = flow == Flow::Column ? m_column : 0;
        placed.background = band.background();
        const bool mirror = m_report.m_direction == Qt::RightToLeft;
        placed.elements.reserve(band.elements().size());
        for (const auto &e : band.elements()) {
            if (!e->isEnabled())
                continue;
            // Mirroring works on the copy; done on the band's own element, it would flip back at
            // the next print.
            auto copy = e->clone();
            if (mirror) {
                QRectF g = copy->geometry();
                // In a band 100 wide, an element at 10 with width 30 moves to 60, leaving its old
                // left gap on the right.
                g.moveLeft(width - g.left() - g.width());
                copy->setGeometry(g);
                copy->mirrorAlignment();
            }
            placed.elements.push_back(std::move(copy));
        }
        m_page.bands.push_back(std::move(placed));
    }

    Report &m_report;
    PageSink &m_sink;
    // A copy, so a handler that changes the report's page setup does not affect the run in
    // progress.
    const PageSetup m_setup;
    ReportPage m_page;
    int m_pageNumber = 0;
    bool m_stopped = false;
    bool m_inHeaders = false;
    bool m_footerOn = true;
    double m_y = 0;
    int m_column = 0;
    double m_columnTop = 0;
    // Lowest point reached by any column of this page.
    double m_columnsBottom = 0;
    // Where the current column's body begins; m_y still at this value means no height has been
    // used yet.
    double m_areaTop = 0;
};

Report::Report() = default;
Report::~Report() = default;

// Replacing a band destroys the old one with its children, so references to them become invalid.
ReportBand &Report::addBand(BandKind kind, const QString &name, double heightMm)
{
    std::unique_ptr<ReportBand> *slot = nullptr;
    switch (kind) {
    case BandKind::Title:
        slot = &m_title;
        break;
    case BandKind::PageHeader:
        slot = &m_pageHeader;
        break;
    case BandKind::ColumnHeader:
        slot = &m_columnHeader;
        break;
    case BandKind::Detail:
        slot = &m_detail;
        break;
    case BandKind::Summary:
        slot = &m_summary;
        break;
    case BandKind::PageFooter:
        slot = &m_pageFooter;
        break;
    case BandKind::GroupHeader:
    case BandKind::GroupFooter:
    case BandKind::Child:
        // These belong to a group or a parent band; treat a misuse as a detail band's child.
        slot = nullptr;
        break;
    }
    if (!slot) {
        // An empty detail band of zero height is made to carry the child; adding a Detail band
        // later replaces both.
        if (!m_detail)
            m_detail = std::make_unique<ReportBand>(BandKind::Detail, QString(), 0);
        return m_detail->addChild(name, heightMm);
    }
    *slot = std::make_unique<ReportBand>(kind, name, heightMm);
    return **slot;
}

ReportBand *Report::band(BandKind kind) const
{
    switch (kind) {
    case BandKind::Title:
        return m_title.get();
    case BandKind::PageHeader:
        return m_pageHeader.get();
    case BandKind::ColumnHeader:
        return m_columnHeader.get();
    case BandKind::Detail:
        return m_detail.get();
    case BandKind::Summary:
        return m_summary.get();
    case BandKind::PageFooter:
        return m_pageFooter.get();
    default:
        return nullptr;
    }
}

ReportBand *Report::findBand(const QString &name) const
{
    for (ReportBand *b : {m_title.get(), m_pageHeader.get(), m_columnHeader.get(), m_detail.get(),
                          m_summary.get(), m_pageFooter.get()}) {
        if (ReportBand *found = findIn(b, name))
            return found;
    }
    for (const auto &g : m_groups) {
        if (ReportBand *found = findIn(g->headerBand(), name))
            return found;
        if (ReportBand *found = findIn(g->footerBand(), name))
            return found;
    }
    return nullptr;
}

// Each new group nests inside those added before. The reference survives later additions because
// the vector holds pointers.
ReportGroup &Report::addGroup(const QString &name, ReportGroup::KeyFunction key)
{
    m_groups.push_back(std::make_unique<ReportGroup>(name, std::move(key)));
    return *m_groups.back();
}

void Report::setPageFooterEnabled(bool enabled)
{
    if (m_pageFooter)
        m_pageFooter->setEnabled(enabled);
}

bool Report::isPageFooterEnabled() const
{
    return m_pageFooter && m_pageFooter->isEnabled();
}

RunResult Report::run(PageSink &sink)
{
    // Turns away a run started from one of this run's own callbacks before it can disturb the page
    // number or time.
    if (m_running)
        return RunResult::Stopped;
    if (m_beforeRun && !m_beforeRun())
        return RunResult::Cancelled;
    m_running = true;
    // Taken once, so all pages of a run carry the same time.
    m_printed = base::Clock::now();
    m_currentPage = 0;
    bool completed = false;
    try {
        ReportRunner runner(*this, sink);
        completed = runner.run();
    } catch (...) {
        // Without this, an exception from a handler or the sink would leave the report refusing
        // each later run.
        m_running = false;
        throw;
    }
    m_running = false;
    if (!completed)
        return RunResult::Stopped;
    if (m_afterRun)
        m_afterRun();
    return RunResult::Completed;
}

} // namespace report
