// Reading machine records: the writer's records read back field by field, records with hand-worked
// check numbers, every refusal naming its record and field, and a file split into its records.
#include "printing/BvbsReader.h"
#include "printing/BvbsRecord.h"

#include <QTest>

using namespace Qt::StringLiterals;
namespace bvbs = printing::bvbs;

namespace {

// The texts are plain ASCII without "@" and the weight has three decimals, as a record writes it,
// so nothing is lost on the way through the text and the fields can be compared with what went in.
bvbs::Head head(qint64 lengthMm, int count, int diameter)
{
    bvbs::Head h;
    h.project = u"Cohen / Haifa"_s;
    h.plan = u"5012"_s;
    h.index = u"b"_s;
    h.position = u"A-17"_s;
    h.lengthMm = lengthMm;
    h.count = count;
    h.pieceWeight = 1.234;
    h.diameter = diameter;
    h.grade = u"B500B"_s;
    h.mandrel = 50;
    return h;
}

// A straight piece: the arc flag is false, and radius and sweep stay 0. The turn follows the
// piece, so the last leg of a bar carries 0.
bvbs::Element leg(qint64 mm, int turn)
{
    return {false, mm, 0, 0, turn};
}

// An arc carries no length, only its radius in mm and a signed sweep in degrees. Radius 300 with
// sweep -180 is a path of about 942 mm.
bvbs::Element arc(qint64 radius, int sweep, int turn)
{
    return {true, 0, radius, sweep, turn};
}

} // namespace

// Qt Test runs the private slots. One with a "_data" partner runs once per row of that table;
// handWorkedCheckNumber and fileRecords have none and run once.
class TestBvbsReader : public QObject
{
    Q_OBJECT

private slots:
    void writerRecordsReadBack_data();
    void writerRecordsReadBack();
    void handWorkedCheckNumber();
    void refusals_data();
    void refusals();
    void fileRecords();
    void machineFileByContent_data();
    void machineFileByContent();
};

// The pieces of each row add up to the length in its head: 500 + 300 + 500 = 1300 for the negative
// turns, and 300 + 942 + 300 = 1542 with the arc.
void TestBvbsReader::writerRecordsReadBack_data()
{
    QTest::addColumn<bvbs::Head>("head");
    QTest::addColumn<QList<bvbs::Element>>("geometry");
    QTest::newRow("straight") << head(6000, 10, 12) << QList<bvbs::Element>{leg(6000, 0)};
    QTest::newRow("one bend") << head(1000, 4, 12) << QList<bvbs::Element>{leg(400, 90), leg(600, 0)};
    QTest::newRow("negative turns") << head(1300, 2, 10)
                                    << QList<bvbs::Element>{leg(500, -90), leg(300, 90), leg(500, 0)};
    QTest::newRow("stirrup") << head(1200, 50, 8)
                             << QList<bvbs::Element>{leg(100, 135), leg(300, 90),  leg(200, 90),
                                                     leg(300, 90),  leg(200, 135), leg(100, 0)};
    QTest::newRow("arc") << head(1542, 3, 12)
                         << QList<bvbs::Element>{leg(300, 0), arc(300, -180, 0), leg(300, 0)};
}

void TestBvbsReader::writerRecordsReadBack()
{
    QFETCH(bvbs::Head, head);
    QFETCH(QList<bvbs::Element>, geometry);
    // Writer and reader are tested against each other here, so a mistake shared by both would
    // pass. The fixed texts of handWorkedCheckNumber and refusals do not depend on the writer.
    const QString written = bvbs::bf2dRecord(head, geometry);
    const bvbs::ReadResult r = bvbs::RecordReader::read(written.toLatin1(), 7);
    // On failure this leaves the function, so the record is only dereferenced below when there is
    // one.
    QVERIFY2(r.record, qPrintable(r.error.text()));
    const bvbs::Head &h = r.record->head;
    QCOMPARE(h.project, head.project);
    QCOMPARE(h.plan, head.plan);
    QCOMPARE(h.index, head.index);
    QCOMPARE(h.position, head.position);
    QCOMPARE(h.lengthMm, head.lengthMm);
    QCOMPARE(h.count, head.count);
    QCOMPARE(h.pieceWeight, head.pieceWeight);
    QCOMPARE(h.diameter, head.diameter);
    QCOMPARE(h.grade, head.grade);
    QCOMPARE(h.mandrel, head.mandrel);
    QCOMPARE(r.record->geometry, geometry);
    // Written again, the record is the same text.
    QCOMPARE(bvbs::bf2dRecord(h, r.record->geometry), written);
}

