/*
 * Builds a throwaway dry-cooler program folder and the fixtures that open its archives. The
 * constructor copies the settings file and fluid archive from the built program, then builds the
 * catalogue, and the price list when rows are given, from bundled sources with one table's rows
 * replaced. `OfferteDC` opens the fluids before the dry-cooler archive and closes them in reverse
 * order. Its helpers read or add rows of the offers archive by offer code.
 */
#include "FixtureDC.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

#include "TestSupport.h"
#include "drycooler/PosizioneDC.h"
#include "properties/Interpolazioni.h"
#include "platform/ArchiveBuilder.h"
#include "platform/Settings.h"

namespace testdc {

namespace {

// Any failed copy stops the setup with an exception; `QFile::copy` also fails when the target
// already exists.
void copia(const QString& da, const QString& a) {
    if (!QFile::copy(da, a)) throw std::runtime_error("cannot copy " + da.toStdString());
}

// Builds `archivio` into `cartella` from the bundled sources with the rows of `tabella` replaced.
void costruisci(const QString& cartella, const QString& archivio, const QString& tabella, const QString& csv) {
    const QDir from(testsupport::sourceDir() + QStringLiteral("/data/archivi/") + archivio);
    // Holds the sources only until `buildArchive` has read them; the directory is deleted when
    // this function returns.
    QTemporaryDir tmp;
    for (const QString& f : from.entryList({QStringLiteral("*.txt"), QStringLiteral("*.csv")}, QDir::Files)) {
        // With `tabella` "DatiTec", both "DatiTec.txt" and "DatiTec.csv" are skipped, so the given
        // CSV alone supplies that table; the dot keeps longer names such as "DatiTecX" copied.
        if (f.startsWith(tabella + QLatin1Char('.'))) continue;
        if (f.startsWith(QStringLiteral("TDisegno"))) continue;  // drawings are not needed here
        copia(from.filePath(f), tmp.filePath(f));
    }
    testsupport::writeFile(tmp.filePath(tabella + QStringLiteral(".csv")), csv);
    platform::buildArchive(tmp.path(), cartella + QLatin1Char('/') + archivio + QStringLiteral(".mdb"),
                           testsupport::password());
}

}  // namespace

ProgrammaDC::ProgrammaDC(const QString& modelliCsv, const QString& listinoCsv) {
    const QDir prog(testsupport::programDir());
    copia(prog.filePath(platform::Settings::fileName()), m_dir.filePath(platform::Settings::fileName()));
    const QString archivi = m_dir.filePath(QStringLiteral("Archivi"));
    // The archive folder must exist before the copy below and the build after it write into it.
    QDir().mkpath(archivi);
    copia(prog.filePath(QStringLiteral("Archivi/Fluidi2000.mdb")), archivi + QStringLiteral("/Fluidi2000.mdb"));
    costruisci(archivi, QStringLiteral("DryCoolers2000"), QStringLiteral("DatiTec"), modelliCsv);
    // An empty price-list CSV keeps the built program's own "Listino.mdb".
    if (listinoCsv.isEmpty())
        copia(prog.filePath(QStringLiteral("Archivi/Listino.mdb")), archivi + QStringLiteral("/Listino.mdb"));
    else
        costruisci(archivi, QStringLiteral("Listino"), QStringLiteral("Listino"), listinoCsv);
}

platform::AppContext ProgrammaDC::context() const { return platform::AppContext::forProgramFolder(m_dir.path()); }

drycooler::ModelloDC modelloTipo() {
    drycooler::ModelloDC m;
    m.Mod = QStringLiteral("DWD.80-1R3");
    m.Tipo = 1;
    m.Ranghi = 3;
    m.TubiR = 34;
    m.Serie = 8;
    m.DiamI = 11.9f;
    m.LPacco = 1250;
    m.Ke = 56.3f;
    m.Oe = 0.78f;
    m.coeffKGlobale = 16.14f;
    m.St = 78.4f;
    m.V = 20000;
    m.LS = 87;
    m.codProdotto = QStringLiteral("DCDWD8013");
    m.A = 1600;
    m.C = 590;
    m.E = 1350;
    return m;
}

drycooler::ProprietaFluido acqua() { return {993.0f, 0.000678f, 4179.0f, 0.6261f}; }

void OfferteDC::SetUp() {
    properties::Interpolazioni::apriFluidi(ctx);
    drycooler::apriDB_DC(ctx, archivio);
}

void OfferteDC::TearDown() {
    drycooler::chiudiDB_DC(archivio);
    properties::Interpolazioni::chiudiFluidi(ctx);
}

std::unique_ptr<dao::Recordset> OfferteDC::riga(const QString& tabella, qint32 codice) {
    // The table name is spliced into the SQL text, while the offer code is bound as a parameter.
    return db.openQuery(QStringLiteral("select * from %1 where Offerta = ?").arg(tabella), {codice});
}

std::unique_ptr<dao::Recordset> OfferteDC::nuovaPosizione(qint32 codice) {
    return testsupport::nuovaPosizione(db, QString::fromLatin1(drycooler::kPosizioneDC), codice);
}

}  // namespace testdc
