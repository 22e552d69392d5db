#pragma once
// What the condenser and desuperheater ratings of the archive share and nobody else reads: the
// catalogue row with the condenser columns, the water's properties and the fluid tables of a
// run, the price list, the water film in the tubes, and a number cut as the grid shows it.

#include "CondensatoriFT.h"
#include "ModelloCatalogo.h"

#include "platform/AppContext.h"
#include "properties/Interpolazioni.h"
#include "shell/Formato.h"
#include "shell/Letture.h"

#include <cmath>
#include <optional>

namespace shelltube::condensatori {

// A number cut to the decimals of its display pattern and read back, as the grid shows it.
inline float comeMostrato(float v, const char* pattern) {
    double d = 0;
    shell::leggiNumero(shell::formatta(double(v), QLatin1String(pattern)), &d);
    return float(d);
}

// The catalogue values of one model that the condenser rating reads.
struct ModelloCond : ModelloCatalogo {
    float Kd2 = 0, Kd4 = 0;
    float KR = 1;
};

inline bool leggiModello(CondensatoriFT& ft, const QString& serie, const QString& modello, const QString& refrigerante,
                         ModelloCond* m) {
    if (!leggiModelloCatalogo(ft, serie, modello, m)) return false;
    dao::Recordset& rs = ft.rsCondensatori();
    auto n = [&](const char* c) { return shell::getCampoNumero(rs, QLatin1String(c)); };
    m->Kd2 = n("KCorrdpw2");
    m->Kd4 = n("KCorrdpw4");
    // Compared exactly, letter case included: another spelling rates with 1.
    if (refrigerante == QLatin1String("R407C"))
        m->KR = n("KR407C");
    else if (refrigerante == QLatin1String("R134a"))
        m->KR = n("KR134A");
    else if (refrigerante == QLatin1String("R410A"))
        m->KR = n("KR410A");
    else if (refrigerante == QLatin1String("R22"))
        m->KR = n("KR22");
    else if (refrigerante == QLatin1String("R404A"))
        m->KR = n("KR404a");
    else
        m->KR = 1.0f;
    return true;
}

// Water-side properties of the fluid loaded last at T; false when the fluid's table does not
// reach T (the values would be meaningless).
struct Proprieta {
    float k = 0, cp = 0, rho = 0, mu = 0;
};
inline bool proprietaA(platform::AppContext& ctx, float T, short fluido, Proprieta* p) {
    Proprieta q;
    properties::Interpolazioni::interpolaFluido(ctx, T, fluido, q.k, q.cp, q.rho, q.mu);
    if (!(q.k > 0 && q.cp > 0 && q.rho > 0 && q.mu > 0)) return false;
    *p = q;
    return true;
}

// Opens the fluid services for a rating when the form has not, and closes them again after it.
class FluidiAperti {
public:
    explicit FluidiAperti(platform::AppContext& ctx) : m_ctx(ctx) {
        if (!properties::Interpolazioni::stato(ctx).dbFluidi.isOpen()) {
            properties::Interpolazioni::apriFluidi(ctx);
            m_aperti = true;
        }
    }
    ~FluidiAperti() {
        if (m_aperti) properties::Interpolazioni::chiudiFluidi(m_ctx);
    }

private:
    platform::AppContext& m_ctx;
    bool m_aperti = false;
};

// The model prices of the price list.
class Listino {
public:
    explicit Listino(CondensatoriFT& ft) : m_rs(ft.listino()) {}
    std::optional<float> prezzo(const QString& codice) {
        m_rs.seek(QStringLiteral("="), codice);
        if (m_rs.noMatch()) return std::nullopt;
        const QVariant v = m_rs.value(QStringLiteral("Prezzo"));
        if (!v.isValid() || v.isNull()) return std::nullopt;
        return shell::getCampoNumero(m_rs, QStringLiteral("Prezzo"));
    }

private:
    dao::Recordset& m_rs;
};

// Water-side film coefficient of the tubes, W/(m2 K).
inline float alfaAcqua(float v, float Tm, const Proprieta& p) {
    const float Pr = p.mu * p.cp / p.k;
    return std::pow(v, 0.8f) * ((41.6f * Tm + 2850.0f) * 2.85f) * std::pow(3.95f / Pr, 0.33f);
}

// What became of a converged model: its row written, dropped, or the selection list full.
enum class Accettazione { Scritta, Scartata, ListaPiena };

}  // namespace shelltube::condensatori
