#pragma once

#include "printing/OrderSheetRequest.h"

#include <QString>

class QWidget;

namespace db {
class Database;
}

namespace shapes {
class MandrelDiameters;
}

namespace printing {

struct TicketSettings;

// The order-sheet button of the printing dialog, and the printout of a loading document: "No data to
// display" when no line is in scope, else the modal preview of the sheet (followed by the summary when
// asked for, and always for a loading document), printed from there. Right to left follows `parent`.
// Without `mandrels` the drawings use the standard mandrel table. Returns false when there was nothing to
// show.
//   printing::showOrderSheet(db, request, ticketSettings, companyName, this, &mandrels);
bool showOrderSheet(db::Database &db, const OrderSheetRequest &request, const TicketSettings &settings,
                    const QString &companyName, QWidget *parent,
                    const shapes::MandrelDiameters *mandrels = nullptr);

} // namespace printing
