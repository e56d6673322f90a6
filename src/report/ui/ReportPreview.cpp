/*
 * Collects a report's pages into m_pages and shows one of them at a time in a scrollable dialog.
 * Navigation goes through showPage(), which sets m_current and calls refresh() to bring the
 * buttons, the page number and the picture into line; zooming changes m_zoom or m_fitWidth and
 * goes straight to renderPage(). Nothing can be shown until prepare() has filled m_pages, and
 * preview() does both steps in order. Exports read the stored pages, while print() runs m_report
 * anew, so the report must outlive the dialog.
 */
#include "report/ui/ReportPreview.h"
#include "widgets/CommandKeys.h"
#include "widgets/Messages.h"

#include "report/PageCollector.h"
#include "report/PagePainter.h"
#include "report/PagedDeviceSink.h"
#include "report/PdfExport.h"
#include "report/PrintService.h"
#include "report/ReportUnits.h"
#include "report/RtfExport.h"
#include "report/XlsxExport.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace report {

namespace {

enum ExportKind { ExportPdf, ExportXlsx, ExportRtf };

// Factors offered in the zoom box; retranslate() lists them after the page-width entry, so 0.5 is
// item 1 and 3.0 is item 7.
constexpr double kZoomSteps[] = {0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0};
// These limits hold for a chosen and a fitted zoom alike, and so bound the image that renderPage()
// has to draw.
constexpr double kMinZoom = 0.1;
constexpr double kMaxZoom = 5.0;

} // namespace

ReportPreview::ReportPreview(ReportDocument &report, QWidget *parent) : QDialog(parent), m_report(report)
{
    // The name by which a report finds the preview it runs in.
    setObjectName(u"QRStandardPreview"_s);
    setModal(true);
    setLayoutDirection(QLocale().textDirection());
    // buildUi() creates the widgets that retranslate() labels and refresh() updates, so it comes
    // first. As there are no pages yet, refresh() disables paging and export.
    buildUi();
    retranslate();
    m_print->setEnabled(m_report.isPrintEnabled());
    m_report.setPrintEnabledListener([this](bool enabled) { m_print->setEnabled(enabled); });
    refresh();
}

ReportPreview::~ReportPreview()
{
    // The listener captures this, and the report lives on after the dialog; a later change would
    // otherwise call into a destroyed object.
    m_report.setPrintEnabledListener({});
}

