// Every window shows its texts whole in each of the six languages: no caption, grid title, panel
// value or button text needs more room than its control has (shell/forms/TestiInteri.h). The
// windows are shown as a user sees them: the plate result windows filled with candidates and the
// panel of the first, the other families' result windows with their titles and captions, the
// offer window and the accessory dialog of a print, every family's input form as it opens (the
// axial condensers' also with their circuits, the dry coolers' run on to the recalculation window),
// the sub-menus, the offer list and the company-data window. List boxes are looked at for every
// item they offer, grid headers for every title.

#include <QCheckBox>
#include <QDialog>
#include <QtTest>

#include "Famiglie.h"
#include "Pilota.h"
#include "ProgrammaAvviato.h"
#include "offers/Arkoff.h"
#include "offers/accessori/forms/frmAccessori.h"
#include "offers/forms/Offerta.h"
#include "aircondenser/forms/DatiCA.h"
#include "drycooler/forms/DatiDC.h"
#include "plate/results/forms/DatiPiastre.h"
#include "shelltube/condensatori/forms/DatiCFT.h"
#include "shelltube/condensatori/forms/DatiCFTWW.h"
#include "shelltube/evaporatori/forms/DatiFT.h"
#include "shell/Formato.h"
#include "shell/clsSel.h"
#include "shell/forms/Griglia.h"
#include "shell/forms/TestiInteri.h"
#include "shell/forms/frmFasciTubieri.h"
#include "shell/forms/frmPersonalizza.h"
#include "shell/forms/frmPrincipale.h"
#include "shell/forms/RegistroAperture.h"

namespace {

const char* const kLingue[] = {"it", "en", "fr", "es", "de", "pt"};

// Candidates as a plate run leaves them, with figures as wide as the catalogue's.
std::vector<QStringList> righe(shell::clsSel& sel, int colonne) {
    sel.ClearSel();
    std::vector<QStringList> out;
    const char* modelli[] = {"P7", "P30", "P120"};
    for (int i = 0; i < 3; ++i) {
        sel.CurIndex = sel.nSel;
        sel.oPiastre(qint16(20 + 40 * i));
        sel.PutSel(QStringLiteral("E"), QLatin1String(modelli[i]), QString());
        QStringList r{QLatin1String(modelli[i]), QString::number(20 + 40 * i)};
        while (r.size() < colonne - 1) r << QStringLiteral("1234.5");
        r << QStringLiteral("12345");
        out.push_back(r);
    }
    return out;
}

// What is cut in a window shown and laid out.
QStringList tagliati(QWidget* w) {
    w->show();
    if (!QTest::qWaitForWindowExposed(w)) return {QStringLiteral("window not shown")};
    QCoreApplication::processEvents();
    return shell::testiTagliati(w);
}

// What is cut in the windows a road visits, each looked at when it first becomes the active one.
struct Strada {
    testsupport::Pilota pilota;
    QStringList tagliati;

    void guarda(QWidget* w, const QString& come) {
        QCoreApplication::processEvents();
        for (const QString& t : shell::testiTagliati(w)) tagliati << come + QStringLiteral(": ") + t;
    }
    // At its first visit the window is looked at, then `avanti` moves on (or it is closed); a
    // later visit closes it.
    void passo(const QString& nome, std::function<void(QWidget*)> avanti = {}) {
        pilota.passi[nome] = [this, nome, avanti](QWidget* w, int n) {
            if (n > 1) return testsupport::chiudiDopo(w);
            if (!w->isActiveWindow()) (void)QTest::qWaitForWindowActive(w, 2000);
            guarda(w, nome);
            if (avanti)
                avanti(w);
            else
                testsupport::chiudiDopo(w);
        };
    }
};

}  // namespace

class TestTestiInteri : public QObject {
    Q_OBJECT

    std::optional<shell::LocaleRegionaleDiProva> m_locale;

private slots:
    void init() { m_locale.emplace(QLocale(QLocale::Italian, QLocale::Italy)); }
    void cleanup() { m_locale.reset(); }

