/*
 * Presents the sites of a customer as a flat table with a row per site and a column per field.
 * load fills it from the memo text and toMemo produces that text again. In between, changes to the
 * list are announced to attached views by a begin/end pair around the change or by dataChanged
 * after it.
 */
#include "masterdata/SitesList.h"

namespace masterdata {

SitesList::SitesList(QObject *parent) : QAbstractTableModel(parent) {}

void SitesList::load(const QString &siteListInfo)
{
    beginResetModel();
    m_sites = SiteLine::readMemo(siteListInfo);
    endResetModel();
}

void SitesList::clear()
{
    beginResetModel();
    m_sites.clear();
    endResetModel();
}

QString SitesList::toMemo() const
{
    return SiteLine::writeMemo(m_sites);
}

int SitesList::append(const Site &site)
{
    const int row = count();
    beginInsertRows({}, row, row);
    m_sites.append(site);
    endInsertRows();
    return row;
}

void SitesList::setSite(int row, const Site &site)
{
    // A row outside the list, such as -1 for no selection, is ignored.
    if (row < 0 || row >= count())
        return;
    m_sites[row] = site;
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

void SitesList::removeSite(int row)
{
    if (row < 0 || row >= count())
        return;
    // Later sites move up by one, which changes the 1-based place they are known by.
    beginRemoveRows({}, row, row);
    m_sites.removeAt(row);
    endRemoveRows();
}

int SitesList::rowCount(const QModelIndex &parent) const
{
    // The table is flat, so a valid parent cell has no rows beneath it.
    return parent.isValid() ? 0 : count();
}

int SitesList::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SitesList::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || role != Qt::DisplayRole)
        return {};
    const Site &s = m_sites.at(index.row());
    switch (index.column()) {
    case Name:
        return s.name;
    case Addrs:
        return s.addrs;
    case City:
        return s.city;
    case ConctMan:
        return s.conctMan;
    case Phone:
        return s.phone;
    default:
        return {};
    }
}

QVariant SitesList::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // Rows are numbered from 1, matching the place by which a site is identified elsewhere.
    if (orientation == Qt::Vertical)
        return section + 1;
    switch (section) {
    case Name:
        return m_siteTitle.isEmpty() ? tr("Site") : m_siteTitle;
    case Addrs:
        return tr("Address");
    case City:
        return tr("Area");
    case ConctMan:
        return tr("Contact");
    case Phone:
        return tr("Tel");
    default:
        return {};
    }
}

} // namespace masterdata
