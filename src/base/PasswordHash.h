#pragma once

#include <QString>

namespace base {

// User passwords are stored as argon2id hashes (libsodium's crypto_pwhash_str), never in the clear.
class PasswordHash
{
public:
    static QString hash(const QString &password);
    static bool verify(const QString &storedHash, const QString &password);
    static bool looksLikeHash(const QString &stored);

    // Tests only: new hashes use libsodium's minimum cost, so a test that creates users does not
    // spend a second per password. The program never calls it and keeps the interactive cost;
    // verify() accepts either, since each hash carries its own cost.
    static void useMinimumCostForTests();
};

} // namespace base
