/*
 * Turns an access code into a settings entry and checks a typed code against one.
 * hashCodiceAccesso derives a 32-byte key from the code with dao::pbkdf2Sha256, then joins the
 * schema name, the iteration count, the base64 salt and the base64 key with '$'.
 * verificaCodiceAccesso splits that entry and rejects anything out of shape. It then derives again
 * with the stored salt and count, and compares the two keys with sameBytes.
 */
#include "CodiciAccesso.h"

#include "platform/Dao.h"

#include <QRandomGenerator>
#include <QStringList>

namespace shell {

namespace {
constexpr int kKeyLength = 32;
const QLatin1String kSchema("pbkdf2-sha256");

QByteArray derive(const QString& code, const QByteArray& salt, int iterations) {
    return dao::pbkdf2Sha256(code.toUtf8(), salt, iterations, kKeyLength);
}

// Compares without stopping at the first difference, so the time taken tells nothing.
bool sameBytes(const QByteArray& a, const QByteArray& b) {
    // Only a length difference returns early; verificaCodiceAccesso has already required the
    // stored key to be kKeyLength bytes.
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    // Every XOR is ORed in, so diff stays non-zero once any byte pair differs, whatever its
    // position.
    for (qsizetype i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}
}  // namespace

QString hashCodiceAccesso(const QString& code, QByteArray salt, int iterations) {
    // A salt passed in is used as it is, so the same code, salt and count always give the same
    // entry.
    if (salt.isEmpty()) {
        salt.resize(16);
        QRandomGenerator::system()->generate(salt.begin(), salt.end());
    }
    // With the defaults the entry reads "pbkdf2-sha256$60000$" plus 24 base64 characters of salt,
    // '$', and 44 of key. Base64 never contains '$', so the entry splits into exactly four parts.
    return QStringList{kSchema, QString::number(iterations), QString::fromLatin1(salt.toBase64()),
                       QString::fromLatin1(derive(code, salt, iterations).toBase64())}
        .join(QLatin1Char('$'));
}

bool verificaCodiceAccesso(const QString& stored, const QString& typed) {
    const QStringList parts = stored.trimmed().split(QLatin1Char('$'));
    if (parts.size() != 4 || parts[0] != kSchema) return false;
    bool ok = false;
    const int iterations = parts[1].toInt(&ok);
    // Bounds keep a damaged entry from stalling the form for minutes.
    if (!ok || iterations < 1000 || iterations > 5000000) return false;
    const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
    const QByteArray key = QByteArray::fromBase64(parts[3].toLatin1());
    if (salt.isEmpty() || key.size() != kKeyLength) return false;
    return sameBytes(derive(typed, salt, iterations), key);
}

}  // namespace shell
