/*
 * Turns ticket rows into bending-machine records and writes them to a file. machineRecordsOf()
 * gives each row a position and passes it to forRow(), which either builds a BF2D record through
 * geometryFromRibs() and bf2dRecord() or returns the reason there is none. An empty record text is
 * what marks a row as skipped. writeMachineFile() then takes the finished records and adds only
 * the line ends.
 */
#include "printing/MachineRecords.h"

#include "base/OutputFile.h"
#include "printing/BvbsRecord.h"
#include "shapes/MandrelDiameters.h"
#include "shapes/ShapeHeader.h"
#include "shapes/ShapeText.h"
#include "shapes/ShapeTypes.h"

#include <QFile>

#include <cmath>

using namespace Qt::StringLiterals;

namespace printing {

MachineRecord MachineRecords::forRow(const TicketRow &row, const QString &position,
                                     const MachineRecordContext &context)
{
    namespace reserved = shapes::ReservedShapeNumbers;
    // Two ways to refuse: skip() is for a bar whose data is incomplete, other() sets notABar for a
    // row that is no bar to bend at all.
    auto skip = [](const QString &why) { return MachineRecord{{}, why, false}; };
    auto other = [](const QString &what) { return MachineRecord{{}, what, true}; };
    if (row.shapeNum == reserved::Pile)
        return other(tr("pile cage"));
    if (reserved::isSpiral(row.shapeNum))
        return other(tr("spiral (the line holds no pitch)"));
    if (row.shapeNum == reserved::MeshItem)
        return other(tr("mesh"));
    if (row.shapeNum == reserved::UnitItem)
        return other(tr("unit item"));

    QStringList lines = shapes::ShapeText::fromMemo(row.shapeInfo).lines();
    // A blank shape text is replaced by the standard empty line's text, so the row is still read
    // for ribs and not refused here.
    if (row.shapeInfo.trimmed().isEmpty())
        lines = shapes::ShapeText::fromMemo(shapes::ShapeText::emptyOrderLineText()).lines();
    const int type = lines.isEmpty() ? 0 : shapes::ShapeHeader::read(lines.first()).typeIndex();
    if (shapes::ShapeTypes::isGlyph(type))
        return other(tr("shape drawn as a symbol, not as ribs"));

    if (!std::isfinite(row.length) || row.length <= 0)
        return skip(tr("no length"));
    if (row.diameter <= 0)
        return skip(tr("no diameter"));
    // Rounded to whole pieces before the test: 2.6 becomes 3, while 0.4 becomes 0 and the row is
    // skipped. The division by count below relies on this.
    const qint64 count = std::isfinite(row.amount) ? qint64(std::llround(row.amount)) : 0;
    if (count <= 0)
        return skip(tr("no amount"));
    const auto ribs = shapes::ShapeText(lines).ribs();
    if (!ribs)
        return skip(tr("shape text does not read"));
    // The record wants whole millimetres, so a length of 3.25 becomes 3250.
    const qint64 lengthMm = std::llround(row.length * 1000.0);
    const auto geometry = bvbs::geometryFromRibs(*ribs, lengthMm);
    if (!geometry)
        return skip(tr("shape has no length"));

    bvbs::Head head;
    head.project = bvbs::fieldText(context.customer + u" / "_s + context.site);
    head.plan = QString::number(context.orderNum);
    head.position = position;
    head.lengthMm = lengthMm;
    head.count = int(count);
    // The row's weight covers all its pieces: 12 kg for 8 pieces gives 1.5. A weight that is not
    // finite or not positive is written as 0 and does not stop the record.
    head.pieceWeight = std::isfinite(row.weight) && row.weight > 0 ? row.weight / double(count) : 0.0;
    head.diameter = row.diameter;
    head.grade = context.steelGrade;
    // Without a mandrel table the field is written as 0.
    head.mandrel = context.mandrels ? int(std::lround(context.mandrels->at(row.diameter))) : 0;
    return MachineRecord{bvbs::bf2dRecord(head, *geometry), {}, false};
}

QString MachineRecords::position(const TicketRow &row, int placeInRun)
{
    // A row without a line key is named by its 1-based place, so the first row of a run becomes
    // "G1".
    return row.ordrItemsKey > 0 ? QString::number(row.ordrItemsKey) : u"G"_s + QString::number(placeInRun);
}

MachineRecordList machineRecordsOf(const QList<TicketRow> &rows, const MachineRecordContext &context)
{
    MachineRecordList list;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QString position = MachineRecords::position(rows.at(i), int(i + 1));
        const MachineRecord made = MachineRecords::forRow(rows.at(i), position, context);
        if (made.record.isEmpty())
            list.skipped << MachineRecords::tr("line %1: %2").arg(position, made.skipped);
        else
            list.records << made.record;
    }
    return list;
}

bool writeMachineFile(const QString &path, const QStringList &records, QString *error)
{
    QByteArray bytes;
    // The check number was computed over Latin-1 bytes, so the file has to use the same encoding.
    for (const QString &r : records)
        bytes += r.toLatin1() + "\r\n";
    const base::WrittenFile written = base::replaceFile(path, [&](const QString &part, QString *why) {
        QFile file(part);
        // A short write or a failed flush counts as failure too, so replaceFile() is told of
        // success only once all bytes are handed over.
        if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush())
            return true;
        *why = file.errorString();
        return false;
    });
    if (!written.ok && error)
        *error = written.error;
    return written.ok;
}

} // namespace printing
