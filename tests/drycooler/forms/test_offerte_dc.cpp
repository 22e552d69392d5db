// The offers of the dry coolers on a started copy of the program, from the main window: the family's
// entry -> calculate -> result window -> recalculation at another fluid, fluid inlet, air temperature and
// altitude -> offer window -> PDF, then the result window's own print -> PDF; both offers, their
// positions, their print texts and data sheets that add up and state the altitude each model was
// rated at; then the offer list lists both and re-opens them, the recalculation's in the
// recalculation window.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include "Cattura.h"
#include "FakeUi.h"
#include "Percorso.h"
#include "Pilota.h"
#include "TestSupport.h"
#include "drycooler/forms/DatiDC.h"
#include "drycooler/forms/INDryCooler.h"
#include "drycooler/forms/RegistrazioneDryCooler.h"
#include "drycooler/forms/RicDC.h"
#include "drycooler/forms/RiaperturaDC.h"
#include "offers/lista/forms/ListaOff.h"
#include "shell/Formato.h"
#include "shell/Letture.h"
#include "shell/Pincipale.h"
#include "shell/forms/Avvio.h"
#include "shell/forms/Griglia.h"
#include "shell/forms/RegistroAperture.h"
#include "shell/forms/RoutineGriglia.h"
#include "shell/forms/ZV1.h"

class TestOfferteDC : public QObject {
    Q_OBJECT

private slots:
    void dueOfferteAlPdfEAllaRiapertura();
    void condizioniConPiuCifreDiQuelleMostrate();
    void ricalcoloConIValoriDellaCorsa();
};

namespace {

QString testo(QWidget* w, const char* nome) {
    if (auto* l = w->findChild<QLabel*>(QString::fromLatin1(nome))) return l->text();
    if (auto* e = w->findChild<QLineEdit*>(QString::fromLatin1(nome))) return e->text();
    return {};
}

QString testoPdf(const QUrl& file) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file.toLocalFile(), QStringLiteral("-")});
    return pdftotext.waitForFinished(30000) ? QString::fromUtf8(pdftotext.readAllStandardOutput()) : QString();
}

// Selects the list's row of offer `numero`; false when the list does not show it.
bool scegliOfferta(QWidget* lista, int numero) {
    auto* l = static_cast<offers::ListaOff*>(lista);
    const QAbstractItemModel* m = l->grOff().model();
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->index(r, 0).data().toString().trimmed() == QString::number(numero)) {
            l->selezionaRiga(r);
            l->grOff_Click();
            return true;
        }
    return false;
}

// A started copy of the program in the Italian notation with the family registered, for one offer
// driven from the family's entry.
struct ProgrammaDC {
    shell::LocaleRegionaleDiProva locale{QLocale(QLocale::Italian, QLocale::Italy)};
    testsupport::Percorso percorso{QStringLiteral("Lingua = 0, Sconto = 10")};
    platform::AppContext& ctx = percorso.ctx;
    testsupport::DocumentiAperti documenti;
    std::unique_ptr<QWidget> finestra;

    ProgrammaDC() {
        drycooler::registraDryCooler(*ctx.aperture);
        finestra = percorso.avvia();
    }
    ~ProgrammaDC() {
        finestra.reset();
        shell::chiudiDatabase(ctx);
    }
    bool avviato() const { return finestra && QTest::qWaitForWindowExposed(finestra.get()); }
    void esegui(testsupport::Pilota& p) {
        p.esegui([&] { static_cast<shell::ZV1*>(finestra.get())->apriFamiglia(3); });
    }
};

}  // namespace

