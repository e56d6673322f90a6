#pragma once

#include "printing/TicketRow.h"
#include "printing/TicketSettings.h"
#include "report/Report.h"

#include <QCoreApplication>
#include <QDate>
#include <QImage>
#include <QList>

#include <functional>

namespace shapes {
class MandrelDiameters;
}

namespace printing {

// What every ticket of the run carries besides its line.
struct TicketHeader
{
    qint64 orderNum = 0;
    QDate orderDate;
    QString customer;
    QString site;
    QString companyTitle = QStringLiteral("Bendwright");
    bool verticalTitle = false; // the title runs up the ticket's right edge instead of under the picture
    QImage qualityImage;        // null: no quality mark
    QString makerWebSite;       // ends the imprint line
    QString steelGrade = QStringLiteral("B500B"); // written into the machine-data symbol
    // The language's direction: the ticket is designed right to left; left to right mirrors each
    // ticket inside its half (labels left of their values, the columns from the left).
    Qt::LayoutDirection direction = Qt::RightToLeft;
};

// The ticket options of the printing dialog.
struct TicketOptions
{
    bool perPile = false;         // one ticket for each pile of a pile line
    bool spiralInCentre = true;   // pile summary in the middle of the picture
    bool flatLength = false;      // developed length and pin beside the picture
    bool bigFlatLength = false;   // flat-length font 12 instead of 10
    bool barcode = false;         // the machine-data symbol (PDF417 of the BF2D record) under the picture
    bool grouped = false;         // rows are groups of lines: "#<n>" instead of the line key
    bool itemCode = false;        // the item code instead of the line key
    bool weight = false;          // the weight instead of the line key
    bool itemCodeRunning = false; // the item code instead of the running number
};

// The production tickets of one order on the report engine: bands of two tickets side by side (one on
// label paper), each with the order header, the line's data and its shape drawn for the ticket.
class TicketReport final
{
    Q_DECLARE_TR_FUNCTIONS(printing::TicketReport)

public:
    TicketReport(QList<TicketRow> rows, TicketHeader header, TicketOptions options, const TicketPage &page,
                 const shapes::MandrelDiameters &mandrels);
    Q_DISABLE_COPY_MOVE(TicketReport)

    report::Report &report() { return m_report; }

    // The quality mark the settings ask for, from tavt.bmp or iso.bmp in `folder`; null when none is
    // asked for or the file is missing or unreadable.
    static QImage qualityImage(const TicketSettings &settings, const QString &folder);

    // Set just before the preview lays the tickets out: that run is no print. Every run clears it.
    void setPreviewPass(bool previewPass) { m_previewPass = previewPass; }
    bool previewPass() const { return m_previewPass; }
    // Asked at the start of every run with whether it is the preview's: false cancels the run. The
    // printing dialog shows the reprint note on the preview pass and asks before a real print.
    void setReprintCheck(std::function<bool(bool previewPass)> check) { m_reprintCheck = std::move(check); }
    // Called when the printer took a real print run whole (never for the preview's run), or a PDF was
    // saved from the preview: the place to stamp the order. exportTicketsPdf() stamps by itself.
    void setPrintedHandler(std::function<void()> handler) { m_printed = std::move(handler); }

    // The reprint texts: the note shown while previewing and the question before a real print.
    static QString reprintNote(const QDate &printed, const QString &userName);
    static QString reprintQuestion(const QDate &printed, const QString &userName);

private:
    void build();
    void addTicket(report::ReportBand &band, int side);
    void fillTicket(report::ReportBand &band, int side);
    void clearTicket(report::ReportBand &band, int side);
    // Lays out the row's machine-data symbol (or the note why there is none) at the bottom of the
    // picture's band; returns the height it takes in screen units, 0 when the option is off.
    double placeSymbol(report::ReportBand &band, int side, const TicketRow &row, double left, double width);
    // A rectangle of the ticket's design (ticket 1, right to left, screen units) where it prints for
    // this side and direction, in millimetres; and an alignment turned the same way.
    QRectF place(int side, double left, double top, double width, double height) const;
    Qt::Alignment aligned(Qt::Alignment alignment) const;

    report::Report m_report;
    QList<TicketRow> m_rows;
    TicketHeader m_header;
    TicketOptions m_options;
    TicketPage m_page;
    const shapes::MandrelDiameters &m_mandrels;
    QString m_imprint;

    bool m_previewPass = false;
    bool m_runIsPreview = false;
    std::function<bool(bool)> m_reprintCheck;
    std::function<void()> m_printed;

    // Run state.
    int m_pos = 0;       // current row
    int m_running = 1;   // running ticket number
    int m_countdown = 0; // tickets of the current pile still to come; 0 outside a pile
};

} // namespace printing
