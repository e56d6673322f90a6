#pragma once

#include <QString>

namespace db {

enum class Engine { SqlCipher, Postgres };

struct ConnectionOptions
{
    Engine engine = Engine::SqlCipher;

    // SQLCipher: the file and its key.
    QString filePath;
    QString password;
    bool create = false;      // create the file when it does not exist
    int busyTimeoutMs = 5000; // how long a busy file is waited for before it is reported

    // PostgreSQL: server, database, role; `password` above is the role's password.
    QString host;
    int port = 5432;
    QString database;
    QString user;
    QString schema = QStringLiteral("public");

    // postgresql://user:password@host:port/database[?schema=name]
    static ConnectionOptions fromPostgresUrl(const QString &url);
    // Whether both name the same PostgreSQL database as the same user (one connection reaches both).
    bool sameDatabase(const ConnectionOptions &other) const
    {
        return host == other.host && port == other.port && database == other.database && user == other.user;
    }
    QString describe() const; // for messages: the file, or user@host:port/database (never the password)
};

} // namespace db
