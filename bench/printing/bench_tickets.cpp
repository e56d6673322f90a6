// Times `bendwright-cli tickets` on orders of 500, 1,000 and 5,000 lines, whole process (start-up,
// database, report, PDF), and reports per size the median and spread of the wall time, the PDF's
// size and the child's peak memory. The orders are made in a demo database from the demo's own lines
// (every kind of shape the demo has), so the drawings are those of a real shop.
//
// With --barcodes every ticket also carries its line's machine record as a PDF417 symbol.
//
//   bench_tickets [--rounds N] [--sizes 500,1000,5000] [--barcodes] [--keep DIR]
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

// A new order of `lines` lines copied round-robin from the demo's lines; returns its key.
qint64 makeOrder(db::Database &db, int lines)
{
    db::OrderRepository orders(db);
    QList<db::OrderLine> source;
    const auto first = orders.firstKey();
    for (auto key = first; key && source.size() < 2000; key = orders.nextKey(*key))
        source += orders.lines(*key);
    db::OrderHeader h = *orders.find(*first);
    h.orderKey = 0;
    h.cardPrintDate = {};
    db::Transaction tx(db);
    const qint64 key = orders.insert(h);
    for (int i = 0; i < lines; ++i) {
        db::OrderLine l = source.at(i % source.size());
        l.ordrItemsKey = 0;
        l.orderNum = key;
        l.packgNum = i % 900;
        orders.insertLine(l);
    }
    tx.commit();
    return key;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int rounds = 5;
    QList<int> sizes{500, 1000, 5000};
    QString keep;
    bool barcodes = false;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == u"--rounds" && i + 1 < args.size()) {
            rounds = std::max(1, args[++i].toInt());
        } else if (args[i] == u"--sizes" && i + 1 < args.size()) {
            sizes.clear();
            for (const QString &s : args[++i].split(u','))
                sizes << s.toInt();
        } else if (args[i] == u"--barcodes") {
            barcodes = true;
        } else if (args[i] == u"--keep" && i + 1 < args.size()) {
            keep = args[++i];
        } else {
            fprintf(stderr,
                    "Usage: bench_tickets [--rounds N] [--sizes 500,1000,5000] [--barcodes] [--keep DIR]\n");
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

    printf("tickets to PDF through bendwright-cli%s, whole process, %d rounds\n",
           barcodes ? " with machine-data symbols" : "", rounds);
    printf("%8s %12s %20s %10s %12s\n", "lines", "median ms", "spread ms", "PDF KB", "peak MB");
    for (const int n : sizes) {
        qint64 order = 0;
        {
            auto db = db::Database::open(db::connectionOptions(base::Settings::load(ini)));
            order = makeOrder(*db, n);
        }
        const QString pdf = QDir(dir).filePath(u"tickets-%1.pdf"_s.arg(n));
        std::vector<double> ms;
        long peak = 0;
        for (int r = 0; r < rounds; ++r) {
            QStringList cliArgs{u"--config"_s,          ini,        u"tickets"_s, u"--order"_s,
                                QString::number(order), u"--out"_s, pdf};
            if (barcodes)
                cliArgs << u"--barcodes"_s;
            const bench::ChildRun run = bench::runChild(cli, cliArgs);
            if (run.code != 0) {
                fprintf(stderr, "bendwright-cli tickets exited %d\n", run.code);
                return 1;
            }
            ms.push_back(run.ms);
            peak = std::max(peak, run.peakKb);
        }
        const bench::Spread s = bench::spreadOf(ms);
        printf("%8d %12.0f %9.0f-%-10.0f %10lld %12.1f\n", n, s.median, s.min, s.max,
               QFileInfo(pdf).size() / 1024, peak / 1024.0);
    }
    return 0;
}
