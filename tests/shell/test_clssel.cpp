// The selection-result list: rows written through "o", read through "i", sorted by list price.

#include <gtest/gtest.h>

#include <QStringList>
#include <stdexcept>

#include "shell/clsSel.h"

using shell::clsSel;

namespace {

// Writes a candidate the way the ratings do: CurIndex := nSel, "o" members, nSel + 1.
void scriviRiga(clsSel& s, const QString& modello, float listino, qint16 piastre = 0) {
    // Setting CurIndex to nSel before the o-members makes each write land in the next free row,
    // and nSel grows only afterwards, so the row is counted once it is complete.
    s.CurIndex = s.nSel;
    s.oModello(modello);
    s.oListino(listino);
    s.oPiastre(piastre);
    // Power is set to twice the price, so after sorting a row's power shows whether the whole row
    // moved with its price: B at price 3 expects 6.
    s.oPotenza(listino * 2);
    ++s.nSel;
}

// Reads the model of each counted row in index order by moving CurIndex, and leaves CurIndex on
// the last row, so callers reset it before reading again.
QStringList modelli(clsSel& s) {
    QStringList out;
    for (int i = 0; i < s.nSel; ++i) {
        s.CurIndex = i;
        out << s.iModello();
    }
    return out;
}

TEST(ClsSel, SortsByAscendingPriceMovingWholeRows) {
    clsSel s;
    scriviRiga(s, QStringLiteral("A"), 7, 10);
    scriviRiga(s, QStringLiteral("B"), 3, 20);
    scriviRiga(s, QStringLiteral("C"), 5, 30);
    // The velocities go into row 1, which holds B at price 3, before sorting; after sorting the
    // test finds them at row 0, where B ends up.
    s.PutSelVel(1, 1.5f, 2, 3, 4, 0.8f);
    s.ordinaVettore();
    EXPECT_EQ(modelli(s), (QStringList{QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("A")}));
    s.CurIndex = 0;
    EXPECT_EQ(s.iPiastre(), 20);
    EXPECT_FLOAT_EQ(s.iPotenza(), 6);
    float vi, vu, via, vua, vw;
    s.getselvel(0, vi, vu, via, vua, vw);  // the velocities travelled with their row
    EXPECT_FLOAT_EQ(vi, 1.5f);
    EXPECT_FLOAT_EQ(vw, 0.8f);
    EXPECT_FLOAT_EQ(s.ivw(), 0.8f);
}

TEST(ClsSel, EqualPricesFollowTheExchangeOrder) {
    clsSel s;
    scriviRiga(s, QStringLiteral("A"), 5);
    scriviRiga(s, QStringLiteral("B"), 5);
    scriviRiga(s, QStringLiteral("C"), 3);
    s.ordinaVettore();
    // The two rows priced 5 come out as B before A, the reverse of the order they were written in,
    // so a different sorting algorithm would change this expectation.
    EXPECT_EQ(modelli(s), (QStringList{QStringLiteral("C"), QStringLiteral("B"), QStringLiteral("A")}));

    clsSel uno;
    scriviRiga(uno, QStringLiteral("X"), 9);
    scriviRiga(uno, QStringLiteral("Y"), 1);
    uno.nSel = 1;  // only the first row counts
    uno.ordinaVettore();
    uno.CurIndex = 0;
    // Y at price 1 would sort first if it counted; X still at row 0 shows that rows from nSel on
    // are left alone.
    EXPECT_EQ(uno.iModello(), QStringLiteral("X"));
}

TEST(ClsSel, RefusesRowsOutsideTheTable) {
    clsSel s;
    // Starting at 500 puts the next PutSel in row 500, the last row the table accepts, so the call
    // after it throws and leaves nSel unchanged.
    s.nSel = 500;
    s.PutSel(QStringLiteral("E"), QStringLiteral("P50"), QStringLiteral("A1;"));
    EXPECT_EQ(s.nSel, 501);
    EXPECT_THROW(s.PutSel(QStringLiteral("E"), QStringLiteral("P51"), QString()), std::out_of_range);
    EXPECT_EQ(s.nSel, 501);
    QString serie, modello, cod;
    s.GetSel(500, serie, modello, cod);
    EXPECT_EQ(modello, QStringLiteral("P50"));
    // Readers and writers both refuse a negative index and one past the last accepted row, 501.
    for (int i : {-1, 501}) {
        s.CurIndex = i;
        EXPECT_THROW(s.iListino(), std::out_of_range);
        EXPECT_THROW(s.oListino(1), std::out_of_range);
    }
    EXPECT_THROW(s.PutSelVel(501, 1, 1, 1, 1, 1), std::out_of_range);
    float a, b, c, d, e;
    EXPECT_THROW(s.getselvel(-1, a, b, c, d, e), std::out_of_range);
}

TEST(ClsSel, ClearSelEmptiesOnlyTheTextsOfPutSel) {
    clsSel s;
    s.PutSel(QStringLiteral("FT"), QStringLiteral("M1"), QStringLiteral("K1;K2;"));
    s.CurIndex = 0;
    s.oSiglaCompleta(QStringLiteral("M1-4P"));
    s.oListino(1200);

    // A new selection that only sets nSel to 0 still sees the codes of the earlier PutSel.
    s.nSel = 0;
    scriviRiga(s, QStringLiteral("P30"), 800);
    s.CurIndex = 0;
    EXPECT_EQ(s.iCodAUTO(), QStringLiteral("K1;K2;"));

    // ClearSel resets nSel and the texts that PutSel writes (series, model and codes), while
    // fields written through o-members, such as the full code and the price, keep their values.
    s.ClearSel();
    EXPECT_EQ(s.nSel, 0);
    EXPECT_EQ(s.iCodAUTO(), QString());
    EXPECT_EQ(s.iModello(), QString());
    EXPECT_EQ(s.iSerie(), QString());
    EXPECT_EQ(s.iSiglaCompleta(), QStringLiteral("M1-4P"));  // not cleared
    EXPECT_FLOAT_EQ(s.iListino(), 800);
}

TEST(ClsSel, DoubleFieldsWidenTheSingleTheyAreGiven) {
    clsSel s;
    // Row 3 is written while nSel is still 0, which shows the o-members index by CurIndex alone.
    s.CurIndex = 3;
    s.oPe(1.5f);
    s.oTeMid(0.1f);
    EXPECT_EQ(s.iPe(), 1.5);
    EXPECT_EQ(s.iTeMid(), double(0.1f));  // the single's value, not 0.1
    s.oSetti(7);
    EXPECT_EQ(s.iSetti(), 7);
}

}  // namespace
