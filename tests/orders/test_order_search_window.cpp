// The order search window on both engines: its defaults when shown, a search by keyboard, the customer
// lookup by double-click, the weight switch and the sixth column, the search by loading document, the
// locked list walked by the order form, selection mode for the printing dialog and the print hook; and
// the window in Hebrew, Arabic and English (saved as PNGs with BENDWRIGHT_GRAB_DIR).
#include "TestClock.h"
#include "TestDatabases.h"

#include "app/ui/LanguageManager.h"
#include "base/CurrentUser.h"
#include "base/UserRights.h"
#include "db/OrderRepository.h"
#include "db/SchemaSetup.h"
#include "orders/ui/OrderSearchDialog.h"
#include "orders/ui/OrderWindow.h"
#include "widgets/CommandKeys.h"
#include "widgets/Messages.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using orders::OrderSearchDialog;
using widgets::MessageCatcher;

namespace {

// Four orders: one older than three months, three recent ones; the newest has a line in loading
// document 5 and a closed line.
struct Fixture
{
    testing::ScratchDatabase scratch;
    std::unique_ptr<db::Database> db;
    qint64 old = 0, a = 0, b = 0, c = 0;
    explicit Fixture(db::Engine engine) : scratch(engine) {}
    db::DatabaseSource source()
    {
        return [this]() -> db::Database & { return *db; };
    }
};

void fill(Fixture &f)
{
    db::SchemaSetup::createMain(*f.db);
    db::OrderRepository repo(*f.db);
    const QDate today = base::Clock::today();
    auto add = [&](int daysAgo, qint64 customer, const QString &name, const QString &site,
                   const QString &addrs) {
        db::OrderHeader h;
        h.orderDate = today.addDays(-daysAgo);
        h.cstmrKey = customer;
        h.cstmrName = name;
        h.siteName = site;
        h.siteAddrs = addrs;
        h.workerNum = 7;
        return repo.insert(h);
    };
    f.old = add(200, 10, u"Old Works"_s, u"Far"_s, u"Road 1"_s);
    f.a = add(10, 10, u"Alon"_s, u"North"_s, u"Herzl 5"_s);
    f.b = add(5, 20, u"Beta"_s, u"South"_s, u"Herzl 9"_s);
    f.c = add(0, 30, u"Gamma"_s, u"Tower"_s, u"Main 3"_s);
    db::OrderLine l;
    l.orderNum = f.c;
    l.itemKey = 12;
    l.weight = 250.4;
    l.wKey = 5;
    l.cFlag = 4;
    repo.insertLine(l);
    l.weight = 100;
    l.wKey = -1;
    l.cFlag = 0;
    repo.insertLine(l);
    repo.RefreshOrderTotals(f.c);
}

template <typename T> T *child(QWidget *w, const char *name)
{
    auto *c = w->findChild<T *>(QString::fromLatin1(name));
    if (!c)
        qFatal("no control %s", name);
    return c;
}

QStringList column(QTableView *grid, int col)
{
    QStringList out;
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        out << grid->model()->index(r, col).data().toString();
    return out;
}

QStringList keys(std::initializer_list<qint64> list)
{
    QStringList out;
    for (qint64 k : list)
        out << QString::number(k);
    return out;
}

void doubleClickRow(QTableView *grid, int row)
{
    const QRect r = grid->visualRect(grid->model()->index(row, 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, r.center());
}

// Runs `act` once the modal dialog is up.
void whenShown(QDialog *dlg, std::function<void()> act)
{
    auto *timer = new QTimer(dlg);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, dlg, [dlg, timer, act] {
        if (!dlg->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        act();
    });
    timer->start();
}

} // namespace

class TestOrderSearchWindow : public QObject
{
    Q_OBJECT
    // Whatever day and hour the test runs at, the program sees the same moment.
    testing::FixedClock m_clock;

private slots:
    void initTestCase_data() { testing::addEngineRows(); }
    // The keys as the program has them: Enter on buttons, focus back after a message.
    void initTestCase() { widgets::CommandKeys::install(qApp); }
    void init();
    void cleanup() { m_f.reset(); }
    void defaultsWhenShown();
    void searchByKeyboard();
    void customerLookup();
    void weightSwitch();
    void byLoadingDocument();
    void lockedListWalkedByOrderForm();
    void selectionModeAndPrint();
    void chooseByKeyboard_data();
    void chooseByKeyboard();
    void buttonKeys();
    void languages_data();
    void languages();

private:
    std::unique_ptr<Fixture> m_f;
};

void TestOrderSearchWindow::init()
{
    base::CurrentUser::set(7, u"tester"_s, base::UserRights::fullRights());
    m_f = std::make_unique<Fixture>(testing::currentEngine());
    BW_REQUIRE_DB(m_f->scratch);
    m_f->db = m_f->scratch.open();
    fill(*m_f);
}

void TestOrderSearchWindow::defaultsWhenShown()
{
    Fixture &f = *m_f;
    OrderSearchDialog w(f.source());
    // Whatever was typed before, showing an unlocked window starts over.
    child<QLineEdit>(&w, "SiteNameEdit")->setText(u"x"_s);
    child<QRadioButton>(&w, "SiteIncRadio")->setChecked(true);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    const QDate today = base::Clock::today();
    QCOMPARE(child<QLineEdit>(&w, "OrderNumEdit1")->text(), u"0"_s);
    QCOMPARE(child<QLineEdit>(&w, "OrderNumEdit2")->text(), u"999999999"_s);
    QCOMPARE(child<QLineEdit>(&w, "CstmrEdit1")->text(), u"0"_s);
    QCOMPARE(child<QLineEdit>(&w, "CstmrEdit2")->text(), u"999999999"_s);
    QCOMPARE(child<QDateEdit>(&w, "dtpDate1")->date(), today.addMonths(-3));
    QCOMPARE(child<QDateEdit>(&w, "dtpDate2")->date(), today);
    QCOMPARE(child<QLineEdit>(&w, "SiteNameEdit")->text(), QString());
    QVERIFY(child<QRadioButton>(&w, "SitePreRadio")->isChecked());
    QVERIFY(child<QRadioButton>(&w, "CstmrsNamePreRadio")->isChecked());
    QVERIFY(child<QRadioButton>(&w, "OrderType0")->isChecked());
    QVERIFY(child<QRadioButton>(&w, "OrderType0")->hasFocus());
    QVERIFY(child<QRadioButton>(&w, "SortRadioGroup0")->isChecked());
    QVERIFY(child<QCheckBox>(&w, "OrderDESCBox")->isChecked());
    QCOMPARE(child<QLineEdit>(&w, "WNumEdit")->text(), u"0"_s);
    QCOMPARE(child<QLineEdit>(&w, "CstmrOrderNumEdit")->text(), u"0"_s);
    QCOMPARE(w.chosenKey(), -1);
    // The last three months, newest number first.
    auto *grid = child<QTableView>(&w, "OrdersListGrid");
    QCOMPARE(column(grid, 0), keys({f.c, f.b, f.a}));
    QVERIFY(child<QPushButton>(&w, "PrintsBtn")->isEnabled());
    QCOMPARE(w.height(), std::max(600, w.screen()->geometry().height() - 150));

    // Nothing found: no printing, no grid.
    child<QLineEdit>(&w, "OrderNumEdit1")->setText(u"900"_s);
    QTest::mouseClick(child<QPushButton>(&w, "DoneBtn"), Qt::LeftButton);
    QCOMPARE(grid->model()->rowCount(), 0);
    QVERIFY(!child<QPushButton>(&w, "PrintsBtn")->isEnabled());
    QVERIFY(!grid->isEnabled());
}

void TestOrderSearchWindow::searchByKeyboard()
{
    Fixture &f = *m_f;
    OrderSearchDialog w(f.source());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *grid = child<QTableView>(&w, "OrdersListGrid");
    auto *from = child<QLineEdit>(&w, "OrderNumEdit1");
    auto *to = child<QLineEdit>(&w, "OrderNumEdit2");

    // Enter in the first number copies it into the second and moves there; Enter there searches.
    from->setFocus();
    from->selectAll();
    QTest::keyClicks(from, QString::number(f.b));
    QTest::keyClick(from, Qt::Key_Return);
    QCOMPARE(to->text(), QString::number(f.b));
    QVERIFY(to->hasFocus());
    QCOMPARE(column(grid, 0), keys({f.c, f.b, f.a})); // not yet searched
    QTest::keyClick(to, Qt::Key_Return);
    QCOMPARE(column(grid, 0), keys({f.b}));

    // The customer numbers likewise.
    from->setText(u"0"_s);
    to->setText(u"999999999"_s);
    auto *c1 = child<QLineEdit>(&w, "CstmrEdit1");
    auto *c2 = child<QLineEdit>(&w, "CstmrEdit2");
    c1->setFocus();
    c1->selectAll();
    QTest::keyClicks(c1, u"10"_s);
    QTest::keyClick(c1, Qt::Key_Return);
    QCOMPARE(c2->text(), u"10"_s);
    QVERIFY(c2->hasFocus());
    QTest::keyClick(c2, Qt::Key_Return);
    QCOMPARE(column(grid, 0), keys({f.a}));
}

void TestOrderSearchWindow::customerLookup()
{
    Fixture &f = *m_f;
    OrderSearchDialog w(f.source());
    qint64 answer = 30;
    int asked = 0;
    w.setPickCustomer([&] {
        ++asked;
        return answer;
    });
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *c2 = child<QLineEdit>(&w, "CstmrEdit2");
    QTest::mouseDClick(c2, Qt::LeftButton);
    QCOMPARE(asked, 1);
    QCOMPARE(c2->text(), u"30"_s);
    answer = -1; // nothing chosen: the box keeps its number
    QTest::mouseDClick(c2, Qt::LeftButton);
    QCOMPARE(asked, 2);
    QCOMPARE(c2->text(), u"30"_s);
    auto *c1 = child<QLineEdit>(&w, "CstmrEdit1");
    answer = 20;
    QTest::mouseDClick(c1, Qt::LeftButton);
    QCOMPARE(c1->text(), u"20"_s);
    QTest::keyClick(c2, Qt::Key_Return);
    QCOMPARE(column(child<QTableView>(&w, "OrdersListGrid"), 0), keys({f.c, f.b}));
}

void TestOrderSearchWindow::weightSwitch()
{
    Fixture &f = *m_f;
    OrderSearchDialog w(f.source());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *grid = child<QTableView>(&w, "OrdersListGrid");
    auto *calc = child<QCheckBox>(&w, "ChCalcClose");
    auto *byStatus = child<QCheckBox>(&w, "ChCalcCloseOR");
    auto title = [grid] { return grid->model()->headerData(5, Qt::Horizontal).toString(); };
    QCOMPARE(title(), u"Address"_s);
    QCOMPARE(column(grid, 5), (QStringList{u"Main 3"_s, u"Herzl 9"_s, u"Herzl 5"_s}));

    // On: the loaded weight, searched again; an order without loaded lines is blank.
    QTest::mouseClick(calc, Qt::LeftButton);
    QCOMPARE(title(), u"Loaded"_s);
    QCOMPARE(column(grid, 5), (QStringList{u"250"_s, QString(), QString()}));
    QVERIFY(w.criteria().computeClosed);
    // By status: the caption at once, the column at the next search.
    QTest::mouseClick(byStatus, Qt::LeftButton);
    QCOMPARE(calc->text(), u"Compute closed weight"_s);
    QCOMPARE(title(), u"Loaded"_s);
    QTest::mouseClick(child<QPushButton>(&w, "DoneBtn"), Qt::LeftButton);
    QCOMPARE(title(), u"Closed"_s);
    QTest::mouseClick(byStatus, Qt::LeftButton);
    QCOMPARE(calc->text(), u"Compute loaded weight"_s);
    // Off: the address again, without a search (a new order would not show).
    db::OrderHeader h;
    h.orderDate = base::Clock::today();
    const qint64 added = db::OrderRepository(*f.db).insert(h);
    QTest::mouseClick(calc, Qt::LeftButton);
    QCOMPARE(title(), u"Address"_s);
    QCOMPARE(column(grid, 5), (QStringList{u"Main 3"_s, u"Herzl 9"_s, u"Herzl 5"_s}));
    QVERIFY(!w.criteria().computeClosed);
    QTest::mouseClick(child<QPushButton>(&w, "DoneBtn"), Qt::LeftButton);
    QCOMPARE(column(grid, 0).first(), QString::number(added));
}

void TestOrderSearchWindow::byLoadingDocument()
{
    Fixture &f = *m_f;
    OrderSearchDialog w(f.source());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *grid = child<QTableView>(&w, "OrdersListGrid");
    auto *wNum = child<QLineEdit>(&w, "WNumEdit");
    MessageCatcher messages;

    wNum->setText(u"77"_s);
    QTest::mouseClick(child<QPushButton>(&w, "WBtn"), Qt::LeftButton);
    QCOMPARE(messages.texts(), QStringList{u"No Data"_s});
    QCOMPARE(column(grid, 0), keys({f.c, f.b, f.a})); // unchanged

    // Enter in the number locates too.
    wNum->setFocus();
    wNum->selectAll();
    QTest::keyClicks(wNum, u"5"_s);
    QTest::keyClick(wNum, Qt::Key_Return);
    QCOMPARE(column(grid, 0), keys({f.c}));
    QCOMPARE(messages.texts().size(), 1);
    // Printing this list prints this order: the criteria select exactly it.
    const auto c = w.criteria();
    QCOMPARE(c.orderFrom, f.c);
    QCOMPARE(c.orderTo, f.c);
    QVERIFY(!c.dateFrom.isValid());
}

void TestOrderSearchWindow::lockedListWalkedByOrderForm()
{
    Fixture &f = *m_f;
    OrderSearchDialog search(f.source());
    orders::OrderWindow form(f.source());
    orders::OrderFormTools tools;
    tools.search = [&] {
        search.exec();
        return search.outcome();
    };
    form.setTools(tools);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *number = child<QLabel>(&form, "OrederNumDBText");

    // Customers 10 to 20 of the last three months, locked; the user double-clicks the first (b).
    whenShown(&search, [&] {
        child<QLineEdit>(&search, "CstmrEdit1")->setText(u"10"_s);
        child<QLineEdit>(&search, "CstmrEdit2")->setText(u"20"_s);
        QTest::mouseClick(child<QPushButton>(&search, "DoneBtn"), Qt::LeftButton);
        child<QCheckBox>(&search, "LockListCheckBox")->setChecked(true);
        doubleClickRow(child<QTableView>(&search, "OrdersListGrid"), 0);
    });
    QTest::keyClick(&form, Qt::Key_F7);
    QCOMPARE(search.outcome().keys, (QList<qint64>{f.b, f.a}));
    QCOMPARE(number->text(), QString::number(f.b));
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QVERIFY(child<QLabel>(&form, "lblSearchList")->isVisible());
    // Next walks the found orders and stops at the last; c (not found) is never reached.
    QTest::keyClick(&form, Qt::Key_F6);
    QCOMPARE(number->text(), QString::number(f.a));
    QTest::keyClick(&form, Qt::Key_F6);
    QCOMPARE(number->text(), QString::number(f.a));
    QTest::keyClick(&form, Qt::Key_F5);
    QTest::keyClick(&form, Qt::Key_F5);
    QCOMPARE(number->text(), QString::number(f.b));

    // Shown again while locked: the list and the criteria stay; closing keeps the chosen order.
    QStringList seen;
    QString typed;
    whenShown(&search, [&] {
        seen = column(child<QTableView>(&search, "OrdersListGrid"), 0);
        typed = child<QLineEdit>(&search, "CstmrEdit2")->text();
        search.reject();
    });
    QTest::keyClick(&form, Qt::Key_F7);
    QCOMPARE(seen, keys({f.b, f.a}));
    QCOMPARE(typed, u"20"_s);
    QCOMPARE(number->text(), QString::number(f.b));
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    // Unlocked and closed: the order form leaves the list.
    whenShown(&search, [&] {
        child<QCheckBox>(&search, "LockListCheckBox")->setChecked(false);
        search.reject();
    });
    QTest::keyClick(&form, Qt::Key_F7);
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QVERIFY(!search.outcome().lockList);
    QVERIFY(!child<QLabel>(&form, "lblSearchList")->isVisible());
    // The next showing starts over: the defaults, nothing chosen, and the form stays where it is.
    const QString before = number->text();
    whenShown(&search, [&] {
        seen = column(child<QTableView>(&search, "OrdersListGrid"), 0);
        search.reject();
    });
    QTest::keyClick(&form, Qt::Key_F7);
    QCOMPARE(seen, keys({f.c, f.b, f.a}));
    QCOMPARE(search.chosenKey(), -1);
    QCOMPARE(number->text(), before);
}

void TestOrderSearchWindow::selectionModeAndPrint()
{
    Fixture &f = *m_f;
    OrderSearchDialog w(f.source());
    MessageCatcher messages;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *print = child<QPushButton>(&w, "PrintsBtn");

    // Normal mode without the report: said so.
    QTest::mouseClick(print, Qt::LeftButton);
    QCOMPARE(messages.texts(), QStringList{u"This window is not available yet."_s});
    // With it: the rows on screen and the criteria that made them.
    QList<orders::OrderListRow> printed;
    orders::OrderSearchCriteria printedCriteria;
    w.setPrintList([&](const QList<orders::OrderListRow> &rows, const orders::OrderSearchCriteria &c) {
        printed = rows;
        printedCriteria = c;
    });
    child<QLineEdit>(&w, "SiteAddrsEdit")->setText(u"HERZL"_s);
    QTest::mouseClick(child<QPushButton>(&w, "DoneBtn"), Qt::LeftButton);
    // Typed after the search: not part of the printed list.
    child<QLineEdit>(&w, "SiteNameEdit")->setText(u"zzz"_s);
    QTest::mouseClick(print, Qt::LeftButton);
    QCOMPARE(printed.size(), 2);
    QCOMPARE(printed.first().header.orderKey, f.b);
    QCOMPARE(printedCriteria.siteAddrs, u"HERZL"_s);
    QCOMPARE(printedCriteria.siteName, QString());
    QVERIFY(w.isVisible());
    w.hide();

    // Selection mode: the print button chooses the whole list, clears the lock and closes.
    w.setTag(1);
    child<QCheckBox>(&w, "LockListCheckBox")->setChecked(true);
    w.show(); // locked: the list stays
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.rows().size(), 2);
    QTest::mouseClick(print, Qt::LeftButton);
    QVERIFY(!w.isVisible());
    QCOMPARE(w.outcome().key, 8);
    QCOMPARE(w.outcome().lockList, false);
    QCOMPARE(w.criteria().siteAddrs, u"HERZL"_s);
    QCOMPARE(w.tag(), 0);
    QCOMPARE(messages.texts().size(), 1);
}

