#include "TestClock.h"
#include "TestDatabases.h"
#include "app/DailyBackup.h"
#include "app/LanguageChoice.h"
#include "base/UserRights.h"
#include "db/Database.h"
#include "db/Query.h"
#include "db/SqlCipherDatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>

using namespace Qt::StringLiterals;
using app::Language;

// Lets the test tables carry Language as a column type, since QTest stores and fetches cells by
// their meta type.
Q_DECLARE_METATYPE(app::Language)

class TestShellLogic final : public QObject
{
    Q_OBJECT
    // Whatever day and hour the test runs at, the program sees the same moment.
    testing::FixedClock m_clock;

private Q_SLOTS:
    void storedLanguage_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<Language>("expected");
        QTest::newRow("1") << u"1"_s << Language::Hebrew;
        QTest::newRow("2") << u"2"_s << Language::Arabic;
        QTest::newRow("3") << u"3"_s << Language::English;
        // Blanks around the code are ignored. Anything that is not 1, 2 or 3 after that falls back
        // to English, so a damaged setting still gives a usable language.
        QTest::newRow("spaces") << u" 2 "_s << Language::Arabic;
        QTest::newRow("other number") << u"7"_s << Language::English;
        QTest::newRow("text") << u"Hebrew"_s << Language::English;
        QTest::newRow("empty") << QString() << Language::English;
    }
    void storedLanguage()
    {
        QFETCH(QString, stored);
        QFETCH(Language, expected);
        QCOMPARE(app::LanguageChoice::fromInterfaceLang(stored), expected);
    }

    void systemLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<Language>("expected");
        QTest::newRow("he_IL") << u"he_IL"_s << Language::Hebrew;
        QTest::newRow("ar_SA") << u"ar_SA"_s << Language::Arabic;
        // Any Arabic locale is Arabic, not only Saudi Arabia's.
        QTest::newRow("ar_AE") << u"ar_AE"_s << Language::Arabic;
        QTest::newRow("ar_EG") << u"ar_EG"_s << Language::Arabic;
        QTest::newRow("ar_JO") << u"ar_JO"_s << Language::Arabic;
        QTest::newRow("ar") << u"ar"_s << Language::Arabic;
        QTest::newRow("he") << u"he"_s << Language::Hebrew;
        QTest::newRow("en_US") << u"en_US"_s << Language::English;
        QTest::newRow("C") << u"C"_s << Language::English;
        QTest::newRow("de_DE") << u"de_DE"_s << Language::English;
    }
    void systemLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(Language, expected);
        QCOMPARE(app::LanguageChoice::fromSystemLocale(QLocale(locale)), expected);
    }

    void startRefusal_data()
    {
        QTest::addColumn<Language>("stored");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("message");
        QTest::newRow("English anywhere") << Language::English << u"he_IL"_s << QString();
        QTest::newRow("Hebrew on he_IL") << Language::Hebrew << u"he_IL"_s << QString();
        QTest::newRow("Arabic on ar_SA") << Language::Arabic << u"ar_SA"_s << QString();
        QTest::newRow("Arabic on ar_AE") << Language::Arabic << u"ar_AE"_s << QString();
        QTest::newRow("Arabic on ar_EG") << Language::Arabic << u"ar_EG"_s << QString();
        // %1 stands four times in the text and %3 is an example locale for the stored language.
        // The multi-argument arg() fills all of them in one pass, so an inserted value is not
        // itself searched for place markers.
        const QString text =
            u"Bendwright cannot start: this database works in %1, but the system's locale is %2, "
            "which is not a %1 locale.\nStart the program under a %1 locale, for example "
            "with LANG=%3 (any %1 locale will do)."_s;
        QTest::newRow("Hebrew on en_US")
            << Language::Hebrew << u"en_US"_s << text.arg(u"Hebrew"_s, u"en_US"_s, u"he_IL.UTF-8"_s);
        QTest::newRow("Hebrew on C") << Language::Hebrew << u"C"_s
                                     << text.arg(u"Hebrew"_s, u"C"_s, u"he_IL.UTF-8"_s);
        QTest::newRow("Arabic on he_IL")
            << Language::Arabic << u"he_IL"_s << text.arg(u"Arabic"_s, u"he_IL"_s, u"ar_SA.UTF-8"_s);
        // Both languages run right to left, yet an Arabic locale does not do for Hebrew: the
        // language itself has to match, not the direction.
        QTest::newRow("Hebrew on ar_AE")
            << Language::Hebrew << u"ar_AE"_s << text.arg(u"Hebrew"_s, u"ar_AE"_s, u"he_IL.UTF-8"_s);
    }
    void startRefusal()
    {
        QFETCH(Language, stored);
        QFETCH(QString, system);
        QFETCH(QString, message);
        const QLocale locale(system);
        // The two calls must agree: an empty message means the start is allowed, and a refused
        // start has a text to show.
        QCOMPARE(app::LanguageChoice::mayStart(stored, locale), message.isEmpty());
        QCOMPARE(app::LanguageChoice::refusal(stored, locale), message);
    }

    void rights_data()
    {
        QTest::addColumn<QString>("auth");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("expected"); // right, opens, read-only, can edit
        // Read "2101" as right '2', opens 1, read-only 0, can edit 1. A '1' in the string gives
        // "1110": it opens, but for reading.
        QTest::newRow("edit") << u"2"_s << 1 << u"2101"_s;
        QTest::newRow("view") << u"21"_s << 2 << u"1110"_s;
        QTest::newRow("block") << u"220"_s << 3 << u"0000"_s;
        // What is not a plain '1' or '2' counts as blocked: a position past the end (6 in a string
        // of 4), a blank, and position 0, since positions count from 1.
        QTest::newRow("beyond a short string") << u"2222"_s << 6 << u"0000"_s;
        QTest::newRow("space") << u"2 "_s << 2 << u"0000"_s;
        QTest::newRow("position 0") << u"222"_s << 0 << u"0000"_s;
        QTest::newRow("area 11") << (QString(10, u'2') + u'1') << 11 << u"1110"_s;
    }
    void rights()
    {
        QFETCH(QString, auth);
        QFETCH(int, position);
        QFETCH(QString, expected);
        const QString got = base::UserRights::right(auth, position) +
                            QString::number(base::UserRights::opens(auth, position)) +
                            QString::number(base::UserRights::isReadOnly(auth, position)) +
                            QString::number(base::UserRights::canEdit(auth, position));
        QCOMPARE(got, expected);
    }

    void writingRights_data()
    {
        QTest::addColumn<QString>("auth");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("expected");
        QTest::newRow("in place") << QString(30, u'2') << 6 << (u"222221"_s + QString(24, u'2'));
        // A short string is padded to 30 places before it is stored: "22" with position 4 set to
        // '1' becomes "22", a '0' for the skipped position 3, the '1', then 26 zeros. The added
        // areas are therefore blocked, not opened.
        QTest::newRow("short string filled with 0") << u"22"_s << 4 << (u"2201"_s + QString(26, u'0'));
        QTest::newRow("places 12-30 kept") << (QString(11, u'2') + QString(19, u'x')) << 11
                                           << (QString(10, u'2') + u'1' + QString(19, u'x'));
    }
    void writingRights()
    {
        QFETCH(QString, auth);
        QFETCH(int, position);
        QFETCH(QString, expected);
        QCOMPARE(base::UserRights::withRight(auth, position, u'1'), expected);
        QCOMPARE(base::UserRights::fullRights(), QString(30, u'2'));
    }

    void backupWeekday_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("file");
        // The number in the file name runs from Sunday as 1 to Saturday as 7, while
        // QDate::dayOfWeek() starts with Monday as 1 and gives Sunday 7. Seven names are reused
        // week after week, so a folder holds at most the last copy for each weekday.
        QTest::newRow("Sunday") << QDate(2025, 8, 17) << u"Data.bk1"_s;
        QTest::newRow("Monday") << QDate(2025, 8, 18) << u"Data.bk2"_s;
        QTest::newRow("Tuesday") << QDate(2025, 8, 19) << u"Data.bk3"_s;
        QTest::newRow("Friday") << QDate(2025, 8, 15) << u"Data.bk6"_s;
        QTest::newRow("Saturday") << QDate(2025, 8, 16) << u"Data.bk7"_s;
    }
    void backupWeekday()
    {
        QFETCH(QDate, date);
        QFETCH(QString, file);
        QCOMPARE(app::DailyBackup::fileName(date), file);
    }

    // A copy is made when the day's file is missing or older than today; once a day; one retry. The
    // day is injected and the file times are set to match it: nothing here reads the real clock.
    void backupRule_data()
    {
        QTest::addColumn<QDateTime>("at");
        QTest::newRow("a Sunday") << QDateTime(QDate(2025, 8, 17), QTime(9, 30));
        // The leap day and the last minute of the year are here because the test adds 1, 7, 8 and
        // 9 days, which then cross a month or year end.
        QTest::newRow("29/02/2028") << QDateTime(QDate(2028, 2, 29), QTime(12, 0));
        QTest::newRow("31/12 at 23:59") << QDateTime(QDate(2027, 12, 31), QTime(23, 59));
    }
    void backupRule()
    {
        QFETCH(QDateTime, at);
        const QDate day = at.date();
        QTemporaryDir dir;
        const QString folder = dir.filePath(u"BkDB"_s);
        const QString file = QDir(folder).filePath(app::DailyBackup::fileName(day));
        int calls = 0;
        // The writer holds this by reference, so changing it later changes the time stamped on the
        // next copy.
        QDateTime writtenAt = at;
        auto writer = [&](const QString &dest) {
            ++calls;
            QFile f(dest);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("copy");
            // Closed before the time is set, because flushing the written bytes afterwards would
            // put the real time back on the file.
            f.close();
            // As if written at the injected moment.
            QVERIFY(testing::setModified(dest, writtenAt));
        };
        // The first start that day makes the copy; the folder is created.
        QVERIFY(app::DailyBackup::run(folder, day, writer));
        QCOMPARE(calls, 1);
        QVERIFY(QFile::exists(file));
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{app::DailyBackup::fileName(day)});
        // Another start the same day makes none.
        QVERIFY(!app::DailyBackup::run(folder, day, writer));
        QCOMPARE(calls, 1);
        // The next day has its own file; a week on, the same file is due again and replaced.
        QVERIFY(app::DailyBackup::isDue(QDir(folder).filePath(app::DailyBackup::fileName(day.addDays(1))),
                                        day.addDays(1)));
        QVERIFY(!app::DailyBackup::isDue(file, day));
        // Seven days on, the weekday and so the file name are the same, but the file's date is a
        // week old: its mere existence must not stop the new copy.
        QVERIFY(app::DailyBackup::isDue(file, day.addDays(7)));
        writtenAt = at.addDays(7);
        QVERIFY(app::DailyBackup::run(folder, day.addDays(7), writer));
        QCOMPARE(calls, 2);
        QVERIFY(!app::DailyBackup::isDue(file, day.addDays(7)));

        // A failing copy is tried once more, then given up silently.
        int failures = 0;
        auto failing = [&](const QString &) {
            ++failures;
            throw std::runtime_error("disk full");
        };
        // Day 8 shares its weekday with day 1, for which no file was written, so a copy is due.
        // Two calls and a false result show one retry and that the exception does not leave run().
        QVERIFY(!app::DailyBackup::run(folder, day.addDays(8), failing));
        QCOMPARE(failures, 2);
        int flaky = 0;
        auto secondTime = [&](const QString &dest) {
            if (++flaky == 1)
                throw std::runtime_error("busy");
            writer(dest);
        };
        // The first attempt throws and the second writes the file, so run() reports success after
        // exactly two calls.
        QVERIFY(app::DailyBackup::run(folder, day.addDays(9), secondTime));
        QCOMPARE(flaky, 2);
    }

    // The copy taken while another connection keeps writing is a sound, keyed database.
    void backupWhileAnotherConnectionWrites()
    {
        testing::ScratchDatabase scratch(db::Engine::SqlCipher);
        BW_REQUIRE_DB(scratch);
        auto main = scratch.open();
        main->execScript(u"CREATE TABLE t (id INTEGER PRIMARY KEY, payload TEXT)"_s);
        {
            // Enough pages that the copy takes several steps.
            db::Query ins(*main, u"INSERT INTO t (payload) VALUES (:p)"_s);
            // 3000 rows of 2000 characters make about 6 MB. One transaction around them spares a
            // commit for each row.
            const QString big(2000, u'x');
            main->execScript(u"BEGIN"_s);
            for (int i = 0; i < 3000; ++i)
                ins.bind(u"p"_s, big).exec();
            main->execScript(u"COMMIT"_s);
        }
        std::atomic<bool> stop{false};
        std::atomic<int> written{0};
        QString writerError;
        db::ConnectionOptions o = scratch.options();
        // The thread opens a connection of its own and commits row by row, so its writes compete
        // with the copy. Exceptions are caught inside, because one that left the thread's function
        // would end the process.
        QThread *writer = QThread::create([&] {
            try {
                auto second = db::Database::open(o);
                db::Query ins(*second, u"INSERT INTO t (payload) VALUES (:p)"_s);
                while (!stop) {
                    ins.bind(u"p"_s, u"concurrent"_s).exec();
                    ++written;
                }
            } catch (const std::exception &e) {
                writerError = QString::fromLocal8Bit(e.what());
            }
        });
        writer->start();
        // Waits until writing is truly under way. The isRunning() test ends the loop if the writer
        // failed early, which would otherwise wait forever for 20 rows.
        while (written < 20 && writer->isRunning())
            QThread::msleep(5);
        QTemporaryDir dir;
        const QString folder = dir.filePath(u"BkDB"_s);
        const QDate today = base::Clock::today();
        const bool made = app::DailyBackup::run(*main, folder, today);
        // The writer is stopped and joined before the first check: a failed QVERIFY returns at
        // once and would leave the thread using locals that are gone. Joining also makes
        // writerError, a plain string, readable here.
        stop = true;
        writer->wait();
        delete writer;
        QVERIFY2(writerError.isEmpty(), qPrintable(writerError));
        QVERIFY(made);
        QVERIFY(written > 20);

        const QString copy = QDir(folder).filePath(app::DailyBackup::fileName(today));
        db::SqlCipherDatabase::verifyEncryptedFile(copy, o.password);
        db::ConnectionOptions c = o;
        c.filePath = copy;
        c.create = false;
        auto copied = db::Database::open(c);
        QCOMPARE(copied->integrityCheck(false), u"ok"_s);
        const qint64 rows = db::Query::scalar(*copied, u"SELECT COUNT(*) FROM t"_s).toLongLong();
        // How many of the concurrent rows reached the copy depends on timing, so the count has a
        // lower bound only: the 3000 committed beforehand.
        QVERIFY(rows >= 3000);
        QVERIFY(!db::SqlCipherDatabase::hasPlainSqliteHeader(copy));
    }

    void backupSkipsPostgres()
    {
        testing::ScratchDatabase scratch(db::Engine::Postgres);
        BW_REQUIRE_DB(scratch);
        auto server = scratch.open();
        QTemporaryDir dir;
        // On a server database run() returns false and leaves the disk alone, not even creating
        // the folder.
        QVERIFY(!app::DailyBackup::run(*server, dir.filePath(u"BkDB"_s), base::Clock::today()));
        QVERIFY(!QDir(dir.filePath(u"BkDB"_s)).exists());
    }
};

QTEST_GUILESS_MAIN(TestShellLogic)
#include "test_shell_logic.moc"
