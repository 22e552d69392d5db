// The dry-cooler windows on a started run, offscreen: the family's entry through the registry,
// the form's rules (paired boxes, type boxes), its refusals (a box without a number or with one
// its quantity cannot take, nothing to size for, no model found), typed numbers with either
// decimal separator, and the road calculate on the defaults -> result window with data
// and drawing -> accessories -> recalculation -> exit.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

#include "Cattura.h"
#include "Pilota.h"
#include "ProgrammaAvviato.h"
#include "drycooler/StatoRunDC.h"
#include "drycooler/forms/DatiDC.h"
#include "drycooler/forms/INDryCooler.h"
#include "drycooler/forms/RegistrazioneDryCooler.h"
#include "drycooler/forms/RicDC.h"
#include "famiglia/forms/DisegnoModello.h"
#include "shell/Formato.h"
#include "shell/Messaggi.h"
#include "shell/NumeriDigitati.h"
#include "shell/clsSel.h"
#include "shell/forms/Griglia.h"
#include "shell/forms/RegistroAperture.h"
#include "ui_INDryCooler.h"
#include "ui_PannelloDC.h"
#include "ui_RicDC.h"

using namespace drycooler;
using testsupport::clickDopo;

class TestFinestreDC : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_programma = std::make_unique<testsupport::ProgrammaAvviato>(true, 0, apriAppDc);
        m_ctx = &m_programma->ctx();
        m_ctx->aperture = std::make_shared<shell::RegistroAperture>();
        registraDryCooler(*m_ctx->aperture);
    }
    void cleanup() { m_programma.reset(); }

    void entryAndRules();
    void refusals();
    void typedNumbers();
    void emptyBoxes();
    void roadOnDefaults();
    void recalculation();
    void windowFromTheRunsRecordAlone();

private:
    // Opens the family's entry and drives its windows with `p`; the input form's step is
    // `modulo`, run on the form's first visit; the form is closed when it is shown again.
    void guida(testsupport::Pilota& p, const std::function<void(INDryCooler*)>& modulo) {
        bool visto = false;
        p.passi[QStringLiteral("INDryCooler")] = [&](QWidget* w, int n) {
            auto* f = qobject_cast<INDryCooler*>(w);
            if (n > 1) return clickDopo(f->form()->Tasti_1);
            visto = true;
            modulo(f);
        };
        p.esegui([&] {
            QVERIFY(m_ctx->aperture->apri(QString::fromLatin1(shell::aperture::INDryCooler), *m_ctx, nullptr));
        });
        QVERIFY(visto);
    }
    // The form's step that only looks: the form is closed whatever the checks find.
    void conForm(const std::function<void(INDryCooler*)>& azione) {
        testsupport::Pilota p;
        guida(p, [&](INDryCooler* f) {
            clickDopo(f->form()->Tasti_1);
            azione(f);
        });
    }
    QString testoMessaggio(int n) { return shell::messaggioNumerato(*m_ctx, n).testo; }
    // The shared refusal of a typed box, named by its caption.
    QString rifiuto(shell::EsitoCasella esito, const QLabel* didascalia, shell::Grandezza g) {
        return shell::messaggioCasella(*m_ctx, esito, didascalia->text(), g);
    }
    // Clicks the calculate button; true when a result window was shown (it is closed again).
    static bool calcolaChiudendo(Ui::INDryCooler* u) {
        bool mostrata = false;
        QTimer guardia;
        QObject::connect(&guardia, &QTimer::timeout, [&] {
            QWidget* w = QApplication::activeModalWidget();
            if (w && w->objectName() == QStringLiteral("DatiDC")) {
                mostrata = true;
                w->close();
            }
        });
        guardia.start(10);
        u->Tasti_0->click();
        return mostrata;
    }

    std::unique_ptr<testsupport::ProgrammaAvviato> m_programma;
    std::unique_ptr<shell::LocaleRegionaleDiProva> m_locale =
        std::make_unique<shell::LocaleRegionaleDiProva>(QLocale(QLocale::Italian, QLocale::Italy));
    platform::AppContext* m_ctx = nullptr;
};

