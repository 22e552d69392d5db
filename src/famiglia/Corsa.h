#pragma once
// The selection run every product family shares, as plain classes that tests drive without a
// window: the run frame (busy pointer, row writer into the shared selection list clsSel, hand-off),
// the columns of a result grid and the grid filler, the acceptance window around the required
// capacity, and the interface through which a run hands its sorted list to a result window.
//
// A family gives the run of its input form as a CorsaForm, and the form's calculate button runs it
// (FormSelezione::eseguiCorsa, or eseguiCorsa below in a test), in short:
//     famiglia::CorsaForm corsa;
//     corsa.colonne = colonneX();                              // the result grid's columns
//     corsa.righe = [&](famiglia::CorsaSelezione& c) -> std::optional<famiglia::IngressiCorsa> {
//         for (const auto& candidato : candidati) {
//             if (c.piena()) break;
//             ... rate the candidate; P = capacity ...
//             if (!finestra.accetta(P)) continue;
//             c.scriviRiga([&](shell::clsSel& s) { s.oSerie("E"); s.oModello(...); ... });
//         }
//         return famiglia::IngressiCorsa::di(record);         // the run's record, with the list
//     };
//     corsa.nessuna = [&] { famiglia::messaggioInformativo(ctx, "2"); };
//     eseguiCorsa(corsa);   // busy pointer, window prepared, rows, sorted grid, hand-off
//
// The result window's side of the hand-off (a dialog registered under its name) is in
// forms/ConsegnaFinestra.h.

#include "shell/clsSel.h"

#include "platform/AppContext.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace famiglia {

// --- acceptance --------------------------------------------------------------------------------

/** The capacities a run accepts: inferiore <= P <= superiore, both ends included. */
struct FinestraAccettazione {
    float inferiore = 0;
    float superiore = 0;

    /** ±M % around the required capacity: (1 - M/100) Cap to (1 + M/100) Cap, each end rounded
     *  to single precision. */
    static FinestraAccettazione attorno(double cap, double margine);
    /** (1 - sotto/100) Cap to (1 + sopra/100) Cap. */
    static FinestraAccettazione tra(double cap, double sotto, double sopra);
    bool accetta(float P) const { return inferiore <= P && P <= superiore; }
};

// --- grid --------------------------------------------------------------------------------------

/** How one column of a result grid shows the selection row CurIndex. */
using ColonnaGriglia = std::function<QString(const shell::clsSel&)>;
using ColonneGriglia = std::vector<ColonnaGriglia>;

/** A text member of the row as it is (iModello, iSerie, ...). */
ColonnaGriglia colonnaTesto(const QString& (shell::clsSel::*membro)() const);
/** A whole-number member of the row (iPiastre, iSetti). */
ColonnaGriglia colonnaIntero(qint16 (shell::clsSel::*membro)() const);
/** A number member of the row divided by `divisore`, written with `pattern` ("0.0", "0.00"). */
ColonnaGriglia colonnaNumero(float (shell::clsSel::*membro)() const, const char* pattern, double divisore = 1);
/** A number member of the row as stored: shortest decimal text, regional separator. */
ColonnaGriglia colonnaDecimale(float (shell::clsSel::*membro)() const);
/** The list price as stored (shortest decimal text, regional separator). */
ColonnaGriglia colonnaListino();
/** The margin, which travels as text: a number is shown with `sotto100` below 100 and with
 *  `da100` from 100 up, a text that is no number ("-") as it is. */
ColonnaGriglia colonnaMargine(const char* sotto100, const char* da100);

/** Grid filler: sorts the list by ascending list price (ordinaVettore) and returns the texts of
 *  the grid rows, row i from selection row i. */
std::vector<QStringList> riempiGriglia(shell::clsSel& sel, const ColonneGriglia& colonne);

// --- the run's inputs --------------------------------------------------------------------------

/** What takes the inputs a run rated: a family's result window. */
class RiceveIngressi {
public:
    virtual ~RiceveIngressi() = default;
};

/** What takes a family's input record R: the result window implements it for every record its
 *  input forms rate, and keeps the record it is given. */
template <class R>
class RiceveIngressiDi : public virtual RiceveIngressi {
public:
    virtual void impostaIngressi(const R& ingressi) = 0;
};

/** The inputs a run rated, typed: the family's record, which its result window builds the offer
 *  position from (never from the input form's boxes). Every run gives one (CorsaForm::righe); an
 *  empty one is refused at the hand-off. */
class IngressiCorsa {
public:
    IngressiCorsa() = default;

    /** A family's record. */
    template <class R>
    static IngressiCorsa di(R record) {
        IngressiCorsa i;
        auto r = std::make_shared<const R>(std::move(record));
        i.m_consegna = [r](RiceveIngressi& destinatario) {
            auto* d = dynamic_cast<RiceveIngressiDi<R>*>(&destinatario);
            if (!d) return false;
            d->impostaIngressi(*r);
            return true;
        };
        return i;
    }

    bool vuoti() const { return !m_consegna; }
    /** Hands the record to `destinatario`: false when there is none or it takes no record of this
     *  type (a window registered for another form), true when it took it. */
    bool consegnaA(RiceveIngressi& destinatario) const { return m_consegna && m_consegna(destinatario); }

private:
    std::function<bool(RiceveIngressi&)> m_consegna;
};

