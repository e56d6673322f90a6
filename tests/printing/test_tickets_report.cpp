// The production tickets: the printing keys of the settings file, the tickets' texts as they come out
// in the PDF (read back with pdftotext), grouped and ungrouped rows and the print stamp on both engines.
#include "TestDatabases.h"

#include "base/BidiText.h"
#include "base/Settings.h"
#include "db/Maintenance.h"
#include "db/OrderRepository.h"
#include "db/Query.h"
#include "db/SchemaSetup.h"
#include "db/UserRepository.h"
#include "printing/TicketPdf.h"
#include "printing/TicketQuery.h"
#include "printing/TicketReport.h"
#include "printing/TicketSettings.h"
#include "printing/TicketStamp.h"
#include "report/PageCollector.h"
#include "report/PdfExport.h"
#include "shapes/MandrelDiameters.h"
#include "shapes/PileData.h"
#include "shapes/ShapeHeader.h"
#include "shapes/ShapeRib.h"
#include "shapes/ShapeText.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>

using namespace Qt::StringLiterals;
using printing::TicketPaper;

namespace {

// Builds a shape memo from (length, angle) pairs: the header line first, then one straight rib per
// pair in the order given. {{100, 0}, {100, 90}} is a bar of two 100 cm ribs, the second at 90
// degrees to the first.
QString shapeText(const QList<std::pair<int, int>> &ribs)
{
    QStringList lines{shapes::ShapeHeader().write()};
    for (const auto &[length, angle] : ribs)
        lines << shapes::ShapeRib::straight(length, angle).write();
    return shapes::ShapeText(lines).toMemo();
}

// Fills one ticket row as if it had been read from the database. Each row belongs to order 7001
// and uses the diameter as its item key too, so tests tell tickets apart by the key, which comes
// out as "#11" and the like.
printing::TicketRow row(qint64 key, int diameter, double length, double amount, const QString &shape,
                        int shapeNum = 1)
{
    printing::TicketRow r;
    r.ordrItemsKey = key;
    r.orderNum = 7001;
    r.itemKey = diameter;
    r.diameter = diameter;
    r.length = length;
    r.amount = amount;
    r.shapeNum = shapeNum;
    r.shapeType = u"כ"_s;
    r.itemType = u"מ"_s;
    r.shapeInfo = shape;
    // One factor serves for each diameter, so the weight is a plausible figure and not an exact
    // one: 4 bars of 2 m give 4 * 2 * 0.888 = 7.104.
    r.weight = amount * length * 0.888;
    r.itemsMemo = u"קומה 2"_s;
    return r;
}

// The order number, date and company title are looked up again in the finished PDF, so changing
// them here means changing the expected texts in the tests.
printing::TicketHeader header()
{
    printing::TicketHeader h;
    h.orderNum = 7001;
    h.orderDate = QDate(2026, 3, 14);
    h.customer = u"אלון בנייה"_s;
    h.site = u"אתר חיפה"_s;
    h.companyTitle = u"Steel Works"_s;
    return h;
}

// The text pdftotext finds on one page inside a rectangle given in the ticket's screen units
// (72-dpi points are three quarters of them).
QString textIn(const QString &pdf, int page, double left, double top, double width, double height)
{
    QProcess p;
    // The page is given as both first and last, which limits the reading to it. The int casts drop
    // fractions of a point: a left edge of 397 units is 297.75 points and is passed as 297.
    p.start(u"pdftotext"_s, {u"-f"_s, QString::number(page), u"-l"_s, QString::number(page), u"-x"_s,
                             QString::number(int(left * 0.75)), u"-y"_s, QString::number(int(top * 0.75)),
                             u"-W"_s, QString::number(int(width * 0.75)), u"-H"_s,
                             QString::number(int(height * 0.75)), u"-layout"_s, pdf, u"-"_s});
    p.waitForFinished(60000);
    // pdftotext ends a page with a form feed; it is removed and the rest trimmed, so a result can
    // be compared exactly and an empty rectangle gives an empty string.
    return QString::fromUtf8(p.readAllStandardOutput()).remove(u'\f').trimmed();
}

// Reads the whole document and, unlike textIn, keeps the form feeds, which lets a test count the
// pages.
QString allText(const QString &pdf)
{
    QProcess p;
    p.start(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The height of one ticket and the distance between the left and the right one at 96 units to the
// inch: 280 units are 74.08 mm and 397 are 105.04 mm, half the width of an A4 page.
constexpr double Band = 280;  // units
constexpr double Shift = 397; // units

// Reads the running number of one ticket. Pages count from 1, bands from 0 downwards, and side is
// 0 for left and 1 for right: band 1, side 1 is looked up at x = 154 + 397 = 551 and y = 20 + 280
// = 300.
QString lineNumber(const QString &pdf, int page, int band, int side)
{
    return textIn(pdf, page, 154 + side * Shift, 20 + band * Band, 44, 20);
}

// Reads the amount field, with its pile suffix if there is one, on the first page only.
QString amountText(const QString &pdf, int band, int side)
{
    return textIn(pdf, 1, 162 + side * Shift, 107 + band * Band, 60, 19);
}

// A report of the rows straight into a PDF in the folder.
QString writePdf(const QTemporaryDir &dir, const QList<printing::TicketRow> &rows,
                 const printing::TicketOptions &options, const printing::TicketPage &page)
{
    const shapes::MandrelDiameters mandrels;
    printing::TicketReport tickets(rows, header(), options, page, mandrels);
    // The name is the same on each call, so a second PDF in the same folder replaces the first. A
    // test that writes two must finish with the first one before it makes the second.
    const QString path = dir.filePath(u"tickets.pdf"_s);
    QString error;
    if (report::PdfExport::write(tickets.report(), path, &error) != report::RunResult::Completed)
        qWarning() << error;
    return path;
}

// The A4 page of settings without any printing keys: two tickets side by side in bands of the
// standard height, which is what Band and Shift rely on.
printing::TicketPage a4()
{
    return printing::TicketSettings().page(TicketPaper::A4);
}

// A pile as the piles calculator writes it: 8 bars, a spiral of diameter 60, strengthening 14/300 and
// two sections, the last without a spiral.
QString pileShape(const QString &spiralType)
{
    shapes::PileData d;
    d.barCount = u"8"_s;
    d.spiralItemCode = u"10"_s;
    d.spiralDiameter = u"60"_s;
    d.weightPerMetre = u"0.617"_s;
    d.spiralType = spiralType;
    d.ringItemCode = u"14"_s;
    d.ringSpacing = u"300"_s;
    d.edgeLength = u"0"_s;
    // Order matters in this memo: the lines of a new pile come first, then the pile data, then the
    // text with both sections, then one line for each section.
    QStringList lines = shapes::ShapeText::fromMemo(shapes::ShapeText::newPileShapeText()).lines();
    lines << d.write() << u"|300@15| |900@--| "_s << u"15    @300 "_s << u"--    @900 "_s;
    return shapes::ShapeText(lines).toMemo();
}

// Runs with the application laid out in one direction, as the program is in that language.
class ApplicationDirection
{
public:
    // The layout direction belongs to the whole application. The old one is read in the
    // initialiser, before the body replaces it, so that the destructor can put it back.
    explicit ApplicationDirection(Qt::LayoutDirection direction) : m_was(QGuiApplication::layoutDirection())
    {
        QGuiApplication::setLayoutDirection(direction);
    }
    // Runs on each way out of a test, including the early return of a failed check, so the next
    // test row does not inherit the direction.
    ~ApplicationDirection() { QGuiApplication::setLayoutDirection(m_was); }
    // A copy would put the old direction back a second time, possibly while another guard is in
    // force.
    Q_DISABLE_COPY_MOVE(ApplicationDirection)

private:
    Qt::LayoutDirection m_was;
};

} // namespace

// Most tests make rows with the helpers above, write them to a PDF in a temporary folder of their
// own and read texts or pixels back from fixed places on the page. A change in the ticket's layout
// therefore means changing the rectangles here. The last two tests work on a scratch database and
// run once for each engine row.
class TestTicketsReport : public QObject
{
    Q_OBJECT

private slots:
    void settings_data();
    void settings();
    void threeLinesRunningNumbers();
    void pileCountdown();
    void flatLengthAndPin();
    void labelPaperOneTicketPerLabel();
    void drawingInTheMiddle();
    void spiralMemo_data();
    void spiralMemo();
    void dataTextsLeftToRight_data();
    void dataTextsLeftToRight();
    void ticketFollowsDirection_data();
    void ticketFollowsDirection();
    void reprintNoteRuns_data();
    void reprintNoteRuns();
    void previewPassIsNoPrint();
    void qualityImage_data();
    void qualityImage();
    // The shared helper supplies the "engine" column, which the test fetches as an int and turns
    // into db::Engine.
    void groupedAndUngroupedRows_data() { testing::addEngineRows(); }
    void groupedAndUngroupedRows();
    void stampOnlyAfterTheFile_data() { testing::addEngineRows(); }
    void stampOnlyAfterTheFile();
};

void TestTicketsReport::settings_data()
{
    QTest::addColumn<QString>("ini");
    QTest::addColumn<QString>("condition");
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<double>("bandMm");
    QTest::addColumn<int>("mark");

    // The band height that applies unless a custom paper sets its own: 280 units at 96 to the inch
    // are about 74.083 mm.
    const double standard = 280 * 25.4 / 96;
    // The condition ends in an open "or ", so it is a fragment: something has to follow it before
    // it is valid SQL. Without a CNCL key the length is 12.
    QTest::newRow("no keys") << QString() << u" (\"Length\"=12) or "_s << QStringList{u"A4"_s} << u"A4"_s
                             << standard << 0;
    // Blanks around the numbers are dropped. Each fragment starts and ends with a blank, hence the
    // two blanks between "or" and the next bracket.
    QTest::newRow("CNCL fragments in list order")
        << u"CNCL= 6,12 \n"_s << u" (\"Length\"=6) or  (\"Length\"=12) or "_s << QStringList{u"A4"_s}
        << u"A4"_s << standard << 0;
    // A text that is no length never reaches the SQL.
    QTest::newRow("CNCL element that is no number") << u"CNCL=6,1) or (1=1\n"_s << u" (\"Length\"=6) or "_s
                                                    << QStringList{u"A4"_s} << u"A4"_s << standard << 0;
    // A width alone does not make a custom paper, so only A4 and A3 are offered. A3 keeps the
    // standard band height.
    QTest::newRow("A3 offered, no custom without a length")
        << u"PageSize=A3\npWidth=60\nDefPage=A3\n"_s << u" (\"Length\"=12) or "_s
        << QStringList{u"A4"_s, u"A3"_s} << u"A3"_s << standard << 0;
    // A default that is not among the choices falls back to A4. The ISO key and the mark's enum
    // value are not the same number: ISO=2 gives mark 1, and ISO=1 in the next row gives mark 2.
    QTest::newRow("DefPage names an absent choice")
        << u"DefPage=Custom\nISO=2\n"_s << u" (\"Length\"=12) or "_s << QStringList{u"A4"_s} << u"A4"_s
        << standard << 1;
    // With one band to the label the band comes out 0.15 mm shorter than the 100 mm paper. The
    // blanks around 105 do no harm.
    QTest::newRow("custom band 99.85 mm")
        << u"pLength=100\npWidth= 105 \nBandSize=1\nDefPage=Custom\nISO=1\n"_s << u" (\"Length\"=12) or "_s
        << QStringList{u"A4"_s, u"Custom"_s} << u"Custom"_s << 99.85 << 2;
    // A length of "abc" counts as 0, so no custom paper is offered although the width is valid,
    // and ISO=yes gives no mark.
    QTest::newRow("non-numbers read as 0")
        << u"pLength=abc\npWidth=60\nBandSize=x\nISO=yes\n"_s << u" (\"Length\"=12) or "_s
        << QStringList{u"A4"_s} << u"A4"_s << standard << 0;
}

void TestTicketsReport::settings()
{
    QFETCH(QString, ini);
    QFETCH(QString, condition);
    QFETCH(QStringList, choices);
    QFETCH(QString, initial);
    QFETCH(double, bandMm);
    QFETCH(int, mark);

    const auto s = printing::TicketSettings::fromSettings(base::Settings::fromText(ini));
    QCOMPARE(s.nonCuttingCondition(), condition);
    QStringList names;
    for (const auto p : s.paperChoices())
        names << printing::paperName(p);
    QCOMPARE(names, choices);
    QCOMPARE(printing::paperName(s.initialPaper()), initial);
    const auto page = s.page(s.initialPaper());
    // The height is calculated in floating point, so it is compared within a tiny tolerance
    // instead of exactly.
    QVERIFY2(qAbs(page.bandHeightMm - bandMm) < 1e-9, qPrintable(QString::number(page.bandHeightMm)));
    // A custom paper carries a single ticket across; A4 and A3 carry two.
    QCOMPARE(page.twoTickets, s.initialPaper() != TicketPaper::Custom);
    QCOMPARE(int(s.qualityMark()), mark);
}

void TestTicketsReport::threeLinesRunningNumbers()
{
    QTemporaryDir dir;
    const QString bent = shapeText({{100, 0}, {100, 90}});
    const QString pdf = writePdf(
        dir, {row(11, 12, 2, 4, bent), row(12, 10, 6, 8, bent), row(13, 8, 1.5, 20, bent)}, {}, a4());
    // Tickets fill a band from left to right before the next band starts, so of three rows the
    // third stands at the left of band 1.
    QCOMPARE(lineNumber(pdf, 1, 0, 0), u"1"_s);
    QCOMPARE(lineNumber(pdf, 1, 0, 1), u"2"_s);
    QCOMPARE(lineNumber(pdf, 1, 1, 0), u"3"_s);
    // The last band's right half is empty: no header, no headings, no imprint.
    QCOMPARE(textIn(pdf, 1, Shift, Band, Shift, Band), QString());
    const QString text = allText(pdf);
    for (const QString &key : {u"#11"_s, u"#12"_s, u"#13"_s})
        QVERIFY2(text.contains(key), qPrintable(text));
    // Each of these texts stands once on a ticket. Three tickets give a count of 3; a header or
    // imprint printed in the empty fourth place would make it 4.
    QCOMPARE(text.count(u"7001"_s), 3);
    QCOMPARE(text.count(u"14/03/2026"_s), 3);
    QCOMPARE(text.count(u"Steel Works"_s), 3);
}

void TestTicketsReport::pileCountdown()
{
    QTemporaryDir dir;
    printing::TicketOptions options;
    // With this option a pile row is split into one ticket per pile: the amount of 2 gives two
    // tickets. The second row is no pile and stays a single ticket in spite of its amount of 3.
    options.perPile = true;
    const QString pdf = writePdf(dir,
                                 {row(21, 12, 8, 2, shapes::ShapeText::newPileShapeText(), 666),
                                  row(22, 10, 6, 3, shapeText({{100, 0}, {100, 90}}))},
                                 options, a4());
    // Both tickets show the full amount of 2, followed by a backslash and a number that sets them
    // apart: 0 on the left ticket and 1 on the right.
    QCOMPARE(amountText(pdf, 0, 0), u"2\\0"_s);
    QCOMPARE(amountText(pdf, 0, 1), u"2\\1"_s);
    // The line after the pile gets its own ticket without a suffix, and the running number goes on.
    QCOMPARE(amountText(pdf, 1, 0), u"3"_s);
    // The running number counts tickets, not rows: the second row is the third ticket and carries
    // number 3.
    QCOMPARE(lineNumber(pdf, 1, 1, 0), u"3"_s);
}

void TestTicketsReport::flatLengthAndPin()
{
    QTemporaryDir dir;
    printing::TicketOptions options;
    options.flatLength = true;
    const QString pdf = writePdf(
        dir, {row(31, 12, 2, 4, shapeText({{100, 0}, {100, 90}})), row(32, 12, 6, 4, shapeText({{600, 0}}))},
        options, a4());
    const QString left = textIn(pdf, 1, 0, 0, Shift, Band);
    // The flat length is shorter than the sum of the ribs because of the bend: 100 + 100 = 200 cm
    // of ribs come out as 198.4 cm for a 12 mm bar.
    QVERIFY2(left.contains(u"* l = 198.4 cm *"_s), qPrintable(left));
    QVERIFY2(left.contains(u"* pin = 50 mm *"_s), qPrintable(left));
    // The straight bar shows neither, whatever the option.
    const QString right = textIn(pdf, 1, Shift, 0, Shift, Band);
    // Finding the row's key first shows that the rectangle really holds the second ticket. Without
    // it, the next check would also pass on an empty text.
    QVERIFY2(right.contains(u"#32"_s), qPrintable(right));
    QVERIFY2(!right.contains(u"l ="_s) && !right.contains(u"pin"_s), qPrintable(right));
}

void TestTicketsReport::labelPaperOneTicketPerLabel()
{
    QTemporaryDir dir;
    const auto settings = printing::TicketSettings::fromSettings(
        base::Settings::fromText(u"pLength=100\npWidth=105\nBandSize=1\n"_s));
    const QString bent = shapeText({{100, 0}, {100, 90}});
    const QString pdf = writePdf(dir, {row(41, 12, 2, 4, bent), row(42, 10, 6, 8, bent)}, {},
                                 settings.page(TicketPaper::Custom));
    // One form feed per page, so two of them mean that each ticket got a page of its own.
    QCOMPARE(allText(pdf).count(u'\f'), 2);
    QCOMPARE(lineNumber(pdf, 1, 0, 0), u"1"_s);
    // The second ticket stands in the same place as the first, on page 2, and the numbering goes
    // on across pages instead of starting again at 1.
    QCOMPARE(lineNumber(pdf, 2, 0, 0), u"2"_s);
    QVERIFY(allText(pdf).contains(u"#42"_s));
}

// The ink of the picture zone of one ticket (band 0), in units, from the page rendered at 96 dpi.
QRect inkOfPicture(const QString &pdf, int side, int fromX)
{
    // With -singlefile pdftoppm adds only ".png" to the name given, without a page number. At 96
    // dpi one pixel is one ticket unit, so positions need no conversion.
    const QString png = pdf + u"-page"_s;
    QProcess::execute(u"pdftoppm"_s, {u"-r"_s, u"96"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, u"-png"_s,
                                      u"-singlefile"_s, pdf, png});
    const QImage page(png + u".png"_s);
    // Starts as a null rectangle. Uniting it with the first dark pixel gives just that pixel, and
    // each further one widens it; a zone without ink leaves it empty, which the caller checks.
    QRect ink;
    const int left = int(side * Shift);
    // Scans y from 131 to 251 and x from fromX to 359, and takes a pixel as ink when its grey
    // value is below 128. The result is relative to the ticket's own left edge, so both halves can
    // be held against the same numbers. A larger fromX leaves out a text column at the left.
    for (int y = 131; y < 252; ++y)
        for (int x = left + fromX; x < left + 360; ++x)
            if (qGray(page.pixel(x, y)) < 128)
                ink |= QRect(x - left, y, 1, 1);
    return ink;
}

void TestTicketsReport::drawingInTheMiddle()
{
    QTemporaryDir dir;
    // A straight bar (its one rib has no drawn length) and an L bar.
    const QString straight = shapes::ShapeText::emptyOrderLineText();
    auto plain = row(1, 12, 6, 4, straight, 0);
    plain.shapeType = u"י"_s;
    const QList<printing::TicketRow> rows{plain, row(2, 12, 2.4, 3, shapeText({{200, 0}, {40, 90}}))};
    const QString pdf = writePdf(dir, rows, {}, a4());
    // The rib without a drawn length must not have a zero length written beside it.
    QVERIFY(!textIn(pdf, 1, 14, 130, 340, 123).contains(u"000"_s));
    for (int side = 0; side < 2; ++side) {
        const QRect ink = inkOfPicture(pdf, side, 14);
        QVERIFY2(!ink.isEmpty(), qPrintable(QString::number(side)));
        // In the middle of the ticket (20 to 362), clear of the imprint at 363.
        QVERIFY2(std::abs(ink.center().x() - 191) <= 12, qPrintable(QString::number(ink.center().x())));
        QVERIFY2(ink.right() < 350, qPrintable(QString::number(ink.right())));
        // 191 is the middle of the scanned rows, 131 to 251; across the ticket it is the middle of
        // 20 to 362.
        QVERIFY2(std::abs(ink.center().y() - 191) <= 12, qPrintable(QString::number(ink.center().y())));
        // A tiny drawing could be centred as well, so the width shows that the picture fills a
        // good part of its zone.
        QVERIFY(ink.width() > 150);
    }
    // With the flat length the picture keeps right of its column.
    printing::TicketOptions flat;
    flat.flatLength = true;
    const QString withFlat = writePdf(dir, {rows[1]}, flat, a4());
    // Scanning from 62 leaves the flat length's own text out of the ink; from 14 that text would
    // be measured as part of the drawing.
    const QRect ink = inkOfPicture(withFlat, 0, 62);
    QVERIFY(ink.left() > 62 && ink.right() < 350);
    // With less room at the left, the middle moves from 191 to about 203.
    QVERIFY2(std::abs(ink.center().x() - 203) <= 12, qPrintable(QString::number(ink.center().x())));
}

void TestTicketsReport::spiralMemo_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("memo");
    QTest::newRow("poles and turns") << u"7    36   "_s << u"|7|x36"_s;
    // Poles and turns are shown only as a pair: a zero in either one leaves out the whole text,
    // not just its half.
    QTest::newRow("no poles") << u"0    36   "_s << QString();
    QTest::newRow("no turns") << u"7    0    "_s << QString();
}

void TestTicketsReport::spiralMemo()
{
    QFETCH(QString, line);
    QFETCH(QString, memo);
    QTemporaryDir dir;
    // The shape memo is written out by hand here, since shapeText only makes straight ribs. Shape
    // number 999 has the row drawn as a spiral, and the test row supplies the line with poles and
    // turns.
    const QString pdf = writePdf(dir, {row(61, 10, 0.7, 5, u"TT0  0  302 \r\n"_s + line, 999)}, {}, a4());
    // The spiral's diameter in the middle of the picture, then its poles and turns when it has both.
    const QString picture = textIn(pdf, 1, 62, 130, 283, 123);
    // The row's length of 0.7 m appears as 70 cm between dashes.
    QVERIFY2(picture.contains(u"-70-"_s), qPrintable(picture));
    // The bar character occurs in this zone only as part of the poles text, so its absence shows
    // that nothing of that text was printed.
    QCOMPARE(picture.contains(u'|'), !memo.isEmpty());
    if (!memo.isEmpty())
        QVERIFY2(picture.contains(memo), qPrintable(picture));
}

void TestTicketsReport::dataTextsLeftToRight_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("centre");
    QTest::newRow("right to left, summary under the picture") << int(Qt::RightToLeft) << false;
    QTest::newRow("right to left, summary in the centre") << int(Qt::RightToLeft) << true;
    QTest::newRow("left to right") << int(Qt::LeftToRight) << false;
}

