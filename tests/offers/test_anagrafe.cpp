// The customer registry: storing a customer block (new, overwritten, refused), the list in key
// order, taking and deleting the chosen customer.

#include "OffersFixture.h"

#include "offers/Anagrafe.h"

#include <gtest/gtest.h>

#include <QFile>

using offerstest::Programma;
using offers::Cliente;
using offers::EsitoCliente;

namespace {

// Table name passed to every save and list call in this file; `leggi` opens it in the registry
// file `Anagrafe2000.mdb`.
const QString kTabella = QStringLiteral("Cliente");
// Italian question texts, which are what the fixture's context shows because it leaves `lingua`
// unchanged.
const QString kNuovo = QStringLiteral("Vuoi registrare in anagrafe il nuovo cliente ?");
const QString kModifica = QStringLiteral("Il cliente è già archiviato. Vuoi modificare i dati ?");

// Each test gets a fresh `Programma`, and `SetUp` asserts that the operation opens, so a failed
// opening stops the test before any save.
class Anagrafe : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(offers::apriDBOfferte(p.ctx)); }

    // Reads back through a separate connection on the registry file, so it checks what was stored
    // rather than the program's own recordset. Callers pass a name whose case differs from the
    // stored one and still find the record, so the lookup ignores case.
    std::optional<Cliente> leggi(const QString& nome) {
        auto rs = p.apri(QStringLiteral("Anagrafe2000.mdb")).openTable(kTabella);
        rs->setIndex(QStringLiteral("PrimaryKey"));
        return offers::leggiCliente(*rs, nome);
    }
    // Unlike `leggi`, goes through the program's own path: the table opened on the context, then
    // the name list built from it.
    QStringList nomi() {
        auto rs = offers::apriTabellaClienti(p.ctx, kTabella);
        return offers::elencoClienti(*rs);
    }

    Programma p;
    // Fields in order: name, address, postcode-and-city, attention.
    const Cliente rossi{QStringLiteral("Rossi Impianti S.p.A."), QStringLiteral("Via Emilia 12"), QStringLiteral("40100 Bologna"), QStringLiteral("Ing. Bianchi")};
};

// No answers are queued, yet the save is `Registrato`, so the test UI answers Yes when its queue
// is empty.
TEST_F(Anagrafe, ANewCustomerIsStoredAfterYes) {
    EXPECT_EQ(offers::salvaCliente(p.ctx, kTabella, rossi), EsitoCliente::Registrato);
    ASSERT_EQ(p.ui->boxes.size(), 1);
    EXPECT_EQ(p.ui->boxes[0].text, kNuovo);
    EXPECT_EQ(p.ui->boxes[0].style, platform::vbQuestion + platform::vbYesNo);
    EXPECT_EQ(p.ui->boxes[0].title, QStringLiteral(" "));
    EXPECT_EQ(p.ui->beeps, 1);
    const auto c = leggi(rossi.nome);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->indirizzo, rossi.indirizzo);
    EXPECT_EQ(c->capCitta, rossi.capCitta);
    EXPECT_EQ(c->attenzione, rossi.attenzione);
}

// The questions come in the user's language, as the Yes and No under them do.
TEST_F(Anagrafe, TheQuestionsAreInTheUsersLanguage) {
    // Language numbers 1, 4 and 3 give English, German and Spanish; 2, used further down, gives
    // French.
    const std::pair<int, const char*> attese[] = {
        {1, "Store the new customer in the customer register?"},
        {4, "Möchten Sie den neuen Kunden im Kundenverzeichnis speichern?"},
        {3, "¿Desea guardar el nuevo cliente en el registro de clientes?"}};
    // Answers are taken in order: three No for the loop, then Yes for the first French save. The
    // second French save finds the queue empty, gets the default Yes and overwrites, which is how
    // the French overwrite question gets shown.
    p.ui->answers = {platform::vbNo, platform::vbNo, platform::vbNo, platform::vbYes};
    for (const auto& [lingua, testo] : attese) {
        p.ctx.lingua = lingua;
        EXPECT_EQ(offers::salvaCliente(p.ctx, kTabella, rossi), EsitoCliente::Rinunciato);
        EXPECT_EQ(p.ui->boxes.last().text, QString::fromUtf8(testo));
    }
    p.ctx.lingua = 2;
    ASSERT_EQ(offers::salvaCliente(p.ctx, kTabella, rossi), EsitoCliente::Registrato);
    ASSERT_EQ(offers::salvaCliente(p.ctx, kTabella, rossi), EsitoCliente::Registrato);
    EXPECT_EQ(p.ui->boxes.last().text, QStringLiteral("Le client est déjà enregistré. Voulez-vous modifier ses données ?"));
}

