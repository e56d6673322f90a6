/*
 * Drives the master-data windows with simulated keys and clicks, then checks the widgets, the
 * messages and the database. init() gives each test an empty schema and a message handler that
 * collects notices and errors and answers questions with Yes. A modal dialog blocks the call that
 * opens it, so the steps inside it are queued with onNextModal() or whenModal() and run from the
 * event loop. Widgets are found by object name, so a renamed widget must be renamed here too.
 */
#include "ButtonClicks.h"
#include "TestClock.h"
#include "TestDatabases.h"

#include "app/MainConnection.h"
#include "app/ui/MainMenu.h"
#include "app/ui/WorkingWindows.h"
#include "base/CurrentUser.h"
#include "db/AccountRepository.h"
#include "db/ItemRepository.h"
#include "db/ProcurementRepository.h"
#include "db/SchemaSetup.h"
#include "masterdata/AccountEditor.h"
#include "masterdata/ProcurementEditor.h"
#include "masterdata/ui/AccountLookupDialog.h"
#include "masterdata/ui/CustomersWindow.h"
#include "masterdata/ui/ItemsWindow.h"
#include "masterdata/ui/ProcurementWindow.h"
#include "masterdata/ui/SiteDialog.h"
#include "masterdata/ui/SiteLookupDialog.h"
#include "masterdata/ui/SuppliersWindow.h"
#include "widgets/CommandKeys.h"
#include "widgets/Messages.h"
#include "widgets/RecordCommandColumn.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace masterdata;

// QVERIFY and QCOMPARE return from the function they stand in. Inside a queued lambda they leave
// just the lambda, so the tests check a result or a flag again after the dialog has closed.
class TestMasterDataWindows final : public QObject
{
    Q_OBJECT
    // Whatever day and hour the test runs at, the program sees the same moment.
    testing::FixedClock m_clock;

private slots:
    // Runs once, before any window is built; the key tests later ask CommandKeys for the key of
    // each button.
    void initTestCase() { widgets::CommandKeys::install(qApp); }
    void init();
    void cleanup();

    void newCustomerWithTwoSitesSavedAndReloaded();
    void keyJumpFromTheKeyEdit();
    void badInputShowsMessageAndWritesNothing();
    void supplierFormHasNoSitesAndNoSearch();
    void accountSearchCompletesAndResetsTag();
    void accountSearchNameNotFound();
    void siteSearchReturnsPosition_data();
    void siteSearchReturnsPosition();
    void accountSearchEnterOnTheOpenList();
    void pickItemWithEnter();
    void catalogueEditPostsOnCloseAndRefusesDuplicate();
    void itemsGridByKeyboard();
    void itemsOnANewDatabase();
    void refusedNewItemKeepsTheHighlight_data();
    void refusedNewItemKeepsTheHighlight();
    void purchaseLineOnSavedDocument();
    void readOnlyRights();
    void mainMenuOpensWithRights();
    void validationMessagePutsFocusInItsField_data();
    void validationMessagePutsFocusInItsField();
    void tabLeavesTheSitesGrid();
    void focusAfterSearchIsOnTheRecord();
    void escClosesThroughTheUnsavedQuestion();
    void keysPressTheirButtons_data();
    void keysPressTheirButtons();
    void siteOpensForEditing_data();
    void siteOpensForEditing();
    void sitesAddedAndDeletedByKeys();
    void focusBackAfterALookup_data();
    void focusBackAfterALookup();

private:
    // Runs `action` on the modal dialog that opens next.
    template <typename Dialog> void onNextModal(std::function<void(Dialog *)> action)
    {
        // The zero timer fires on the next pass of an event loop. When exec() or a blocking click
        // follows directly, that is the dialog's own loop and the dialog is already the active
        // modal widget. An event loop run in between would fire the timer too early, and the check
        // for the dialog would fail.
        QTimer::singleShot(0, this, [action] {
            // The cast gives null when no modal dialog is open or when one of another type is in
            // front, so the wrong dialog is never driven. QPointer becomes null if the dialog is
            // destroyed while a lambda still holds it.
            QPointer<Dialog> d = qobject_cast<Dialog *>(QApplication::activeModalWidget());
            QVERIFY(d);
            // A failed step must not leave the dialog waiting forever.
            QTimer::singleShot(5000, d, [d] {
                // reject() ends exec() as a cancel, so the test goes on to its own checks instead
                // of hanging.
                if (d && d->isVisible())
                    d->reject();
            });
            // Keys go where the user would type: the dialog has the keyboard first.
            QVERIFY(QTest::qWaitForWindowActive(d));
            action(d);
        });
    }
    // Runs `action` on the modal dialog once one shows (it may open a moment after the key that asks for
    // it); the dialog is active by then. Returns at once; `action` runs from the event loop.
    void whenModal(std::function<void(QDialog *)> action)
    {
        auto *poll = new QTimer(this);
        poll->setInterval(10);
        // The count must survive from one timeout to the next. The lambda's own copies are const,
        // so it holds a shared pointer to the number instead.
        auto tries = std::make_shared<int>(0);
        connect(poll, &QTimer::timeout, this, [poll, tries, action] {
            QPointer<QDialog> d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            // At 10 ms a try, the 300th timeout comes after about three seconds. The poll then
            // gives up without running the action, and the caller notices because what the action
            // should have set is still empty.
            if (!d && ++*tries < 300)
                return;
            poll->deleteLater();
            // Stopped before the action, which sends keys and may run the event loop; a further
            // timeout would start the action a second time.
            poll->stop();
            if (!d)
                return;
            QTimer::singleShot(5000, d, [d] {
                if (d && d->isVisible())
                    d->reject();
            });
            // If the dialog does not become active the action is skipped, and the five-second
            // guard above closes it.
            if (QTest::qWaitForWindowActive(d))
                action(d);
        });
        poll->start();
    }
    db::Database &database() { return *m_db; }

    // Keep this above m_db: the database was opened from it and must be destroyed first.
    std::unique_ptr<testing::ScratchDatabase> m_scratch;
    std::unique_ptr<db::Database> m_db;
    // Filled by the handler set in init(). Most tests compare the exact number of entries, so an
    // unexpected second message fails them as well.
    QStringList m_notices;
    QStringList m_errors;
};

void TestMasterDataWindows::init()
{
    m_scratch = std::make_unique<testing::ScratchDatabase>(db::Engine::SqlCipher);
    BW_REQUIRE_DB(*m_scratch);
    m_db = m_scratch->open();
    db::SchemaSetup::createMain(*m_db);
    // QTest uses one object for all test functions, so messages of the previous test would still
    // be in the lists.
    m_notices.clear();
    m_errors.clear();
    // Warnings and notices, errors apart; every question is answered Yes.
    widgets::Messages::setHandler([this](const widgets::Messages::Message &m) {
        // Questions go into neither list; a confirmation before deleting does not disturb the
        // counts of notices and errors.
        if (m.kind == widgets::Messages::Kind::Error)
            m_errors << m.text;
        else if (m.kind != widgets::Messages::Kind::Question)
            m_notices << m.text;
        // True is the Yes answer, so deletions and discarded changes go ahead. A test that needs
        // No uses a MessageCatcher instead.
        return true;
    });
}

void TestMasterDataWindows::cleanup()
{
    // The handler captures this object, so it is taken out again once the test is over.
    widgets::Messages::setHandler({});
    m_db.reset();
    m_scratch.reset();
}

