/*
 * Reads numbers from rating-table recordsets whose column names are numbers, interpolates along a
 * row and builds the sound-pressure correction for a listening distance. Every field value goes
 * through one converter, so Null, non-numeric text and booleans read the same way everywhere. The
 * distance routines seek the reverberation row, interpolate its distance columns from field 1 on
 * and subtract the surface term.
 */
#include "Tabelle.h"

#include <cmath>

namespace famiglia {

double numeroNome(const QString& nome, bool* ok)
{
    QString t = nome.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool letto = false;
    const double v = t.toDouble(&letto);
    if (ok) *ok = letto;
    return letto ? v : 0.0;
}

namespace {

float numeroValore(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return 0.0f;
    if (v.typeId() == QMetaType::QString) {
        bool ok = false;
        const double d = numeroNome(v.toString(), &ok);
        return ok ? static_cast<float>(d) : 0.0f;
    }
    // A true boolean reads as -1, a false one as 0.
    if (v.typeId() == QMetaType::Bool) return v.toBool() ? -1.0f : 0.0f;
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? static_cast<float>(d) : 0.0f;
}

}  // namespace

float numeroCampo(const dao::Recordset& rs, int posizione)
{
    return numeroValore(rs.value(posizione));
}

float numeroCampo(const dao::Recordset& rs, const QString& nome)
{
    return numeroValore(rs.value(nome));
}

float getValoreColonna(const dao::Recordset& rs, int posizione)
{
    return numeroCampo(rs, posizione);
}

float interpolaRiga(const dao::Recordset& rs, float x, int inizio)
{
    const int n = rs.fieldCount();
    // No current row, or a start outside the fields, gives 0.
    if (inizio < 0 || inizio >= n || !rs.hasCurrent()) return 0.0f;
    float x0 = static_cast<float>(numeroNome(rs.fieldName(inizio)));
    const float xn = static_cast<float>(numeroNome(rs.fieldName(n - 1)));
    // The names are taken as ascending, so only the first and last are compared with x here.
    if (x0 > x || xn < x) return 0.0f;
    float y0 = numeroCampo(rs, inizio);
    for (int i = inizio + 1; i < n; ++i) {
        const float x1 = static_cast<float>(numeroNome(rs.fieldName(i)));
        const float y1 = numeroCampo(rs, i);
        // E.g. columns 20 and 30 holding 1.0 and 2.0, at x 25: (1·5 + 2·5) / 10 = 1.5.
        if (x0 <= x && x <= x1) {
            if (x1 == x0) return y1;  // two columns of one name: no bracket to spread over
            return (y0 * (x1 - x) + y1 * (x - x0)) / (x1 - x0);
        }
        x0 = x1;
        y0 = y1;
    }
    // Reached when only one field lies from inizio on, even when x equals its name.
    return 0.0f;
}

float log10(float x)
{
    return static_cast<float>(std::log(static_cast<double>(x)) / std::log(10.0));
}

Ingombri ingombriModello(const dao::Recordset& modello)
{
    Ingombri m;
    m.A = numeroCampo(modello, QStringLiteral("A"));
    m.C = numeroCampo(modello, QStringLiteral("C"));
    m.D = numeroCampo(modello, QStringLiteral("D"));
    m.E = numeroCampo(modello, QStringLiteral("E"));
    return m;
}

double superficieMisura(const Ingombri& m, float distanza, bool orizzontale)
{
    // The dimensions are turned from mm into m, so the area comes out in m².
    const double L = m.A / 1000.0;
    double W, H;
    if (m.C == 0.0f) {
        W = m.D / 1000.0;
        H = m.E / 1000.0;
    } else if (orizzontale) {
        W = m.C / 1000.0;
        H = m.E / 1000.0;
    } else {
        // Vertical air flow: the unit lies on its legs, the air face upwards.
        W = m.E / 1000.0;
        H = (m.C + 800.0) / 1000.0;
    }
    const double d = distanza;
    // E.g. L, W, H of 1 m and d = 1 m: 3·3 + 2·3·2 + 2·3·2 = 33 m².
    return (L + 2 * d) * (W + 2 * d) + 2 * (W + 2 * d) * (H + d) + 2 * (L + 2 * d) * (H + d);
}

float termineDistanza(dao::Recordset& distanze, int riverbero, float distanza)
{
    // The primary key index is set only when the recordset has none, so an index the caller set is
    // kept.
    if (distanze.index().isEmpty()) distanze.setIndex(QStringLiteral("PrimaryKey"));
    distanze.seek(QStringLiteral("="), riverbero);
    // The fallback runs only for a nonzero key, so a missing key 0 ends with no match.
    if (distanze.noMatch() && riverbero != 0) distanze.seek(QStringLiteral("="), 0);
    // Interpolation starts at field 1, field 0 being the key.
    return distanze.noMatch() ? 0.0f : interpolaRiga(distanze, distanza, 1);
}

float correzioneSonora(float termine, const Ingombri& modello, float distanza, bool orizzontale)
{
    const double s = superficieMisura(modello, distanza, orizzontale);
    if (s <= 0.0) return termine;  // a model without dimensions: no surface term
    // E.g. a term of 0 and a 33 m² surface give about −15.2 dB.
    return termine - 10.0f * log10(static_cast<float>(s));
}

float getCorrezioneSonora(dao::Recordset& distanze, const Ingombri& modello, int riverbero, float distanza,
                          bool orizzontale)
{
    return correzioneSonora(termineDistanza(distanze, riverbero, distanza), modello, distanza, orizzontale);
}

float getCorrezioneSonora(dao::Recordset& distanze, const dao::Recordset& modello, int riverbero, float distanza,
                          bool orizzontale)
{
    return getCorrezioneSonora(distanze, ingombriModello(modello), riverbero, distanza, orizzontale);
}

bool limitiDistanza(const dao::Recordset& distanze, float* minima, float* massima)
{
    const int n = distanze.fieldCount();
    if (n < 2) return false;
    // Field 0 is the key, so the distances start at field 1.
    if (minima) *minima = static_cast<float>(numeroNome(distanze.fieldName(1)));
    if (massima) *massima = static_cast<float>(numeroNome(distanze.fieldName(n - 1)));
    return true;
}

}  // namespace famiglia