// No stores nothing; the count through the test's own connection stays 0.
TEST_F(Anagrafe, AnswerNoChangesNothing) {
    p.ui->answers = {platform::vbNo};
    EXPECT_EQ(offers::salvaCliente(p.ctx, kTabella, rossi), EsitoCliente::Rinunciato);
    EXPECT_EQ(p.conta(kTabella), 0);
}

TEST_F(Anagrafe, AStoredNameAsksTheSecondQuestionAndOverwrites) {
    ASSERT_EQ(offers::salvaCliente(p.ctx, kTabella, rossi), EsitoCliente::Registrato);
    // Differs from `rossi` only in the name's case, so it meets the stored record and asks the
    // overwrite question. The empty `capCitta` checks how a blank field is stored.
    Cliente nuovo{rossi.nome.toUpper(), QStringLiteral("Via Stalingrado 3"), QString(), QStringLiteral("Sig.ra Neri")};
    // One No for the first try; the second try finds the queue empty and gets Yes, giving boxes 1
    // and 2 as `kModifica` after box 0 from the first save.
    p.ui->answers = {platform::vbNo};
    EXPECT_EQ(offers::salvaCliente(p.ctx, kTabella, nuovo), EsitoCliente::Rinunciato);
    EXPECT_EQ(leggi(rossi.nome)->indirizzo, rossi.indirizzo);
    EXPECT_EQ(offers::salvaCliente(p.ctx, kTabella, nuovo), EsitoCliente::Registrato);
    ASSERT_EQ(p.ui->boxes.size(), 3);
    EXPECT_EQ(p.ui->boxes[1].text, kModifica);
    EXPECT_EQ(p.ui->boxes[2].text, kModifica);
    EXPECT_EQ(p.conta(kTabella), 1);  // names match without regard to case: one customer
    const auto c = leggi(rossi.nome);
    EXPECT_EQ(c->nome, nuovo.nome);  // the name as typed now
    EXPECT_EQ(c->indirizzo, nuovo.indirizzo);
    EXPECT_EQ(c->capCitta, QString());  // an empty box stores no value and reads back empty
    EXPECT_EQ(c->attenzione, nuovo.attenzione);
}

// Overwriting a stored customer writes the name's spelling as typed, whichever way its letters'
// case changes, and the list shows that one name once.
TEST_F(Anagrafe, OverwritingKeepsTheTypedSpellingOfTheName) {
    // Each pair is the spelling stored first and the spelling typed for the overwrite; the last
    // pair repeats the same spelling, so an identical overwrite must also list one name.
    const std::pair<const char*, const char*> casi[] = {
        {"ACME SRL", "Acme Srl"}, {"Acme Srl", "ACME SRL"}, {"acme srl", "Acme SRL"}, {"Acme Srl", "Acme Srl"}};
    for (const auto& [archiviato, digitato] : casi) {
        SCOPED_TRACE(digitato);
        // Empties the table through a separate connection so each case starts with no customer.
        p.apri(QStringLiteral("Anagrafe2000.mdb")).execute(QStringLiteral("DELETE FROM Cliente"));
        // First Yes answers the new-customer question, second the overwrite question.
        p.ui->answers = {platform::vbYes, platform::vbYes};
        ASSERT_EQ(offers::salvaCliente(p.ctx, kTabella, {QString::fromUtf8(archiviato), QStringLiteral("Via Roma 1"), {}, {}}),
                  EsitoCliente::Registrato);
        ASSERT_EQ(offers::salvaCliente(p.ctx, kTabella, {QString::fromUtf8(digitato), QStringLiteral("Via Po 2"), {}, {}}),
                  EsitoCliente::Registrato);
        EXPECT_EQ(nomi(), QStringList{QString::fromUtf8(digitato)});
        // Looks up with the old spelling: the record is found regardless of case and now holds the
        // typed spelling.
        const auto c = leggi(QString::fromUtf8(archiviato));
        ASSERT_TRUE(c);
        EXPECT_EQ(c->nome, QString::fromUtf8(digitato));
        EXPECT_EQ(c->indirizzo, QStringLiteral("Via Po 2"));
    }
}

TEST_F(Anagrafe, AnEmptyNameIsRefusedWithAMessage) {
    // A null name and a name of only spaces are both refused.
    for (const QString& nome : {QString(), QStringLiteral("   ")}) {
        // Cleared each pass so the size check counts only this pass's message.
        p.ui->boxes.clear();
        Cliente c = rossi;
        c.nome = nome;
        EXPECT_EQ(offers::salvaCliente(p.ctx, kTabella, c), EsitoCliente::NomeVuoto);
        ASSERT_EQ(p.ui->boxes.size(), 1);
        EXPECT_NE(p.ui->boxes[0].text, kNuovo);
    }
    EXPECT_EQ(p.conta(kTabella), 0);
}

