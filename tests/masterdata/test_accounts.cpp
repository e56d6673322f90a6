/*
 * Runs the account editor, the lookup list and the account repository against a scratch database,
 * once for each engine row. Each test starts from a freshly created schema and fills it through
 * the editor or straight through the repository. Results are mostly read back by a second editor,
 * the repository or plain SQL, so the checks see what was stored and not what the first editor
 * still holds. Customers and suppliers share one editor class; the account kind passed to it
 * decides the table, the field widths, whether there are sites and whether a typed key jumps to
 * its record.
 */
#include "TestDatabases.h"

#include "db/AccountRepository.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/SchemaSetup.h"
#include "masterdata/AccountEditor.h"
#include "masterdata/AccountLookup.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using masterdata::AccountEditor;
using masterdata::AccountFields;
using masterdata::RecordState;

// Lets a QVariant hold the fields, which the "input" column and its QFETCH in
// badInputWritesNothing rely on. It has to stand outside any namespace.
Q_DECLARE_METATYPE(AccountFields)

class TestAccounts final : public QObject
{
    Q_OBJECT

private slots:
    // Data for initTestCase is global in Qt Test: every test function, with each of its own rows,
    // is repeated for each engine row added here.
    void initTestCase_data() { testing::addEngineRows(); }
    void init();
    void cleanup();

    void newCustomerWithSitesSavedAndReloaded();
    void keyJumpOnNewCustomer();
    void duplicateSupplierKeyRefusedByEngine();
    void supplierEmailAndNoSites();
    void badInputWritesNothing_data();
    void badInputWritesNothing();
    void phonesKeptAsTyped_data();
    void phonesKeptAsTyped();
    void browsingAndDelete();
    void lookupTags();
    void completion_data();
    void completion();

private:
    // Inserts through the repository and so goes round the editor and its checks. Tests use it for
    // records that must exist before the editor opens.
    void addAccount(db::AccountKind kind, qint64 key, const QString &name, const QString &sites = {});

    // Declared before m_db on purpose: members are destroyed in reverse order, so the open
    // database goes before the scratch object that made it.
    std::unique_ptr<testing::ScratchDatabase> m_scratch;
    std::unique_ptr<db::Database> m_db;
};

void TestAccounts::init()
{
    m_scratch = std::make_unique<testing::ScratchDatabase>(testing::currentEngine());
    BW_REQUIRE_DB(*m_scratch);
    m_db = m_scratch->open();
    db::SchemaSetup::createMain(*m_db);
}

void TestAccounts::cleanup()
{
    // The same order as on destruction: first the open database, then its scratch object.
    // Resetting an empty pointer does nothing, so this also holds when init ended early.
    m_db.reset();
    m_scratch.reset();
}

void TestAccounts::addAccount(db::AccountKind kind, qint64 key, const QString &name, const QString &sites)
{
    db::Account a;
    a.key = key;
    a.name = name;
    a.siteListInfo = sites;
    db::AccountRepository(*m_db, kind).insert(a);
}

static AccountFields fields(const QString &key, const QString &name)
{
    AccountFields f;
    f.key = key;
    f.name = name;
    return f;
}

void TestAccounts::newCustomerWithSitesSavedAndReloaded()
{
    AccountEditor editor(*m_db, db::AccountKind::Customer);
    editor.open();
    QVERIFY(!editor.hasRecord());
    editor.newRecord();
    QCOMPARE(editor.state(), RecordState::Insert);
    // The name is longer than 20 characters and the phone has blanks around it. Both are sent as
    // typed, and the shortened name and trimmed phone are checked after reloading.
    editor.addSite(
        {u"Tower site with a long name"_s, u"Herzl 5"_s, u"Haifa"_s, u"Dana"_s, u"  04-1234567 "_s});
    editor.addSite({u"מגדל"_s, u"הרצל"_s, u"חיפה"_s, u"משה"_s, u"050"_s});
    AccountFields f = fields(u"1001"_s, u"Cohen Building"_s);
    f.phone = u"041234567"_s;
    f.celPhone = u"0501234567"_s;
    f.cityCode = u"3200000"_s;
    f.email = u"a@b.co"_s;
    f.memo = u"two\r\nlines"_s;
    // save returns the message for the user, so an empty string means the record was written.
    QCOMPARE(editor.save(f), QString());
    QCOMPARE(editor.state(), RecordState::Browse);

    // Read back through a fresh editor, as the next showing of the form does.
    AccountEditor again(*m_db, db::AccountKind::Customer);
    again.open();
    QCOMPARE(again.current().key, 1001);
    QCOMPARE(again.current().name, u"Cohen Building"_s);
    QCOMPARE(again.current().memo, u"two\r\nlines"_s);
    // The leading zero has to survive the round trip; a phone stored as a number would come back
    // as 41234567.
    QCOMPARE(AccountEditor::fieldsOf(again.current()).phone, u"041234567"_s);
    QCOMPARE(AccountEditor::fieldsOf(again.current()).celPhone, u"0501234567"_s);
    QCOMPARE(again.sites()->count(), 2);
    QCOMPARE(again.sites()->site(0).name, u"Tower site with a lo"_s); // cut to 20
    QCOMPARE(again.sites()->site(0).phone, u"04-1234567"_s);
    QCOMPARE(again.sites()->site(1).city, u"חיפה"_s);
    const QString memo =
        db::Query::scalar(*m_db, u"SELECT SiteListInfo FROM Accounts WHERE AcKey = 1001"_s).toString();
    // The sites are stored as one text with a fixed width per line: two lines of 120 characters
    // and two more for the line break, 242 in all. Hebrew letters count as one character each, so
    // the second site does not change the sum.
    QCOMPARE(memo.size(), 120 * 2 + 2);

    // Deleting the first site puts the record into edit; saving renumbers the second as 1.
    again.removeSite(0);
    QCOMPARE(again.state(), RecordState::Edit);
    QCOMPARE(again.save(AccountEditor::fieldsOf(again.current())), QString());
    // A third editor, because the second one would show its own list whether or not the database
    // had changed.
    AccountEditor third(*m_db, db::AccountKind::Customer);
    third.open();
    QCOMPARE(third.sites()->count(), 1);
    QCOMPARE(third.sites()->site(0).name, u"מגדל"_s);
}

