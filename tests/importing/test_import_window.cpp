// The import window by keyboard on both engines: a machine file's rows in the grid (accepted, refused),
// a row skipped and taken back with F4, F10 appending the rows left, Esc writing nothing, rows of any
// reader shown as given, and the window in Hebrew, Arabic and English (direction, no English left, the
// numbers left to right). With BENDWRIGHT_GRAB_DIR set, it is also saved as a PNG for a look.
#include "TestDatabases.h"

#include "app/ui/LanguageManager.h"
#include "base/CurrentUser.h"
#include "base/UserRights.h"
#include "db/ItemRepository.h"
#include "db/OrderRepository.h"
#include "db/ScheduleRepository.h"
#include "db/SchemaSetup.h"
#include "db/ShapeRepository.h"
#include "importing/ui/ImportWindow.h"
#include "printing/BvbsRecord.h"
#include "shapes/MandrelDiameters.h"
#include "shapes/ShapeHeader.h"
#include "shapes/ShapeRib.h"
#include "widgets/CommandKeys.h"
#include "widgets/Messages.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using importing::ImportWindow;

namespace {

// The check number covers the text from BF2D through the letter C, so it is worked out before the
// number itself and the closing @ are added.
QString record(const QString &body)
{
    const QString text = u"BF2D@H"_s + body + u"C"_s;
    return text + QString::number(printing::bvbs::checkNumber(text.toLatin1())) + u'@';
}

// The test must open db before makeShop() fills in the rest. Declared ahead of the window, a Shop
// is destroyed after it, so the window's reference to the database stays good.
struct Shop
{
    std::unique_ptr<db::Database> db;
    qint64 order = 0;
    QString file;
};

void makeShop(Shop &shop, const QString &dir)
{
    db::SchemaSetup::createMain(*shop.db);
    db::ItemRepository(*shop.db).insert({12, u"ברזל 12"_s, 0.888, 12, u"מ"_s});
    shapes::ShapeHeader h;
    h.setTypeIndex(1);
    // Legs of 40 and 60 cm with a 90 degree bend: the form of record p1 below with its 400 and 600
    // mm, so p1 finds shape 11. Record p2 has three legs and finds none.
    const QString l = h.write() + u"\r\n"_s + shapes::ShapeRib::straight(40, 0).write() + u"\r\n"_s +
                      shapes::ShapeRib::straight(60, 90).write();
    db::ShapeRepository(*shop.db).insert({11, l});
    db::OrderHeader o;
    o.orderDate = QDate(2026, 3, 14);
    o.cstmrKey = 1;
    o.cstmrName = u"כהן"_s;
    shop.order = db::OrderRepository(*shop.db).insert(o);
    shop.file = dir + u"/customer.abs"_s;
    QFile f(shop.file);
    if (!f.open(QIODevice::WriteOnly))
        return;
    const QStringList records{
        record(u"p1@l1000@n4@d12@Gl400@w90@l600@w0@"_s),
        record(u"p2@l1300@n2@d12@Gl500@w90@l300@w-90@l500@w0@"_s), // a new shape
        u"BF2D@Hp3@l1000@n4@d12@Gl400@w90@l600@w0@C11@"_s,         // wrong check number
    };
    f.write(records.join(u"\r\n"_s).toLatin1());
}

} // namespace

// initTestCase_data() supplies global rows, so Qt Test runs each test function once per engine.
// Every test opens its own scratch database and fills it with makeShop(); m_messages is the one
// member they share, and init() empties it before each run.
class TestImportWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase_data() { testing::addEngineRows(); }
    // The append refuses a user who may only view orders, hence the full rights. The number 3
    // comes back as the new line's workerNum.
    void initTestCase()
    {
        widgets::CommandKeys::install(qApp);
        base::CurrentUser::set(3, u"clerk"_s, base::UserRights::fullRights());
    }
    void init()
    {
        m_messages.clear();
        // Collected messages let a test check that none came and put their text into a failure
        // report.
        widgets::Messages::setHandler([this](const widgets::Messages::Message &m) {
            m_messages << m.text;
            return true;
        });
    }
    // The handler captures this, so it is taken away before the object can go.
    void cleanup() { widgets::Messages::setHandler({}); }
    void skipAndAppendByKeyboard();
    void escapeWritesNothing();
    void rowsOfAnyReader();
    void schedule();
    void languages_data();
    void languages();

