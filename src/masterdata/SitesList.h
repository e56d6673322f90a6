#pragma once

#include "masterdata/Site.h"

#include <QAbstractTableModel>

namespace masterdata {

// The sites of the customer on show, held in memory until the customer is saved. Read-only for views;
// changed through append/setSite/removeSite.
class SitesList final : public QAbstractTableModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SitesList)

public:
    enum Column { Name, Addrs, City, ConctMan, Phone, ColumnCount };

    explicit SitesList(QObject *parent = nullptr);

    // Re-creates the list from a SiteListInfo memo.
    void load(const QString &siteListInfo);
    void clear();
    QString toMemo() const;

    const QList<Site> &sites() const { return m_sites; }
    Site site(int row) const { return m_sites.value(row); }
    int count() const { return int(m_sites.size()); }
    // Appends and returns the new row.
    int append(const Site &site);
    void setSite(int row, const Site &site);
    void removeSite(int row);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Titles differ slightly between the customer form and the site lookup.
    void setSiteTitle(const QString &title) { m_siteTitle = title; }

private:
    QList<Site> m_sites;
    QString m_siteTitle;
};

} // namespace masterdata
