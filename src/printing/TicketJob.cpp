/*
 * Turns a ticket job into laid-out tickets: it finds the order, loads its rows, fills the header
 * and options, then takes one exit, the context's print callback or the PDF export.
 */
#include "printing/TicketJob.h"

#include "db/OrderRepository.h"
#include "printing/TicketPdf.h"

namespace printing {

TicketJobResult runTicketJob(db::Database &db, const TicketJob &job, const TicketJobContext &context)
{
    TicketJobResult result;
    const auto order = db::OrderRepository(db).find(job.selection.orderKey);
    if (!order) {
        result.outcome = TicketJobResult::Outcome::NoOrder;
        return result;
    }
    const QList<TicketRow> rows = loadTicketRows(db, job.selection);
    result.tickets = rows.size();
    if (rows.isEmpty()) {
        result.outcome = TicketJobResult::Outcome::NoLines;
        return result;
    }

    TicketHeader header;
    header.orderNum = order->orderKey;
    header.orderDate = order->orderDate;
    header.customer = order->cstmrName;
    header.site = order->siteName;
    header.companyTitle = job.title;
    header.verticalTitle = job.verticalTitle;
    header.qualityImage = context.qualityImage;
    header.makerWebSite = context.makerWebSite;
    header.steelGrade = context.settings.steelGrade;
    header.direction = job.direction;
    TicketOptions options = job.options;
    // The rows were loaded with the selection's grouping, so it overrides the job's own option;
    // otherwise grouped tickets could lose their #<n> number.
    options.grouped = job.selection.grouped;

    TicketReport tickets(rows, header, options, context.settings.page(job.paper), context.mandrels);
    // Done says nothing about the print itself, as the callback returns no result; this function
    // stamps the order only through the PDF export.
    if (job.pdfFile.isEmpty()) {
        if (context.print)
            context.print(tickets, job);
        return result;
    }
    if (!exportTicketsPdf(tickets, job.pdfFile, db, job.selection.orderKey, job.userKey, context.today,
                          &result.error))
        result.outcome = TicketJobResult::Outcome::Failed;
    return result;
}

} // namespace printing
