/*
 * Declares the dialog for purchase documents: a database source, an editor object, two picker
 * dialogs handed in from outside, and the fields, line grid and command column that show a
 * document. The dialog owns its editor, while the pickers are plain pointers set after
 * construction through the two setters. The widget pointers start as null and hold nothing usable
 * until they have been assigned.
 */
#pragma once

#include "db/DatabaseSource.h"
#include <QDialog>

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

namespace widgets {
class RecordCommandColumn;
}

namespace masterdata {

class ProcurementEditor;
class frmAccountSearch;
class frmItems;

// Purchase documents with their lines. Suppliers come from the key/name lookup (tag 1), items from the
// item picker (tag 1).
class frmProcurement final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmProcurement)

public:
    using DatabaseSource = db::DatabaseSource;
    explicit frmProcurement(DatabaseSource database, QWidget *parent = nullptr);
    // Declared here and defined out of line because m_editor is a unique_ptr to a type that is
    // only forward-declared; deleting it needs the complete ProcurementEditor.
    ~frmProcurement() override;

    void setAccountSearch(frmAccountSearch *search) { m_search = search; }
    void setItemPicker(frmItems *items) { m_items = items; }
    // Right "1": New, Save and the line buttons stay disabled.
    void setReadOnly(bool readOnly);
    // The pointer is borrowed: the dialog keeps ownership, and the result is null as long as
    // m_editor holds nothing.
    ProcurementEditor *editor() const { return m_editor.get(); }

    // QDialog routes Esc and the window's close button through reject(), so this override sees
    // both.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void retranslate();
    void showRecord();
    void showLines();
    void refreshState();
    void chooseSupplier();
    void chooseItem();
    void onNew();
    void onSave();
    void addLine();
    void deleteLine();

    DatabaseSource m_database;
    std::unique_ptr<ProcurementEditor> m_editor;
    frmAccountSearch *m_search = nullptr;
    frmItems *m_items = nullptr;
    bool m_readOnly = false;
    bool m_loading = false;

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
    widgets::RecordCommandColumn *m_commands = nullptr;
    QList<QLabel *> m_labels;
};

} // namespace masterdata
