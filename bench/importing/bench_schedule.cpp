// A bar schedule of 2,000 rows read into preview rows: the time from the file to the rows, for the
// same schedule as CSV and as a workbook of the program's own writer. Goal: each well under 2 s.
//
//   bench_schedule [--postgres URL] [--rounds N]
// Without --postgres the shop database is a temporary SQLCipher file.

#include "db/Database.h"
#include "db/ItemRepository.h"
#include "db/ScheduleRepository.h"
#include "db/SchemaSetup.h"
#include "db/ShapeRepository.h"
#include "importing/ScheduleImport.h"
#include "report/ReportLabel.h"
#include "report/ReportPage.h"
#include "report/XlsxExport.h"
#include "shapes/StarterCatalogue.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// Makes one synthetic schedule in memory, writes it as CSV and as a workbook, and times
// importing::readSchedule on each file. main picks the engine and connection options; run opens
// its own connection from them, has prepare fill the database with shapes, items and a column
// mapping, and only then reads. Header ties the parts together: it is the first row of both files
// and the set of names in the saved mapping. A read that reports an error or returns other than
// 2000 rows ends the run with exit code 1.
QTextStream out(stdout);

// The order is shared: schedule() fills its cells and prepare() lists its columns by the same
// positions, so a change here has to be made in both.
const QStringList Header{u"Mark"_s, u"Dia"_s, u"Code"_s, u"A"_s, u"B"_s, u"C"_s, u"Total"_s, u"Length"_s};

// Marks, diameters and the three delivered codes in turn, with one row in fifty needing a shape.
QList<QStringList> schedule(int rows)
{
    // The same five diameters that prepare() inserts as items, so each generated row has an item
    // of its diameter.
    const int diameters[] = {8, 10, 12, 16, 20};
    QList<QStringList> out{Header};
    for (int i = 0; i < rows; ++i) {
        const int d = diameters[i % 5];
        // The one-in-fifty test comes first and overrides the turn of three: i = 49 would be kind
        // 1 but becomes 3, code 99. In 2000 rows that happens 40 times.
        const int kind = i % 50 == 49 ? 3 : i % 3;
        const QString code = kind == 0 ? u"00"_s : kind == 1 ? u"11"_s : kind == 2 ? u"21"_s : u"99"_s;
        const int a = 1000 + (i * 37) % 5000;
        // Zero stands for a blank cell. A used B or C lies in 200 to 799, so a real value is never
        // mistaken for a blank one.
        const int b = kind >= 1 ? 200 + (i * 11) % 600 : 0;
        const int c = kind == 2 ? 200 + (i * 7) % 600 : 0;
        // Length is given on every fourth row and left blank on the others. For i = 4 the row is
        // B5, 20, 11, 1148, 244, blank, 5 and the length 1392, which is 1148 + 244.
        out << QStringList{u"B%1"_s.arg(i + 1),
                           QString::number(d),
                           code,
                           QString::number(a),
                           b ? QString::number(b) : QString(),
                           c ? QString::number(c) : QString(),
                           QString::number(1 + i % 40),
                           i % 4 == 0 ? QString::number(a + b + c) : QString()};
    }
    return out;
}

// Cells are joined without quoting, which holds only while schedule() produces no commas, quotes
// or line breaks.
bool writeCsv(const QList<QStringList> &rows, const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    for (const auto &r : rows)
        f.write(r.join(u',').toUtf8() + "\r\n");
    return true;
}

// Each row becomes a band and each cell a label, blank cells included. All rows go on a single
// page, whose bands simply run on far below the A4 height.
bool writeXlsx(const QList<QStringList> &rows, const QString &path, QString *error)
{
    report::ReportPage page;
    page.setup = report::PageSetup::a4();
    for (int r = 0; r < rows.size(); ++r) {
        report::PlacedBand band;
        band.rectMm = QRectF(5, 10 + r * 6, 200, 5);
        for (int c = 0; c < rows[r].size(); ++c)
            band.elements.push_back(
                std::make_unique<report::ReportLabel>(u"c%1"_s.arg(c), QRectF(c * 19, 0, 18, 5), rows[r][c]));
        page.bands.push_back(std::move(band));
    }
    std::vector<report::ReportPage> pages;
    pages.push_back(std::move(page));
    return report::XlsxExport::writePages(pages, path, error);
}

