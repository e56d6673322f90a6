// Machine records: the check number and the exchange format's published example records rebuilt from
// equivalent shapes, records of order lines against records worked out by hand, the lines that get
// none, the text of the project field, and the machine file on disk.
#include "printing/BvbsRecord.h"
#include "printing/MachineRecords.h"
#include "shapes/MandrelDiameters.h"
#include "shapes/ShapeHeader.h"
#include "shapes/ShapeRib.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using printing::TicketRow;
namespace bvbs = printing::bvbs;

namespace {

// Lengths are whole centimetres. The angle is the turn before the rib, while a bvbs::Element
// carries the turn after its piece, so a rib's angle appears in the record behind the previous
// leg.
struct Rib
{
    int length;
    int angle;
    int sweep = 0;      // an arc when not 0
    bool right = false; // the arc's direction flag
};

// Every rib starts as a straight one; the arc fields are only set for a sweep other than 0, so the
// direction flag has no effect on a rib without a sweep.
QList<shapes::ShapeRib> ribs(const QList<Rib> &given)
{
    QList<shapes::ShapeRib> out;
    for (const Rib &r : given) {
        shapes::ShapeRib rib = shapes::ShapeRib::straight(r.length, r.angle);
        if (r.sweep != 0) {
            rib.arc = true;
            rib.arcSweep = r.sweep;
            rib.arcRight = r.right;
        }
        out << rib;
    }
    return out;
}

// The same ribs in the stored text form: the header line first, then one line per rib, parted by
// CR LF. Order lines carry their shape this way, so those tests also cover reading the text.
QString shapeText(const QList<Rib> &given)
{
    QStringList lines{shapes::ShapeHeader().write()};
    for (const shapes::ShapeRib &r : ribs(given))
        lines << r.write();
    return lines.join(u"\r\n"_s);
}

// The head of the published examples: 12 mm bar, 0.888 kg/m.
bvbs::Head exampleHead(qint64 lengthMm)
{
    bvbs::Head h;
    h.project = u"TestPDF"_s;
    h.plan = u"417"_s;
    h.index = u"a"_s;
    h.position = u"1"_s;
    h.lengthMm = lengthMm;
    h.count = 10;
    // The weight of one bar, not of all ten: 1224 mm gives 1.224 · 0.888 = 1.0869, written as
    // e1.087.
    h.pieceWeight = double(lengthMm) / 1000.0 * 0.888;
    h.diameter = 12;
    h.grade = u"B500A"_s;
    h.mandrel = 48;
    return h;
}

} // namespace

class TestBvbsRecord : public QObject
{
    Q_OBJECT

private slots:
    void checkNumber_data();
    void checkNumber();
    void publishedExamples_data();
    void publishedExamples();
    void orderLines_data();
    void orderLines();
    void linesWithoutRecord_data();
    void linesWithoutRecord();
    void fieldText_data();
    void fieldText();
    void machineFile();
};

// The number is 96 minus the remainder of the byte sum divided by 32. For "abcde@C" the sum is
// 626, the remainder 18 and the result 78.
void TestBvbsRecord::checkNumber_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("worked example") << QByteArray("abcde@C") << 78;
    QTest::newRow("first example")
        << QByteArray("BF2D@HjTestPDF@r417@ia@p1@l1000@n10@e0.888@d12@gB500A@s48@v@Gl400@w90@l600@w0@C")
        << 72;
    // A space is 32, so the remainder is 0 and the result is 96, the largest value for a sum that
    // is not negative.
    QTest::newRow("sum a multiple of 32") << QByteArray(" ") << 96;
}

void TestBvbsRecord::checkNumber()
{
    QFETCH(QByteArray, text);
    QFETCH(int, expected);
    QCOMPARE(bvbs::checkNumber(text), expected);
}

