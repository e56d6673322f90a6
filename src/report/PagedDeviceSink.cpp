/*
 * Paints pages one after another with a single painter that stays open across the whole document.
 * The first page sets the layout and opens the painter; later ones start a new device page. After
 * a failure, further pages are refused.
 */
#include "report/PagedDeviceSink.h"

#include "report/PagePainter.h"
#include "report/ReportUnits.h"

#include <QPagedPaintDevice>

namespace report {

PageSink::~PageSink() = default;

PagedDeviceSink::PagedDeviceSink(QPagedPaintDevice &device) : m_device(device) {}

PagedDeviceSink::~PagedDeviceSink()
{
    finish();
}

bool PagedDeviceSink::addPage(ReportPage &&page)
{
    return paintPage(page);
}

bool PagedDeviceSink::paintPage(const ReportPage &page)
{
    if (m_failed)
        return false;
    const QPageLayout layout = page.setup.pageLayout();
    // The first page needs no newPage(): begin() already opens it, with the layout set just
    // before.
    if (m_pages == 0) {
        m_device.setPageLayout(layout);
        if (!m_painter.begin(&m_device)) {
            m_failed = true;
            return false;
        }
    } else {
        // A different paper must be set before the page is started to apply to it.
        if (!m_device.pageLayout().isEquivalentTo(layout))
            m_device.setPageLayout(layout);
        if (!m_device.newPage()) {
            m_failed = true;
            return false;
        }
    }
    ++m_pages;
    m_painter.setRenderHint(QPainter::Antialiasing);
    PagePainter::paint(m_painter, page, m_device.logicalDpiX() / kMmPerInch);
    return true;
}

bool PagedDeviceSink::finish()
{
    // end() comes first so that the painter is closed even after a failure. A document without
    // pages counts as failed.
    if (m_painter.isActive())
        return m_painter.end() && !m_failed;
    return !m_failed && m_pages > 0;
}

} // namespace report