void TestAccounts::keyJumpOnNewCustomer()
{
    addAccount(db::AccountKind::Customer, 10, u"Ten"_s);
    // Only customer 20 gets a site, so finding one site after the jump proves that the list was
    // loaded along with the record.
    addAccount(db::AccountKind::Customer, 20, u"Twenty"_s,
               masterdata::SiteLine::writeMemo({{u"S"_s, {}, {}, {}, {}}}));
    AccountEditor editor(*m_db, db::AccountKind::Customer);
    editor.open();
    QCOMPARE(editor.current().key, 20);
    // open lands on key 20. Moving to 10 first makes sure that being on 20 later is the work of
    // the jump.
    QVERIFY(editor.moveTo(10));
    editor.newRecord();
    QVERIFY(!editor.keyLeft(u"30"_s)); // a new key: stay on the new record
    QCOMPARE(editor.state(), RecordState::Insert);
    // Text that is no number cannot match a record; the result is the same as for an unused key.
    QVERIFY(!editor.keyLeft(u"abc"_s));
    // The blanks are trimmed before the search. The true result tells the caller that the editor
    // has left the new record and now shows another.
    QVERIFY(editor.keyLeft(u" 20 "_s));
    QCOMPARE(editor.state(), RecordState::Browse);
    QCOMPARE(editor.current().key, 20);
    QCOMPARE(editor.sites()->count(), 1);
    QCOMPARE(editor.count(), 2); // the new record was dropped

    // Suppliers do not jump; the engine refuses the duplicate on save instead.
    addAccount(db::AccountKind::Supplier, 5, u"Steel"_s);
    AccountEditor suppliers(*m_db, db::AccountKind::Supplier);
    suppliers.open();
    suppliers.newRecord();
    QVERIFY(!suppliers.keyLeft(u"5"_s));
    QCOMPARE(suppliers.state(), RecordState::Insert);
}

// A failed save has two forms: input that breaks a rule comes back as a message, while a refusal
// by the engine is thrown as DbError. The key here is well formed, so only the database can
// object.
void TestAccounts::duplicateSupplierKeyRefusedByEngine()
{
    addAccount(db::AccountKind::Supplier, 5, u"Steel"_s);
    AccountEditor editor(*m_db, db::AccountKind::Supplier);
    editor.open();
    editor.newRecord();
    try {
        editor.save(fields(u"5"_s, u"Other"_s));
        // Reached only if save did not throw, which would mean that the engine accepted the second
        // key 5.
        QFAIL("a duplicate key was written");
    } catch (const db::DbError &e) {
        QCOMPARE(e.kind(), db::ErrorKind::Constraint);
        QVERIFY(!e.engineText().isEmpty());
    }
    // The editor stays on the new record, so the key can be changed and saved again.
    QCOMPARE(editor.state(), RecordState::Insert);
    QCOMPARE(db::AccountRepository(*m_db, db::AccountKind::Supplier).find(5)->name, u"Steel"_s);
}