private:
    QStringList m_messages;
};

// Of the file's three rows, p1 stays in, p2 is skipped by hand and p3 is refused, so F10 must
// leave exactly one new line.
void TestImportWindow::skipAndAppendByKeyboard()
{
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    QTemporaryDir dir;
    Shop shop;
    shop.db = scratch.open();
    makeShop(shop, dir.path());
    const shapes::MandrelDiameters mandrels;
    ImportWindow w(*shop.db, mandrels);
    w.setOrder(shop.order);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The keys are the window's: it must be the active one.
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QVERIFY2(w.openFile(shop.file), qPrintable(m_messages.join(u'\n')));
    QCOMPARE(w.RowsGrid->rowCount(), 3);
    QVERIFY(!w.isSkipped(0));
    QVERIFY(!w.isSkipped(1));
    QVERIFY(w.isSkipped(2)); // refused: never appended
    QVERIFY(w.RowsGrid->item(2, ImportWindow::ColReason)->text().contains(u"C"_s));
    // Every accepted row shows its shape.
    QVERIFY(!w.RowsGrid->item(0, ImportWindow::ColShape)->data(Qt::DecorationRole).isNull());
    // The keys below go to the grid, and openFile() is expected to leave the focus there without a
    // click.
    QCOMPARE(w.focusWidget(), w.RowsGrid);

    // Down to the new shape's row: F4 skips it, F4 takes it back, F4 skips it again.
    QTest::keyClick(w.RowsGrid, Qt::Key_Down);
    QCOMPARE(w.RowsGrid->currentRow(), 1);
    QTest::keyClick(w.RowsGrid, Qt::Key_F4);
    QVERIFY(w.isSkipped(1));
    QCOMPARE(w.RowsGrid->item(1, ImportWindow::ColSkip)->checkState(), Qt::Checked);
    QTest::keyClick(w.RowsGrid, Qt::Key_F4);
    QVERIFY(!w.isSkipped(1));
    QTest::keyClick(w.RowsGrid, Qt::Key_F4);
    QVERIFY(w.isSkipped(1));
    // F4 on the refused row leaves it out still.
    QTest::keyClick(w.RowsGrid, Qt::Key_Down);
    QTest::keyClick(w.RowsGrid, Qt::Key_F4);
    QVERIFY(w.isSkipped(2));
    QVERIFY(w.SummaryLbl->text().contains(u"1"_s));

    // Counted before the append, because p2 would bring a new shape if it were still taken.
    const int shapesBefore = db::ShapeRepository(*shop.db).count();
    QTest::keyClick(w.RowsGrid, Qt::Key_F10);
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join(u'\n')));
    QCOMPARE(w.result(), int(QDialog::Accepted));
    QCOMPARE(w.linesAdded(), 1);
    const auto lines = db::OrderRepository(*shop.db).lines(shop.order);
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.first().shapeNum, 11);
    QCOMPARE(lines.first().itemsMemo, u"1"_s);
    QCOMPARE(lines.first().workerNum, 3);
    // The skipped row's new shape was not added.
    QCOMPARE(db::ShapeRepository(*shop.db).count(), shapesBefore);
    // One metre times 4 bars times 0.888 kg is 3.552 kg; the order's total is kept in whole
    // kilograms, hence 4.
    QCOMPARE(db::OrderRepository(*shop.db).find(shop.order)->totalWeight, 4.0);
}

