#pragma once

#include "base/RecordNavigator.h"
#include "db/OrderRepository.h"
#include "masterdata/Site.h"
#include "orders/OrderFields.h"

#include <QColor>
#include <QCoreApplication>
#include <QList>

#include <optional>

namespace db {
class Database;
}

namespace orders {

using base::RecordState;

// The order form (OrderWindow) without its window: one order header at a time in key order (or in the
// order of a locked search result), its lines as the grid shows them, the customer and site checks,
// saving, the totals and the loading-document text, moving lines and removing a loading document.
class OrderEditor final : public base::RecordNavigator
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OrderEditor)

public:
    OrderEditor(db::Database &db, QObject *parent = nullptr);

    // The number of orders, counted when the form opens and after this form adds or deletes one (a count
    // of a large table on every step would cost more than the step itself).
    qint64 count() override;
    const db::OrderHeader &current() const { return m_current; }
    // The header as the form shows it.
    static OrderFields fieldsOf(const db::OrderHeader &header);
    OrderFields fields() const { return fieldsOf(m_current); }

    // New (F1): a blank order with today's date, colour 0, InvNum -1 and the user's key as creator.
    void newRecord();

    // The customer key typed, picked or cleared.
    enum class CustomerCheck { Found, Empty, Unknown };
    struct CustomerResult
    {
        CustomerCheck check = CustomerCheck::Empty;
        QString name; // AcName, when found
    };
    CustomerResult checkCustomer(const QString &keyText);

    // The site number typed or picked, for the customer key as typed.
    enum class SiteCheck {
        NoCustomer,      // the customer key is empty: nothing happens
        Cleared,         // site 0: the site fields are emptied
        UnknownCustomer, // IDS_6, site 0
        OutOfRange,      // IDS_11, site 0
        Found,
    };
    struct SiteResult
    {
        SiteCheck check = SiteCheck::NoCustomer;
        masterdata::Site site;
    };
    SiteResult checkSite(const QString &customerKeyText, const QString &siteNumText);
    // The customer's sites for the site lookup; nullopt when the customer does not exist.
    std::optional<QList<masterdata::Site>> customerSites(const QString &customerKeyText);

    // Save (F10). Bad input gives a message and the field it is about, and nothing is written; an empty
    // customer key stops without a message, with the focus for the key. A customer key or site number
    // typed but never checked (F10 straight from the box) gets the checks of leaving the box here: the
    // customer must exist and gives its name, the site must exist and gives its fields.
    struct SaveResult
    {
        bool saved = false;
        QString message;
        QString field;
    };
    SaveResult save(const OrderFields &fields);

    // Browsing locked to a search result: Next and Previous walk these keys and stop at their ends.
    void lockToList(QList<qint64> keys);
    void unlockList();
    bool isListLocked() const { return m_locked; }

    // The lines of the current order, in the grid's order.
    const QList<db::OrderLine> &lines() const { return m_lines; }
    void setPackageSort(bool on);
    bool packageSort() const { return m_order == db::LineOrder::ByPackage; }
    void reloadLines();

    // RefreshOrderTotals: both sums, TotalWeight written, the loaded / not loaded text.
    db::OrderTotals refreshTotals();
    // lblCloseNo: the dashes until the totals are refreshed for this order.
    QString closeText() const { return m_closeText; }
    static QString closeTextOf(const db::OrderTotals &totals);
    static QString noCloseText();
    // lblWorker: "created by" and the user's name, or the dashes.
    QString workerText() const { return m_workerText; }
    // The largest package of the order's lines (0 without key or lines): the item entry form's CurPackgNum.
    int currentPackage() const { return m_currentPackage; }

    // A line was added, changed or deleted: totals and lines again.
    void linesChanged();
    // Deletes a line (the two questions are the window's).
    void deleteLine(qint64 ordrItemsKey);
    // Moves a line up or down in the grid's order; returns the moved line's new key (nullopt at the edges).
    std::optional<qint64> moveLine(qint64 ordrItemsKey, db::MoveDirection direction);
    // Ctrl+Delete: the loading document `wKey` is taken off the lines of every order. False for -1.
    bool removeLoadingDocument(qint64 wKey);
    // The WeighingTbl row of a document, for printing it: worker number and date as texts.
    struct LoadingDocument
    {
        QString workerNum;
        QString date;
    };
    std::optional<LoadingDocument> loadingDocument(qint64 wKey);

    // The painted colour of an order colour 0..9; invalid outside.
    static QColor orderColour(int colorNum);
    static QString orderColourText(int colorNum);
    static constexpr int OrderColourCount = 10;

    // The header's dates as typed through the mask ("dd/mm/yyyy", blanks allowed); null when empty.
    static std::optional<QDate> parseDate(const QString &text, bool *ok);

protected:
    std::optional<qint64> lastKey() override;
    std::optional<qint64> priorKey(qint64 key) override;
    std::optional<qint64> nextKey(qint64 key) override;
    bool loadRecord(qint64 key) override;
    void clearRecord() override;
    qint64 currentKey() const override { return m_current.orderKey; }
    void removeRecord(qint64 key) override;
    void recordShown() override;

private:
    db::Database &m_db;
    db::OrderRepository m_repo;
    db::OrderHeader m_current;
    QList<db::OrderLine> m_lines;
    db::LineOrder m_order = db::LineOrder::ByKey;
    QString m_closeText;
    QString m_workerText;
    int m_currentPackage = 0;
    bool m_locked = false;
    // The customer whose name and the site whose fields the header holds (stored, or copied by a check).
    std::optional<qint64> m_appliedCustomer;
    int m_appliedSite = 0;
    std::optional<qint64> m_count;
    QList<qint64> m_list;
};

} // namespace orders
