#include "Settings.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QSettings>

namespace platform {

namespace {
struct Default {
    const char* key;
    const char* value;
};
// Defaults for keys the file does not carry. The password has none: a program without its
// settings file cannot open its archives and says so.
constexpr Default kDefaults[] = {
    {Settings::DatabasePassword, ""},
    {Settings::UpdateUrl, ""},
    {Settings::WebSite, ""},
    {Settings::UpdateKey, ""},
};
}  // namespace

Settings::Settings(const QString& file) : m_file(file) {
    for (const auto& d : kDefaults) m_values.insert(QLatin1String(d.key), QString::fromUtf8(d.value));
    if (file.isEmpty() || !QFileInfo::exists(file)) return;
    QFile f(file);
    if (!QFileInfo(file).isFile() || !f.open(QIODevice::ReadOnly)) {
        m_stato = Stato::NonLeggibile;
        return;
    }
    const QByteArray testo = f.readAll();
    f.close();
    // Written by hand in a text editor: NUL bytes or text that is not UTF-8 mean it was overwritten
    // by something else (a copy gone wrong, another program's file).
    QStringDecoder utf8(QStringDecoder::Utf8);
    (void)QString(utf8(testo));
    if (testo.contains('\0') || utf8.hasError()) {
        m_stato = Stato::Danneggiato;
        return;
    }
    QSettings s(file, QSettings::IniFormat);
    if (s.status() != QSettings::NoError) {
        m_stato = s.status() == QSettings::AccessError ? Stato::NonLeggibile : Stato::Danneggiato;
        return;
    }
    const QStringList chiavi = s.allKeys();
    m_stato = chiavi.isEmpty() ? Stato::Vuoto : Stato::Letto;
    for (const QString& k : chiavi) m_values.insert(k, s.value(k));
}

QVariant Settings::value(const QString& key) const { return m_values.value(key); }

bool Settings::setValue(const QString& key, const QVariant& v) {
    m_values.insert(key, v);
    if (m_file.isEmpty()) return false;
    QSettings s(m_file, QSettings::IniFormat);
    s.setValue(key, v);
    s.sync();
    return s.status() == QSettings::NoError;
}

}  // namespace platform
