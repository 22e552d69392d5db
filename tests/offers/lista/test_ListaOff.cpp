// The window ListaOff on the fixture offers: filling and its layout, the family boxes, the
// preselected row, deletion from the grid, the data-sheet button, the open button's dispatch to
// the families, its texts in six languages, and the main window's offers action.

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QLabel>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include "ArchivioInUso.h"
#include "ListaFixture.h"
#include "Pilota.h"
#include "offers/Arkoff.h"
#include "offers/lista/forms/ListaOff.h"
#include "offers/lista/forms/Riaperture.h"
#include "shell/forms/Controls.h"
#include "shell/Formato.h"
#include "shell/forms/Griglia.h"
#include "shell/forms/RegistroAperture.h"
#include "shell/forms/TestiInteri.h"
#include "shell/forms/ZV1.h"

using listatest::ProgrammaLista;

namespace {

// What the grid shows in a cell.
QString cella(const QTableView& g, int r, int c, int ruolo = Qt::DisplayRole) {
    return g.model()->data(g.model()->index(r, c), ruolo).toString();
}

QList<qint32> numeri(const QTableView& g) {
    QList<qint32> n;
    for (int r = 0; r < g.model()->rowCount(); ++r) n << cella(g, r, 0).toInt();
    return n;
}

// Row r is current and the whole selection, every column of it.
bool rigaSelezionata(const QTableView& g, int r) {
    const QModelIndexList sel = g.selectionModel()->selectedIndexes();
    if (g.currentIndex().row() != r || sel.size() != g.model()->columnCount()) return false;
    return std::all_of(sel.begin(), sel.end(), [r](const QModelIndex& i) { return i.row() == r; });
}

// Grid row of offer `numero`, or -1.
int rigaDi(const QTableView& g, qint32 numero) { return numeri(g).indexOf(numero); }

// Records the documents the desktop is asked to show.
class UrlSpia : public QObject {
    Q_OBJECT
public:
    explicit UrlSpia(QList<QUrl>& aperti) : m_aperti(aperti) {}
public slots:
    void apri(const QUrl& url) { m_aperti << url; }

private:
    QList<QUrl>& m_aperti;
};

// Clicks a grid row as the user does.
void clicca(QTableView& g, int r) {
    const QModelIndex i = g.model()->index(r, 1);
    g.setCurrentIndex(i);
    emit g.clicked(i);
}

}  // namespace

class TestListaOff : public QObject {
    Q_OBJECT

private:
    // A loaded and filled list in the fixture run, as the offers button leaves it.
    struct Lista {
        // `stampa`: the data-sheet button prints through the printing module; otherwise it only
        // records the offers it was asked for.
        explicit Lista(int lingua = 0, qint32 ultimaOfferta = 0, bool stampa = false) : p(lingua) {
            offers::arkoff(p.ctx()).codiceOfferta = ultimaOfferta;
            w = std::make_unique<offers::ListaOff>(p.ctx());
            if (!stampa)
                w->setSchedaOfferta([this](platform::AppContext&, qint32 n, QWidget* parent) {
                    schede << n;
                    QCOMPARE(parent, w.get());
                });
            offers::caricaListaOfferte(p.ctx(), *w);
        }
        QTableView& g() { return w->grOff(); }
        QCheckBox* tipo(int i) { return shell::findControlAs<QCheckBox>(w.get(), QStringLiteral("tipo"), i); }
        ProgrammaLista p;
        std::unique_ptr<offers::ListaOff> w;
        QList<qint32> schede;
    };

private slots:
    void init() { m_locale.emplace(QLocale(QLocale::Italian, QLocale::Italy)); }
    void cleanup() { m_locale.reset(); }

