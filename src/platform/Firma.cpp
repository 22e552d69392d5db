#include "Firma.h"

#include <QBuffer>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <cctype>
#include <memory>

namespace platform {

namespace {

struct LiberaChiave {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct LiberaContesto {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};
using Chiave = std::unique_ptr<EVP_PKEY, LiberaChiave>;

Chiave leggiChiave(const QByteArray& testo) {
    const QByteArray t = testo.trimmed();
    if (t.isEmpty()) return {};
    if (t.startsWith("-----BEGIN")) {
        std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(t.constData(), int(t.size())), &BIO_free);
        return Chiave(bio ? PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr) : nullptr);
    }
    const auto der = QByteArray::fromBase64Encoding(t, QByteArray::AbortOnBase64DecodingErrors);
    if (!der || der.decoded.isEmpty()) return {};
    const auto* p = reinterpret_cast<const unsigned char*>(der.decoded.constData());
    return Chiave(d2i_PUBKEY(nullptr, &p, long(der.decoded.size())));
}

// `inizio` and then `resto` from `da` to its end, against one reading of the signature.
bool verifica(EVP_PKEY* chiave, const QByteArray& inizio, QIODevice& resto, qint64 da, const QByteArray& firma) {
    std::unique_ptr<EVP_MD_CTX, LiberaContesto> ctx(EVP_MD_CTX_new());
    if (!ctx || !resto.seek(da)) return false;
    const auto* f = reinterpret_cast<const unsigned char*>(firma.constData());
    // Ed25519 signs the message itself, in one go; RSA and EC a SHA-256 digest of it, fed in pieces.
    if (EVP_PKEY_get_id(chiave) == EVP_PKEY_ED25519) {
        const QByteArray tutto = inizio + resto.readAll();
        return EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, chiave) == 1 &&
               EVP_DigestVerify(ctx.get(), f, size_t(firma.size()),
                                reinterpret_cast<const unsigned char*>(tutto.constData()), size_t(tutto.size())) == 1;
    }
    if (EVP_DigestVerifyInit(ctx.get(), nullptr, EVP_sha256(), nullptr, chiave) != 1 ||
        EVP_DigestVerifyUpdate(ctx.get(), inizio.constData(), size_t(inizio.size())) != 1)
        return false;
    QByteArray pezzo(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 n = resto.read(pezzo.data(), pezzo.size());
        if (n < 0) return false;
        if (n == 0) break;
        if (EVP_DigestVerifyUpdate(ctx.get(), pezzo.constData(), size_t(n)) != 1) return false;
    }
    return EVP_DigestVerifyFinal(ctx.get(), f, size_t(firma.size())) == 1;
}

}  // namespace

bool firmaValida(const QByteArray& dati, const QByteArray& firma, const QByteArray& chiavePubblica) {
    QBuffer resto;
    resto.setData(dati);
    return resto.open(QIODevice::ReadOnly) && firmaValida(QByteArray(), resto, firma, chiavePubblica);
}

bool firmaValida(const QByteArray& inizio, QIODevice& resto, const QByteArray& firma,
                 const QByteArray& chiavePubblica) {
    const Chiave chiave = leggiChiave(chiavePubblica);
    if (!chiave || firma.isEmpty()) return false;
    const qint64 da = resto.pos();
    if (verifica(chiave.get(), inizio, resto, da, firma)) return true;
    // The same signature published as base64 text, on one line or broken over several (as
    // "openssl base64" writes it).
    QByteArray testo;
    for (const char c : firma)
        if (!std::isspace(static_cast<unsigned char>(c))) testo += c;
    const auto decodificata = QByteArray::fromBase64Encoding(testo, QByteArray::AbortOnBase64DecodingErrors);
    return decodificata && !decodificata.decoded.isEmpty() &&
           verifica(chiave.get(), inizio, resto, da, decodificata.decoded);
}

}  // namespace platform
