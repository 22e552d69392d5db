// Re-opening an archived plate offer through the run's re-open registry: a routine of the shape
// every family registers (the input form registered under its name, the offer's position row in
// its tagged controls, shown modally over the list window), run by the typed request the offer
// list sends.

#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

#include "Pilota.h"
#include "ProgrammaAvviato.h"
#include "famiglia/forms/Riapertura.h"
#include "offers/lista/forms/Riaperture.h"
#include "plate/rating/forms/FormRegistrati.h"
#include "shell/Formato.h"
#include "shell/forms/RegistroAperture.h"

class TestRiapertura : public QObject {
    Q_OBJECT

private slots:
    void theListsRequestReopensThePlateOfferInItsInputForm() {
        const shell::LocaleRegionaleDiProva punto(QLocale::c());
        testsupport::ProgrammaAvviato p(true, 1);
        platform::AppContext& ctx = p.ctx();
        ctx.aperture = std::make_shared<shell::RegistroAperture>();
        plate::registraFormPiastre(*ctx.aperture);
        ctx.openArchive(QStringLiteral("Offerte2000.mdb"))
            .execute(QStringLiteral("insert into posEvaporatoriPT (Offerta, Margine, qw) values (?, ?, ?)"),
                     {4711, 10.0f, 3.5f});

        struct Esito {
            qint32 numero;
            bool trovata;
        };
        QList<Esito> esiti;
        offers::registraRiapertura(
            *ctx.aperture, QStringLiteral("apriPT"),
            [&](platform::AppContext& c, qint32 numero, bool apriScheda, QWidget* lista) {
                const bool trovata = famiglia::riapriPosizione(
                    c, {numero, apriScheda, lista}, QString::fromLatin1(shell::aperture::frmEvaporatorePiastre),
                    QStringLiteral("posEvaporatoriPT"));
                esiti.append({numero, trovata});
            });

        QWidget lista;
        lista.setObjectName(QStringLiteral("ListaOff"));
        testsupport::Pilota pilota;
        QString qw, margine;
        QWidget* padre = nullptr;
        pilota.passi[QStringLiteral("frmEvaporatorePiastre")] = [&](QWidget* form, int) {
            qw = form->findChild<QLineEdit*>(QStringLiteral("txtqw"))->text();
            margine = form->findChild<QComboBox*>(QStringLiteral("cboMargineFT"))->currentText();
            padre = form->parentWidget();
            testsupport::chiudiDopo(form);
        };
        pilota.esegui([&] { QVERIFY(offers::riapriOfferta(ctx, QStringLiteral("apriPT"), 4711, true, &lista)); });
        QCOMPARE(pilota.visite, QStringList{QStringLiteral("frmEvaporatorePiastre:1")});
        QCOMPARE(qw, QStringLiteral("3.50"));
        QCOMPARE(margine, QStringLiteral("10"));
        QCOMPARE(padre, &lista);

        // Without the show flag the form is prepared and loaded only; an offer without position
        // leaves the form as it loads; a routine nobody registered runs nothing.
        pilota.visite.clear();
        pilota.esegui([&] {
            QVERIFY(offers::riapriOfferta(ctx, QStringLiteral("apriPT"), 4711, false, &lista));
            QVERIFY(offers::riapriOfferta(ctx, QStringLiteral("apriPT"), 4712, false, &lista));
            QVERIFY(!offers::riapriOfferta(ctx, QStringLiteral("apriWWS"), 4711, true, &lista));
        });
        QCOMPARE(pilota.visite, QStringList());
        QCOMPARE(esiti.size(), 3);
        QVERIFY(esiti[0].trovata && esiti[1].trovata);
        QCOMPARE(esiti[2].numero, 4712);
        QVERIFY(!esiti[2].trovata);
        QVERIFY(p.ui().boxes.isEmpty());
    }
};

QTEST_MAIN(TestRiapertura)
#include "test_riapertura.moc"
