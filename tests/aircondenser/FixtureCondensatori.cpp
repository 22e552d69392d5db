/*
 * Builds the axial-condenser catalogue archive and the price-list archive for a started test run
 * from a text schema and CSV rows. The rows are written into a temporary folder and passed to the
 * archive builder with the test password. `righe` holds each table's default CSV text, `scrivi`
 * writes one file and `costruisci` assembles one archive. A caller's map can swap in its own CSV
 * text for any table by name. The constructor writes both archives into the run's data folder,
 * then reopens the run state's archive and distance table on the new catalogue.
 */
#include "FixtureCondensatori.h"

#include "platform/ArchiveBuilder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace testcnd {

namespace {

// Factors 1 at ta 25 degC, tc 40 degC, sea level, R22, hermetic compressor; every model is a
// 1 m cube, so at 10 m the surface term is 10·lg 1365 = 31.35 dB and the free-field distance
// term is 0 (3 dB with reverberation).
const char* kSchema = R"(table C1
  TC  SINGLE key
  -10 SINGLE
  0   SINGLE
  10  SINGLE
table C2
  Ermetico SINGLE
  Semiermetico SINGLE
  Scroll SINGLE
  Vite SINGLE
  Aperto SINGLE
table C4
  R22 SINGLE
  R134a SINGLE
table C5
  0  SINGLE
  25 SINGLE
  50 SINGLE
table C6
  0    SINGLE
  1000 SINGLE
table parametriGenerali
  Id SHORT key
  KSurr DOUBLE
table Refrigerante
  Id SHORT key
  Tipo TEXT
table Distanza
  Riverbero SHORT key
  1   SINGLE
  100 SINGLE
table DatiTec
  Mod TEXT key
  Tipo SHORT
  QT SINGLE
  LS SINGLE
  codProdotto TEXT
  A SINGLE
  C SINGLE
  D SINGLE
  E SINGLE
table Collettori
  Id SHORT key
  0 SINGLE
  50000 SINGLE
  100000 SINGLE
table bufferCND
  N LONG key
  Compressore TEXT
  Refrigerante TEXT
  TCond SINGLE
  TSurr SINGLE
  PCond SINGLE
  PEvap SINGLE
  TEvap SINGLE
  TCompr SHORT
  QcEff SINGLE
  TcEff SINGLE
  de SINGLE
  du SINGLE
)";

// Default CSV text per table name, header line first, built once on the first call. Some rows are
// incomplete on purpose: S.Q's LS field is empty and S.N's product code PN has no `Listino` row.
// Every product code except PN has a second code with a trailing V that shares its description
// code, for example PAV at 1100 beside PA at 1000.
const QMap<QString, QString>& righe()
{
    static const QMap<QString, QString> r{
        {QStringLiteral("C1"), QStringLiteral("TC,-10,0,10\n30,1.3,1.2,1.1\n40,1.4,1.3,1.2\n50,1.6,1.45,1.3\n")},
        {QStringLiteral("C2"), QStringLiteral("Ermetico,Semiermetico,Scroll,Vite,Aperto\n1,1,1,1.1,1\n")},
        {QStringLiteral("C4"), QStringLiteral("R22,R134a\n1,1.05\n")},
        {QStringLiteral("C5"), QStringLiteral("0,25,50\n0.9,1,1.1\n")},
        {QStringLiteral("C6"), QStringLiteral("0,1000\n1,1.2\n")},
        {QStringLiteral("parametriGenerali"), QStringLiteral("Id,KSurr\n1,0.01\n")},
        {QStringLiteral("Refrigerante"), QStringLiteral("Id,Tipo\n1,R22\n2,R134a\n")},
        {QStringLiteral("Distanza"), QStringLiteral("Riverbero,1,100\n0,0,0\n1,3,3\n")},
        // S.N has no price row; S.Q no sound level; XNODOT no series separator.
        {QStringLiteral("DatiTec"), QStringLiteral("Mod,Tipo,QT,LS,codProdotto,A,C,D,E\n"
                                                   "S.A,0,40000,80,PA,1000,0,1000,1000\n"
                                                   "S.B,0,50000,85,PB,1000,0,1000,1000\n"
                                                   "S.C,1,65000,90,PC,1000,0,1000,1000\n"
                                                   "S.N,1,45000,80,PN,1000,0,1000,1000\n"
                                                   "S.Q,2,45000,,PQ,1000,0,1000,1000\n"
                                                   "XNODOT,3,52000,70,PX,1000,0,1000,1000\n")},
        {QStringLiteral("Collettori"), QStringLiteral("Id,0,50000,100000\n0,28,35,42\n1,22,28,35\n")},
        {QStringLiteral("Listino"), QStringLiteral("CodiceProdotto,CodDescrizione,Prezzo\n"
                                                   "PA,PA,1000\nPAV,PA,1100\nPB,PB,900\nPBV,PB,950\n"
                                                   "PC,PC,1500\nPCV,PC,1600\nPQ,PQ,700\nPQV,PQ,750\n"
                                                   "PX,PX,1200\nPXV,PX,1300\n")},
    };
    return r;
}

// Truncates the file and writes the text as UTF-8, so rewriting a name never leaves an earlier,
// longer file's tail behind.
void scrivi(const QString& percorso, const QString& testo)
{
    QFile f(percorso);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(testo.toUtf8());
}

// The temporary folder is removed when `dir` leaves scope, after `buildArchive` has read it. A
// table in `modifiche` is written only if it is also named in `tabelle`.
void costruisci(const QString& destinazione, const QString& schema, const QStringList& tabelle,
                const QMap<QString, QString>& modifiche)
{
    QTemporaryDir dir;
    scrivi(dir.filePath(QStringLiteral("schema.txt")), schema);
    for (const QString& t : tabelle)
        scrivi(dir.filePath(t + QStringLiteral(".csv")), modifiche.value(t, righe().value(t)));
    platform::buildArchive(dir.path(), destinazione, testsupport::password());
}

}  // namespace

// The catalogue is built before the price list, and both are built before the run state is pointed
// at the new catalogue.
ProgrammaCondensatori::ProgrammaCondensatori(const QMap<QString, QString>& modifiche)
{
    platform::AppContext& c = m_run.ctx();
    costruisci(c.dataFile(QStringLiteral("CNDAssiali2000.mdb")), QString::fromUtf8(kSchema),
               {QStringLiteral("C1"), QStringLiteral("C2"), QStringLiteral("C4"), QStringLiteral("C5"),
                QStringLiteral("C6"), QStringLiteral("parametriGenerali"), QStringLiteral("Refrigerante"),
                QStringLiteral("Distanza"), QStringLiteral("DatiTec"), QStringLiteral("Collettori")},
               modifiche);
    // The same map is passed here, and only its "Listino" entry has any effect, since that is the
    // only table listed.
    costruisci(c.dataFile(QStringLiteral("Listino.mdb")),
               QStringLiteral("table Listino\n  CodiceProdotto TEXT key\n  CodDescrizione TEXT\n  Prezzo DOUBLE\n"),
               {QStringLiteral("Listino")}, modifiche);
    // The distance table kept open from start-up follows the new archive.
    aircondenser::StatoRunCA& stato = aircondenser::statoRunCA(c);
    // The archive is assigned first so that the distance table below is opened from the new file
    // rather than the one opened at start-up.
    stato.db = c.openArchive(QStringLiteral("CNDAssiali2000.mdb"));
    stato.rsDistanza = stato.db.openTable(QStringLiteral("Distanza"));
    c.cambio = 1.0;
}

}  // namespace testcnd
