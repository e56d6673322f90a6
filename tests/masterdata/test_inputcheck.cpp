/*
 * Checks the rules that turn typed form text into values for the database: whole numbers,
 * decimals, text and dates. Each check returns a result with either a value or an error message,
 * and the data tables pair an input with the outcome expected. An empty optional field is a third
 * case: it passes, but its value is null. The last test looks up column widths by table and column
 * name.
 */
#include "masterdata/InputCheck.h"

#include <QDate>
#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;
using masterdata::InputCheck;

class TestInputCheck final : public QObject
{
    Q_OBJECT

private slots:
    void integer_data();
    void integer();
    void decimal_data();
    void decimal();
    void text_data();
    void text();
    void date_data();
    void date();
    void schemaWidths();
};

void TestInputCheck::integer_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("digits");
    QTest::addColumn<bool>("required");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QVariant>("value"); // null: an empty optional field
    QTest::newRow("plain") << u"123"_s << 10 << false << true << QVariant(qint64(123));
    QTest::newRow("blanks around") << u" 42 "_s << 10 << false << true << QVariant(qint64(42));
    QTest::newRow("empty optional is null") << QString() << 10 << false << true << QVariant();
    QTest::newRow("empty required") << QString() << 10 << true << false << QVariant();
    QTest::newRow("letters") << u"12a"_s << 10 << false << false << QVariant();
    QTest::newRow("sql") << u"1 OR 1=1"_s << 10 << false << false << QVariant();
    // Nine digits against a width of 8; the next row has exactly 8 and passes, which fixes the
    // limit from both sides.
    QTest::newRow("too many digits") << u"123456789"_s << 8 << false << false << QVariant();
    QTest::newRow("exactly the digits") << u"12345678"_s << 8 << false << true << QVariant(qint64(12345678));
    // Twenty digits, while the largest qint64 has nineteen. The conversion has to report the
    // overflow and not wrap.
    QTest::newRow("beyond 64 bits") << u"99999999999999999999"_s << 0 << false << false << QVariant();
    // Unicode counts these as digits, yet only 0 to 9 are accepted.
    QTest::newRow("arabic-indic digits") << u"١٢"_s << 10 << false << false << QVariant();
}

void TestInputCheck::integer()
{
    QFETCH(QString, input);
    QFETCH(int, digits);
    QFETCH(bool, required);
    QFETCH(bool, ok);
    QFETCH(QVariant, value);
    const auto r =
        InputCheck::integer(u"Key:"_s, input, digits, 0, std::numeric_limits<qint64>::max(), required);
    QCOMPARE(r.ok(), ok);
    if (!ok) {
        QVERIFY(r.error.startsWith(u"Key "_s)); // the label without its colon
        return;
    }
    // Compared before the numbers, because a null QVariant converts to 0 and an empty field would
    // then look like a typed zero.
    QCOMPARE(r.value.isNull(), value.isNull());
    if (!value.isNull())
        QCOMPARE(r.value.toLongLong(), value.toLongLong());
}

void TestInputCheck::decimal_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    QTest::newRow("point") << u"2500.5"_s << true << 2500.5;
    // A comma is taken as the decimal point, not as a thousands separator, so "2,5" is 2.5 and two
    // commas make no number.
    QTest::newRow("comma") << u"2,5"_s << true << 2.5;
    QTest::newRow("whole") << u"7"_s << true << 7.0;
    QTest::newRow("text") << u"abc"_s << false << 0.0;
    QTest::newRow("two commas") << u"1,2,3"_s << false << 0.0;
    // Number parsers may accept this word as a valid double, so it needs a refusal of its own.
    QTest::newRow("infinity") << u"inf"_s << false << 0.0;
}

void TestInputCheck::decimal()
{
    QFETCH(QString, input);
    QFETCH(bool, ok);
    QFETCH(double, value);
    const auto r = InputCheck::decimal(u"Amount"_s, input);
    QCOMPARE(r.ok(), ok);
    if (ok)
        QCOMPARE(r.value.toDouble(), value);
}

void TestInputCheck::text_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("multiLine");
    QTest::addColumn<bool>("ok");
    QTest::newRow("fits") << QString(20, u'x') << 20 << false << true;
    QTest::newRow("one over") << QString(21, u'x') << 20 << false << false;
    // Twenty letters take 40 bytes in UTF-8 but still fit, since the width counts characters.
    QTest::newRow("hebrew counts characters") << QString(20, u'ש') << 20 << false << true;
    // A width of 0 means that the length is not checked.
    QTest::newRow("no limit") << QString(5000, u'x') << 0 << true << true;
    QTest::newRow("line break in a line") << u"a\nb"_s << 20 << false << false;
    QTest::newRow("line break in a memo") << u"a\r\nb"_s << 0 << true << true;
    // The text must come back unchanged: nothing is escaped, doubled or removed here.
    QTest::newRow("quotes kept as text") << u"O'Neil \"x\"; --"_s << 30 << false << true;
}

void TestInputCheck::text()
{
    QFETCH(QString, input);
    QFETCH(int, width);
    QFETCH(bool, multiLine);
    QFETCH(bool, ok);
    const auto r = InputCheck::text(u"Name"_s, input, width, multiLine);
    QCOMPARE(r.ok(), ok);
    if (ok)
        QCOMPARE(r.value.toString(), input);
}

void TestInputCheck::date_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QDate>("value");
    QTest::newRow("day first") << u"05/03/2024"_s << true << QDate(2024, 3, 5);
    // The slashes are what an input mask leaves in an untouched field. That counts as empty and
    // gives a null date, unlike the half typed one below, which is an error.
    QTest::newRow("empty mask") << u"  /  /    "_s << true << QDate();
    QTest::newRow("31 February") << u"31/02/2026"_s << false << QDate();
    QTest::newRow("half typed") << u"12/1 /20  "_s << false << QDate();
}

void TestInputCheck::date()
{
    QFETCH(QString, input);
    QFETCH(bool, ok);
    QFETCH(QDate, value);
    const auto r = InputCheck::date(u"Purchase date"_s, input);
    QCOMPARE(r.ok(), ok);
    if (ok)
        QCOMPARE(r.value.toDate(), value);
}

// The table name matters: the same column name, AcEMail, is 20 wide for Accounts and 40 for Spaks.
void TestInputCheck::schemaWidths()
{
    QCOMPARE(InputCheck::width(u"Accounts"_s, u"AcEMail"_s), 20);
    QCOMPARE(InputCheck::width(u"Spaks"_s, u"AcEMail"_s), 40);
    QCOMPARE(InputCheck::width(u"Items"_s, u"IName"_s), 20);
    QCOMPARE(InputCheck::width(u"Procurement"_s, u"PrcrmntSpakName"_s), 20);
}

QTEST_GUILESS_MAIN(TestInputCheck)
#include "test_inputcheck.moc"