void TestOfferteDC::dueOfferteAlPdfEAllaRiapertura() {
    shell::LocaleRegionaleDiProva locale(QLocale(QLocale::Italian, QLocale::Italy));
    testsupport::Percorso percorso(QStringLiteral("Lingua = 0, Sconto = 10"));
    platform::AppContext& ctx = percorso.ctx;
    const auto ui = percorso.ui;
    drycooler::registraDryCooler(*ctx.aperture);
    // the print texts of an earlier offer
    ctx.openArchive(QStringLiteral("Offerte2000.mdb"))
        .execute(QStringLiteral("INSERT INTO Descr (Offerta, T1) VALUES (999, 'earlier')"));
    testsupport::DocumentiAperti documenti;
    std::unique_ptr<QWidget> finestra = percorso.avvia();
    QVERIFY(finestra);
    QVERIFY(QTest::qWaitForWindowExposed(finestra.get()));
    auto* zv1 = static_cast<shell::ZV1*>(finestra.get());

    QString mod, pc, tau, modRiga, potRiga, schedaRicalcolo, fluidoForm;
    const QString cliente = QStringLiteral("Termotecnica Rossi S.r.l.");
    testsupport::Pilota p;
    p.passi[QStringLiteral("INDryCooler")] = [&](QWidget* w, int n) {
        if (n > 1) return testsupport::chiudiDopo(w);
        fluidoForm = w->findChild<QComboBox*>(QStringLiteral("LFluidoDc"))->currentText();
        testsupport::scrivi(w, "QRichDc", QStringLiteral("100"));
        testsupport::scrivi(w, "Altdc", QStringLiteral("500"));
        testsupport::clickDopo(w->findChild<QPushButton*>(QStringLiteral("Tasti_0")));
    };
    p.passi[QStringLiteral("DatiDC")] = [&](QWidget* w, int n) {
        auto* d = static_cast<drycooler::DatiDC*>(w);
        if (n == 1) {
            testsupport::clickDopo(d->pulsante("cmdRicalcolo"));
        } else if (n == 2) {
            // back from the recalculation, whose data sheet comes right after (exported to the one
            // PDF file the next print overwrites): then the result window's own offer of its row
            auto* attesa = new QTimer(w);
            QObject::connect(attesa, &QTimer::timeout, w, [&, d, attesa] {
                if (documenti.aperti.isEmpty()) return;
                attesa->stop();
                schedaRicalcolo = testoPdf(documenti.aperti.first());
                modRiga = testo(d, "lbModello");
                potRiga = d->cella(d->grModelli().row(), 1);
                testsupport::clickDopo(d->pulsante("cmdStampa"));
            });
            attesa->start(50);
        } else {
            testsupport::chiudiQuando(w, [&documenti] { return documenti.aperti.size() >= 2; });
        }
    };
    p.passi[QStringLiteral("RicDC")] = [&](QWidget* w, int n) {
        if (n > 1) return;  // active again under the closing offer window: it closes by itself
        w->findChild<QComboBox*>(QStringLiteral("TFluido"))->setCurrentIndex(5);
        testsupport::scrivi(w, "Tif", QStringLiteral("50"));
        testsupport::scrivi(w, "Tain", QStringLiteral("28"));
        testsupport::scrivi(w, "Alt", QStringLiteral("1000"));
        mod = testo(w, "Mod");
        pc = testo(w, "PC");
        tau = testo(w, "Tau");
        testsupport::clickDopo(w->findChild<QAbstractButton*>(QStringLiteral("cmdStampa")));
    };
    p.passi[QStringLiteral("Offerta")] = testsupport::passoOffertaPdf({cliente});
    p.esegui([&] { zv1->apriFamiglia(3); });
    QVERIFY2(p.visite.contains(QStringLiteral("Offerta:2")) && !p.visite.contains(QStringLiteral("Offerta:3")) &&
                 p.visite.endsWith(QStringLiteral("INDryCooler:2")),
             qPrintable(p.visite.join(' ')));
    QVERIFY2(ui->boxes.isEmpty(), ui->boxes.isEmpty() ? "" : qPrintable(ui->boxes[0].text));
    QVERIFY2(QString(pc).replace(QLatin1Char(','), QLatin1Char('.')).toDouble() > 0, qPrintable(pc));
    QCOMPARE(documenti.aperti.size(), 2);

    struct Attesa {
        QString selezione, report, modello, potenza;
        float altitudine, twi, ta;
        QString scheda;
    };
    const Attesa attese[] = {
        {"DCR", "7_DC_Ric.rpt", mod, pc, 1000, 50, 28, schedaRicalcolo},
        {"DC", "7_DC.rpt", modRiga, potRiga, 500, 45, 32, testoPdf(documenti.aperti[1])},
    };
    dao::Database db = ctx.openArchive(QStringLiteral("Offerte2000.mdb"));
    QList<int> codici;
    for (const Attesa& a : attese) {
        auto o = db.openQuery(QStringLiteral("SELECT * FROM Offerte WHERE Selezione = ?"), {a.selezione});
        QCOMPARE(o->recordCount(), 1);
        const int codice = o->value(QStringLiteral("Codice")).toInt();
        codici << codice;
        const QMap<QString, QString> riga = {{"CodDescr", a.selezione}, {"Report", a.report}, {"NFDescr", "STAMPADESCR"},
                                              {"Modello", a.modello}, {"Cliente", cliente}};
        for (auto it = riga.begin(); it != riga.end(); ++it) QCOMPARE(o->value(it.key()).toString(), it.value());
        // the same totals as every offer: the list price less 10 %, rounded by the price rule
        float listino = o->value(QStringLiteral("TotaleListino")).toFloat();
        float netto = o->value(QStringLiteral("TotaleNetto")).toFloat();
        QVERIFY(listino > 0);
        float atteso = listino * 0.9f;
        shell::formattaPrezzo(ctx, atteso);
        QCOMPARE(netto, atteso);

        // the conditions the model was rated at and its results
        auto pos = db.openQuery(QStringLiteral("SELECT * FROM posDrycoolers WHERE Offerta = ?"), {codice});
        QCOMPARE(pos->recordCount(), 1);
        QCOMPARE(pos->value(QStringLiteral("AltDC")).toFloat(), a.altitudine);
        QCOMPARE(pos->value(QStringLiteral("TwiDC")).toFloat(), a.twi);
        QCOMPARE(pos->value(QStringLiteral("TiDC")).toFloat(), a.ta);
        double potenza = 0;
        QVERIFY(shell::leggiNumero(a.potenza, &potenza));
        QCOMPARE(pos->value(QStringLiteral("PotCalc")).toFloat(), float(potenza));
        QCOMPARE(pos->value(QStringLiteral("Modello")).toString(), a.modello);
        QVERIFY(!pos->value(QStringLiteral("DenomFluido")).toString().isEmpty());
        QVERIFY(pos->value(QStringLiteral("Mrpm")).toFloat() > 0);
        QVERIFY(!pos->value(QStringLiteral("Disegno")).toString().isEmpty());

        const QString& scheda = a.scheda;
        QVERIFY2(scheda.contains(cliente), qPrintable(scheda));
        QVERIFY2(scheda.contains(a.modello), qPrintable(scheda));
        QVERIFY2(scheda.contains(QStringLiteral("Altitudine")) &&
                     scheda.contains(QRegularExpression(QStringLiteral("Altitudine\\s+%1\\s+m").arg(a.altitudine))),
                 qPrintable(scheda));
        QVERIFY2(scheda.contains(shell::formattaPrezzo(ctx, listino)), qPrintable(scheda));
        QVERIFY2(scheda.contains(shell::formattaPrezzo(ctx, netto)), qPrintable(scheda));
    }
    QVERIFY2(schedaRicalcolo.contains(tau), qPrintable(tau));

    // each offer's print texts, and the earlier offer's kept
    auto descr = db.openQuery(QStringLiteral("SELECT Offerta, T1 FROM Descr ORDER BY Offerta"));
    QCOMPARE(descr->recordCount(), 3);
    for (int codice : codici) {
        auto d = db.openQuery(QStringLiteral("SELECT T1 FROM Descr WHERE Offerta = ?"), {codice});
        QCOMPARE(d->value(0).toString(), QStringLiteral("DRY COOLER"));
    }

    // The offer list lists both; the result window's offer re-opens in the input form, the
    // recalculation's in the recalculation window over it.
    QString altForm, potForm, modRiaperto, altRiaperto, tifRiaperto, pcRiaperto;
    QStringList formRic;  // the input form under the re-opened recalculation
    for (int i : {1, 0}) {
        bool trovata = false;
        testsupport::Pilota r;
        r.passi[QStringLiteral("ListaOff")] = [&](QWidget* w, int n) {
            if (n > 1) return testsupport::chiudiDopo(w);
            trovata = scegliOfferta(w, codici[i]);
            testsupport::clickDopo(w->findChild<QToolButton*>(QStringLiteral("Apri")));
        };
        r.passi[QStringLiteral("RicDC")] = [&](QWidget* w, int n) {
            if (n > 1) return;
            modRiaperto = testo(w, "Mod");
            altRiaperto = testo(w, "Alt");
            tifRiaperto = testo(w, "Tif");
            pcRiaperto = testo(w, "PC");
            // offered again as it was stored: a new offer of its own
            testsupport::clickDopo(w->findChild<QAbstractButton*>(QStringLiteral("cmdStampa")));
        };
        r.passi[QStringLiteral("Offerta")] = testsupport::passoOffertaPdf({cliente});
        r.passi[QStringLiteral("INDryCooler")] = [&](QWidget* w, int) {
            if (i == 1) {
                altForm = testo(w, "Altdc");
                potForm = testo(w, "QRichDc");
            } else {
                for (const char* casella : {"QRichDc", "TWidc", "Twudc", "Tadc", "Altdc"}) formRic << testo(w, casella);
                formRic << w->findChild<QComboBox*>(QStringLiteral("LFluidoDc"))->currentText();
            }
            testsupport::chiudiDopo(w);
        };
        r.esegui([&] { zv1->findChild<QAbstractButton*>(QStringLiteral("cmdOfferte"))->click(); });
        QVERIFY(trovata);
        QVERIFY2(r.visite.contains(QStringLiteral("INDryCooler:1")) && r.visite.contains(QStringLiteral("RicDC:1")) == (i == 0),
                 qPrintable(r.visite.join(' ')));
    }
    QCOMPARE(altForm, QStringLiteral("500"));
    QCOMPARE(potForm, QStringLiteral("100"));
    QCOMPARE(modRiaperto, mod);
    QCOMPARE(altRiaperto, QStringLiteral("1000"));
    QCOMPARE(tifRiaperto, QStringLiteral("50"));
    QCOMPARE(pcRiaperto, pc);
    // ...over the input form as it was typed (the recalculation rated 50, 28 and 1000 m, and its
    // own outlet), so that running it again lists the run the model was taken from.
    QCOMPARE(formRic, (QStringList{"100", "45", "40", "32", "500", fluidoForm}));
    // the re-opened recalculation printed a third offer with the same model, conditions and result
    auto terza = db.openQuery(QStringLiteral("SELECT p.AltDC, p.TwiDC, p.PotCalc, o.Modello FROM Offerte o JOIN posDrycoolers p "
                                             "ON p.Offerta = o.Codice WHERE o.Codice NOT IN (?, ?) AND o.Codice > 0"),
                              {codici[0], codici[1]});
    QCOMPARE(terza->recordCount(), 1);
    QCOMPARE(terza->value(0).toFloat(), 1000.0f);
    QCOMPARE(terza->value(1).toFloat(), 50.0f);
    // the recalculation's capacity as shown, to 0.1 kW
    QCOMPARE(terza->value(2).toFloat(), QString(pc).replace(QLatin1Char(','), QLatin1Char('.')).toFloat());
    QCOMPARE(terza->value(3).toString(), mod);
    QCOMPARE(documenti.aperti.size(), 3);

    finestra.reset();
    shell::chiudiDatabase(ctx);
}

