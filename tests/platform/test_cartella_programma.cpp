// A rebuild fills the program folder again: the user's offers, customers and settings survive it,
// and an archive of the user gains what the bundled schema added, without touching its rows.

#include "TestSupport.h"

#include "platform/ProgramFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QProcess>
#include <QTemporaryDir>

#include <iterator>

namespace {

// Whole content of the file, or an empty array when it cannot be opened, so a missing file
// compares equal to an empty one.
QByteArray leggi(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Prepends "select count(*) from " to sql, so callers pass a table name and an optional where
// clause; params are bound to its ? marks, and the count is read from the first column of the
// first row.
int conta(const dao::Database& db, const QString& sql, const QVariantList& params = {}) {
    return db.openQuery(QStringLiteral("select count(*) from ") + sql, params)->value(0).toInt();
}

// What the build runs after every change of a source (data/CMakeLists.txt); `uscita` gets what it
// printed.
int ricostruisci(const QString& cartella, QString* uscita = nullptr) {
    // Runs the MKARCHIVI tool with --install, the program folder, the target folder and then each
    // name of the comma-separated USER_FILES list as a further argument.
    QProcess tool;
    tool.start(QStringLiteral(MKARCHIVI), QStringList{QStringLiteral("--install"), testsupport::programDir(), cartella} +
                                                QStringLiteral(USER_FILES).split(QLatin1Char(',')));
    // At most 60 seconds; standard output and error are then joined, so a message on either
    // reaches the caller.
    tool.waitForFinished(60000);
    if (uscita) *uscita = QString::fromUtf8(tool.readAllStandardOutput() + tool.readAllStandardError());
    return tool.exitCode();
}

// The first fill of a program folder prints nothing; afterwards only what changed is named.
TEST(Ricostruzione, AFirstFillIsQuietAndARebuildNamesOnlyWhatChanged) {
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    QString uscita;
    ASSERT_EQ(ricostruisci(cartella.path(), &uscita), 0);
    EXPECT_EQ(uscita, QString());
    EXPECT_TRUE(QFileInfo::exists(QDir(cartella.path()).filePath(QStringLiteral("Archivi/Offerte2000.mdb"))));
    ASSERT_EQ(ricostruisci(cartella.path(), &uscita), 0);
    EXPECT_EQ(uscita, QString());
    testsupport::writeFile(QDir(cartella.path()).filePath(QStringLiteral("Archivi/Piastre.mdb")), QStringLiteral("damaged"));
    QFile::remove(QDir(cartella.path()).filePath(QStringLiteral("Archivi/Anagrafe2000.mdb")));
    ASSERT_EQ(ricostruisci(cartella.path(), &uscita), 0);
    const QStringList righe = uscita.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(righe.size(), 2) << uscita.toStdString();
    EXPECT_TRUE(uscita.contains(QStringLiteral("updated Archivi/Piastre.mdb"))) << uscita.toStdString();
    EXPECT_TRUE(uscita.contains(QStringLiteral("created Archivi/Anagrafe2000.mdb"))) << uscita.toStdString();
}

TEST(Ricostruzione, KeepsTheUsersOffersCustomersAndSettingsAndReplacesTheCatalogues) {
    testsupport::CopiedProgram programma;
    const platform::AppContext ctx = programma.context();
    {
        // The handles opened in this block end with it, before the rebuild runs on the same files.
        dao::Database offerte = ctx.openArchive(QStringLiteral("Offerte2000.mdb"));
        // Offers 1 to 3, each with one position and one accessory, and customers named Cliente 1
        // to Cliente 3, so the like pattern with _ checked after the rebuild matches all three.
        for (int c = 1; c <= 3; ++c) {
            offerte.execute(QStringLiteral("insert into Offerte (Codice, Cliente, Selezione, CodDescr) values (?, ?, 'PT', 'CP')"),
                            {c, QStringLiteral("Cliente %1").arg(c)});
            offerte.execute(QStringLiteral("insert into posEvaporatoriPT (Offerta, Modello) values (?, 'W-P15')"), {c});
            offerte.execute(QStringLiteral("insert into Accessori (Offerta, CodDescrAccessorio, Prezzo) values (?, 'VT', 120)"), {c});
        }
        // Default is quoted because it is an SQL keyword; the single settings record gets a
        // language, a current offer and a company name that the rebuild must keep.
        offerte.execute(QStringLiteral("update \"Default\" set Lingua = 3, curOffer = 3, RagioneSoc = 'Termica Nord'"));
        dao::Database anagrafe = ctx.openArchive(QStringLiteral("Anagrafe2000.mdb"));
        anagrafe.execute(QStringLiteral("insert into Cliente (RagioneSociale, Indirizzo) values ('Frigo Sud', 'Via Roma 1')"));
    }
    const QString ini = QDir(programma.folder()).filePath(QStringLiteral("selezione.ini"));
    // An extra line makes selezione.ini differ from the bundled one, so the rebuild must keep the
    // user's bytes unchanged.
    testsupport::writeFile(ini, QString::fromUtf8(leggi(ini)) + QStringLiteral("\n; edited by the user\n"));
    const QByteArray iniUtente = leggi(ini);
    const QString catalogo = ctx.dataFile(QStringLiteral("Piastre.mdb"));
    // A damaged catalogue must come back byte for byte equal to the program folder's
    // Archivi/Piastre.mdb.
    testsupport::writeFile(catalogo, QStringLiteral("damaged"));

    ASSERT_EQ(ricostruisci(programma.folder()), 0);

    dao::Database offerte = ctx.openArchive(QStringLiteral("Offerte2000.mdb"));
    EXPECT_EQ(conta(offerte, QStringLiteral("Offerte where Cliente like 'Cliente _'")), 3);
    EXPECT_EQ(conta(offerte, QStringLiteral("Offerte")), 3);  // no example offer joins the user's
    EXPECT_EQ(conta(offerte, QStringLiteral("posEvaporatoriPT")), 3);
    EXPECT_EQ(conta(offerte, QStringLiteral("Accessori where Offerta between 1 and 3")), 3);
    // All three settings values survive in one record, and the next check rules out a second one.
    EXPECT_EQ(conta(offerte, QStringLiteral("\"Default\" where Lingua = 3 and curOffer = 3 and RagioneSoc = 'Termica Nord'")), 1);
    EXPECT_EQ(conta(offerte, QStringLiteral("\"Default\"")), 1);
    EXPECT_EQ(conta(ctx.openArchive(QStringLiteral("Anagrafe2000.mdb")), QStringLiteral("Cliente where RagioneSociale = 'Frigo Sud'")), 1);
    EXPECT_EQ(leggi(ini), iniUtente);
    EXPECT_EQ(leggi(catalogo), leggi(QDir(testsupport::programDir()).filePath(QStringLiteral("Archivi/Piastre.mdb"))));

    // The user's files that are missing are created again.
    QFile::remove(ctx.dataFile(QStringLiteral("Anagrafe2000.mdb")));
    ASSERT_EQ(ricostruisci(programma.folder()), 0);
    // A user file created again from nothing has no customers.
    EXPECT_EQ(conta(ctx.openArchive(QStringLiteral("Anagrafe2000.mdb")), QStringLiteral("Cliente")), 0);
}

// A new program folder receives the bundled offers archive with its example offers: one of every
// kind the offer list shows (the plates are reached through their tile and have none), each with
// its position and a customer that says it is an example.
TEST(Ricostruzione, ANewProgramFolderReceivesOneExampleOfferOfEveryKind) {
    // Each pair is a Selezione and CodDescr value; WWS is the one kind whose code differs, CFTWW.
    QTemporaryDir cartella;
    ASSERT_EQ(ricostruisci(cartella.path()), 0);
    const platform::AppContext ctx = platform::AppContext::forProgramFolder(cartella.path());
    const dao::Database db = ctx.openArchive(QStringLiteral("Offerte2000.mdb"));
    const std::pair<const char*, const char*> tipi[] = {
        {"FT", "FT"}, {"CFT", "CFT"}, {"DFT", "DFT"}, {"WWS", "CFTWW"}, {"CA", "CA"},
        {"CAE", "CAE"}, {"DC", "DC"}, {"DCR", "DCR"}, {"AE", "AE"},
    };
    for (const auto& [selezione, codice] : tipi)
        EXPECT_EQ(conta(db, QStringLiteral("Offerte where Selezione = ? and CodDescr = ? and Cliente like '%esempio%'"),
                        {QLatin1String(selezione), QLatin1String(codice)}),
                  1)
            << selezione << "/" << codice;
    EXPECT_EQ(conta(db, QStringLiteral("Offerte")), int(std::size(tipi)));
    const char* posizioni[] = {"posEvaporatoriFT", "posCondensatoriFT", "posCNDAssiali",
                               "posDrycoolers", "posAeroevaporatori"};
    int righe = 0;
    // Position rows of the five tables, counting only those that belong to an existing offer; the
    // total must equal the number of offers.
    for (const char* p : posizioni) righe += conta(db, QLatin1String(p) + QStringLiteral(" where Offerta in (select Codice from Offerte)"));
    EXPECT_EQ(righe, int(std::size(tipi)));
    // The CAE example offer has two rows in CircuitiCNDAria.
    EXPECT_EQ(conta(db, QStringLiteral("CircuitiCNDAria where Offerta in (select Codice from Offerte where Selezione = 'CAE')")), 2);
    EXPECT_GT(conta(db, QStringLiteral("Accessori")), 0);
    EXPECT_EQ(conta(db, QStringLiteral("\"Default\" where curOffer = 0")), 1);
}

// The user's archive in an older schema: Offerte without Nota and Revisione, and no Listini table.
const char* kSchemaUtente =
    "table Offerte\n  Codice LONG key\n  Cliente TEXT\n"
    "table Valute\n  Codice TEXT key\n  Cambio DOUBLE\n"
    "table Default\n  Lingua SHORT\n"
    "table Aggiornamenti\n  Interval SHORT\n";

// The bundled schema of a later version: a column, a table, a currency and settings rows more.
const char* kSchemaNuovo =
    "table Offerte\n  Codice LONG key\n  Cliente TEXT\n  Nota TEXT default nessuna\n  Revisione SHORT default 0\n"
    "table Valute\n  Codice TEXT key\n  Cambio DOUBLE\n"
    "table Default\n  Lingua SHORT\n"
    "table Aggiornamenti\n  Interval SHORT\n"
    "table Listini\n  Codice TEXT key\n  Anno SHORT\n";

// Rows of the newer bundled archive: EUR also exists in the user's Valute and CHF does not;
// Default and Aggiornamenti have one record each, Listini one row.
QMap<QString, QString> righeNuove() {
    return {{QStringLiteral("Valute"), QStringLiteral("Codice,Cambio\nEUR,1\nCHF,0.95\n")},
            {QStringLiteral("Default"), QStringLiteral("Lingua\n0\n")},
            {QStringLiteral("Aggiornamenti"), QStringLiteral("Interval\n180\n")},
            {QStringLiteral("Listini"), QStringLiteral("Codice,Anno\nL26,2026\n")}};
}

TEST(Ricostruzione, AUserArchiveGainsTheNewSchemaWithoutTouchingItsRows) {
    // Built from schema text and a map of table name to CSV: nuovo as the newer bundled archive,
    // utente as the user's.
    const testsupport::TempArchive nuovo(QString::fromLatin1(kSchemaNuovo), righeNuove());
    const testsupport::TempArchive utente(QString::fromLatin1(kSchemaUtente),
                                          {{QStringLiteral("Offerte"), QStringLiteral("Codice,Cliente\n1,Frigo Sud\n2,Termica Nord\n")},
                                           {QStringLiteral("Valute"), QStringLiteral("Codice,Cambio\nEUR,1.5\n")},
                                           {QStringLiteral("Default"), QStringLiteral("Lingua\n3\n")}});
    const auto m = platform::aggiornaSchema(nuovo.path(), testsupport::password(), utente.path(), testsupport::password());
    // The user's Default already holds a record and its Aggiornamenti is empty, so only the latter
    // gains the bundled record; the Listini row comes with the new table and is not counted in
    // righeAggiunte.
    EXPECT_EQ(m.tabelleAggiunte, QStringList{QStringLiteral("Listini")});
    EXPECT_EQ(m.colonneAggiunte, (QStringList{QStringLiteral("Offerte.Nota"), QStringLiteral("Offerte.Revisione")}));
    EXPECT_EQ(m.righeAggiunte, 2);  // the new currency, and the update record of an empty table

    const dao::Database db = utente.open();
    // Both stored offers receive the new columns' defaults, nessuna and 0.
    EXPECT_EQ(conta(db, QStringLiteral("Offerte where Nota = 'nessuna' and Revisione = 0")), 2);
    EXPECT_EQ(conta(db, QStringLiteral("Offerte where Codice = 2 and Cliente = 'Termica Nord'")), 1);
    EXPECT_EQ(conta(db, QStringLiteral("Valute where Codice = 'EUR' and Cambio = 1.5")), 1);  // the user's rate stays
    EXPECT_EQ(conta(db, QStringLiteral("Valute where Codice = 'CHF'")), 1);
    EXPECT_EQ(conta(db, QStringLiteral("\"Default\" where Lingua = 3")), 1);  // no second settings record
    EXPECT_EQ(conta(db, QStringLiteral("\"Default\"")), 1);
    EXPECT_EQ(conta(db, QStringLiteral("Aggiornamenti where Interval = 180")), 1);
    EXPECT_EQ(conta(db, QStringLiteral("Listini where Anno = 2026")), 1);

    // Brought up to date, a second run changes nothing.
    EXPECT_TRUE(platform::aggiornaSchema(nuovo.path(), testsupport::password(), utente.path(), testsupport::password()).vuota());
}

// Table A would gain Nota while B's key column Anno is refused, so the whole run must be undone.
TEST(Ricostruzione, AChangeThatCannotBeMadeLeavesTheUserArchiveAsItWas) {
    // A key column cannot be added to stored rows; the column added before it in the same run goes too.
    const testsupport::TempArchive nuovo(QStringLiteral("table A\n  Id LONG key\n  Nota TEXT\n"
                                                        "table B\n  Id LONG key\n  Anno SHORT key\n"),
                                         {});
    const testsupport::TempArchive utente(QStringLiteral("table A\n  Id LONG key\ntable B\n  Id LONG key\n"),
                                          {{QStringLiteral("A"), QStringLiteral("Id\n1\n")}});
    try {
        platform::aggiornaSchema(nuovo.path(), testsupport::password(), utente.path(), testsupport::password());
        FAIL() << "a key column was added";
    } catch (const dao::DaoError& e) {
        // The DaoError must name the user's archive by its path.
        EXPECT_TRUE(e.message().contains(utente.path())) << e.what();
    }
    // Reopened after the failure: A still lacks Nota and keeps its one row.
    const dao::Database db = utente.open();
    EXPECT_FALSE(db.openTable(QStringLiteral("A"))->hasField(QStringLiteral("Nota")));
    EXPECT_EQ(conta(db, QStringLiteral("A")), 1);
}

}  // namespace
