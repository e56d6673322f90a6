#pragma once

#include "report/PageSink.h"

#include <QPainter>

class QPagedPaintDevice;

namespace report {

// Paints each page on a paged device (QPdfWriter, QPrinter) as soon as it is finished and forgets
// it, so memory does not grow with the number of pages.
class PagedDeviceSink final : public PageSink
{
public:
    explicit PagedDeviceSink(QPagedPaintDevice &device);
    ~PagedDeviceSink() override;
    Q_DISABLE_COPY_MOVE(PagedDeviceSink)

    bool addPage(ReportPage &&page) override;
    // The same for a page that stays with its owner (the preview's pages).
    bool paintPage(const ReportPage &page);
    // Ends the document; false when the device could not be written.
    bool finish();
    int pageCount() const { return m_pages; }

private:
    QPagedPaintDevice &m_device;
    QPainter m_painter;
    int m_pages = 0;
    bool m_failed = false;
};

} // namespace report
