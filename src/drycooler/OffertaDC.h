#pragma once
// The offers of the dry coolers: the kinds of an offer made from the result window ("DC") and from
// the recalculation of one model ("DCR"), the offer's print texts (table Descr) and the model a
// model text offers. The windows' print steps (forms/) write these, and the position row
// (PosizioneDC.h), inside the one transaction of the new offer.

#include <QString>
#include <QtGlobal>

namespace platform {
struct AppContext;
}
namespace dao {
class Database;
class Recordset;
}  // namespace dao

namespace drycooler {

/** The values of the offer row and of the print that tell the two kinds apart. */
struct TipoOffertaDC {
    QString selezione;  // Offerte.Selezione and CodDescr: "DC", "DCR"
    QString report;     // data-sheet template: "7_DC.rpt", "7_DC_Ric.rpt"
    QString nf;         // Offerte.NF
    QString nfDescr;    // Offerte.NFDescr
};
const TipoOffertaDC& tipoOffertaDC(bool ricalcolo);

/** The print texts of offer `codice`: its row of Descr (replaced when it exists) from the dry
 *  coolers' row of Descrizioni in the offer language (Italian when that language has none). The
 *  rows of other offers stay. Without a Descrizioni row the offer has none. Throws dao::DaoError. */
void scriviDescrDC(platform::AppContext& ctx, const dao::Database& offerte, qint32 codice);

/** The model offered by a model text (catalogue key, pass suffix, " H"/" V", accessory letters):
 *  its first 10 characters, the catalogue key. */
QString chiaveModelloDC(const QString& testo);

}  // namespace drycooler
