// The plate result windows on a started run: load step and texts, the panel of the current row
// (clicked or reached with the keyboard), the drawing, the copy, the accessory button, the
// accessory selection of a window shown again, and the hand-off from an input form's run.

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QToolButton>
#include <QtTest>

#include <stdexcept>

#include "Pilota.h"
#include "ProgrammaAvviato.h"
#include "offers/accessori/ClsAccessori.h"
#include "plate/results/forms/DatiPiastre.h"
#include "plate/forms/RegistrazionePiastre.h"
#include "famiglia/forms/DisegnoModello.h"
#include "shell/Formato.h"
#include "shell/clsSel.h"
#include "shell/forms/Griglia.h"
#include "shell/forms/RegistroAperture.h"

using namespace plate;

namespace {

// Three candidates as the evaporator run leaves them: selection rows and grid texts, cheapest first.
std::vector<QStringList> righeEvaporatore(shell::clsSel& sel) {
    // Each candidate has a series, a model and a plate count, plus the nine texts of its
    // evaporator grid row.
    const struct {
        const char* serie;
        const char* modello;
        int piastre;
        const char* griglia[9];
    } righe[] = {{"E", "P7", 20, {"P7", "20", "21.4", "7.2", "310", "3.68", "24", "612", "7.0"}},
                 {"E", "P15", 24, {"P15", "24", "22.0", "10.1", "318", "3.78", "9", "845", "7.0"}},
                 {"E", "P30", 40, {"P30", "40", "23.1", "15.5", "334", "3.97", "3", "1730", "7.0"}}};
    std::vector<QStringList> testi;
    // The selection is emptied first, so the three candidates sit at indices 0, 1 and 2 in the
    // order of the array.
    sel.ClearSel();
    for (const auto& r : righe) {
        // CurIndex is set to nSel, the count so far, before the plate count and PutSel are applied
        // to it; the accessory test later expects index 1 to be P15 with 24 plates.
        sel.CurIndex = sel.nSel;
        sel.oPiastre(qint16(r.piastre));
        sel.PutSel(QLatin1String(r.serie), QLatin1String(r.modello), QString());
        QStringList celle;
        for (const char* c : r.griglia) celle << QLatin1String(c);
        testi.push_back(celle);
    }
    // Only the grid texts are returned; the selection rows stay in `sel`, where the window reads
    // them.
    return testi;
}

}  // namespace

