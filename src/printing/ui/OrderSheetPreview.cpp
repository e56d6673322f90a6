/*
 * Loads the order sheet for a request, stops with a message when it is empty, and otherwise lays
 * it out and shows it in the modal preview.
 */
#include "printing/ui/OrderSheetPreview.h"

#include "printing/OrderSheet.h"
#include "printing/OrderSheetReport.h"
#include "report/ui/ReportPreview.h"
#include "shapes/MandrelDiameters.h"
#include "widgets/Messages.h"

#include <QApplication>
#include <QWidget>

namespace printing {

bool showOrderSheet(db::Database &db, const OrderSheetRequest &request, const TicketSettings &settings,
                    const QString &companyName, QWidget *parent, const shapes::MandrelDiameters *mandrels)
{
    const OrderSheet sheet = OrderSheet::load(db, request, settings, companyName);
    if (sheet.isEmpty()) {
        //: worded as the order sheet has always said it
        widgets::Messages::information(parent, OrderSheet::tr("No data to display"));
        return false;
    }
    // A named object made before the document, so it is destroyed after it and can stand in when
    // no table is passed.
    const shapes::MandrelDiameters standard;
    OrderSheetDocument document(sheet, mandrels ? *mandrels : standard);
    document.setLayoutDirection(parent ? parent->layoutDirection() : QApplication::layoutDirection());
    report::ReportPreview::preview(document.document(), parent);
    return true;
}

} // namespace printing
