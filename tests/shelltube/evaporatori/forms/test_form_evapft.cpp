// The evaporator input form: its coded checks (blocking, warnings the user may pass or refuse,
// the glycol suggestion), the boxes that exclude each other, the refrigerant's superheat, the
// run that finds nothing, the run's record handed to the result window, and the window's access
// gesture.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "Cattura.h"
#include "Pilota.h"
#include "ProgrammaAvviato.h"
#include "properties/Interpolazioni.h"
#include "offers/lista/ListaOfferte.h"
#include "offers/lista/forms/Riaperture.h"
#include "shell/Messaggi.h"
#include "shell/clsSel.h"
#include "shell/forms/RegistroAperture.h"
#include "shelltube/evaporatori/forms/DatiFT.h"
#include "shell/forms/ZV1.h"
#include "shelltube/evaporatori/forms/RegistrazioneEvaporatoriFT.h"
#include "shelltube/evaporatori/forms/frmEvaporatoriFTin.h"

using namespace shelltube::evaporatori;

class TestFormEvapFT : public QObject {
    Q_OBJECT

    struct Form {
        testsupport::ProgrammaAvviato run;
        ArchivioEvapFT archivio{run.ctx()};
        std::unique_ptr<frmEvaporatoriFTin> f;
        Form() {
            properties::Interpolazioni::apriFluidi(run.ctx());
            f = std::make_unique<frmEvaporatoriFTin>(run.ctx(), archivio);
        }
        ~Form() {
            f.reset();
            properties::Interpolazioni::chiudiFluidi(run.ctx());
        }
        QComboBox* combo(const char* n) { return f->findChild<QComboBox*>(QString::fromLatin1(n)); }
        QLineEdit* box(const char* n) { return f->findChild<QLineEdit*>(QString::fromLatin1(n)); }
        void serie(const QString& s) {
            combo("cmbSerie")->setCurrentIndex(combo("cmbSerie")->findText(s));
            f->cmbSerie_Click();
        }
        void refrigerante(const QString& r) {
            combo("cboRefFT")->setCurrentIndex(combo("cboRefFT")->findText(r));
            f->cboRefFT_Click();
        }
    };

private slots:
    void controlli_data();
    void controlli();
    void caselleCheSiEscludono();
    void nessunModello();
    void saltoFuoriCampoAccettato();
    void saltoDellaPortataFuoriCampo_data();
    void saltoDellaPortataFuoriCampo();
    void casellaSenzaNumero();
    void laCorsaTieneLaPotenzaRichiesta();
    void laFinestraPrendeIlRecordDellaCorsa();
    void gestoDiAccesso();
    void riaperturaDueCircuiti();
    void sfondoDellaFinestraPrincipale();
};

void TestFormEvapFT::controlli_data() {
    QTest::addColumn<QString>("caselle");   // box=text;...
    QTest::addColumn<QString>("serie");
    QTest::addColumn<QString>("refr");
    QTest::addColumn<int>("risposta");      // answer to a warning box
    QTest::addColumn<bool>("esito");
    QTest::addColumn<int>("icona");         // 0: no box
    QTest::addColumn<QString>("testo");     // part of the box's text

    QTest::newRow("defaults") << "" << "EC1" << "R22" << 0 << true << 0 << "";
    QTest::newRow("superheat the water cannot give") << "txtSurr=6;txtTEFT=6" << "EC1" << "R22" << 0 << false
                                                     << int(platform::vbCritical) << "Surriscaldamento";
    QTest::newRow("evaporating out of range") << "txtTEFT=20" << "EC1" << "R22" << 0 << false
                                              << int(platform::vbCritical) << "evaporazione";
    QTest::newRow("outlet blank: 0 inside its range") << "txtUAFT=" << "EC1" << "R22" << 0 << true << 0 << "";
    QTest::newRow("F series with R22, accepted") << "" << "EF1" << "R22" << int(platform::vbOK) << true
                                                 << int(platform::vbExclamation) << "R134a";
    QTest::newRow("F series with R22, refused") << "" << "EF1" << "R22" << int(platform::vbCancel) << false
                                                << int(platform::vbExclamation) << "R134a";
    QTest::newRow("R134a on a C series") << "" << "EC1" << "R134a" << int(platform::vbOK) << true
                                         << int(platform::vbExclamation) << "serie F";
    QTest::newRow("water below 0 suggests a glycol") << "txtIAFT=3;txtUAFT=-2;txtTEFT=-6" << "EC1" << "R22" << 0
                                                     << false << int(platform::vbCritical) << "Glicole";
}

