// Coded messages, range checks, the check-procedure convention and numbered message boxes.

#include <gtest/gtest.h>

#include <QDir>

#include <functional>

#include "ArchivioInUso.h"
#include "FakeUi.h"
#include "ProgrammaAvviato.h"
#include "TestSupport.h"
#include "shell/Messaggi.h"

using testsupport::FakeUi;
using testsupport::TempArchive;

namespace {

// Messages are keyed by code and language and carry a type and a min..max range. Numbered messages
// carry two texts, two titles and a style flag.
const char* kSchema = R"(
table MessaggiErrore
  Codice     TEXT    key
  Lingua     SHORT   key
  Messaggio  MEMO
  TipoMsg    SHORT
  VMin       SINGLE
  VMax       SINGLE
table Errore
  Numero  SHORT  key
  D1 MEMO
  D2 MEMO
  T1 TEXT
  T2 TEXT
  Flag SHORT
)";

// R has the range 2..10 in two languages. W1 and W2 are type 1 warnings with the range 0..5, and B
// is the type 0 blocking one. SoloIt exists in language 0 only, and Vuoto leaves its type and
// range empty.
const char* kMessaggi =
    "Codice,Lingua,Messaggio,TipoMsg,VMin,VMax\n"
    "R,0,Fuori campo,1,2,10\n"
    "R,1,Out of range,1,2,10\n"
    "W1,0,Primo avviso,1,0,5\n"
    "W2,0,Secondo avviso,1,0,5\n"
    "B,0,Bloccante,0,0,5\n"
    "SoloIt,0,Solo italiano,1,0,0\n"
    "Vuoto,0,Tipo mancante,,,\n";

const char* kErrore =
    "Numero,D1,D2,T1,T2,Flag\n"
    "7,Eliminare?,Delete?,Clienti,Customers,36\n";

class Messaggi : public ::testing::Test {
protected:
    // The coded texts and the numbered-message recordset come from the same archive, opened twice,
    // and the UI is the recording fake.
    void SetUp() override {
        ctx.ui = ui;
        ctx.dbTesti = archivio.open();
        ctx.rsErrore = archivio.open().openTable(QStringLiteral("Errore"));
    }
    TempArchive archivio{QString::fromUtf8(kSchema),
                         {{QStringLiteral("MessaggiErrore"), QString::fromUtf8(kMessaggi)},
                          {QStringLiteral("Errore"), QString::fromUtf8(kErrore)}}};
    // The fake records every box shown, counts beeps and hands out queued answers.
    std::shared_ptr<FakeUi> ui = std::make_shared<FakeUi>();
    platform::AppContext ctx;
};

TEST_F(Messaggi, RangeBoundsAreIncluded) {
    struct Caso {
        float valore;
        bool passa;
    };
    // Both ends, 2 and 10, pass, as does 6 between them. A value just outside, 1.99 or 10.01,
    // gives back the message followed by two CRLFs.
    for (const Caso c : {Caso{2, true}, {10, true}, {6, true}, {1.99f, false}, {10.01f, false}}) {
        int stile = 1;
        const QString t = shell::controllaValore(ctx, stile, c.valore, QStringLiteral("R"));
        EXPECT_EQ(t.isEmpty(), c.passa) << c.valore;
        if (!c.passa) {
            EXPECT_EQ(t, QStringLiteral("Fuori campo\r\n\r\n"));
        }
    }
    // Language 1 selects the English row of R, and 0 lies below 2.
    ctx.lingua = 1;
    int stile = 1;
    EXPECT_EQ(shell::controllaValore(ctx, stile, 0, QStringLiteral("R")), QStringLiteral("Out of range\r\n\r\n"));
}

// Language 4 has no SoloIt row, so the language 0 text is used, and the style is left as it was
// for type 1. An unknown code returns a fixed text, leaves the style alone, and passes any value.
TEST_F(Messaggi, ItalianStandsInAndUnknownCodesPass) {
    ctx.lingua = 4;
    int stile = 64;
    EXPECT_EQ(shell::getMessaggio(ctx, stile, QStringLiteral("SoloIt")), QStringLiteral("Solo italiano"));
    EXPECT_EQ(stile, 64);  // TipoMsg 1
    stile = 64;
    EXPECT_EQ(shell::getMessaggio(ctx, stile, QStringLiteral("Nessuno")), QStringLiteral("ZORV 7.11"));
    EXPECT_EQ(stile, 64);
    EXPECT_EQ(shell::controllaValore(ctx, stile, 1e6f, QStringLiteral("Nessuno")), QString());
    EXPECT_EQ(stile, 64);
}

