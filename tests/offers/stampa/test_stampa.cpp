// The printing module without windows: selection formula, templates, print tables of new and
// archived offers, the data sheet's content in PDF and word-processor form, and the failures.

#include "FixtureStampa.h"
#include "Scadenze.h"

#include "offers/Arkoff.h"
#include "offers/accessori/ClsAccessori.h"
#include "offers/stampa/CarattereScheda.h"
#include "offers/stampa/ReportData.h"
#include "offers/stampa/modStampa.h"
#include "platform/HeldNames.h"
#include "platform/Paths.h"
#include "shell/Formato.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QRawFont>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/stat.h>

using stampa::ReportError;
using stampa::ReportTemplate;
using stampatest::PosizionePiastre;
using stampatest::ProgrammaStampa;
using stampatest::RigaOfferta;

namespace {

// --- selection formula ---

struct CasoFormula {
    const char* formula;
    qint32 offerta;  // 0: refused
};

class FormulaSelezione : public ::testing::TestWithParam<CasoFormula> {};

TEST_P(FormulaSelezione, OnlyTheOfferNumberFormulaIsAccepted) {
    const auto r = stampa::parseSelectionFormula(QString::fromUtf8(GetParam().formula));
    if (GetParam().offerta == 0) EXPECT_FALSE(r.has_value()) << GetParam().formula;
    else ASSERT_EQ(r.value_or(-1), GetParam().offerta) << GetParam().formula;
}

INSTANTIATE_TEST_SUITE_P(Casi, FormulaSelezione,
                         ::testing::Values(CasoFormula{"{Offerte.Codice}=12", 12}, CasoFormula{" { offerte . CODICE } = 7 ", 7},
                                           CasoFormula{"{Offerte.Codice}=2147483647", 2147483647},
                                           CasoFormula{"{Offerte.Codice}=2147483648", 0}, CasoFormula{"{Offerte.Codice}=0", 0},
                                           CasoFormula{"{Offerte.Codice}=-3", 0}, CasoFormula{"{Offerte.Codice}=1.5", 0},
                                           CasoFormula{"{Offerte.Codice}=12 or 1=1", 0}, CasoFormula{"{Offerte.Data}=12", 0},
                                           CasoFormula{"{Offerte.Codice}=", 0}, CasoFormula{"", 0}));

TEST(FormulaSelezione, TheOfferModulesFormulaReadsBack) {
    EXPECT_EQ(stampa::parseSelectionFormula(offers::formulaOfferta(4711)).value_or(-1), 4711);
}

// --- templates ---

struct CasoModello {
    const char* testo;
    const char* messaggio;  // part of the reason
    int riga;
};

class ModelloErrato : public ::testing::TestWithParam<CasoModello> {};

TEST_P(ModelloErrato, IsRefusedWithTheLineAndTheReason) {
    QTemporaryDir dir;
    testsupport::writeFile(dir.filePath(QStringLiteral("parte.inc")), QStringLiteral("<p>{{#Accessori}}</p>\n"));
    try {
        ReportTemplate::parse(QString::fromUtf8(GetParam().testo), QStringLiteral("prova.rpt"), dir.path());
        FAIL() << "accepted: " << GetParam().testo;
    } catch (const ReportError& e) {
        EXPECT_EQ(e.kind(), ReportError::TemplateInvalid);
        EXPECT_TRUE(e.detail().contains(QString::fromUtf8(GetParam().messaggio))) << qPrintable(e.detail());
        EXPECT_TRUE(e.detail().contains(QStringLiteral("line %1:").arg(GetParam().riga))) << qPrintable(e.detail());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casi, ModelloErrato,
    ::testing::Values(CasoModello{"<p>\n{{#Accessori}}<b>x</b>", "never closed", 2},
                      CasoModello{"{{/Accessori}}", "closes no open section", 1},
                      CasoModello{"{{#Offerte.Cliente}}\n\n{{/Accessori}}", "closes the section", 3},
                      CasoModello{"{{Clienti.Nome}}", "unknown record \"Clienti\"", 1},
                      CasoModello{"{{Accessorio.Prezzo}}", "unknown record \"Accessorio\"", 1},
                      CasoModello{"{{#Accessori}}{{Pagina.Numero}}{{/Accessori}}", "unknown record \"Pagina\"", 1},
                      CasoModello{"{{#Righe}}{{/Righe}}", "unknown section", 1},
                      CasoModello{"{{Offerte}}", "not a column reference", 1},
                      CasoModello{"a\n{{Offerte.Cliente", "without closing braces", 2},
                      CasoModello{"{{#Accessori}}{{#Piede}}{{/Piede}}{{/Accessori}}", "footer section", 1},
                      CasoModello{"<meta name=\"catalogo\" content=\"X ../Piastre.mdb T Offerte.Codice\">", "not an archive", 1},
                      CasoModello{"<meta name=\"catalogo\" content=\"X Piastre.mdb T Default.Lingua\">", "key of \"X\"", 1},
                      CasoModello{"<meta name=\"catalogo\" content=\"X Piastre.mdb T Offerte.Codice ^W-.*$\">", "capture", 1},
                      CasoModello{"<meta name=\"posizione\" content=\"pos; drop table Offerte\">", "not a table name", 1},
                      CasoModello{"{{>../segreto.txt}}", "not a file of the template's folder", 1},
                      CasoModello{"\n{{>parte.inc}}", "never closed", 1},
                      CasoModello{"<meta name=\"righe\" content=\"Offerte CircuitiCNDAria Offerta\">", "used twice", 1},
                      CasoModello{"<meta name=\"righe\" content=\"C CircuitiCNDAria Offerta;drop\">", "is not a name", 1},
                      CasoModello{"<meta name=\"righe\" content=\"C CircuitiCNDAria\">", "row list directive needs", 1},
                      CasoModello{"<meta name=\"righe\" content=\"C T Offerta\">\n{{C.TCond}}", "unknown record \"C\"", 2},
                      CasoModello{"{{Offerte.Sconto/0|0}}", "divided by a number", 1}));

TEST(Modello, IncludedFilesFooterAndLabelsAreTakenApart) {
    QTemporaryDir dir;
    testsupport::writeFile(dir.filePath(QStringLiteral("Comune.inc")), QStringLiteral("<b>{{T:Titolo}}</b>{{#Piede}}{{T:Pagina}} {{Pagina.Numero}}{{/Piede}}"));
    testsupport::writeFile(dir.filePath(QStringLiteral("x.rpt")),
                           QStringLiteral("<meta name=\"posizione\" content=\"posEvaporatoriPT\">{{>comune.inc}}{{posEvaporatoriPT.Qt|0.0}} {{T:Potenza}}"));
    const ReportTemplate t = ReportTemplate::load(dir.filePath(QStringLiteral("x.rpt")));
    EXPECT_EQ(t.positionTable(), QStringLiteral("posEvaporatoriPT"));
    EXPECT_EQ(t.labelKeys(), (QStringList{QStringLiteral("Titolo"), QStringLiteral("Pagina"), QStringLiteral("Potenza")}));
    ASSERT_FALSE(t.footer().empty());
    for (const auto& n : t.body()) EXPECT_NE(n.list, QLatin1String(ReportTemplate::kFooter));

    try {
        ReportTemplate::parse(QStringLiteral("{{>manca.inc}}"), QStringLiteral("y.rpt"), dir.path());
        FAIL() << "missing include accepted";
    } catch (const ReportError& e) {
        EXPECT_EQ(e.kind(), ReportError::TemplateMissing);
    }
}

TEST(Modello, EveryBundledTemplateIsValid) {
    const QString archivi = platform::AppContext::forProgramFolder(testsupport::programDir()).dataFolder;
    for (const char* nome : {"7_PT.rpt", "7_DES.rpt", "7_SP.rpt", "7_EP.rpt"}) {
        SCOPED_TRACE(nome);
        const ReportTemplate t = ReportTemplate::load(platform::resolvePath(archivi, QLatin1String(nome)));
        EXPECT_EQ(t.positionTable(), QStringLiteral("posEvaporatoriPT"));
        EXPECT_FALSE(t.footer().empty());
    }
}

// The title the PDF and word-processor files carry: every bundled sheet takes the translated title
// with the offer's number and model, none a fixed text.
TEST(Modello, EveryBundledSheetTitlesItsFileInTheLanguageOfThePrint) {
    const QDir archivi(platform::AppContext::forProgramFolder(testsupport::programDir()).dataFolder);
    const QStringList schede = archivi.entryList({QStringLiteral("7_*.rpt")}, QDir::Files, QDir::Name);
    ASSERT_GE(schede.size(), 8);
    stampa::ReportData dati;
    dati.language = 4;
    dati.labels.insert(QStringLiteral("Titolo"), QStringLiteral("DATENBLATT UND ANGEBOT"));
    stampa::ReportRecord offerta;
    offerta.set(QStringLiteral("Codice"), 12);
    offerta.set(QStringLiteral("Modello"), QStringLiteral("MODELL-7"));
    dati.records.insert(QStringLiteral("offerte"), offerta);
    for (const QString& nome : schede) {
        SCOPED_TRACE(qPrintable(nome));
        const stampa::ReportDocument scheda(ReportTemplate::load(archivi.filePath(nome)), dati);
        EXPECT_EQ(scheda.title(), QStringLiteral("DATENBLATT UND ANGEBOT 12 - MODELL-7"));
    }
}

// The start-up's preparation of the first sheet fills every marker of every bundled template
// with sample data and writes nothing to disk; a missing or damaged template is left for the
// print that needs it (an exception there would end the program while it waits for the user).
TEST(Modello, EveryBundledSheetIsPreparedInMemoryAndABrokenOneIsSkipped) {
    const testsupport::CopiedProgram prog;
    const QDir archivi(prog.context().dataFolder);
    const QStringList prima = archivi.entryList(QDir::Files, QDir::Name);
    testsupport::writeFile(archivi.filePath(QStringLiteral("7_RR.rpt")), QStringLiteral("{{#Offerte.Cliente}} unclosed"));
    QStringList schede = archivi.entryList({QStringLiteral("7_*.rpt")}, QDir::Files, QDir::Name);
    ASSERT_GE(schede.size(), 9);
    schede << QStringLiteral("7_NONE.rpt");
    for (const QString& nome : schede) {
        SCOPED_TRACE(qPrintable(nome));
        EXPECT_NO_THROW(stampa::preparaScheda(archivi.filePath(nome)));
    }
    QFile::remove(archivi.filePath(QStringLiteral("7_RR.rpt")));
    EXPECT_EQ(archivi.entryList(QDir::Files, QDir::Name), prima);
    EXPECT_TRUE(QDir(prog.folder()).entryList({QStringLiteral("*.pdf"), QStringLiteral("*.doc")}, QDir::Files).isEmpty());
}

TEST(Impaginazione, LongSheetBreaksIntoNumberedA4PagesWithTheTableHeadingRepeated) {
    const ReportTemplate t = ReportTemplate::parse(
        QStringLiteral("<h1>{{Offerte.Cliente}}</h1><table width=\"100%\"><thead><tr><td>Codice</td><td>Prezzo</td></tr></thead>"
                       "{{#Accessori}}<tr><td>{{Accessorio.CodDescr}}</td><td>{{Accessorio.Prezzo|0}}</td></tr>{{/Accessori}}</table>"
                       "{{#Piede}}pag. {{Pagina.Numero}}/{{Pagina.Totale}}{{/Piede}}"),
        QStringLiteral("lunga.rpt"));
    stampa::ReportData d;
    stampa::ReportRecord offerta;
    offerta.set(QStringLiteral("Cliente"), QStringLiteral("<b>Rossi & Figli</b>"));  // printed as text, never as markup
    d.records.insert(QStringLiteral("offerte"), offerta);
    for (int i = 1; i <= 150; ++i) {
        stampa::ReportRecord a;
        a.set(QStringLiteral("CodDescr"), QStringLiteral("ACC-%1").arg(i, 3, 10, QLatin1Char('0')));
        a.set(QStringLiteral("Prezzo"), 10 * i);
        d.accessories.push_back(a);
    }
    const stampa::ReportDocument doc(t, d);
    const int pagine = doc.pageCount();
    ASSERT_GE(pagine, 3);
    QStringList tutte;
    for (int p = 0; p < pagine; ++p) {
        const QStringList righe = doc.pageLines(p);
        ASSERT_FALSE(righe.isEmpty());
        EXPECT_EQ(righe.last(), QStringLiteral("pag. %1/%2").arg(p + 1).arg(pagine));
        EXPECT_TRUE(righe.contains(QStringLiteral("Codice | Prezzo"))) << "page " << p + 1;
        for (const QString& r : righe)
            if (r.startsWith(QLatin1String("ACC-"))) tutte << r;
    }
    ASSERT_EQ(tutte.size(), 150);  // every line on exactly one page, in order
    EXPECT_EQ(tutte.first(), QStringLiteral("ACC-001 | 10"));
    EXPECT_EQ(tutte.last(), QStringLiteral("ACC-150 | 1500"));
    EXPECT_EQ(doc.pageLines(0).first(), QStringLiteral("<b>Rossi & Figli</b>"));
    EXPECT_TRUE(doc.rtf().contains("\\trhdr"));  // the word processor repeats the heading too

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("lunga.pdf"));
    doc.writePdf(file);
    const QString testo = stampatest::testoPdf(file);
    if (testo.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_EQ(testo.count(QLatin1Char('\f')), pagine);
    EXPECT_EQ(testo.count(QStringLiteral("Codice")), pagine);  // the page model tells what is painted
    EXPECT_TRUE(testo.contains(QStringLiteral("pag. %1/%1").arg(pagine)));
}

// --- print tables ---

class TabelleStampa : public ::testing::Test {
protected:
    ProgrammaStampa prog;

    // The accessory selection of a plate evaporator result window: the defaults of series E,
    // model P15 (the liquid distributor, technical, and insulation and water strainer).
    void selezioneEvaporatore() {
        prog.ctx.objAccessori = std::make_shared<offers::ClsAccessori>(prog.ctx);
        ASSERT_TRUE(prog.ctx.objAccessori->LoadAccessori(QStringLiteral("E"), QStringLiteral("P15"), 0));
    }
};

TEST_F(TabelleStampa, NewOfferHoldsItsProductLineThenTheChosenAccessories) {
    selezioneEvaporatore();
    ASSERT_TRUE(stampa::preparaStampa(prog.ctx, 12, QStringLiteral("PT"), 1330.0f));
    EXPECT_EQ(prog.righeStampa(), (QStringList{QStringLiteral("PT|1330|0|12"), QStringLiteral("A-DIST|58|0|12"),
                                               QStringLiteral("A-ISO19|86|0|12"), QStringLiteral("A-FILTRO|61|0|12")}));
    EXPECT_EQ(prog.righeAccessori(12), (QStringList{QStringLiteral("A-DIST|58"), QStringLiteral("A-ISO19|86"), QStringLiteral("A-FILTRO|61")}));

    // Another program on the same archive prints the next offer: it adds its own lines and leaves
    // those of the earlier one (which this program may be reading), and its accessory rows.
    platform::AppContext collega = platform::AppContext::forProgramFolder(prog.folder());
    collega.lingua = 2;
    ASSERT_TRUE(stampa::preparaStampa(collega, 13, QStringLiteral("CP"), 900.0f));
    EXPECT_EQ(prog.righeStampa().mid(4), QStringList{QStringLiteral("CP|900|2|13")});
    EXPECT_EQ(prog.righeStampa().size(), 5);
    EXPECT_EQ(prog.righeAccessori(12).size(), 3);
    EXPECT_TRUE(prog.righeAccessori(13).isEmpty());
    // This program's next print is its only one: the lines of its earlier print go.
    prog.ctx.objAccessori->Clear();
    ASSERT_TRUE(stampa::preparaStampa(prog.ctx, 14, QStringLiteral("PT"), 700.0f));
    EXPECT_EQ(prog.righeStampa(), (QStringList{QStringLiteral("CP|900|2|13"), QStringLiteral("PT|700|0|14")}));
    EXPECT_EQ(prog.righeAccessori(12).size(), 3);  // kept with the offer
    EXPECT_TRUE(prog.messaggi().isEmpty());
}

TEST_F(TabelleStampa, PrintingAnOfferAgainReplacesItsAccessoryRows) {
    selezioneEvaporatore();
    ASSERT_TRUE(stampa::preparaStampa(prog.ctx, 12, QStringLiteral("PT"), 1330.0f));
    prog.ctx.objAccessori.reset();  // a print without accessory selection
    ASSERT_TRUE(stampa::preparaStampa(prog.ctx, 12, QStringLiteral("PT"), 1330.0f));
    EXPECT_EQ(prog.righeStampa(), QStringList{QStringLiteral("PT|1330|0|12")});
    EXPECT_TRUE(prog.righeAccessori(12).isEmpty());
}

TEST_F(TabelleStampa, AFailedWriteLeavesTheTablesAsTheyWere) {
    selezioneEvaporatore();
    ASSERT_TRUE(stampa::preparaStampa(prog.ctx, 12, QStringLiteral("PT"), 1330.0f));
    const QStringList prima = prog.righeStampa();
    prog.offerte().execute(QStringLiteral("drop table Accessori"));
    EXPECT_FALSE(stampa::preparaStampa(prog.ctx, 13, QStringLiteral("PT"), 1000.0f));
    EXPECT_EQ(prog.righeStampa(), prima);
    ASSERT_EQ(prog.messaggi().size(), 1);
    EXPECT_TRUE(prog.messaggi()[0].startsWith(QStringLiteral("Impossibile preparare i dati di stampa"))) << qPrintable(prog.messaggi()[0]);
}

// An archived offer whose print stops at its second line (the archive refuses it): neither its
// first line nor the settings record's language and offer are kept, and the earlier print's lines
// stay as they were.
TEST_F(TabelleStampa, AnArchivedOffersPrintFailingMidwayLeavesTheTablesAndSettingsAsTheyWere) {
    RigaOfferta o;
    o.codice = 7;
    prog.scriviOfferta(o);
    prog.offerte().execute(QStringLiteral("insert into Accessori (Offerta, CodDescrAccessorio, Prezzo) values (7, 'A-KFIL', 54)"));
    ASSERT_TRUE(stampa::preparaStampaOfferta(prog.ctx, 7));
    const QStringList prima = prog.righeStampa();
    prog.offerte().execute(QStringLiteral("update \"Default\" set curOffer = 0, Lingua = 0"));
    prog.offerte().execute(QStringLiteral("create trigger rifiuta before insert on tabellaDescrizioni when new.CodDescr = 'A-KFIL' "
                                          "begin select raise(abort, 'refused'); end"));
    prog.ctx.lingua = 2;
    EXPECT_FALSE(stampa::preparaStampaOfferta(prog.ctx, 7));
    EXPECT_EQ(prog.righeStampa(), prima);
    auto def = prog.offerte().openTable(QStringLiteral("Default"));
    def->moveFirst();
    EXPECT_EQ(def->value(QStringLiteral("curOffer")).toInt(), 0);
    EXPECT_EQ(def->value(QStringLiteral("Lingua")).toInt(), 0);
    ASSERT_EQ(prog.messaggi().size(), 1);
    // Told in French, naming the archive; the engine's words stay out.
    const QString testo = prog.messaggi()[0];
    EXPECT_TRUE(testo.contains(QStringLiteral("Une archive du programme a refusé l'opération"))) << qPrintable(testo);
    EXPECT_TRUE(testo.endsWith(QDir::toNativeSeparators(prog.ctx.dataFile(QStringLiteral("Offerte2000.mdb"))))) << qPrintable(testo);
    EXPECT_FALSE(testo.contains(QStringLiteral("refused"))) << qPrintable(testo);
}

TEST_F(TabelleStampa, ArchivedOfferIsPreparedFromItsStoredRows) {
    RigaOfferta o;
    o.codice = 7;
    prog.scriviOfferta(o);
    {
        dao::Database db = prog.offerte();
        for (const auto& [cod, prezzo] : {std::pair{"A-ISO19", 86}, std::pair{"A-KFIL", 54}})
            db.execute(QStringLiteral("insert into Accessori (Offerta, CodDescrAccessorio, Prezzo) values (?, ?, ?)"), {7, QLatin1String(cod), prezzo});
        db.execute(QStringLiteral("insert into Accessori (Offerta, CodDescrAccessorio, Prezzo) values (8, 'A-PIEDI', 40)"));
    }
    // Whatever the result window's selection holds, the stored rows are printed.
    prog.ctx.objAccessori = std::make_shared<offers::ClsAccessori>(prog.ctx);
    prog.ctx.lingua = 1;
    ASSERT_TRUE(stampa::preparaStampaOfferta(prog.ctx, 7));
    EXPECT_EQ(prog.righeStampa(), (QStringList{QStringLiteral("PT|1329|1|7"), QStringLiteral("A-ISO19|86|1|7"), QStringLiteral("A-KFIL|54|1|7")}));
    const offers::ARKOFF& a = offers::arkoff(prog.ctx);
    EXPECT_EQ(a.formulaSelezione, QStringLiteral("{Offerte.Codice}=7"));
    EXPECT_EQ(QFileInfo(a.fileReport), QFileInfo(prog.ctx.dataFile(QStringLiteral("7_PT.rpt"))));
    auto def = prog.offerte().openTable(QStringLiteral("Default"));
    def->moveFirst();
    EXPECT_EQ(def->value(QStringLiteral("curOffer")).toInt(), 7);
    EXPECT_EQ(def->value(QStringLiteral("Lingua")).toInt(), 1);
}

// The settings record keeps the language and the offer of the last print; a print that changes
// neither leaves the record unwritten, whether the run keeps the record or not.
TEST_F(TabelleStampa, PrintingTheSameOfferAgainLeavesTheSettingsRecordUnwritten) {
    for (const int codice : {7, 8}) {
        RigaOfferta o;
        o.codice = codice;
        prog.scriviOfferta(o);
    }
    {
        dao::Database db = prog.offerte();
        db.execute(QStringLiteral("create table Scritture (n integer)"));
        db.execute(QStringLiteral("create trigger scrittura after update on \"Default\" begin insert into Scritture values (1); end"));
    }
    const auto scritture = [&] { return prog.offerte().openQuery(QStringLiteral("select count(*) from Scritture"))->value(0).toInt(); };
    std::shared_ptr<dao::Recordset> tenuto = prog.offerte().openTable(QStringLiteral("Default"));
    tenuto->moveFirst();
    for (const auto& kept : {std::shared_ptr<dao::Recordset>(), tenuto}) {
        SCOPED_TRACE(kept ? "kept record" : "no kept record");
        prog.ctx.rsDefault = kept;
        prog.offerte().execute(QStringLiteral("update \"Default\" set curOffer = 0, Lingua = 0"));
        const int prima = scritture();
        prog.ctx.lingua = 1;
        ASSERT_TRUE(stampa::preparaStampaOfferta(prog.ctx, 7));
        ASSERT_TRUE(stampa::preparaStampaOfferta(prog.ctx, 7));
        EXPECT_EQ(scritture(), prima + 1);
        ASSERT_TRUE(stampa::preparaStampaOfferta(prog.ctx, 8));
        prog.ctx.lingua = 2;
        ASSERT_TRUE(stampa::preparaStampaOfferta(prog.ctx, 8));
        EXPECT_EQ(scritture(), prima + 3);
        auto def = prog.offerte().openTable(QStringLiteral("Default"));
        def->moveFirst();
        EXPECT_EQ(def->value(QStringLiteral("curOffer")).toInt(), 8);
        EXPECT_EQ(def->value(QStringLiteral("Lingua")).toInt(), 2);
    }
    prog.ctx.rsDefault = nullptr;
}

TEST_F(TabelleStampa, ArchivedOfferWithoutDescriptionCodeGetsNoCod) {
    for (const QString& codice : {QString(), QStringLiteral("")}) {
        RigaOfferta o;
        o.codice = codice.isNull() ? 3 : 4;
        o.codDescr = codice;
        prog.scriviOfferta(o);
        ASSERT_TRUE(stampa::preparaStampaOfferta(prog.ctx, o.codice));
        EXPECT_EQ(prog.righeStampa(), QStringList{QStringLiteral("noCod|1329|0|%1").arg(o.codice)});
    }
}

TEST_F(TabelleStampa, ArchivedOfferTemplateIsOnlyAFileOfTheDataFolder) {
    for (const QString& report : {QString(), QStringLiteral("../selezione.ini"), QStringLiteral("/etc/passwd"), QStringLiteral("..\\selezione.ini")}) {
        RigaOfferta o;
        o.report = report;
        prog.offerte().execute(QStringLiteral("delete from Offerte"));
        prog.offerte().execute(QStringLiteral("delete from posEvaporatoriPT"));
        prog.scriviOfferta(o);
        ASSERT_TRUE(stampa::preparaStampaOfferta(prog.ctx, o.codice));
        EXPECT_EQ(offers::arkoff(prog.ctx).fileReport, prog.ctx.dataFolder) << qPrintable(report);
        try {
            stampa::apriReport(prog.ctx, offers::arkoff(prog.ctx).fileReport, offers::arkoff(prog.ctx).formulaSelezione);
            ADD_FAILURE() << "opened " << qPrintable(report);
        } catch (const ReportError& e) {
            EXPECT_EQ(e.kind(), ReportError::TemplateMissing);
        }
    }
}

TEST_F(TabelleStampa, UnknownOfferIsToldAndChangesNothing) {
    selezioneEvaporatore();
    ASSERT_TRUE(stampa::preparaStampa(prog.ctx, 12, QStringLiteral("PT"), 1330.0f));
    const QStringList prima = prog.righeStampa();
    offers::arkoff(prog.ctx).fileReport = QStringLiteral("vecchio.rpt");
    EXPECT_FALSE(stampa::preparaStampaOfferta(prog.ctx, 99));
    EXPECT_EQ(prog.righeStampa(), prima);
    EXPECT_TRUE(offers::arkoff(prog.ctx).fileReport.isEmpty());
    ASSERT_EQ(prog.messaggi().size(), 1);
    EXPECT_TRUE(prog.messaggi()[0].contains(QStringLiteral("non esiste"))) << qPrintable(prog.messaggi()[0]);
    EXPECT_TRUE(prog.messaggi()[0].endsWith(QStringLiteral("99")));
}

// --- the data sheet ---

// A plate evaporator offer printed as the print step does it; what failed, or empty.
QString preparaEvaporatore(ProgrammaStampa& prog, const RigaOfferta& o = {}, const PosizionePiastre& p = {}) {
    prog.scriviOfferta(o, p);
    prog.ctx.objAccessori = std::make_shared<offers::ClsAccessori>(prog.ctx);
    if (!prog.ctx.objAccessori->LoadAccessori(QStringLiteral("E"), QStringLiteral("P15"), prog.ctx.lingua))
        return QStringLiteral("the plate evaporator accessories did not load");
    if (!stampa::preparaStampa(prog.ctx, o.codice, o.codDescr, 1330.0f)) return QStringLiteral("preparaStampa failed");
    return {};
}

class SchedaTecnica : public ::testing::Test {
protected:
    shell::LocaleRegionaleDiProva locale{QLocale(QLocale::Italian, QLocale::Italy)};
    ProgrammaStampa prog;
    QTemporaryDir uscita;

    // A plate evaporator offer printed as the print step does it.
    void offertaEvaporatore(const RigaOfferta& o = {}, const PosizionePiastre& p = {}) {
        const QString errore = preparaEvaporatore(prog, o, p);
        ASSERT_TRUE(errore.isEmpty()) << qPrintable(errore);
    }

    stampa::ReportAperto apri(qint32 offerta = 12, const QString& modello = QStringLiteral("7_PT.rpt")) {
        return stampa::apriReport(prog.ctx, prog.ctx.dataFile(modello), offers::formulaOfferta(offerta));
    }

    QString pdf(const stampa::ReportDocument& doc, const QString& nome) {
        const QString file = uscita.filePath(nome);
        doc.writePdf(file);
        return stampatest::testoPdf(file);
    }
};

TEST_F(SchedaTecnica, PlateEvaporatorSheetShowsOfferPositionAccessoriesAndTotals) {
    offertaEvaporatore();
    auto r = apri();
    const QString modello = r.report->pageModel();
    EXPECT_EQ(r.report->pageCount(), 1) << qPrintable(modello);
    for (const char* atteso :
         {"Termotecnica Adriatica S.r.l.", "SCHEDA TECNICA E OFFERTA", "Frigoimpianti Bassi S.p.A.", "Alla c.a. Ing. Marta Ferri",
          "Vostro riferimento | Rich. 2031/B", "EVAPORATORE A PIASTRE SALDOBRASATE", "P15-40/D/I/F", "Refrigerante | R407C",
          "Temperatura di evaporazione | 2,0 | °C", "Surriscaldamento | 5,0 | K", "Fattore di sporcamento | 0,000043 | m²K/W",
          "Potenza | 52,3 | kW", "Numero di piastre | 40", "Portata fluido | 8,99 | m³/h", "Lunghezza pacco (C) | 109 | mm",
          "Volume circuito 1 (V1) | 3,23 | dm³", "Altezza (A) | 580 | mm", "A saldare (diam. esterno) | 42 | mm",
          "Filettati | G 1 1/2", "[image 250x", "Distributore di liquido integrato (di serie sugli evaporatori) | A-DIST | incluso",
          "Isolamento anticondensa in elastomero, 19 mm | A-ISO19 | 86", "Prezzo di listino unitario | 1.477",
          "Sconto 10 % | − 148", "Prezzo netto unitario | 1.329", "Quantità | × 2", "Trasporto | 80",
          "TOTALE OFFERTA | 2.738 EUR", "Pagina 1 di 1"})
        EXPECT_TRUE(modello.contains(QString::fromUtf8(atteso))) << atteso << "\n" << qPrintable(modello);
    // A condensing-side value the evaporator does not have is not printed as an empty row.
    EXPECT_FALSE(modello.contains(QStringLiteral("Potenza assorbita")));

    const QString testo = pdf(*r.report, QStringLiteral("scheda.pdf"));
    if (testo.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    for (const char* atteso : {"Frigoimpianti Bassi S.p.A.", "EVAPORATORE A PIASTRE SALDOBRASATE", "2.738 EUR", "52,3"})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(atteso))) << atteso << "\n" << qPrintable(testo);
    // Kept beside the test for the documentation's picture of the sheet.
    QFile::remove(QStringLiteral("stampa-7_PT.pdf"));
    QFile::copy(uscita.filePath(QStringLiteral("scheda.pdf")), QStringLiteral("stampa-7_PT.pdf"));
}

// An offer without a discount prints no discount line; a fractional discount keeps its decimals.
TEST_F(SchedaTecnica, TheDiscountLineOnlyWithADiscount) {
    struct Caso {
        float sconto;
        float netto;
        const char* riga;  // nullptr: no discount line at all
    };
    qint32 codice = 20;
    for (const Caso& c : {Caso{0, 1477, nullptr}, Caso{12.5f, 1292, "Sconto 12,5 % | − 185"}}) {
        RigaOfferta o;
        o.codice = ++codice;
        o.sconto = c.sconto;
        o.totaleNetto = o.przMak = c.netto;
        offertaEvaporatore(o);
        auto r = apri(codice);
        const QString modello = r.report->pageModel();
        if (c.riga) EXPECT_TRUE(modello.contains(QString::fromUtf8(c.riga))) << qPrintable(modello);
        else EXPECT_FALSE(modello.contains(QStringLiteral("Sconto"))) << qPrintable(modello);
        EXPECT_TRUE(modello.contains(QStringLiteral("Prezzo netto unitario"))) << qPrintable(modello);
    }
}

// The sheet's amounts are summed to the cent, as the offer window sums them, and written in the
// regional writing of the print, in the page, the PDF and the word file alike: a unit of 5,936 with
// a transport of 1,000,000,000 totals 1,000,005,936 (a sum in single precision gives 1,000,005,952).
TEST(SchedaTecnicaImporti, TheTotalToTheCentInTheRegionalWritingOfEveryFile) {
    struct Caso {
        const char* locale;
        float netto, quantita, trasporto;
        const char* totale;
        const char* nettoQuantita;  // the net price of one unit as the sheet writes it
    };
    const Caso casi[] = {
        {"it_IT", 5936, 1, 1e9f, "1.000.005.936", "5.936"},
        {"es_ES", 5936, 1, 1e9f, "1.000.005.936", "5.936"},
        {"C", 5936, 1, 1e9f, "1,000,005,936", "5,936"},
        {"it_IT", 45663, 999, 1e9f, "1.045.617.337", "45.663"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.locale);
        shell::LocaleRegionaleDiProva locale{qstrcmp(c.locale, "C") == 0 ? QLocale::c() : QLocale(QLatin1String(c.locale))};
        ProgrammaStampa prog;
        RigaOfferta o;
        o.quantita = c.quantita;
        o.sconto = 0;
        o.trasporto = c.trasporto;
        o.totaleListino = o.totaleNetto = o.przMak = c.netto;
        const QString errore = preparaEvaporatore(prog, o);
        ASSERT_TRUE(errore.isEmpty()) << qPrintable(errore);
        auto r = stampa::apriReport(prog.ctx, prog.ctx.dataFile(QStringLiteral("7_PT.rpt")), offers::formulaOfferta(o.codice));
        ASSERT_TRUE(r.report);
        const QString totale = QStringLiteral("TOTALE OFFERTA | %1 EUR").arg(QLatin1String(c.totale));
        const QString modello = r.report->pageModel();
        EXPECT_TRUE(modello.contains(totale)) << qPrintable(modello);
        EXPECT_TRUE(modello.contains(QStringLiteral("Prezzo netto unitario | %1").arg(QLatin1String(c.nettoQuantita))))
            << qPrintable(modello);
        EXPECT_TRUE(r.report->rtf().contains(QByteArray(c.totale) + " EUR"));
        QTemporaryDir uscita;
        const QString file = uscita.filePath(QStringLiteral("scheda.pdf"));
        r.report->writePdf(file);
        const QString testo = stampatest::testoPdf(file);
        if (testo.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
        EXPECT_TRUE(testo.contains(QLatin1String(c.totale))) << qPrintable(testo);
    }
}

TEST_F(SchedaTecnica, SheetIsPrintedInTheLanguageOfThePrint) {
    prog.ctx.lingua = 1;
    offertaEvaporatore();
    auto r = apri();
    const QString modello = r.report->pageModel();
    for (const char* atteso : {"TECHNICAL DATA SHEET AND QUOTATION", "BRAZED PLATE EVAPORATOR", "Evaporating temperature | 2,0 | °C",
                               "Anti-condensation elastomer insulation, 19 mm", "QUOTATION TOTAL | 2.738 EUR", "Page 1 of 1"})
        EXPECT_TRUE(modello.contains(QString::fromUtf8(atteso))) << atteso << "\n" << qPrintable(modello);
    // The title the PDF and word-processor files carry is the sheet's, in the same language.
    EXPECT_TRUE(r.report->title().startsWith(QStringLiteral("TECHNICAL DATA SHEET AND QUOTATION 12"))) << qPrintable(r.report->title());
}

// An archived offer's sheet is read by its preparation through the connection that writes its
// lines, before they are committed, and laid out while the commit runs: the report that follows
// takes it, and it shows what a sheet read afresh from the committed archive shows, in the
// language of this print (the earlier print of the offer was in Italian).
TEST_F(SchedaTecnica, AnArchivedOffersSheetIsTheOneItsPreparationLaidOut) {
    offertaEvaporatore();
    prog.ctx.lingua = 1;
    ASSERT_TRUE(stampa::preparaStampaOfferta(prog.ctx, 12));
    const offers::ARKOFF& a = offers::arkoff(prog.ctx);
    ASSERT_TRUE(a.schedaPronta);
    auto preparata = stampa::apriReport(prog.ctx, a.fileReport, a.formulaSelezione);
    EXPECT_FALSE(a.schedaPronta);  // taken once
    auto riletta = stampa::apriReport(prog.ctx, a.fileReport, a.formulaSelezione);
    const QString modello = preparata.report->pageModel();
    EXPECT_EQ(modello, riletta.report->pageModel());
    for (const char* atteso : {"BRAZED PLATE EVAPORATOR", "Anti-condensation elastomer insulation, 19 mm", "QUOTATION TOTAL | 2.738 EUR"})
        EXPECT_TRUE(modello.contains(QString::fromUtf8(atteso))) << atteso << "\n" << qPrintable(modello);
    EXPECT_TRUE(prog.messaggi().isEmpty());
}

// The archive refuses the commit of the print lines (another program reads it all the while, so
// the write never gets the file): the failure is told, the lines stay as they were and no sheet of
// that print is kept for the report.
TEST_F(SchedaTecnica, AnArchivedOffersPrintWhoseCommitFailsKeepsNoSheet) {
    offertaEvaporatore();
    const QStringList prima = prog.righeStampa();
    {
        dao::Database lettore = prog.offerte();
        dao::ReadTransaction lettura(lettore);
        ASSERT_FALSE(lettore.openQuery(QStringLiteral("select Codice from Offerte"))->eof());  // holds the read lock
        EXPECT_FALSE(stampa::preparaStampaOfferta(prog.ctx, 12));
    }
    EXPECT_FALSE(offers::arkoff(prog.ctx).schedaPronta);
    EXPECT_TRUE(offers::arkoff(prog.ctx).fileReport.isEmpty());
    EXPECT_EQ(prog.righeStampa(), prima);
    ASSERT_EQ(prog.messaggi().size(), 1);
    EXPECT_TRUE(prog.messaggi()[0].startsWith(QStringLiteral("Impossibile preparare i dati di stampa"))) << qPrintable(prog.messaggi()[0]);
}

TEST_F(SchedaTecnica, CondenserSheetLeavesOutTheEvaporatingRowsAndShowsNoAccessories) {
    RigaOfferta o;
    o.codDescr = QStringLiteral("CP");
    PosizionePiastre p;
    p.te = p.teDew = p.teMedia = p.dtSurr = 0;
    prog.scriviOfferta(o, p);
    dao::Database db = prog.offerte();
    db.execute(QStringLiteral("update posEvaporatoriPT set TE = null, TEDew = null, TEMedia = null, DTSurr = null, QtRic = null"));
    prog.ctx.openArchive(QStringLiteral("Piastre.mdb")).execute(QStringLiteral("update TbDisegno set Disegno = null"));
    ASSERT_TRUE(stampa::preparaStampa(prog.ctx, 12, QStringLiteral("CP"), 1330.0f));
    auto r = apri();
    const QString modello = r.report->pageModel();
    EXPECT_TRUE(modello.contains(QStringLiteral("CONDENSATORE A PIASTRE SALDOBRASATE")));
    EXPECT_TRUE(modello.contains(QStringLiteral("Temperatura di condensazione | 45,0 | °C")));
    EXPECT_FALSE(modello.contains(QStringLiteral("evaporazione"))) << qPrintable(modello);
    EXPECT_FALSE(modello.contains(QStringLiteral("Potenza richiesta")));
    EXPECT_TRUE(modello.contains(QStringLiteral("Nessun accessorio")));
    // A model the catalogue has no drawing of: no drawing section at all.
    EXPECT_FALSE(modello.contains(QStringLiteral("[image")));
    EXPECT_FALSE(modello.contains(QStringLiteral("DISEGNO")));
}

// The other plate kinds: each sheet shows the values its print step stores.
struct CasoScheda {
    const char* report;
    const char* codDescr;     // Offerte.CodDescr
    const char* codStampa;    // product line of the print tables
    const char* posizione;    // "column=value;..." over the evaporator's position; "null" empties
    std::vector<const char*> attese;
    std::vector<const char*> assenti;
};

class AltreSchede : public SchedaTecnica, public ::testing::WithParamInterface<CasoScheda> {};

TEST_P(AltreSchede, ShowTheirOwnOperatingData) {
    const CasoScheda& c = GetParam();
    RigaOfferta o;
    o.codDescr = QString::fromUtf8(c.codDescr);
    o.report = QString::fromUtf8(c.report);
    prog.scriviOfferta(o);
    dao::Database db = prog.offerte();
    for (const QString& coppia : QString::fromUtf8(c.posizione).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString colonna = coppia.section(QLatin1Char('='), 0, 0), valore = coppia.section(QLatin1Char('='), 1);
        bool numero = false;
        const double v = valore.toDouble(&numero);
        auto pos = db.openTable(QStringLiteral("posEvaporatoriPT"));
        pos->setIndex(QStringLiteral("PrimaryKey"));
        pos->seek(QStringLiteral("="), 12);
        pos->edit();
        pos->setValue(colonna, valore == QLatin1String("null") ? QVariant() : numero ? QVariant(v) : QVariant(valore));
        pos->update();
    }
    ASSERT_TRUE(stampa::preparaStampa(prog.ctx, 12, QString::fromUtf8(c.codStampa), 980.0f));
    auto r = apri(12, o.report);
    const QString modello = r.report->pageModel();
    for (const char* atteso : c.attese) EXPECT_TRUE(modello.contains(QString::fromUtf8(atteso))) << atteso << "\n" << qPrintable(modello);
    for (const char* assente : c.assenti) EXPECT_FALSE(modello.contains(QString::fromUtf8(assente))) << assente << "\n" << qPrintable(modello);
    EXPECT_EQ(r.report->pageCount(), 1);
    // Kept beside the test for the documentation's pictures of the sheets.
    const QString nome = QStringLiteral("stampa-%1.pdf").arg(QFileInfo(o.report).completeBaseName());
    QFile::remove(nome);
    r.report->writePdf(nome);
}

INSTANTIATE_TEST_SUITE_P(
    Piastre, AltreSchede,
    ::testing::Values(
        CasoScheda{"7_DES.rpt", "DES", "DESP",
                   "TE=null;TEDew=null;TEMedia=null;DTSurr=null;DTSott=null;TScarico=78;QtRic=15;Twin=40;Twout=50",
                   {"DESURRISCALDATORE A PIASTRE SALDOBRASATE", "Temperatura gas di scarico | 78,0 | °C",
                    "Potenza assorbita dal compressore | 15,0 | kW", "Temperatura uscita fluido | 50,0 | °C"},
                   {"evaporazione", "Potenza richiesta"}},
        CasoScheda{"7_SP.rpt", "SP", "SP",
                   "Refrigerante=null;TE=null;TEDew=null;TEMedia=null;TC=null;TCMedia=null;TCBubble=null;DTSurr=null;"
                   "DTSott=null;FluidoCaldo=Glicole etilenico 30%;TwinCaldo=45;TwoutCaldo=40;QW=9.1;QWC=8.7;dpwC=22;"
                   "FSporcPri=0.0001;FSporc=0.000086",
                   {"SCAMBIATORE ACQUA/ACQUA A PIASTRE SALDOBRASATE", "DATI DI FUNZIONAMENTO | LATO FREDDO | LATO CALDO",
                    "Fluido | Acqua | Glicole etilenico 30%", "Temperatura ingresso fluido | 12,0 | 45,0 | °C",
                    "Portata fluido | 9,10 | 8,70 | m³/h", "Fattore di sporcamento | 0,0001 | 0,000086 | m²K/W"},
                   {"Refrigerante", "condensazione"}},
        CasoScheda{"7_EP.rpt", "EP", "EP",
                   "PEvap=4.12;TEDew=-5;TEMedia=-6.2;TE=-6.2;DTSurr=8.5;DTSott=null;QW=420;Fluido=acqua;Twin=null;Twout=null;FSporc=null",
                   {"ECONOMIZZATORE A PIASTRE SALDOBRASATE", "Pressione di evaporazione | 4,12 | bar",
                    "Temperatura media di evaporazione | -6,2 | °C", "Temperatura liquido sottoraffreddato | 8,5 | °C",
                    "Riserva | 6,2 | %", "Portata liquido | 420 | kg/h"},
                   {"Fluido", "Surriscaldamento"}}));

TEST_F(SchedaTecnica, PdfIsAnA4File) {
    offertaEvaporatore();
    auto r = apri();
    const QString file = uscita.filePath(QStringLiteral("a4.pdf"));
    r.report->writePdf(file);
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) GTEST_SKIP() << "pdfinfo is not installed";
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {file});
    p.waitForFinished(30000);
    const QString info = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << qPrintable(info);
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << qPrintable(info);
}