void TestFormEvapFT::controlli() {
    QFETCH(QString, caselle);
    QFETCH(QString, serie);
    QFETCH(QString, refr);
    QFETCH(int, risposta);
    QFETCH(bool, esito);
    QFETCH(int, icona);
    QFETCH(QString, testo);
    Form f;
    f.serie(serie);
    f.refrigerante(refr);
    for (const QString& c : caselle.split(';', Qt::SkipEmptyParts)) {
        const QStringList kv = c.split('=');
        f.f->findChild<QLineEdit*>(kv[0])->setText(kv.value(1));
    }
    if (risposta) f.run.ui().answers << risposta;
    QCOMPARE(f.f->controlliFT(), esito);
    if (icona == 0) {
        QVERIFY(f.run.ui().boxes.isEmpty());
        return;
    }
    QCOMPARE(f.run.ui().boxes.size(), 1);
    QCOMPARE(f.run.ui().boxes[0].style & 0x70, icona);
    QVERIFY2(f.run.ui().boxes[0].text.contains(testo, Qt::CaseInsensitive), qPrintable(f.run.ui().boxes[0].text));
}

void TestFormEvapFT::caselleCheSiEscludono() {
    Form f;
    // Choosing R407C sets its superheat, any other refrigerant 4 K.
    f.refrigerante(QStringLiteral("R407C"));
    QCOMPARE(f.box("txtSurr")->text(), QStringLiteral("8"));
    f.refrigerante(QStringLiteral("R410A"));
    QCOMPARE(f.box("txtSurr")->text(), QStringLiteral("4"));
    // A flow typed clears the outlet and the reverse; emptying the capacity clears the flow.
    QTest::keyClicks(f.box("txtPAFT"), QStringLiteral("20"));
    QVERIFY(f.box("txtUAFT")->text().isEmpty());
    QTest::keyClicks(f.box("txtUAFT"), QStringLiteral("7"));
    QVERIFY(f.box("txtPAFT")->text().isEmpty());
    f.box("txtPRFT")->setText(QStringLiteral("100"));
    f.box("txtPAFT")->setText(QStringLiteral("17.2"));
    f.box("txtPRFT")->clear();
    QVERIFY(f.box("txtPAFT")->text().isEmpty());
    // The sea-water entry of the fluid list is not offered.
    const int fluidi = f.combo("cboFluido")->count();
    f.f->show();
    QCOMPARE(f.combo("cboFluido")->count(), fluidi == 19 ? 18 : fluidi);
    f.f->hide();
}

void TestFormEvapFT::nessunModello() {
    // 500 kW asked of the one-circuit series: nothing in the window, the form says so and shows
    // no result window.
    Form f;
    f.box("txtPRFT")->setText(QStringLiteral("500"));
    f.f->Tasti_Click(0);
    QCOMPARE(f.run.ctx().objSel->nSel, 0);
    QVERIFY(!f.f->findChild<DatiFT*>());
    QVERIFY(!f.run.ui().boxes.isEmpty());
    QVERIFY(f.run.ui().boxes.last().text.contains(QStringLiteral("evaporatore"), Qt::CaseInsensitive));
    QVERIFY(f.run.ui().beeps > 0);
}

void TestFormEvapFT::saltoFuoriCampoAccettato() {
    // Water 20 -> 6 degC: the 14 K difference is only warned about; after OK the run lists
    // evaporators instead of saying there is none.
    Form f;
    f.f->setConsegna(nullptr);
    f.box("txtIAFT")->setText(QStringLiteral("20"));
    f.box("txtUAFT")->setText(QStringLiteral("6"));
    f.run.ui().answers << int(platform::vbOK);
    f.f->Tasti_Click(0);
    QCOMPARE(f.run.ui().boxes.size(), 1);
    QVERIFY2(f.run.ui().boxes[0].text.contains(QStringLiteral("Salto termico")), qPrintable(f.run.ui().boxes[0].text));
    QVERIFY(f.run.ctx().objSel->nSel > 0);
}

void TestFormEvapFT::saltoDellaPortataFuoriCampo_data() {
    QTest::addColumn<QString>("ingresso");  // water inlet typed, degC
    QTest::addColumn<int>("righe");         // 0: "no evaporator"
    QTest::newRow("41 degC: 22-29 K") << "41" << 0;
    QTest::newRow("79 degC: 60-66 K") << "79" << 0;
    QTest::newRow("14 degC: 4-6 K") << "14" << 17;
}

