#pragma once

#include "db/DatabaseSource.h"
#include "db/ScheduleRepository.h"
#include "importing/ScheduleImport.h"

#include <QDialog>
#include <QStringList>

#include <array>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace importing::ui {

// The two tables behind bar schedules: on one page which header of a customer's schedule holds which
// field, kept under a name; on the other the shape codes, each with its catalogue shape and the
// dimension each rib takes. F10 saves both and closes; Esc closes without saving.
//   ScheduleMappingDialog w(database, parent);  w.setHeader(header);  w.setCustomer(7);  w.exec();
class ScheduleMappingDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScheduleMappingDialog)

public:
    enum Page { ColumnsPage, CodesPage };
    enum CodesColumn { CodeColumn, ShapeColumn, RibsColumn, DimsColumn, CodesColumnCount };

    explicit ScheduleMappingDialog(db::DatabaseSource database, QWidget *parent = nullptr);

    // The schedule's header row: offered in every field's list, and each field set to the header that
    // names it, when one does.
    void setHeader(const QStringList &header);
    void setCustomer(qint64 customerKey);
    void showPage(Page page);
    // The name the columns were kept under by the last save; empty before.
    QString savedMapping() const { return m_saved; }

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void loadMappings();
    void loadCodes();
    void mappingChosen(const QString &name);
    void fillMapping(const db::ScheduleMapping &mapping);
    db::ScheduleMapping mapping() const;
    QList<db::ScheduleCode> codes() const;
    void addCode();
    void removeCode();
    void codeEdited(int row, int column);
    void save();

    db::DatabaseSource m_database;
    QStringList m_header;
    QString m_saved;
    bool m_filling = false;

    QTabWidget *tabPages = nullptr;
    QLabel *lblMapping = nullptr;
    QComboBox *MappingBox = nullptr;
    QLabel *lblCustomer = nullptr;
    QLineEdit *CstmrKeyEdit = nullptr;
    QLabel *lblUnit = nullptr;
    QComboBox *UnitBox = nullptr;
    std::array<QLabel *, db::ScheduleColumnCount> m_fieldLabels{};
    std::array<QComboBox *, db::ScheduleColumnCount> m_fieldBoxes{};
    QTableWidget *grdCodes = nullptr;
    QPushButton *btnAddCode = nullptr;
    QPushButton *btnRemoveCode = nullptr;
    QPushButton *btnSave = nullptr;
    QPushButton *btnClose = nullptr;
};

// Offers the column mapping for a schedule whose header no kept mapping fits: the options naming the
// mapping saved, or nullopt when the user closed the window without saving one.
std::optional<ScheduleOptions> askScheduleMapping(QWidget *parent, db::Database &database,
                                                  const QStringList &header, qint64 customerKey);

} // namespace importing::ui