class TestDatiPiastre : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test: a C locale, so numbers print with a point ("0.63"), and a freshly
    // started program, so no window, accessory selection or beep count carries over.
    void init() {
        m_locale = std::make_unique<shell::LocaleRegionaleDiProva>(QLocale::c());
        m_programma = std::make_unique<testsupport::ProgrammaAvviato>(false, 1);
    }
    // The program is released before the locale it was started under.
    void cleanup() {
        m_programma.reset();
        m_locale.reset();
    }

    // One row per window: title, grid column count, the texts of the third and fourth column
    // headings, and whether the label txtFT_6 exists.
    void loadStepTranslatesAndCreatesTheAccessorySelection_data() {
        QTest::addColumn<int>("prodotto");
        QTest::addColumn<QString>("titolo");
        QTest::addColumn<int>("colonne");
        QTest::addColumn<QString>("titolo3");
        QTest::addColumn<QString>("titolo4");
        QTest::addColumn<bool>("haL");
        QTest::newRow("DatiPT") << int(ProdottoPiastre::Evaporatore) << "Plate evaporators - technical data" << 9
                                << " Marg. [%]" << "Mf [kg/h]" << true;
        QTest::newRow("DatiCP") << int(ProdottoPiastre::Condensatore) << "Plate condensers - technical data" << 9
                                << " Marg. [%]" << "Mf [kg/h]" << true;
        QTest::newRow("DatiDesP") << int(ProdottoPiastre::Desurriscaldatore) << "Plate desuperheaters - technical data"
                                  << 10 << " Marg. [%]" << "Mf [kg/h]" << true;
        QTest::newRow("DatiSP") << int(ProdottoPiastre::AcquaAcqua) << "Plate water/water exchangers - technical data"
                                << 11 << " Marg. [%]" << "Mw1 [m³/h]" << false;
        QTest::newRow("DatiEP") << int(ProdottoPiastre::Economizzatore) << "Plate economizers - technical data" << 8
                                << "Res. [%]" << "T liq [°C]" << true;
    }
    // The window lives in an inner block so that, once it is destroyed, the test can see that the
    // accessory selection it created has been released.
    void loadStepTranslatesAndCreatesTheAccessorySelection() {
        QFETCH(int, prodotto);
        QFETCH(QString, titolo);
        QFETCH(int, colonne);
        QFETCH(QString, titolo3);
        QFETCH(QString, titolo4);
        QFETCH(bool, haL);
        platform::AppContext& ctx = m_programma->ctx();
        std::shared_ptr<offers::ClsAccessori> prima;
        {
            auto w = creaDatiPiastre(ctx, ProdottoPiastre(prodotto), nullptr);
            QCOMPARE(w->windowTitle(), titolo);
            QCOMPARE(w->grModelli().cols(), colonne);
            QCOMPARE(w->grModelli().rows(), 0);
            QCOMPARE(w->findChild<QLabel*>(QStringLiteral("Titolo_4"))->text(), titolo4);
            QCOMPARE(w->findChild<QLabel*>(QStringLiteral("Titolo_3"))->text(), titolo3);
            QCOMPARE(w->findChild<QToolButton*>(QStringLiteral("cmdStampa"))->toolTip(),
                     QStringLiteral("Print the offer"));
            QCOMPARE(w->findChild<QToolButton*>(QStringLiteral("mEsci"))->text(), QString());
            QCOMPARE(w->findChild<QLabel*>(QStringLiteral("txtFT_6")) != nullptr, haL);
            QCOMPARE(w->findChild<QLabel*>(QStringLiteral("lbldati_32"))->text().isEmpty(), false);
            QCOMPARE(w->findChild<QLabel*>(QStringLiteral("lbldati_%1").arg(casella::Peso))->text(), QStringLiteral("Weight [kg]"));
            QVERIFY(w->accessori());
            // Creating the window publishes its accessory selection on the context.
            QCOMPARE(ctx.objAccessori, w->accessori());
            prima = w->accessori();
            w->impostaGriglia();
            // The first grid column is the configured width less 15.
            QCOMPARE(w->grModelli().colWidth(0), w->configurazione().colonne[0].larghezza - 15);
        }
        // Destroying the window clears the context's pointer, and `prima` is then the last owner,
        // so use_count is 1.
        QVERIFY(!ctx.objAccessori);  // released at unload
        QCOMPARE(prima.use_count(), 1);
        QCOMPARE(m_programma->ui().beeps, 0);
    }

    // initDati(0) fills the panel from row 0 without any click.
    void panelShowsRowZeroWithoutAClick() {
        auto w = finestraPronta(ProdottoPiastre::Evaporatore);
        QCOMPARE(w->rigaPannello(), 0);
        // P7 with 20 plates: C 9 + 20 x 2.48, weight 1.2 + 20 x 0.2, channels 9 and 10 of 0.07 dm³.
        QCOMPARE(w->casella(casella::C), QStringLiteral("59"));
        QCOMPARE(w->casella(casella::Peso), QStringLiteral("5"));
        QCOMPARE(w->casella(casella::V1), QStringLiteral("0.63"));
        QCOMPARE(w->casella(casella::V2), QStringLiteral("0.7"));
        QCOMPARE(w->casella(casella::A), QStringLiteral("466"));
        QCOMPARE(w->casella(casella::STDSald), QStringLiteral("28"));
        QCOMPARE(w->casella(casella::STDFil), QStringLiteral("G 1"));
        QCOMPARE(w->casella(casella::M), QStringLiteral("35"));  // through the Tag binding
        QCOMPARE(w->casella(casella::R), QStringLiteral("6"));
        // L and H hold a single space for this row.
        QCOMPARE(w->casella(casella::L), QStringLiteral(" "));
        QCOMPARE(w->casella(casella::H), QStringLiteral(" "));
        QVERIFY(w->OLE1().haDisegno());
        // Filling the panel opened the plate archive once.
        QCOMPARE(w->archivio().connessioniAperte(), 1);
        // The Tag binding sounds its beep for the box tagged "L".
        QCOMPARE(m_programma->ui().beeps, 1);
    }

    // The water/water window shows the same C for P7 with 20 plates, but it has no M box and never
    // fills H, so nothing is tagged "L" and no beep sounds.
    void waterWaterPanelHasNoTaggedLoad() {
        auto w = finestraPronta(ProdottoPiastre::AcquaAcqua);
        QCOMPARE(w->casella(casella::C), QStringLiteral("59"));
        QCOMPARE(w->casella(casella::M), QString());  // no such box
        QCOMPARE(w->casella(casella::H), QString());  // never filled
        QCOMPARE(m_programma->ui().beeps, 0);
    }

    void panelFollowsTheKeyboard() {
        auto w = finestraPronta(ProdottoPiastre::Evaporatore);
        w->show();
        // The window must be exposed before key clicks reach the grid.
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->grModelli().setFocus();
        QTest::keyClick(&w->grModelli(), Qt::Key_Down);
        QCOMPARE(w->grModelli().row(), 1);
        // QTRY_COMPARE polls, so the panel may be refilled after the key event has been processed
        // rather than during it.
        QTRY_COMPARE(w->rigaPannello(), 1);
        QCOMPARE(w->casella(casella::C), QStringLiteral("70"));     // 10 + 24 x 2.48
        QCOMPARE(w->casella(casella::Peso), QStringLiteral("14"));  // 3.6 + 24 x 0.44
        QCOMPARE(w->casella(casella::V2), QStringLiteral("2.04"));  // 12 x 0.17
        QTest::keyClick(&w->grModelli(), Qt::Key_Down);
        // Row 2 is P30 with 40 plates.
        QTRY_COMPARE(w->casella(casella::C), QStringLiteral("130"));  // 14 + 40 x 2.9
        QCOMPARE(w->casella(casella::A), QStringLiteral("870"));
        // Still on the grid: the keys go on moving the row.
        QTest::keyClick(&w->grModelli(), Qt::Key_Up);
        QTRY_COMPARE(w->rigaPannello(), 1);
        // A click refills the panel for the clicked row.
        const QRect r = w->grModelli().visualItemRect(w->grModelli().item(0, 2));
        QTest::mouseClick(w->grModelli().viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(w->rigaPannello(), 0);
        QCOMPARE(w->casella(casella::C), QStringLiteral("59"));
    }

    // A row whose model text is blank must not refill the panel: the values of row 0 stay.
    void rowWithoutModelLeavesThePanel() {
        auto w = finestraPronta(ProdottoPiastre::Evaporatore);
        w->grModelli().item(2, 0)->setText(QString());
        w->grModelli().setRow(2);
        w->grModelli_Click();
        QCOMPARE(w->casella(casella::C), QStringLiteral("59"));
        // After the click the grid must be visible again (when the window is) and have its updates
        // turned back on.
        QVERIFY(w->grModelli().isVisible() || !w->isVisible());
        QVERIFY(w->grModelli().updatesEnabled());
    }

    // The copy button puts the grid's data rows on the clipboard.
    void copyPutsTheDataRowsOnTheClipboard() {
        auto w = finestraPronta(ProdottoPiastre::Evaporatore);
        w->grModelli().setRow(1);
        // The clipboard is seeded with other text, so the comparison below proves that the copy
        // replaced it.
        QGuiApplication::clipboard()->setText(QStringLiteral("prima"));
        QTest::mouseClick(w->findChild<QToolButton*>(QStringLiteral("cmdCopia")), Qt::LeftButton);
        // One line per row of the grid, with no title line.
        const QStringList righe = QGuiApplication::clipboard()->text().trimmed().split(QRegularExpression(QStringLiteral("\r?\n")));
        QCOMPARE(righe.size(), w->grModelli().rows());
        QCOMPARE(righe[0], QStringLiteral("P7\t20\t21.4\t7.2\t310\t3.68\t24\t612\t7.0"));
        for (const QString& r : righe) QCOMPARE(r.split(QLatin1Char('\t')).size(), 9);
        // The copy leaves the current row where it was (1) and the selection ending on the last
        // column (8).
        QCOMPARE(w->grModelli().row(), 1);
        QCOMPARE(w->grModelli().colSel(), 8);
    }

    // The accessory button opens frmAccessori for the current grid row's model.
    void accessoryButtonSetsTheBaseModel() {
        auto w = finestraPronta(ProdottoPiastre::Evaporatore);
        w->grModelli().setRow(1);
        QString etichetta;
        testsupport::Pilota m;
        // The step for frmAccessori reads the model label and then closes the dialog, so the click
        // returns.
        m.passi[QStringLiteral("frmAccessori")] = [&](QWidget* d, int) {
            etichetta = d->findChild<QLabel*>(QStringLiteral("lbModello"))->text();
            testsupport::chiudiDopo(d);
        };
        m.esegui(
            [&] { QTest::mouseClick(w->findChild<QToolButton*>(QStringLiteral("cmdAccessori")), Qt::LeftButton); });
        // Each visit is recorded as "name:count", so exactly one frmAccessori was shown.
        QCOMPARE(m.visite, QStringList{QStringLiteral("frmAccessori:1")});
        // Row 1 is series E, model P15 with 24 plates, hence the label "E P15-24".
        QVERIFY2(etichetta.startsWith(QStringLiteral("E P15-24")), qPrintable(etichetta));
        // The selection's current index follows the grid row, and the window's accessory selection
        // is the one published.
        QCOMPARE(m_programma->ctx().objSel->CurIndex, 1);
        QCOMPARE(m_programma->ctx().objAccessori, w->accessori());
    }

    // A window created while another was open must publish its accessory selection again when it
    // is shown.
    void hiddenWindowShownAgainHasItsAccessorySelection() {
        platform::AppContext& ctx = m_programma->ctx();
        auto nascosta = creaDatiPiastre(ctx, ProdottoPiastre::Evaporatore, nullptr);  // a run without candidates
        {
            // Destroying this second window clears the context's pointer, as the check after the
            // block shows.
            auto altra = creaDatiPiastre(ctx, ProdottoPiastre::Condensatore, nullptr);  // another form's window
            QCOMPARE(ctx.objAccessori, altra->accessori());
        }
        QVERIFY(!ctx.objAccessori);
        nascosta->riempi(righeEvaporatore(*ctx.objSel));
        nascosta->initDati(0);
        std::shared_ptr<offers::ClsAccessori> durante;
        testsupport::Pilota m;
        // The selection is captured while the window is shown, before the step closes it.
        m.passi[QStringLiteral("DatiPT")] = [&](QWidget* d, int) {
            durante = ctx.objAccessori;
            testsupport::chiudiDopo(d);
        };
        m.esegui([&] { nascosta->exec(); });
        QVERIFY(durante);
        QCOMPARE(durante, nascosta->accessori());
    }

    // The plate archive damaged after the run: the panel says so once, and the print button makes
    // no offer whose data sheet could not be read.
    void aDamagedPlateArchiveIsToldAndMakesNoOffer() {
        // The damaged archive is written into this program's own data folder.
        testsupport::ProgrammaAvviato copia(true, 0);
        platform::AppContext& ctx = copia.ctx();
        auto w = creaDatiPiastre(ctx, ProdottoPiastre::Evaporatore, nullptr);
        w->riempi(righeEvaporatore(*ctx.objSel));
        // The archive is overwritten after the rows are filled but before initDati reads the
        // models.
        testsupport::writeFile(ctx.dataFile(QStringLiteral("Piastre.mdb")), QStringLiteral("damaged"));
        w->initDati(0);
        // Exactly one message box, naming the file, and the area box stays empty.
        QCOMPARE(copia.ui().boxes.size(), 1);
        QVERIFY2(copia.ui().boxes[0].text.contains(QStringLiteral("Piastre.mdb")), qPrintable(copia.ui().boxes[0].text));
        QVERIFY(w->casella(casella::A).isEmpty());
        bool offertaMostrata = false;
        testsupport::Pilota m;
        m.passi[QStringLiteral("Offerta")] = [&](QWidget* o, int) {
            offertaMostrata = true;
            // The queued reject would close an offer dialog; the test expects none to appear.
            QMetaObject::invokeMethod(o, "reject", Qt::QueuedConnection);
        };
        m.esegui([&] { w->findChild<QToolButton*>(QStringLiteral("cmdStampa"))->click(); });
        QVERIFY(!offertaMostrata);
        // The print button adds a second message box instead of the offer.
        QCOMPARE(copia.ui().boxes.size(), 2);
        // No offer row was written to Offerte.
        QCOMPARE(ctx.openArchive(QStringLiteral("Offerte2000.mdb")).openQuery(QStringLiteral("select count(*) from Offerte"))->value(0).toInt(), 0);
    }

    // initDB and initDati both open the archive; the second opening must replace the first,
    // leaving one connection.
    void reopeningKeepsOneConnection() {
        auto w = creaDatiPiastre(m_programma->ctx(), ProdottoPiastre::Economizzatore, nullptr);
        w->initDB();  // the economizer's plate-count run
        w->riempi(righeEvaporatore(*m_programma->ctx().objSel));
        w->initDati(0);
        QCOMPARE(w->archivio().connessioniAperte(), 1);
        // DatiEP reaches the area box through its Tag binding too: 466 for P7.
        QCOMPARE(w->casella(casella::A), QStringLiteral("466"));  // through the Tag binding in DatiEP
    }

    void registeredWindowsTakeTheRunsHandOff() {
        platform::AppContext& ctx = m_programma->ctx();
        shell::RegistroAperture registro;
        registraPiastre(registro);
        QWidget form;
        form.setObjectName(QStringLiteral("frmEvaporatorePiastre"));
        for (const char* nome : {"DatiPT", "DatiCP", "DatiDesP", "DatiSP", "DatiEP"})
            QVERIFY(registro.esiste(QLatin1String(nome)));
        // The context gets a copy of the registry holding the five plate windows.
        ctx.aperture = std::make_shared<shell::RegistroAperture>(registro);
        famiglia::ConsegnaFinestra consegna(ctx, &form, QString::fromLatin1(finestre::DatiPT));
        // prepara creates the DatiPT window, remembering the form that started the run.
        consegna.prepara(false);
        auto* w = qobject_cast<DatiPiastre*>(consegna.finestra());
        QVERIFY(w);
        QCOMPARE(w->formIngresso(), &form);
        // Column 7's width is the width of label Titolo_7 times 15, less 15: a label 60 wide gives
        // 885.
        QCOMPARE(w->grModelli().colWidth(7), w->findChild<QLabel*>(QStringLiteral("Titolo_7"))->width() * 15 - 15);
        famiglia::RisultatoSelezione r;
        r.righe = righeEvaporatore(*ctx.objSel);
        // The colour given by the run becomes the grid's foreground colour.
        r.colore = 255;
        // A hand-off without the run's record is refused before the window shows anything.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, consegna.consegna(r));
        // With the run's inputs record attached, the hand-off goes ahead.
        r.ingressi = famiglia::IngressiCorsa::di(IngressiEvapCond{});
        QStringList pannello;
        testsupport::Pilota m;
        m.passi[QStringLiteral("DatiPT")] = [&](QWidget* d, int) {
            auto* f = static_cast<DatiPiastre*>(d);
            // Read while the window is shown: box C, the foreground colour and the row count.
            pannello << f->casella(casella::C) << QString::number(f->grModelli().foreColor())
                     << QString::number(f->grModelli().rows());
            testsupport::chiudiDopo(d);
        };
        m.esegui([&] { consegna.consegna(r); });
        QCOMPARE(pannello, (QStringList{QStringLiteral("59"), QStringLiteral("255"), QStringLiteral("3")}));
        // Once the step closes the window, the hand-off drops it and the accessory selection is
        // released.
        QVERIFY(!consegna.finestra());  // closed: unloaded
        QVERIFY(!ctx.objAccessori);
    }

private:
    // Builds a window in the order the tests rely on: grid layout, then the three evaporator rows,
    // then the panel filled from row 0.
    std::unique_ptr<DatiPiastre> finestraPronta(ProdottoPiastre p) {
        platform::AppContext& ctx = m_programma->ctx();
        auto w = creaDatiPiastre(ctx, p, nullptr);
        w->impostaGriglia();
        w->riempi(righeEvaporatore(*ctx.objSel));
        w->initDati(0);
        return w;
    }

    // The locale stays alive for the whole test, since the program is started under it.
    std::unique_ptr<shell::LocaleRegionaleDiProva> m_locale;
    std::unique_ptr<testsupport::ProgrammaAvviato> m_programma;
};

QTEST_MAIN(TestDatiPiastre)
#include "test_dati_piastre.moc"
