// The access codes and the small windows of the shell: the two access forms, the company-data
// form, the velocity window and the document display; the pictures and icons of the windows.

#include "FakeUi.h"
#include "ProgrammaAvviato.h"
#include "TestSupport.h"

#include "shell/Formato.h"
#include "shell/forms/CodiciAccesso.h"
#include "shell/forms/DatiVelocita.h"
#include "shell/forms/DisegniConservati.h"
#include "shell/forms/Documenti.h"
#include "shell/forms/Immagine.h"
#include "shell/forms/Password.h"
#include "shell/forms/frmFasciTubieri.h"
#include "shell/forms/frmPrincipale.h"
#include "shell/forms/frmPersonalizza.h"

#include <QFile>
#include <QIcon>
#include <QPainter>
#include <QPixmapCache>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <sys/stat.h>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace {

QString leggi(const QString& f) {
    QFile file(f);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("<missing>");
}

QVariant campo(platform::AppContext& ctx, const QString& nome) {
    auto rs = ctx.openArchive(QStringLiteral("Offerte2000.mdb")).openTable(QStringLiteral("Default"));
    rs->moveFirst();
    return rs->value(nome);
}

// Types a code into an access form and confirms it.
bool conferma(shell::FormAccesso& f, const QString& codice) {
    QTest::keyClicks(f.findChild<QLineEdit*>(QStringLiteral("txtPassword")), codice);
    return f.cmdConferma_Click();
}

QImage comeArgb(const QImage& img) { return img.convertToFormat(QImage::Format_ARGB32_Premultiplied); }

// The drawings kept from earlier runs (of this test's own home) forgotten.
void dimenticaConservati() { QVERIFY(QDir(shell::disegniConservati::cartella()).removeRecursively()); }

