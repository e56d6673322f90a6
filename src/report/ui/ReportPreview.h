#pragma once

#include "report/ReportDocument.h"
#include "report/ReportPage.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QSpinBox;

namespace report {

// The modal print preview of a report: page navigation, zoom (page width when it opens), printing
// and export to PDF, Excel workbook and RTF. Pages are laid out once, when the preview is prepared;
// each is drawn only when it is shown. Printing runs the report again, straight to the printer, so
// the report's before-run and after-run events see a real print run.
class ReportPreview final : public QDialog
{
    Q_OBJECT

public:
    explicit ReportPreview(ReportDocument &report, QWidget *parent = nullptr);
    ~ReportPreview() override;

    // Lays the report out, showing progress; false when its before-run cancelled or the user stopped.
    bool prepare();
    // prepare(), then the maximised modal window. Returns QDialog::Rejected when nothing was shown.
    static int preview(ReportDocument &report, QWidget *parent = nullptr, const QString &printerName = {});

    // Empty: the system's default printer.
    void setPrinterName(const QString &name) { m_printerName = name; }
    QString printerName() const { return m_printerName; }
    // Print to this PDF file instead of a printer (the printer's own "print to file").
    void setPrinterOutputFile(const QString &path) { m_outputFile = path; }
    // Asks where an export goes, given the file filter; an empty answer cancels. The default is a save
    // dialog; tests put their own here.
    void setSaveFileChooser(std::function<QString(const QString &filter)> chooser)
    {
        m_chooseSaveFile = std::move(chooser);
    }

    int pageCount() const { return int(m_pages.size()); }
    int currentPage() const { return m_current; } // 0-based
    void showPage(int index);
    const std::vector<ReportPage> &pages() const { return m_pages; }

    // 1.0 is the paper's size on a 96-dpi screen.
    double zoom() const { return m_zoom; }
    void setZoom(double zoom);
    void zoomToPageWidth();
    bool isFitToWidth() const { return m_fitWidth; }

    bool exportPdf(const QString &path, QString *error = nullptr) const;
    bool exportXlsx(const QString &path, QString *error = nullptr) const;
    bool exportRtf(const QString &path, QString *error = nullptr) const;
    // Runs the report to the printer; false when nothing was printed.
    bool print();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildUi();
    void retranslate();
    void refresh();
    void renderPage();
    void exportTo(int kind);
    void zoomBy(double factor);
    void zoomChosen(int index);

    ReportDocument &m_report;
    std::vector<ReportPage> m_pages;
    int m_current = 0;
    double m_zoom = 1.0;
    bool m_fitWidth = true;
    int m_fittedWidth = -1;
    QString m_printerName;
    QString m_outputFile;
    std::function<QString(const QString &)> m_chooseSaveFile;

    QPushButton *m_first = nullptr;
    QPushButton *m_previous = nullptr;
    QSpinBox *m_pageSpin = nullptr;
    QLabel *m_pageOf = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_last = nullptr;
    QPushButton *m_zoomOut = nullptr;
    QComboBox *m_zoomBox = nullptr;
    QPushButton *m_zoomIn = nullptr;
    QPushButton *m_print = nullptr;
    QPushButton *m_pdf = nullptr;
    QPushButton *m_xlsx = nullptr;
    QPushButton *m_rtf = nullptr;
    QPushButton *m_close = nullptr;
    QScrollArea *m_scroll = nullptr;
    QLabel *m_pageView = nullptr;
};

} // namespace report
