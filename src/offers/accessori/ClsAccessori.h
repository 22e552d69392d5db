#pragma once
// The accessory selection of one product row: which accessories the product's series and model
// may carry (price list "Listino.mdb"), their prices, categories, texts in the current language
// and model-code suffixes, which of them are chosen, and the choice as a code string, a total and
// a model code with suffixes.
//
// Every result window creates one when it loads (AppContext::objAccessori) and releases it when it
// unloads; the accessory dialog, the print step and the print tables work on it.

#include "platform/Dao.h"

#include <QString>

#include <array>

namespace platform {
struct AppContext;
}

namespace offers {

/** One listed accessory. */
struct Accessorio {
    QString codice;          // product code (AssociazioneAccessori.CodAcc = Listino.CodiceProdotto)
    int numProgressivo = 0;  // position in the list
    QString codDescrizione;  // description code: key of the texts, code kept in offers
    QString descrizione;     // text in the load's language
    int categoria = 0;       // one accessory per category may be chosen
    double prezzo = 0.0;     // list price, EUR, as the price list holds it
    QString sigla;           // suffix appended to the model code while chosen
    int quantita = 0;
    bool selezionato = false;
    bool tecnico = false;  // locked in the dialog, left out of the offer's accessory total
    int accDefault = 0;    // -1: chosen on the first load of a selection (a technical one on every load)
};

class ClsAccessori {
public:
    /** Size of the accessory table; a load lists at most this many accessories. */
    static constexpr int MaxAccessori = 101;
    /** Message code of every refusal (category taken, locked accessory). */
    static inline const QString MessaggioRifiuto = QStringLiteral("9");

    /** Opens "Listino.mdb" of the data folder. A price list that cannot be opened leaves the
     *  selection empty: every load lists nothing and `errore()` tells why. */
    explicit ClsAccessori(platform::AppContext& ctx);
    ~ClsAccessori();
    ClsAccessori(const ClsAccessori&) = delete;
    ClsAccessori& operator=(const ClsAccessori&) = delete;

    /** Number of accessories the last load listed (0 before any load). */
    int NumAcc() const { return m_numAcc; }

    /** Empties every record and the selection string; `NumAcc` stays. */
    void Clear();
    /** The selection string: description codes of the chosen accessories, each followed by ";". */
    QString getAccessoriSelezionati() const { return m_selezionati; }
    void PutAccessoriSelezionati(const QString& acc) { m_selezionati = acc; }

    bool isBloccato(int idx) const;
    void setBloccato(int idx, bool valore);

    /** `base` followed by the suffix of every chosen accessory, in list order. */
    QString SiglaChange(const QString& base) const;
    /** Sum of the prices of the chosen accessories (locked ones included), to the cent. */
    double GetTotale() const;
    /** Rebuilds the selection string from the chosen accessories; ends the first-load state. */
    void saveAccessori();

    QString getCodAccessorio(int idx) const;
    /** Record `idx` of the table (an empty record outside 0..MaxAccessori-1). */
    const Accessorio& getAccessori(int idx) const;

    /** Lists the accessories of a series and model (association rows naming them or "*") with the
     *  texts of language `lingua`. The first load of an instance chooses the defaults; every load
     *  chooses the unlocked accessories whose codes the selection string holds, and the locked
     *  (technical) defaults. Returns false when
     *  the price list could not be read (nothing listed, selection string unchanged). */
    bool LoadAccessori(const QString& serie, const QString& modello, int lingua);

    /** Accessory total of an offer: the prices of the unlocked accessories whose codes the
     *  selection string holds, to the cent. It follows the saved selection, not the current
     *  choices. */
    double getTotaleAccessori() const;

    /** Chooses (`flag` true) or drops accessory `idx`. A choice clashing with another chosen
     *  accessory of the same category shows message "9" once per clash and is undone. Returns
     *  whether the accessory ends in the requested state, false for every drop. */
    bool selezionatoAccessorio(int idx, bool flag);

    /** List price of the accessory with description code `codDescr` associated with exactly this
     *  series and model ("*" rows do not count); 0 when there is none. */
    double getPrezzo1(const QString& serie, const QString& modello, const QString& codDescr);

    // --- the accessory dialog's steps, kept here so they run without a window ---

    /** After a load, chooses under the category rule, in list order, every accessory already
     *  chosen and every accessory whose description code stands in `codAuto` (the codes a model
     *  implies, each followed by ";", compared without regard to case); earlier accessories keep
     *  their place, a later clashing one shows message "9" and stays unchosen. Returns the index of
     *  the last accessory so marked, or -1. */
    int applicaScelte(const QString& codAuto);

    /** The user's mark on accessory `idx`: a locked accessory shows message "9" and keeps its
     *  state; otherwise the category rule decides. Returns whether the requested state holds. */
    bool cambiaScelta(int idx, bool flag);

    /** Why the price list could not be read, empty when it could. */
    QString errore() const { return m_errore; }

    /** The prefix of a family's series codes in AssociazioneAccessori, put before the series the
     *  run wrote ("CA-" makes "CA-CL" of the axial condensers' "CL", a code the shell-and-tube
     *  condensers use as well); empty (the default): the series code as it is. */
    void impostaPrefissoSerie(const QString& prefisso) { m_prefissoSerie = prefisso; }

    /** True when `codici` (codes each followed by ";") holds `codice` as a whole code. */
    static bool contieneCodice(const QString& codici, const QString& codice,
                               Qt::CaseSensitivity cs = Qt::CaseSensitive);

private:
    bool valido(int idx) const { return idx >= 0 && idx < MaxAccessori; }
    void mostraRifiuto();

    platform::AppContext& m_ctx;
    dao::Database m_db;
    std::array<Accessorio, MaxAccessori> m_acc{};
    int m_numAcc = 0;
    QString m_selezionati;
    bool m_primoCaricamento = true;
    QString m_errore;
    QString m_prefissoSerie;
};

}  // namespace offers