void TestFinestreDC::entryAndRules() {
    conForm([&](INDryCooler* f) {
        Ui::INDryCooler* u = f->form();
        // the load step: translated, fluid 7 of 18 (sea water removed), margin " 5", a capacity
        QCOMPARE(f->windowTitle(), QStringLiteral("DRY COOLERS"));
        QCOMPARE(u->lblQRich->text(), QStringLiteral("Potenza richiesta [kW]"));
        QCOMPARE(u->LFluidoDc->count(), 18);
        QCOMPARE(u->LFluidoDc->currentIndex(), 7);
        QCOMPARE(u->CMargineDC->currentText(), QStringLiteral(" 5"));
        QCOMPARE(u->QRichDc->text(), QStringLiteral("100"));
        QVERIFY(u->QwDc->text().isEmpty());
        QVERIFY(u->RivDC->isHidden());

        // capacity and flow exclude each other as the user types
        testsupport::scrivi(f, "QRichDc", QStringLiteral("120"));
        QTest::keyClicks(u->QwDc, QStringLiteral("15"));
        QVERIFY(u->QRichDc->text().isEmpty());
        QCOMPARE(u->QwDc->text(), QStringLiteral("15"));
        QTest::keyClicks(u->QRichDc, QStringLiteral("8"));
        QVERIFY(u->QwDc->text().isEmpty());

        // type boxes: "Monofase" excludes the others, one box always stays ticked, the picture
        // follows the boxes
        QVERIFY(!u->Picture4->isHidden());
        u->chkTipo_2->click();
        QVERIFY(!u->chkTipo_0->isChecked() && !u->chkTipo_1->isChecked() && u->chkTipo_2->isChecked());
        QVERIFY(!u->Picture1->isHidden() && u->Picture4->isHidden());
        u->chkTipo_2->click();
        QVERIFY(u->chkTipo_2->isChecked());
        u->chkTipo_1->click();
        QVERIFY(u->chkTipo_1->isChecked() && !u->chkTipo_2->isChecked());
        QVERIFY(!u->Picture3->isHidden());
    });
}

void TestFinestreDC::refusals() {
    auto& ui = m_programma->ui();
    conForm([&](INDryCooler* f) {
        Ui::INDryCooler* u = f->form();
        struct Caso {
            const char* nome;
            std::function<void()> imposta;
            QString atteso;
        };
        const QList<Caso> casi = {
            {"capacity 0, no flow",
             [&] {
                 u->QRichDc->setText(QStringLiteral("0"));
                 u->QwDc->clear();
             },
             testoMessaggio(12) + QStringLiteral("\r\n")},
            {"letters in the air temperature",
             [&] {
                 u->QRichDc->setText(QStringLiteral("100"));
                 u->Tadc->setText(QStringLiteral("trenta"));
             },
             rifiuto(shell::EsitoCasella::NonNumero, u->lblTa, shell::Grandezza::Temperatura)},
            {"empty altitude",
             [&] {
                 u->Tadc->setText(QStringLiteral("32"));
                 u->Altdc->clear();
             },
             testoMessaggio(31) + QStringLiteral(" ") + u->lblAlt->text()},
            {"huge capacity",
             [&] {
                 u->Altdc->setText(QStringLiteral("0"));
                 u->QRichDc->setText(QStringLiteral("1E+30"));
             },
             rifiuto(shell::EsitoCasella::FuoriLimiti, u->lblQRich, shell::Grandezza::Potenza)},
            {"inlet above maxTwin, distance beyond the table",
             [&] {
                 u->QRichDc->setText(QStringLiteral("100"));
                 u->TWidc->setText(QStringLiteral("70"));
                 u->DistDC->setText(QStringLiteral("150"));
             },
             testoMessaggio(14) + QStringLiteral("\r\n") + testoMessaggio(20) + QStringLiteral(" (65,0 °C)\r\n")},
            {"nothing meets a 20 dB(A) limit",
             [&] {
                 u->TWidc->setText(QStringLiteral("45"));
                 u->DistDC->setText(QStringLiteral("10"));
                 u->LsDc_1->setText(QStringLiteral("20"));
             },
             testoMessaggio(9)},
            {"water below its first point",
             [&] {
                 u->LsDc_1->setText(QStringLiteral("66"));
                 u->LFluidoDc->setCurrentIndex(0);
                 u->TWidc->setText(QStringLiteral("1"));
                 u->Twudc->setText(QStringLiteral("-3"));
                 u->Tadc->setText(QStringLiteral("-10"));
             },
             testoMessaggio(30)},
        };
        for (const Caso& k : casi) {
            k.imposta();
            ui.boxes.clear();
            // a result window that opens by mistake is closed again, and counted
            const bool mostrata = calcolaChiudendo(u);
            QVERIFY2(ui.boxes.size() == 1, k.nome);
            QVERIFY2(ui.boxes[0].text == k.atteso, qPrintable(QLatin1String(k.nome) + ": " + ui.boxes[0].text));
            QVERIFY2(m_ctx->objSel->nSel == 0, k.nome);
            QVERIFY2(!mostrata, k.nome);
        }
    });
}