void TestBvbsRecord::publishedExamples_data()
{
    QTest::addColumn<qint64>("lengthMm");
    QTest::addColumn<QList<bvbs::Element>>("geometry");
    QTest::addColumn<QString>("expected");

    // The result is dereferenced unchecked, so only shapes that do give a geometry may be passed.
    auto fromShape = [](const QList<Rib> &given, qint64 lengthMm) {
        return *bvbs::geometryFromRibs(ribs(given), lengthMm);
    };
    QTest::newRow("L")
        << qint64(1000) << fromShape({{40, 0}, {60, 90}}, 1000)
        << u"BF2D@HjTestPDF@r417@ia@p1@l1000@n10@e0.888@d12@gB500A@s48@v@Gl400@w90@l600@w0@C72@"_s;
    // A turn of exactly 180 stays positive; only angles above 180 become negative turns.
    QTest::newRow("hooks turned back")
        << qint64(800) << fromShape({{10, 0}, {60, 180}, {10, 180}}, 800)
        << u"BF2D@HjTestPDF@r417@ia@p1@l800@n10@e0.710@d12@gB500A@s48@v@Gl100@w180@l600@w180@l100@w0@C71@"_s;
    // A rib holds whole centimetres: the 424 mm slope is given as pieces.
    QTest::newRow("bent-up bar")
        << qint64(1224)
        << QList<bvbs::Element>{{false, 100, 0, 0, 90},
                                {false, 300, 0, 0, 45},
                                {false, 424, 0, 0, -45},
                                {false, 300, 0, 0, -90},
                                {false, 100, 0, 0, 0}}
        << u"BF2D@HjTestPDF@r417@ia@p1@l1224@n10@e1.087@d12@gB500A@s48@v@Gl100@w90@l300@w45@l424@w-45@l300@w-90@l100@w0@C82@"_s;
    // The rib length of 80 cm is twice the radius, hence r400. An arc writes two "w" fields, its
    // sweep and then the turn after it. The bar is 400 + 628 + 400 = 1428 mm long.
    QTest::newRow("quarter arc between legs")
        << qint64(1428) << fromShape({{40, 0}, {80, 90, 90}, {40, 90}}, 1428)
        << u"BF2D@HjTestPDF@r417@ia@p1@l1428@n10@e1.268@d12@gB500A@s48@v@Gl400@w0@r400@w90@w0@l400@w0@C79@"_s;
    // The turn into the arc is the first w45, written with the leg before it; w90 is the sweep and
    // the second w45 the turn out.
    QTest::newRow("quarter arc with turns")
        << qint64(1428) << fromShape({{40, 0}, {80, 135, 90}, {40, 180}}, 1428)
        << u"BF2D@HjTestPDF@r417@ia@p1@l1428@n10@e1.268@d12@gB500A@s48@v@Gl400@w45@r400@w90@w45@l400@w0@C93@"_s;
}

void TestBvbsRecord::publishedExamples()
{
    QFETCH(qint64, lengthMm);
    QFETCH(QList<bvbs::Element>, geometry);
    QFETCH(QString, expected);
    QCOMPARE(bvbs::bf2dRecord(exampleHead(lengthMm), geometry), expected);
}