// An empty type reads as 0 and overwrites the style. The empty range reads as 0..0, so 0 passes
// and 0.5 fails.
TEST_F(Messaggi, EmptyTypeAndRangeReadAsZero) {
    int stile = 64;
    EXPECT_EQ(shell::getMessaggio(ctx, stile, QStringLiteral("Vuoto")), QStringLiteral("Tipo mancante"));
    EXPECT_EQ(stile, 0);
    stile = 1;
    EXPECT_EQ(shell::controllaValore(ctx, stile, 0, QStringLiteral("Vuoto")), QString());  // 0 lies in 0..0
    EXPECT_FALSE(shell::controllaValore(ctx, stile, 0.5f, QStringLiteral("Vuoto")).isEmpty());
    EXPECT_EQ(stile, 0);
}

// controllaValore on the gatherer returns true when the value falls outside the range. Here W1
// gets 9 against 0..5, W2 gets 3 and passes, and B gets 9. The findings are joined in the order
// found, and one blocking finding turns the whole result into a single critical box with the title
// " " and one beep.
TEST_F(Messaggi, AWarningAndABlockingFindingGiveOneStopBox) {
    shell::ControlloIngressi c(ctx);
    EXPECT_TRUE(c.controllaValore(9, QStringLiteral("W1")));
    EXPECT_FALSE(c.controllaValore(3, QStringLiteral("W2")));
    EXPECT_TRUE(c.controllaValore(9, QStringLiteral("B")));
    EXPECT_FALSE(c.esito());
    ASSERT_EQ(ui->boxes.size(), 1);
    EXPECT_EQ(ui->boxes[0].text, QStringLiteral("Primo avviso\r\n\r\nBloccante\r\n\r\n"));
    EXPECT_EQ(ui->boxes[0].style, platform::vbCritical);
    EXPECT_EQ(ui->boxes[0].title, QStringLiteral(" "));
    EXPECT_EQ(ui->beeps, 1);
}

// With warnings only, the box offers OK and Cancel, and esito is true only when the user answers
// OK.
TEST_F(Messaggi, WarningsLetTheUserGoOnWithOk) {
    for (int risposta : {platform::vbOK, platform::vbCancel}) {
        shell::ControlloIngressi c(ctx);
        c.controllaValore(9, QStringLiteral("W1"));
        c.controllaValore(9, QStringLiteral("W2"));
        ui->answers = {risposta};
        EXPECT_EQ(c.esito(), risposta == platform::vbOK);
        EXPECT_EQ(ui->boxes.last().style, platform::vbOKCancel + platform::vbExclamation);
        EXPECT_EQ(ui->boxes.last().text, QStringLiteral("Primo avviso\r\n\r\nSecondo avviso\r\n\r\n"));
    }
    // With no findings (1 lies in 0..5), esito is true and no box is shown.
    shell::ControlloIngressi nulla(ctx);
    nulla.controllaValore(1, QStringLiteral("W1"));
    const int scatole = ui->boxes.size();
    EXPECT_TRUE(nulla.esito());
    EXPECT_EQ(ui->boxes.size(), scatole);
}