// The sheets are set in the program's own copy of DejaVu Sans, which measures every character as
// the system's does (so pages break as they would in it); the PDF carries that font, and the word
// file names the system's, which the word processor knows.
TEST_F(SchedaTecnica, SheetIsSetInItsOwnFontMeasuredAsTheSystemsAndTheWordFileNamesTheSystems) {
    ASSERT_TRUE(stampa::registraCarattereScheda());
    const QString testo = QStringLiteral("Potenza frigorifera 123,4 kW  Qualità  Größe  façade  Año  ação  °C m² m³ € − × µ Δ ± ≤ ≥ "
                                         "Offerta ffi fl «»—“”‘’ Ωλρ Привет ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz");
    for (const QFont::Weight peso : {QFont::Normal, QFont::Bold}) {
        QFont propria(stampa::famigliaScheda()), sistema(stampa::famigliaSistema());
        for (QFont* f : {&propria, &sistema}) {
            f->setPixelSize(12);
            f->setWeight(peso);
        }
        const QRawFont a = QRawFont::fromFont(propria), b = QRawFont::fromFont(sistema);
        ASSERT_EQ(a.familyName(), stampa::famigliaScheda());
        ASSERT_EQ(b.familyName(), stampa::famigliaSistema());
        EXPECT_EQ(a.style(), b.style());
        const QList<QPointF> da = a.advancesForGlyphIndexes(a.glyphIndexesForString(testo), QRawFont::UseDesignMetrics);
        const QList<QPointF> db = b.advancesForGlyphIndexes(b.glyphIndexesForString(testo), QRawFont::UseDesignMetrics);
        EXPECT_EQ(da, db) << "weight " << int(peso);
        EXPECT_FALSE(a.glyphIndexesForString(testo).contains(0u));  // every character has its glyph
    }

    offertaEvaporatore();
    auto r = apri();
    const QString file = uscita.filePath(QStringLiteral("caratteri.pdf"));
    r.report->writePdf(file);
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray byte = pdf.readAll();
    QStringList nomi;  // the fonts the PDF carries
    for (const auto& m : QRegularExpression(QStringLiteral("/BaseFont /([^\\s/]+)")).globalMatch(QString::fromLatin1(byte))) nomi << m.captured(1);
    nomi.removeDuplicates();  // a composite font and its descendant
    nomi.sort();
    EXPECT_EQ(nomi.join(QLatin1Char(' ')), QStringLiteral("DejaVuSansScheda DejaVuSansScheda-Bold"));
    const QByteArray rtf = r.report->rtf();
    const QByteArray tabella = rtf.mid(rtf.indexOf("{\\fonttbl"), rtf.indexOf("}}", rtf.indexOf("{\\fonttbl")) - rtf.indexOf("{\\fonttbl"));
    EXPECT_TRUE(tabella.contains("DejaVu Sans;")) << tabella.constData();
    EXPECT_FALSE(tabella.contains("Scheda")) << tabella.constData();
}