void TestMasterDataWindows::newCustomerWithTwoSitesSavedAndReloaded()
{
    // Created before the form, which keeps a pointer to it; locals are destroyed in reverse order,
    // so the form goes first.
    SiteDialog siteDialog;
    CustomersWindow form([this]() -> db::Database & { return database(); });
    form.setSiteDialog(&siteDialog);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    auto *key = form.findChild<QLineEdit *>(u"AcKeyEdit"_s);
    auto *name = form.findChild<QLineEdit *>(u"AcNameEdit"_s);
    auto *phone = form.findChild<QLineEdit *>(u"AcPhoneEdit"_s);
    auto *state = form.findChild<QLabel *>(u"StateLbl"_s);
    QVERIFY(key && name && phone && state);
    // The key can be typed for a new record only: the edit is closed at first and F1 opens it.
    QVERIFY(!key->isEnabled());

    QTest::keyClick(&form, Qt::Key_F1);
    QVERIFY(key->isEnabled());
    QCOMPARE(state->text(), u"New"_s);
    QTest::keyClicks(key, u"501"_s);
    QTest::keyClick(key, Qt::Key_Return); // leaves the key: no such customer, the new record stays
    QVERIFY(name->hasFocus());
    QTest::keyClicks(name, u"Levi Construction"_s);
    // A Saudi landline keeps its leading zero, an international number its "+".
    QTest::keyClicks(phone, u"0112345678"_s);
    QTest::keyClicks(form.findChild<QLineEdit *>(u"AcCelPhoneEdit"_s), u"+966 50 123 4567"_s);

    // The second phone has spaces at both ends. It is read back at the end as "04-2222222", which
    // shows that they are removed on the way to the database and the other characters are kept.
    const QList<Site> sites{{u"North tower"_s, u"Hanamal 1"_s, u"Haifa"_s, u"Avi"_s, u"04-1111111"_s},
                            {u"South tower"_s, u"Hanamal 9"_s, u"Haifa"_s, u"Rina"_s, u"  04-2222222 "_s}};
    for (const Site &s : sites) {
        // Queued before the click, since the click does not return until the site dialog has
        // closed. The site is captured by value because the lambda runs later, from the dialog's
        // loop.
        onNextModal<SiteDialog>([s](SiteDialog *d) {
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

    // F10 is a shortcut and needs an active window. After the dialogs the form may not have become
    // active again yet, so this is asked for and awaited.
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_F10);
    // Both lists are checked before the state, so a refused save fails with the message the user
    // would have seen.
    QVERIFY2(m_notices.isEmpty(), qPrintable(m_notices.join(u'\n')));
    QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join(u'\n')));
    QCOMPARE(state->text(), u"Browse"_s);
    QCOMPARE(form.findChild<QLabel *>(u"CNM"_s)->text().contains(u'1'), true);

    // Reloaded from the database by a fresh window.
    form.hide();
    CustomersWindow again([this]() -> db::Database & { return database(); });
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    // A fresh window opens on a stored record without any search; 501 is the only customer in this
    // database.
    QCOMPARE(again.findChild<QLineEdit *>(u"AcKeyEdit"_s)->text(), u"501"_s);
    QCOMPARE(again.findChild<QLineEdit *>(u"AcNameEdit"_s)->text(), u"Levi Construction"_s);
    QCOMPARE(again.findChild<QLineEdit *>(u"AcPhoneEdit"_s)->text(), u"0112345678"_s);
    QCOMPARE(again.findChild<QLineEdit *>(u"AcCelPhoneEdit"_s)->text(), u"+966 50 123 4567"_s);
    auto *model = again.findChild<QTableView *>(u"SiteListGrid"_s)->model();
    QCOMPARE(model->rowCount(), 2);
    // Row 1 is the site entered second, so the order of entry survives the save.
    QCOMPARE(model->index(1, SitesList::Name).data().toString(), u"South tower"_s);
    QCOMPARE(model->index(1, SitesList::Phone).data().toString(), u"04-2222222"_s);
}

void TestMasterDataWindows::keyJumpFromTheKeyEdit()
{
    db::AccountRepository repo(*m_db, db::AccountKind::Customer);
    repo.insert({.key = 7, .name = u"Seven"_s});
    repo.insert({.key = 9, .name = u"Nine"_s});
    CustomersWindow form([this]() -> db::Database & { return database(); });
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::keyClick(&form, Qt::Key_F1);
    auto *key = form.findChild<QLineEdit *>(u"AcKeyEdit"_s);
    QTest::keyClicks(key, u"7"_s);
    // Return on a key that exists gives up the new record and shows the stored one. With an
    // unknown key, as in the test before, the new record stays.
    QTest::keyClick(key, Qt::Key_Return);
    QCOMPARE(form.findChild<QLineEdit *>(u"AcNameEdit"_s)->text(), u"Seven"_s);
    QCOMPARE(form.findChild<QLabel *>(u"StateLbl"_s)->text(), u"Browse"_s);
    // Still the two inserted customers: the abandoned new record was not written.
    QCOMPARE(repo.count(), 2);
}

void TestMasterDataWindows::badInputShowsMessageAndWritesNothing()
{
    CustomersWindow form([this]() -> db::Database & { return database(); });
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::keyClick(&form, Qt::Key_F1);
    auto *key = form.findChild<QLineEdit *>(u"AcKeyEdit"_s);
    QTest::keyClicks(key, u"12ab"_s); // the edit takes digits only
    QCOMPARE(key->text(), u"12"_s);
    QTest::keyClicks(key, u"345678901234"_s);
    // Two digits were already there and twelve more are typed, 14 in all; the edit keeps the first
    // 10.
    QCOMPARE(key->text().size(), 10);
    // Nothing typed in the key at all: a clear message, nothing written.
    key->clear();
    QTest::keyClick(&form, Qt::Key_F10);
    // An empty key is found before anything is written, so it comes as a notice and not as an
    // error. The record stays new and can be corrected.
    QCOMPARE(m_notices.size(), 1);
    QCOMPARE(db::AccountRepository(*m_db, db::AccountKind::Customer).count(), 0);
    QCOMPARE(form.findChild<QLabel *>(u"StateLbl"_s)->text(), u"New"_s);
}

void TestMasterDataWindows::supplierFormHasNoSitesAndNoSearch()
{
    db::AccountRepository(*m_db, db::AccountKind::Supplier).insert({.key = 3, .name = u"Steel"_s});
    SuppliersWindow form([this]() -> db::Database & { return database(); });
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The supplier window has no site grid at all, while its search button exists but is disabled;
    // hence a null check for one and isEnabled() for the other.
    QVERIFY(!form.findChild<QTableView *>(u"SiteListGrid"_s));
    QVERIFY(!form.findChild<QPushButton *>(u"AcSearchBtn"_s)->isEnabled());
    QCOMPARE(form.findChild<QLineEdit *>(u"AcEMailEdit"_s)->maxLength(), 40);

    // A duplicate key is refused by the engine and the record stays new.
    QTest::keyClick(&form, Qt::Key_F1);
    QTest::keyClicks(form.findChild<QLineEdit *>(u"AcKeyEdit"_s), u"3"_s);
    QTest::keyClicks(form.findChild<QLineEdit *>(u"AcNameEdit"_s), u"Other"_s);
    QTest::keyClick(&form, Qt::Key_F10);
    // This refusal arrives as an error, because it comes from the write itself; a missing key
    // gives a notice.
    QCOMPARE(m_errors.size(), 1);
    QCOMPARE(form.findChild<QLabel *>(u"StateLbl"_s)->text(), u"New"_s);
}

void TestMasterDataWindows::accountSearchCompletesAndResetsTag()
{
    db::AccountRepository(*m_db, db::AccountKind::Customer).insert({.key = 40, .name = u"Cohen Building"_s});
    db::AccountRepository(*m_db, db::AccountKind::Customer).insert({.key = 41, .name = u"Alon Homes"_s});
    db::AccountRepository(*m_db, db::AccountKind::Supplier).insert({.key = 2, .name = u"Steel Works"_s});
    AccountLookupDialog search([this]() -> db::Database & { return database(); });

    // Tag 1 makes the lookup list suppliers. It counts for one opening: after exec() the tag is 0
    // again, so a caller has to set it each time.
    search.setTag(1);
    onNextModal<AccountLookupDialog>([](AccountLookupDialog *d) {
        auto *names = d->findChild<QComboBox *>(u"NamesComboBox"_s);
        QCOMPARE(names->count(), 1); // suppliers only
        // The text is completed while typing and without regard to case: "st" becomes "Steel
        // Works".
        QTest::keyClicks(names->lineEdit(), u"st"_s);
        QCOMPARE(names->lineEdit()->text(), u"Steel Works"_s);
        QTest::keyClick(names->lineEdit(), Qt::Key_Return);
        // Return on the name also selects its key, so the two boxes always stand for the same
        // account when Done reads them.
        QCOMPARE(d->findChild<QComboBox *>(u"KeysComboBox"_s)->currentText(), u"2"_s);
        QTest::mouseClick(d->findChild<QPushButton *>(u"DoneBtn"_s), Qt::LeftButton);
    });
    search.exec();
    QCOMPARE(search.RetKey(), 2);
    QCOMPARE(search.RetName(), u"Steel Works"_s);
    QCOMPARE(search.tag(), 0);

    // Opened again without a tag: customers; a key typed selects the name.
    onNextModal<AccountLookupDialog>([](AccountLookupDialog *d) {
        // Two customers are listed and the supplier is left out, which shows that the tag did not
        // carry over.
        QCOMPARE(d->findChild<QComboBox *>(u"NamesComboBox"_s)->count(), 2);
        auto *keys = d->findChild<QComboBox *>(u"KeysComboBox"_s);
        keys->setFocus();
        QTest::keyClicks(keys->lineEdit(), u"41"_s);
        QTest::keyClick(keys->lineEdit(), Qt::Key_Return);
        QCOMPARE(d->findChild<QComboBox *>(u"NamesComboBox"_s)->currentText(), u"Alon Homes"_s);
        // This time Done is pressed with Return while it has the focus, not with the mouse.
        QTest::keyClick(d->findChild<QPushButton *>(u"DoneBtn"_s), Qt::Key_Return);
    });
    search.exec();
    QCOMPARE(search.RetKey(), 41);
}

