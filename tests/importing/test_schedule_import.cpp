// Bar schedules made into order lines on both engines: the same schedule as CSV, as a workbook of the
// program's own writer and as a workbook written by hand gives the same rows; the delivered shape
// codes find their catalogue shapes, an office-made code gives its ribs, and rows without a shape,
// with a wrong cell or with a length the shape does not have are shown as such.
#include "TestDatabases.h"
#include "ZipBuilder.h"

#include "db/ItemRepository.h"
#include "db/ScheduleRepository.h"
#include "db/SchemaSetup.h"
#include "db/ShapeRepository.h"
#include "importing/ScheduleCodes.h"
#include "importing/ScheduleImport.h"
#include "report/ReportLabel.h"
#include "report/ReportPage.h"
#include "report/XlsxExport.h"
#include "shapes/ShapeText.h"
#include "shapes/StarterCatalogue.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using importing::ImportRow;
using importing::RowStatus;
using Col = db::ScheduleColumn;

namespace {

// Feeds one table of schedule rows through the import and checks the order lines, codes and
// mappings that come out. Header, Body and Wanted belong together by position: entry i of Body
// stands on sheet row i + 2, under the header, and must give entry i of Wanted. Each test calls
// open() first, which puts a freshly filled database in m_db, and write() or writeWithOwnWriter()
// puts the input file in m_dir. Trouble with the whole file comes back through the error string,
// while trouble with one row is kept in that row's status, field and reason.
const QStringList Header{u"Bar mark"_s, u"Dia"_s,      u"Shape code"_s, u"A"_s,         u"B"_s,
                         u"C"_s,        u"No. mbrs"_s, u"No. each"_s,   u"Total no."_s, u"Length"_s};

// Mark, diameter, code, A, B, C, members, each, total, length (mm).
const QList<QStringList> Body{
    {u"m1"_s, u"12"_s, u"00"_s, u"6000"_s, {}, {}, {}, {}, u"10"_s, {}},
    {u"m2"_s, u"H16"_s, u"11"_s, u"2000"_s, u"400"_s, {}, u"2"_s, u"5"_s, {}, u"2400"_s},
    {u"m3"_s, u"10"_s, u"21"_s, u"400"_s, u"1000"_s, u"400"_s, {}, {}, u"4"_s, {}},
    {u"m4"_s, u"12"_s, u"11"_s, u"1500"_s, u"300"_s, {}, {}, {}, u"3"_s, u"1900"_s},
    {u"m5"_s, u"12"_s, u"99"_s, u"1000"_s, {}, {}, {}, {}, u"2"_s, {}},
    {u"m6"_s, u"7"_s, u"00"_s, u"1000"_s, {}, {}, {}, {}, u"1"_s, {}},
    {u"m7"_s, u"12"_s, u"11"_s, u"2000"_s, {}, {}, {}, {}, u"1"_s, {}},
    {u"m8"_s, u"20"_s, u"0"_s, u"3000"_s, {}, {}, {}, {}, u"2"_s, {}},
    {u"stirrup-mark-longer"_s, u"8"_s, u"51"_s, u"300"_s, u"500"_s, u"100"_s, {}, {}, u"20"_s, {}},
    {u"m10"_s, u"12"_s, u"00"_s, u"abc"_s, {}, {}, {}, {}, u"1"_s, {}},
};

// How much of an entry is compared depends on its status: a refused row is checked for status,
// field and a reason only, a row that needs a shape also for its line, and an accepted row for
// ribs and weight as well.
struct Expected
{
    RowStatus status;
    // Sheet reference of the cell at fault, empty for an accepted row. The unknown code 99 is in
    // the third column of the fifth body row, so it is C6; the missing B of m7 gives E8.
    QString field;
    int item = 0;
    // For m8 the code 0 is read as 00 and gives shape 0. Its diameter of 20 fits two items, 99 and
    // 100, and the row must get 100.
    int shape = 0;
    // Number of bars, from the total or else from members times each: m2 has no total, so 2 x 5
    // gives 10.
    double amount = 0;
    // Metres, the sum of the ribs unless the schedule states a length of its own. For m4 the ribs
    // give 1500 + 300 = 1800 mm but the sheet says 1900, so 1.9 is kept and a warning is added.
    double length = 0;
    // One entry for each rib, in the order of the code's letters. Code 51 is CABABC, so A 300, B
    // 500 and C 100 mm become 10, 30, 50, 30, 50, 10.
    QList<int> ribs; // actual lengths, cm
    int warnings = 0;
};

// What each row of Body must give; shape 14 is the U bar the catalogue lacked.
const QList<Expected> Wanted{
    {RowStatus::Accepted, {}, 12, 0, 10, 6.0, {600}, 0},
    {RowStatus::Accepted, {}, 16, 1, 10, 2.4, {200, 40}, 0},
    {RowStatus::Accepted, {}, 10, 14, 4, 1.8, {40, 100, 40}, 0},
    {RowStatus::Accepted, {}, 12, 1, 3, 1.9, {150, 30}, 1},
    {RowStatus::NeedsShape, u"C6"_s, 12, 0, 2, 0, {}, 0},
    {RowStatus::Refused, u"B7"_s, 0, 0, 0, 0, {}, 0},
    {RowStatus::Refused, u"E8"_s, 0, 0, 0, 0, {}, 0},
    {RowStatus::Accepted, {}, 100, 0, 2, 3.0, {300}, 0},
    {RowStatus::Accepted, {}, 8, 3, 20, 1.8, {10, 30, 50, 30, 50, 10}, 1},
    {RowStatus::Refused, u"D11"_s, 0, 0, 0, 0, {}, 0},
};

// The mapping open() saves for customer 7. The unit is left at its default, under which the sizes
// in Body are read as millimetres.
db::ScheduleMapping acmeMapping()
{
    db::ScheduleMapping m;
    m.name = u"Acme"_s;
    m.customerKey = 7;
    const Col cols[] = {Col::BarMark, Col::Diameter, Col::ShapeCode,  Col::A,     Col::B,
                        Col::C,       Col::Members,  Col::EachMember, Col::Total, Col::Length};
    // Pairs the two lists by index, so cols needs an entry for each header, in the same order.
    for (int i = 0; i < Header.size(); ++i)
        m.setColumn(cols[i], Header[i]);
    return m;
}

// Quotes a cell only when it contains the separator, and ends each row, the last one too, with CR
// LF. Empty cells stay as empty fields, so the columns keep their places.
QByteArray csvOf(const QList<QStringList> &rows, char separator)
{
    QByteArray out;
    for (const auto &r : rows) {
        QStringList cells;
        for (const auto &c : r)
            cells << (c.contains(QChar::fromLatin1(separator)) ? u'"' + c + u'"' : c);
        out += cells.join(QChar::fromLatin1(separator)).toUtf8() + "\r\n";
    }
    return out;
}

// The schedule laid out as a report page, one band a row, and written by the program's workbook writer.
bool writeWithOwnWriter(const QList<QStringList> &rows, const QString &path, QString *error)
{
    report::ReportPage page;
    page.setup = report::PageSetup::a4();
    // The place on the page alone says which row and column a text belongs to. Bands are 5 mm high
    // and start 6 mm apart, labels are 18 mm wide and start 19 mm apart, so neighbours do not
    // touch: row 2 starts at 22 mm and column 3 at 57 mm within its band.
    for (int r = 0; r < rows.size(); ++r) {
        report::PlacedBand band;
        band.name = u"Row"_s;
        band.rectMm = QRectF(5, 10 + r * 6, 200, 5);
        for (int c = 0; c < rows[r].size(); ++c)
            band.elements.push_back(
                std::make_unique<report::ReportLabel>(u"c%1"_s.arg(c), QRectF(c * 19, 0, 18, 5), rows[r][c]));
        page.bands.push_back(std::move(band));
    }
    // The page is moved in with push_back because its bands own their labels through unique_ptr
    // and cannot be copied, which a braced list would require.
    std::vector<report::ReportPage> pages;
    pages.push_back(std::move(page));
    return report::XlsxExport::writePages(pages, path, error);
}

} // namespace

