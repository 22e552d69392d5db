#pragma once
// The evaporator archive "EvaporatoriFT2000.mdb" while the evaporator form is open: the model
// table (the current record is the model being rated or shown), the refrigerants with their
// factors and the limits of the selection; and the lists of the input form (refrigerants, series
// for a number of circuits, models of a series).

#include "platform/AppContext.h"
#include "platform/Dao.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace shelltube::evaporatori {

/** One refrigerant the archive offers: the list's text and its code (the item data). */
struct RefrigeranteEvap {
    QString nome;
    qint32 codice = 0;
    double fCorrKI = 0;
};

/** The limits of table Default. */
struct LimitiEvapFT {
    float vwmin1 = 0;   // minimum shell-side velocity with water, m/s
    float vwmin2 = 0;   // with every other fluid, m/s
    float dpwmax = 0;   // maximum shell-side pressure drop, kPa
    float fAttrito = 0; // friction factor of the cross-flow term
};

/** A list and the position to select in it (-1: keep the list as it was). */
struct ListaScelta {
    QStringList voci;
    int scelta = -1;
};

/** The series' prices in the price list "Listino.mdb": its low-temperature constructions
 *  ("E-TL|<product code>") and its baffle pitches as the accessory selection prices them
 *  ("E-INT|<model>", "E-RID|<model>": associated with exactly this series and model, the first in
 *  list order). */
QHash<QString, float> leggiPrezziSerie(const platform::AppContext& ctx, const QString& serie);

class ArchivioEvapFT {
public:
    static constexpr const char* kFile = "EvaporatoriFT2000.mdb";

    /** apriDB_EvapFT: opens the archive with its three tables. Throws dao::DaoError naming the
     *  file when it is missing or damaged. */
    explicit ArchivioEvapFT(const platform::AppContext& ctx);
    /** chiudiDB_EvapFT. */
    ~ArchivioEvapFT();
    ArchivioEvapFT(const ArchivioEvapFT&) = delete;
    ArchivioEvapFT& operator=(const ArchivioEvapFT&) = delete;

    dao::Database& db() { return m_db; }
    dao::Recordset& rsEvaporatori() { return *m_rsEvaporatori; }
    dao::Recordset& rsMisceleEvap() { return *m_rsMiscele; }
    const LimitiEvapFT& limiti() const { return m_limiti; }

    /** caricaRefrigerantiEvapFT: the rows with Utilizzata not 0 in table order, and the position
     *  of "R22" (0 without it; -1 for an empty list). */
    std::vector<RefrigeranteEvap> refrigeranti(int* posizioneR22 = nullptr);
    /** FCorrKI of the refrigerant with code `codice`, 0 when there is no such row. */
    double fCorrKI(qint32 codice);
    /** caricaSerieEvap: the series with models of `circuiti` circuits in descending order, the
     *  last one whose second letter is "C" to select (0 without one); none: scelta -1. */
    ListaScelta serieEvap(int circuiti);
    /** caricaModelliEvap: the models of the series in ascending order, as whole numbers. */
    QStringList modelliEvap(const QString& serie);
    /** Positions rsEvaporatori on (serie, modello); false when there is no such model. */
    bool cercaModello(const QString& serie, const QString& modello);
    /** The series' prices of leggiPrezziSerie, read from the price list at the series' first run
     *  while the archive is open and kept for the next runs. */
    const QHash<QString, float>& prezziSerie(const QString& serie);

private:
    const platform::AppContext& m_ctx;
    QHash<QString, QHash<QString, float>> m_prezziSerie;
    dao::Database m_db;
    std::unique_ptr<dao::Recordset> m_rsEvaporatori;
    std::unique_ptr<dao::Recordset> m_rsMiscele;
    LimitiEvapFT m_limiti;
};

}  // namespace shelltube::evaporatori
