#include "printing/TicketPdf.h"

#include "printing/TicketReport.h"
#include "printing/TicketStamp.h"
#include "report/PdfExport.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace printing {

bool exportTicketsPdf(TicketReport &tickets, const QString &path, db::Database &db, qint64 orderKey,
                      qint64 userKey, const QDate &date, QString *error)
{
    QString why;
    // The PDF export writes beside the target and renames, so a second run to the same file or a
    // failure never leaves half a file; only a complete file is stamped.
    if (report::PdfExport::write(tickets.report(), path, &why) != report::RunResult::Completed) {
        if (error)
            *error = why.isEmpty() ? QCoreApplication::translate("printing::TicketReport",
                                                                 "The tickets were not written completely.")
                                   : why;
        return false;
    }
    return writeTicketStamp(db, orderKey, userKey, date, error);
}

} // namespace printing
