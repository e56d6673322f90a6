#pragma once

#include "db/OrderRows.h"
#include "printing/TicketRow.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

namespace shapes {
class MandrelDiameters;
}

namespace printing {

// What every machine record of one order carries besides its line.
struct MachineRecordContext
{
    qint64 orderNum = 0;
    QString customer;
    QString site;
    QString steelGrade = QStringLiteral("B500B");
    const shapes::MandrelDiameters *mandrels = nullptr;

    // The context of an order's lines.
    static MachineRecordContext of(const db::OrderHeader &order, const QString &steelGrade,
                                   const shapes::MandrelDiameters &mandrels)
    {
        return {order.orderKey, order.cstmrName, order.siteName, steelGrade, &mandrels};
    }
};

// The machine record of one ticket row, or why it has none. Exactly one of the two texts is set.
struct MachineRecord
{
    QString record;       // a whole record, without a line break
    QString skipped;      // a translated reason
    bool notABar = false; // a pile, spiral, mesh, unit item or a shape drawn as a symbol
};

class MachineRecords final
{
    Q_DECLARE_TR_FUNCTIONS(printing::MachineRecords)

public:
    // A bent or straight bar gives a "BF2D" record: project the customer and site, plan the order
    // number, position `position`, the line's length, amount, weight of one piece, diameter, the grade
    // and the mandrel of that diameter, and the geometry of its ribs. Piles, spirals, meshes, unit items
    // and shapes drawn as a glyph give none.
    static MachineRecord forRow(const TicketRow &row, const QString &position,
                                const MachineRecordContext &context);

    // The bar mark of a row: its line key, or "G" and its place for a group of lines.
    static QString position(const TicketRow &row, int placeInRun);
};

// The records of a run of ticket rows, in their order, and one line for each row that has none.
struct MachineRecordList
{
    QStringList records;
    QStringList skipped; // "line 123: pile cage"
};
MachineRecordList machineRecordsOf(const QList<TicketRow> &rows, const MachineRecordContext &context);

// A machine file: one record per line, each ended by CR LF, written under a temporary name and put in
// place when complete. Returns false with `error` set and leaves no partial file.
bool writeMachineFile(const QString &path, const QStringList &records, QString *error);

} // namespace printing
