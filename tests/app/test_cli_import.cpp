// bendwright-cli import-schedule on the demo database: a machine file the program wrote itself listed
// by a dry run and then appended, a file with a refused record (nothing written, or the rest with
// --skip-refused), and a schedule, which this command does not read yet.
#include "CliRunner.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Run = testing::CliRun;
using testing::cli;

} // namespace

class TestCliImport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void dryRunThenAppend();
    void refusedRecord_data();
    void refusedRecord();
    void scheduleNotYetRead();

private:
    // The number of lines `order show` lists for the order.
    int lineCount(int order) const;
    Run import(const QStringList &options, const QString &file) const;

    QTemporaryDir m_dir;
    QString m_ini;
    QString m_machineFile;
    QString m_badFile;
    int m_records = 0;
};

void TestCliImport::initTestCase()
{
    const QString dir = m_dir.filePath(u"shop"_s);
    Run r = cli({u"demo"_s, dir});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    m_ini = dir + u"/Bendwright.ini"_s;
    m_machineFile = m_dir.filePath(u"order1.abs"_s);
    r = cli({u"--config"_s, m_ini, u"bvbs"_s, u"--order"_s, u"1"_s, u"--out"_s, m_machineFile});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QFile file(m_machineFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> records = file.readAll().trimmed().split('\n');
    m_records = int(records.size());
    QVERIFY(m_records >= 2);
    // The first record again with a wrong check number, between two sound ones.
    QByteArray broken = records.first().trimmed();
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
    for (const QString &l : r.out.split(u'\n'))
        n += l.split(u'\t').size() > 3 ? 1 : 0;
    return n;
}

Run TestCliImport::import(const QStringList &options, const QString &file) const
{
    return cli(QStringList{u"--config"_s, m_ini, u"import-schedule"_s, u"--order"_s, u"2"_s} + options +
               QStringList{file});
}

void TestCliImport::dryRunThenAppend()
{
    const int before = lineCount(2);
    Run r = import({u"--dry-run"_s}, m_machineFile);
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QCOMPARE(r.out.count(u": accepted: "_s), m_records);
    QVERIFY(r.out.contains(u"nothing was written"_s));
    QCOMPARE(lineCount(2), before);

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
    QVERIFY(r.out.contains(u"refused: record 2, field C:"_s));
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

void TestCliImport::scheduleNotYetRead()
{
    const QString csv = m_dir.filePath(u"schedule.csv"_s);
    QFile f(csv);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("Mark;Diameter;Shape;A;B\r\n1;12;11;400;600\r\n");
    f.close();
    const int before = lineCount(2);
    const Run r = import({}, csv);
    QCOMPARE(r.code, 2);
    QVERIFY(r.err.contains(u"not"_s));
    QCOMPARE(lineCount(2), before);
}

QTEST_GUILESS_MAIN(TestCliImport)
#include "test_cli_import.moc"
