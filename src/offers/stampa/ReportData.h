#pragma once
// What a data sheet shows of one offer, read through the program's database layer: the offer
// row, the settings row with the company data, the family's position row, the product line and
// accessory lines of the print table with their texts in the language of the print, catalogue
// rows named by the template (model data, drawing) and the labels of the template.

#include "ReportError.h"
#include "ReportTemplate.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace dao {
class Database;
}
namespace platform {
struct AppContext;
}

namespace stampa {

/** One row: column values by name, matched without regard to case. Missing columns read as Null. */
class ReportRecord {
public:
    QVariant value(const QString& column) const { return m_values.value(column.toLower()); }
    void set(const QString& column, const QVariant& v) { m_values.insert(column.toLower(), v); }
    bool isEmpty() const { return m_values.isEmpty(); }

private:
    QHash<QString, QVariant> m_values;
};

struct ReportData {
    qint32 offer = 0;
    int language = 0;                       // language index 0..5 of the print
    QHash<QString, ReportRecord> records;   // by alias in lower case: offerte, default, prodotto, totali, ...
    std::vector<ReportRecord> accessories;  // accessory lines in print-table order
    QHash<QString, std::vector<ReportRecord>> rowLists;  // the template's row lists, by alias in lower case
    QHash<QString, QString> labels;         // text key -> text in the language of the print
    QString priceFormat;                    // display pattern of prices (settings' FormatoPrezzo)

    const ReportRecord* record(const QString& alias) const;
    /** The rows of a row list (none for an alias the data has no list of). */
    const std::vector<ReportRecord>& rows(const QString& alias) const;
};

/** The offer number of a selection formula "{Offerte.Codice}=n" (blanks allowed around the
 *  parts, names without regard to case); nothing for any other formula. */
std::optional<qint32> parseSelectionFormula(const QString& formula);

/** Reads everything the template shows of offer `offer`: the offers archive through `offerte` when
 *  given (the connection that has just written the print lines, in its transaction), else through
 *  a connection of its own. Throws ReportError: OfferNotFound when `Offerte` has no such row,
 *  DatabaseFailed when an archive or a table cannot be read. */
ReportData readReportData(const platform::AppContext& ctx, const ReportTemplate& t, qint32 offer,
                          const dao::Database* offerte = nullptr);

}  // namespace stampa
