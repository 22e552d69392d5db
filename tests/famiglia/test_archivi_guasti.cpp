// A family's catalogue archive missing, damaged or in use (another program holds it past the wait)
// when its input form is opened: every family says so the same way: one stop box, after one beep,
// with the fault in the user's language and the archive's path. One in use is never "damaged".

#include <QtTest>

#include <optional>

#include "ArchivioInUso.h"
#include "Famiglie.h"
#include "Pilota.h"
#include "ProgrammaAvviato.h"
#include "shell/forms/RegistroAperture.h"

class TestArchiviGuasti : public QObject {
    Q_OBJECT

private slots:
    void unMessaggioPerOgniFamiglia_data() {
        QTest::addColumn<QString>("finestra");
        QTest::addColumn<QString>("archivio");
        QTest::addColumn<QString>("guasto");  // missing, damaged, held
        QTest::addColumn<int>("lingua");
        QTest::addColumn<QString>("atteso");  // the fault, as the user's language says it
        using namespace shell::aperture;
        const std::pair<const char*, const char*> famiglie[] = {
            {frmEvaporatorePiastre, "Piastre.mdb"},           {frmCondensatoriFTin, "CondensatoriFT2000.mdb"},
            {frmEvaporatoriFTin, "EvaporatoriFT2000.mdb"},    {inCND, "CNDAssiali2000.mdb"},
            {INDryCooler, "DryCoolers2000.mdb"},              {AeroEvaporatori, "Aeroevaporatori2000.mdb"}};
        for (const auto& [finestra, archivio] : famiglie) {
            QTest::addRow("%s missing", finestra) << QString::fromLatin1(finestra) << QString::fromLatin1(archivio)
                                                  << QStringLiteral("missing") << 4 << QStringLiteral("Ein Archiv des Programms fehlt");
            QTest::addRow("%s damaged", finestra) << QString::fromLatin1(finestra) << QString::fromLatin1(archivio)
                                                  << QStringLiteral("damaged") << 3
                                                  << QStringLiteral("No se puede leer un archivo del programa");
            QTest::addRow("%s held", finestra) << QString::fromLatin1(finestra) << QString::fromLatin1(archivio)
                                               << QStringLiteral("held") << 5
                                               << QStringLiteral("Um arquivo do programa está a ser usado por outro programa");
        }
    }
    void unMessaggioPerOgniFamiglia() {
        QFETCH(QString, finestra);
        QFETCH(QString, archivio);
        QFETCH(QString, guasto);
        QFETCH(int, lingua);
        QFETCH(QString, atteso);
        testsupport::ProgrammaAvviato programma(true, lingua);
        platform::AppContext& ctx = programma.ctx();
        programma::registraFamiglie(ctx);
        const QString file = ctx.dataFile(archivio);
        QVERIFY(QFile::exists(file));
        const testsupport::AttesaBreve attesa(200);
        std::optional<testsupport::ArchivioTenuto> tenuto;
        if (guasto == QLatin1String("missing"))
            QVERIFY(QFile::remove(file));
        else if (guasto == QLatin1String("damaged"))
            testsupport::writeFile(file, QStringLiteral("not an archive"));
        else
            tenuto.emplace(file, ctx.connectString());

        testsupport::Pilota pilota;  // a form shown all the same is closed
        pilota.esegui([&] { ctx.aperture->apri(finestra, ctx, nullptr); });

        const auto& boxes = programma.ui().boxes;
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes[0].text.startsWith(atteso), qPrintable(boxes[0].text));
        // The archive named with its folder (as the program looked for it: names match without
        // regard to case).
        QVERIFY2(boxes[0].text.contains(QDir::toNativeSeparators(QFileInfo(file).path()) + QDir::separator() + archivio, Qt::CaseInsensitive),
                 qPrintable(boxes[0].text));
        QCOMPARE(boxes[0].style, platform::vbOKOnly | platform::vbCritical);
        QCOMPARE(programma.ui().beeps, 1);
    }
};

QTEST_MAIN(TestArchiviGuasti)
#include "test_archivi_guasti.moc"
