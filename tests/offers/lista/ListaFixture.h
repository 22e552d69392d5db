#pragma once
// A started run on a copy of the program whose offers database holds archived offers of every
// kind, with the position tables of the families, their accessory rows and stored circuits.
//
//  Codice  Selezione  listed by box     notes
//   0      DC         never (number 0)
//   1      FT         4                 2 units at 4,520.5 + 150 transport = 9,191
//   2      PT         0                 plate evaporator (CodDescr "PT")
//   3      CA         2                 two stored circuits
//   4      CAD        2
//   5      CAE        2
//   6      CAT        2
//   7      CAM        2
//   8      DC         1                 Null discount, quantity and transport
//   9      AE         3
//  10      CFT        4..7 -> 5
//  11      DFT        6
//  12      WWS        7                 no report template (water/water offers store none)
//  13      ft         never (kinds compare exactly)
//  14      EP         11
//  15      CFTM       5
//  16      PT         8                 plate condenser (CodDescr "CP")
//  17      PT         10                plate water/water (CodDescr "SP")
//  18      DES        9

#include <QString>
#include <QVariantList>
#include <vector>

#include "FakeUi.h"
#include "ProgrammaAvviato.h"
#include "platform/AppContext.h"
#include "platform/Dao.h"

namespace listatest {

/** Numbers of the fixture offers the list shows with every box set, in order. */
std::vector<qint32> offerteElencate();

class ProgrammaLista {
public:
    /** The run in language `lingua` with the fixture offers; `apri` opens the offer databases. */
    explicit ProgrammaLista(int lingua = 0, bool apri = true);
    ~ProgrammaLista();

    platform::AppContext& ctx() { return m_run.ctx(); }
    testsupport::FakeUi& ui() { return m_run.ui(); }
    QString folder() const { return m_run.folder(); }

    /** A connection of its own to the copy's offers database (sees committed data only). */
    dao::Database db() const;
    /** Rows of `tabella` with `colonna` = `numero`. */
    int righe(const QString& tabella, const QString& colonna, qint32 numero) const;
    /** Every row kept for offer `numero`: the offer, its position, circuits and accessories. */
    int righeOfferta(qint32 numero) const;

private:
    mutable testsupport::ProgrammaAvviato m_run;
};

/** The kinds the generated archives cycle through, with the family box that lists each (-1: none,
 *  "ft" because kinds compare exactly). */
struct TipoGenerato {
    const char* selezione;
    const char* codDescr;
    int box;
};
const std::vector<TipoGenerato>& tipiGenerati();

/** Writes `n` offers numbered from 1 into the offers database `db`, in one transaction by bulk
 *  statements: offer i is of kind tipiGenerati()[i % size], has its position row (when its kind
 *  has a position table) and two accessory rows. */
void generaOfferte(const dao::Database& db, int n);

/** A started run on a copy of the program whose offers database holds `n` generated offers (see
 *  generaOfferte), the offer databases open: the archive of a distributor after years of work. */
class ArchivioGrande {
public:
    explicit ArchivioGrande(int n);
    ~ArchivioGrande();

    platform::AppContext& ctx() { return m_run.ctx(); }
    testsupport::FakeUi& ui() { return m_run.ui(); }
    int offerte() const { return m_n; }
    /** A connection of its own to the copy's offers database. */
    dao::Database db() const;
    /** Rows kept for offer `numero` in Offerte, its position table and Accessori. */
    int righeOfferta(qint32 numero) const;

private:
    mutable testsupport::ProgrammaAvviato m_run;
    int m_n;
};

}  // namespace listatest
