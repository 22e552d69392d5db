#include "PosizionePiastre.h"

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
    Scrittore(const FontiPosizione& f) : m_f(f) {}

    ValoriPosizione valori;

    void testo(const QString& colonna, const QString& v) { valori.emplace_back(colonna, QVariant(v)); }
    void numero(const QString& colonna, float v) { valori.emplace_back(colonna, QVariant(v)); }
    void doppio(const QString& colonna, double v) { valori.emplace_back(colonna, QVariant(v)); }

    void griglia(const QString& colonna, int i) { numero(colonna, numeroLetto(cella(i))); }
    void pannello(const QString& colonna, int i) {
        numero(colonna, numeroLetto(m_f.pannello ? m_f.pannello(i) : QString()));
    }
    /** A control read by the control reader; nothing when the input form has no such control or
     *  the box is empty (an empty temperature box is no temperature of 0 °C). */
    void controllo(const QString& colonna, const QString& nome) {
        const auto t = leggi(nome);
        if (t && !t->trimmed().isEmpty()) numero(colonna, numeroLetto(*t));
    }
    /** A control, or when its box is empty (the flow was typed instead) the value the rating
     *  found: the fluid outlet of a typed flow still reaches the data sheet. */
    void controlloOppure(const QString& colonna, const QString& nome, const std::optional<float>& calcolato) {
        const auto t = leggi(nome);
        if (t && !t->trimmed().isEmpty())
            numero(colonna, numeroLetto(*t));
        else if (calcolato && std::isfinite(*calcolato))
            numero(colonna, *calcolato);
    }
    /** A control's text unchanged, into a text column. */
    void controlloTesto(const QString& colonna, const QString& nome) {
        if (const auto t = leggi(nome)) testo(colonna, *t);
    }
    /** A control's text into a number column: the number the text shows, nothing when none. */
    void controlloTestoNumero(const QString& colonna, const QString& nome) {
        if (const auto t = leggi(nome)) scriviNumeroDiTesto(colonna, *t);
    }
    /** The required capacity (or absorbed power): only when the box is not empty. */
    void seNonVuoto(const QString& colonna, const QString& nome, bool comeTesto) {
        const auto t = leggi(nome);
        if (!t || t->isEmpty()) return;
        if (comeTesto)
            scriviNumeroDiTesto(colonna, *t);
        else
            numero(colonna, numeroLetto(*t));
    }

    QString cella(int i) const { return i < m_f.griglia.size() ? m_f.griglia.at(i) : QString(); }

private:
    std::optional<QString> leggi(const QString& nome) const {
        return m_f.controllo ? m_f.controllo(nome) : std::nullopt;
    }
    void scriviNumeroDiTesto(const QString& colonna, const QString& t) {
        double d = 0;
        if (shell::leggiNumero(t, &d) && std::fabs(d) <= double(std::numeric_limits<float>::max()))
            numero(colonna, float(d));
    }
    const FontiPosizione& m_f;
};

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

