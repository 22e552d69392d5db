// The evaporator offer position built from the run's record, the chosen row and the catalogue row,
// without a window: which column holds grid column 3, the row's baffle pitch in the list's words,
// the required capacity left empty when the run had none, the model's catalogue data.
#include "FixtureEvapFT.h"

#include "shell/Letture.h"
#include "shelltube/evaporatori/PosizioneEvapFT.h"

using namespace testevapft;

namespace {


// The value a column is left with (the last one written), and whether it is written at all.
std::optional<QVariant> colonna(const famiglia::ColonnePosizione& v, const char* nome) {
    std::optional<QVariant> r;
    for (const famiglia::ColonnaPosizione& c : v)
        if (c.nome == QLatin1String(nome)) r = c.valore;
    return r;
}

shell::RigaSelezione rigaEC1() {
    shell::RigaSelezione r;
    r.Serie = QStringLiteral("EC1");
    r.Modello = QStringLiteral("100");
    r.SiglaCompleta = QStringLiteral("EC1 100 R");
    r.Qt = 112.4f;
    r.Tw2 = 17.26f;
    r.Dpw = 41.6f;
    r.Mf = 2461.4f;
    r.Dpf = 0.267f;
    return r;
}

const QStringList kSetti{QStringLiteral("Tutti"), QStringLiteral("Standard"), QStringLiteral("Intermedio"),
                         QStringLiteral("Ridotto")};

}  // namespace

TEST(PosizioneEvapFT, IlRecordDecideColonnaTreSettiEPotenzaRichiesta) {
    struct Caso {
        bool colonnaTw2;
        qint16 passo;
        bool conRichiesta;
        const char* colonna3;     // where the row's Tw2 goes
        const char* altra;        // the column 3 does not go to
        const char* setti;        // DistSetti, nullptr: not written
    };
    const Caso casi[] = {{true, 3, true, "twout", "qw", "Ridotto"},
                         {false, 1, false, "qw", "twout", "Standard"},
                         {true, 0, false, "twout", "qw", nullptr},    // no pitch of its own
                         {false, 4, true, "qw", "twout", nullptr}};   // beyond the list
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.colonna3 + std::to_string(c.passo));
        IngressiEvapFT in;
        in.colonnaTw2 = c.colonnaTw2;
        in.caselle.conRichiesta = c.conRichiesta;
        in.vociSetti = kSetti;
        shell::RigaSelezione riga = rigaEC1();
        riga.Passo = c.passo;
        const famiglia::ColonnePosizione v = valoriPosizioneFT(in, riga, nullptr);
        EXPECT_EQ(colonna(v, c.colonna3), QVariant(17.26f));
        EXPECT_FALSE(colonna(v, c.altra));
        EXPECT_EQ(colonna(v, "Evaporatore"), QVariant(QStringLiteral("EC1 100 R")));
        EXPECT_EQ(colonna(v, "Modello"), QVariant(QStringLiteral("100")));
        EXPECT_EQ(colonna(v, "dpf"), QVariant(0.267f));
        EXPECT_EQ(colonna(v, "DistSetti"),
                  c.setti ? std::optional<QVariant>(QString::fromLatin1(c.setti)) : std::nullopt);
        // Without a capacity typed the column is emptied; with one the Tag binding's value stays.
        const auto qtRic = colonna(v, "QtRic");
        EXPECT_EQ(qtRic.has_value(), !c.conRichiesta);
        EXPECT_TRUE(!qtRic || qtRic->isNull());
        // No catalogue row: no model data.
        EXPECT_FALSE(colonna(v, "Peso"));
        EXPECT_FALSE(colonna(v, "Disegno"));
    }
}

TEST(PosizioneEvapFT, DatiDelModelloDallaRigaDelCatalogo) {
    RunEvapFT r;
    ASSERT_TRUE(r.archivio->cercaModello(QStringLiteral("EC1"), QStringLiteral("100")));
    const dao::Recordset& m = r.archivio->rsEvaporatori();
    const famiglia::ColonnePosizione v = valoriPosizioneFT(IngressiEvapFT{}, rigaEC1(), &m);
    for (const char* c : {"A", "B", "C", "L", "Peso", "Vr", "Vw", "d2", "d3"}) {
        SCOPED_TRACE(c);
        EXPECT_EQ(colonna(v, c), QVariant(shell::getCampoNumero(m, QString::fromLatin1(c))));
    }
    EXPECT_GT(colonna(v, "Peso")->toFloat(), 0);
    EXPECT_EQ(colonna(v, "d1"), QVariant(shell::getCampoTesto(m, QStringLiteral("d1"))));
    const QVariant disegno = *colonna(v, "Disegno");
    EXPECT_FALSE(disegno.toString().isEmpty());
    EXPECT_EQ(disegno, QVariant(shell::getCampoTesto(m, QStringLiteral("DisegnoEvap"))));
}
