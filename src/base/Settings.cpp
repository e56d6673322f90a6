#include "base/Settings.h"

#include "base/PasswordHash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace base {

Settings Settings::load(const QString &path)
{
    QFile f(path);
    QString text;
    const bool exists = f.open(QIODevice::ReadOnly);
    if (exists)
        text = QString::fromUtf8(f.readAll());
    Settings s = fromText(text, path);
    s.m_fileExists = exists;
    return s;
}

Settings Settings::fromText(const QString &text, const QString &path)
{
    Settings s;
    s.m_path = path;
    s.m_baseDir = path.isEmpty() ? QDir::currentPath() : QFileInfo(path).absolutePath();
    const auto lines = QStringView(text).split(u'\n');
    for (auto line : lines) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#') || line.startsWith(u'['))
            continue;
        const auto eq = line.indexOf(u'=');
        if (eq <= 0)
            continue;
        const QString name = line.left(eq).trimmed().toString().toLower();
        if (name.isEmpty())
            continue;
        s.m_values.insert(name, line.mid(eq + 1).trimmed().toString());
    }
    return s;
}

QString Settings::value(const QString &name) const
{
    return m_values.value(name.toLower());
}

bool Settings::contains(const QString &name) const
{
    return m_values.contains(name.toLower());
}

void Settings::set(const QString &name, const QString &value)
{
    m_values.insert(name.toLower(), value);
}

QString Settings::companyName() const
{
    return value(u"CompanyName"_s);
}

QString Settings::databasePassword() const
{
    return value(u"DatabasePassword"_s);
}

void Settings::write(const QString &path, const QList<QPair<QString, QString>> &values)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error(
            QStringLiteral("Cannot write %1: %2").arg(path, f.errorString()).toStdString());
    // The file holds the database password: readable by its owner only.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QTextStream ts(&f);
    for (const auto &[k, v] : values)
        ts << k << '=' << v << '\n';
    ts.flush();
    if (!f.commit())
        throw std::runtime_error(
            QStringLiteral("Cannot write %1: %2").arg(path, f.errorString()).toStdString());
}

Settings Settings::writeNew(const QString &path, const QString &companyName)
{
    write(path, {
                    {u"CompanyName"_s, companyName},
                    {u"DatabaseEngine"_s, u"sqlcipher"_s},
                    {u"DatabaseFile"_s, u"Data/Data.ndb"_s},
                    {u"DatabasePassword"_s, PasswordHash::randomPassword(11)},
                });
    return load(path);
}

} // namespace base
