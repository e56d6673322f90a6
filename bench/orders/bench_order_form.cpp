// The order form as the office steps through orders, offscreen, on the large generated database
// (bench_generate), SQLCipher or PostgreSQL as the settings file says:
//   step    Next/Prior through 100 orders in the window (the header, the lines grid reset and filled, the
//           state and count), beside the data part alone (the order editor moving to the same orders)
//   large   an order of 500 lines (in a scratch SQLCipher file): showing it, and scrolling its grid
//           from top to bottom a page at a time with every page painted
// Rounds alternate the two sides (A B, then B A, ...); each prints the median time per step with the
// spread (fastest and slowest round).
//   bench_order_form --config Bendwright.ini [--rounds N]
#include "../common/AlternatingRounds.h"

#include "../common/ConfigArgs.h"

#include "base/CurrentUser.h"
#include "base/Settings.h"
#include "base/UserRights.h"
#include "db/Database.h"
#include "db/OrderRepository.h"
#include "db/SchemaSetup.h"
#include "db/SettingsConnection.h"
#include "db/Transaction.h"
#include "orders/OrderEditor.h"
#include "orders/ui/OrderWindow.h"

#include <QApplication>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

void report(const char *what, const bench::Spread &s, int steps)
{
    printf("  %-28s %8.3f ms a step  (%.3f - %.3f)\n", what, s.median / steps, s.min / steps, s.max / steps);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const auto [config, rounds] = bench::parseConfigArgs(app.arguments(), "bench_order_form");
    if (config.isEmpty())
        return 2;
    base::CurrentUser::set(1, u"bench"_s, base::UserRights::fullRights());
    const auto o = db::connectionOptions(base::Settings::load(config));
    auto database = db::Database::open(o);
    db::OrderRepository repo(*database);
    printf("%s: orders %lld\n", o.engine == db::Engine::SqlCipher ? "SQLCipher" : "PostgreSQL", repo.count());

    // Stepping: 100 orders back from the last one, then forward again, in the window and in its logic.
    const int steps = 100;
    orders::OrderWindow form([&]() -> db::Database & { return *database; });
    form.resize(1250, 800);
    form.show();
    QCoreApplication::processEvents();
    auto *grid = form.findChild<QTableView *>(u"ItemsListGrid"_s);
    bool back = true;
    orders::OrderEditor logic(*database);
    logic.open();
    bool logicBack = true;
    const auto comparison = bench::alternate(
        rounds,
        [&] {
            for (int i = 0; i < steps; ++i) {
                QTest::keyClick(&form, back ? Qt::Key_F5 : Qt::Key_F6);
                grid->viewport()->repaint();
            }
            back = !back;
        },
        [&] {
            for (int i = 0; i < steps; ++i)
                logicBack ? logic.prior() : logic.next();
            logicBack = !logicBack;
        });
    printf("step through %d orders (grid shown: %d lines on the last)\n", steps, grid->model()->rowCount());
    report("window", comparison.a, steps);
    report("data part", comparison.b, steps);
    form.hide();

    // An order of 500 lines.
    QTemporaryDir dir;
    db::ConnectionOptions scratch;
    scratch.engine = db::Engine::SqlCipher;
    scratch.filePath = dir.filePath(u"large.ndb"_s);
    scratch.password = u"bench"_s;
    scratch.create = true;
    auto large = db::Database::open(scratch);
    db::SchemaSetup::createMain(*large);
    db::OrderRepository largeRepo(*large);
    db::OrderHeader h;
    h.cstmrKey = 1;
    h.cstmrName = u"Large order"_s;
    const qint64 key = largeRepo.insert(h);
    {
        db::Transaction tx(*large);
        for (int i = 0; i < 500; ++i) {
            db::OrderLine l;
            l.orderNum = key;
            l.itemKey = 12;
            l.diameter = 12;
            l.length = 1 + i % 12;
            l.amount = 10 + i % 7;
            l.weight = l.length * l.amount * 0.888;
            l.packgNum = 1 + i / 25;
            l.itemsMemo = u"line %1"_s.arg(i);
            largeRepo.insertLine(l);
        }
        tx.commit();
    }
    orders::OrderWindow largeForm([&]() -> db::Database & { return *large; });
    largeForm.resize(1250, 800);
    auto *largeGrid = largeForm.findChild<QTableView *>(u"ItemsListGrid"_s);
    std::vector<double> opens, scrolls;
    for (int r = 0; r < rounds; ++r) {
        opens.push_back(bench::timeMs([&] {
            largeForm.show();
            QCoreApplication::processEvents();
            largeGrid->viewport()->repaint();
        }));
        scrolls.push_back(bench::timeMs([&] {
            QScrollBar *bar = largeGrid->verticalScrollBar();
            for (int v = bar->minimum(); v <= bar->maximum(); v += bar->pageStep()) {
                bar->setValue(v);
                largeGrid->viewport()->repaint();
            }
        }));
        largeForm.hide();
    }
    const int pages =
        largeGrid->verticalScrollBar()->maximum() / std::max(1, largeGrid->verticalScrollBar()->pageStep()) +
        1;
    printf("order of %d lines, %d pages of the grid\n", largeGrid->model()->rowCount(), pages);
    report("show (load and paint)", bench::spreadOf(opens), 1);
    report("scroll, a page", bench::spreadOf(scrolls), pages);
    return 0;
}