    void riempieLeCinqueColonneDaiTitoli() {
        Lista l;
        QCOMPARE(numeri(l.g()), QList<qint32>({1, 3, 4, 5, 8, 9, 10, 11, 12, 15}));
        const QStringList riga = {cella(l.g(), 0, 0), cella(l.g(), 0, 1), cella(l.g(), 0, 2), cella(l.g(), 0, 3),
                                  cella(l.g(), 0, 4)};
        QCOMPARE(riga, QStringList({"1", "Rossi Impianti S.r.l.", "FT 2-350 R407C", "10,0", "9.191"}));
        for (int c = 0; c < 5; ++c) {
            const auto* titolo = shell::findControlAs<QLabel>(l.w.get(), QStringLiteral("Titolo"), c);
            QVERIFY(titolo);
            QCOMPARE(l.g().columnWidth(c), shell::Griglia::twipsToPixels(titolo->width() * 15 - 15));
            QCOMPARE(l.g().model()->data(l.g().model()->index(0, c), Qt::TextAlignmentRole).toInt(),
                     int(Qt::AlignVCenter | (c > 2 ? Qt::AlignRight : Qt::AlignLeft)));
        }
        QVERIFY(rigaSelezionata(l.g(), 0));
    }

    void preselezionaLUltimaOffertaScritta() {
        Lista l(0, 9);
        QVERIFY(rigaSelezionata(l.g(), rigaDi(l.g(), 9)));
        // After a box click the offer is found again; once filtered out, the first row is taken.
        l.tipo(2)->setChecked(false);
        QVERIFY(rigaSelezionata(l.g(), rigaDi(l.g(), 9)));
        l.tipo(3)->setChecked(false);
        QVERIFY(rigaSelezionata(l.g(), 0));
    }

    void ogniBoxSvuotaERiempieLaGriglia() {
        Lista l;
        QCOMPARE(numeri(l.g()), QList<qint32>({1, 3, 4, 5, 8, 9, 10, 11, 12, 15}));  // no plate, "CAT", "CAM"
        l.tipo(2)->setChecked(false);  // axial condensers
        QCOMPARE(numeri(l.g()), QList<qint32>({1, 8, 9, 10, 11, 12, 15}));
        l.tipo(0)->setChecked(false);  // plate evaporators: the list does not change
        QCOMPARE(numeri(l.g()), QList<qint32>({1, 8, 9, 10, 11, 12, 15}));
        for (int i = 0; i < offers::kNumeroFamiglie; ++i) l.tipo(i)->setChecked(false);
        QCOMPARE(l.g().model()->rowCount(), 0);
        QCOMPARE(l.w->rigaCorrente(), -1);
        l.tipo(5)->setChecked(true);
        QCOMPARE(numeri(l.g()), QList<qint32>({10, 15}));
        QVERIFY(rigaSelezionata(l.g(), 0));
    }

    void cliccareUnaRigaLaSelezionaEDaIlFuocoAdApri() {
        Lista l;
        l.w->show();
        QVERIFY(QTest::qWaitForWindowActive(l.w.get()));
        clicca(l.g(), 3);
        QVERIFY(rigaSelezionata(l.g(), 3));
        QCOMPARE(QApplication::focusWidget(), l.w->findChild<QWidget*>(QStringLiteral("Apri")));
    }

    void eliminaDopoLaConferma() {
        Lista l;
        const int riga = rigaDi(l.g(), 3);
        clicca(l.g(), riga);
        l.p.ui().answers = {platform::vbNo};
        l.w->Elimina_Click();
        QCOMPARE(l.g().model()->rowCount(), 10);
        QCOMPARE(l.p.righeOfferta(3), 6);

        l.p.ui().answers = {platform::vbYes};
        l.w->Elimina_Click();
        QCOMPARE(l.p.righeOfferta(3), 0);
        QCOMPARE(numeri(l.g()), QList<qint32>({1, 4, 5, 8, 9, 10, 11, 12, 15}));
        QVERIFY(rigaSelezionata(l.g(), riga));  // the row that took its place
        QCOMPARE(l.p.ui().boxes.size(), 2);
        QCOMPARE(l.p.ui().busyDepth, 0);
    }

    void eliminandoLUltimaRigaSiSelezionaLaNuovaUltima() {
        Lista l;
        clicca(l.g(), 9);
        l.w->Elimina_Click();  // the fake answers Yes
        QCOMPARE(l.g().model()->rowCount(), 9);
        QVERIFY(rigaSelezionata(l.g(), 8));
        QCOMPARE(l.p.righeOfferta(15), 0);
    }

