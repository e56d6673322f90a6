// The one table of order-line codes: what is stored stays Hebrew in every language.
#include "shapes/LineCodes.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

using namespace Qt::StringLiterals;
using shapes::LineCodes;

namespace {

// A translator that shows every text of the codes table as "<" + text + ">", as a language would.
class Marking final : public QTranslator
{
public:
    // A plain QTranslator with no file loaded counts as empty, and installTranslator() reports
    // failure for an empty one. This one makes its texts in code, so it has to say that it has
    // some.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // A null string means "not translated here", so texts of other contexts fall through to
        // the next translator or to their source text.
        if (qstrcmp(context, "shapes::LineCodes") != 0)
            return {};
        return u'<' + QString::fromUtf8(source) + u'>';
    }
};

} // namespace

class TestLineCodes : public QObject
{
    Q_OBJECT

private slots:
    void processingCodes_data();
    void processingCodes();
    void storedCodesIgnoreTheLanguage();
    void statusesAndColours();
};

void TestLineCodes::processingCodes_data()
{
    // The rows cover eight of the codes, among them both ends of the index range, 0 and 15, and
    // both codes whose multiplier is 2.
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("english");
    QTest::addColumn<int>("multiShape");
    QTest::newRow("straight") << 0 << u"י"_s << u"S"_s << 1;
    QTest::newRow("bending") << 1 << u"כ"_s << u"BE"_s << 1;
    QTest::newRow("double stirrup") << 5 << u"חכ"_s << u"DS"_s << 2;
    QTest::newRow("multi stirrup") << 6 << u"חמ"_s << u"MS"_s << 1;
    QTest::newRow("conditional stirrup") << 7 << u"ח?"_s << u"S?"_s << 1;
    QTest::newRow("double bird") << 12 << u"צכ"_s << u"DB"_s << 2;
    QTest::newRow("poles") << 14 << u"כל"_s << u"P"_s << 1;
    QTest::newRow("rings") << 15 << u"טב"_s << u"R"_s << 1;
}

void TestLineCodes::processingCodes()
{
    QFETCH(int, index);
    QFETCH(QString, code);
    QFETCH(QString, english);
    QFETCH(int, multiShape);
    QCOMPARE(LineCodes::processingCode(index), code);
    QCOMPARE(LineCodes::processingText(index), english);
    // The way back from code to index must land on the same row, so no two tested codes may share
    // a text.
    QCOMPARE(LineCodes::processingIndex(code), index);
    QCOMPARE(LineCodes::processingTextOf(code), english);
    QCOMPARE(LineCodes::multiShapeFor(code), multiShape);
    // Among the tested rows the one with index 6 is the code whose multiplier is typed; its
    // multiShapeFor() still answers 1.
    QCOMPARE(LineCodes::multiShapeTyped(code), index == 6);
}

void TestLineCodes::storedCodesIgnoreTheLanguage()
{
    Marking marking;
    QCoreApplication::installTranslator(&marking);
    // Shown texts follow the language; stored codes and comparisons do not.
    QCOMPARE(LineCodes::processingText(5), u"<DS>"_s);
    QCOMPARE(LineCodes::processingCode(5), u"חכ"_s);
    QCOMPARE(LineCodes::multiShapeFor(u"חכ"_s), 2);
    // The shown text is not a stored code, so it gets the multiplier of an unknown code, 1, and
    // not the 2 of the double stirrup.
    QCOMPARE(LineCodes::multiShapeFor(u"<DS>"_s), 1);
    QCOMPARE(LineCodes::itemTypeText(u"ר"_s), u"<M>"_s);
    QVERIFY(LineCodes::isMeshItem(u"ר"_s));
    QVERIFY(!LineCodes::isMeshItem(u"M"_s));
    QVERIFY(LineCodes::isUnitItem(u"ש"_s));
    QCOMPARE(LineCodes::statusText(4), u"<Closed>"_s);
    // Light blue and blue share their English text but not their translation.
    QCOMPARE(LineCodes::ticketColourText(4), u"<Blue>"_s);
    QCOMPARE(LineCodes::ticketColourText(8), u"<Blue>"_s);
    // The checks from here on run without the marking translator.
    QCoreApplication::removeTranslator(&marking);

    QCOMPARE(LineCodes::itemTypeCodes(), (QStringList{u"ע"_s, u"מ"_s, u"ר"_s, u"ש"_s}));
    // The valid indexes are 0 to 15; one step outside on either side gives a null string.
    QCOMPARE(LineCodes::processingCode(-1), QString());
    QCOMPARE(LineCodes::processingCode(16), QString());
    // The English text is no key for the lookup, although row 1 shows it.
    QCOMPARE(LineCodes::processingIndex(u"BE"_s), -1);
    // An unknown code is shown as it is, so stored data outside the table stays visible.
    QCOMPARE(LineCodes::processingTextOf(u"zz"_s), u"zz"_s);
}

void TestLineCodes::statusesAndColours()
{
    QCOMPARE(LineCodes::statusTexts(),
             (QStringList{u"New"_s, u"Processing"_s, u"Ready"_s, u"Ready partial"_s, u"Closed"_s}));
    // Statuses 0 to 4 have texts; a number outside them is shown as the number itself.
    QCOMPARE(LineCodes::statusText(7), u"7"_s);
    QCOMPARE(LineCodes::statusText(-1), u"-1"_s);
    const QStringList colours = LineCodes::ticketColourTexts();
    QCOMPARE(colours.size(), 10);
    // Entry 0 stands for no colour: its text is empty and its QColor below is invalid.
    QCOMPARE(colours.first(), QString());
    QCOMPARE(colours.at(5), u"Heat"_s);
    QVERIFY(!LineCodes::ticketColour(0).isValid());
    QCOMPARE(LineCodes::ticketColour(6), QColor(255, 141, 15));
    QCOMPARE(LineCodes::ticketColour(9), QColor(255, 0, 255));
    QVERIFY(!LineCodes::ticketColour(10).isValid());
}

// QColor is a plain value class, so a core application without a GUI is enough here.
QTEST_GUILESS_MAIN(TestLineCodes)
#include "test_line_codes.moc"
