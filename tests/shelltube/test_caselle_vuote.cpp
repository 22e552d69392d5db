// The shell-and-tube input forms with a box the rating needs cleared by the user: the run is
// refused with the message for a box that holds no number, naming the box, and nothing is rated
// (the box was once rated as 0). The boxes that may be empty by design (an outlet or a flow, the
// capacity) are not in the table; the forms' own tests run them empty.

#include <QAbstractButton>
#include <QLineEdit>
#include <QtTest>

#include "ProgrammaAvviato.h"
#include "famiglia/Corsa.h"
#include "famiglia/forms/NumeriCaselle.h"
#include "properties/Interpolazioni.h"
#include "shell/clsSel.h"
#include "shelltube/condensatori/forms/frmCondensatoriFTin.h"
#include "shelltube/condensatori/forms/frmDesurriscaldatori.h"
#include "shelltube/condensatori/forms/frmScambiatoriWW.h"
#include "shelltube/evaporatori/forms/frmEvaporatoriFTin.h"

#include <memory>

namespace {

struct Consegna : famiglia::ConsegnaRisultati {
    int preparate = 0, consegnate = 0;
    void prepara(bool) override { ++preparate; }
    void consegna(const famiglia::RisultatoSelezione&) override { ++consegnate; }
};

}  // namespace

class TestCaselleVuoteFT : public QObject {
    Q_OBJECT

private slots:
    void casellaNecessariaVuota_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("casella");
        const char* const righe[][2] = {
            {"evaporatore", "txtTEFT"},    {"evaporatore", "txtSurr"},      {"evaporatore", "txtTC"},
            {"evaporatore", "txtSottoRFR"}, {"evaporatore", "txtIAFT"},     {"evaporatore", "txtFSporc"},
            {"condensatore", "txtTC"},      {"condensatore", "txtTSurr"},   {"condensatore", "txtSottoRFR"},
            {"condensatore", "txtIAFT"},    {"condensatore", "txtFSporc"},  {"desurriscaldatore", "txtTC"},
            {"desurriscaldatore", "txtTSurr"}, {"desurriscaldatore", "txtIAFT"}, {"desurriscaldatore", "txtPfCompr"}, {"desurriscaldatore", "txtPaCompr"},
            {"acqua/acqua", "txtIAFT"},     {"acqua/acqua", "txtTwinM"},
        };
        for (const auto& r : righe)
            QTest::newRow((QByteArray(r[0]) + ' ' + r[1]).constData()) << QString::fromLatin1(r[0]) << QString::fromLatin1(r[1]);
    }
    void casellaNecessariaVuota() {
        QFETCH(QString, form);
        QFETCH(QString, casella);
        testsupport::ProgrammaAvviato run(false, 1);
        properties::Interpolazioni::apriFluidi(run.ctx());
        shelltube::condensatori::CondensatoriFT ft(run.ctx());
        shelltube::evaporatori::ArchivioEvapFT archivio(run.ctx());
        std::unique_ptr<famiglia::FormSelezione> f;
        if (form == QLatin1String("evaporatore")) {
            f = std::make_unique<shelltube::evaporatori::frmEvaporatoriFTin>(run.ctx(), archivio);
        } else {
            ft.apriDB_CondFT();
            if (form == QLatin1String("condensatore"))
                f = std::make_unique<shelltube::condensatori::frmCondensatoriFTin>(run.ctx(), ft);
            else if (form == QLatin1String("desurriscaldatore"))
                f = std::make_unique<shelltube::condensatori::frmDesurriscaldatori>(run.ctx(), ft);
            else {
                auto ww = std::make_unique<shelltube::condensatori::frmScambiatoriWW>(run.ctx(), ft);
                ww->riempiListe();
                f = std::move(ww);
            }
        }
        Consegna consegna;
        f->setConsegna(&consegna);
        f->show();  // laid out: a box is named by the caption beside it
        auto* box = f->findChild<QLineEdit*>(casella);
        QVERIFY(box);
        box->clear();
        run.ui().boxes.clear();
        f->findChild<QAbstractButton*>(QStringLiteral("Tasti_0"))->click();
        QCOMPARE(consegna.preparate + consegna.consegnate, 0);
        QCOMPARE(run.ctx().objSel->nSel, 0);
        QCOMPARE(run.ui().boxes.size(), 1);
        const QString nome = famiglia::nomeCasella(box);
        QVERIFY2(nome != casella, qPrintable(nome));
        QVERIFY2(run.ui().boxes[0].text.contains(nome), qPrintable(run.ui().boxes[0].text));
        f.reset();
        properties::Interpolazioni::chiudiFluidi(run.ctx());
    }
};

QTEST_MAIN(TestCaselleVuoteFT)
#include "test_caselle_vuote.moc"
