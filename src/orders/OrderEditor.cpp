/*
 * Holds the order being shown or entered, with its lines, status texts and the customer and site
 * last applied to it. The window passes typed texts to checkCustomer() and checkSite() as boxes
 * are left, and all fields to save(), which repeats those checks for whatever was not yet applied.
 * Every change goes through the repository, after which the lines or totals are read again from
 * it. Moving between orders follows the database or, after lockToList(), a fixed list of keys.
 */
#include "orders/OrderEditor.h"
#include "base/Clock.h"

#include "base/CurrentUser.h"
#include "base/NumberFormat.h"
#include "base/SharedRoutines.h"
#include "db/AccountRepository.h"
#include "db/Schema.h"
#include "db/UserRepository.h"
#include "masterdata/InputCheck.h"

#include <QDate>

#include <limits>

using namespace Qt::StringLiterals;
using masterdata::InputCheck;

namespace orders {

namespace {

struct OrderColour
{
    const char *text;
    QColor colour;
};

// The index in this table is the colorNum stored with the order, so reordering entries would
// recolour existing orders. The names are only marked for translation here; orderColourText()
// translates them when asked.
const OrderColour OrderColours[OrderEditor::OrderColourCount] = {
    {QT_TRANSLATE_NOOP("orders::OrderEditor", "White"), QColor(255, 255, 255)},
    {QT_TRANSLATE_NOOP("orders::OrderEditor", "Green"), QColor(0, 128, 0)},
    {QT_TRANSLATE_NOOP("orders::OrderEditor", "Yellow"), QColor(255, 255, 0)},
    {QT_TRANSLATE_NOOP("orders::OrderEditor", "Red"), QColor(255, 0, 0)},
    {QT_TRANSLATE_NOOP("orders::OrderEditor", "Blue"), QColor(0, 0, 255)},
    {QT_TRANSLATE_NOOP("orders::OrderEditor", "Brown"), QColor(128, 0, 0)},
    {QT_TRANSLATE_NOOP("orders::OrderEditor", "Orange"), QColor(255, 141, 15)},
    {QT_TRANSLATE_NOOP("orders::OrderEditor", "Purple"), QColor(128, 0, 128)},
    {QT_TRANSLATE_NOOP("orders::OrderEditor", "Light blue"), QColor(128, 128, 255)},
    {QT_TRANSLATE_NOOP("orders::OrderEditor", "Pink"), QColor(255, 0, 255)},
};

QString dateText(const QDate &d)
{
    return d.isValid() ? d.toString(u"dd/MM/yyyy"_s) : QString();
}

// A key typed into a box of at most `digits` digits; nullopt for anything else.
std::optional<qint64> typedNumber(const QString &text, int digits)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > digits)
        return std::nullopt;
    // isDigit() also accepts the digits of other scripts, hence the ASCII limit. Signs and inner
    // spaces fail too, so "-3" and "1 2" give nullopt.
    for (QChar c : t)
        if (!c.isDigit() || c.unicode() > 127)
            return std::nullopt;
    bool ok = false;
    const qint64 v = t.toLongLong(&ok);
    return ok ? std::optional<qint64>(v) : std::nullopt;
}

} // namespace

OrderEditor::OrderEditor(db::Database &db, QObject *parent) : RecordNavigator(parent), m_db(db), m_repo(db)
{
    m_closeText = noCloseText();
}

// The count is read once and kept until removeRecord() or an inserting save() drops it, so orders
// added at other workstations do not show in it before then.
qint64 OrderEditor::count()
{
    if (!m_count)
        m_count = m_repo.count();
    return *m_count;
}

void OrderEditor::removeRecord(qint64 key)
{
    m_count.reset();
    m_repo.remove(key);
}

