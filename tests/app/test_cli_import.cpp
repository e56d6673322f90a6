// bendwright-cli import-schedule on the demo database: a machine file the program wrote itself listed
// by a dry run and then appended, a file with a refused record (nothing written, or the rest with
// --skip-refused), and CSV schedules read through a column mapping kept in the database.
#include "CliRunner.h"
#include "base/Settings.h"
#include "db/Database.h"
#include "db/ScheduleRepository.h"
#include "db/SettingsConnection.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Run = testing::CliRun;
using testing::cli;

} // namespace

// The tests that write append to order 2 of one shared database, so its line count grows from test
// to test and from data row to data row. Each test therefore reads the count first and checks the
// difference.
class TestCliImport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void dryRunThenAppend();
    void refusedRecord_data();
    void refusedRecord();
    void schedule_data();
    void schedule();

private:
    // The number of lines `order show` lists for the order.
    int lineCount(int order) const;
    Run import(const QStringList &options, const QString &file) const;

    QTemporaryDir m_dir;
    QString m_ini;
    QString m_machineFile;
    QString m_badFile;
    // Number of records in m_machineFile, and so the number of lines a full import has to add.
    int m_records = 0;
};

void TestCliImport::initTestCase()
{
    const QString dir = m_dir.filePath(u"shop"_s);
    Run r = cli({u"demo"_s, dir});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    m_ini = dir + u"/Bendwright.ini"_s;
    m_machineFile = m_dir.filePath(u"order1.abs"_s);
    // The import input is the program's own export of order 1, so the test follows whatever the
    // demo order holds.
    r = cli({u"--config"_s, m_ini, u"bvbs"_s, u"--order"_s, u"1"_s, u"--out"_s, m_machineFile});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QFile file(m_machineFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // trimmed() removes the final line break, which would otherwise yield an empty last record.
    // Splitting at "\n" leaves a "\r" on the inner records, hence the further trimmed() calls
    // below.
    const QList<QByteArray> records = file.readAll().trimmed().split('\n');
    m_records = int(records.size());
    // The broken file is built from records 0 and 1.
    QVERIFY(m_records >= 2);
    // The first record again with a wrong check number, between two sound ones.
    QByteArray broken = records.first().trimmed();
    // A record ends in a two-digit check number and "@", so "@C78@" becomes "@C99@". The number is
    // 96 minus a remainder of 0 to 31, that is 65 to 96, so 99 is wrong for any record.
    broken.chop(3);
    broken += "99@";
    m_badFile = m_dir.filePath(u"broken.abs"_s);
    QFile bad(m_badFile);
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write(records.at(0).trimmed() + "\r\n" + broken + "\r\n" + records.at(1).trimmed() + "\r\n");
}

int TestCliImport::lineCount(int order) const
{
    const Run r = cli({u"--config"_s, m_ini, u"order"_s, u"show"_s, QString::number(order)});
    int n = 0;
    // A row counts as an order line when it has more than three tab-separated fields; headings and
    // blank lines fall below that.
    for (const QString &l : r.out.split(u'\n'))
        n += l.split(u'\t').size() > 3 ? 1 : 0;
    return n;
}

Run TestCliImport::import(const QStringList &options, const QString &file) const
{
    // The order is fixed at 2, and the file goes last as the positional argument after the
    // options.
    return cli(QStringList{u"--config"_s, m_ini, u"import-schedule"_s, u"--order"_s, u"2"_s} + options +
               QStringList{file});
}

void TestCliImport::dryRunThenAppend()
{
    const int before = lineCount(2);
    Run r = import({u"--dry-run"_s}, m_machineFile);
    QVERIFY2(r.code == 0, qPrintable(r.err));
    // One such entry is expected per record, so a record that is silently dropped shows up here.
    QCOMPARE(r.out.count(u": accepted: "_s), m_records);
    QVERIFY(r.out.contains(u"nothing was written"_s));
    QCOMPARE(lineCount(2), before);

    // The same file again without --dry-run; the counts before and after show that the first run
    // stored nothing and this one stores each record once.
    r = import({}, m_machineFile);
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QVERIFY2(r.out.contains(u"Added %1 lines to order 2"_s.arg(m_records)), qPrintable(r.out));
    QCOMPARE(lineCount(2), before + m_records);
}

void TestCliImport::refusedRecord_data()
{
    QTest::addColumn<bool>("skip");
    QTest::newRow("refused: nothing written") << false;
    QTest::newRow("--skip-refused") << true;
}

void TestCliImport::refusedRecord()
{
    QFETCH(bool, skip);
    const int before = lineCount(2);
    const Run r = import(skip ? QStringList{u"--skip-refused"_s} : QStringList{}, m_badFile);
    // Records are numbered from 1, so the broken one in the middle is record 2, and C is the field
    // holding its check number. The refusal is listed in both modes.
    QVERIFY(r.out.contains(u"refused: record 2, field C:"_s));
    // Both sound records are reported as accepted even when the refusal then keeps them from being
    // written.
    QCOMPARE(r.out.count(u": accepted: "_s), 2);
    if (skip) {
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QCOMPARE(lineCount(2), before + 2);
    } else {
        QCOMPARE(r.code, 1);
        QVERIFY(r.err.contains(u"nothing was written"_s));
        QCOMPARE(lineCount(2), before);
    }
}

void TestCliImport::schedule_data()
{
    QTest::addColumn<QByteArray>("rows"); // after the header "Mark;Dia;Code;A;B;Qty"
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("added");
    QTest::addColumn<QString>("says");
    // The header is row 1 of the file, so P1 is row 2, P2 is row 3 and a record added after them
    // is row 4. P1 leaves B empty, which must be accepted for its code.
    const QByteArray good = "P1;12;00;4000;;3\r\nP2;12;11;400;600;5\r\n";
    QTest::newRow("delivered codes") << good << QStringList() << 0 << 2 << u"row 3: accepted"_s;
    QTest::newRow("dry run") << good << QStringList{u"--dry-run"_s} << 0 << 0 << u"Dry run"_s;
    QTest::newRow("unmapped code") << good + "P3;12;99;400;600;2\r\n"
                                   << QStringList() << 1 << 0 << u"row 4: needs a shape"_s;
    // Row 4 is still named in the output, but the exit code is 0 and the two good rows are added.
    QTest::newRow("unmapped code skipped") << good + "P3;12;99;400;600;2\r\n"
                                           << QStringList{u"--skip-refused"_s} << 0 << 2 << u"row 4"_s;
    // D4 is the spreadsheet address: A is the fourth column of the header, and P4 stands in row 4.
    QTest::newRow("refused cell") << good + "P4;12;11;abc;600;2\r\n"
                                  << QStringList() << 1 << 0 << u"(cell D4)"_s;
}

// A schedule is read through the column mapping the office kept, its shape codes through the code
// table; a row that cannot be imported stops the whole file unless --skip-refused.
void TestCliImport::schedule()
{
    QFETCH(QByteArray, rows);
    QFETCH(QStringList, options);
    QFETCH(int, code);
    QFETCH(int, added);
    QFETCH(QString, says);
    {
        auto database = db::Database::open(db::connectionOptions(base::Settings::load(m_ini)));
        db::ScheduleRepository repository(*database);
        // This function runs once per data row on the same database, so the mapping is saved on
        // the first run and found on the later ones. The block closes the connection before the
        // import starts.
        if (!repository.findMapping(u"site plans"_s)) {
            db::ScheduleMapping mapping;
            mapping.name = u"site plans"_s;
            // Columns are tied to header titles, so these texts must match the header line written
            // to the CSV below.
            mapping.setColumn(db::ScheduleColumn::BarMark, u"Mark"_s);
            mapping.setColumn(db::ScheduleColumn::Diameter, u"Dia"_s);
            mapping.setColumn(db::ScheduleColumn::ShapeCode, u"Code"_s);
            mapping.setColumn(db::ScheduleColumn::A, u"A"_s);
            mapping.setColumn(db::ScheduleColumn::B, u"B"_s);
            mapping.setColumn(db::ScheduleColumn::Total, u"Qty"_s);
            repository.saveMapping(mapping);
        }
    }
    const QString csv = m_dir.filePath(u"schedule.csv"_s);
    QFile f(csv);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("Mark;Dia;Code;A;B;Qty\r\n" + rows);
    f.close();
    const int before = lineCount(2);
    const Run r = import(options + QStringList{u"--mapping"_s, u"site plans"_s}, csv);
    // The expected text may come on either stream, depending on the row, so both are searched.
    const QString said = r.out + r.err;
    QVERIFY2(r.code == code, qPrintable(said));
    QVERIFY2(said.contains(says), qPrintable(said));
    // For a refused file added is 0, which also proves that the good rows ahead of the bad one
    // were not kept.
    QCOMPARE(lineCount(2), before + added);
    if (code != 0)
        QVERIFY(r.err.contains(u"nothing was written"_s));
}

QTEST_GUILESS_MAIN(TestCliImport)
#include "test_cli_import.moc"
