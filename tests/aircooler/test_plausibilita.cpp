// The bundled catalogue as an engineer would check it: over the whole envelope a user can type,
// for every catalogue, capacity grows with the temperature difference and with the model's
// size, the rating condition gives the catalogue capacity, and every model has a price.
#include "aircooler/Aeroevap.h"

#include "FixtureAE.h"
#include "shell/Letture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

using aircooler::Aeroevap;

using Catalogo = testae::ProgrammaAE;

TEST_F(Catalogo, CoefficientGrowsWithDT1AndRoomTemperatureAndIsOneAtTheRatingCondition) {
    for (auto p : {aircooler::Pannello::Refrigerante, aircooler::Pannello::Brine, aircooler::Pannello::Ammoniaca}) {
        const auto tab = aircooler::tabellaCorrezione(p);
        modulo.apriTabella(tab.nome);
        EXPECT_NEAR(modulo.coeffCorrezioneAE(0, 8, tab.colonne), 1.0, 1e-3) << tab.nome.toStdString();
        const float tMax = p == aircooler::Pannello::Refrigerante ? 15 : 10;
        for (float T1 = -35; T1 <= tMax; T1 += 2.5f) {
            float prima = 0;
            const float k8 = modulo.coeffCorrezioneAE(T1, 8, tab.colonne);
            for (float dT1 = 3; dT1 <= 15; dT1 += 0.5f) {
                const float k = modulo.coeffCorrezioneAE(T1, dT1, tab.colonne);
                EXPECT_GT(k, prima) << tab.nome.toStdString() << " T1 " << T1 << " dT1 " << dT1;
                // About proportional to dT1, every fluid by the same law: against its value at
                // 8 K, within 5 % of the proportional one (the brines once followed (dT1 - 2)/6,
                // 44 % of it at 3 K and 116 % at 15 K); below the brine table's first column,
                // -25 degC, its extrapolation too from the brines' least dT1 of 4 K (at 3 K, which
                // no brine request reaches, it lies 6 % below at -35 degC).
                if (p != aircooler::Pannello::Brine || T1 >= -25 || dT1 >= 4) {
                    EXPECT_NEAR(k / k8 / (dT1 / 8), 1.0, 0.05) << tab.nome.toStdString() << " T1 " << T1 << " dT1 " << dT1;
                }
                prima = k;
            }
        }
        for (float dT1 : {3.f, 8.f, 15.f}) {
            float prima = 0;
            for (float T1 = -35; T1 <= tMax; T1 += 1) {
                const float k = modulo.coeffCorrezioneAE(T1, dT1, tab.colonne);
                EXPECT_GT(k, prima) << tab.nome.toStdString() << " lower at low room temperatures, T1 " << T1;
                prima = k;
            }
        }
        modulo.chiudiTabella();
    }
    EXPECT_TRUE(run.ui().boxes.isEmpty());
}

// A brine room from -35 to -25 degC lies below the brine table's first column: the quadratic
// through its first three columns extrapolates it. It stays on the brine law the table was made
// from, f(T1) = 1 + 0.0055 T1 - 0.00003 T1^2 times (dT1/8)^1.04, within 1 % (the table's three
// decimals, magnified), positive and falling with colder rooms.
TEST_F(Catalogo, TheBrineTableExtrapolatesColdRoomsOnItsLaw) {
    const auto tab = aircooler::tabellaCorrezione(aircooler::Pannello::Brine);
    modulo.apriTabella(tab.nome);
    for (float dT1 = 4; dT1 <= 15; dT1 += 0.5f) {
        float dopo = modulo.coeffCorrezioneAE(-24.5f, dT1, tab.colonne);
        for (float T1 = -25; T1 >= -35; T1 -= 0.5f) {
            const float k = modulo.coeffCorrezioneAE(T1, dT1, tab.colonne);
            const double legge = (1 + 0.0055 * T1 - 0.00003 * T1 * T1) * std::pow(dT1 / 8.0, 1.04);
            EXPECT_NEAR(k / legge, 1.0, 0.01) << "T1 " << T1 << " dT1 " << dT1;
            EXPECT_GT(k, 0) << "T1 " << T1 << " dT1 " << dT1;
            EXPECT_LT(k, dopo) << "T1 " << T1 << " dT1 " << dT1;
            dopo = k;
        }
    }
    EXPECT_TRUE(run.ui().boxes.isEmpty());
}

