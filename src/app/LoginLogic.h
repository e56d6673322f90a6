#pragma once

#include <QString>

#include <functional>

namespace db {
class Database;
}

namespace app {

// What a successful login hands to the start-up sequence: LoginOK, LoginUKey, LoginUserName, LoginUserAuth.
struct LoginResult
{
    QString loginOk; // "y" after a successful login, empty otherwise
    qint64 uKey = -1;
    QString userName;
    QString userAuth;
    bool ok() const { return loginOk == QLatin1String("y"); }
};

// The login attempts of one showing of the login window.
// The password is checked against its argon2id hash. A stored value that is not a hash (a file from
// before passwords were hashed) is compared as clear text once and, when it matches, replaced by its hash.
// An empty or non-numeric code counts as a failed attempt. A database failure throws db::DbError and is
// not counted: the user may try again once the database can be read.
class LoginLogic final
{
public:
    enum class Outcome { LoggedIn, Wrong, TooManyFailures };
    static constexpr int MaxFailures = 3;

    // `connection` gives the login connection (opening it when needed); throws db::DbError.
    explicit LoginLogic(std::function<db::Database &()> connection);

    void reset();
    Outcome attempt(const QString &codeText, const QString &password);

    int failCount() const { return m_failCount; }
    const LoginResult &result() const { return m_result; }

private:
    bool check(qint64 code, const QString &password);

    std::function<db::Database &()> m_connection;
    int m_failCount = 0;
    LoginResult m_result;
};

} // namespace app
