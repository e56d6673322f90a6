/*
 * Checks how building sites are kept as fixed-width text and shown as a list model. A site is
 * written as one line of 120 characters, with columns of 20, 30, 20, 20 and 30, and a memo joins
 * such lines with CRLF. The tests go from single lines, written and read, to whole memos, and then
 * to a list that loads a memo, loses a row and writes the memo back.
 */
#include "masterdata/Site.h"
#include "masterdata/SitesList.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using masterdata::Site;
namespace SiteLine = masterdata::SiteLine;

// Lets a Site be carried as a test data column. The macro specialises a Qt template, so it stands
// outside any class or namespace.
Q_DECLARE_METATYPE(Site)

class TestSiteLines final : public QObject
{
    Q_OBJECT

private slots:
    void writeAndRead_data();
    void writeAndRead();
    void read_data();
    void read();
    void memoRoundTrip();
    void deleteSecondOfThreeRenumbers();
};

void TestSiteLines::writeAndRead_data()
{
    QTest::addColumn<Site>("typed");
    // Kept apart from the typed site because a round trip may change it: long fields are cut and
    // blanks around the phone are dropped.
    QTest::addColumn<Site>("readBack");

    QTest::newRow("plain") << Site{u"Tower A"_s, u"Herzl 5"_s, u"Haifa"_s, u"Dana"_s, u"04-1234567"_s}
                           << Site{u"Tower A"_s, u"Herzl 5"_s, u"Haifa"_s, u"Dana"_s, u"04-1234567"_s};
    // The 25 letters run from A to Y; the first 20 end at T.
    QTest::newRow("name of 25 cut to 20")
        << Site{u"ABCDEFGHIJKLMNOPQRSTUVWXY"_s, u"a"_s, u"c"_s, u"m"_s, u"1"_s}
        << Site{u"ABCDEFGHIJKLMNOPQRST"_s, u"a"_s, u"c"_s, u"m"_s, u"1"_s};
    QTest::newRow("phone with blanks around it")
        << Site{u"n"_s, u"a"_s, u"c"_s, u"m"_s, u"   050-7654321  "_s}
        << Site{u"n"_s, u"a"_s, u"c"_s, u"m"_s, u"050-7654321"_s};
    // Blanks at the end of a column are padding and cannot be told from typed ones, but leading
    // blanks survive in the four text columns.
    QTest::newRow("leading blanks kept except in the phone")
        << Site{u"  n"_s, u" a"_s, u"c"_s, u"m"_s, u" 1"_s}
        << Site{u"  n"_s, u" a"_s, u"c"_s, u"m"_s, u"1"_s};
    QTest::newRow("hebrew") << Site{u"מגדלי הים"_s, u"הרצל 12"_s, u"חיפה"_s, u"משה כהן"_s, u"04-8888888"_s}
                            << Site{u"מגדלי הים"_s, u"הרצל 12"_s, u"חיפה"_s, u"משה כהן"_s, u"04-8888888"_s};
    // Each field is one character too long. Cut to width they fill the line exactly: 20 + 30 + 20
    // + 20 + 30 = 120, and none spills into the next column.
    QTest::newRow("every field over its width")
        << Site{QString(21, u'n'), QString(31, u'a'), QString(21, u'c'), QString(21, u'm'), QString(31, u'9')}
        << Site{QString(20, u'n'), QString(30, u'a'), QString(20, u'c'), QString(20, u'm'),
                QString(30, u'9')};
    QTest::newRow("all empty") << Site{} << Site{};
}

void TestSiteLines::writeAndRead()
{
    QFETCH(Site, typed);
    QFETCH(Site, readBack);
    const QString line = SiteLine::write(typed);
    // The length is fixed whatever was typed. A longer or shorter field would shift the columns
    // after it, which read finds by position.
    QCOMPARE(line.size(), 120);
    QCOMPARE(SiteLine::read(line), readBack);
}

