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
};

} // namespace base
