#pragma once
// The program's settings file "selezione.ini" beside the executable: values that must not live in
// the code (the archives' password, the update and web addresses, the access-code hashes). One
// table holds every key with its default; a missing file or key reads as the default.

#include <QString>
#include <QVariant>

namespace platform {

class Settings {
public:
    /** Reads `file`; a file that does not exist gives the defaults. */
    explicit Settings(const QString& file = {});

    QString file() const { return m_file; }
    QVariant value(const QString& key) const;
    QString text(const QString& key) const { return value(key).toString(); }
    /** Stores a value and writes the file at once. Returns false when it cannot be written. */
    bool setValue(const QString& key, const QVariant& v);

    // Known keys.
    static constexpr const char* DatabasePassword = "Archivi/Password";
    static constexpr const char* UpdateUrl = "Aggiornamento/Indirizzo";
    static constexpr const char* WebSite = "Aggiornamento/SitoWeb";

    /** The file name of the settings beside the program. */
    static QString fileName() { return QStringLiteral("selezione.ini"); }

private:
    QString m_file;
    QVariantMap m_values;
};

}  // namespace platform
