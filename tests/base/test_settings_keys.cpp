// The table of settings keys: every key reads its default from an empty file and keeps a value written
// to a real file under its stored name; each typed reader takes its values from its own keys.
#include "base/Settings.h"
#include "base/SettingsKeys.h"
#include "cutting/CuttingPlan.h"
#include "db/SettingsConnection.h"
#include "exchange/ExchangeSettings.h"
#include "orders/ItemEntrySettings.h"
#include "orders/OrderLineEditor.h"
#include "printing/TicketSettings.h"
#include "shapes/MandrelDiameters.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QString readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

class TestSettingsKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void namesAreDistinct();
    void emptyFileGivesDefaults_data() { keyRows(); }
    void emptyFileGivesDefaults();
    void valueRoundTrips_data() { keyRows(); }
    void valueRoundTrips();
    void mandrelKeys();
    void newSettingsUseTheTable();
    void readersOnEmptyFile();
    void readersTakeTheirKeys();

private:
    void keyRows();
    QString freshPath(const QString &name);

    QTemporaryDir m_dir;
    QTemporaryDir m_userStore;
    int m_files = 0;
};

void TestSettingsKeys::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(m_userStore.isValid());
    // The user's own store stays untouched: this run keeps its values in a folder of its own.
    for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, m_userStore.path());
}

void TestSettingsKeys::keyRows()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(base::setting::All.size()); ++i)
        QTest::newRow(base::setting::All[i].nameText().toUtf8().constData()) << i;
}

QString TestSettingsKeys::freshPath(const QString &name)
{
    return QDir(m_dir.path()).filePath(u"%1-%2.ini"_s.arg(++m_files).arg(name));
}

void TestSettingsKeys::namesAreDistinct()
{
    QSet<QString> seen;
    for (const auto &key : base::setting::All) {
        QVERIFY2(!key.name.isEmpty(), "a key without a name");
        QVERIFY2(!seen.contains(key.nameText().toLower()), qPrintable(key.nameText()));
        seen.insert(key.nameText().toLower());
    }
    // The numbered mandrel keys are not names of the table.
    for (int d = base::setting::MandrelFirst; d <= base::setting::MandrelLast; ++d)
        QVERIFY(!seen.contains(base::setting::mandrelKey(d)));
}

void TestSettingsKeys::emptyFileGivesDefaults()
{
    QFETCH(int, index);
    const base::SettingKey &key = base::setting::All[index];
    if (key.store == base::SettingStore::User) {
        QCOMPARE(base::Settings::userValue(key).toString(), key.defaultText());
        return;
    }
    const QString path = freshPath(key.nameText());
    base::Settings::write(path, {});
    const auto s = base::Settings::load(path);
    QVERIFY(s.fileExists());
    QCOMPARE(s.value(key), key.defaultText());
    // A key given with an empty value reads as missing.
    base::Settings::write(path, {{key.nameText(), QString()}});
    QCOMPARE(base::Settings::load(path).value(key), key.defaultText());
}

void TestSettingsKeys::valueRoundTrips()
{
    QFETCH(int, index);
    const base::SettingKey &key = base::setting::All[index];
    const QString value = u"7 = seven"_s;
    if (key.store == base::SettingStore::User) {
        QVERIFY(base::Settings::setUserValue(key, value));
        QCOMPARE(base::Settings::userValue(key).toString(), value);
        QSettings store(base::UserStoreOrganisation.toString(), base::UserStoreApplication.toString());
        QCOMPARE(store.value(key.nameText()).toString(), value);
        return;
    }
    const QString path = freshPath(key.nameText());
    base::Settings::write(path, {{key.nameText(), value}});
    // Stored under the name existing installations use.
    QCOMPARE(readAll(path), key.nameText() + u'=' + value + u'\n');
    QCOMPARE(base::Settings::load(path).value(key), value);
    // Names ignore case.
    base::Settings::write(path, {{key.nameText().toUpper(), value}});
    QCOMPARE(base::Settings::load(path).value(key), value);
}

