#include "AccessoriFixture.h"

#include "offers/accessori/ClsAccessori.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>

using accessoritest::ProgrammaAccessori;
using offers::ClsAccessori;

namespace {

// Places of the fixture's E / P15 list (ordered by NumProgressivo).
enum { TEC, ISO, ISO32, ISO50, PIEDI, FLUX, SFIATO, MISSING };

QStringList codici(const ClsAccessori& a) {
    QStringList l;
    for (int i = 0; i < a.NumAcc(); ++i) l << a.getAccessori(i).codDescrizione;
    return l;
}

QList<int> scelti(const ClsAccessori& a) {
    QList<int> l;
    for (int i = 0; i < a.NumAcc(); ++i)
        if (a.getAccessori(i).selezionato) l << i;
    return l;
}

TEST(ClsAccessori, LoadsTheAccessoriesOfSeriesAndModelInListOrder) {
    ProgrammaAccessori p;
    p.ctx().lingua = 1;
    ClsAccessori acc(p.ctx());
    ASSERT_TRUE(acc.LoadAccessori(QStringLiteral("E"), QStringLiteral("P15"), 1));
    EXPECT_EQ(codici(acc), (QStringList{"TEC", "ISO", "ISO32", "ISO50", "PIEDI", "FLUX", "SFIATO", ""}));

    const auto& iso = acc.getAccessori(ISO);
    EXPECT_EQ(iso.codice, "X-ISO-P15");
    EXPECT_EQ(iso.descrizione, "Insulation 19 mm");
    EXPECT_FLOAT_EQ(iso.prezzo, 86.0f);
    EXPECT_EQ(iso.categoria, 1);  // from the price list: the association says 0
    EXPECT_EQ(iso.sigla, "/I");
    EXPECT_EQ(iso.numProgressivo, 20);
    EXPECT_EQ(iso.quantita, 1);
    EXPECT_EQ(acc.getAccessori(FLUX).categoria, 2);  // the association's own category wins
    EXPECT_FLOAT_EQ(acc.getAccessori(SFIATO).prezzo, 26.5f);
    EXPECT_TRUE(acc.getAccessori(TEC).tecnico);
    EXPECT_TRUE(acc.isBloccato(TEC));
    EXPECT_EQ(acc.getCodAccessorio(PIEDI), "X-PIEDI-P15");  // a "*" series row naming the model

    // An accessory without price or text row is listed as an empty line.
    const auto& missing = acc.getAccessori(MISSING);
    EXPECT_EQ(missing.codice, "X-MISSING");
    EXPECT_TRUE(missing.descrizione.isEmpty());
    EXPECT_EQ(missing.prezzo, 0.0f);

    ASSERT_TRUE(acc.LoadAccessori(QStringLiteral("C"), QStringLiteral("P15"), 0));
    EXPECT_EQ(codici(acc), (QStringList{"FILTRO", "PIEDI", "SFIATO"}));
    EXPECT_EQ(acc.getAccessori(0).descrizione, "Filtro acqua");
}

TEST(ClsAccessori, ARecordNeverKeepsTheDataOfAnEarlierLoad) {
    ProgrammaAccessori p;
    ClsAccessori acc(p.ctx());
    ASSERT_TRUE(acc.LoadAccessori(QStringLiteral("E"), QStringLiteral("P7"), 0));
    ASSERT_EQ(acc.getAccessori(MISSING).codDescrizione, "SFIATO");  // the P7 list has FILTRO in between
    ASSERT_TRUE(acc.LoadAccessori(QStringLiteral("E"), QStringLiteral("P15"), 0));
    const auto& a = acc.getAccessori(MISSING);
    EXPECT_EQ(a.codice, "X-MISSING");
    EXPECT_TRUE(a.codDescrizione.isEmpty());
    EXPECT_TRUE(a.descrizione.isEmpty());
    EXPECT_TRUE(a.sigla.isEmpty());
    EXPECT_EQ(a.prezzo, 0.0f);
}

TEST(ClsAccessori, FirstLoadChoosesTheDefaultsLaterLoadsFollowTheSelectionString) {
    ProgrammaAccessori p;
    ClsAccessori acc(p.ctx());
    acc.PutAccessoriSelezionati(QStringLiteral("PIEDI;"));
    ASSERT_TRUE(acc.LoadAccessori(QStringLiteral("E"), QStringLiteral("P15"), 0));
    // Both category-1 defaults and the locked one are chosen; no rule runs at a load.
    EXPECT_EQ(scelti(acc), (QList<int>{TEC, ISO, ISO32, PIEDI}));
    EXPECT_EQ(acc.getAccessoriSelezionati(), "TEC;ISO;ISO32;PIEDI;");
    EXPECT_TRUE(p.ui().boxes.isEmpty());

    // Later loads follow the string; the unlocked defaults are not applied again, the locked one
    // (which nobody can take off) comes with every load, so two offers of one row carry it alike.
    acc.PutAccessoriSelezionati(QStringLiteral("ISO32;PIEDI;"));
    ASSERT_TRUE(acc.LoadAccessori(QStringLiteral("E"), QStringLiteral("P15"), 0));
    EXPECT_EQ(scelti(acc), (QList<int>{TEC, ISO32, PIEDI}));
    EXPECT_EQ(acc.getAccessoriSelezionati(), "TEC;ISO32;PIEDI;");
    EXPECT_EQ(acc.SiglaChange(QStringLiteral("P15-40")), QStringLiteral("P15-40/D/I32/P"));
    ASSERT_TRUE(acc.LoadAccessori(QStringLiteral("E"), QStringLiteral("P7"), 0));  // TEC is a P7 default too
    EXPECT_EQ(acc.getAccessoriSelezionati(), "TEC;ISO32;PIEDI;");
    ASSERT_TRUE(acc.LoadAccessori(QStringLiteral("C"), QStringLiteral("P15"), 0));  // FILTRO, an unlocked default: not again
    EXPECT_EQ(acc.getAccessoriSelezionati(), QStringLiteral("PIEDI;"));
}

TEST(ClsAccessori, OneAccessoryPerCategoryWithMessage9) {
    ProgrammaAccessori p;
    p.ctx().lingua = 1;
    ClsAccessori acc(p.ctx());
    ASSERT_TRUE(acc.LoadAccessori(QStringLiteral("E"), QStringLiteral("P15"), 1));  // ISO and ISO32 chosen

    // Each clashing accessory gives one message; the choice is undone.
    EXPECT_FALSE(acc.selezionatoAccessorio(ISO50, true));
    ASSERT_EQ(p.ui().boxes.size(), 2);
    EXPECT_EQ(p.ui().boxes[0].text, p.messaggio9(1));
    EXPECT_FALSE(p.ui().boxes[0].text.isEmpty());
    EXPECT_EQ(p.ui().boxes[0].style & 7, platform::vbOKOnly);
    EXPECT_FALSE(acc.getAccessori(ISO50).selezionato);

    p.ui().boxes.clear();
    EXPECT_TRUE(acc.selezionatoAccessorio(PIEDI, true));
    EXPECT_FALSE(acc.selezionatoAccessorio(FLUX, true));  // category 2 by its association, like PIEDI
    EXPECT_EQ(p.ui().boxes.size(), 1);

    // Dropping is always accepted, answers false and shows nothing.
    p.ui().boxes.clear();
    EXPECT_FALSE(acc.selezionatoAccessorio(ISO, false));
    EXPECT_FALSE(acc.getAccessori(ISO).selezionato);
    EXPECT_TRUE(p.ui().boxes.isEmpty());
    EXPECT_FALSE(acc.selezionatoAccessorio(ISO50, true));   // ISO32 still holds category 1
    EXPECT_TRUE(acc.selezionatoAccessorio(MISSING, true));  // category 0 is a category like any other
    EXPECT_FALSE(acc.selezionatoAccessorio(ClsAccessori::MaxAccessori, true));  // outside the table
}

TEST(ClsAccessori, DialogMarksKeepTheFirstOfACategoryAndTakeImpliedCodes) {
    ProgrammaAccessori p;
    ClsAccessori acc(p.ctx());
    ASSERT_TRUE(acc.LoadAccessori(QStringLiteral("E"), QStringLiteral("P15"), 0));
    // Implied codes in lower case, FLUX clashing with PIEDI, XSFIATO naming no accessory.
    EXPECT_EQ(acc.applicaScelte(QStringLiteral("piedi;flux;xsfiato;")), FLUX);
    EXPECT_EQ(scelti(acc), (QList<int>{TEC, ISO, PIEDI}));
    EXPECT_EQ(p.ui().boxes.size(), 2);  // ISO32 after ISO, FLUX after PIEDI

    ProgrammaAccessori q;
    ClsAccessori vuota(q.ctx());
    ASSERT_TRUE(vuota.LoadAccessori(QStringLiteral("X"), QStringLiteral("P99"), 0));  // only SFIATO
    EXPECT_EQ(vuota.applicaScelte(QString()), -1);
}

TEST(ClsAccessori, LockedAccessoryRefusesEveryChange) {
    ProgrammaAccessori p;
    ClsAccessori acc(p.ctx());
    ASSERT_TRUE(acc.LoadAccessori(QStringLiteral("E"), QStringLiteral("P15"), 0));
    EXPECT_FALSE(acc.cambiaScelta(TEC, false));
    EXPECT_TRUE(acc.getAccessori(TEC).selezionato);
    ASSERT_EQ(p.ui().boxes.size(), 1);
    EXPECT_EQ(p.ui().boxes[0].text, p.messaggio9());

    ASSERT_TRUE(acc.LoadAccessori(QStringLiteral("E"), QStringLiteral("P15"), 0));  // a locked default: chosen again
    EXPECT_TRUE(acc.getAccessori(TEC).selezionato);
    EXPECT_FALSE(acc.cambiaScelta(TEC, false));
    EXPECT_TRUE(acc.getAccessori(TEC).selezionato);
    EXPECT_EQ(p.ui().boxes.size(), 2);

    acc.setBloccato(PIEDI, true);
    EXPECT_FALSE(acc.cambiaScelta(PIEDI, true));
    acc.setBloccato(PIEDI, false);
    EXPECT_TRUE(acc.cambiaScelta(PIEDI, true));
    EXPECT_TRUE(acc.cambiaScelta(PIEDI, false));
    EXPECT_EQ(p.ui().boxes.size(), 3);
}

TEST(ClsAccessori, TotalsFollowTheFlagsOrTheSavedString) {
    ProgrammaAccessori p;
    ClsAccessori acc(p.ctx());
    ASSERT_TRUE(acc.LoadAccessori(QStringLiteral("E"), QStringLiteral("P15"), 0));
    EXPECT_FLOAT_EQ(acc.GetTotale(), 55 + 86 + 128);      // chosen flags, the locked one included
    EXPECT_FLOAT_EQ(acc.getTotaleAccessori(), 86 + 128);  // saved string, without the locked one
    EXPECT_EQ(acc.SiglaChange(QStringLiteral("E P15-24")), "E P15-24/D/I/I32");

    // Choices made but not saved (a dialog left with Annulla) count in the dialog only.
    acc.selezionatoAccessorio(ISO, false);
    acc.selezionatoAccessorio(PIEDI, true);
    EXPECT_FLOAT_EQ(acc.GetTotale(), 55 + 128 + 56);
    EXPECT_FLOAT_EQ(acc.getTotaleAccessori(), 86 + 128);
    EXPECT_EQ(acc.SiglaChange(QStringLiteral("E P15-24")), "E P15-24/D/I32/P");

    acc.saveAccessori();
    EXPECT_EQ(acc.getAccessoriSelezionati(), "TEC;ISO32;PIEDI;");
    EXPECT_FLOAT_EQ(acc.getTotaleAccessori(), 128 + 56);

    // Unchoosing everything and saving empties the string.
    for (int i = 0; i < acc.NumAcc(); ++i) acc.selezionatoAccessorio(i, false);
    acc.saveAccessori();
    EXPECT_TRUE(acc.getAccessoriSelezionati().isEmpty());
    EXPECT_EQ(acc.getTotaleAccessori(), 0.0f);
}

TEST(ClsAccessori, TheSelectionStringHoldsWholeCodesOnly) {
    ProgrammaAccessori p;
    ClsAccessori acc(p.ctx());
    ASSERT_TRUE(acc.LoadAccessori(QStringLiteral("E"), QStringLiteral("P15"), 0));
    // "XISO;" ends with ISO's code followed by ";", "PIEDIX" begins with PIEDI's code.
    acc.PutAccessoriSelezionati(QStringLiteral("XISO;PIEDIX;SFIATO;"));
    EXPECT_FLOAT_EQ(acc.getTotaleAccessori(), 26.5f);
    ASSERT_TRUE(acc.LoadAccessori(QStringLiteral("E"), QStringLiteral("P15"), 0));
    EXPECT_EQ(scelti(acc), (QList<int>{TEC, SFIATO}));  // TEC: the locked default
    // The comparison with the selection string is exact: "iso;" is not ISO's code.
    acc.PutAccessoriSelezionati(QStringLiteral("iso;"));
    EXPECT_EQ(acc.getTotaleAccessori(), 0.0f);
}

struct CasoCodice {
    const char* codici;
    const char* codice;
    Qt::CaseSensitivity cs;
    bool atteso;
    friend void PrintTo(const CasoCodice& c, std::ostream* os) { *os << '"' << c.codici << "\" / \"" << c.codice << '"'; }
};

class ContieneCodice : public ::testing::TestWithParam<CasoCodice> {};

TEST_P(ContieneCodice, MatchesWholeCodes) {
    const CasoCodice& c = GetParam();
    EXPECT_EQ(ClsAccessori::contieneCodice(QString::fromUtf8(c.codici), QString::fromUtf8(c.codice), c.cs), c.atteso)
        << c.codici << " / " << c.codice;
}

INSTANTIATE_TEST_SUITE_P(Casi, ContieneCodice,
                         ::testing::Values(CasoCodice{"A-ISO19;A-FLUX;", "A-FLUX", Qt::CaseSensitive, true},
                                           CasoCodice{"A-ISO19;A-FLUX;", "A-ISO19", Qt::CaseSensitive, true},
                                           CasoCodice{"XA-FLUX;", "A-FLUX", Qt::CaseSensitive, false},
                                           CasoCodice{"A-FLUXX;", "A-FLUX", Qt::CaseSensitive, false},
                                           CasoCodice{"A-FLUX", "A-FLUX", Qt::CaseSensitive, false},  // no ";": no code
                                           CasoCodice{"a-flux;", "A-FLUX", Qt::CaseSensitive, false},
                                           CasoCodice{"a-flux;", "A-FLUX", Qt::CaseInsensitive, true},
                                           CasoCodice{";;", "", Qt::CaseSensitive, false},
                                           CasoCodice{"", "A-FLUX", Qt::CaseSensitive, false}));

TEST(ClsAccessori, NoAssociationListsNothing) {
    QString associazioni = QString::fromUtf8(accessoritest::kAssociazioni);
    associazioni.remove(QStringLiteral("7,*,*,X-SFIATO,0,60,false\n"));
    ProgrammaAccessori p(QString::fromUtf8(accessoritest::kListino), associazioni,
                         QString::fromUtf8(accessoritest::kTesti));
    ClsAccessori acc(p.ctx());
    ASSERT_TRUE(acc.LoadAccessori(QStringLiteral("E"), QStringLiteral("P15"), 0));
    ASSERT_EQ(acc.NumAcc(), 7);
    ASSERT_TRUE(acc.LoadAccessori(QStringLiteral("X"), QStringLiteral("P99"), 0));
    EXPECT_EQ(acc.NumAcc(), 0);
    EXPECT_TRUE(acc.getAccessoriSelezionati().isEmpty());
    EXPECT_EQ(acc.GetTotale(), 0.0f);
    EXPECT_EQ(acc.getTotaleAccessori(), 0.0f);
    EXPECT_EQ(acc.SiglaChange(QStringLiteral("C P7-10")), "C P7-10");

    // Clear empties the records and the string but not the count.
    ASSERT_TRUE(acc.LoadAccessori(QStringLiteral("E"), QStringLiteral("P15"), 0));
    acc.Clear();
    EXPECT_EQ(acc.NumAcc(), 7);
    EXPECT_TRUE(acc.getAccessori(ISO).codDescrizione.isEmpty());
    EXPECT_TRUE(acc.getAccessoriSelezionati().isEmpty());
}

TEST(ClsAccessori, ALoadListsAtMost101Accessories) {
    QString associazioni = QStringLiteral("Id,CodSerie,CodModello,CodAcc,Cat,NumProgressivo,AccDefault\n");
    QString listino = QStringLiteral("CodiceProdotto,CodDescrizione,Prezzo,Cat\n");
    for (int i = 1; i <= 130; ++i) {
        associazioni += QStringLiteral("%1,*,*,K%1,%1,%1,true\n").arg(i);
        listino += QStringLiteral("K%1,K%1,1,%1\n").arg(i);
    }
    ProgrammaAccessori p(listino, associazioni, QStringLiteral("Lingua,CodDescr,Descrizione,accTecnico,Sigla\n"));
    ClsAccessori acc(p.ctx());
    ASSERT_TRUE(acc.LoadAccessori(QStringLiteral("E"), QStringLiteral("P7"), 0));
    EXPECT_EQ(acc.NumAcc(), ClsAccessori::MaxAccessori);
    EXPECT_EQ(acc.getCodAccessorio(100), "K101");
    EXPECT_FLOAT_EQ(acc.GetTotale(), 101.0f);
    EXPECT_TRUE(acc.getAccessoriSelezionati().endsWith(QStringLiteral("K101;")));
    EXPECT_TRUE(acc.getAccessori(101).codice.isEmpty());  // outside the table: an empty record
}

TEST(ClsAccessori, PriceOfAnImpliedAccessoryNamesSeriesAndModelExactly) {
    ProgrammaAccessori p;
    ClsAccessori acc(p.ctx());
    EXPECT_FLOAT_EQ(acc.getPrezzo1(QStringLiteral("E"), QStringLiteral("P15"), QStringLiteral("ISO")), 86.0f);
    EXPECT_FLOAT_EQ(acc.getPrezzo1(QStringLiteral("E"), QStringLiteral("P7"), QStringLiteral("ISO")), 48.0f);
    EXPECT_FLOAT_EQ(acc.getPrezzo1(QStringLiteral("C"), QStringLiteral("P15"), QStringLiteral("FILTRO")), 61.0f);
    EXPECT_EQ(acc.getPrezzo1(QStringLiteral("E"), QStringLiteral("P15"), QStringLiteral("PIEDI")), 0.0f);  // "*" series
    EXPECT_EQ(acc.getPrezzo1(QStringLiteral("E"), QStringLiteral("P15"), QStringLiteral("SFIATO")), 0.0f);  // "*" both
    EXPECT_EQ(acc.getPrezzo1(QStringLiteral("E"), QStringLiteral("P15"), QStringLiteral("NESSUNO")), 0.0f);
}

TEST(ClsAccessori, CodesWithQuotesAreValuesNotStatements) {
    ProgrammaAccessori p;
    ClsAccessori acc(p.ctx());
    EXPECT_EQ(acc.getPrezzo1(QStringLiteral("E') OR ('1'='1"), QStringLiteral("P15"), QStringLiteral("ISO")), 0.0f);
    ASSERT_TRUE(acc.LoadAccessori(QStringLiteral("O'K"), QStringLiteral("x') or ('1'='1"), 0));
    EXPECT_EQ(codici(acc), (QStringList{"SFIATO"}));  // only the rows for every series and model
    EXPECT_TRUE(acc.errore().isEmpty());
}

TEST(ClsAccessori, AMissingPriceListListsNothingAndSaysWhy) {
    ProgrammaAccessori p;
    ASSERT_TRUE(QFile::remove(QDir(p.folder()).filePath(QStringLiteral("Archivi/Listino.mdb"))));
    ClsAccessori acc(p.ctx());
    EXPECT_FALSE(acc.errore().isEmpty());
    acc.PutAccessoriSelezionati(QStringLiteral("ISO;"));
    EXPECT_FALSE(acc.LoadAccessori(QStringLiteral("E"), QStringLiteral("P15"), 0));
    EXPECT_EQ(acc.NumAcc(), 0);
    EXPECT_EQ(acc.getAccessoriSelezionati(), "ISO;");
    EXPECT_EQ(acc.getPrezzo1(QStringLiteral("E"), QStringLiteral("P15"), QStringLiteral("ISO")), 0.0f);
    EXPECT_EQ(acc.SiglaChange(QStringLiteral("E P15-24")), "E P15-24");
}

// The bundled price list: every plate series and model lists priced accessories with texts in
// the six languages, and a first load never chooses two accessories of one category.
TEST(ClsAccessoriDatiDistribuiti, PlateAccessoriesAreCompleteInEveryLanguage) {
    testsupport::CopiedProgram prog;
    platform::AppContext ctx = prog.context();
    for (const QString serie : {"E", "C", "SWW", "DES", "EC"}) {
        for (const QString modello : {"P7", "P15", "P30"}) {
            for (int lingua = 0; lingua < 6; ++lingua) {
                ClsAccessori acc(ctx);
                ASSERT_TRUE(acc.LoadAccessori(serie, modello, lingua)) << acc.errore().toStdString();
                ASSERT_GT(acc.NumAcc(), 0) << serie.toStdString() << " " << modello.toStdString();
                QSet<int> categorie;
                for (int i = 0; i < acc.NumAcc(); ++i) {
                    const auto& a = acc.getAccessori(i);
                    const std::string chi =
                        serie.toStdString() + " " + modello.toStdString() + " " + a.codice.toStdString();
                    EXPECT_FALSE(a.descrizione.isEmpty()) << chi << " language " << lingua;
                    EXPECT_GT(a.prezzo, 0.0f) << chi;
                    EXPECT_GT(a.categoria, 0) << chi;
                    if (a.selezionato) {
                        EXPECT_FALSE(categorie.contains(a.categoria)) << chi << ": two defaults of one category";
                        categorie.insert(a.categoria);
                    }
                }
            }
        }
    }
}

}  // namespace
