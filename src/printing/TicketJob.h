#pragma once

#include "printing/TicketQuery.h"
#include "printing/TicketReport.h"
#include "printing/TicketSettings.h"

#include <QDate>
#include <QImage>
#include <QString>

#include <functional>

namespace db {
class Database;
}
namespace shapes {
class MandrelDiameters;
}

namespace printing {

// One run of production tickets as the printing dialog or the command line chooses it: which order,
// lines and packages, what each ticket shows, and whether they go to a printer or into a PDF file.
struct TicketJob
{
    TicketSelection selection; // the order and its lines: packages or a column condition, sort, grouping
    TicketOptions options;     // what each ticket shows; its `grouped` follows the selection
    TicketPaper paper = TicketPaper::A4;
    QString title = TicketHeader().companyTitle; // printed on each ticket
    bool verticalTitle = false;
    Qt::LayoutDirection direction = Qt::RightToLeft; // the language's
    QString printer;                                 // empty: the default printer
    QString pdfFile;                                 // set: written to this file instead of printed
    qint64 userKey = 0;                              // stamped on the order as the one who printed
};

// What a job runs with besides its own choices.
struct TicketJobContext
{
    const TicketSettings &settings;
    const shapes::MandrelDiameters &mandrels;
    QImage qualityImage;
    QString makerWebSite;
    QDate today; // the date stamped on the order
    // Hands the laid-out tickets to the job's printer (the dialog previews them first); used when the
    // job names no PDF file.
    std::function<void(TicketReport &, const TicketJob &)> print = {};
};

struct TicketJobResult
{
    enum class Outcome { Done, NoOrder, NoLines, Failed };
    Outcome outcome = Outcome::Done;
    qsizetype tickets = 0; // the rows printed: lines, or groups of lines
    QString error;         // Failed: why (the file not written, or the order not stamped)
};

// Reads the job's order and lines, lays the tickets out and prints them, or writes the PDF and then
// stamps the order. Database errors are thrown as they come.
TicketJobResult runTicketJob(db::Database &db, const TicketJob &job, const TicketJobContext &context);

} // namespace printing