void TestFinestreDC::emptyBoxes() {
    // Each box every rating needs, left empty, is named by its caption with the message for a box
    // without a value, never rated as 0; capacity and flow both empty is the message of their
    // pair. Nothing is rated.
    auto& ui = m_programma->ui();
    conForm([&](INDryCooler* f) {
        Ui::INDryCooler* u = f->form();
        const QList<std::pair<QLineEdit*, const char*>> valori = {
            {u->QRichDc, "100"}, {u->QwDc, ""},   {u->TWidc, "45"},  {u->Twudc, "40"}, {u->DTWDc, "80"},
            {u->Tadc, "32"},     {u->Altdc, "0"}, {u->LsDc_1, "66"}, {u->LsDc_0, "4"}, {u->DistDC, "10"}};
        const std::pair<QLineEdit*, QLabel*> necessarie[] = {
            {u->TWidc, u->lblTwi}, {u->Twudc, u->lblTwu}, {u->DTWDc, u->lblDp},   {u->Tadc, u->lblTa},
            {u->Altdc, u->lblAlt}, {u->LsDc_1, u->lblLs}, {u->LsDc_0, u->lblTol}, {u->DistDC, u->lblDist}};
        for (const auto& [casella, didascalia] : necessarie) {
            for (const auto& [c, testo] : valori) c->setText(QLatin1String(testo));
            casella->clear();
            ui.boxes.clear();
            const bool mostrata = calcolaChiudendo(u);
            const QString caso = casella->objectName();
            QVERIFY2(ui.boxes.size() == 1, qPrintable(caso));
            QVERIFY2(ui.boxes[0].text == testoMessaggio(31) + QStringLiteral(" ") + didascalia->text(),
                     qPrintable(caso + QStringLiteral(": ") + ui.boxes[0].text));
            QVERIFY2(m_ctx->objSel->nSel == 0 && !mostrata, qPrintable(caso));
        }
        for (const auto& [c, testo] : valori) c->setText(QLatin1String(testo));
        u->QRichDc->clear();
        ui.boxes.clear();
        const bool mostrata = calcolaChiudendo(u);
        QCOMPARE(ui.boxes.size(), 1);
        QVERIFY(m_ctx->objSel->nSel == 0 && !mostrata);
    });
}

