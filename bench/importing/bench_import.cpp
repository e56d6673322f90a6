// A machine file of 2,000 records previewed and appended to an empty order, on SQLCipher and (with
// BENDWRIGHT_PG_TEST_URL) PostgreSQL. Goals: the preview under 2 s, the append under 1 s. Figures only.
//
//   bench_import
// The records: straight bars, L, U and stirrup shapes of the starter catalogue, and Z bars no shape
// has (one new shape for all of them), over four diameters.

#include "TestDatabases.h"

#include "base/CurrentUser.h"
#include "base/UserRights.h"
#include "db/ItemRepository.h"
#include "db/OrderRepository.h"
#include "db/SchemaSetup.h"
#include "db/ShapeRepository.h"
#include "importing/BvbsImport.h"
#include "importing/ImportAppend.h"
#include "printing/BvbsRecord.h"
#include "shapes/StarterCatalogue.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>

using namespace Qt::StringLiterals;
namespace bvbs = printing::bvbs;

namespace {

constexpr int Records = 2000;

// Builds the records in memory from the index alone, without random numbers, so each run imports
// the same bytes.
QByteArray machineFile()
{
    const int diameters[] = {8, 10, 12, 16};
    const double perMetre[] = {0.395, 0.617, 0.888, 1.58};
    QByteArray file;
    for (int i = 0; i < Records; ++i) {
        // Diameter repeats every 4 records and shape every 5, so all 20 pairings occur, 100 times
        // each in 2000 records.
        const int d = i % 4;
        // The cycles of 37 and 53 vary the leg lengths: a runs from 200 to 560 mm, b from 300 to
        // 820 mm.
        const qint64 a = 200 + (i % 37) * 10;
        const qint64 b = 300 + (i % 53) * 10;
        QList<bvbs::Element> g;
        switch (i % 5) {
        case 0:
            g = {{false, 6000, 0, 0, 0}};
            break;
        case 1:
            g = {{false, a, 0, 0, 90}, {false, b, 0, 0, 0}};
            break;
        case 2:
            g = {{false, a, 0, 0, 90}, {false, b, 0, 0, 90}, {false, a, 0, 0, 0}};
            break;
        case 3:
            g = {{false, 100, 0, 0, 135}, {false, a, 0, 0, 90},  {false, b, 0, 0, 90},
                 {false, a, 0, 0, 90},    {false, b, 0, 0, 135}, {false, 100, 0, 0, 0}};
            break;
        default:
            // The two bends have opposite signs, which makes a Z; with equal signs it would be the
            // U of case 2.
            g = {{false, a, 0, 0, 90}, {false, b, 0, 0, -90}, {false, a, 0, 0, 0}};
            break;
        }
        // The record's length is the plain sum of its legs. For i = 1 the legs are 210 and 310, so
        // the length is 520 mm and, at 0.617 kg/m, the piece weighs about 0.321 kg.
        qint64 length = 0;
        for (const auto &e : g)
            length += e.lengthMm;
        bvbs::Head h;
        h.project = u"Bench"_s;
        h.plan = u"1"_s;
        h.position = QString::number(i + 1);
        h.lengthMm = length;
        h.count = 1 + i % 40;
        h.pieceWeight = double(length) / 1000.0 * perMetre[d];
        h.diameter = diameters[d];
        h.grade = u"B500B"_s;
        file += bvbs::bf2dRecord(h, g).toLatin1() + "\r\n";
    }
    return file;
}

double msSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Prepares a scratch database untimed, then times the preview and the append separately. An engine
// that is not available is reported and skipped, so the other can still be measured.
void run(db::Engine engine, const QByteArray &file)
{
    const char *name = engine == db::Engine::SqlCipher ? "SQLCipher" : "PostgreSQL";
    testing::ScratchDatabase scratch(engine);
    if (!scratch.isValid()) {
        printf("%s: skipped (%s)\n", name, qPrintable(scratch.skipReason()));
        return;
    }
    auto db = scratch.open();
    db::SchemaSetup::createMain(*db);
    db::ItemRepository items(*db);
    // One item for each diameter in machineFile, with the same weights per metre; the two lists
    // have to change together.
    items.insert({8, u"8"_s, 0.395, 8, u"מ"_s});
    items.insert({10, u"10"_s, 0.617, 10, u"מ"_s});
    items.insert({12, u"12"_s, 0.888, 12, u"מ"_s});
    items.insert({16, u"16"_s, 1.58, 16, u"מ"_s});
    QList<db::ShapeRow> shapes;
    for (const auto &s : shapes::starterCatalogue())
        shapes.append({s.code, s.text});
    db::ShapeRepository(*db).insertCatalogue(shapes);
    db::OrderHeader h;
    h.cstmrKey = 1;
    h.cstmrName = u"Bench"_s;
    // The new order's key goes to both the preview and the append, so it must exist before either.
    const qint64 order = db::OrderRepository(*db).insert(h);

    auto start = std::chrono::steady_clock::now();
    const auto rows = importing::BvbsImport::read(*db, order, file);
    const double preview = msSince(start);
    int accepted = 0;
    for (const auto &r : rows)
        accepted += r.status == importing::RowStatus::Accepted ? 1 : 0;

    start = std::chrono::steady_clock::now();
    // Takes the rows the preview produced, so the file is not passed in again and reading it
    // counts only towards the preview.
    const auto result = importing::ImportAppend::run(*db, order, rows);
    const double append = msSince(start);
    // The goals are printed beside the figures but not compared; a slow run still ends with 0.
    printf("%s: %lld records, %d accepted; preview %.0f ms (goal < 2000), append %d lines and %lld new "
           "shapes %.0f ms (goal < 1000)\n",
           name, (long long)rows.size(), accepted, preview, result.linesAdded,
           (long long)result.newShapes.size(), append);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Set once before either run, so both engines work under the same user with full rights.
    base::CurrentUser::set(1, u"bench"_s, base::UserRights::fullRights());
    // Built once and outside the timing, so both engines import identical bytes.
    const QByteArray file = machineFile();
    printf("machine file: %d records, %lld bytes\n", Records, (long long)file.size());
    run(db::Engine::SqlCipher, file);
    run(db::Engine::Postgres, file);
    return 0;
}
