// Every window shows its texts whole in each of the six languages: no caption, grid title, panel
// value or button text needs more room than its control has (shell/forms/TestiInteri.h). The
// windows are shown as a user sees them: the plate result windows filled with candidates and the
// panel of the first, the other families' result windows with their titles and captions, the
// offer window and the accessory dialog of a print.

#include <QDialog>
#include <QtTest>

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
        if (finestra == QLatin1String("DatiCFT")) w = std::make_unique<shelltube::DatiCFT>(ctx, nullptr);
        if (finestra == QLatin1String("DatiCFTWW")) w = std::make_unique<shelltube::DatiCFTWW>(ctx, nullptr);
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
};

QTEST_MAIN(TestTestiInteri)
#include "test_testi_interi.moc"