void TestFinestreDC::typedNumbers() {
    // Each typed box refuses a text that is no number, one too large to be finite-sized and one
    // its quantity cannot physically take, naming the box by its caption; nothing is rated.
    // "2,5" and "2.5" are the same number under either regional notation.
    auto& ui = m_programma->ui();
    conForm([&](INDryCooler* f) {
        Ui::INDryCooler* u = f->form();
        auto predefiniti = [&] {
            const QList<std::pair<QLineEdit*, const char*>> valori = {
                {u->QRichDc, "100"}, {u->QwDc, ""},   {u->TWidc, "45"},  {u->Twudc, "40"}, {u->DTWDc, "80"},
                {u->Tadc, "32"},     {u->Altdc, "0"}, {u->LsDc_1, "66"}, {u->LsDc_0, "4"}, {u->DistDC, "10"}};
            for (const auto& [casella, testo] : valori) casella->setText(QLatin1String(testo));
        };
        using G = shell::Grandezza;
        using E = shell::EsitoCasella;
        const struct {
            QLineEdit* casella;
            QLabel* didascalia;
            G grandezza;
            const char* impossibile;
        } caselle[] = {
            {u->TWidc, u->lblTwi, G::Temperatura, "-300"}, {u->Twudc, u->lblTwu, G::Temperatura, "-274"},
            {u->DTWDc, u->lblDp, G::PerditaCarico, "-10"}, {u->Tadc, u->lblTa, G::Temperatura, "-300"},
            {u->QRichDc, u->lblQRich, G::Potenza, "-50"},  {u->QwDc, u->lblQw, G::Portata, "-5"},
            {u->Altdc, u->lblAlt, G::Altitudine, "-900"},  {u->LsDc_0, u->lblTol, G::LivelloSonoro, "-4"},
            {u->DistDC, u->lblDist, G::Distanza, "-10"},
        };
        for (const auto& c : caselle) {
            for (const auto& [testo, esito] : {std::pair{"abc", E::NonNumero}, std::pair{"1e308", E::FuoriLimiti},
                                               std::pair{c.impossibile, E::FuoriLimiti}}) {
                predefiniti();
                if (c.casella == u->QwDc) u->QRichDc->clear();  // the flow's turn
                c.casella->setText(QLatin1String(testo));
                ui.boxes.clear();
                const bool mostrata = calcolaChiudendo(u);
                const QString caso = c.casella->objectName() + QStringLiteral(" = ") + QLatin1String(testo);
                QVERIFY2(ui.boxes.size() == 1, qPrintable(caso));
                QVERIFY2(ui.boxes[0].text == rifiuto(esito, c.didascalia, c.grandezza),
                         qPrintable(caso + QStringLiteral(": ") + ui.boxes[0].text));
                QVERIFY2(ui.boxes[0].text.contains(c.didascalia->text()), qPrintable(caso));
                QVERIFY2(m_ctx->objSel->nSel == 0 && !mostrata, qPrintable(caso));
            }
        }

        // Either separator, under either regional notation: the run is asked the same.
        struct Ripristina {
            std::unique_ptr<shell::LocaleRegionaleDiProva>& locale;
            ~Ripristina() {
                locale.reset();
                locale = std::make_unique<shell::LocaleRegionaleDiProva>(QLocale(QLocale::Italian, QLocale::Italy));
            }
        } ripristina{m_locale};
        for (const QLocale& regionale : {QLocale(QLocale::Italian, QLocale::Italy), QLocale::c()}) {
            m_locale.reset();
            m_locale = std::make_unique<shell::LocaleRegionaleDiProva>(regionale);
            for (const QChar separatore : {QLatin1Char(','), QLatin1Char('.')}) {
                const QString caso = regionale.name() + QStringLiteral(" ") + separatore;
                predefiniti();
                u->QRichDc->setText(QStringLiteral("102") + separatore + QStringLiteral("5"));
                u->Altdc->setText(QStringLiteral("2") + separatore + QStringLiteral("5"));
                u->LsDc_0->setText(QStringLiteral("4") + separatore + QStringLiteral("5"));
                ui.boxes.clear();
                QVERIFY2(calcolaChiudendo(u), qPrintable(caso));
                QVERIFY2(ui.boxes.isEmpty(), qPrintable(caso + QStringLiteral(": ") + ui.boxes.value(0).text));
                QCOMPARE(f->richiesta().Q, 102500.0f);
                QCOMPARE(f->richiesta().altitudine, 2.5f);
                QCOMPARE(f->richiesta().LsMax, 70.5f);
            }
        }
    });
}