void ReportPreview::buildUi()
{
    auto makeButton = [this](const QString &name) {
        auto *b = new QPushButton(this);
        b->setObjectName(name);
        // Push buttons in a QDialog are auto-default, so Enter in the page box would otherwise
        // also press one of them.
        b->setAutoDefault(false);
        return b;
    };
    m_first = makeButton(u"FirstPageBtn"_s);
    m_previous = makeButton(u"PriorPageBtn"_s);
    m_pageSpin = new QSpinBox(this);
    m_pageSpin->setObjectName(u"PageSpin"_s);
    m_pageOf = new QLabel(this);
    m_pageOf->setObjectName(u"PageOfLabel"_s);
    m_next = makeButton(u"NextPageBtn"_s);
    m_last = makeButton(u"LastPageBtn"_s);
    m_zoomOut = makeButton(u"ZoomOutBtn"_s);
    m_zoomBox = new QComboBox(this);
    m_zoomBox->setObjectName(u"ZoomBox"_s);
    m_zoomIn = makeButton(u"ZoomInBtn"_s);
    m_print = makeButton(u"PrintBtn"_s);
    m_pdf = makeButton(u"ExportPdfBtn"_s);
    m_xlsx = makeButton(u"ExportXlsxBtn"_s);
    m_rtf = makeButton(u"ExportRtfBtn"_s);
    m_close = makeButton(u"CloseBtn"_s);

    // Two rows, so that the buttons with their keys fit a common screen in every language: the pages,
    // printing and closing; then the zoom and the files.
    auto *bar = new QHBoxLayout;
    for (QWidget *w :
         std::initializer_list<QWidget *>{m_first, m_previous, m_pageSpin, m_pageOf, m_next, m_last})
        bar->addWidget(w);
    bar->addSpacing(16);
    bar->addWidget(m_print);
    bar->addStretch(1);
    bar->addWidget(m_close);
    auto *bar2 = new QHBoxLayout;
    bar2->addWidget(m_zoomOut);
    bar2->addWidget(m_zoomBox);
    bar2->addWidget(m_zoomIn);
    bar2->addSpacing(16);
    bar2->addWidget(m_pdf);
    bar2->addWidget(m_xlsx);
    bar2->addWidget(m_rtf);
    bar2->addStretch(1);
    // Focus follows the two rows as they are seen, not the order of creation, in which Close comes
    // last. The page-count label is left out because it takes no input.
    const QList<QWidget *> chain{m_first,   m_previous, m_pageSpin, m_next, m_last, m_print, m_close,
                                 m_zoomOut, m_zoomBox,  m_zoomIn,   m_pdf,  m_xlsx, m_rtf};
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);

    // Created without a parent because setWidget() below hands it to the scroll area. The area
    // does not resize its widget, so renderPage() must call adjustSize() after each change.
    m_pageView = new QLabel;
    m_pageView->setObjectName(u"PageView"_s);
    m_pageView->setAlignment(Qt::AlignCenter);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(u"PageScroll"_s);
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_scroll->setWidget(m_pageView);
    // The page itself is paper: it never mirrors with the window.
    m_pageView->setLayoutDirection(Qt::LeftToRight);
    m_scroll->viewport()->installEventFilter(this);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addLayout(bar2);
    layout->addWidget(m_scroll, 1);

    connect(m_first, &QPushButton::clicked, this, [this] { showPage(0); });
    connect(m_previous, &QPushButton::clicked, this, [this] { showPage(m_current - 1); });
    connect(m_next, &QPushButton::clicked, this, [this] { showPage(m_current + 1); });
    connect(m_last, &QPushButton::clicked, this, [this] { showPage(pageCount() - 1); });
    // The box counts from 1 and m_current from 0. refresh() also sets this box, but with its
    // signals blocked, so it does not come back here.
    connect(m_pageSpin, &QSpinBox::valueChanged, this, [this](int page) { showPage(page - 1); });
    // The two factors are reciprocal: one step in and one step out lead back to the same zoom, as
    // 1.0 to 1.25 to 1.0.
    connect(m_zoomIn, &QPushButton::clicked, this, [this] { zoomBy(1.25); });
    connect(m_zoomOut, &QPushButton::clicked, this, [this] { zoomBy(0.8); });
    // activated fires only on the user's choice, so the setCurrentIndex() calls in setZoom() and
    // zoomToPageWidth() do not loop back.
    connect(m_zoomBox, &QComboBox::activated, this, &ReportPreview::zoomChosen);
    connect(m_print, &QPushButton::clicked, this, [this] { print(); });
    connect(m_pdf, &QPushButton::clicked, this, [this] { exportTo(ExportPdf); });
    connect(m_xlsx, &QPushButton::clicked, this, [this] { exportTo(ExportXlsx); });
    connect(m_rtf, &QPushButton::clicked, this, [this] { exportTo(ExportRtf); });
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);

    // Paging keys as in a document; each acts only while its button can (not past either end).
    using widgets::CommandKeys;
    CommandKeys::bind(m_first, QKeySequence(Qt::CTRL | Qt::Key_Home));
    CommandKeys::bind(m_previous, Qt::Key_PageUp);
    CommandKeys::bind(m_next, Qt::Key_PageDown);
    CommandKeys::bind(m_last, QKeySequence(Qt::CTRL | Qt::Key_End));
    CommandKeys::bind(m_zoomOut, QKeySequence(Qt::CTRL | Qt::Key_O));
    CommandKeys::bind(m_zoomIn, QKeySequence(Qt::CTRL | Qt::Key_I));
    CommandKeys::bind(m_print, Qt::Key_F12);
    CommandKeys::bind(m_pdf, QKeySequence(Qt::CTRL | Qt::Key_P));
    CommandKeys::bind(m_xlsx, QKeySequence(Qt::CTRL | Qt::Key_E));
    CommandKeys::bind(m_rtf, QKeySequence(Qt::CTRL | Qt::Key_R));
    // QDialog already closes on Escape by itself, so the key needs no binding here.
    CommandKeys::showKey(m_close, Qt::Key_Escape);
}

