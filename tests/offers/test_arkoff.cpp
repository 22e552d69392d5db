// The offer record: numbering, the connections of an offer operation, the writes of a new offer in
// one transaction, deleting an archived offer, the offer printed last.

#include "ArchivioInUso.h"
#include "OffersFixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using offerstest::Programma;

namespace {

// A position table as a family adds it to the offers database (kept when the family's is there).
void creaPosizione(const Programma& p, const QString& tabella) {
    dao::Database db = p.apri();
    if (!db.hasTable(tabella)) db.execute(QStringLiteral("create table \"%1\" (Offerta LONG, Modello TEXT, Qt SINGLE, PRIMARY KEY (Offerta))").arg(tabella));
}

struct CasoNumerazione {
    const char* nome;
    std::vector<qint32> codici;  // offers already stored
    qint32 atteso;
};

class Numerazione : public ::testing::TestWithParam<CasoNumerazione> {};

TEST_P(Numerazione, HighestCodePlusOneOrOne) {
    Programma p;
    for (qint32 c : GetParam().codici) p.aggiungiOfferta(c, {{QStringLiteral("Selezione"), QStringLiteral("FT")}});
    ASSERT_TRUE(offers::apriDBOfferte(p.ctx));
    EXPECT_EQ(offers::nuovoCodiceOfferta(p.ctx), GetParam().atteso);
    EXPECT_EQ(offers::arkoff(p.ctx).codiceOfferta, GetParam().atteso);
    // A number proposed and then left unused is proposed again.
    EXPECT_EQ(offers::nuovoCodiceOfferta(p.ctx), GetParam().atteso);
}

INSTANTIATE_TEST_SUITE_P(Casi, Numerazione,
                         ::testing::Values(CasoNumerazione{"empty", {}, 1}, CasoNumerazione{"one", {1}, 2},
                                           CasoNumerazione{"gaps_not_reused", {1, 2, 7}, 8},
                                           CasoNumerazione{"unordered_inserts", {40, 3}, 41}),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(OfferteSchema, HoldsEveryColumnTheOfferWindowAndPrintStepsWrite) {
    Programma p;
    auto rs = p.apri().openTable(QStringLiteral("Offerte"));
    for (const char* c : {"Codice", "Data", "Cliente", "Indirizzo", "CAP-Città", "attenzione", "Riferimento", "Quantità",
                          "Sconto", "Trasporto", "TotaleListino", "TotaleNetto", "PrzMak", "Selezione", "CodDEscr", "codDescr",
                          "Accessori", "Valuta", "Lingua", "Modello", "Report", "NF", "NFDescr"})
        EXPECT_TRUE(rs->hasField(QString::fromUtf8(c))) << c;
    EXPECT_EQ(rs->fieldType(QStringLiteral("Codice")), dao::FieldType::Long);
    EXPECT_EQ(rs->fieldType(QStringLiteral("Lingua")), dao::FieldType::Integer);
    EXPECT_EQ(rs->fieldType(QStringLiteral("Sconto")), dao::FieldType::Single);
    // Circuits copied by position from the circuit buffer: 15 columns, the named ones readable.
    auto c = p.apri().openTable(QStringLiteral("CircuitiCNDAria"));
    EXPECT_EQ(c->fieldCount(), 15);
    EXPECT_EQ(c->fieldName(3), QStringLiteral("Compressore"));
}

TEST(OperazioneOfferta, ClosingWhenNothingIsOpenOrTwiceIsHarmless) {
    Programma p;
    offers::chiudiDBOfferte(p.ctx);
    ASSERT_TRUE(offers::apriDBOfferte(p.ctx));
    EXPECT_TRUE(p.ctx.dbOfferte.isOpen());
    EXPECT_TRUE(offers::arkoff(p.ctx).dbAnagrafe.isOpen());
    offers::chiudiDBOfferte(p.ctx);
    offers::chiudiDBOfferte(p.ctx);
    EXPECT_FALSE(p.ctx.dbOfferte.isOpen());
    EXPECT_FALSE(offers::arkoff(p.ctx).rsOfferte);
    EXPECT_TRUE(p.ui->boxes.isEmpty());
}

TEST(OperazioneOfferta, AScopedOperationClosesAndDropsWhatWasNotConfirmed) {
    Programma p;
    {
        offers::OperazioneOfferte operazione(p.ctx);
        ASSERT_TRUE(operazione.aperta());
        offers::nuovoCodiceOfferta(p.ctx);
        offers::rigaOfferta(p.ctx);  // the offer window stored its row, then something failed
    }
    EXPECT_FALSE(p.ctx.dbOfferte.isOpen());
    EXPECT_EQ(p.conta(QStringLiteral("Offerte")), 0);
}

TEST(OperazioneOfferta, MissingOffersDatabaseIsReportedAndLeavesNothingOpen) {
    Programma p;
    ASSERT_TRUE(QFile::remove(p.ctx.dataFile(QStringLiteral("Offerte2000.mdb"))));
    EXPECT_FALSE(offers::apriDBOfferte(p.ctx));
    ASSERT_EQ(p.ui->boxes.size(), 1);
    EXPECT_TRUE(p.ui->boxes[0].text.contains(QStringLiteral("Offerte2000.mdb")));
    EXPECT_FALSE(p.ctx.dbOfferte.isOpen());
    EXPECT_FALSE(offers::arkoff(p.ctx).dbAnagrafe.isOpen());
}

// An archive of the operation that another program holds past the wait: the user is told it is in
// use, naming it, in the user's language, and nothing of the operation opens or is written; once
// it is free the operation opens as on any day.
struct ArchivioOperazioneTenuto {
    const char* nome;
    const char* archivio;
    int lingua;
    const char* attesa;
};

class OperazioneConArchivioTenuto : public ::testing::TestWithParam<ArchivioOperazioneTenuto> {};

TEST_P(OperazioneConArchivioTenuto, SaysItIsInUseAndOpensNothing) {
    const testsupport::AttesaBreve attesa(200);
    Programma p;
    p.ctx.lingua = GetParam().lingua;
    const QString file = p.ctx.dataFile(QString::fromLatin1(GetParam().archivio));
    {
        testsupport::ArchivioTenuto tenuto(file, p.ctx.connectString());
        const QByteArray prima = testsupport::contenutoCartella(p.ctx.dataFolder);
        EXPECT_FALSE(offers::apriDBOfferte(p.ctx));
        ASSERT_EQ(p.ui->boxes.size(), 1);
        const QString testo = p.ui->boxes[0].text;
        EXPECT_TRUE(testo.contains(QString::fromUtf8(GetParam().attesa))) << qPrintable(testo);
        EXPECT_TRUE(testo.contains(QDir::toNativeSeparators(file))) << qPrintable(testo);
        EXPECT_EQ(p.ui->boxes[0].style, platform::vbOKOnly | platform::vbCritical);
        EXPECT_FALSE(p.ctx.dbOfferte.isOpen());
        EXPECT_FALSE(offers::arkoff(p.ctx).dbAnagrafe.isOpen());
        EXPECT_FALSE(offers::arkoff(p.ctx).rsOfferte);
        EXPECT_EQ(testsupport::contenutoCartella(p.ctx.dataFolder), prima);
    }
    ASSERT_TRUE(offers::apriDBOfferte(p.ctx));
    EXPECT_EQ(offers::nuovoCodiceOfferta(p.ctx), 1);
    EXPECT_EQ(p.ui->boxes.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, OperazioneConArchivioTenuto,
    ::testing::Values(ArchivioOperazioneTenuto{"Offers", "Offerte2000.mdb", 1, "is in use by another program, or its folder takes no file locks"},
                      ArchivioOperazioneTenuto{"OffersPortuguese", "Offerte2000.mdb", 5, "está a ser usado por outro programa"},
                      ArchivioOperazioneTenuto{"Registry", "Anagrafe2000.mdb", 3, "está en uso por otro programa"}),
    [](const auto& info) { return std::string(info.param.nome); });

// Taken by another program after the operation opened: the offer's first write says the archive
// is in use, naming it, and leaves nothing of the offer.
TEST(OperazioneOfferta, AnArchiveTakenAfterTheOpeningFailsTheFirstWriteInUse) {
    const testsupport::AttesaBreve attesa(200);
    Programma p;
    ASSERT_TRUE(offers::apriDBOfferte(p.ctx));
    offers::nuovoCodiceOfferta(p.ctx);
    const QString file = p.ctx.dataFile(QStringLiteral("Offerte2000.mdb"));
    {
        testsupport::ArchivioTenuto tenuto(file, p.ctx.connectString());
        try {
            offers::rigaOfferta(p.ctx);
            ADD_FAILURE() << "the offer row was written into an archive in use";
        } catch (const dao::DaoError& e) {
            EXPECT_EQ(e.code(), dao::ErrLocked) << e.what();
            EXPECT_EQ(e.file(), file);
        }
    }
    EXPECT_EQ(p.conta(QStringLiteral("Offerte")), 0);
    // Free again: the same operation writes the offer.
    EXPECT_NO_THROW(offers::rigaOfferta(p.ctx));
}

TEST(OperazioneOfferta, MissingRegistryLeavesTheOffersUsable) {
    Programma p;
    ASSERT_TRUE(QFile::remove(p.ctx.dataFile(QStringLiteral("Anagrafe2000.mdb"))));
    ASSERT_TRUE(offers::apriDBOfferte(p.ctx));
    EXPECT_FALSE(offers::arkoff(p.ctx).dbAnagrafe.isOpen());
    EXPECT_EQ(offers::nuovoCodiceOfferta(p.ctx), 1);
    EXPECT_TRUE(p.ui->boxes.isEmpty());
}

class ScritturaOfferta : public ::testing::Test {
protected:
    void SetUp() override {
        creaPosizione(p, QStringLiteral("posProva"));
        ASSERT_TRUE(offers::apriDBOfferte(p.ctx));
        offers::nuovoCodiceOfferta(p.ctx);
        // What the offer window does when an output is chosen.
        dao::Recordset& rs = offers::rigaOfferta(p.ctx);
        rs.edit();
        rs.setValue(QStringLiteral("Cliente"), QStringLiteral("Frigoriferi Adriatici S.r.l."));
        rs.update();
    }
    Programma p;
};

TEST_F(ScritturaOfferta, OfferAndPositionAreStoredTogether) {
    // Until confirmed, nothing is visible to other connections.
    EXPECT_EQ(p.conta(QStringLiteral("Offerte")), 0);
    const bool ok = offers::confermaOfferta(p.ctx, QStringLiteral("posProva"), [](offers::ScritturaOfferta& s) {
        s.offerta.edit();
        s.offerta.setValue(QStringLiteral("Selezione"), QStringLiteral("PT"));
        s.offerta.setValue(QStringLiteral("CodDEscr"), QStringLiteral("CP"));
        s.offerta.update();
        s.posizione.edit();
        s.posizione.setValue(QStringLiteral("Modello"), QStringLiteral("W-P15"));
        return true;  // the pending position edit is stored by the confirmation
    });
    ASSERT_TRUE(ok);
    EXPECT_TRUE(p.ui->boxes.isEmpty());
    auto rs = p.apri().openQuery(QStringLiteral("select * from Offerte"));
    ASSERT_EQ(rs->recordCount(), 1);
    EXPECT_EQ(rs->value(QStringLiteral("Codice")).toInt(), 1);
    EXPECT_EQ(rs->value(QStringLiteral("Cliente")).toString(), QStringLiteral("Frigoriferi Adriatici S.r.l."));
    EXPECT_EQ(rs->value(QStringLiteral("codDescr")).toString(), QStringLiteral("CP"));
    EXPECT_EQ(p.conta(QStringLiteral("posProva"), QStringLiteral("Offerta = 1 and Modello = 'W-P15'")), 1);
}

TEST_F(ScritturaOfferta, AFailedCompletionLeavesNoOfferAndSaysSo) {
    EXPECT_FALSE(offers::confermaOfferta(p.ctx, QStringLiteral("posProva"), [](offers::ScritturaOfferta& s) {
        s.offerta.edit();
        s.offerta.setValue(QStringLiteral("Selezione"), QStringLiteral("PT"));
        s.offerta.update();
        return false;  // e.g. the Tag binding refused a value
    }));
    EXPECT_EQ(p.ui->boxes.size(), 1);
    EXPECT_EQ(p.conta(QStringLiteral("Offerte")), 0);
    EXPECT_EQ(p.conta(QStringLiteral("posProva")), 0);
    // The next attempt proposes the same number and succeeds.
    EXPECT_EQ(offers::nuovoCodiceOfferta(p.ctx), 1);
}

TEST_F(ScritturaOfferta, ADatabaseErrorRollsEverythingBack) {
    EXPECT_FALSE(offers::confermaOfferta(p.ctx, QStringLiteral("posProva"), [](offers::ScritturaOfferta& s) {
        s.posizione.edit();
        s.posizione.setValue(QStringLiteral("Qt"), QStringLiteral("not a number"));  // throws
        return true;
    }));
    ASSERT_EQ(p.ui->boxes.size(), 1);
    EXPECT_FALSE(p.ui->boxes[0].text.isEmpty());
    EXPECT_EQ(p.conta(QStringLiteral("Offerte")), 0);
    EXPECT_EQ(p.conta(QStringLiteral("posProva")), 0);
    // The operation goes on: the offers table reads again as stored.
    EXPECT_EQ(offers::arkoff(p.ctx).rsOfferte->recordCount(), 0);
}

TEST_F(ScritturaOfferta, AMissingPositionTableRollsBack) {
    EXPECT_FALSE(offers::confermaOfferta(p.ctx, QStringLiteral("posNonInstallata"), {}));
    EXPECT_EQ(p.conta(QStringLiteral("Offerte")), 0);
}

TEST_F(ScritturaOfferta, AStalePositionUnderTheNewNumberIsReplaced) {
    // A position left behind by an offer deleted without it.
    p.ctx.dbOfferte.execute(QStringLiteral("insert into posProva (Offerta, Modello) values (1, 'vecchio')"));
    ASSERT_TRUE(offers::confermaOfferta(p.ctx, QStringLiteral("posProva"), {}));
    EXPECT_EQ(p.conta(QStringLiteral("posProva")), 1);
    EXPECT_EQ(p.conta(QStringLiteral("posProva"), QStringLiteral("Modello is null")), 1);
}

TEST_F(ScritturaOfferta, UnconfirmedWritesAreDroppedWhenTheOperationCloses) {
    offers::chiudiDBOfferte(p.ctx);
    EXPECT_EQ(p.conta(QStringLiteral("Offerte")), 0);
    ASSERT_TRUE(offers::apriDBOfferte(p.ctx));
    EXPECT_EQ(offers::nuovoCodiceOfferta(p.ctx), 1);
}

class EliminaOfferta : public ::testing::Test {
protected:
    void SetUp() override {
        creaPosizione(p, QStringLiteral("posCNDAssiali"));
        creaPosizione(p, QStringLiteral("posEvaporatoriFT"));
        dao::Database db = p.apri();
        for (qint32 c : {5, 6}) {
            p.aggiungiOfferta(c, {{QStringLiteral("Selezione"), c == 5 ? QStringLiteral("CAD") : QStringLiteral("FT")}});
            db.execute(QStringLiteral("insert into %1 (Offerta) values (?)").arg(c == 5 ? QStringLiteral("posCNDAssiali") : QStringLiteral("posEvaporatoriFT")), {c});
            db.execute(QStringLiteral("insert into Accessori (Offerta, CodDescrAccessorio, Prezzo) values (?, 'VT', 120)"), {c});
        }
        db.execute(QStringLiteral("insert into CircuitiCNDAria (Offerta, NCircuito, Compressore) values (5, 1, 'Scroll'), (5, 2, 'Scroll')"));
        ASSERT_TRUE(offers::apriDBOfferte(p.ctx));
    }
    int righe(qint32 c) const {
        return p.conta(QStringLiteral("Offerte"), QStringLiteral("Codice = ?"), {c}) + p.conta(QStringLiteral("Accessori"), QStringLiteral("Offerta = ?"), {c}) +
               p.conta(QStringLiteral("posCNDAssiali"), QStringLiteral("Offerta = ?"), {c}) + p.conta(QStringLiteral("posEvaporatoriFT"), QStringLiteral("Offerta = ?"), {c}) +
               p.conta(QStringLiteral("CircuitiCNDAria"), QStringLiteral("Offerta = ?"), {c});
    }
    Programma p;
};

TEST_F(EliminaOfferta, AxialCondenserOfferGoesWithPositionCircuitsAndAccessories) {
    ASSERT_EQ(righe(5), 5);
    EXPECT_TRUE(offers::eliminaOfferta(p.ctx, 5));
    EXPECT_EQ(righe(5), 0);
    EXPECT_EQ(righe(6), 3);  // the other offer is untouched
}

TEST_F(EliminaOfferta, UnknownNumberDeletesNothing) {
    EXPECT_FALSE(offers::eliminaOfferta(p.ctx, 99));
    EXPECT_FALSE(offers::eliminaOfferta(p.ctx, 0));
    EXPECT_EQ(righe(5) + righe(6), 8);
}

TEST_F(EliminaOfferta, AFailingStatementRollsBackTheWholeDeletion) {
    p.apri().execute(QStringLiteral("create trigger blocca before delete on Offerte begin select raise(abort, 'locked'); end"));
    EXPECT_THROW(offers::eliminaOfferta(p.ctx, 6), dao::DaoError);
    EXPECT_EQ(righe(6), 3);
}

// Two writers of one shared offers archive (a second instance of the program, a colleague on the
// same data folder): each takes its number when its offer window opens; the one that stores second
// must not touch the other's offer.
struct CasoDueScrittori {
    const char* nome;
    bool altroScrittore;   // another connection stores an offer under the same number meanwhile
    qint32 numeroDigitato; // the user types this number in the offer window (0: keeps the proposed one)
    qint32 atteso;         // the number the offer gets
};

class DueScrittori : public ::testing::TestWithParam<CasoDueScrittori> {};

TEST_P(DueScrittori, AnOfferThisOperationDidNotCreateIsNeverEdited) {
    const auto& caso = GetParam();
    Programma p;
    creaPosizione(p, QStringLiteral("posProva"));
    p.aggiungiOfferta(1, {{QStringLiteral("Cliente"), QStringLiteral("Archiviata")}});
    ASSERT_TRUE(offers::apriDBOfferte(p.ctx));
    ASSERT_EQ(offers::nuovoCodiceOfferta(p.ctx), 2);

    if (caso.altroScrittore) {
        platform::AppContext altro = p.copia.context();
        altro.ui = p.ui;
        ASSERT_TRUE(offers::apriDBOfferte(altro));
        ASSERT_EQ(offers::nuovoCodiceOfferta(altro), 2);
        dao::Recordset& suo = offers::rigaOfferta(altro);
        suo.edit();
        suo.setValue(QStringLiteral("Cliente"), QStringLiteral("Altro"));
        suo.update();
        ASSERT_TRUE(offers::confermaOfferta(altro, QStringLiteral("posProva"), {}));
        offers::chiudiDBOfferte(altro);
    }
    if (caso.numeroDigitato) offers::arkoff(p.ctx).codiceOfferta = caso.numeroDigitato;

    dao::Recordset& mia = offers::rigaOfferta(p.ctx);
    mia.edit();
    mia.setValue(QStringLiteral("Cliente"), QStringLiteral("Mia"));
    mia.update();
    ASSERT_TRUE(offers::confermaOfferta(p.ctx, QStringLiteral("posProva"), {}));
    EXPECT_TRUE(p.ui->boxes.isEmpty());

    const auto& a = offers::arkoff(p.ctx);
    EXPECT_EQ(a.codiceOfferta, caso.atteso);
    EXPECT_EQ(a.numeroOfferta, caso.atteso);  // what the data sheet and curOffer take
    EXPECT_EQ(p.conta(QStringLiteral("Offerte"), QStringLiteral("Codice = ? and Cliente = 'Mia'"), {caso.atteso}), 1);
    EXPECT_EQ(p.conta(QStringLiteral("Offerte"), QStringLiteral("Codice = 1 and Cliente = 'Archiviata'")), 1);
    if (caso.altroScrittore) {
        EXPECT_EQ(p.conta(QStringLiteral("Offerte"), QStringLiteral("Codice = 2 and Cliente = 'Altro'")), 1);
    }
    EXPECT_EQ(p.conta(QStringLiteral("posProva"), QStringLiteral("Offerta = ?"), {caso.atteso}), 1);
}

INSTANTIATE_TEST_SUITE_P(, DueScrittori, ::testing::Values(
    CasoDueScrittori{"Alone", false, 0, 2},
    CasoDueScrittori{"AnotherWriterTookTheNumber", true, 0, 3},
    CasoDueScrittori{"TypedNumberOfAStoredOffer", false, 1, 2},
    CasoDueScrittori{"TypedAFreeNumber", false, 7, 7}),
    [](const auto& info) { return std::string(info.param.nome); });

// A number once given to an offer is never given to another (customers quote it): not after the
// offer is deleted, not when typed, not when another program deletes its newest offer meanwhile.
struct CasoEliminata {
    const char* nome;
    qint32 numeroDigitato;  // typed in the offer window (0: keeps the proposed one)
    bool altroElimina;      // another program stores offer 4 and deletes it after this one proposed 4
    qint32 proposto;
    qint32 atteso;
};

class NumeroEliminato : public ::testing::TestWithParam<CasoEliminata> {};

TEST_P(NumeroEliminato, IsNeverGivenAgain) {
    const auto& caso = GetParam();
    Programma p;
    creaPosizione(p, QStringLiteral("posEvaporatoriFT"));
    for (qint32 c : {1, 2, 3}) p.aggiungiOfferta(c, {{QStringLiteral("Selezione"), QStringLiteral("FT")}});
    ASSERT_TRUE(offers::apriDBOfferte(p.ctx));
    ASSERT_TRUE(offers::eliminaOfferta(p.ctx, 3));
    ASSERT_EQ(offers::nuovoCodiceOfferta(p.ctx), caso.proposto);
    if (caso.altroElimina) {
        platform::AppContext altro = p.copia.context();
        altro.ui = p.ui;
        ASSERT_TRUE(offers::apriDBOfferte(altro));
        ASSERT_EQ(offers::nuovoCodiceOfferta(altro), 4);
        dao::Recordset& suo = offers::rigaOfferta(altro);
        suo.edit();
        suo.setValue(QStringLiteral("Selezione"), QStringLiteral("FT"));
        suo.update();
        ASSERT_TRUE(offers::confermaOfferta(altro, QStringLiteral("posEvaporatoriFT"), {}));
        ASSERT_TRUE(offers::eliminaOfferta(altro, 4));
        offers::chiudiDBOfferte(altro);
    }
    if (caso.numeroDigitato) offers::arkoff(p.ctx).codiceOfferta = caso.numeroDigitato;
    offers::rigaOfferta(p.ctx);
    ASSERT_TRUE(offers::confermaOfferta(p.ctx, QStringLiteral("posEvaporatoriFT"), {}));
    EXPECT_EQ(offers::arkoff(p.ctx).numeroOfferta, caso.atteso);
    EXPECT_EQ(p.conta(QStringLiteral("Offerte"), QStringLiteral("Codice = ?"), {caso.atteso}), 1);
    EXPECT_EQ(p.conta(QStringLiteral("Offerte"), QStringLiteral("Codice in (3, 4) and Codice <> ?"), {caso.atteso}), 0);
}

INSTANTIATE_TEST_SUITE_P(, NumeroEliminato, ::testing::Values(
    CasoEliminata{"HighestDeleted", 0, false, 4, 4},
    CasoEliminata{"TypedTheDeletedNumber", 3, false, 4, 4},
    CasoEliminata{"AnotherProgramDeletedItsNewestOffer", 0, true, 4, 5}),
    [](const auto& info) { return std::string(info.param.nome); });

// The number is stored with the other settings kept; storing the number the row already holds
// writes nothing (a trigger counts the row's updates).
TEST(CurOffer, StoresTheNumberAndKeepsTheOtherSettings) {
    Programma p;
    if (!p.apri().hasTable(QStringLiteral("Default"))) GTEST_SKIP() << "the settings table is not in the bundled archive";
    auto prima = p.apri().openTable(QStringLiteral("Default"));
    prima->moveFirst();
    const QVariant sconto = prima->value(QStringLiteral("Sconto"));
    const QVariant valuta = prima->value(QStringLiteral("Valuta"));
    p.apri().execute(QStringLiteral("create table Scritture (n integer)"));
    p.apri().execute(QStringLiteral("create trigger scrittura after update on \"Default\" begin insert into Scritture values (1); end"));
    const auto scritture = [&] { return p.apri().openQuery(QStringLiteral("select count(*) from Scritture"))->value(0).toInt(); };
    for (const auto& [n, attese] : {std::pair{17, 1}, std::pair{17, 1}, std::pair{3, 2}}) {
        ASSERT_TRUE(offers::salvaCurOffer(p.ctx, n));
        auto rs = p.apri().openTable(QStringLiteral("Default"));
        rs->moveFirst();
        EXPECT_EQ(rs->value(QStringLiteral("curOffer")).toInt(), n);
        EXPECT_EQ(rs->value(QStringLiteral("Sconto")), sconto);
        EXPECT_EQ(rs->value(QStringLiteral("Valuta")), valuta);
        EXPECT_EQ(scritture(), attese) << n;
    }
}

TEST(Formula, SelectsTheOfferByItsNumber) {
    EXPECT_EQ(offers::formulaOfferta(12), QStringLiteral("{Offerte.Codice}=12"));
    EXPECT_EQ(offers::tabellaPosizione(QStringLiteral("CAE")), QStringLiteral("posCNDAssiali"));
    EXPECT_EQ(offers::tabellaPosizione(QStringLiteral("cae")), QString());  // kinds are compared exactly
}

}  // namespace
