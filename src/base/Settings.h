#pragma once

#include "base/SettingsKeys.h"

#include <QHash>
#include <QString>
#include <QVariant>

namespace base {

// The settings file Bendwright.ini: plain name=value lines, read once.
// A missing file, blank lines, lines without '=' and comment lines (';' or '#') are tolerated;
// a missing key reads as empty. Names are case-insensitive, values keep their case.
class Settings
{
public:
    Settings() = default;
    static Settings load(const QString &path);
    static Settings fromText(const QString &text, const QString &path = {});

    // The stored value, or the key's default when it is missing or empty.
    QString value(const SettingKey &key) const;
    // By name, for the keys numbered by bar diameter: empty when missing.
    QString value(const QString &name) const;
    bool contains(const QString &name) const;
    void set(const SettingKey &key, const QString &value);
    void set(const QString &name, const QString &value);

    // The folder the file lives in; relative paths in the settings are taken from here.
    QString baseDir() const { return m_baseDir; }
    QString path() const { return m_path; }
    bool fileExists() const { return m_fileExists; }

    QString companyName() const;
    QString databasePassword() const;

    // Writes the file as name=value lines in the given order (used by the demo and first-run set-up),
    // making its folder when missing.
    static void write(const QString &path, const QList<QPair<QString, QString>> &values);
    // A new settings file for a new installation: the company name, the SQLCipher file (by default
    // Data/Data.ndb beside the settings file; FileLocations says which) and a newly generated
    // DatabasePassword; readable by its owner only. Returns the settings it wrote.
    static Settings writeNew(const QString &path, const QString &companyName,
                             const QString &databaseFile = {});

    // A key of the user's settings store (organisation Drusk_T; the registry on Windows): the stored
    // value, or the key's default when it is missing.
    static QVariant userValue(const SettingKey &key);
    // Stores the value; when the store refuses it, false with whether it was refused for access (else the
    // store is damaged) and where the store is.
    static bool setUserValue(const SettingKey &key, const QVariant &value, bool *accessDenied = nullptr,
                             QString *location = nullptr);

private:
    QHash<QString, QString> m_values; // lower-cased names
    QString m_path;
    QString m_baseDir;
    bool m_fileExists = false;
};

// The maker's addresses and the remote-assistance program, as the main menu and printed pages use them.
struct MakerInfo
{
    QString webSite;
    QString supportPage;
    QString remoteAssistProgram;

    static MakerInfo fromSettings(const Settings &settings);
};

} // namespace base