// The model's drawing (a transparent SVG of 1400 x 600) shown 250 units wide: it reaches the PDF
// opaque (no transparency mask for the reader to blend) and at about the file's 300 per inch, while
// the sheet keeps its layout and the word file the drawing's size on the page.
TEST_F(SchedaTecnica, DrawingReachesThePdfOpaqueAtThePrintedSize) {
    offertaEvaporatore();
    auto r = apri();
    EXPECT_TRUE(r.report->pageModel().contains(QStringLiteral("[image 250x107]")));
    EXPECT_TRUE(r.report->rtf().contains("\\picwgoal3750\\pichgoal1607"));  // 250 x 107.14 units in twips
    const QString file = uscita.filePath(QStringLiteral("disegno.pdf"));
    r.report->writePdf(file);
    if (QStandardPaths::findExecutable(QStringLiteral("pdfimages")).isEmpty()) GTEST_SKIP() << "pdfimages is not installed";
    QProcess p;
    p.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), file});
    p.waitForFinished(30000);
    const QStringList righe = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(righe.size(), 3) << qPrintable(righe.join(QLatin1Char('\n')));  // two heading lines, one picture
    const QStringList campi = righe[2].simplified().split(QLatin1Char(' '));
    ASSERT_GE(campi.size(), 14);
    EXPECT_EQ(campi[2], QStringLiteral("image"));
    const int larghezza = campi[3].toInt(), altezza = campi[4].toInt();
    EXPECT_GE(larghezza, 782);  // 250 / 96 * 300
    EXPECT_LE(larghezza, 900);
    EXPECT_EQ(larghezza * 600, altezza * 1400);  // the aspect of the stored drawing
}