void TestOrderSearchWindow::chooseByKeyboard_data()
{
    QTest::addColumn<QString>("box"); // where the search is asked for
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("found"); // the order chosen with Enter: a, b or c
    QTest::newRow("Enter in the name") << u"CstmrsNameTxt"_s << u"Bet"_s << int(Qt::Key_Return) << u"b"_s;
    QTest::newRow("keypad Enter in the name")
        << u"CstmrsNameTxt"_s << u"Gam"_s << int(Qt::Key_Enter) << u"c"_s;
    QTest::newRow("F7 in a site box") << u"SiteAddrsEdit"_s << u"Herzl 5"_s << int(Qt::Key_F7) << u"a"_s;
    QTest::newRow("Enter on the last customer no.")
        << u"CstmrEdit2"_s << u"10"_s << int(Qt::Key_Return) << u"a"_s;
    QTest::newRow("F3 in the document no.") << u"WNumEdit"_s << u"5"_s << int(Qt::Key_F3) << u"c"_s;
}

// The whole road without the mouse: criteria typed, the search run by Enter or its key, the keyboard goes
// on into the list, and Enter there chooses the order as a double-click does.
void TestOrderSearchWindow::chooseByKeyboard()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QString, found);
    Fixture &f = *m_f;
    const qint64 expected = found == u"a" ? f.a : found == u"b" ? f.b : f.c;
    OrderSearchDialog w(f.source());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The window's keys act while it has the keyboard.
    w.activateWindow();
    QVERIFY(QTest::qWaitFor([&w] { return QApplication::activeWindow() == &w; }));
    auto *grid = child<QTableView>(&w, "OrdersListGrid");
    auto *edit = child<QLineEdit>(&w, qPrintable(box));
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    QTest::keyClick(edit, Qt::Key(key));
    QCOMPARE(column(grid, 0), keys({expected}));
    QCOMPARE(QApplication::focusWidget(), grid);
    QVERIFY(w.isVisible());
    QTest::keyClick(grid, Qt::Key_Return);
    QVERIFY(!w.isVisible());
    QCOMPARE(w.result(), int(QDialog::Accepted));
    QCOMPARE(w.chosenKey(), expected);
}

