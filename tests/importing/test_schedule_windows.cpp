// The bar-schedule window on both engines: a schedule's header mapped by keyboard and kept under a name,
// the shape codes edited and refused when they do not fit, and its texts and direction in the three
// languages.
#include "TestDatabases.h"

#include "app/ui/LanguageManager.h"
#include "db/ScheduleRepository.h"
#include "db/SchemaSetup.h"
#include "db/ShapeRepository.h"
#include "importing/ui/ScheduleMappingDialog.h"
#include "shapes/StarterCatalogue.h"
#include "widgets/CommandKeys.h"
#include "widgets/Messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using Dialog = importing::ui::ScheduleMappingDialog;
using Col = db::ScheduleColumn;

namespace {

// Works the mapping window through key presses and reads the result back from the database with
// the repositories, not from the window. Each test makes its own Fixture, which has to be filled
// by make() before the window asks for the database and has to outlive the window. Keys go mostly
// to whichever widget has the focus, so the tests wait for the window to be shown and the order of
// the steps matters. The last header, Remarks, belongs to no field.
const QStringList Header{u"Bar mark"_s, u"Dia"_s,      u"Shape code"_s, u"A"_s,      u"B"_s,      u"C"_s,
                         u"No. mbrs"_s, u"No. each"_s, u"Total no."_s,  u"Length"_s, u"Remarks"_s};

// Scratch database with the starter catalogue and no mappings. scratch is declared before db, so
// the connection is closed before the database beneath it goes.
struct Fixture
{
    testing::ScratchDatabase scratch{testing::currentEngine()};
    std::unique_ptr<db::Database> db;

    // Returns false with db still empty when the scratch database is not valid. The tables are
    // created before the catalogue is put in.
    bool make()
    {
        if (!scratch.isValid())
            return false;
        db = scratch.open();
        db::SchemaSetup::createMain(*db);
        QList<db::ShapeRow> shapes;
        for (const auto &s : shapes::starterCatalogue())
            shapes << db::ShapeRow{s.code, s.text};
        db::ShapeRepository(*db).insertCatalogue(shapes);
        return true;
    }

    // The function returned holds this fixture's address and follows db at each call, so the
    // fixture must stay in place while a window uses it.
    db::DatabaseSource source()
    {
        return [this]() -> db::Database & { return *db; };
    }
};

// The boxes are named after the number of the column in the enum, so the lookup depends on the
// window using the same numbers. A name that is not found gives null.
QComboBox *fieldBox(QWidget &w, Col c)
{
    return w.findChild<QComboBox *>(u"ColBox%1"_s.arg(int(c)));
}

// Types into the grid's current cell and leaves it with Tab, as a user does: the first key opens the
// cell's editor, which takes the rest.
void typeCell(QTableWidget *grid, const QString &text)
{
    grid->setFocus();
    // The focus widget is asked for again at each key, because the first key moves the focus from
    // the grid to the cell's editor. Only Latin-1 characters can be typed this way.
    for (const QChar c : text)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
}

} // namespace

class TestScheduleWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase_data() { testing::addEngineRows(); }
    // Installed once on the application, before the first test, since the tests rely on F1, F8 and
    // F10 as commands.
    void initTestCase() { widgets::CommandKeys::install(qApp); }
    void mapsAHeaderByKeyboard();
    void asksForAMapping();
    void editsShapeCodes();
    void languages_data();
    void languages();
    // The language belongs to the whole application, so it is put back after the last row of
    // languages().
    void cleanupTestCase() { app::LanguageManager::apply(app::Language::English); }
};

