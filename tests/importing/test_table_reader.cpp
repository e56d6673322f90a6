// CSV and XLSX tables as customers send them, and files made to hurt: each is read into the same cells,
// or refused with a message, without reading past the bounds.
#include "ZipBuilder.h"

#include "importing/TableReader.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

using namespace Qt::StringLiterals;
using importing::Table;
using importing::TableOptions;
using importing::TableReader;
using importing::TextEncoding;

namespace {

// Peak resident memory of this process so far, in MB.
long peakMb()
{
    // getrusage gives a high-water mark that never falls, so the difference of two readings is the
    // growth above the earlier peak, not the memory in use at that moment.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux counts ru_maxrss in kilobytes, hence the single division to get MB.
    return usage.ru_maxrss / 1024;
}

// Cuts the empty cells off the end of each row, so that a test need not know how far the reader
// pads short rows. Empty cells between filled ones stay, and a row with nothing but empty cells
// becomes an empty list and is not dropped. The loop works on a copy of each row, so the table
// itself is unchanged.
QList<QStringList> trimmedRows(const Table &t)
{
    QList<QStringList> out;
    for (QStringList r : t.rows) {
        while (!r.isEmpty() && r.last().isEmpty())
            r.removeLast();
        out << r;
    }
    return out;
}

} // namespace

// Qt Test runs each private slot as a test and calls the slot with the same name plus "_data"
// first to fill its table of rows.
class TestTableReader : public QObject
{
    Q_OBJECT

private slots:
    void csvCells_data();
    void csvCells();
    void csvEncodings_data();
    void csvEncodings();
    void csvNotUtf8IsRefused();
    void xlsxByHand();
    void xlsxChosenSheet();
    void cellNames_data();
    void cellNames();
    void hostileFiles_data();
    void hostileFiles();
    void zipBombsStopWhileInflating_data();
    void zipBombsStopWhileInflating();
    void oversizedFileIsNotRead();

private:
    // Shared by all tests of the run and removed with this object, so files written to disk need
    // no cleanup of their own.
    QTemporaryDir m_dir;
};

void TestTableReader::csvCells_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<char>("separator"); // 0: detected
    QTest::addColumn<QList<QStringList>>("rows");
    // The number each kept row has in the file, counted from 1. Dropped blank rows still take a
    // number, so messages can point to the right place.
    QTest::addColumn<QList<int>>("fileRows");
    const QList<QStringList> plain{{u"Mark"_s, u"Dia"_s, u"Code"_s}, {u"a1"_s, u"12"_s, u"00"_s}};
    QTest::newRow("comma") << QByteArray("Mark,Dia,Code\na1,12,00\n") << char(0) << plain << QList<int>{1, 2};
    QTest::newRow("semicolon, CRLF") << QByteArray("Mark;Dia;Code\r\na1;12;00\r\n") << char(0) << plain
                                     << QList<int>{1, 2};
    // Blanks around a cell are trimmed: " a1 " and "12\t 00" give the same cells as the plain
    // rows.
    QTest::newRow("tab, padded") << QByteArray("Mark\tDia\tCode\n a1 \t12\t 00\n") << char(0) << plain
                                 << QList<int>{1, 2};
    // The header holds both a semicolon and a comma. With ';' given, the comma is plain text and
    // the first line splits into "Mark" and "x,Dia".
    QTest::newRow("separator given over the header's")
        << QByteArray("Mark;x,Dia\na;b,c\n") << ';'
        << QList<QStringList>{{u"Mark"_s, u"x,Dia"_s}, {u"a"_s, u"b,c"_s}} << QList<int>{1, 2};
    // Inside quotes the separator and the newline belong to the cell, and a doubled quote stands
    // for one. The row numbers count records, not lines of text: the second record covers two
    // lines, yet "b2" is still row 3.
    QTest::newRow("quoted separator, quote and newline")
        << QByteArray("Mark,Note\n\"a,1\",\"two\nlines \"\"q\"\"\"\nb2,x\n") << char(0)
        << QList<QStringList>{{u"Mark"_s, u"Note"_s}, {u"a,1"_s, u"two\nlines \"q\""_s}, {u"b2"_s, u"x"_s}}
        << QList<int>{1, 2, 3};
    QTest::newRow("blank lines and no final newline")
        << QByteArray("Mark,Dia\n\n,\na1,12") << char(0)
        << QList<QStringList>{{u"Mark"_s, u"Dia"_s}, {u"a1"_s, u"12"_s}} << QList<int>{1, 4};
    // Each CRLF pair must count as one line end. Taken as two, the numbers would run past 4 and 6.
    QTest::newRow("blank CRLF lines")
        << QByteArray("Mark,Dia\r\n\r\n\r\na1,12\r\n\r\nb2,8\r\n") << char(0)
        << QList<QStringList>{{u"Mark"_s, u"Dia"_s}, {u"a1"_s, u"12"_s}, {u"b2"_s, u"8"_s}}
        << QList<int>{1, 4, 6};
    // The byte order mark has to be removed before the header is split, or the first heading would
    // not equal "Mark".
    QTest::newRow("BOM") << QByteArray("\xEF\xBB\xBFMark,Dia,Code\na1,12,00\n") << char(0) << plain
                         << QList<int>{1, 2};
}

