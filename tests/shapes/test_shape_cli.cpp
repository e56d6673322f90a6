/*
 * Runs bendwright-cli as a child process and checks its exit code, both output streams and the
 * files it draws. initTestCase first writes a shape text and a settings file into a temporary
 * directory, and the data-driven slots then pass those paths on the command line. Each slot goes
 * through cli, which feeds the program, waits for it and packs the result into a Run. Shape text
 * reaches the program either as a file or through standard input.
 */
#include "shapes/ShapeText.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace shapes;

namespace {

// code is -1 when the process crashed, which matches none of the exit codes 0, 1 and 2 that the
// tests expect.
struct Run
{
    int code;
    QString out;
    QString err;
};

Run cli(const QStringList &args, const QByteArray &input = {})
{
    QProcess p;
    p.start(qEnvironmentVariable("BENDWRIGHT_TEST_BIN") + u"/bendwright-cli"_s, args);
    p.write(input);
    // Signals end of input; a run that reads its shape from standard input would otherwise keep
    // waiting for more.
    p.closeWriteChannel();
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

// Two ribs of 100 with a 90 degree turn between them: the plain sum is 200, and the single bend
// makes the developed length shorter.
QByteArray lShape()
{
    ShapeText t(QStringList{u"TT0  0  25 1"_s});
    t.appendRib(100, 0, ShapeRib());
    ShapeRib r;
    r.showAngle = true;
    t.appendRib(100, 90, r);
    return t.toMemo().toUtf8();
}

} // namespace

class TestShapeCli : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void info_data();
    void info();
    void malformed_data();
    void malformed();
    void render_data();
    void render();

private:
    QTemporaryDir m_dir;
    QString m_ini;
    QString m_iniOverride;
    QString m_shape;
};

void TestShapeCli::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_ini = m_dir.filePath(u"none.ini"_s); // missing: the built-in table
    m_iniOverride = m_dir.filePath(u"Bendwright.ini"_s);
    QFile ini(m_iniOverride);
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("12=70\n25=200\n");
    // Closing flushes the text to disk before a child process reads it. The shape file f below is
    // flushed by its destructor when this function returns.
    ini.close();
    m_shape = m_dir.filePath(u"l.txt"_s);
    QFile f(m_shape);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(lShape());
}

void TestShapeCli::info_data()
{
    QTest::addColumn<bool>("override");
    QTest::addColumn<QString>("diameter");
    QTest::addColumn<bool>("stdinput");
    QTest::addColumn<QString>("expected");
    // 198.41 follows from a bend radius of 3.7: 200 + 3.7π/2 - 7.4 = 198.41.
    QTest::newRow("12 mm") << false << u"12"_s << false
                           << u"ribs=2 sum_cm=200 sum_m=2.00 developed=198.41\n"_s;
    QTest::newRow("from standard input")
        << false << u"12"_s << true << u"ribs=2 sum_cm=200 sum_m=2.00 developed=198.41\n"_s;
    // key 12 = 70: r = (35 + 12) × 0.1 = 4.7; 200 + 4.7π/2 - 9.4 = 197.98
    QTest::newRow("12 mm, settings override")
        << true << u"12"_s << false << u"ribs=2 sum_cm=200 sum_m=2.00 developed=197.98\n"_s;
}

void TestShapeCli::info()
{
    QFETCH(bool, override);
    QFETCH(QString, diameter);
    QFETCH(bool, stdinput);
    QStringList args{u"--config"_s, override ? m_iniOverride : m_ini, u"shape"_s, u"info"_s, u"--diameter"_s,
                     diameter};
    // With no file argument the program takes the shape from standard input.
    if (!stdinput)
        args << m_shape;
    const Run r = cli(args, stdinput ? lShape() : QByteArray());
    // Compared before the exit code, so a failing run shows its own message in the test log.
    QCOMPARE(r.err, QString());
    QCOMPARE(r.code, 0);
    QTEST(r.out, "expected");
}

void TestShapeCli::malformed_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    const QByteArray bad = "TT0  0  25 1\r\nF180TTabc 110 T0  0  F0  0  T0  0  FT0  0  FT0  0  \r\n";
    // Exit code 1 goes with a fault in the shape text, 2 with a fault in the command line.
    QTest::newRow("empty input") << QStringList{u"info"_s} << QByteArray() << 1 << u"no header"_s;
    QTest::newRow("letters in a length") << QStringList{u"info"_s} << bad << 1 << u"line 2 is not a rib"_s;
    // Positions 9 and 10 are blank here, where lShape has 25.
    QTest::newRow("empty zoom") << QStringList{u"render"_s, u"x.png"_s} << QByteArray("TT0   0   0\n") << 1
                                << u"zoom"_s;
    QTest::newRow("diameter not a number")
        << QStringList{u"info"_s, u"--diameter"_s, u"12;rm"_s} << lShape() << 2 << u"--diameter"_s;
    QTest::newRow("unknown mode") << QStringList{u"render"_s, u"--mode"_s, u"4"_s, u"x.png"_s} << lShape()
                                  << 2 << u"--mode"_s;
    QTest::newRow("wrong output type")
        << QStringList{u"render"_s, u"x.bmp"_s} << lShape() << 2 << u".png or .pdf"_s;
    QTest::newRow("no subcommand") << QStringList() << QByteArray() << 2 << u"Usage"_s;
}

void TestShapeCli::malformed()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, input);
    // Prepending builds the front of the command backwards: the result is --config, the settings
    // path, shape, then the row's own arguments.
    args.prepend(u"shape"_s);
    args.prepend(m_ini);
    args.prepend(u"--config"_s);
    const Run r = cli(args, input);
    QTEST(r.code, "code");
    QFETCH(QString, message);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    QCOMPARE(r.out, QString());
}

void TestShapeCli::render_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::newRow("editor png") << u"0"_s << u"s0.png"_s << QSize(283 * 2, 114 * 2);
    QTest::newRow("ticket png") << u"2"_s << u"s2.png"_s << QSize(283 * 2, 123 * 2);
    QTest::newRow("order item png") << u"1"_s << u"s1.png"_s << QSize(188 * 2, 82 * 2);
    // An invalid QSize marks the row that has no pixel size to compare.
    QTest::newRow("order sheet pdf") << u"3"_s << u"s3.pdf"_s << QSize();
}

void TestShapeCli::render()
{
    QFETCH(QString, mode);
    QFETCH(QString, file);
    QFETCH(QSize, size);
    const QString out = m_dir.filePath(file);
    const Run r = cli({u"--config"_s, m_ini, u"shape"_s, u"render"_s, u"--mode"_s, mode, u"--diameter"_s,
                       u"12"_s, u"--scale"_s, u"2"_s, out, m_shape});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.code, 0);
    QVERIFY(r.out.contains(u"developed=198.41"_s));
    if (size.isValid()) {
        const QImage image(out);
        // An image that failed to load has size 0 × 0, so this also catches a missing or
        // unreadable file.
        QCOMPARE(image.size(), size);
        // Something was drawn: dark pixels on the white ground.
        int dark = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                dark += qGray(image.pixel(x, y)) < 100;
        }
        QVERIFY(dark > 200);
    } else {
        QFile f(out);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // A PDF file starts with this signature.
        QVERIFY(f.read(5) == "%PDF-");
    }
}

QTEST_GUILESS_MAIN(TestShapeCli)
#include "test_shape_cli.moc"
