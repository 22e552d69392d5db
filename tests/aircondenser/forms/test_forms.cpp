// The axial-condenser windows on a started copy of the program: the family entry, a single- and
// a three-circuit selection, the circuit dialog, the result window with the effective condensing
// temperatures, the print that makes an offer and a PDF, and the re-opening of that offer.

#include <QCheckBox>
#include <QGroupBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

#include "Pilota.h"
#include "Regionale.h"
#include "ProgrammaAvviato.h"
#include "aircondenser/StatoRunCA.h"
#include "aircondenser/forms/DatiCA.h"
#include "aircondenser/forms/MultiCircuito.h"
#include "aircondenser/forms/RegistrazioneCondensatoriAssiali.h"
#include "aircondenser/forms/inCND.h"
#include "famiglia/forms/ConsegnaFinestra.h"
#include "offers/accessori/ClsAccessori.h"
#include "offers/accessori/forms/frmAccessori.h"
#include "offers/lista/ListaOfferte.h"
#include "offers/lista/forms/Riaperture.h"
#include "shell/Formato.h"
#include "shell/clsSel.h"
#include "shell/forms/Griglia.h"
#include "shell/forms/RegistroAperture.h"
#include "shell/forms/TagBinding.h"
#include "shell/forms/ZV1.h"

using namespace aircondenser;

namespace {

void scrivi(QWidget* form, const char* nome, const QString& testo)
{
    auto* e = form->findChild<QLineEdit*>(QLatin1String(nome));
    QVERIFY2(e, nome);
    e->setText(testo);
}

QString testo(QWidget* form, const char* nome)
{
    if (auto* e = form->findChild<QLineEdit*>(QLatin1String(nome))) return e->text();
    if (auto* l = form->findChild<QLabel*>(QLatin1String(nome))) return l->text();
    return QStringLiteral("<none>");
}

bool spuntato(QWidget* form, const QString& nome)
{
    return form->findChild<QCheckBox*>(nome)->isChecked();
}

float numero(const QString& t)
{
    return QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toFloat();
}

// The form's runs hand their list to a result window that stays hidden, kept for the checks:
// the run's record and the form's tagged controls as the registered window gets them.
// Made after the form (the window is the form's child), so it goes first.
struct RisultatiNascosti : famiglia::ConsegnaRisultati {
    RisultatiNascosti(platform::AppContext& c, inCND& f) : ctx(c), form(f) { form.setConsegna(this); }
    void prepara(bool) override
    {
        if (!finestra) finestra = std::make_unique<DatiCA>(ctx, &form);
        finestra->impostaGriglia();
    }
    void consegna(const famiglia::RisultatoSelezione& r) override
    {
        ++consegne;
        QVERIFY(!r.ingressi.vuoti());
        QVERIFY(r.ingressi.consegnaA(*finestra));
        finestra->impostaFotoIngresso(shell::fotografaForm(&form, true));
        famiglia::scriviGriglia(finestra->grModelli(), r);
        finestra->initDati(0);
    }
    platform::AppContext& ctx;
    inCND& form;
    std::unique_ptr<DatiCA> finestra;
    int consegne = 0;  // the runs that listed models
};

// The input form on a started copy of the program, the engine open on the family's archive, its
// runs handed to a hidden result window.
struct FormCA {
    testsupport::ProgrammaAvviato prog{true, 1, apriDistanze};
    CondAssiali motore{prog.ctx()};
    bool aperto = (motore.apriDB_CND(), true);
    inCND form{prog.ctx(), motore, false};
    RisultatiNascosti risultati{prog.ctx(), form};
};

// Prints the current row of the result window to a PDF through the offer window; the offer number.
int stampaPdf(platform::AppContext& ctx, DatiCA& d, testsupport::DocumentiAperti& documenti, const QString& cliente)
{
    testsupport::Pilota p;
    p.passi[QStringLiteral("Offerta")] = [&](QWidget* w, int) {
        auto* c = w->findChild<QLineEdit*>(QStringLiteral("DatoOfferta_0"));
        c->setText(cliente);
        testsupport::clickDopo(w->findChild<QToolButton*>(QStringLiteral("cmdAnteprima_1")));  // PDF
    };
    const int prima = documenti.aperti.size();
    p.esegui([&] { d.StampaDatiCA(); });
    if (!QTest::qWaitFor([&] { return documenti.aperti.size() > prima; }, testsupport::kScadenzaMs)) return 0;
    dao::Database db = ctx.openArchive(QStringLiteral("Offerte2000.mdb"));
    auto o = db.openQuery(QStringLiteral("SELECT max(Codice) AS c FROM Offerte"));
    return o->value(0).toInt();
}

// A started copy of the program with the family registered and the documents it opens caught.
struct ProgrammaCA {
    ProgrammaCA()
    {
        ctx.aperture = std::make_shared<shell::RegistroAperture>();
        registraCondensatoriAssiali(*ctx.aperture);
    }
    testsupport::ProgrammaAvviato prog{true, 1, apriDistanze};
    platform::AppContext& ctx = prog.ctx();
    testsupport::DocumentiAperti documenti;
};

QString testoPdf(const QUrl& url)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), url.toLocalFile(), QStringLiteral("-")});
    if (!p.waitForFinished(30000)) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

class TestFormsCA : public QObject {
    Q_OBJECT

private slots:
    void theEntryOpensTheInputForm();
    void singleCircuitToThePdfAndBack();
    void theOfferKeepsTheRatedNumbers();
    void threeCircuitsToThePdfAndBack();
    void circuitDialogRules();
    void badBoxesAreNamedNeverReadAsZero();
    void emptyRequiredBoxThroughTheButton_data();
    void emptyRequiredBoxThroughTheButton();
    void panelShowsTheCatalogueToItsDigits();
    void eachFamilyListsItsOwnAccessories();
    void englishWindowsShowNoItalian();
    void typeBoxesShowTheirPictures_data();
    void typeBoxesShowTheirPictures();
    void inputFormTakesTheBaseColour();
    void condensingTemperatureWithinTheTable_data();
    void condensingTemperatureWithinTheTable();
};

