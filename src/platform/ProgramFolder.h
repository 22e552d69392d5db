#pragma once
// Fills the program folder from the bundled folder the build made (settings file, archives, report
// templates, catalogues), without ever losing what the user wrote.
//
// The build makes every archive from its text sources into a bundled folder laid out like the
// program folder. The program folder then receives:
// - the files the program only reads (catalogue archives, templates, ...): replaced whole whenever
//   the bundled file differs;
// - the user's files (the offers and customer archives, the settings file): copied only when they
//   are missing. An existing user archive is brought up to the bundled schema instead: tables and
//   columns it lacks are added, bundled rows whose key it lacks are added to keyed tables, and a
//   keyless table that has no row at all receives the bundled rows (the settings record); the
//   offers (table Offerte and every table with a column Offerta) receive none of the bundled
//   archive's example offers. Its own rows are never changed or removed. All of it happens in one transaction: on any failure the
//   archive stays as it was.

#include <QString>
#include <QStringList>

namespace platform {

/** What bringing one user archive up to the bundled schema changed, for the build's log. */
struct Migrazione {
    QStringList tabelleAggiunte;   // tables created, with their bundled rows
    QStringList colonneAggiunte;   // "Table.Column"
    int righeAggiunte = 0;         // bundled rows added to existing tables
    bool vuota() const { return tabelleAggiunte.isEmpty() && colonneAggiunte.isEmpty() && righeAggiunte == 0; }
};

/** Adds to the archive `userFile` (keyed with `userPassword`) what the bundled archive
 *  `bundledFile` (keyed with `bundledPassword`) has and it lacks, in one transaction. Throws
 *  dao::DaoError naming the archive when it cannot be opened or the change fails (nothing is
 *  changed then); a bundled key column the user's table lacks cannot be added and is such a
 *  failure. */
Migrazione aggiornaSchema(const QString& bundledFile, const QString& bundledPassword, const QString& userFile,
                          const QString& userPassword);

/** Fills `programDir` from `bundledDir` as described above. `userFiles` are paths relative to the
 *  folders (matched without regard to case), e.g. "selezione.ini", "Archivi/Offerte2000.mdb". The
 *  passwords are read from the settings file of each folder. Returns one line per change of a file
 *  that was there (replaced, schema extended) or of a user's file created again, for the build's
 *  log: filling a new folder says nothing. Throws std::runtime_error naming the file on a failure. */
QStringList installaCartellaProgramma(const QString& bundledDir, const QString& programDir, const QStringList& userFiles);

}  // namespace platform