void TestTableReader::csvCells()
{
    QFETCH(QByteArray, data);
    QFETCH(char, separator);
    QFETCH(QList<QStringList>, rows);
    QFETCH(QList<int>, fileRows);
    TableOptions options;
    options.separator = separator;
    QString error;
    const auto table = TableReader::readCsv(data, options, &error);
    // QVERIFY2 returns from the test on failure, so the lines below dereference the table only
    // when there is one.
    QVERIFY2(table, qPrintable(error));
    QCOMPARE(trimmedRows(*table), rows);
    QCOMPARE(table->fileRows, fileRows);
}

void TestTableReader::csvEncodings_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QString>("cell");
    QTest::newRow("UTF-8 Hebrew") << u"סימן,קוטר\nשלום,12\n"_s.toUtf8() << TextEncoding::Utf8 << u"שלום"_s;
    QTest::newRow("Windows-1255 Hebrew")
        << QByteArray("\xF1\xE9\xEE\xEF,\xF7\xE5\xE8\xF8\n\xF9\xEC\xE5\xED,12\n") << TextEncoding::Windows1255
        << u"שלום"_s;
    QTest::newRow("Windows-1256 Arabic")
        << QByteArray("mark,dia\n\xC7\xE1\xD3\xE1\xC7\xE3,12\n") << TextEncoding::Windows1256 << u"السلام"_s;
    // The bytes are UTF-8 behind a byte order mark while the options ask for Windows-1255. The
    // mark decides, so the cell comes out as in the first row.
    QTest::newRow("BOM wins over the choice") << QByteArray("\xEF\xBB\xBF") + u"a,b\nשלום,12\n"_s.toUtf8()
                                              << TextEncoding::Windows1255 << u"שלום"_s;
}

void TestTableReader::csvEncodings()
{
    QFETCH(QByteArray, data);
    QFETCH(TextEncoding, encoding);
    QFETCH(QString, cell);
    TableOptions options;
    options.encoding = encoding;
    QString error;
    const auto table = TableReader::readCsv(data, options, &error);
    QVERIFY2(table, qPrintable(error));
    // Both indexes count from 0, so row 1 is the first one under the header.
    QCOMPARE(table->cell(1, 0), cell);
    QCOMPARE(table->cell(1, 1), u"12"_s);
}

void TestTableReader::csvNotUtf8IsRefused()
{
    QString error;
    // A byte of 0xF9 cannot begin a UTF-8 sequence. With default options the reader must refuse
    // such text, not fill the cells with replacement characters, and the message has to name the
    // encoding to try.
    QVERIFY(!TableReader::readCsv(QByteArray("a,b\n\xF9\xEC\xE5\xED,12\n"), TableOptions(), &error));
    QVERIFY2(error.contains(u"Windows-1255"_s), qPrintable(error));
}