void TestFormsCA::theEntryOpensTheInputForm()
{
    testsupport::ProgrammaAvviato prog(true, 1, apriDistanze);
    platform::AppContext& ctx = prog.ctx();
    ctx.aperture = std::make_shared<shell::RegistroAperture>();
    registraCondensatoriAssiali(*ctx.aperture);
    // Calculating in the form shows the result window registered for it, over the form.
    testsupport::Pilota p;
    p.passi[QStringLiteral("inCND")] = [](QWidget* w, int visita) {
        if (visita > 1) return testsupport::chiudiDopo(w);
        scrivi(w, "Pc", QStringLiteral("85"));
        testsupport::clickDopo(w->findChild<QPushButton*>(QStringLiteral("Tasti_0")));
    };
    int righe = 0;
    std::optional<IngressiCA> ingressi;
    p.passi[QStringLiteral("DatiCA")] = [&](QWidget* w, int) {
        righe = static_cast<DatiCA*>(w)->grModelli().rows();
        ingressi = static_cast<DatiCA*>(w)->ingressi();
        testsupport::chiudiDopo(w);
    };
    p.esegui([&] { QVERIFY(ctx.aperture->apri(QStringLiteral("inCND"), ctx, nullptr)); });
    QCOMPARE(p.visite, (QStringList{QStringLiteral("inCND:1"), QStringLiteral("DatiCA:1"), QStringLiteral("inCND:2")}));
    QVERIFY(righe > 0);
    // The window shows the run's record, handed over with the list: the form's request as read.
    QVERIFY(ingressi);
    QCOMPARE(ingressi->richiesta.singolo.qcKW, 85.0f);
    QCOMPARE(ingressi->potenzaRichiesta, 85.0f);
    QCOMPARE(numeroCircuiti(*ingressi), 1);
    // Every listed axial-condenser kind re-opens through the same routine; "CAT" and "CAM" are
    // never listed, so never re-opened.
    const std::pair<const char*, const char*> routine[] = {
        {"CA", "apriCA"}, {"CAE", "apriCA"}, {"CAD", "apriCA"}, {"CAT", ""}, {"CAM", ""}};
    for (const auto& [k, r] : routine) QCOMPARE(offers::routineRiapertura(QLatin1String(k)), QLatin1String(r));
}

void TestFormsCA::singleCircuitToThePdfAndBack()
{
    ProgrammaCA p;
    testsupport::ProgrammaAvviato& prog = p.prog;
    platform::AppContext& ctx = p.ctx;
    testsupport::DocumentiAperti& documenti = p.documenti;
    int codice = 0;
    QString modello;
    {
        CondAssiali motore(ctx);
        motore.apriDB_CND();
        inCND form(ctx, motore, false);
        RisultatiNascosti risultati(ctx, form);
        scrivi(&form, "Pe", QStringLiteral("100"));
        scrivi(&form, "Te", QStringLiteral("-10"));
        scrivi(&form, "Tc", QStringLiteral("45"));
        QMetaObject::invokeMethod(form.findChild<QLineEdit*>(QStringLiteral("Pe")), "editingFinished");
        const float qc = numero(testo(&form, "Pc"));
        QVERIFY2(qc > 120 && qc < 150, qPrintable(testo(&form, "Pc")));  // Qc/Qe of the table
        QMetaObject::invokeMethod(form.findChild<QLineEdit*>(QStringLiteral("Tc")), "editingFinished");
        QCOMPARE(testo(&form, "TSurr"), testsupport::regionale(QStringLiteral("70.0")));  // raised to tc + 25
        scrivi(&form, "TAria", QStringLiteral("32"));
        form.findChild<QCheckBox*>(QStringLiteral("Cond_1"))->setChecked(false);
        form.findChild<QComboBox*>(QStringLiteral("CMargineCA"))->setCurrentIndex(2);  // 20 %
        form.findChild<QRadioButton*>(QStringLiteral("Inst_1"))->setChecked(true);     // vertical
        const int n = form.calcoloCondAssiali();
        QVERIFY(n > 0);
        DatiCA& d = *risultati.finestra;
        QCOMPARE(d.grModelli().rows(), n);
        // The effective condensing temperature lies between the air and the required one.
        const float tce = numero(d.testo(QStringLiteral("TCE")));
        QVERIFY2(tce > 32 && tce <= 45.05f, qPrintable(d.testo(QStringLiteral("TCE"))));
        QVERIFY(d.testo(QStringLiteral("Mod")).endsWith(QLatin1String(" V")));
        modello = d.grModelli().item(0, 0)->text();
        // An accessory chosen: the window's model caption carries its suffix, as the dialog shows it.
        testsupport::Pilota acc;
        QString etichetta;
        acc.passi[QStringLiteral("frmAccessori")] = testsupport::passoAccessori(1, &etichetta);
        acc.esegui([&] { d.findChild<QToolButton*>(QStringLiteral("cmdAccessori"))->click(); });
        QVERIFY2(etichetta.startsWith(d.testo(QStringLiteral("Mod"))), qPrintable(etichetta));
        QCOMPARE(d.testo(QStringLiteral("lbModello")), etichetta);
        codice = stampaPdf(ctx, d, documenti, QStringLiteral("Frigoristi Uniti S.r.l."));
        QVERIFY(codice > 0);
        const QString pdf = testoPdf(documenti.aperti.last());
        if (!pdf.isEmpty()) {
            QVERIFY2(pdf.contains(QStringLiteral("Frigoristi Uniti")), qPrintable(pdf));
            QVERIFY2(pdf.contains(modello), qPrintable(pdf));
            QVERIFY2(!pdf.contains(QRegularExpression(QStringLiteral("(^|\\n)\\s*[A-F]\\s+0\\s+mm"))), qPrintable(pdf));
        }
    }
    dao::Database db = ctx.openArchive(QStringLiteral("Offerte2000.mdb"));
    auto o = db.openQuery(QStringLiteral("SELECT * FROM Offerte WHERE Codice=?"), {codice});
    QCOMPARE(o->recordCount(), 1);
    QVERIFY(o->value(QStringLiteral("Selezione")).toString().startsWith(QLatin1String("CA")));
    QCOMPARE(o->value(QStringLiteral("Report")).toString(), QStringLiteral("7_CA.rpt"));
    auto pos = db.openQuery(QStringLiteral("SELECT * FROM posCNDAssiali WHERE Offerta=?"), {codice});
    QCOMPARE(pos->recordCount(), 1);
    QVERIFY2(!pos->value(QStringLiteral("RivCA")).isNull(), "RivCA");
    QCOMPARE(pos->value(QStringLiteral("Tipo2")).toInt(), 0);
    QCOMPARE(pos->value(QStringLiteral("Tipo1")).toInt(), 1);
    auto circ = db.openQuery(QStringLiteral("SELECT * FROM CircuitiCNDAria WHERE Offerta=?"), {codice});
    QCOMPARE(circ->recordCount(), 1);
    // The fans' power, surface and volume stored as the catalogue's numbers, not as shown.
    {
        dao::Database cat = ctx.openArchive(QStringLiteral("CNDAssiali2000.mdb"));
        auto m = cat.openQuery(QStringLiteral("SELECT MkW, St, Vol FROM DatiTec WHERE Mod=?"), {modello});
        QCOMPARE(m->recordCount(), 1);
        for (const char* c : {"MkW", "St", "Vol"})
            QCOMPARE(pos->value(QLatin1String(c)).toFloat(), m->value(QLatin1String(c)).toFloat());
        // A dimension the model has none of (0 in the catalogue) is stored as none: the sheet
        // leaves it out rather than printing "0 mm".
        auto dim = cat.openQuery(QStringLiteral("SELECT A, B, C, D, E, F FROM DatiTec WHERE Mod=?"), {modello});
        int nessuna = 0;
        for (int i = 0; i < 6; ++i) {
            const QString c = dim->fieldName(i);
            if (dim->value(i).toFloat() > 0) {
                QCOMPARE(pos->value(c).toFloat(), dim->value(i).toFloat());
            } else {
                ++nessuna;
                QVERIFY2(pos->value(c).isNull(), qPrintable(c));
            }
        }
        QVERIFY(nessuna > 0);  // the case shows it
    }
    db.close();

    // Re-opened: every input as stored, Qe and te included, each type box on its own.
    bool visto = false;
    apriCA(ctx, codice, [&](inCND& f) {
        visto = true;
        QCOMPARE(numero(testo(&f, "Pe")), 100.0f);
        QCOMPARE(numero(testo(&f, "Te")), -10.0f);
        QCOMPARE(numero(testo(&f, "Tc")), 45.0f);
        QCOMPARE(numero(testo(&f, "TSurr")), 70.0f);
        QCOMPARE(numero(testo(&f, "TAria")), 32.0f);
        QVERIFY(spuntato(&f, QStringLiteral("Cond_0")));
        QVERIFY(!spuntato(&f, QStringLiteral("Cond_1")));
        QVERIFY(spuntato(&f, QStringLiteral("Cond_2")));
        QVERIFY(!spuntato(&f, QStringLiteral("MltCirc")));
        QCOMPARE(f.findChild<QComboBox*>(QStringLiteral("CMargineCA"))->currentText(), QStringLiteral("20"));
        // Calculating again lists the printed model.
        RisultatiNascosti risultati(ctx, f);
        QVERIFY2(f.calcoloCondAssiali() > 0, qPrintable(prog.ui().boxes.isEmpty() ? QString() : prog.ui().boxes.last().text));
    }, nullptr);
    QVERIFY2(visto, qPrintable(prog.ui().boxes.isEmpty() ? QString() : prog.ui().boxes.last().text));
}

