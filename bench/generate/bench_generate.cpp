// Fills a new database with a large shop: 200,000 orders with about 2.4 million lines, 3,000 customers,
// 400 items, 1,000 shapes, 20,000 purchase lines. Deterministic for a seed.
//   bench_generate DIR                 new SQLCipher database DIR/Data/Data.ndb with DIR/Bendwright.ini
//   bench_generate --config FILE       the database the settings file names (e.g. a PostgreSQL schema)
// Options: --orders N (default 200000), --seed S (default 1).
#include "app/DatabaseInitializer.h"
#include "app/SampleData.h"
#include "base/Settings.h"
#include "db/Database.h"
#include "db/SettingsConnection.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>

#include <cstdio>

using namespace Qt::StringLiterals;

// Settles on one settings file, creates the database it names, then opens that database again and
// fills it. Bad arguments return 2, an exception during the work returns 1.
int main(int argc, char *argv[])
{
    // Must be set before the application object is built, which loads the platform plugin;
    // offscreen lets the program run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString config;
    QString dir;
    auto size = app::SampleData::largeShopSize();
    quint32 seed = 1;
    // An option that lacks its value falls through to the last branch: a closing "--seed" is
    // reported as unknown. Of several directories the last one counts.
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == u"--config" && i + 1 < args.size())
            config = args[++i];
        else if (args[i] == u"--orders" && i + 1 < args.size())
            size.orders = args[++i].toInt();
        else if (args[i] == u"--seed" && i + 1 < args.size())
            seed = args[++i].toUInt();
        else if (!args[i].startsWith(u'-'))
            dir = args[i];
        else {
            fprintf(stderr, "unknown option %s\n", qPrintable(args[i]));
            return 2;
        }
    }
    // Equal means both were given or neither was; exactly one is required.
    if (config.isEmpty() == dir.isEmpty()) {
        fprintf(stderr, "usage: bench_generate DIR | --config FILE [--orders N] [--seed S]\n");
        return 2;
    }
    if (config.isEmpty()) {
        QDir().mkpath(dir);
        config = QDir(dir).filePath(u"Bendwright.ini"_s);
        // An existing settings file is kept, so its own password and paths apply, not the ones
        // below.
        if (!QFile::exists(config))
            base::Settings::write(
                config, {{u"CompanyName"_s, u"Bench Steel"_s}, {u"DatabasePassword"_s, u"bench-pass1"_s}});
    }
    try {
        const auto settings = base::Settings::load(config);
        QElapsedTimer t;
        t.start();
        app::NewDatabaseRequest req;
        req.adminName = u"bench"_s;
        req.adminPassword = u"bench"_s;
        app::DatabaseInitializer::create(db::connectionOptions(settings),
                                         db::archiveConnectionOptions(settings), req);
        auto db = db::Database::open(db::connectionOptions(settings));
        app::SampleData::fill(*db, size, seed, [&](int done) {
            // Reports at multiples of 20000 and at the end: with 50000 orders, 40000 and 50000
            // both pass.
            if (done % 20000 == 0 || done == size.orders) {
                printf("\r%d orders, %.0f s", done, t.elapsed() / 1000.0);
                // The line ends without a newline, as \r rewrites it in place, so it would
                // otherwise sit in the buffer.
                fflush(stdout);
            }
        });
        printf("\nGenerated %s in %.1f s\n", qPrintable(db::connectionOptions(settings).describe()),
               t.elapsed() / 1000.0);
    } catch (const std::exception &e) {
        // The leading newline leaves the progress line readable above the error.
        fprintf(stderr, "\n%s\n", e.what());
        return 1;
    }
    return 0;
}