// --- hand-off ----------------------------------------------------------------------------------

/** What a run hands to its result window. */
struct RisultatoSelezione {
    std::vector<QStringList> righe;  // texts of the grid rows, cheapest first
    int colore = 0;                  // text colour of the whole grid: 0 black, 255 red
    bool calcStandard = false;       // a run over the standard models only
    /** The typed inputs the run rated (the family's own record): the result window builds the
     *  offer position from them, not from the input form's boxes. */
    IngressiCorsa ingressi;
};

/** Where a run hands its sorted list (forms/ConsegnaFinestra.h: the result window registered
 *  under a name). Without one (nullptr) a run ends with the filled, sorted selection list and its
 *  grid texts. */
class ConsegnaRisultati {
public:
    virtual ~ConsegnaRisultati() = default;
    /** Start of a run: the result window is referred to (loaded when it is not) and its grid laid
     *  out; `apriArchivio` also opens the window's model database first. */
    virtual void prepara(bool apriArchivio) = 0;
    /** End of a run that accepted candidates: fill the grid, make row 0 current, fill the model
     *  panel, show the window modally; returns when the user closes it. */
    virtual void consegna(const RisultatoSelezione& risultato) = 0;
};

// --- one run -----------------------------------------------------------------------------------

/** One selection run: the frame the runs of every input form share. */
class CorsaSelezione {
public:
    /** Shows the busy pointer (until fineAttesa or the end of the run) and prepares the result
     *  window (with `preparaSubito`; otherwise at the hand-off, so that a run that lists nothing
     *  loads no window). The list must have been emptied by the calculate button. */
    CorsaSelezione(platform::AppContext& ctx, shell::clsSel& sel, ConsegnaRisultati* consegna, ColonneGriglia colonne,
                   bool apriArchivio = false, bool preparaSubito = true);
    ~CorsaSelezione();
    CorsaSelezione(const CorsaSelezione&) = delete;
    CorsaSelezione& operator=(const CorsaSelezione&) = delete;

    /** Row writer: CurIndex := nSel, `scrivi` stores the row through the "o" members, then
     *  nSel grows by one. False, nothing written, once the list holds its 501 rows. */
    bool scriviRiga(const std::function<void(shell::clsSel&)>& scrivi);
    /** Rows written in this run. */
    int righe() const { return m_righe; }
    /** The run's list, for a family's logic run that writes its rows itself. */
    shell::clsSel& selezione() { return m_sel; }
    /** The list is full: a run stops rating (the candidates rated so far are kept). */
    bool piena() const { return m_sel.nSel >= shell::clsSel::kRighe; }

    /** Text colour of the grid: the one set last stays. */
    void impostaColore(int colore) { m_colore = colore; }
    int colore() const { return m_colore; }

    /** Normal pointer again (before a message box or the result window). */
    void fineAttesa();

    /** Hand-off of a run with rows: normal pointer, grid filler, then the result window (when
     *  there is one). Returns the grid data handed over. */
    const RisultatoSelezione& consegna(bool calcStandard = false, IngressiCorsa ingressi = {});
    const RisultatoSelezione& risultato() const { return m_risultato; }

private:
    platform::AppContext& m_ctx;
    shell::clsSel& m_sel;
    ConsegnaRisultati* m_consegna;
    ColonneGriglia m_colonne;
    std::optional<platform::BusyGuard> m_attesa;
    int m_righe = 0;
    int m_colore = 0;
    bool m_apriArchivio = false;
    bool m_preparata = false;
    RisultatoSelezione m_risultato;
};

// --- a family's run ---------------------------------------------------------------------------

/** What a family gives a selection run: the result grid's columns and its rows. */
struct CorsaForm {
    ColonneGriglia colonne;
    /** Rates the candidates and writes the rows into the run's list (through corsa.scriviRiga, or
     *  a logic run filling corsa.selezione()) and returns the run's record, the family's typed
     *  inputs as the run rated them, which the hand-off gives the result window with the list
     *  (IngressiCorsa::di). Nothing when it has told the user why nothing is listed (call
     *  corsa.fineAttesa() before a message box). */
    std::function<std::optional<IngressiCorsa>(CorsaSelezione& corsa)> righe;
    /** What a run that listed nothing says. */
    std::function<void()> nessuna;
    bool apriArchivio = false;  // the result window opens its model database first
    bool preparaSubito = true;  // false: the window is loaded only for a list to show
    bool calcStandard = false;  // a run over the standard models only
};

/** The selection run of an input form (FormSelezione::eseguiCorsa), which tests drive without a
 *  window: busy pointer, `consegna` prepared, the family's rows into the run's list (ctx.objSel),
 *  the grid filled from its columns (cheapest first), the hand-off. Returns the rows handed over
 *  (0: nothing listed). */
int eseguiCorsa(platform::AppContext& ctx, ConsegnaRisultati* consegna, const CorsaForm& corsa);

/** The run's selection list (ctx.objSel), created on first use. */
shell::clsSel& selezioneCondivisa(platform::AppContext& ctx);

}  // namespace famiglia
