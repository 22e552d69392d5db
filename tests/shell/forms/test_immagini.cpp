// Pictures kept between runs: a kept picture is the one drawn now, pixel for pixel; a changed SVG
// or size is a new entry; a damaged entry or a folder that cannot be written still gives the
// right picture.

#include "shell/forms/Finestre.h"
#include "shell/forms/Immagine.h"
#include "shell/forms/ImmaginiSalvate.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QFile>
#include <QIcon>
#include <QPixmapCache>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using shell::Immagine;

namespace {

// Every comparison goes through this conversion, so a pixmap's image, an image read from an entry
// and a fresh drawing are compared in one format, pixel for pixel.
QImage premoltiplicata(const QImage& i) { return i.convertToFormat(QImage::Format_ARGB32_Premultiplied); }

// The kept files, once the pictures waiting to be written are written (when the event loop is idle).
QStringList salvate() {
    // Writing the queued entries waits for an idle event loop, so the events are run first;
    // calling this helper is also how the cases make pending pictures reach the folder.
    QCoreApplication::processEvents();
    // Only the entry files count: other names in the folder are left out of the list.
    return QDir(shell::cartellaImmagini()).entryList({QStringLiteral("*.img")}, QDir::Files);
}

// Returns the path on success and an empty string when the file cannot be opened or the write is
// short, so callers check the result with isEmpty().
QString scrivi(const QString& file, const QByteArray& dati) {
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly) || f.write(dati) != dati.size()) return QString();
    return file;
}

// A small SVG whose colour tells the versions apart.
QByteArray svg(const char* colore) {
    // The same colour always gives the same bytes, which lets two differently named files share
    // their content in entriesFollowContentAndSize.
    return QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20' viewBox='0 0 40 20'>"
                      "<ellipse cx='20' cy='10' rx='18' ry='8' fill='") +
           colore + "'/></svg>";
}

// A picture with every byte of its pixels telling: a gradient with transparency.
QImage prova() {
    // A 37×23 picture: red x*7 reaches at most 252 and green y*11 at most 242, so neither wraps,
    // and alpha 128+x runs from 128 to 164, so every pixel is partly transparent and
    // premultiplying changes it.
    QImage img(37, 23, QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) img.setPixel(x, y, qRgba(x * 7, y * 11, (x * y) % 256, 128 + x));
    return img;
}

}  // namespace

