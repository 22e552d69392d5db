#pragma once
// Data-sheet templates: one HTML file per product kind in the data folder ("7_PT.rpt", ...), which a
// person edits with any text editor and can look at in a browser. The HTML is what QTextDocument
// understands (tables, inline CSS, <img>); markers in double braces bring in the data:
//
//   {{Offerte.Cliente}}              a column of a record, HTML-escaped
//   {{Offerte.Sconto|0.00}}          the same with a display pattern ("0", "0.0", "#,##0", "dd/mm/yy",
//                                    "prezzo" = the price format of the settings, "cifre:3" = three
//                                    significant digits, e.g. a fouling factor "0,000043")
//   {{Righe.PCond/1000|0.0}}         a number column divided first (W shown in kW, ...)
//   {{T:Capacita}}                   a label in the language of the offer (table TestiStampa)
//   {{img:Disegno.Disegno}}          the URL of a picture column, for <img src="...">
//   {{#Accessori}}...{{/Accessori}}  repeated for each accessory line (fields {{Accessorio.X}})
//   {{^Accessori}}...{{/Accessori}}  shown when the offer has no accessory line
//   {{#Righe}}...{{/Righe}}          repeated for each row of a list the template names (fields
//   {{^Righe}}...{{/Righe}}          {{Righe.X}}); the second shown when the list has no row
//   {{#Alias.Col}}...{{/Alias.Col}}  shown when the column holds a value (not Null, not empty)
//   {{^Alias.Col}}...{{/Alias.Col}}  shown when it holds none
//   {{#Piede}}...{{/Piede}}          the page footer, with {{Pagina.Numero}} and {{Pagina.Totale}}
//   {{>scheda_prezzi.inc}}           the markers and HTML of another file of the same folder (parts
//                                    several templates share: style, heading, prices, footer)
//   {{! comment }}
//
// Records: Offerte (the offer), Default (settings and company data), Prodotto (the product line
// with its print texts T1-T3, D1-D5), Totali (price summary), the position table named by
//   <meta name="posizione" content="posEvaporatoriPT">
// and catalogue rows named by
//   <meta name="catalogo" content="Alias Archive.mdb Table KeyAlias.KeyColumn [regex]">
// whose row is found by the primary key = the key column's value, or the regex's first capture
// of it (e.g. "^W-(.+)$" turns the position's "W-P15" into the catalogue key "P15"), and lists of
// the offer's rows in a table of the offers archive named by
//   <meta name="righe" content="Alias Table OfferColumn [OrderColumn]">
// (the rows whose OfferColumn holds the offer number, in the order of OrderColumn), e.g.
//   <meta name="righe" content="Circuiti CircuitiCNDAria Offerta NCircuito">

#include "ReportError.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace stampa {

/** A column of a record, as a marker names it. */
struct FieldRef {
    QString alias;
    QString column;
    bool operator==(const FieldRef&) const = default;
};

struct TemplateNode {
    enum Type { Html, Field, Label, Image, Section, Inverted };
    Type type = Html;
    QString text;     // Html: the literal text; Label: the text key
    FieldRef field;   // Field, Image, and Section/Inverted over a column
    QString pattern;  // Field: display pattern, empty for the column's own form
    double divisor = 1;  // Field: a number is divided by it before it is shown
    QString list;     // Section/Inverted over a list ("Accessori", a row list's alias); empty for a column
    int line = 0;     // line of the template where the node starts, for messages
    std::vector<TemplateNode> children;
};

/** A catalogue row the template reads (for the model's connections, its drawing, ...). */
struct CatalogueLookup {
    QString alias;     // name used in the markers
    QString archive;   // file in the data folder, e.g. "Piastre.mdb"
    QString table;
    FieldRef key;      // record column whose value is the key
    QString extract;   // optional regular expression; its first capture becomes the key
};

/** Rows of a table of the offers archive that belong to the offer (the circuits of a unit, ...). */
struct RowList {
    QString alias;        // section name and record name of its fields
    QString table;
    QString offerColumn;  // holds the offer number
    QString orderColumn;  // order of the rows; empty: the table's own
};

class ReportTemplate {
public:
    /** Reads and checks a template file; throws ReportError (TemplateMissing, TemplateInvalid). */
    static ReportTemplate load(const QString& path);
    /** Checks a template text; `name` appears in messages, included files are read from `folder`
     *  (none when it is empty). Throws ReportError(TemplateInvalid, or TemplateMissing for an
     *  included file that does not exist). */
    static ReportTemplate parse(const QString& text, const QString& name, const QString& folder = {});

    QString name() const { return m_name; }
    /** Position table of the family, empty when the template names none. */
    QString positionTable() const { return m_position; }
    const std::vector<CatalogueLookup>& catalogues() const { return m_catalogues; }
    const std::vector<RowList>& rowLists() const { return m_rowLists; }
    const std::vector<TemplateNode>& body() const { return m_body; }
    const std::vector<TemplateNode>& footer() const { return m_footer; }
    /** Every text key the template uses ({{T:...}}), in order of first use. */
    QStringList labelKeys() const { return m_labels; }

    static constexpr const char* kAccessoryList = "Accessori";
    static constexpr const char* kAccessoryAlias = "Accessorio";
    static constexpr const char* kFooter = "Piede";
    static constexpr const char* kPageAlias = "Pagina";

private:
    QString m_name;
    QString m_position;
    std::vector<CatalogueLookup> m_catalogues;
    std::vector<RowList> m_rowLists;
    std::vector<TemplateNode> m_body;
    std::vector<TemplateNode> m_footer;
    QStringList m_labels;
};

}  // namespace stampa
