/*
 * Declares the shared account window as a base class: its constructor is protected, and a subclass
 * passes the account kind. The overrides are the hooks through which the record window obtains its
 * navigator, fills the fields and sets their state, while the private slots carry out the
 * commands. The search and site dialogs are borrowed pointers that may be null, in which case the
 * search and the site commands do nothing.
 */
#pragma once

#include "db/AccountRepository.h"
#include "db/DatabaseSource.h"
#include "masterdata/AccountFields.h"
#include "masterdata/Site.h"

#include "widgets/RecordWindow.h"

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

namespace masterdata {

class AccountEditor;
class AccountLookupDialog;
class SiteDialog;

// The record window of customers and suppliers. The two differ only in the table, the e-mail width,
// a few captions, the site group and the search (customers only); CustomersWindow and SuppliersWindow choose.
class AccountForm : public widgets::RecordWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AccountForm)

public:
    using DatabaseSource = db::DatabaseSource;
    ~AccountForm() override;

    // The key/name lookup the search command opens (customers).
    void setAccountSearch(AccountLookupDialog *search) { m_search = search; }
    // The site dialog (customers).
    void setSiteDialog(SiteDialog *dialog) { m_siteDialog = dialog; }
    // Null until the base window has a navigator, which it then owns.
    AccountEditor *editor() const;

protected:
    AccountForm(db::AccountKind kind, DatabaseSource database, QWidget *parent);

    std::unique_ptr<base::RecordNavigator> createNavigator() override;
    void fillFields() override;
    void updateControls() override;
    QWidget *firstField() const override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void retranslate();
    AccountFields typedFields() const;
    void onNew();
    void onSave();
    void onSearch();
    void onDelete();
    void onKeyLeft();
    void addSite();
    void editSite();
    void deleteSite();
    bool runSiteDialog(Site *site);

    // Set once by the constructor. build() decides by it which widgets exist, so a later change
    // would leave the two out of step.
    db::AccountKind m_kind;
    DatabaseSource m_database;
    AccountLookupDialog *m_search = nullptr;
    SiteDialog *m_siteDialog = nullptr;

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
    // This group box, the grid and the three site buttons are created for customers only.
    QGroupBox *m_sitesGroup = nullptr;
    QTableView *SiteListGrid = nullptr;
    QPushButton *AddSiteBtn = nullptr;
    QPushButton *EditSiteBtn = nullptr;
    QPushButton *DelSiteBtn = nullptr;
    // One label for each form row, in row order; retranslate() relies on that order.
    QList<QLabel *> m_labels;
};

} // namespace masterdata
