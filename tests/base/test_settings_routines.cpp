// The settings file and the small shared routines.
#include "base/ProgramValues.h"
#include "base/Settings.h"
#include "base/SharedRoutines.h"
#include "base/SingleInstance.h"
#include "db/ConnectionOptions.h"
#include "db/SettingsConnection.h"

#include <QDir>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestSettingsRoutines : public QObject
{
    Q_OBJECT

private slots:
    void settingsTolerateBadLines();
    void settingsMissingFile();
    void settingsConnection();
    void padField_data();
    void padField();
    void charAt();
    void memoLines_data();
    void memoLines();
    void numberTextRoundTrip_data();
    void numberTextRoundTrip();
    void numberTextForm();
    void programVersion();
    void localFolders();
    void singleInstanceSurvivesCrash();
    void singleInstanceIsPerUser();
};

void TestSettingsRoutines::settingsTolerateBadLines()
{
    const auto s = base::Settings::fromText(u"; comment\n\n  CompanyName = Steel & Sons  \r\n"
                                            "garbage line without equals\n=no name\n# another\n"
                                            "25=160\nDatabasePassword=a=b;c\n[Section]\n25=170\n"_s,
                                            u"/opt/bw/Bendwright.ini"_s);
    QCOMPARE(s.companyName(), u"Steel & Sons"_s);
    QCOMPARE(s.value(u"companyname"_s), u"Steel & Sons"_s); // names ignore case
    QCOMPARE(s.databasePassword(), u"a=b;c"_s);             // only the first '=' splits
    QCOMPARE(s.value(u"25"_s), u"170"_s);                   // the later line wins
    QCOMPARE(s.value(u"Missing"_s), QString());
    QVERIFY(!s.contains(u"Missing"_s));
    QCOMPARE(s.baseDir(), u"/opt/bw"_s);
}

void TestSettingsRoutines::settingsMissingFile()
{
    QTemporaryDir dir;
    const auto s = base::Settings::load(dir.filePath(u"none.ini"_s));
    QVERIFY(!s.fileExists());
    QCOMPARE(s.companyName(), QString());
    // The database defaults to Data/Data.ndb beside the settings file.
    QCOMPARE(db::connectionOptions(s).filePath, QDir(dir.path()).filePath(u"Data/Data.ndb"_s));
    QCOMPARE(db::archiveConnectionOptions(s).filePath, QDir(dir.path()).filePath(u"Data/ArchData.ndb"_s));
}

void TestSettingsRoutines::settingsConnection()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Bendwright.ini"_s);
    base::Settings::write(path, {{u"DatabaseEngine"_s, u"postgresql"_s},
                                 {u"PgHost"_s, u"db.local"_s},
                                 {u"PgPort"_s, u"6543"_s},
                                 {u"PgDatabase"_s, u"shop"_s},
                                 {u"PgUser"_s, u"office"_s},
                                 {u"PgPassword"_s, u"p w"_s},
                                 {u"PgSchema"_s, u"north"_s}});
    QCOMPARE(QFile::permissions(path) & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
    const auto s = base::Settings::load(path);
    const auto o = db::connectionOptions(s);
    QCOMPARE(o.engine, db::Engine::Postgres);
    QCOMPARE(o.host, u"db.local"_s);
    QCOMPARE(o.port, 6543);
    QCOMPARE(o.database, u"shop"_s);
    QCOMPARE(o.user, u"office"_s);
    QCOMPARE(o.password, u"p w"_s);
    QCOMPARE(o.schema, u"north"_s);
    QCOMPARE(db::archiveConnectionOptions(s).schema, u"north_arch"_s);
    QVERIFY(!o.describe().contains(u"p w"_s));

    const auto url =
        db::ConnectionOptions::fromPostgresUrl(u"postgresql://u%40x:p%3Aw@127.0.0.1:54329/db?schema=s1"_s);
    QCOMPARE(url.user, u"u@x"_s);
    QCOMPARE(url.password, u"p:w"_s);
    QCOMPARE(url.port, 54329);
    QCOMPARE(url.database, u"db"_s);
    QCOMPARE(url.schema, u"s1"_s);
}

void TestSettingsRoutines::padField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("expected");
    QTest::newRow("pad") << u"abc"_s << 6 << u"abc   "_s;
    QTest::newRow("exact") << u"abcdef"_s << 6 << u"abcdef"_s;
    QTest::newRow("cut") << u"abcdefgh"_s << 6 << u"abcdef"_s;
    QTest::newRow("empty") << QString() << 3 << u"   "_s;
    QTest::newRow("hebrew cut") << u"אתר הבנייה הגדול בצפון"_s << 20 << u"אתר הבנייה הגדול בצפ"_s;
    QTest::newRow("zero width") << u"abc"_s << 0 << QString();
}

void TestSettingsRoutines::padField()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QString, expected);
    QCOMPARE(base::PadField(text, width), expected);
    QCOMPARE(base::PadField(text, width).size(), qMax(0, width));
}

void TestSettingsRoutines::charAt()
{
    QString rights = u"2102"_s;
    QCOMPARE(base::CharAt(rights, 1), u'2');
    QCOMPARE(base::CharAt(rights, 4), u'2');
    const QString shared = rights;
    base::CharAt(rights, 2) = u'0';
    QCOMPARE(rights, u"2002"_s);
    QCOMPARE(shared, u"2102"_s); // the write did not reach another copy
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, base::CharAt(rights, 0));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, base::CharAt(rights, 5));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, base::CharAt(QString(), 1));
}

