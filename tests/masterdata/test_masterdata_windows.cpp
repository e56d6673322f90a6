#include "TestDatabases.h"

#include "base/CurrentUser.h"
#include "app/DM.h"
#include "app/ErrorBox.h"
#include "app/frmMainMenu.h"
#include "db/AccountRepository.h"
#include "db/ItemRepository.h"
#include "db/ProcurementRepository.h"
#include "db/SchemaSetup.h"
#include "masterdata/AccountEditor.h"
#include "masterdata/MasterDataWindows.h"
#include "masterdata/Messages.h"
#include "masterdata/ProcurementEditor.h"
#include "masterdata/frmAccountSearch.h"
#include "masterdata/frmAccounts.h"
#include "masterdata/frmItems.h"
#include "masterdata/frmProcurement.h"
#include "masterdata/frmSiteAddEdit.h"
#include "masterdata/frmSiteSearch.h"
#include "masterdata/frmSpaks.h"
#include "widgets/RecordCommandColumn.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace masterdata;

class TestMasterDataWindows final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newCustomerWithTwoSitesSavedAndReloaded();
    void keyJumpFromTheKeyEdit();
    void badInputShowsMessageAndWritesNothing();
    void supplierFormHasNoSitesAndNoSearch();
    void accountSearchCompletesAndResetsTag();
    void accountSearchNameNotFound();
    void siteSearchReturnsPosition();
    void pickItemWithEnter();
    void catalogueEditPostsOnCloseAndRefusesDuplicate();
    void purchaseLineOnSavedDocument();
    void readOnlyRights();
    void mainMenuOpensWithRights();

private:
    // Runs `action` on the modal dialog that opens next.
    template <typename Dialog> void onNextModal(std::function<void(Dialog *)> action)
    {
        QTimer::singleShot(0, this, [action] {
            QPointer<Dialog> d = qobject_cast<Dialog *>(QApplication::activeModalWidget());
            QVERIFY(d);
            // A failed step must not leave the dialog waiting forever.
            QTimer::singleShot(5000, d, [d] {
                if (d && d->isVisible())
                    d->reject();
            });
            action(d);
        });
    }
    db::Database &database() { return *m_db; }

    std::unique_ptr<testing::ScratchDatabase> m_scratch;
    std::unique_ptr<db::Database> m_db;
    QStringList m_notices;
    QStringList m_errors;
};

void TestMasterDataWindows::init()
{
    m_scratch = std::make_unique<testing::ScratchDatabase>(db::Engine::SqlCipher);
    BW_REQUIRE_DB(*m_scratch);
    m_db = m_scratch->open();
    db::SchemaSetup::createMain(*m_db);
    m_notices.clear();
    m_errors.clear();
    Messages::setNotice([this](QWidget *, const QString &t) { m_notices << t; });
    Messages::setQuestion([](QWidget *, const QString &) { return true; });
    app::ErrorBox::setSink([this](const QString &t) { m_errors << t; });
}

void TestMasterDataWindows::cleanup()
{
    Messages::setNotice({});
    Messages::setQuestion({});
    app::ErrorBox::setSink({});
    m_db.reset();
    m_scratch.reset();
}