void TestFinestreDC::roadOnDefaults() {
    // Calculate on the form's defaults (vertical units), look at two rows, pick an accessory.
    auto& ui = m_programma->ui();
    QString modello, modelloRiga1, codiceRiga1, disegno, aria, accessorio, pr, twi, ta, ref, nomeFluido;
    int righe = 0, voci = 0;
    bool pixmap = false, riverberoGiusto = false;
    std::optional<IngressiSelezioneDC> record;  // what the window was handed
    IngressiSelezioneDC richiesta;               // what the form's run was asked
    testsupport::Pilota p;
    p.passi[QStringLiteral("DatiDC")] = [&](QWidget* w, int n) {
        auto* d = qobject_cast<DatiDC*>(w);
        Ui::PannelloDC* r = d->pannelloDC();
        record = d->ingressi();
        richiesta = qobject_cast<INDryCooler*>(d->parentWidget())->richiesta();
        if (n > 1) {
            // back from the accessories: the window closes once the model text has taken them
            const QString prima = r->lbModello->text();
            return testsupport::chiudiQuando(
                d,
                [&, r, prima] {
                    modello = r->lbModello->text();
                    return modello != prima;
                });
        }
        righe = d->grModelli().rows();
        disegno = d->codiceDisegno();
        aria = r->d_21->text();
        pixmap = d->OLE1().haDisegno();
        pr = r->Pr->text();
        twi = r->TwiDC->text();
        ta = r->Ta->text();
        ref = r->Ref->text();
        riverberoGiusto = r->Riv_0->isVisible() && !r->Riv_1->isVisible();
        // a second row shows its own data
        if (righe > 1) {
            d->grModelli().setRow(1);
            d->grModelli_Click();
            modelloRiga1 = r->lbModello->text();
            codiceRiga1 = d->cella(1, 0);
            d->grModelli().setRow(0);
            d->grModelli_Click();
        }
        clickDopo(d->pulsante("cmdAccessori"));
    };
    // accessories: the first one ticked and confirmed; the model text takes its suffix
    p.passi[QStringLiteral("frmAccessori")] = [&](QWidget* a, int n) {
        auto* lista = a->findChild<QListWidget*>(QStringLiteral("lstAccessori"));
        voci = lista ? lista->count() : 0;
        if (n == 1 && voci > 0) accessorio = lista->item(0)->text();
        testsupport::passoAccessori(1)(a, n);
    };
    guida(p, [&](INDryCooler* f) {
        f->form()->InstDc_1->setChecked(true);  // vertical air flow
        nomeFluido = f->form()->LFluidoDc->currentText();
        clickDopo(f->form()->Tasti_0);
    });
    QVERIFY2(ui.boxes.isEmpty(), ui.boxes.isEmpty() ? "" : qPrintable(ui.boxes[0].text));
    QVERIFY2(p.visite.contains(QStringLiteral("frmAccessori:1")), qPrintable(p.visite.join(' ')));
    QVERIFY(righe > 1);
    QCOMPARE(pr, shell::formatta(100.0, QStringLiteral("0.0")));
    QCOMPARE(twi, QStringLiteral("45,0"));
    QCOMPARE(ta, QStringLiteral("32"));
    QCOMPARE(ref, nomeFluido);
    QVERIFY(riverberoGiusto);
    QCOMPARE(modelloRiga1, codiceRiga1 + QStringLiteral(" V"));
    QVERIFY(voci >= 4);
    QVERIFY2(modello.contains(QStringLiteral(" V")) && modello.endsWith(QStringLiteral("/RV")), qPrintable(modello));
    QVERIFY2(disegno.endsWith(QStringLiteral("-V")), qPrintable(disegno));
    QVERIFY(pixmap);
    QVERIFY(!aria.isEmpty() && aria != QStringLiteral("0"));
    QVERIFY(!accessorio.isEmpty());
    // the inputs were kept in row 0 of AppDc
    dao::Recordset& appDc = *statoRunDC(*m_ctx).rsAppDc;
    appDc.seek(QStringLiteral("="), 0);
    QCOMPARE(appDc.value(QStringLiteral("PotDCI")).toDouble(), 100.0);
    QCOMPARE(appDc.value(QStringLiteral("FluidoDC")).toInt(), 7);
    // The window was handed the run's record, its flow completed by the run.
    QVERIFY(record);
    QCOMPARE(record->Q, 100000.0f);
    QVERIFY(record->Qw > 0);
    QCOMPARE(record->Qw, richiesta.Qw);
    QCOMPARE(record->nomeFluido, nomeFluido);
    QCOMPARE(record->fluido, qint16(7));
    QVERIFY(!record->orizzontale);
}

