#include "Settings.h"

#include <QFileInfo>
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
};
}  // namespace

Settings::Settings(const QString& file) : m_file(file) {
    for (const auto& d : kDefaults) m_values.insert(QLatin1String(d.key), QString::fromUtf8(d.value));
    if (file.isEmpty() || !QFileInfo::exists(file)) return;
    QSettings s(file, QSettings::IniFormat);
    for (const QString& k : s.allKeys()) m_values.insert(k, s.value(k));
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