void TestFormEvapFT::saltoDellaPortataFuoriCampo() {
    // A user's duty with the flow typed and the outlet left blank (EC2, R22, evaporating at
    // 5 degC, 100 m3/h): the form has no typed difference to warn about, and the rating keeps
    // none outside 2-12 K, so a hot inlet ends in the "no evaporator" box and no result window.
    QFETCH(QString, ingresso);
    QFETCH(int, righe);
    Form f;
    const auto scegli = [&](const char* lista, const QString& voce) {
        QComboBox* c = f.combo(lista);
        const int n = c->findText(voce);
        QVERIFY2(n >= 0, qPrintable(voce));
        c->setCurrentIndex(n);
        emit c->activated(n);
    };
    scegli("cboRefFT", QStringLiteral("R22"));
    scegli("cboCircuiti", QStringLiteral("2"));
    scegli("cmbSerie", QStringLiteral("EC2"));
    QVERIFY(testsupport::scrivi(f.f.get(), "txtTEFT", QStringLiteral("5")));
    QVERIFY(testsupport::scrivi(f.f.get(), "txtIAFT", ingresso));
    QVERIFY(testsupport::scrivi(f.f.get(), "txtPAFT", QStringLiteral("100")));
    QVERIFY(f.box("txtUAFT")->text().isEmpty());
    if (righe > 0) f.f->setConsegna(nullptr);  // the rows are counted, the window not shown
    QTest::mouseClick(f.f->findChild<QPushButton*>(QStringLiteral("Tasti_0")), Qt::LeftButton);
    QCOMPARE(f.run.ctx().objSel->nSel, righe);
    if (righe > 0) {
        QVERIFY(f.run.ui().boxes.isEmpty());
        return;
    }
    int stile = 1;
    QCOMPARE(f.run.ui().boxes.size(), 1);
    QCOMPARE(f.run.ui().boxes[0].text, shell::getMessaggio(f.run.ctx(), stile, QStringLiteral("FTNoScelta")));
    QVERIFY(!f.f->findChild<DatiFT*>());
}

void TestFormEvapFT::casellaSenzaNumero() {
    // Letters in a box: the box is named, nothing is rated.
    Form f;
    f.box("txtTC")->setText(QStringLiteral("4o"));
    f.f->Tasti_Click(0);
    QCOMPARE(f.run.ctx().objSel->nSel, 0);
    QCOMPARE(f.run.ui().boxes.size(), 1);
    QVERIFY2(f.run.ui().boxes[0].text.contains(QStringLiteral("condensazione"), Qt::CaseInsensitive),
             qPrintable(f.run.ui().boxes[0].text));
}

void TestFormEvapFT::laCorsaTieneLaPotenzaRichiesta() {
    // The offer position stores a required capacity only when the run was given one; the result
    // window asks the run, whatever the box holds by the time it prints.
    Form f;
    const std::pair<QString, bool> casi[] = {{QString(), false}, {QStringLiteral("  "), false}, {QStringLiteral("30"), true}};
    for (const auto& [testo, data] : casi) {
        f.box("txtPRFT")->setText(testo);
        f.f->calcoloFasciTubieri();
        QCOMPARE(f.f->datiCorsa().conRichiesta, data);
    }
    f.box("txtPRFT")->clear();
    QVERIFY(f.f->datiCorsa().conRichiesta);
}

void TestFormEvapFT::laFinestraPrendeIlRecordDellaCorsa() {
    // The result window shows and prints from the record its run hands over: an outlet typed
    // without a capacity shows flows (grid column 3 "Mw"), the pitch list's words, the archive
    // the run rated from, which fills the model panel; the boxes changed after the run change
    // nothing.
    Form f;
    f.run.ctx().aperture = std::make_shared<shell::RegistroAperture>();
    registraEvaporatoriFT(*f.run.ctx().aperture);
    IngressiEvapFT preso;
    QString peso, titolo3;
    testsupport::allaFinestra(
        QStringLiteral("DatiFT"),
        [&](QWidget* w) {
            auto* d = static_cast<DatiFT*>(w);
            f.box("txtPRFT")->setText(QStringLiteral("60"));  // the form as it may be left: not the run's
            preso = d->ingressi();
            peso = d->findChild<QLabel*>(QStringLiteral("txtFT_23"))->text();
            titolo3 = d->findChild<QLabel*>(QStringLiteral("Titolo_3"))->text();
            testsupport::chiudiDopo(w);
        },
        [&] { f.f->Tasti_Click(0); });
    QCOMPARE(preso.archivio, &f.archivio);
    QVERIFY(!preso.caselle.conRichiesta);
    QVERIFY(preso.caselle.uscitaData);
    QVERIFY(!preso.colonnaTw2);
    QVERIFY2(titolo3.startsWith(QLatin1String("Mw")), qPrintable(titolo3));
    QStringList voci;
    for (int i = 0; i < f.combo("cboSetti")->count(); ++i) voci << f.combo("cboSetti")->itemText(i);
    QCOMPARE(voci.size(), 4);
    QCOMPARE(preso.vociSetti, voci);
    QVERIFY2(peso != QLatin1String("-") && QLocale().toFloat(peso) > 0, qPrintable(peso));
}