void TestMasterDataWindows::newCustomerWithTwoSitesSavedAndReloaded()
{
    frmSiteAddEdit siteDialog;
    frmAccounts form([this]() -> db::Database & { return database(); });
    form.setSiteDialog(&siteDialog);
    form.commands()->setAsker([](QWidget *, const QString &) { return true; });
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    auto *key = form.findChild<QLineEdit *>(u"AcKeyEdit"_s);
    auto *name = form.findChild<QLineEdit *>(u"AcNameEdit"_s);
    auto *phone = form.findChild<QLineEdit *>(u"AcPhoneEdit"_s);
    auto *state = form.findChild<QLabel *>(u"StateLbl"_s);
    QVERIFY(key && name && phone && state);
    QVERIFY(!key->isEnabled());

    QTest::keyClick(&form, Qt::Key_F1);
    QVERIFY(key->isEnabled());
    QCOMPARE(state->text(), u"New"_s);
    QTest::keyClicks(key, u"501"_s);
    QTest::keyClick(key, Qt::Key_Return); // leaves the key: no such customer, the new record stays
    QVERIFY(name->hasFocus());
    QTest::keyClicks(name, u"Levi Construction"_s);
    QTest::keyClicks(phone, u"048123456"_s);

    const QList<Site> sites{{u"North tower"_s, u"Hanamal 1"_s, u"Haifa"_s, u"Avi"_s, u"04-1111111"_s},
                            {u"South tower"_s, u"Hanamal 9"_s, u"Haifa"_s, u"Rina"_s, u"  04-2222222 "_s}};
    for (const Site &s : sites) {
        onNextModal<frmSiteAddEdit>([s](frmSiteAddEdit *d) {
            QTest::keyClicks(d->findChild<QLineEdit *>(u"SiteNameEdit"_s), s.name);
            QTest::keyClicks(d->findChild<QLineEdit *>(u"SiteAddrsEdit"_s), s.addrs);
            QTest::keyClicks(d->findChild<QLineEdit *>(u"SiteCityEdit"_s), s.city);
            QTest::keyClicks(d->findChild<QLineEdit *>(u"SiteConctNameEdit"_s), s.conctMan);
            QTest::keyClicks(d->findChild<QLineEdit *>(u"SitePhoneEdit"_s), s.phone);
            QTest::mouseClick(d->findChild<QPushButton *>(u"DoneBtn"_s), Qt::LeftButton);
        });
        QTest::mouseClick(form.findChild<QPushButton *>(u"AddSiteBtn"_s), Qt::LeftButton);
    }
    auto *grid = form.findChild<QTableView *>(u"SiteListGrid"_s);
    QCOMPARE(grid->model()->rowCount(), 2);

    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_F10);
    QVERIFY2(m_notices.isEmpty(), qPrintable(m_notices.join(u'\n')));
    QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join(u'\n')));
    QCOMPARE(state->text(), u"Browse"_s);
    QCOMPARE(form.findChild<QLabel *>(u"CNM"_s)->text().contains(u'1'), true);

    // Reloaded from the database by a fresh window.
    form.hide();
    frmAccounts again([this]() -> db::Database & { return database(); });
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    QCOMPARE(again.findChild<QLineEdit *>(u"AcKeyEdit"_s)->text(), u"501"_s);
    QCOMPARE(again.findChild<QLineEdit *>(u"AcNameEdit"_s)->text(), u"Levi Construction"_s);
    QCOMPARE(again.findChild<QLineEdit *>(u"AcPhoneEdit"_s)->text(), u"048123456"_s);
    auto *model = again.findChild<QTableView *>(u"SiteListGrid"_s)->model();
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(model->index(1, SitesList::Name).data().toString(), u"South tower"_s);
    QCOMPARE(model->index(1, SitesList::Phone).data().toString(), u"04-2222222"_s);
}

void TestMasterDataWindows::keyJumpFromTheKeyEdit()
{
    db::AccountRepository repo(*m_db, db::AccountKind::Customer);
    repo.insert({.key = 7, .name = u"Seven"_s});
    repo.insert({.key = 9, .name = u"Nine"_s});
    frmAccounts form([this]() -> db::Database & { return database(); });
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::keyClick(&form, Qt::Key_F1);
    auto *key = form.findChild<QLineEdit *>(u"AcKeyEdit"_s);
    QTest::keyClicks(key, u"7"_s);
    QTest::keyClick(key, Qt::Key_Return);
    QCOMPARE(form.findChild<QLineEdit *>(u"AcNameEdit"_s)->text(), u"Seven"_s);
    QCOMPARE(form.findChild<QLabel *>(u"StateLbl"_s)->text(), u"Browse"_s);
    QCOMPARE(repo.count(), 2);
}

