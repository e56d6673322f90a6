#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace db {

class Database;

// A purchase document's header.
struct Procurement
{
    int key = 0; // PrcrmntKey, given by the database on the first save
    QDate date;
    int spakNum = 0;
    QString spakName;
    std::optional<int> inNum;
    QDate inDate;
    QString memo;

    bool operator==(const Procurement &) const = default;
};

// A purchase line joined to its catalogue item.
struct ProcurementLine
{
    int id = 0;
    int docKey = 0;
    int itemCode = 0;
    double amount = 0;
    int diameter = 0;
    QString itemType;
    QString itemName;
};

class ProcurementRepository final
{
public:
    explicit ProcurementRepository(Database &db);

    qint64 count();
    std::optional<Procurement> find(int key);
    std::optional<int> firstKey();
    std::optional<int> lastKey();
    std::optional<int> nextKey(int key);
    std::optional<int> priorKey(int key);

    // Returns the key the database gave the document.
    int insert(const Procurement &doc);
    void update(const Procurement &doc);

    // The document's lines whose item is still in the catalogue.
    QList<ProcurementLine> lines(int docKey);
    int addLine(int docKey, int itemCode, double amount);
    void removeLine(int lineId);

private:
    std::optional<int> keyScalar(const QString &sql, const QVariantHash &params = {});

    Database &m_db;
};

} // namespace db