void TestFormEvapFT::gestoDiAccesso() {
    Form f;
    QVERIFY(f.f->calcoloFasciTubieri());
    DatiFT d(f.run.ctx(), f.f.get());
    d.initDati(0);
    auto* area = d.findChild<QLabel*>(QStringLiteral("lblDatiVel"));
    QVERIFY(area);
    struct Caso {
        Qt::MouseButton tasto;
        Qt::KeyboardModifiers mod;
        bool apre;
    };
    const Caso casi[] = {{Qt::LeftButton, Qt::ControlModifier | Qt::AltModifier, true},
                         {Qt::RightButton, Qt::ControlModifier | Qt::AltModifier, false},
                         {Qt::LeftButton, Qt::ControlModifier, false},
                         {Qt::LeftButton, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier, false}};
    for (const Caso& c : casi) {
        testsupport::Pilota p;  // the password window, when it opens, is closed
        p.esegui([&] {
            QTest::mouseClick(area, c.tasto, c.mod);
            QTest::qWait(120);
        });
        QCOMPARE(p.visite.contains(QStringLiteral("PasswordDatiVel:1")), c.apre);
    }
}

void TestFormEvapFT::riaperturaDueCircuiti() {
    // A stored two-circuit position of a flow-given run (the computed outlet stored under twout):
    // the re-opened form shows every box as stored, the series of the stored circuit count included.
    testsupport::ProgrammaAvviato run(true);
    platform::AppContext& ctx = run.ctx();
    ctx.aperture = std::make_shared<shell::RegistroAperture>();
    registraEvaporatoriFT(*ctx.aperture);
    ctx.dbOfferte.execute(QStringLiteral(
        "INSERT INTO posEvaporatoriFT (Offerta, Refrigerante, TE, DTSurr, TC, DTSott, NCirc, twin, twout, qw, "
        "FSporc, QtRic, Margine, Serie, Evaporatore, Modello) VALUES (41, 'R407C', 3, 7, 45, 4, '2', 13, 8.2, 38.5, "
        "0.000086, 220, 20, 'EC2', 'EC2 240 ', '240')"));
    QMap<QString, QString> c;
    QWidget lista;
    bool riaperta = false;
    testsupport::allaFinestra(
        QStringLiteral("frmEvaporatoriFTin"),
        [&](QWidget* m) {
            c = testsupport::testiCaselle(m);
            testsupport::chiudiDopo(m);
        },
        [&] { riaperta = offers::riapriOfferta(ctx, QString::fromLatin1(offers::riaperture::apriFT), 41, true, &lista); });
    QVERIFY(riaperta);
    const QLocale loc;
    QCOMPARE(c["cboCircuiti"], QStringLiteral("2"));
    QCOMPARE(c["cmbSerie"], QStringLiteral("EC2"));
    QCOMPARE(c["cboRefFT"], QStringLiteral("R407C"));
    QCOMPARE(c["cboMargineFT"], QStringLiteral("20"));
    QCOMPARE(loc.toFloat(c["txtTEFT"]), 3.0f);
    QCOMPARE(loc.toFloat(c["txtSurr"]), 7.0f);
    QCOMPARE(loc.toFloat(c["txtTC"]), 45.0f);
    QCOMPARE(loc.toFloat(c["txtSottoRFR"]), 4.0f);
    QCOMPARE(loc.toFloat(c["txtIAFT"]), 13.0f);
    QCOMPARE(loc.toFloat(c["txtUAFT"]), 8.2f);
    QCOMPARE(loc.toFloat(c["txtPAFT"]), 38.5f);
    QCOMPARE(loc.toDouble(c["txtFSporc"]), 0.000086);
    QCOMPARE(loc.toFloat(c["txtPRFT"]), 220.0f);
}

// The form is painted in the colour of the main window's swatch, like the other family forms; its
// controls take that colour with it. Every opening paints with the same palette: the style keeps
// what it draws for each palette, so a palette of its own per opening would add to the run's
// memory at every opening.
void TestFormEvapFT::sfondoDellaFinestraPrincipale() {
    qint64 primo = 0;
    for (int apertura = 0; apertura < 2; ++apertura) {
        Form form;
        QVERIFY(form.f->autoFillBackground());
        QCOMPARE(form.f->palette().color(QPalette::Window), shell::coloreBase());
        QCOMPARE(form.combo("cboRefFT")->palette().color(QPalette::Window), shell::coloreBase());
        if (apertura == 0) primo = form.combo("cboRefFT")->palette().cacheKey();
        QCOMPARE(form.combo("cboRefFT")->palette().cacheKey(), primo);
    }
    QVERIFY(shell::coloreBase() != QApplication::palette().color(QPalette::Window));
}

QTEST_MAIN(TestFormEvapFT)
#include "test_form_evapft.moc"
