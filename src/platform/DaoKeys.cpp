// The archives' keys: the connect string's password stretched once per run and kept, and the
// cryptographic library started ahead of the first open.

#include "DaoInternal.h"

#include <openssl/evp.h>

#include <QHash>
#include <QMutex>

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

QByteArray pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int rounds, int length) {
    QByteArray out(length, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()), reinterpret_cast<const unsigned char*>(salt.constData()),
                          int(salt.size()), rounds, EVP_sha256(), length, reinterpret_cast<unsigned char*>(out.data())) != 1)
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

void preparaCifratura() {
    // Page encryption (AES-256-CBC) and page authentication (HMAC-SHA1) of SQLCipher: the first
    // fetch of each loads the providers and builds the algorithm tables; later fetches are cheap.
    EVP_CIPHER_free(EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr));
    EVP_MD_free(EVP_MD_fetch(nullptr, "SHA1", nullptr));
}

}  // namespace dao