void TestMasterDataWindows::accountSearchNameNotFound()
{
    db::AccountRepository(*m_db, db::AccountKind::Customer).insert({.key = 40, .name = u"Cohen"_s});
    AccountLookupDialog search([this]() -> db::Database & { return database(); });
    onNextModal<AccountLookupDialog>([this](AccountLookupDialog *d) {
        auto *names = d->findChild<QComboBox *>(u"NamesComboBox"_s);
        // No name begins with this text, so nothing is completed and Done has no account to
        // return.
        QTest::keyClicks(names->lineEdit(), u"Zz"_s);
        QTest::mouseClick(d->findChild<QPushButton *>(u"DoneBtn"_s), Qt::LeftButton);
        QCOMPARE(m_notices, QStringList{u"Acc not found"_s});
        // The dialog empties the wrong text and stays open for another try.
        QVERIFY(names->currentText().isEmpty());
        QVERIFY(d->isVisible());
        // Needed to end exec(), as the refused Done did not close the dialog.
        d->reject();
    });
    search.exec();
    // -1 stands for no choice; it is also what a cancelled lookup returns.
    QCOMPARE(search.RetKey(), -1);
}

// Double-click, Enter or keypad Enter on a site chooses it, as F10 (the OK button) does.
void TestMasterDataWindows::siteSearchReturnsPosition_data()
{
    QTest::addColumn<QString>("way");
    for (const char *way : {"double-click", "Enter", "keypad Enter", "F10"})
        QTest::newRow(way) << QString::fromLatin1(way);
}

void TestMasterDataWindows::siteSearchReturnsPosition()
{
    QFETCH(QString, way);
    SiteLookupDialog search;
    // Three sites with nothing but a name are enough: the lookup returns a position and no text.
    search.loadSites(
        SiteLine::writeMemo({{u"A"_s, {}, {}, {}, {}}, {u"B"_s, {}, {}, {}, {}}, {u"C"_s, {}, {}, {}, {}}}));
    onNextModal<SiteLookupDialog>([way](SiteLookupDialog *d) {
        auto *grid = d->findChild<QTableView *>(u"SiteListGrid"_s);
        QCOMPARE(grid->model()->rowCount(), 3);
        QCOMPARE(QApplication::focusWidget(), grid);
        if (way == u"double-click") {
            // Row 2 is the third site, the same one the keyboard ways reach with two Downs from
            // row 0, so all four ways can share one expected result.
            const QRect cell = grid->visualRect(grid->model()->index(2, 0));
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
            // The double-click has already chosen the site, so no keys may follow.
            return;
        }
        QTest::keyClick(grid, Qt::Key_Down);
        QTest::keyClick(grid, Qt::Key_Down);
        if (way == u"Enter")
            QTest::keyClick(grid, Qt::Key_Return);
        else if (way == u"keypad Enter")
            QTest::keyClick(grid, Qt::Key_Enter, Qt::KeypadModifier);
        else
            QTest::keyClick(grid, Qt::Key_F10);
    });
    search.exec();
    // Positions count from 1: row 2 gives 3.
    QCOMPARE(search.RetSiteNo(), 3);

    onNextModal<SiteLookupDialog>([](SiteLookupDialog *d) { d->reject(); });
    search.exec();
    // A cancelled run must not leave the earlier 3 behind, or the caller would take it for a new
    // choice.
    QCOMPARE(search.RetSiteNo(), -1);
}

// Enter on an entry of the open drop-down list chooses it and closes the lookup, as the list and Done would.
void TestMasterDataWindows::accountSearchEnterOnTheOpenList()
{
    db::AccountRepository(*m_db, db::AccountKind::Customer).insert({.key = 40, .name = u"Cohen Building"_s});
    db::AccountRepository(*m_db, db::AccountKind::Customer).insert({.key = 41, .name = u"Alon Homes"_s});
    AccountLookupDialog search([this]() -> db::Database & { return database(); });
    // Set inside the lambda once the list is really open. A check that fails before that leaves
    // just the lambda, and the test would otherwise go on unaware.
    bool opened = false;
    onNextModal<AccountLookupDialog>([&opened](AccountLookupDialog *d) {
        auto *names = d->findChild<QComboBox *>(u"NamesComboBox"_s);
        QVERIFY(names->hasFocus());
        QCOMPARE(widgets::CommandKeys::keyOf(d->findChild<QPushButton *>(u"DoneBtn"_s)),
                 QKeySequence(Qt::Key_F10));
        // Alt+Down opens the list of a combo box by keyboard.
        QTest::keyClick(names, Qt::Key_Down, Qt::AltModifier);
        // The list may appear a moment later, so its visibility is polled and not checked once.
        QTRY_VERIFY(names->view()->isVisible());
        opened = true;
        // Name order: Alon Homes, then Cohen Building.
        QTest::keyClick(names->view(), Qt::Key_Down);
        QCOMPARE(names->view()->currentIndex().row(), 1);
        // One Return both picks Cohen Building and ends the dialog; exec() below returns without
        // Done being pressed.
        QTest::keyClick(names->view(), Qt::Key_Return);
    });
    search.exec();
    QVERIFY(opened);
    QCOMPARE(search.RetKey(), 40);
    QCOMPARE(search.RetName(), u"Cohen Building"_s);
}

void TestMasterDataWindows::pickItemWithEnter()
{
    db::ItemRepository items(*m_db);
    items.insert({12, u"B12"_s, 0.888, 12, u"ע"_s});
    items.insert({8, u"A08"_s, 0.395, 8, u"ע"_s});
    ItemsWindow form([this]() -> db::Database & { return database(); });
    // Tag 1 turns the window into a picker: cells are closed to editing, the stock button is
    // disabled, and Return gives back the current item's code.
    form.setTag(1);
    onNextModal<ItemsWindow>([](ItemsWindow *d) {
        auto *grid = d->findChild<QTableView *>(u"ItemsListGrid"_s);
        QCOMPARE(grid->model()->rowCount(), 2);
        QVERIFY(!(grid->model()->flags(grid->model()->index(0, 0)) & Qt::ItemIsEditable));
        QVERIFY(!d->findChild<QPushButton *>(u"MlayAllBtn"_s)->isEnabled());
        QTest::keyClick(grid, Qt::Key_Down); // 8 first (item-code order), then 12
        // Return chooses the item here; in the ordinary catalogue the same key opens the current
        // cell for editing.
        QTest::keyClick(grid, Qt::Key_Return);
    });
    form.exec();
    QCOMPARE(form.RetICode(), 12);

    onNextModal<ItemsWindow>([](ItemsWindow *d) { d->reject(); });
    form.exec();
    // Closing without a choice replaces the earlier result 12 by -1.
    QCOMPARE(form.RetICode(), -1);
}

void TestMasterDataWindows::catalogueEditPostsOnCloseAndRefusesDuplicate()
{
    db::ItemRepository items(*m_db);
    items.insert({8, u"Bar 8"_s, 0.395, 8, u"ע"_s});
    ItemsWindow form([this]() -> db::Database & { return database(); });
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *grid = form.findChild<QTableView *>(u"ItemsListGrid"_s);
    auto *model = grid->model();
    QTest::keyClick(grid, Qt::Key_Down); // below the last row: a new row
    // Item 8 is the single stored row, so Down from it has nowhere to go and adds row 1.
    QCOMPARE(model->rowCount(), 2);
    QVERIFY(model->setData(model->index(1, ItemsModel::ICode), u"10"_s));
    QVERIFY(model->setData(model->index(1, ItemsModel::IName), u"Bar 10"_s));
    // The next three values are refused cell by cell. The pending row keeps its code and name, so
    // it can still be saved when the window closes.
    QVERIFY(!model->setData(model->index(1, ItemsModel::Diameter), u"ten"_s));
    QVERIFY(!model->setData(model->index(1, ItemsModel::IName), QString(21, u'x')));
    QVERIFY(!model->setData(model->index(1, ItemsModel::ItemType), u"x"_s));
    form.close(); // the pending row is saved on closing
    QVERIFY(items.find(10));
    QCOMPARE(items.find(10)->name, u"Bar 10"_s);

    // A duplicate ICode: the engine's error, the row stays pending and the window open.
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Down adds a row only from the last one, so that row is made current first.
    grid->setCurrentIndex(model->index(model->rowCount() - 1, 0));
    QTest::keyClick(grid, Qt::Key_Down);
    // Items 8 and 10 fill rows 0 and 1, so the new row is row 2. Its code is accepted here and
    // refused when the row is posted.
    QVERIFY(model->setData(model->index(2, ItemsModel::ICode), u"8"_s));
    form.close();
    QCOMPARE(m_notices.size(), 1);
    QVERIFY2(m_notices.first().contains(u"Item No. 8 exists already."_s), qPrintable(m_notices.first()));
    // Closing posts the pending row first; as the post fails, the window stays open and the typed
    // row is not lost.
    QVERIFY(form.isVisible());
    QCOMPARE(items.all().size(), 2);
    // With the pending row dropped there is nothing left to post, and the second close goes
    // through.
    static_cast<ItemsModel *>(model)->cancelPending();
    form.close();
    QVERIFY(!form.isVisible());
}

