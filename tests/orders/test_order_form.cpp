// The order form as the office uses it, on both engines: header checks, saving, the lines grid and its
// commands, rights, and the unsaved-changes question.
#include "TestClock.h"
#include "TestDatabases.h"

#include "base/CurrentUser.h"
#include "base/UserRights.h"
#include "db/AccountRepository.h"
#include "db/OrderRepository.h"
#include "db/Query.h"
#include "db/SchemaSetup.h"
#include "masterdata/Site.h"
#include "orders/OrderEditor.h"
#include "orders/OrderLinesModel.h"
#include "orders/ui/OrderWindow.h"
#include "widgets/CommandKeys.h"
#include "widgets/Messages.h"
#include "widgets/RecordCommandColumn.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using widgets::MessageCatcher;

namespace {

struct Fixture
{
    testing::ScratchDatabase scratch;
    std::unique_ptr<db::Database> db;
    qint64 first = 0;  // an order of three lines
    qint64 second = 0; // an order with one line in loading document 5
    explicit Fixture(db::Engine engine) : scratch(engine) {}
};

db::OrderLine line(qint64 order, double weight, qint64 wKey = -1)
{
    db::OrderLine l;
    l.orderNum = order;
    l.itemKey = 12;
    l.diameter = 12;
    l.itemType = u"מ"_s;
    l.length = 6;
    l.amount = 10;
    l.weight = weight;
    l.realWeight = weight;
    l.wKey = wKey;
    return l;
}

void fill(Fixture &f)
{
    db::SchemaSetup::createMain(*f.db);
    db::AccountRepository accounts(*f.db, db::AccountKind::Customer);
    db::Account a;
    a.key = 501;
    a.name = u"בוני הגליל"_s;
    a.siteListInfo =
        masterdata::SiteLine::writeMemo({{u"מגדל A"_s, u"הרצל 1"_s, u"חיפה"_s, u"דני"_s, u"04-8000000"_s},
                                         {u"גשר"_s, u"כביש 6"_s, u"עפולה"_s, u"רון"_s, u" 052-1 "_s}});
    accounts.insert(a);
    a.key = 502;
    a.name = u"No sites"_s;
    a.siteListInfo.clear();
    accounts.insert(a);

    db::OrderRepository orders(*f.db);
    db::OrderHeader h;
    h.orderDate = QDate(2026, 12, 1);
    h.cstmrKey = 501;
    h.cstmrName = u"בוני הגליל"_s;
    f.first = orders.insert(h);
    orders.insertLine(line(f.first, 100.25));
    orders.insertLine(line(f.first, 200.5));
    orders.insertLine(line(f.first, 300.25, 5));
    f.second = orders.insert(h);
    orders.insertLine(line(f.second, 40, 5));
}

QList<qint64> lineKeys(db::Database &db, qint64 order)
{
    QList<qint64> keys;
    for (const auto &l : db::OrderRepository(db).lines(order))
        keys << l.ordrItemsKey;
    return keys;
}

template <typename T> T *child(QWidget *w, const char *name)
{
    auto *c = w->findChild<T *>(QString::fromLatin1(name));
    if (!c)
        qFatal("no control %s", name);
    return c;
}

void typeInto(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// A text box as some platforms' key schemes make it: it claims every Ctrl+letter for itself (on X11
// Ctrl+E is end of line and Ctrl+U deletes the line).
class ClaimsCtrlLetters final : public QObject
{
protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ShortcutOverride) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (key->modifiers() == Qt::ControlModifier && key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z)
                key->accept();
        }
        return false;
    }
};

} // namespace

class TestOrderForm : public QObject
{
    Q_OBJECT
    // Whatever day and hour the test runs at, the program sees the same moment.
    testing::FixedClock m_clock;

private slots:
    void initTestCase_data() { testing::addEngineRows(); }
    // The keys as the program has them: Enter on buttons, focus back after a dialog.
    void initTestCase() { widgets::CommandKeys::install(qApp); }
    void init();
    void cleanup() { m_f.reset(); }
    void newOrderWithCustomerAndSite();
    void linesGrid();
    void loadingDocument();
    void readOnlyRight();
    void lockedSearchList();
    void unsavedChangesAsk();
    void searchAsksBeforeLeaving();
    void currentLineStays_data();
    void currentLineStays();
    void saveChecksWhatWasTyped_data();
    void saveChecksWhatWasTyped();
    void importRefreshesHeader();
    void typedDates_data();
    void typedDates();
    void lookupsByF9();
    void commandKeys_data();
    void commandKeys();
    void lineKeysFromTheGrid();

private:
    std::unique_ptr<Fixture> m_f;
};

void TestOrderForm::init()
{
    base::CurrentUser::set(7, u"tester"_s, base::UserRights::fullRights());
    m_f = std::make_unique<Fixture>(testing::currentEngine());
    BW_REQUIRE_DB(m_f->scratch);
    m_f->db = m_f->scratch.open();
    fill(*m_f);
}

void TestOrderForm::typedDates_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QDate>("date");
    QTest::newRow("full") << u"15/12/2026"_s << true << QDate(2026, 12, 15);
    QTest::newRow("blanks of the mask") << u" 1/ 2/2026"_s << true << QDate(2026, 2, 1);
    QTest::newRow("two-digit year") << u"01/02/26"_s << true << QDate(2026, 2, 1);
    QTest::newRow("empty mask") << u"  /  /    "_s << true << QDate();
    QTest::newRow("no such day") << u"31/02/2026"_s << false << QDate();
    QTest::newRow("month 13") << u"01/13/2026"_s << false << QDate();
    QTest::newRow("half typed") << u"12/  /    "_s << false << QDate();
}