class TestScheduleImport : public QObject
{
    Q_OBJECT

private slots:
    // These rows are global test data, so Qt Test runs each test once for each engine, and
    // scheduleRows once for each pair of engine and format.
    void initTestCase_data() { testing::addEngineRows(); }
    void scheduleRows_data();
    void scheduleRows();
    void deliveredCodesUseTheCatalogue();
    void mappingIsChosenByCustomerAndHeader();
    void mappingsAndCodesAreKept();
    void fileProblemsAreNamed();

private:
    bool open();
    QString write(const QString &name, const QByteArray &data);

    // Declared before m_db so that it is destroyed after it: the connection closes while its
    // scratch database still exists.
    std::unique_ptr<testing::ScratchDatabase> m_scratch;
    std::unique_ptr<db::Database> m_db;
    QTemporaryDir m_dir;
};

// Gives the running test a new database, so nothing one test stores reaches the next. Returns
// false with m_db empty when the scratch database is not valid. The tables must exist before the
// repositories fill them.
bool TestScheduleImport::open()
{
    // The old connection goes first, since the next line destroys the scratch database it was
    // opened on.
    m_db.reset();
    m_scratch = std::make_unique<testing::ScratchDatabase>(testing::currentEngine());
    if (!m_scratch->isValid())
        return false;
    m_db = m_scratch->open();
    db::SchemaSetup::createMain(*m_db);
    QList<db::ShapeRow> shapes;
    for (const auto &s : shapes::starterCatalogue())
        shapes << db::ShapeRow{s.code, s.text};
    db::ShapeRepository(*m_db).insertCatalogue(shapes);
    db::ItemRepository items(*m_db);
    items.insert({8, u"Ribbed 8"_s, 0.395, 8, u"מ"_s});
    items.insert({10, u"Ribbed 10"_s, 0.617, 10, u"מ"_s});
    items.insert({12, u"Ribbed 12"_s, 0.888, 12, u"מ"_s});
    items.insert({16, u"Ribbed 16"_s, 1.578, 16, u"מ"_s});
    // Same diameter as item 100 but with another letter and weight, so a schedule that says only
    // 20 has two candidates.
    items.insert({99, u"Round 20"_s, 2.47, 20, u"ע"_s});
    items.insert({100, u"Ribbed 20"_s, 2.466, 20, u"מ"_s});
    db::ScheduleRepository(*m_db).saveMapping(acmeMapping());
    // The office's own code: a closed stirrup, hooks C, width A, height B.
    db::ScheduleRepository(*m_db).saveCode({u"51"_s, 3, u"CABABC"_s});
    return true;
}

