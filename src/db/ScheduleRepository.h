#pragma once

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace db {

class Database;

// The fields of a bar schedule a column may be mapped to.
enum class ScheduleColumn {
    BarMark,
    Diameter,
    ShapeCode,
    A,
    B,
    C,
    D,
    E,
    R,
    Members,    // number of members
    EachMember, // bars in each member
    Total,      // total number of bars
    Length,
    Count
};
constexpr int ScheduleColumnCount = int(ScheduleColumn::Count);

// Which header names of a customer's schedule hold which field (ScheduleMaps), kept under a name.
struct ScheduleMapping
{
    qint64 key = 0; // MapKey
    QString name;
    qint64 customerKey = 0; // 0: offered for any customer
    int unitMm = 1;         // millimetres in one unit of the dimensions and the length: 1, 10 or 1000
    std::array<QString, ScheduleColumnCount> columns; // header names; empty = not in the schedule

    QString column(ScheduleColumn c) const { return columns[size_t(c)]; }
    void setColumn(ScheduleColumn c, const QString &header) { columns[size_t(c)] = header; }
    bool operator==(const ScheduleMapping &) const = default;
};

// A schedule's shape code and the catalogue shape it stands for (ScheduleCodes). `ribDims` holds one
// letter per rib, in rib order: the dimension (A-E, R) whose value the rib takes, or '-' for a rib
// that keeps its catalogue length.
struct ScheduleCode
{
    QString code;
    int shapeNum = 0;
    QString ribDims;

    bool operator==(const ScheduleCode &) const = default;
};

class ScheduleRepository final
{
public:
    explicit ScheduleRepository(Database &db);

    // A delivered code whose shape is still to be found in the catalogue by its geometry.
    static constexpr int ShapeByGeometry = -1;
    // The codes a new shape-code table starts with: 00 straight (A), 11 one 90° bend (A, B), 21 two
    // 90° bends to one side (A, B, C); their shapes are matched in the catalogue on first use.
    static QList<ScheduleCode> deliveredCodes();
    static void insertDeliveredCodes(Database &db);

    // Mappings in name order; those of one customer, then those offered for any customer.
    QList<ScheduleMapping> mappings();
    QList<ScheduleMapping> mappingsFor(qint64 customerKey);
    std::optional<ScheduleMapping> findMapping(const QString &name);
    // Kept under its name: a mapping of that name is replaced. Returns its key.
    qint64 saveMapping(const ScheduleMapping &mapping);
    bool removeMapping(const QString &name);

    // Shape codes in code order.
    QList<ScheduleCode> codes();
    std::optional<ScheduleCode> findCode(const QString &code);
    void saveCode(const ScheduleCode &code);
    bool removeCode(const QString &code);
    // The whole table replaced, in one transaction (the shape-code window's save).
    void replaceCodes(const QList<ScheduleCode> &codes);

private:
    Database &m_db;
};

} // namespace db
