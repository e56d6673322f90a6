#pragma once

#include "cutting/RemnantStock.h"
#include "db/DatabaseSource.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace cutting {

// The kept offcuts (remnant stock): the office corrects a length or count in place (a count of 0 removes
// the entry) or removes the selected entry.
//   RemnantsWindow w(database, parent);  w.exec();
class RemnantsWindow final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RemnantsWindow)

public:
    enum Column {
        ItemColumn,
        DiameterColumn,
        LengthColumn,
        CountColumn,
        OrderColumn,
        DateColumn,
        ColumnCount
    };

    explicit RemnantsWindow(db::DatabaseSource database, QWidget *parent = nullptr);

    // Reads the list again, keeping the selected entry where it still is.
    void reload();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void cellEdited(QTableWidgetItem *item);
    void removeSelected();
    qint64 keyOfRow(int row) const;

    db::DatabaseSource m_database;
    bool m_filling = false;
    QTableWidget *grdRemnants = nullptr;
    QLabel *lblTotal = nullptr;
    QPushButton *btnRemove = nullptr;
    QPushButton *btnRefresh = nullptr;
    QPushButton *btnClose = nullptr;
};

} // namespace cutting
