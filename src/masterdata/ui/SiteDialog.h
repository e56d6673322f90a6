#pragma once

#include "masterdata/Site.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace masterdata {

// Adds or changes one site of the customer on show. The caller sets the site, shows the dialog and,
// when it was accepted with DoneBtn, takes site() back; closing it any other way drops the changes.
class SiteDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SiteDialog)

public:
    explicit SiteDialog(QWidget *parent = nullptr);

    void setSite(const Site &site);
    Site site() const;

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void retranslate();

    QLineEdit *SiteNameEdit = nullptr;
    QLineEdit *SiteAddrsEdit = nullptr;
    QLineEdit *SiteCityEdit = nullptr;
    QLineEdit *SiteConctNameEdit = nullptr;
    QLineEdit *SitePhoneEdit = nullptr;
    QPushButton *DoneBtn = nullptr;
    QList<QLabel *> m_labels;
};

} // namespace masterdata