void TestAccounts::supplierEmailAndNoSites()
{
    AccountEditor editor(*m_db, db::AccountKind::Supplier);
    QVERIFY(!editor.hasSites());
    editor.open();
    editor.newRecord();
    AccountFields f = fields(u"7"_s, u"Rebar Ltd"_s);
    // 28 letters and the 12 characters of "@example.com" fill the supplier column exactly.
    f.email = QString(28, u'x') + u"@example.com"_s; // 40 characters
    QCOMPARE(f.email.size(), 40);
    QCOMPARE(editor.save(f), QString());
    QCOMPARE(db::AccountRepository(*m_db, db::AccountKind::Supplier).find(7)->email, f.email);
    // A supplier's site column must hold NULL, not an empty text.
    QVERIFY(db::Query::scalar(*m_db, u"SELECT SiteListInfo FROM Spaks WHERE AcKey = 7"_s).isNull());

    // The same address is too long for a customer (20).
    AccountEditor customers(*m_db, db::AccountKind::Customer);
    customers.open();
    customers.newRecord();
    f.key = u"8"_s;
    QVERIFY(!customers.save(f).isEmpty());
    // Nothing was stored, and the pending new record does not count.
    QCOMPARE(customers.count(), 0);
}

void TestAccounts::badInputWritesNothing_data()
{
    QTest::addColumn<AccountFields>("input");
    AccountFields good = fields(u"44"_s, u"Name"_s);
    // Takes the valid fields and changes one of them, so each row has a single reason to be
    // refused.
    auto with = [&](auto change) {
        AccountFields f = good;
        change(f);
        return f;
    };
    QTest::newRow("key not a number") << with([](AccountFields &f) { f.key = u"12a"_s; });
    QTest::newRow("key missing") << with([](AccountFields &f) { f.key = QString(); });
    QTest::newRow("key of 11 digits") << with([](AccountFields &f) { f.key = u"12345678901"_s; });
    QTest::newRow("name of 31") << with([](AccountFields &f) { f.name = QString(31, u'n'); });
    // One more than the thirty characters that phonesKeptAsTyped expects to be stored.
    QTest::newRow("phone of 31") << with([](AccountFields &f) { f.phone = QString(31, u'1'); });
    QTest::newRow("fax of 31") << with([](AccountFields &f) { f.fax = QString(31, u'2'); });
    QTest::newRow("line break in the mobile") << with([](AccountFields &f) { f.celPhone = u"050\n1"_s; });
    QTest::newRow("city of 17") << with([](AccountFields &f) { f.city = QString(17, u'c'); });
    QTest::newRow("postal code of 9 digits") << with([](AccountFields &f) { f.cityCode = u"123456789"_s; });
    // Refused because it is not a number, before any statement is run.
    QTest::newRow("sql in a number") << with(
        [](AccountFields &f) { f.cityCode = u"1; DROP TABLE Accounts"_s; });
    QTest::newRow("line break in the name") << with([](AccountFields &f) { f.name = u"a\nb"_s; });
}

// Phones are kept as typed, leading zeros and "+" included, for customers and suppliers alike.
void TestAccounts::phonesKeptAsTyped_data()
{
    QTest::addColumn<bool>("supplier");
    QTest::addColumn<QString>("phone");
    QTest::addColumn<QString>("celPhone");
    QTest::addColumn<QString>("fax");
    QTest::newRow("Saudi landline") << false << u"0112345678"_s << u"0501234567"_s << u"0112345679"_s;
    QTest::newRow("international") << true << u"+966 11 234 5678"_s << u"+972-52-1234567"_s
                                   << u"+97248000000"_s;
    QTest::newRow("with dashes") << false << u"04-8123456"_s << u"052-1234567"_s << u"04-8123457"_s;
    QTest::newRow("none") << true << QString() << QString() << QString();
    // Thirty characters is the full width and must pass. "00" and "0" would both turn into 0 if
    // they were kept as numbers, so they must come back distinct.
    QTest::newRow("thirty characters") << false << QString(30, u'9') << u"00"_s << u"0"_s;
}

void TestAccounts::phonesKeptAsTyped()
{
    QFETCH(bool, supplier);
    QFETCH(QString, phone);
    QFETCH(QString, celPhone);
    QFETCH(QString, fax);
    const auto kind = supplier ? db::AccountKind::Supplier : db::AccountKind::Customer;
    AccountEditor editor(*m_db, kind);
    editor.open();
    editor.newRecord();
    AccountFields f = fields(u"44"_s, u"Name"_s);
    // Adds blanks that must be gone after saving. In the row without phones this leaves a field of
    // blanks only, which has to come back empty; QString compares null and empty as equal.
    f.phone = u"  "_s + phone + u' ';
    f.celPhone = celPhone;
    f.fax = fax;
    QCOMPARE(editor.save(f), QString());
    // Read back as the next showing of the form does.
    const auto stored = db::AccountRepository(*m_db, kind).find(44);
    QVERIFY(stored);
    const AccountFields shown = AccountEditor::fieldsOf(*stored);
    QCOMPARE(shown.phone, phone);
    QCOMPARE(shown.celPhone, celPhone);
    QCOMPARE(shown.fax, fax);
}

