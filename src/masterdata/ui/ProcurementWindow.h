/*
 * Declares the purchase window, which fills in the hooks of RecordWindow: the base asks for a
 * navigator, a first field and refreshed widgets, and this class supplies them for purchase
 * documents. The two setters have to be called before the supplier and item lookups can open.
 */
#pragma once

#include "db/DatabaseSource.h"
#include "widgets/RecordWindow.h"

#include <functional>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;

namespace db {
class Database;
}

namespace masterdata {

class ProcurementEditor;
class AccountLookupDialog;
class ItemsWindow;

// Purchase documents with their lines. Suppliers come from the key/name lookup (tag 1), items from the
// item picker (tag 1).
class ProcurementWindow final : public widgets::RecordWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProcurementWindow)

public:
    using DatabaseSource = db::DatabaseSource;
    explicit ProcurementWindow(DatabaseSource database, QWidget *parent = nullptr);
    ~ProcurementWindow() override;

    // The pointer is kept but not owned, so the dialog has to outlive its use here. Null turns the
    // supplier lookup off.
    void setAccountSearch(AccountLookupDialog *search) { m_search = search; }
    void setItemPicker(ItemsWindow *items) { m_items = items; }
    // Null while the window has no navigator; callers have to check.
    ProcurementEditor *editor() const;

protected:
    std::unique_ptr<base::RecordNavigator> createNavigator() override;
    void fillFields() override;
    void updateControls() override;
    QWidget *firstField() const override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void retranslate();
    // Also the slot for the editor's linesChanged, so it can run without a full refill of the
    // fields.
    void showLines();
    void chooseSupplier();
    void chooseItem();
    void onNew();
    void onSave();
    void addLine();
    void deleteLine();

    // Called like a function to get the database when an editor is created.
    DatabaseSource m_database;
    AccountLookupDialog *m_search = nullptr;
    ItemsWindow *m_items = nullptr;

    QLabel *PrcrmntDBText = nullptr;
    QLineEdit *SpakKeyEdit = nullptr;
    QLineEdit *SpakNameEdit = nullptr;
    QLineEdit *PrcrmntDate = nullptr;
    QLineEdit *SpakDateEdit = nullptr;
    QLineEdit *CstmrOrderNumEdit = nullptr;
    QPlainTextEdit *AcMemoEdit = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QLineEdit *ItemsEdit = nullptr;
    QLineEdit *ItemsAmountEdit = nullptr;
    QPushButton *btnAddSection = nullptr;
    QPushButton *btnDelSection = nullptr;
    QTableView *DBGrid1 = nullptr;
    QStandardItemModel *m_lines = nullptr;
    // Kept only to set the captions again after a language change; the labels belong to their
    // parent widgets.
    QList<QLabel *> m_labels;
};

} // namespace masterdata