// Two programs printing on one shared program folder at the same moment: each sheet holds its own
// offer's lines, and each export goes to a file the other program does not write.
TEST_F(SchedaTecnica, TwoProgramsOnOneFolderEachPrintTheirOwnOffer) {
    offertaEvaporatore();  // this program prepares offer 12 with its three accessories...
    platform::AppContext collega = platform::AppContext::forProgramFolder(prog.folder());
    collega.ui = std::make_shared<testsupport::FakeUi>();
    RigaOfferta suaRiga;
    suaRiga.codice = 13;
    suaRiga.cliente = QStringLiteral("Celle Frigorifere Rossi");
    prog.scriviOfferta(suaRiga);
    // ...and the colleague's program prepares offer 13, without accessories, before the sheets.
    ASSERT_TRUE(stampa::preparaStampa(collega, 13, QStringLiteral("PT"), 990.0f));

    auto mio = apri(12);
    auto suo = stampa::apriReport(collega, collega.dataFile(QStringLiteral("7_PT.rpt")), offers::formulaOfferta(13));
    const stampa::ReportData dati = stampa::readReportData(prog.ctx, *mio.appReport, 12);
    EXPECT_EQ(dati.accessories.size(), 3u);
    ASSERT_NE(dati.record(QStringLiteral("prodotto")), nullptr);
    EXPECT_EQ(dati.record(QStringLiteral("prodotto"))->value(QStringLiteral("CodDescr")).toString(), QStringLiteral("PT"));
    EXPECT_FLOAT_EQ(dati.record(QStringLiteral("prodotto"))->value(QStringLiteral("Prezzo")).toFloat(), 1330.0f);
    EXPECT_TRUE(stampa::readReportData(collega, *suo.appReport, 13).accessories.empty());

    for (int modo : {stampa::UscitaPdf, stampa::UscitaWord}) {
        const QString mioFile = stampa::esportaReport(prog.ctx, *mio.report, modo);
        const QString suoFile = stampa::esportaReport(collega, *suo.report, modo);
        // The first program keeps the plain name; the colleague's export goes beside it.
        EXPECT_EQ(QFileInfo(mioFile).fileName(), stampa::nomeEsportazione(modo));
        EXPECT_NE(QFileInfo(suoFile).canonicalFilePath(), QFileInfo(mioFile).canonicalFilePath());
        EXPECT_EQ(QFileInfo(suoFile).absolutePath(), QFileInfo(mioFile).absolutePath());
        // Printing again, each replaces only its own file.
        EXPECT_EQ(stampa::esportaReport(prog.ctx, *mio.report, modo), mioFile);
        EXPECT_EQ(stampa::esportaReport(collega, *suo.report, modo), suoFile);
        QFile f(modo == stampa::UscitaWord ? mioFile : suoFile);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        if (modo == stampa::UscitaWord) {
            const QByteArray rtf = f.readAll();
            EXPECT_TRUE(rtf.contains("Frigoimpianti Bassi"));
            EXPECT_FALSE(rtf.contains("Celle Frigorifere Rossi"));
        }
    }
    // A program that has ended leaves its name to the next one.
    offers::arkoff(prog.ctx).esportazioniTenute.clear();
    platform::AppContext terzo = platform::AppContext::forProgramFolder(prog.folder());
    EXPECT_EQ(QFileInfo(stampa::esportaReport(terzo, *mio.report, stampa::UscitaPdf)).fileName(), QStringLiteral("pdf_report.pdf"));
}