// A form's own findings and a text composed elsewhere reach the user through the same box; a run
// without windows shows nothing and confirms nothing.
TEST_F(Messaggi, GatheredFindingsAndComposedTextsShareTheBox) {
    // The static esito takes a composed text and a type. Type 1 gives the warning box, where
    // Cancel means false, and type 0 gives the critical box, which is always false. An empty text
    // is true and shows nothing, which is why there are only two boxes and two beeps.
    ui->answers = {platform::vbCancel};
    EXPECT_FALSE(shell::ControlloIngressi::esito(ctx, QStringLiteral("Avviso"), 1));
    EXPECT_EQ(ui->boxes.last().style, platform::vbOKCancel + platform::vbExclamation);
    EXPECT_FALSE(shell::ControlloIngressi::esito(ctx, QStringLiteral("Bloccante"), 0));
    EXPECT_EQ(ui->boxes.last().style, platform::vbCritical);
    EXPECT_EQ(ui->boxes.last().title, QStringLiteral(" "));
    EXPECT_TRUE(shell::ControlloIngressi::esito(ctx, QString(), 0));
    EXPECT_EQ(ui->boxes.size(), 2);
    EXPECT_EQ(ui->beeps, 2);

    // The " (1)" given in the options is appended to the text. The box gets an empty title, and
    // both the box count and the beeps rise to 3.
    EXPECT_EQ(shell::mostraTesto(ctx, QStringLiteral("Listino.mdb: E-X"), {platform::vbCritical, QString(), QStringLiteral(" (1)"), true}),
              platform::vbOK);
    ASSERT_EQ(ui->boxes.size(), 3);
    EXPECT_EQ(ui->boxes.last().text, QStringLiteral("Listino.mdb: E-X (1)"));
    EXPECT_EQ(ui->boxes.last().title, QString());
    EXPECT_EQ(ui->beeps, 3);

    // Without a UI, mostraTesto returns vbCancel and esito returns false, and the fake records
    // nothing new.
    ctx.ui = nullptr;
    EXPECT_EQ(shell::mostraTesto(ctx, QStringLiteral("?"), {platform::vbOKCancel}), platform::vbCancel);
    EXPECT_FALSE(shell::ControlloIngressi::esito(ctx, QStringLiteral("Avviso"), 1));
    EXPECT_EQ(ui->boxes.size(), 3);
}

// At language 1, message 7 shows its English text and title with its stored 36 as the style, and
// returns the user's answer.
TEST_F(Messaggi, NumberedMessageInTheCurrentLanguage) {
    ctx.lingua = 1;
    ui->answers = {platform::vbNo};
    EXPECT_EQ(shell::mostraMessaggio(ctx, 7), platform::vbNo);
    ASSERT_EQ(ui->boxes.size(), 1);
    EXPECT_EQ(ui->boxes[0].text, QStringLiteral("Delete?"));
    EXPECT_EQ(ui->boxes[0].title, QStringLiteral("Customers"));
    EXPECT_EQ(ui->boxes[0].style, 36);
    // A number without a row confirms nothing.
    EXPECT_EQ(shell::mostraMessaggio(ctx, 99), platform::vbCancel);
    // Number 99 has no row, so it returns vbCancel with no box and no beep.
    EXPECT_EQ(ui->boxes.size(), 1);
    EXPECT_EQ(ui->beeps, 1);
}

// The bundled texts carry every coded message the shell and the plate forms use, in six languages,
// and the ranges the forms rely on.
TEST(MessaggiBundled, EveryKeyInEveryLanguage) {
    // Every listed key must have a non-empty message in each of languages 0 to 5.
    testsupport::ProgrammaAvviato run;
    auto& ctx = run.ctx();
    const char* chiavi[] = {"2",       "3",       "6",      "7",     "8",       "10",     "13",
                            "14",      "15",      "16",     "19",    "cap",     "PETwTe", "PEDtw",
                            "PETSurr", "PETSott", "PCTwTc", "PCDtw", "PCTSurr", "PCTSott", "ARCHIVIO1",
                            "ARCHIVIO2", "ARCHIVIO3", "ARCHIVIO4", "ARCHIVIO5", "ARCHIVIO6", "ARCHIVIO7", "LINGUA1"};
    auto rs = ctx.dbTesti.openTable(QStringLiteral("MessaggiErrore"));
    rs->setIndex(QStringLiteral("PrimaryKey"));
    for (const char* k : chiavi)
        for (int l = 0; l <= 5; ++l) {
            // The compound key is sought as a list in key order: code, then language.
            rs->seek(QStringLiteral("="), QVariantList{QString::fromLatin1(k), l});
            ASSERT_FALSE(rs->noMatch()) << k << " " << l;
            EXPECT_FALSE(rs->value(QStringLiteral("Messaggio")).toString().isEmpty()) << k << " " << l;
        }
    // Messages shown as "the text of the check for the value 1" must come back for 1.
    for (const char* k : {"6", "7", "8", "14"}) {
        int stile = 0;
        EXPECT_FALSE(shell::controllaValore(ctx, stile, 1, QString::fromLatin1(k)).isEmpty()) << k;
    }
    // Condenser defaults (Twi 30, Twu 35, Tc 40, superheat 5) pass; a 1 K approach passes.
    int stile = 1;
    EXPECT_TRUE(shell::controllaValore(ctx, stile, 5, QStringLiteral("PCTSurr")).isEmpty());
    EXPECT_TRUE(shell::controllaValore(ctx, stile, 1, QStringLiteral("PCTwTc")).isEmpty());
    // Water/water: equal hot outlet and cold inlet stops; a 5 K rise passes.
    EXPECT_FALSE(shell::controllaValore(ctx, stile, 0, QStringLiteral("13")).isEmpty());
    EXPECT_TRUE(shell::controllaValore(ctx, stile, 5, QStringLiteral("16")).isEmpty());
    EXPECT_EQ(stile, 0);
}