void TestSiteLines::read_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<Site>("site");

    // The line is put together by hand rather than with write, so a wrong width shared by write
    // and read would still show up.
    QTest::newRow("columns by position")
        << QString(u"Name"_s.leftJustified(20) + u"Addr"_s.leftJustified(30) + u"City"_s.leftJustified(20) +
                   u"Man"_s.leftJustified(20) + u"  555  "_s.leftJustified(30))
        << Site{u"Name"_s, u"Addr"_s, u"City"_s, u"Man"_s, u"555"_s};
    // The address starts at position 20 and the line stops at 24, well before the city at 50.
    QTest::newRow("short line: empty trailing fields")
        << QString(u"Name"_s.leftJustified(20) + u"Addr"_s) << Site{u"Name"_s, u"Addr"_s, {}, {}, {}};
    // Fifty blanks cover the name and the address, which read as empty. The city then has only two
    // of its 20 characters.
    QTest::newRow("line ends inside the city")
        << QString(QString(50, u' ') + u"Ha"_s) << Site{{}, {}, u"Ha"_s, {}, {}};
    QTest::newRow("empty line") << QString() << Site{};
}

void TestSiteLines::read()
{
    QFETCH(QString, line);
    QFETCH(Site, site);
    QCOMPARE(SiteLine::read(line), site);
}

void TestSiteLines::memoRoundTrip()
{
    const QList<Site> sites{{u"One"_s, u"a"_s, u"b"_s, u"c"_s, u"1"_s}, {u"Two"_s, {}, {}, {}, {}}};
    const QString memo = SiteLine::writeMemo(sites);
    // The line break separates sites and does not close the last one: two sites, one CRLF, 2 × 120
    // + 2 = 242 characters.
    QCOMPARE(memo.count(u"\r\n"_s), 1);
    QCOMPARE(memo.size(), 2 * 120 + 2);
    QCOMPARE(SiteLine::readMemo(memo), sites);
    // A memo written by hand with LF only and a closing line break reads the same.
    QCOMPARE(SiteLine::readMemo(QString(memo).replace(u"\r\n"_s, u"\n"_s) + u"\n"_s), sites);
    // An empty memo means no sites, not one site with empty fields.
    QVERIFY(SiteLine::readMemo(QString()).isEmpty());
}

void TestSiteLines::deleteSecondOfThreeRenumbers()
{
    masterdata::SitesList list;
    // Watches the model from here on and reports broken signals or indexes as test failures while
    // rows are loaded and removed.
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QList<Site> three{
        {u"First"_s, {}, {}, {}, {}}, {u"Second"_s, {}, {}, {}, {}}, {u"Third"_s, {}, {}, {}, {}}};
    list.load(SiteLine::writeMemo(three));
    QCOMPARE(list.rowCount(), 3);
    // Site numbers are the row plus one, so row 2 shows 3.
    QCOMPARE(list.headerData(2, Qt::Vertical).toInt(), 3);

    QSignalSpy removed(&list, &QAbstractItemModel::rowsRemoved);
    // Takes a row counted from zero: 1 is the second site.
    list.removeSite(1);
    QCOMPARE(removed.size(), 1);
    QCOMPARE(list.rowCount(), 2);
    // The former third site is now site number 2, in the model and in the memo written back.
    QCOMPARE(list.data(list.index(1, masterdata::SitesList::Name)).toString(), u"Third"_s);
    QCOMPARE(list.headerData(1, Qt::Vertical).toInt(), 2);
    const auto reread = SiteLine::readMemo(list.toMemo());
    QCOMPARE(reread.size(), 2);
    QCOMPARE(reread.at(1).name, u"Third"_s);

    list.removeSite(5); // outside the list: nothing happens
    QCOMPARE(list.rowCount(), 2);
}

QTEST_GUILESS_MAIN(TestSiteLines)
#include "test_sitelines.moc"
