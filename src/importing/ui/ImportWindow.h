#pragma once

#include "importing/ImportRow.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace db {
class Database;
}
namespace shapes {
class MandrelDiameters;
}

namespace importing {

// The import window (frmImport), opened from the order form: a customer's file read into preview rows,
// every row shown with its status, its reason or warnings, the line it will make, its weight and a
// small drawing of its shape; the clerk skips rows and appends the rest in one transaction. Cancel
// writes nothing. The rows may come from any reader (setRows).
class ImportWindow final : public QDialog
{
    Q_OBJECT

public:
    ImportWindow(db::Database &db, const shapes::MandrelDiameters &mandrels, QWidget *parent = nullptr);

    void setOrder(qint64 orderKey);
    // Reads the file and shows its rows; false (with a message) when it cannot be read.
    bool openFile(const QString &path);
    void setRows(const QList<ImportRow> &rows);
    const QList<ImportRow> &rows() const { return m_rows; }
    // Whether the row at `index` (0-based) is left out; refused rows always are.
    bool isSkipped(int index) const;
    void setSkipped(int index, bool skipped);
    // The lines the last append added (0 before one, or after cancel).
    int linesAdded() const { return m_linesAdded; }

    QPushButton *FileBtn = nullptr;
    QPushButton *MappingBtn = nullptr;
    QComboBox *EncodingBox = nullptr;
    QPushButton *SkipBtn = nullptr;
    QPushButton *AppendBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
    QTableWidget *RowsGrid = nullptr;
    QLabel *FileLbl = nullptr;
    QLabel *SummaryLbl = nullptr;

    enum Column { ColSkip, ColRow, ColStatus, ColReason, ColLine, ColWeight, ColShape, ColumnCount };

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void chooseFile();
    // A bar schedule: through the kept column mapping that fits its header, or one the clerk makes.
    bool openSchedule(const QString &path);
    void editMappings();
    void toggleSkip();
    void append();
    void fillGrid();
    void updateSummary();
    QPixmap shapePixmap(const ImportRow &row) const;

    db::Database &m_db;
    const shapes::MandrelDiameters &m_mandrels;
    qint64 m_orderKey = 0;
    qint64 m_customerKey = 0;
    QString m_mappingName; // the mapping the last schedule was read with
    QString m_path;
    QList<ImportRow> m_rows;
    QList<bool> m_skipped;
    int m_linesAdded = 0;
};

} // namespace importing
