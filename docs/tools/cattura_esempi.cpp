// Pictures for docs/ of the forms a new installation reaches only through the offer list, as a user
// reaches them: main window -> offers button -> the example offer's row -> "Apri" -> the input form
// filled with the example's duty ("esempio-<kind>.png"; the recalculation example pictures its
// recalculation window over the form), and the offer list with the examples ("lista-esempi.png").
// Arguments: the docs folder [, a language index]. The examples are those of the bundled offers
// archive, in the installation's language; with a language index other than 0 only the offer list
// is pictured, in that language ("lista-esempi-<index>.png").
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QTableView>
#include <QToolButton>

#include <cstdio>

#include "Cattura.h"
#include "FakeUi.h"
#include "Famiglie.h"
#include "Pilota.h"
#include "TestSupport.h"
#include "offers/lista/forms/ListaOff.h"
#include "shell/forms/Avvio.h"
#include "shell/forms/ZV1.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QDir docs(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs"));
    const int lingua = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 0;
    const QString fileLista = lingua == 0 ? QStringLiteral("lista-esempi.png") : QStringLiteral("lista-esempi-%1.png").arg(lingua);
    testsupport::CopiedProgram copia(testsupport::CopiedProgram::Offerte::Esempi);
    platform::AppContext ctx = copia.context();
    ctx.ui = std::make_shared<testsupport::FakeUi>();
    programma::registraFamiglie(ctx);
    {
        // no update reminder over the pictures
        dao::Database db = ctx.openArchive(QStringLiteral("Offerte2000.mdb"));
        db.execute(QStringLiteral("UPDATE Aggiornamenti SET dataUA = ?, Interval = 3650"), {QDateTime::currentDateTime()});
        db.execute(QStringLiteral("UPDATE \"Default\" SET Lingua = ?"), {lingua});
    }
    std::unique_ptr<QWidget> principale = shell::Main(ctx, shell::ZV1::principale());
    if (!principale) return 1;
    principale->show();

    struct Esempio {
        const char* selezione;
        const char* codDescr;
        const char* finestra;  // the window pictured
        const char* file;
    };
    const Esempio esempi[] = {
        {"DFT", "DFT", "frmDesurriscaldatori", "esempio-dft.png"},
        {"WWS", "CFTWW", "frmScambiatoriWW", "esempio-wws.png"},
        {"CA", "CA", "inCND", "esempio-ca.png"},
        {"CAE", "CAE", "inCND", "esempio-cae.png"},
        {"DC", "DC", "INDryCooler", "esempio-dc.png"},
        {"DCR", "DCR", "RicDC", "esempio-dcr.png"},
        {"AE", "AE", "AeroEvaporatori", "esempio-ae.png"},
    };
    int errori = 0;
    bool listaFotografata = false;
    for (const Esempio& e : esempi) {
        qint32 codice = 0;
        {
            dao::Database db = ctx.openArchive(QStringLiteral("Offerte2000.mdb"));
            auto rs = db.openQuery(QStringLiteral("SELECT Codice FROM Offerte WHERE Selezione = ? AND CodDescr = ?"),
                                   {QLatin1String(e.selezione), QLatin1String(e.codDescr)});
            if (rs->eof()) {
                std::fprintf(stderr, "no example offer %s/%s\n", e.selezione, e.codDescr);
                ++errori;
                continue;
            }
            codice = rs->value(0).toInt();
        }
        bool fotografata = false;
        testsupport::Pilota p;
        p.passi[QStringLiteral("ListaOff")] = [&](QWidget* w, int n) {
            if (n > 1) return testsupport::chiudiDopo(w);
            auto* l = static_cast<offers::ListaOff*>(w);
            const int riga = l->modello().riga(codice);
            if (riga < 0) return testsupport::chiudiDopo(w);
            QTableView& g = l->grOff();
            const QModelIndex indice = g.model()->index(riga, 1);
            g.setCurrentIndex(indice);
            emit g.clicked(indice);
            if (!listaFotografata) listaFotografata = testsupport::salva(w, docs.filePath(fileLista));
            if (lingua != 0) return testsupport::chiudiDopo(w);  // the list alone
            testsupport::clickDopo(w->findChild<QToolButton*>(QStringLiteral("Apri")));
        };
        // The window pictured, then closed; any other one over the list is closed.
        p.passi[QLatin1String(e.finestra)] = [&](QWidget* w, int n) {
            if (n == 1) {
                fotografata = testsupport::salva(w, docs.filePath(QLatin1String(e.file)));
                errori += !fotografata;
            }
            testsupport::chiudiDopo(w);
        };
        p.esegui([&] { principale->findChild<QAbstractButton*>(QStringLiteral("cmdOfferte"))->click(); });
        if (lingua != 0) {
            errori += !listaFotografata;
            break;
        }
        if (!fotografata) {
            std::fprintf(stderr, "%s: window %s not shown (%s)\n", e.file, e.finestra, qPrintable(p.visite.join(' ')));
            ++errori;
        }
    }
    principale.reset();
    shell::chiudiDatabase(ctx);
    return errori == 0 ? 0 : 1;
}