// A program killed while it exported leaves the file it was writing ("pdf_report.pdf." and eight
// hexadecimal digits) in the program folder. The next export removes those of every name that no
// running program holds, whether the killed program's lock is left or gone; the file of a
// colleague's program that still runs (it may be writing it now) and every file not of the
// pattern stay.
TEST_F(SchedaTecnica, ExportRemovesWhatKilledExportsLeft) {
    offertaEvaporatore();
    auto r = apri();
    const QDir cartella(prog.folder());
    const auto scrivi = [&](const QString& nome) {
        testsupport::writeFile(cartella.filePath(nome), QStringLiteral("x"));
    };
    platform::AppContext collega = platform::AppContext::forProgramFolder(prog.folder());
    collega.ui = std::make_shared<testsupport::FakeUi>();
    ASSERT_EQ(QFileInfo(stampa::esportaReport(collega, *r.report, stampa::UscitaPdf)).fileName(),
              QStringLiteral("pdf_report.pdf"));
    const QString delCollega = QStringLiteral("pdf_report.pdf.a1b2c3d4");
    scrivi(delCollega);
    ASSERT_TRUE(testsupport::bloccoDiUnProgrammaFinito(cartella.filePath(QStringLiteral(".pdf_report-3.pdf.lock"))));
    const QStringList lasciati = {
        QStringLiteral("pdf_report-3.pdf.0badcafe"), QStringLiteral("pdf_report-2.pdf.00000000"),
        QStringLiteral("word_report.doc.deadbeef"), QStringLiteral("word_report-7.doc.9f8e7d6c")};
    const QStringList altrui = {
        QStringLiteral("pdf_report.pdf.bak"),          QStringLiteral("pdf_report.pdf.0BADCAFE"),
        QStringLiteral("pdf_report.pdf.0badcafe1"),    QStringLiteral("mio_pdf_report.pdf.12345678"),
        QStringLiteral("pdf_report-101.pdf.12345678"), QStringLiteral("pdf_report.doc.12345678")};
    for (const QStringList& nomi : {lasciati, altrui})
        for (const QString& nome : nomi) scrivi(nome);
    // Of the pattern, but not the program's files: a folder, and a link to a file elsewhere.
    ASSERT_TRUE(cartella.mkdir(QStringLiteral("pdf_report-4.pdf.11111111")));
    testsupport::writeFile(uscita.filePath(QStringLiteral("altrove.pdf")), QStringLiteral("altrove"));
    ASSERT_TRUE(QFile::link(uscita.filePath(QStringLiteral("altrove.pdf")),
                            cartella.filePath(QStringLiteral("pdf_report-5.pdf.22222222"))));

    EXPECT_EQ(QFileInfo(stampa::esportaReport(prog.ctx, *r.report, stampa::UscitaPdf)).fileName(),
              QStringLiteral("pdf_report-2.pdf"));
    for (const QString& nome : lasciati) EXPECT_FALSE(QFileInfo::exists(cartella.filePath(nome))) << qPrintable(nome);
    for (const QString& nome : altrui + QStringList{delCollega})
        EXPECT_TRUE(QFileInfo::exists(cartella.filePath(nome))) << qPrintable(nome);
    EXPECT_TRUE(QFileInfo(cartella.filePath(QStringLiteral("pdf_report-4.pdf.11111111"))).isDir());
    EXPECT_TRUE(QFileInfo(cartella.filePath(QStringLiteral("pdf_report-5.pdf.22222222"))).isSymLink());
    QFile altrove(uscita.filePath(QStringLiteral("altrove.pdf")));
    ASSERT_TRUE(altrove.open(QIODevice::ReadOnly));
    EXPECT_EQ(altrove.readAll(), QByteArray("altrove"));

    // The colleague's program ends: the next export, of either kind, takes its leftover too.
    offers::arkoff(collega).esportazioniTenute.clear();
    stampa::esportaReport(prog.ctx, *r.report, stampa::UscitaWord);
    EXPECT_FALSE(QFileInfo::exists(cartella.filePath(delCollega)));
    for (const QString& nome : altrui) EXPECT_TRUE(QFileInfo::exists(cartella.filePath(nome))) << qPrintable(nome);
    offers::arkoff(prog.ctx).esportazioniTenute.clear();
}