void TestOfferteDC::condizioniConPiuCifreDiQuelleMostrate() {
    // The result window shows the rated fluid flow to 0.01 m3/h; the offer stores the flow the run
    // rated, with all its digits.
    ProgrammaDC prog;
    QVERIFY(prog.avviato());
    platform::AppContext& ctx = prog.ctx;
    testsupport::DocumentiAperti& documenti = prog.documenti;

    QString mostrata;
    float portata = 0;
    testsupport::Pilota p;
    p.passi[QStringLiteral("INDryCooler")] = [&](QWidget* w, int n) {
        if (n > 1) {
            portata = static_cast<drycooler::INDryCooler*>(w)->richiesta().Qw;
            return testsupport::chiudiDopo(w);
        }
        testsupport::scrivi(w, "QRichDc", QStringLiteral("97"));
        testsupport::clickDopo(w->findChild<QPushButton*>(QStringLiteral("Tasti_0")));
    };
    p.passi[QStringLiteral("DatiDC")] = [&](QWidget* w, int n) {
        auto* d = static_cast<drycooler::DatiDC*>(w);
        if (n > 1) return testsupport::chiudiQuando(w, [&documenti] { return !documenti.aperti.isEmpty(); });
        mostrata = testo(d, "C_6");
        testsupport::clickDopo(d->pulsante("cmdStampa"));
    };
    p.passi[QStringLiteral("Offerta")] = testsupport::passoOffertaPdf({QStringLiteral("Cliente")});
    prog.esegui(p);
    QVERIFY2(p.visite.contains(QStringLiteral("Offerta:1")), qPrintable(p.visite.join(' ')));
    double mostrataNumero = 0;
    QVERIFY(shell::leggiNumero(mostrata, &mostrataNumero));
    QVERIFY2(portata > 0 && float(mostrataNumero) != portata, qPrintable(mostrata));  // the case shows the fault

    dao::Database db = ctx.openArchive(QStringLiteral("Offerte2000.mdb"));
    auto pos = db.openQuery(QStringLiteral("SELECT p.PortwDC FROM posDrycoolers p JOIN Offerte o "
                                           "ON p.Offerta = o.Codice WHERE o.Selezione = 'DC'"));
    QCOMPARE(pos->recordCount(), 1);
    QCOMPARE(pos->value(0).toFloat(), portata);
}