void TestFormsCA::theOfferKeepsTheRatedNumbers()
{
    // The panel shows the air temperature and the effective condensing temperature to a tenth and
    // the sound pressure at the distance to a whole dB; the offer stores the numbers rated, and
    // the air temperature comes back as typed.
    ProgrammaCA p;
    platform::AppContext& ctx = p.ctx;
    int codice = 0;
    float tce = 0, lpDistanza = 0;
    {
        CondAssiali motore(ctx);
        motore.apriDB_CND();
        inCND form(ctx, motore, false);
        RisultatiNascosti risultati(ctx, form);
        for (auto [casella, valore] : {std::pair{"Pc", "130"}, {"Tc", "45"}, {"TSurr", "70"}, {"TAria", "31.26"}})
            scrivi(&form, casella, QLatin1String(valore));
        QVERIFY2(form.calcoloCondAssiali() > 0, qPrintable(p.prog.ui().boxes.isEmpty() ? QString() : p.prog.ui().boxes.last().text));
        DatiCA& d = *risultati.finestra;
        QCOMPARE(numero(d.testo(QStringLiteral("Ta"))), 31.3f);
        // The window has the run's record: the request of the form's boxes, one circuit of 130 kW
        // at 45 degC.
        QVERIFY(d.ingressi());
        const IngressiCA& r = *d.ingressi();
        QCOMPARE(r.richiesta.tAria, 31.26f);
        QCOMPARE(r.potenzaRichiesta, 130.0f);
        QCOMPARE(r.tcRichiesta, 45.0f);
        ctx.objSel->CurIndex = d.grModelli().row();
        tce = tcEffettiva(45, 31.26f, 130, ctx.objSel->iPotenza());
        auto modello = motore.db().openTable(QStringLiteral("DatiTec"));
        modello->setIndex(QStringLiteral("PrimaryKey"));
        modello->seek(QStringLiteral("="), d.grModelli().item(d.grModelli().row(), 0)->text());
        QVERIFY(!modello->noMatch());
        const IngressoCA& in = r.richiesta;
        lpDistanza = numeroCampo(*modello, QStringLiteral("LS")) +
                     getCorrezioneSonora(*statoRunCA(ctx).rsDistanza, *modello, in.riverbero, in.distanza, in.orizzontale);
        QCOMPARE(numero(d.testo(QStringLiteral("d_1"))), std::round(lpDistanza));
        QVERIFY(lpDistanza != std::round(lpDistanza));  // the case shows the rounding
        codice = stampaPdf(ctx, d, p.documenti, QStringLiteral("Frigoristi Uniti S.r.l."));
        QVERIFY(codice > 0);
    }
    dao::Database db = ctx.openArchive(QStringLiteral("Offerte2000.mdb"));
    auto pos = db.openQuery(QStringLiteral("SELECT TaCA, TCCA, LS FROM posCNDAssiali WHERE Offerta=?"), {codice});
    QCOMPARE(pos->recordCount(), 1);
    QCOMPARE(pos->value(0).toFloat(), 31.26f);
    QCOMPARE(pos->value(1).toFloat(), tce);
    QCOMPARE(pos->value(2).toFloat(), lpDistanza);
    db.close();
    bool visto = false;
    apriCA(ctx, codice, [&](inCND& f) {
        visto = true;
        QCOMPARE(numero(testo(&f, "TAria")), 31.26f);
    }, nullptr);
    QVERIFY(visto);
}