void TestOrderForm::typedDates()
{
    QFETCH(QString, typed);
    QFETCH(bool, ok);
    QFETCH(QDate, date);
    bool parsed = false;
    const auto d = orders::OrderEditor::parseDate(typed, &parsed);
    QCOMPARE(parsed, ok);
    QCOMPARE(d.value_or(QDate()), date);
}

void TestOrderForm::newOrderWithCustomerAndSite()
{
    Fixture &f = *m_f;

    orders::OrderWindow form([&]() -> db::Database & { return *f.db; });
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(child<QLabel>(&form, "OrederNumDBText")->text(), QString::number(f.second));
    QCOMPARE(child<QLineEdit>(&form, "TotalWeightEdit")->text(), u"0"_s);
    // The state and the number of orders under their captions.
    QVERIFY(child<QLabel>(&form, "StateCaption")->isVisible());
    QCOMPARE(child<QLabel>(&form, "StateCaption")->text(), u"State:"_s);
    QVERIFY(child<QLabel>(&form, "CountCaption")->isVisible());
    QCOMPARE(child<QLabel>(&form, "CountCaption")->text(), u"Total Orders"_s);
    QCOMPARE(form.commands()->countLabel()->text(), u"2"_s);
    MessageCatcher messages;

    QTest::keyClick(&form, Qt::Key_F1);
    QCOMPARE(form.commands()->stateLabel()->text(), u"New"_s);
    for (const char *b : {"OrderItemsAddBtn", "PrintsBtn", "CopyBtn", "NewBtn", "DelBtn"})
        QVERIFY2(!child<QPushButton>(&form, b)->isEnabled(), b);
    QCOMPARE(child<QLineEdit>(&form, "OrderDateEdit")->text(),
             base::Clock::today().toString(u"dd/MM/yyyy"_s));

    // Saving without a customer stops without a word, in the key box.
    auto *key = child<QLineEdit>(&form, "CstmrKeyEdit");
    QTest::keyClick(&form, Qt::Key_F10);
    QVERIFY(messages.messages.isEmpty());
    QCOMPARE(QApplication::focusWidget(), key);

    // An unknown customer: both messages, the key cleared, the name left alone.
    auto *name = child<QLineEdit>(&form, "CstmrNameEdit");
    typeInto(name, u"typed name"_s);
    typeInto(key, u"999"_s);
    QTest::keyClick(key, Qt::Key_Return);
    QCOMPARE(messages.texts(),
             (QStringList{u"Customer No. doesn't exist"_s, u"You must enter customer key"_s}));
    QCOMPARE(key->text(), QString());
    QCOMPARE(name->text(), u"typed name"_s);
    messages.clear();

    // A known one replaces the name; Enter walks key → name → customer's order number → site.
    typeInto(key, u"501"_s);
    QTest::keyClick(key, Qt::Key_Return);
    QCOMPARE(name->text(), u"בוני הגליל"_s);
    QCOMPARE(QApplication::focusWidget(), name);
    QTest::keyClick(name, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(&form, "CstmrOrderNumEdit"));
    QTest::keyClicks(QApplication::focusWidget(), u"4455"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    auto *site = child<QLineEdit>(&form, "SiteNumEdit");
    QCOMPARE(QApplication::focusWidget(), site);

    // Site 9 of two: IDS_11 and back to 0; site 2: its fields, the phone trimmed.
    typeInto(site, u"9"_s);
    QTest::keyClick(site, Qt::Key_Return);
    QCOMPARE(messages.texts(), QStringList{u"Site No. not exist"_s});
    QCOMPARE(site->text(), u"0"_s);
    messages.clear();
    typeInto(site, u"2"_s);
    QTest::keyClick(site, Qt::Key_Return);
    QVERIFY(messages.messages.isEmpty());
    QCOMPARE(child<QLineEdit>(&form, "SiteNameEdit")->text(), u"גשר"_s);
    QCOMPARE(child<QLineEdit>(&form, "SitePhoneEdit")->text(), u"052-1"_s);
    QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(&form, "CstmrOrderNameEdit"));

    QTest::keyClick(&form, Qt::Key_F10);
    QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.texts().join(u'|')));
    QCOMPARE(form.commands()->stateLabel()->text(), u"Browse"_s);
    const qint64 saved = child<QLabel>(&form, "OrederNumDBText")->text().toLongLong();
    QVERIFY(saved > f.second);
    const auto stored = db::OrderRepository(*f.db).find(saved);
    QVERIFY(stored);
    QCOMPARE(stored->cstmrKey, 501);
    QCOMPARE(stored->cstmrOrderNum, 4455);
    QCOMPARE(stored->siteNum, 2);
    QCOMPARE(stored->siteCity, u"עפולה"_s);
    QCOMPARE(stored->invNum, -1);
    QCOMPARE(stored->workerNum, 7);
    QCOMPARE(stored->orderDate, base::Clock::today());
    for (const char *b : {"OrderItemsAddBtn", "PrintsBtn", "CopyBtn", "NewBtn", "DelBtn", "WeightDocBtn"})
        QVERIFY2(child<QPushButton>(&form, b)->isEnabled(), b);

    // Choosing another customer clears the site.
    typeInto(key, u"502"_s);
    QTest::keyClick(key, Qt::Key_Return);
    QCOMPARE(site->text(), u"0"_s);
    QCOMPARE(child<QLineEdit>(&form, "SiteNameEdit")->text(), QString());
    QCOMPARE(form.commands()->stateLabel()->text(), u"Edit"_s);
}

