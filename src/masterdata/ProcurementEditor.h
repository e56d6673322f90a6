#pragma once

#include "db/ProcurementRepository.h"
#include "widgets/RecordCommands.h"

#include <QObject>

namespace db {
class Database;
}

namespace masterdata {

using widgets::RecordState;

// The header fields of a purchase document as typed.
struct ProcurementFields
{
    QString spakName;
    QString date;   // dd/MM/yyyy
    QString inDate; // dd/MM/yyyy
    QString inNum;
    QString memo;
};

// The rules of the purchase form: one document at a time in key order, saved only with a supplier;
// lines are added and deleted only on a saved document, each with an item of the catalogue.
class ProcurementEditor final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProcurementEditor)

public:
    enum class SaveResult { Saved, NoSupplier, BadInput };
    enum class AddLineResult { Added, MissingInput, ItemNotFound, NotAllowed };

    explicit ProcurementEditor(db::Database &db, QObject *parent = nullptr);

    RecordState state() const { return m_state; }
    bool hasRecord() const { return m_hasRecord; }
    const db::Procurement &current() const { return m_current; }
    const QList<db::ProcurementLine> &lines() const { return m_lines; }
    qint64 count();
    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    // Lines may change only on a saved document that is not being edited.
    bool linesAllowed() const { return !m_readOnly && m_hasRecord && m_state == RecordState::Browse; }

    void open();
    bool moveTo(int key);
    bool prior();
    bool next();
    void cancel();
    void markEdited();
    // A new document dated today (both dates).
    void newDocument(const QDate &today);
    void setSupplier(qint64 key, const QString &name);

    // Refused without a supplier (key > 0); bad typed values give BadInput with `error` set.
    SaveResult save(const ProcurementFields &fields, QString *error = nullptr);
    AddLineResult addLine(const QString &itemText, const QString &amountText);
    void deleteLine(int lineId);

    static ProcurementFields fieldsOf(const db::Procurement &p);

signals:
    void stateChanged();
    void recordChanged();
    void linesChanged();

private:
    void setState(RecordState s);
    void show(const db::Procurement &p);
    void reloadLines();

    db::Database &m_db;
    db::ProcurementRepository m_repo;
    db::Procurement m_current;
    QList<db::ProcurementLine> m_lines;
    bool m_hasRecord = false;
    bool m_readOnly = false;
    RecordState m_state = RecordState::Browse;
};

} // namespace masterdata