void TestSettingsKeys::mandrelKeys()
{
    const QString path = freshPath(u"mandrels"_s);
    base::Settings::write(path, {{base::setting::mandrelKey(base::setting::MandrelFirst), u"11"_s},
                                 {base::setting::mandrelKey(12), u"48"_s},
                                 {base::setting::mandrelKey(base::setting::MandrelLast), u"400"_s},
                                 {base::setting::mandrelKey(base::setting::MandrelFirst - 1), u"99"_s}});
    const auto m = shapes::MandrelDiameters::fromSettings(base::Settings::load(path));
    const shapes::MandrelDiameters builtIn;
    QCOMPARE(m.at(base::setting::MandrelFirst), 11.0);
    QCOMPARE(m.at(12), 48.0);
    QCOMPARE(m.at(base::setting::MandrelLast), 400.0);
    // Below the first numbered key nothing is read.
    QCOMPARE(m.at(base::setting::MandrelFirst - 1), builtIn.at(base::setting::MandrelFirst - 1));
    QCOMPARE(m.at(20), builtIn.at(20));
}

void TestSettingsKeys::newSettingsUseTheTable()
{
    const QString path = freshPath(u"new"_s);
    const auto s = base::Settings::writeNew(path, u"North Steel"_s);
    const QStringList lines = readAll(path).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0], u"CompanyName=North Steel"_s);
    QCOMPARE(lines[1], u"DatabaseEngine=sqlcipher"_s);
    QCOMPARE(lines[2], u"DatabaseFile=Data/Data.ndb"_s);
    QVERIFY(lines[3].startsWith(u"DatabasePassword="_s));
    QCOMPARE(s.databasePassword().size(), 11);
    QCOMPARE(s.companyName(), u"North Steel"_s);
}

void TestSettingsKeys::readersOnEmptyFile()
{
    const QString path = freshPath(u"empty"_s);
    base::Settings::write(path, {});
    const auto s = base::Settings::load(path);

    const auto o = db::connectionOptions(s);
    QCOMPARE(o.engine, db::Engine::SqlCipher);
    QCOMPARE(o.filePath, QDir(m_dir.path()).filePath(u"Data/Data.ndb"_s));
    QCOMPARE(o.password, QString());

    const auto maker = base::MakerInfo::fromSettings(s);
    QCOMPARE(maker.webSite, QString());
    QCOMPARE(maker.supportPage, QString());
    QCOMPARE(maker.remoteAssistProgram, QString());

    const auto mail = exchange::MailSetup::fromSettings(s);
    QCOMPARE(mail.caFile, QString());
    QCOMPARE(mail.webAddress, QString());
    QCOMPARE(exchange::TransferKey::fromSettings(s).forEngine(db::Engine::SqlCipher), QString());

    const auto entry = orders::ItemEntrySettings::fromSettings(s);
    QVERIFY(!entry.lengthFromShape);
    QCOMPARE(entry.maxBarLength, orders::OrderLineEditor::DefaultMaxBarLength);

    const auto t = printing::TicketSettings::fromSettings(s);
    QCOMPARE(t.steelGrade, u"B500B"_s);
    QCOMPARE(t.paperChoices(), QList<printing::TicketPaper>{printing::TicketPaper::A4});
    QCOMPARE(t.initialPaper(), printing::TicketPaper::A4);
    QCOMPARE(t.nonCuttingLengths(), QList<double>{12.0});
    QVERIFY(!t.largeTopMargin());
    QVERIFY(!t.separatorLines());
    QCOMPARE(t.qualityMark(), printing::TicketSettings::QualityMark::None);
    QVERIFY(!t.weightSummaryAllowed());
    QVERIFY(!t.flatLengthChecked());
    QVERIFY(!t.pageChoiceEnabled());
    QVERIFY(!t.barcodesOffered());

    // On PostgreSQL the port and schemas have defaults too.
    base::Settings::write(path, {{base::setting::DatabaseEngine.nameText(), u"postgresql"_s}});
    const auto pg = base::Settings::load(path);
    QCOMPARE(db::connectionOptions(pg).port, 5432);
    QCOMPARE(db::connectionOptions(pg).schema, u"public"_s);
    QCOMPARE(db::archiveConnectionOptions(pg).schema, u"public_arch"_s);
    QCOMPARE(exchange::TransferKey::fromSettings(pg).forEngine(db::Engine::Postgres), QString());
}