    void risultatiPiastre_data() {
        QTest::addColumn<int>("lingua");
        QTest::addColumn<int>("prodotto");
        const std::pair<const char*, plate::ProdottoPiastre> prodotti[] = {
            {"evaporatore", plate::ProdottoPiastre::Evaporatore},
            {"condensatore", plate::ProdottoPiastre::Condensatore},
            {"desurriscaldatore", plate::ProdottoPiastre::Desurriscaldatore},
            {"acqua-acqua", plate::ProdottoPiastre::AcquaAcqua},
            {"economizzatore", plate::ProdottoPiastre::Economizzatore}};
        for (int l = 0; l < 6; ++l)
            for (const auto& [nome, p] : prodotti) QTest::addRow("%s %s", kLingue[l], nome) << l << int(p);
    }
    void risultatiPiastre() {
        QFETCH(int, lingua);
        QFETCH(int, prodotto);
        testsupport::ProgrammaAvviato programma(false, lingua);
        platform::AppContext& ctx = programma.ctx();
        auto w = plate::creaDatiPiastre(ctx, plate::ProdottoPiastre(prodotto), nullptr);
        w->impostaGriglia();
        w->riempi(righe(*ctx.objSel, w->grModelli().cols()));
        w->initDati(0);
        const QStringList t = tagliati(w.get());
        QVERIFY2(t.isEmpty(), qPrintable(t.join(QLatin1Char('\n'))));
    }

    void risultatiAltreFamiglie_data() {
        QTest::addColumn<int>("lingua");
        QTest::addColumn<QString>("finestra");
        for (int l = 0; l < 6; ++l)
            for (const char* f : {"DatiFT", "DatiCFT", "DatiCFTWW", "DatiCA", "DatiDC"})
                QTest::addRow("%s %s", kLingue[l], f) << l << QString::fromLatin1(f);
    }
    void risultatiAltreFamiglie() {
        QFETCH(int, lingua);
        QFETCH(QString, finestra);
        testsupport::ProgrammaAvviato programma(false, lingua);
        platform::AppContext& ctx = programma.ctx();
        std::unique_ptr<famiglia::DatiModelli> w;
        if (finestra == QLatin1String("DatiFT")) w = std::make_unique<shelltube::evaporatori::DatiFT>(ctx, nullptr);
        if (finestra == QLatin1String("DatiCFT")) w = std::make_unique<shelltube::condensatori::DatiCFT>(ctx, nullptr);
        if (finestra == QLatin1String("DatiCFTWW")) w = std::make_unique<shelltube::condensatori::DatiCFTWW>(ctx, nullptr);
        if (finestra == QLatin1String("DatiCA")) w = std::make_unique<aircondenser::DatiCA>(ctx, nullptr);
        if (finestra == QLatin1String("DatiDC")) w = std::make_unique<drycooler::DatiDC>(ctx, nullptr);
        QVERIFY(w);
        const QStringList t = tagliati(w.get());
        QVERIFY2(t.isEmpty(), qPrintable(t.join(QLatin1Char('\n'))));
    }

    void offertaEAccessori_data() {
        QTest::addColumn<int>("lingua");
        for (int l = 0; l < 6; ++l) QTest::addRow("%s", kLingue[l]) << l;
    }
    void offertaEAccessori() {
        QFETCH(int, lingua);
        testsupport::ProgrammaAvviato programma(true, lingua);
        platform::AppContext& ctx = programma.ctx();
        QVERIFY(offers::apriDBOfferte(ctx));
        {
            offers::Offerta offerta(ctx);
            offerta.impostaCodice(12345);
            offerta.impostaSconto(12.5f);
            offerta.impostaPrezzi(98765, 98765);
            offerta.attiva();
            const QStringList t = tagliati(&offerta);
            offerta.hide();
            QVERIFY2(t.isEmpty(), qPrintable(t.join(QLatin1Char('\n'))));
        }
        righe(*ctx.objSel, 3);
        ctx.objSel->CurIndex = 1;
        offers::frmAccessori accessori(ctx);
        accessori.modBase = QStringLiteral("E P30-60");
        accessori.Inizio();
        const QStringList t = tagliati(&accessori);
        QVERIFY2(t.isEmpty(), qPrintable(t.join(QLatin1Char('\n'))));
        offers::chiudiDBOfferte(ctx);
    }