void TestScheduleWindows::mapsAHeaderByKeyboard()
{
    Fixture f;
    BW_REQUIRE_DB(f.scratch);
    QVERIFY(f.make());
    Dialog w(f.source());
    QCOMPARE(w.objectName(), u"frmScheduleMapping"_s);
    w.setHeader(Header);
    w.setCustomer(7);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Each field offers the header that names it.
    const QList<std::pair<Col, QString>> guessed{
        {Col::BarMark, u"Bar mark"_s},
        {Col::Diameter, u"Dia"_s},
        {Col::ShapeCode, u"Shape code"_s},
        {Col::A, u"A"_s},
        {Col::C, u"C"_s},
        {Col::D, QString()},
        {Col::Members, u"No. mbrs"_s},
        {Col::EachMember, u"No. each"_s},
        {Col::Total, u"Total no."_s},
        {Col::Length, u"Length"_s},
    };
    // D has no header of its own in the list, so its box must stay empty and not take a near
    // match.
    for (const auto &[c, header] : guessed)
        QCOMPARE(fieldBox(w, c)->currentText(), header);
    // The eleven headers and one entry more, so 12.
    QCOMPARE(fieldBox(w, Col::Length)->count(), Header.size() + 1);

    // Without a name nothing is kept.
    widgets::MessageCatcher messages;
    // F10 saves. The refusal must give one warning, leave the window open and store nothing.
    QTest::keyClick(&w, Qt::Key_F10);
    QCOMPARE(messages.texts(widgets::Messages::Kind::Warning).size(), 1);
    QVERIFY(w.isVisible());
    QVERIFY(db::ScheduleRepository(*f.db).mappings().isEmpty());

    // The name, then Tab down to the unit and on to the bar mark, which is left out.
    auto *name = w.findChild<QComboBox *>(u"MappingBox"_s);
    name->setFocus();
    QTest::keyClicks(name, u"Acme"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.findChild<QLineEdit *>(u"CstmrKeyEdit"_s));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down); // cm
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), fieldBox(w, Col::BarMark));
    // Emptying the box is how a field is left out; it is stored as an empty header, as checked at
    // the end.
    fieldBox(w, Col::BarMark)->lineEdit()->selectAll();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    // Drops the warning from the first try, so that the check below sees only what the second save
    // reports.
    messages.clear();
    QTest::keyClick(&w, Qt::Key_F10);
    QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.texts().join(u"; "_s)));
    QCOMPARE(w.result(), int(QDialog::Accepted));
    QCOMPARE(w.savedMapping(), u"Acme"_s);
    const auto kept = db::ScheduleRepository(*f.db).findMapping(u"Acme"_s);
    QVERIFY(kept);
    QCOMPARE(kept->customerKey, 7);
    // One step down in the unit box went from millimetres to centimetres, which is 10 mm to the
    // unit.
    QCOMPARE(kept->unitMm, 10);
    QCOMPARE(kept->column(Col::BarMark), QString());
    QCOMPARE(kept->column(Col::Diameter), u"Dia"_s);
    QCOMPARE(kept->column(Col::Total), u"Total no."_s);
}

void TestScheduleWindows::asksForAMapping()
{
    Fixture f;
    BW_REQUIRE_DB(f.scratch);
    QVERIFY(f.make());
    // Closed without saving: no options.
    QTimer::singleShot(0, [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape); });
    QVERIFY(!importing::ui::askScheduleMapping(nullptr, *f.db, Header, 7));
    // Queued before the call because askScheduleMapping() does not return until its window closes;
    // the timer fires inside the window's own event loop and presses the keys there.
    QTimer::singleShot(0, [] {
        auto *w = QApplication::activeModalWidget();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTest::keyClicks(w->findChild<QComboBox *>(u"MappingBox"_s), u"Site plans"_s);
        QTest::keyClick(w, Qt::Key_F10);
    });
    const auto options = importing::ui::askScheduleMapping(nullptr, *f.db, Header, 7);
    QVERIFY(options);
    QCOMPARE(options->mappingName, u"Site plans"_s);
    QCOMPARE(options->customerKey, 7);
    // Only the name was typed, so the shape code column comes from the window's own guess at the
    // header. The options returned must lead back to that saved mapping.
    QCOMPARE(importing::mappingFor(*f.db, Header, *options)->column(Col::ShapeCode), u"Shape code"_s);
}

void TestScheduleWindows::editsShapeCodes()
{
    Fixture f;
    BW_REQUIRE_DB(f.scratch);
    QVERIFY(f.make());
    Dialog w(f.source());
    // Chosen before the window is shown, so that the grid has the focus from the start.
    w.showPage(Dialog::CodesPage);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *grid = w.findChild<QTableWidget *>(u"grdCodes"_s);
    QCOMPARE(QApplication::focusWidget(), grid);
    // The delivered codes with the shapes found for them; the U bar was added as 14.
    QCOMPARE(grid->rowCount(), 3);
    const QList<QStringList> delivered{{u"00"_s, u"0"_s, u"1"_s, u"A"_s},
                                       {u"11"_s, u"1"_s, u"2"_s, u"AB"_s},
                                       {u"21"_s, u"14"_s, u"3"_s, u"ABC"_s}};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c)
            QCOMPARE(grid->item(r, c)->text(), delivered[r][c]);
    }

    // A stirrup code typed in: code, shape (its ribs appear), then one letter per rib.
    widgets::MessageCatcher messages;
    // F1 adds an empty row at the end and makes it current, so typing can begin at its code cell.
    QTest::keyClick(&w, Qt::Key_F1);
    QCOMPARE(grid->rowCount(), 4);
    QCOMPARE(grid->currentRow(), 3);
    typeCell(grid, u"51"_s);
    typeCell(grid, u"3"_s);
    // The rib count is filled in from the catalogue once the shape number is entered; it sets how
    // many letters the next cell needs.
    QCOMPARE(grid->item(3, Dialog::RibsColumn)->text(), u"6"_s);
    // Set outright, so the test does not depend on where Tab goes after the shape cell.
    grid->setCurrentCell(3, Dialog::DimsColumn);
    typeCell(grid, u"cab"_s); // three letters for six ribs
    QTest::keyClick(&w, Qt::Key_F10);
    QCOMPARE(messages.texts(widgets::Messages::Kind::Warning).size(), 1);
    QVERIFY(messages.texts().first().contains(u"51"_s));
    // Read from the database: the refused save has not stored the new code.
    QVERIFY(!db::ScheduleRepository(*f.db).findCode(u"51"_s));
    grid->setCurrentCell(3, Dialog::DimsColumn);
    typeCell(grid, u"cababc"_s);
    // The first delivered code goes.
    grid->setCurrentCell(0, Dialog::CodeColumn);
    // F8 removes the current row, here code 00, which is why the row was chosen first.
    QTest::keyClick(&w, Qt::Key_F8);
    messages.clear();
    QTest::keyClick(&w, Qt::Key_F10);
    QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.texts().join(u"; "_s)));
    // The whole list is compared: 00 is gone, 11 and 21 are stored with the shapes found for them,
    // and the small letters typed for 51 have become capitals.
    QCOMPARE(
        db::ScheduleRepository(*f.db).codes(),
        (QList<db::ScheduleCode>{{u"11"_s, 1, u"AB"_s}, {u"21"_s, 14, u"ABC"_s}, {u"51"_s, 3, u"CABABC"_s}}));
    // Codes alone do not make a mapping.
    QVERIFY(db::ScheduleRepository(*f.db).mappings().isEmpty());
}