void TestOrderForm::linesGrid()
{
    Fixture &f = *m_f;

    orders::OrderWindow form([&]() -> db::Database & { return *f.db; });
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    MessageCatcher messages;
    QTest::keyClick(&form, Qt::Key_F5);
    QCOMPARE(child<QLabel>(&form, "OrederNumDBText")->text(), QString::number(f.first));
    auto *grid = child<QTableView>(&form, "ItemsListGrid");
    QCOMPARE(grid->model()->rowCount(), 3);
    QCOMPARE(child<QLabel>(&form, "lblCloseNo")->text(), u"------------------"_s);

    // R: the unrounded sum 601 stored as 601, loaded 300.25 and the rest.
    child<QPushButton>(&form, "RefBtn")->click();
    QCOMPARE(child<QLineEdit>(&form, "TotalWeightEdit")->text(), u"601"_s);
    QCOMPARE(child<QLabel>(&form, "lblCloseNo")->text(), u"Closed : 300, not : 301"_s);

    // Moving: the first line up and the last line down do nothing; down then up restores the keys.
    const QList<qint64> before = lineKeys(*f.db, f.first);
    grid->setCurrentIndex(grid->model()->index(0, 0));
    child<QPushButton>(&form, "RowUpBtn")->click();
    QCOMPARE(lineKeys(*f.db, f.first), before);
    child<QPushButton>(&form, "RowDnBtn")->click();
    QCOMPARE(grid->currentIndex().row(), 1);
    QCOMPARE(grid->model()->index(1, 6).data().toString(), u"100"_s); // the moved line, its weight
    QCOMPARE(grid->model()->index(1, 0).data().toString(), u"2"_s);   // numbered by position
    child<QPushButton>(&form, "RowUpBtn")->click();
    QCOMPARE(grid->currentIndex().row(), 0);
    const auto after = db::OrderRepository(*f.db).lines(f.first);
    QCOMPARE(lineKeys(*f.db, f.first), before);
    QCOMPARE(after.first().weight, 100.25);
    grid->setCurrentIndex(grid->model()->index(2, 0));
    child<QPushButton>(&form, "RowDnBtn")->click();
    QCOMPARE(lineKeys(*f.db, f.first), before);

    // Deleting asks twice; No at the second question keeps the line.
    messages.answers = {true, false};
    child<QPushButton>(&form, "OrderItemsDelBtn")->click();
    QCOMPARE(messages.texts(), (QStringList{u"Do you really want to delete item?"_s,
                                            u"Do you really want to delete current row?"_s}));
    QCOMPARE(grid->model()->rowCount(), 3);
    messages.clear();
    messages.answers.clear();
    for (int i = 0; i < 3; ++i)
        child<QPushButton>(&form, "OrderItemsDelBtn")->click();
    QCOMPARE(grid->model()->rowCount(), 0);
    QCOMPARE(child<QLineEdit>(&form, "TotalWeightEdit")->text(), u"0"_s);
    QCOMPARE(child<QLabel>(&form, "lblCloseNo")->text(), u"Closed : 0, not : 0"_s);
    QCOMPARE(db::OrderRepository(*f.db).find(f.first)->totalWeight, 0.0);
    QVERIFY(!child<QPushButton>(&form, "OrderItemsDelBtn")->isEnabled());

    // F2 and Enter in an empty grid both open the entry form in add mode, with the order's options.
    QList<orders::ItemEntryCall> calls;
    orders::OrderFormTools tools;
    tools.itemEntry = [&](const orders::ItemEntryCall &c) {
        calls << c;
        db::OrderRepository(*f.db).insertLine(line(c.orderKey, 1234.5));
        return orders::ItemEntryOutcome{1, std::nullopt};
    };
    form.setTools(tools);
    QTest::keyClick(&form, Qt::Key_F2);
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().tag, 0);
    QCOMPARE(calls.first().orderKey, f.first);
    QCOMPARE(child<QLineEdit>(&form, "TotalWeightEdit")->text(), u"1234"_s); // halves to even
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Return);
    QCOMPARE(calls.size(), 2);
    QCOMPARE(calls.last().tag, 1); // the order has a line now: edit it
    QCOMPARE(child<QLineEdit>(&form, "TotalWeightEdit")->text(), u"2469"_s);
}