// On a program folder several users share, whatever stands at an export name's lock file and is
// no regular file holds that name: the export is not held up (a FIFO there would hold it for
// ever), opens and removes none of them, leaves the files written for those names, and goes to
// the first name nobody holds. A link with the name of a file in writing, dangling or not, stays
// too, of this run's own name as well.
TEST_F(SchedaTecnica, WhatIsNoLockFileHoldsAnExportName) {
    offertaEvaporatore();
    auto r = apri();
    const QDir cartella(prog.folder());
    const QString fifoAltrove = uscita.filePath(QStringLiteral("fifo")),
                  finito = uscita.filePath(QStringLiteral("finito.lock")),  // would be taken over
                  rotto = uscita.filePath(QStringLiteral("rotto")), vero = uscita.filePath(QStringLiteral("vero.pdf"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifoAltrove).constData(), 0600), 0);
    ASSERT_TRUE(testsupport::bloccoDiUnProgrammaFinito(finito));
    testsupport::writeFile(vero, QStringLiteral("vero"));
    const QString link = QStringLiteral("link to ");
    // What stands at a lock file, or at a file in writing: a FIFO, a folder or a link.
    const QMap<QString, QString> piantati = {
        {QStringLiteral(".pdf_report.pdf.lock"), QStringLiteral("FIFO")},
        {QStringLiteral(".pdf_report-2.pdf.lock"), QStringLiteral("folder")},
        {QStringLiteral(".pdf_report-3.pdf.lock"), link + rotto},
        {QStringLiteral(".pdf_report-4.pdf.lock"), link + fifoAltrove},
        {QStringLiteral(".pdf_report-5.pdf.lock"), link + finito},
        {QStringLiteral("pdf_report-6.pdf.12345678"), link + rotto},  // of the name this export takes
        {QStringLiteral("pdf_report-6.pdf.87654321"), link + vero}};
    QStringList fifo = {fifoAltrove}, inScrittura;
    for (auto p = piantati.cbegin(); p != piantati.cend(); ++p) {
        const QString path = cartella.filePath(p.key());
        if (p.value() == QStringLiteral("FIFO")) {
            ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            fifo << path;
        } else if (p.value() == QStringLiteral("folder")) {
            ASSERT_TRUE(cartella.mkdir(p.key()));
        } else {
            ASSERT_TRUE(QFile::link(p.value().mid(link.size()), path));
        }
        if (p.key().endsWith(QStringLiteral(".lock"))) {  // a file written for its name, left behind
            inScrittura << p.key().mid(1).chopped(5) + QStringLiteral(".0badcafe");
            testsupport::writeFile(cartella.filePath(inScrittura.last()), QStringLiteral("x"));
        }
    }
    const QByteArray bloccoFinito = [&] {
        QFile f(finito);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();

    QString file;
    {
        const testsupport::LettoriFifo lettori(fifo);  // a regression fails instead of hanging
        file = stampa::esportaReport(prog.ctx, *r.report, stampa::UscitaPdf);
        EXPECT_EQ(stampa::esportaReport(prog.ctx, *r.report, stampa::UscitaPdf), file);
        EXPECT_EQ(lettori.lettori(), 0);
    }
    EXPECT_EQ(QFileInfo(file).fileName(), QStringLiteral("pdf_report-6.pdf"));
    QFile scritto(file);
    ASSERT_TRUE(scritto.open(QIODevice::ReadOnly));
    EXPECT_EQ(scritto.read(5), QByteArray("%PDF-"));
    for (auto p = piantati.cbegin(); p != piantati.cend(); ++p)
        EXPECT_EQ(testsupport::voceA(cartella.filePath(p.key())), p.value()) << qPrintable(p.key());
    for (const QString& nome : inScrittura)
        EXPECT_EQ(testsupport::voceA(cartella.filePath(nome)), QStringLiteral("file")) << qPrintable(nome);
    EXPECT_EQ(testsupport::voceA(fifoAltrove), QStringLiteral("FIFO"));
    QFile f(finito);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), bloccoFinito);
    // A link at a lower name's lock that leads to this run's own lock is not this run's name.
    const QString basso = cartella.filePath(QStringLiteral(".pdf_report-3.pdf.lock"));
    ASSERT_TRUE(QFile::remove(basso));
    ASSERT_TRUE(QFile::link(cartella.filePath(QStringLiteral(".pdf_report-6.pdf.lock")), basso));
    EXPECT_EQ(stampa::esportaReport(prog.ctx, *r.report, stampa::UscitaPdf), file);
    EXPECT_EQ(testsupport::voceA(cartella.filePath(QStringLiteral("pdf_report-3.pdf"))), QStringLiteral("nothing"));
    offers::arkoff(prog.ctx).esportazioniTenute.clear();
}

// Lock files of ended programs at an export's name and at the name of a file a killed export left,
// two and three of them down the chain an earlier version walks to take a stale lock over
// (".rmlock", ".rmlock.rmlock"...), and a FIFO after each chain: the export takes its plain name
// without opening any of them or waiting, removes the leftover, and leaves the FIFOs.
TEST_F(SchedaTecnica, ChainsOfEndedLocksToAFifoHoldNoExportUp) {
    offertaEvaporatore();
    auto r = apri();
    const QDir cartella(prog.folder());
    const QString lasciato = QStringLiteral("pdf_report-3.pdf.0badcafe");
    testsupport::writeFile(cartella.filePath(lasciato), QStringLiteral("x"));
    const QStringList fifo = {
        testsupport::catenaDiBlocchiFiniti(platform::lockFileOf(cartella, QStringLiteral("pdf_report.pdf")), 2),
        testsupport::catenaDiBlocchiFiniti(platform::lockFileOf(cartella, QStringLiteral("pdf_report-3.pdf")), 3)};
    for (const QString& f : fifo) ASSERT_FALSE(f.isEmpty());
    {
        const testsupport::LettoriFifo lettori(fifo);  // a regression fails instead of hanging
        QElapsedTimer tempo;
        tempo.start();
        const QString file = stampa::esportaReport(prog.ctx, *r.report, stampa::UscitaPdf);
        EXPECT_LT(tempo.elapsed(), testsupport::kMaiAttesaMs);
        EXPECT_EQ(lettori.lettori(), 0);
        EXPECT_EQ(QFileInfo(file).fileName(), QStringLiteral("pdf_report.pdf"));
    }
    EXPECT_EQ(testsupport::voceA(cartella.filePath(lasciato)), QStringLiteral("nothing"));
    for (const QString& f : fifo) EXPECT_EQ(testsupport::voceA(f), QStringLiteral("FIFO")) << qPrintable(f);
    offers::arkoff(prog.ctx).esportazioniTenute.clear();
}

// Two programs on one archive preview the same archived offer at the same moment, each in its own
// language: each sheet is read from its own print's lines, in its own language; the lines of a
// print written before prints had names are nobody's and go.
TEST_F(SchedaTecnica, TwoProgramsPrintOneOfferEachInItsOwnLanguage) {
    RigaOfferta o;
    prog.scriviOfferta(o);
    prog.offerte().execute(QStringLiteral("insert into Accessori (Offerta, CodDescrAccessorio, Prezzo) values (12, 'A-ISO19', 86)"));
    prog.offerte().execute(QStringLiteral("insert into tabellaDescrizioni (CodDescr, Prezzo, Lingua, Offerta) values ('PT', 1, 3, 12)"));
    platform::AppContext collega = platform::AppContext::forProgramFolder(prog.folder());
    collega.ui = std::make_shared<testsupport::FakeUi>();
    collega.lingua = 1;
    prog.ctx.lingua = 0;
    ASSERT_TRUE(stampa::preparaStampaOfferta(prog.ctx, 12));
    ASSERT_TRUE(stampa::preparaStampaOfferta(collega, 12));  // before the first sheet is read

    const struct {
        platform::AppContext* ctx;
        int lingua;
        const char* accessorio;
    } programmi[] = {{&prog.ctx, 0, "Isolamento anticondensa"}, {&collega, 1, "Anti-condensation elastomer insulation"}};
    for (const auto& p : programmi) {
        SCOPED_TRACE(p.lingua);
        auto r = stampa::apriReport(*p.ctx, offers::arkoff(*p.ctx).fileReport, offers::arkoff(*p.ctx).formulaSelezione);
        const stampa::ReportData dati = stampa::readReportData(*p.ctx, *r.appReport, 12);
        EXPECT_EQ(dati.language, p.lingua);
        ASSERT_EQ(dati.accessories.size(), 1u);
        EXPECT_FLOAT_EQ(dati.record(QStringLiteral("prodotto"))->value(QStringLiteral("Prezzo")).toFloat(), 1329.0f);
        const QString scheda = pdf(*r.report, QStringLiteral("lingua%1.pdf").arg(p.lingua));
        EXPECT_TRUE(scheda.contains(QLatin1String(p.accessorio), Qt::CaseInsensitive)) << qPrintable(scheda);
    }
    EXPECT_EQ(prog.righeStampa().size(), 4);  // two lines of each print
}

// A program folder nobody may write (a system-wide install): the export goes to the user's documents
// folder, under the same name.
TEST_F(SchedaTecnica, ReadOnlyProgramFolderExportsIntoTheDocumentsFolder) {
    offertaEvaporatore();
    auto r = apri();
    QTemporaryDir casa;
    const QByteArray vecchiaCasa = qgetenv("HOME"), vecchiaConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(casa.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(casa.filePath(QStringLiteral(".config"))));
    // chmod does not bind root, who runs CI: /proc takes no new files from anybody.
    prog.ctx.programFolder = QStringLiteral("/proc");
    const QString file = stampa::esportaReport(prog.ctx, *r.report, stampa::UscitaPdf);
    const QString documenti = stampa::cartellaDocumenti();
    qputenv("HOME", vecchiaCasa);
    if (vecchiaConfig.isNull()) qunsetenv("XDG_CONFIG_HOME");
    else qputenv("XDG_CONFIG_HOME", vecchiaConfig);
    EXPECT_TRUE(documenti.startsWith(casa.path())) << qPrintable(documenti);
    EXPECT_EQ(QFileInfo(file).absoluteFilePath(), QDir(documenti).absoluteFilePath(QStringLiteral("pdf_report.pdf")));
    EXPECT_GT(QFileInfo(file).size(), 1000);
    offers::arkoff(prog.ctx).esportazioniTenute.clear();
}

TEST_F(SchedaTecnica, WordFileIsRichTextWithTheSheetsTexts) {
    offertaEvaporatore();
    auto r = apri();
    const QString file = stampa::esportaReport(prog.ctx, *r.report, stampa::UscitaWord);
    EXPECT_EQ(QFileInfo(file).fileName(), QStringLiteral("word_report.doc"));
    EXPECT_EQ(QFileInfo(file).absolutePath(), QFileInfo(prog.folder()).absoluteFilePath());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray rtf = f.readAll();
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    EXPECT_TRUE(rtf.contains("Frigoimpianti Bassi S.p.A."));
    EXPECT_TRUE(rtf.contains("{\\pict\\pngblip"));  // the drawing travels with the file
    EXPECT_TRUE(rtf.contains("{\\field{\\*\\fldinst PAGE}"));
    EXPECT_TRUE(rtf.contains("\\paperw11906\\paperh16838"));  // A4
    EXPECT_TRUE(rtf.contains("Quantit\\u224?"));               // letters beyond ASCII as Unicode escapes
    // The picture is a PNG of the drawing; the sheet opened and written again (its drawing and
    // PNG kept from the first) carries the same one.
    auto png = [](const QByteArray& testo) {
        const qsizetype inizio = testo.indexOf('\n', testo.indexOf("{\\pict\\pngblip")) + 1;
        return QByteArray::fromHex(testo.mid(inizio, testo.indexOf('}', inizio) - inizio).replace('\n', ""));
    };
    const QImage disegno = QImage::fromData(png(rtf), "PNG");
    ASSERT_FALSE(disegno.isNull());
    EXPECT_GT(disegno.width(), 100);
    EXPECT_EQ(png(apri().report->rtf()), png(rtf));
}

// --- the word files as the word processor reads them ---
//
// The word files of the cases below, each exported on a program copy of its own, are converted to
// PDF by the headless word processor in one start (a start costs about ten seconds, a file little
// more): when the first of these cases runs, then shared by all of them.