void TestTableReader::xlsxByHand()
{
    const QList<QStringList> rows{{u"Mark"_s, u"Dia"_s, u"Note & <x>"_s}, {u"א1"_s, u"12"_s, u"  "_s}};
    const QString path = m_dir.filePath(u"hand.xlsx"_s);
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(testing::minimalWorkbook(rows));
    // Closing flushes the buffered bytes. The reader opens the file by its path and would
    // otherwise see only part of it.
    f.close();
    QString error;
    const auto table = TableReader::read(path, TableOptions(), &error);
    QVERIFY2(table, qPrintable(error));
    // The third cell of row 2 went in as two blanks. trimmedRows removes only empty strings, so
    // the reader must have trimmed that cell to nothing for this to match.
    QCOMPARE(trimmedRows(*table),
             (QList<QStringList>{{u"Mark"_s, u"Dia"_s, u"Note & <x>"_s}, {u"א1"_s, u"12"_s}}));
    QCOMPARE(table->fileRows, (QList<int>{1, 2}));
    QCOMPARE(TableReader::sheetNames(path, &error), QStringList{u"Bars"_s});
}

void TestTableReader::xlsxChosenSheet()
{
    // Two sheets, the second named; shared strings with a rich run and a phonetic reading left out.
    testing::ZipBuilder zip;
    zip.addStored(
        u"xl/workbook.xml"_s,
        "<workbook xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
        "<sheets><sheet name=\"First\" r:id=\"rA\"/><sheet name=\"Bars\" r:id=\"rB\"/></sheets></workbook>");
    // A sheet is found by its name, then its r:id, then the target with that id. One target is
    // relative to the xl folder and the other starts at the package root, and both must lead to
    // the right entry.
    zip.addStored(u"xl/_rels/workbook.xml.rels"_s,
                  "<Relationships><Relationship Id=\"rA\" Target=\"worksheets/one.xml\"/>"
                  "<Relationship Id=\"rB\" Target=\"/xl/worksheets/two.xml\"/></Relationships>");
    zip.addDeflated(
        u"xl/sharedStrings.xml"_s,
        "<sst><si><t>first</t></si><si><r><t>Ba</t></r><r><t>r</t></r><rPh><t>x</t></rPh></si></sst>");
    zip.addDeflated(u"xl/worksheets/one.xml"_s,
                    "<worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c>"
                    "</row></sheetData></worksheet>");
    // The string index 1 picks the second shared string, whose runs "Ba" and "r" join to "Bar".
    // The cells sit at B and D, so columns A and C are gaps that the reader has to fill.
    zip.addDeflated(
        u"xl/worksheets/two.xml"_s,
        "<worksheet><sheetData><row r=\"3\"><c r=\"B3\" t=\"s\"><v>1</v></c><c r=\"D3\"><v>12.5</v></c>"
        "</row></sheetData></worksheet>");
    TableOptions options;
    // Lower case on purpose: the workbook says "Bars", and the match ignores case.
    options.sheetName = u"bars"_s;
    QString error;
    auto table = TableReader::readXlsx(zip.bytes(), options, &error);
    QVERIFY2(table, qPrintable(error));
    // Compared without trimmedRows, so the empty cells at A and C are checked too.
    QCOMPARE(table->rows, (QList<QStringList>{{QString(), u"Bar"_s, QString(), u"12.5"_s}}));
    QCOMPARE(table->fileRows, QList<int>{3});
    // With no name given, the first sheet listed in the workbook is read.
    options.sheetName.clear();
    table = TableReader::readXlsx(zip.bytes(), options, &error);
    QVERIFY2(table, qPrintable(error));
    QCOMPARE(table->cell(0, 0), u"first"_s);
    options.sheetName = u"Missing"_s;
    QVERIFY(!TableReader::readXlsx(zip.bytes(), options, &error));
    QVERIFY2(error.contains(u"Missing"_s), qPrintable(error));
}

