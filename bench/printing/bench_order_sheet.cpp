// Times the order sheet through `bendwright-cli order-sheet`, whole process (start-up, database, report,
// PDF): a 500-line order with its summary, and range summaries over 10, 25 and 50 orders of 100 lines
// (totals and summary only, as the dialog's "Summary of All" prints them), with the child's peak memory
// so that its growth with the range shows. The orders are made in a demo database from the demo's own
// lines, so the drawings are those of a real shop.
//
//   bench_order_sheet [--rounds N] [--keep DIR]
#include "AlternatingRounds.h"
#include "ChildRun.h"
#include "base/Settings.h"
#include "db/Database.h"
#include "db/OrderRepository.h"
#include "db/SettingsConnection.h"
#include "db/Transaction.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// New orders of `lines` lines each, copied round-robin from the demo's lines; returns the first key.
qint64 makeOrders(db::Database &db, int count, int lines)
{
    db::OrderRepository orders(db);
    QList<db::OrderLine> source;
    const auto first = orders.firstKey();
    for (auto key = first; key && source.size() < 2000; key = orders.nextKey(*key))
        source += orders.lines(*key);
    db::OrderHeader h = *orders.find(*first);
    h.orderKey = 0;
    db::Transaction tx(db);
    qint64 firstKey = 0;
    for (int o = 0; o < count; ++o) {
        const qint64 key = orders.insert(h);
        if (o == 0)
            firstKey = key;
        for (int i = 0; i < lines; ++i) {
            db::OrderLine l = source.at((o * lines + i) % source.size());
            l.ordrItemsKey = 0;
            l.orderNum = key;
            l.packgNum = i % 900;
            orders.insertLine(l);
        }
    }
    tx.commit();
    return firstKey;
}

struct Timing
{
    bench::Spread spread;
    long peakKb = 0;
    qint64 pdfKb = 0;
};

bool timeRuns(const QString &cli, const QStringList &args, const QString &pdf, int rounds, Timing &t)
{
    std::vector<double> ms;
    for (int r = 0; r < rounds; ++r) {
        const bench::ChildRun run = bench::runChild(cli, args);
        if (run.code != 0) {
            fprintf(stderr, "bendwright-cli %s exited %d\n", qPrintable(args.join(u' ')), run.code);
            return false;
        }
        ms.push_back(run.ms);
        t.peakKb = std::max(t.peakKb, run.peakKb);
    }
    t.spread = bench::spreadOf(ms);
    t.pdfKb = QFileInfo(pdf).size() / 1024;
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int rounds = 5;
    QString keep;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == u"--rounds" && i + 1 < args.size()) {
            rounds = std::max(1, args[++i].toInt());
        } else if (args[i] == u"--keep" && i + 1 < args.size()) {
            keep = args[++i];
        } else {
            fprintf(stderr, "Usage: bench_order_sheet [--rounds N] [--keep DIR]\n");
            return 2;
        }
    }
    const QString cli = QDir(app.applicationDirPath()).filePath(u"bendwright-cli"_s);
    QTemporaryDir tmp;
    const QString dir = keep.isEmpty() ? tmp.path() : keep;
    QDir().mkpath(dir);
    const QString demo = QDir(dir).filePath(u"demo"_s);
    if (!QFileInfo::exists(demo + u"/Bendwright.ini"_s)) {
        QProcess p;
        p.start(cli, {u"demo"_s, demo});
        if (!p.waitForFinished(600000) || p.exitCode() != 0) {
            fprintf(stderr, "bendwright-cli demo failed: %s\n", p.readAllStandardError().constData());
            return 1;
        }
    }
    const QString ini = demo + u"/Bendwright.ini"_s;
    qint64 big = 0, range = 0;
    {
        auto db = db::Database::open(db::connectionOptions(base::Settings::load(ini)));
        big = makeOrders(*db, 1, 500);
        range = makeOrders(*db, 50, 100);
    }

    printf("order sheet to PDF through bendwright-cli, whole process, %d rounds\n", rounds);
    printf("%-36s %10s %18s %8s %9s\n", "case", "median ms", "spread ms", "PDF KB", "peak MB");
    const auto row = [](const char *name, const Timing &t) {
        printf("%-36s %10.0f %8.0f-%-9.0f %8lld %9.1f\n", name, t.spread.median, t.spread.min, t.spread.max,
               t.pdfKb, t.peakKb / 1024.0);
    };
    Timing t;
    QString pdf = QDir(dir).filePath(u"sheet-500.pdf"_s);
    if (!timeRuns(cli,
                  {u"--config"_s, ini, u"order-sheet"_s, u"--order"_s, QString::number(big), u"--summary"_s,
                   u"--out"_s, pdf},
                  pdf, rounds, t))
        return 1;
    row("500-line sheet + summary", t);
    for (const int orders : {10, 25, 50}) {
        Timing r;
        pdf = QDir(dir).filePath(u"range-%1.pdf"_s.arg(orders));
        if (!timeRuns(cli,
                      {u"--config"_s, ini, u"order-sheet"_s, u"--order"_s, QString::number(range), u"--to"_s,
                       QString::number(range + orders - 1), u"--summary"_s, u"--out"_s, pdf},
                      pdf, rounds, r))
            return 1;
        const QByteArray name =
            QStringLiteral("%1-order range summary (%2 lines)").arg(orders).arg(orders * 100).toUtf8();
        row(name.constData(), r);
    }
    return 0;
}
