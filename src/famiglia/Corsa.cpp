/*
 * Implements the shared selection run: a run object holds the busy pointer, writes rows into the
 * shared clsSel list and, at the hand-off, sorts the list, turns each row into grid texts through
 * the column functions and passes the result to the result window. eseguiCorsa ties these
 * together. It takes the list from the context, builds the run and lets the family's righe
 * callback fill it, then either says nothing was listed or hands off. Grid columns are closures
 * over clsSel member pointers that read the row selected by CurIndex, so riempiGriglia sets
 * CurIndex before calling them.
 */
#include "Corsa.h"

#include "Controlli.h"

#include "shell/Formato.h"

#include <algorithm>

namespace famiglia {

// --- acceptance --------------------------------------------------------------------------------

FinestraAccettazione FinestraAccettazione::tra(double cap, double sotto, double sopra) {
    // The percentages are applied to cap in double and only the two ends are narrowed to float,
    // e.g. cap 10, sotto 5, sopra 10 gives 9.5 to 11.
    return {float((1 - sotto / 100) * cap), float((1 + sopra / 100) * cap)};
}

FinestraAccettazione FinestraAccettazione::attorno(double cap, double margine) { return tra(cap, margine, margine); }

// --- grid --------------------------------------------------------------------------------------

ColonnaGriglia colonnaTesto(const QString& (shell::clsSel::*membro)() const) {
    return [membro](const shell::clsSel& s) { return (s.*membro)(); };
}

ColonnaGriglia colonnaIntero(qint16 (shell::clsSel::*membro)() const) {
    return [membro](const shell::clsSel& s) { return QString::number((s.*membro)()); };
}

ColonnaGriglia colonnaNumero(float (shell::clsSel::*membro)() const, const char* pattern, double divisore) {
    const QString p = QString::fromLatin1(pattern);
    // The float member is widened to double and divided before it is formatted with the pattern,
    // e.g. 1234 with divisore 1000 formats 1.234.
    return [membro, p, divisore](const shell::clsSel& s) { return shell::formatta(double((s.*membro)()) / divisore, p); };
}

ColonnaGriglia colonnaDecimale(float (shell::clsSel::*membro)() const) {
    return [membro](const shell::clsSel& s) { return testoDecimale((s.*membro)()); };
}

ColonnaGriglia colonnaListino() {
    return [](const shell::clsSel& s) { return testoDecimale(s.iListino()); };
}

ColonnaGriglia colonnaMargine(const char* sotto100, const char* da100) {
    const QString p1 = QString::fromLatin1(sotto100), p2 = QString::fromLatin1(da100);
    return [p1, p2](const shell::clsSel& s) {
        double v = 0;
        // A margin text that does not read as a number is shown unchanged; otherwise 99.9 takes
        // sotto100 and 100 already takes da100.
        if (!shell::leggiNumero(s.iMarg(), &v)) return s.iMarg();
        return shell::formatta(v, v < 100 ? p1 : p2);
    };
}

std::vector<QStringList> riempiGriglia(shell::clsSel& sel, const ColonneGriglia& colonne) {
    // Sorting first makes grid row i match sorted selection row i; CurIndex is moved to each row
    // before the columns read it and is left on the last row.
    sel.ordinaVettore();
    std::vector<QStringList> righe;
    // A negative nSel reserves nothing and the loop writes no row.
    righe.reserve(std::size_t(std::max(sel.nSel, 0)));
    for (int i = 0; i < sel.nSel; ++i) {
        sel.CurIndex = i;
        QStringList r;
        for (const ColonnaGriglia& c : colonne) r << c(sel);
        righe.push_back(r);
    }
    return righe;
}

// --- one run -----------------------------------------------------------------------------------

CorsaSelezione::CorsaSelezione(platform::AppContext& ctx, shell::clsSel& sel, ConsegnaRisultati* consegna,
                               ColonneGriglia colonne, bool apriArchivio, bool preparaSubito)
    : m_ctx(ctx), m_sel(sel), m_consegna(consegna), m_colonne(std::move(colonne)), m_apriArchivio(apriArchivio) {
    // The busy guard sits in an optional so fineAttesa can end it early; otherwise it ends with
    // the run object.
    m_attesa.emplace(ctx.ui.get());
    if (preparaSubito && m_consegna) {
        m_consegna->prepara(apriArchivio);
        m_preparata = true;
    }
}

CorsaSelezione::~CorsaSelezione() = default;

bool CorsaSelezione::scriviRiga(const std::function<void(shell::clsSel&)>& scrivi) {
    if (piena()) return false;
    // The new row goes at index nSel, the first free one, and nSel grows only after scrivi
    // returns.
    m_sel.CurIndex = m_sel.nSel;
    scrivi(m_sel);
    ++m_sel.nSel;
    // m_righe counts only rows written here, whereas nSel also grows when a logic run writes
    // through selezione().
    ++m_righe;
    return true;
}

void CorsaSelezione::fineAttesa() { m_attesa.reset(); }

const RisultatoSelezione& CorsaSelezione::consegna(bool calcStandard, IngressiCorsa ingressi) {
    // Covers a run built with preparaSubito false; m_preparata keeps a window prepared in the
    // constructor from being prepared twice.
    if (!m_preparata && m_consegna) {
        m_consegna->prepara(m_apriArchivio);  // the result window, loaded for a list to show
        m_preparata = true;
    }
    fineAttesa();
    // The result is kept in the member, so the returned reference stays valid as long as the run
    // object.
    m_risultato = {riempiGriglia(m_sel, m_colonne), m_colore, calcStandard, std::move(ingressi)};
    if (m_consegna) m_consegna->consegna(m_risultato);
    return m_risultato;
}

int eseguiCorsa(platform::AppContext& ctx, ConsegnaRisultati* consegna, const CorsaForm& c) {
    shell::clsSel& sel = selezioneCondivisa(ctx);
    CorsaSelezione corsa(ctx, sel, consegna, c.colonne, c.apriArchivio, c.preparaSubito);
    std::optional<IngressiCorsa> ingressi = c.righe(corsa);
    // No record means the family has already told the user why; the run returns 0 without the
    // nothing-listed message or a hand-off.
    if (!ingressi) return 0;
    if (sel.nSel <= 0) {
        corsa.fineAttesa();
        if (c.nessuna) c.nessuna();
        return 0;
    }
    // The count is taken before the hand-off, which may show the result window modally.
    const int righe = sel.nSel;
    corsa.consegna(c.calcStandard, std::move(*ingressi));
    return righe;
}

shell::clsSel& selezioneCondivisa(platform::AppContext& ctx) {
    // Created once and kept in the context, so every later run reuses the same list.
    if (!ctx.objSel) ctx.objSel = std::make_shared<shell::clsSel>();
    return *ctx.objSel;
}

}  // namespace famiglia
