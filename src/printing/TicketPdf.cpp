#include "printing/TicketPdf.h"

#include "printing/TicketReport.h"
#include "printing/TicketStamp.h"
#include "report/PdfExport.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace printing {

bool exportTicketsPdf(TicketReport &tickets, const QString &path, db::Database &db, qint64 orderKey,
                      qint64 userKey, const QDate &date, QString *error)
{
    const QString part = path + u".part"_s;
    QString why;
    const report::RunResult result = report::PdfExport::write(tickets.report(), part, &why);
    if (result != report::RunResult::Completed || QFileInfo(part).size() == 0) {
        QFile::remove(part);
        if (error)
            *error = why.isEmpty() ? QCoreApplication::translate("printing::TicketReport",
                                                                 "The tickets were not written completely.")
                                   : why;
        return false;
    }
    // rename() replaces an existing file in one step.
    if (std::rename(QFile::encodeName(part).constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(part);
        if (error)
            *error = QCoreApplication::translate("printing::TicketReport", "Cannot write %1.").arg(path);
        return false;
    }
    return writeTicketStamp(db, orderKey, userKey, date, error);
}

} // namespace printing