// The buttons' keys; Enter on a row of a longer list chooses that row; F9 opens the customer lookup; a
// search that finds nothing leaves the keyboard where it was, also after its message.
void TestOrderSearchWindow::buttonKeys()
{
    Fixture &f = *m_f;
    OrderSearchDialog w(f.source());
    QList<orders::OrderListRow> printed;
    w.setPrintList([&](const QList<orders::OrderListRow> &rows, const orders::OrderSearchCriteria &) {
        printed = rows;
    });
    int looked = 0;
    w.setPickCustomer([&] {
        ++looked;
        return qint64(20);
    });
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.activateWindow();
    QVERIFY(QTest::qWaitFor([&w] { return QApplication::activeWindow() == &w; }));
    using widgets::CommandKeys;
    const std::pair<const char *, QKeySequence> shown[] = {
        {"DoneBtn", QKeySequence(Qt::Key_F7)},
        {"WBtn", QKeySequence(Qt::Key_F3)},
        {"PrintsBtn", QKeySequence(Qt::Key_F12)},
        {"btnClear", QKeySequence(Qt::CTRL | Qt::Key_L)},
    };
    for (const auto &[name, key] : shown)
        QCOMPARE(CommandKeys::keyOf(child<QPushButton>(&w, name)), key);
    QVERIFY(child<QPushButton>(&w, "DoneBtn")->isDefault());
    auto *grid = child<QTableView>(&w, "OrdersListGrid");

    // Ctrl+L clears the site boxes and the customer's order number, wherever the keyboard is.
    auto *site = child<QLineEdit>(&w, "SiteNameEdit");
    auto *cstmrOrder = child<QLineEdit>(&w, "CstmrOrderNumEdit");
    site->setText(u"North"_s);
    cstmrOrder->setText(u"12"_s);
    site->setFocus();
    QTest::keyClick(site, Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(site->text(), QString());
    QCOMPARE(cstmrOrder->text(), u"0"_s);

    // F9 in a customer number: the lookup, as a double-click.
    auto *c1 = child<QLineEdit>(&w, "CstmrEdit1");
    c1->setFocus();
    QTest::keyClick(c1, Qt::Key_F9);
    QCOMPARE(looked, 1);
    QCOMPARE(c1->text(), u"20"_s);
    c1->setText(u"0"_s);

    // Enter on a switch runs the search (the default button); down the list, Enter chooses that row.
    auto *worker = child<QCheckBox>(&w, "chWorker");
    worker->setFocus();
    QTest::keyClick(worker, Qt::Key_Return);
    QCOMPARE(column(grid, 0), keys({f.c, f.b, f.a}));
    QTest::keyClick(&w, Qt::Key_F12);
    QCOMPARE(printed.size(), 3);

    // Nothing found: the list stays empty and disabled, the keyboard stays in the box and F12 does nothing.
    auto *from = child<QLineEdit>(&w, "OrderNumEdit1");
    from->setFocus();
    from->setText(u"900"_s);
    QTest::keyClick(from, Qt::Key_F7);
    QCOMPARE(grid->model()->rowCount(), 0);
    QCOMPARE(QApplication::focusWidget(), from);
    printed.clear();
    QTest::keyClick(from, Qt::Key_F12);
    QVERIFY(printed.isEmpty());

    // A document no order holds: the message, then the keyboard is back in the number, not in the list.
    from->setText(u"0"_s);
    QTest::keyClick(from, Qt::Key_F7);
    auto *wNum = child<QLineEdit>(&w, "WNumEdit");
    wNum->setFocus();
    wNum->setText(u"77"_s);
    QString said;
    QTimer::singleShot(0, &w, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            said = box->text();
            box->accept();
        }
    });
    QTest::keyClick(wNum, Qt::Key_F3);
    QCOMPARE(said, u"No Data"_s);
    QCOMPARE(QApplication::focusWidget(), wNum);
    QCOMPARE(column(grid, 0), keys({f.c, f.b, f.a}));

    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Return);
    QVERIFY(!w.isVisible());
    QCOMPARE(w.chosenKey(), f.a);
}