namespace {
// Whether a cell of the grid has its editor open.
bool editing(QTableView *grid)
{
    // indexWidget() also returns a cell's open editor and gives null for a closed cell, so asking
    // each cell tells whether one is being edited.
    const QAbstractItemModel *m = grid->model();
    for (int r = 0; r < m->rowCount(); ++r) {
        for (int c = 0; c < m->columnCount(); ++c) {
            if (grid->indexWidget(m->index(r, c)))
                return true;
        }
    }
    return false;
}
} // namespace

// Arrows move between rows and never change a value; a cell opens only on typing, F2 or Enter;
// weights keep three decimals; a refused change is undone in the grid and explained once.
void TestMasterDataWindows::itemsGridByKeyboard()
{
    db::ItemRepository items(*m_db);
    items.insert({101, u"Bar 8"_s, 0.395, 8, u"ע"_s});
    items.insert({105, u"Bar 10"_s, 0.617, 10, u"ע"_s});
    items.insert({106, u"Bar 12"_s, 0.888, 12, u"ע"_s});
    ItemsWindow form([this]() -> db::Database & { return database(); });
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *grid = form.findChild<QTableView *>(u"ItemsListGrid"_s);
    auto *model = static_cast<ItemsModel *>(grid->model());
    // The open editor is the line edit that has the focus. The result is null when no line edit
    // has it, so most steps below check it before typing.
    const auto editor = [] { return qobject_cast<QLineEdit *>(QApplication::focusWidget()); };

    // Opened: the first key cell is current but closed.
    QCOMPARE(grid->currentIndex(), model->index(0, ItemsModel::ICode));
    QVERIFY(!editing(grid));
    QCOMPARE(QApplication::focusWidget(), grid);
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Up);
    // Down, Down, Up goes through rows 0, 1, 2, 1.
    QCOMPARE(grid->currentIndex(), model->index(1, ItemsModel::ICode));
    // Moving through the rows must not count as a change, or each step would write an item.
    QVERIFY(!model->hasPending());

    // Enter opens the weight with its three decimals; Down leaves it unchanged and moves on.
    grid->setCurrentIndex(model->index(0, ItemsModel::IWeight));
    QCOMPARE(model->index(0, ItemsModel::IWeight).data().toString(), u"0.395"_s);
    QTest::keyClick(grid, Qt::Key_Return);
    QVERIFY(editing(grid));
    QVERIFY(editor());
    QCOMPARE(editor()->text(), u"0.395"_s);
    // Down inside the editor closes it and goes one row down in the same column, so a column can
    // be worked through by keyboard.
    QTest::keyClick(editor(), Qt::Key_Down);
    // A closed editor is removed from the event loop a little later, so the test waits for it to
    // go.
    QTRY_VERIFY(!editing(grid));
    QCOMPARE(grid->currentIndex(), model->index(1, ItemsModel::IWeight));
    QVERIFY(!model->hasPending());
    QCOMPARE(items.find(101)->weight, 0.395);
    // Enter, Enter: opened and closed as it was, nothing to write.
    QTest::keyClick(grid, Qt::Key_Return);
    QVERIFY(editor());
    QTest::keyClick(editor(), Qt::Key_Return);
    QTRY_VERIFY(!editing(grid));
    // The editor hands back the text it was opened with, and the model treats an equal value as no
    // change.
    QVERIFY(!model->hasPending());

    // F2 and a typed weight: stored exactly, with its third decimal.
    QTest::keyClick(grid, Qt::Key_F2);
    QVERIFY(editor());
    // Without the selection the typed digits would be added to the old weight 0.617.
    editor()->selectAll();
    QTest::keyClicks(editor(), u"0.395"_s);
    QTest::keyClick(editor(), Qt::Key_Return);
    QTRY_VERIFY(!editing(grid));
    QCOMPARE(model->index(1, ItemsModel::IWeight).data().toString(), u"0.395"_s);
    QTest::keyClick(grid, Qt::Key_Down); // leaving the row saves it
    QVERIFY(!model->hasPending());
    QCOMPARE(items.find(105)->weight, 0.395);

    // Typing opens the cell and replaces its value.
    QCOMPARE(grid->currentIndex(), model->index(2, ItemsModel::IWeight));
    // The key that opens the cell is also its first character: "1" and then ".234" give 1.234.
    QTest::keyClick(grid, '1');
    QVERIFY(editor());
    QTest::keyClicks(editor(), u".234"_s);
    QTest::keyClick(editor(), Qt::Key_Return);
    QTRY_VERIFY(!editing(grid));
    // Row 2 is the last, where Down would add a new row. Up leaves the row as well, and leaving it
    // is what saves the weight.
    QTest::keyClick(grid, Qt::Key_Up);
    QCOMPARE(items.find(106)->weight, 1.234);

    // A key the database cannot take (another item has it): explained, undone, and not again on refresh.
    grid->setCurrentIndex(model->index(2, ItemsModel::ICode));
    QTest::keyClick(grid, Qt::Key_F2);
    editor()->selectAll();
    QTest::keyClicks(editor(), u"105"_s);
    QTest::keyClick(editor(), Qt::Key_Return);
    QTRY_VERIFY(!editing(grid));
    // The clash is not noticed in the cell: 105 is accepted there, and the refusal comes when the
    // row is left.
    QTest::keyClick(grid, Qt::Key_Up);
    QCOMPARE(m_notices.size(), 1);
    QVERIFY2(m_notices.first().contains(u"Item No. 105 exists already."_s), qPrintable(m_notices.first()));
    QVERIFY(m_notices.first().contains(u"undone"_s));
    QVERIFY(!model->hasPending());
    QCOMPARE(model->index(2, ItemsModel::ICode).data().toInt(), 106);
    // The refresh would post a row that was still pending and so repeat the message. The count
    // stays 1 because the refused change was already undone.
    QTest::mouseClick(form.findChild<QPushButton *>(u"ShowAllBtn"_s), Qt::LeftButton);
    QCOMPARE(m_notices.size(), 1);
    // Neither of the two items involved in the clash was altered.
    QCOMPARE(items.find(106)->name, u"Bar 12"_s);
    QCOMPARE(items.find(105)->name, u"Bar 10"_s);
    QVERIFY(m_errors.isEmpty());
    form.close();
}

void TestMasterDataWindows::refusedNewItemKeepsTheHighlight_data()
{
    QTest::addColumn<bool>("mouse");
    QTest::newRow("Up key") << false;
    QTest::newRow("click on the row above") << true;
}