// A catalogue archive that is missing, cannot be read or is in use (another program holds it) is
// named, in the user's language; one in use is never said to be damaged.
TEST(MessaggiBundled, AMissingDamagedOrHeldArchiveIsNamedInTheUsersLanguage) {
    // Each archive is prepared to fail in its own way. One holds junk bytes, one has zero length,
    // and one is kept held open for the whole test.
    testsupport::ProgrammaAvviato run(true);
    auto& ctx = run.ctx();
    const QString danneggiato = ctx.dataFile(QStringLiteral("Piastre.mdb"));
    testsupport::writeFile(danneggiato, QStringLiteral("not an archive"));
    testsupport::writeFile(ctx.dataFile(QStringLiteral("EvaporatoriFT2000.mdb")), QString());  // zero length
    const testsupport::AttesaBreve attesa(200);
    testsupport::ArchivioTenuto tenuto(ctx.dataFile(QStringLiteral("CondensatoriFT2000.mdb")));
    struct Caso {
        QString archivio;
        int lingua;
        const char* attesa;
    };
    // A missing archive is checked in two languages and an unreadable one in three (junk and zero
    // length alike). The held archive is checked in all six languages, and its text never calls it
    // unreadable.
    const Caso casi[] = {{QStringLiteral("Mancante.mdb"), 0, "Manca un archivio"},
                         {QStringLiteral("Mancante.mdb"), 3, "Falta un archivo"},
                         {QStringLiteral("Piastre.mdb"), 1, "cannot be read"},
                         {QStringLiteral("Piastre.mdb"), 4, "kann nicht gelesen werden"},
                         {QStringLiteral("EvaporatoriFT2000.mdb"), 2, "ne peut pas être lue"},
                         {QStringLiteral("CondensatoriFT2000.mdb"), 0, "è in uso da parte di un altro programma, oppure la sua cartella non accetta i blocchi dei file"},
                         {QStringLiteral("CondensatoriFT2000.mdb"), 1, "is in use by another program, or its folder takes no file locks"},
                         {QStringLiteral("CondensatoriFT2000.mdb"), 2, "est utilisée par un autre programme, ou son dossier n'accepte pas le verrouillage des fichiers"},
                         {QStringLiteral("CondensatoriFT2000.mdb"), 3, "está en uso por otro programa, o su carpeta no admite bloqueos de archivos"},
                         {QStringLiteral("CondensatoriFT2000.mdb"), 4, "wird von einem anderen Programm verwendet, oder sein Ordner erlaubt keine Dateisperren"},
                         {QStringLiteral("CondensatoriFT2000.mdb"), 5, "está a ser usado por outro programa, ou a sua pasta não aceita bloqueios de ficheiros"}};
    for (const Caso& c : casi) {
        ctx.lingua = c.lingua;
        try {
            // Each open must throw. An archive that opens counts as a failure rather than being
            // skipped.
            ctx.openArchive(c.archivio);
            ADD_FAILURE() << qPrintable(c.archivio) << " opened";
        } catch (const dao::DaoError& e) {
            const QString testo = shell::testoErroreArchivio(ctx, e);
            // The text must contain the expected phrase and the archive's name, and must never
            // contain the engine's English "Could not".
            EXPECT_TRUE(testo.contains(QString::fromUtf8(c.attesa))) << qPrintable(testo);
            EXPECT_TRUE(testo.contains(c.archivio)) << qPrintable(testo);
            EXPECT_FALSE(testo.contains(QStringLiteral("Could not"))) << qPrintable(testo);
        }
    }
}

