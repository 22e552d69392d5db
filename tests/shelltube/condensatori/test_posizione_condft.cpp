// The condenser, desuperheater and water/water offer positions built from the run's record and
// the chosen row, without a window: the catalogue model cut from the row's code, the tube-length
// code, both sides' numbers, the required capacity left empty when the run had none.
#include <gtest/gtest.h>

#include "shelltube/condensatori/PosizioneCondFT.h"

#include <optional>

using namespace shelltube::condensatori;

namespace {

// Returns the value of the column named nome, or an empty optional when no column has that name;
// the loop does not stop early, so if a name appears twice the last value wins.
std::optional<QVariant> colonna(const famiglia::ColonnePosizione& v, const char* nome) {
    // Staying empty on no match lets the tests tell a column left out of the list apart from a
    // column written with a null value.
    std::optional<QVariant> r;
    for (const famiglia::ColonnaPosizione& c : v)
        if (c.nome == QLatin1String(nome)) r = c.valore;
    return r;
}

}  // namespace

// Each code must yield its second word as the model, so "CF 20 L2 4P" gives "20" whatever length
// or pass tokens follow.
TEST(PosizioneCondFT, CondensatoriEDesurriscaldatori) {
    struct Caso {
        const char* sigla;
        const char* modello;
        int codAllung;
        bool conRichiesta;
    };
    // The length code is set apart from the code's own "L2", so the expected CodAllung comes from
    // the input, not from parsing the code.
    const Caso casi[] = {{"CF 20 L2 4P", "20", 2, false}, {"CF 10 2P", "10", 0, true}, {"CK 30 4P H", "30", 0, true}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.sigla);
        IngressiCFT in;
        in.codAllung = c.codAllung;
        in.conRichiesta = c.conRichiesta;
        shell::RigaSelezione r;
        r.SiglaCompleta = QString::fromLatin1(c.sigla);
        r.Qt = 210.5f;
        r.Mw = 36.1f;
        r.Tw2 = 34.9f;
        r.Dpw = 27.3f;
        r.Mf = 4012.0f;
        const famiglia::ColonnePosizione v = valoriPosizioneCFT(in, r);
        EXPECT_EQ(colonna(v, "Condensatore"), QVariant(QString::fromLatin1(c.sigla)));
        EXPECT_EQ(colonna(v, "Modello"), QVariant(QString::fromLatin1(c.modello)));
        EXPECT_EQ(colonna(v, "qw"), QVariant(36.1f));
        EXPECT_EQ(colonna(v, "twout"), QVariant(34.9f));
        EXPECT_EQ(colonna(v, "qf"), QVariant(4012.0f));
        // The row holds Dpw 27.3, yet dpf is expected to be integer 0, so this column is not taken
        // from Dpw.
        EXPECT_EQ(colonna(v, "dpf"), QVariant(0));
        EXPECT_EQ(colonna(v, "CodAllung"), QVariant(c.codAllung));
        // QtRic is in the list only when the run had no required capacity.
        EXPECT_EQ(colonna(v, "QtRic").has_value(), !c.conRichiesta);
        // The series comes from the form's list (its Tag), not from the row.
        EXPECT_FALSE(colonna(v, "Serie"));
    }
}

// In this variant the series comes from the row's Serie, and the model is the first word of
// Modello ("30 2P" gives "30").
TEST(PosizioneCondFT, AcquaAcqua) {
    for (bool conRichiesta : {false, true}) {
        IngressiCFTWW in;
        in.input.conRichiesta = conRichiesta;
        shell::RigaSelezione r;
        r.Serie = QStringLiteral("RK");
        r.Modello = QStringLiteral("30 2P");
        r.SiglaCompleta = QStringLiteral("RK 30 2P");
        r.Qn = 45.4f;
        r.Tt2 = 34.0f;
        r.Mt = 6.5f;
        r.vt = 1.2f;
        r.Dpt = 18.0f;
        r.Tm2 = 14.0f;
        r.Mm = 9.8f;
        r.vm = 1.5f;
        r.Dpm = 22.0f;
        r.Setti = 17;
        const famiglia::ColonnePosizione v = valoriPosizioneCFTWW(in, r);
        EXPECT_EQ(colonna(v, "Condensatore"), QVariant(QStringLiteral("RK 30 2P")));
        EXPECT_EQ(colonna(v, "Serie"), QVariant(QStringLiteral("RK")));
        EXPECT_EQ(colonna(v, "Modello"), QVariant(QStringLiteral("30")));
        EXPECT_EQ(colonna(v, "Qt"), QVariant(45.4f));
        EXPECT_EQ(colonna(v, "Tt2"), QVariant(34.0f));
        EXPECT_EQ(colonna(v, "Tm2"), QVariant(14.0f));
        EXPECT_EQ(colonna(v, "Mm"), QVariant(9.8f));
        EXPECT_EQ(colonna(v, "Dpm"), QVariant(22.0f));
        // Setti 17 becomes the integer column NSetti.
        EXPECT_EQ(colonna(v, "NSetti"), QVariant(17));
        const auto qtRic = colonna(v, "QtRic");
        EXPECT_EQ(qtRic.has_value(), !conRichiesta);
        // When QtRic is present it is a null QVariant, an empty capacity rather than 0.
        EXPECT_TRUE(!qtRic || qtRic->isNull());
    }
}
