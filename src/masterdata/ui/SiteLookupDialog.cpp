/*
 * Shows the sites of one customer in a read-only, single-selection table and remembers the number
 * of the chosen row. Double click, Enter in the table and the button all end in chooseCurrent(),
 * which stores the number and accepts the dialog. loadSites() has to run before the dialog is
 * shown, because showEvent() selects the first row of what is loaded by then.
 */
#include "masterdata/ui/SiteLookupDialog.h"

#include "widgets/CommandKeys.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace masterdata {

SiteLookupDialog::SiteLookupDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"frmSiteSearch"_s);
    SiteListGrid = new QTableView(this);
    SiteListGrid->setObjectName(u"SiteListGrid"_s);
    SiteListGrid->setModel(&m_sites);
    SiteListGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    SiteListGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    SiteListGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SiteListGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    SiteListGrid->horizontalHeader()->setStretchLastSection(true);
    SiteListGrid->installEventFilter(this);
    SiteListGrid->setMinimumSize(640, 240);
    connect(SiteListGrid, &QTableView::doubleClicked, this, &SiteLookupDialog::chooseCurrent);

    DoneBtn = new QPushButton(this);
    DoneBtn->setObjectName(u"DoneBtn"_s);
    DoneBtn->setDefault(true);
    widgets::CommandKeys::bind(DoneBtn, Qt::Key_F10);
    connect(DoneBtn, &QPushButton::clicked, this, &SiteLookupDialog::chooseCurrent);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(DoneBtn);
    auto *main = new QVBoxLayout(this);
    main->addWidget(SiteListGrid);
    main->addLayout(buttons);
    retranslate();
}

void SiteLookupDialog::loadSites(const QString &siteListInfo)
{
    m_sites.load(siteListInfo);
}

void SiteLookupDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Forgets the choice of an earlier run, so closing the dialog without choosing yields -1 and
    // not the previous site.
    m_retSiteNo = -1;
    if (m_sites.count() > 0)
        SiteListGrid->setCurrentIndex(m_sites.index(0, 0));
    SiteListGrid->setFocus();
}

bool SiteLookupDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == SiteListGrid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Both the main and the keypad Enter choose the row. Returning true ends the key press
        // here, so neither the table nor the default button handles it as well.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            chooseCurrent();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void SiteLookupDialog::chooseCurrent()
{
    const QModelIndex current = SiteListGrid->currentIndex();
    // With an empty list there is no current row: nothing is chosen and the dialog stays open.
    if (!current.isValid())
        return;
    // Site numbers count from 1 and rows from 0, so the first row returns 1.
    m_retSiteNo = current.row() + 1;
    accept();
}

void SiteLookupDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void SiteLookupDialog::retranslate()
{
    setWindowTitle(tr("Site search"));
    m_sites.setSiteTitle(tr("Site name"));
    DoneBtn->setText(tr("OK"));
}

} // namespace masterdata