void TestOrderSearchWindow::languages_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("he") << int(app::Language::Hebrew);
    QTest::newRow("ar") << int(app::Language::Arabic);
    QTest::newRow("en") << int(app::Language::English);
}

void TestOrderSearchWindow::languages()
{
    QFETCH(int, language);
    if (testing::currentEngine() != db::Engine::SqlCipher)
        QSKIP("the layout does not depend on the engine");
    const auto lang = app::Language(language);
    app::LanguageManager::apply(lang);
    const bool english = lang == app::Language::English;
    {
        OrderSearchDialog w(m_f->source());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCoreApplication::processEvents();
        QCOMPARE(w.layoutDirection(), english ? Qt::LeftToRight : Qt::RightToLeft);
        auto latinOnly = [](const QString &t) {
            for (QChar c : t) {
                if (c.isLetter() && c.script() != QChar::Script_Latin)
                    return false;
            }
            return std::any_of(t.cbegin(), t.cend(), [](QChar c) { return c.isLetter(); });
        };
        QStringList texts{w.windowTitle()};
        for (auto *l : w.findChildren<QLabel *>()) {
            texts << l->text();
            QVERIFY2(l->width() >= l->minimumSizeHint().width(), qPrintable(l->text()));
        }
        for (auto *b : w.findChildren<QAbstractButton *>()) {
            texts << b->text();
            QVERIFY2(b->width() >= b->minimumSizeHint().width(), qPrintable(b->objectName()));
        }
        for (auto *g : w.findChildren<QGroupBox *>())
            texts << g->title();
        auto *grid = child<QTableView>(&w, "OrdersListGrid");
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            texts << grid->model()->headerData(c, Qt::Horizontal).toString();
        if (!english) {
            for (const QString &t : texts)
                QVERIFY2(t.isEmpty() || !latinOnly(t), qPrintable(t));
        }
        if (const QString dir = qEnvironmentVariable("BENDWRIGHT_GRAB_DIR"); !dir.isEmpty()) {
            QDir().mkpath(dir);
            w.grab().save(dir + u"/frmOrderSearch_"_s + QString::number(language) + u".png"_s);
        }
    }
    app::LanguageManager::apply(app::Language::English);
}

QTEST_MAIN(TestOrderSearchWindow)
#include "test_order_search_window.moc"
