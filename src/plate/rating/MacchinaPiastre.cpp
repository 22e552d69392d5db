/*
 * Machinery the plate forms share: fluid code lookup, fouling factors, refrigerant-table and Te/Tc
 * pre-checks, the three candidate generators and the grid column sets. Whole numbers read from
 * table texts go through intero16, so a bad text or out-of-range value drops a candidate or yields
 * -1 rather than failing. The generators only list model and plate-count pairs; the rating happens
 * later in the run. Database reads use a connection local to the call, except codiceFluido with
 * the shared connection.
 */
#include "MacchinaPiastre.h"

#include "plate/rating/clsScambiatoriPiastre.h"

#include "properties/Interpolazioni.h"
#include "properties/clsFreon.h"
#include "properties/ModuliProprieta.h"

#include "shell/Formato.h"
#include "shell/Letture.h"

#include <cmath>
#include <limits>

namespace plate {

namespace {

// A whole number from a text as the forms convert it (regional settings, halves to even);
// nothing for a text that is no number or lies beyond the 16-bit range.
std::optional<int> intero16(const QString& testo) {
    double v = 0;
    if (!shell::leggiNumero(testo, &v)) return std::nullopt;
    const double r = std::nearbyint(v);
    // Written as a negation so that NaN and infinities, which fail both comparisons, are also
    // refused.
    if (!(r >= std::numeric_limits<qint16>::min() && r <= std::numeric_limits<qint16>::max())) return std::nullopt;
    return int(r);
}

}  // namespace

// --- fluids ------------------------------------------------------------------------------------

int codiceFluido(platform::AppContext& ctx, const QString& nome, bool connessioneCondivisa) {
    // The name is a bound parameter: a fluid name may hold a quote ("glicole 10%", "l'acqua").
    const QString sql = QStringLiteral("select Codice from Fluidi where (Fluido = ?) order by codice");
    // Declared before rs so that the recordset is destroyed before its own connection at return.
    dao::Database proprio;
    const dao::Database* db = nullptr;
    if (connessioneCondivisa) {
        properties::Interpolazioni::apriFluidi(ctx);
        db = &properties::moduli(ctx).interpolazioni.dbFluidi;
    } else {
        proprio = ctx.openArchive(QStringLiteral("Fluidi2000.mdb"));
        db = &proprio;
    }
    auto rs = db->openQuery(sql, {nome});
    if (rs->eof()) return -1;
    // Only the first row is read, the lowest code by the ordering; a Codice that is no 16-bit
    // whole number also gives -1.
    const std::optional<int> codice = intero16(shell::getCampoTesto(*rs, QStringLiteral("Codice")));
    return codice.value_or(-1);
}

const std::vector<double>& fattoriSporcamento() {
    // The texts are built from this list in the same order, so a list position picks the same
    // factor in both.
    static const std::vector<double> fattori{0, 0.000043, 0.000086, 0.000172, 0.000344};
    return fattori;
}

QStringList testiFattoriSporcamento() {
    QStringList testi;
    for (double f : fattoriSporcamento()) testi << shell::formatta(f, QStringLiteral("0.000000"));
    return testi;
}

// --- refrigerant temperatures -----------------------------------------------------------------

std::vector<famiglia::Precontrollo> controlliTabelleFreon(properties::clsFreon& freon, const QString& refrigerante,
                                                          std::optional<float> evaporazione,
                                                          std::optional<float> condensazione) {
    freon.setFreon(refrigerante);
    const std::optional<double> limite = freon.ultimaTemperaturaSaturazione();
    // With no last saturation temperature both sides go unchecked, whatever temperatures were
    // passed.
    if (!limite) return {};
    // The limit as the message names it: the decimal text of the table's temperature (°C).
    const QStringList argomenti{famiglia::testoDecimale(float(*limite)), refrigerante};
    std::vector<famiglia::Precontrollo> controlli;
    // Each check tests how far the temperature stays below the limit: negative is beyond it.
    if (evaporazione)
        controlli.push_back({true, float(*limite - double(*evaporazione)), QStringLiteral("PTeFreon"), argomenti});
    if (condensazione)
        controlli.push_back({true, float(*limite - double(*condensazione)), QStringLiteral("PTcFreon"), argomenti});
    return controlli;
}

famiglia::Precontrollo controlloTeTc(float Te, float Tc) {
    // The difference as arrotondaSingolo gives it is compared with 0, so equal temperatures are
    // flagged; the unrounded difference is passed as the value.
    return {famiglia::arrotondaSingolo(Tc - Te) <= 0, Tc - Te, QStringLiteral("PTeTc")};
}

// --- candidates --------------------------------------------------------------------------------

std::vector<Candidato> candidatiPotenza(clsScambiatoriPiastre& motore, const QStringList& modelli) {
    std::vector<Candidato> candidati;
    for (const QString& m : modelli) {
        // A bound that is no 16-bit whole number drops the whole model.
        const std::optional<int> min = intero16(motore.getMinPiastre(m).toString());
        const std::optional<int> max = intero16(motore.getMaxPiastre(m).toString());
        if (!min || !max) continue;
        // A pack below 2 plates has no channel to rate.
        for (int n = *min; n <= *max; n += 2)
            if (n >= 2) candidati.push_back({m, qint16(n)});
    }
    return candidati;
}

std::vector<Candidato> candidatiStandard(platform::AppContext& ctx, const QStringList& modelli) {
    std::vector<Candidato> candidati;
    // Returning here keeps the query from ending in "WHERE " with no condition.
    if (modelli.isEmpty()) return candidati;
    // One condition per chosen model, each model a bound parameter.
    QStringList condizioni;
    QVariantList parametri;
    for (const QString& m : modelli) {
        condizioni << QStringLiteral("(codModello=?)");
        parametri << m;
    }
    // Two models give "WHERE (codModello=?) OR (codModello=?) ORDER BY ...", with the parameters
    // in the same order as the conditions.
    const QString sql = QStringLiteral("SELECT * FROM NPiastreAmmesse WHERE ") + condizioni.join(QStringLiteral(" OR ")) +
                        QStringLiteral(" ORDER BY ordine, Modello, Np");
    dao::Database db = ctx.openArchive(QStringLiteral("Piastre.mdb"));
    auto rs = db.openQuery(sql, parametri);
    for (; !rs->eof(); rs->moveNext()) {
        const std::optional<int> n = intero16(shell::getfield(*rs, QStringLiteral("NP")));
        // A row whose NP is no 16-bit whole number or is below 2 is skipped rather than ending the
        // read.
        if (!n || *n < 2) continue;
        candidati.push_back({shell::getfield(*rs, QStringLiteral("codModello")), qint16(*n)});
    }
    return candidati;
}

std::vector<Candidato> candidatiNPiastre(clsScambiatoriPiastre& motore, const QStringList& modelli, double nPiastre) {
    std::vector<Candidato> candidati;
    // 7.5 becomes 8 and 6.5 becomes 6, halves to even.
    const double n = std::nearbyint(nPiastre);
    // The negated range test also refuses a NaN count.
    if (!(n >= 2 && n <= std::numeric_limits<qint16>::max())) return candidati;
    for (const QString& m : modelli) {
        const std::optional<int> min = intero16(motore.getMinPiastre(m).toString());
        const std::optional<int> max = intero16(motore.getMaxPiastre(m).toString());
        if (min && max && *min <= n && n <= *max) candidati.push_back({m, qint16(n)});
    }
    return candidati;
}

// --- grid --------------------------------------------------------------------------------------

int coloreVelocita(float vAcqua, float vFreon) { return vAcqua > 3.5f && vFreon > 15.0f ? 255 : 0; }

namespace {
// The first seven columns of the evaporator, condenser and desuperheater grids.
famiglia::ColonneGriglia colonneRefrigerante() {
    using S = shell::clsSel;
    return {famiglia::colonnaTesto(&S::iModello),      famiglia::colonnaIntero(&S::iPiastre),
            famiglia::colonnaNumero(&S::iQt, "0.0"),    famiglia::colonnaMargine("0.0", "0.0"),
            famiglia::colonnaNumero(&S::iMf, "0"),      famiglia::colonnaNumero(&S::iMw, "0.00", 1000),
            famiglia::colonnaNumero(&S::iDpw, "0")};
}
}  // namespace

famiglia::ColonneGriglia colonneTabellaA() {
    // Tables A and B start from the same seven columns, so a change there moves both grids.
    famiglia::ColonneGriglia c = colonneRefrigerante();
    c.push_back(famiglia::colonnaListino());
    c.push_back(famiglia::colonnaNumero(&shell::clsSel::iTu1, "0.0"));
    return c;
}

famiglia::ColonneGriglia colonneTabellaB() {
    famiglia::ColonneGriglia c = colonneRefrigerante();
    c.push_back(famiglia::colonnaNumero(&shell::clsSel::iTc1, "0"));
    c.push_back(famiglia::colonnaListino());
    c.push_back(famiglia::colonnaNumero(&shell::clsSel::iTu1, "0.0"));
    return c;
}

famiglia::ColonneGriglia colonneTabellaC() {
    using S = shell::clsSel;
    // Built whole: the water/water grid has two flows, two drops and two outlets, with the price
    // last.
    return {famiglia::colonnaTesto(&S::iModello),
            famiglia::colonnaIntero(&S::iPiastre),
            famiglia::colonnaNumero(&S::iQt, "0.0"),
            famiglia::colonnaMargine("0.0", "0"),
            famiglia::colonnaNumero(&S::iMw1, "0.00"),
            famiglia::colonnaNumero(&S::iMw2, "0.00"),
            famiglia::colonnaNumero(&S::iDpw1, "0"),
            famiglia::colonnaNumero(&S::iDpw2, "0"),
            famiglia::colonnaNumero(&S::iTu1, "0.0"),
            famiglia::colonnaNumero(&S::iTu2, "0.0"),
            famiglia::colonnaListino()};
}

famiglia::ColonneGriglia colonneTabellaD() {
    using S = shell::clsSel;
    // Here iMw has pattern "0" and no divisor, unlike the 1000 of the refrigerant tables.
    return {famiglia::colonnaTesto(&S::iModello),
            famiglia::colonnaIntero(&S::iPiastre),
            famiglia::colonnaNumero(&S::iQt, "0.0"),
            famiglia::colonnaMargine("0.0", "0.0"),
            famiglia::colonnaNumero(&S::iTc1, "0.0"),
            famiglia::colonnaNumero(&S::iMw, "0"),
            famiglia::colonnaNumero(&S::iDpw, "0"),
            famiglia::colonnaListino()};
}

}  // namespace plate
