#pragma once

#include <QHash>
#include <QString>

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

    QString value(const QString &name) const;
    bool contains(const QString &name) const;
    void set(const QString &name, const QString &value);

    // The folder the file lives in; relative paths in the settings are taken from here.
    QString baseDir() const { return m_baseDir; }
    QString path() const { return m_path; }
    bool fileExists() const { return m_fileExists; }

    QString companyName() const;
    QString databasePassword() const;

    // Writes the file as name=value lines in the given order (used by the demo and first-run set-up).
    static void write(const QString &path, const QList<QPair<QString, QString>> &values);
    // A new settings file for a new installation: the company name, the SQLCipher file Data/Data.ndb
    // and a newly generated DatabasePassword; readable by its owner only. Returns the settings it wrote.
    static Settings writeNew(const QString &path, const QString &companyName);

private:
    QHash<QString, QString> m_values; // lower-cased names
    QString m_path;
    QString m_baseDir;
    bool m_fileExists = false;
};

} // namespace base
