// The road of one order through the real windows, wired as the program wires them, on both engines:
// a new order with its customer typed and its site picked, three lines typed in the item window (a
// straight bar, a bent shape through the shape editor, a mesh item), the totals, moving, duplicating
// and deleting a line, copying two lines to another order, a weight changed by length, a pile through
// the calculator and a spiral through the amounts dialog.
#include "TestDatabases.h"

#include "base/CurrentUser.h"
#include "base/Settings.h"
#include "base/UserRights.h"
#include "db/AccountRepository.h"
#include "db/ItemRepository.h"
#include "db/OrderRepository.h"
#include "db/SchemaSetup.h"
#include "db/ShapeRepository.h"
#include "masterdata/Site.h"
#include "masterdata/ui/MasterDataWindows.h"
#include "masterdata/ui/SiteLookupDialog.h"
#include "orders/ui/ChangeWeightDialog.h"
#include "orders/ui/CopyLinesDialog.h"
#include "orders/ui/ItemEntryWindow.h"
#include "orders/ui/OrderWindow.h"
#include "orders/ui/OrderWindows.h"
#include "shapes/MandrelDiameters.h"
#include "shapes/ShapeRib.h"
#include "shapes/ui/PilesCalculatorDialog.h"
#include "shapes/ui/ShapeEditorDialog.h"
#include "shapes/ui/ShapePickerDialog.h"
#include "shapes/ui/SpiralAmountsDialog.h"
#include "widgets/Messages.h"
#include "widgets/RecordCommandColumn.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Catalogue shape 17: three ribs, 100 + 50 + 50 cm.
QString bentShape()
{
    QStringList lines{u"TT0  0  50 1"_s};
    for (const auto &[len, ang] : {std::pair{100, 0}, std::pair{50, 90}, std::pair{50, 90}})
        lines << shapes::ShapeRib::straight(len, ang).write();
    return lines.join(u"\r\n"_s);
}

// The offscreen platform has no window manager to give the keyboard back when a modal window closes.
void backTo(QWidget *window)
{
    window->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), window);
}

// Acts on the modal window of type T as soon as it is shown; set it up before the key that opens it.
template <typename T> void whenShown(std::function<void(T *)> act)
{
    auto *timer = new QTimer(qApp);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
        auto *w = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!w || !w->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        // Its shortcuts (F2, F4) work only once it has the keyboard.
        backTo(w);
        act(w);
    });
    timer->start();
}

template <typename T = QLineEdit> T *child(QWidget *w, const char *name)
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

void typeEnter(QWidget *w, const char *name, const QString &text)
{
    auto *e = child(w, name);
    typeInto(e, text);
    QTest::keyClick(e, Qt::Key_Return);
}

} // namespace

class TestOrderRoad final : public QObject
{
    Q_OBJECT

private slots:
    void road_data() { testing::addEngineRows(); }
    void road();
};