OrderFields OrderEditor::fieldsOf(const db::OrderHeader &h)
{
    OrderFields f;
    f.orderDate = dateText(h.orderDate);
    // The customer box stays empty only for a blank, unsaved order. A stored order with customer 0
    // shows "0".
    f.cstmrKey =
        h.cstmrKey == 0 && h.cstmrName.isEmpty() && h.orderKey == 0 ? QString() : QString::number(h.cstmrKey);
    f.cstmrName = h.cstmrName;
    f.cstmrOrderNum = h.cstmrOrderNum == 0 ? QString() : QString::number(h.cstmrOrderNum);
    f.cstmrOrderName = h.cstmrOrderName;
    f.cstmrSupplyDate = dateText(h.cstmrSupplyDate);
    f.orderSupplyDate = dateText(h.orderSupplyDate);
    f.siteNum = QString::number(h.siteNum);
    f.siteName = h.siteName;
    f.siteAddrs = h.siteAddrs;
    f.siteCity = h.siteCity;
    f.siteManName = h.siteManName;
    f.sitePhone = h.sitePhone;
    f.orderMemo = h.orderMemo;
    f.colorNum = h.colorNum;
    return f;
}

void OrderEditor::newRecord()
{
    // The defaults are set after beginInsert() and before recordShown(), which needs workerNum to
    // build the "Created by" text.
    beginInsert();
    m_current.colorNum = 0;
    m_current.invNum = -1;
    m_current.orderDate = base::Clock::today();
    m_current.workerNum = int(base::CurrentUser::key());
    recordShown();
    emit recordChanged();
}

OrderEditor::CustomerResult OrderEditor::checkCustomer(const QString &keyText)
{
    if (keyText.trimmed().isEmpty())
        return {CustomerCheck::Empty, {}};
    const auto key = typedNumber(keyText, 10);
    if (!key)
        return {CustomerCheck::Unknown, {}};
    db::AccountRepository accounts(m_db, db::AccountKind::Customer);
    // An unknown customer leaves m_appliedCustomer as it was, so save() still sees the typed
    // number as changed and looks it up again.
    const auto a = accounts.find(*key);
    if (!a)
        return {CustomerCheck::Unknown, {}};
    // The window copies the name and clears the site.
    m_appliedCustomer = *key;
    m_appliedSite = 0;
    return {CustomerCheck::Found, a->name};
}

// nullopt means the key is malformed or has no customer; a customer without sites gives an empty
// list. checkSite() reports the two cases differently.
std::optional<QList<masterdata::Site>> OrderEditor::customerSites(const QString &customerKeyText)
{
    const auto key = typedNumber(customerKeyText, 10);
    if (!key)
        return std::nullopt;
    db::AccountRepository accounts(m_db, db::AccountKind::Customer);
    const auto a = accounts.find(*key);
    if (!a)
        return std::nullopt;
    return masterdata::SiteLine::readMemo(a->siteListInfo);
}

OrderEditor::SiteResult OrderEditor::checkSite(const QString &customerKeyText, const QString &siteNumText)
{
    if (customerKeyText.trimmed().isEmpty())
        return {SiteCheck::NoCustomer, {}};
    const QString t = siteNumText.trimmed();
    if (t.isEmpty() || t == u"0") {
        m_appliedSite = 0;
        return {SiteCheck::Cleared, {}};
    }
    const auto sites = customerSites(customerKeyText);
    if (!sites) {
        m_appliedSite = 0;
        return {SiteCheck::UnknownCustomer, {}};
    }
    const auto n = typedNumber(t, 3);
    // A site number is the 1-based position in the customer's site list: with 4 sites, 1 to 4 are
    // accepted and 2 returns the entry at index 1.
    if (!n || *n < 1 || *n > sites->size()) {
        m_appliedSite = 0;
        return {SiteCheck::OutOfRange, {}};
    }
    m_appliedSite = int(*n);
    return {SiteCheck::Found, sites->at(int(*n) - 1)};
}

// Sets ok to false only for text that is no date. An empty box, or one holding just spaces and
// slashes, is valid and gives nullopt.
std::optional<QDate> OrderEditor::parseDate(const QString &text, bool *ok)
{
    *ok = true;
    QString t = text;
    t.remove(u' ');
    if (QString(t).remove(u'/').isEmpty())
        return std::nullopt;
    const QStringList parts = t.split(u'/');
    if (parts.size() == 3) {
        bool a = false, b = false, c = false;
        const int d = parts[0].toInt(&a), m = parts[1].toInt(&b);
        int y = parts[2].toInt(&c);
        if (a && b && c && parts[2].size() <= 4) {
            // One- and two-digit years belong to this century: "5/3/24" is 5 March 2024.
            if (parts[2].size() <= 2)
                y += 2000;
            const QDate date(y, m, d);
            // Rejects dates that don't exist, such as 31/02/2024.
            if (date.isValid())
                return date;
        }
    }
    *ok = false;
    return std::nullopt;
}

