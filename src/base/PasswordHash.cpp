/*
 * Hashes, checks and generates passwords with libsodium. The three functions that use the library
 * call ensureSodium first, while looksLikeHash only examines the text.
 */
#include "base/PasswordHash.h"

#include <sodium.h>

#include <stdexcept>

namespace base {

namespace {
bool minimumCost = false;

void ensureSodium()
{
    // Runs once, on first use, and the result is kept: after a failure each later call throws too.
    // sodium_init gives 1 when it was already started, hence >= 0.
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw std::runtime_error("The password library could not start.");
}
} // namespace

QString PasswordHash::hash(const QString &password)
{
    ensureSodium();
    const QByteArray utf8 = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    const unsigned long long ops =
        minimumCost ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const size_t mem = minimumCost ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    if (crypto_pwhash_str(out, utf8.constData(), static_cast<unsigned long long>(utf8.size()), ops, mem) != 0)
        throw std::runtime_error("Not enough memory to protect the password.");
    // The text carries a fresh random salt, so hashing one password twice gives different results;
    // compare with verify, not with ==.
    return QString::fromLatin1(out);
}

bool PasswordHash::verify(const QString &storedHash, const QString &password)
{
    ensureSodium();
    if (!looksLikeHash(storedHash))
        return false;
    const QByteArray h = storedHash.toLatin1();
    const QByteArray utf8 = password.toUtf8();
    return crypto_pwhash_str_verify(h.constData(), utf8.constData(),
                                    static_cast<unsigned long long>(utf8.size())) == 0;
}

QString PasswordHash::randomPassword(int length)
{
    ensureSodium();
    static const char alphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
    QString out;
    // sizeof also counts the closing zero byte, hence the - 1: indexes run from 0 to 56.
    for (int i = 0; i < length; ++i)
        out += QLatin1Char(alphabet[randombytes_uniform(sizeof alphabet - 1)]);
    return out;
}

void PasswordHash::useMinimumCostForTests()
{
    minimumCost = true;
}

bool PasswordHash::looksLikeHash(const QString &stored)
{
    return stored.startsWith(QLatin1String("$argon2"));
}

} // namespace base