void TestFormsCA::threeCircuitsToThePdfAndBack()
{
    testsupport::ProgrammaAvviato prog(true, 1, apriDistanze);
    platform::AppContext& ctx = prog.ctx();
    testsupport::DocumentiAperti documenti;
    int codice = 0;
    struct C {
        const char* qc;
        const char* tc;
        const char* ts;
    };
    const C circuiti[] = {{"40", "45", "75"}, {"25", "42", "70"}, {"15", "48", "80"}};
    {
        CondAssiali motore(ctx);
        motore.apriDB_CND();
        inCND form(ctx, motore, false);
        RisultatiNascosti risultati(ctx, form);
        form.findChild<QCheckBox*>(QStringLiteral("MltCirc"))->setChecked(true);
        QCOMPARE(form.griglia().rows(), 1);
        for (int i = 0; i < 3; ++i) {
            const auto dialogo = form.dialogoCircuito(form.griglia().rows() - 1);
            MultiCircuito& dlg = *dialogo;
            scrivi(&dlg, "Pc", QLatin1String(circuiti[i].qc));
            scrivi(&dlg, "Tc", QLatin1String(circuiti[i].tc));
            scrivi(&dlg, "Ts", QLatin1String(circuiti[i].ts));
            QVERIFY(dlg.conferma());
        }
        QCOMPARE(form.griglia().rows(), 4);
        QCOMPARE(motore.leggiBuffer().size(), 3u);
        const int n = form.calcoloCondAssiali();
        QVERIFY(n > 0);
        DatiCA& d = *risultati.finestra;
        QCOMPARE(d.grid2().rows(), 3);
        const float qEff = numero(d.grModelli().item(0, 1)->text());
        float somma = 0;
        for (int i = 0; i < 3; ++i) {
            const float tcRich = numero(d.grid2().item(i, 3)->text());
            const float tcEff = numero(d.grid2().item(i, 5)->text());
            // Capacity in proportion to tc − ta: the unit settles where it rejects what was asked.
            QVERIFY2(std::abs((tcEff - 25) - (tcRich - 25) * 80 / qEff) < 0.1f, qPrintable(d.grid2().item(i, 5)->text()));
            somma += numero(d.grid2().item(i, 4)->text());
        }
        QVERIFY(std::abs(somma - qEff) < 0.2f);  // the circuits share the model's capacity
        codice = stampaPdf(ctx, d, documenti, QStringLiteral("Cold Chain Ltd"));
        QVERIFY(codice > 0);
        // The data sheet lists each circuit: tc, ts and Qc as typed, then its share on the model.
        const QString pdf = testoPdf(documenti.aperti.last());
        if (!pdf.isEmpty()) {
            QVERIFY2(pdf.contains(QStringLiteral("REFRIGERANT CIRCUITS")), qPrintable(pdf));
            // The unit has no connections of its own (each circuit's are listed), nor one refrigerant.
            QVERIFY2(!pdf.contains(QRegularExpression(QStringLiteral("-\\s*/\\s*-\\s*mm"))), qPrintable(pdf));
            for (int i = 0; i < 3; ++i) {
                const QRegularExpression riga(QStringLiteral("(^|\\n)\\s*%1\\s+\\S.*\\s%2[.,]0\\s+%3[.,]0\\s+%4[.,]0\\s+"
                                                             "(\\d+[.,]\\d)\\s+(\\d+[.,]\\d)")
                                                  .arg(i + 1)
                                                  .arg(QLatin1String(circuiti[i].tc), QLatin1String(circuiti[i].ts),
                                                       QLatin1String(circuiti[i].qc)));
                const auto m = riga.match(pdf);
                QVERIFY2(m.hasMatch(), qPrintable(QString::number(i + 1) + QLatin1Char('\n') + pdf));
                QCOMPARE(numero(m.captured(2)), numero(d.grid2().item(i, 4)->text()));  // Qc eff.
                QCOMPARE(numero(m.captured(3)), numero(d.grid2().item(i, 5)->text()));  // tc eff.
            }
        }
    }
    dao::Database db = ctx.openArchive(QStringLiteral("Offerte2000.mdb"));
    auto circ = db.openQuery(QStringLiteral("SELECT * FROM CircuitiCNDAria WHERE Offerta=? ORDER BY NCircuito"), {codice});
    QCOMPARE(circ->recordCount(), 3);
    QVERIFY(circ->value(QStringLiteral("TcEff")).toFloat() > 25);
    db.close();

    bool visto = false;
    apriCA(ctx, codice, [&](inCND& f) {
        visto = true;
        QVERIFY(spuntato(&f, QStringLiteral("MltCirc")));
        QCOMPARE(f.griglia().rows(), 4);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(numero(f.griglia().item(i, 4)->text()), numero(QLatin1String(circuiti[i].qc)));
            QCOMPARE(numero(f.griglia().item(i, 2)->text()), numero(QLatin1String(circuiti[i].tc)));
            QCOMPARE(numero(f.griglia().item(i, 3)->text()), numero(QLatin1String(circuiti[i].ts)));  // discharge
        }
        QCOMPARE(f.motore().numeroCircuiti(), 3);
        RisultatiNascosti risultati(ctx, f);
        QVERIFY2(f.calcoloCondAssiali() > 0, qPrintable(prog.ui().boxes.isEmpty() ? QString() : prog.ui().boxes.last().text));
    }, nullptr);
    QVERIFY(visto);
}

void TestFormsCA::circuitDialogRules()
{
    testsupport::ProgrammaAvviato prog(true, 1, apriDistanze);
    platform::AppContext& ctx = prog.ctx();
    CondAssiali motore(ctx);
    motore.apriDB_CND();
    inCND form(ctx, motore, false);
    form.findChild<QCheckBox*>(QStringLiteral("MltCirc"))->setChecked(true);
    {
        const auto dialogo = form.dialogoCircuito(0);
        MultiCircuito& dlg = *dialogo;
        scrivi(&dlg, "Pe", QStringLiteral("50"));
        scrivi(&dlg, "Te", QStringLiteral("-10"));
        scrivi(&dlg, "Tc", QStringLiteral("40"));
        scrivi(&dlg, "Ts", QStringLiteral("60"));
        QVERIFY(dlg.conferma());  // Qc from Qe, ts raised to tc + 25
    }
    QCOMPARE(numero(form.griglia().item(0, 3)->text()), 65.0f);
    QVERIFY(numero(form.griglia().item(0, 4)->text()) > 60);
    {
        // OK straight after opening a filled row saves it unchanged.
        const auto dialogo = form.dialogoCircuito(0);
        MultiCircuito& dlg = *dialogo;
        QVERIFY(dlg.conferma());
        QCOMPARE(form.griglia().rows(), 2);
        QCOMPARE(motore.leggiBuffer().size(), 1u);
    }
    {
        // Enter in any box is discarded with a beep: the focus stays, nothing is saved, and no
        // button is the default that Enter could press.
        const auto dialogo = form.dialogoCircuito(1);
        MultiCircuito& dlg = *dialogo;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        scrivi(&dlg, "Pc", QStringLiteral("30"));
        for (QPushButton* b : dlg.findChildren<QPushButton*>()) QVERIFY2(!b->isDefault(), qPrintable(b->objectName()));
        int beep = prog.ui().beeps;
        for (const char* nome : {"Pc", "Pe", "Te", "Tc", "Ts"}) {
            auto* casella = dlg.findChild<QLineEdit*>(QLatin1String(nome));
            casella->setFocus();
            const QString testo = casella->text();
            QTest::keyClick(casella, Qt::Key_Return);
            QTest::keyClick(casella, Qt::Key_Enter, Qt::KeypadModifier);
            beep += 2;
            QCOMPARE(prog.ui().beeps, beep);
            QCOMPARE(dlg.focusWidget(), casella);
            QCOMPARE(casella->text(), testo);
        }
        QVERIFY(dlg.isVisible());
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QCOMPARE(form.griglia().rows(), 2);
        QCOMPARE(motore.leggiBuffer().size(), 1u);
        dlg.reject();
    }
    {
        // Nothing to reject: the dialog says so and stays.
        const auto dialogo = form.dialogoCircuito(1);
        MultiCircuito& dlg = *dialogo;
        scrivi(&dlg, "Pc", QString());
        QVERIFY(!dlg.conferma());
        QCOMPARE(form.griglia().rows(), 2);
    }
    // Single phase clears the other types and the multi-circuit input.
    form.findChild<QCheckBox*>(QStringLiteral("Cond_4"))->setChecked(true);
    for (int k = 0; k < 4; ++k) QVERIFY(!spuntato(&form, QStringLiteral("Cond_%1").arg(k)));
    QVERIFY(!spuntato(&form, QStringLiteral("MltCirc")));
    QVERIFY(motore.leggiBuffer().empty());
    // The last ticked type cannot be cleared in single-circuit input.
    form.findChild<QCheckBox*>(QStringLiteral("Cond_4"))->setChecked(false);
    QVERIFY(spuntato(&form, QStringLiteral("Cond_4")));
}

