// The whole road of a shell-and-tube evaporator on a started copy of the program: main window ->
// shell-and-tube sub-menu -> "Evaporatori" -> calculate on the form's defaults -> result window ->
// accessories -> offer window -> PDF; the offer, its position and the exported data sheet; then the
// offer list re-opens the offer in the form with every stored input in its box.

#include <cstdlib>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include "FakeUi.h"
#include "Percorso.h"
#include "Pilota.h"
#include "TestSupport.h"
#include "offers/lista/forms/ListaOff.h"
#include "shell/Letture.h"
#include "shell/Pincipale.h"
#include "shell/forms/Avvio.h"
#include "shell/forms/Griglia.h"
#include "shell/forms/RegistroAperture.h"
#include "shell/forms/ZV1.h"
#include "shelltube/evaporatori/forms/DatiFT.h"
#include "shelltube/evaporatori/forms/RegistrazioneEvaporatoriFT.h"
#include "shelltube/evaporatori/forms/frmEvaporatoriFTin.h"

class TestPercorsoEvapFT : public QObject {
    Q_OBJECT

private slots:
    void dalMenuAlPdfEAllaRiapertura();
};

void TestPercorsoEvapFT::dalMenuAlPdfEAllaRiapertura() {
    testsupport::Percorso percorso(QStringLiteral("Lingua = 1, Sconto = 10"));
    platform::AppContext& ctx = percorso.ctx;
    const auto ui = percorso.ui;
    shelltube::evaporatori::registraEvaporatoriFT(*ctx.aperture);
    testsupport::DocumentiAperti documenti;
    std::unique_ptr<QWidget> finestra = percorso.avvia();
    QVERIFY(finestra);
    QVERIFY(QTest::qWaitForWindowExposed(finestra.get()));

    int righe = 0;
    QString sigla, prezzoCella, etichettaAccessori, intestazione3;
    int larghezzaTitoloPrezzo = 0, larghezzaColonnaPrezzo = 0;
    const QString cliente = QStringLiteral("Refrigerazione Bianchi S.p.A.");
    testsupport::Pilota p;
    p.passi[QStringLiteral("frmFasciTubieri")] = testsupport::passoPulsante("cmdEvaporatori");
    p.passi[QStringLiteral("frmEvaporatoriFTin")] = testsupport::passoPulsante("Tasti_0");
    p.passi[QStringLiteral("DatiFT")] = testsupport::passoRisultati(documenti, [&](QWidget* w) {
        auto* d = static_cast<shelltube::evaporatori::DatiFT*>(w);
        righe = d->grModelli().rows();
        sigla = d->grModelli().item(0, 0)->text();
        prezzoCella = d->grModelli().item(0, 7)->text();
        intestazione3 = d->colonnaTw2() ? QStringLiteral("Tw2") : QStringLiteral("Mw");
        // The price title (the last, stretched up to the scroll bar) stands over its own column.
        const auto* prezzo = d->findChild<QLabel*>(QStringLiteral("Titolo_7"));
        larghezzaTitoloPrezzo = prezzo ? prezzo->width() : -1;
        larghezzaColonnaPrezzo = d->grModelli().columnWidth(7);
    });
    // the first accessory not chosen yet that may be chosen
    p.passi[QStringLiteral("frmAccessori")] = testsupport::passoAccessori(1, &etichettaAccessori);
    p.passi[QStringLiteral("Offerta")] = testsupport::passoOffertaPdf({cliente});
    auto* zv1 = finestra.get();
    p.esegui([&] {
        testsupport::apriTessera(zv1, 0);
    });
    QCOMPARE(p.visite, (QStringList{"frmFasciTubieri:1", "frmEvaporatoriFTin:1", "DatiFT:1", "frmAccessori:1",
                                    "DatiFT:2", "Offerta:1", "DatiFT:3", "frmEvaporatoriFTin:2", "frmFasciTubieri:2"}));
    // The defaults (R22, 2 degC, water 12 -> 7, no capacity) list the one-circuit series'
    // arrangements with their water flows.
    QVERIFY(righe > 12);
    QCOMPARE(intestazione3, QStringLiteral("Mw"));
    QVERIFY2(std::abs(larghezzaTitoloPrezzo - larghezzaColonnaPrezzo) <= 2,
             qPrintable(QStringLiteral("%1 / %2").arg(larghezzaTitoloPrezzo).arg(larghezzaColonnaPrezzo)));
    QVERIFY2(sigla.startsWith(QLatin1String("EC1 ")), qPrintable(sigla));

    dao::Database db = ctx.openArchive(QStringLiteral("Offerte2000.mdb"));
    auto o = db.openQuery(QStringLiteral("SELECT * FROM Offerte"));
    QCOMPARE(o->recordCount(), 1);
    const int codice = o->value(QStringLiteral("Codice")).toInt();
    QCOMPARE(o->value(QStringLiteral("Selezione")).toString(), QStringLiteral("FT"));
    QCOMPARE(o->value(QStringLiteral("Report")).toString(), QStringLiteral("7_FT.rpt"));
    QCOMPARE(o->value(QStringLiteral("NF")).toString(), QStringLiteral("STAMPA_DATIFT"));
    QCOMPARE(o->value(QStringLiteral("Cliente")).toString(), cliente);
    // The list total is the row's price and the chosen accessories, undiscounted; the net total
    // is that less 10 %.
    const float listino = o->value(QStringLiteral("TotaleListino")).toFloat();
    const float netto = o->value(QStringLiteral("TotaleNetto")).toFloat();
    QVERIFY(listino > prezzoCella.toFloat());
    float attesoNetto = listino * 0.9f;
    shell::formattaPrezzo(ctx, attesoNetto);
    QCOMPARE(netto, attesoNetto);
    const QString modelloOfferta = o->value(QStringLiteral("Modello")).toString();
    QVERIFY2(modelloOfferta.contains(QLatin1Char('/')), qPrintable(modelloOfferta));

    auto pos = db.openQuery(QStringLiteral("SELECT * FROM posEvaporatoriFT WHERE Offerta = ?"), {codice});
    QCOMPARE(pos->recordCount(), 1);
    QCOMPARE(pos->value(QStringLiteral("Evaporatore")).toString(), sigla);
    QCOMPARE(pos->value(QStringLiteral("Serie")).toString(), QStringLiteral("EC1"));
    const float Qt = pos->value(QStringLiteral("Qt")).toFloat();
    QVERIFY(Qt >= 9);
    // Column 3 held flows: they are stored as the flow, the typed outlet stays the outlet.
    QVERIFY(pos->value(QStringLiteral("qw")).toFloat() > 1);
    QCOMPARE(pos->value(QStringLiteral("twout")).toFloat(), 7.0f);
    QCOMPARE(pos->value(QStringLiteral("TE")).toFloat(), 2.0f);
    QCOMPARE(pos->value(QStringLiteral("Refrigerante")).toString(), QStringLiteral("R22"));
    QVERIFY(pos->value(QStringLiteral("Peso")).toFloat() > 0);
    // The form's list was left on "every pitch": the position keeps that choice for the
    // re-opening and prints the pitch of the row chosen (its letter after the model: none for
    // the standard pitch, I intermediate, R reduced).
    QCOMPARE(pos->value(QStringLiteral("DistSettiCod")).toInt(), 0);
    const QString lettera = sigla.section(QLatin1Char(' '), 2, 2);
    const int passoRiga = lettera.startsWith(QLatin1Char('I')) ? 2 : lettera.startsWith(QLatin1Char('R')) ? 3 : 1;
    const QString passoStampato = pos->value(QStringLiteral("DistSetti")).toString();

    QCOMPARE(documenti.aperti.size(), 1);
    const QString pdf = documenti.aperti.first().toLocalFile();
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (pdftotext.waitForFinished(30000)) {
        const QString testo = QString::fromUtf8(pdftotext.readAllStandardOutput());
        QVERIFY2(testo.contains(cliente), qPrintable(testo));
        QVERIFY2(testo.contains(modelloOfferta), qPrintable(testo));
        QVERIFY2(testo.contains(QString::number(qRound(Qt))), qPrintable(testo));
        float l = listino, n = netto;
        QVERIFY2(testo.contains(shell::formattaPrezzo(ctx, l)), qPrintable(testo));
        QVERIFY2(testo.contains(shell::formattaPrezzo(ctx, n)), qPrintable(testo));
        QVERIFY2(testo.contains(passoStampato), qPrintable(testo));
        // No capacity was asked: no margin over it either, though the form's list keeps one.
        QVERIFY2(!testo.contains(QStringLiteral("Margin")), qPrintable(testo));
    }

    // The offer list re-opens the offer: every stored input back in its box.
    QMap<QString, QString> caselle;
    testsupport::Pilota r;
    r.passi[QStringLiteral("ListaOff")] = [&](QWidget* w, int n) {
        if (n == 1) testsupport::clickDopo(w->findChild<QToolButton*>(QStringLiteral("Apri")));
    };
    QStringList passi;
    r.passi[QStringLiteral("frmEvaporatoriFTin")] = [&](QWidget* w, int) {
        caselle = testsupport::testiCaselle(w);
        if (auto* c = w->findChild<QComboBox*>(QStringLiteral("cboSetti")))
            for (int i = 0; i < c->count(); ++i) passi << c->itemText(i);
        testsupport::chiudiDopo(w);
    };
    r.esegui([&] { zv1->findChild<QAbstractButton*>(QStringLiteral("cmdOfferte"))->click(); });
    QVERIFY2(r.visite.contains(QStringLiteral("frmEvaporatoriFTin:1")), qPrintable(r.visite.join(' ')));
    const QLocale loc;
    QCOMPARE(caselle["cboRefFT"], QStringLiteral("R22"));
    QCOMPARE(caselle["cmbSerie"], QStringLiteral("EC1"));
    QCOMPARE(caselle["cboCircuiti"], QStringLiteral("1"));
    QCOMPARE(caselle["cboMargineFT"], QStringLiteral("10"));
    QCOMPARE(loc.toFloat(caselle["txtTEFT"]), 2.0f);
    QCOMPARE(loc.toFloat(caselle["txtSurr"]), 4.0f);
    QCOMPARE(loc.toFloat(caselle["txtTC"]), 40.0f);
    QCOMPARE(loc.toFloat(caselle["txtSottoRFR"]), 3.0f);
    QCOMPARE(loc.toFloat(caselle["txtIAFT"]), 12.0f);
    QCOMPARE(loc.toFloat(caselle["txtUAFT"]), 7.0f);
    QCOMPARE(loc.toDouble(caselle["txtFSporc"]), 0.000043);
    QVERIFY(caselle["txtPAFT"].isEmpty());  // the outlet was typed: the rated flow stays the data sheet's
    QVERIFY(!caselle["cboFluido"].isEmpty());
    QCOMPARE(passi.size(), 4);
    QCOMPARE(caselle["cboSetti"], passi[0]);  // still "every pitch"
    QCOMPARE(passoStampato, passi[passoRiga]);  // the data sheet's pitch is the row's

    finestra.reset();
    shell::chiudiDatabase(ctx);
    QCOMPARE(ui->busyDepth, 0);
}

QTEST_MAIN(TestPercorsoEvapFT)
#include "test_percorso_evapft.moc"