// Esc comes after a file with two acceptable rows was read, so neither the reading nor the closing
// may add lines or the new shape. The one shape counted at the end is the one makeShop() inserted.
void TestImportWindow::escapeWritesNothing()
{
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    QTemporaryDir dir;
    Shop shop;
    shop.db = scratch.open();
    makeShop(shop, dir.path());
    const shapes::MandrelDiameters mandrels;
    ImportWindow w(*shop.db, mandrels);
    w.setOrder(shop.order);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(w.openFile(shop.file));
    QTest::keyClick(w.RowsGrid, Qt::Key_Escape);
    QCOMPARE(w.result(), int(QDialog::Rejected));
    QVERIFY(!w.isVisible());
    QCOMPARE(w.linesAdded(), 0);
    QCOMPARE(db::OrderRepository(*shop.db).lines(shop.order).size(), 0);
    QCOMPARE(db::ShapeRepository(*shop.db).count(), 1);
}

// setRows() takes a row made by hand, so the grid is tested apart from the file readers. The
// window is never shown; cell texts and isEnabled() can be read all the same.
void TestImportWindow::rowsOfAnyReader()
{
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    QTemporaryDir dir;
    Shop shop;
    shop.db = scratch.open();
    makeShop(shop, dir.path());
    const shapes::MandrelDiameters mandrels;
    ImportWindow w(*shop.db, mandrels);
    w.setOrder(shop.order);
    importing::ImportRow needs;
    needs.row = 4;
    needs.status = importing::RowStatus::NeedsShape;
    needs.reason = u"shape code 99 is not mapped"_s;
    needs.field = u"C4"_s;
    w.setRows({needs});
    QCOMPARE(w.RowsGrid->rowCount(), 1);
    QCOMPARE(w.RowsGrid->item(0, ImportWindow::ColReason)->text(), needs.reason);
    // A row that still needs a shape counts as skipped without F4 being pressed, which leaves
    // nothing to append.
    QVERIFY(w.isSkipped(0));
    // Nothing to append: the key does nothing.
    QVERIFY(!w.AppendBtn->isEnabled());
}

// A schedule is read through the kept column mapping its header fits; one that fits none offers the
// mapping window first, and closing that reads nothing.
void TestImportWindow::schedule()
{
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    QTemporaryDir dir;
    Shop shop;
    shop.db = scratch.open();
    makeShop(shop, dir.path());
    // Columns are tied to header texts, and the first line of plans.csv holds these six. The
    // header of other.csv has none of them.
    db::ScheduleMapping mapping;
    mapping.name = u"plans"_s;
    mapping.setColumn(db::ScheduleColumn::BarMark, u"Mark"_s);
    mapping.setColumn(db::ScheduleColumn::Diameter, u"Dia"_s);
    mapping.setColumn(db::ScheduleColumn::ShapeCode, u"Code"_s);
    mapping.setColumn(db::ScheduleColumn::A, u"A"_s);
    mapping.setColumn(db::ScheduleColumn::B, u"B"_s);
    mapping.setColumn(db::ScheduleColumn::Total, u"Qty"_s);
    db::ScheduleRepository(*shop.db).saveMapping(mapping);
    const shapes::MandrelDiameters mandrels;
    ImportWindow w(*shop.db, mandrels);
    w.setOrder(shop.order);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    QFile other(dir.filePath(u"other.csv"_s));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.write("Pos;Durchmesser\r\n1;12\r\n");
    other.close();
    bool offered = false;
    // Set before openFile(), because the mapping window is modal and the call does not return
    // until it closes. The zero timer fires inside that window's event loop, notes its name and
    // rejects it; if no dialog is up, offered stays false.
    QTimer::singleShot(0, [&] {
        if (auto *asked = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            offered = asked->objectName() == u"frmScheduleMapping";
            asked->reject();
        }
    });
    QVERIFY(!w.openFile(other.fileName()));
    QVERIFY(offered);
    QCOMPARE(w.RowsGrid->rowCount(), 0);

    QFile csv(dir.filePath(u"plans.csv"_s));
    QVERIFY(csv.open(QIODevice::WriteOnly));
    csv.write("Mark;Dia;Code;A;B;Qty\r\nP1;12;11;400;600;5\r\nP2;12;11;x;600;5\r\n");
    csv.close();
    // The header fits the kept mapping, so no dialog may come up here; the timer above fires once
    // and would not close it.
    QVERIFY2(w.openFile(csv.fileName()), qPrintable(m_messages.join(u'\n')));
    QCOMPARE(w.RowsGrid->rowCount(), 2);
    QVERIFY(!w.isSkipped(0));
    QVERIFY(w.isSkipped(1)); // refused: x is not a number
    QVERIFY(w.FileLbl->text().contains(u"plans"_s));
    w.RowsGrid->setFocus();
    QTest::keyClick(w.RowsGrid, Qt::Key_F10);
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join(u'\n')));
    const auto lines = db::OrderRepository(*shop.db).lines(shop.order);
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.first().shapeNum, 11);
    QCOMPARE(lines.first().amount, 5.0);
    QCOMPARE(lines.first().itemsMemo, u"P1"_s);
}

