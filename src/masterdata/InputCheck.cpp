#include "masterdata/InputCheck.h"

#include "db/Schema.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace masterdata {

namespace {

QString stripLabel(const QString &label)
{
    QString l = label.trimmed();
    while (l.endsWith(u':'))
        l.chop(1);
    return l.remove(u'&');
}

} // namespace

InputCheck::Result InputCheck::text(const QString &label, const QString &input, int width, bool multiLine)
{
    if (!multiLine && (input.contains(u'\n') || input.contains(u'\r')))
        return {{}, tr("%1: a line break cannot be stored here.").arg(stripLabel(label))};
    if (width > 0 && input.size() > width)
        return {{},
                tr("%1 holds at most %2 characters; you typed %3.")
                    .arg(stripLabel(label))
                    .arg(width)
                    .arg(input.size())};
    return {input, {}};
}

InputCheck::Result InputCheck::integer(const QString &label, const QString &input, int maxDigits,
                                       qint64 minimum, qint64 maximum, bool required)
{
    const QString t = input.trimmed();
    if (t.isEmpty()) {
        if (required)
            return {{}, tr("%1 must be filled in.").arg(stripLabel(label))};
        return {QVariant(), {}};
    }
    const QString digits = t.startsWith(u'-') ? t.mid(1) : t;
    bool allDigits = !digits.isEmpty();
    for (QChar c : digits)
        allDigits = allDigits && c >= u'0' && c <= u'9';
    if (!allDigits)
        return {{}, tr("%1 must be a whole number.").arg(stripLabel(label))};
    if (maxDigits > 0 && digits.size() > maxDigits)
        return {{}, tr("%1 holds at most %2 digits.").arg(stripLabel(label)).arg(maxDigits)};
    bool ok = false;
    const qint64 v = t.toLongLong(&ok);
    if (!ok || v < minimum || v > maximum)
        return {{}, tr("%1 must be between %2 and %3.").arg(stripLabel(label)).arg(minimum).arg(maximum)};
    return {QVariant(v), {}};
}

InputCheck::Result InputCheck::decimal(const QString &label, const QString &input, bool required)
{
    const QString t = input.trimmed();
    if (t.isEmpty()) {
        if (required)
            return {{}, tr("%1 must be filled in.").arg(stripLabel(label))};
        return {QVariant(), {}};
    }
    bool ok = false;
    double v = t.toDouble(&ok);
    // A decimal comma, as typed on Hebrew and Arabic keyboards' number rows.
    if (!ok && t.count(u',') == 1 && !t.contains(u'.'))
        v = QString(t).replace(u',', u'.').toDouble(&ok);
    if (!ok || !qIsFinite(v))
        return {{}, tr("%1 must be a number.").arg(stripLabel(label))};
    return {QVariant(v), {}};
}

InputCheck::Result InputCheck::date(const QString &label, const QString &input)
{
    const QString t = input.trimmed();
    if (QString(t).remove(u'/').trimmed().isEmpty())
        return {QVariant(), {}};
    const QDate d = QDate::fromString(input.trimmed(), u"dd/MM/yyyy"_s);
    if (!d.isValid())
        return {{}, tr("%1 must be a date written as dd/mm/yyyy.").arg(stripLabel(label))};
    return {QVariant(d), {}};
}

int InputCheck::width(const QString &table, const QString &field)
{
    return db::Schema::width(table, field);
}

} // namespace masterdata