void TestAccounts::badInputWritesNothing()
{
    QFETCH(AccountFields, input);
    AccountEditor editor(*m_db, db::AccountKind::Customer);
    editor.open();
    editor.newRecord();
    const QString message = editor.save(input);
    QVERIFY(!message.isEmpty());
    // Still on the new record, so what was typed can be corrected.
    QCOMPARE(editor.state(), RecordState::Insert);
    QCOMPARE(editor.count(), 0);
}

void TestAccounts::browsingAndDelete()
{
    // Inserted out of order, so the browsing below shows that the editor sorts by key and opens on
    // the highest, not on the one added last.
    for (qint64 k : {3, 1, 2})
        addAccount(db::AccountKind::Customer, k, u"C"_s + QString::number(k));
    AccountEditor editor(*m_db, db::AccountKind::Customer);
    editor.open();
    QCOMPARE(editor.current().key, 3);
    QVERIFY(editor.prior());
    QCOMPARE(editor.current().key, 2);
    editor.markEdited();
    QCOMPARE(editor.state(), RecordState::Edit);
    QVERIFY(editor.prior()); // pending changes dropped
    QCOMPARE(editor.state(), RecordState::Browse);
    QCOMPARE(editor.current().key, 1);
    // At the first record prior returns false and stays where it is.
    QVERIFY(!editor.prior());
    QCOMPARE(editor.current().key, 1);
    QVERIFY(editor.next());
    QCOMPARE(editor.current().key, 2);
    // Removing key 2 moves on to the following record, 3. When that one goes too, nothing follows
    // it and the editor falls back to key 1.
    editor.remove();
    QCOMPARE(editor.count(), 2);
    QCOMPARE(editor.current().key, 3);
    editor.remove();
    QCOMPARE(editor.current().key, 1);
    editor.remove();
    QVERIFY(!editor.hasRecord());
    QCOMPARE(editor.count(), 0);
}

void TestAccounts::lookupTags()
{
    addAccount(db::AccountKind::Customer, 100, u"Zeta Build"_s);
    addAccount(db::AccountKind::Customer, 50, u"Alpha Homes"_s);
    addAccount(db::AccountKind::Supplier, 9, u"Steel Works"_s);

    masterdata::AccountLookup lookup;
    lookup.load(*m_db, masterdata::AccountLookup::Customers);
    // Sorted by name, although Zeta was inserted first. An index into the names picks the key at
    // the same place, so choose(1) gives 100.
    QCOMPARE(lookup.names(), (QStringList{u"Alpha Homes"_s, u"Zeta Build"_s}));
    QCOMPARE(lookup.keys(), (QStringList{u"50"_s, u"100"_s})); // parallel to the names
    QCOMPARE(lookup.retKey(), -1);
    QVERIFY(lookup.choose(1));
    QCOMPARE(lookup.retKey(), 100);
    QCOMPARE(lookup.retName(), u"Zeta Build"_s);

    lookup.load(*m_db, masterdata::AccountLookup::Suppliers);
    QCOMPARE(lookup.names(), QStringList{u"Steel Works"_s});
    // Loading another list clears the earlier choice; otherwise customer key 100 could be taken
    // for a supplier.
    QCOMPARE(lookup.retKey(), -1);
    // An index of -1, as a list without a selection reports, is refused and leaves no key chosen.
    QVERIFY(!lookup.choose(-1));
    QCOMPARE(lookup.retKey(), -1);
}

void TestAccounts::completion_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("index");
    // "Cohen" and "Cohen Build" both begin with this; the lower index is returned. One more word,
    // as in the next row, leaves only the second.
    QTest::newRow("first match wins") << u"Co"_s << 1;
    QTest::newRow("case does not matter") << u"cohen b"_s << 2;
    QTest::newRow("whole entry") << u"Alpha"_s << 0;
    QTest::newRow("begins no entry") << u"Zz"_s << -1;
    QTest::newRow("inside an entry only") << u"hen"_s << -1;
    // An empty text begins every entry, so it needs its own answer of no match, or the first name
    // would be offered before anything is typed.
    QTest::newRow("empty") << QString() << -1;
    QTest::newRow("hebrew") << u"בני"_s << 3;
}

void TestAccounts::completion()
{
    QFETCH(QString, typed);
    QFETCH(int, index);
    const QStringList names{u"Alpha"_s, u"Cohen"_s, u"Cohen Build"_s, u"בניין"_s};
    QCOMPARE(masterdata::AccountLookup::complete(names, typed), index);
}

QTEST_GUILESS_MAIN(TestAccounts)
#include "test_accounts.moc"