constexpr float kPezzi = 120, kListino = 98765, kNetto = 88888, kTrasporto = 12500;

// Exports the report of offer `codice` as a word file to `dest`; what failed, or empty.
QString esportaWord(ProgrammaStampa& prog, const QString& fileReport, qint32 codice, const QString& dest) {
    auto r = stampa::apriReport(prog.ctx, fileReport, offers::formulaOfferta(codice));
    if (!r.report) return QStringLiteral("the report %1 did not open").arg(fileReport);
    const QString file = stampa::esportaReport(prog.ctx, *r.report, stampa::UscitaWord);
    QFile::remove(dest);
    if (file.isEmpty() || !QFile::copy(file, dest)) return QStringLiteral("the word file was not exported");
    return {};
}

// The plate evaporator offer of the read-back case below (kept beside the test for the
// documentation too).
QString wordEvaporatore(const QString& dest) {
    shell::LocaleRegionaleDiProva locale{QLocale(QLocale::Italian, QLocale::Italy)};
    ProgrammaStampa prog;
    QString errore = preparaEvaporatore(prog);
    if (errore.isEmpty()) errore = esportaWord(prog, prog.ctx.dataFile(QStringLiteral("7_PT.rpt")), 12, dest);
    if (errore.isEmpty()) {
        QFile::remove(QStringLiteral("stampa-7_PT.doc"));
        QFile::copy(dest, QStringLiteral("stampa-7_PT.doc"));
    }
    return errore;
}

// A large plate offer (120 pieces of 88,888 EUR, 12,500 transport: the widest figures) on the
// sheet `modello`.
QString wordPiastre(const QString& modello, const QString& dest) {
    shell::LocaleRegionaleDiProva locale{QLocale(QLocale::Italian, QLocale::Italy)};
    ProgrammaStampa prog;
    RigaOfferta o;
    o.report = modello;
    o.codDescr = o.report == QLatin1String("7_SP.rpt") ? QStringLiteral("SP") : QStringLiteral("PT");
    o.quantita = kPezzi;
    o.totaleListino = kListino;
    o.totaleNetto = o.przMak = kNetto;
    o.trasporto = kTrasporto;
    prog.scriviOfferta(o);
    prog.ctx.objAccessori = std::make_shared<offers::ClsAccessori>(prog.ctx);
    if (!prog.ctx.objAccessori->LoadAccessori(QStringLiteral("E"), QStringLiteral("P15"), prog.ctx.lingua))
        return QStringLiteral("the plate evaporator accessories did not load");
    if (!stampa::preparaStampa(prog.ctx, o.codice, o.codDescr, kNetto)) return QStringLiteral("preparaStampa failed");
    return esportaWord(prog, prog.ctx.dataFile(o.report), o.codice, dest);
}

// The other families' sheets: the example offer of each kind (its position and accessories as the
// family's own print wrote them), made large, printed again from the archive as the offer list does.
// The plate desuperheater and economiser sheets share the plate sheets' layout.
struct CasoEsempio {
    const char* selezione;
    const char* codDescr;
};
void PrintTo(const CasoEsempio& c, std::ostream* os) { *os << c.selezione << '/' << c.codDescr; }

const CasoEsempio kEsempi[] = {{"DC", "DC"}, {"DCR", "DCR"}, {"WWS", "CFTWW"}, {"FT", "FT"},
                               {"CFT", "CFT"}, {"CA", "CA"},  {"AE", "AE"}};
const char* const kSchedePiastre[] = {"7_PT.rpt", "7_SP.rpt"};

QString wordEsempio(const CasoEsempio& caso, const QString& dest) {
    shell::LocaleRegionaleDiProva locale{QLocale(QLocale::Italian, QLocale::Italy)};
    ProgrammaStampa prog{testsupport::CopiedProgram::Offerte::Esempi};
    qint32 codice = 0;
    {
        dao::Database db = prog.offerte();
        auto rs = db.openQuery(QStringLiteral("select Codice from Offerte where Selezione = ? and CodDescr = ?"),
                               {QString::fromLatin1(caso.selezione), QString::fromLatin1(caso.codDescr)});
        if (rs->eof()) return QStringLiteral("no example offer of this kind");
        codice = rs->value(0).toInt();
        rs.reset();
        db.execute(QStringLiteral("update Offerte set \"Quantità\" = ?, Sconto = 10, Trasporto = ?, TotaleListino = ?, "
                                  "TotaleNetto = ?, PrzMak = ?, Lingua = 0 where Codice = ?"),
                   {kPezzi, kTrasporto, kListino, kNetto, kNetto, codice});
    }
    prog.ctx.lingua = 0;
    if (!stampa::preparaStampaOfferta(prog.ctx, codice)) return QStringLiteral("preparaStampaOfferta failed");
    return esportaWord(prog, offers::arkoff(prog.ctx).fileReport, codice, dest);
}

// A word file as the word processor laid it out: its PDF, or why there is none.
struct LetturaWord {
    QString pdf, motivo;
    bool mancante = false;  // the word processor is not installed
};

// `nome`: "evaporatore", a plate sheet's file ("7_PT.rpt") or an example offer's CodDescr.
const LetturaWord& letturaWord(const QString& nome) {
    static QTemporaryDir cartella;
    static const QMap<QString, LetturaWord> letture = [] {
        QList<QPair<QString, std::function<QString(const QString&)>>> lavori{{QStringLiteral("evaporatore"), wordEvaporatore}};
        for (const char* modello : kSchedePiastre)
            lavori.append({QString::fromLatin1(modello), [modello](const QString& d) { return wordPiastre(QString::fromLatin1(modello), d); }});
        for (const CasoEsempio& c : kEsempi)
            lavori.append({QString::fromLatin1(c.codDescr), [c](const QString& d) { return wordEsempio(c, d); }});
        QMap<QString, LetturaWord> out;
        QStringList nomi, files;
        for (const auto& [nome, lavoro] : lavori) {
            // One file name per case: the converted PDFs take the word files' names.
            const QString dest = cartella.filePath(QString(nome).replace(QLatin1Char('.'), QLatin1Char('_')) + QStringLiteral(".doc"));
            if (const QString errore = lavoro(dest); !errore.isEmpty()) {
                out[nome].motivo = errore;
                continue;
            }
            nomi << nome;
            files << dest;
        }
        QString motivo;
        bool mancante = false;
        const QStringList pdf = stampatest::convertiWord(files, cartella.path(), &motivo, &mancante);
        for (qsizetype i = 0; i < nomi.size(); ++i) out[nomi[i]] = {pdf.value(i), motivo, mancante};
        return out;
    }();
    static const LetturaWord ignota{{}, QStringLiteral("no word file of that name is made"), false};
    const auto it = letture.find(nome);
    return it == letture.end() ? ignota : *it;
}

// The exported files read back by other programs: the PDF by poppler, the word file by the
// headless word processor. What a customer receives must still name the model, the customer, each
// accessory with its price and the totals. Where the tool is missing the test is skipped, on CI it
// fails.
struct CasoRilettura {
    const char* nome;
    int modo;  // stampa::UscitaPdf or stampa::UscitaWord
};

class RiletturaEsportazione : public SchedaTecnica, public ::testing::WithParamInterface<CasoRilettura> {};

TEST_P(RiletturaEsportazione, ModelCustomerAccessoriesAndTotalsReadBack) {
    QString testo, motivo;
    bool mancante = false;
    if (GetParam().modo == stampa::UscitaPdf) {
        offertaEvaporatore();
        auto r = apri();
        const QString file = stampa::esportaReport(prog.ctx, *r.report, GetParam().modo);
        mancante = QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
        motivo = QStringLiteral("pdftotext is not installed");
        if (!mancante) testo = stampatest::testoPdf(file);
    } else {
        // The same offer exported as a word file, as the word processor lays it out.
        const LetturaWord& word = letturaWord(QStringLiteral("evaporatore"));
        motivo = word.motivo;
        mancante = word.mancante;
        if (!word.pdf.isEmpty()) {
            testo = stampatest::testoPdf(word.pdf);
            if (testo.isEmpty()) {
                mancante = true;
                motivo = QStringLiteral("pdftotext is not installed");
            }
        }
    }
    if (mancante && !stampatest::strumentiObbligatori()) GTEST_SKIP() << qPrintable(motivo);
    ASSERT_FALSE(testo.isEmpty()) << qPrintable(motivo);
    // Cells come back as words apart (spaces of the layout, or a line each): compare with runs of
    // white space made one space (and none after the multiplication sign, which the PDF sets close).
    const QString righe = testo.simplified().replace(QStringLiteral("× "), QStringLiteral("×"));
    for (const char* atteso :
         {// the model
          "EVAPORATORE A PIASTRE SALDOBRASATE", "P15-40/D/I/F", "Potenza 52,3 kW",
          // the customer block
          "Frigoimpianti Bassi S.p.A.", "Alla c.a. Ing. Marta Ferri", "Vostro riferimento Rich. 2031/B",
          // the accessory lines with their prices
          "Distributore di liquido integrato (di serie sugli evaporatori) A-DIST incluso",
          "Isolamento anticondensa in elastomero, 19 mm A-ISO19 86",
          // the totals
          "Prezzo di listino unitario 1.477", "Sconto 10 % − 148", "Prezzo netto unitario 1.329", "Quantità ×2",
          "Trasporto 80", "TOTALE OFFERTA 2.738 EUR"})
        EXPECT_TRUE(righe.contains(QString::fromUtf8(atteso))) << atteso << "\n" << qPrintable(testo);
}

INSTANTIATE_TEST_SUITE_P(Esportazioni, RiletturaEsportazione,
                         ::testing::Values(CasoRilettura{"Pdf", stampa::UscitaPdf}, CasoRilettura{"Word", stampa::UscitaWord}),
                         [](const ::testing::TestParamInfo<CasoRilettura>& i) { return std::string(i.param.nome); });

// The word file as the word processor lays it out (converted by it to PDF): every word of every
// sheet lies inside the page's text width, so no cell is cut at the right edge, and the total
// keeps its currency.
void controllaImpaginazioneWord(const QString& nome) {
    const LetturaWord& word = letturaWord(nome);
    QString motivo = word.motivo;
    if (word.mancante && !stampatest::strumentiObbligatori()) GTEST_SKIP() << qPrintable(motivo);
    ASSERT_FALSE(word.pdf.isEmpty()) << qPrintable(motivo);
    const QList<stampatest::ParolaPdf> parole = stampatest::parolePdf(word.pdf);
    if (parole.isEmpty() && !stampatest::strumentiObbligatori()) GTEST_SKIP() << "pdftotext is not installed";
    ASSERT_FALSE(parole.isEmpty());
    const double margineDestro = 15.0 * 72.0 / 25.4;  // the sheet's right margin, in points
    for (const stampatest::ParolaPdf& p : parole)
        EXPECT_LE(p.riquadro.right(), p.larghezzaPagina - margineDestro + 1.0) << "\"" << qPrintable(p.testo) << "\" runs past the text width";
    QTemporaryDir pagine;
    const QStringList tagliate = stampatest::paroleTagliate(word.pdf, pagine.path(), &motivo);
    EXPECT_TRUE(tagliate.isEmpty()) << "cut: " << qPrintable(tagliate.join(QStringLiteral(", ")));
    // The total's line as the customer reads it, its currency whole.
    QString totale;
    for (const QString& riga : stampatest::testoPdf(word.pdf).split(QLatin1Char('\n')))
        if (riga.contains(QStringLiteral("TOTALE OFFERTA"))) totale = riga.simplified();
    EXPECT_TRUE(totale.endsWith(QStringLiteral("TOTALE OFFERTA 10.679.060 EUR"))) << qPrintable(totale);
}