void TestTicketsReport::dataTextsLeftToRight()
{
    QFETCH(int, direction);
    QFETCH(bool, centre);
    // The guard needs a name: an unnamed temporary would put the old direction back at the end of
    // this statement, before the PDF is written.
    const ApplicationDirection laidOut{Qt::LayoutDirection(direction)};
    QTemporaryDir dir;
    printing::TicketOptions options;
    options.spiralInCentre = centre;
    // Shape number 666 marks the row as a pile, which makes the report read the pile data and the
    // sections from the memo.
    auto pile = row(71, 16, 9, 4, pileShape(u"ספירלה 10"_s), 666);
    auto spiral = row(72, 10, 0.7, 5, u"TT0  0  302 \r\n4    25   "_s, 999);
    const QString pdf = writePdf(dir, {pile, spiral}, options, a4());
    // Section lengths and pitches, poles and turns read left to right, as the worker reads them off the
    // screen: "300@15" is 300 cm at a pitch of 15, never "15@300".
    const QString left = textIn(pdf, 1, 0, 0, Shift, Band);
    QVERIFY2(left.contains(u"|300@15| |900@--|"_s), qPrintable(left));
    // Ring item 14 and ring spacing 300 from pileShape, joined in that order; laid out the wrong
    // way round it would read 300/14.
    QVERIFY2(left.contains(u"14/300"_s), qPrintable(left));
    const QString right = textIn(pdf, 1, Shift, 0, Shift, Band);
    QVERIFY2(right.contains(u"|4|x25"_s), qPrintable(right));
}