void TestFormsCA::badBoxesAreNamedNeverReadAsZero()
{
    FormCA f;
    testsupport::ProgrammaAvviato& prog = f.prog;
    inCND& form = f.form;
    RisultatiNascosti& risultati = f.risultati;
    scrivi(&form, "Pc", QStringLiteral("60"));
    struct Caso {
        const char* casella;
        const char* testo;
        const char* didascalia;  // "" : accepted
    };
    const Caso casi[] = {
        {"TAria", "abc", "Air in"},        {"TAria", "", "Air in"},     {"Metri", "1e99", "Measured at"},
        {"Tc", "4O", "tc [°C]"},           {"Alt", "", "Altitude"},     {"Pe", "x", "Qe [kW]"},
        {"TAria", "25,5", ""},             {"TAria", "25.5", ""},
    };
    for (const Caso& c : casi) {
        const QString prima = testo(&form, c.casella);
        scrivi(&form, c.casella, QString::fromUtf8(c.testo));
        prog.ui().boxes.clear();
        const int n = form.calcoloCondAssiali();
        if (*c.didascalia) {
            QCOMPARE(n, 0);
            QCOMPARE(prog.ui().boxes.size(), 1);
            QVERIFY2(prog.ui().boxes[0].text.contains(QString::fromUtf8(c.didascalia)), qPrintable(prog.ui().boxes[0].text));
        } else {
            QVERIFY2(n > 0, c.testo);
        }
        scrivi(&form, c.casella, prima);
    }
    // Through the calculate button: what no condenser can see is refused the same way (a float
    // reads 1e30 as a number, the box's quantity does not).
    const Caso fuoriCampo[] = {
        {"Pc", "1e30", "Qc [kW]"},     {"TAria", "-300", "Air in"}, {"Tc", "1e20", "tc [°C]"},
        {"Alt", "-1e6", "Altitude"},   {"Metri", "-5", "Measured at"},
    };
    const int consegneFatte = risultati.consegne;
    for (const Caso& c : fuoriCampo) {
        const QString prima = testo(&form, c.casella);
        scrivi(&form, c.casella, QString::fromUtf8(c.testo));
        prog.ui().boxes.clear();
        form.findChild<QPushButton*>(QStringLiteral("Tasti_0"))->click();
        QCOMPARE(prog.ui().boxes.size(), 1);
        QVERIFY2(prog.ui().boxes[0].text.contains(QString::fromUtf8(c.didascalia)), qPrintable(prog.ui().boxes[0].text));
        QCOMPARE(risultati.consegne, consegneFatte);  // nothing rated
        scrivi(&form, c.casella, prima);
    }
    // The circuit dialog names its box too.
    form.findChild<QCheckBox*>(QStringLiteral("MltCirc"))->setChecked(true);
    const auto dialogo = form.dialogoCircuito(0);
    MultiCircuito& dlg = *dialogo;
    scrivi(&dlg, "Pc", QStringLiteral("30"));
    scrivi(&dlg, "Ts", QStringLiteral("sixty"));
    prog.ui().boxes.clear();
    QVERIFY(!dlg.conferma());
    QVERIFY(prog.ui().boxes.last().text.contains(QStringLiteral("ts")));
    scrivi(&dlg, "Ts", QStringLiteral("70"));
    scrivi(&dlg, "Pc", QStringLiteral("1e30"));
    prog.ui().boxes.clear();
    QVERIFY(!dlg.conferma());
    QCOMPARE(prog.ui().boxes.size(), 1);
    QCOMPARE(form.griglia().rows(), 1);
}

// Every listed model's fans' power, surface and volume as the catalogue gives them, to its digits
// (a fan power of 0.45 kW is neither "0" nor an empty box).
// Through the calculate button, a box every rating needs left empty is named by its caption (the
// condensing temperature once met the comparison with the air first and was read as 0 there).
void TestFormsCA::emptyRequiredBoxThroughTheButton_data()
{
    QTest::addColumn<QString>("casella");
    QTest::addColumn<QString>("didascalia");
    const char* const righe[][2] = {{"Tc", "lblTc"},   {"TSurr", "lblTSurr"}, {"TAria", "lblTAria"}, {"Alt", "lblAlt"},
                                    {"Ls_1", "lblLs1"}, {"Ls_0", "lblLs0"},     {"Metri", "lblMetri"}};
    for (const auto& r : righe) QTest::newRow(r[0]) << QString::fromLatin1(r[0]) << QString::fromLatin1(r[1]);
}