// m_dir lives for the whole run and holds one entry folder per case, so cases never see each
// other's entries.
class TestImmagini : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // Test mode keeps QStandardPaths away from the user's real folders while the cases run.
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        shell::inizializzaRisorse();
        QVERIFY(m_dir.isValid());
    }

    // The folder is named after the case and its data tag, e.g. "keptPictureIsTheDrawnOne" plus
    // "tile,_ratio_1.5", with spaces turned to underscores.
    void init() {
        // Each case starts from an empty folder and nothing drawn in this run.
        const QString c = m_dir.filePath(QString::fromLatin1(QTest::currentTestFunction()) +
                                         QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')));
        // Entries left by an earlier run of the same case are removed before the folder is set.
        QDir(c).removeRecursively();
        shell::impostaCartellaImmagini(c);
        // Clearing the in-memory cache makes each case reach the drawing or the entry file instead
        // of a pixmap kept from an earlier case.
        QPixmapCache::clear();
    }

    void cleanupTestCase() { shell::impostaCartellaImmagini(QString()); }

    // The frame kind travels as an int and is cast back to Immagine::Cornice in the case; size is
    // in logical pixels, scaled by dpr.
    void keptPictureIsTheDrawnOne_data() {
        QTest::addColumn<QString>("svg");
        QTest::addColumn<int>("cornice");
        QTest::addColumn<qreal>("margine");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qreal>("dpr");
        QTest::newRow("logo") << ":/shell/logo.svg" << int(Immagine::Cornice::Nessuna) << 0.0 << QSize(300, 80) << 1.0;
        QTest::newRow("card") << ":/shell/famiglie/piastre.svg" << int(Immagine::Cornice::Scheda) << 0.09 << QSize(228, 184) << 1.0;
        QTest::newRow("tile") << ":/shell/famiglie/piastre.svg" << int(Immagine::Cornice::SchedaAttiva) << 0.09 << QSize(228, 184) << 1.0;
        // At ratio 1.5 the 84×60 tile becomes 126×90 pixels.
        QTest::newRow("tile, ratio 1.5") << ":/shell/famiglie/drycooler.svg" << int(Immagine::Cornice::SchedaAttiva) << 0.09
                                         << QSize(84, 60) << 1.5;
    }

    void keptPictureIsTheDrawnOne() {
        QFETCH(QString, svg);
        QFETCH(int, cornice);
        QFETCH(qreal, margine);
        QFETCH(QSize, size);
        QFETCH(qreal, dpr);
        const auto c = Immagine::Cornice(cornice);
        // disegnaOra draws with no entry involved and is the reference every later picture must
        // equal.
        const QImage ora = Immagine::disegnaOra(svg, c, margine, size, dpr);
        QCOMPARE(ora.size(), size * dpr);

        // The first request draws and only queues the entry, so the folder is still empty on the
        // next line.
        const QPixmap primo = Immagine::disegna(svg, c, margine, size, dpr);  // drawn
        QVERIFY(QDir(shell::cartellaImmagini()).isEmpty());                   // kept when idle
        // Asked again before the idle write, the picture must still be the same one.
        const QPixmap ancora = Immagine::disegna(svg, c, margine, size, dpr);  // not yet written
        const QStringList file = salvate();
        QCOMPARE(file.size(), 1);
        // Now the entry exists, so this request reads it; the unchanged file list proves no second
        // entry was made.
        const QPixmap letto = Immagine::disegna(svg, c, margine, size, dpr);  // read back
        QCOMPARE(salvate(), file);
        // The ratio survives the round trip through the file.
        QCOMPARE(letto.devicePixelRatio(), dpr);
        QCOMPARE(premoltiplicata(primo.toImage()), ora);
        QCOMPARE(premoltiplicata(ancora.toImage()), ora);
        QCOMPARE(premoltiplicata(letto.toImage()), ora);

        // What is shown comes from the file.
        QImage segno(size * dpr, QImage::Format_ARGB32);
        // A red picture of the same size replaces the entry; the next request must return red,
        // which proves the picture shown comes from the file and is not drawn again.
        segno.fill(Qt::red);
        QVERIFY(shell::scriviVoceImmagine(QDir(shell::cartellaImmagini()).filePath(file.first()), segno));
        segno.setDevicePixelRatio(dpr);
        QCOMPARE(premoltiplicata(Immagine::disegna(svg, c, margine, size, dpr).toImage()), premoltiplicata(segno));
    }

    // The icons of the picture buttons look as Qt's own SVG icons, in every mode.
    void iconsAsQtDrawsThem_data() {
        QTest::addColumn<QString>("svg");
        QTest::addColumn<QSize>("size");
        QTest::newRow("flag") << ":/shell/bandiere/it.svg" << QSize(54, 32);
        QTest::newRow("mode, square") << ":/shell/modi/selezione.svg" << QSize(57, 57);
        QTest::newRow("exit, wide") << ":/shell/esci.svg" << QSize(90, 24);
        QTest::newRow("tiny") << ":/shell/archivio.svg" << QSize(5, 12);
    }

    // Each mode is checked twice: the first round draws and keeps, the second, after the pending
    // write and a cleared cache, reads the kept entry.
    void iconsAsQtDrawsThem() {
        QFETCH(QString, svg);
        QFETCH(QSize, size);
        const QIcon qt(svg), nostra = shell::iconaSvg(svg);
        for (const QIcon::Mode modo : {QIcon::Normal, QIcon::Disabled, QIcon::Active}) {
            const QImage atteso = premoltiplicata(qt.pixmap(size, 1.0, modo).toImage());
            QVERIFY(!atteso.isNull());
            for (int giro = 0; giro < 2; ++giro) {  // drawn and kept, then read back
                salvate();
                QPixmapCache::clear();
                const QPixmap pm = nostra.pixmap(size, 1.0, modo);
                QCOMPARE(premoltiplicata(pm.toImage()), atteso);
                QCOMPARE(nostra.actualSize(size, modo), atteso.size());
            }
        }
        // The three modes share one kept entry.
        QCOMPARE(salvate().size(), 1);  // every mode from one kept picture
        // A larger size asked is a new entry.
        QCOMPARE(nostra.pixmap(size * 2).size(), qt.pixmap(size * 2).size());
        QCOMPARE(salvate().size(), 2);
    }

    // An entry follows the SVG's content, not its name, and the size.
    void entriesFollowContentAndSize() {
        // Two files with the same content under different names and a third of another colour.
        const QString blu = scrivi(m_dir.filePath(QStringLiteral("blu.svg")), svg("#0000ff"));
        const QString bluAncora = scrivi(m_dir.filePath(QStringLiteral("copia.svg")), svg("#0000ff"));
        const QString rosso = scrivi(m_dir.filePath(QStringLiteral("rosso.svg")), svg("#ff0000"));
        QVERIFY(!blu.isEmpty() && !bluAncora.isEmpty() && !rosso.isEmpty());
        const auto n = Immagine::Cornice::Nessuna;
        const QSize s(80, 40);
        const QImage b = Immagine::disegna(blu, n, 0, s, 1).toImage();
        QCOMPARE(salvate().size(), 1);
        QCOMPARE(premoltiplicata(Immagine::disegna(bluAncora, n, 0, s, 1).toImage()), premoltiplicata(b));
        // The copy under another name reuses the blue entry, so the count stays at 1.
        QCOMPARE(salvate().size(), 1);
        const QImage r = Immagine::disegna(rosso, n, 0, s, 1).toImage();
        QCOMPARE(salvate().size(), 2);
        QVERIFY(premoltiplicata(r) != premoltiplicata(b));
        QCOMPARE(premoltiplicata(r), Immagine::disegnaOra(rosso, n, 0, s, 1));
        // Width 81, a frame, a frame with margin 0.1 and ratio 2 each add an entry: 2 + 4 = 6 at
        // the end.
        QCOMPARE(Immagine::disegna(rosso, n, 0, QSize(81, 40), 1).size(), QSize(81, 40));
        QCOMPARE(Immagine::disegna(rosso, Immagine::Cornice::Scheda, 0, s, 1).size(), s);
        QCOMPARE(Immagine::disegna(rosso, Immagine::Cornice::Scheda, 0.1, s, 1).size(), s);
        QCOMPARE(Immagine::disegna(rosso, n, 0, s, 2).size(), s * 2);
        QCOMPARE(salvate().size(), 6);
    }

    // Five kinds of damage, each written over the kept entry before it is asked for again.
    void damagedEntryIsDrawnAgain_data() {
        QTest::addColumn<QString>("danno");
        QTest::newRow("truncated") << "truncated";
        QTest::newRow("bytes changed") << "bytes";
        QTest::newRow("empty") << "empty";
        QTest::newRow("picture of another size") << "size";
        QTest::newRow("not a picture") << "text";
    }

    void damagedEntryIsDrawnAgain() {
        QFETCH(QString, danno);
        const QString svg = QStringLiteral(":/shell/famiglie/fasciotubiero.svg");
        const auto c = Immagine::Cornice::Scheda;
        const QSize s(228, 184);
        const QImage ora = Immagine::disegnaOra(svg, c, 0.09, s, 1);
        Immagine::disegna(svg, c, 0.09, s, 1);
        QCOMPARE(salvate().size(), 1);
        const QString file = QDir(shell::cartellaImmagini()).filePath(salvate().value(0));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QByteArray dati = f.readAll();
        f.close();
        // Truncation keeps only the first half of the entry's bytes.
        if (danno == QLatin1String("truncated")) dati.truncate(dati.size() / 2);
        else if (danno == QLatin1String("bytes"))
            for (qsizetype i = dati.size() / 3; i < dati.size() * 2 / 3; i += 7) dati[i] = char(dati[i] ^ 0x5a);
        else if (danno == QLatin1String("empty")) dati.clear();
        else if (danno == QLatin1String("size")) {
            // A well-formed entry of half the size, 114×92, written the proper way, so only the
            // size tells it apart from the right one.
            QImage piccola(s / 2, QImage::Format_ARGB32);
            piccola.fill(Qt::red);
            QVERIFY(shell::scriviVoceImmagine(file, piccola));
        } else dati = "<svg/>";
        // Every other kind of damage is written as raw bytes over the entry.
        if (danno != QLatin1String("size")) QVERIFY(!scrivi(file, dati).isEmpty());

        QCOMPARE(premoltiplicata(Immagine::disegna(svg, c, 0.09, s, 1).toImage()), ora);
        // The entry is written again whole.
        salvate();
        QCOMPARE(shell::leggiVoceImmagine(file), ora);
    }

    // Pictures read ahead on threads are handed out once, as read; a missing or damaged entry
    // read ahead is drawn when asked, as ever.
    void readAhead() {
        const QString svg = QStringLiteral(":/shell/famiglie/fasciotubiero.svg");
        const auto c = Immagine::Cornice::Scheda;
        const QSize s(228, 184), altra(100, 80);
        const QImage ora = Immagine::disegnaOra(svg, c, 0.09, s, 1);
        Immagine::disegna(svg, c, 0.09, s, 1);
        QCOMPARE(salvate().size(), 1);
        const QString file = QDir(shell::cartellaImmagini()).filePath(salvate().value(0));
        // mancante asks for a size never kept, so reading ahead finds no entry for it.
        const shell::RichiestaImmagine r = Immagine::richiesta(svg, c, 0.09, s, 1);
        const shell::RichiestaImmagine mancante = Immagine::richiesta(svg, c, 0.09, altra, 1);
        { const shell::LetturaImmagini lettura({r, r, mancante}); }
        QVERIFY(QFile::remove(file));  // what was read ahead no longer needs the file
        int disegnate = 0;
        // Each callback counts the drawings it makes, so the counter shows whether a picture came
        // from the read-ahead or was drawn.
        const auto disegna = [&](QSize misura) {
            return [&disegnate, misura, svg, c] {
                ++disegnate;
                return Immagine::disegnaOra(svg, c, 0.09, misura, 1);
            };
        };
        // Served from what was read ahead: nothing drawn although the file is gone.
        QCOMPARE(shell::immagineSalvata(r.fonti, r.variante, r.pixel, r.misura, disegna(s)), ora);
        QCOMPARE(disegnate, 0);
        // The read-ahead picture was already handed out and the file is gone, so this one is
        // drawn.
        QCOMPARE(shell::immagineSalvata(r.fonti, r.variante, r.pixel, r.misura, disegna(s)), ora);  // file gone: drawn
        QCOMPARE(disegnate, 1);
        shell::immagineSalvata(mancante.fonti, mancante.variante, mancante.pixel, mancante.misura, disegna(altra));
        QCOMPARE(disegnate, 2);
    }

    // The test executable is started again with SCRIVI_VOCE_IMMAGINE set; main then writes prova()
    // to that path and exits.
    void entryOfAnotherRun() {
        // This program run again writes an entry; this run reads it as it was written.
        const QString file = QDir(shell::cartellaImmagini()).filePath(QStringLiteral("altra.img"));
        // init only sets the folder, so it is made here for the other process to write into.
        QVERIFY(QDir().mkpath(shell::cartellaImmagini()));
        QProcess altra;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("SCRIVI_VOCE_IMMAGINE"), file);
        altra.setProcessEnvironment(env);
        altra.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(altra.waitForFinished(30000));
        QCOMPARE(altra.exitCode(), 0);
        // The entry reads back premultiplied, hence the conversion of the reference.
        QCOMPARE(shell::leggiVoceImmagine(file), premoltiplicata(prova()));
    }

    // A path below a regular file can never be made as a folder, so no entry can ever be written.
    void folderThatCannotBeWritten() {
        // A folder below a file can never be made.
        const QString file = scrivi(m_dir.filePath(QStringLiteral("un-file")), "x");
        QVERIFY(!file.isEmpty());
        shell::impostaCartellaImmagini(file + QStringLiteral("/immagini"));
        const QString svg = QStringLiteral(":/shell/famiglie/piastre.svg");
        // The second round, after the cache is cleared, shows that pictures keep coming right even
        // though nothing is ever kept.
        for (int giro = 0; giro < 2; ++giro) {
            QCOMPARE(premoltiplicata(Immagine::disegna(svg, Immagine::Cornice::SchedaAttiva, 0.09, QSize(120, 90), 1).toImage()),
                     Immagine::disegnaOra(svg, Immagine::Cornice::SchedaAttiva, 0.09, QSize(120, 90), 1));
            QPixmapCache::clear();
            QCOMPARE(salvate(), QStringList());
            QCOMPARE(premoltiplicata(shell::iconaSvg(svg).pixmap(QSize(40, 40)).toImage()),
                     premoltiplicata(QIcon(svg).pixmap(QSize(40, 40)).toImage()));
        }
        // Trying to make the folder leaves the file in the way untouched.
        QVERIFY(QFileInfo(file).isFile());
    }
};

// A custom main replaces QTEST_MAIN so that the same executable can also serve as the writer for
// entryOfAnotherRun.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Run by entryOfAnotherRun: write the test picture's entry and end.
    const QString voce = qEnvironmentVariable("SCRIVI_VOCE_IMMAGINE");
    // Exit code 0 on a written entry and 1 otherwise; entryOfAnotherRun checks for 0.
    if (!voce.isEmpty()) return shell::scriviVoceImmagine(voce, prova()) ? 0 : 1;
    TestImmagini t;
    return QTest::qExec(&t, argc, argv);
}
#include "test_immagini.moc"
