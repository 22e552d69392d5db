#pragma once
// One selection of shell-and-tube evaporators, as the calculate button of the evaporator form
// runs it once its checks have passed: the refrigerant's enthalpy difference, the capacity
// window, the refrigerant factor, the rating variant the boxes ask for (outlet temperature given,
// or flow given), the rows of the selection list (full code, implied accessories and their
// prices, margin, list price, values as the grid shows them, velocities) sorted by list price.

#include "ArchivioEvapFT.h"
#include "EvaporatoriFT.h"

#include "famiglia/Corsa.h"
#include "platform/AppContext.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace shell {
class clsSel;
}

namespace shelltube::evaporatori {

/** What the form's boxes hold, read as numbers (a text that is no number reads as 0). */
struct CaselleEvapFT {
    QString refrigerante;        // text of cboRefFT
    qint32 codiceRefrigerante = 0;  // its item data (CodiceMiscela)
    float Te = 2, dTsurr = 4, Tc = 40, sottoraffreddamento = 3;
    qint16 circuiti = 1;         // number of cboCircuiti's text
    qint16 fluido = 0;           // position of cboFluido
    float Tw1 = 12;
    bool uscitaData = true;      // txtUAFT not blank
    float Tw2 = 7;
    qint16 setti = 0;            // position of cboSetti
    float portata = 0;           // txtPAFT, m3/h
    double Rf = 0.000043;
    float Qrichiesta = 0;        // txtPRFT, kW
    bool conRichiesta = false;   // txtPRFT not blank (blank: the offer stores no required capacity)
    float margine = 10;          // cboMargineFT, %
    QString serie;
    QStringList modelli;         // the selected models
};

/** The outcome of a selection. */
struct EsitoEvapFT {
    int righe = 0;
    /** Column 3 holds outlet temperatures ("Tw2 [°C]"); false: flows ("Mw [m³/h]"). */
    bool colonnaTw2 = true;
    /** The flow derived from the required capacity, m3/h (0: none). */
    float portataDerivata = 0;
};

/** The row writer salvaSelezioneEvapFT: one accepted arrangement into row `riga` of the list. */
class ScrittoreRigheEvapFT {
public:
    /** Reads the low-temperature and baffle-pitch prices of the series from the price list. */
    ScrittoreRigheEvapFT(platform::AppContext& ctx, shell::clsSel& sel, const QString& serie, float Qrichiesta);
    /** The same with the series' prices already read (ArchivioEvapFT::prezziSerie). */
    ScrittoreRigheEvapFT(platform::AppContext& ctx, shell::clsSel& sel, const QHash<QString, float>& prezzi,
                         float Qrichiesta);
    /** False (nothing written) when the arrangement needs a low-temperature price row the list
     *  does not carry. */
    bool scrivi(const ArrangiamentoEvapFT& a);

    /** The low-temperature duty: evaporating at -10 degC or below. */
    static bool bassaTemperatura(float Te) { return Te <= -10; }

private:
    platform::AppContext& m_ctx;
    shell::clsSel& m_sel;
    float m_Qrichiesta;
    QHash<QString, float> m_prezzi;  // "E-TL|model", "E-INT|model", "E-RID|model"
};

class SelezioneEvapFT {
public:
    SelezioneEvapFT(platform::AppContext& ctx, ArchivioEvapFT& archivio, properties::clsFreon& freon,
                    shell::clsSel& sel)
        : m_ctx(ctx), m_archivio(archivio), m_freon(freon), m_sel(sel) {}

    /** Empties the list, rates and writes the accepted arrangements, sorts them by list price.
     *  Database errors (a missing archive) are dao::DaoError for the caller. */
    EsitoEvapFT calcola(const CaselleEvapFT& d);

    /** The inputs of the rating the boxes give (enthalpy difference, window, factor). */
    CondizioniEvapFT condizioni(const CaselleEvapFT& d);

private:
    platform::AppContext& m_ctx;
    ArchivioEvapFT& m_archivio;
    properties::clsFreon& m_freon;
    shell::clsSel& m_sel;
};

/** The eight result-grid columns of an evaporator row (famiglia::riempiGriglia): full code,
 *  capacity, margin, water outlet or flow, pressure drop, refrigerant flow, its pressure drop,
 *  list price; the numbers as stored, the margin as written. */
const famiglia::ColonneGriglia& colonneEvapFT();

}  // namespace shelltube::evaporatori