TEST_F(Anagrafe, ListInAscendingOrderOfTheName) {
    EXPECT_TRUE(nomi().isEmpty());  // an empty registry lists nothing
    // Saved out of order; the list must come back sorted ascending.
    for (const char* n : {"Zeta Freddo", "Alfa Clima", "Mecc. Lombarda"}) {
        Cliente c{QString::fromUtf8(n), {}, {}, {}};
        ASSERT_EQ(offers::salvaCliente(p.ctx, kTabella, c), EsitoCliente::Registrato);
    }
    EXPECT_EQ(nomi(), QStringList({QStringLiteral("Alfa Clima"), QStringLiteral("Mecc. Lombarda"), QStringLiteral("Zeta Freddo")}));
}

TEST_F(Anagrafe, TheChoiceOfTheListTakesOrDeletesTheCustomer) {
    ASSERT_EQ(offers::salvaCliente(p.ctx, kTabella, rossi), EsitoCliente::Registrato);
    // Reference to the operation's state in the context; the test fills the chosen customer and
    // action as the list window would.
    auto& a = offers::arkoff(p.ctx);
    auto rs = offers::apriTabellaClienti(p.ctx, kTabella);

    a.clienteScelto = rossi.nome;
    // Action 1 takes the customer: the returned record carries the stored fields.
    a.azioneAnagrafe = 1;
    const auto preso = offers::eseguiSceltaAnagrafe(p.ctx, *rs);
    ASSERT_TRUE(preso);
    EXPECT_EQ(preso->capCitta, rossi.capCitta);

    a.clienteScelto.clear();  // the list was cancelled
    // Action 2 with no choice returns nothing and the customer stays.
    a.azioneAnagrafe = 2;
    EXPECT_FALSE(offers::eseguiSceltaAnagrafe(p.ctx, *rs));
    EXPECT_EQ(p.conta(kTabella), 1);

    // Action 2 with a name deletes it and still returns nothing.
    a.clienteScelto = rossi.nome;
    EXPECT_FALSE(offers::eseguiSceltaAnagrafe(p.ctx, *rs));
    EXPECT_EQ(p.conta(kTabella), 0);
}

// A block longer than its columns is cut on a character, never inside one: 49 letters and an
// emoji are 50 characters and stored whole; a 51st character goes whole.
TEST_F(Anagrafe, LongTextsAreCutOnACharacter) {
    // One character but two UTF-16 units, so a cut by units could split it.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");            // two UTF-16 units
    // Two code points shown as one character; the cases expect them kept together.
    const QString accentata = QString::fromUtf8("e\xCC\x81");                 // e + combining acute
    const QString lettere49(49, QLatin1Char('a')), lettere50(50, QLatin1Char('a'));
    // With a 50-character limit: 49 letters plus the emoji fit whole. After 50 letters the emoji
    // is dropped whole. 49 letters, `e` with its accent, then `x`, keep the accented letter and
    // lose only the `x`.
    const struct {
        QString testo, atteso;
    } casi[] = {{lettere49 + emoji, lettere49 + emoji},
                {lettere50 + emoji, lettere50},
                {lettere49 + emoji + QStringLiteral("b"), lettere49 + emoji},
                {lettere49 + accentata + QStringLiteral("x"), lettere49 + accentata},
                {QStringLiteral("Rossi"), QStringLiteral("Rossi")}};
    for (const auto& c : casi) EXPECT_EQ(offers::tagliaACaratteri(c.testo, offers::kCaratteriCliente), c.atteso) << c.testo.toStdString();

    // `salvaCliente` applies the same cut to each field: the name loses `b`, the address loses the
    // emoji, and `capCitta` already fits.
    const Cliente lungo{lettere49 + emoji + QStringLiteral("b"), lettere50 + emoji, lettere49 + emoji, QStringLiteral("Ing. Bianchi")};
    ASSERT_EQ(offers::salvaCliente(p.ctx, kTabella, lungo), EsitoCliente::Registrato);
    // The record is found by the cut name, so the key stored is the cut one.
    const auto c = leggi(lettere49 + emoji);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->nome, lettere49 + emoji);
    EXPECT_EQ(c->indirizzo, lettere50);
    EXPECT_EQ(c->capCitta, lettere49 + emoji);
}

// Without the registry file the operation still opens; saving then reports the registry not
// available with one message box.
TEST(AnagrafeAssente, StoringSaysTheRegistryIsNotAvailable) {
    Programma p;
    ASSERT_TRUE(QFile::remove(p.ctx.dataFile(QStringLiteral("Anagrafe2000.mdb"))));
    ASSERT_TRUE(offers::apriDBOfferte(p.ctx));
    EXPECT_EQ(offers::salvaCliente(p.ctx, kTabella, Cliente{QStringLiteral("X"), {}, {}, {}}), EsitoCliente::NonDisponibile);
    EXPECT_EQ(p.ui->boxes.size(), 1);
}

}  // namespace
