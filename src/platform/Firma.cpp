#include "Firma.h"

#include <QBuffer>
#include <QFileDevice>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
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

// `inizio` followed by what a file holds from `da` to its end, in one piece of memory without the
// file being copied into it, as Ed25519 needs the message (it signs the message itself, so the
// whole of it goes to the check at once): the file is mapped from the first page boundary at or
// after `da`, and what comes before that boundary (`inizio` and the file's bytes up to it) is
// copied into anonymous pages right below the mapping. Of a 500 MB update the process keeps no
// copy: the mapping's pages are the file's own in the system's cache, which the system may drop
// and read again. The file must not shrink while it is mapped (the download's own file, which
// nobody else writes).
class MessaggioMappato {
public:
    MessaggioMappato(const QByteArray& inizio, int fd, qint64 da) {
        struct stat s {};
        const long pagina = ::sysconf(_SC_PAGESIZE);
        if (pagina <= 0 || ::fstat(fd, &s) != 0 || !S_ISREG(s.st_mode) || da < 0 || da > s.st_size) return;
        const auto aPagine = [pagina](qint64 n) { return (n + pagina - 1) / pagina * pagina; };
        const qint64 fine = s.st_size;
        const qint64 confine = std::min(fine, aPagine(da));   // where the mapping starts
        const qint64 testa = inizio.size() + (confine - da);  // the bytes below it
        const qint64 sotto = aPagine(testa), mappati = aPagine(fine - confine);
        m_lunghezza = size_t(sotto + mappati);
        if (m_lunghezza == 0) {  // nothing at all: an empty message
            m_ok = true;
            return;
        }
        void* base = ::mmap(nullptr, m_lunghezza, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (base == MAP_FAILED) {
            m_lunghezza = 0;
            return;
        }
        m_base = static_cast<unsigned char*>(base);
        if (mappati > 0) {
            if (::mmap(m_base + sotto, size_t(mappati), PROT_READ, MAP_SHARED | MAP_FIXED, fd, off_t(confine)) ==
                MAP_FAILED)
                return;
            ::madvise(m_base + sotto, size_t(mappati), MADV_SEQUENTIAL);
        }
        unsigned char* inizioMessaggio = m_base + sotto - testa;
        std::memcpy(inizioMessaggio, inizio.constData(), size_t(inizio.size()));
        for (qint64 letti = 0; letti < confine - da;) {  // the file's bytes before the boundary
            const ssize_t n =
                ::pread(fd, inizioMessaggio + inizio.size() + letti, size_t(confine - da - letti), off_t(da + letti));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return;
            letti += n;
        }
        m_dati = inizioMessaggio;
        m_byte = size_t(testa + (fine - confine));
        m_ok = true;
    }
    ~MessaggioMappato() {
        if (m_base) ::munmap(m_base, m_lunghezza);
    }
    MessaggioMappato(const MessaggioMappato&) = delete;
    MessaggioMappato& operator=(const MessaggioMappato&) = delete;

    bool ok() const { return m_ok; }
    const unsigned char* dati() const { return m_dati; }
    size_t byte() const { return m_byte; }

private:
    static constexpr unsigned char kVuoto = 0;
    unsigned char* m_base = nullptr;
    size_t m_lunghezza = 0;
    const unsigned char* m_dati = &kVuoto;
    size_t m_byte = 0;
    bool m_ok = false;
};

// `inizio` and then `resto` from `da` to its end, against one reading of the signature.
bool verifica(EVP_PKEY* chiave, const QByteArray& inizio, QIODevice& resto, qint64 da, const QByteArray& firma) {
    std::unique_ptr<EVP_MD_CTX, LiberaContesto> ctx(EVP_MD_CTX_new());
    if (!ctx || !resto.seek(da)) return false;
    const auto* f = reinterpret_cast<const unsigned char*>(firma.constData());
    // Ed25519 signs the message itself, in one go; RSA and EC a SHA-256 digest of it, fed in pieces.
    if (EVP_PKEY_get_id(chiave) == EVP_PKEY_ED25519) {
        const auto verificaTutto = [&](const unsigned char* dati, size_t byte) {
            return EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, chiave) == 1 &&
                   EVP_DigestVerify(ctx.get(), f, size_t(firma.size()), dati, byte) == 1;
        };
        // A file (the download's) is mapped, not read; anything else is read whole.
        auto* file = qobject_cast<QFileDevice*>(&resto);
        if (file && file->handle() >= 0) {
            if (!file->flush()) return false;
            const MessaggioMappato messaggio(inizio, file->handle(), da);
            return messaggio.ok() && verificaTutto(messaggio.dati(), messaggio.byte());
        }
        const QByteArray tutto = inizio + resto.readAll();
        return verificaTutto(reinterpret_cast<const unsigned char*>(tutto.constData()), size_t(tutto.size()));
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
