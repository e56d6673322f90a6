#pragma once

#include "db/DatabaseSource.h"
#include "db/AccountRepository.h"
#include "masterdata/AccountFields.h"
#include "masterdata/Site.h"

#include <QDialog>

#include <functional>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace db {
class Database;
}

namespace widgets {
class RecordCommandColumn;
}

namespace masterdata {

class AccountEditor;
class frmAccountSearch;
class frmSiteAddEdit;

// The record window of customers and suppliers. The two differ only in the table, the e-mail width,
// a few captions, the site group and the search (customers only); frmAccounts and frmSpaks choose.
class AccountForm : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AccountForm)

public:
    using DatabaseSource = db::DatabaseSource;
    ~AccountForm() override;

    // Right "1": New, Save, Delete and the site buttons stay disabled.
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return m_readOnly; }
    // The key/name lookup the search command opens (customers).
    void setAccountSearch(frmAccountSearch *search) { m_search = search; }
    // The site dialog (customers).
    void setSiteDialog(frmSiteAddEdit *dialog) { m_siteDialog = dialog; }
    AccountEditor *editor() const { return m_editor.get(); }
    widgets::RecordCommandColumn *commands() const { return m_commands; }

    void reject() override;

protected:
    AccountForm(db::AccountKind kind, DatabaseSource database, QWidget *parent);

    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void build();
    void retranslate();
    void showRecord();
    void refreshState();
    AccountFields typedFields() const;
    void onNew();
    void onSave();
    void onPrior();
    void onNext();
    void onSearch();
    void onDelete();
    void onKeyLeft();
    void addSite();
    void editSite();
    void deleteSite();
    bool runSiteDialog(Site *site);

    db::AccountKind m_kind;
    DatabaseSource m_database;
    std::unique_ptr<AccountEditor> m_editor;
    frmAccountSearch *m_search = nullptr;
    frmSiteAddEdit *m_siteDialog = nullptr;
    bool m_readOnly = false;
    bool m_loading = false;

    QLineEdit *AcKeyEdit = nullptr;
    QLineEdit *AcNameEdit = nullptr;
    QLineEdit *AcPhoneEdit = nullptr;
    QLineEdit *AcCelPhoneEdit = nullptr;
    QLineEdit *AcFaxEdit = nullptr;
    QLineEdit *AcAddrsEdit = nullptr;
    QLineEdit *AcCityEdit = nullptr;
    QLineEdit *AcCityCodeEdit = nullptr;
    QLineEdit *AcEMailEdit = nullptr;
    QLineEdit *AcConctManEdit = nullptr;
    QPlainTextEdit *AcMemoEdit = nullptr;
    QGroupBox *m_sitesGroup = nullptr;
    QTableView *SiteListGrid = nullptr;
    QPushButton *AddSiteBtn = nullptr;
    QPushButton *DelSiteBtn = nullptr;
    widgets::RecordCommandColumn *m_commands = nullptr;
    QList<QLabel *> m_labels;
};

} // namespace masterdata