// Checks the fields in turn and stops at the first bad one, returning its message and the name of
// its box. An empty customer number is refused with the name alone and no message. Values are
// collected in a copy of m_current, so a refused save leaves the shown order as it was.
OrderEditor::SaveResult OrderEditor::save(const OrderFields &f)
{
    auto refuse = [](const QString &error, const char *name) {
        return SaveResult{false, error, QString::fromLatin1(name)};
    };
    if (f.cstmrKey.trimmed().isEmpty())
        return refuse({}, "CstmrKey");
    db::OrderHeader h = m_current;
    const auto key = typedNumber(f.cstmrKey, 10);
    if (!key)
        return refuse(tr("Customer No. doesn't exist"), "CstmrKey");
    h.cstmrKey = *key;
    const auto site = InputCheck::integer(tr("Site No."), f.siteNum, 3, 0, 999);
    if (!site.ok())
        return refuse(site.error, "SiteNum");
    const int siteNum = site.value.isNull() ? 0 : site.value.toInt();

    // The checks of leaving the customer and site boxes, for what was typed and not yet checked.
    OrderFields g = f;
    const bool customerChanged = m_appliedCustomer != *key;
    // After a change of customer, a site number equal to the applied one is taken as left over
    // from the old customer. Say customer 5 with site 2 was applied and 8 is typed: site 2 still
    // in the box is reset to 0, while site 3 is looked up among the sites of customer 8.
    const bool siteChanged =
        customerChanged ? siteNum != m_appliedSite && siteNum != 0 : siteNum != m_appliedSite;
    std::optional<db::Account> account;
    // An existing order whose customer and site are unchanged skips this lookup, so it can be
    // saved even if the customer has since been deleted. The blocks below may use account because
    // either change leads through here.
    if (customerChanged || siteChanged || state() == RecordState::Insert) {
        account = db::AccountRepository(m_db, db::AccountKind::Customer).find(*key);
        if (!account)
            return refuse(tr("Customer No. doesn't exist"), "CstmrKey");
    }
    // Name and site texts are replaced only when the customer or site changed. Otherwise the typed
    // ones stay, which keeps manual edits made after checkCustomer() or checkSite() filled the
    // boxes.
    if (customerChanged) {
        g.cstmrName = account->name;
        g.siteName = g.siteAddrs = g.siteCity = g.siteManName = g.sitePhone = QString();
    }
    h.siteNum = customerChanged && !siteChanged ? 0 : siteNum;
    if (siteChanged) {
        const QList<masterdata::Site> sites = masterdata::SiteLine::readMemo(account->siteListInfo);
        if (siteNum > sites.size())
            return refuse(tr("Site No. not exist"), "SiteNum");
        // Changing the site to 0 takes an empty Site, which clears all five site texts.
        const masterdata::Site s = siteNum > 0 ? sites.at(siteNum - 1) : masterdata::Site();
        g.siteName = s.name;
        g.siteAddrs = s.addrs;
        g.siteCity = s.city;
        g.siteManName = s.conctMan;
        g.sitePhone = s.phone;
    }

    const struct
    {
        const QString &text;
        QDate *target;
        const char *name;
        const char *label;
    } dates[] = {
        {f.orderDate, &h.orderDate, "OrderDate", QT_TR_NOOP("Order date")},
        {f.cstmrSupplyDate, &h.cstmrSupplyDate, "CstmrSupplyDate", QT_TR_NOOP("Request date")},
        {f.orderSupplyDate, &h.orderSupplyDate, "OrderSupplyDate", QT_TR_NOOP("Supply date")},
    };
    for (const auto &d : dates) {
        bool ok = false;
        const auto v = parseDate(d.text, &ok);
        if (!ok)
            return refuse(tr("%1 must be a date written as dd/mm/yyyy.").arg(tr(d.label)), d.name);
        *d.target = v.value_or(QDate());
    }

    const auto orderNum = InputCheck::integer(tr("Customer's Order#"), f.cstmrOrderNum, 8, 0, 99999999);
    if (!orderNum.ok())
        return refuse(orderNum.error, "CstmrOrderNum");
    h.cstmrOrderNum = orderNum.value.isNull() ? 0 : orderNum.value.toLongLong();
    const struct
    {
        const QString &text;
        QString *target;
        const char *field;
        const char *name;
        const char *label;
    } texts[] = {
        {g.cstmrName, &h.cstmrName, "CstmrName", "CstmrName",
         /*: whom the order is addressed to */ QT_TR_NOOP("Name")},
        {g.cstmrOrderName, &h.cstmrOrderName, "CstmrOrderName", "CstmrOrderName", QT_TR_NOOP("Applicant")},
        {g.siteName, &h.siteName, "SiteName", "SiteName", QT_TR_NOOP("Site name")},
        {g.siteAddrs, &h.siteAddrs, "SiteAddrs", "SiteAddrs", QT_TR_NOOP("Address")},
        {g.siteCity, &h.siteCity, "SiteCity", "SiteCity", QT_TR_NOOP("City")},
        {g.siteManName, &h.siteManName, "SiteManName", "SiteManName", QT_TR_NOOP("Contact")},
        {g.sitePhone, &h.sitePhone, "SitePhone", "SitePhone", QT_TR_NOOP("Phone")},
    };
    for (const auto &t : texts) {
        // The length limit comes from the schema's width for the field, looked up by the name in
        // the table above.
        const auto r = InputCheck::text(tr(t.label), t.text,
                                        db::Schema::width(u"Order"_s, QString::fromLatin1(t.field)));
        if (!r.ok())
            return refuse(r.error, t.name);
        *t.target = r.value.toString();
    }
    h.orderMemo = f.orderMemo;
    h.colorNum = f.colorNum;

    if (state() == RecordState::Insert) {
        h.orderKey = m_repo.insert(h);
        m_count.reset();
    } else if (!m_repo.update(h)) {
        return refuse(tr("This order was deleted at another workstation."), "CstmrKey");
    }
    moveTo(h.orderKey);
    return {true, {}, {}};
}