void TestSettingsKeys::readersTakeTheirKeys()
{
    using namespace base::setting;
    const QString path = freshPath(u"full"_s);
    const QList<QPair<QString, QString>> values{
        {CompanyName.nameText(), u"North Steel"_s},
        {DatabaseEngine.nameText(), u"postgresql"_s},
        {PgHost.nameText(), u"db.local"_s},
        {PgPort.nameText(), u"6543"_s},
        {PgDatabase.nameText(), u"shop"_s},
        {PgUser.nameText(), u"office"_s},
        {PgPassword.nameText(), u"pg secret"_s},
        {PgSchema.nameText(), u"north"_s},
        {PgArchiveSchema.nameText(), u"old"_s},
        {DatabaseFile.nameText(), u"Shop/Main.ndb"_s},
        {DatabasePassword.nameText(), u"db secret"_s},
        {RemoteAssistProgram.nameText(), u"assist"_s},
        {MakerWebSite.nameText(), u"https://maker.example"_s},
        {MakerSupportPage.nameText(), u"https://maker.example/help"_s},
        {MaxBarLength.nameText(), u"14.5"_s},
        {LenghtItemsChck.nameText(), u"1"_s},
        {TransferPassword.nameText(), u"transfer secret"_s},
        {MailCaFile.nameText(), u"certs/ca.pem"_s},
        {MailWebAddress.nameText(), u"www.north.example"_s},
        {BarcodeTickets.nameText(), u"7"_s},
        {SteelGrade.nameText(), u"B500C"_s},
        {TopM.nameText(), u"2.5"_s},
        {CNCL.nameText(), u"6, 14"_s},
        {ORDL.nameText(), u"3"_s},
        {ISO.nameText(), u"2"_s},
        {SMH.nameText(), u"1"_s},
        {FlatLenghtChck.nameText(), u"8"_s},
        {PLength.nameText(), u"100"_s},
        {PWidth.nameText(), u"70"_s},
        {BandSize.nameText(), u"4"_s},
        {PageSize.nameText(), u"A3"_s},
        {SelPage.nameText(), u"5"_s},
        {DefPage.nameText(), u"A3"_s},
        {StockLengths.nameText(), u"12000,6000"_s},
        {stockLengthsKey(16), u"14000"_s},
        {CutAllowance.nameText(), u"3"_s},
        {MinRemnant.nameText(), u"800"_s},
    };
    base::Settings::write(path, values);
    const auto s = base::Settings::load(path);
    QCOMPARE(s.companyName(), u"North Steel"_s);
    QCOMPARE(s.databasePassword(), u"db secret"_s);

    const auto o = db::connectionOptions(s);
    QCOMPARE(o.engine, db::Engine::Postgres);
    QCOMPARE(o.host, u"db.local"_s);
    QCOMPARE(o.port, 6543);
    QCOMPARE(o.database, u"shop"_s);
    QCOMPARE(o.user, u"office"_s);
    QCOMPARE(o.password, u"pg secret"_s);
    QCOMPARE(o.schema, u"north"_s);
    QCOMPARE(db::archiveConnectionOptions(s).schema, u"old"_s);
    auto sqlcipher = s;
    sqlcipher.set(DatabaseEngine, u"sqlcipher"_s);
    QCOMPARE(db::connectionOptions(sqlcipher).filePath, QDir(m_dir.path()).filePath(u"Shop/Main.ndb"_s));
    QCOMPARE(db::connectionOptions(sqlcipher).password, u"db secret"_s);
    QCOMPARE(db::archiveConnectionOptions(sqlcipher).filePath,
             QDir(m_dir.path()).filePath(u"Shop/ArchData.ndb"_s));

    const auto maker = base::MakerInfo::fromSettings(s);
    QCOMPARE(maker.webSite, u"https://maker.example"_s);
    QCOMPARE(maker.supportPage, u"https://maker.example/help"_s);
    QCOMPARE(maker.remoteAssistProgram, u"assist"_s);

    const auto mail = exchange::MailSetup::fromSettings(s);
    QCOMPARE(mail.caFile, QDir(m_dir.path()).absoluteFilePath(u"certs/ca.pem"_s));
    QCOMPARE(mail.webAddress, u"www.north.example"_s);
    const auto key = exchange::TransferKey::fromSettings(s);
    QCOMPARE(key.forEngine(db::Engine::Postgres), u"transfer secret"_s);
    QCOMPARE(key.forEngine(db::Engine::SqlCipher), u"transfer secret"_s);
    // Without TransferPassword: the SQLCipher key, and nothing on PostgreSQL.
    const exchange::TransferKey fallback{QString(), key.databasePassword};
    QCOMPARE(fallback.forEngine(db::Engine::SqlCipher), u"db secret"_s);
    QCOMPARE(fallback.forEngine(db::Engine::Postgres), QString());

    const auto entry = orders::ItemEntrySettings::fromSettings(s);
    QVERIFY(entry.lengthFromShape);
    QCOMPARE(entry.maxBarLength, 14.5);

    // Distinct numbers, so that two keys read the other way round show.
    const auto t = printing::TicketSettings::fromSettings(s);
    QCOMPARE(t.steelGrade, u"B500C"_s);
    QCOMPARE(t.topM, 2.5);
    QCOMPARE(t.cncl, u"6, 14"_s);
    QCOMPARE(t.nonCuttingLengths(), (QList<double>{6.0, 14.0}));
    QCOMPARE(t.ordl, 3);
    QCOMPARE(t.iso, 2);
    QCOMPARE(t.smh, 1);
    QCOMPARE(t.flatLenghtChck, 8);
    QCOMPARE(t.pLength, 100.0);
    QCOMPARE(t.pWidth, 70.0);
    QCOMPARE(t.bandSize, 4);
    QCOMPARE(t.pageSize, u"A3"_s);
    QCOMPARE(t.selPage, 5);
    QCOMPARE(t.defPage, u"A3"_s);
    QCOMPARE(t.barcodeTickets, 7);
    QCOMPARE(t.paperChoices(),
             (QList<printing::TicketPaper>{printing::TicketPaper::A4, printing::TicketPaper::A3,
                                           printing::TicketPaper::Custom}));
    QCOMPARE(t.initialPaper(), printing::TicketPaper::A3);

    const auto plan = cutting::PlanSettings::fromSettings(s);
    QCOMPARE(plan.stockLengths, (std::vector<int>{6000, 12000}));
    QCOMPARE(plan.stockFor(16), std::vector<int>{14000});
    QCOMPARE(plan.cutAllowance, 3);
    QCOMPARE(plan.minRemnant, 800);
    QCOMPARE(plan.soldWhole, (QList<double>{6.0, 14.0}));

    // Every key of the file is given above: none of the table is left out of the readers.
    for (const auto &k : All) {
        if (k.store == base::SettingStore::File)
            QVERIFY2(std::any_of(values.begin(), values.end(),
                                 [&k](const auto &v) { return v.first == k.nameText(); }),
                     qPrintable(k.nameText()));
    }
}

QTEST_GUILESS_MAIN(TestSettingsKeys)
#include "test_settings_keys.moc"
