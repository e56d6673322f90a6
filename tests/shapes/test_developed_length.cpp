/*
 * Checks the developed length of a bent bar, which is the sum of its ribs corrected at each bend
 * for the arc that replaces the corner. The bend radius comes from a table of pin diameters, so
 * the first tests fix that table, built in and with settings laid over it. The later tests send
 * shape texts through DevelopedLength and expect -1 where no length can be given.
 */
#include "base/Settings.h"
#include "shapes/DevelopedLength.h"
#include "shapes/MandrelDiameters.h"
#include "shapes/ShapeText.h"

#include <QTest>

#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;
using namespace shapes;

namespace {
// A shape text of straight ribs, (actual length, actual angle) each.
QStringList ribs(const QList<QPair<int, int>> &ribs)
{
    ShapeText t(QStringList{u"TT0  0  50 1"_s});
    for (const auto &[len, angle] : ribs)
        t.appendRib(len, angle, ShapeRib());
    return t.lines();
}
constexpr double pi = std::numbers::pi;
} // namespace

class TestDevelopedLength : public QObject
{
    Q_OBJECT
private slots:
    void builtInTable_data();
    void builtInTable();
    void overrides_data();
    void overrides();
    void developed_data();
    void developed();
    void actualValuesCount();
};

void TestDevelopedLength::builtInTable_data()
{
    QTest::addColumn<int>("d");
    QTest::addColumn<double>("pin");
    QTest::newRow("0") << 0 << 0.0;
    // Sizes without a fixed entry take a multiple of the diameter, 4 × 5 = 20 here and 7 × 17 =
    // 119 further down. A fixed entry wins over the multiple: 12 gives 50, not 48.
    QTest::newRow("5: 4 x i") << 5 << 20.0;
    QTest::newRow("6 fixed") << 6 << 25.0;
    QTest::newRow("8 fixed") << 8 << 32.0;
    QTest::newRow("10 fixed") << 10 << 40.0;
    QTest::newRow("12 fixed") << 12 << 50.0;
    QTest::newRow("14 fixed") << 14 << 60.0;
    QTest::newRow("16 fixed") << 16 << 70.0;
    QTest::newRow("17: 7 x i") << 17 << 119.0;
    QTest::newRow("18 fixed") << 18 << 150.0;
    QTest::newRow("20 fixed") << 20 << 150.0;
    QTest::newRow("22: 7 x i") << 22 << 154.0;
    QTest::newRow("25 fixed") << 25 << 150.0;
    QTest::newRow("32") << 32 << 224.0;
    QTest::newRow("49") << 49 << 343.0;
    // A pin of 0 means the diameter is not in the table; 49 is the last one that is.
    QTest::newRow("outside") << 50 << 0.0;
}

void TestDevelopedLength::builtInTable()
{
    QFETCH(int, d);
    QTEST(MandrelDiameters().at(d), "pin");
}

void TestDevelopedLength::overrides_data()
{
    QTest::addColumn<QString>("ini");
    QTest::addColumn<int>("d");
    QTest::addColumn<double>("pin");
    QTest::newRow("25 overridden") << u"25=175\n"_s << 25 << 175.0;
    QTest::newRow("decimal value") << u"12=48.5\n"_s << 12 << 48.5;
    // A value that is zero, empty, not a number or infinite leaves the built-in pin in place, so a
    // bad setting cannot make the radius useless.
    QTest::newRow("zero keeps") << u"25=0\n"_s << 25 << 150.0;
    QTest::newRow("empty keeps") << u"25=\n"_s << 25 << 150.0;
    QTest::newRow("text keeps") << u"25=abc\n"_s << 25 << 150.0;
    QTest::newRow("infinity keeps") << u"25=inf\n"_s << 25 << 150.0;
    QTest::newRow("missing keeps") << u"12=48\n"_s << 25 << 150.0;
    // The settings are read for a limited range of keys: 4 keeps its built-in 4 × 4 = 16 although
    // a value is given, while 49 is still taken.
    QTest::newRow("key 4 is not read") << u"4=99\n"_s << 4 << 16.0;
    QTest::newRow("key 49 is read") << u"49=400\n"_s << 49 << 400.0;
}

void TestDevelopedLength::overrides()
{
    QFETCH(QString, ini);
    QFETCH(int, d);
    QTEST(MandrelDiameters::fromSettings(base::Settings::fromText(ini)).at(d), "pin");
}