void TestBvbsRecord::orderLines_data()
{
    QTest::addColumn<TicketRow>("row");
    QTest::addColumn<QString>("expected");

    // Length is in metres and the weight is that of the whole line: 53.28 kg for 10 bars is
    // written as e5.328.
    auto row = [](qint64 key, const QString &shape, double length, double amount, double weight,
                  int diameter) {
        TicketRow r;
        r.ordrItemsKey = key;
        r.orderNum = 5012;
        // A line without shape text gets shape number 0. Its record is one straight leg as long as
        // the bar.
        r.shapeNum = shape.isEmpty() ? 0 : 1;
        r.shapeInfo = shape;
        r.length = length;
        r.amount = amount;
        r.weight = weight;
        r.diameter = diameter;
        return r;
    };
    // Customer and site are joined by " / " in the project field. The Hebrew name is spelled in
    // Latin letters and the "@" of the site is dropped, since it would end the field. The order
    // number becomes "r", and the index stays empty.
    const QString head = u"BF2D@Hjkhn bnyyh / HaifaNorth@r5012@i@"_s;
    QTest::newRow("straight bar") << row(101, {}, 6.0, 10, 53.28, 12)
                                  << head + u"p101@l6000@n10@e5.328@d12@gB500B@s50@v@Gl6000@w0@C79@"_s;
    QTest::newRow("L") << row(102, shapeText({{40, 0}, {60, 90}}), 1.0, 4, 3.552, 12)
                       << head + u"p102@l1000@n4@e0.888@d12@gB500B@s50@v@Gl400@w90@l600@w0@C74@"_s;
    QTest::newRow("U") << row(103, shapeText({{20, 0}, {100, 90}, {20, 90}}), 1.4, 2, 2.486, 10)
                       << head + u"p103@l1400@n2@e1.243@d10@gB500B@s40@v@Gl200@w90@l1000@w90@l200@w0@C81@"_s;
    QTest::newRow("stirrup with hooks")
        << row(104, shapeText({{10, 0}, {30, 135}, {20, 90}, {30, 90}, {20, 90}, {10, 135}}), 1.2, 50, 23.7,
               8)
        << head +
               u"p104@l1200@n50@e0.474@d8@gB500B@s32@v@Gl100@w135@l300@w90@l200@w90@l300@w90@l200@w135@l100@w0@C87@"_s;
    // A half circle against the direction flag, its chord across the legs: the legs meet it tangentially.
    QTest::newRow("half-circle arc")
        << row(105, shapeText({{30, 0}, {60, 270, 180, true}, {30, 270}}), 1.542, 3, 4.107, 12)
        << head + u"p105@l1542@n3@e1.369@d12@gB500B@s50@v@Gl300@w0@r300@w-180@w0@l300@w0@C86@"_s;
    // The zero rib has no leg of its own, but its 45 degrees are added to the next 45: one turn of
    // 90 between the two legs.
    QTest::newRow("zero-length rib") << row(106, shapeText({{50, 0}, {0, 45}, {50, 45}}), 1.0, 1, 0.617, 10)
                                     << head +
                                            u"p106@l1000@n1@e0.617@d10@gB500B@s40@v@Gl500@w90@l500@w0@C86@"_s;
    // An angle of 270 is written as 270 - 360 = -90.
    QTest::newRow("negative turn")
        << row(107, shapeText({{50, 0}, {30, 270}, {50, 90}}), 1.3, 2, 1.604, 10)
        << head + u"p107@l1300@n2@e0.802@d10@gB500B@s40@v@Gl500@w-90@l300@w90@l500@w0@C73@"_s;
}

void TestBvbsRecord::orderLines()
{
    QFETCH(TicketRow, row);
    QFETCH(QString, expected);
    // The "s" values of the expected records come from this table: 50 for diameter 12, 40 for 10
    // and 32 for 8. The context holds only a pointer to it, so the table must outlive the call.
    const shapes::MandrelDiameters mandrels;
    printing::MachineRecordContext context;
    context.orderNum = row.orderNum;
    context.customer = u"כהן בנייה"_s;
    context.site = u"Haifa@North"_s;
    context.mandrels = &mandrels;
    // The position is the key of the line, 101 to 107 in the rows, and not the 1 passed beside it.
    const printing::MachineRecord made =
        printing::MachineRecords::forRow(row, printing::MachineRecords::position(row, 1), context);
    QVERIFY2(made.skipped.isEmpty(), qPrintable(made.skipped));
    QCOMPARE(made.record, expected);
}

