// Archived plate offers are not re-opened: the plates register their input forms and result
// windows, reached through the plate tile, and no routine of the offer list. A request for one of
// the names a plate routine would have runs nothing, shows no form and says nothing.

#include <QtTest>

#include "Pilota.h"
#include "ProgrammaAvviato.h"
#include "offers/lista/forms/Riaperture.h"
#include "plate/forms/RegistrazionePiastre.h"
#include "shell/forms/RegistroAperture.h"

class TestRiapertura : public QObject {
    Q_OBJECT

private slots:
    void noPlateOfferIsReopened() {
        testsupport::ProgrammaAvviato p(true, 1);
        platform::AppContext& ctx = p.ctx();
        ctx.aperture = std::make_shared<shell::RegistroAperture>();
        plate::registraPiastre(*ctx.aperture);
        ctx.openArchive(QStringLiteral("Offerte2000.mdb"))
            .execute(QStringLiteral("insert into posEvaporatoriPT (Offerta, Margine, qw) values (?, ?, ?)"),
                     {4711, 10.0f, 3.5f});
        QWidget lista;
        testsupport::Pilota pilota;
        pilota.esegui([&] {
            for (const char* routine : {"apriPT", "apriDES", "apriEP"})
                QVERIFY2(!offers::riapriOfferta(ctx, QLatin1String(routine), 4711, true, &lista), routine);
        });
        QCOMPARE(pilota.visite, QStringList());
        QVERIFY(p.ui().boxes.isEmpty());
    }
};

QTEST_MAIN(TestRiapertura)
#include "test_riapertura.moc"