void TestBvbsReader::handWorkedCheckNumber()
{
    // The characters up to and including "C" add up to 1932; 1932 mod 32 = 12; 96 − 12 = 84.
    const bvbs::ReadResult ok = bvbs::RecordReader::read("BF2D@Hl1000@n1@d8@Gl1000@w0@C84@", 1);
    QVERIFY2(ok.record, qPrintable(ok.error.text()));
    QCOMPARE(ok.record->checkNumber, 84);
    QCOMPARE(ok.record->head.lengthMm, qint64(1000));
    QCOMPARE(ok.record->geometry, (QList<bvbs::Element>{leg(1000, 0)}));
    // The digits after "C" are not part of the sum, so 84 is still the number wanted and 85 must
    // be refused.
    const bvbs::ReadResult wrong = bvbs::RecordReader::read("BF2D@Hl1000@n1@d8@Gl1000@w0@C85@", 1);
    QVERIFY(!wrong.record);
    QCOMPARE(wrong.error.field, u"C"_s);
}

// The expected field is the letter the error must name. It is the type for a type that is not
// read, and empty when there is no field to name.
void TestBvbsReader::refusals_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("field");
    // The check numbers were worked out by hand, so that each record fails only where it is meant to.
    QTest::newRow("wrong check number") << QByteArray("BF2D@Hl1000@n1@d8@Gl1000@w0@C83@") << u"C"_s;
    // The text ends without the closing "@" of the weight, so the weight is the field at fault,
    // not the check number that is also absent.
    QTest::newRow("cut short in a field") << QByteArray("BF2D@Hj@r@i@p1@l1000@n2@e0.8") << u"e"_s;
    QTest::newRow("cut short before the check")
        << QByteArray("BF2D@Hj@r@i@p1@l1000@n2@d12@Gl1000@w0@") << u"C"_s;
    QTest::newRow("type only") << QByteArray("BF2D") << QString();
    // The type has to be judged before the check number: with 3 in place of 2 the sum is 1933,
    // which calls for 83, yet the error must name the type and not "C".
    QTest::newRow("3-D bar") << QByteArray("BF3D@Hl1000@n1@d8@Gl1000@w0@C84@") << u"BF3D"_s;
    QTest::newRow("mesh") << QByteArray("BFMA@Hl1000@n1@d8@C84@") << u"BFMA"_s;
    QTest::newRow("spiral") << QByteArray("BFWE@Hl1000@n1@d8@C84@") << u"BFWE"_s;
    QTest::newRow("other type") << QByteArray("BFGT@Hl1000@n1@d8@C84@") << u"BFGT"_s;
    QTest::newRow("length out of bounds")
        << QByteArray("BF2D@Hj@r@i@p1@l200000@n2@e0.888@d12@g@s48@v@Gl1000@w0@C90@") << u"l"_s;
    QTest::newRow("no bars") << QByteArray("BF2D@Hj@r@i@p1@l1000@n0@e0.888@d12@g@s48@v@Gl1000@w0@C93@")
                             << u"n"_s;
    QTest::newRow("part of a bar") << QByteArray(
                                          "BF2D@Hj@r@i@p1@l1000@n1.5@e0.888@d12@g@s48@v@Gl1000@w0@C89@")
                                   << u"n"_s;
    QTest::newRow("diameter not a number")
        << QByteArray("BF2D@Hj@r@i@p1@l1000@n2@e0.888@dab@g@s48@v@Gl1000@w0@C91@") << u"d"_s;
    QTest::newRow("weight out of bounds")
        << QByteArray("BF2D@Hj@r@i@p1@l1000@n2@e300000@d12@g@s48@v@Gl1000@w0@C94@") << u"e"_s;
    // The same characters as in the row with the head's length out of bounds, in another order, so
    // the check number is 90 again. Both errors name "l", once for the bar and once for a leg.
    QTest::newRow("leg out of bounds")
        << QByteArray("BF2D@Hj@r@i@p1@l1000@n2@e0.888@d12@g@s48@v@Gl200000@w0@C90@") << u"l"_s;
    QTest::newRow("unknown geometry field")
        << QByteArray("BF2D@Hj@r@i@p1@l1000@n2@e0.888@d12@g@s48@v@Gl500@w90@x500@w0@C90@") << u"x"_s;
    // After "r" the next field must be the sweep "w". Here a leg follows at once, so the missing
    // "w" is named and not the "l" found in its place.
    QTest::newRow("arc without its sweep")
        << QByteArray("BF2D@Hj@r@i@p1@l1000@n2@e0.888@d12@g@s48@v@Gl500@w0@r300@l500@w0@C90@") << u"w"_s;
    QTest::newRow("field given twice")
        << QByteArray("BF2D@Hj@r@i@p1@l1000@n2@e0.888@d12@d12@g@s48@v@Gl1000@w0@C84@") << u"d"_s;
    // The "l" inside the geometry does not stand in for the one in the head: the length of the bar
    // must be given by itself.
    QTest::newRow("no length") << QByteArray("BF2D@Hj@r@i@p1@n2@e0.888@d12@g@s48@v@Gl1000@w0@C72@") << u"l"_s;
    QTest::newRow("no geometry") << QByteArray("BF2D@Hj@r@i@p1@l1000@n2@e0.888@d12@g@s48@v@C86@") << u"G"_s;
    QTest::newRow("turn beyond a full circle")
        << QByteArray("BF2D@Hj@r@i@p1@l1000@n2@e0.888@d12@g@s48@v@Gl600@w400@l400@w0@C91@") << u"w"_s;
}

