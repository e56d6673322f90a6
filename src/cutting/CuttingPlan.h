#pragma once

#include "cutting/CuttingSolver.h"

#include <QCoreApplication>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace base {
class Settings;
}
namespace db {
class Database;
}
namespace shapes {
class MandrelDiameters;
}

namespace cutting {

// What the shop cuts from: stock lengths (mm) per diameter, the saw's allowance, the shortest offcut
// worth keeping, and whether kept offcuts are offered first.
struct PlanSettings
{
    std::vector<int> stockLengths{12000};
    QHash<int, std::vector<int>> stockByDiameter; // diameter (mm) -> its own stock lengths
    int cutAllowance = 0;
    int minRemnant = 1000;
    bool useRemnants = false;
    int nodeLimit = 2000;
    QList<double> soldWhole{12.0}; // lengths in metres sold as they come (CNCL): not cut

    std::vector<int> stockFor(int diameter) const;
    static PlanSettings fromSettings(const base::Settings &settings);
};

// Which lines: the orders fromOrder..toOrder, or (when given) exactly these line keys, the printing
// dialog's current selection.
struct PlanScope
{
    qint64 fromOrder = 0;
    qint64 toOrder = 0;
    std::optional<QList<qint64>> lineKeys;
};

struct PlanPiece
{
    qint64 lineKey = 0; // OrdrItemsKey
    qint64 orderNum = 0;
    int lineNum = 0;   // position in its order, from 1
    int length = 0;    // cut length, mm
    QString ticketKey; // as printed on the line's ticket
};

struct PlanPattern
{
    int stockLength = 0;
    qint64 remnantKey = 0; // the kept offcut cut here; 0 for a new bar
    int count = 0;
    std::vector<PlanPiece> pieces; // in cutting order
    int offcut = 0;
    bool kept = false; // the offcut is at least the shortest one worth keeping
};

struct ItemPlan
{
    int itemKey = 0;
    int diameter = 0;
    QString itemName;
    double kgPerMetre = 0;
    double bound = 0; // lower bound, in bars of the longest stock length
    int bars = 0;     // new bars
    int remnantsUsed = 0;
    int remnantsMade = 0;
    long long cutMm = 0;   // stock length consumed
    long long scrapMm = 0; // offcuts not kept
    double scrapKg = 0;
    double scrapPercent = 0; // of the steel consumed
    std::vector<PlanPattern> patterns;
    // The kept offcuts the plan cuts (RemnantKey, length, pieces taken).
    struct RemnantUse
    {
        qint64 key = 0;
        int length = 0;
        int count = 0;
    };
    std::vector<RemnantUse> remnantsTaken;
};

enum class SkipReason { Made, Mesh, Unit, Spiral, Pile, SoldWhole, TooLong, NoLength };

struct SkippedLine
{
    qint64 lineKey = 0;
    qint64 orderNum = 0;
    int lineNum = 0;
    SkipReason reason = SkipReason::Made;
};

struct CuttingPlan
{
    std::vector<ItemPlan> items;
    std::vector<SkippedLine> skipped;
    QStringList warnings; // e.g. a fractional amount rounded up
    // Totals over the items.
    int bars = 0;
    int remnantsUsed = 0;
    int remnantsMade = 0;
    long long scrapMm = 0;
    double scrapKg = 0;
    double scrapPercent = 0;
};

class CuttingPlanner final
{
    Q_DECLARE_TR_FUNCTIONS(cutting::CuttingPlanner)

public:
    // The stable code of a reason ("mesh", "spiral", ...; the JSON output) and its words for people.
    static QString skipCode(SkipReason reason);
    static QString skipText(SkipReason reason);

    // Reads the scope's lines and plans every item; writes nothing.
    static CuttingPlan makePlan(db::Database &db, const PlanScope &scope, const PlanSettings &settings,
                                const shapes::MandrelDiameters &mandrels);

    // Takes the kept offcuts the plan used and adds the ones it made, in one transaction that checks
    // they are still there; a kept offcut taken meanwhile stops it with a message, nothing written.
    static void keepRemnants(db::Database &db, const CuttingPlan &plan);
    // The same, dated `date` (the remnants' date).
    static void keepRemnants(db::Database &db, const CuttingPlan &plan, const QDate &date);

    // One line per pattern, a line per line left out and a totals line (the CLI's text output).
    static QString toText(const CuttingPlan &plan);

    // The plan as one JSON object (the CLI's --json).
    static QByteArray toJson(const CuttingPlan &plan);
};

} // namespace cutting