void TestFormsCA::emptyRequiredBoxThroughTheButton()
{
    QFETCH(QString, casella);
    QFETCH(QString, didascalia);
    FormCA f;
    testsupport::ProgrammaAvviato& prog = f.prog;
    inCND& form = f.form;
    RisultatiNascosti& risultati = f.risultati;
    scrivi(&form, "Pc", QStringLiteral("60"));
    form.findChild<QLineEdit*>(casella)->clear();
    prog.ui().boxes.clear();
    form.findChild<QPushButton*>(QStringLiteral("Tasti_0"))->click();
    QCOMPARE(risultati.consegne, 0);
    QCOMPARE(prog.ui().boxes.size(), 1);
    const QString nome = form.findChild<QLabel*>(didascalia)->text().trimmed();
    QVERIFY(!nome.isEmpty());
    QVERIFY2(prog.ui().boxes[0].text.contains(nome), qPrintable(prog.ui().boxes[0].text));
}

void TestFormsCA::panelShowsTheCatalogueToItsDigits()
{
    testsupport::ProgrammaAvviato prog(true, 1, apriDistanze);
    platform::AppContext& ctx = prog.ctx();
    QHash<QString, QList<double>> catalogo;
    {
        dao::Database cat = ctx.openArchive(QStringLiteral("CNDAssiali2000.mdb"));
        auto m = cat.openQuery(QStringLiteral("SELECT Mod, MkW, St, Vol FROM DatiTec"));
        for (; !m->eof(); m->moveNext())
            catalogo[m->value(0).toString()] = {m->value(1).toDouble(), m->value(2).toDouble(), m->value(3).toDouble()};
    }
    CondAssiali motore(ctx);
    motore.apriDB_CND();
    inCND form(ctx, motore, false);
    RisultatiNascosti risultati(ctx, form);
    for (int k = 0; k < 4; ++k) form.findChild<QCheckBox*>(QStringLiteral("Cond_%1").arg(k))->setChecked(true);
    form.findChild<QComboBox*>(QStringLiteral("CMargineCA"))->setCurrentIndex(3);  // 30 %
    scrivi(&form, "Ls_1", QStringLiteral("90"));
    QSet<QString> visti;
    bool sottoMezzoKW = false;
    for (double qc = 5; qc < 1500; qc *= 1.3) {
        scrivi(&form, "Pc", QString::number(qRound(qc)));
        if (form.calcoloCondAssiali() <= 0) continue;
        DatiCA& d = *risultati.finestra;
        for (int r = 0; r < d.grModelli().rows(); ++r) {
            const QString mod = d.grModelli().item(r, 0)->text();
            if (visti.contains(mod)) continue;
            visti << mod;
            d.grModelli().setRow(r);
            d.initDati(r);
            QVERIFY2(catalogo.contains(mod), qPrintable(mod));
            const QList<double>& c = catalogo[mod];
            sottoMezzoKW |= c[0] < 0.5;
            QCOMPARE(d.testo(QStringLiteral("d_4")), shell::formatta(c[0], QStringLiteral("0.00")));
            QCOMPARE(d.testo(QStringLiteral("d_6")), shell::formatta(c[1], QStringLiteral("0.0")));
            QCOMPARE(d.testo(QStringLiteral("d_7")), shell::formatta(c[2], QStringLiteral("0.0")));
        }
    }
    QVERIFY2(visti.size() > 30, qPrintable(QString::number(visti.size())));
    QVERIFY(sottoMezzoKW);
}

// The axial condensers' accessories (series keyed "CA-" & series): every series has its list of
// fan-unit accessories; the low-noise "CL" gets none of the shell-and-tube condensers' "CL" ones,
// which those still get.
void TestFormsCA::eachFamilyListsItsOwnAccessories()
{
    testsupport::ProgrammaAvviato prog(true, 1, apriDistanze);
    platform::AppContext& ctx = prog.ctx();
    struct Caso {
        const char* prefisso;
        const char* serie;
        const char* modello;
        const char* codice;  // every listed accessory's code begins with it
        QStringList attesi;  // description codes listed
    };
    const QStringList assiali{QStringLiteral("A-CA-REG"), QStringLiteral("A-CA-SEZ"), QStringLiteral("A-CA-PIE"),
                              QStringLiteral("A-CA-EPO"), QStringLiteral("A-CA-AVB"), QStringLiteral("A-CA-RUB")};
    const Caso casi[] = {
        {"CA-", "CS", "63-2", "A-CA-", assiali},
        {"CA-", "CL", "80-4", "A-CA-", assiali},
        {"CA-", "CM", "45-1", "A-CA-", assiali},
        {"", "CL", "40", "A-", {QStringLiteral("A-VSIC")}},  // the shell-and-tube condensers' safety valve
    };
    for (const Caso& c : casi) {
        offers::ClsAccessori a(ctx);
        a.impostaPrefissoSerie(QLatin1String(c.prefisso));
        QVERIFY(a.LoadAccessori(QLatin1String(c.serie), QLatin1String(c.modello), 1));
        QStringList descrizioni;
        for (int i = 0; i < a.NumAcc(); ++i) {
            const offers::Accessorio& x = a.getAccessori(i);
            QVERIFY2(x.codice.startsWith(QLatin1String(c.codice)), qPrintable(x.codice));
            QVERIFY2(x.prezzo > 0 && !x.descrizione.isEmpty(), qPrintable(x.codice));
            descrizioni << x.codDescrizione;
        }
        for (const QString& d : c.attesi) QVERIFY2(descrizioni.contains(d), qPrintable(c.serie + (" " + d)));
    }
    // The result window keys its accessories so.
    CondAssiali motore(ctx);
    motore.apriDB_CND();
    inCND form(ctx, motore, false);
    RisultatiNascosti risultati(ctx, form);
    scrivi(&form, "Pc", QStringLiteral("60"));
    QVERIFY(form.calcoloCondAssiali() > 0);
    DatiCA& d = *risultati.finestra;
    for (int r = 0; r < d.grModelli().rows(); ++r) {
        ctx.objSel->CurIndex = r;
        offers::frmAccessori dlg(ctx, &d);
        dlg.Inizio();
        QVERIFY2(ctx.objAccessori->NumAcc() >= 6, qPrintable(d.grModelli().item(r, 0)->text()));
        for (int i = 0; i < ctx.objAccessori->NumAcc(); ++i)
            QVERIFY(ctx.objAccessori->getAccessori(i).codice.startsWith(QLatin1String("A-CA-")));
    }
}