    void eliminandoLUnicaRigaLaGrigliaRestaVuotaSenzaEvidenziazione() {
        Lista l;
        for (int i = 0; i < offers::kNumeroFamiglie; ++i) l.tipo(i)->setChecked(i == 3);
        QCOMPARE(numeri(l.g()), QList<qint32>({9}));
        l.w->Elimina_Click();
        QCOMPARE(l.g().model()->rowCount(), 0);
        QCOMPARE(l.p.righeOfferta(9), 0);
        QVERIFY(!l.w->evidenziazione());
        // An empty list names no offer: no question, nothing deleted.
        l.p.ui().boxes.clear();
        l.w->Elimina_Click();
        QVERIFY(l.p.ui().boxes.isEmpty());
        // Refilled, still without highlight until the window is opened again.
        l.tipo(2)->setChecked(true);
        QCOMPARE(numeri(l.g()), QList<qint32>({3, 4, 5}));
        QVERIFY(!l.w->evidenziazione());
    }

    void unEliminazioneFallitaLasciaTuttoEDiceCheNonEStataFatta() {
        Lista l;
        l.p.db().execute(QStringLiteral(
            "create trigger blocca before delete on posCondensatoriFT begin select raise(abort, 'locked'); end"));
        clicca(l.g(), rigaDi(l.g(), 10));
        l.w->Elimina_Click();
        QCOMPARE(l.p.righeOfferta(10), 4);
        QCOMPARE(l.g().model()->rowCount(), 10);
        QCOMPARE(l.p.ui().boxes.size(), 2);
        QVERIFY(l.p.ui().boxes.last().text.contains(QStringLiteral("non è stata eliminata")));
    }

    void anteprimaDellOffertaDellaRiga() {
        Lista l;
        clicca(l.g(), rigaDi(l.g(), 9));
        l.w->Anteprima_Click();
        QCOMPARE(l.schede, QList<qint32>({9}));
        QVERIFY(rigaSelezionata(l.g(), rigaDi(l.g(), 9)));
        QVERIFY(l.p.ui().boxes.isEmpty());

        // Water/water offers store no report: told, nothing printed.
        clicca(l.g(), rigaDi(l.g(), 12));
        l.w->Anteprima_Click();
        QCOMPARE(l.schede.size(), 1);
        QCOMPARE(l.p.ui().boxes.size(), 1);
        QVERIFY(l.p.ui().boxes[0].text.contains(QStringLiteral("scheda tecnica")));

        // An empty list: told, nothing printed.
        for (int i = 0; i < offers::kNumeroFamiglie; ++i) l.tipo(i)->setChecked(false);
        l.w->Anteprima_Click();
        QCOMPARE(l.schede.size(), 1);
        QCOMPARE(l.p.ui().boxes.size(), 2);
        QVERIFY(l.p.ui().boxes[1].text.contains(QStringLiteral("Selezionare")));
    }

    void anteprimaInOgniModoDiUscita() {
        Lista l(0, 0, true);
        // A data sheet of the shell-and-tube evaporators: customer, position and accessory lines.
        testsupport::writeFile(
            l.p.ctx().dataFolder + QStringLiteral("/7_FT.rpt"),
            QStringLiteral(
                "<html><head><meta charset=\"utf-8\"><meta name=\"posizione\" content=\"posEvaporatoriFT\"></head>\n"
                "<body><p>{{Offerte.Cliente}}</p><p>{{posEvaporatoriFT.Modello}}</p></body></html>\n"));
        QList<QUrl> aperti;
        UrlSpia spia(aperti);
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &spia, "apri");
        clicca(l.g(), rigaDi(l.g(), 1));