QStringList conservati() { return QDir(shell::disegniConservati::cartella()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

// What a picture control paints on a transparent sheet.
QImage dipinto(QWidget& w) {
    QImage foglio(w.size(), QImage::Format_ARGB32_Premultiplied);
    foglio.fill(Qt::transparent);
    w.render(&foglio, QPoint(), QRegion(), QWidget::DrawChildren);
    return foglio;
}

}  // namespace

class TestFinestre : public QObject {
    Q_OBJECT

private slots:
    void init() { dimenticaConservati(); }

    // A button's icon is Qt's own SVG icon, pixel for pixel, whether drawn when painted or drawn
    // on another thread during an off-screen pass (which paints nothing of it) and then taken;
    // a picture with text (the thread loads its own fonts) and of another aspect (the flags)
    // included.
    void iconsDrawnAsQtDrawsThem() {
        QTemporaryDir cartella;
        QVERIFY(cartella.isValid());
        const QString conTesto = cartella.filePath(QStringLiteral("testo.svg"));
        {
            QFile f(conTesto);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 64 64'><rect x='2' y='2' width='60' height='28' fill='#d9534f'/>"
                    "<text x='32' y='24' font-family='DejaVu Sans' font-size='20' font-weight='bold' fill='#fff' text-anchor='middle'>PDF</text></svg>");
        }
        const QString svgs[] = {QStringLiteral(":/shell/bandiere/it.svg"), conTesto, QStringLiteral(":/shell/modi/catalogo.svg"),
                                QStringLiteral(":/shell/web.svg"), QStringLiteral(":/shell/esci.svg")};
        const QSize lati[] = {{70, 51}, {24, 24}, {13, 40}};
        for (const QString& svg : svgs)
            for (const QSize lato : lati)
                for (const QIcon::Mode modo : {QIcon::Normal, QIcon::Disabled}) {
                    const QString nome = QStringLiteral("%1 %2x%3 mode %4").arg(svg).arg(lato.width()).arg(lato.height()).arg(int(modo));
                    const QImage atteso = comeArgb(QIcon(svg).pixmap(lato, modo).toImage());
                    QVERIFY2(!atteso.isNull(), qPrintable(nome));
                    QCOMPARE(comeArgb(shell::iconaSvg(svg).pixmap(lato, modo).toImage()), atteso);
                    QPixmapCache::clear();  // the icons' pictures are kept there once drawn
                    dimenticaConservati();   // ... and on disk for the next run
                    const QIcon aParte = shell::iconaSvg(svg);
                    {
                        const shell::DisegniAParte pass;
                        QVERIFY2(aParte.pixmap(lato, modo).isNull(), qPrintable(nome));
                    }
                    QVERIFY2(comeArgb(aParte.pixmap(lato, modo).toImage()) == atteso, qPrintable(nome));
                }
    }

    // A picture control drawn on another thread paints, once taken, what it draws itself.
    void pictureDrawnAsideIsTheSame() {
        using C = shell::Immagine::Cornice;
        for (const C cornice : {C::Nessuna, C::Scheda, C::SchedaAttiva}) {
            shell::Immagine immagine;
            immagine.setSvg(QStringLiteral(":/shell/logo.svg"), cornice, 0.09);
            immagine.resize(300, 120);
            QImage vuoto(immagine.size(), QImage::Format_ARGB32_Premultiplied);
            vuoto.fill(Qt::transparent);
            {
                const shell::DisegniAParte pass;
                QCOMPARE(dipinto(immagine), vuoto);  // started aside, nothing painted
            }
            const QImage atteso = comeArgb(shell::Immagine::disegna(immagine.svg(), cornice, 0.09, immagine.size(), 1.0));
            QCOMPARE(dipinto(immagine), atteso);
            QVERIFY(dipinto(immagine) != vuoto);
        }
    }

    // The pictures and icons drawn in one run are painted in the next from the cache folder at
    // once, during a pass off screen too, as they were drawn; only the program's own pictures are
    // kept, and a kept file that is not the drawing whole (cut short, damaged, another drawing's
    // of the same size, a pixel changed) is drawn again, as a fresh drawing, and written whole.
    void drawingsKeptForTheNextRun() {
        using C = shell::Immagine::Cornice;
        const QString logo = QStringLiteral(":/shell/logo.svg");
        const QImage atteso = comeArgb(shell::Immagine::disegna(logo, C::SchedaAttiva, 0.09, QSize(300, 120), 1.0));
        const auto immagine = [&](C cornice = C::SchedaAttiva) {
            auto i = std::make_unique<shell::Immagine>();
            i->setSvg(logo, cornice, 0.09);
            i->resize(300, 120);
            return i;
        };
        QCOMPARE(dipinto(*immagine()), atteso);  // drawn here and kept
        QCOMPARE(conservati().size(), 1);
        const QDir cartella(shell::disegniConservati::cartella());
        const QString fileLogo = cartella.filePath(conservati().first());
        {
            auto nuova = immagine();  // as in the next run
            const shell::DisegniAParte pass;
            QCOMPARE(dipinto(*nuova), atteso);
        }
        const QString web = QStringLiteral(":/shell/web.svg");
        const QImage icona = comeArgb(QIcon(web).pixmap(QSize(24, 24)).toImage());
        QCOMPARE(comeArgb(shell::iconaSvg(web).pixmap(QSize(24, 24)).toImage()), icona);
        QCOMPARE(conservati().size(), 2);
        QPixmapCache::clear();
        {
            const shell::DisegniAParte pass;
            QCOMPARE(comeArgb(shell::iconaSvg(web).pixmap(QSize(24, 24)).toImage()), icona);
        }
        // The same picture in the other card: a drawing of the same size and bytes.
        const QImage altro = comeArgb(shell::Immagine::disegna(logo, C::Scheda, 0.09, QSize(300, 120), 1.0));
        QVERIFY(altro != atteso);
        QCOMPARE(dipinto(*immagine(C::Scheda)), altro);
        QString fileAltro;
        for (const QString& nome : conservati())
            if (cartella.filePath(nome) != fileLogo &&
                QFileInfo(cartella.filePath(nome)).size() == QFileInfo(fileLogo).size())
                fileAltro = cartella.filePath(nome);
        QVERIFY(!fileAltro.isEmpty());

        const auto scambia = [&](QFile&) {
            const QString via = fileLogo + QStringLiteral(".via");
            QVERIFY(QFile::rename(fileLogo, via) && QFile::rename(fileAltro, fileLogo) &&
                    QFile::rename(via, fileAltro));
        };
        const auto cambiaPixel = [](QFile& f) {
            QVERIFY(f.open(QIODevice::ReadWrite));
            for (const qint64 dove : {f.size() / 2, f.size() - 7}) {  // two pixels' bytes
                QVERIFY(f.seek(dove));
                char c = 0;
                QVERIFY(f.getChar(&c));
                QVERIFY(f.seek(dove));
                QVERIFY(f.putChar(char(c ^ 0x20)));
            }
            f.close();
        };
        const struct {
            const char* nome;
            std::function<void(QFile&)> guasto;
        } guasti[] = {
            {"cut short", [](QFile& f) { QVERIFY(f.resize(f.size() / 2)); }},
            {"wrong head",
             [](QFile& f) {
                 QVERIFY(f.open(QIODevice::ReadWrite));
                 f.write("XXXXXXXXXXXX");
                 f.close();
             }},
            {"swapped with another drawing of its size", scambia},
            {"pixel bytes changed", cambiaPixel},
        };
        for (const auto& g : guasti) {
            QFile f(fileLogo);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray sano = f.readAll();
            f.close();
            g.guasto(f);
            auto nuova = immagine();
            {
                const shell::DisegniAParte pass;
                QImage vuoto(nuova->size(), QImage::Format_ARGB32_Premultiplied);
                vuoto.fill(Qt::transparent);
                QVERIFY2(dipinto(*nuova) == vuoto, g.nome);  // not taken: drawn aside again
            }
            QVERIFY2(dipinto(*nuova) == atteso, g.nome);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QVERIFY2(f.readAll() == sano, g.nome);
            f.close();
        }
        // The other drawing of the swap, read under its name, is not taken either.
        auto seconda = immagine(C::Scheda);
        {
            const shell::DisegniAParte pass;
            QVERIFY(dipinto(*seconda) != altro);
        }
        QCOMPARE(dipinto(*seconda), altro);

        // A picture read from a file is not kept: the file may change under its name.
        QTemporaryDir dir;
        const QString propria = dir.filePath(QStringLiteral("propria.svg"));
        QVERIFY(QFile::copy(logo, propria));
        shell::Immagine daFile;
        daFile.setSvg(propria, C::Nessuna);
        daFile.resize(90, 40);
        QVERIFY(dipinto(daFile) != QImage());
        QCOMPARE(conservati().size(), 3);
    }

    // A kept drawing reads back as it was written, its pixel ratio included; the folder keeps the
    // latest ones only, however many sizes are drawn.
    void keptDrawingsRoundTripAndStayFew() {
        QImage img(7, 5, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) img.setPixel(x, y, qPremultiply(qRgba(x * 30, y * 50, 90, 40 + x * 20)));
        img.setDevicePixelRatio(2.0);
        shell::disegniConservati::conserva("prova", img);
        const QImage letta = shell::disegniConservati::leggi("prova");
        QCOMPARE(letta, img);
        QCOMPARE(letta.devicePixelRatio(), 2.0);
        QVERIFY(shell::disegniConservati::leggi("un'altra").isNull());
        shell::disegniConservati::conserva("rgb32", img.convertToFormat(QImage::Format_RGB32));  // not kept
        QVERIFY(shell::disegniConservati::leggi("rgb32").isNull());
        for (int i = 0; i < shell::disegniConservati::kTenuti + 10; ++i)
            shell::disegniConservati::conserva("lato " + QByteArray::number(i), img);
        QCOMPARE(conservati().size(), shell::disegniConservati::kTenuti);

        // ... and as many bytes: large drawings push the oldest out before their number does.
        QImage grande(1024, 1024, QImage::Format_ARGB32_Premultiplied);
        grande.fill(Qt::red);
        const qint64 n = shell::disegniConservati::kByteTenuti / grande.sizeInBytes() + 2;
        for (qint64 i = 0; i < n; ++i) shell::disegniConservati::conserva("grande " + QByteArray::number(i), grande);
        qint64 byte = 0;
        for (const QFileInfo& f : QDir(shell::disegniConservati::cartella()).entryInfoList(QDir::Files | QDir::Hidden)) byte += f.size();
        QVERIFY(byte <= shell::disegniConservati::kByteTenuti);
        QVERIFY(byte >= shell::disegniConservati::kByteTenuti - 2 * grande.sizeInBytes());
        QCOMPARE(shell::disegniConservati::leggi("grande " + QByteArray::number(n - 1)), grande);
    }

    // The folder of the drawings is the program's own. Its own drawings beyond the ones kept go,
    // never another file there; a link at a drawing's name, or at the name an older build wrote
    // one under before renaming it, is neither read nor written through (its target stays as it
    // was); and when the folder itself is a link to another folder, nothing there is read,
    // written or removed.
    void keptDrawingsTouchOnlyTheirOwnFiles() {
        namespace dc = shell::disegniConservati;
        QImage img(6, 4, QImage::Format_ARGB32_Premultiplied);
        img.fill(QColor(10, 120, 200));
        QVERIFY(QDir().mkpath(dc::cartella()));
        QDir cartella(dc::cartella());
        const QStringList altrui = {QStringLiteral("appunti.txt"), QStringLiteral(".nascosto"),
                                    QStringLiteral("0123456789abcdef0123456789abcdef01234567.img.bak"),
                                    QStringLiteral("0123456789ABCDEF0123456789ABCDEF01234567.img")};
        for (const QString& nome : altrui) testsupport::writeFile(cartella.filePath(nome), nome);
        for (int i = 0; i < dc::kTenuti + 10; ++i) dc::conserva("altrui " + QByteArray::number(i), img);
        for (const QString& nome : altrui) QCOMPARE(leggi(cartella.filePath(nome)), nome);
        QCOMPARE(conservati().size(), dc::kTenuti + altrui.size());

        // Links at a drawing's name and at the temporary name of an older build.
        dimenticaConservati();
        dc::conserva("prova", img);
        QCOMPARE(conservati().size(), 1);
        const QString nome = cartella.filePath(conservati().first());
        QTemporaryDir altrove;
        const QString buono = altrove.filePath(QStringLiteral("buono.img")),
                      vittima = altrove.filePath(QStringLiteral("vittima"));
        QVERIFY(QFile::rename(nome, buono));  // a whole drawing of the key, elsewhere
        testsupport::writeFile(vittima, QStringLiteral("vittima"));
        QVERIFY(QFile::link(buono, nome));
        QVERIFY(dc::leggi("prova").isNull());
        QVERIFY(QFile::link(vittima, nome + QStringLiteral(".%1.tmp").arg(QCoreApplication::applicationPid())));
        QVERIFY(QFile::remove(nome));
        QVERIFY(QFile::link(vittima, nome));
        dc::conserva("prova", img);
        QCOMPARE(leggi(vittima), QStringLiteral("vittima"));
        QVERIFY(!QFileInfo(nome).isSymLink());
        QCOMPARE(dc::leggi("prova"), img);

        // What is no file at a drawing's name, a FIFO (whose opening would wait for a writer) or
        // a folder, is not opened; a FIFO is put aside by the next drawing of its name.
        QVERIFY(QFile::remove(nome));
        QCOMPARE(::mkfifo(QFile::encodeName(nome).constData(), 0600), 0);
        {
            const testsupport::LettoriFifo lettori({nome});
            QVERIFY(dc::leggi("prova").isNull());
            QCOMPARE(lettori.lettori(), 0);
        }
        dc::conserva("prova", img);
        QCOMPARE(dc::leggi("prova"), img);
        QVERIFY(QFile::remove(buono) && QFile::rename(nome, buono) && cartella.mkdir(QFileInfo(nome).fileName()));
        QVERIFY(dc::leggi("prova").isNull());
        QVERIFY(cartella.rmdir(QFileInfo(nome).fileName()) && QFile::rename(buono, nome));

        // A head that claims the largest drawing over a file of a few bytes: refused before the
        // image is allocated (the process's address space never grows by the size it claims).
        QFile f(nome);
        QVERIFY(f.open(QIODevice::ReadWrite));
        const quint32 lato = 16384, riga = lato * 4;
        QVERIFY(f.seek(8));  // width, height and row bytes
        for (const quint32 v : {lato, lato, riga})
            QCOMPARE(f.write(reinterpret_cast<const char*>(&v), sizeof v), qint64(sizeof v));
        f.close();
        const qint64 richiestoKb = qint64(riga) * lato / 1024;
        const qint64 picco = testsupport::statoProcesso("VmPeak:"), ora = testsupport::statoProcesso("VmSize:");
        if (picco >= ora + richiestoKb / 2)
            QSKIP("the process's address space was larger before: the test would not see it");
        QVERIFY(dc::leggi("prova").isNull());
        QVERIFY2(testsupport::statoProcesso("VmPeak:") < ora + richiestoKb / 2, "the claimed size was allocated");
        // ... and over a file as large as it claims (sparse: it takes no room), larger than any
        // drawing the folder keeps: not read either.
        QVERIFY(testsupport::disegnoGonfiato(nome));
        QVERIFY(QFileInfo(nome).size() > dc::kByteTenuti);
        QVERIFY(dc::leggi("prova").isNull());
        QVERIFY2(testsupport::statoProcesso("VmPeak:") < ora + richiestoKb / 2, "the claimed size was allocated");

        // The folder a link to another folder, one with files of the drawings' names too.
        dimenticaConservati();
        QTemporaryDir linkata;
        for (int i = 0; i < 20; ++i)
            testsupport::writeFile(linkata.filePath(QStringLiteral("foto%1.jpg").arg(i)), QStringLiteral("foto"));
        testsupport::writeFile(linkata.filePath(QFileInfo(nome).fileName()), QStringLiteral("omonimo"));
        const auto contenuto = [&] {
            QStringList c;
            for (const QFileInfo& i :
                 QDir(linkata.path())
                     .entryInfoList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
                c << i.fileName() + QLatin1Char(' ') + QString::number(i.size()) + QLatin1Char(' ') +
                         i.lastModified().toString(Qt::ISODateWithMs);
            return c;
        };
        const QStringList prima = contenuto();
        QVERIFY(QFile::link(linkata.path(), dc::cartella()));
        const auto togli = qScopeGuard([&] { QFile::remove(dc::cartella()); });
        for (int i = 0; i < dc::kTenuti + 10; ++i) dc::conserva("linkata " + QByteArray::number(i), img);
        dc::conserva("prova", img);
        QVERIFY(dc::leggi("prova").isNull());
        QCOMPARE(contenuto(), prima);
    }

    // A drawing on the pool never outlives its owner: dropped before the pool starts it, it is
    // not drawn; dropped while drawn, the drop waits for it; taken before it starts, it is drawn
    // by the taker. (A window closed with drawings in flight once drew into a dying application.)
    void drawingAsideEndsWithItsOwner() {
        QThreadPool* pool = QThreadPool::globalInstance();
        const int fili = pool->maxThreadCount();
        pool->setMaxThreadCount(1);
        QSemaphore avviato, sblocca;
        pool->start([&] { sblocca.acquire(); });  // the pool's one thread held
        std::atomic<int> disegnati{0};
        const auto disegno = [&] { ++disegnati; return QImage(2, 2, QImage::Format_ARGB32_Premultiplied); };
        { const shell::DisegnoAParte scartato(disegno); }
        shell::DisegnoAParte preso(disegno);
        const QThread* chi = nullptr;
        shell::DisegnoAParte presoQui([&] { chi = QThread::currentThread(); return disegno(); });
        QCOMPARE(presoQui.prendi().size(), QSize(2, 2));
        QCOMPARE(chi, QThread::currentThread());
        sblocca.release();
        QCOMPARE(preso.prendi().size(), QSize(2, 2));
        QVERIFY(!preso.valido());
        std::atomic<bool> finito{false};
        {
            const shell::DisegnoAParte inCorso([&] {
                avviato.release();
                QThread::msleep(50);
                finito = true;
                return QImage();
            });
            avviato.acquire();
        }
        QVERIFY(finito);
        pool->waitForDone();
        QCOMPARE(disegnati.load(), 2);  // the one dropped unstarted never drawn
        pool->setMaxThreadCount(fili);
    }

    // The drawings aside wait in one queue and are drawn one after the other on one thread of the
    // pool, however many threads the pool has: each further thread would load its own fonts.
    void drawingsAsideOneAtATime() {
        QThreadPool* pool = QThreadPool::globalInstance();
        const auto ripristina = qScopeGuard([pool, n = pool->maxThreadCount()] { pool->setMaxThreadCount(n); });
        pool->setMaxThreadCount(4);  // threads enough for the drawings to run side by side
        std::atomic<int> inCorso{0}, massimo{0};
        QMutex m;
        QSet<const QThread*> fili;
        QSemaphore accodati;
        std::atomic<bool> primo{true};
        const auto disegno = [&] {
            if (primo.exchange(false)) accodati.acquire();  // the first one drawn waits until all are queued
            const int ora = ++inCorso;
            for (int v = massimo; ora > v && !massimo.compare_exchange_weak(v, ora);) {}
            QThread::msleep(5);
            {
                const QMutexLocker lock(&m);
                fili.insert(QThread::currentThread());
            }
            --inCorso;
            return QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
        };
        std::vector<shell::DisegnoAParte> disegni;
        for (int i = 0; i < 6; ++i) disegni.emplace_back(disegno);
        accodati.release();
        pool->waitForDone();
        for (auto& d : disegni) QVERIFY(!d.prendi().isNull());
        QCOMPARE(massimo.load(), 1);
        QCOMPARE(fili.size(), 1);
        QVERIFY(!fili.contains(QThread::currentThread()));
    }

    void accessCodesAgainstTheSettings_data() {
        QTest::addColumn<QString>("chiave");
        QTest::addColumn<QString>("codice");
        QTest::addColumn<bool>("giusto");
        QTest::newRow("word, right") << shell::kCodiceWord << "plimsonr" << true;
        QTest::newRow("word, one capital") << shell::kCodiceWord << "Plimsonr" << false;
        QTest::newRow("word, one letter short") << shell::kCodiceWord << "plimson" << false;
        QTest::newRow("word, empty") << shell::kCodiceWord << "" << false;
        QTest::newRow("word, the other code") << shell::kCodiceWord << "quvnel" << false;
        QTest::newRow("velocity, right") << shell::kCodiceDatiVelocita << "quvnel" << true;
        QTest::newRow("velocity, trailing blank") << shell::kCodiceDatiVelocita << "quvnel " << false;
    }

    void accessCodesAgainstTheSettings() {
        QFETCH(QString, chiave);
        QFETCH(QString, codice);
        QFETCH(bool, giusto);
        auto ctx = platform::AppContext::forProgramFolder(testsupport::programDir());
        QCOMPARE(shell::verificaCodiceAccesso(ctx.settings.text(chiave), codice), giusto);
    }

    void settingsHoldNoCodeInClear() {
        const QString ini = leggi(QDir(testsupport::programDir()).filePath(QStringLiteral("selezione.ini")));
        QVERIFY(ini.contains(QStringLiteral("pbkdf2-sha256$")));
        QVERIFY(!ini.contains(QStringLiteral("plimsonr")));
        QVERIFY(!ini.contains(QStringLiteral("quvnel")));
    }

    void hashEntries() {
        const QString a = shell::hashCodiceAccesso(QStringLiteral("codice"));
        const QString b = shell::hashCodiceAccesso(QStringLiteral("codice"));
        QVERIFY(a != b);  // each has its own salt
        QVERIFY(shell::verificaCodiceAccesso(a, QStringLiteral("codice")));
        QVERIFY(shell::verificaCodiceAccesso(b, QStringLiteral("codice")));
        QVERIFY(!shell::verificaCodiceAccesso(a, QStringLiteral("Codice")));
        // Damaged entries never open anything.
        QStringList parti = a.split(QLatin1Char('$'));
        for (const QString& rotto : {QString(), QStringLiteral("codice"), QStringLiteral("md5$1$aa$bb"),
                                     QStringList{parti[0], QStringLiteral("10"), parti[2], parti[3]}.join(QLatin1Char('$')),
                                     QStringList{parti[0], parti[1], parti[2], QStringLiteral("AAAA")}.join(QLatin1Char('$'))})
            QVERIFY2(!shell::verificaCodiceAccesso(rotto, QStringLiteral("codice")), qPrintable(rotto));
    }

    void wordExportForm() {
        testsupport::ProgrammaAvviato run(true);
        auto& ctx = run.ctx();
        const QString marcatore = QDir(run.folder()).filePath(QStringLiteral("Word.txt"));
        {
            shell::Password p(ctx);
            QCOMPARE(p.windowTitle(), QStringLiteral("Password"));
            QCOMPARE(p.findChild<QLineEdit*>(QStringLiteral("txtPassword"))->echoMode(), QLineEdit::Password);
            p.show();
            QVERIFY(!conferma(p, QStringLiteral("plimsonR")));
            QVERIFY(!p.isVisible());  // closed, right or wrong
        }
        QVERIFY(!QFile::exists(marcatore));
        QVERIFY(!ctx.esportaWord);
        QCOMPARE(run.ui().boxes.size(), 0);

        testsupport::writeFile(marcatore, QStringLiteral("vecchio contenuto"));
        shell::Password p(ctx);
        QSignalSpy abilitato(&p, &shell::FormAccesso::abilitato);
        QVERIFY(conferma(p, QStringLiteral("plimsonr")));
        QCOMPARE(abilitato.size(), 1);
        QVERIFY(ctx.esportaWord);
        QCOMPARE(leggi(marcatore), QString());  // an empty marker file
        QCOMPARE(run.ui().boxes.size(), 0);
    }

    void velocityDataForm() {
        testsupport::ProgrammaAvviato run(true);
        QWidget risultati;  // the evaporator result window with its hidden "DATI" button
        auto* dati = new QPushButton(QStringLiteral("DATI"), &risultati);
        dati->setObjectName(QStringLiteral("cmdDati"));
        dati->hide();
        risultati.show();
        {
            shell::PasswordDatiVel p(run.ctx(), &risultati);
            conferma(p, QStringLiteral("Quvnel"));
        }
        QVERIFY(!dati->isVisible());
        QVERIFY(!QFile::exists(QDir(run.folder()).filePath(QStringLiteral("Pwd.txt"))));
        shell::PasswordDatiVel p(run.ctx(), &risultati);
        QVERIFY(conferma(p, QStringLiteral("quvnel")));
        QVERIFY(dati->isVisible());
        QVERIFY(QFile::exists(QDir(run.folder()).filePath(QStringLiteral("Pwd.txt"))));
        QVERIFY(!run.ctx().esportaWord);
    }

    void companyDataSavedAndShownAgain() {
        testsupport::ProgrammaAvviato run(true);
        auto& ctx = run.ctx();
        {
            shell::frmPersonalizza f(ctx);
            QCOMPARE(f.windowTitle(), QStringLiteral("Personalizzazioni"));
            f.findChild<QLineEdit*>(QStringLiteral("Dato_0"))->setText(QStringLiteral("Frigoriferi Rossi S.r.l."));
            f.findChild<QLineEdit*>(QStringLiteral("Dato_2"))->setText(QStringLiteral("Padova"));
            QVERIFY(f.cmdSalva_Click());
            QCOMPARE(f.result(), int(QDialog::Accepted));
        }
        QCOMPARE(campo(ctx, QStringLiteral("RagioneSoc")).toString(), QStringLiteral("Frigoriferi Rossi S.r.l."));
        QVERIFY(campo(ctx, QStringLiteral("Indirizzo")).isNull());  // empty: no value
        {
            shell::frmPersonalizza f(ctx);
            QCOMPARE(f.findChild<QLineEdit*>(QStringLiteral("Dato_0"))->text(), QStringLiteral("Frigoriferi Rossi S.r.l."));
            QCOMPARE(f.findChild<QLineEdit*>(QStringLiteral("Dato_1"))->text(), QString());
            QCOMPARE(f.findChild<QLineEdit*>(QStringLiteral("Dato_2"))->text(), QStringLiteral("Padova"));
            f.findChild<QLineEdit*>(QStringLiteral("Dato_0"))->clear();
            QVERIFY(f.cmdSalva_Click());
        }
        QVERIFY(campo(ctx, QStringLiteral("RagioneSoc")).isNull());
        QCOMPARE(run.ui().boxes.size(), 0);
    }

    void companyDataLimitsAndExit() {
        testsupport::ProgrammaAvviato run(true, 1);
        auto& ctx = run.ctx();
        shell::frmPersonalizza f(ctx);
        // Translated on load.
        QCOMPARE(f.windowTitle(), QStringLiteral("Company data"));
        QCOMPARE(f.findChild<QLabel*>(QStringLiteral("Descr_0"))->text(), QStringLiteral("Company name"));
        QCOMPARE(f.findChild<QToolButton*>(QStringLiteral("mEsci"))->toolTip(), QStringLiteral("Close without saving"));
        auto* nome = f.findChild<QLineEdit*>(QStringLiteral("Dato_0"));
        f.show();
        QTest::keyClicks(nome, QString(51, QLatin1Char('x')));
        QCOMPARE(nome->text().size(), 50);
        QTest::mouseClick(f.findChild<QToolButton*>(QStringLiteral("mEsci")), Qt::LeftButton);
        QVERIFY(!f.isVisible());
        QVERIFY(campo(ctx, QStringLiteral("RagioneSoc")).isNull());
    }

    void companyDataWithoutItsTable() {
        testsupport::ProgrammaAvviato run(true);
        auto& ctx = run.ctx();
        ctx.openArchive(QStringLiteral("Offerte2000.mdb")).execute(QStringLiteral("DROP TABLE \"Default\""));
        shell::frmPersonalizza f(ctx);
        QCOMPARE(run.ui().boxes.size(), 1);  // one clear message, empty fields
        QVERIFY(f.findChild<QLineEdit*>(QStringLiteral("Dato_0"))->text().isEmpty());
        QVERIFY(!f.cmdSalva_Click());
        QCOMPARE(run.ui().boxes.size(), 2);
        QVERIFY(run.ui().boxes[1].text.startsWith(QStringLiteral("I dati aziendali")));
    }

    void captionsFitInEveryLanguage() {
        for (int lingua = 0; lingua < 6; ++lingua) {
            testsupport::ProgrammaAvviato run(false, lingua);
            shell::frmPrincipale piastre(run.ctx());
            shell::frmFasciTubieri ft(run.ctx());
            QCOMPARE(run.ui().beeps, 0);  // both have their texts in this language
            for (const QDialog* d : {static_cast<QDialog*>(&piastre), static_cast<QDialog*>(&ft)})
                for (auto* b : d->findChildren<QPushButton*>())
                    QVERIFY2(b->sizeHint().width() <= b->width(),
                             qPrintable(QStringLiteral("%1 in language %2 needs %3, has %4").arg(b->text()).arg(lingua).arg(b->sizeHint().width()).arg(b->width())));
            shell::frmPersonalizza dati(run.ctx());
            for (int i = 0; i < 4; ++i) {
                const auto* l = dati.findChild<QLabel*>(QStringLiteral("Descr_%1").arg(i));
                QVERIFY2(l->sizeHint().width() <= l->width(), qPrintable(l->text()));
            }
        }
    }

    void velocityWindow() {
        testsupport::ProgrammaAvviato run;
        shell::LocaleRegionaleDiProva punto(QLocale::c());
        shell::DatiVelocita d(run.ctx());
        QCOMPARE(d.windowTitle(), QStringLiteral("Dati Velocità"));
        d.impostaVelocita(1.25f, 7.04f, 12.0f, 0.5f, 1.96f);
        QCOMPARE(d.findChild<QLineEdit*>(QStringLiteral("txtVelInTubi"))->text(), QStringLiteral("1.3"));
        QCOMPARE(d.findChild<QLineEdit*>(QStringLiteral("txtVelOutTubi"))->text(), QStringLiteral("7.0"));
        QCOMPARE(d.findChild<QLineEdit*>(QStringLiteral("txtVelInTesta"))->text(), QStringLiteral("12.0"));
        QCOMPARE(d.findChild<QLineEdit*>(QStringLiteral("txtVelOutTesta"))->text(), QStringLiteral("0.5"));
        QCOMPARE(d.findChild<QLineEdit*>(QStringLiteral("txtVelSetti"))->text(), QStringLiteral("2.0"));
        QVERIFY(d.findChild<QLineEdit*>(QStringLiteral("txtVelSetti"))->isReadOnly());
        for (int i = 0; i < 5; ++i) {
            const auto* l = d.findChild<QLabel*>(QStringLiteral("lblVel_%1").arg(i));
            QVERIFY2(l->sizeHint().width() <= l->width(), qPrintable(l->text()));
        }
    }

    void documentAddresses_data() {
        QTest::addColumn<QString>("documento");
        QTest::addColumn<QString>("atteso");  // "<program>" stands for the program folder
        QTest::newRow("web site") << "https://www.scambiatori.example" << "https://www.scambiatori.example";
        QTest::newRow("exported sheet") << "\\pdf_report.pdf" << "file://<program>/pdf_report.pdf";
        QTest::newRow("relative name") << "word_report.doc" << "file://<program>/word_report.doc";
        QTest::newRow("full path") << "/tmp/cataloghi/PIASTITA.pdf" << "file:///tmp/cataloghi/PIASTITA.pdf";
    }

    void documentAddresses() {
        QFETCH(QString, documento);
        QFETCH(QString, atteso);
        auto ctx = platform::AppContext::forProgramFolder(testsupport::programDir());
        QCOMPARE(shell::indirizzoDocumento(ctx, documento).toString(), atteso.replace(QStringLiteral("<program>"), ctx.programFolder));
    }
};

QTEST_MAIN(TestFinestre)
#include "test_finestre.moc"
