#pragma once

#include <QString>

namespace base {

// User passwords are stored as argon2id hashes (libsodium's crypto_pwhash_str), never in the clear.
class PasswordHash
{
public:
    // The longest user password: the login window takes no more, so nothing may set a longer one.
    static constexpr int MaxLength = 10;
    static bool fits(const QString &password) { return password.size() <= MaxLength; }

    // Letters and digits from the system's random source (no look-alikes such as 0/O, 1/l),
    // for the generated database password of a new settings file.
    static QString randomPassword(int length);

    static QString hash(const QString &password);
    static bool verify(const QString &storedHash, const QString &password);
    static bool looksLikeHash(const QString &stored);

    // Tests only: new hashes use libsodium's minimum cost, so a test that creates users does not
    // spend a second per password. The program never calls it and keeps the interactive cost;
    // verify() accepts either, since each hash carries its own cost.
    static void useMinimumCostForTests();
};

} // namespace base
