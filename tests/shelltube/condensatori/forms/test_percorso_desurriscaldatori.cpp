// The road of a shell-and-tube desuperheater on a started copy of the program: main window ->
// shell-and-tube sub-menu -> "Desurriscaldatori" -> calculate -> result window (desuperheater
// caption, gas connections sized for the row's refrigerant flow) -> accessories -> offer window ->
// PDF; then the offer list re-opens the archived offer with every stored input as typed (another
// refrigerant, the second pass option, a discharge temperature and a fouling of the user's own),
// the re-opened form calculates and prints a new offer, and that one re-opens unchanged too.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include "Cattura.h"
#include "Pilota.h"
#include "ProgrammaCondensatori.h"
#include "TestSupport.h"
#include "offers/RigaOfferta.h"
#include "offers/lista/ListaOfferte.h"
#include "offers/lista/forms/ListaOff.h"
#include "shell/clsSel.h"
#include "shell/Formato.h"
#include "shell/NumeriDigitati.h"
#include "shell/forms/Avvio.h"
#include "shell/forms/Griglia.h"
#include "shell/forms/RegistroAperture.h"
#include "shell/forms/ZV1.h"
#include "shelltube/condensatori/CondensatoriFT.h"
#include "shelltube/condensatori/forms/DatiCFT.h"
#include "shelltube/condensatori/forms/FormCondensatoriFT.h"
#include "shelltube/condensatori/forms/SessioneCondensatori.h"
#include "shelltube/condensatori/forms/frmCondensatoriFTin.h"
#include "shelltube/condensatori/forms/frmDesurriscaldatori.h"

class TestPercorsoDesurriscaldatori : public QObject {
    Q_OBJECT

private slots:
    void desurriscaldatoreDalSottomenuAlPdfEDiNuovoAperto();
    void aperturaControlliEConsegna();
};

namespace {

using testsupport::scrivi;

// The boxes and lists a re-opened desuperheater form must show as stored.
const char* const kCaselle[] = {"txtFSporc", "txtTSurr", "txtIAFT", "txtTC", "txtUAFT", "txtPfCompr", "txtPaCompr"};

QStringList valori(QWidget* form) {
    QStringList v;
    // by value, read as the form reads its boxes: a stored "50" shows as typed "50.0" did
    for (const char* c : kCaselle) {
        double d = 0;
        shell::leggiNumero(form->findChild<QLineEdit*>(QLatin1String(c))->text(), &d);
        v << QString::number(d);
    }
    for (const char* c : {"cmbSerie", "cmbPassi", "cboRefFT"}) v << form->findChild<QComboBox*>(QLatin1String(c))->currentText();
    return v;
}

// Keeps the rows a run hands over instead of showing the result window.
struct ConsegnaRegistrata : famiglia::ConsegnaRisultati {
    std::vector<QStringList> righe;
    int consegne = 0;
    void prepara(bool) override {}
    void consegna(const famiglia::RisultatoSelezione& r) override {
        righe = r.righe;
        ++consegne;
    }
};

}  // namespace