void TestSettingsRoutines::memoLines_data()
{
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("crlf") << u"a\r\nb\r\nc"_s << QStringList{u"a"_s, u"b"_s, u"c"_s};
    QTest::newRow("lone lf") << u"a\nb"_s << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("mixed") << u"a\r\nb\nc"_s << QStringList{u"a"_s, u"b"_s, u"c"_s};
    QTest::newRow("trailing break") << u"a\r\n"_s << QStringList{u"a"_s};
    QTest::newRow("inner empty line") << u"a\r\n\r\nb"_s << QStringList{u"a"_s, QString(), u"b"_s};
    QTest::newRow("empty") << QString() << QStringList{};
    QTest::newRow("trailing spaces kept")
        << u"TT0  0  50 0\r\nF180  "_s << QStringList{u"TT0  0  50 0"_s, u"F180  "_s};
}

void TestSettingsRoutines::memoLines()
{
    QFETCH(QString, memo);
    QFETCH(QStringList, lines);
    QCOMPARE(base::LoadLinesFromMemo(memo), lines);
    const QString saved = base::SaveLinesToMemo(lines);
    QVERIFY(!saved.contains(QRegularExpression(u"[^\\r]\\n"_s)));
    QCOMPARE(base::LoadLinesFromMemo(saved), lines);
}

void TestSettingsRoutines::numberTextRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("one") << u"x"_s;
    QTest::newRow("latin") << u"P@ssw0rd!"_s;
    QTest::newRow("hebrew") << u"סיסמה₪×÷"_s;
    QRandomGenerator rng(1255);
    const QString alphabet = u"abcXYZ019 !@#,;אבגדהוזחטיכלמנסעפצקרשתךםןףץ€’“”–"_s;
    for (int len : {2, 3, 63, 64, 255, 400}) {
        QString s;
        for (int i = 0; i < len; ++i)
            s += alphabet.at(int(rng.bounded(quint32(alphabet.size()))));
        QTest::addRow("random %d", len) << s;
    }
}

void TestSettingsRoutines::numberTextRoundTrip()
{
    QFETCH(QString, text);
    QVERIFY(base::CanEncodeNumberText(text));
    const QString encoded = base::EncodeNumberText(text);
    QCOMPARE(base::DecodeNumberText(encoded), text);
    if (text.isEmpty())
        QCOMPARE(encoded, QString());
    else
        QCOMPARE(encoded.count(u','), text.size() - 1);
}

void TestSettingsRoutines::numberTextForm()
{
    // Digits and commas only, no spaces; a repeated character gives different numbers.
    const QString e = base::EncodeNumberText(u"aaaa"_s);
    QVERIFY(QRegularExpression(u"^\\d+(,\\d+)*$"_s).match(e).hasMatch());
    const QStringList parts = e.split(u',');
    QCOMPARE(QSet<QString>(parts.begin(), parts.end()).size(), 4);
    // Characters the Hebrew code page lacks cannot be kept.
    QVERIFY(!base::CanEncodeNumberText(u"كلمة"_s));
    QVERIFY(base::CanEncodeNumberText(u"מילה word"_s));
}

void TestSettingsRoutines::programVersion()
{
    QCOMPARE(base::ProgramVersion, 2025);
    QCOMPARE(base::programVersionText(), u"2.025"_s);
    QCOMPARE(base::programBuild(), 2);
}

void TestSettingsRoutines::localFolders()
{
    QTemporaryDir tmp;
    qputenv("TMPDIR", QFile::encodeName(tmp.path() + u'/'));
    const QString path = base::LocalTempDir();
    QVERIFY(path.endsWith(u"BendwrightLocal"_s));
    QVERIFY(QDir(path).exists());
    QCOMPARE(base::LocalTempDir(), path); // a second call finds it
    QVERIFY(QDir(base::LocalAppDataDir()).exists());
}

void TestSettingsRoutines::singleInstanceSurvivesCrash()
{
    const QString name = u"bw-test-"_s + QString::number(QCoreApplication::applicationPid());
    {
        base::SingleInstance first(name);
        QVERIFY(!first.isAlreadyRunning());
        base::SingleInstance second(name);
        QVERIFY(second.isAlreadyRunning());
    }
    // A copy that died without cleaning up: its lock names a process that is gone.
    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments({u"-holdlock"_s, name});
    child.start();
    QVERIFY(child.waitForReadyRead(10000));
    {
        base::SingleInstance whileAlive(name);
        QVERIFY(whileAlive.isAlreadyRunning());
    }
    child.kill();
    child.waitForFinished();
    base::SingleInstance afterCrash(name);
    QVERIFY(!afterCrash.isAlreadyRunning());
}

// The temporary folder is shared by every user: a lock there under the plain name (an older copy's,
// left by root, which no one else may take over) does not stop this user's copy; a second copy of
// this user is still refused.
void TestSettingsRoutines::singleInstanceIsPerUser()
{
    const QString name = u"bw-test-user-"_s + QString::number(QCoreApplication::applicationPid());
    QLockFile other(QDir::temp().filePath(name + u".lock"_s));
    QVERIFY(other.tryLock(0));
    base::SingleInstance mine(name);
    QVERIFY(!mine.isAlreadyRunning());
    base::SingleInstance again(name);
    QVERIFY(again.isAlreadyRunning());
}

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], "-holdlock") == 0) {
        QCoreApplication app(argc, argv);
        base::SingleInstance hold(QString::fromLocal8Bit(argv[2]));
        printf("%s\n", hold.isAlreadyRunning() ? "busy" : "held");
        fflush(stdout);
        for (;;)
            QThread::sleep(1);
    }
    QCoreApplication app(argc, argv);
    TestSettingsRoutines t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_settings_routines.moc"