void TestOrderRoad::road()
{
    QFETCH(int, engine);
    testing::ScratchDatabase scratch{db::Engine(engine)};
    BW_REQUIRE_DB(scratch);
    auto database = scratch.open();
    db::SchemaSetup::createMain(*database);
    base::CurrentUser::set(7, u"tester"_s, base::UserRights::fullRights());
    db::Account customer;
    customer.key = 501;
    customer.name = u"בוני הגליל"_s;
    customer.siteListInfo =
        masterdata::SiteLine::writeMemo({{u"מגדל A"_s, u"הרצל 1"_s, u"חיפה"_s, u"דני"_s, u"04-8000000"_s},
                                         {u"גשר"_s, u"כביש 6"_s, u"עפולה"_s, u"רון"_s, u"052-1111111"_s}});
    db::AccountRepository(*database, db::AccountKind::Customer).insert(customer);
    db::ItemRepository items(*database);
    items.insert({12, u"ברזל 12"_s, 0.888, 12, u"מ"_s});
    items.insert({10, u"ספירלה 10"_s, 0.617, 10, u"ע"_s});
    items.insert({50, u"רשת 8 20x20"_s, 31.5, 8, u"ר"_s});
    db::ShapeRepository(*database).insert({17, bentShape()});
    db::OrderRepository orders(*database);
    db::OrderHeader other;
    other.cstmrKey = 501;
    other.cstmrName = u"אחר"_s;
    const qint64 target = orders.insert(other);

    auto source = [&]() -> db::Database & { return *database; };
    QWidget parent;
    const shapes::MandrelDiameters mandrels;
    base::Settings settings;
    settings.set(base::setting::MakerWebSite, u"https://maker.example"_s);
    masterdata::MasterDataWindows masterData(source, &parent);
    auto *shapeEditor = new shapes::ShapeEditorDialog(source, mandrels, &parent);
    orders::OrderWindows windows(source, masterData, *shapeEditor, mandrels, settings, &parent);
    // The printed shapes catalogue carries the maker's address in its imprint.
    QCOMPARE(windows.shapesList().makerWebSite(), u"https://maker.example"_s);
    orders::OrderWindow &form = windows.orders();
    widgets::MessageCatcher messages;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // A new order: the customer typed, the site picked from the lookup, saved.
    QTest::keyClick(&form, Qt::Key_F1);
    typeEnter(&form, "CstmrKeyEdit", u"501"_s);
    QCOMPARE(child(&form, "CstmrNameEdit")->text(), u"בוני הגליל"_s);
    whenShown<masterdata::SiteLookupDialog>([](masterdata::SiteLookupDialog *lookup) {
        auto *grid = lookup->findChild<QTableView *>();
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(1, 0));
        QTest::keyClick(grid, Qt::Key_Return);
    });
    QTest::mouseDClick(child(&form, "SiteNumEdit"), Qt::LeftButton);
    QCOMPARE(child(&form, "SiteNumEdit")->text(), u"2"_s);
    QCOMPARE(child(&form, "SiteCityEdit")->text(), u"עפולה"_s);
    backTo(&form);
    QTest::keyClick(&form, Qt::Key_F10);
    QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.texts().join(u'|')));
    const qint64 order = child<QLabel>(&form, "OrederNumDBText")->text().toLongLong();
    QVERIFY(order > target);
    QCOMPARE(orders.find(order)->siteName, u"גשר"_s);

    // Three lines by keyboard: a straight bar, shape 17 through the shape editor, a mesh item.
    whenShown<orders::ItemEntryWindow>([](orders::ItemEntryWindow *entry) {
        typeEnter(entry, "ItemKeyEdit", u"12"_s);
        typeEnter(entry, "LenghtItemsEdit", u"6"_s);
        typeEnter(entry, "AmountEdit", u"10"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);

        typeEnter(entry, "ItemKeyEdit", u"12"_s);
        typeEnter(entry, "LenghtItemsEdit", u"2"_s);
        typeEnter(entry, "AmountEdit", u"4"_s);
        whenShown<shapes::ShapeEditorDialog>(
            [](shapes::ShapeEditorDialog *editor) { QTest::mouseClick(editor->DoneBtn, Qt::LeftButton); });
        typeEnter(entry, "ShapeNumEdit", u"17"_s);
        backTo(entry);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);

        typeEnter(entry, "ItemKeyEdit", u"50"_s);
        typeInto(child(entry, "AmountEdit"), u"3"_s);
        QTest::keyClick(child(entry, "AmountEdit"), Qt::Key_F2);
        // The fresh line is untouched: Esc closes without a question.
        QTest::keyClick(child(entry, "ItemKeyEdit"), Qt::Key_Escape);
    });
    QTest::keyClick(&form, Qt::Key_F2);
    backTo(&form);
    QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.texts().join(u'|')));
    auto *grid = child<QTableView>(&form, "ItemsListGrid");
    QCOMPARE(grid->model()->rowCount(), 3);
    QList<db::OrderLine> lines = orders.lines(order);
    QCOMPARE(lines.at(1).shapeNum, 17);
    QCOMPARE(lines.at(1).shapeInfo, bentShape());
    QCOMPARE(lines.at(2).shapeNum, 888);
    QCOMPARE(lines.at(2).length, 0.0);
    const double sum = 6 * 10 * 0.888 + 2 * 4 * 0.888 + 3 * 31.5; // 154.884
    QCOMPARE(child(&form, "TotalWeightEdit")->text(), u"155"_s);
    QCOMPARE(child<QLabel>(&form, "lblCloseNo")->text(), u"Closed : 0, not : 155"_s);
    QVERIFY(std::abs(orders.sums(order).sum - sum) < 1e-9);

    // Moving the first line down and up again gives back the keys it had.
    QList<qint64> keys;
    for (const auto &l : lines)
        keys << l.ordrItemsKey;
    grid->setCurrentIndex(grid->model()->index(0, 0));
    child<QPushButton>(&form, "RowDnBtn")->click();
    QCOMPARE(orders.lines(order).at(1).weight, lines.at(0).weight);
    child<QPushButton>(&form, "RowUpBtn")->click();
    QList<qint64> after;
    for (const auto &l : orders.lines(order))
        after << l.ordrItemsKey;
    QCOMPARE(after, keys);

    // Duplicating the first line (edit mode, F4, F2 closes), then deleting the copy.
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 0));
    whenShown<orders::ItemEntryWindow>([](orders::ItemEntryWindow *entry) {
        QTest::keyClick(child(entry, "ItemKeyEdit"), Qt::Key_F4);
        QTest::keyClick(child(entry, "ItemKeyEdit"), Qt::Key_F2);
    });
    QTest::keyClick(grid, Qt::Key_Return);
    backTo(&form);
    QCOMPARE(grid->model()->rowCount(), 4);
    QCOMPARE(orders.lines(order).last().weight, lines.at(0).weight);
    QCOMPARE(child(&form, "TotalWeightEdit")->text(), u"208"_s); // 154.884 + 53.28
    grid->setCurrentIndex(grid->model()->index(3, 0));
    child<QPushButton>(&form, "OrderItemsDelBtn")->click();
    QCOMPARE(grid->model()->rowCount(), 3);
    QCOMPARE(child(&form, "TotalWeightEdit")->text(), u"155"_s);
    messages.clear();

    // Two lines copied to the other order: its total is recomputed from its lines, rounded as every
    // writer rounds it.
    whenShown<orders::CopyLinesDialog>([&](orders::CopyLinesDialog *copy) {
        auto *lineGrid = child<QTableView>(copy, "ItemsListGrid");
        const auto centre = [&](int row) {
            return lineGrid->visualRect(lineGrid->model()->index(row, 1)).center();
        };
        QTest::mouseClick(lineGrid->viewport(), Qt::LeftButton, {}, centre(0));
        QTest::mouseClick(lineGrid->viewport(), Qt::LeftButton, Qt::ControlModifier, centre(1));
        typeEnter(copy, "TargetOrderNum", QString::number(target));
        copy->reject();
    });
    child<QPushButton>(&form, "CopyBtn")->click();
    backTo(&form);
    QCOMPARE(messages.texts(),
             QStringList{u"2  Items been copied to order no. %1  Successfully"_s.arg(target)});
    QCOMPARE(orders.find(target)->totalWeight,
             db::OrderRepository::roundedTotal(6 * 10 * 0.888 + 2 * 4 * 0.888));
    QCOMPARE(orders.lines(target).size(), 2);
    messages.clear();

    // The first line's weight typed as 100 kg, its length following.
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 0));
    whenShown<orders::ItemEntryWindow>([](orders::ItemEntryWindow *entry) {
        whenShown<orders::ChangeWeightDialog>([](orders::ChangeWeightDialog *dialog) {
            child<QRadioButton>(dialog, "RadioLegth")->click();
            typeInto(child(dialog, "WInputEdit"), u"100"_s);
            child<QPushButton>(dialog, "DoneBtn")->click();
        });
        QTest::mouseDClick(child(entry, "WeightEdit"), Qt::LeftButton);
        backTo(entry);
        QTest::keyClick(child(entry, "ItemKeyEdit"), Qt::Key_F2);
    });
    QTest::keyClick(grid, Qt::Key_Return);
    backTo(&form);
    const db::OrderLine changed = orders.lines(order).first();
    QCOMPARE(changed.weight, 100.0);
    QVERIFY(std::abs(changed.length - 100 / (0.888 * 10)) < 1e-9);
    QCOMPARE(changed.amount, 10.0);

    // A pile through the calculator, and a spiral through the amounts dialog.
    whenShown<orders::ItemEntryWindow>([](orders::ItemEntryWindow *entry) {
        typeEnter(entry, "ItemKeyEdit", u"12"_s);
        typeEnter(entry, "LenghtItemsEdit", u"12"_s);
        typeEnter(entry, "AmountEdit", u"1"_s);
        whenShown<shapes::PilesCalculatorDialog>([](shapes::PilesCalculatorDialog *piles) {
            typeEnter(piles, "MotsCount", u"8"_s);
            typeEnter(piles, "SperalTypeDem", u"10"_s);
            typeEnter(piles, "EditSpralDiameter", u"60"_s);
            typeEnter(piles, "KefofEdit", u"0"_s);
            typeEnter(piles, "LengthInput", u"0"_s);
            typeEnter(piles, "ForAllLength", u"15"_s);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        });
        typeEnter(entry, "ShapeNumEdit", u"666"_s);
        backTo(entry);
        QTest::keyClick(child(entry, "ItemKeyEdit"), Qt::Key_F2);

        typeEnter(entry, "ItemKeyEdit", u"10"_s);
        typeEnter(entry, "LenghtItemsEdit", u"0.6"_s);
        typeEnter(entry, "AmountEdit", u"1"_s);
        typeEnter(entry, "ShapeNumEdit", u"999"_s);
        whenShown<shapes::SpiralAmountsDialog>([](shapes::SpiralAmountsDialog *spiral) {
            typeEnter(spiral, "AmodemCount", u"4"_s);
            typeEnter(spiral, "SperalOnAmodCount", u"25"_s);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        child(entry, "AmountEdit")->setFocus();
        QTest::keyClick(child(entry, "AmountEdit"), Qt::Key_Return, Qt::ControlModifier);
        backTo(entry);
        QCOMPARE(child(entry, "AmountEdit")->text(), u"100"_s);
        QTest::keyClick(child(entry, "AmountEdit"), Qt::Key_F2);
        QTest::keyClick(child(entry, "ItemKeyEdit"), Qt::Key_Escape);
    });
    QTest::keyClick(&form, Qt::Key_F2);
    backTo(&form);
    QVERIFY2(messages.messages.isEmpty(), qPrintable(messages.texts().join(u'|')));
    lines = orders.lines(order);
    QCOMPARE(lines.size(), 5);
    const db::OrderLine pile = lines.at(3);
    QCOMPARE(pile.shapeNum, 666);
    // 8 bars of 12 m, and the spiral: 80 turns of 60 cm over 1200 cm, at 0.617 kg/m.
    const double spiralM = std::sqrt(std::pow(80 * M_PI * 60, 2) + std::pow(1200.0, 2)) * 0.01;
    QVERIFY2(std::abs(pile.weight - (8 * 12 * 0.888 + 0.617 * std::round(spiralM * 100) / 100)) < 0.01,
             qPrintable(QString::number(pile.weight)));
    const db::OrderLine spiral = lines.at(4);
    QCOMPARE(spiral.shapeNum, 999);
    QCOMPARE(spiral.amount, 100.0);
    // The counts under the header, five characters each.
    QCOMPARE(spiral.shapeInfo.split(u"\r\n"_s).value(1), u"4    25   "_s);
    QCOMPARE(child<QTableView>(&form, "ItemsListGrid")->model()->rowCount(), 5);
    double total = 0;
    for (const auto &l : lines)
        total += l.weight;
    QCOMPARE(orders.find(order)->totalWeight, db::OrderRepository::roundedTotal(total));
}

QTEST_MAIN(TestOrderRoad)
#include "test_order_road.moc"