void TestFinestreDC::windowFromTheRunsRecordAlone() {
    // With no input form beneath it, the window shows a listed model from the run's record, handed
    // as a run hands it: the air flow of its model text and drawing, the fluid, the request.
    DatiDC dati(*m_ctx, nullptr);
    dati.initDB();
    IngressiSelezioneDC in;
    in.orizzontale = false;
    in.nomeFluido = QStringLiteral("Glicole 30 %");
    in.Q = 87500;
    in.Qw = 16.125f;
    // handed as a run hands it; a record of another family's type is not taken
    QVERIFY(!famiglia::IngressiCorsa::di(IngressiRicalcoloDC{}).consegnaA(dati));
    QVERIFY(!dati.ingressi());
    QVERIFY(famiglia::IngressiCorsa::di(in).consegnaA(dati));
    dati.riempi({{QStringLiteral("DGD.80-2R3"), QStringLiteral("90,1")}});
    dati.initDati(0);
    Ui::PannelloDC* r = dati.pannelloDC();
    QCOMPARE(r->lbModello->text(), QStringLiteral("DGD.80-2R3 V"));
    QVERIFY2(dati.codiceDisegno().endsWith(QStringLiteral("-V")), qPrintable(dati.codiceDisegno()));
    QCOMPARE(r->Ref->text(), in.nomeFluido);
    QCOMPARE(r->Pr->text(), QStringLiteral("87,5"));
    QCOMPARE(r->C_6->text(), QStringLiteral("16,13"));
    QCOMPARE(dati.potenzaRichiesta(), std::optional<double>(87.5));
    QCOMPARE(dati.modelloGriglia(), QStringLiteral("DGD.80-2R3 V"));
}