    // The input forms of every family as they open (the dry coolers' also run, and their result
    // window opens the recalculation window), the two sub-menus, the offer list and the
    // company-data window.
    void finestreDiIngresso_data() {
        QTest::addColumn<int>("lingua");
        QTest::addColumn<QString>("finestra");
        using namespace shell::aperture;
        for (int l = 0; l < 6; ++l)
            for (const char* f : {frmEvaporatorePiastre, frmCondensatoriPiastre, frmDesurriscaldatorePiastre, frmScambiatoriPWW,
                                  frmEconomizzatorePiastre, frmEvaporatoriFTin, frmCondensatoriFTin, frmDesurriscaldatori,
                                  frmScambiatoriWW, inCND, INDryCooler, AeroEvaporatori, ListaOff, "frmPrincipale",
                                  "frmFasciTubieri", "frmPersonalizza"})
                QTest::addRow("%s %s", kLingue[l], f) << l << QString::fromLatin1(f);
    }
    void finestreDiIngresso() {
        QFETCH(int, lingua);
        QFETCH(QString, finestra);
        testsupport::ProgrammaAvviato programma(true, lingua);
        platform::AppContext& ctx = programma.ctx();
        programma::registraFamiglie(ctx);
        Strada s;
        if (finestra == QLatin1String("INDryCooler")) {
            s.passo(finestra, [](QWidget* w) { testsupport::clickDopo(w->findChild<QAbstractButton*>(QStringLiteral("Tasti_0"))); });
            s.pilota.passi[QStringLiteral("DatiDC")] = [](QWidget* w, int n) {
                testsupport::clickDopo(w->findChild<QAbstractButton*>(QLatin1String(n == 1 ? "cmdRicalcolo" : "mEsci")));
            };
            s.passo(QStringLiteral("RicDC"));
        } else if (finestra == QLatin1String("inCND")) {
            // The circuits' panel in place of the single circuit's boxes, and its circuit dialog.
            s.passo(finestra, [&s](QWidget* w) {
                w->findChild<QCheckBox*>(QStringLiteral("MltCirc"))->setChecked(true);
                s.guarda(w, QStringLiteral("inCND, circuits"));
                testsupport::clickDopo(w->findChild<QAbstractButton*>(QStringLiteral("InsCirc")));
            });
            s.passo(QStringLiteral("MultiCircuito"));
        } else {
            s.passo(finestra);
        }
        s.pilota.esegui([&] {
            if (finestra == QLatin1String("frmPrincipale")) {
                shell::frmPrincipale(ctx).exec();
            } else if (finestra == QLatin1String("frmFasciTubieri")) {
                shell::frmFasciTubieri(ctx).exec();
            } else if (finestra == QLatin1String("frmPersonalizza")) {
                shell::frmPersonalizza(ctx).exec();
            } else {
                QVERIFY(ctx.aperture->apri(finestra, ctx, nullptr));
            }
        });
        QVERIFY2(s.pilota.visite.contains(finestra + QStringLiteral(":1")), qPrintable(s.pilota.visite.join(QLatin1Char(' '))));
        const char* dopo = finestra == QLatin1String("INDryCooler") ? "RicDC:1" : finestra == QLatin1String("inCND") ? "MultiCircuito:1" : nullptr;
        if (dopo) QVERIFY2(s.pilota.visite.contains(QLatin1String(dopo)), qPrintable(s.pilota.visite.join(QLatin1Char(' '))));
        QVERIFY2(s.tagliati.isEmpty(), qPrintable(s.tagliati.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestTestiInteri)
#include "test_testi_interi.moc"