// Columns count from 0 and rows from 1. The letters have no zero digit, so after Z (25) comes AA
// (26). For 999 the sum is 1*676 + 12*26 + 12 = 1000, the thousandth column, ALL.
void TestTableReader::cellNames_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::newRow("A1") << 0 << 1 << u"A1"_s;
    QTest::newRow("C7") << 2 << 7 << u"C7"_s;
    QTest::newRow("Z9") << 25 << 9 << u"Z9"_s;
    QTest::newRow("AA10") << 26 << 10 << u"AA10"_s;
    QTest::newRow("ALL2") << 999 << 2 << u"ALL2"_s;
}

void TestTableReader::cellNames()
{
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QString, name);
    QCOMPARE(importing::cellName(column, row), name);
}

void TestTableReader::hostileFiles_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("message"); // a part of the refusal

    // The header and 100,000 lines make 100,001 rows, one more than the number in the message.
    QByteArray rows = "a,b\n";
    for (int i = 0; i < 100'000; ++i)
        rows += "1,2\n";
    QTest::newRow("CSV rows") << rows << u"100000 rows"_s;
    QByteArray wide = "h\n";
    // A thousand commas separate 1001 cells.
    wide += QByteArray(1000, ',') + "x\n";
    QTest::newRow("CSV columns") << wide << u"1000 columns"_s;
    QTest::newRow("CSV cell") << "h\n" + QByteArray(32'001, 'x') + "\n" << u"Cell A2"_s;
    // The quote is never closed, so the cell would run on to the end of the file. It has to be
    // stopped by its length, with the message naming the cell where it began.
    QTest::newRow("CSV open quote") << "h\n\"" + QByteArray(200'000, 'x') << u"Cell A2"_s;

    QList<QStringList> tooMany{{u"h"_s}};
    for (int i = 0; i < 100'000; ++i)
        tooMany << QStringList{u"1"_s};
    QTest::newRow("XLSX rows") << testing::minimalWorkbook(tooMany) << u"100000 rows"_s;
    // One short row that claims number 100001. The limit must hold for the number as well as for
    // the rows present, or a tiny file could ask for a huge table. There is no workbook part here,
    // and the sheet is still read.
    testing::ZipBuilder farRow;
    farRow.addDeflated(
        u"xl/worksheets/sheet1.xml"_s,
        "<worksheet><sheetData><row r=\"100001\"><c><v>1</v></c></row></sheetData></worksheet>");
    QTest::newRow("XLSX row number") << farRow.bytes() << u"100000 rows"_s;
    // ALM is 676 + 12*26 + 13 = 1001, one column past the limit.
    testing::ZipBuilder farColumn;
    farColumn.addDeflated(
        u"xl/worksheets/sheet1.xml"_s,
        "<worksheet><sheetData><row r=\"1\"><c r=\"ALM1\"><v>1</v></c></row></sheetData></worksheet>");
    QTest::newRow("XLSX columns") << farColumn.bytes() << u"1000 columns"_s;
    // Letters that do not repeat, so the sheet stays within the packing ratio.
    QString varied;
    quint32 seed = 1;
    for (int i = 0; i < 32'001; ++i) {
        // The fixed seed gives the same text on every run, and the unsigned product wraps by
        // definition. The upper half of the seed is used because the low bits of such a generator
        // repeat quickly.
        seed = seed * 1103515245u + 12345u;
        varied += QChar(u'a' + (seed >> 16) % 26);
    }
    QTest::newRow("XLSX cell") << testing::minimalWorkbook({{varied}}) << u"Cell A1"_s;

    const QByteArray good = testing::minimalWorkbook({{u"Mark"_s, u"Dia"_s}, {u"a"_s, u"12"_s}});
    // A zip keeps its directory at the end, so half a file has lost the list of its entries.
    QTest::newRow("XLSX cut short") << good.left(good.size() / 2) << u"XLSX"_s;
    testing::ZipBuilder broken;
    // The v element is still open when c is closed, so the XML parser has to stop there.
    broken.addDeflated(u"xl/worksheets/sheet1.xml"_s, "<worksheet><sheetData><row r=\"1\"><c><v>1</c>");
    QTest::newRow("XLSX not well-formed") << broken.bytes() << u"not well-formed"_s;
    QByteArray flipped = good;
    // "PK\x01\x02" starts the first directory record, right after the data of the last entry.
    // Changing a byte shortly before it spoils the data and leaves sizes and headers as they were.
    flipped[flipped.indexOf("PK\x01\x02") - 20] ^= 0x55; // inside the deflated sheet
    QTest::newRow("XLSX damaged data") << flipped << u"damaged"_s;
    QTest::newRow("XLSX without rows") << testing::minimalWorkbook({}) << u"no rows"_s;
    testing::ZipBuilder noSheet;
    noSheet.addStored(u"readme.txt"_s, "not a workbook");
    QTest::newRow("zip without a sheet") << noSheet.bytes() << u"no worksheet"_s;
}

void TestTableReader::hostileFiles()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, message);
    // The name has no extension, so the reader has to tell CSV from XLSX by the content.
    const QString path = m_dir.filePath(u"hostile"_s);
    QFile f(path);
    // Each row of the table writes to this same name; truncating keeps the tail of a longer
    // earlier file out of the next one.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
    f.close();
    QString error;
    QVERIFY(!TableReader::read(path, TableOptions(), &error));
    QVERIFY2(error.contains(message), qPrintable(error));
}

void TestTableReader::zipBombsStopWhileInflating_data()
{
    QTest::addColumn<int>("blocks");      // MB of blanks the sheet unpacks to
    QTest::addColumn<qint64>("declared"); // what the headers claim; -1 the truth
    QTest::newRow("honest, past the ratio") << 8 << qint64(-1);
    // The headers claim 1000 bytes for 8 MB. Only a count of the bytes that really come out can
    // stop this one.
    QTest::newRow("lying, past the ratio") << 8 << qint64(1000);
    QTest::newRow("lying, past 200 MB") << 260 << qint64(1000);
}

void TestTableReader::zipBombsStopWhileInflating()
{
    QFETCH(int, blocks);
    QFETCH(qint64, declared);
    testing::ZipBuilder zip;
    zip.addRepeated(u"xl/worksheets/sheet1.xml"_s, QByteArray(1024 * 1024, ' '), blocks, declared);
    const QByteArray bomb = zip.bytes();
    // Checks the setup: blanks deflate by about 1000 to 1, so even 260 MB must pack into less than
    // 1 MB.
    QVERIFY(bomb.size() < 1024 * 1024);
    // Read after the archive is built, so that building it is not charged to the reader.
    const long before = peakMb();
    QString error;
    QVERIFY(!TableReader::readXlsx(bomb, TableOptions(), &error));
    QVERIFY2(error.contains(u"sheet1.xml"_s), qPrintable(error));
    // At most 100 times the packed size was unpacked: far less than the bomb holds.
    QVERIFY2(peakMb() - before < 100, qPrintable(u"%1 MB more at the peak"_s.arg(peakMb() - before)));
}

void TestTableReader::oversizedFileIsNotRead()
{
    // A sparse file: 50 MB and one byte, none of it written.
    const QString path = m_dir.filePath(u"huge.csv"_s);
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Growing the file sets its length without writing data. The one extra byte puts it just past
    // the limit.
    QVERIFY(f.resize(50LL * 1024 * 1024 + 1));
    f.close();
    const long before = peakMb();
    QString error;
    QVERIFY(!TableReader::read(path, TableOptions(), &error));
    QVERIFY2(error.contains(u"50 MB"_s), qPrintable(error));
    // The bound lies below the 50 MB of the file, so loading it whole on top of the current peak
    // would go over. The size must be checked before the content is read.
    QVERIFY(peakMb() - before < 40);
}

// Runs under a core application, so no display is needed. The moc include below is required
// because the Q_OBJECT class lives in a .cpp file.
QTEST_GUILESS_MAIN(TestTableReader)
#include "test_table_reader.moc"
