/*
 * Keeps one customer or supplier record in m_current, with a customer's sites in m_sites, and
 * carries it between the repository and the form. loadRecord() and clearRecord() are the hooks
 * through which the navigator base fills or empties both. On saving, parse() turns the typed
 * fields into a separate db::Account, save() inserts or updates that, and only then does it
 * replace m_current, so a refused or failed save leaves the held record unchanged. Site changes
 * stay in memory until that save.
 */
#include "masterdata/AccountEditor.h"

#include "masterdata/InputCheck.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace masterdata {

AccountEditor::AccountEditor(db::Database &db, db::AccountKind kind, QObject *parent)
    : RecordNavigator(parent), m_repo(db, kind)
{
}

qint64 AccountEditor::count()
{
    return m_repo.count();
}

bool AccountEditor::loadRecord(qint64 key)
{
    const auto a = m_repo.find(key);
    if (!a)
        return false;
    m_current = *a;
    if (hasSites())
        m_sites.load(a->siteListInfo);
    return true;
}

void AccountEditor::clearRecord()
{
    m_current = db::Account();
    m_sites.clear();
}

void AccountEditor::newRecord()
{
    beginInsert();
}

// Suppliers never jump, nor does a record that is not being inserted. Text that gives no number is
// no jump rather than an error; parse() reports a bad key on saving.
bool AccountEditor::keyLeft(const QString &keyText)
{
    if (state() != RecordState::Insert || !hasSites())
        return false;
    const auto key = InputCheck::integer(QString(), keyText, 10, 0, std::numeric_limits<qint64>::max());
    if (!key.ok() || key.value.isNull())
        return false;
    return moveTo(key.value.toLongLong());
}

QString AccountEditor::parse(const AccountFields &f, db::Account *out, QString *field) const
{
    auto refuse = [field](const QString &error, const char *name) {
        if (field)
            *field = QString::fromLatin1(name);
        return error;
    };
    const QString table = m_repo.table();
    // Starting from the held record keeps whatever the form does not show and, outside Insert, its
    // key, since f.key is read only for a new record.
    db::Account a = m_current;
    // A missing number stays nullopt instead of becoming 0; numberText() shows the first as empty
    // text and the second as "0".
    auto optionalNumber = [](const InputCheck::Result &r) {
        return r.value.isNull() ? std::nullopt : std::optional<qint64>(r.value.toLongLong());
    };
    if (state() == RecordState::Insert) {
        const auto key =
            InputCheck::integer(tr("Key"), f.key, 10, 1, std::numeric_limits<qint64>::max(), true);
        if (!key.ok())
            return refuse(key.error, "key");
        a.key = key.value.toLongLong();
    }
    const auto code = InputCheck::integer(/*: postal code */ tr("Code"), f.cityCode, 8, 0,
                                          std::numeric_limits<qint32>::max());
    if (!code.ok())
        return refuse(code.error, "cityCode");
    a.cityCode = optionalNumber(code);
    // Phones are texts as typed: a leading zero, a "+" and blanks are kept.
    const struct
    {
        QString label;
        const QString &text;
        QString *target;
        const char *field;
        const char *name;
    } phones[] = {
        {tr("Tel"), f.phone, &a.phone, "AcPhone", "phone"},
        {tr("Cel"), f.celPhone, &a.celPhone, "AcCelPhone", "celPhone"},
        {tr("Fax"), f.fax, &a.fax, "AcFax", "fax"},
    };
    // Trimming comes before the width check, so outer blanks take no room: " 03 12 " is kept as
    // "03 12".
    for (const auto &p : phones) {
        const QString typed = p.text.trimmed();
        const auto r =
            InputCheck::text(p.label, typed, InputCheck::width(table, QString::fromLatin1(p.field)));
        if (!r.ok())
            return refuse(r.error, p.name);
        *p.target = typed;
    }
    const struct
    {
        QString label;
        const QString &text;
        QString *target;
        QString field;
        bool multiLine;
        const char *name;
    } texts[] = {
        {tr("Name"), f.name, &a.name, u"AcName"_s, false, "name"},
        {tr("Address"), f.addrs, &a.addrs, u"AcAddrs"_s, false, "addrs"},
        {tr("Area"), f.city, &a.city, u"AcCity"_s, false, "city"},
        {tr("E-mail"), f.email, &a.email, u"AcEMail"_s, false, "email"},
        {tr("Contact"), f.contact, &a.contact, u"AcConctMane"_s, false, "contact"},
        {tr("Remarks"), f.memo, &a.memo, u"AcMemo"_s, true, "memo"},
    };
    for (const auto &t : texts) {
        const auto r = InputCheck::text(t.label, t.text, InputCheck::width(table, t.field), t.multiLine);
        if (!r.ok())
            return refuse(r.error, t.name);
        *t.target = t.text;
    }
    // The sites travel inside the account row as one memo text. *out is written only after the
    // last check, so a refusal leaves it untouched.
    if (hasSites())
        a.siteListInfo = m_sites.toMemo();
    *out = a;
    return {};
}

QString AccountEditor::save(const AccountFields &fields, QString *field)
{
    // With neither a new nor a loaded record there is nothing to write, and the result is the same
    // empty text as after a save.
    if (state() != RecordState::Insert && !hasRecord())
        return {};
    db::Account a;
    const QString error = parse(fields, &a, field);
    if (!error.isEmpty())
        return error;
    if (state() == RecordState::Insert)
        m_repo.insert(a);
    else
        m_repo.update(a);
    m_current = a;
    showCurrent();
    return {};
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
    // A grid without a current row passes -1; returning before markEdited() keeps that from
    // marking the record changed.
    if (row < 0 || row >= m_sites.count())
        return;
    m_sites.removeSite(row);
    markEdited();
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
    f.phone = a.phone;
    f.celPhone = a.celPhone;
    f.fax = a.fax;
    f.addrs = a.addrs;
    f.city = a.city;
    f.cityCode = numberText(a.cityCode);
    f.email = a.email;
    f.contact = a.contact;
    f.memo = a.memo;
    return f;
}

} // namespace masterdata