// The language travels as an int and is cast back in languages(). These rows multiply with the
// engine rows, giving three runs per engine.
void TestImportWindow::languages_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("he") << int(app::Language::Hebrew);
    QTest::newRow("ar") << int(app::Language::Arabic);
    QTest::newRow("en") << int(app::Language::English);
}

void TestImportWindow::languages()
{
    QFETCH(int, language);
    testing::ScratchDatabase scratch(testing::currentEngine());
    BW_REQUIRE_DB(scratch);
    QTemporaryDir dir;
    Shop shop;
    shop.db = scratch.open();
    makeShop(shop, dir.path());
    // Applied before the window is built, so that its texts and direction come up in that language
    // from the start.
    app::LanguageManager::apply(app::Language(language));
    const bool english = app::Language(language) == app::Language::English;
    const shapes::MandrelDiameters mandrels;
    ImportWindow w(*shop.db, mandrels);
    w.setOrder(shop.order);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(w.openFile(shop.file));
    QCoreApplication::processEvents();

    QCOMPARE(w.layoutDirection(), english ? Qt::LeftToRight : Qt::RightToLeft);
    // A single Latin letter is enough: a caption with F10 in it would fail, while digits and
    // punctuation pass.
    auto hasLatinWord = [](const QString &t) {
        for (QChar c : t)
            if (c.isLetter() && c.script() == QChar::Script_Latin)
                return true;
        return false;
    };
    QStringList shown{w.windowTitle(), w.SummaryLbl->text()};
    for (QPushButton *b : {w.FileBtn, w.SkipBtn, w.AppendBtn, w.CancelBtn})
        shown << b->text();
    for (int c = 0; c < ImportWindow::ColumnCount; ++c)
        shown << w.RowsGrid->model()->headerData(c, Qt::Horizontal).toString();
    shown << w.RowsGrid->item(0, ImportWindow::ColStatus)->text();
    for (const QString &t : std::as_const(shown)) {
        QVERIFY(!t.isEmpty());
        if (!english)
            QVERIFY2(!hasLatinWord(t), qPrintable(t));
    }
    // Numbers and the record's own text keep their order inside the right-to-left grid.
    const QString weight = w.RowsGrid->item(0, ImportWindow::ColWeight)->text();
    // U+2066 opens a left-to-right isolate, which keeps the number in order within right-to-left
    // text. The weight is 1 m × 4 × 0.888 = 3.552 kg, so 3.55 must appear in the cell.
    QVERIFY2(weight.startsWith(QChar(0x2066)) && weight.contains(u"3.55"_s), qPrintable(weight));
    for (QPushButton *b : {w.FileBtn, w.SkipBtn, w.AppendBtn, w.CancelBtn})
        QVERIFY2(b->width() >= b->minimumSizeHint().width(), qPrintable(b->text()));

    const QString grab = qEnvironmentVariable("BENDWRIGHT_GRAB_DIR");
    if (!grab.isEmpty()) {
        QDir().mkpath(grab);
        // The name holds the language but not the engine, so a run on the next engine overwrites
        // the picture of the one before.
        w.grab().save(grab + u"/frmImport_"_s + QString::number(language) + u".png"_s);
    }
    // The language belongs to the application, not to this window, so it is set back for whatever
    // runs next.
    app::LanguageManager::apply(app::Language::English);
}

// The tests create widgets, so they need the QApplication this macro sets up.
QTEST_MAIN(TestImportWindow)
#include "test_import_window.moc"