// What happens to an archive once it opened, as the user is told it: a damaged page, a refused
// write, any other failure of the engine, each in the user's language with the archive's path, and
// never the engine's English words; an error that names no file takes the archive the caller gives.
TEST(MessaggiBundled, WhatHappenedToAnOpenArchiveInTheUsersLanguage) {
    testsupport::ProgrammaAvviato run;
    auto& ctx = run.ctx();
    const char* schema = "table T\n  Id LONG key\n  Nome TEXT\n";
    testsupport::TempArchive a(QString::fromLatin1(schema), {{QStringLiteral("T"), QStringLiteral("Id,Nome\n1,uno\n")}});
    testsupport::TempArchive guasto(QString::fromLatin1(schema), {{QStringLiteral("T"), QStringLiteral("Id,Nome\n1,uno\n")}});
    // The page holding table T is corrupted, so reading T later fails as damage.
    testsupport::danneggiaPagina(guasto.path(), QStringLiteral("T"));
    // The lambda returns the DaoError that f throws. If nothing throws, it returns a code-0 error,
    // whose text then fails the expectations below.
    const auto errore = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const dao::DaoError& e) {
            return e;
        }
        return dao::DaoError(0, QStringLiteral("nothing failed"));
    };
    const dao::DaoError danneggiato = errore([&] { guasto.open().openQuery(QStringLiteral("select * from T")); });
    const dao::DaoError solaLettura = errore([&] {
        dao::Database db = a.open();
        db.execute(QStringLiteral("PRAGMA query_only = 1"));  // writes fail as on a protected file
        db.execute(QStringLiteral("update T set Nome = 'due'"));
    });
    // Selecting an unknown column is a failure that is neither damage nor a refused write.
    const dao::DaoError rifiutato = errore([&] { a.open().openQuery(QStringLiteral("select Manca from T")); });
    // This error is built by hand with no file, so the text must fall back on the path the caller
    // gives.
    const dao::DaoError senzaFile(dao::ErrNotOpen, QStringLiteral("Object invalid or no longer set (database closed)."));
    struct Caso {
        const char* nome;
        // The error is held by reference, which works because the four errors above outlive the
        // case array.
        const dao::DaoError& e;
        int lingua;
        const char* attesa;
    };
    const Caso casi[] = {
        {"damaged, Italian", danneggiato, 0, "Un archivio del programma è danneggiato"},
        {"damaged, English", danneggiato, 1, "An archive of the program is damaged"},
        {"damaged, Portuguese", danneggiato, 5, "Um arquivo do programa está danificado"},
        {"read-only, Italian", solaLettura, 0, "è di sola lettura"},
        {"read-only, English", solaLettura, 1, "is read-only"},
        {"read-only, Portuguese", solaLettura, 5, "é só de leitura"},
        {"other, Italian", rifiutato, 0, "ha rifiutato l'operazione"},
        {"other, English", rifiutato, 1, "refused the operation"},
        {"other, Portuguese", rifiutato, 5, "recusou a operação"},
        {"no file, German", senzaFile, 4, "hat den Vorgang abgelehnt"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ctx.lingua = c.lingua;
        const QString testo = shell::testoErroreArchivio(ctx, c.e, QStringLiteral("/dati/Riserva.mdb"));
        EXPECT_TRUE(testo.contains(QString::fromUtf8(c.attesa))) << qPrintable(testo);
        // The text must end with a blank line and then the native path: the error's own file, or
        // "/dati/Riserva.mdb" when it names none.
        const QString file = c.e.file().isEmpty() ? QStringLiteral("/dati/Riserva.mdb") : c.e.file();
        EXPECT_TRUE(testo.endsWith(QStringLiteral("\r\n\r\n") + QDir::toNativeSeparators(file))) << qPrintable(testo);
        // None of the engine's own message text may leak into what the user sees.
        EXPECT_FALSE(testo.contains(c.e.message())) << qPrintable(testo);
    }
    // The damaged and read-only cases are told apart by these codes, not by their text.
    EXPECT_EQ(danneggiato.code(), dao::ErrDamaged);
    EXPECT_EQ(solaLettura.code(), dao::ErrReadOnly);
}

}  // namespace
