#include "SelezioneWW.h"

#include <cmath>
#include <limits>

#include "plate/rating/clsScambiatoriPiastre.h"
#include "shell/Formato.h"
#include "shell/Messaggi.h"

namespace plate {

namespace {

// A temperature box read three ways, as the checks compare it: the whole number (regional
// settings, halves to even, 16-bit range), the single and the value. Nothing for a box that
// holds no number.
struct Temperatura {
    int intero = 0;
    float singolo = 0;
};

std::optional<Temperatura> leggiTemperatura(const QString& testo) {
    double v = 0;
    if (!shell::leggiNumero(testo, &v)) return std::nullopt;
    const double intero = std::nearbyint(v);
    if (!(intero >= std::numeric_limits<qint16>::min() && intero <= std::numeric_limits<qint16>::max()))
        return std::nullopt;
    return Temperatura{int(intero), float(v)};
}

}  // namespace

float valoreTesto(const QString& testo) {
    const double v = famiglia::numeroDaTesto(testo);
    return std::fabs(v) <= double(std::numeric_limits<float>::max()) ? float(v) : 0.0f;
}

float limitePerdita(const QString& testo) { return valoreTesto(testo); }

bool entroLePerdite(float dp0, float dpF, float dp1, float dpC) { return dp0 <= dpF && dp1 <= dpC; }

bool accettazioneWW(float margine, float P, float cap, float dp0, float dpF, float dp1, float dpC) {
    return margine < 500 && P >= cap && entroLePerdite(dp0, dpF, dp1, dpC);
}

SelezioneWW::SelezioneWW(platform::AppContext& ctx, clsScambiatoriPiastre& motore) : m_ctx(ctx), m_motore(motore) {}

std::optional<famiglia::CorsaForm> SelezioneWW::corsa(const IngressiWW& in, EsitoCalcoloWW* esito) {
    EsitoCalcoloWW scarto = EsitoCalcoloWW::NessunDato;
    EsitoCalcoloWW& e = esito ? *esito : scarto;
    // A new selection starts from clean rows, whatever stops the click below.
    famiglia::selezioneCondivisa(m_ctx).ClearSel();
    // Both fluids are looked up on the shared fluid connection, which stays open for the
    // property module's next user.
    const int codicePri = codiceFluido(m_ctx, in.nomeFluidoPri, true);
    const int codiceSec = codiceFluido(m_ctx, in.nomeFluidoSec, true);
    if (codicePri == kFluidoRifiutato || codiceSec == kFluidoRifiutato) {
        famiglia::messaggioSemplice(m_ctx, QStringLiteral("10"));
        e = EsitoCalcoloWW::FluidoRifiutato;
        return std::nullopt;
    }
    e = EsitoCalcoloWW::Temperature;
    if (!controlliTemperature(in)) return std::nullopt;
    // Neither fluid may freeze: the cold side enters at its lowest, the hot side leaves at its
    // lowest when its outlet is typed (a rated one is held to it by the engine).
    {
        std::vector<famiglia::Precontrollo> gelo{
            {true, valoreTesto(in.TwiPri) - float(m_motore.getTCongelamento(qint16(in.fluidoPri))),
             QStringLiteral("PGelo")}};
        if (!in.TwuSec.trimmed().isEmpty())
            gelo.push_back({true, valoreTesto(in.TwuSec) - float(m_motore.getTCongelamento(qint16(in.fluidoSec))),
                            QStringLiteral("PGelo")});
        if (!famiglia::esitoControlli(m_ctx, gelo)) return std::nullopt;
    }
    if (in.soloStandard) {
        e = EsitoCalcoloWW::Standard;
        return corsaStandard(in);
    }
    if (in.cap > 0) {
        e = EsitoCalcoloWW::Potenza;
        return corsaPotenza(in);
    }
    if (in.nPiastre > 0) {
        e = EsitoCalcoloWW::NPiastre;
        return corsaNPiastre(in);
    }
    famiglia::messaggioInformativo(m_ctx, QStringLiteral("cap"));
    m_ctx.ui->beep();
    e = EsitoCalcoloWW::NessunDato;
    return std::nullopt;
}

std::vector<ControlloTemperatura> SelezioneWW::controlliTemperatura(const IngressiWW& in) {
    std::vector<ControlloTemperatura> righe;
    const std::optional<Temperatura> iP = leggiTemperatura(in.TwiPri), uP = leggiTemperatura(in.TwuPri);
    const std::optional<Temperatura> iS = leggiTemperatura(in.TwiSec), uS = leggiTemperatura(in.TwuSec);
    const float TwiP = valoreTesto(in.TwiPri), TwuP = valoreTesto(in.TwuPri);
    const float TwiS = valoreTesto(in.TwiSec), TwuS = valoreTesto(in.TwuSec);
    const QString k13 = QStringLiteral("13"), k15 = QStringLiteral("15"), k16 = QStringLiteral("16"),
                  k19 = QStringLiteral("19");
    // Rows 1 to 4 hold a difference of the expected sign against the key's range (hot inlet over
    // cold outlet, hot outlet over cold inlet, the cold rise, the hot drop); rows 5 to 8 catch
    // the opposite sign.
    if (iS && uP && iS->intero - uP->intero > 0) righe.push_back({1, k15, TwiS - TwuP, false});
    if (uS && iP && uS->intero - iP->intero >= 0) righe.push_back({2, k13, TwuS - TwiP, false});
    if (uP && iP && float(uP->singolo - iP->singolo) >= 0) righe.push_back({3, k16, TwuP - TwiP, false});
    if (iS && uS && iS->intero - uS->intero > 0) righe.push_back({4, k19, TwiS - TwuS, false});
    if (iP && uS && iP->intero > uS->intero) righe.push_back({5, k13, TwuS - TwiP, true});
    if (uP && iS && uP->intero >= iS->intero) righe.push_back({6, k15, TwiS - TwuP, true});
    if (iP && uP && iP->intero > uP->intero) righe.push_back({7, k16, TwuP - TwiP, true});
    if (iS && uS && iS->intero <= uS->intero) righe.push_back({8, k19, TwiS - TwuS, true});
    return righe;
}

bool SelezioneWW::controlliTemperature(const IngressiWW& in) {
    bool ferma = false;
    for (const ControlloTemperatura& c : controlliTemperatura(in)) {
        int stile = 1;
        const QString testo = shell::controllaValore(m_ctx, stile, c.valore, c.chiave);
        if (!testo.isEmpty()) shell::mostraTesto(m_ctx, testo, shell::Riquadro(platform::vbCritical));
        // A difference of the wrong sign (rows 5 to 8) stops the click even when it lies within
        // the key's range, and then without a box: the key's text speaks of that range, which
        // the difference meets (a hot side 35.4 -> 34.6 degC is no "drop outside 0.5-60 K").
        if (!testo.isEmpty() || c.ferma) ferma = true;
    }
    return !ferma;
}

famiglia::CorsaForm SelezioneWW::corsaPotenza(const IngressiWW& in) {
    famiglia::CorsaForm corsa = corsaCandidati(candidatiPotenza(m_motore, in.modelli), in, {false, true, true, false});
    corsa.nessuna = [this] { famiglia::messaggioInformativo(m_ctx, QStringLiteral("2")); };
    return corsa;
}

std::optional<famiglia::CorsaForm> SelezioneWW::corsaStandard(const IngressiWW& in) {
    if (in.modelli.isEmpty()) {
        famiglia::messaggioInformativo(m_ctx, QStringLiteral("3"));
        return std::nullopt;
    }
    std::vector<Candidato> candidati = candidatiStandard(m_ctx, in.modelli);
    if (candidati.empty()) return std::nullopt;  // no standard pack for the chosen models: nothing to say
    // Without a capacity the flows follow from the ratings, which the flow limit keeps within
    // the largest drops; a negative capacity skips it.
    const bool conPotenza = in.cap > 0;
    famiglia::CorsaForm corsa = corsaCandidati(std::move(candidati), in, {in.cap == 0, conPotenza, conPotenza, true});
    corsa.nessuna = [this] { famiglia::messaggioControllo(m_ctx, QStringLiteral("14")); };
    return corsa;
}

famiglia::CorsaForm SelezioneWW::corsaNPiastre(const IngressiWW& in) {
    famiglia::CorsaForm corsa =
        corsaCandidati(candidatiNPiastre(m_motore, in.modelli, in.nPiastre), in, {true, false, false, false});
    corsa.nessuna = [this] { famiglia::messaggioInformativo(m_ctx, QStringLiteral("2")); };
    return corsa;
}

famiglia::CorsaForm SelezioneWW::corsaCandidati(std::vector<Candidato> candidati, const IngressiWW& in,
                                                const Modo& modo) {
    famiglia::CorsaForm form;
    form.colonne = colonneTabellaC();
    form.calcStandard = modo.calcStandard;
    form.righe = [this, candidati = std::move(candidati), in, modo](famiglia::CorsaSelezione& corsa)
                   -> std::optional<famiglia::IngressiCorsa> {
        scriviRighe(corsa, candidati, in, modo);
        return famiglia::IngressiCorsa::di(in);  // the offer position is built from the inputs rated
    };
    return form;
}

bool SelezioneWW::rating(const IngressiWW& in, const Lato& primario, const Lato& secondario) {
    // The rating writes its results back into its arguments: each call works on copies, so
    // nothing it writes reaches the next rating or the form.
    float cap = in.cap;
    double twi1 = primario.twi, twu1 = primario.twu, twi2 = secondario.twi, twu2 = secondario.twu;
    float qw1 = primario.qw, qw2 = secondario.qw;
    return m_motore.calcoloScambiatoreWW(cap, twi1, twu1, qw1, qint16(in.fluidoPri), twi2, twu2, qw2,
                                         qint16(in.fluidoSec));
}

bool SelezioneWW::valuta(const Candidato& c, const IngressiWW& in, bool limiteFlusso) {
    m_motore.setTFreon(famiglia::freonCondiviso(m_ctx));
    if (!m_motore.setScambiatoreWW(c.modello, c.piastre, in.FSPri, in.FSSec, true)) return false;
    const Lato primario{valoreTesto(in.TwiPri), valoreTesto(in.TwuPri), in.qwPri * 1000};
    const Lato secondario{valoreTesto(in.TwiSec), valoreTesto(in.TwuSec), in.qwSec * 1000};
    bool valutato = rating(in, primario, secondario);
    if (!limiteFlusso) return valutato;

    // Flow limit: a side whose drop is over its largest drop gets the flow that gives that drop,
    // its outlet computed by the rating (outlet 0 with a flow given). Each step starts from the
    // typed values of the side it does not limit; the rating of the last step that applies is
    // the one that counts.
    const float dpF = limitePerdita(in.dpMaxF), dpC = limitePerdita(in.dpMaxC);
    const auto oltre0 = [&] { return m_motore.getdpwScambiatoreWW(0) > dpF; };
    const auto oltre1 = [&] { return m_motore.getdpwScambiatoreWW(1) > dpC; };
    const auto limitato = [&](const Lato& lato, float dpMax) {
        return Lato{lato.twi, 0, m_motore.maxQwAmmessa(dpMax)};
    };
    if (oltre0() && oltre1()) valutato = rating(in, limitato(primario, dpF), limitato(secondario, dpC));
    if (!oltre0() && oltre1()) valutato = rating(in, primario, limitato(secondario, dpC));
    if (!oltre1() && oltre0()) valutato = rating(in, limitato(primario, dpF), secondario);
    return valutato;
}

void SelezioneWW::scriviRighe(famiglia::CorsaSelezione& corsa, const std::vector<Candidato>& candidati,
                              const IngressiWW& in, const Modo& modo) {
    const float dpF = limitePerdita(in.dpMaxF), dpC = limitePerdita(in.dpMaxC);

    for (const Candidato& c : candidati) {
        if (corsa.piena()) break;
        const bool valutato = valuta(c, in, modo.limiteFlusso);
        const float P = m_motore.getPotScambiatoreWW();
        // A candidate the engine could not rate has capacity 0 and is dropped in every run.
        if (!valutato || !(P > 0)) continue;
        const float dp0 = m_motore.getdpwScambiatoreWW(0), dp1 = m_motore.getdpwScambiatoreWW(1);
        // Every run lists only packs within the largest drops of both sides. The flow limit does
        // not ensure it: it cuts a side's flow to its largest drop of water at 9.5 degC (a colder
        // fluid drops more at that flow), and its last step rates the side it does not limit at
        // the typed values again, whose flow then follows from the heat (a hot side 60 -> 55 degC
        // behind a primary side cut to 100 kPa: P30 30 plates at 2,009 kPa).
        if (!entroLePerdite(dp0, dpF, dp1, dpC)) continue;
        // With a capacity asked: the capacity reached; no upper bound but a margin below 500 %.
        if (modo.provaPotenza && !accettazioneWW(m_motore.MargWW(), P, in.cap, dp0, dpF, dp1, dpC)) continue;
        const QString margine = modo.margineNumerico ? famiglia::testoDecimale(m_motore.MargWW()) : QStringLiteral("-");
        const float prezzo = m_motore.getPrezzo(c.modello, c.piastre).toFloat();
        corsa.scriviRiga([&](shell::clsSel& s) {
            s.oSerie(QStringLiteral("SWW"));
            s.oModello(c.modello);
            s.oPiastre(c.piastre);
            s.oQt(P);
            s.oMarg(margine);
            s.oMw1(m_motore.getQwScambiatoreWW(0) / 1000);
            s.oMw2(m_motore.getQwScambiatoreWW(1) / 1000);
            s.oDpw1(dp0);
            s.oDpw2(dp1);
            s.oTu1(m_motore.getTu1());
            s.oTu2(m_motore.getTu2());
            s.oListino(prezzo);
        });
    }
}

}  // namespace plate
