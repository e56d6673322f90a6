#pragma once

#include "masterdata/SitesList.h"

#include <QDialog>

class QPushButton;
class QTableView;

namespace masterdata {

// Site lookup for the order form:
//   siteSearch.loadSites(customer.siteListInfo); siteSearch.exec(); int n = siteSearch.RetSiteNo(); //
//   1-based, -1
class SiteLookupDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SiteLookupDialog)

public:
    explicit SiteLookupDialog(QWidget *parent = nullptr);

    // Re-creates the list from the customer's SiteListInfo.
    void loadSites(const QString &siteListInfo);
    int RetSiteNo() const { return m_retSiteNo; }

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void chooseCurrent();
    void retranslate();

    SitesList m_sites;
    int m_retSiteNo = -1;
    QTableView *SiteListGrid = nullptr;
    QPushButton *DoneBtn = nullptr;
};

} // namespace masterdata
