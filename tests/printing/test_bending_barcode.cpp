// The BF2D bending record of a ticket against records worked out by hand from the rule: the head, one
// length per rib with the turn before it, zero ribs that only turn, and the check number.
#include "printing/BendingBarcode.h"
#include "shapes/ShapeHeader.h"
#include "shapes/ShapeRib.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Rib = std::pair<int, int>; // actual length (cm), actual angle (degrees)

QStringList shape(const QList<Rib> &ribs)
{
    QStringList lines{shapes::ShapeHeader().write()};
    for (const auto &[length, angle] : ribs)
        lines << shapes::ShapeRib::straight(length, angle).write();
    return lines;
}

const QString Head = u"BF2D@HjTestPDF@r417@ia@p1@"_s;

} // namespace

class TestBendingBarcode : public QObject
{
    Q_OBJECT

private slots:
    void records_data();
    void records();
    void failures_data();
    void failures();
};

void TestBendingBarcode::records_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<double>("length");
    QTest::addColumn<int>("diameter");
    QTest::addColumn<QString>("project");
    QTest::addColumn<QString>("expected");

    QTest::newRow("two ribs, 90 degrees")
        << shape({{100, 0}, {100, 90}}) << 2.0 << 12 << u"TestPDF"_s
        << Head + u"l2000@n10@e1.087@d12@g500S@s48@v@Gl1000@w90@l1000@w0@C71\n"_s;
    // One rib: its length is the bar's, whatever the rib says.
    QTest::newRow("single rib takes the bar length")
        << shape({{110, 0}}) << 6.0 << 16 << u"TestPDF"_s
        << Head + u"l6000@n10@e1.087@d16@g500S@s48@v@Gl6000@w0@C71\n"_s;
    QTest::newRow("angles above 180 turn back")
        << shape({{100, 0}, {50, 270}, {30, 90}}) << 1.8 << 10 << u"TestPDF"_s
        << Head + u"l1800@n10@e1.087@d10@g500S@s48@v@Gl1000@w-90@l500@w90@l300@w0@C66\n"_s;
    QTest::newRow("zero rib adds its turn to the next")
        << shape({{100, 0}, {0, 45}, {50, 45}}) << 1.5 << 8 << u"TestPDF"_s
        << Head + u"l1500@n10@e1.087@d8@g500S@s48@v@Gl1000@w90@l500@w0@C90\n"_s;
    QTest::newRow("zero first rib writes nothing")
        << shape({{0, 30}, {100, 90}}) << 1.0 << 20 << u"TestPDF"_s
        << Head + u"l1000@n10@e1.087@d20@g500S@s48@v@Gw90@l1000@w0@C86\n"_s;
    // Signed bytes make the sum negative: the remainder keeps the sign (-4989 mod 32 = -29, 96 + 29).
    const QString hebrew = QString(u"פרויקט"_s).repeated(12);
    QTest::newRow("negative sum keeps the remainder's sign")
        << shape({{100, 0}, {100, 90}}) << 2.0 << 12 << hebrew
        << u"BF2D@Hj"_s + hebrew +
               u"@r417@ia@p1@l2000@n10@e1.087@d12@g500S@s48@v@Gl1000@w90@l1000@w0@C125\n"_s;
}

void TestBendingBarcode::records()
{
    QFETCH(QStringList, lines);
    QFETCH(double, length);
    QFETCH(int, diameter);
    QFETCH(QString, project);
    QFETCH(QString, expected);
    printing::BendingBarcodeHead head;
    head.project = project;
    QCOMPARE(printing::BuildBendingBarcode(lines, length, diameter, head), expected);
}

void TestBendingBarcode::failures_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("no text") << QStringList();
    QStringList bad = shape({{100, 0}, {100, 90}});
    bad[2] = u"this is no rib"_s;
    QTest::newRow("a rib that does not read") << bad;
}

void TestBendingBarcode::failures()
{
    QFETCH(QStringList, lines);
    QVERIFY(printing::BuildBendingBarcode(lines, 2.0, 12).isEmpty());
}

QTEST_GUILESS_MAIN(TestBendingBarcode)
#include "test_bending_barcode.moc"
