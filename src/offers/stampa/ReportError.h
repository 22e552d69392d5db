#pragma once
// Failures of the data-sheet engine: what went wrong (so the printing module can pick the
// translated message) and a detail for the developer who edits a template.

#include "platform/Dao.h"

#include <QString>

#include <optional>
#include <stdexcept>

namespace stampa {

class ReportError : public std::runtime_error {
public:
    enum Kind {
        TemplateMissing,   // the template file does not exist or cannot be read
        TemplateInvalid,   // a marker, section or directive of the template is wrong
        TemplateDamaged,   // the template file is not a text, is cut short or is empty
        FormulaInvalid,    // the selection formula is not "{Offerte.Codice}=n"
        OfferNotFound,     // no Offerte row with that number
        DatabaseFailed,    // an archive could not be opened or read
        ExportFailed,      // the output file could not be written (locked, read-only folder, ...)
    };

    ReportError(Kind kind, const QString& detail);
    /** DatabaseFailed by the database layer's error `e`, kept so that the user is told what
     *  happened to which archive in the user's language. */
    explicit ReportError(const dao::DaoError& e);
    Kind kind() const { return m_kind; }
    QString detail() const { return m_detail; }
    /** The database layer's error behind a DatabaseFailed, when there was one. */
    const std::optional<dao::DaoError>& erroreArchivio() const { return m_archivio; }

private:
    Kind m_kind;
    QString m_detail;
    std::optional<dao::DaoError> m_archivio;
};

}  // namespace stampa
