// The one routine that writes numbers as text: report fields, totals, shape lengths, stock and weights.
#include "base/NumberFormat.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestNumberFormat : public QObject
{
    Q_OBJECT

private slots:
    void numberFormat_data();
    void numberFormat();
};

void TestNumberFormat::numberFormat_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("whole, half up") << u"0"_s << 2.5 << u"3"_s;
    QTest::newRow("whole, negative half away from zero") << u"0"_s << -2.5 << u"-3"_s;
    QTest::newRow("tiny negative is not minus zero") << u"0.0"_s << -0.04 << u"0.0"_s;
    QTest::newRow("two decimals") << u"0.00"_s << 4.7 << u"4.70"_s;
    QTest::newRow("binary-unfriendly half") << u"0.00"_s << 2.675 << u"2.68"_s;
    QTest::newRow("leading zero") << u"00"_s << 5.0 << u"05"_s;
    QTest::newRow("thousands") << u"#,##0.00"_s << 1234567.891 << u"1,234,567.89"_s;
    QTest::newRow("optional decimals") << u"0.##"_s << 1.5 << u"1.5"_s;
    QTest::newRow("optional decimals, whole") << u"0.##"_s << 2.0 << u"2"_s;
    QTest::newRow("text around") << u"* l = 0.0 cm *"_s << 123.45 << u"* l = 123.5 cm *"_s;
    QTest::newRow("pin") << u"* pin = 0 mm *"_s << 32.0 << u"* pin = 32 mm *"_s;
    QTest::newRow("no digit places") << u"-"_s << 5.0 << u"-"_s;
    // As the stock balance, item weights and shape lengths use it.
    QTest::newRow("stock, negative half") << u"#,##0"_s << -1234.5 << u"-1,235"_s;
    QTest::newRow("weight, three decimals") << u"0.000"_s << 0.8885 << u"0.889"_s;
    QTest::newRow("metres, one-cent half") << u"0.00"_s << 1.005 << u"1.01"_s;
}

void TestNumberFormat::numberFormat()
{
    QFETCH(QString, pattern);
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(base::FormatNumber(pattern, value), expected);
}

QTEST_GUILESS_MAIN(TestNumberFormat)
#include "test_number_format.moc"
