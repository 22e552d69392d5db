// The archives' keys: the connect string's password stretched once per run and kept, and the
// cryptographic library started ahead of the first open.

// The stretching keeps the two keyed hash states of HMAC-SHA256 and runs each round as two
// compressions of one ready-padded block from them; the library's own PBKDF2 copies the states
// through its provider objects, allocating each time, and pads and finishes each hash anew: with it
// the key took 6 ms of processor time instead of 2 and the start-up 3 ms more, what its earlier
// lookup spared the encryption's algorithms included.
#define OPENSSL_SUPPRESS_DEPRECATED

#include "DaoInternal.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <QHash>
#include <QMutex>

#include <algorithm>
#include <cstring>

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

// HMAC-SHA256 with one key: the hash states after the inner and the outer padded key, made once.
class HmacSha256 {
public:
    explicit HmacSha256(const QByteArray& chiave) {
        unsigned char blocco[SHA256_CBLOCK] = {};
        if (chiave.size() > SHA256_CBLOCK)
            SHA256(reinterpret_cast<const unsigned char*>(chiave.constData()), size_t(chiave.size()), blocco);
        else
            std::memcpy(blocco, chiave.constData(), size_t(chiave.size()));
        unsigned char pad[SHA256_CBLOCK];
        for (int i = 0; i < SHA256_CBLOCK; ++i) pad[i] = blocco[i] ^ 0x36;
        SHA256_Init(&m_interno);
        SHA256_Update(&m_interno, pad, sizeof pad);
        for (int i = 0; i < SHA256_CBLOCK; ++i) pad[i] = blocco[i] ^ 0x5c;
        SHA256_Init(&m_esterno);
        SHA256_Update(&m_esterno, pad, sizeof pad);
        OPENSSL_cleanse(blocco, sizeof blocco);
        OPENSSL_cleanse(pad, sizeof pad);
    }
    ~HmacSha256() {
        OPENSSL_cleanse(&m_interno, sizeof m_interno);
        OPENSSL_cleanse(&m_esterno, sizeof m_esterno);
    }
    HmacSha256(const HmacSha256&) = delete;
    HmacSha256& operator=(const HmacSha256&) = delete;

    // The code of `dati` into `codice` (which may be `dati` itself).
    void codice(const unsigned char* dati, size_t n, unsigned char codice[SHA256_DIGEST_LENGTH]) const {
        SHA256_CTX c = m_interno;
        SHA256_Update(&c, dati, n);
        SHA256_Final(codice, &c);
        c = m_esterno;
        SHA256_Update(&c, codice, SHA256_DIGEST_LENGTH);
        SHA256_Final(codice, &c);
        OPENSSL_cleanse(&c, sizeof c);
    }

    // The code of a digest, in place: a digest after a padded key fills exactly one block with
    // its padding, so each of the two hashes is one compression of that block.
    class CodiceDiCodice {
    public:
        explicit CodiceDiCodice(const HmacSha256& h) : m_h(h) {
            // The padding: the end bit, then the length in bits of the key block and the digest.
            m_blocco[SHA256_DIGEST_LENGTH] = 0x80;
            const quint64 bit = (SHA256_CBLOCK + SHA256_DIGEST_LENGTH) * 8;
            for (int i = 0; i < 8; ++i) m_blocco[SHA256_CBLOCK - 1 - i] = static_cast<unsigned char>(bit >> (8 * i));
        }
        ~CodiceDiCodice() {
            OPENSSL_cleanse(m_blocco, sizeof m_blocco);
            OPENSSL_cleanse(&m_c, sizeof m_c);
        }
        CodiceDiCodice(const CodiceDiCodice&) = delete;
        CodiceDiCodice& operator=(const CodiceDiCodice&) = delete;

        void operator()(unsigned char codice[SHA256_DIGEST_LENGTH]) {
            std::memcpy(m_blocco, codice, SHA256_DIGEST_LENGTH);
            comprimi(m_h.m_interno);
            comprimi(m_h.m_esterno);
            std::memcpy(codice, m_blocco, SHA256_DIGEST_LENGTH);
        }

    private:
        // The block hashed on from `stato`; its digest replaces the block's first bytes.
        void comprimi(const SHA256_CTX& stato) {
            std::memcpy(m_c.h, stato.h, sizeof m_c.h);
            SHA256_Transform(&m_c, m_blocco);
            for (int i = 0; i < 8; ++i)
                for (int k = 0; k < 4; ++k) m_blocco[4 * i + k] = static_cast<unsigned char>(m_c.h[i] >> (24 - 8 * k));
        }
        const HmacSha256& m_h;
        SHA256_CTX m_c{};
        unsigned char m_blocco[SHA256_CBLOCK] = {};
    };

private:
    SHA256_CTX m_interno;
    SHA256_CTX m_esterno;
};

}  // namespace

QByteArray pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int rounds, int length) {
    if (rounds < 1 || length < 1) throw DaoError(-1, QStringLiteral("key derivation failed"));
    const HmacSha256 hmac(password);
    QByteArray out(length, Qt::Uninitialized);
    QByteArray primo = salt + QByteArray(4, '\0');  // the salt and the block's number, big-endian
    HmacSha256::CodiceDiCodice codiceDiCodice(hmac);
    unsigned char u[SHA256_DIGEST_LENGTH];
    unsigned char t[SHA256_DIGEST_LENGTH];
    for (quint32 blocco = 1, fatti = 0; fatti < quint32(length); ++blocco) {
        for (int i = 0; i < 4; ++i) primo[primo.size() - 4 + i] = char((blocco >> (24 - 8 * i)) & 0xff);
        hmac.codice(reinterpret_cast<const unsigned char*>(primo.constData()), size_t(primo.size()), u);
        std::memcpy(t, u, sizeof t);
        for (int r = 1; r < rounds; ++r) {
            codiceDiCodice(u);
            for (size_t i = 0; i < sizeof t; ++i) t[i] ^= u[i];
        }
        const quint32 n = std::min<quint32>(sizeof t, quint32(length) - fatti);
        std::memcpy(out.data() + fatti, t, n);
        fatti += n;
    }
    OPENSSL_cleanse(u, sizeof u);
    OPENSSL_cleanse(t, sizeof t);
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
