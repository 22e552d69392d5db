#pragma once
// Builds an archive (an encrypted database file) from its text sources: a folder holding
// "schema.txt" and one "<Table>.csv" per table with rows. Further "schema.<part>.txt" files may
// add tables or add columns to a table named before; further "<Table>.<part>.csv" files add rows
// to a table (each with its own header), so each family keeps its rows in files of its own.
//
// schema.txt, one table after the other:
//     # comment
//     table Offerte
//       Codice    LONG     key
//       Data      DATETIME
//       Sconto    SINGLE   default 0
// Types: BOOLEAN BYTE SHORT LONG SINGLE DOUBLE CURRENCY DATETIME TEXT MEMO BINARY. The columns
// flagged "key" form the primary key in the order they are listed.
//
// <Table>.csv: a header naming some or all columns (any order, without regard to case), then
// one record per row. An empty cell is Null, "" an empty text. Numbers use the decimal point;
// dates are yyyy-mm-dd (optionally with a time); yes/no as true/false, 1/0 or -1/0. A BINARY
// cell "@file" takes the bytes of that file, relative to the source folder.

#include "Csv.h"
#include "Dao.h"

#include <QString>
#include <vector>

namespace platform {

struct ColumnDef {
    QString name;
    dao::FieldType type = dao::FieldType::Text;
    bool key = false;
    QString defaultValue;  // empty: none
};

struct TableDef {
    QString name;
    int line = 0;
    std::vector<ColumnDef> columns;
};

/** Parses a schema file; throws SourceError naming file and line. */
std::vector<TableDef> parseSchema(const QString& file);

/** Builds `outFile` from the sources in `sourceDir`, keyed with `password`. The file is written
 *  under a temporary name and renamed at the end, so a failed build leaves no half-made archive.
 *  Throws SourceError for faults in the sources, dao::DaoError for engine failures. */
void buildArchive(const QString& sourceDir, const QString& outFile, const QString& password);

}  // namespace platform
