// The archives' keys: the connect string's password stretched once per run and kept, and the
// cryptographic library started ahead of the first open.

#include "DaoInternal.h"

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>

#include <QHash>
#include <QMutex>

#include <cstdint>
#include <memory>

namespace dao {

namespace {

// Key derivation: the connect-string password is stretched once per run and the raw key is then
// handed to SQLCipher, which so skips its own (slow) derivation on every open.
QMutex g_keyMutex;
QHash<QString, QByteArray> g_keys;
int g_derivations = 0;

}  // namespace

QByteArray rawKeyFor(const QString& password) {
    QMutexLocker lock(&g_keyMutex);
    auto it = g_keys.find(password);
    if (it != g_keys.end()) return it.value();
    // PBKDF2-HMAC-SHA256, 20000 rounds, 32 bytes: paid once per run, at start-up.
    const QByteArray key = pbkdf2Sha256(password.toUtf8(), QByteArrayLiteral("selezione-archivi-v1"), 20000, 32);
    ++g_derivations;
    const QByteArray pragma = "x'" + key.toHex().toUpper() + "'";
    g_keys.insert(password, pragma);
    return pragma;
}

QString passwordFrom(const QString& connect) {
    // ";pwd=secret" possibly among other ";name=value" parts; the value runs to the next ';'.
    const auto parts = connect.split(QLatin1Char(';'));
    for (const QString& p : parts) {
        const int eq = p.indexOf(QLatin1Char('='));
        if (eq > 0 && p.left(eq).trimmed().compare(QLatin1String("pwd"), Qt::CaseInsensitive) == 0)
            return p.mid(eq + 1);
    }
    return {};
}

namespace {

// The library's PBKDF2, looked up once for the run; each derivation takes a context of its own. The
// library is started first: a lookup would otherwise start it with the system's configuration file.
EVP_KDF* pbkdf2() {
    static EVP_KDF* const kdf = [] {
        avviaCrittografia();
        return EVP_KDF_fetch(nullptr, OSSL_KDF_NAME_PBKDF2, nullptr);
    }();
    return kdf;
}

}  // namespace

QByteArray pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int rounds, int length) {
    EVP_KDF* const kdf = pbkdf2();
    const std::unique_ptr<EVP_KDF_CTX, decltype(&EVP_KDF_CTX_free)> ctx(kdf ? EVP_KDF_CTX_new(kdf) : nullptr,
                                                                        &EVP_KDF_CTX_free);
    if (!ctx || rounds < 1 || length < 1) throw DaoError(-1, QStringLiteral("key derivation failed"));
    std::uint64_t iterations = std::uint64_t(rounds);
    const OSSL_PARAM params[] = {
        OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_PASSWORD, const_cast<char*>(password.constData()),
                                          size_t(password.size())),
        OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_SALT, const_cast<char*>(salt.constData()),
                                          size_t(salt.size())),
        OSSL_PARAM_construct_uint64(OSSL_KDF_PARAM_ITER, &iterations),
        OSSL_PARAM_construct_utf8_string(OSSL_KDF_PARAM_DIGEST, const_cast<char*>(OSSL_DIGEST_NAME_SHA2_256), 0),
        OSSL_PARAM_construct_end()};
    QByteArray out(length, Qt::Uninitialized);
    if (EVP_KDF_derive(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), size_t(length), params) != 1)
        throw DaoError(-1, QStringLiteral("key derivation failed"));
    return out;
}

int keyDerivations() {
    QMutexLocker lock(&g_keyMutex);
    return g_derivations;
}

void forgetKeys() {
    {
        QMutexLocker lock(&g_keyMutex);
        g_keys.clear();
    }
    closeIdleConnections();
}

void preparaChiave(const QString& connect) { rawKeyFor(passwordFrom(connect)); }

void avviaCrittografia() { OPENSSL_init_crypto(OPENSSL_INIT_NO_LOAD_CONFIG, nullptr); }

void preparaCifratura() {
    avviaCrittografia();
    // Page encryption (AES-256-CBC) and page authentication (HMAC-SHA1) of SQLCipher: the first
    // fetch of each loads the providers and builds the algorithm tables; later fetches are cheap.
    EVP_CIPHER_free(EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr));
    EVP_MD_free(EVP_MD_fetch(nullptr, "SHA1", nullptr));
}

}  // namespace dao
