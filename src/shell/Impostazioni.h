#pragma once
// The settings record: the one row of table Default of the offers archive (currency, discount,
// price rounding and format, language of the offers, the offer shown last, the company's data).
// Whoever reads or writes it goes through this accessor by its typed fields, so that the table's
// name and its columns are spelled in one place.

#include "platform/Dao.h"

#include <QString>
#include <QVariant>

#include <memory>
#include <utility>
#include <vector>

namespace shell {

class Impostazioni {
public:
    /** The table holding the record in the offers archive. */
    static QString tabella() { return QStringLiteral("Default"); }

    /** The record of the offers archive `offerte`, on its row. A missing table throws
     *  dao::DaoError; a table without rows gives a record that is vuoto(). */
    explicit Impostazioni(const dao::Database& offerte);
    /** The run's kept record (ctx.rsDefault), read and written where it stands. */
    explicit Impostazioni(dao::Recordset& tenuto);

    /** True when the table has no row. */
    bool vuoto() const;

    QString valuta() const;         // Valuta, the currency of the offers' prices
    float sconto() const;           // Sconto, the discount an offer starts with, %
    int arrotondamento() const;     // Arrotondamento, a price is rounded to 10^n
    QString formatoPrezzo() const;  // FormatoPrezzo, the format of a printed price
    float lingua() const;           // Lingua, the language of the windows as stored (0 to 5)
    /** Any text column (the company's data: RagioneSoc, Indirizzo, Citta, Provincia). */
    QString testo(const QString& campo) const;

    /** True when the row holds every given value (numbers compared as numbers, a Null only by a
     *  Null); false for a record without a row. */
    bool contiene(const std::vector<std::pair<QString, QVariant>>& valori) const;

    /** Writes the given columns of the row in one edit (dao::DaoError when the row refuses). */
    void scrivi(const std::vector<std::pair<QString, QVariant>>& valori);
    /** The same, left unwritten when the row already holds them (contiene): a write is a commit
     *  and its waits for the disk. */
    void scriviSeCambiati(const std::vector<std::pair<QString, QVariant>>& valori);

    /** The record itself, for the data sheet's generic reader of whole rows. */
    dao::Recordset& record() { return *m_rs; }

private:
    std::unique_ptr<dao::Recordset> m_proprio;
    dao::Recordset* m_rs = nullptr;
};

}  // namespace shell
