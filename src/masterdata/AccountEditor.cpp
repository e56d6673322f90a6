#include "masterdata/AccountEditor.h"

#include "masterdata/InputCheck.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace masterdata {

AccountEditor::AccountEditor(db::Database &db, db::AccountKind kind, QObject *parent)
    : QObject(parent), m_repo(db, kind)
{
}

qint64 AccountEditor::count()
{
    return m_repo.count();
}

void AccountEditor::setState(RecordState s)
{
    if (m_state == s)
        return;
    m_state = s;
    emit stateChanged();
}

void AccountEditor::show(const db::Account &a)
{
    m_current = a;
    m_hasRecord = true;
    if (hasSites())
        m_sites.load(a.siteListInfo);
    setState(RecordState::Browse);
    emit recordChanged();
}

void AccountEditor::showEmpty()
{
    m_current = db::Account();
    m_hasRecord = false;
    m_sites.clear();
    setState(RecordState::Browse);
    emit recordChanged();
}

void AccountEditor::open()
{
    const auto key = m_repo.lastKey();
    if (!key || !moveTo(*key))
        showEmpty();
}

bool AccountEditor::moveTo(qint64 key)
{
    const auto a = m_repo.find(key);
    if (!a)
        return false;
    show(*a);
    return true;
}

void AccountEditor::markEdited()
{
    if (m_state == RecordState::Browse && m_hasRecord)
        setState(RecordState::Edit);
}

void AccountEditor::cancel()
{
    if (m_state == RecordState::Browse)
        return;
    if (m_hasRecord && moveTo(m_current.key))
        return;
    open();
}

void AccountEditor::newRecord()
{
    m_current = db::Account();
    m_hasRecord = false;
    m_sites.clear();
    setState(RecordState::Insert);
    emit recordChanged();
}

bool AccountEditor::keyLeft(const QString &keyText)
{
    if (m_state != RecordState::Insert || !hasSites())
        return false;
    const auto key = InputCheck::integer(QString(), keyText, 10, 0, std::numeric_limits<qint64>::max());
    if (!key.ok() || key.value.isNull())
        return false;
    return moveTo(key.value.toLongLong());
}

QString AccountEditor::parse(const AccountFields &f, db::Account *out) const
{
    const QString table = m_repo.table();
    db::Account a = m_current;
    auto optionalNumber = [](const InputCheck::Result &r) {
        return r.value.isNull() ? std::nullopt : std::optional<qint64>(r.value.toLongLong());
    };
    if (m_state == RecordState::Insert) {
        const auto key =
            InputCheck::integer(tr("Key"), f.key, 10, 1, std::numeric_limits<qint64>::max(), true);
        if (!key.ok())
            return key.error;
        a.key = key.value.toLongLong();
    }
    const qint64 phoneMax = 99999999999LL;
    const struct
    {
        QString label;
        const QString &text;
        std::optional<qint64> *target;
        int digits;
        qint64 max;
    } numbers[] = {
        {tr("Tel"), f.phone, &a.phone, 11, phoneMax},
        {tr("Cel"), f.celPhone, &a.celPhone, 11, phoneMax},
        {tr("Fax"), f.fax, &a.fax, 11, phoneMax},
        {tr("Code"), f.cityCode, &a.cityCode, 8, std::numeric_limits<qint32>::max()},
    };
    for (const auto &n : numbers) {
        const auto r = InputCheck::integer(n.label, n.text, n.digits, 0, n.max);
        if (!r.ok())
            return r.error;
        *n.target = optionalNumber(r);
    }
    const struct
    {
        QString label;
        const QString &text;
        QString *target;
        QString field;
        bool multiLine;
    } texts[] = {
        {tr("Name"), f.name, &a.name, u"AcName"_s, false},
        {tr("Address"), f.addrs, &a.addrs, u"AcAddrs"_s, false},
        {tr("Area"), f.city, &a.city, u"AcCity"_s, false},
        {tr("E-mail"), f.email, &a.email, u"AcEMail"_s, false},
        {tr("Contact"), f.contact, &a.contact, u"AcConctMane"_s, false},
        {tr("Remarks"), f.memo, &a.memo, u"AcMemo"_s, true},
    };
    for (const auto &t : texts) {
        const auto r = InputCheck::text(t.label, t.text, InputCheck::width(table, t.field), t.multiLine);
        if (!r.ok())
            return r.error;
        *t.target = t.text;
    }
    if (hasSites())
        a.siteListInfo = m_sites.toMemo();
    *out = a;
    return {};
}

QString AccountEditor::save(const AccountFields &fields)
{
    if (m_state != RecordState::Insert && !m_hasRecord)
        return {};
    db::Account a;
    const QString error = parse(fields, &a);
    if (!error.isEmpty())
        return error;
    if (m_state == RecordState::Insert)
        m_repo.insert(a);
    else
        m_repo.update(a);
    show(a);
    return {};
}

bool AccountEditor::prior()
{
    const auto key = m_hasRecord ? m_repo.priorKey(m_current.key) : m_repo.lastKey();
    if (!key) {
        cancel();
        return false;
    }
    return moveTo(*key);
}

bool AccountEditor::next()
{
    const auto key = m_hasRecord ? m_repo.nextKey(m_current.key) : std::nullopt;
    if (!key) {
        cancel();
        return false;
    }
    return moveTo(*key);
}

void AccountEditor::remove()
{
    if (!m_hasRecord)
        return;
    const qint64 key = m_current.key;
    m_repo.remove(key);
    // As a table does after a delete: the following record, else the one before.
    if (const auto n = m_repo.nextKey(key); n && moveTo(*n))
        return;
    if (const auto p = m_repo.priorKey(key); p && moveTo(*p))
        return;
    showEmpty();
}

int AccountEditor::addSite(const Site &site)
{
    const int row = m_sites.append(site);
    markEdited();
    return row;
}

void AccountEditor::changeSite(int row, const Site &site)
{
    m_sites.setSite(row, site);
    markEdited();
}

void AccountEditor::removeSite(int row)
{
    if (row < 0 || row >= m_sites.count())
        return;
    m_sites.removeSite(row);
    markEdited();
}

QString AccountEditor::phoneText(const std::optional<qint64> &v, int digits)
{
    return v ? QString::number(*v).rightJustified(digits, u'0') : QString();
}

QString AccountEditor::numberText(const std::optional<qint64> &v)
{
    return v ? QString::number(*v) : QString();
}

AccountFields AccountEditor::fieldsOf(const db::Account &a)
{
    AccountFields f;
    f.key = a.key ? QString::number(a.key) : QString();
    f.name = a.name;
    f.phone = phoneText(a.phone, 9);
    f.celPhone = phoneText(a.celPhone, 10);
    f.fax = numberText(a.fax);
    f.addrs = a.addrs;
    f.city = a.city;
    f.cityCode = numberText(a.cityCode);
    f.email = a.email;
    f.contact = a.contact;
    f.memo = a.memo;
    return f;
}

} // namespace masterdata