void TestMasterDataWindows::badInputShowsMessageAndWritesNothing()
{
    frmAccounts form([this]() -> db::Database & { return database(); });
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::keyClick(&form, Qt::Key_F1);
    auto *key = form.findChild<QLineEdit *>(u"AcKeyEdit"_s);
    QTest::keyClicks(key, u"12ab"_s); // the edit takes digits only
    QCOMPARE(key->text(), u"12"_s);
    QTest::keyClicks(key, u"345678901234"_s);
    QCOMPARE(key->text().size(), 10);
    // Nothing typed in the key at all: a clear message, nothing written.
    key->clear();
    QTest::keyClick(&form, Qt::Key_F10);
    QCOMPARE(m_notices.size(), 1);
    QCOMPARE(db::AccountRepository(*m_db, db::AccountKind::Customer).count(), 0);
    QCOMPARE(form.findChild<QLabel *>(u"StateLbl"_s)->text(), u"New"_s);
}

void TestMasterDataWindows::supplierFormHasNoSitesAndNoSearch()
{
    db::AccountRepository(*m_db, db::AccountKind::Supplier).insert({.key = 3, .name = u"Steel"_s});
    frmSpaks form([this]() -> db::Database & { return database(); });
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(!form.findChild<QTableView *>(u"SiteListGrid"_s));
    QVERIFY(!form.findChild<QPushButton *>(u"AcSearchBtn"_s)->isEnabled());
    QCOMPARE(form.findChild<QLineEdit *>(u"AcEMailEdit"_s)->maxLength(), 40);

    // A duplicate key is refused by the engine and the record stays new.
    QTest::keyClick(&form, Qt::Key_F1);
    QTest::keyClicks(form.findChild<QLineEdit *>(u"AcKeyEdit"_s), u"3"_s);
    QTest::keyClicks(form.findChild<QLineEdit *>(u"AcNameEdit"_s), u"Other"_s);
    QTest::keyClick(&form, Qt::Key_F10);
    QCOMPARE(m_errors.size(), 1);
    QCOMPARE(form.findChild<QLabel *>(u"StateLbl"_s)->text(), u"New"_s);
}

void TestMasterDataWindows::accountSearchCompletesAndResetsTag()
{
    db::AccountRepository(*m_db, db::AccountKind::Customer).insert({.key = 40, .name = u"Cohen Building"_s});
    db::AccountRepository(*m_db, db::AccountKind::Customer).insert({.key = 41, .name = u"Alon Homes"_s});
    db::AccountRepository(*m_db, db::AccountKind::Supplier).insert({.key = 2, .name = u"Steel Works"_s});
    frmAccountSearch search([this]() -> db::Database & { return database(); });

    search.setTag(1);
    onNextModal<frmAccountSearch>([](frmAccountSearch *d) {
        auto *names = d->findChild<QComboBox *>(u"NamesComboBox"_s);
        QCOMPARE(names->count(), 1); // suppliers only
        QTest::keyClicks(names->lineEdit(), u"st"_s);
        QCOMPARE(names->lineEdit()->text(), u"Steel Works"_s);
        QTest::keyClick(names->lineEdit(), Qt::Key_Return);
        QCOMPARE(d->findChild<QComboBox *>(u"KeysComboBox"_s)->currentText(), u"2"_s);
        QTest::mouseClick(d->findChild<QPushButton *>(u"DoneBtn"_s), Qt::LeftButton);
    });
    search.exec();
    QCOMPARE(search.RetKey(), 2);
    QCOMPARE(search.RetName(), u"Steel Works"_s);
    QCOMPARE(search.tag(), 0);

    // Opened again without a tag: customers; a key typed selects the name.
    onNextModal<frmAccountSearch>([](frmAccountSearch *d) {
        QCOMPARE(d->findChild<QComboBox *>(u"NamesComboBox"_s)->count(), 2);
        auto *keys = d->findChild<QComboBox *>(u"KeysComboBox"_s);
        keys->setFocus();
        QTest::keyClicks(keys->lineEdit(), u"41"_s);
        QTest::keyClick(keys->lineEdit(), Qt::Key_Return);
        QCOMPARE(d->findChild<QComboBox *>(u"NamesComboBox"_s)->currentText(), u"Alon Homes"_s);
        QTest::keyClick(d->findChild<QPushButton *>(u"DoneBtn"_s), Qt::Key_Return);
    });
    search.exec();
    QCOMPARE(search.RetKey(), 41);
}