class ImpaginazioneWord : public ::testing::TestWithParam<const char*> {};

TEST_P(ImpaginazioneWord, EveryWordInsideTheTextWidth) { controllaImpaginazioneWord(QString::fromLatin1(GetParam())); }

INSTANTIATE_TEST_SUITE_P(Piastre, ImpaginazioneWord, ::testing::ValuesIn(kSchedePiastre),
                         [](const ::testing::TestParamInfo<const char*>& i) {
                             return QFileInfo(QString::fromUtf8(i.param)).completeBaseName().toStdString();
                         });

class ImpaginazioneWordEsempi : public ::testing::TestWithParam<CasoEsempio> {};

TEST_P(ImpaginazioneWordEsempi, EveryWordInsideTheTextWidth) {
    controllaImpaginazioneWord(QString::fromLatin1(GetParam().codDescr));
}

INSTANTIATE_TEST_SUITE_P(Famiglie, ImpaginazioneWordEsempi, ::testing::ValuesIn(kEsempi),
                         [](const ::testing::TestParamInfo<CasoEsempio>& i) { return std::string(i.param.codDescr); });

// A list of the offer's rows of a table: one line per row of that offer, in the order asked, the
// inverted section for an offer without rows, and a table the archive lacks told by its name.
TEST_F(SchedaTecnica, RowListRepeatsItsSectionForEachRowOfTheOffer) {
    offertaEvaporatore();
    RigaOfferta altra;
    altra.codice = 13;
    prog.scriviOfferta(altra);
    dao::Database db = prog.offerte();
    const struct {
        int offerta, n;
        const char* compressore;
        float tc;
    } righe[] = {{12, 2, "Scroll", 45.5f}, {13, 1, "Vite", 50}, {12, 1, "Alternativo", 40}, {12, 3, "Scroll & co", 38}};
    for (const auto& r : righe)
        db.execute(QStringLiteral("insert into CircuitiCNDAria (Offerta, NCircuito, Compressore, TCond, PCond) values (?, ?, ?, ?, ?)"),
                   {r.offerta, r.n, QString::fromUtf8(r.compressore), r.tc, r.tc * 1000 + 250});
    const QString modello = uscita.filePath(QStringLiteral("righe.rpt"));
    testsupport::writeFile(modello, QStringLiteral(
        "<meta name=\"righe\" content=\"Circuiti CircuitiCNDAria Offerta NCircuito\">\n"
        "<p>{{Offerte.Cliente}}</p><table>{{#Circuiti}}<tr><td>{{Circuiti.NCircuito}}</td><td>{{Circuiti.Compressore}}</td>"
        "<td>{{Circuiti.TCond|0.0}}</td><td>{{Circuiti.PCond/1000|0.00}}</td>{{#Circuiti.Refrigerante}}<td>R</td>{{/Circuiti.Refrigerante}}</tr>{{/Circuiti}}</table>"
        "{{^Circuiti}}<p>nessun circuito</p>{{/Circuiti}}"));
    auto r = stampa::apriReport(prog.ctx, modello, offers::formulaOfferta(12));
    QStringList circuiti;
    for (const QString& l : r.report->pageLines(0))
        if (l.contains(QLatin1String(" | "))) circuiti << l;
    EXPECT_EQ(circuiti, (QStringList{QStringLiteral("1 | Alternativo | 40,0 | 40,25"), QStringLiteral("2 | Scroll | 45,5 | 45,75"),
                                     QStringLiteral("3 | Scroll & co | 38,0 | 38,25")}));
    EXPECT_FALSE(r.report->pageModel().contains(QStringLiteral("nessun circuito")));

    db.execute(QStringLiteral("delete from CircuitiCNDAria where Offerta = 12"));
    auto vuoto = stampa::apriReport(prog.ctx, modello, offers::formulaOfferta(12));
    EXPECT_TRUE(vuoto.report->pageModel().contains(QStringLiteral("nessun circuito"))) << qPrintable(vuoto.report->pageModel());
    EXPECT_TRUE(vuoto.report->pageModel().contains(QStringLiteral("Frigoimpianti Bassi S.p.A.")));

    testsupport::writeFile(modello, QStringLiteral("<meta name=\"righe\" content=\"X Mancante Offerta\">{{#X}}{{X.A}}{{/X}}"));
    try {
        stampa::apriReport(prog.ctx, modello, offers::formulaOfferta(12));
        FAIL() << "a list over a missing table was read";
    } catch (const ReportError& e) {
        EXPECT_EQ(e.kind(), ReportError::DatabaseFailed);
        EXPECT_TRUE(e.detail().contains(QStringLiteral("Mancante"))) << qPrintable(e.detail());
    }
}

// --- failures ---

TEST_F(SchedaTecnica, MissingTemplateIsToldWithItsName) {
    offertaEvaporatore();
    try {
        apri(12, QStringLiteral("7_XX.rpt"));
        FAIL() << "opened a missing template";
    } catch (const ReportError& e) {
        EXPECT_EQ(e.kind(), ReportError::TemplateMissing);
        stampa::mostraErroreReport(prog.ctx, e);
    }
    ASSERT_EQ(prog.messaggi().size(), 1);
    EXPECT_TRUE(prog.messaggi()[0].startsWith(QStringLiteral("Il modello di stampa della scheda tecnica non è stato trovato.")));
    EXPECT_TRUE(prog.messaggi()[0].endsWith(QStringLiteral("7_XX.rpt")));
    EXPECT_EQ(prog.ui->boxes[0].style, platform::vbCritical);
}

// A damaged template (not text, cut short, or empty) is told in the user's language, never printed as
// garbage or as a blank sheet.
TEST_F(SchedaTecnica, DamagedTemplateIsToldInTheUsersLanguage) {
    offertaEvaporatore();
    QFile sano(prog.ctx.dataFile(QStringLiteral("7_PT.rpt")));
    ASSERT_TRUE(sano.open(QIODevice::ReadOnly));
    const QByteArray testo = sano.readAll();
    sano.close();
    const struct {
        const char* nome;
        QByteArray contenuto;
        int lingua;
        const char* attesa;
    } casi[] = {
        {"binary", QByteArray("PK\x03\x04\x14\0\x06\0", 8) + testo.left(200), 3, "La plantilla de la ficha técnica está dañada"},
        {"not UTF-8", QByteArray(testo).replace("°C", "\xb0" "C"), 1, "The data sheet template is damaged"},
        {"cut short", testo.left(testo.size() / 2), 0, "Il modello di stampa della scheda tecnica è danneggiato"},
        {"zero length", QByteArray(), 1, "The data sheet template is damaged"},
        {"blank lines only", QByteArray("\n  \r\n"), 0, "Il modello di stampa della scheda tecnica è danneggiato"},
    };
    for (const auto& c : casi) {
        testsupport::writeFile(prog.ctx.dataFile(QStringLiteral("7_RR.rpt")), QString());
        QFile f(prog.ctx.dataFile(QStringLiteral("7_RR.rpt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.contenuto);
        f.close();
        prog.ctx.lingua = c.lingua;
        prog.ui->boxes.clear();
        try {
            apri(12, QStringLiteral("7_RR.rpt"));
            ADD_FAILURE() << c.nome << ": printed";
        } catch (const ReportError& e) {
            EXPECT_EQ(e.kind(), ReportError::TemplateDamaged) << c.nome;
            stampa::mostraErroreReport(prog.ctx, e);
        }
        ASSERT_EQ(prog.messaggi().size(), 1) << c.nome;
        EXPECT_TRUE(prog.messaggi()[0].startsWith(QString::fromUtf8(c.attesa))) << qPrintable(prog.messaggi()[0]);
        EXPECT_TRUE(prog.messaggi()[0].contains(QStringLiteral("7_RR.rpt"))) << c.nome;
    }
    prog.ctx.lingua = 0;
}

TEST_F(SchedaTecnica, UnknownOfferAndBadFormulaAreRefused) {
    offertaEvaporatore();
    for (const auto& [formula, tipo] : {std::pair{offers::formulaOfferta(99), ReportError::OfferNotFound},
                                        std::pair{QStringLiteral("{Offerte.Codice}>0"), ReportError::FormulaInvalid}}) {
        try {
            stampa::apriReport(prog.ctx, prog.ctx.dataFile(QStringLiteral("7_PT.rpt")), formula);
            ADD_FAILURE() << "accepted " << qPrintable(formula);
        } catch (const ReportError& e) {
            EXPECT_EQ(e.kind(), tipo) << qPrintable(formula);
        }
    }
}

TEST_F(SchedaTecnica, ExportFileThatCannotBeWrittenIsToldAndLeavesNothingBehind) {
    offertaEvaporatore();
    auto r = apri();
    // An earlier export still there is replaced only by a whole new file.
    const QString pdfFile = stampa::esportaReport(prog.ctx, *r.report, stampa::UscitaPdf);
    const qint64 primo = QFileInfo(pdfFile).size();
    EXPECT_GT(primo, 1000);
    // A word file that cannot be replaced (here a folder stands in its place, as a file held open by
    // another program would on some systems).
    QDir(prog.folder()).mkdir(QStringLiteral("word_report.doc"));
    try {
        stampa::esportaReport(prog.ctx, *r.report, stampa::UscitaWord);
        FAIL() << "wrote over a folder";
    } catch (const ReportError& e) {
        EXPECT_EQ(e.kind(), ReportError::ExportFailed);
        stampa::mostraErroreReport(prog.ctx, e);
    }
    ASSERT_EQ(prog.messaggi().size(), 1);
    EXPECT_TRUE(prog.messaggi()[0].contains(QStringLiteral("chiuderlo e riprovare")));
    const QStringList resti = QDir(prog.folder()).entryList({QStringLiteral("word_report*")}, QDir::Files | QDir::Hidden);
    EXPECT_TRUE(resti.isEmpty()) << qPrintable(resti.join(QLatin1Char(',')));
    EXPECT_EQ(QFileInfo(pdfFile).size(), primo);
}

// Replacing an export keeps what the user set on it: its permissions, and a link stays a link to
// the file it names; nothing temporary is left beside it.
TEST_F(SchedaTecnica, ReplacedExportKeepsItsPermissionsAndLinks) {
    offertaEvaporatore();
    auto r = apri();
    const QString file = uscita.filePath(QStringLiteral("scheda.pdf"));
    QFile vecchio(file);
    ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
    vecchio.write("old");
    vecchio.close();
    const QFile::Permissions permessi = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(file, permessi));
    const QString link = uscita.filePath(QStringLiteral("ultima.pdf"));
    ASSERT_TRUE(QFile::link(file, link));

    r.report->writePdf(link);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_GT(QFileInfo(file).size(), 1000);
    const QFile::Permissions bit = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::WriteGroup |
                                   QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(QFileInfo(file).permissions() & bit, permessi);
    r.report->writeWord(file);
    EXPECT_EQ(QFileInfo(file).permissions() & bit, permessi);
    const QStringList tutti = QDir(uscita.path()).entryList({QStringLiteral("scheda*"), QStringLiteral("ultima*")}, QDir::Files | QDir::Hidden | QDir::System);
    EXPECT_EQ(tutti, QStringList({QStringLiteral("scheda.pdf"), QStringLiteral("ultima.pdf")}));
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);  // fonts and pictures of the sheet
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
