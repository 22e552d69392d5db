#pragma once
// A strict reader of the comma-separated sources the archives are built from (RFC 4180: quotes
// around cells holding commas, quotes or line breaks; a doubled quote inside quotes).

#include <QString>
#include <QStringList>

#include <stdexcept>
#include <vector>

namespace platform {

/** A fault in a source file, with the file and the line (from 1) where it lies. */
class SourceError : public std::runtime_error {
public:
    SourceError(const QString& file, int line, const QString& what);
    QString file() const { return m_file; }
    int line() const { return m_line; }
    QString message() const { return m_message; }

private:
    QString m_file;
    int m_line;
    QString m_message;
};

struct CsvCell {
    QString text;
    bool quoted = false;  // "" is an empty text, an empty unquoted cell is Null
};

struct CsvRecord {
    int line = 0;  // line on which the record starts
    std::vector<CsvCell> cells;
};

/** Reads a whole UTF-8 file. Line breaks inside quoted cells become "\r\n". Throws SourceError. */
std::vector<CsvRecord> readCsv(const QString& file);
std::vector<CsvRecord> parseCsv(const QString& text, const QString& fileForErrors);

}  // namespace platform