void TestOrderForm::loadingDocument()
{
    Fixture &f = *m_f;

    orders::OrderWindow form([&]() -> db::Database & { return *f.db; });
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    MessageCatcher messages;
    QTest::keyClick(&form, Qt::Key_F5);
    auto *grid = child<QTableView>(&form, "ItemsListGrid");
    grid->setFocus();

    // Ctrl+Delete on a line without a document does nothing.
    grid->setCurrentIndex(grid->model()->index(0, 0));
    QTest::keyClick(grid, Qt::Key_Delete, Qt::ControlModifier);
    QVERIFY(messages.messages.isEmpty());

    // Without right 11 the operation is blocked.
    base::CurrentUser::set(7, u"tester"_s,
                           base::UserRights::withRight(base::UserRights::fullRights(), 11, u'1'));
    grid->setCurrentIndex(grid->model()->index(2, 0));
    QTest::keyClick(grid, Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(messages.texts(), QStringList{u"This operation is blocked"_s});
    messages.clear();

    // With it, two questions; then document 5 is gone from the lines of both orders.
    base::CurrentUser::set(7, u"tester"_s, base::UserRights::fullRights());
    QTest::keyClick(grid, Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(messages.messages.size(), 2);
    QCOMPARE(messages.messages.at(1).text, u"Do you really want to delete loading document No. 5"_s);
    QCOMPARE(messages.messages.at(1).caption, u"Drusk-Bendwright"_s);
    QCOMPARE(db::Query::scalar(*f.db, u"SELECT COUNT(*) FROM OrderItems WHERE WKey = 5"_s).toInt(), 0);
    QCOMPARE(grid->model()->index(2, 10).data().toString(), QString());
}

void TestOrderForm::readOnlyRight()
{
    Fixture &f = *m_f;
    base::CurrentUser::set(7, u"viewer"_s,
                           base::UserRights::withRight(base::UserRights::fullRights(), 1, u'1'));

    orders::OrderWindow form([&]() -> db::Database & { return *f.db; });
    form.setReadOnly(true);
    int opened = 0;
    orders::OrderFormTools tools;
    tools.itemEntry = [&](const orders::ItemEntryCall &) {
        ++opened;
        return orders::ItemEntryOutcome{};
    };
    form.setTools(tools);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    MessageCatcher messages;
    for (const char *b : {"NewBtn", "SaveBtn", "DelBtn", "OrderItemsAddBtn", "OrderItemsDelBtn", "RowUpBtn",
                          "RowDnBtn", "CopyBtn", "OrderImportBtn"})
        QVERIFY2(!child<QPushButton>(&form, b)->isEnabled(), b);
    for (const char *b : {"PrintsBtn", "WeightDocBtn", "OrderExportBtn", "PriorBtn"})
        QVERIFY2(child<QPushButton>(&form, b)->isEnabled(), b);
    QVERIFY(child<QLineEdit>(&form, "CstmrNameEdit")->isReadOnly());
    auto *grid = child<QTableView>(&form, "ItemsListGrid");
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 0));
    QTest::keyClick(grid, Qt::Key_Return);
    QTest::keyClick(&form, Qt::Key_F2);
    QTest::keyClick(grid, Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(opened, 0);
    QCOMPARE(db::Query::scalar(*f.db, u"SELECT COUNT(*) FROM OrderItems WHERE WKey = 5"_s).toInt(), 2);
    QVERIFY(messages.messages.isEmpty());
}

void TestOrderForm::lockedSearchList()
{
    Fixture &f = *m_f;
    const qint64 third = db::OrderRepository(*f.db).insert(db::OrderHeader{});

    orders::OrderWindow form([&]() -> db::Database & { return *f.db; });
    orders::OrderFormTools tools;
    tools.search = [&] { return orders::SearchOutcome{third, true, {third, f.first}}; };
    form.setTools(tools);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::keyClick(&form, Qt::Key_F7);
    auto *number = child<QLabel>(&form, "OrederNumDBText");
    QCOMPARE(number->text(), QString::number(third));
    QVERIFY(child<QLabel>(&form, "lblSearchList")->isVisible());
    // The list's order, not the table's: the second order is skipped, and the ends hold.
    QTest::keyClick(&form, Qt::Key_F6);
    QCOMPARE(number->text(), QString::number(f.first));
    QTest::keyClick(&form, Qt::Key_F6);
    QCOMPARE(number->text(), QString::number(f.first));
    QTest::keyClick(&form, Qt::Key_F5);
    QTest::keyClick(&form, Qt::Key_F5);
    QCOMPARE(number->text(), QString::number(third));

    // Closed and shown again from the menu: still locked, at the order where the walk stood.
    QTest::keyClick(&form, Qt::Key_F6);
    QCOMPARE(number->text(), QString::number(f.first));
    form.hide();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(child<QLabel>(&form, "lblSearchList")->isVisible());
    QCOMPARE(number->text(), QString::number(f.first));
    QTest::keyClick(&form, Qt::Key_F6);
    QCOMPARE(number->text(), QString::number(f.first));
    QTest::keyClick(&form, Qt::Key_F5);
    QCOMPARE(number->text(), QString::number(third));
    QTest::keyClick(&form, Qt::Key_F5);
    QCOMPARE(number->text(), QString::number(third));

    // A search without the lock frees browsing again, also after a reopen.
    tools.search = [&] { return orders::SearchOutcome{f.first, false, {}}; };
    form.setTools(tools);
    QTest::keyClick(&form, Qt::Key_F7);
    QVERIFY(!child<QLabel>(&form, "lblSearchList")->isVisible());
    form.hide();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(!child<QLabel>(&form, "lblSearchList")->isVisible());
    QCOMPARE(number->text(), QString::number(third)); // the table's last order
    QTest::keyClick(&form, Qt::Key_F5);
    QCOMPARE(number->text(), QString::number(f.second));
}

// An import may fill blank header fields: the form shows them, and a later save keeps them.
void TestOrderForm::importRefreshesHeader()
{
    Fixture &f = *m_f;
    orders::OrderWindow form([&]() -> db::Database & { return *f.db; });
    orders::OrderFormTools tools;
    tools.importOrder = [&](qint64 key) {
        db::Query::run(*f.db, u"UPDATE \"Order\" SET SiteAddrs = 'From the sender' WHERE OrderKey = :k"_s,
                       {{u"k"_s, key}});
        return true;
    };
    form.setTools(tools);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    MessageCatcher messages;
    const qint64 shown = child<QLabel>(&form, "OrederNumDBText")->text().toLongLong();
    QTest::mouseClick(child<QPushButton>(&form, "OrderImportBtn"), Qt::LeftButton);
    QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.texts().join(u"|"_s)));
    QCOMPARE(child<QLineEdit>(&form, "SiteAddrsEdit")->text(), u"From the sender"_s);
    // Editing the header afterwards saves what is in the database now, not the blanks shown before.
    auto *contact = child<QLineEdit>(&form, "CstmrOrderNameEdit");
    contact->setFocus();
    QTest::keyClicks(contact, u"Dana"_s);
    QTest::mouseClick(child<QPushButton>(&form, "SaveBtn"), Qt::LeftButton);
    const auto h = db::OrderRepository(*f.db).find(shown);
    QVERIFY(h);
    QCOMPARE(h->siteAddrs, u"From the sender"_s);
    QVERIFY(h->cstmrOrderName.endsWith(u"Dana"_s));
}

