#pragma once

#include "printing/BvbsRecord.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QList>
#include <QString>

#include <optional>

// Reading the bending-machine records the writer beside it writes, and the records of the design
// programs that write the same format. Pure text work: the import turns what this reads into order
// lines, and a station on the shop floor compares a scanned record with the one the program would
// write now.
namespace printing::bvbs {

// A record read whole and checked: the head, and the bar's pieces with the turns between them.
struct Record
{
    Head head;
    QList<Element> geometry;
    int checkNumber = 0; // as the record carries it (and as checkNumber() computes it)
};

// Why a record cannot be read: the record's number (1-based, in the file), the field or block the
// reason is about ("l", "G", "C"; empty for the record as a whole) and the reason, translated.
struct ReadError
{
    int record = 0;
    QString field;
    QString why;

    // "record 3, field l: ..." in the current language.
    QString text() const;
};

struct ReadResult
{
    std::optional<Record> record;
    ReadError error; // set when there is no record
};

class RecordReader final
{
    Q_DECLARE_TR_FUNCTIONS(printing::bvbs::RecordReader)

public:
    // One record, without its line break. Only "BF2D" (a bar bent in a plane) is read; a 3-D bar, a
    // mesh, a spiral and any other type are refused with what they are. Checked: the check number, the
    // blocks (head, geometry, check, in that order; other blocks skipped), every field ending in "@",
    // the numbers, and l, n, the weight and the geometry's lengths within base::ValueBounds.
    static ReadResult read(QByteArrayView text, int recordNumber);

    // The text of a file as its records: one per line (CR LF or LF), blank lines left out, with their
    // 1-based numbers counted over the records.
    struct Line
    {
        int number = 0;
        QByteArray text;
    };
    static QList<Line> records(const QByteArray &file);

    // Whether a file is a machine file: its first record starts with "BF".
    static bool looksLikeMachineFile(const QByteArray &file);
};

} // namespace printing::bvbs