ValoriPosizione valoriPosizione(const ConfigurazionePiastre& c, const FontiPosizione& f) {
    Scrittore s(f);
    const ProdottoPiastre p = c.prodotto;
    s.testo(QStringLiteral("Modello"), QStringLiteral("W-") + s.cella(0));
    s.griglia(QStringLiteral("NP"), 1);
    s.griglia(QStringLiteral("Qt"), 2);
    s.griglia(QStringLiteral("Margine"), 3);
    if (p == ProdottoPiastre::AcquaAcqua) {
        s.griglia(QStringLiteral("QW"), 4);   // primary (cold) side
        s.griglia(QStringLiteral("QWC"), 5);  // secondary (hot) side
        s.griglia(QStringLiteral("dpw"), 6);
        s.griglia(QStringLiteral("dpwC"), 7);
    } else {
        s.griglia(QStringLiteral("QW"), 5);
        s.griglia(QStringLiteral("dpw"), 6);
    }
    s.pannello(QStringLiteral("C"), casella::C);
    s.pannello(QStringLiteral("Peso"), casella::Peso);
    s.pannello(QStringLiteral("V1"), casella::V1);
    s.pannello(QStringLiteral("V2"), casella::V2);

    // The condensing temperatures as the refrigerant forms have them, and their water side.
    const auto condensazione = [&s] {
        s.controllo(QStringLiteral("TC"), QStringLiteral("txtTc"));
        s.controllo(QStringLiteral("TCMedia"), QStringLiteral("txtTcMedia"));
        s.controllo(QStringLiteral("TCBubble"), QStringLiteral("txtTcBubble"));
    };
    const auto latoAcqua = [&s, &f] {
        s.controllo(QStringLiteral("Twin"), QStringLiteral("txtTwi"));
        s.controlloOppure(QStringLiteral("Twout"), QStringLiteral("txtTwu"), f.tuFluido);
        s.controlloTestoNumero(QStringLiteral("FSporc"), QStringLiteral("cmbFS"));
        s.controlloTesto(QStringLiteral("Fluido"), QStringLiteral("cmbFluidi"));
    };
    switch (p) {
        case ProdottoPiastre::Evaporatore:
        case ProdottoPiastre::Condensatore:
            s.controlloTesto(QStringLiteral("Refrigerante"), QStringLiteral("cmbGas"));
            s.controllo(QStringLiteral("TE"), QStringLiteral("txtTe"));
            s.controllo(QStringLiteral("TEMedia"), QStringLiteral("txtTeMedia"));
            s.controllo(QStringLiteral("TEDew"), QStringLiteral("txtTeDew"));
            condensazione();
            s.controllo(QStringLiteral("DTSurr"), QStringLiteral("txtDTSurr"));
            s.controllo(QStringLiteral("DTSott"), QStringLiteral("txtDTSub"));
            latoAcqua();
            s.seNonVuoto(QStringLiteral("QtRic"), QStringLiteral("txtCap"), true);
            break;
        case ProdottoPiastre::Desurriscaldatore:
            s.controlloTesto(QStringLiteral("Refrigerante"), QStringLiteral("cmbGas"));
            condensazione();
            s.controllo(QStringLiteral("TScarico"), QStringLiteral("txtTScarico"));
            latoAcqua();
            // The absorbed power drives the desuperheater selection: it is the duty asked for.
            s.seNonVuoto(QStringLiteral("QtRic"), QStringLiteral("txtPa"), true);
            break;
        case ProdottoPiastre::AcquaAcqua:
            s.controllo(QStringLiteral("Twin"), QStringLiteral("txtTwiPri"));
            s.griglia(QStringLiteral("Twout"), 8);
            s.controllo(QStringLiteral("TwinCaldo"), QStringLiteral("txtTwiSec"));
            s.griglia(QStringLiteral("TwoutCaldo"), 9);
            s.controllo(QStringLiteral("FSporc"), QStringLiteral("cmbFSSec"));
            s.controllo(QStringLiteral("FSporcPri"), QStringLiteral("cmbFSPri"));
            s.controlloTesto(QStringLiteral("Fluido"), QStringLiteral("cmbFluidiPri"));
            s.controlloTesto(QStringLiteral("FluidoCaldo"), QStringLiteral("cmbFluidiSec"));
            s.seNonVuoto(QStringLiteral("QtRic"), QStringLiteral("txtCap"), false);
            break;
        case ProdottoPiastre::Economizzatore:
            s.controlloTesto(QStringLiteral("Refrigerante"), QStringLiteral("cmbGas"));
            // The economizer's evaporating side is what its rating computed, not a typed value.
            s.doppio(QStringLiteral("PEvap"), f.pe);
            s.doppio(QStringLiteral("TE"), f.teMid);
            s.doppio(QStringLiteral("TEMedia"), f.teMid);
            s.doppio(QStringLiteral("TEDew"), f.teDew);
            condensazione();
            s.griglia(QStringLiteral("DTSurr"), 4);  // the subcooled-liquid temperature
            s.testo(QStringLiteral("Fluido"), QStringLiteral("acqua"));
            s.seNonVuoto(QStringLiteral("QtRic"), QStringLiteral("txtCap"), true);
            break;
    }
    return s.valori;
}

}  // namespace plate