void TestMasterDataWindows::accountSearchNameNotFound()
{
    db::AccountRepository(*m_db, db::AccountKind::Customer).insert({.key = 40, .name = u"Cohen"_s});
    frmAccountSearch search([this]() -> db::Database & { return database(); });
    onNextModal<frmAccountSearch>([this](frmAccountSearch *d) {
        auto *names = d->findChild<QComboBox *>(u"NamesComboBox"_s);
        QTest::keyClicks(names->lineEdit(), u"Zz"_s);
        QTest::mouseClick(d->findChild<QPushButton *>(u"DoneBtn"_s), Qt::LeftButton);
        QCOMPARE(m_notices, QStringList{u"Acc not found"_s});
        QVERIFY(names->currentText().isEmpty());
        QVERIFY(d->isVisible());
        d->reject();
    });
    search.exec();
    QCOMPARE(search.RetKey(), -1);
}

void TestMasterDataWindows::siteSearchReturnsPosition()
{
    frmSiteSearch search;
    search.loadSites(
        SiteLine::writeMemo({{u"A"_s, {}, {}, {}, {}}, {u"B"_s, {}, {}, {}, {}}, {u"C"_s, {}, {}, {}, {}}}));
    onNextModal<frmSiteSearch>([](frmSiteSearch *d) {
        auto *grid = d->findChild<QTableView *>(u"SiteListGrid"_s);
        QCOMPARE(grid->model()->rowCount(), 3);
        const QRect cell = grid->visualRect(grid->model()->index(2, 0));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    });
    search.exec();
    QCOMPARE(search.RetSiteNo(), 3);

    onNextModal<frmSiteSearch>([](frmSiteSearch *d) { d->reject(); });
    search.exec();
    QCOMPARE(search.RetSiteNo(), -1);
}

void TestMasterDataWindows::pickItemWithEnter()
{
    db::ItemRepository items(*m_db);
    items.insert({12, u"B12"_s, 0.888, 12, u"ע"_s});
    items.insert({8, u"A08"_s, 0.395, 8, u"ע"_s});
    frmItems form([this]() -> db::Database & { return database(); });
    form.setTag(1);
    onNextModal<frmItems>([](frmItems *d) {
        auto *grid = d->findChild<QTableView *>(u"ItemsListGrid"_s);
        QCOMPARE(grid->model()->rowCount(), 2);
        QVERIFY(!(grid->model()->flags(grid->model()->index(0, 0)) & Qt::ItemIsEditable));
        QVERIFY(!d->findChild<QPushButton *>(u"MlayAllBtn"_s)->isEnabled());
        QTest::keyClick(grid, Qt::Key_Down); // A08 first (description order), then B12
        QTest::keyClick(grid, Qt::Key_Return);
    });
    form.exec();
    QCOMPARE(form.RetICode(), 12);

    onNextModal<frmItems>([](frmItems *d) { d->reject(); });
    form.exec();
    QCOMPARE(form.RetICode(), -1);
}