void TestDevelopedLength::developed_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("d");
    QTest::addColumn<QString>("ini");
    QTest::addColumn<double>("expected");

    // r = (50 × 0.5 + 12) × 0.1 = 3.7 cm
    QTest::newRow("two ribs, 90°, 12 mm")
        << ribs({{100, 0}, {100, 90}}) << 12 << QString() << 200 + 3.7 * pi / 2 - 7.4;
    // Angles above 180° are folded back, 360 - 270 = 90, so a bend to either side costs the same
    // length.
    QTest::newRow("270° counts as 90°")
        << ribs({{100, 0}, {100, 270}}) << 12 << QString() << 200 + 3.7 * pi / 2 - 7.4;
    QTest::newRow("0° adds nothing") << ribs({{100, 0}, {100, 0}}) << 12 << QString() << 200.0;
    // Without a second rib there is no bend, and the result is -1 rather than the plain 250.
    QTest::newRow("single rib") << ribs({{250, 0}}) << 12 << QString() << -1.0;
    QTest::newRow("header only") << ribs({}) << 12 << QString() << -1.0;
    // The first rib's angle only sets the direction the bar starts in. The second rib turns by 0°,
    // so the sum stays 200.
    QTest::newRow("first angle is not a bend") << ribs({{100, 90}, {100, 0}}) << 12 << QString() << 200.0;
    // 135°: θ > π/2, r = (32 × 0.5 + 8) × 0.1 = 2.4
    QTest::newRow("135° with 8 mm") << ribs({{50, 0}, {30, 135}}) << 8 << QString()
                                    << 80 + (135 * pi / 180) * 2.4 - 4.8;
    // 45°: θ < π/2
    QTest::newRow("45° with 10 mm") << ribs({{50, 0}, {30, 45}}) << 10 << QString()
                                    << 80 + (pi / 4) * 3.0 - 2 * 3.0 * std::tan(pi / 8);
    // 25 mm: pin 150, r = (75 + 25) × 0.1 = 10
    QTest::newRow("25 mm built-in") << ribs({{100, 0}, {100, 90}}) << 25 << QString()
                                    << 200 + 10 * pi / 2 - 20;
    // key 25 = 200: r = (100 + 25) × 0.1 = 12.5
    QTest::newRow("25 mm overridden")
        << ribs({{100, 0}, {100, 90}}) << 25 << u"25=200"_s << 200 + 12.5 * pi / 2 - 25;
    // 60 has no pin, and the missing pin makes the whole result -1.
    QTest::newRow("diameter outside the table") << ribs({{100, 0}, {100, 90}}) << 60 << QString() << -1.0;
    QTest::newRow("unreadable rib") << QStringList{u"TT0  0  50 1"_s, u"F180TTab  110 "_s, u"x"_s} << 12
                                    << QString() << -1.0;
}

void TestDevelopedLength::developed()
{
    QFETCH(QStringList, lines);
    QFETCH(int, d);
    QFETCH(QString, ini);
    QFETCH(double, expected);
    const auto table = MandrelDiameters::fromSettings(base::Settings::fromText(ini));
    const double got = DevelopedLength(lines, d, table);
    QVERIFY2(std::abs(got - expected) < 1e-9,
             qPrintable(u"%1 != %2"_s.arg(got, 0, 'f', 6).arg(expected, 0, 'f', 6)));
}

void TestDevelopedLength::actualValuesCount()
{
    // An order line: base values keep the catalogue picture, actual values give the length.
    ShapeText t(ribs({{100, 0}, {100, 0}}));
    // Ribs count from 1, so this is the second one. The change is made on a copy and has no effect
    // until setRib puts it back.
    ShapeRib r = *t.rib(2);
    r.actualLength = 60;
    r.actualAngle = 90;
    t.setRib(2, r);
    const double got = DevelopedLength(t.lines(), 12, MandrelDiameters());
    // 100 + 60 + 3.7 × π/2 - 7.4 = 158.41: the actual 60 and 90° are used, not the base 100 and
    // 0°.
    QCOMPARE(QString::number(got, 'f', 2), u"158.41"_s);
    QCOMPARE(QString::number(DevelopedLength(ribs({{100, 0}, {100, 90}}), 12, MandrelDiameters()), 'f', 2),
             u"198.41"_s);
}

QTEST_APPLESS_MAIN(TestDevelopedLength)
#include "test_developed_length.moc"