void ReportPreview::retranslate()
{
    setWindowTitle(m_report.title().isEmpty() ? tr("Print preview")
                                              : tr("Print preview") + u" - "_s + m_report.title());
    m_first->setText(tr("First"));
    m_previous->setText(tr("Previous"));
    m_next->setText(tr("Next"));
    m_last->setText(tr("Last"));
    m_zoomOut->setText(tr("Zoom out"));
    m_zoomIn->setText(tr("Zoom in"));
    //: button, as a command
    m_print->setText(tr("Print"));
    m_pdf->setText(tr("PDF"));
    m_pdf->setToolTip(tr("Save as a PDF file"));
    m_xlsx->setText(tr("Excel"));
    m_xlsx->setToolTip(tr("Save as an Excel workbook"));
    m_rtf->setText(tr("RTF"));
    m_rtf->setToolTip(tr("Save as a rich-text document"));
    m_close->setText(tr("Close"));
    // The items hold translated text and localised numbers, so the list is rebuilt and the
    // selection put back by index. On the first call the box is empty and its index -1, which
    // becomes 0, page width, in line with the initial m_fitWidth.
    const int current = m_zoomBox->currentIndex();
    m_zoomBox->clear();
    // The value 0.0 marks page width; zoomChosen() tells it from the real factors by this.
    m_zoomBox->addItem(tr("Page width"), 0.0);
    for (double z : kZoomSteps)
        m_zoomBox->addItem(QLocale().toString(int(std::lround(z * 100))) + u'%', z);
    m_zoomBox->setCurrentIndex(std::max(0, current));
}

void ReportPreview::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // The page count and the text for an empty report are set by refresh() and renderPage(),
        // not by retranslate().
        refresh();
    }
    QDialog::changeEvent(event);
}

bool ReportPreview::prepare()
{
    m_pages.clear();
    m_current = 0;
    // A range of 0 to 0 shows a busy bar, since the number of pages is not known before the run
    // ends. The parent is the caller's window where there is one, because the preview itself is
    // not visible yet.
    QProgressDialog progress(tr("Preparing the report..."), tr("Cancel"), 0, 0,
                             parentWidget() ? parentWidget() : this);
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(400);
    // Called with the number of pages so far. Events must be processed here, or a click on Cancel
    // would not be seen while the report runs; returning false asks the collector to stop.
    PageCollector collector([&progress](int pages) {
        progress.setLabelText(tr("Preparing page %1...").arg(pages));
        progress.setValue(pages);
        QCoreApplication::processEvents();
        return !progress.wasCanceled();
    });
    const RunResult result = m_report.run(collector);
    progress.reset();
    m_pages = collector.takePages();
    if (result != RunResult::Completed) {
        // Pages laid out before a stop are dropped, so a partial report can be neither shown nor
        // exported.
        m_pages.clear();
        refresh();
        return false;
    }
    refresh();
    return true;
}

int ReportPreview::preview(ReportDocument &report, QWidget *parent, const QString &printerName)
{
    ReportPreview window(report, parent);
    window.setPrinterName(printerName);
    // Laying out comes before exec(), so a cancelled report does not open the window at all.
    if (!window.prepare())
        return QDialog::Rejected;
    window.setWindowState(window.windowState() | Qt::WindowMaximized);
    return window.exec();
}

void ReportPreview::refresh()
{
    const int n = pageCount();
    const bool any = n > 0;
    // setRange() and setValue() can both emit valueChanged, which would call showPage() and
    // re-enter this method halfway through.
    m_pageSpin->blockSignals(true);
    // With no pages the range is 0 to 0, so the box shows 0 of 0 and not a page that does not
    // exist.
    m_pageSpin->setRange(any ? 1 : 0, std::max(n, 0));
    m_pageSpin->setValue(any ? m_current + 1 : 0);
    m_pageSpin->blockSignals(false);
    m_pageOf->setText(tr("of %1").arg(n));
    m_first->setEnabled(any && m_current > 0);
    m_previous->setEnabled(any && m_current > 0);
    m_next->setEnabled(any && m_current < n - 1);
    m_last->setEnabled(any && m_current < n - 1);
    m_pdf->setEnabled(any);
    m_xlsx->setEnabled(any);
    m_rtf->setEnabled(any);
    renderPage();
}

void ReportPreview::showPage(int index)
{
    if (m_pages.empty())
        return;
    const int clamped = std::clamp(index, 0, pageCount() - 1);
    // Skips drawing when the page is already on view. The box is compared too: if it has drifted
    // from the current page, refresh() has to run to set it right.
    if (clamped == m_current && m_pageSpin->value() == clamped + 1 && !m_pageView->pixmap().isNull())
        return;
    m_current = clamped;
    refresh();
    m_scroll->verticalScrollBar()->setValue(0);
}

void ReportPreview::setZoom(double zoom)
{
    // An explicit zoom ends fitting, so later resizes of the window leave it alone.
    m_fitWidth = false;
    m_zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    int match = -1;
    // Starts at 1 to pass over the page-width entry. The tolerance allows for rounding, since a
    // factor reached by repeated multiplication may differ from the listed one in its last digits.
    for (int i = 1; i < m_zoomBox->count(); ++i) {
        if (std::abs(m_zoomBox->itemData(i).toDouble() - m_zoom) < 1e-6)
            match = i;
    }
    // A zoom between the listed steps selects no item, and the box then shows its placeholder.
    // From 1.0, one step out gives 0.8 and the text 80%; one step in gives 1.25, which is listed
    // and gets selected.
    if (match < 0) {
        const QString text = QLocale().toString(int(std::lround(m_zoom * 100))) + u'%';
        m_zoomBox->setItemText(0, tr("Page width"));
        m_zoomBox->setPlaceholderText(text);
    }
    m_zoomBox->setCurrentIndex(match);
    renderPage();
}