// A new row without its number cannot be left: the current cell and its highlight stay on it, so that
// Ctrl+Delete then deletes that row and never the saved item the user tried to move to.
void TestMasterDataWindows::refusedNewItemKeepsTheHighlight()
{
    // Key and mouse take different ways through the view to change the current cell, so the
    // refusal is checked for both.
    QFETCH(bool, mouse);
    db::ItemRepository items(*m_db);
    items.insert({101, u"Bar 8"_s, 0.395, 8, u"ע"_s});
    items.insert({105, u"Bar 10"_s, 0.617, 10, u"ע"_s});
    ItemsWindow form([this]() -> db::Database & { return database(); });
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto *grid = form.findChild<QTableView *>(u"ItemsListGrid"_s);
    auto *model = static_cast<ItemsModel *>(grid->model());
    // Row 1 is the last stored row, which is where Down adds a new one.
    grid->setCurrentIndex(model->index(1, ItemsModel::IName));
    QTest::keyClick(grid, Qt::Key_Down); // a new row
    QCOMPARE(model->rowCount(), 3);
    // The name keeps the row from being blank. An untouched new row would simply disappear on
    // leaving and no message would be shown.
    QVERIFY(model->setData(model->index(2, ItemsModel::IName), u"No number"_s));
    grid->setCurrentIndex(model->index(2, ItemsModel::IName));

    if (mouse) {
        const QRect cell = grid->visualRect(model->index(1, ItemsModel::IName));
        // Aims at item 105 in row 1, the saved item that must not become the current one.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    } else {
        QTest::keyClick(grid, Qt::Key_Up);
    }
    QCOMPARE(m_notices, QStringList{u"Item No. must be filled in."_s});
    // Gives one entry per selected cell. The expected list {2} therefore means one highlighted
    // cell, in the new row, and none left on the row that was clicked.
    const auto selectedRows = [grid] {
        QList<int> rows;
        for (const QModelIndex &i : grid->selectionModel()->selectedIndexes())
            rows << i.row();
        return rows;
    };
    // The highlight may be put back from the event loop after the refused move, so it is polled.
    QTRY_COMPARE(selectedRows(), QList<int>{2});
    // The current cell is compared as well as the highlight: deleting goes by the current row, and
    // the two could differ.
    QCOMPARE(grid->currentIndex().row(), 2);
    QVERIFY(model->hasPending());

    QTest::keyClick(grid, Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(model->rowCount(), 2);
    // Two rows are left in the grid and two items in the database, so it was the unsaved row that
    // went.
    QCOMPARE(items.all().size(), 2);
    QVERIFY(items.find(105));
    // Deleting the unsaved row does not try to post it first, which would have given the same
    // notice again.
    QCOMPARE(m_notices.size(), 1);
    form.close();
    QVERIFY(!form.isVisible());
}

// An empty catalogue shows how to add an item; a type the catalogue does not know is explained.
void TestMasterDataWindows::itemsOnANewDatabase()
{
    ItemsWindow form([this]() -> db::Database & { return database(); });
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *grid = form.findChild<QTableView *>(u"ItemsListGrid"_s);
    auto *model = static_cast<ItemsModel *>(grid->model());
    auto *add = form.findChild<QPushButton *>(u"NewItemBtn"_s);
    auto *hint = form.findChild<QLabel *>(u"ItemsHintLbl"_s);
    QVERIFY(add && hint);
    QVERIFY(add->isVisible() && hint->isVisible());
    QVERIFY(hint->text().contains(u"New item"_s));
    QCOMPARE(model->rowCount(), 0);

    QTest::mouseClick(add, Qt::LeftButton);
    // The button adds the row and opens its code cell at once, so the focus is already in a line
    // edit and typing can begin.
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(grid->currentIndex(), model->index(0, ItemsModel::ICode));
    auto *code = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(code);
    QTest::keyClicks(code, u"7"_s);
    QTest::keyClick(code, Qt::Key_Return);
    QTRY_VERIFY(!editing(grid));

    // Typing in the type cell opens it; "X" is not a type.
    grid->setCurrentIndex(model->index(0, ItemsModel::ItemType));
    QTest::keyClick(grid, 'X');
    // The focus may be on the combo box itself or on the line edit inside it; in the second case
    // the box is the parent.
    auto *box = qobject_cast<QComboBox *>(QApplication::focusWidget());
    if (!box && QApplication::focusWidget())
        box = qobject_cast<QComboBox *>(QApplication::focusWidget()->parentWidget());
    QVERIFY(box);
    QCOMPARE(box->currentText(), u"X"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!editing(grid));
    // The refused type is explained with one notice that names the valid codes and says in words
    // what they mean.
    QCOMPARE(m_notices.size(), 1);
    for (const QString &type : ItemsModel::itemTypeTexts())
        QVERIFY2(m_notices.first().contains(type), qPrintable(m_notices.first()));
    QVERIFY(m_notices.first().contains(u"mesh"_s));
    // The wrong text is not kept: the cell is empty again, as it was before.
    QCOMPARE(model->index(0, ItemsModel::ItemType).data().toString(), QString());

    form.close(); // the new row is saved on closing
    QVERIFY(!form.isVisible());
    QVERIFY(db::ItemRepository(*m_db).find(7));
    // An item may be stored without a type. The code 7 was enough for the row to be saved.
    QCOMPARE(db::ItemRepository(*m_db).find(7)->itemType, QString());
}

void TestMasterDataWindows::purchaseLineOnSavedDocument()
{
    db::ItemRepository(*m_db).insert({12, u"Bar 12"_s, 0.888, 12, u"ע"_s});
    db::AccountRepository(*m_db, db::AccountKind::Supplier).insert({.key = 6, .name = u"Steel Works"_s});
    AccountLookupDialog search([this]() -> db::Database & { return database(); });
    ProcurementWindow form([this]() -> db::Database & { return database(); });
    form.setAccountSearch(&search);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *group = form.findChild<QWidget *>(u"GroupBox1"_s);
    auto *supplier = form.findChild<QLineEdit *>(u"SpakKeyEdit"_s);

    QTest::keyClick(&form, Qt::Key_F1);
    // Lines belong to a saved document, so their group stays closed until the heading has been
    // written; the save below opens it.
    QVERIFY(!group->isEnabled());
    // Compared with the program's own clock, which is fixed here, and not with the system date, so
    // the check also holds around midnight.
    QCOMPARE(form.findChild<QLineEdit *>(u"PrcrmntDate"_s)->text(),
             base::Clock::today().toString(u"dd/MM/yyyy"_s));
    QTest::keyClick(&form, Qt::Key_F10); // no supplier yet
    QCOMPARE(m_notices, QStringList{u"Please insert supplier"_s});

    QTest::mouseDClick(supplier, Qt::LeftButton); // the lookup opens once control returns to the loop
    // Queued after the double-click, unlike elsewhere: the lookup itself waits for the event loop,
    // so its turn comes first and this step then finds it open.
    onNextModal<AccountLookupDialog>([](AccountLookupDialog *d) {
        QTest::keyClicks(d->findChild<QComboBox *>(u"NamesComboBox"_s)->lineEdit(), u"Ste"_s);
        QTest::mouseClick(d->findChild<QPushButton *>(u"DoneBtn"_s), Qt::LeftButton);
    });
    // The waiting here is what runs the event loop; the lookup opens, is answered and closes
    // inside this line.
    QTRY_COMPARE(supplier->text(), u"6"_s);
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // The name is filled in from the lookup together with the key.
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
    // Looks at the last notice, since the one about the missing supplier is still in the list.
    QCOMPARE(m_notices.last(), u"Item number not found"_s);
    QVERIFY(item->text().isEmpty());

    // The wrong number was cleared but the amount was not, so just the item is set again. The
    // stock of 500 below shows that the earlier amount was used.
    item->setText(u"12"_s);
    QTest::mouseClick(form.findChild<QPushButton *>(u"btnAddSection"_s), Qt::LeftButton);
    auto *grid = form.findChild<QTableView *>(u"DBGrid1"_s);
    QCOMPARE(grid->model()->rowCount(), 1);
    QCOMPARE(grid->model()->index(0, 1).data().toString(), u"Bar 12"_s);
    // A purchase line counts as stock as soon as it is added, with no further save of the
    // document.
    QCOMPARE(db::ItemRepository(*m_db).stockOne(12)->stock, 500.0);
    QCOMPARE(item->text(), u"12"_s); // kept for the next line

    QTest::mouseClick(form.findChild<QPushButton *>(u"btnDelSection"_s), Qt::LeftButton);
    QCOMPARE(grid->model()->rowCount(), 0);
    // Once the line is deleted the item still has a stock entry, now 0.
    QCOMPARE(db::ItemRepository(*m_db).stockOne(12)->stock, 0.0);
}

void TestMasterDataWindows::readOnlyRights()
{
    db::AccountRepository(*m_db, db::AccountKind::Customer).insert({.key = 1, .name = u"One"_s});
    CustomersWindow form([this]() -> db::Database & { return database(); });
    form.setReadOnly(true);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The object name is passed as the failure text, so a failing row tells which button was left
    // open.
    for (const char *name : {"AcNewBtn", "ActSaveBtn", "AcDelBtn", "AddSiteBtn", "DelSiteBtn"})
        QVERIFY2(!form.findChild<QPushButton *>(QString::fromLatin1(name))->isEnabled(), name);
    // Text fields turn read-only and are not disabled, while the buttons that change data are
    // disabled.
    QVERIFY(form.findChild<QLineEdit *>(u"AcNameEdit"_s)->isReadOnly());

    ProcurementWindow purchases([this]() -> db::Database & { return database(); });
    purchases.setReadOnly(true);
    purchases.show();
    QVERIFY(QTest::qWaitForWindowExposed(&purchases));
    for (const char *name : {"NewBtn", "SaveBtn", "SearchBtn", "btnAddSection", "btnDelSection"})
        QVERIFY2(!purchases.findChild<QPushButton *>(QString::fromLatin1(name))->isEnabled(), name);
}

void TestMasterDataWindows::mainMenuOpensWithRights()
{
    db::AccountRepository(*m_db, db::AccountKind::Customer).insert({.key = 1, .name = u"One"_s});
    // The connection object is shared by the whole program. It is pointed at the scratch database
    // here and closed at the end of the test, before cleanup() removes that database.
    app::MainConnection::instance().configure(base::Settings(), m_scratch->options(),
                                              m_scratch->archiveOptions());
    // Customers "1" (view only), purchases "2".
    QString auth(30, u'2');
    // Positions count from 0, so this is the fourth character. The others keep "2", which gives
    // purchases full rights.
    auth[3] = u'1';
    base::CurrentUser::set(1, u"Tester"_s, auth);
    QTemporaryDir backups;
    app::MainMenu menu;
    // Backups made by the menu go to a temporary folder that disappears with this test.
    menu.setBackupFolder(backups.path());
    menu.setLoginResult({u"y"_s, 1, u"Tester"_s, auth});
    new app::WorkingWindows(
        menu, [this]() -> db::Database & { return database(); }, base::Settings());
    // Checks that each of the four buttons has something to open before any of them is clicked.
    for (const char *b : {"AccountsBtn", "SpakeBtn", "ItemsListBtn", "ProcurementBtn"})
        QVERIFY2(menu.hasOpener(QString::fromLatin1(b)), b);
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));

    bool checked = false;
    onNextModal<CustomersWindow>([&checked](CustomersWindow *d) {
        QCOMPARE(d->findChild<QLineEdit *>(u"AcNameEdit"_s)->text(), u"One"_s);
        QVERIFY(d->isReadOnly());
        QVERIFY(!d->findChild<QPushButton *>(u"AcNewBtn"_s)->isEnabled());
        checked = true;
        // The click on the menu button returns only when the window has closed, so the lambda must
        // close it.
        d->reject();
    });
    QTest::mouseClick(menu.findChild<QPushButton *>(u"AccountsBtn"_s), Qt::LeftButton);
    // A failed check inside the lambda leaves the flag false, and the test then fails here too.
    QVERIFY(checked);

    checked = false;
    onNextModal<ProcurementWindow>([&checked](ProcurementWindow *d) {
        // The right "2" keeps New enabled; with "1", as for customers, it is disabled.
        QVERIFY(d->findChild<QPushButton *>(u"NewBtn"_s)->isEnabled());
        checked = true;
        d->reject();
    });
    QTest::mouseClick(menu.findChild<QPushButton *>(u"ProcurementBtn"_s), Qt::LeftButton);
    QVERIFY(checked);
    // Closed before cleanup() so that no connection still uses the scratch database when it is
    // removed.
    app::MainConnection::instance().closeMain();
}

