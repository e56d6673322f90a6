#pragma once

#include <QString>

#include <stdexcept>

namespace db {

enum class ErrorKind {
    General,
    Busy, // another connection holds the lock longer than the busy timeout
    DiskFull,
    NotADatabase, // wrong password, or the file is not a database
    Corrupt,
    Constraint, // duplicate key, value too long, ...
    CantOpen,   // missing file, no permission, server unreachable
};

// A database failure: a clear text for the user, followed by the engine's own text.
class DbError : public std::runtime_error
{
public:
    DbError(ErrorKind kind, const QString &message, const QString &engineText = {});

    ErrorKind kind() const { return m_kind; }
    QString message() const { return m_message; }       // the whole text shown to the user
    QString engineText() const { return m_engineText; } // the engine's own words

private:
    ErrorKind m_kind;
    QString m_message;
    QString m_engineText;
};

} // namespace db
