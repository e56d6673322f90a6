#pragma once

#include "db/RemnantRepository.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

namespace db {
class Database;
}

namespace cutting {

// The kept offcuts as the office sees them: each with its item's name, and the corrections it may make.
class RemnantStock final
{
    Q_DECLARE_TR_FUNCTIONS(cutting::RemnantStock)

public:
    struct Row
    {
        db::Remnant remnant;
        QString itemName;
        int diameter = 0;
    };

    static constexpr int MaxLength = 100000; // mm: no stock bar comes near 100 m
    static constexpr int MaxCount = 100000;

    explicit RemnantStock(db::Database &db);

    QList<Row> rows();
    // Empty when the values may be stored, else what is wrong with them.
    static QString check(int length, int count);
    // Stores a corrected length and count; a count of 0 removes the entry. Returns an empty text, or why
    // nothing was stored (bad values, or the entry is gone).
    QString correct(qint64 key, int length, int count);
    // What the office is told when an entry it acts on is gone.
    static QString goneText();
    // False when the entry was gone already.
    bool remove(qint64 key);

private:
    db::Database &m_db;
};

} // namespace cutting