void TestMasterDataWindows::catalogueEditPostsOnCloseAndRefusesDuplicate()
{
    db::ItemRepository items(*m_db);
    items.insert({8, u"Bar 8"_s, 0.395, 8, u"ע"_s});
    frmItems form([this]() -> db::Database & { return database(); });
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *grid = form.findChild<QTableView *>(u"ItemsListGrid"_s);
    auto *model = grid->model();
    QTest::keyClick(grid, Qt::Key_Down); // below the last row: a new row
    QCOMPARE(model->rowCount(), 2);
    QVERIFY(model->setData(model->index(1, ItemsModel::ICode), u"10"_s));
    QVERIFY(model->setData(model->index(1, ItemsModel::IName), u"Bar 10"_s));
    QVERIFY(!model->setData(model->index(1, ItemsModel::Diameter), u"ten"_s));
    QVERIFY(!model->setData(model->index(1, ItemsModel::IName), QString(21, u'x')));
    QVERIFY(!model->setData(model->index(1, ItemsModel::ItemType), u"x"_s));
    form.close(); // the pending row is saved on closing
    QVERIFY(items.find(10));
    QCOMPARE(items.find(10)->name, u"Bar 10"_s);

    // A duplicate ICode: the engine's error, the row stays pending and the window open.
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    grid->setCurrentIndex(model->index(model->rowCount() - 1, 0));
    QTest::keyClick(grid, Qt::Key_Down);
    QVERIFY(model->setData(model->index(2, ItemsModel::ICode), u"8"_s));
    form.close();
    QCOMPARE(m_errors.size(), 1);
    QVERIFY(form.isVisible());
    QCOMPARE(items.all().size(), 2);
    static_cast<ItemsModel *>(model)->cancelPending();
    form.close();
    QVERIFY(!form.isVisible());
}

void TestMasterDataWindows::purchaseLineOnSavedDocument()
{
    db::ItemRepository(*m_db).insert({12, u"Bar 12"_s, 0.888, 12, u"ע"_s});
    db::AccountRepository(*m_db, db::AccountKind::Supplier).insert({.key = 6, .name = u"Steel Works"_s});
    frmAccountSearch search([this]() -> db::Database & { return database(); });
    frmProcurement form([this]() -> db::Database & { return database(); });
    form.setAccountSearch(&search);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *group = form.findChild<QWidget *>(u"GroupBox1"_s);
    auto *supplier = form.findChild<QLineEdit *>(u"SpakKeyEdit"_s);

    QTest::keyClick(&form, Qt::Key_F1);
    QVERIFY(!group->isEnabled());
    QCOMPARE(form.findChild<QLineEdit *>(u"PrcrmntDate"_s)->text(),
             QDate::currentDate().toString(u"dd/MM/yyyy"_s));
    QTest::keyClick(&form, Qt::Key_F10); // no supplier yet
    QCOMPARE(m_notices, QStringList{u"Please insert supplier"_s});

    QTest::mouseDClick(supplier, Qt::LeftButton); // the lookup opens once control returns to the loop
    onNextModal<frmAccountSearch>([](frmAccountSearch *d) {
        QTest::keyClicks(d->findChild<QComboBox *>(u"NamesComboBox"_s)->lineEdit(), u"Ste"_s);
        QTest::mouseClick(d->findChild<QPushButton *>(u"DoneBtn"_s), Qt::LeftButton);
    });
    QTRY_COMPARE(supplier->text(), u"6"_s);
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(form.findChild<QLineEdit *>(u"SpakNameEdit"_s)->text(), u"Steel Works"_s);
    QTest::keyClick(&form, Qt::Key_F10);
    QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join(u'\n')));
    QVERIFY(group->isEnabled());
    QVERIFY(!form.findChild<QLabel *>(u"PrcrmntDBText"_s)->text().isEmpty());

    auto *item = form.findChild<QLineEdit *>(u"ItemsEdit"_s);
    auto *amount = form.findChild<QLineEdit *>(u"ItemsAmountEdit"_s);
    item->setText(u"99"_s);
    amount->setText(u"500"_s);
    QTest::mouseClick(form.findChild<QPushButton *>(u"btnAddSection"_s), Qt::LeftButton);
    QCOMPARE(m_notices.last(), u"Item number not found"_s);
    QVERIFY(item->text().isEmpty());

    item->setText(u"12"_s);
    QTest::mouseClick(form.findChild<QPushButton *>(u"btnAddSection"_s), Qt::LeftButton);
    auto *grid = form.findChild<QTableView *>(u"DBGrid1"_s);
    QCOMPARE(grid->model()->rowCount(), 1);
    QCOMPARE(grid->model()->index(0, 1).data().toString(), u"Bar 12"_s);
    QCOMPARE(db::ItemRepository(*m_db).stockOne(12)->stock, 500.0);
    QCOMPARE(item->text(), u"12"_s); // kept for the next line

    QTest::mouseClick(form.findChild<QPushButton *>(u"btnDelSection"_s), Qt::LeftButton);
    QCOMPARE(grid->model()->rowCount(), 0);
    QCOMPARE(db::ItemRepository(*m_db).stockOne(12)->stock, 0.0);
}