void TestOfferteDC::ricalcoloConIValoriDellaCorsa() {
    // The result window shows the listening distance to a whole metre and the row's reserve to a
    // tenth of a percent; the recalculation's offer stores the distance its sound was rated at
    // and the reserve the run rated, and so does the same offer re-opened and printed again,
    // with the model's drawing.
    ProgrammaDC prog;
    QVERIFY(prog.avviato());
    platform::AppContext& ctx = prog.ctx;

    float riserva = 0;
    QString distanzaMostrata;
    testsupport::Pilota p;
    p.passi[QStringLiteral("INDryCooler")] = [&](QWidget* w, int n) {
        if (n > 1) return testsupport::chiudiDopo(w);
        testsupport::scrivi(w, "DistDC", QStringLiteral("12,5"));
        testsupport::clickDopo(w->findChild<QPushButton*>(QStringLiteral("Tasti_0")));
    };
    p.passi[QStringLiteral("DatiDC")] = [&](QWidget* w, int n) {
        auto* d = static_cast<drycooler::DatiDC*>(w);
        if (n > 1) return testsupport::chiudiDopo(w);
        ctx.objSel->CurIndex = d->grModelli().row();
        riserva = ctx.objSel->iRis();
        testsupport::clickDopo(d->pulsante("cmdRicalcolo"));
    };
    p.passi[QStringLiteral("RicDC")] = [&](QWidget* w, int n) {
        if (n > 1) return;
        distanzaMostrata = testo(w, "Dist");
        testsupport::clickDopo(w->findChild<QPushButton*>(QStringLiteral("cmdStampa")));
    };
    p.passi[QStringLiteral("Offerta")] = testsupport::passoOffertaPdf({QStringLiteral("Cliente")});
    prog.esegui(p);
    QVERIFY2(p.visite.contains(QStringLiteral("Offerta:1")), qPrintable(p.visite.join(' ')));
    QVERIFY2(distanzaMostrata == QStringLiteral("13") && riserva != std::round(riserva * 10.0f) / 10.0f,
             qPrintable(distanzaMostrata));  // the case shows the fault

    int codice = 0;
    {
        dao::Database db = ctx.openArchive(QStringLiteral("Offerte2000.mdb"));
        codice = db.openQuery(QStringLiteral("SELECT max(Codice) FROM Offerte"))->value(0).toInt();
    }
    bool trovata = false;
    testsupport::Pilota r;
    r.passi[QStringLiteral("ListaOff")] = [&](QWidget* w, int n) {
        if (n > 1) return testsupport::chiudiDopo(w);
        trovata = scegliOfferta(w, codice);
        testsupport::clickDopo(w->findChild<QToolButton*>(QStringLiteral("Apri")));
    };
    r.passi[QStringLiteral("RicDC")] = [&](QWidget* w, int n) {
        if (n == 1) testsupport::clickDopo(w->findChild<QPushButton*>(QStringLiteral("cmdStampa")));
    };
    r.passi[QStringLiteral("Offerta")] = testsupport::passoOffertaPdf({QStringLiteral("Cliente")});
    r.passi[QStringLiteral("INDryCooler")] = [&](QWidget* w, int) { testsupport::chiudiDopo(w); };
    r.esegui([&] { prog.finestra->findChild<QAbstractButton*>(QStringLiteral("cmdOfferte"))->click(); });
    QVERIFY2(trovata && r.visite.contains(QStringLiteral("Offerta:1")), qPrintable(r.visite.join(' ')));

    dao::Database db = ctx.openArchive(QStringLiteral("Offerte2000.mdb"));
    auto pos = db.openQuery(QStringLiteral("SELECT p.RivMDC, p.RisDC, p.Disegno FROM posDrycoolers p JOIN Offerte o "
                                           "ON p.Offerta = o.Codice WHERE o.Selezione = 'DCR' ORDER BY o.Codice"));
    QCOMPARE(pos->recordCount(), 2);  // offered, then offered again from the re-opened window
    for (int i = 0; i < 2; ++i, pos->moveNext()) {
        QCOMPARE(pos->value(0).toFloat(), 12.5f);
        QCOMPARE(pos->value(1).toFloat(), riserva);
        QVERIFY2(!pos->value(2).toString().isEmpty(), "Disegno");
    }
}

QTEST_MAIN(TestOfferteDC)
#include "test_offerte_dc.moc"
