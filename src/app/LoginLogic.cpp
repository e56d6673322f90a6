/*
 * Checks a user's code and password and counts the failures. attempt() turns the code into a
 * number and passes it to check(), which looks up the user and fills m_result only after the
 * password matched. A success leaves the count as it is; only reset() clears it.
 */
#include "app/LoginLogic.h"

#include "base/PasswordHash.h"
#include "db/UserRepository.h"

using namespace Qt::StringLiterals;

namespace app {

LoginLogic::LoginLogic(std::function<db::Database &()> connection) : m_connection(std::move(connection)) {}

void LoginLogic::reset()
{
    m_failCount = 0;
    m_result = {};
}

LoginLogic::Outcome LoginLogic::attempt(const QString &codeText, const QString &password)
{
    bool isNumber = false;
    const QString trimmed = codeText.trimmed();
    const qint64 code = trimmed.toLongLong(&isNumber);
    // toLongLong() also takes a sign, so "+5" converts but is stopped here as not all digits.
    const bool digitsOnly = isNumber && !trimmed.isEmpty() && trimmed.size() <= 10 &&
                            std::all_of(trimmed.begin(), trimmed.end(), [](QChar c) { return c.isDigit(); });
    if (digitsOnly && check(code, password))
        return Outcome::LoggedIn;
    ++m_failCount;
    return m_failCount >= MaxFailures ? Outcome::TooManyFailures : Outcome::Wrong;
}

bool LoginLogic::check(qint64 code, const QString &password)
{
    db::Database &dbase = m_connection();
    db::UserRepository users(dbase);
    const auto row = users.find(code);
    if (!row)
        return false;
    const QString &stored = row->userPassword;
    if (base::PasswordHash::looksLikeHash(stored)) {
        if (!base::PasswordHash::verify(stored, password))
            return false;
    } else {
        if (stored != password)
            return false;
        // The first login after the move to hashed passwords stores the hash in place of the clear text.
        users.setPassword(row->uKey, base::PasswordHash::hash(password));
    }
    // Set last, so an exception while storing the hash leaves the result as it was.
    m_result.loginOk = u"y"_s;
    m_result.uKey = row->uKey;
    m_result.userName = row->userName;
    m_result.userAuth = row->userAuth;
    return true;
}

} // namespace app
