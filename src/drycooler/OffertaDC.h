#pragma once
// The offers of the dry coolers: the kinds of an offer made from the result window ("DC") and from
// the recalculation of one model ("DCR"), the named columns of their position row posDrycoolers,
// the offer's print texts (table Descr) and the list price of the model offered. The windows' print
// steps (forms/) write these inside the one transaction of the new offer.

#include <QString>
#include <QtGlobal>

#include <optional>

namespace platform {
struct AppContext;
}
namespace dao {
class Database;
class Recordset;
}  // namespace dao

namespace drycooler {

struct ModelloDC;

/** The values of the offer row and of the print that tell the two kinds apart. */
struct TipoOffertaDC {
    QString selezione;  // Offerte.Selezione and CodDescr: "DC", "DCR"
    QString report;     // data-sheet template: "7_DC.rpt", "7_DC_Ric.rpt"
    QString nf;         // Offerte.NF
    QString nfDescr;    // Offerte.NFDescr
};
const TipoOffertaDC& tipoOffertaDC(bool ricalcolo);

/** Position table of both kinds. */
inline constexpr const char* kPosizioneDC = "posDrycoolers";

/** The columns of a position that no tagged control fills. */
struct PosizioneDC {
    QString disegno;          // drawing code shown; empty: Null
    bool orizzontale = true;  // insDC: the air flow of the installation
    std::optional<double> potCalc;  // capacity rated, kW (stored to a tenth, as listed); none: Null
    qint16 fluido = 0;        // position of the fluid in the list (its code)
};

/** Writes (edit ... update) Disegno, insDC, PotCalc and DenomFluido: the fluid's name in the offer
 *  language, from the fluid database opened by the caller (left empty for a fluid without one).
 *  With `modello`, the catalogue row of the model offered (after a recalculation, which may have
 *  switched the fan connection, a model the result window never showed): also its fans, surface,
 *  volume, weight, dimensions and connections, as the catalogue holds them. Throws dao::DaoError. */
void scriviPosizioneDC(platform::AppContext& ctx, dao::Recordset& posizione, const PosizioneDC& p,
                       const dao::Recordset* modello = nullptr);

/** The print texts of offer `codice`: its row of Descr (replaced when it exists) from the dry
 *  coolers' row of Descrizioni in the offer language (Italian when that language has none). The
 *  rows of other offers stay. Without a Descrizioni row the offer has none. Throws dao::DaoError. */
void scriviDescrDC(platform::AppContext& ctx, const dao::Database& offerte, qint32 codice);

/** The model offered by a model text (catalogue key, pass suffix, " H"/" V", accessory letters):
 *  its first 10 characters, the catalogue key. */
QString chiaveModelloDC(const QString& testo);

}  // namespace drycooler