// Every validation message of a record window puts the focus into the field it is about.
void TestMasterDataWindows::validationMessagePutsFocusInItsField_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("focused");
    // Empty `edit` and `typed` mean that no field is filled in, and the missing key is what gets
    // reported.
    QTest::newRow("empty key") << QString() << QString() << u"AcKeyEdit"_s;
}

void TestMasterDataWindows::validationMessagePutsFocusInItsField()
{
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    QFETCH(QString, focused);
    CustomersWindow form([this]() -> db::Database & { return database(); });
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_F1);
    // For a row that names a field, key and name first get good values, so that the typed text is
    // the one thing that can be refused.
    if (!edit.isEmpty()) {
        QTest::keyClicks(form.findChild<QLineEdit *>(u"AcKeyEdit"_s), u"77"_s);
        QTest::keyClicks(form.findChild<QLineEdit *>(u"AcNameEdit"_s), u"Name"_s);
        QTest::keyClicks(form.findChild<QLineEdit *>(edit), typed);
    }
    // The focus is placed elsewhere on purpose of the check: if it already stood in the key, the
    // test could not tell that the message moved it.
    form.findChild<QLineEdit *>(u"AcNameEdit"_s)->setFocus();
    QTest::keyClick(&form, Qt::Key_F10);
    QCOMPARE(m_notices.size(), 1);
    QCOMPARE(QApplication::focusWidget(), form.findChild<QLineEdit *>(focused));
    QCOMPARE(db::AccountRepository(*m_db, db::AccountKind::Customer).count(), 0);
    // Corrected where the focus is, the next F10 saves.
    auto *field = form.findChild<QLineEdit *>(focused);
    QTest::keyClick(field, Qt::Key_Backspace);
    // The Backspace before did nothing to an empty key, so the key still has to be typed. In
    // another row it would have removed the last wrong character.
    if (edit.isEmpty())
        QTest::keyClicks(field, u"77"_s);
    QTest::keyClick(field, Qt::Key_F10);
    // Still the one earlier notice: the corrected save gives no message.
    QCOMPARE(m_notices.size(), 1);
    QCOMPARE(db::AccountRepository(*m_db, db::AccountKind::Customer).count(), 1);
}

void TestMasterDataWindows::tabLeavesTheSitesGrid()
{
    db::Account a{.key = 5, .name = u"Five"_s};
    a.siteListInfo = SiteLine::writeMemo(
        {{u"North"_s, u"A"_s, u"B"_s, u"C"_s, u"1"_s}, {u"South"_s, u"A"_s, u"B"_s, u"C"_s, u"2"_s}});
    db::AccountRepository(*m_db, db::AccountKind::Customer).insert(a);
    CustomersWindow form([this]() -> db::Database & { return database(); });
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto *grid = form.findChild<QTableView *>(u"SiteListGrid"_s);
    QCOMPARE(grid->model()->rowCount(), 2);
    // The focus arrives as with the Tab key, and the view then makes a row current, so the user
    // can see where the arrows start.
    grid->setFocus(Qt::TabFocusReason);
    QVERIFY(grid->currentIndex().isValid()); // the focused row shows
    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(grid->currentIndex().row(), 1);
    // A table view normally uses Tab to go from cell to cell. Here it must leave the grid, or the
    // keyboard user would have to walk through the cells to get out.
    QTest::keyClick(grid, Qt::Key_Tab);
    QVERIFY(!grid->hasFocus());
    grid->setFocus(Qt::TabFocusReason);
    QTest::keyClick(grid, Qt::Key_Backtab);
    QVERIFY(!grid->hasFocus());
    // Back to the key's neighbourhood by keyboard alone: Shift+Tab reaches the fields.
    for (int i = 0; i < 30 && !qobject_cast<QLineEdit *>(QApplication::focusWidget()); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    // The loop ends at the first line edit or after 30 steps, so a focus that is caught somewhere
    // fails here and does not loop forever.
    QVERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget()));
}

void TestMasterDataWindows::focusAfterSearchIsOnTheRecord()
{
    db::AccountRepository repo(*m_db, db::AccountKind::Customer);
    repo.insert({.key = 40, .name = u"Cohen Building"_s});
    repo.insert({.key = 41, .name = u"Alon Homes"_s});
    AccountLookupDialog search([this]() -> db::Database & { return database(); });
    CustomersWindow form([this]() -> db::Database & { return database(); });
    form.setAccountSearch(&search);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    onNextModal<AccountLookupDialog>([](AccountLookupDialog *d) {
        auto *keys = d->findChild<QComboBox *>(u"KeysComboBox"_s);
        keys->setFocus();
        QTest::keyClicks(keys->lineEdit(), u"40"_s);
        QTest::keyClick(keys->lineEdit(), Qt::Key_Return);
        QTest::mouseClick(d->findChild<QPushButton *>(u"DoneBtn"_s), Qt::LeftButton);
    });
    // Wherever the focus was (here on Delete), it leaves the commands.
    form.findChild<QPushButton *>(u"AcDelBtn"_s)->setFocus();
    // Does not return until the search has closed, so the found record can be checked on the next
    // line.
    QTest::keyClick(&form, Qt::Key_F7);
    QCOMPARE(form.findChild<QLineEdit *>(u"AcNameEdit"_s)->text(), u"Cohen Building"_s);
    // The window's focus (given back to it when the search closes) is on the found record.
    QCOMPARE(form.focusWidget(), form.findChild<QLineEdit *>(u"AcNameEdit"_s));
    // Asking the form for its focus widget works even while it is inactive. Sending keys as a user
    // would needs the window active again.
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // The next Enter moves on through the fields; it asks nothing and deletes nothing.
    QTest::keyClick(form.focusWidget(), Qt::Key_Return);
    // Both customers are still there. Had the focus stayed on Delete, Return would have pressed
    // it, and the handler answers its question with Yes.
    QCOMPARE(repo.count(), 2);
    QVERIFY(form.isVisible());
}

