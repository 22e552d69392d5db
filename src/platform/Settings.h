#pragma once
// The program's settings file "selezione.ini" beside the executable: values that must not live in
// the code (the archives' password, the update and web addresses, the access-code hashes). One
// table holds every key with its default; a missing file or key reads as the default.

#include <QString>
#include <QVariant>

namespace platform {

class Settings {
public:
    /** Reads `file`; a file that does not exist, or that cannot be read, gives the defaults (stato()
     *  tells which). */
    explicit Settings(const QString& file = {});

    /** What reading the file found. */
    enum class Stato {
        Letto,        // read
        Mancante,     // no such file
        NonLeggibile, // there, but it cannot be read (a folder, no permission)
        Vuoto,        // no key at all: zero length, or only blanks and comments
        Danneggiato,  // not a settings file: binary content, or lines the reader refuses
    };
    Stato stato() const { return m_stato; }

    QString file() const { return m_file; }
    QVariant value(const QString& key) const;
    QString text(const QString& key) const { return value(key).toString(); }
    /** Stores a value and writes the file at once. Returns false when it cannot be written. */
    bool setValue(const QString& key, const QVariant& v);

    // Known keys.
    static constexpr const char* DatabasePassword = "Archivi/Password";
    static constexpr const char* UpdateUrl = "Aggiornamento/Indirizzo";
    static constexpr const char* WebSite = "Aggiornamento/SitoWeb";
    /** The maker's public key that signs the update (base64 SubjectPublicKeyInfo, see Firma.h). */
    static constexpr const char* UpdateKey = "Aggiornamento/ChiavePubblica";

    /** The file name of the settings beside the program. */
    static QString fileName() { return QStringLiteral("selezione.ini"); }

private:
    QString m_file;
    QVariantMap m_values;
    Stato m_stato = Stato::Mancante;
};

}  // namespace platform