void TestFinestreDC::recalculation() {
    // The default 100 kW at 500 m; the recalculation of the first row starts from the selection's
    // altitude, re-rates live, says when it cannot rate, and switches the fan connection there
    // and back.
    struct Stato {
        QString mod, alt, pc, lp, lbModello;
        QString riga;  // the result window's chosen row: its model
        bool pcVisibile = false, fallito = false;
    };
    Stato inizio, piuCaldo, impossibile, conY, diNuovoD;
    QString uscitaImpossibile;  // the fluid outlet shown after a failed recalculation
    // Typed numbers: "2,5" and "2.5" rate alike; letters, 1e9, a negative flow, an empty box are
    // refused naming the box, nothing shown, no print.
    QString pcVirgola, pcPunto;
    struct Rifiuto {
        const char* casella;
        const char* testo;
    };
    const Rifiuto rifiuti[] = {{"Qw", "due"}, {"Qw", "1e9"},  {"Qw", "999999999"}, {"Qw", "-3"},
                               {"Qw", ""},    {"Tif", "1e9"}, {"Tain", "trenta"},  {"Alt", "2,5,0"}};
    struct Esito {
        QString messaggio, didascalia, uscita;
        bool fallito = false, stampa = true, pcVisibile = true;
    };
    QList<Esito> esiti;
    bool ripreso = false;
    DatiDC* dati = nullptr;
    auto kW = [](const QString& t) { return QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); };
    auto leggi = [&](RicDC* r) {
        Ui::RicDC* u = r->form();
        return Stato{u->Mod->text(),
                     u->Alt->text(),
                     u->PC->text(),
                     u->d_0->text(),
                     dati->pannelloDC()->lbModello->text(),
                     dati->grModelli().item(dati->grModelli().row(), 0)->text(),
                     u->PC->isVisible(),
                     u->lblFallito->isVisible()};
    };
    testsupport::Pilota p;
    p.passi[QStringLiteral("DatiDC")] = [&](QWidget* w, int n) {
        dati = qobject_cast<DatiDC*>(w);
        clickDopo(dati->pulsante(n == 1 ? "cmdRicalcolo" : "mEsci"));
    };
    p.passi[QStringLiteral("RicDC")] = [&](QWidget* w, int) {
        auto* r = qobject_cast<RicDC*>(w);
        Ui::RicDC* u = r->form();
        clickDopo(u->mEsci);
        inizio = leggi(r);
        u->Tif->setText(QStringLiteral("50"));
        piuCaldo = leggi(r);
        u->Tain->setText(QStringLiteral("55"));
        impossibile = leggi(r);
        uscitaImpossibile = u->Tof->text();
        u->Tain->setText(QStringLiteral("32"));
        const QString portata = u->Qw->text();
        u->Qw->setText(QStringLiteral("2,5"));
        pcVirgola = u->lblFallito->isVisible() ? QString() : u->PC->text();
        u->Qw->setText(QStringLiteral("2.5"));
        pcPunto = u->lblFallito->isVisible() ? QString() : u->PC->text();
        for (const Rifiuto& k : rifiuti) {
            auto* casella = r->findChild<QLineEdit*>(QLatin1String(k.casella));
            const QString prima = casella->text();
            casella->setText(QLatin1String(k.testo));
            Esito& x = esiti.emplace_back();
            x.fallito = u->lblFallito->isVisible();
            x.messaggio = u->lblFallito->text();
            x.didascalia = r->findChild<QLabel*>(QStringLiteral("lbl") + QLatin1String(k.casella))->text();
            x.uscita = u->Tof->text();
            x.stampa = u->cmdStampa->isEnabled();
            x.pcVisibile = u->PC->isVisible();
            casella->setText(prima);
        }
        u->Qw->setText(portata);
        ripreso = !u->lblFallito->isVisible() && u->cmdStampa->isEnabled();
        u->Tif->setText(QStringLiteral("45"));
        u->CollegamentoVent_1->click();
        conY = leggi(r);
        u->CollegamentoVent_0->click();
        diNuovoD = leggi(r);
    };
    guida(p, [&](INDryCooler* f) {
        f->form()->Altdc->setText(QStringLiteral("500"));
        clickDopo(f->form()->Tasti_0);
    });
    QVERIFY2(p.visite.contains(QStringLiteral("RicDC:1")), qPrintable(p.visite.join(' ')));
    QCOMPARE(inizio.alt, QStringLiteral("500"));
    QVERIFY(inizio.pcVisibile && !inizio.fallito);
    QVERIFY2(inizio.mod.at(2) == QLatin1Char('D') || inizio.mod.at(2) == QLatin1Char('Y'), qPrintable(inizio.mod));
    QVERIFY2(kW(piuCaldo.pc) > kW(inizio.pc), qPrintable(piuCaldo.pc + " " + inizio.pc));
    // the capacity to a tenth of a kW, as the run lists it
    QCOMPARE(inizio.pc, shell::formatta(kW(inizio.pc), QStringLiteral("0.0")));
    QVERIFY(impossibile.fallito && !impossibile.pcVisibile);
    QVERIFY2(uscitaImpossibile.isEmpty(), qPrintable(uscitaImpossibile));  // no old outlet left shown
    QVERIFY(!pcVirgola.isEmpty());
    QCOMPARE(pcVirgola, pcPunto);
    QCOMPARE(esiti.size(), qsizetype(std::size(rifiuti)));
    for (int i = 0; i < esiti.size(); ++i) {
        const Esito& x = esiti[i];
        const QString caso =
            QLatin1String(rifiuti[i].casella) + QStringLiteral(" \"") + QLatin1String(rifiuti[i].testo) + QStringLiteral("\": ");
        QVERIFY2(x.fallito && !x.stampa && !x.pcVisibile && x.uscita.isEmpty(), qPrintable(caso + x.messaggio));
        QString didascalia = x.didascalia.trimmed();
        if (didascalia.endsWith(QLatin1Char(':'))) didascalia.chop(1);
        QVERIFY2(x.messaggio.contains(didascalia), qPrintable(caso + x.messaggio + " / " + didascalia));
    }
    QVERIFY(ripreso);
    QCOMPARE(conY.mod.at(2), QLatin1Char('Y'));
    // The result window's name and data belong to one model: the switched one when the grid holds
    // it (its row chosen), else the row's own (this duty's grid holds no star-connected model).
    for (const Stato* x : {&conY, &diNuovoD}) QCOMPARE(x->lbModello.left(10), x->riga.left(10));
    QVERIFY(!conY.fallito && conY.pcVisibile);
    QCOMPARE(diNuovoD.mod.at(2), QLatin1Char('D'));
    QVERIFY2(conY.lp.toInt() < diNuovoD.lp.toInt(), qPrintable(conY.lp + " " + diNuovoD.lp));  // star: quieter fans
    QVERIFY2(kW(conY.pc) < kW(diNuovoD.pc), qPrintable(conY.pc + " " + diNuovoD.pc));  // and less air
}

QTEST_MAIN(TestFinestreDC)
#include "test_finestre_dc.moc"
