#pragma once
// Unit air coolers: the catalogue archive "Aeroevaporatori2000.mdb", the correction coefficient
// of a request and the selection of the models of one series.
//
// A unit air cooler's catalogue capacity `Potenza` holds at the rating condition of its catalogue;
// for a room temperature T1 and a difference dT1 = T1 - Te (Te evaporating temperature, or brine
// inlet temperature) it is multiplied by one correction coefficient, read from the correction
// table of the catalogue's group (Tab1 refrigerants, Tab2(BRINE) brines, Tab3(NH3) ammonia):
// quadratic in T1 through three columns around T1, linear in dT1 between the two rows around
// dT1. The coefficient depends on the request and the table only; every selected model is rated
// with it, kept when its corrected capacity lies within the tolerance of the required capacity
// and its MaxCoeff admits the coefficient, priced, written to clsSel and sorted by price.
//
// Units: °C, K, kW, m³/h, m², m; prices in the settings' currency.

#include "platform/AppContext.h"
#include "platform/Dao.h"
#include "famiglia/Corsa.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

namespace shell {
class clsSel;
}

namespace aircooler {

/** The fluid panel of the input form, which chooses the correction table. */
enum class Pannello { Refrigerante, Brine, Ammoniaca };

/** One entry of the catalogue list. */
struct Catalogo {
    QString tipo;      // type code of table Serie
    Pannello pannello;
    QString codDescr;  // description code of the offer: "AE", "AEBRINE", "AENH3"
};

/** The eight catalogues by list position 0..7; nullptr outside. */
const Catalogo* catalogo(int posizione);
inline constexpr int kCataloghi = 8;

/** Correction table and number of its value columns for a panel. */
struct TabellaCorrezione {
    QString nome;
    int colonne = 0;
};
TabellaCorrezione tabellaCorrezione(Pannello p);

/** The coded message of a request outside the correction table (in the user's language), and
 *  its words when the texts archive is not at hand. */
inline constexpr const char* kFuoriRange = "AEFuori";
inline constexpr const char* kFuoriRangeTesto = "Valori fuori range";

/** Series code of a series-list item "CODE - description": the first 3 characters when the 4th
 *  is a blank, else the first 4. */
QString codiceSerie(const QString& voce);

/** The tolerance of a tolerance-list text (" 5", "10", ...) as a whole percentage. */
int tolleranza(const QString& testo);

/** One row of the result grid: full code, Qt, margin, air flow, surface, air throw, price. */
using RigaGriglia = QStringList;

/** The module: the archive and its model table open while the input form is open, the
 *  correction table of the calculation under way and the series codes of the series list. */
class Aeroevap {
public:
    explicit Aeroevap(platform::AppContext& ctx) : m_ctx(ctx) {}
    ~Aeroevap();

    /** Opens "aeroevaporatori2000.mdb" of the data folder and its model table; throws
     *  dao::DaoError when the file is missing or damaged. */
    void apriDB_AE();
    /** The same on a connection the caller opened (an archive of the same tables). */
    void apriDB_AE(const dao::Database& db);
    /** Closes what apriDB_AE opened (nothing when it is closed). */
    void chiudiDB_AE();
    bool aperto() const { return m_db.isOpen(); }
    const dao::Database& dbAE() const { return m_db; }
    dao::Recordset& rsModelli() { return *m_modelli; }

    /** Opens `tabella` into the correction-table handle; closes it with chiudiTabella. */
    void apriTabella(const QString& tabella);
    void chiudiTabella();

    /** Series codes of the series list by position (11 places). */
    std::array<QString, 11> codiciSerie;

    /** Series (code, "code - description" item) of a catalogue type in list order; at most 11,
     *  as many as codiciSerie holds. The type is a bound parameter. */
    std::vector<std::pair<QString, QString>> serieDiTipo(const QString& tipo) const;
    /** Models of a series by ascending capacity. */
    QStringList modelliDiSerie(const QString& serie) const;
    /** Picture of a catalogue position (Immagini) and drawing of a drawing code (TDisegno);
     *  empty when there is none. */
    QByteArray immagine(int posizione) const;
    QByteArray disegno(const QString& codice) const;

    /** The correction coefficient of room temperature T1 and difference dT1 on the open table
     *  with N value columns. Outside the table (T1 above the last column, dT1 below the smallest
     *  coefficient row or at or above the largest, a row without data): a beep, the box of the
     *  coded message kFuoriRange and 0. */
    float coeffCorrezioneAE(float T1, float dT1, int N);

    /** Rates the models `modelli` of `serie` with the coefficient: Qt = Potenza x coeff, kept
     *  when |Qt / potenza - 1| x 100 <= tolleranza (any Qt for potenza 0) and MaxCoeff is 0 or
     *  at least the coefficient. A model without a price row is left out (its code goes to
     *  senzaPrezzo()), never listed at price 0. Writes the kept ones to `sel` sorted by price
     *  and returns their number; the grid texts are in griglia(). */
    int selezioneAE(shell::clsSel& sel, float coeff, int tolleranza, float potenza, int T1, const QString& serie,
                    const QStringList& modelli);
    /** Appends the model on the model table's current record to `sel`. */
    void salvaSelezioneAE(shell::clsSel& sel, const QString& serie, const QString& modello, float Qt, float prezzo,
                          float potenza);
    /** Sorts `sel` by price and makes the grid texts of its rows. */
    void riempiGrigliaAE(shell::clsSel& sel);
    /** The result grid's columns: the cells show the row's values as stored. */
    static const famiglia::ColonneGriglia& colonneAE();

    const std::vector<RigaGriglia>& griglia() const { return m_griglia; }
    const QStringList& senzaPrezzo() const { return m_senzaPrezzo; }

private:
    float fuoriRange();

    platform::AppContext& m_ctx;
    dao::Database m_db;
    dao::Database m_listino;
    std::unique_ptr<dao::Recordset> m_modelli;
    std::unique_ptr<dao::Recordset> m_tabella;
    std::vector<RigaGriglia> m_griglia;
    QStringList m_senzaPrezzo;
};

}  // namespace aircooler