// Returns the full path, or an empty string when the file cannot be opened. The file is flushed
// and closed as f leaves scope, before the caller reads it.
QString TestScheduleImport::write(const QString &name, const QByteArray &data)
{
    const QString path = m_dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    f.write(data);
    return path;
}

void TestScheduleImport::scheduleRows_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("CSV ;") << u"csv"_s;
    QTest::newRow("own workbook writer") << u"own"_s;
    QTest::newRow("workbook by hand") << u"hand"_s;
}

void TestScheduleImport::scheduleRows()
{
    QFETCH(QString, format);
    if (!open())
        BW_REQUIRE_DB(*m_scratch);
    // The header takes sheet row 1, which is why row numbers below are i + 2.
    QList<QStringList> rows{Header};
    rows += Body;
    QString path;
    QString error;
    if (format == u"csv")
        path = write(u"s.csv"_s, csvOf(rows, ';'));
    else if (format == u"hand")
        path = write(u"hand.xlsx"_s, testing::minimalWorkbook(rows));
    else
        QVERIFY2(writeWithOwnWriter(rows, path = m_dir.filePath(u"own.xlsx"_s), &error), qPrintable(error));

    // No mapping name is given, so the mapping has to be found from the customer and the header.
    importing::ScheduleOptions options;
    options.customerKey = 7;
    const QList<ImportRow> got = importing::readSchedule(*m_db, path, options, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(got.size(), Wanted.size());
    for (int i = 0; i < got.size(); ++i) {
        const ImportRow &r = got[i];
        const Expected &e = Wanted[i];
        // Shown when a check fails, so that the message names the sheet row and the import's own
        // reason.
        const QByteArray where = "row " + QByteArray::number(i + 2) + ": " + r.reason.toUtf8();
        QCOMPARE(r.row, i + 2);
        QVERIFY2(r.status == e.status, where.constData());
        QVERIFY2(r.field == e.field, where.constData());
        QVERIFY2(r.source.startsWith(Body[i][0]), where.constData());
        if (e.status == RowStatus::Refused) {
            QVERIFY2(!r.reason.isEmpty(), where.constData());
            continue;
        }
        QVERIFY2(r.warnings.size() == e.warnings, qPrintable(r.warnings.join(u"; "_s)));
        QCOMPARE(r.line.itemKey, e.item);
        QCOMPARE(r.line.shapeNum, e.shape);
        QCOMPARE(r.line.amount, e.amount);
        // qFuzzyCompare works on relative difference and is of no use against zero. Adding 1 to
        // both sides lets the expected length 0 of a row without a shape be compared too.
        QVERIFY2(qFuzzyCompare(r.line.length + 1, e.length + 1), where.constData());
        // The line keeps the first 16 characters of the mark, while source, checked above, still
        // begins with all of it: stirrup-mark-longer is kept as stirrup-mark-lon.
        QCOMPARE(r.line.itemsMemo, Body[i][0].left(16));
        // Item, number of bars and mark are already known for such a row, but there are no ribs to
        // read and no weight to work out.
        if (e.status == RowStatus::NeedsShape)
            continue;
        const auto ribs = shapes::ShapeText::fromMemo(r.line.shapeInfo).ribs();
        QVERIFY(ribs);
        QList<int> actual;
        for (const auto &rib : *ribs)
            actual << rib.actualLength;
        QCOMPARE(actual, e.ribs);
        const double w = db::ItemRepository(*m_db).find(e.item)->weight;
        // Number times metres times the item's weight per metre: for m1, 10 x 6.0 x 0.888 = 53.28.
        QVERIFY(qFuzzyCompare(r.line.weight, e.amount * e.length * w));
        QCOMPARE(r.line.realWeight, r.line.weight);
        // The letter follows the shape: one for the straight bar 0, one for the closed stirrup 3,
        // and a third for the bent shapes 1 and 14.
        QCOMPARE(r.line.shapeType, e.shape == 0 ? u"י"_s : e.shape == 3 ? u"ח"_s : u"כ"_s);
    }
    // The length warning names both lengths.
    QVERIFY2(got[3].warnings.value(0).contains(u"1.900"_s) && got[3].warnings.value(0).contains(u"1.800"_s),
             qPrintable(got[3].warnings.value(0)));
}

void TestScheduleImport::deliveredCodesUseTheCatalogue()
{
    if (!open())
        BW_REQUIRE_DB(*m_scratch);
    db::ScheduleRepository repo(*m_db);
    // Shape -1 marks a code not yet tied to a catalogue shape; resolvedScheduleCodes() looks for
    // one with as many ribs as there are letters.
    const QList<db::ScheduleCode> delivered{
        {u"00"_s, -1, u"A"_s}, {u"11"_s, -1, u"AB"_s}, {u"21"_s, -1, u"ABC"_s}};
    for (const auto &c : delivered)
        QVERIFY(repo.codes().contains(c));

    // A catalogue that has a U bar (legs up, two right turns the same way) keeps it for 21.
    shapes::ShapeText u(QStringList{u"TT0  0  25 1"_s});
    u.appendRib(50, 270, shapes::ShapeRib());
    u.appendRib(150, 90, shapes::ShapeRib());
    u.appendRib(50, 90, shapes::ShapeRib());
    db::ShapeRepository(*m_db).insert({40, u.toMemo()});
    // Counted with shape 40 in place, so an equal count after resolving means that no shape was
    // added.
    const int shapesBefore = db::ShapeRepository(*m_db).count();
    auto codes = importing::resolvedScheduleCodes(*m_db);
    QCOMPARE(importing::matchScheduleCode(codes, u"00"_s)->shapeNum, 0);
    QCOMPARE(importing::matchScheduleCode(codes, u"11"_s)->shapeNum, 1);
    QCOMPARE(importing::matchScheduleCode(codes, u"21"_s)->shapeNum, 40);
    QCOMPARE(db::ShapeRepository(*m_db).count(), shapesBefore);
    // The shape found is also stored with the code, not just returned.
    QCOMPARE(repo.findCode(u"21"_s)->shapeNum, 40);

    // Without one, a U bar joins the catalogue under the next free number, once.
    db::ScheduleRepository(*m_db).saveCode({u"21"_s, -1, u"ABC"_s});
    // Code 21 was set back to -1 just before; otherwise it would still hold the number of the
    // shape removed here.
    db::ShapeRepository(*m_db).remove(40);
    codes = importing::resolvedScheduleCodes(*m_db);
    QCOMPARE(importing::matchScheduleCode(codes, u"21"_s)->shapeNum, 14);
    // Three ribs have two turns between them, so the U bar is looked up by two angles; the
    // direction of its first rib is not among them.
    QCOMPARE(importing::catalogueShapeWithTurns(*m_db, {90, 90}).value_or(-1), 14);
    QVERIFY(!importing::catalogueShapeWithTurns(*m_db, {90, 90, 90}));
    importing::resolvedScheduleCodes(*m_db);
    // Shape 40 has gone and 14 has come, so the count is the same as before. A second U bar from
    // the repeated call would make it one more.
    QCOMPARE(db::ShapeRepository(*m_db).count(), shapesBefore);

    // A spreadsheet's number 0 is the code 00; an unknown code matches nothing.
    QCOMPARE(importing::matchScheduleCode(codes, u"0"_s)->code, u"00"_s);
    QVERIFY(!importing::matchScheduleCode(codes, u"7"_s));
}

void TestScheduleImport::mappingIsChosenByCustomerAndHeader()
{
    if (!open())
        BW_REQUIRE_DB(*m_scratch);
    db::ScheduleMapping other = acmeMapping();
    other.name = u"Other"_s;
    other.customerKey = 8;
    other.setColumn(Col::Diameter, u"Ø"_s);
    // Customer 0 stands for anyone. With its Length header emptied, this mapping does not ask for
    // that column.
    db::ScheduleMapping anyone = acmeMapping();
    anyone.name = u"Any"_s;
    anyone.customerKey = 0;
    anyone.setColumn(Col::Length, {});
    db::ScheduleRepository(*m_db).saveMapping(other);
    db::ScheduleRepository(*m_db).saveMapping(anyone);

    importing::ScheduleOptions options;
    options.customerKey = 7;
    // Both Acme and Any fit this header; the customer's own mapping comes before the general one.
    QCOMPARE(importing::mappingFor(*m_db, Header, options)->name, u"Acme"_s);
    options.customerKey = 8; // its own does not fit this header: the one for anyone does
    QCOMPARE(importing::mappingFor(*m_db, Header, options)->name, u"Any"_s);
    QStringList withDiameterSign = Header;
    // Blanks around a header and the case of its letters do not count, so this matches the Ø of
    // Other. Any does not fit now, because it asks for Dia.
    withDiameterSign[1] = u" ø "_s;
    QCOMPARE(importing::mappingFor(*m_db, withDiameterSign, options)->name, u"Other"_s);
    // A name given outright is taken whatever the customer or the header, so the misfit shows only
    // when the file is read.
    options.mappingName = u"Acme"_s;
    QCOMPARE(importing::mappingFor(*m_db, withDiameterSign, options)->name, u"Acme"_s);

    // The named mapping does not fit: a file-level error naming the column.
    const QString path = write(u"sign.csv"_s, csvOf({withDiameterSign, Body[0]}, ','));
    QString error;
    QVERIFY(importing::readSchedule(*m_db, path, options, &error).isEmpty());
    QVERIFY2(error.contains(u"Dia"_s), qPrintable(error));
    // With the name still set, Acme would be returned again. Customer 9 has no mapping of its own,
    // and the one for anyone does not fit these two headers.
    options.mappingName.clear();
    options.customerKey = 9;
    QStringList strange{u"x"_s, u"y"_s};
    QVERIFY(!importing::mappingFor(*m_db, strange, options));
}

void TestScheduleImport::mappingsAndCodesAreKept()
{
    if (!open())
        BW_REQUIRE_DB(*m_scratch);
    db::ScheduleRepository repo(*m_db);
    db::ScheduleMapping m = acmeMapping();
    m.unitMm = 10;
    m.setColumn(Col::R, u"Radius"_s);
    repo.saveMapping(m);
    auto kept = repo.findMapping(u"Acme"_s);
    QVERIFY(kept);
    // The key is given by the database on saving, so it is copied over before the two are compared
    // as a whole.
    m.key = kept->key;
    QCOMPARE(*kept, m);
    QCOMPARE(repo.mappings().size(), 1); // replaced under its name
    QVERIFY(repo.removeMapping(u"Acme"_s));
    QVERIFY(repo.mappings().isEmpty());

    // Takes the place of the entire list, delivered codes and the office's 51 included. The dash
    // in A-C stands for a rib without a dimension letter.
    const QList<db::ScheduleCode> codes{{u"11"_s, 1, u"AB"_s}, {u"41"_s, 2, u"A-C"_s}};
    repo.replaceCodes(codes);
    QCOMPARE(repo.codes(), codes);
    QVERIFY(repo.removeCode(u"41"_s));
    QCOMPARE(repo.codes().size(), 1);

    // An empty text means the mapping can be used; without a shape code column it cannot.
    QCOMPARE(importing::mappingProblem(m), QString());
    m.setColumn(Col::ShapeCode, {});
    QVERIFY(!importing::mappingProblem(m).isEmpty());
    QVERIFY(importing::validRibDims(u"A-C"_s, 3));
    // There must be one sign for each rib: two letters do not cover three ribs, and in the next
    // line X is not an accepted letter.
    QVERIFY(!importing::validRibDims(u"AB"_s, 3));
    QVERIFY(!importing::validRibDims(u"AXC"_s, 3));
}

void TestScheduleImport::fileProblemsAreNamed()
{
    if (!open())
        BW_REQUIRE_DB(*m_scratch);
    importing::ScheduleOptions options;
    options.customerKey = 7;
    // Emptied between the cases, so that a message left by one cannot pass for the message of the
    // next.
    QString error;
    // No mapping for this header.
    QVERIFY(importing::readSchedule(*m_db, write(u"x.csv"_s, "a,b\n1,2\n"), options, &error).isEmpty());
    QVERIFY2(error.contains(u"map its columns"_s), qPrintable(error));
    // Not a table at all.
    error.clear();
    QVERIFY(importing::readSchedule(*m_db, write(u"e.csv"_s, ""), options, &error).isEmpty());
    QVERIFY(!error.isEmpty());
    // A header alone: no rows, no error.
    error.clear();
    QVERIFY(
        importing::readSchedule(*m_db, write(u"h.csv"_s, csvOf({Header}, ',')), options, &error).isEmpty());
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // A bound is a file-level error, with the reader's message.
    options.limits.rows = 5;
    // Eleven rows against a bound of five: the whole file is turned down, not cut to its first
    // rows.
    QList<QStringList> rows{Header};
    rows += Body;
    QVERIFY(importing::readSchedule(*m_db, write(u"l.csv"_s, csvOf(rows, ',')), options, &error).isEmpty());
    QVERIFY2(error.contains(u"5 rows"_s), qPrintable(error));
}

QTEST_MAIN(TestScheduleImport)
#include "test_schedule_import.moc"