void ReportPreview::zoomToPageWidth()
{
    m_fitWidth = true;
    m_zoomBox->setCurrentIndex(0);
    renderPage();
}

void ReportPreview::zoomBy(double factor)
{
    // m_zoom also holds the last fitted value, so stepping from page width continues from the size
    // on screen.
    setZoom(m_zoom * factor);
}

void ReportPreview::zoomChosen(int index)
{
    const double z = m_zoomBox->itemData(index).toDouble();
    if (z <= 0)
        zoomToPageWidth();
    else
        setZoom(z);
}

bool ReportPreview::eventFilter(QObject *watched, QEvent *event)
{
    // Page width follows the visible area, which the layout sizes after the window.
    if (watched == m_scroll->viewport() && event->type() == QEvent::Resize && m_fitWidth) {
        // Only a change of width alters the fit, so a change of height alone does not redraw the
        // page. m_fittedWidth starts at -1, which lets the first resize through.
        const int width = m_scroll->viewport()->width();
        if (width != m_fittedWidth) {
            m_fittedWidth = width;
            renderPage();
        }
    }
    // The event is only observed; passing it on lets the scroll area do its own layout.
    return QDialog::eventFilter(watched, event);
}

void ReportPreview::renderPage()
{
    if (m_pages.empty()) {
        m_pageView->setPixmap({});
        m_pageView->setText(tr("There are no pages to show."));
        m_pageView->adjustSize();
        return;
    }
    const ReportPage &page = m_pages[size_t(m_current)];
    // Page width in pixels at zoom 1.0. With 25.4 mm to the inch and 96 dpi, a 210 mm page is
    // about 794 pixels wide.
    const double pageWidthPx = page.setup.pageSizeMm().width() / kMmPerInch * kScreenDpi;
    if (m_fitWidth) {
        // Room for the vertical scroll bar, which a page taller than the window always brings.
        const int available =
            m_scroll->viewport()->width() - 24 - m_scroll->verticalScrollBar()->sizeHint().width() +
            (m_scroll->verticalScrollBar()->isVisible() ? m_scroll->verticalScrollBar()->width() : 0);
        // The width of a visible bar is added back above because the viewport has already lost it.
        // With a 16-pixel bar, a viewport of 1000 without it and one of 984 with it both give 960
        // and a zoom of about 1.21, so the bar's appearing does not change the fit.
        m_zoom = std::clamp(available / pageWidthPx, kMinZoom, kMaxZoom);
    }
    // On a high-density screen the image gets more pixels and is then marked with the same ratio,
    // so it looks sharp but keeps its size: at ratio 2 it has twice the pixels each way.
    const qreal ratio = devicePixelRatioF();
    QImage image = PagePainter::render(page, kScreenDpi * m_zoom * ratio);
    image.setDevicePixelRatio(ratio);
    m_pageView->setPixmap(QPixmap::fromImage(image));
    m_pageView->adjustSize();
}

bool ReportPreview::exportPdf(const QString &path, QString *error) const
{
    if (!PdfExport::writePages(m_pages, path, error))
        return false;
    // The report hears of the file only once it has been written; the other two formats send no
    // such notice.
    m_report.notifyPdfWritten(path);
    return true;
}

bool ReportPreview::exportXlsx(const QString &path, QString *error) const
{
    return XlsxExport::writePages(m_pages, path, error);
}

bool ReportPreview::exportRtf(const QString &path, QString *error) const
{
    return RtfExport::writePages(m_pages, path, error);
}

