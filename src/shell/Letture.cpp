/*
 * Turns record columns and typed texts into singles or text with fixed defaults, so that empty
 * values give 0 or "" instead of stopping a calculation. Also rounds prices on single precision by
 * the settings record, tests a file by opening it and reading errno, and maps a key code.
 */
#include "Letture.h"

#include "Impostazioni.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cmath>
#include <limits>

#include "Formato.h"
#include "platform/Paths.h"

namespace shell {

int codiceTipo(dao::FieldType t) {
    using dao::FieldType;
    switch (t) {
        case FieldType::Boolean:
            return 1;
        case FieldType::Byte:
            return 2;
        case FieldType::Integer:
            return 3;
        case FieldType::Long:
            return 4;
        case FieldType::Currency:
            return 5;
        case FieldType::Single:
            return 6;
        case FieldType::Double:
            return 7;
        case FieldType::Date:
            return 8;
        case FieldType::Text:
            return 10;
        case FieldType::Binary:
            return 11;
        case FieldType::Memo:
            return 12;
    }
    // A type outside the listed cases falls back to the text code 10.
    return 10;
}

namespace {

bool vuoto(const QVariant& v) {
    // An invalid value, a Null and an empty string all count as empty.
    return !v.isValid() || v.isNull() || (v.metaType().id() == QMetaType::QString && v.toString().isEmpty());
}

// A number that a single holds, or an overflow error as the single conversion gives it.
float comeSingolo(double d) {
    // Beyond the single range this throws instead of turning into infinity: 1e39 is an overflow.
    if (std::fabs(d) > double(std::numeric_limits<float>::max()))
        throw dao::DaoError(dao::ErrOverflow, QStringLiteral("Overflow: %1").arg(d));
    return float(d);
}

}  // namespace

QString getCampoTesto(const dao::Recordset& rs, const QString& campo) {
    const QVariant v = rs.value(campo);
    return vuoto(v) ? QString() : testoValore(v);
}

float getCampoNumero(const dao::Recordset& rs, const QString& campo) {
    const QVariant v = rs.value(campo);
    if (vuoto(v)) return 0;
    double d = 0;
    // A text that is not a number gives 0, not an error.
    if (!valoreNumerico(v, &d)) return 0;
    return comeSingolo(d);
}

QString getfield(const dao::Recordset& rs, const QString& campo) {
    const QVariant v = rs.value(campo);
    const int tipo = codiceTipo(rs.fieldType(campo));
    // Codes below 8 are the numeric class and give "0"; dates and texts give "".
    if (!v.isValid() || v.isNull()) return tipo < 8 ? QStringLiteral("0") : QString();
    if (tipo == 1) return v.toBool() ? QStringLiteral("-1") : QStringLiteral("0");
    return testoValore(v);
}

float valoreDecimale(QString& testo) {
    const QString regionale = localeRegionale().decimalPoint();
    const QLatin1Char virgola(','), punto('.');
    // Texts of the catalogues carry either separator: put the regional one in its place.
    double d = 0;
    // When the regional decimal sign is not a comma, only the first comma becomes a point: under
    // English settings "2,5" reads as 2.5.
    if (regionale != QStringLiteral(",")) {
        const int i = testo.indexOf(virgola);
        if (i >= 0) testo[i] = punto;
    }
    if (leggiNumeroRegionale(testo, &d)) return comeSingolo(d);
    // The other separator then takes the regional one's place, once: under Italian settings "39.6"
    // fails the first reading and becomes "39,6". The caller's text keeps every change.
    const int i = testo.indexOf(regionale == QStringLiteral(",") ? punto : virgola);
    if (i >= 0) testo.replace(i, 1, regionale);
    if (leggiNumeroRegionale(testo, &d)) return comeSingolo(d);
    throw dao::DaoError(dao::ErrTypeMismatch, QStringLiteral("Type mismatch: '%1' is not a number").arg(testo));
}

QString formattaPrezzo(float& prezzo, int arrotondamento, const QString& formato) {
    const double potenza = std::pow(10.0, arrotondamento);
    // Divides, rounds and multiplies back on single precision: 1234.5 with a rule of 1 gives
    // 123.45, then 123, then 1230.
    prezzo = float(double(prezzo) / potenza);
    const qint32 intero = lungoArrotondato(double(prezzo));
    prezzo = float(double(intero) * potenza);
    return formatta(double(prezzo), formato);
}

QString formattaPrezzo(const platform::AppContext& ctx, float& prezzo) {
    // The check comes before *ctx.rsDefault is used.
    if (!ctx.rsDefault) throw dao::DaoError(dao::ErrNotOpen, QStringLiteral("The settings record is not open."));
    const Impostazioni impostazioni(*ctx.rsDefault);
    const int a = impostazioni.arrotondamento();
    return formattaPrezzo(prezzo, a, impostazioni.formatoPrezzo());
}

bool esisteFile(const QString& percorso) {
    if (percorso.isEmpty()) return false;
    const QFileInfo fi(percorso);
    const QString risolto =
        platform::resolvePath(fi.isAbsolute() ? QStringLiteral("/") : QDir::currentPath(), percorso);
    // O_NONBLOCK keeps the open of a FIFO or a device that is not ready from waiting.
    const int fd = ::open(QFile::encodeName(risolto).constData(), O_RDONLY | O_NONBLOCK);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    // Missing file, missing folder, device not ready: no file. Anything else (no permission,
    // locked) means the file is there.
    switch (errno) {
        case ENOENT:
        case ENOTDIR:
        case ENXIO:
        case ENODEV:
        case ENAMETOOLONG:
        case ELOOP:
            return false;
        default:
            return true;
    }
}

int filtroPunto(int codiceTasto) { return codiceTasto == 46 ? 44 : codiceTasto; }

}  // namespace shell
