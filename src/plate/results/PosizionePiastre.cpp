#include "PosizionePiastre.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "shell/Formato.h"

namespace plate {

float numeroLetto(const QString& testo) {
    double d = 0;
    if (!shell::leggiNumero(testo, &d)) return 0.0f;
    if (!(std::fabs(d) <= double(std::numeric_limits<float>::max()))) return 0.0f;
    return float(d);
}

namespace {

class Scrittore {
public:
    explicit Scrittore(const FontiPosizione& f) : m_f(f) {}

    famiglia::ColonnePosizione valori;

    void testo(const QString& colonna, const QString& v) { valori.push_back({colonna, QVariant(v)}); }
    void numero(const QString& colonna, float v) { valori.push_back({colonna, QVariant(v)}); }
    void doppio(const QString& colonna, double v) { valori.push_back({colonna, QVariant(v)}); }

    /** A value the panel computes (a pack length or weight grown by the plate count), over the
     *  window's label loaded with the catalogue's column of the same name. */
    void pannello(const QString& colonna, int i) {
        valori.push_back({colonna, numeroLetto(m_f.pannello ? m_f.pannello(i) : QString()), true});
    }
    /** A box's value as rated, when the form showed the box with something in it. */
    void casella(const QString& colonna, const CaselleDate& date, CasellaOfferta c, float v) {
        if (date.contiene(c)) numero(colonna, v);
    }
    /** The fluid outlet: the typed one, or when its box was empty (the flow was typed instead)
     *  the one the rating found, so that the outlet of a typed flow still reaches the data sheet. */
    void uscitaFluido(const CaselleDate& date, float digitata) {
        if (date.contiene(CasellaOfferta::Twu))
            numero(QStringLiteral("Twout"), digitata);
        else if (std::isfinite(m_f.riga.Tu1))
            numero(QStringLiteral("Twout"), m_f.riga.Tu1);
    }
    /** The condensing temperatures as the refrigerant forms have them. */
    void condensazione(const CaselleDate& date, float Tc, float TcMedia, float TcBubble) {
        casella(QStringLiteral("TC"), date, CasellaOfferta::Tc, Tc);
        casella(QStringLiteral("TCMedia"), date, CasellaOfferta::TcMedia, TcMedia);
        casella(QStringLiteral("TCBubble"), date, CasellaOfferta::TcBubble, TcBubble);
    }
    /** The water side of the refrigerant forms. */
    void latoAcqua(const CaselleDate& date, float Twi, float Twu, float FSporc, const QString& fluido) {
        casella(QStringLiteral("Twin"), date, CasellaOfferta::Twi, Twi);
        uscitaFluido(date, Twu);
        numero(QStringLiteral("FSporc"), FSporc);
        testo(QStringLiteral("Fluido"), fluido);
    }

private:
    const FontiPosizione& m_f;
};

void evapCond(Scrittore& s, const IngressiEvapCond& in) {
    s.testo(QStringLiteral("Refrigerante"), in.refrigerante);
    s.casella(QStringLiteral("TE"), in.date, CasellaOfferta::Te, in.Te);
    s.casella(QStringLiteral("TEMedia"), in.date, CasellaOfferta::TeMedia, in.TeMedia);
    s.casella(QStringLiteral("TEDew"), in.date, CasellaOfferta::TeDew, in.TeDew);
    s.condensazione(in.date, in.Tc, in.TcMedia, in.TcBubble);
    s.casella(QStringLiteral("DTSurr"), in.date, CasellaOfferta::DTSurr, in.DTSurr);
    s.casella(QStringLiteral("DTSott"), in.date, CasellaOfferta::DTSub, in.DTSub);
    s.latoAcqua(in.date, in.Twi, in.Twu, in.FSporc, in.nomeFluido);
    s.casella(QStringLiteral("QtRic"), in.date, CasellaOfferta::Capacita, in.cap);
}

void desurriscaldatore(Scrittore& s, const IngressiDesurriscaldatore& in) {
    s.testo(QStringLiteral("Refrigerante"), in.refrigerante);
    s.condensazione(in.date, in.Tc, in.TcMedia, in.TcBubble);
    s.casella(QStringLiteral("TScarico"), in.date, CasellaOfferta::TScarico, in.TScarico);
    s.latoAcqua(in.date, in.Twi, in.Twu, in.FSporc, in.nomeFluido);
    // The absorbed power drives the desuperheater selection: it is the duty asked for.
    s.casella(QStringLiteral("QtRic"), in.date, CasellaOfferta::Capacita, in.Pa);
}

void acquaAcqua(Scrittore& s, const IngressiWW& in) {
    if (!in.TwiPri.trimmed().isEmpty()) s.numero(QStringLiteral("Twin"), valoreTesto(in.TwiPri));
    if (!in.TwiSec.trimmed().isEmpty()) s.numero(QStringLiteral("TwinCaldo"), valoreTesto(in.TwiSec));
    s.numero(QStringLiteral("FSporc"), in.FSSec);
    s.numero(QStringLiteral("FSporcPri"), in.FSPri);
    s.testo(QStringLiteral("Fluido"), in.nomeFluidoPri);
    s.testo(QStringLiteral("FluidoCaldo"), in.nomeFluidoSec);
    s.casella(QStringLiteral("QtRic"), in.date, CasellaOfferta::Capacita, in.cap);
}

void economizzatore(Scrittore& s, const IngressiEconomizzatore& in) {
    s.testo(QStringLiteral("Refrigerante"), in.refrigerante);
    s.condensazione(in.date, in.Tc, in.TcMedia, in.TcBubble);
    s.casella(QStringLiteral("QtRic"), in.date, CasellaOfferta::Capacita, in.cap);
}

}  // namespace

const QStringList& colonneDaiControlli() {
    static const QStringList colonne{
        QStringLiteral("Refrigerante"), QStringLiteral("TE"),       QStringLiteral("TEMedia"),   QStringLiteral("TEDew"),
        QStringLiteral("TC"),           QStringLiteral("TCMedia"),  QStringLiteral("TCBubble"),  QStringLiteral("DTSurr"),
        QStringLiteral("DTSott"),       QStringLiteral("TScarico"), QStringLiteral("Twin"),      QStringLiteral("Twout"),
        QStringLiteral("TwinCaldo"),    QStringLiteral("FSporc"),   QStringLiteral("FSporcPri"), QStringLiteral("Fluido"),
        QStringLiteral("FluidoCaldo"),  QStringLiteral("QtRic")};
    return colonne;
}

famiglia::ColonnePosizione valoriPosizione(const ConfigurazionePiastre& c, const FontiPosizione& f) {
    Scrittore s(f);
    const shell::RigaSelezione& r = f.riga;
    const ProdottoPiastre p = c.prodotto;
    s.testo(QStringLiteral("Modello"), QStringLiteral("W-") + r.Modello);
    s.numero(QStringLiteral("NP"), float(r.Piastre));
    s.numero(QStringLiteral("Qt"), r.Qt);
    // The margin over the capacity asked; a run with none asked lists "-" and has none.
    if (double m = 0; shell::leggiNumero(r.Marg, &m)) s.numero(QStringLiteral("Margine"), numeroLetto(r.Marg));
    switch (p) {
        case ProdottoPiastre::AcquaAcqua:
            s.numero(QStringLiteral("QW"), r.Mw1);  // primary (cold) side, m³/h
            s.numero(QStringLiteral("QWC"), r.Mw2);  // secondary (hot) side
            s.numero(QStringLiteral("dpw"), r.Dpw1);
            s.numero(QStringLiteral("dpwC"), r.Dpw2);
            break;
        case ProdottoPiastre::Economizzatore:
            s.numero(QStringLiteral("QW"), r.Mw);  // the liquid flow as the grid lists it
            s.numero(QStringLiteral("dpw"), r.Dpw);
            break;
        default:
            s.numero(QStringLiteral("QW"), float(double(r.Mw) / 1000));  // l/h from the engine, m³/h
            s.numero(QStringLiteral("dpw"), r.Dpw);
            break;
    }
    s.pannello(QStringLiteral("C"), casella::C);
    s.pannello(QStringLiteral("Peso"), casella::Peso);
    s.pannello(QStringLiteral("V1"), casella::V1);
    s.pannello(QStringLiteral("V2"), casella::V2);

    switch (p) {
        case ProdottoPiastre::Evaporatore:
        case ProdottoPiastre::Condensatore:
            if (const auto* in = std::get_if<IngressiEvapCond>(&f.ingressi)) evapCond(s, *in);
            break;
        case ProdottoPiastre::Desurriscaldatore:
            if (const auto* in = std::get_if<IngressiDesurriscaldatore>(&f.ingressi)) desurriscaldatore(s, *in);
            break;
        case ProdottoPiastre::AcquaAcqua:
            if (const auto* in = std::get_if<IngressiWW>(&f.ingressi)) acquaAcqua(s, *in);
            s.numero(QStringLiteral("Twout"), r.Tu1);
            s.numero(QStringLiteral("TwoutCaldo"), r.Tu2);
            break;
        case ProdottoPiastre::Economizzatore:
            if (const auto* in = std::get_if<IngressiEconomizzatore>(&f.ingressi)) economizzatore(s, *in);
            // The economizer's evaporating side is what its rating computed, not a typed value.
            s.doppio(QStringLiteral("PEvap"), r.Pe);
            s.doppio(QStringLiteral("TE"), r.TeMid);
            s.doppio(QStringLiteral("TEMedia"), r.TeMid);
            s.doppio(QStringLiteral("TEDew"), r.TeDew);
            s.numero(QStringLiteral("DTSurr"), r.Tc1);  // the subcooled-liquid temperature
            s.testo(QStringLiteral("Fluido"), QStringLiteral("acqua"));
            break;
    }
    return s.valori;
}

famiglia::ColonnePosizione colonnePosizionePiastre(const ConfigurazionePiastre& c, const FontiPosizione& f) {
    famiglia::ColonnePosizione colonne = valoriPosizione(c, f);
    const QStringList& dalForm = colonneDaiControlli();
    // The row's margin and its flows and hot outlet as rated, over the form's list and boxes of
    // the same columns (the typed flow of a water/water side, the margin chosen).
    static const QStringList valutate{QStringLiteral("Margine"), QStringLiteral("QW"), QStringLiteral("QWC"),
                                      QStringLiteral("TwoutCaldo")};
    for (famiglia::ColonnaPosizione& colonna : colonne)
        colonna.sopraControlli |= dalForm.contains(colonna.nome) || valutate.contains(colonna.nome);
    for (const QString& nome : dalForm) {
        const bool data = std::any_of(colonne.begin(), colonne.end(),
                                      [&](const famiglia::ColonnaPosizione& x) { return x.nome == nome; });
        if (!data) colonne.push_back({nome, QVariant(), true});
    }
    return colonne;
}

}  // namespace plate
