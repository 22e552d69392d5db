#pragma once
// The access codes of the two hidden-feature forms are kept in the settings as salted PBKDF2
// hashes, never in clear: "pbkdf2-sha256$<iterations>$<salt, base64>$<key, base64>".

#include <QByteArray>
#include <QString>

namespace shell {

/** Settings keys of the two codes (section [Accesso] of selezione.ini). */
inline constexpr const char* kCodiceWord = "Accesso/Word";
inline constexpr const char* kCodiceDatiVelocita = "Accesso/DatiVelocita";

/** The settings entry for `code` with the given salt (16 random bytes when empty). */
QString hashCodiceAccesso(const QString& code, QByteArray salt = {}, int iterations = 60000);

/** True when `typed` is exactly (letter case included) the code that `stored` holds; false for
 *  an empty or malformed entry. */
bool verificaCodiceAccesso(const QString& stored, const QString& typed);

}  // namespace shell