void ReportPreview::exportTo(int kind)
{
    QString filter;
    QString suffix;
    switch (kind) {
    case ExportPdf:
        filter = tr("PDF files (*.pdf)");
        suffix = u".pdf"_s;
        break;
    case ExportXlsx:
        filter = tr("Excel workbooks (*.xlsx)");
        suffix = u".xlsx"_s;
        break;
    default:
        filter = tr("Rich-text documents (*.rtf)");
        suffix = u".rtf"_s;
        break;
    }
    // A chooser that has been set replaces the dialog; both give an empty path for a cancelled
    // choice.
    QString path = m_chooseSaveFile ? m_chooseSaveFile(filter)
                                    : QFileDialog::getSaveFileName(this, tr("Export"), QString(), filter);
    if (path.isEmpty())
        return;
    // The exporter follows the chosen kind and not the name, so the suffix is made to match:
    // invoice becomes invoice.pdf, while invoice.PDF stays as it is.
    if (!path.endsWith(suffix, Qt::CaseInsensitive))
        path += suffix;
    QString error;
    // Workbooks and RTF draw every picture again: show progress and keep the window alive.
    QProgressDialog progress(tr("Exporting..."), tr("Cancel"), 0, pageCount(), this);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(400);
    const auto step = [&progress](int page, int pages) {
        progress.setLabelText(tr("Exporting page %1 of %2...").arg(page).arg(pages));
        // Staying one below the page number keeps the bar short of its maximum while the last page
        // is written. QProgressDialog resets itself on reaching the maximum, which would hide it
        // too early.
        progress.setValue(page - 1);
        QCoreApplication::processEvents();
        return !progress.wasCanceled();
    };
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // PDF goes through exportPdf() so that the report is notified, and shows no page progress. The
    // other two are called directly, because exportXlsx() and exportRtf() do not pass a progress
    // callback.
    const bool ok = kind == ExportPdf    ? exportPdf(path, &error)
                    : kind == ExportXlsx ? XlsxExport::writePages(m_pages, path, &error, step)
                                         : RtfExport::writePages(m_pages, path, &error, step);
    QApplication::restoreOverrideCursor();
    // Read before reset(), which clears the cancelled flag. Without it, a cancelled export would
    // be reported as a failure.
    const bool cancelled = progress.wasCanceled();
    progress.reset();
    if (!ok && cancelled)
        return;
    if (!ok)
        widgets::Messages::warning(this, error);
}

bool ReportPreview::print()
{
    // print() is public, so the report's ban on printing is checked here as well as on the button.
    if (!m_print->isEnabled())
        return false;
    // Qt's printer would take an unknown name for the default printer and print there.
    if (!m_printerName.isEmpty() && m_outputFile.isEmpty() &&
        !QPrinterInfo::availablePrinterNames().contains(m_printerName)) {
        widgets::Messages::warning(this, tr("The printer %1 is not available.").arg(m_printerName));
        return false;
    }
    QPrinter printer(QPrinter::HighResolution);
    if (!m_printerName.isEmpty())
        printer.setPrinterName(m_printerName);
    // An output file takes precedence over the printer: the name check above is skipped and the
    // job becomes a PDF.
    if (!m_outputFile.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_outputFile);
    }
    // Puts the origin at the paper's edge instead of the printable area's.
    printer.setFullPage(true);
    printer.setDocName(m_report.title());
    if (!printer.isValid()) {
        widgets::Messages::warning(this, tr("No printer is available."));
        return false;
    }
    QProgressDialog progress(tr("Printing..."), tr("Cancel"), 0, 0, this);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(400);
    RunResult result;
    {
        // The inner block destroys the sink, and with it its hold on the printer, before the
        // outcome is examined below.
        PagedDeviceSink device(printer);
        struct Forward final : PageSink
        {
            PagedDeviceSink &device;
            QProgressDialog &progress;
            int pages = 0;
            Forward(PagedDeviceSink &d, QProgressDialog &p) : device(d), progress(p) {}
            bool addPage(ReportPage &&page) override
            {
                // The page is moved on to the device and not kept, so printing does not build up a
                // second set of pages. It is counted only once the device has taken it.
                if (!device.addPage(std::move(page)))
                    return false;
                progress.setLabelText(ReportPreview::tr("Printing page %1...").arg(++pages));
                progress.setValue(pages);
                QCoreApplication::processEvents();
                return !progress.wasCanceled();
            }
        } sink(device, progress);
        result = m_report.run(sink);
        // Aborting has to come before finish(), which would otherwise end a half-printed job as if
        // it were whole.
        if (result == RunResult::Stopped)
            printer.abort();
        device.finish();
    }
    if (result != RunResult::Completed)
        return false;
    // Qt hands the finished job to the print service as the painter ends and does not say whether it
    // was taken; the service's answer to that last request does.
    if (printer.outputFormat() == QPrinter::NativeFormat) {
        const QString refused = PrintService::lastRequestError();
        if (!refused.isEmpty()) {
            widgets::Messages::warning(
                this, tr("The print service refused the job on %1: %2").arg(printer.printerName(), refused));
            return false;
        }
    }
    // Reached only after a complete run that was not refused, so a stopped or rejected job is not
    // counted as printed.
    m_report.notifyPrinted();
    return true;
}

} // namespace report