// Expects an empty database: the tables are created first because the inserts after it need them.
void prepare(db::Database &db)
{
    db::SchemaSetup::createMain(db);
    QList<db::ShapeRow> shapes;
    for (const auto &s : shapes::starterCatalogue())
        shapes << db::ShapeRow{s.code, s.text};
    db::ShapeRepository(db).insertCatalogue(shapes);
    db::ItemRepository items(db);
    // Parallel to diameters below: 0.888 belongs to 12.
    const double weights[] = {0.395, 0.617, 0.888, 1.578, 2.466};
    const int diameters[] = {8, 10, 12, 16, 20};
    for (int i = 0; i < 5; ++i)
        items.insert({diameters[i], u"Ribbed %1"_s.arg(diameters[i]), weights[i], diameters[i], u"מ"_s});
    db::ScheduleMapping m;
    m.name = u"Bench"_s;
    // Paired with Header by position, so Code goes to ShapeCode. The loop runs to Header.size()
    // and needs an entry here for each name.
    const db::ScheduleColumn cols[] = {db::ScheduleColumn::BarMark,   db::ScheduleColumn::Diameter,
                                       db::ScheduleColumn::ShapeCode, db::ScheduleColumn::A,
                                       db::ScheduleColumn::B,         db::ScheduleColumn::C,
                                       db::ScheduleColumn::Total,     db::ScheduleColumn::Length};
    for (int i = 0; i < Header.size(); ++i)
        m.setColumn(cols[i], Header[i]);
    db::ScheduleRepository(db).saveMapping(m);
}

} // namespace

int run(const db::ConnectionOptions &options, int rounds, const QTemporaryDir &dir);

int main(int argc, char **argv)
{
    // Has to be set before the application object, which loads the platform plugin when
    // constructed.
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    int rounds = 5;
    // Text that is no number converts to 0 and is raised to 1, so the list of times is never empty
    // when the median is taken.
    if (const auto i = args.indexOf(u"--rounds"_s); i > 0 && i + 1 < args.size())
        rounds = std::max(1, args[i + 1].toInt());
    QTemporaryDir dir;
    db::ConnectionOptions options;
    std::unique_ptr<db::Database> admin; // PostgreSQL: makes and drops a schema of its own
    const QString schema = u"bench_schedule_%1"_s.arg(QCoreApplication::applicationPid());
    if (const auto i = args.indexOf(u"--postgres"_s); i > 0 && i + 1 < args.size()) {
        options = db::ConnectionOptions::fromPostgresUrl(args[i + 1]);
        // This connection opens before options.schema is set, since the schema does not exist yet.
        // Only run() connects with the new schema name.
        admin = db::Database::open(options);
        admin->execScript(u"CREATE SCHEMA "_s + schema);
        options.schema = schema;
    } else {
        options.engine = db::Engine::SqlCipher;
        options.filePath = dir.filePath(u"bench.ndb"_s);
        options.password = u"bench-pass1"_s;
        options.create = true;
    }
    // run() has closed its own connection by the time it returns, so the schema is dropped with
    // none of its statements open. Its failure codes pass through here too.
    const int result = run(options, rounds, dir);
    if (admin)
        admin->execScript(u"DROP SCHEMA "_s + schema + u" CASCADE"_s);
    return result;
}

int run(const db::ConnectionOptions &options, int rounds, const QTemporaryDir &dir)
{
    auto db = db::Database::open(options);
    prepare(*db);

    const auto rows = schedule(2000);
    const QString csv = dir.filePath(u"schedule.csv"_s);
    const QString xlsx = dir.filePath(u"schedule.xlsx"_s);
    QString error;
    if (!writeCsv(rows, csv) || !writeXlsx(rows, xlsx, &error)) {
        out << "cannot write the schedules: " << error << Qt::endl;
        return 1;
    }
    out << "2000-row schedule to preview rows, " << rounds << " rounds (goal < 2000 ms)" << Qt::endl;
    for (const QString &path : {csv, xlsx}) {
        QList<qint64> times;
        int accepted = 0;
        for (int r = 0; r < rounds; ++r) {
            QElapsedTimer t;
            t.start();
            // Only the read is inside the timed span; checking and counting follow after the time
            // is stored.
            const auto got = importing::readSchedule(*db, path, importing::ScheduleOptions(), &error);
            times << t.elapsed();
            if (!error.isEmpty() || got.size() != 2000) {
                out << "BAD: " << got.size() << " rows, " << error << Qt::endl;
                return 1;
            }
            accepted = int(std::count_if(got.begin(), got.end(), [](const importing::ImportRow &row) {
                return row.status == importing::RowStatus::Accepted;
            }));
        }
        // With an even number of rounds the median is the upper of the two middle times: for 4
        // rounds, the third fastest.
        std::sort(times.begin(), times.end());
        out << (path == csv ? "CSV " : "XLSX") << "  median " << times[times.size() / 2] << " ms ("
            << times.first() << "-" << times.last() << "), " << accepted << " accepted" << Qt::endl;
    }
    return 0;
}