void TestOrderForm::unsavedChangesAsk()
{
    Fixture &f = *m_f;

    orders::OrderWindow form([&]() -> db::Database & { return *f.db; });
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    MessageCatcher messages(false);
    auto *name = child<QLineEdit>(&form, "CstmrOrderNameEdit");
    typeInto(name, u"Yossi"_s);
    QCOMPARE(form.commands()->stateLabel()->text(), u"Edit"_s);
    // Closing and moving ask; No keeps the window, the record and what was typed.
    form.reject();
    QTest::keyClick(&form, Qt::Key_F5);
    QCOMPARE(messages.texts(),
             QStringList(2, u"Data been changed without saving, do you want to continue?"_s));
    QVERIFY(form.isVisible());
    QCOMPARE(name->text(), u"Yossi"_s);
    QCOMPARE(child<QLabel>(&form, "OrederNumDBText")->text(), QString::number(f.second));
    // Entering the grid posts the header.
    child<QTableView>(&form, "ItemsListGrid")->setFocus();
    QTRY_COMPARE(form.commands()->stateLabel()->text(), u"Browse"_s);
    QCOMPARE(db::OrderRepository(*f.db).find(f.second)->cstmrOrderName, u"Yossi"_s);
}

void TestOrderForm::currentLineStays_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("left to right") << Qt::LeftToRight;
    QTest::newRow("right to left") << Qt::RightToLeft;
}

// After a move, a delete or the line form, the line the user worked on is current (and the next ▲
// acts on it), in either direction of the window.
void TestOrderForm::currentLineStays()
{
    QFETCH(Qt::LayoutDirection, direction);
    Fixture &f = *m_f;
    orders::OrderWindow form([&]() -> db::Database & { return *f.db; });
    form.setLayoutDirection(direction);
    std::optional<qint64> entryEndsOn;
    orders::OrderFormTools tools;
    tools.itemEntry = [&](const orders::ItemEntryCall &) { return orders::ItemEntryOutcome{1, entryEndsOn}; };
    form.setTools(tools);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    MessageCatcher messages;
    QTest::keyClick(&form, Qt::Key_F5);
    QCOMPARE(child<QLabel>(&form, "OrederNumDBText")->text(), QString::number(f.first));
    auto *grid = child<QTableView>(&form, "ItemsListGrid");
    const QList<qint64> keys = lineKeys(*f.db, f.first);
    const auto currentKey = [&]() -> qint64 {
        const QModelIndex i = grid->currentIndex();
        return i.isValid() ? form.linesModel()->line(i.row()).ordrItemsKey : -1;
    };
    const auto selectedRows = [&] {
        QList<int> rows;
        for (const QModelIndex &i : grid->selectionModel()->selectedRows())
            rows << i.row();
        return rows;
    };
    QCOMPARE(grid->currentIndex().row(), 0);

    // The first line (100.25 kg) down twice and up once: it stays current all the way.
    auto *up = child<QPushButton>(&form, "RowUpBtn");
    auto *down = child<QPushButton>(&form, "RowDnBtn");
    QTest::mouseClick(down, Qt::LeftButton);
    QCOMPARE(grid->currentIndex().row(), 1);
    QTest::mouseClick(down, Qt::LeftButton);
    QCOMPARE(grid->currentIndex().row(), 2);
    QTest::mouseClick(up, Qt::LeftButton);
    QCOMPARE(grid->currentIndex().row(), 1);
    QCOMPARE(selectedRows(), QList<int>{1});
    QCOMPARE(form.linesModel()->line(1).weight, 100.25);

    // The line form ends on the last line: that line is current afterwards, not the first.
    entryEndsOn = keys.at(2);
    QTest::mouseClick(child<QPushButton>(&form, "OrderItemsAddBtn"), Qt::LeftButton);
    QCOMPARE(currentKey(), keys.at(2));
    QCOMPARE(selectedRows(), QList<int>{2});

    // Deleting the middle line: the one that took its place is current, and ▲ acts on it.
    grid->setCurrentIndex(form.linesModel()->index(1, 0));
    const qint64 following = form.linesModel()->line(2).ordrItemsKey;
    QTest::mouseClick(child<QPushButton>(&form, "OrderItemsDelBtn"), Qt::LeftButton);
    QCOMPARE(grid->model()->rowCount(), 2);
    QCOMPARE(currentKey(), following);
    QTest::mouseClick(up, Qt::LeftButton);
    QCOMPARE(grid->currentIndex().row(), 0);
    QCOMPARE(selectedRows(), QList<int>{0});
    QVERIFY2(messages.texts(widgets::Messages::Kind::Question).size() == 2,
             qPrintable(messages.texts().join(u'|')));
}

