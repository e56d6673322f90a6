#pragma once

#include "orders/OrderSearchCriteria.h"
#include "printing/LinePrintFilter.h"

#include <QList>
#include <QString>

#include <optional>

namespace printing {

// The order sheet's own options (the dialog's order-sheet group), with their defaults.
struct OrderSheetOptions
{
    bool showRowWeight = true;        // chkPntWdthCheck
    bool hideShape = false;           // chkHideShapeBox
    bool showTotals = true;           // chkPntSumryCheck
    bool weightByDiameter = false;    // chkWeightOne
    bool summaryByProcess = false;    // CheckTotalNumBox: the summary report follows the sheet
    bool showRemarks = true;          // CheckRemarksBox
    bool showCustomerKey = true;      // CheckCstmrKeyBox
    bool remarksUp = true;            // CheckRemUpBox
    bool itemCodeColumn = true;       // CheckItemCodeBox
    bool remarksFirstPageOnly = true; // CheckRemFirstPageBox
    bool maxMin = false;              // MaxMinCheckBox
    bool hideRows = false;            // chkHideRowsBox
    bool itemCodeSerial = true;       // CheckItemCodeSerial: the code column shows OrdrItemsKey

    bool operator==(const OrderSheetOptions &) const = default;
};

// Printing one loading document: the sheet of its lines with the document's number and date.
struct LoadingDocumentPrint
{
    qint64 wKey = -1;
    QString wDate;     // as stored in WeighingTbl
    QString workerNum; // the document's worker (issued by)
    bool showWeights = false;

    bool operator==(const LoadingDocumentPrint &) const = default;
};

// Everything the order sheet needs from the printing dialog (or from a caller printing a loading
// document directly). Typed values only: the order selection of the search travels as its criteria.
struct OrderSheetRequest
{
    qint64 orderNum = 0;
    qint64 orderNum2 = 0;      // the range's upper end (summaryOfAll)
    bool summaryOfAll = false; // SumAllCheckBox
    bool showRows = false;     // ShowRowsBox
    bool weighingOnly = false; // WCheckBox: the range keeps lines in a loading document
    std::optional<orders::OrderSearchCriteria> selection; // the search's advanced order selection
    LineFilter filter;                                    // colour unset; weighingDoc is WKeyNum
    QString statusName;                                   // the chosen status as shown, for the subtitle
    QList<std::optional<LineColumn>> sort;                // the five sort lists
    bool grouped = false;                                 // chkGroupedByBox
    bool ignoreRemarks = true;                            // chkRemarkNoBox
    bool flatLength = false;                              // chkFlatLenghtBox
    bool barcode = false;                                 // chkBarCodeBox
    QString title;                                        // OrderTitleBox; blank: the company name
    OrderSheetOptions options;
    std::optional<LoadingDocumentPrint> loadingDocument;

    bool operator==(const OrderSheetRequest &) const = default;
};

} // namespace printing