// The form as it opens, its pass defaults, the lists without handlers, and its checks: neither an
// outlet nor a flow stops the run with "CFTInseris", a letter in a power box names the box, the
// compressor boxes take five characters, and a sound request hands its rows over.
void TestPercorsoDesurriscaldatori::aperturaControlliEConsegna() {
    testsupport::ProgrammaCondensatori programma;
    platform::AppContext& ctx = programma.ctx;
    shelltube::condensatori::SessioneCondensatori sessione(ctx);
    shelltube::condensatori::frmDesurriscaldatori form(ctx, sessione.ft());
    ConsegnaRegistrata consegna;
    form.setConsegna(&consegna);
    QVERIFY(form.caricato());
    form.show();  // laid out: a bad box is named by the label beside it
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(valori(&form), (QStringList{"0", "90", "40", "50", "45", "300", "100", "CK", "2", "R22"}));
    QVERIFY(form.findChild<QLineEdit*>(QStringLiteral("txtFSporc"))->text().isEmpty());
    QVERIFY(form.findChild<QListWidget*>(QStringLiteral("lstModelli"))->count() > 0);

    // The second pass option, another refrigerant and the sea water leave every box alone.
    scrivi(&form, "txtTSurr", QStringLiteral("95"));
    scrivi(&form, "txtIAFT", QStringLiteral("35"));
    form.findChild<QComboBox*>(QStringLiteral("cmbPassi"))->setCurrentIndex(1);
    form.findChild<QComboBox*>(QStringLiteral("cboRefFT"))->setCurrentText(QStringLiteral("R404A"));
    form.findChild<QComboBox*>(QStringLiteral("cboFluido"))->setCurrentIndex(18);
    QCOMPARE(valori(&form), (QStringList{"0", "95", "35", "50", "45", "300", "100", "CK", "4", "R404A"}));
    QVERIFY(form.findChild<QLineEdit*>(QStringLiteral("txtFSporc"))->text().isEmpty());

    // Neither an outlet nor a flow.
    form.findChild<QComboBox*>(QStringLiteral("cboFluido"))->setCurrentIndex(0);
    form.findChild<QLineEdit*>(QStringLiteral("txtUAFT"))->clear();
    form.findChild<QLineEdit*>(QStringLiteral("txtPAFT"))->clear();
    programma.ui->boxes.clear();
    form.Tasti_Click(0);
    QCOMPARE(consegna.consegne, 0);
    QCOMPARE(programma.ui->boxes.size(), 1);
    QVERIFY2(programma.ui->boxes.first().text.contains(QStringLiteral("outlet temperature or the water flow")),
             qPrintable(programma.ui->boxes.first().text));

    // A letter in the absorbed power: the box is named, nothing is rated.
    scrivi(&form, "txtUAFT", QStringLiteral("55"));
    scrivi(&form, "txtPaCompr", QStringLiteral("2O"));
    programma.ui->boxes.clear();
    form.Tasti_Click(0);
    QCOMPARE(consegna.consegne, 0);
    QCOMPARE(programma.ui->boxes.size(), 1);
    QVERIFY2(programma.ui->boxes.first().text.contains(QStringLiteral("Absorbed power")),
             qPrintable(programma.ui->boxes.first().text));

    // The compressor boxes take five characters, as a user types them: a capacity with its
    // decimal whole, a sixth digit not.
    for (const char* casella : {"txtPfCompr", "txtPaCompr"}) {
        auto* e = form.findChild<QLineEdit*>(QLatin1String(casella));
        scrivi(&form, casella, QStringLiteral("125.5"));
        QCOMPARE(e->text().size(), 5);
        double v = 0;
        QVERIFY(shell::leggiNumero(e->text(), &v));
        QCOMPARE(v, 125.5);
        scrivi(&form, casella, QStringLiteral("123456"));
        QCOMPARE(e->text(), QStringLiteral("12345"));
    }

    // The request of the road test: one model, its gas density known.
    form.findChild<QComboBox*>(QStringLiteral("cboRefFT"))->setCurrentText(QStringLiteral("R134a"));
    scrivi(&form, "txtIAFT", QStringLiteral("40"));
    scrivi(&form, "txtPfCompr", QStringLiteral("60"));
    scrivi(&form, "txtPaCompr", QStringLiteral("20"));
    scrivi(&form, "txtFSporc", QStringLiteral("0.000050"));
    programma.ui->boxes.clear();
    form.Tasti_Click(0);
    QVERIFY2(programma.ui->boxes.isEmpty(), qPrintable(programma.ui->boxes.value(0).text));
    QCOMPARE(consegna.consegne, 1);
    QVERIFY(!consegna.righe.empty());
    QVERIFY(consegna.righe.front().first().endsWith(QLatin1String("4P H")));
    QVERIFY(form.densitaGas() > 10);
    programma.chiudi();
}

