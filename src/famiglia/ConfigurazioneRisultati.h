#pragma once
// What tells one family's result window from another's, as data: caption, grid columns and their
// titles, the drawing area, the size, and the values of the print step. The result-window base
// (forms/DatiModelli.h) builds itself from it; a family keeps one configuration per product,
// usually in a table of its own (the plates: plate/results/ConfigurazioniPiastre.h).

#include <QString>

#include <vector>

namespace famiglia {

/** One title label `Titolo_i` above grid column i. */
struct TitoloColonna {
    QString testo;   // design text, replaced by the translation when `chiave` is not empty
    QString chiave;  // text key (DataField); empty: the design text stays
    int larghezza;   // twips; the grid column is 15 twips narrower
};

/** What the window is: its name (objectName, key of its texts) and design caption, its size and
 *  the model's drawing area, twips. */
struct FinestraModelli {
    QString finestra;  // window name (objectName, key of its texts): "DatiPT"
    QString titolo;    // design caption
    int larghezza = 0;  // window size, twips; 0: the size its layout asks for
    int altezza = 0;
    int disegnoLarghezza = 0;  // drawing area of the model, twips; 0: the window has none
    int disegnoAltezza = 0;
};

/** What the print step (offers/stampa/forms/StepStampa.h) files and prints an offer under. */
struct StampaRisultati {
    QString selezione;         // Offerte.Selezione: the product kind of the offer list
    QString codDescr;          // Offerte.CodDescr
    QString report;            // report template in the data folder, Offerte.Report
    QString nf;                // Offerte.NF
    QString codiceStampa;      // description code of the product line of the print tables
    QString tabellaPosizione;  // the family's position table, e.g. "posEvaporatoriPT"
    /** The position also stores the result window's own tagged controls (its model panel) after
     *  the input form's; false where the family's named columns give all the window shows. */
    bool controlliFinestra = true;
};

struct ConfigurazioneRisultati : FinestraModelli, StampaRisultati {
    std::vector<TitoloColonna> colonne;  // grid columns, in order
    int colonnaPrezzo = 7;               // list-price column (from 0)
    /** Text keys (Tag) of the button strip: print, copy, accessories, exit. */
    QString chiaviPulsanti[4] = {QStringLiteral("d12"), QStringLiteral("d13"), QStringLiteral("d14"),
                                 QStringLiteral("d15")};
};

}  // namespace famiglia