// In English the input form (its group titles included) and the result window (its dimension
// panel included) show no text of the Italian rows of their texts.
void TestFormsCA::englishWindowsShowNoItalian()
{
    testsupport::ProgrammaAvviato prog(true, 1, apriDistanze);
    platform::AppContext& ctx = prog.ctx();
    QSet<QString> italiani;
    {
        dao::Database testi = ctx.openArchive(QStringLiteral("Testi2000.mdb"));
        for (const char* finestra : {"inCND", "DatiCA"}) {
            auto it = testi.openQuery(QStringLiteral("SELECT * FROM TestiVideo WHERE Lingua=0 AND Form=?"), {QLatin1String(finestra)});
            auto en = testi.openQuery(QStringLiteral("SELECT * FROM TestiVideo WHERE Lingua=1 AND Form=?"), {QLatin1String(finestra)});
            QVERIFY(!it->eof() && !en->eof());
            for (int i = 2; i < it->fieldCount(); ++i) {
                const QString t = it->value(i).toString().trimmed();
                if (t.size() > 2 && t != en->value(it->fieldName(i)).toString().trimmed()) italiani << t;
            }
        }
    }
    QVERIFY(italiani.contains(QStringLiteral("Potenza richiesta")));
    auto controlla = [&](QWidget* finestra) {
        for (QWidget* w : finestra->findChildren<QWidget*>()) {
            QString t;
            if (auto* l = qobject_cast<QLabel*>(w)) t = l->text();
            else if (auto* g = qobject_cast<QGroupBox*>(w)) t = g->title();
            else if (auto* b = qobject_cast<QAbstractButton*>(w)) t = b->text();
            t = t.trimmed();
            QVERIFY2(!italiani.contains(t), qPrintable(w->objectName() + QStringLiteral(": ") + t));
            QVERIFY2(!t.contains(QLatin1String("DIMENSIONI")), qPrintable(w->objectName()));
        }
    };
    CondAssiali motore(ctx);
    motore.apriDB_CND();
    inCND form(ctx, motore, false);
    RisultatiNascosti risultati(ctx, form);
    controlla(&form);
    scrivi(&form, "Pc", QStringLiteral("60"));
    QVERIFY(form.calcoloCondAssiali() > 0);
    controlla(risultati.finestra.get());
    QCOMPARE(form.findChild<QGroupBox*>(QStringLiteral("fraAria"))->title(), QStringLiteral("Outdoor air"));
}

// The type boxes' picture rules: each row ticks or clears boxes in turn, from the form as it
// opens (the wanted types first, since the last ticked type cannot be cleared), then lists the
// pictures left showing: photographs 0-3 of the types, "C1" the certification mark of type 0,
// "C2" that of type 3. Single phase (box 4) shows the photographs of types 0 and 3 and both marks.
void TestFormsCA::typeBoxesShowTheirPictures_data()
{
    QTest::addColumn<QString>("clic");     // "+k" ticks box k, "-k" clears it, in turn
    QTest::addColumn<QString>("visibili"); // the pictures showing afterwards, sorted
    QTest::newRow("type 0") << "+0 -1 -2 -3 -4" << "0 C1";
    QTest::newRow("type 1") << "+1 -0 -2 -3 -4" << "1";
    QTest::newRow("type 2") << "+2 -0 -1 -3 -4" << "2";
    QTest::newRow("type 3") << "+3 -0 -1 -2 -4" << "3 C2";
    QTest::newRow("types 0 and 3") << "+0 +3 -1 -2 -4" << "0 3 C1 C2";
    QTest::newRow("type 3 cleared, 0 stays") << "+0 +3 -1 -2 -4 -3" << "0 C1";
    QTest::newRow("type 0 cleared, 3 stays") << "+0 +3 -1 -2 -4 -0" << "3 C2";
    QTest::newRow("type 2 cleared, 1 stays") << "+1 +2 -0 -3 -4 -2" << "1";
    QTest::newRow("single phase") << "+4" << "0 3 C1 C2";
    QTest::newRow("single phase, then type 1") << "+4 +1" << "1";
    QTest::newRow("single phase, then type 3") << "+4 +3" << "3 C2";
    QTest::newRow("single phase, then types 0 and 2") << "+4 +0 +2" << "0 2 C1";
}

void TestFormsCA::typeBoxesShowTheirPictures()
{
    QFETCH(QString, clic);
    QFETCH(QString, visibili);
    testsupport::ProgrammaAvviato prog(true, 1, apriDistanze);
    platform::AppContext& ctx = prog.ctx();
    CondAssiali motore(ctx);
    motore.apriDB_CND();
    inCND form(ctx, motore, false);
    for (const QString& c : clic.split(QLatin1Char(' '))) {
        auto* box = form.findChild<QCheckBox*>(QStringLiteral("Cond_") + c.mid(1));
        QVERIFY2(box, qPrintable(c));
        box->setChecked(c.startsWith(QLatin1Char('+')));
    }
    QStringList mostrate;
    for (int k = 0; k < 4; ++k)
        if (!form.findChild<QLabel*>(QStringLiteral("picCND_%1").arg(k))->isHidden()) mostrate << QString::number(k);
    if (!form.findChild<QLabel*>(QStringLiteral("picCertificazione"))->isHidden()) mostrate << QStringLiteral("C1");
    if (!form.findChild<QLabel*>(QStringLiteral("picCertificazione2"))->isHidden()) mostrate << QStringLiteral("C2");
    QCOMPARE(mostrate.join(QLatin1Char(' ')), visibili);
}

// The form is painted in the colour of the main window's swatch, like the other family forms.
void TestFormsCA::inputFormTakesTheBaseColour()
{
    testsupport::ProgrammaAvviato prog(true, 1, apriDistanze);
    CondAssiali motore(prog.ctx());
    motore.apriDB_CND();
    inCND form(prog.ctx(), motore, false);
    QVERIFY(form.autoFillBackground());
    QCOMPARE(form.palette().color(QPalette::Window), shell::coloreBase());
    QVERIFY(shell::coloreBase() != QApplication::palette().color(QPalette::Window));
}

