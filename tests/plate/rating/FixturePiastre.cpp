/*
 * Builds a throwaway program folder for the plate-rating tests and hands out a context on it. The
 * settings file and three archives are copied from the build's program folder. The plate-model
 * archive, and the price list when rows are given, are rebuilt from the bundled schema files plus
 * CSV rows the test supplies. The folder is a QTemporaryDir member, so it is removed when the
 * fixture is destroyed, and contexts taken from it must not outlive the fixture.
 */
#include "FixturePiastre.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

#include "TestSupport.h"
#include "platform/ArchiveBuilder.h"
#include "platform/Settings.h"

namespace testpiastre {

namespace {

// QFile::copy refuses to overwrite an existing target, so each destination must be new; any
// failure aborts fixture construction with the source path in the message.
void copia(const QString& da, const QString& a) {
    if (!QFile::copy(da, a)) throw std::runtime_error("cannot copy " + da.toStdString());
}

// Builds `archivio` in `cartella` from the bundled source folder, with the rows of `tabella`
// replaced by `csv`.
void costruisci(const QString& cartella, const QString& archivio, const QString& tabella, const QString& csv) {
    const QString sorgente = testsupport::sourceDir() + QStringLiteral("/data/archivi/") + archivio;
    // Staging folder for the archive's sources, deleted when this function returns, after
    // buildArchive has written the .mdb outside it.
    QTemporaryDir tmp;
    const QDir from(sorgente);
    // Only schema*.txt files are taken from the source folder, so other CSV files there never
    // reach the archive.
    for (const QString& f : from.entryList({QStringLiteral("schema*.txt")}, QDir::Files))
        copia(from.filePath(f), tmp.filePath(f));
    // The rows file is named after the table, e.g. "ScambiatoriPiastre.csv", next to the copied
    // schema files.
    testsupport::writeFile(tmp.filePath(tabella + QStringLiteral(".csv")), csv);
    // The result lands beside the copied archives, e.g. Archivi/Piastre.mdb.
    platform::buildArchive(tmp.path(), cartella + QLatin1Char('/') + archivio + QStringLiteral(".mdb"),
                           testsupport::password());
}

}  // namespace

ProgrammaPiastre::ProgrammaPiastre(const QString& modelliCsv, const QString& listinoCsv) {
    const QDir prog(testsupport::programDir());
    copia(prog.filePath(platform::Settings::fileName()), m_dir.filePath(platform::Settings::fileName()));
    const QString archivi = m_dir.filePath(QStringLiteral("Archivi"));
    // Archivi must exist before the copies below, or QFile::copy fails and the constructor throws.
    QDir().mkpath(archivi);
    for (const char* nome : {"Refrigeranti2000.mdb", "Fluidi2000.mdb", "Testi2000.mdb"})
        copia(prog.filePath(QStringLiteral("Archivi/") + QLatin1String(nome)),
              archivi + QLatin1Char('/') + QLatin1String(nome));
    costruisci(archivi, QStringLiteral("Piastre"), QStringLiteral("ScambiatoriPiastre"), modelliCsv);
    // An empty listinoCsv keeps the build's own price list; any other text rebuilds Listino.mdb
    // from those rows.
    if (listinoCsv.isEmpty())
        copia(prog.filePath(QStringLiteral("Archivi/Listino.mdb")), archivi + QStringLiteral("/Listino.mdb"));
    else
        costruisci(archivi, QStringLiteral("Listino"), QStringLiteral("Listino"), listinoCsv);
}

// Each call makes a fresh context on the temporary folder.
platform::AppContext ProgrammaPiastre::context() const { return platform::AppContext::forProgramFolder(m_dir.path()); }

QString modelliDiProva() {
    return QStringLiteral(
        "codModello,minPiastre,maxPiastre,L,H,SC,KeBase,KcBase,KdBase,Ke,Kw,kCorr,qwmin,qwmax,STDSald\n"
        "P7,10,60,100,4,0.05,6000,7000,1200,1,1.5,1.05,100,1000,28\n"
        "P15,10,120,180,4,0.10,6000,6500,1200,1,1.5,1,130,1300,42\n"
        "P30,20,200,250,4.8,0.20,5800,6400,1150,1,1.45,1,220,2200,76\n"
        "PX,10,60,100,4,0.05,6000,7000,1200,1,1.5,1,1,1,28\n"
        "PS,10,120,180,4,0.10,6000,6500,1200,1,1.5,1,130,1300,20\n");
}

}  // namespace testpiastre