// F7 replaces the order being typed: it asks first, and No keeps everything without opening the search.
void TestOrderForm::searchAsksBeforeLeaving()
{
    Fixture &f = *m_f;
    orders::OrderWindow form([&]() -> db::Database & { return *f.db; });
    int searches = 0;
    orders::OrderFormTools tools;
    tools.search = [&] {
        ++searches;
        return orders::SearchOutcome{f.first, false, {}};
    };
    form.setTools(tools);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    MessageCatcher messages(false);
    auto *name = child<QLineEdit>(&form, "CstmrOrderNameEdit");
    auto *number = child<QLabel>(&form, "OrederNumDBText");
    typeInto(name, u"Yossi"_s);

    QTest::keyClick(&form, Qt::Key_F7);
    QCOMPARE(messages.texts(), QStringList{u"Data been changed without saving, do you want to continue?"_s});
    QCOMPARE(searches, 0);
    QCOMPARE(name->text(), u"Yossi"_s);
    QCOMPARE(number->text(), QString::number(f.second));
    QCOMPARE(form.commands()->stateLabel()->text(), u"Edit"_s);

    messages.clear();
    messages.answers = {true};
    QTest::mouseClick(child<QPushButton>(&form, "SearchBtn"), Qt::LeftButton);
    QCOMPARE(messages.messages.size(), 1);
    QCOMPARE(searches, 1);
    QCOMPARE(number->text(), QString::number(f.first));
    QCOMPARE(db::OrderRepository(*f.db).find(f.second)->cstmrOrderName, QString());

    // Browsing, nothing to lose: no question.
    messages.clear();
    QTest::keyClick(&form, Qt::Key_F7);
    QVERIFY(messages.messages.isEmpty());
    QCOMPARE(searches, 2);
}

void TestOrderForm::saveChecksWhatWasTyped_data()
{
    QTest::addColumn<bool>("newOrder");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message"); // empty: saved
    QTest::addColumn<qint64>("customer");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("site");
    QTest::addColumn<QString>("siteName");
    QTest::addColumn<QString>("sitePhone");
    const QString galil = u"בוני הגליל"_s;
    QTest::newRow("new order, unknown customer")
        << true << u"CstmrKeyEdit"_s << u"99999"_s << u"Customer No. doesn't exist"_s << qint64(0)
        << QString() << 0 << QString() << QString();
    QTest::newRow("new order, known customer") << true << u"CstmrKeyEdit"_s << u"501"_s << QString()
                                               << qint64(501) << galil << 0 << QString() << QString();
    QTest::newRow("other customer") << false << u"CstmrKeyEdit"_s << u"502"_s << QString() << qint64(502)
                                    << u"No sites"_s << 0 << QString() << QString();
    QTest::newRow("unknown customer")
        << false << u"CstmrKeyEdit"_s << u"99999"_s << u"Customer No. doesn't exist"_s << qint64(501) << galil
        << 1 << u"מגדל A"_s << u"04-8000000"_s;
    QTest::newRow("site out of range") << false << u"SiteNumEdit"_s << u"9"_s << u"Site No. not exist"_s
                                       << qint64(501) << galil << 1 << u"מגדל A"_s << u"04-8000000"_s;
    QTest::newRow("other site") << false << u"SiteNumEdit"_s << u"2"_s << QString() << qint64(501) << galil
                                << 2 << u"גשר"_s << u"052-1"_s;
    QTest::newRow("no site") << false << u"SiteNumEdit"_s << u"0"_s << QString() << qint64(501) << galil << 0
                             << QString() << QString();
}