void OrderEditor::lockToList(QList<qint64> keys)
{
    m_list = std::move(keys);
    m_locked = true;
}

void OrderEditor::unlockList()
{
    m_locked = false;
    m_list.clear();
}

std::optional<qint64> OrderEditor::lastKey()
{
    return m_repo.lastKey();
}

std::optional<qint64> OrderEditor::priorKey(qint64 key)
{
    if (!m_locked)
        return m_repo.priorKey(key);
    // indexOf() gives -1 for a key outside the list, so the test below covers both that and the
    // first entry.
    const qsizetype i = m_list.indexOf(key);
    if (i <= 0)
        return std::nullopt;
    return m_list.at(i - 1);
}

std::optional<qint64> OrderEditor::nextKey(qint64 key)
{
    if (!m_locked)
        return m_repo.nextKey(key);
    const qsizetype i = m_list.indexOf(key);
    // Without the test for i < 0, a key outside the list would lead to the first entry.
    if (i < 0 || i + 1 >= m_list.size())
        return std::nullopt;
    return m_list.at(i + 1);
}

bool OrderEditor::loadRecord(qint64 key)
{
    const auto h = m_repo.find(key);
    // m_current is replaced only when the order was found, so a failed load keeps the previous
    // one.
    if (!h)
        return false;
    m_current = *h;
    return true;
}

void OrderEditor::clearRecord()
{
    m_current = db::OrderHeader();
}

