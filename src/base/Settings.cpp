/*
 * Parses name=value text into a hash keyed by lower-cased name and answers lookups from it, with
 * the key's default standing in for a blank value. load reads the file and leaves the parsing to
 * fromText. set changes the hash alone; write takes its own ordered list of pairs, so a changed
 * Settings reaches the disk only if a caller passes its values there. The user-store functions are
 * static and go straight to QSettings, past the hash.
 */
#include "base/Settings.h"

#include "base/PasswordHash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace base {

Settings Settings::load(const QString &path)
{
    QFile f(path);
    QString text;
    // A file that is there but cannot be opened counts as not existing; its text stays empty, so
    // keyed lookups give their defaults.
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
    // Made absolute here, so a later change of the working folder does not move the base of
    // relative paths.
    s.m_baseDir = path.isEmpty() ? QDir::currentPath() : QFileInfo(path).absolutePath();
    const auto lines = QStringView(text).split(u'\n');
    for (auto line : lines) {
        line = line.trimmed();
        // Section headers are skipped too, so names from every section share one table.
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#') || line.startsWith(u'['))
            continue;
        // The first '=' splits the line, so "Name=a=b" stores "a=b". An index of -1 (no '=') or 0
        // (no name before it) drops the line.
        const auto eq = line.indexOf(u'=');
        if (eq <= 0)
            continue;
        const QString name = line.left(eq).trimmed().toString().toLower();
        if (name.isEmpty())
            continue;
        // insert replaces, so the last of several lines with one name wins.
        s.m_values.insert(name, line.mid(eq + 1).trimmed().toString());
    }
    return s;
}

QString Settings::value(const SettingKey &key) const
{
    // A value of blanks alone counts as empty; any other comes back untrimmed.
    const QString v = value(key.nameText());
    return v.trimmed().isEmpty() ? key.defaultText() : v;
}

QString Settings::value(const QString &name) const
{
    return m_values.value(name.toLower());
}

bool Settings::contains(const QString &name) const
{
    // Also true for a name stored with an empty value, where the keyed lookup gives the default.
    return m_values.contains(name.toLower());
}

void Settings::set(const SettingKey &key, const QString &value)
{
    set(key.nameText(), value);
}

void Settings::set(const QString &name, const QString &value)
{
    m_values.insert(name.toLower(), value);
}

QString Settings::companyName() const
{
    return value(setting::CompanyName);
}

QString Settings::databasePassword() const
{
    return value(setting::DatabasePassword);
}

void Settings::write(const QString &path, const QList<QPair<QString, QString>> &values)
{
    // The user's settings folder (~/.config/bendwright) does not exist before the first run.
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        throw std::runtime_error(QStringLiteral("Cannot create the folder %1").arg(folder).toStdString());
    // QSaveFile writes a temporary file and puts it in place at commit, so a failed write leaves
    // the earlier file as it was.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error(
            QStringLiteral("Cannot write %1: %2").arg(path, f.errorString()).toStdString());
    // The file holds the database password: readable by its owner only.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QTextStream ts(&f);
    for (const auto &[k, v] : values)
        ts << k << '=' << v << '\n';
    // The stream buffers its text; without the flush, commit could finish a file lacking its end.
    ts.flush();
    if (!f.commit())
        throw std::runtime_error(
            QStringLiteral("Cannot write %1: %2").arg(path, f.errorString()).toStdString());
}

Settings Settings::writeNew(const QString &path, const QString &companyName, const QString &databaseFile)
{
    // A file already at this path is replaced whole, its DatabasePassword included.
    write(path, {
                    {setting::CompanyName.nameText(), companyName},
                    {setting::DatabaseEngine.nameText(), setting::DatabaseEngine.defaultText()},
                    {setting::DatabaseFile.nameText(),
                     databaseFile.isEmpty() ? setting::DatabaseFile.defaultText() : databaseFile},
                    {setting::DatabasePassword.nameText(), PasswordHash::randomPassword(11)},
                });
    return load(path);
}

QVariant Settings::userValue(const SettingKey &key)
{
    // Unlike the file's values, a stored empty string is valid here and is returned; only an
    // absent key gives the default.
    const QVariant v =
        QSettings(UserStoreOrganisation.toString(), UserStoreApplication.toString()).value(key.nameText());
    return v.isValid() ? v : QVariant(key.defaultText());
}

bool Settings::setUserValue(const SettingKey &key, const QVariant &value, bool *accessDenied,
                            QString *location)
{
    QSettings s(UserStoreOrganisation.toString(), UserStoreApplication.toString());
    s.setValue(key.nameText(), value);
    // setValue alone may leave the value in memory; sync carries it to the store, so the status
    // read below reflects the actual write.
    s.sync();
    if (accessDenied)
        *accessDenied = s.status() == QSettings::AccessError;
    if (location)
        *location = s.fileName();
    return s.status() == QSettings::NoError;
}

MakerInfo MakerInfo::fromSettings(const Settings &settings)
{
    MakerInfo m;
    m.webSite = settings.value(setting::MakerWebSite);
    m.supportPage = settings.value(setting::MakerSupportPage);
    m.remoteAssistProgram = settings.value(setting::RemoteAssistProgram);
    return m;
}

} // namespace base