void TestMasterDataWindows::escClosesThroughTheUnsavedQuestion()
{
    db::AccountRepository(*m_db, db::AccountKind::Customer).insert({.key = 40, .name = u"Cohen"_s});
    CustomersWindow form([this]() -> db::Database & { return database(); });
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto *name = form.findChild<QLineEdit *>(u"AcNameEdit"_s);
    auto *phone = form.findChild<QLineEdit *>(u"AcPhoneEdit"_s);
    // Esc inside a later field moves back a field, as Enter moves forward.
    phone->setFocus();
    // Esc goes back through the text fields and reaches the window itself only from the first one.
    QTest::keyClick(phone, Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), name);
    QVERIFY(form.isVisible());

    // A change, then Esc from the first field: the unsaved-changes question; No keeps the window.
    QTest::keyClicks(name, u" Ltd"_s);
    widgets::MessageCatcher messages;
    // One answer is queued, for the first question. The second Esc finds none left, and its
    // question counts as answered with Yes.
    messages.answers = {false};
    QTest::keyClick(name, Qt::Key_Escape);
    QCOMPARE(messages.texts(), QStringList{u"Data changed but not saved, continue anyway?"_s});
    QVERIFY(form.isVisible());
    // Yes closes it and drops the change.
    QTest::keyClick(name, Qt::Key_Escape);
    QVERIFY(!form.isVisible());
    // The database still has the old name, so closing with Yes did not save the change.
    QCOMPARE(db::AccountRepository(*m_db, db::AccountKind::Customer).find(40)->name, u"Cohen"_s);

    // From a command button, too, without a question when nothing changed.
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Removes the question caught above, so the last check sees only what this second closing
    // asks.
    messages.clear();
    auto *next = form.findChild<QPushButton *>(u"NextBtn"_s);
    next->setFocus();
    // A button has no field to go back to, so one Esc closes the window.
    QTest::keyClick(next, Qt::Key_Escape);
    QVERIFY(!form.isVisible());
    QVERIFY(messages.texts().isEmpty());
}

// Every command button of the master-data windows has its key, shown on it; the key presses the button
// and nothing else, and nothing while the window's state or the user's rights disable the button.
void TestMasterDataWindows::keysPressTheirButtons_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QKeySequence>("key");
    // States the keys independently of the windows: a key changed there must be changed here as
    // well, or its row fails.
    const QList<std::tuple<const char *, const char *, QKeySequence>> rows{
        {"frmAccounts", "AddSiteBtn", QKeySequence(Qt::Key_F2)},
        {"frmAccounts", "EditSiteBtn", QKeySequence(Qt::Key_F4)},
        {"frmAccounts", "DelSiteBtn", QKeySequence(Qt::CTRL | Qt::Key_D)},
        {"frmItems", "NewItemBtn", QKeySequence(Qt::Key_F1)},
        {"frmItems", "MlayOneBtn", QKeySequence(Qt::Key_F11)},
        {"frmItems", "MlayAllBtn", QKeySequence(Qt::CTRL | Qt::Key_R)},
        {"frmItems", "ShowAllBtn", QKeySequence(Qt::CTRL | Qt::Key_H)},
        {"frmProcurement", "btnAddSection", QKeySequence(Qt::Key_F2)},
        {"frmProcurement", "btnDelSection", QKeySequence(Qt::CTRL | Qt::Key_D)},
        {"frmSiteAddEdit", "DoneBtn", QKeySequence(Qt::Key_F10)},
        {"frmSiteSearch", "DoneBtn", QKeySequence(Qt::Key_F10)},
        {"frmAccountSearch", "DoneBtn", QKeySequence(Qt::Key_F10)},
    };
    for (const auto &[window, button, key] : rows)
        QTest::addRow("%s %s", window, button)
            << QString::fromLatin1(window) << QString::fromLatin1(button) << key;
}

void TestMasterDataWindows::keysPressTheirButtons()
{
    QFETCH(QString, window);
    QFETCH(QString, button);
    QFETCH(QKeySequence, key);
    // The records below give each window what its buttons need in order to be enabled, such as a
    // site to edit or delete and a purchase line to remove.
    db::Account customer{.key = 5, .name = u"Five"_s};
    customer.siteListInfo = SiteLine::writeMemo({{u"North"_s, {}, {}, {}, {}}});
    db::AccountRepository(*m_db, db::AccountKind::Customer).insert(customer);
    db::ItemRepository(*m_db).insert({12, u"Bar 12"_s, 0.888, 12, u"ע"_s});
    db::ProcurementRepository purchases(*m_db);
    const int doc = purchases.insert({.date = base::Clock::today(), .spakNum = 6, .spakName = u"Steel"_s});
    // Without a line in the document there would be nothing for btnDelSection to act on.
    purchases.addLine(doc, 12, 100);

    auto source = [this]() -> db::Database & { return database(); };
    std::unique_ptr<QDialog> w;
    // How the window itself disables the button: read-only rights, or the item picker's mode.
    std::function<void()> restrict;
    if (window == u"frmAccounts") {
        // The typed pointer is kept for the lambda, since w knows the window as a QDialog only. w
        // owns it and is still alive when the lambda runs.
        auto *f = new CustomersWindow(source);
        restrict = [f] { f->setReadOnly(true); };
        w.reset(f);
    } else if (window == u"frmItems") {
        auto *f = new ItemsWindow(source);
        // For the items window the picker's tag takes the place of read-only rights.
        restrict = [f] { f->setTag(1); };
        w.reset(f);
    } else if (window == u"frmProcurement") {
        auto *f = new ProcurementWindow(source);
        restrict = [f] { f->setReadOnly(true); };
        w.reset(f);
    } else if (window == u"frmSiteAddEdit") {
        // This dialog and the two lookups have no restricted mode, so `restrict` stays empty and
        // their rows end after the first key press.
        w = std::make_unique<SiteDialog>();
    } else if (window == u"frmSiteSearch") {
        auto *f = new SiteLookupDialog;
        f->loadSites(customer.siteListInfo);
        w.reset(f);
    } else {
        w = std::make_unique<AccountLookupDialog>(source);
    }
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));

    // No two buttons on show answer one key (Qt would then run neither).
    QHash<QKeySequence, QString> keys;
    for (auto *b : w->findChildren<QPushButton *>()) {
        const QKeySequence k = widgets::CommandKeys::keyOf(b);
        // Hidden buttons and buttons without a key are skipped, as they cannot clash with another
        // button at this moment.
        if (!b->isVisible() || k.isEmpty())
            continue;
        // On failure the message names both buttons that share the key.
        QVERIFY2(!keys.contains(k), qPrintable(b->objectName() + u" and "_s + keys.value(k)));
        keys.insert(k, b->objectName());
    }

    auto *btn = w->findChild<QPushButton *>(button);
    QVERIFY(btn && btn->isEnabled());
    QCOMPARE(widgets::CommandKeys::keyOf(btn), key);
    // Whether the key presses this button and no other; what the buttons do is tested on its own.
    const testing::ButtonClicks clicks(w.get(), nullptr);
    QList<int> expected = clicks.only(nullptr);
    expected = clicks.only(btn);
    // Sent to the focus widget, as a real key would be, so a field that swallows the key makes the
    // test fail. The window stands in when nothing has the focus.
    QTest::keySequence(QApplication::focusWidget() ? QApplication::focusWidget() : w.get(), key);
    QCOMPARE(clicks.counts(), expected);

    if (!restrict)
        return;
    // Hidden and shown again around the change, so that the window opens in its restricted state
    // as it would for such a user.
    w->hide();
    restrict();
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    // Either way of taking the button from the user is accepted, as the windows may disable it or
    // hide it.
    QVERIFY(!btn->isEnabled() || !btn->isVisible());
    QTest::keySequence(w.get(), key);
    // The counts are the same as after the first press: the second one reached no button, neither
    // this one nor another.
    QCOMPARE(clicks.counts(), expected);
}

// Enter or keypad Enter on a site, F4 and a double-click open it in the site dialog; OK (F10) keeps the
// change and puts the customer into edit. With the right "1" nothing opens.
void TestMasterDataWindows::siteOpensForEditing_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("readOnly");
    for (const char *way : {"Enter", "keypad Enter", "F4", "double-click"})
        QTest::newRow(way) << QString::fromLatin1(way) << false;
    // Two ways are repeated with view-only rights; there the expected result is that nothing
    // opens.
    QTest::newRow("Enter, read-only") << u"Enter"_s << true;
    QTest::newRow("F4, read-only") << u"F4"_s << true;
}

