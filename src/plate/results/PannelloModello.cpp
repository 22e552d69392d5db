#include "PannelloModello.h"

#include <cmath>

#include "platform/Dao.h"
#include "shell/Formato.h"

namespace plate {

namespace {

// The text a box shows for a stored value: Null empty, numbers in the regional notation.
QString testo(const QVariant& v) { return shell::testoValore(v); }

// The number of a text as the box reads it back (regional settings), 0 when it is none.
double numero(const QString& t) {
    double d = 0;
    return shell::leggiNumero(t, &d) ? d : 0.0;
}

double numero(const QVariant& v) {
    double d = 0;
    return shell::valoreNumerico(v, &d) ? d : 0.0;
}

}  // namespace

CrescitaPiastra crescitaPerPiastra(const QString& modello) {
    if (modello == QLatin1String("P7")) return {2.48, 0.2};
    if (modello == QLatin1String("P15")) return {2.48, 0.44};
    return {2.9, 0.86};
}

RigaModello RigaModello::da(const dao::Recordset& rs) {
    RigaModello r;
    r.A = rs.value(QStringLiteral("A"));
    r.B = rs.value(QStringLiteral("B"));
    r.C = rs.value(QStringLiteral("C"));
    r.D = rs.value(QStringLiteral("D"));
    r.E = rs.value(QStringLiteral("E"));
    r.F = rs.value(QStringLiteral("F"));
    r.Peso = rs.value(QStringLiteral("Peso"));
    r.VCondotto = rs.value(QStringLiteral("VCondotto"));
    r.STDSald = rs.value(QStringLiteral("STDSald"));
    r.STDEVs = rs.value(QStringLiteral("STDEVs"));
    r.STDFil = rs.value(QStringLiteral("STDFil"));
    return r;
}

TestiPannello calcolaPannello(const ConfigurazionePiastre& c, const QString& modello, const RigaModello& riga,
                              int piastre) {
    TestiPannello t;
    if (c.scriveABDEF) {
        t[casella::A] = testo(riga.A);
        t[casella::B] = testo(riga.B);
        t[casella::D] = testo(riga.D);
        t[casella::E] = testo(riga.E);
        t[casella::F] = testo(riga.F);
    }
    // Pack length and weight: the stored value as the box shows it, grown by the plate count.
    const CrescitaPiastra g = crescitaPerPiastra(modello);
    const double n = piastre;
    t[casella::C] = shell::formatta(numero(testo(riga.C)) + n * g.pacco, QStringLiteral("0"));
    t[casella::Peso] = shell::formatta(numero(testo(riga.Peso)) + n * g.peso, QStringLiteral("0"));
    // Channel volumes, dm³: n - 1 channels, side 2 one more than side 1.
    const double vCanale = numero(riga.VCondotto);
    t[casella::V1] = shell::testoNumero((n / 2.0 - 1.0) * vCanale, 15);
    t[casella::V2] = shell::testoNumero((n / 2.0) * vCanale, 15);
    t[casella::STDSald] = testo(riga.STDSald);
    t[casella::STDEVs] = testo(riga.STDEVs);
    t[casella::STDFil] = testo(riga.STDFil);
    if (c.haDimensioniEstese) {
        t[casella::L] = QStringLiteral(" ");
        t[casella::H] = QStringLiteral(" ");
    }
    return t;
}

int piastreDaTesto(const QString& testo) {
    double d = 0;
    if (!shell::leggiNumero(testo, &d)) return 0;
    if (!(std::fabs(d) < 32768.0)) return 0;
    try {
        return shell::interoArrotondato(d);
    } catch (...) {
        return 0;
    }
}

}  // namespace plate