// The second row's positions are the first row's mirrored within a half 397 units wide. The
// caption's rectangle is 71 wide: 397 - (291 + 71) = 35. The order number's is 126 wide: 397 - (22
// + 126) = 249. The diameter column in the test follows the same rule: 397 - (321 + 42) = 34.
void TestTicketsReport::ticketFollowsDirection_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<double>("labelLeft");  // where "Date:" stands, in the ticket's units
    QTest::addColumn<double>("numberLeft"); // where the order number stands
    // Designed right to left: the caption right of its value, the order number at the left.
    QTest::newRow("right to left") << int(Qt::RightToLeft) << 291.0 << 22.0;
    // Mirrored in each half: the caption first, the order number at the right.
    QTest::newRow("left to right") << int(Qt::LeftToRight) << 35.0 << 249.0;
}

void TestTicketsReport::ticketFollowsDirection()
{
    QFETCH(int, direction);
    QFETCH(double, labelLeft);
    QFETCH(double, numberLeft);
    QTemporaryDir dir;
    const QString bent = shapeText({{100, 0}, {100, 90}});
    auto h = header();
    // The direction is given to the ticket through its header, and the application's own direction
    // is left alone.
    h.direction = Qt::LayoutDirection(direction);
    const shapes::MandrelDiameters mandrels;
    printing::TicketReport tickets({row(81, 12, 2, 4, bent), row(82, 10, 6, 8, bent)}, h, {}, a4(), mandrels);
    const QString pdf = dir.filePath(u"tickets.pdf"_s);
    QString error;
    QCOMPARE(report::PdfExport::write(tickets.report(), pdf, &error), report::RunResult::Completed);
    // Each half is mirrored on its own, so the two tickets do not change places: row 81 stays at
    // the left in both directions, and the same offsets hold after adding Shift.
    for (int side = 0; side < 2; ++side) {
        const double x = side * Shift;
        QCOMPARE(textIn(pdf, 1, x + labelLeft, 20, 71, 21), u"Date:"_s);
        QCOMPARE(textIn(pdf, 1, x + numberLeft, 16, 126, 33), u"7001"_s);
        // The line's figures stay under their headings.
        const QString diameter = textIn(pdf, 1, x + (direction == Qt::LeftToRight ? 34 : 321), 88, 42, 38);
        QVERIFY2(diameter.contains(side == 0 ? u"12"_s : u"10"_s), qPrintable(diameter));
    }
}

