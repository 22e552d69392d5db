// The offer position of a unit air cooler without the window: its columns from the run's inputs,
// the chosen row and the catalogue row, and what the position table then holds.
#include "aircooler/PosizioneAE.h"

#include "FixtureAE.h"
#include "ProgrammaAvviato.h"
#include "shell/clsSel.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using aircooler::Pannello;

std::map<QString, QVariant> perNome(const famiglia::ColonnePosizione& colonne) {
    std::map<QString, QVariant> m;
    for (const auto& c : colonne) {
        EXPECT_FALSE(m.count(c.nome)) << "column written twice: " << c.nome.toStdString();
        m[c.nome] = c.valore;
    }
    return m;
}

aircooler::IngressiAE ingressi(int catalogo, Pannello pannello, float potenza, const char* refrigerante, const char* fluido) {
    aircooler::IngressiAE in;
    in.catalogo = catalogo;
    in.richiesta = {pannello, 1, -6.5f, potenza, 20};
    in.refrigerante = QString::fromUtf8(refrigerante);
    in.fluido = 6;
    in.nomeFluido = QString::fromUtf8(fluido);
    return in;
}

// The request's columns by panel and by whether a capacity was asked; the row's own columns.
TEST(PosizioneAE, ColumnsOfTheRequestAndTheRow) {
    shell::clsSel sel;
    sel.CurIndex = 3;
    sel.oSerie(QStringLiteral("INB"));
    sel.oModello(QStringLiteral("2-450"));
    sel.oQt(11.1f);
    sel.oRis(0.9f);
    sel.oFrecciaAria(QStringLiteral("14"));
    struct Caso {
        const char* cosa;
        aircooler::IngressiAE in;
        const char* refrigerante;  // stored
        const char* temperatura;   // the column of the request's temperature
        bool potenza;              // a capacity was asked: the margin is stored, not Null
    };
    const Caso casi[] = {
        {"refrigerant", ingressi(2, Pannello::Refrigerante, 11, "R507", "Glicole etilenico 30%"), "R507", "TEvap", true},
        {"brine, every model", ingressi(5, Pannello::Brine, 0, "R404A", "Glicole etilenico 30%"), "R404A", "TIngresso", false},
        {"ammonia whatever the refrigerant list says", ingressi(7, Pannello::Ammoniaca, 3, "R22", ""), "NH3", "TEvap", true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.cosa);
        const auto m = perNome(aircooler::colonnePosizioneAE(c.in, sel, nullptr));
        EXPECT_EQ(m.at(QStringLiteral("Serie")).toString(), QStringLiteral("INB"));
        EXPECT_EQ(m.at(QStringLiteral("Modello")).toString(), QStringLiteral("2-450"));
        EXPECT_FLOAT_EQ(m.at(QStringLiteral("PotCalc")).toFloat(), 11.1f);
        EXPECT_EQ(m.at(QStringLiteral("Posizione")).toInt(), c.in.catalogo);
        EXPECT_EQ(m.at(QStringLiteral("Refrigerante")).toString(), QString::fromUtf8(c.refrigerante));
        EXPECT_FLOAT_EQ(m.at(QString::fromUtf8(c.temperatura)).toFloat(), -6.5f);
        EXPECT_EQ(m.count(QStringLiteral("TEvap")) + m.count(QStringLiteral("TIngresso")), 1u);
        // No fluid name: Null, not an empty text.
        const QVariant fluido = m.at(QStringLiteral("Fluido"));
        EXPECT_EQ(fluido.isNull(), c.in.nomeFluido.isEmpty());
        EXPECT_EQ(fluido.toString(), c.in.nomeFluido);
        if (c.potenza) {
            EXPECT_FLOAT_EQ(m.at(QStringLiteral("Riserva")).toFloat(), 0.9f);
            EXPECT_FALSE(m.count(QStringLiteral("PotRic")));  // the tagged box's value stays
        } else {
            EXPECT_TRUE(m.at(QStringLiteral("Riserva")).isNull());
            EXPECT_TRUE(m.at(QStringLiteral("PotRic")).isNull());
        }
        // Without the catalogue row none of the model's columns.
        for (const char* col : {"de", "Volume", "Disegno", "PortataAria", "Superficie", "FrecciaAria"})
            EXPECT_FALSE(m.count(QString::fromLatin1(col))) << col;
    }
}

// A selected model of a test series written into the position table of the offer archive: the
// catalogue's surface text "7,5" is stored as the number under every regional setting.
class PosizioneScritta : public testae::Selezione {};

TEST_F(PosizioneScritta, ThePositionTableHoldsTheModelAsOffered) {
    aggiungi({{"M1", 10, 0, 1000}});
    const aircooler::RichiestaAE r{Pannello::Refrigerante, 0, -8, 10, 5};
    ASSERT_TRUE(aircooler::CalcoloAeroevaporatori(run.ctx(), modulo, sel, r, QStringLiteral("TST"), {QStringLiteral("M1")}));
    sel.CurIndex = 0;
    aircooler::IngressiAE in;
    in.catalogo = 1;
    in.richiesta = r;
    in.refrigerante = QStringLiteral("R404A");
    const auto modello = aircooler::rigaModelloAE(modulo.dbAE(), QStringLiteral("TST"), QStringLiteral("M1"));
    ASSERT_FALSE(modello->eof());

    auto db = run.ctx().openArchive(QStringLiteral("Offerte2000.mdb"));
    auto pos = db.openTable(QStringLiteral("posAeroevaporatori"));
    pos->setIndex(QStringLiteral("PrimaryKey"));
    pos->addNew();
    pos->setValue(QStringLiteral("Offerta"), 41);
    pos->update();
    pos->seek(QStringLiteral("="), 41);
    pos->edit();
    famiglia::impostaColonne(*pos, aircooler::colonnePosizioneAE(in, sel, modello.get()));
    pos->update();
    pos->close();

    auto letto = db.openQuery(QStringLiteral("select * from posAeroevaporatori where Offerta = 41"));
    ASSERT_FALSE(letto->eof());
    EXPECT_EQ(letto->value(QStringLiteral("Serie")).toString(), QStringLiteral("TST"));
    EXPECT_EQ(letto->value(QStringLiteral("Modello")).toString(), QStringLiteral("M1"));
    EXPECT_FLOAT_EQ(letto->value(QStringLiteral("PotCalc")).toFloat(), sel.iQt());
    EXPECT_FLOAT_EQ(letto->value(QStringLiteral("Riserva")).toFloat(), sel.iRis());
    EXPECT_EQ(letto->value(QStringLiteral("Posizione")).toInt(), 1);
    EXPECT_TRUE(letto->value(QStringLiteral("Fluido")).isNull());
    EXPECT_EQ(letto->value(QStringLiteral("Refrigerante")).toString(), QStringLiteral("R404A"));
    EXPECT_FLOAT_EQ(letto->value(QStringLiteral("TEvap")).toFloat(), -8.f);
    EXPECT_TRUE(letto->value(QStringLiteral("TIngresso")).isNull());
    EXPECT_FLOAT_EQ(letto->value(QStringLiteral("PortataAria")).toFloat(), 1234.5f);
    EXPECT_FLOAT_EQ(letto->value(QStringLiteral("Superficie")).toFloat(), 7.5f);
    EXPECT_EQ(letto->value(QStringLiteral("FrecciaAria")).toString(), sel.iFrecciaAria());
    EXPECT_FALSE(sel.iFrecciaAria().isEmpty());
}

}  // namespace