void TestBvbsReader::refusals()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, field);
    // The record number is the caller's and is handed through to the error; the text itself holds
    // no such number.
    const bvbs::ReadResult r = bvbs::RecordReader::read(text, 12);
    QVERIFY(!r.record);
    QCOMPARE(r.error.record, 12);
    QCOMPARE(r.error.field, field);
    QVERIFY(!r.error.why.isEmpty());
    // The message names the record, and the field when there is one.
    QVERIFY2(r.error.text().contains(u"12"_s), qPrintable(r.error.text()));
    if (!field.isEmpty())
        QVERIFY2(r.error.text().contains(field), qPrintable(r.error.text()));
}

void TestBvbsReader::fileRecords()
{
    // The byte order mark is a literal of its own because a hex escape takes in every hex digit
    // after it: written together, the "BF" of "BF2D" would become part of "\xBF".
    const QByteArray file = "\xEF\xBB\xBF"
                            "BF2D@Hl1000@n1@d8@Gl1000@w0@C84@\r\n"
                            "\r\n"
                            "   \n"
                            "BF3D@Hl1000@n1@d8@C84@\n"
                            "BF2D@Hl1000@n1@d8@Gl1000@w0@C84@";
    const auto records = bvbs::RecordReader::records(file);
    // The empty line and the one with only spaces are neither returned nor counted, so the record
    // on the fourth line of the file has number 2. The last record counts without a line end.
    QCOMPARE(records.size(), 3);
    QCOMPARE(records.at(0).number, 1);
    QCOMPARE(records.at(0).text, QByteArray("BF2D@Hl1000@n1@d8@Gl1000@w0@C84@"));
    QCOMPARE(records.at(1).number, 2);
    // Splitting does not judge the type: a record that read would refuse still comes out with its
    // number, so an error can point to it.
    QVERIFY(records.at(1).text.startsWith("BF3D"));
    QCOMPARE(records.at(2).number, 3);
    QVERIFY(bvbs::RecordReader::read(records.at(2).text, 3).record);
}

// Only the start of the content matters. The first row is no complete record and BF3D is a type
// that read refuses, yet both mark a machine file.
void TestBvbsReader::machineFileByContent_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("machine");
    QTest::newRow("record") << QByteArray("BF2D@Hl1000@") << true;
    QTest::newRow("after blank lines and a BOM") << QByteArray("\xEF\xBB\xBF\r\n\r\nBF3D@") << true;
    QTest::newRow("csv") << QByteArray("Mark;Diameter;Shape\r\n") << false;
    QTest::newRow("xlsx") << QByteArray("PK\x03\x04") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestBvbsReader::machineFileByContent()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, machine);
    QCOMPARE(bvbs::RecordReader::looksLikeMachineFile(content), machine);
}

QTEST_GUILESS_MAIN(TestBvbsReader)
#include "test_bvbs_reader.moc"