void TestTicketsReport::reprintNoteRuns_data()
{
    QTest::addColumn<QString>("userName");
    QTest::newRow("Hebrew name") << u"דנה לוי"_s;
    QTest::newRow("Latin name") << u"Dana Levi"_s;
}

void TestTicketsReport::reprintNoteRuns()
{
    QFETCH(QString, userName);
    const QString note = printing::TicketReport::reprintNote(QDate(2026, 5, 2), userName);
    // The invisible direction marks are taken out before comparing. The name's spaces are expected
    // as no-break spaces, which keep it from being split when the note wraps.
    QVERIFY(base::withoutIsolates(note).endsWith(u"on : 02/05/2026 , By : "_s +
                                                 QString(userName).replace(u' ', QChar::Nbsp)));
    // Laid out right to left as a Hebrew message box shows it, and narrow enough to wrap.
    QTextLayout layout(note, QFont(u"DejaVu Sans"_s, 10));
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QList<QTextLine> lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width is measured in the layout's own font, so the note wraps whatever the font's
        // size on the machine that runs the test.
        line.setLineWidth(QFontMetricsF(layout.font()).horizontalAdvance(u"printed in the past on : 02"_s));
        // The lines refer to the layout and hold no text of their own, so they can be used only
        // while it exists.
        lines << line;
    }
    layout.endLayout();
    // Finds the line that holds the character at a position of the note. The end of a line is
    // exclusive, so a position belongs to one line at most.
    const auto lineOf = [&lines](qsizetype at) {
        for (const QTextLine &l : lines)
            if (at >= l.textStart() && at < l.textStart() + l.textLength())
                return l;
        return QTextLine();
    };
    // The date reads day first, left to right, on one line.
    const qsizetype day = note.indexOf(u"02/05/2026"_s);
    const QTextLine dateLine = lineOf(day);
    // The date has ten characters, so day + 9 is its last one; both ends on the same line means
    // that it was not broken.
    QCOMPARE(lineOf(day + 9).lineNumber(), dateLine.lineNumber());
    // A later position further to the right means left to right. Both positions lie inside the
    // date, because at its edges the cursor may stand on either side where the direction changes.
    QVERIFY(dateLine.cursorToX(int(day + 1)) < dateLine.cursorToX(int(day + 9)));
    // The name is never broken over two lines, and a Latin one reads left to right.
    const qsizetype first = note.lastIndexOf(userName.left(2));
    // The note holds the name with no-break spaces, so the full name would not be found; its first
    // two letters were searched instead. The replacement keeps the length, so the last character
    // can still be counted from the first.
    const qsizetype last = first + userName.size() - 1;
    QCOMPARE(lineOf(first).lineNumber(), lineOf(last).lineNumber());
    // A Hebrew name runs right to left, so this order is expected of the Latin one only.
    if (!userName.isRightToLeft())
        QVERIFY(lineOf(first).cursorToX(int(first + 1)) < lineOf(last).cursorToX(int(last)));
}

