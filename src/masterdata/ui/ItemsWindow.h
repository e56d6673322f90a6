#pragma once

#include "db/DatabaseSource.h"
#include "masterdata/ItemsModel.h"

#include <QDialog>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QTableView;

namespace db {
class Database;
}

namespace masterdata {

class ItemsGrid;

// The item catalogue (tag 0) and the item picker (tag 1):
//   items.setTag(1); items.exec(); if (items.RetICode() != -1) use(items.RetICode());
class ItemsWindow final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ItemsWindow)

public:
    using DatabaseSource = db::DatabaseSource;
    explicit ItemsWindow(DatabaseSource database, QWidget *parent = nullptr);
    ~ItemsWindow() override;

    void setTag(int tag) { m_tag = tag; }
    int tag() const { return m_tag; }
    // Right "1": the catalogue cannot be edited.
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    int RetICode() const { return m_retICode; }

    // Switches between the catalogue (0), the stock of all items (1) and of the current item (2).
    void ShowItems(int view);
    ItemsModel *model() const { return m_model.get(); }

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void retranslate();
    void applyView();
    bool postPending();
    void addItem();
    void pick();
    void deleteCurrent();
    void currentRowChanged(const QModelIndex &current, const QModelIndex &previous);

    DatabaseSource m_database;
    std::unique_ptr<ItemsModel> m_model;
    int m_tag = 0;
    bool m_readOnly = false;
    int m_retICode = -1;
    bool m_moving = false;
    ItemsGrid *ItemsListGrid = nullptr;
    QPushButton *MlayOneBtn = nullptr;
    QPushButton *MlayAllBtn = nullptr;
    QPushButton *ShowAllBtn = nullptr;
    QPushButton *NewItemBtn = nullptr;
    QLabel *ItemsHintLbl = nullptr;
};

} // namespace masterdata