// A refused line is either no bar at all (notABar is true) or a bar with something missing
// (false); the last column keeps the two apart.
void TestBvbsRecord::linesWithoutRecord_data()
{
    QTest::addColumn<int>("shapeNum");
    QTest::addColumn<QString>("shape");
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("diameter");
    QTest::addColumn<bool>("notABar");

    // A shape that gives a record under an ordinary number, so each row using it is refused for
    // its shape number or its missing value, not for its ribs.
    const QString bent = shapeText({{40, 0}, {60, 90}});
    QTest::newRow("pile") << 666 << bent << 12.0 << 1.0 << 16 << true;
    QTest::newRow("spiral 999") << 999 << u"TT0  0  50 2\r\n4    12   "_s << 0.6 << 2.0 << 8 << true;
    QTest::newRow("spiral 991") << 991 << u"TT0  0  50 2\r\n4    12   "_s << 0.6 << 2.0 << 8 << true;
    QTest::newRow("mesh") << 888 << bent << 6.0 << 3.0 << 8 << true;
    // The diameter is 0 here too, but the kind of item decides first: the line counts as no bar,
    // not as a bar without a diameter.
    QTest::newRow("unit item") << 889 << bent << 1.0 << 3.0 << 0 << true;
    // The shape number is an ordinary one, so it is the header line of the text that marks the
    // symbol. section() cuts off the normal header and keeps the rib behind it.
    QTest::newRow("ring drawn as a symbol")
        << 7 << u"TT0  0  5015\r\n"_s + shapeText({{40, 0}}).section(u"\r\n"_s, 1) << 1.3 << 3.0 << 10
        << true;
    QTest::newRow("no length") << 1 << bent << 0.0 << 3.0 << 12 << false;
    QTest::newRow("no amount") << 1 << bent << 1.0 << 0.0 << 12 << false;
    QTest::newRow("no diameter") << 1 << bent << 1.0 << 3.0 << 0 << false;
    // Without any rib that has a length there is no leg to write, although the line has a length,
    // an amount and a diameter.
    QTest::newRow("only zero ribs") << 1 << shapeText({{0, 0}, {0, 90}}) << 1.0 << 3.0 << 12 << false;
}

void TestBvbsRecord::linesWithoutRecord()
{
    QFETCH(int, shapeNum);
    QFETCH(QString, shape);
    QFETCH(double, length);
    QFETCH(double, amount);
    QFETCH(int, diameter);
    QFETCH(bool, notABar);
    TicketRow row;
    row.ordrItemsKey = 9;
    row.shapeNum = shapeNum;
    row.shapeInfo = shape;
    row.length = length;
    row.amount = amount;
    row.weight = 10;
    row.diameter = diameter;
    const shapes::MandrelDiameters mandrels;
    printing::MachineRecordContext context;
    context.mandrels = &mandrels;
    const printing::MachineRecord made = printing::MachineRecords::forRow(row, u"9"_s, context);
    QVERIFY2(made.record.isEmpty(), qPrintable(made.record));
    // A line without a record must give a reason, so that it does not drop out silently.
    QVERIFY(!made.skipped.isEmpty());
    QCOMPARE(made.notABar, notABar);
}

// Final letters are spelled like the ordinary ones, and Arabic digits become Latin digits.
void TestBvbsRecord::fieldText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("hebrew with final letters") << u"שלום ירושלים"_s << u"shlvm yrvshlym"_s;
    QTest::newRow("gershayim") << u"בע״מ"_s << u"ba\"m"_s;
    QTest::newRow("arabic") << u"شركة البناء ٣"_s << u"shrkh albna' 3"_s;
    QTest::newRow("accents") << u"Café Müller"_s << u"Cafe Muller"_s;
    // The "@" vanishes without leaving a gap, while CR LF together become one space, as does the
    // tab.
    QTest::newRow("at signs and line breaks") << u"a@b\r\nc\td"_s << u"ab c d"_s;
    QTest::newRow("cut to forty") << QString(50, u'x') << QString(40, u'x');
    // Characters without a spelling are left out, and the space that would then lead the text goes
    // with them.
    QTest::newRow("no latin spelling") << u"工地 7"_s << u"7"_s;
}

void TestBvbsRecord::fieldText()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(bvbs::fieldText(text), expected);
}

void TestBvbsRecord::machineFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"order.abs"_s);
    QString error;
    QVERIFY(printing::writeMachineFile(path, {u"BF2D@Ha@C1@"_s, u"BF2D@Hb@C2@"_s}, &error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Every record ends with CR LF, the last one too.
    QCOMPARE(file.readAll(), QByteArray("BF2D@Ha@C1@\r\nBF2D@Hb@C2@\r\n"));
    // The target must be the only file in the folder, so writing may leave no temporary file
    // behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u"order.abs"_s});

    // The missing folder is not created: the call fails and gives its reason in error.
    QVERIFY(!printing::writeMachineFile(dir.filePath(u"missing/order.abs"_s), {u"x"_s}, &error));
    QVERIFY(!error.isEmpty());
}

// No test here needs a window, so the program runs without a GUI application object.
QTEST_GUILESS_MAIN(TestBvbsRecord)
#include "test_bvbs_record.moc"
