#pragma once
// Helpers for the tests: where the build put the program and its archives, and small archives
// made on the spot from inline schema and CSV text.

#include "platform/AppContext.h"
#include "platform/Dao.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace testsupport {

/** The bundled program folder of this build (holds selezione.ini and Archivi/ as the sources make
 *  them); SELEZIONE_PROGRAM_DIR names another one. */
QString programDir();
/** The source tree (data/ and the rest). */
QString sourceDir();
/** The password the build keyed its archives with. */
QString password();
QString connect();

/** Opens a bundled archive of the build read-write (tests that write use a CopiedProgram). */
dao::Database openBundled(const QString& name);

/** A temporary archive built from a schema text and CSV texts per table name. */
class TempArchive {
public:
    TempArchive(const QString& schema, const QMap<QString, QString>& csvByTable, const QString& pwd = password());
    QString path() const { return m_path; }
    dao::Database open() const;

private:
    QTemporaryDir m_dir;
    QString m_path;
    QString m_password;
};

/** A copy of the program folder (settings and archives) in a temporary folder, so a test may write
 *  to the archives; `context()` is a fresh context on that copy. With SELEZIONE_DUMP_DIR set, its
 *  offers archive is kept when it goes, as `<dir>/<test program>/<test>[#n].mdb` (what
 *  scripts/dump-posizioni.sh compares between two builds). */
class CopiedProgram {
public:
    /** What the copy's offers archive holds: nothing (a user who removed the example offers; the
     *  tests that count or number offers start from it), or the bundled example offers. */
    enum class Offerte { Vuote, Esempi };
    explicit CopiedProgram(Offerte offerte = Offerte::Vuote);
    ~CopiedProgram();
    CopiedProgram(const CopiedProgram&) = delete;
    CopiedProgram& operator=(const CopiedProgram&) = delete;
    QString folder() const { return m_dir.path(); }
    platform::AppContext context() const;
    /** Dates every file of the copy back an hour, as a program installed a while ago finds them:
     *  the archives' idle connections are kept only for a file not written in the last second, so
     *  a fresh copy would make the opens of its first second cost what the user's never do. */
    void datataComeInstallata() const;

private:
    QTemporaryDir m_dir;
};

/** A new row of the offer position table `tabella` of `db` for offer `codice` (the print step
 *  adds it before a family writes its columns), current in a table recordset on it. */
std::unique_ptr<dao::Recordset> nuovaPosizione(const dao::Database& db, const QString& tabella, qint32 codice);

/** Writes a text file (UTF-8). */
void writeFile(const QString& path, const QString& text);

/** A size of this process from /proc/self/status in kB, e.g. "VmRSS:" (its resident memory) or
 *  "VmPeak:" (the largest its address space has been); -1 when not known. */
qint64 statoProcesso(const char* voce);

/** Writes at `file` (which must not exist) the lock file a killed program left on a name held
 *  with platform::holdName: Qt's own lock file, naming a process that has ended. */
bool bloccoDiUnProgrammaFinito(const QString& file);

/** Plants at the lock file `blocco` the chain a program of an earlier version walks when it takes
 *  a name over: `finiti` lock files of ended programs (see bloccoDiUnProgrammaFinito) at `blocco`,
 *  `blocco`.rmlock, `blocco`.rmlock.rmlock..., and a FIFO at the next name of the chain, which it
 *  returns (empty when something could not be planted). */
QString catenaDiBlocchiFiniti(const QString& blocco, int finiti);

/** What stands at `path`, a link not followed: "nothing", "file", "folder", "FIFO", "device",
 *  "socket", or "link to " and the path the link holds (dangling or not). */
QString voceA(const QString& path);

/** Makes the kept drawing `file` claim the largest drawing a head may give (16384 by 16384
 *  pixels) and makes the file as large as that claims, sparse: a gigabyte that takes no room and
 *  none of whose bytes is written. */
bool disegnoGonfiato(const QString& file);

/** Watches FIFOs planted where a program reads: on a thread of its own, whenever one is open for
 *  reading (a reader waiting in its open, which would wait for ever, or one that opened it
 *  without waiting) it is opened for writing and closed at once, so that a waiting reader goes on
 *  and reads nothing. `lettori()` counts the times a reader was found. */
class LettoriFifo {
public:
    explicit LettoriFifo(const QStringList& fifo);
    ~LettoriFifo();
    LettoriFifo(const LettoriFifo&) = delete;
    LettoriFifo& operator=(const LettoriFifo&) = delete;
    int lettori() const { return m_lettori; }

private:
    std::vector<QByteArray> m_fifo;
    std::atomic<bool> m_fine{false};
    std::atomic<int> m_lettori{0};
    std::thread m_filo;
};

}  // namespace testsupport
