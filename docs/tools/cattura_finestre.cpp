// Pictures of the main window and its sub-menus for the documentation, in a chosen language:
//     cattura_finestre <output folder> <language index> <suffix> [tile]
// With "tile" the pointer stands on the plate icon, so its tile shows. Runs the start-up on a copy of the build's program folder (nothing is written to it) with the
// message boxes recorded, and saves shell-main-<suffix>.png and the sub-menus beside it.

#include "FakeUi.h"
#include "TestSupport.h"

#include "shell/forms/Avvio.h"
#include "shell/forms/RegistroAperture.h"
#include "shell/forms/ZV1.h"
#include "shell/forms/frmFasciTubieri.h"
#include "shell/forms/frmPrincipale.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 4) return 2;
    const QString out = QString::fromLocal8Bit(argv[1]);
    const int lingua = QString::fromLocal8Bit(argv[2]).toInt();
    const QString suffisso = QString::fromLocal8Bit(argv[3]);
    testsupport::CopiedProgram copia;
    auto ctx = copia.context();
    ctx.ui = std::make_shared<testsupport::FakeUi>();
    ctx.aperture = std::make_shared<shell::RegistroAperture>();
    {
        dao::Database db = ctx.openArchive(QStringLiteral("Offerte2000.mdb"));
        db.execute(QStringLiteral("UPDATE \"Default\" SET Lingua = ?"), {lingua});
        db.execute(QStringLiteral("UPDATE Aggiornamenti SET dataUA = ?"), {QDateTime::currentDateTime()});
    }
    auto w = shell::Main(ctx, shell::ZV1::principale());
    if (!w) return 1;
    QDir().mkpath(out);
    if (argc > 4 && qstrcmp(argv[4], "tile") == 0) {
        QWidget* ico = w->findChild<QWidget*>(QStringLiteral("PicIco_6"));
        const QPointF centro = QRectF(ico->rect()).center();
        QMouseEvent move(QEvent::MouseMove, centro, ico->mapToGlobal(centro), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(ico, &move);
    }
    int rc = 0;
    QTimer::singleShot(800, [&] {
        if (!w->grab().save(QDir(out).filePath(QStringLiteral("shell-main-%1.png").arg(suffisso)))) rc = 3;
        shell::frmPrincipale piastre(ctx, w.get());
        piastre.show();
        QCoreApplication::processEvents();
        piastre.grab().save(QDir(out).filePath(QStringLiteral("shell-piastre-%1.png").arg(suffisso)));
        shell::frmFasciTubieri ft(ctx, w.get());
        ft.show();
        QCoreApplication::processEvents();
        ft.grab().save(QDir(out).filePath(QStringLiteral("shell-fasciotubiero-%1.png").arg(suffisso)));
        QCoreApplication::exit(rc);
    });
    return app.exec();
}
