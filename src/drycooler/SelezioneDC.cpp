#include "SelezioneDC.h"

#include <cmath>
#include <optional>

#include "ArchivioDC.h"
#include "platform/AppContext.h"
#include "shell/Formato.h"
#include "shell/Letture.h"
#include "shell/clsSel.h"

namespace drycooler {

namespace {

constexpr qint16 kPassiMassimi = 12;
constexpr qint16 kPassiMinimi = 2;

/** The price list of one run: opened once, sought per model, in one read transaction. */
class ListinoDC {
public:
    explicit ListinoDC(platform::AppContext& ctx) {
        m_db = ctx.openArchive(QStringLiteral("Listino.mdb"));
        m_rs = m_db.openTable(QStringLiteral("Listino"));
        m_rs->setIndex(QStringLiteral("PrimaryKey"));
        m_lettura.emplace(m_db);
    }
    ~ListinoDC() {
        try {
            m_lettura.reset();
            m_rs->close();
            m_db.close();
        } catch (...) {
        }
    }
    /** The price of a code of codiceListino; 0 when it is empty or has no row. */
    float prezzo(const QString& codice) {
        if (codice.isEmpty()) return 0;
        m_rs->seek(QStringLiteral("="), codice);
        if (m_rs->noMatch()) return 0;
        return shell::getCampoNumero(*m_rs, QStringLiteral("Prezzo"));
    }

private:
    dao::Database m_db;
    std::unique_ptr<dao::Recordset> m_rs;
    std::optional<dao::ReadTransaction> m_lettura;
};

/** getPrezzoDC's code: the horizontal code, or the code with "V"; empty for a model without one. */
QString codiceListino(const ModelloDC& m, bool orizzontale) {
    if (m.codProdotto.isEmpty()) return {};
    return orizzontale ? m.codProdotto : m.codProdotto + QLatin1Char('V');
}

float prezzoDiListino(platform::AppContext& ctx, float prezzo) {
    float p = float(double(prezzo) * ctx.cambio);
    if (ctx.rsDefault && ctx.rsDefault->hasCurrent())
        shell::formattaPrezzo(ctx, p);
    else
        shell::formattaPrezzo(p, 0, QStringLiteral("#,##0"));
    return p;
}

void salvaSelezioneDC(shell::clsSel& sel, const QString& sigla, const ModelloDC& m, const RisultatoDC& r, float Lp,
                      float listino) {
    sel.CurIndex = sel.nSel;
    sel.oSerie(m.Mod.left(3));
    sel.oModello(m.Mod.mid(4));
    sel.oSiglaCompleta(sigla);
    sel.oQt(r.Qcalc / 1000.0f);
    sel.oMarg(shell::testoNumero(r.riserva));
    sel.oRis(r.riserva);
    sel.oLp(Lp);
    sel.oLw(m.LS);
    sel.oDtw(r.dp);
    sel.oListino(listino);
    sel.oq(float(std::round(double(r.Qcalc))));
    sel.ov(float(std::round(double(r.v) * 100.0) / 100.0));
    sel.nSel = sel.nSel + 1;
}

}  // namespace

bool tipoRichiesto(qint16 tipi, qint16 Tipo) {
    if (Tipo < -1 || Tipo > 1 || tipi < 0) return false;
    // The digit at position Tipo + 2 of the mask's last three: hundreds, tens, units.
    static constexpr int kPeso[] = {100, 10, 1};
    return tipi / kPeso[Tipo + 1] % 10 == 1;
}

EsitoSelezioneDC selezioneDC(platform::AppContext& ctx, ArchivioDC& archivio, IngressiSelezioneDC& in,
                             shell::clsSel& sel, const CorrezioneSonoraDC& correzione) {
    const float dT = in.Twi - in.Two;
    const float Tm = (in.Twi + in.Two) / 2;
    const ProprietaFluido f = proprietaFluidoDC(ctx, in.fluido, Tm);
    if (!f.valide()) return EsitoSelezioneDC::FluidoFuoriCampo;
    getQwQt(in.Q, in.Qw, f.cp, dT, f.rho);

    CondizioniDC c = condizioniDC(f, in.Qw, in.Twi, in.Ta, in.altitudine);
    c.dpMax = in.dpMax;
    c.LsMax = in.LsMax;
    c.Qreq = in.Q;
    c.margine = in.margine;
    c.Two = in.Two;

    // The price list is opened for a price the open catalogue has not sought yet.
    std::optional<ListinoDC> listino;
    auto prezzoListino = [&](const ModelloDC& m) {
        const QString codice = codiceListino(m, in.orizzontale);
        const auto noto = archivio.prezzi.constFind(codice);
        if (noto != archivio.prezzi.cend()) return *noto;
        if (!listino) listino.emplace(ctx);
        return *archivio.prezzi.insert(codice, listino->prezzo(codice));
    };
    for (const ModelloDC& m : archivio.modelli()) {
        qint16 P = 0, tubi = 0;
        getTubiDC(m, P, tubi);
        const float Lp = m.LS + (correzione ? correzione(m) : 0.0f);
        if (Lp > in.LsMax) continue;
        const float prezzo = prezzoListino(m);
        if (!(prezzo > 0)) continue;  // no price, no row
        if (!tipoRichiesto(in.tipi, m.Tipo)) continue;
        c.Lp = Lp;

        const RisultatoDC r = calcoloScambioDC(m, tubi, P, c);
        if (r.accettato) {
            salvaSelezioneDC(sel, m.Mod, m, r, Lp, prezzoDiListino(ctx, prezzo));
            continue;
        }
        if (!r.calcolato) continue;
        // provaCircuitiDC: more passes while the pressure drop leaves room (the highest accepted
        // count up to 12 is kept), else fewer (the first accepted count is kept).
        const bool piu = in.dpMax >= r.dp;
        const qint16 passo = piu ? 2 : -2;
        RisultatoDC scelto;
        qint16 nScelto = 0;
        for (qint16 n = P + passo; piu ? n <= kPassiMassimi : n >= kPassiMinimi; n += passo) {
            const RisultatoDC rn = calcoloScambioDC(m, tubi, n, c);
            if (!rn.accettato) continue;
            scelto = rn;
            nScelto = n;
            if (!piu) break;
        }
        if (nScelto > 0)
            salvaSelezioneDC(sel, m.Mod + QLatin1Char('/') + QString::number(nScelto), m, scelto, Lp,
                             prezzoDiListino(ctx, prezzo));
    }
    return EsitoSelezioneDC::Eseguita;
}

const famiglia::ColonneGriglia& colonneDC() {
    using shell::clsSel;
    static const famiglia::ColonneGriglia colonne = {
        famiglia::colonnaTesto(&clsSel::iSiglaCompleta),
        famiglia::colonnaNumero(&clsSel::iQt, "0.0"),
        // The margin travels as text; one that is no number shows as 0.
        [](const clsSel& s) {
            double ris = 0;
            shell::leggiNumero(s.iMarg(), &ris);
            return shell::formatta(ris, QStringLiteral("0.0"));
        },
        famiglia::colonnaNumero(&clsSel::iLp, "0"),
        famiglia::colonnaNumero(&clsSel::iLw, "0"),
        famiglia::colonnaNumero(&clsSel::iDtw, "0.0"),
        famiglia::colonnaListino(),
        famiglia::colonnaDecimale(&clsSel::iq),
        famiglia::colonnaDecimale(&clsSel::iv)};
    return colonne;
}

QString getModelloDC(const QString& codiceGriglia, bool orizzontale) {
    return codiceGriglia + (orizzontale ? QStringLiteral(" H") : QStringLiteral(" V"));
}

float prezzoModelloDC(platform::AppContext& ctx, const ModelloDC& m, bool orizzontale) {
    ListinoDC listino(ctx);
    const float prezzo = listino.prezzo(codiceListino(m, orizzontale));
    return prezzo > 0 ? prezzoDiListino(ctx, prezzo) : 0.0f;
}

}  // namespace drycooler