// Every circuit's condensing temperature within the rows of the heat-rejection table (25 to
// 65 degC in the catalogue) on both roads: a duty outside is refused with a text naming tc and the
// table's range, beside its reference inside, which lists as it did. On the evaporator-capacity
// road the text replaces the request for the Qe the user typed, when leaving Qe and at the run.
// A Qe beside a heat to reject never derived from it (Qe not left) is no heat to reject.
void TestFormsCA::condensingTemperatureWithinTheTable_data()
{
    QTest::addColumn<QString>("strada");  // "Qc", "Qe" (Qe left: Qc derived), "Qe fermo" (not left), "circuiti"
    QTest::addColumn<QString>("refrigerante");
    QTest::addColumn<QString>("ta");
    QTest::addColumn<QString>("tc");
    QTest::addColumn<QString>("kw");  // Qc, or Qe at te -10 degC
    QTest::addColumn<QString>("rifiuto");  // a piece of the refusal; empty: listed
    QTest::addColumn<QString>("primo");    // the first row listed and the rows: "model capacity rows"
    const QString fuori = QStringLiteral("Condensing temperature outside the heat-rejection table (tc 25 to 65 °C).");
    const QString nessunQc = QStringLiteral("Enter the heat to reject");
    QTest::newRow("Qc R410A tc 75 air 50") << "Qc" << "R410A" << "50" << "75" << "101.6" << fuori << "";
    QTest::newRow("  reference tc 65") << "Qc" << "R410A" << "50" << "65" << "101.6" << "" << "CS.80-3 97.6 8";
    QTest::newRow("Qc R404A tc 90 air 50") << "Qc" << "R404A" << "50" << "90" << "101.6" << fuori << "";
    QTest::newRow("  reference tc 40 air 25") << "Qc" << "R404A" << "25" << "40" << "101.6" << "" << "CS.80-3 96.9 7";
    QTest::newRow("Qc R22 tc 24.9 air 10") << "Qc" << "R22" << "10" << "24.9" << "60" << fuori << "";
    QTest::newRow("  reference tc 25") << "Qc" << "R22" << "10" << "25" << "60" << "" << "CS.63-3 63.0 6";
    QTest::newRow("Qe R410A tc 75") << "Qe" << "R410A" << "25" << "75" << "80" << fuori << "";
    QTest::newRow("  reference tc 65 ") << "Qe" << "R410A" << "25" << "65" << "80" << "" << "CE.63-2 126.1 4";
    QTest::newRow("Qe not left, no Qc") << "Qe fermo" << "R22" << "25" << "40" << "80" << nessunQc << "";
    QTest::newRow("  reference Qe left") << "Qe" << "R22" << "25" << "40" << "80" << "" << "CE.80-3 111.4 7";
    QTest::newRow("circuit 2 R404A tc 70") << "circuiti" << "R404A" << "30" << "70" << "50" << QStringLiteral("2. ") + fuori << "";
    QTest::newRow("  reference tc 60") << "circuiti" << "R404A" << "30" << "60" << "50" << "" << "CE.80-3 170.8 7";
}

void TestFormsCA::condensingTemperatureWithinTheTable()
{
    QFETCH(QString, strada);
    QFETCH(QString, refrigerante);
    QFETCH(QString, ta);
    QFETCH(QString, tc);
    QFETCH(QString, kw);
    QFETCH(QString, rifiuto);
    QFETCH(QString, primo);
    FormCA f;
    scrivi(&f.form, "TAria", ta);
    const QString ts = QString::number(tc.toFloat() + 25);
    auto* lasciaPe = f.form.findChild<QLineEdit*>(QStringLiteral("Pe"));
    if (strada == QLatin1String("circuiti")) {
        // Two circuits through the dialog; the second at the duty's tc.
        f.form.findChild<QCheckBox*>(QStringLiteral("MltCirc"))->setChecked(true);
        const QString circuiti[][4] = {{QStringLiteral("R22"), QStringLiteral("45"), QStringLiteral("70"), kw},
                                       {refrigerante, tc, ts, kw}};
        for (int i = 0; i < 2; ++i) {
            const auto dialogo = f.form.dialogoCircuito(i);
            dialogo->findChild<QComboBox*>(QStringLiteral("Ref"))->setCurrentText(circuiti[i][0]);
            scrivi(dialogo.get(), "Pc", circuiti[i][3]);
            scrivi(dialogo.get(), "Tc", circuiti[i][1]);
            scrivi(dialogo.get(), "Ts", circuiti[i][2]);
            QVERIFY(dialogo->conferma());
        }
        // A Qe at this tc in the dialog: its heat cannot be derived, and the dialog says why.
        const auto dialogo = f.form.dialogoCircuito(2);
        scrivi(dialogo.get(), "Pe", kw);
        scrivi(dialogo.get(), "Te", QStringLiteral("-10"));
        scrivi(dialogo.get(), "Tc", tc);
        scrivi(dialogo.get(), "Ts", ts);
        f.prog.ui().boxes.clear();
        QCOMPARE(dialogo->conferma(), rifiuto.isEmpty());
        if (!rifiuto.isEmpty()) QCOMPARE(f.prog.ui().boxes.last().text, rifiuto.mid(3));
        else dialogo->reject();
    } else {
        f.form.findChild<QComboBox*>(QStringLiteral("Ref"))->setCurrentText(refrigerante);
        scrivi(&f.form, "Tc", tc);
        scrivi(&f.form, "TSurr", ts);
        if (strada == QLatin1String("Qc")) {
            scrivi(&f.form, "Pc", kw);
        } else {
            scrivi(&f.form, "Pc", QString());
            scrivi(&f.form, "Pe", kw);
            scrivi(&f.form, "Te", QStringLiteral("-10"));
            f.prog.ui().boxes.clear();
            if (strada == QLatin1String("Qe")) {
                QMetaObject::invokeMethod(lasciaPe, "editingFinished");
                // Leaving Qe: the heat to reject derived, or the reason there is none.
                if (rifiuto.isEmpty()) {
                    QVERIFY(f.prog.ui().boxes.isEmpty());
                    QVERIFY(numero(testo(&f.form, "Pc")) > 80);
                } else {
                    QCOMPARE(f.prog.ui().boxes.size(), 1);
                    QCOMPARE(f.prog.ui().boxes[0].text, rifiuto);
                    QCOMPARE(testo(&f.form, "Pc"), QStringLiteral("0"));
                }
            }
        }
    }
    f.prog.ui().boxes.clear();
    f.form.findChild<QPushButton*>(QStringLiteral("Tasti_0"))->click();
    if (rifiuto.isEmpty()) {
        QVERIFY2(f.prog.ui().boxes.isEmpty(), qPrintable(f.prog.ui().boxes.isEmpty() ? QString() : f.prog.ui().boxes[0].text));
        QCOMPARE(f.risultati.consegne, 1);
        const shell::Griglia& g = f.risultati.finestra->grModelli();
        const QStringList atteso = primo.split(QLatin1Char(' '));
        QCOMPARE(QStringList({g.item(0, 0)->text(), g.item(0, 1)->text(), QString::number(g.rows())}),
                 QStringList({atteso.value(0), testsupport::regionale(atteso.value(1)), atteso.value(2)}));
        return;
    }
    QCOMPARE(f.risultati.consegne, 0);
    QCOMPARE(f.prog.ui().boxes.size(), 1);
    const QString& box = f.prog.ui().boxes[0].text;
    QVERIFY2(box.contains(rifiuto), qPrintable(box));
    // The Qe typed is not asked for again.
    if (strada == QLatin1String("Qe")) QVERIFY2(!box.contains(QStringLiteral("Enter the heat to reject")), qPrintable(box));
}

QTEST_MAIN(TestFormsCA)
#include "test_forms.moc"