void TestTicketsReport::previewPassIsNoPrint()
{
    const shapes::MandrelDiameters mandrels;
    printing::TicketReport tickets({row(71, 12, 2, 4, shapeText({{100, 0}, {100, 90}}))}, header(), {}, a4(),
                                   mandrels);
    QList<bool> asked;
    bool answer = true;
    int printed = 0;
    // The check is asked at each run and told whether the run is a preview; its answer decides
    // whether the run goes ahead. It reads answer by reference, so the test can switch to "no"
    // later without setting a new check.
    tickets.setReprintCheck([&](bool previewPass) {
        asked << previewPass;
        return answer;
    });
    tickets.setPrintedHandler([&] { ++printed; });

    tickets.setPreviewPass(true);
    report::PageCollector preview;
    QCOMPARE(tickets.report().run(preview), report::RunResult::Completed);
    QCOMPARE(asked, QList<bool>{true});
    QCOMPARE(printed, 0);
    // The mark holds for one run only and is cleared by it. Otherwise the real print that follows
    // would also pass as a preview.
    QVERIFY(!tickets.previewPass());

    // Printing from the preview is a real run; it counts once the printer has taken it.
    report::PageCollector printer;
    QCOMPARE(tickets.report().run(printer), report::RunResult::Completed);
    QCOMPARE(asked, (QList<bool>{true, false}));
    // Producing the pages does not count as printing yet. The handler is called by notifyPrinted,
    // which comes after the printer has accepted the job.
    QCOMPARE(printed, 0);
    tickets.report().notifyPrinted();
    QCOMPARE(printed, 1);
    QVERIFY(tickets.report().isPrintEnabled());

    // "No" to the reprint question prints nothing and leaves the Print button on.
    answer = false;
    report::PageCollector refused;
    // A refusal is reported as Cancelled and not as a failure, and the printed handler stays
    // silent.
    QCOMPARE(tickets.report().run(refused), report::RunResult::Cancelled);
    QCOMPARE(printed, 1);
    QVERIFY(tickets.report().isPrintEnabled());
}

