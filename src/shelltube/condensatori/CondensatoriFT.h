#pragma once
// The condenser archive "CondensatoriFT2000.mdb" of the water-cooled shell-and-tube condensers,
// desuperheaters and water/water exchangers.
//
// One CondensatoriFT object stands for the archive while an input form of the archive is open
// (the entry and the offer list's re-opening create it); it also carries the state the forms,
// ratings and result windows share: the pass count, the R22 reference enthalpy difference and
// the price-list code of the row being written.
//
// What the archive's condensers and desuperheaters are rated and listed with has a file per
// concept, all of them reached through this header: the tube side (LatoTubiFT.h), the condenser
// rating (RatingCondFT.h), the rows and grid (RigheCondFT.h), the condenser run
// (SelezioneCondFT.h) and the desuperheaters (DesurriscaldatoriFT.h).

#include "DesurriscaldatoriFT.h"
#include "LatoTubiFT.h"
#include "RatingCondFT.h"
#include "RigheCondFT.h"
#include "SelezioneCondFT.h"

#include "platform/AppContext.h"
#include "platform/Dao.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace properties {
class clsFreon;
}

namespace shelltube::condensatori {

/** A refrigerant of the archive's list: the name shown and its code (the list item's data). */
struct RefrigeranteFT {
    QString nome;
    int codice = 0;
};

class CondensatoriFT {
public:
    explicit CondensatoriFT(platform::AppContext& ctx);
    ~CondensatoriFT();
    CondensatoriFT(const CondensatoriFT&) = delete;
    CondensatoriFT& operator=(const CondensatoriFT&) = delete;

    platform::AppContext& ctx() { return m_ctx; }

    // --- archive ---
    /** Opens the archive and its tables (Condensatori, NPassiCorr, Refrigeranti,
     *  MisceleRefrigeranti, Default on its first record). Throws dao::DaoError naming the file
     *  when it is missing or damaged. */
    void apriDB_CondFT();
    /** Closes the tables and the archive; nothing to do when closed. */
    void chiudiDB_CondFT();
    bool aperto() const { return m_db.isOpen(); }
    dao::Database& db() { return m_db; }
    dao::Recordset& rsCondensatori();
    /** The one Default record of the archive. */
    dao::Recordset& rsDefaultFT();

    /** The refrigerants whose Utilizzata is not 0, in key order; `*daScegliere` receives the
     *  position of "R22", or 0 when the list has none. */
    std::vector<RefrigeranteFT> caricaRefrigerantiCondFT(int* daScegliere) const;
    /** The models of `serie` with the length code `codAllung`, in Ordinamento order, that offer
     *  the pass option `posPassi` (1: Pt4p > 0; 0 or less: Pt2p > 0; 2 or more: none). Returns
     *  the series type (Tipo of the first row) and replaces `*modelli`; with no row of that series
     *  and length, `*modelli` is left as it is and the result is 0. */
    int caricaModelliCondFT(QStringList* modelli, const QString& serie, int posPassi, int codAllung) const;
    /** The series of the archive whose first letters are `prefisso` ("CF" for the condensers),
     *  in the order of their first model. */
    QStringList serie(const QString& prefisso) const;

    /** The refrigerant-property object of the runs, created on first use and kept while the
     *  archive is open (loading a refrigerant's tables again costs more than a whole run). */
    properties::clsFreon& freon();
    /** The price list's table, opened on first use and kept while the archive is open. */
    dao::Recordset& listino();

    // --- state shared by forms, ratings and result windows ---
    qint16 nPassi = 0;            // pass count of the chosen pass option
    double dhRifR22 = 0;          // R22 reference enthalpy difference, kcal/kg
    QString codProdottoCorrente;  // price-list code of the row being written
    QString formChiamante;        // input form that started the latest calculation

private:
    platform::AppContext& m_ctx;
    dao::Database m_db;
    std::unique_ptr<dao::Recordset> m_rsCondensatori, m_rsNPassi, m_rsRefrigeranti, m_rsMiscele, m_rsDefault;
    std::unique_ptr<properties::clsFreon> m_freon;
    dao::Database m_dbListino;
    std::unique_ptr<dao::Recordset> m_rsListino;
};

}  // namespace shelltube::condensatori