void OrderEditor::recordShown()
{
    // An order not yet stored has no applied customer, so save() treats any typed customer as
    // changed unless checkCustomer() has accepted it first. For a stored order the saved customer
    // and site count as applied.
    m_appliedCustomer = m_current.orderKey != 0 ? std::optional<qint64>(m_current.cstmrKey) : std::nullopt;
    m_appliedSite = m_current.siteNum;
    // The totals belong to the order shown before; dashes stand here until refreshTotals() runs
    // for this one.
    m_closeText = noCloseText();
    reloadLines();
    if (m_current.workerNum != 0) {
        db::UserRepository users(m_db);
        const auto u = users.find(m_current.workerNum);
        m_workerText = tr("Created by: ") + (u ? u->userName : QString());
    } else {
        m_workerText = u"-------------------------"_s;
    }
}

void OrderEditor::reloadLines()
{
    if (m_current.orderKey == 0) {
        m_lines.clear();
        m_currentPackage = 0;
        return;
    }
    m_lines = m_repo.lines(m_current.orderKey, m_order);
    // The current package is the highest number on any line: packages 1, 3 and 2 give 3, and an
    // order without lines gives 0.
    int largest = 0;
    for (const auto &l : std::as_const(m_lines))
        largest = std::max(largest, l.packgNum);
    m_currentPackage = largest;
}

void OrderEditor::setPackageSort(bool on)
{
    // moveLine() passes the same m_order to the repository, so a line moves within the order in
    // which the lines are listed.
    m_order = on ? db::LineOrder::ByPackage : db::LineOrder::ByKey;
    reloadLines();
}

QString OrderEditor::noCloseText()
{
    return u"------------------"_s;
}

QString OrderEditor::closeTextOf(const db::OrderTotals &t)
{
    //: the order is closed (its state)
    return tr("Closed : ") + base::FormatNumber(u"0"_s, t.loaded) + tr(", not : ") +
           base::FormatNumber(u"0"_s, t.sum - t.loaded);
}

// Has the repository recompute the totals, then updates the weight and closing text held here
// before it signals the change. Without a stored order it returns empty totals and sends no
// signal.
db::OrderTotals OrderEditor::refreshTotals()
{
    if (m_current.orderKey == 0)
        return {};
    const db::OrderTotals t = m_repo.RefreshOrderTotals(m_current.orderKey);
    m_current.totalWeight = t.totalWeight;
    m_closeText = closeTextOf(t);
    emit recordChanged();
    return t;
}

void OrderEditor::linesChanged()
{
    // The lines are reloaded first because refreshTotals() emits recordChanged(), and its
    // receivers should find the new lines.
    reloadLines();
    refreshTotals();
}

void OrderEditor::deleteLine(qint64 ordrItemsKey)
{
    if (isReadOnly())
        return;
    m_repo.removeLine(ordrItemsKey);
    linesChanged();
}

std::optional<qint64> OrderEditor::moveLine(qint64 ordrItemsKey, db::MoveDirection direction)
{
    if (isReadOnly() || m_current.orderKey == 0)
        return std::nullopt;
    // Totals are left alone, since moving a line changes only its place. nullopt means that
    // nothing moved, and the lines are then not read again.
    const auto moved = m_repo.moveLine(m_current.orderKey, ordrItemsKey, direction, m_order);
    if (moved)
        reloadLines();
    return moved;
}

bool OrderEditor::removeLoadingDocument(qint64 wKey)
{
    // Lines without a loading document carry -1, so a negative key must not reach the repository
    // as if it named one.
    if (wKey < 0)
        return false;
    m_repo.clearLoadingDocument(wKey);
    reloadLines();
    return true;
}

std::optional<OrderEditor::LoadingDocument> OrderEditor::loadingDocument(qint64 wKey)
{
    const auto d = m_repo.loadingDocument(wKey);
    if (!d)
        return std::nullopt;
    return LoadingDocument{QString::number(d->workerNum), dateText(d->wDate)};
}

QColor OrderEditor::orderColour(int colorNum)
{
    // A number outside the table gives an invalid QColor here and an empty text in
    // orderColourText(), so callers can pass a stored value unchecked.
    if (colorNum < 0 || colorNum >= OrderColourCount)
        return {};
    return OrderColours[colorNum].colour;
}

QString OrderEditor::orderColourText(int colorNum)
{
    if (colorNum < 0 || colorNum >= OrderColourCount)
        return {};
    return QCoreApplication::translate("orders::OrderEditor", OrderColours[colorNum].text);
}

} // namespace orders
