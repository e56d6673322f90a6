// Helper process for the concurrency test: opens the file and writes COUNT purchase lines, each in
// its own write transaction, tagged with TAG. Exits 0 only when every line was written.
#include "db/ConnectionOptions.h"
#include "db/Database.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5) {
        fprintf(stderr, "usage: db_writer FILE PASSWORD TAG COUNT\n");
        return 2;
    }
    db::ConnectionOptions o;
    o.filePath = args.at(1);
    o.password = args.at(2);
    o.busyTimeoutMs = 10000;
    const int tag = args.at(3).toInt();
    const int count = args.at(4).toInt();
    try {
        auto db = db::Database::open(o);
        for (int i = 0; i < count; ++i) {
            db::Transaction tx(*db);
            // Read then write in one transaction: the pattern that fails at once under contention
            // when the transaction starts deferred.
            const int before =
                db::Query::scalar(*db, u"SELECT count(*) FROM PrcrmnItems WHERE prPrcurmntNum = :t"_s,
                                  {{u"t"_s, tag}})
                    .toInt();
            db::Query::run(
                *db, u"INSERT INTO PrcrmnItems (prPrcurmntNum, prItemCode, prAmount) VALUES (:t, :i, :a)"_s,
                {{u"t"_s, tag}, {u"i"_s, i}, {u"a"_s, double(before)}});
            tx.commit();
            if (i % 16 == 0)
                QThread::usleep(200);
        }
    } catch (const std::exception &e) {
        fprintf(stderr, "writer %d failed: %s\n", tag, e.what());
        return 1;
    }
    return 0;
}