void TestMasterDataWindows::siteOpensForEditing()
{
    QFETCH(QString, way);
    QFETCH(bool, readOnly);
    db::Account a{.key = 5, .name = u"Five"_s};
    a.siteListInfo = SiteLine::writeMemo(
        {{u"North"_s, u"A"_s, u"B"_s, u"C"_s, u"1"_s}, {u"South"_s, u"D"_s, u"E"_s, u"F"_s, u"2"_s}});
    db::AccountRepository(*m_db, db::AccountKind::Customer).insert(a);
    SiteDialog siteDialog;
    CustomersWindow form([this]() -> db::Database & { return database(); });
    form.setSiteDialog(&siteDialog);
    form.setReadOnly(readOnly);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto *grid = form.findChild<QTableView *>(u"SiteListGrid"_s);
    grid->setFocus(Qt::TabFocusReason);
    QTest::keyClick(grid, Qt::Key_Down);
    // Row 1 is "South", so a dialog that opened on the first site by mistake would show "North".
    QCOMPARE(grid->currentIndex().row(), 1);

    QString shown;
    QPointer<QDialog> opened;
    // Nothing is queued for the read-only rows, as no dialog is to be answered there. The lambda
    // uses locals by reference, which holds because the test waits for the dialog before it ends.
    if (!readOnly)
        whenModal([&](QDialog *d) {
            opened = d;
            auto *name = d->findChild<QLineEdit *>(u"SiteNameEdit"_s);
            shown = name->text();
            // The first field has the focus on opening, so the user can type at once.
            QCOMPARE(QApplication::focusWidget(), name);
            name->selectAll();
            QTest::keyClicks(name, u"South gate"_s);
            QTest::keyClick(name, Qt::Key_F10);
        });
    if (way == u"Enter")
        QTest::keyClick(grid, Qt::Key_Return);
    else if (way == u"keypad Enter")
        QTest::keyClick(grid, Qt::Key_Enter, Qt::KeypadModifier);
    else if (way == u"F4")
        QTest::keyClick(grid, Qt::Key_F4);
    else {
        const QPoint cell = grid->visualRect(grid->model()->index(1, 0)).center();
        // The single click makes the row current before the double-click arrives, as a real mouse
        // would.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell);
    }
    auto *state = form.findChild<QLabel *>(u"StateLbl"_s);
    if (readOnly) {
        // Nothing opened: no dialog stands in front of the window.
        QVERIFY(!QApplication::activeModalWidget() || QApplication::activeModalWidget() == &form);
        QCOMPARE(grid->model()->index(1, SitesList::Name).data().toString(), u"South"_s);
        QCOMPARE(state->text(), u"Browse"_s);
        return;
    }
    // Both parts are needed: `opened` is null until the dialog has been answered, and visibility
    // alone says nothing while it is null.
    QTRY_VERIFY(opened && !opened->isVisible());
    QCOMPARE(shown, u"South"_s);
    QCOMPARE(grid->model()->index(1, SitesList::Name).data().toString(), u"South gate"_s);
    // Only the chosen row was replaced; the site above it keeps its name.
    QCOMPARE(grid->model()->index(0, SitesList::Name).data().toString(), u"North"_s);
    // The change is in the form and not yet in the database; the customer has to be saved to keep
    // it.
    QCOMPARE(state->text(), u"Edit"_s);
}

// F2 adds a site through the dialog, Ctrl+D deletes the current one; F10 then saves the customer.
void TestMasterDataWindows::sitesAddedAndDeletedByKeys()
{
    db::Account a{.key = 5, .name = u"Five"_s};
    a.siteListInfo = SiteLine::writeMemo({{u"North"_s, {}, {}, {}, {}}, {u"South"_s, {}, {}, {}, {}}});
    db::AccountRepository repo(*m_db, db::AccountKind::Customer);
    repo.insert(a);
    SiteDialog siteDialog;
    CustomersWindow form([this]() -> db::Database & { return database(); });
    form.setSiteDialog(&siteDialog);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto *name = form.findChild<QLineEdit *>(u"AcNameEdit"_s);
    name->setFocus();
    onNextModal<SiteDialog>([](SiteDialog *d) {
        auto *site = d->findChild<QLineEdit *>(u"SiteNameEdit"_s);
        // The same dialog object serves for adding and editing, so it must come up empty for a new
        // site.
        QVERIFY(site->text().isEmpty());
        QTest::keyClicks(site, u"East"_s);
        // Enter goes through the fields to OK, and presses it there.
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Five fields, so five Returns from the first one end on the button; the sixth presses it.
        QCOMPARE(QApplication::focusWidget(), d->findChild<QPushButton *>(u"DoneBtn"_s));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    QTest::keyClick(name, Qt::Key_F2);
    auto *grid = form.findChild<QTableView *>(u"SiteListGrid"_s);
    QCOMPARE(grid->model()->rowCount(), 3);
    // The new site goes to the end, after North and South.
    QCOMPARE(grid->model()->index(2, SitesList::Name).data().toString(), u"East"_s);
    // Back in the field it came from.
    QTRY_COMPARE(QApplication::focusWidget(), name);

    // Sets the current row without moving the focus. Ctrl+D is then sent from the name field and
    // still deletes North, so the command goes by the grid's current row.
    grid->setCurrentIndex(grid->model()->index(0, 0));
    QTest::keyClick(name, Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(grid->model()->rowCount(), 2);
    QTest::keyClick(name, Qt::Key_F10);
    QVERIFY2(m_errors.isEmpty(), qPrintable(m_errors.join(u'\n')));
    // Read back from the stored text and not from the grid, so that it is the saved state that
    // counts. North has gone and East keeps its place after South.
    const QList<Site> saved = SiteLine::readMemo(repo.find(5)->siteListInfo);
    QCOMPARE(saved.size(), 2);
    QCOMPARE(saved.at(0).name, u"South"_s);
    QCOMPARE(saved.at(1).name, u"East"_s);
}

// A lookup opened from a field (F7 in the customer window, F9 in a purchase's key fields) gives the
// keyboard back to that field when it closes without a choice; a chosen supplier moves on to its name.
void TestMasterDataWindows::focusBackAfterALookup_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<bool>("choose");
    QTest::addColumn<QString>("focused");
    QTest::newRow("customer search, closed")
        << u"AcPhoneEdit"_s << QKeySequence(Qt::Key_F7) << false << u"AcPhoneEdit"_s;
    QTest::newRow("supplier lookup, closed")
        << u"SpakKeyEdit"_s << QKeySequence(Qt::Key_F9) << false << u"SpakKeyEdit"_s;
    QTest::newRow("supplier lookup, chosen")
        << u"SpakKeyEdit"_s << QKeySequence(Qt::Key_F9) << true << u"SpakNameEdit"_s;
    QTest::newRow("item picker, closed")
        << u"ItemsEdit"_s << QKeySequence(Qt::Key_F9) << false << u"ItemsEdit"_s;
    QTest::newRow("item picker, chosen")
        << u"ItemsEdit"_s << QKeySequence(Qt::Key_F9) << true << u"ItemsAmountEdit"_s;
}

void TestMasterDataWindows::focusBackAfterALookup()
{
    QFETCH(QString, field);
    QFETCH(QKeySequence, key);
    QFETCH(bool, choose);
    QFETCH(QString, focused);
    db::AccountRepository(*m_db, db::AccountKind::Customer).insert({.key = 40, .name = u"Cohen"_s});
    db::AccountRepository(*m_db, db::AccountKind::Supplier).insert({.key = 6, .name = u"Steel Works"_s});
    db::ItemRepository(*m_db).insert({12, u"Bar 12"_s, 0.888, 12, u"ע"_s});
    // A saved purchase has to exist, because the item fields are closed until a document is saved.
    db::ProcurementRepository(*m_db).insert(
        {.date = base::Clock::today(), .spakNum = 6, .spakName = u"Steel"_s});
    auto source = [this]() -> db::Database & { return database(); };
    // The lookups are created before the window that gets pointers to them, so they outlive it.
    AccountLookupDialog search(source);
    ItemsWindow items(source);
    std::unique_ptr<QDialog> w;
    // The prefix of the field name decides the window: "Ac" fields are in the customer window, the
    // others in the purchase window.
    if (field.startsWith(u"Ac")) {
        auto *f = new CustomersWindow(source);
        f->setAccountSearch(&search);
        w.reset(f);
    } else {
        auto *f = new ProcurementWindow(source);
        f->setAccountSearch(&search);
        f->setItemPicker(&items);
        w.reset(f);
    }
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    auto *from = w->findChild<QLineEdit *>(field);
    from->setFocus();
    QVERIFY(from->hasFocus());
    QPointer<QDialog> lookup;
    whenModal([&](QDialog *d) {
        lookup = d;
        if (!choose) {
            // Sent to whatever has the focus in the lookup, so Esc must close it from its first
            // field without a further step.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            return;
        }
        // Only the account lookup has this box and needs a name typed. In the item picker it is
        // null, and the first item is already current.
        if (auto *names = lookup->findChild<QComboBox *>(u"NamesComboBox"_s))
            QTest::keyClicks(names->lineEdit(), u"Ste"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // In the item picker one Return chooses and closes. If a lookup is still open, the first
        // Return has just settled the name, and the second one finishes it.
        if (lookup->isVisible())
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    QTest::keySequence(from, key);
    // Waits until the lookup has been both opened and closed; the focus means nothing before that.
    QTRY_VERIFY(lookup && !lookup->isVisible());
    // The focus returns through window activation, which arrives later from the event loop, so it
    // is polled.
    QTRY_COMPARE(QApplication::focusWidget(), w->findChild<QLineEdit *>(focused));
    QVERIFY(w->isActiveWindow());
}

// Creates a QApplication before the tests run, which widgets need.
QTEST_MAIN(TestMasterDataWindows)
#include "test_masterdata_windows.moc"