// F10 (or a click on Save, which never takes the focus) right after typing a customer key or a site
// number saves only what the checks of leaving the box allow, with the customer's name and the site's
// fields; a refusal writes nothing.
void TestOrderForm::saveChecksWhatWasTyped()
{
    QFETCH(bool, newOrder);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(qint64, customer);
    QFETCH(QString, name);
    QFETCH(int, site);
    QFETCH(QString, siteName);
    QFETCH(QString, sitePhone);
    Fixture &f = *m_f;
    db::OrderRepository repo(*f.db);
    // The order shown first: customer 501 at its site 1.
    db::OrderHeader h = *repo.find(f.second);
    h.siteNum = 1;
    h.siteName = u"מגדל A"_s;
    h.sitePhone = u"04-8000000"_s;
    QVERIFY(repo.update(h));
    const qint64 ordersBefore = repo.count();

    // Before the window: a refused key still in its box is checked again as the window goes.
    MessageCatcher messages;
    orders::OrderWindow form([&]() -> db::Database & { return *f.db; });
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    if (newOrder)
        QTest::keyClick(&form, Qt::Key_F1);
    auto *edit = child<QLineEdit>(&form, qPrintable(box));
    typeInto(edit, typed);
    QCOMPARE(QApplication::focusWidget(), edit);
    QVERIFY(messages.messages.isEmpty());
    if (newOrder)
        QTest::keyClick(&form, Qt::Key_F10);
    else
        QTest::mouseClick(child<QPushButton>(&form, "SaveBtn"), Qt::LeftButton);

    if (!message.isEmpty()) {
        QCOMPARE(messages.texts(), QStringList{message});
        QCOMPARE(QApplication::focusWidget(), edit);
        QCOMPARE(repo.count(), ordersBefore);
        QCOMPARE(*repo.find(f.second), h);
        QVERIFY(form.commands()->stateLabel()->text() != u"Browse"_s);
        return;
    }
    QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.texts().join(u'|')));
    QCOMPARE(form.commands()->stateLabel()->text(), u"Browse"_s);
    const qint64 shown = child<QLabel>(&form, "OrederNumDBText")->text().toLongLong();
    QCOMPARE(repo.count(), ordersBefore + (newOrder ? 1 : 0));
    QCOMPARE(shown == f.second, !newOrder);
    const auto stored = repo.find(shown);
    QVERIFY(stored);
    QCOMPARE(stored->cstmrKey, customer);
    QCOMPARE(stored->cstmrName, name);
    QCOMPARE(stored->siteNum, site);
    QCOMPARE(stored->siteName, siteName);
    QCOMPARE(stored->sitePhone, sitePhone);
    QCOMPARE(child<QLineEdit>(&form, "CstmrNameEdit")->text(), name);
    QCOMPARE(child<QLineEdit>(&form, "SiteNameEdit")->text(), siteName);
}

// F9 in the customer key and in the site number opens their lookups, as a double-click does; the
// chosen one fills the header and the keyboard goes on to the next field.
void TestOrderForm::lookupsByF9()
{
    Fixture &f = *m_f;
    orders::OrderWindow form([&]() -> db::Database & { return *f.db; });
    QString sitesOffered;
    orders::OrderFormTools tools;
    tools.pickCustomer = [] { return qint64(501); };
    tools.pickSite = [&](const QString &sites) {
        sitesOffered = sites;
        return 2;
    };
    form.setTools(tools);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    MessageCatcher messages;
    QTest::keyClick(&form, Qt::Key_F1);
    auto *key = child<QLineEdit>(&form, "CstmrKeyEdit");
    key->setFocus();
    QTest::keyClick(key, Qt::Key_F9);
    QCOMPARE(key->text(), u"501"_s);
    QCOMPARE(child<QLineEdit>(&form, "CstmrNameEdit")->text(), u"בוני הגליל"_s);
    QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(&form, "CstmrNameEdit"));
    auto *site = child<QLineEdit>(&form, "SiteNumEdit");
    site->setFocus();
    QTest::keyClick(site, Qt::Key_F9);
    QVERIFY(sitesOffered.contains(u"גשר"_s));
    QCOMPARE(site->text(), u"2"_s);
    QCOMPARE(child<QLineEdit>(&form, "SiteNameEdit")->text(), u"גשר"_s);
    QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(&form, "SiteNameEdit"));
    QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.texts().join(u'|')));
}

void TestOrderForm::commandKeys_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("tool"); // the window the command opens; empty: a command of the form itself
    QTest::newRow("add line") << u"OrderItemsAddBtn"_s << QKeySequence(Qt::Key_F2) << u"itemEntry"_s;
    QTest::newRow("delete line") << u"OrderItemsDelBtn"_s << QKeySequence(Qt::CTRL | Qt::Key_D) << QString();
    QTest::newRow("line up") << u"RowUpBtn"_s << QKeySequence(Qt::CTRL | Qt::Key_Up) << QString();
    QTest::newRow("line down") << u"RowDnBtn"_s << QKeySequence(Qt::CTRL | Qt::Key_Down) << QString();
    QTest::newRow("totals") << u"RefBtn"_s << QKeySequence(Qt::CTRL | Qt::Key_R) << QString();
    QTest::newRow("print") << u"PrintsBtn"_s << QKeySequence(Qt::Key_F12) << u"print"_s;
    QTest::newRow("loading") << u"WeightDocBtn"_s << QKeySequence(Qt::CTRL | Qt::Key_L) << u"weighing"_s;
    QTest::newRow("copy") << u"CopyBtn"_s << QKeySequence(Qt::CTRL | Qt::Key_K) << u"copyItems"_s;
    QTest::newRow("export") << u"OrderExportBtn"_s << QKeySequence(Qt::CTRL | Qt::Key_E) << u"exportOrder"_s;
    QTest::newRow("import") << u"OrderImportBtn"_s << QKeySequence(Qt::CTRL | Qt::Key_I) << u"importOrder"_s;
    QTest::newRow("import schedule") << u"ImportScheduleBtn"_s << QKeySequence(Qt::CTRL | Qt::Key_B)
                                     << u"importSchedule"_s;
    QTest::newRow("cutting plan") << u"CuttingPlanBtn"_s << QKeySequence(Qt::CTRL | Qt::Key_T)
                                  << u"cuttingPlan"_s;
}

