#pragma once

#include "db/OrderRows.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <memory>

namespace db {
class Database;
}

namespace orders {
class OrderLineEditor;
}

namespace importing {

// Order lines of an import made by the order-line logic of the item form, in its bulk-load mode: a new
// line's defaults, then the values a reader found, each as a change of its field (no look-up per
// field: the reader looked the item and the shape up once for the whole file).
class ImportLineMaker final
{
    Q_DECLARE_TR_FUNCTIONS(importing::ImportLineMaker)

public:
    ImportLineMaker(db::Database &db, qint64 orderKey);
    ~ImportLineMaker();
    Q_DISABLE_COPY_MOVE(ImportLineMaker)

    // The line the form would save from these values: item, diameter, item type and weight per metre
    // (as the item look-up copies them), length, amount, shape number, remark and customer's item code,
    // with `shapeLines` as its shape text; the processing code and the weight follow from them.
    db::OrderLine make(const db::OrderLine &values, const QStringList &shapeLines);

    // Saves such a line as the form's Update does, into the order given at construction. Returns the
    // new line's key; an empty `refusal` when saved, else the form's message and nothing written.
    qint64 save(const db::OrderLine &values, const QStringList &shapeLines, QString *refusal);

private:
    class Dialogs;
    std::unique_ptr<Dialogs> m_dialogs;
    std::unique_ptr<orders::OrderLineEditor> m_editor;
};

} // namespace importing