void TestMasterDataWindows::readOnlyRights()
{
    db::AccountRepository(*m_db, db::AccountKind::Customer).insert({.key = 1, .name = u"One"_s});
    frmAccounts form([this]() -> db::Database & { return database(); });
    form.setReadOnly(true);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    for (const char *name : {"AcNewBtn", "ActSaveBtn", "AcDelBtn", "AddSiteBtn", "DelSiteBtn"})
        QVERIFY2(!form.findChild<QPushButton *>(QString::fromLatin1(name))->isEnabled(), name);
    QVERIFY(form.findChild<QLineEdit *>(u"AcNameEdit"_s)->isReadOnly());

    frmProcurement purchases([this]() -> db::Database & { return database(); });
    purchases.setReadOnly(true);
    purchases.show();
    QVERIFY(QTest::qWaitForWindowExposed(&purchases));
    for (const char *name : {"NewBtn", "SaveBtn", "SearchBtn", "btnAddSection", "btnDelSection"})
        QVERIFY2(!purchases.findChild<QPushButton *>(QString::fromLatin1(name))->isEnabled(), name);
}

void TestMasterDataWindows::mainMenuOpensWithRights()
{
    db::AccountRepository(*m_db, db::AccountKind::Customer).insert({.key = 1, .name = u"One"_s});
    app::DM::instance().configure(base::Settings(), m_scratch->options(), m_scratch->archiveOptions());
    // Customers "1" (view only), purchases "2".
    QString auth(30, u'2');
    auth[3] = u'1';
    base::CurrentUser::set(1, u"Tester"_s, auth);
    QTemporaryDir backups;
    app::frmMainMenu menu;
    menu.setBackupFolder(backups.path());
    menu.setLoginResult({u"y"_s, 1, u"Tester"_s, auth});
    MasterDataWindows::create(&menu);
    for (const char *b : {"AccountsBtn", "SpakeBtn", "ItemsListBtn", "ProcurementBtn"})
        QVERIFY2(app::frmMainMenu::hasOpener(QString::fromLatin1(b)), b);
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));

    bool checked = false;
    onNextModal<frmAccounts>([&checked](frmAccounts *d) {
        QCOMPARE(d->findChild<QLineEdit *>(u"AcNameEdit"_s)->text(), u"One"_s);
        QVERIFY(d->isReadOnly());
        QVERIFY(!d->findChild<QPushButton *>(u"AcNewBtn"_s)->isEnabled());
        checked = true;
        d->reject();
    });
    QTest::mouseClick(menu.findChild<QPushButton *>(u"AccountsBtn"_s), Qt::LeftButton);
    QVERIFY(checked);

    checked = false;
    onNextModal<frmProcurement>([&checked](frmProcurement *d) {
        QVERIFY(d->findChild<QPushButton *>(u"NewBtn"_s)->isEnabled());
        checked = true;
        d->reject();
    });
    QTest::mouseClick(menu.findChild<QPushButton *>(u"ProcurementBtn"_s), Qt::LeftButton);
    QVERIFY(checked);
    app::DM::instance().closeMain();
}

QTEST_MAIN(TestMasterDataWindows)
#include "test_masterdata_windows.moc"