// Each command of the order has its key drawn on its button. The key works from the grid and from a
// header box, also where the platform's text keys claim that Ctrl+letter, and once the command's window
// has closed the keyboard is back where the key was pressed (the line form starts from the grid).
// While the button is disabled the key does nothing.
void TestOrderForm::commandKeys()
{
    QFETCH(QString, button);
    QFETCH(QKeySequence, key);
    QFETCH(QString, tool);
    Fixture &f = *m_f;
    orders::OrderWindow form([&]() -> db::Database & { return *f.db; });
    QStringList opened;
    // Each tool is a real modal window, as in the program, closed at once.
    const auto open = [&](const QString &name) {
        opened << name;
        QDialog window(&form);
        QTimer::singleShot(0, &window, &QDialog::accept);
        window.exec();
    };
    orders::OrderFormTools tools;
    tools.itemEntry = [&](const orders::ItemEntryCall &) {
        open(u"itemEntry"_s);
        return orders::ItemEntryOutcome{};
    };
    tools.copyItems = [&](const QString &) { open(u"copyItems"_s); };
    tools.print = [&](const orders::PrintCall &) { open(u"print"_s); };
    tools.weighing = [&](const orders::WeighingCall &) { open(u"weighing"_s); };
    tools.exportOrder = [&](const orders::ExportCall &) { open(u"exportOrder"_s); };
    tools.importOrder = [&](qint64) {
        open(u"importOrder"_s);
        return false;
    };
    tools.importSchedule = [&](qint64) {
        open(u"importSchedule"_s);
        return false;
    };
    tools.cuttingPlan = [&](qint64 orderKey) {
        QCOMPARE(orderKey, f.first);
        open(u"cuttingPlan"_s);
    };
    form.setTools(tools);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.activateWindow();
    QVERIFY(QTest::qWaitFor([&form] { return QApplication::activeWindow() == &form; }));
    MessageCatcher messages(false); // No to deleting the line
    QTest::keyClick(&form, Qt::Key_F5);
    QCOMPARE(child<QLabel>(&form, "OrederNumDBText")->text(), QString::number(f.first));

    auto *target = child<QPushButton>(&form, qPrintable(button));
    QCOMPARE(widgets::CommandKeys::keyOf(target), key);
    QVERIFY(target->isEnabled());
    QSignalSpy clicked(target, &QPushButton::clicked);
    auto *grid = child<QTableView>(&form, "ItemsListGrid");
    grid->setCurrentIndex(grid->model()->index(1, 0));
    auto *header = child<QLineEdit>(&form, "CstmrOrderNameEdit");
    ClaimsCtrlLetters claims;
    header->installEventFilter(&claims);
    for (QWidget *from : {static_cast<QWidget *>(grid), static_cast<QWidget *>(header)}) {
        from->setFocus();
        QCOMPARE(QApplication::focusWidget(), from);
        QTest::keySequence(from, key);
        QWidget *back = tool == u"itemEntry" ? grid : from;
        QVERIFY2(
            QApplication::focusWidget() == back,
            qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : u"none"_s));
    }
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(opened, tool.isEmpty() ? QStringList() : QStringList(2, tool));
    QCOMPARE(form.commands()->stateLabel()->text(), u"Browse"_s);

    // A new order has no lines and no tools yet: the key does nothing.
    QTest::keyClick(&form, Qt::Key_F1);
    QVERIFY(!target->isEnabled());
    const qsizetype asked = messages.messages.size();
    QTest::keySequence(QApplication::focusWidget(), key);
    QTest::keySequence(header, key);
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(opened.size(), tool.isEmpty() ? 0 : 2);
    QCOMPARE(messages.messages.size(), asked);
}

// The line commands from the grid, where the clerk is: each does its work and the grid keeps the keyboard.
void TestOrderForm::lineKeysFromTheGrid()
{
    Fixture &f = *m_f;
    orders::OrderWindow form([&]() -> db::Database & { return *f.db; });
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    MessageCatcher messages;
    QTest::keyClick(&form, Qt::Key_F5);
    auto *grid = child<QTableView>(&form, "ItemsListGrid");
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 0));
    const QList<qint64> before = lineKeys(*f.db, f.first);

    // Ctrl+Down and Ctrl+Up move the line, not only the grid's cursor.
    QTest::keyClick(grid, Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(grid->currentIndex().row(), 1);
    QCOMPARE(form.linesModel()->line(1).weight, 100.25);
    QCOMPARE(db::OrderRepository(*f.db).lines(f.first).at(1).weight, 100.25);
    QTest::keyClick(grid, Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(grid->currentIndex().row(), 0);
    QCOMPARE(db::OrderRepository(*f.db).lines(f.first).first().weight, 100.25);
    QCOMPARE(lineKeys(*f.db, f.first), before);

    // Ctrl+R: the totals.
    QTest::keyClick(grid, Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(child<QLineEdit>(&form, "TotalWeightEdit")->text(), u"601"_s);

    // Ctrl+D: the line, after both questions.
    QTest::keyClick(grid, Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(messages.texts(), (QStringList{u"Do you really want to delete item?"_s,
                                            u"Do you really want to delete current row?"_s}));
    QCOMPARE(grid->model()->rowCount(), 2);
    QCOMPARE(lineKeys(*f.db, f.first), before.mid(1));
    QCOMPARE(QApplication::focusWidget(), grid);
}

QTEST_MAIN(TestOrderForm)
#include "test_order_form.moc"
