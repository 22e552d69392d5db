#pragma once
// The archived-offer list without its window: which offers of Offerte it lists under the twelve
// family boxes, the five cells of a listed offer, the row it selects, the deletion of an offer
// after the user has confirmed it, the checks before an offer's data sheet is shown again, and the
// family routine that re-opens an offer of a given kind.
//
// Which box lists which kind is the table of offers/TipiOfferta.h: the shell-and-tube, axial
// condenser, dry-cooler and unit-air-cooler offers; the plate boxes list nothing, and plate offers
// and axial-condenser offers of kinds "CAT" and "CAM" are never listed. Kinds (Offerte.Selezione)
// are compared exactly, letter case included. An archive holds tens of thousands of offers: the list reads only the
// columns it shows, with one query that the database filters and orders, and formats a cell only
// when the grid shows it.

#include <QAbstractTableModel>
#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "offers/TipiOfferta.h"
#include "platform/AppContext.h"
#include "platform/Dao.h"

namespace offers {

// Numbered messages of the list (table Errore of "Traduz2000.mdb").
enum MessaggioLista : int {
    MsgConfermaEliminazione = 121,  // Yes/No: delete the selected offer with everything stored with it
    MsgEliminazioneFallita = 122,   // the deletion failed and was undone
    MsgNessunaOfferta = 123,        // the row under the cursor holds no offer
    MsgOffertaSenzaScheda = 124,    // the offer has no data sheet (no report template stored)
    MsgOffertaScomparsa = 125,      // the offer of the row is no longer in the archive
};

/** Number of family boxes tipo_0 .. tipo_11 of the list window. */
inline constexpr int kNumeroFamiglie = 12;
/** State of the family boxes, by box index. */
using FiltroFamiglie = std::array<bool, kNumeroFamiglie>;
/** Every box set, as the window opens. */
FiltroFamiglie tutteLeFamiglie();

/** The listed offers as a table model of five columns (number, customer, model, discount "0.0",
 *  amount "#,##0" = TotaleNetto x Quantità + Trasporto, regional separators; the last two
 *  right-aligned), in ascending number order. Null columns read as empty texts and 0.
 *
 *  Reading the archive takes one ordered query for the number and kind of every offer; the family
 *  boxes then filter that in memory, so a box refills the list without reading the archive again.
 *  The cells are read when the grid first asks for them, a page of rows at a time, and kept until
 *  the list changes. */
class ModelloOfferte : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kColonne = 5;

    explicit ModelloOfferte(QObject* parent = nullptr);
    ~ModelloOfferte() override;

    /** Reads the offers of `db` (the offers database, kept for the cells) and lists those that the
     *  boxes `filtro` list; a dry-cooler row numbered 0 or below is the form's input row, never
     *  listed. Throws dao::DaoError when the table cannot be read; the model is then empty. */
    void riempi(const dao::Database& db, const FiltroFamiglie& filtro);
    /** Lists, of the offers read last, those that the boxes `filtro` list. */
    void filtra(const FiltroFamiglie& filtro);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    /** The offer number of a row. */
    qint32 codice(int riga) const { return m_codici[std::size_t(riga)]; }
    /** The text of a cell, formatted with the regional settings of the moment; an offer that left
     *  the archive since the fill shows only its number. */
    QString cella(int riga, int colonna) const;
    /** The row of offer `numero`, or -1 when it is not listed. */
    int riga(qint32 numero) const;
    /** Row to select after a fill: the row of offer `numero` (the offer written last) when it is
     *  listed, else the first row. */
    int rigaDaSelezionare(qint32 numero) const;
    /** Drops a row (its offer was deleted). */
    void togliRiga(int riga);

private:
    struct Riga;
    const Riga& rigaLetta(int riga) const;

    struct Offerta {
        qint32 codice;
        qint8 box;  // the family box that lists it, -1 none
    };
    dao::Database m_db;
    std::vector<Offerta> m_archivio;  // every offer read, in number order
    std::vector<qint32> m_codici;     // the listed ones
    struct Pagine;
    std::unique_ptr<Pagine> m_pagine;  // the rows read so far, by page
};

/** Outcome of a deletion. */
enum class EsitoEliminazione {
    NonTrovata,  // no offer with that number: nothing deleted, nothing said
    Rifiutata,   // the user answered No: nothing deleted
    Eliminata,   // the position, circuits, accessory rows and the offer are gone
    Fallita,     // a statement failed: everything was rolled back and the user was told
};

/** Deletes archived offer `numero` once the user has confirmed it (numbered question, Yes/No):
 *  its position row, its stored circuits, its accessory rows and its Offerte row, in one
 *  transaction on the offer operation's connection (needs apriDBOfferte). */
EsitoEliminazione eliminaOffertaArchiviata(platform::AppContext& ctx, qint32 numero);

/** Whether the data sheet of the offer in a grid row can be shown: false, after telling the user,
 *  for a row without an offer, an offer no longer in the archive, and an offer that stored no
 *  report template. Needs apriDBOfferte. */
bool anteprimaPossibile(platform::AppContext& ctx, std::optional<qint32> numero);

/** The routine that re-opens an offer of kind `selezione` (offers/TipiOfferta.h): the listed
 *  axial-condenser kinds ("CA", "CAD", "CAE") open in the axial-condenser form, CFTM as CFT; the
 *  kinds the list never lists and unknown kinds none (empty). */
QString routineRiapertura(const QString& selezione);

/** The kind of offer `numero` (Offerte.Selezione) from the offer operation's database; none when
 *  the number is not in the table. */
std::optional<QString> selezioneOfferta(platform::AppContext& ctx, qint32 numero);

}  // namespace offers
