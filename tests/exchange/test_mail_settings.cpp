// The mail account in the info row, on both engines: the password stored in its numbers form and read
// back, the sending method written as exactly 1 or 0 (and any value above 0 read as own sending), and the
// checks before a save.
#include "TestDatabases.h"

#include "base/SharedRoutines.h"
#include "db/Query.h"
#include "db/SchemaSetup.h"
#include "exchange/MailSettings.h"

#include <QTest>

using namespace Qt::StringLiterals;
using exchange::MailSettings;
using exchange::MailSettingsStore;

namespace {

// A complete account that passes the checks, so problems() can spoil one field at a time. The
// password mixes Hebrew, an apostrophe, a comma, a double quote and the euro sign: Windows-1255
// holds them all, but careless SQL quoting or a Latin-only encoding would lose some. The
// signature's CRLF must survive the round trip too.
MailSettings account()
{
    MailSettings s;
    s.from = u"office@drusk.example"_s;
    s.host = u"smtp.drusk.example"_s;
    s.port = u"587"_s;
    s.login = u"office"_s;
    s.password = u"סיסמה 'x,1\"€"_s;
    s.sign = u"בברכה,\r\nדרוסק"_s;
    s.ownSmtp = true;
    return s;
}

} // namespace

// The rows of initTestCase_data() are global, so Qt Test repeats the test slots for each engine
// row, problems() included, though that one opens no database.
class TestMailSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase_data() { testing::addEngineRows(); }
    void roundTrip();
    void methodAboveZeroIsOwnSending();
    void problems_data();
    void problems();
};

void TestMailSettings::roundTrip()
{
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    const MailSettings s = account();
    QVERIFY(MailSettingsStore::save(*db, s));
    const QString stored = db::Query::scalar(*db, u"SELECT MLPass FROM info"_s).toString();
    // Looks at the raw column, since load() decodes the password and would hide one stored in
    // readable form.
    QVERIFY(!stored.contains(u"סיסמה"_s));
    QCOMPARE(stored, base::EncodeNumberText(s.password));
    QCOMPARE(MailSettingsStore::load(*db), s);

    // A second save over the same row: the 1 left by the first must become 0, not merely stay
    // unset.
    MailSettings desktop = s;
    desktop.ownSmtp = false;
    MailSettingsStore::save(*db, desktop);
    QCOMPARE(db::Query::scalar(*db, u"SELECT ShklDlr FROM info"_s).toDouble(), 0.0);
    QCOMPARE(MailSettingsStore::load(*db).ownSmtp, false);
}

void TestMailSettings::methodAboveZeroIsOwnSending()
{
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    // Set by SQL because save() writes just 1 or 0. A reader that cuts 0.5 to an integer would get
    // 0 and choose the other method.
    db::Query::run(*db, u"UPDATE info SET ShklDlr = :v"_s, {{u"v"_s, 0.5}});
    QVERIFY(MailSettingsStore::load(*db).ownSmtp);
    MailSettingsStore::save(*db, MailSettingsStore::load(*db));
    QCOMPARE(db::Query::scalar(*db, u"SELECT ShklDlr FROM info"_s).toDouble(), 1.0);
}

void TestMailSettings::problems_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("missing");
    QTest::addColumn<QString>("text");
    using M = MailSettingsStore::Missing;
    QTest::newRow("complete") << QString() << QString() << int(M::None) << QString();
    QTest::newRow("no sender") << u"from"_s << u"  "_s << int(M::From) << u"Error , No Data"_s;
    QTest::newRow("no server") << u"host"_s << QString() << int(M::Host) << u"Error , No Data"_s;
    QTest::newRow("no login") << u"login"_s << QString() << int(M::Login) << u"Error , No Data"_s;
    QTest::newRow("no port") << u"port"_s << u" "_s << int(M::Port) << u"Error , No Data"_s;
    QTest::newRow("spaces as password")
        << u"password"_s << u"   "_s << int(M::Password) << u"Error , No Data"_s;
    // From here on no field is blank, so firstMissing() answers None and the objection has to come
    // from problem(). 40000 would fit in 16 bits, yet the accepted range ends below it.
    QTest::newRow("port not a number") << u"port"_s << u"58x"_s << int(M::None) << u"port"_s;
    QTest::newRow("port too large") << u"port"_s << u"40000"_s << int(M::None) << u"port"_s;
    // EncodeNumberText would store these as "?".
    QTest::newRow("password outside the code page")
        << u"password"_s << u"пароль"_s << int(M::None) << u"Windows-1255"_s;
}

void TestMailSettings::problems()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(int, missing);
    QFETCH(QString, text);
    MailSettings s = account();
    if (field == u"from")
        s.from = value;
    else if (field == u"host")
        s.host = value;
    else if (field == u"login")
        s.login = value;
    else if (field == u"port")
        s.port = value;
    else if (field == u"password")
        s.password = value;
    QCOMPARE(int(MailSettingsStore::firstMissing(s)), missing);
    const QString problem = MailSettingsStore::problem(s);
    // An empty text expects no problem at all. It needs its own branch because contains() is true
    // for an empty string and would let any message pass.
    QVERIFY2(text.isEmpty() ? problem.isEmpty() : problem.contains(text), qPrintable(problem));
}

QTEST_GUILESS_MAIN(TestMailSettings)
#include "test_mail_settings.moc"