void TestScheduleWindows::languages_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("page");
    QTest::newRow("he columns") << int(app::Language::Hebrew) << int(Dialog::ColumnsPage);
    QTest::newRow("ar columns") << int(app::Language::Arabic) << int(Dialog::ColumnsPage);
    QTest::newRow("en columns") << int(app::Language::English) << int(Dialog::ColumnsPage);
    QTest::newRow("he codes") << int(app::Language::Hebrew) << int(Dialog::CodesPage);
    QTest::newRow("ar codes") << int(app::Language::Arabic) << int(Dialog::CodesPage);
    QTest::newRow("en codes") << int(app::Language::English) << int(Dialog::CodesPage);
}

void TestScheduleWindows::languages()
{
    QFETCH(int, language);
    QFETCH(int, page);
    Fixture f;
    BW_REQUIRE_DB(f.scratch);
    QVERIFY(f.make());
    const auto lang = app::Language(language);
    // Applied before the window is built, so that its texts and direction are made in this
    // language.
    app::LanguageManager::apply(lang);
    Dialog w(f.source());
    w.setHeader(Header);
    w.showPage(Dialog::Page(page));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const bool english = lang == app::Language::English;
    QCOMPARE(w.layoutDirection(), english ? Qt::LeftToRight : Qt::RightToLeft);
    // Digits, blanks and punctuation are passed over, so a text without letters counts as Latin.
    // Compared with english, it works both ways: an English text may hold no other script, and a
    // Hebrew or Arabic one must hold at least one letter that is not Latin, so a text left
    // untranslated is caught.
    const auto latinOnly = [](const QString &t) {
        return std::none_of(t.cbegin(), t.cend(),
                            [](QChar c) { return c.isLetter() && c.script() != QChar::Script_Latin; });
    };
    QCOMPARE(latinOnly(w.windowTitle()), english);
    auto *tabs = w.findChild<QTabWidget *>(u"tabPages"_s);
    for (int i = 0; i < tabs->count(); ++i)
        QCOMPARE(latinOnly(tabs->tabText(i)), english);
    for (auto *b : w.findChildren<QAbstractButton *>()) {
        // Buttons of the page not on show are skipped, as are those without text, which would
        // count as Latin in any language.
        if (!b->isVisible() || b->text().isEmpty())
            continue;
        QCOMPARE(latinOnly(b->text()), english);
        // A button narrower than its smallest hint would cut its text, which can happen when a
        // translation is longer.
        QVERIFY2(b->width() >= b->minimumSizeHint().width(), qPrintable(b->objectName()));
    }
    for (auto *l : w.findChildren<QLabel *>()) {
        if (!l->isVisible())
            continue;
        // The dimension letters stay Latin in every language ("A:", after a right-to-left mark).
        QString text = l->text();
        text.remove(QChar(0x200F));
        // What is left of a dimension label is two characters, such as A:, so the script check is
        // kept for longer texts.
        if (text.size() > 2)
            QCOMPARE(latinOnly(text), english);
        QVERIFY2(l->width() >= l->minimumSizeHint().width(), qPrintable(l->text()));
    }
    auto *grid = w.findChild<QTableWidget *>(u"grdCodes"_s);
    // The column titles are checked on both pages, as reading their text does not need the grid to
    // be visible.
    for (int c = 0; c < grid->columnCount(); ++c)
        QCOMPARE(latinOnly(grid->horizontalHeaderItem(c)->text()), english);

    // Pictures are saved only when this variable is set. The name holds language and page but not
    // the engine, so a run on the second engine writes over the first one's pictures.
    const QString dir = qEnvironmentVariable("BENDWRIGHT_GRAB_DIR");
    if (!dir.isEmpty()) {
        QDir().mkpath(dir);
        w.grab().save(dir + u"/frmScheduleMapping_%1_%2.png"_s.arg(language).arg(page));
    }
}

QTEST_MAIN(TestScheduleWindows)
#include "test_schedule_windows.moc"