void TestPercorsoDesurriscaldatori::desurriscaldatoreDalSottomenuAlPdfEDiNuovoAperto() {
    testsupport::ProgrammaCondensatori programma;
    QVERIFY(programma.avviato());
    platform::AppContext& ctx = programma.ctx;
    testsupport::DocumentiAperti& documenti = programma.documenti;

    // The typed inputs: R134a, the second pass option (which keeps the inlet 40 °C and condensing
    // 50 °C), a water outlet, discharge temperature, fouling and compressor of the user's own (four
    // passes with the default 5 K rise would run the water above the velocity window).
    QStringList digitati, righe;
    bool pulsanteVisibile = false;
    QString titolo, gasIngresso, gasUscita, misuraAttesa;
    auto compila = [&](QWidget* w) {
        w->findChild<QComboBox*>(QStringLiteral("cboRefFT"))->setCurrentText(QStringLiteral("R134a"));
        w->findChild<QComboBox*>(QStringLiteral("cmbPassi"))->setCurrentIndex(1);
        scrivi(w, "txtTSurr", QStringLiteral("95"));
        scrivi(w, "txtFSporc", QStringLiteral("0.000050"));
        scrivi(w, "txtUAFT", QStringLiteral("55"));
        scrivi(w, "txtPfCompr", QStringLiteral("60"));
        scrivi(w, "txtPaCompr", QStringLiteral("20"));
        digitati = valori(w);
        testsupport::clickDopo(w->findChild<QToolButton*>(QStringLiteral("Tasti_0")));
    };
    auto guardaRisultati = [&](QWidget* w) {
        auto* d = static_cast<shelltube::condensatori::DatiCFT*>(w);
        titolo = d->windowTitle();
        for (int r = 0; r < d->grModelli().rows(); ++r) righe << d->grModelli().item(r, 0)->text();
        gasIngresso = d->cella(20)->text();
        gasUscita = d->cella(24)->text();
        ctx.objSel->CurIndex = 0;
        // The gas connections of the row's flow at the density of the run's record.
        QVERIFY(d->ingressi().desurriscaldatore);
        misuraAttesa = shelltube::condensatori::getDiametroAttacchiDES(double(ctx.objSel->iMf()), d->ingressi().densitaGas);
    };
    auto offerta = testsupport::passoOffertaPdf({QStringLiteral("Caseificio Val Fontana S.r.l.")});

    testsupport::Pilota p;
    p.passi[QStringLiteral("frmFasciTubieri")] = [&](QWidget* w, int n) {
        auto* b = w->findChild<QPushButton*>(QStringLiteral("cmdRecuperatori"));
        if (n > 1 || !b) return testsupport::chiudiDopo(w);
        pulsanteVisibile = b->isVisible();
        testsupport::clickDopo(b);
    };
    p.passi[QStringLiteral("frmDesurriscaldatori")] = [&](QWidget* w, int n) {
        if (n > 1) return testsupport::chiudiDopo(w);
        compila(w);
    };
    p.passi[QStringLiteral("DatiCFT")] = testsupport::passoRisultati(documenti, guardaRisultati);
    p.passi[QStringLiteral("frmAccessori")] = testsupport::passoAccessori(1);
    p.passi[QStringLiteral("Offerta")] = offerta;
    auto* zv1 = programma.finestra.get();
    p.esegui([&] { testsupport::apriTessera(zv1, 0); });
    QCOMPARE(p.visite, (QStringList{"frmFasciTubieri:1", "frmDesurriscaldatori:1", "DatiCFT:1", "frmAccessori:1",
                                    "DatiCFT:2", "Offerta:1", "DatiCFT:3", "frmDesurriscaldatori:2",
                                    "frmFasciTubieri:2"}));
    QVERIFY(!pulsanteVisibile);  // hidden as designed; pressed here as the route the form has in the code
    QCOMPARE(digitati, (QStringList{"5e-05", "95", "40", "50", "55", "60", "20", "CK", "4", "R134a"}));
    QVERIFY(!righe.isEmpty());
    for (const QString& r : righe) QVERIFY2(r.startsWith(QLatin1String("CK ")) && r.endsWith(QLatin1String("4P H")), qPrintable(r));
    QCOMPARE(titolo, QStringLiteral("SHELL-AND-TUBE DESUPERHEATERS"));
    QVERIFY2(misuraAttesa != QLatin1String("-"), qPrintable(misuraAttesa));
    QCOMPARE(gasIngresso, misuraAttesa);
    QCOMPARE(gasUscita, misuraAttesa);

    // The offer: kind, report, the desuperheater's inputs and its computed gas connections.
    {
        dao::Database db = ctx.openArchive(QStringLiteral("Offerte2000.mdb"));
        auto o = db.openQuery(QStringLiteral("SELECT * FROM Offerte"));
        QCOMPARE(o->recordCount(), 1);
        QCOMPARE(o->value(QStringLiteral("Selezione")).toString(), QStringLiteral("DFT"));
        QCOMPARE(o->value(QStringLiteral("CodDescr")).toString(), QStringLiteral("DFT"));
        QCOMPARE(o->value(QStringLiteral("Report")).toString(), QStringLiteral("7_FTcnd.rpt"));
        QVERIFY(o->value(QStringLiteral("PrzMak")).toFloat() > 0);
        // The offer row's prices rewritten: the list total less the program's 5 % discount.
        QCOMPARE(o->value(QStringLiteral("PrzMak")).toFloat(),
                 offers::prezzoNetto(ctx, o->value(QStringLiteral("TotaleListino")).toFloat(), 5));
        auto pos = db.openQuery(QStringLiteral("SELECT * FROM posCondensatoriFT WHERE Offerta = 1"));
        QCOMPARE(pos->recordCount(), 1);
        QCOMPARE(pos->value(QStringLiteral("Condensatore")).toString(), righe.first());
        QCOMPARE(pos->value(QStringLiteral("QtAss")).toFloat(), 20.0f);
        QCOMPARE(pos->value(QStringLiteral("QtRic")).toFloat(), 60.0f);
        QCOMPARE(pos->value(QStringLiteral("Refrigerante")).toString(), QStringLiteral("R134a"));
        QCOMPARE(pos->value(QStringLiteral("d3")).toInt(), misuraAttesa.toInt());
        QCOMPARE(pos->value(QStringLiteral("d4")).toInt(), misuraAttesa.toInt());
        QVERIFY(pos->value(QStringLiteral("Qt")).toFloat() > 0);
    }
    QCOMPARE(documenti.aperti.size(), 1);
    {
        const QString t = programma.testoScheda();
        QVERIFY2(t.contains(QStringLiteral("SHELL-AND-TUBE DESUPERHEATER")), qPrintable(t));
        QVERIFY2(t.contains(QStringLiteral("Compressor absorbed power")), qPrintable(t));
        QVERIFY2(t.contains(QStringLiteral("Gas outlet")), qPrintable(t));
        QVERIFY2(!t.contains(QStringLiteral("Liquid outlet")), qPrintable(t));
    }

    // The offer list re-opens it with every input as stored; the form calculates and prints a
    // new offer from there.
    QStringList riaperti;
    documenti.aperti.clear();
    testsupport::Pilota q;
    q.passi[QStringLiteral("ListaOff")] = [&](QWidget* w, int n) {
        if (n == 1) testsupport::clickDopo(w->findChild<QToolButton*>(QStringLiteral("Apri")));
    };
    q.passi[QStringLiteral("frmDesurriscaldatori")] = [&](QWidget* w, int n) {
        if (n > 1) return testsupport::chiudiDopo(w);
        riaperti = valori(w);
        testsupport::clickDopo(w->findChild<QToolButton*>(QStringLiteral("Tasti_0")));
    };
    q.passi[QStringLiteral("DatiCFT")] = testsupport::passoRisultati(documenti);
    q.passi[QStringLiteral("frmAccessori")] = testsupport::passoAccessori(0);
    q.passi[QStringLiteral("Offerta")] = offerta;
    q.esegui([&] {
        testsupport::clickDopo(zv1->findChild<QPushButton*>(QStringLiteral("cmdOfferte")));
        QTRY_VERIFY_WITH_TIMEOUT(q.visite.contains(QStringLiteral("frmDesurriscaldatori:2")), testsupport::kScadenzaMs);
    });
    QCOMPARE(riaperti, digitati);
    QCOMPARE(documenti.aperti.size(), 1);

    // The new offer re-opens through the same routine with the same inputs.
    QStringList secondo;
    testsupport::Pilota r;
    r.passi[QStringLiteral("frmDesurriscaldatori")] = [&](QWidget* w, int) {
        secondo = valori(w);
        testsupport::chiudiDopo(w);
    };
    r.esegui([&] {
        QVERIFY(ctx.aperture->riapri(QString::fromLatin1(offers::riaperture::apriDFT), ctx, {2, true, nullptr}));
    });
    QCOMPARE(secondo, digitati);

    programma.chiudi();
    QCOMPARE(programma.ui->busyDepth, 0);
}

QTEST_MAIN(TestPercorsoDesurriscaldatori)
#include "test_percorso_desurriscaldatori.moc"