void TestTicketsReport::qualityImage_data()
{
    QTest::addColumn<QString>("iso");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<int>("width"); // of the picture loaded; 0 for none
    QTest::newRow("standard mark") << u"2"_s << QStringList{u"tavt.bmp"_s, u"iso.bmp"_s} << 30;
    QTest::newRow("ISO mark") << u"1"_s << QStringList{u"tavt.bmp"_s, u"iso.bmp"_s} << 40;
    // Only tavt.bmp is in the folder here; it must not be taken as a substitute for the picture
    // this setting asks for.
    QTest::newRow("missing file") << u"3"_s << QStringList{u"tavt.bmp"_s} << 0;
    QTest::newRow("switched off") << u"0"_s << QStringList{u"tavt.bmp"_s, u"iso.bmp"_s} << 0;
}

void TestTicketsReport::qualityImage()
{
    QFETCH(QString, iso);
    QFETCH(QStringList, files);
    QFETCH(int, width);
    QTemporaryDir dir;
    for (const QString &f : files) {
        // The two pictures differ in width, so the width alone tells which file was loaded. A null
        // image has width 0, which covers the cases without a picture.
        QImage image(f == u"tavt.bmp" ? 30 : 40, 20, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QVERIFY(image.save(dir.filePath(f), "BMP"));
    }
    const auto settings = printing::TicketSettings::fromSettings(base::Settings::fromText(u"ISO="_s + iso));
    QCOMPARE(printing::TicketReport::qualityImage(settings, dir.path()).width(), width);
}

void TestTicketsReport::groupedAndUngroupedRows()
{
    QFETCH(int, engine);
    testing::ScratchDatabase scratch{db::Engine(engine)};
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    db::OrderRepository orders(*db);
    db::OrderHeader h;
    h.orderDate = QDate(2026, 3, 14);
    h.cstmrName = u"אלון"_s;
    const qint64 order = orders.insert(h);
    const qint64 other = orders.insert(h);

    // Adds a line that differs from the others only in order, amount, remarks, package and length;
    // diameter, shape and types stay the same, so these arguments decide what can be merged.
    auto line = [&](qint64 orderKey, double amount, const QString &memo, int package, double length = 6) {
        db::OrderLine l;
        l.orderNum = orderKey;
        l.itemKey = 12;
        l.diameter = 12;
        l.length = length;
        l.amount = amount;
        l.weight = amount * length * 0.888;
        l.shapeNum = 1;
        l.shapeInfo = shapeText({{300, 0}, {300, 90}});
        l.shapeType = u"כ"_s;
        l.itemType = u"מ"_s;
        l.itemsMemo = memo;
        l.packgNum = package;
        return orders.insertLine(l);
    };
    line(order, 4, u"קומה 1"_s, 1);
    line(order, 6, u"קומה 2'"_s, 1); // differs only in remarks
    // Same remarks as the first line but a length of 4 instead of 6, so it must stay a row of its
    // own when the rows are grouped.
    line(order, 5, u"קומה 1"_s, 2, 4);
    line(order, 9, u"קומה 1"_s, 7); // outside the package range
    line(other, 3, u"קומה 1"_s, 1);

    printing::TicketSelection sel;
    sel.orderKey = order;
    sel.filter.fromPackage = 0;
    sel.filter.toPackage = 5;
    const auto plain = printing::loadTicketRows(*db, sel);
    // Five lines were added; the one in package 7 and the one of the other order drop out.
    QCOMPARE(plain.size(), 3);
    QVERIFY(plain[0].ordrItemsKey < plain[1].ordrItemsKey && plain[1].ordrItemsKey < plain[2].ordrItemsKey);
    // The apostrophe in the remarks must come back unchanged from the database.
    QCOMPARE(plain[1].itemsMemo, u"קומה 2'"_s);

    sel.grouped = true;
    const auto merged = printing::loadTicketRows(*db, sel);
    QCOMPARE(merged.size(), 2);
    // The lines of 4 and 6 differ only in their remarks and become one of 10. The weight is added
    // up too: 21.312 + 31.968 = 53.28. Differing remarks cannot be shown on a shared ticket, so a
    // single blank takes their place.
    QCOMPARE(merged[0].amount, 10.0);
    QCOMPARE(merged[0].weight, 10 * 6 * 0.888);
    QCOMPARE(merged[0].itemsMemo, u" "_s);
    QCOMPARE(merged[1].amount, 5.0);

    // Grouping ignores remarks unless told otherwise. Once they count, the lines of 4 and 6 stay
    // apart and keep their own texts.
    sel.ignoreRemarks = false;
    const auto kept = printing::loadTicketRows(*db, sel);
    QCOMPARE(kept.size(), 3);
    QCOMPARE(kept[0].itemsMemo, u"קומה 1"_s);

    sel.grouped = false;
    // Both ends of the package range are included: 7 to 7 finds the one line that 0 to 5 left out.
    sel.filter.fromPackage = 7;
    sel.filter.toPackage = 7;
    QCOMPARE(printing::loadTicketRows(*db, sel).size(), 1);
}

void TestTicketsReport::stampOnlyAfterTheFile()
{
    QFETCH(int, engine);
    testing::ScratchDatabase scratch{db::Engine(engine)};
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    db::OrderRepository orders(*db);
    db::OrderHeader h;
    h.orderDate = QDate(2026, 3, 14);
    const qint64 order = orders.insert(h);
    db::UserRow user;
    user.userName = u"דנה"_s;
    user.userCode = u"dana"_s;
    const qint64 userKey = db::UserRepository(*db).insert(user);

    const shapes::MandrelDiameters mandrels;
    printing::TicketReport tickets({row(51, 12, 2, 4, shapeText({{100, 0}, {100, 90}}))}, header(), {}, a4(),
                                   mandrels);
    // Looking at the tickets is no print.
    report::PageCollector preview;
    QCOMPARE(tickets.report().run(preview), report::RunResult::Completed);
    QVERIFY(!printing::readTicketStamp(*db, order));

    // A file that cannot be written is no print either.
    QTemporaryDir dir;
    QString error;
    // The folder "missing" does not exist, so the file cannot be created. The export must give an
    // error text and leave the order without a stamp.
    QVERIFY(!printing::exportTicketsPdf(tickets, dir.filePath(u"missing/tickets.pdf"_s), *db, order, userKey,
                                        QDate(2026, 5, 2), &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!printing::readTicketStamp(*db, order));

    const QString path = dir.filePath(u"tickets.pdf"_s);
    QVERIFY2(printing::exportTicketsPdf(tickets, path, *db, order, userKey, QDate(2026, 5, 2), &error),
             qPrintable(error));
    QVERIFY(QFile::exists(path));
    // No partial file may be left beside the finished one.
    QVERIFY(!QFile::exists(path + u".part"_s));
    const auto stamp = printing::readTicketStamp(*db, order);
    QVERIFY(stamp);
    QCOMPARE(stamp->date, QDate(2026, 5, 2));
    QCOMPARE(stamp->userKey, userKey);
    QCOMPARE(stamp->userName, u"דנה"_s);
    QVERIFY(base::withoutIsolates(printing::TicketReport::reprintQuestion(stamp->date, stamp->userName))
                .endsWith(u"02/05/2026 , By : דנה\nDo keep printing?"_s));

    // An order a reduction on another workstation moved away while its tickets were made: the file is
    // there, but the failure to stamp is said and no order carries the stamp.
    db::OrderHeader old;
    // The order is older than the cut-off of 11 January 2025 passed to the reduction, while the
    // other order, of March 2026, is not; exactly one order is moved.
    old.orderDate = QDate(2025, 1, 10);
    const qint64 gone = orders.insert(old);
    QCOMPARE(
        db::Maintenance::reduce(*db, scratch.archiveOptions(), QDate(2025, 1, 11), false, QDate(2025, 7, 11))
            .orders,
        1);
    const QString late = dir.filePath(u"late.pdf"_s);
    // Clears the text of earlier exports, so that the message checked below can only come from
    // this one.
    error.clear();
    QVERIFY(!printing::exportTicketsPdf(tickets, late, *db, gone, userKey, QDate(2026, 6, 1), &error));
    QVERIFY2(error.contains(u"order %1 was not stamped"_s.arg(gone)), qPrintable(error));
    QVERIFY(QFile::exists(late));
    // The order that was stamped before keeps its own date.
    QCOMPARE(printing::readTicketStamp(*db, order)->date, QDate(2026, 5, 2));
    // The date of 1 June 2026 is used for this export alone, so counting it over all orders would
    // reveal a stamp that landed on the wrong one.
    QCOMPARE(db::Query::scalar(*db, u"SELECT count(*) FROM \"Order\" WHERE CardPrintDate = :d"_s,
                               {{u"d"_s, QDate(2026, 6, 1)}})
                 .toInt(),
             0);
}

QTEST_MAIN(TestTicketsReport)
#include "test_tickets_report.moc"