TEST_F(Catalogo, EveryCatalogueSpansRealisticCapacitiesWithAPricePerModel) {
    auto listino = run.ctx().openArchive(QStringLiteral("Listino.mdb")).openTable(QStringLiteral("Listino"));
    listino->setIndex(QStringLiteral("PrimaryKey"));
    float minimo = 1e9f, massimo = 0;
    for (int pos = 0; pos < aircooler::kCataloghi; ++pos) {
        const auto serie = modulo.serieDiTipo(aircooler::catalogo(pos)->tipo);
        ASSERT_FALSE(serie.empty()) << pos;
        for (const auto& [codice, voce] : serie) {
            EXPECT_EQ(aircooler::codiceSerie(voce), codice);
            const QStringList modelli = modulo.modelliDiSerie(codice);
            ASSERT_GE(modelli.size(), 4) << codice.toStdString();
            float potenzaPrima = 0, portataPrima = 0;
            for (const QString& m : modelli) {
                auto& rs = modulo.rsModelli();
                rs.seek(QStringLiteral("="), QVariantList{codice, m});
                ASSERT_FALSE(rs.noMatch());
                const float potenza = shell::getCampoNumero(rs, QStringLiteral("Potenza"));
                const float portata = shell::getCampoNumero(rs, QStringLiteral("Portata aria"));
                const std::string nome = (codice + QLatin1Char(' ') + m).toStdString();
                EXPECT_GE(potenza, potenzaPrima) << nome;  // listed by capacity
                EXPECT_GT(portata, 0) << nome;
                // 0.15-0.19 W per m³/h and K at dT1 8 K
                EXPECT_GE(potenza * 1000 / (portata * 8), 0.135) << nome;
                EXPECT_LE(potenza * 1000 / (portata * 8), 0.19) << nome;
                if (potenza > potenzaPrima * 1.3f) {
                    EXPECT_GE(portata, portataPrima) << nome << ": a bigger unit moves more air";
                }
                potenzaPrima = potenza;
                portataPrima = portata;
                minimo = std::min(minimo, potenza);
                massimo = std::max(massimo, potenza);
                listino->seek(QStringLiteral("="), shell::getCampoTesto(rs, QStringLiteral("codProdotto")));
                ASSERT_FALSE(listino->noMatch()) << nome << " has no price";
                EXPECT_GT(shell::getCampoNumero(*listino, QStringLiteral("Prezzo")), 0) << nome;
                EXPECT_FALSE(modulo.disegno(shell::getCampoTesto(rs, QStringLiteral("Disegno"))).isEmpty()) << nome;
                EXPECT_GT(shell::getCampoNumero(rs, QStringLiteral("Peso2")), shell::getCampoNumero(rs, QStringLiteral("Peso1"))) << nome;
            }
        }
        EXPECT_FALSE(modulo.immagine(pos).isEmpty()) << pos;
    }
    EXPECT_LT(minimo, 1.0f);
    EXPECT_GT(massimo, 30.0f);
}

TEST_F(Catalogo, WiderFinsGiveLessCapacityForTheSameFans) {
    // Same fans, wider fin spacing: less surface, less capacity, a lower price per unit of air.
    auto rs = modulo.dbAE().openQuery(QStringLiteral(
        "select a.Potenza, b.Potenza from AeroEvaporatori a join AeroEvaporatori b on a.Modello = b.Modello "
        "where a.Serie = ? and b.Serie = ?"), {QStringLiteral("INA"), QStringLiteral("INLT")});
    int n = 0;
    for (; !rs->eof(); rs->moveNext(), ++n) EXPECT_GT(rs->value(0).toDouble(), rs->value(1).toDouble());
    EXPECT_GE(n, 3);
}

}  // namespace
