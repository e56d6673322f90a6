#pragma once

#include "base/RecordNavigator.h"
#include "db/ProcurementRepository.h"

namespace db {
class Database;
}

namespace masterdata {

using base::RecordState;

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
class ProcurementEditor final : public base::RecordNavigator
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProcurementEditor)

public:
    enum class SaveResult { Saved, NoSupplier, BadInput };
    enum class AddLineResult { Added, MissingInput, ItemNotFound, NotAllowed };

    explicit ProcurementEditor(db::Database &db, QObject *parent = nullptr);

    const db::Procurement &current() const { return m_current; }
    const QList<db::ProcurementLine> &lines() const { return m_lines; }
    qint64 count() override;
    bool readOnly() const { return isReadOnly(); }
    // Lines may change only on a saved document that is not being edited.
    bool linesAllowed() const { return !isReadOnly() && hasRecord() && state() == RecordState::Browse; }

    // A new document dated today (both dates).
    void newDocument(const QDate &today);
    void setSupplier(qint64 key, const QString &name);

    // Refused without a supplier (key > 0); bad typed values give BadInput with `error` set and `field`
    // naming the member of ProcurementFields it is about.
    SaveResult save(const ProcurementFields &fields, QString *error = nullptr, QString *field = nullptr);
    AddLineResult addLine(const QString &itemText, const QString &amountText);
    void deleteLine(int lineId);

    static ProcurementFields fieldsOf(const db::Procurement &p);

signals:
    void linesChanged();

protected:
    std::optional<qint64> lastKey() override { return m_repo.lastKey(); }
    std::optional<qint64> priorKey(qint64 key) override { return m_repo.priorKey(int(key)); }
    std::optional<qint64> nextKey(qint64 key) override { return m_repo.nextKey(int(key)); }
    bool loadRecord(qint64 key) override;
    void clearRecord() override { m_current = db::Procurement(); }
    qint64 currentKey() const override { return m_current.key; }
    void recordShown() override { reloadLines(); }

private:
    void reloadLines();

    db::Database &m_db;
    db::ProcurementRepository m_repo;
    db::Procurement m_current;
    QList<db::ProcurementLine> m_lines;
};

} // namespace masterdata