        struct Caso {
            qint16 modo;
            const char* file;
            QByteArray inizio;
        };
        for (const Caso& c : {Caso{offers::StampaWord, "word_report.doc", "{\\rtf1"},
                              Caso{offers::StampaPdf, "pdf_report.pdf", "%PDF"}}) {
            offers::arkoff(l.p.ctx()).modoStampa = c.modo;
            l.w->Anteprima_Click();
            const QString file = l.p.folder() + QLatin1Char('/') + QLatin1String(c.file);
            QFile f(file);
            QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(file));
            const QByteArray dati = f.readAll();
            QVERIFY(dati.startsWith(c.inizio));
            if (c.modo == offers::StampaWord)
                QVERIFY(dati.contains("Rossi Impianti S.r.l.") && dati.contains("FT 2-350 R407C"));
            QCOMPARE(aperti.last(), QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()));
        }
        QCOMPARE(aperti.size(), 2);

        offers::arkoff(l.p.ctx()).modoStampa = offers::StampaVideo;
        QString anteprima;
        testsupport::allaFinestra(
            QStringLiteral("frmStampa"),
            [&](QWidget* w) {
                anteprima = w->windowTitle();
                w->close();
            },
            [&] { l.w->Anteprima_Click(); });
        QCOMPARE(anteprima, QStringLiteral("Anteprima"));
        QCOMPARE(aperti.size(), 2);
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QVERIFY2(l.p.ui().boxes.isEmpty(), qPrintable(l.p.ui().boxes.value(0).text));

        // The print tables hold the archived offer with its stored accessories; it is the current offer.
        auto righe =
            l.p.db().openQuery(QStringLiteral("select CodDescr, Offerta from tabellaDescrizioni order by rowid"));
        QStringList linee;
        for (; !righe->eof(); righe->moveNext())
            linee << righe->value(0).toString() + QLatin1Char('|') + righe->value(1).toString();
        QCOMPARE(linee, QStringList({"FT|1", "VT|1", "ISO|1"}));
        auto def = l.p.db().openTable(QStringLiteral("Default"));
        def->moveFirst();
        QCOMPARE(def->value(QStringLiteral("curOffer")).toInt(), 1);
    }

    void anteprimaSenzaModelloLoDiceSenzaFermarsi() {
        Lista l(0, 0, true);
        offers::arkoff(l.p.ctx()).modoStampa = offers::StampaPdf;
        QFile::remove(l.p.ctx().dataFile(QStringLiteral("7_CA.rpt")));
        clicca(l.g(), rigaDi(l.g(), 3));  // 7_CA.rpt is not in the data folder
        l.w->Anteprima_Click();
        QCOMPARE(l.p.ui().boxes.size(), 1);
        QVERIFY(l.p.ui().boxes[0].text.contains(QStringLiteral("7_CA.rpt")));
        QVERIFY(!QFile::exists(l.p.folder() + QStringLiteral("/pdf_report.pdf")));
        QVERIFY(rigaSelezionata(l.g(), rigaDi(l.g(), 3)));
    }

    void apriEseguLaRoutineDellaFamigliaEChiudeLaLista() {
        struct Caso {
            qint32 numero;
            QString routineAttesa;
        };
        // Every listed axial-condenser kind ("CAD", "CAE") opens in the axial-condenser form.
        const Caso casi[] = {{1, "apriFT"}, {3, "apriCA"}, {4, "apriCA"}, {5, "apriCA"},
                             {8, "apriDC"}, {9, "apriAE"}, {11, "apriDFT"}};
        for (const Caso& c : casi) {
            Lista l;
            l.p.ctx().aperture = std::make_shared<shell::RegistroAperture>();
            QStringList eseguite;
            // Every family but the water/water exchangers has registered its routine.
            for (const char* r : {"apriFT", "apriCFT", "apriDFT", "apriDC", "apriCA", "apriAE"}) {
                offers::registraRiapertura(
                    *l.p.ctx().aperture, QLatin1String(r),
                    [&, r](platform::AppContext&, qint32 numero, bool apriScheda, QWidget* lista) {
                        eseguite << QStringLiteral("%1 %2 %3").arg(QLatin1String(r)).arg(numero).arg(apriScheda);
                        QCOMPARE(lista, l.w.get());
                    });
            }
            clicca(l.g(), rigaDi(l.g(), c.numero));
            l.w->Apri_Click();
            QCOMPARE(eseguite, QStringList{QStringLiteral("%1 %2 1").arg(c.routineAttesa).arg(c.numero)});
            QCOMPARE(l.w->result(), int(QDialog::Accepted));
            QVERIFY(l.p.ui().boxes.isEmpty());
            QCOMPARE(l.p.ui().busyDepth, 0);
        }
    }

    // Ten years of offers: the grid shows the rows the archive holds, and deleting an offer far down
    // the list shows the right rows after, whatever rows the grid had already read.
    void unArchivioGrandeMostraLeRigheGiusteDopoLEliminazione() {
        listatest::ArchivioGrande a(50000);
        offers::arkoff(a.ctx()).codiceOfferta = 41234;
        offers::ListaOff w(a.ctx());
        offers::caricaListaOfferte(a.ctx(), w);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTableView& g = w.grOff();
        const int riga = w.modello().riga(41234);
        QVERIFY(rigaSelezionata(g, riga));  // the offer written last, scrolled into sight
        QVERIFY(g.viewport()->rect().contains(g.visualRect(g.model()->index(riga, 0)).center()));
        const QList<qint32> intorno = {w.modello().codice(riga - 1), w.modello().codice(riga + 1),
                                       w.modello().codice(riga + 2)};
        clicca(g, riga);
        w.Elimina_Click();
        QVERIFY(!offers::selezioneOfferta(a.ctx(), 41234));
        QCOMPARE(a.righeOfferta(41234), 0);
        QVERIFY(rigaSelezionata(g, riga));
        const QList<qint32> dopo = {cella(g, riga - 1, 0).toInt(), cella(g, riga, 0).toInt(), cella(g, riga + 1, 0).toInt()};
        QCOMPARE(dopo, intorno);
        QVERIFY(!cella(g, riga, 1).isEmpty());  // the cells of the row that took its place are read
        // The axial condensers cleared: none of them is left in the grid.
        int condensatori = 0;
        for (qint32 i = 1; i <= 50000; ++i)
            condensatori += listatest::tipiGenerati()[std::size_t(i) % listatest::tipiGenerati().size()].box == 2;
        const int prima = g.model()->rowCount();
        w.findChild<QCheckBox*>(QStringLiteral("tipo_2"))->setChecked(false);
        QCOMPARE(g.model()->rowCount(), prima - condensatori);
        for (int r = 0; r < g.model()->rowCount(); r += 997)
            QVERIFY(!cella(g, r, 2).startsWith(QStringLiteral("CA")));
    }

    // Every heading and every family box shows its whole text in every language.
    void testiInteriInOgniLingua() {
        for (int lingua = 0; lingua <= 5; ++lingua) {
            Lista l(lingua);
            l.w->show();
            for (int c = 0; c < 5; ++c) {
                auto* t = shell::findControlAs<QLabel>(l.w.get(), QStringLiteral("Titolo"), c);
                t->ensurePolished();
                const int serve = t->fontMetrics().horizontalAdvance(t->text().trimmed()) + 8;  // padding, border
                QVERIFY2(serve <= t->width(), qPrintable(QStringLiteral("%1 %2: %3 > %4").arg(lingua).arg(t->text()).arg(serve).arg(t->width())));
            }
            for (int i = 0; i < offers::kNumeroFamiglie; ++i) {
                QCheckBox* b = l.tipo(i);
                QVERIFY2(b->sizeHint().width() <= b->width(),
                         qPrintable(QStringLiteral("%1 %2: %3 > %4").arg(lingua).arg(b->text()).arg(b->sizeHint().width()).arg(b->width())));
            }
        }
    }

    // A customer's name of the field's 50 characters shows whole in the customer column, typed in
    // capitals too (wider than the mixed-case letters the design's column was sized for: 333 px
    // where it had 298), in the widest capitals the font has; the window still fits a screen of
    // 1280 pixels.
    void unClienteDiCinquantaCaratteriSiVedeIntero_data() {
        QTest::addColumn<QString>("cliente");
        QTest::newRow("minuscole") << QStringLiteral("Impianti Frigoriferi Industriali Lombardi S.p.A. 1");
        QTest::newRow("maiuscole") << QStringLiteral("IMPIANTI FRIGORIFERI INDUSTRIALI LOMBARDI S.P.A. 1");
        QTest::newRow("W") << QString(50, QLatin1Char('W'));
        QTest::newRow("M") << QString(50, QLatin1Char('M'));
        QTest::newRow("accentate") << QStringLiteral("ÀÉÈÌÒÙÂÊÎÔÛÄËÏÖÜÇÑÆŒ").repeated(3).left(50);
    }
    void unClienteDiCinquantaCaratteriSiVedeIntero() {
        QFETCH(QString, cliente);
        Lista l;
        l.p.db().execute(QStringLiteral("insert into Offerte (Codice, Selezione, Cliente) values (301, 'FT', ?)"), {cliente});
        offers::caricaListaOfferte(l.p.ctx(), *l.w);
        l.w->show();
        QVERIFY(QTest::qWaitForWindowExposed(l.w.get()));
        const int riga = rigaDi(l.g(), 301);
        QVERIFY(riga >= 0);
        QCOMPARE(cella(l.g(), riga, 1), cliente);
        const QStringList tagliati = shell::testiTagliati(&l.g());
        QVERIFY2(tagliati.isEmpty(), qPrintable(tagliati.join(QLatin1Char('\n'))));
        QVERIFY2(l.w->frameGeometry().width() <= 1280, qPrintable(QString::number(l.w->frameGeometry().width())));
    }

    // A family that registered no routine: "Apri" opens nothing, says nothing, and the list closes.
    void unaFamigliaNonRegistrataNonApreNulla() {
        Lista l;
        l.p.ctx().aperture = std::make_shared<shell::RegistroAperture>();
        clicca(l.g(), rigaDi(l.g(), 12));  // water/water: nobody registered apriWWS
        l.w->Apri_Click();
        QCOMPARE(l.w->result(), int(QDialog::Accepted));
        QVERIFY(l.p.ui().boxes.isEmpty());
        QCOMPARE(l.p.ui().busyDepth, 0);
        QVERIFY(!l.w->apriOfferta(QStringLiteral("apriWWS"), 12, true));
    }

    void testiInSeiLingue() {
        const char* titoli[6] = {"OFFERTE ARCHIVIATE", "ARCHIVED OFFERS",      "OFFRES ARCHIVÉES",
                                 "OFERTAS ARCHIVADAS", "ARCHIVIERTE ANGEBOTE", "PROPOSTAS ARQUIVADAS"};
        QStringList piastre, apri;
        for (int lingua = 0; lingua < 6; ++lingua) {
            Lista l(lingua);
            QCOMPARE(l.w->windowTitle(), QString::fromUtf8(titoli[lingua]));
            QCOMPARE(l.p.ui().beeps, 0);  // the language has its row
            piastre << l.w->findChild<QLabel*>(QStringLiteral("lbDescr_2"))->text();
            apri << l.w->findChild<QToolButton*>(QStringLiteral("Apri"))->toolTip();
            if (lingua == 1) {
                QCOMPARE(l.tipo(1)->text(), QStringLiteral("Dry coolers"));
                const QStringList piastre = {l.tipo(0)->text(), l.tipo(8)->text(), l.tipo(9)->text(),
                                             l.tipo(10)->text(), l.tipo(11)->text()};
                QCOMPARE(piastre, QStringList({"Evaporators", "Condensers", "Desuperheaters", "Water/water exchangers",
                                               "Economizers"}));
                QCOMPARE(l.tipo(7)->text(), QStringLiteral("Water/water exchangers"));
                QCOMPARE(l.w->findChild<QLabel*>(QStringLiteral("Titolo_4"))->text(), QStringLiteral("Net total"));
                QCOMPARE(l.w->findChild<QToolButton*>(QStringLiteral("Elimina"))->text(), QStringLiteral("Delete"));
            }
        }
        QCOMPARE(piastre, QStringList({"Piastre", "Plate", "À plaques", "De placas", "Platten", "De placas"}));
        QCOMPARE(apri, QStringList({"Apri", "Open", "Ouvrir", "Abrir", "Öffnen", "Abrir"}));
    }

    void ilPulsanteOfferteApreLaListaEChiudeGliArchivi() {
        ProgrammaLista p(0, false);
        QList<qint32> righe;
        bool aperti = false;
        testsupport::allaFinestra(
            QStringLiteral("ListaOff"),
            [&](QWidget* w) {
                auto* lista = qobject_cast<offers::ListaOff*>(w);
                righe = numeri(lista->grOff());
                aperti = p.ctx().dbOfferte.isOpen();
                lista->Annulla_Click();
            },
            [&] { offers::apriListaOfferte(p.ctx(), nullptr); });
        QCOMPARE(righe, QList<qint32>({1, 3, 4, 5, 8, 9, 10, 11, 12, 15}));
        QVERIFY(aperti);
        QVERIFY(!p.ctx().dbOfferte.isOpen());  // closed with the list
        QCOMPARE(p.ui().busyDepth, 0);
    }

    void ilPulsanteOfferteDellaFinestraPrincipaleApreLaLista() {
        ProgrammaLista p(0, false);
        p.ctx().aperture = std::make_shared<shell::RegistroAperture>();
        offers::registraListaOfferte(*p.ctx().aperture);
        shell::ZV1 principale(p.ctx());
        QString titolo;
        auto* pulsante = principale.findChild<QAbstractButton*>(QStringLiteral("cmdOfferte"));
        QVERIFY(pulsante);
        testsupport::allaFinestra(
            QStringLiteral("ListaOff"),
            [&](QWidget* lista) {
                titolo = lista->windowTitle();
                static_cast<offers::ListaOff*>(lista)->Annulla_Click();
            },
            [&] { pulsante->click(); });
        QCOMPARE(titolo, QStringLiteral("OFFERTE ARCHIVIATE"));
        QVERIFY(!p.ctx().dbOfferte.isOpen());
    }

    void unArchivioMancanteLoDiceENonMostraLaLista() {
        ProgrammaLista p(1, false);
        QVERIFY(QFile::remove(p.ctx().dataFile(QStringLiteral("Offerte2000.mdb"))));
        offers::apriListaOfferte(p.ctx(), nullptr);
        QCOMPARE(p.ui().boxes.size(), 1);
        QVERIFY(p.ui().boxes[0].text.contains(QStringLiteral("offers archive cannot be opened")));
        QCOMPARE(p.ui().busyDepth, 0);
    }

    // The offers archive held by another program past the wait, or with a damaged page where the
    // buttons read an offer by its number (the key's index; the list's fill walks the table and
    // still reads): each button tells what happened, in the user's language, naming the archive,
    // never in the engine's English words nor as an offer gone, and nothing is written or opened.
    void unArchivioTenutoODanneggiatoNeiPulsanti_data() {
        QTest::addColumn<QString>("pulsante");
        QTest::addColumn<QString>("guasto");
        QTest::addColumn<int>("lingua");
        QTest::addColumn<QString>("intestazione");  // the button's own message, where it has one
        QTest::addColumn<QString>("motivo");
        const char* inUso[] = {"è in uso da parte di un altro programma", "is in use by another program",
                               "est utilisée par un autre programme", "está en uso por otro programa",
                               "wird von einem anderen Programm verwendet", "está a ser usado por outro programa"};
        const char* danneggiato[] = {"è danneggiato", "is damaged", "est endommagée", "está dañado", "ist beschädigt",
                                     "está danificado"};
        const char* nonEliminata[] = {"L'offerta non è stata eliminata", "The offer was not deleted", "", "", "",
                                      "A proposta não foi eliminada"};
        const char* nonAperto[] = {"Impossibile aprire l'archivio delle offerte", "The offers archive cannot be opened",
                                   "", "", "", "Não é possível abrir o arquivo das propostas"};
        // Each button meets each fault once; Italian, English and Portuguese take turns.
        int lingua = 0;
        for (const char* guasto : {"held", "damaged"})
            for (const char* pulsante : {"Anteprima", "Apri", "Elimina"}) {
                const QString motivo = QString::fromUtf8(QByteArray(guasto) == "held" ? inUso[lingua] : danneggiato[lingua]);
                const QByteArray p(pulsante);
                const char* intestazione = p == "Apri" ? nonAperto[lingua] : p == "Elimina" ? nonEliminata[lingua] : "";
                QTest::addRow("%s %s %d", pulsante, guasto, lingua)
                    << pulsante << guasto << lingua << QString::fromUtf8(intestazione) << motivo;
                lingua = lingua == 0 ? 1 : lingua == 1 ? 5 : 0;
            }
    }
    void unArchivioTenutoODanneggiatoNeiPulsanti() {
        QFETCH(QString, pulsante);
        QFETCH(QString, guasto);
        QFETCH(int, lingua);
        QFETCH(QString, intestazione);
        QFETCH(QString, motivo);
        const testsupport::AttesaBreve attesa(200);
        ProgrammaLista p(lingua, false);
        const QString file = p.ctx().dataFile(QStringLiteral("Offerte2000.mdb"));
        // Damaged before the list opens its connection, which would otherwise keep the sound page.
        if (guasto == QLatin1String("damaged")) testsupport::danneggiaPagina(file, QStringLiteral("sqlite_autoindex_Offerte_1"));
        QVERIFY(offers::apriDBOfferte(p.ctx()));
        offers::ListaOff w(p.ctx());
        p.ctx().aperture = std::make_shared<shell::RegistroAperture>();
        QList<qint32> riaperte;
        offers::registraRiapertura(*p.ctx().aperture, QStringLiteral("apriFT"),
                                   [&](platform::AppContext&, qint32 n, bool, QWidget*) { riaperte << n; });
        QList<qint32> schede;
        w.setSchedaOfferta([&](platform::AppContext&, qint32 n, QWidget*) { schede << n; });
        offers::caricaListaOfferte(p.ctx(), w);
        QCOMPARE(numeri(w.grOff()).size(), 10);
        clicca(w.grOff(), rigaDi(w.grOff(), 1));
        std::optional<testsupport::ArchivioTenuto> tenuto;
        if (guasto == QLatin1String("held")) tenuto.emplace(file, p.ctx().connectString());
        const QByteArray prima = testsupport::contenutoCartella(p.ctx().dataFolder);

        if (pulsante == QLatin1String("Anteprima")) w.Anteprima_Click();
        if (pulsante == QLatin1String("Apri")) w.Apri_Click();
        if (pulsante == QLatin1String("Elimina")) w.Elimina_Click();

        QCOMPARE(p.ui().boxes.size(), 1);  // no question before it: nothing could be read
        const QString testo = p.ui().boxes[0].text;
        QVERIFY2(testo.contains(motivo), qPrintable(testo));
        QVERIFY2(testo.endsWith(QDir::toNativeSeparators(file)), qPrintable(testo));
        if (!intestazione.isEmpty()) QVERIFY2(testo.startsWith(intestazione), qPrintable(testo));
        QCOMPARE(p.ui().boxes[0].style & 0xF0, int(platform::vbCritical));
        // The engine's words, and the offer said to be gone.
        for (const char* altro : {"failed", "malformed", "' is in use", "no longer in the archive", "non è più nell'archivio"})
            QVERIFY2(!testo.contains(QString::fromUtf8(altro)), qPrintable(testo));
        QVERIFY(riaperte.isEmpty() && schede.isEmpty());
        QCOMPARE(testsupport::contenutoCartella(p.ctx().dataFolder), prima);
        QCOMPARE(p.ui().busyDepth, 0);
        tenuto.reset();
        if (pulsante != QLatin1String("Elimina") || guasto != QLatin1String("held")) return;
        // Free again: the same list deletes the offer.
        p.ui().boxes.clear();
        w.Elimina_Click();
        QCOMPARE(p.righeOfferta(1), 0);
        QCOMPARE(numeri(w.grOff()).size(), 9);
    }

    // With LISTAOFF_SCREENSHOT_DIR set (run under xvfb-run), saves a picture of the window.
    void fotografia() {
        const QString cartella = qEnvironmentVariable("LISTAOFF_SCREENSHOT_DIR");
        if (cartella.isEmpty()) QSKIP("LISTAOFF_SCREENSHOT_DIR not set");
        Lista l(0, 9);
        l.p.db().execute(
            QStringLiteral("update Offerte set \"Quantità\" = 1, Sconto = 5, Trasporto = 210 where Codice = 8"));
        // A customer of 50 characters typed in capitals, and an amount past single precision.
        l.p.db().execute(QStringLiteral("update Offerte set Cliente = 'IMPIANTI FRIGORIFERI INDUSTRIALI LOMBARDI S.P.A. 1', "
                                        "TotaleNetto = 5936, \"Quantità\" = 1, Sconto = 0, Trasporto = 1e9 where Codice = 11"));
        l.w->tipo_Click();
        l.w->show();
        QVERIFY(QTest::qWaitForWindowExposed(l.w.get()));
        QTest::qWait(200);
        QVERIFY(l.w->grab().save(QDir(cartella).filePath(QStringLiteral("lista-offerte.png"))));
    }

private:
    std::optional<shell::LocaleRegionaleDiProva> m_locale;
};

QTEST_MAIN(TestListaOff)
#include "test_ListaOff.moc"
