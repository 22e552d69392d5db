#include "Firma.h"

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

bool verifica(EVP_PKEY* chiave, const QByteArray& dati, const QByteArray& firma) {
    std::unique_ptr<EVP_MD_CTX, LiberaContesto> ctx(EVP_MD_CTX_new());
    if (!ctx) return false;
    // Ed25519 signs the message itself; RSA and EC a SHA-256 digest of it.
    const EVP_MD* md = EVP_PKEY_get_id(chiave) == EVP_PKEY_ED25519 ? nullptr : EVP_sha256();
    if (EVP_DigestVerifyInit(ctx.get(), nullptr, md, nullptr, chiave) != 1) return false;
    return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(firma.constData()), size_t(firma.size()),
                            reinterpret_cast<const unsigned char*>(dati.constData()), size_t(dati.size())) == 1;
}

}  // namespace

bool firmaValida(const QByteArray& dati, const QByteArray& firma, const QByteArray& chiavePubblica) {
    const Chiave chiave = leggiChiave(chiavePubblica);
    if (!chiave || firma.isEmpty()) return false;
    if (verifica(chiave.get(), dati, firma)) return true;
    // The same signature published as base64 text, on one line or broken over several (as
    // "openssl base64" writes it).
    QByteArray testo;
    for (const char c : firma)
        if (!std::isspace(static_cast<unsigned char>(c))) testo += c;
    const auto decodificata = QByteArray::fromBase64Encoding(testo, QByteArray::AbortOnBase64DecodingErrors);
    return decodificata && !decodificata.decoded.isEmpty() && verifica(chiave.get(), dati, decodificata.decoded);
}

}  // namespace platform
