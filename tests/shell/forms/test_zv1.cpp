// The main window on a started copy of the program: language at start and on a button, texts in
// the six languages, operator modes, tiles under the pointer, catalogues, the hidden gesture, the
// sub-menus, the status sentences and the update download.

#include "ArchivioInUso.h"
#include "FakeUi.h"
#include "Pilota.h"
#include "ServerLocale.h"
#include "TestSupport.h"

#include "shell/Moduli.h"
#include "shell/forms/Avvio.h"
#include "shell/forms/DisegniConservati.h"
#include "shell/forms/Finestre.h"
#include "shell/forms/RegistroAperture.h"
#include "shell/forms/TrasferimentoInternet.h"
#include "shell/forms/ZV1.h"

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPixmapCache>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QToolButton>
#include <QtTest>

#include <sys/stat.h>

using shell::ZV1;

namespace {

// Fixed time given to the fake UI as its clock at each start, so every check on the last update
// date compares against this one instant and not against the real time.
const QDateTime kAdesso(QDate(2026, 6, 1), QTime(12, 0));

// Records the documents handed to the desktop instead of opening them.
class Documenti : public QObject {
    Q_OBJECT

public:
    // Routes every file, http and https address that QDesktopServices::openUrl receives to the
    // apri slot by name, so a catalogue or web page is only recorded and nothing opens on the
    // desktop.
    Documenti() {
        for (const char* s : {"file", "http", "https"}) QDesktopServices::setUrlHandler(QString::fromLatin1(s), this, "apri");
    }
    // Removes the three handlers again; without this a later openUrl would still be sent to an
    // object that no longer exists.
    ~Documenti() override {
        for (const char* s : {"file", "http", "https"}) QDesktopServices::unsetUrlHandler(QString::fromLatin1(s));
    }
    // Addresses received, in the order they were opened.
    QList<QUrl> aperti;

public slots:
    void apri(const QUrl& u) { aperti << u; }
};

// Records, with each box, whether the main window was already visible.
class UiRegistra : public testsupport::FakeUi {
public:
    // Looks through all top-level widgets for a visible ZV1 at the moment each box is asked for,
    // then answers through the plain fake UI. This is how a notice can be shown to come before the
    // window appears.
    int msgBox(const QString& text, int style, const QString& title) override {
        bool visibile = false;
        for (QWidget* w : QApplication::topLevelWidgets()) visibile = visibile || (qobject_cast<ZV1*>(w) && w->isVisible());
        finestraVisibile << visibile;
        return FakeUi::msgBox(text, style, title);
    }
    // One entry per box, in the same order as the boxes the fake UI records.
    QList<bool> finestraVisibile;
};

// A start of the program on a copy of its folder, with the main window.
struct Avvio {
    // Declared before ctx on purpose: members are built in declaration order, and ctx is made from
    // the copied folder, so swapping these two would read a copy that does not exist yet.
    testsupport::CopiedProgram copia;
    platform::AppContext ctx = copia.context();
    std::shared_ptr<UiRegistra> ui = std::make_shared<UiRegistra>();
    // Owns the window Main returns. zv1 is a non-owning view of the same object, and it stays null
    // when the window is not a ZV1.
    std::unique_ptr<QWidget> finestra;
    ZV1* zv1 = nullptr;

    // Writes the starting language, and a last update one day ago with a 30-day interval, straight
    // into the offers archive before the window is built. So a start sees no update notice unless
    // a test overwrites these values.
    explicit Avvio(int lingua = 0) {
        ctx.ui = ui;
        ui->clock = kAdesso;
        // Each start gets its own registry of openable forms, so a form one test registers does
        // not leak into another.
        ctx.aperture = std::make_shared<shell::RegistroAperture>();
        sql(QStringLiteral("UPDATE \"Default\" SET Lingua = ?"), {lingua});
        sql(QStringLiteral("UPDATE Aggiornamenti SET dataUA = ?, Interval = 30"), {kAdesso.addDays(-1)});
    }
    // The order matters: the window is destroyed while the database is still open, and only after
    // that are the archives closed.
    ~Avvio() {
        // Without closing the window: its close ends the event loop of the whole test.
        finestra.reset();
        shell::chiudiDatabase(ctx);
    }
    void sql(const QString& frase, const QVariantList& parametri = {}) {
        // Each statement opens the offers archive again and runs with positional parameters bound
        // to the "?" marks.
        ctx.openArchive(QStringLiteral("Offerte2000.mdb")).execute(frase, parametri);
    }
    // Builds the main window as a real start would. Returns false when the result is not a ZV1, or
    // when it never becomes exposed within QTest's wait.
    bool avvia() {
        finestra = shell::Main(ctx, shell::ZV1::principale());
        zv1 = qobject_cast<ZV1*>(finestra.get());
        return zv1 && QTest::qWaitForWindowExposed(zv1);
    }
    template <class T = QWidget>
    T* c(const QString& nome) const {
        return zv1->findChild<T*>(nome);
    }
    // Reads the field from the first row only. This suits tables such as Default and
    // Aggiornamenti, where the program keeps a single settings row.
    QVariant memorizzato(const QString& tabella, const QString& campo) const {
        auto rs = ctx.openArchive(QStringLiteral("Offerte2000.mdb")).openTable(tabella);
        rs->moveFirst();
        return rs->value(campo);
    }
    // Moves the pointer onto the window's background, below the family names.
    void sfondo() {
        // The point is half the window's width across, and 20 pixels below the bottom edge of the
        // label under tile 6. No icon or tile is there, so any tile shown goes back to its icon.
        QTest::mouseMove(zv1, QPoint(zv1->width() / 2, c(QStringLiteral("lblDescr_6"))->geometry().bottom() + 20));
    }
    // Brings tile i under the pointer and clicks it.
    void clickTile(int i) {
        // Starts from the background so any tile left open is closed. Then the icon is hovered,
        // the test waits until its large picture replaces it, and the click goes to the picture,
        // because the icon is hidden by then.
        sfondo();
        QTest::mouseMove(c(QStringLiteral("PicIco_%1").arg(i)));
        QTRY_VERIFY(c(QStringLiteral("PicImg_%1").arg(i))->isVisible());
        QTest::mouseClick(c(QStringLiteral("PicImg_%1").arg(i)), Qt::LeftButton);
    }
    QString testo(int lingua, const QString& colonna) const {
        // Looks up the row for this language and the ZV1 form through the primary key. A missing
        // row gives an empty string rather than an error, so an absent translation shows up as a
        // failed comparison.
        auto rs = ctx.openArchive(QStringLiteral("Testi2000.mdb")).openTable(QStringLiteral("TestiVideo"));
        rs->setIndex(QStringLiteral("PrimaryKey"));
        rs->seek(QStringLiteral("="), {lingua, QStringLiteral("ZV1")});
        return rs->noMatch() ? QString() : rs->value(colonna).toString();
    }
};

// The program's update download, its two minutes shortened for the case that waits them out
// (while scadenzaBreveMs is set); registered in place of the module's own.
int scadenzaBreveMs = 0;

// Same download as the module's own, except for the deadline it sets. The tests get it through the
// factory registered in initTestCase.
class TrasferimentoProva : public shell::TrasferimentoInternet {
public:
    // While scadenzaBreveMs is positive, the seconds the program asks for are ignored and the
    // short deadline in milliseconds is used instead. At zero the request goes to the base class
    // unchanged.
    void setRequestTimeout(int seconds) override {
        if (scadenzaBreveMs > 0)
            setRequestTimeoutMs(scadenzaBreveMs);
        else
            TrasferimentoInternet::setRequestTimeout(seconds);
    }
};

class FabbricaProva : public shell::FabbricaTrasferimento {
public:
    // Each update download the window starts gets a fresh test transfer.
    std::unique_ptr<shell::Scaricamento> crea() override { return std::make_unique<TrasferimentoProva>(); }
};

QColor bianco() { return QColor(Qt::white); }

// The Yes button of a question box, as Qt itself writes it.
QString siDiQt() {
    // A throwaway box, read only for the text of its Yes button. The text follows whatever Qt
    // translation is installed at that moment, which is how the program's language change is seen
    // in Qt's own texts.
    QMessageBox domanda(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
    return domanda.button(QMessageBox::Yes)->text();
}

// The colour of the window's picture at a point of one of its controls.
QColor colore(const QImage& img, const QWidget* w, QPoint p) {
    // Maps the point into window coordinates and then scales it by the picture's pixel ratio,
    // because grab() returns physical pixels. At ratio 2, point (10, 5) of the window is read at
    // (20, 10).
    return img.pixelColor(w->mapTo(w->window(), p) * img.devicePixelRatio());
}

bool vicino(const QColor& a, const QColor& b) {
    // Accepts up to 3 levels of difference on each of red, green and blue, so small rounding by
    // the style passes. Alpha is not compared.
    return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3 && std::abs(a.blue() - b.blue()) <= 3;
}

}  // namespace

// Each slot starts its own copy of the program through Avvio, so no slot depends on state left by
// another. The exception is the process-wide module registration and test certificate made in
// initTestCase.
class TestZV1 : public QObject {
    Q_OBJECT

    testsupport::CertificatoProva m_tls;

private slots:
    void initTestCase() {
        // Makes the certificate for the local HTTPS server. The HTTPS slots skip when m_tls.ok is
        // false.
        m_tls.crea();
        // Registered once for the whole run, before any window, so every update download the
        // window makes uses the test transfer and its adjustable deadline.
        shell::registraModulo(shell::kModuloRete, []() -> QObject* { return new FabbricaProva; });
    }

    // The window is built and painted by the widget style alone (no style sheet, whose style
    // re-polishes every control at show), in the colours of its design.
    void paintedWithoutStyleSheets() {
        Avvio a;
        QVERIFY(a.avvia());
        // Grabbed once right after the start, before any hover, so the samples below see the
        // resting colours.
        const QImage img = a.zv1->grab().toImage();
        QVERIFY(qApp->styleSheet().isEmpty());
        // The window itself is added to its children, so it is checked too.
        const QList<QWidget*> tutti = a.zv1->findChildren<QWidget*>() << a.zv1;
        for (const QWidget* w : tutti) {
            QVERIFY2(w->styleSheet().isEmpty(), qPrintable(w->objectName()));
            QVERIFY2(w->style() == QApplication::style(), qPrintable(w->objectName()));
        }
        struct Campione {
            const char* controllo;
            double x, y;  // in the control, 0..1 of its size (negative: pixels from the far edge)
            QColor atteso;
        };
        const auto hex = [](const char* c) { return QColor(QLatin1String(c)); };
        // Each sample is a control name, a position inside it and the colour expected there.
        // Positions between 0 and 1 are fractions of the size; above 1 they are pixels from the
        // near edge, and below 0 pixels from the far edge.
        const Campione campioni[] = {
            {"picBanner", 0, 0, hex("#153654")},          {"picBanner", -1, -1, hex("#2f6db5")},
            {"picFondo", 0.5, 0, hex("#f7f9fb")},         {"picFondo", 0.5, -1, hex("#e4eaf0")},
            {"picBarra", 0.5, 0, hex("#b8c4d0")},         {"picBarra", 3, 0.5, hex("#dde5ed")},   
            {"picModi", 0.5, 0, hex("#c3ccd6")},          {"picModi", 3, 0.5, bianco()},
            {"RLingua_0", 0, 0.5, hex("#2f6db5")},        {"RLingua_0", 2, 0.5, bianco()},     // chosen
            {"RLingua_1", 0, 0.5, hex("#8796a5")},        {"RLingua_1", 2, 0.5, shell::grigioChiaro()},
            {"ROperator_2", 3, 0.5, bianco()},
            {"ROperator_0", 0, 0.5, hex("#8796a5")},      {"ROperator_0", 3, 0.5, shell::grigioChiaro()},
            {"cmdOfferte", 0.5, 0, hex("#8796a5")},       {"cmdOfferte", 3, 0.5, bianco()},
        };
        for (const Campione& c : campioni) {
            const QWidget* w = a.c(QString::fromLatin1(c.controllo));
            QVERIFY2(w, c.controllo);
            // Worked cases for a side of 40 pixels: -1 gives 39 (the last pixel), 3 gives 3, 0.5
            // gives 20, and 1 gives min(39, 40) = 39 so it stays inside. Note that 0 and 1 count
            // as fractions, not pixels.
            const auto pos = [](double v, int lato) { return v < 0 ? lato + int(v) : v > 1 ? int(v) : std::min(lato - 1, int(v * lato)); };
            const QColor visto = colore(img, w, QPoint(pos(c.x, w->width()), pos(c.y, w->height())));
            QVERIFY2(vicino(visto, c.atteso), qPrintable(QStringLiteral("%1 (%2, %3): %4, not %5")
                                                             .arg(QLatin1String(c.controllo))
                                                             .arg(c.x)
                                                             .arg(c.y)
                                                             .arg(visto.name(), c.atteso.name())));
        }
        // Under the pointer: the push button lightens and takes the blue border, the picture
        // button the light blue one; pressed, the push button darkens.
        auto* offerte = a.c<QPushButton>(QStringLiteral("cmdOfferte"));
        // QTRY is needed here because the hover look is painted only after the enter event has
        // been processed.
        QTest::mouseMove(offerte);
        QTRY_VERIFY(vicino(colore(a.zv1->grab().toImage(), offerte, QPoint(3, offerte->height() / 2)), hex("#eef5fd")));
        QVERIFY(vicino(colore(a.zv1->grab().toImage(), offerte, QPoint(offerte->width() / 2, 0)), hex("#2f6db5")));
        // The button is set down directly so it paints its pressed look without a click; a click
        // would run the button's action.
        offerte->setDown(true);
        QVERIFY(vicino(colore(a.zv1->grab().toImage(), offerte, QPoint(3, offerte->height() / 2)), hex("#d6e6f8")));
        offerte->setDown(false);
        // A flag that is not chosen is hovered, so the border colour is that of the hover and not
        // that of the chosen flag.
        auto* lingua = a.c(QStringLiteral("RLingua_3"));
        QTest::mouseMove(lingua);
        QTRY_VERIFY(vicino(colore(a.zv1->grab().toImage(), lingua, QPoint(0, lingua->height() / 2)), hex("#5b9bd5")));
    }

    // A start finds at the names of its kept drawings a FIFO (opened for reading, it would wait
    // for a writer for ever: the start would stop before its window shows) or a file as large as
    // its head claims (a gigabyte, sparse). The window shows, painted as by a start that drew
    // every picture, no FIFO was opened for reading, and the drawings are kept again, whole.
    void keptDrawingsThatAreNoDrawingsAtStart() {
        namespace dc = shell::disegniConservati;
        // Starts from an empty folder of kept drawings. The first start then has to draw and keep
        // every picture, and the grab taken from it is the reference.
        QVERIFY(QDir(dc::cartella()).removeRecursively());
        QPixmapCache::clear();
        QImage atteso;
        {
            Avvio a;
            QVERIFY(a.avvia());
            atteso = a.zv1->grab().toImage();
        }
        // Kept drawings are also written by background tasks. The folder is listed only after the
        // global pool has finished, so every file is there.
        QThreadPool::globalInstance()->waitForDone();  // the drawings made aside kept too
        const QDir cartella(dc::cartella());
        const QStringList disegni = cartella.entryList(QDir::Files, QDir::Name);
        // At least two files are needed so that one of each kind is made below.
        QVERIFY(disegni.size() >= 2);
        QStringList fifo;
        // Files alternate by sorted position. Even positions become FIFOs and odd ones become
        // files whose header claims a gigabyte.
        for (qsizetype i = 0; i < disegni.size(); ++i) {
            const QString nome = cartella.filePath(disegni[i]);
            if (i % 2 == 0) {
                QVERIFY(QFile::remove(nome));
                // Created with read and write rights for the owner only. A non-zero result means
                // the FIFO could not be made, and the check fails there.
                QCOMPARE(::mkfifo(QFile::encodeName(nome).constData(), 0600), 0);
                fifo << nome;
            } else {
                QVERIFY(testsupport::disegnoGonfiato(nome));
            }
        }
        QPixmapCache::clear();  // as in a new run: the icons' pictures not at hand in memory
        // A gigabyte claimed is never allocated (unless the address space was that large already).
        const qint64 ora = testsupport::statoProcesso("VmSize:"), soglia = ora + 512 * 1024;
        // When the peak is already past the threshold before the second start, the later check
        // could not tell anything, so it is done only when this is false.
        const bool picchiVisti = testsupport::statoProcesso("VmPeak:") < soglia;
        {
            // Watches the FIFOs while the second start runs. lettori() is checked inside this
            // scope, before the watcher goes away.
            const testsupport::LettoriFifo lettori(fifo);
            Avvio a;
            QVERIFY(a.avvia());
            // Identical pixel for pixel with the first start, which drew every picture from
            // scratch.
            QCOMPARE(a.zv1->grab().toImage(), atteso);
            QThreadPool::globalInstance()->waitForDone();
            QCOMPARE(lettori.lettori(), 0);
        }
        if (picchiVisti) QVERIFY2(testsupport::statoProcesso("VmPeak:") < soglia, "a claimed size was allocated");
        // lstat does not follow links and reports a FIFO as such. Each name has to be a regular
        // file again, smaller than the kept-size limit, meaning the bad entry was replaced by a
        // real drawing.
        for (const QString& d : disegni) {
            struct stat s {};
            QVERIFY2(::lstat(QFile::encodeName(cartella.filePath(d)).constData(), &s) == 0 && S_ISREG(s.st_mode) &&
                         s.st_size < dc::kByteTenuti,
                     qPrintable(d));
        }
    }

    void frenchAtStart() {
        Avvio a(2);
        QVERIFY(a.avvia());
        // Only flag 2 (the stored language) shows the chosen background. Of the three mode buttons
        // only button 2, selection mode, does.
        for (int i = 0; i < 6; ++i)
            QCOMPARE(shell::backColor(a.c(QStringLiteral("RLingua_%1").arg(i))), i == 2 ? bianco() : shell::grigioChiaro());
        for (int i = 0; i < 3; ++i)
            QCOMPARE(shell::backColor(a.c(QStringLiteral("ROperator_%1").arg(i))), i == 2 ? bianco() : shell::grigioChiaro());
        // Selection is the mode at start whatever the language.
        QCOMPARE(a.zv1->modo(), int(ZV1::Selezione));
        // One flag and one mode shown chosen: the two sets of options do not clear each other.
        for (int i = 0; i < 6; ++i) QCOMPARE(a.c<QToolButton>(QStringLiteral("RLingua_%1").arg(i))->isChecked(), i == 2);
        for (int i = 0; i < 3; ++i) QCOMPARE(a.c<QToolButton>(QStringLiteral("ROperator_%1").arg(i))->isChecked(), i == 2);
        // Zero means no family yet, because families count from 1 once a tile is clicked.
        QCOMPARE(a.zv1->famiglia(), 0);
        QCOMPARE(a.zv1->windowTitle(), QStringLiteral("PROGRAMME DE SÉLECTION DES COMPOSANTS - rév. 5.0"));
        QCOMPARE(a.c<QLabel>(QStringLiteral("lblDescr_6"))->text(), QStringLiteral("Échangeurs à plaques"));
        // The stored language is read back and is unchanged.
        QCOMPARE(a.memorizzato(QStringLiteral("Default"), QStringLiteral("Lingua")).toInt(), 2);
        QCOMPARE(a.ui->boxes.size(), 0);
        QCOMPARE(a.ui->beeps, 0);
    }

    void startUpWritesNothingToTheOffersArchive() {
        // Selecting the stored language at start must not store it again (disk syncs at every start).
        Avvio a(2);
        // Hashes the whole archive file, so even a write of the same value, or a changed timestamp
        // inside the file, would show.
        auto contenuto = [&] {
            QFile f(a.ctx.dataFile(QStringLiteral("Offerte2000.mdb")));
            return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256) : QByteArray();
        };
        const QByteArray prima = contenuto();
        QVERIFY(a.avvia());
        QCOMPARE(contenuto(), prima);
    }

    void updateNoticeBeforeTheWindowShows() {
        Avvio a(3);
        // With a 10-day interval, a last update 10.5 days ago (907200 seconds) is half a day
        // overdue, so this start has to raise the update notice.
        a.sql(QStringLiteral("UPDATE Aggiornamenti SET dataUA = ?, Interval = 10"), {kAdesso.addSecs(-qint64(10.5 * 86400))});
        QVERIFY(a.avvia());
        QCOMPARE(a.ui->boxes.size(), 1);
        // The notice is the d50 text in Spanish, the starting language.
        QCOMPARE(a.ui->boxes[0].text, a.testo(3, QStringLiteral("d50")));
        QCOMPARE(a.ui->boxes[0].style, int(platform::vbCritical));
        // A single false: the box came before the main window was visible.
        QCOMPARE(a.ui->finestraVisibile, QList<bool>{false});
    }

    void webSiteButton() {
        Avvio a(0);
        QVERIFY(a.avvia());
        Documenti doc;
        auto* web = a.c<QPushButton>(QStringLiteral("cmdExplorer"));
        // The caption is the address from the settings without a scheme; the click opens it with
        // https added in front.
        QCOMPARE(web->text(), QStringLiteral("www.scambiatori.example"));  // the address from the settings
        QTest::mouseClick(web, Qt::LeftButton);
        QCOMPARE(doc.aperti, QList<QUrl>{QUrl(QStringLiteral("https://www.scambiatori.example"))});
    }

    // One row per language index 0 to 5, with known captions for the plate label and the offers
    // button, and Qt's translated Yes with its mnemonic ampersand.
    void everyLanguage_data() {
        QTest::addColumn<int>("lingua");
        QTest::addColumn<QString>("plate");
        QTest::addColumn<QString>("offerte");
        QTest::addColumn<QString>("si");  // Qt's own Yes button
        QTest::newRow("it") << 0 << "Scambiatori a piastre" << "Archivio offerte" << "&Sì";
        QTest::newRow("en") << 1 << "Plate heat exchangers" << "Offer archive" << "&Yes";
        QTest::newRow("fr") << 2 << "Échangeurs à plaques" << "Archive des offres" << "&Oui";
        QTest::newRow("es") << 3 << "Intercambiadores de placas" << "Archivo de ofertas" << "&Sí";
        QTest::newRow("de") << 4 << "Plattenwärmeübertrager" << "Angebotsarchiv" << "&Ja";
        QTest::newRow("pt") << 5 << "Permutadores de placas" << "Arquivo de propostas" << "&Sim";
    }

    void everyLanguage() {
        QFETCH(int, lingua);
        QFETCH(QString, plate);
        QFETCH(QString, offerte);
        QFETCH(QString, si);
        Avvio a(lingua);
        QVERIFY(a.avvia());
        QCOMPARE(siDiQt(), si);  // Qt's texts too speak the program's language
        // No beep shows that a text row was found for this language.
        QCOMPARE(a.ui->beeps, 0);  // the window has a text row in this language
        QCOMPARE(a.c<QLabel>(QStringLiteral("lblDescr_6"))->text(), plate);
        QCOMPARE(a.c<QPushButton>(QStringLiteral("cmdOfferte"))->text(), offerte);
        QCOMPARE(a.zv1->windowTitle(), a.testo(lingua, QStringLiteral("d70")));
        QCOMPARE(a.c(QStringLiteral("ROperator_2"))->toolTip(), a.testo(lingua, QStringLiteral("d12")));
        QCOMPARE(a.c<QPushButton>(QStringLiteral("cmdApriURL"))->text(), a.testo(lingua, QStringLiteral("d13")));
        // One status sentence per transfer state, twelve in all.
        const QString frasi = a.testo(lingua, QStringLiteral("d48"));
        // Sentence 12 exists and sentence 13 does not, so the d48 text splits into exactly twelve
        // sentences.
        QVERIFY(!ZV1::fraseStato(frasi, 12).isEmpty());
        QVERIFY(ZV1::fraseStato(frasi, 13).isEmpty());
        // Only d14 is compared with Italian, as evidence that this language has its own texts and
        // does not fall back to Italian.
        if (lingua > 0) QVERIFY(a.testo(lingua, QStringLiteral("d14")) != a.testo(0, QStringLiteral("d14")));
        // Every caption fits its button.
        for (auto* b : a.zv1->findChildren<QPushButton*>())
            QVERIFY2(b->sizeHint().width() <= b->width(), qPrintable(QStringLiteral("%1: %2 needs %3, has %4").arg(b->objectName(), b->text()).arg(b->sizeHint().width()).arg(b->width())));
    }

    void languageButtonStoresAtOnce() {
        Avvio a(0);
        QVERIFY(a.avvia());
        const QString sito = a.c<QPushButton>(QStringLiteral("cmdExplorer"))->text();
        // A single click on the English flag; nothing more is needed for it to apply and be
        // stored.
        QTest::mouseClick(a.c(QStringLiteral("RLingua_1")), Qt::LeftButton);
        QCOMPARE(a.zv1->windowTitle(), QStringLiteral("COMPONENT SELECTION PROGRAM - rev. 5.0"));
        QCOMPARE(a.c<QLabel>(QStringLiteral("lblDescr_0"))->text(), QStringLiteral("Shell-and-tube heat exchangers"));
        QCOMPARE(a.c(QStringLiteral("ROperator_0"))->toolTip(), QStringLiteral("Catalogue mode: click a product to open its catalogue"));
        QCOMPARE(a.c<QPushButton>(QStringLiteral("cmdExplorer"))->text(), sito);  // the address is not translated
        QCOMPARE(a.memorizzato(QStringLiteral("Default"), QStringLiteral("Lingua")).toInt(), 1);
        // The window's language and the offers' language both follow the flag.
        QCOMPARE(a.ctx.lingua, 1);
        QCOMPARE(a.ctx.linguaOfferta, 1);
        QCOMPARE(shell::backColor(a.c(QStringLiteral("RLingua_1"))), bianco());
        QCOMPARE(shell::backColor(a.c(QStringLiteral("RLingua_0"))), shell::grigioChiaro());
        // Qt's translation is swapped at the same time. The switch to German right after shows
        // that it follows every change, not just the first.
        QCOMPARE(siDiQt(), QStringLiteral("&Yes"));
        QTest::mouseClick(a.c(QStringLiteral("RLingua_4")), Qt::LeftButton);
        QCOMPARE(siDiQt(), QStringLiteral("&Ja"));
    }

    // A language button pressed while another program holds the offers archive past the wait: the
    // windows take the language, nothing is stored, and the user is told so in the language chosen,
    // with why, naming the archive; once the archive is free the next press stores it.
    void languageButtonWithTheOffersArchiveHeld_data() {
        QTest::addColumn<int>("prima");
        QTest::addColumn<int>("scelta");
        QTest::addColumn<QString>("titolo");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("to English") << 0 << 1 << "COMPONENT SELECTION PROGRAM - rev. 5.0"
                                    << "The language chosen could not be stored: the program uses it until it closes, and the "
                                       "next start will be in the previous language.\r\n\r\nAn archive of the program is in use by "
                                       "another program";
        QTest::newRow("to Italian") << 1 << 0 << "PROGRAMMA DI SELEZIONE COMPONENTI - rev. 5.0"
                                    << "La lingua scelta non è stata memorizzata: il programma la usa fino alla chiusura, e il "
                                       "prossimo avvio sarà nella lingua di prima.\r\n\r\nUn archivio del programma è in uso da parte "
                                       "di un altro programma";
        QTest::newRow("to Portuguese") << 0 << 5 << "PROGRAMA DE SELEÇÃO DE COMPONENTES - rev. 5.0"
                                       << "Não foi possível guardar a língua escolhida: o programa usa-a até ser fechado, e o "
                                          "próximo arranque será na língua anterior.\r\n\r\nUm arquivo do programa está a ser usado por "
                                          "outro programa";
    }
    void languageButtonWithTheOffersArchiveHeld() {
        QFETCH(int, prima);
        QFETCH(int, scelta);
        QFETCH(QString, titolo);
        QFETCH(QString, atteso);
        // Kept short for the lifetime of this object, so the press gives up on the held archive
        // soon instead of waiting the program's full time.
        const testsupport::AttesaBreve attesa(200);
        Avvio a(prima);
        QVERIFY(a.avvia());
        const QString file = a.ctx.dataFile(QStringLiteral("Offerte2000.mdb"));
        {
            // The archive is held open with the program's own connection string until the end of
            // this block. That block is where the press must fail to store.
            testsupport::ArchivioTenuto tenuto(file, a.ctx.connectString());
            // Snapshot of the data folder, compared after the press, to show that no file, lock or
            // partial write was left behind.
            const QByteArray contenuto = testsupport::contenutoCartella(a.ctx.dataFolder);
            const int bip = a.ui->beeps;
            // Only the press is made while the archive is held. Title, context language and
            // message are all checked before it is released.
            QTest::mouseClick(a.c(QStringLiteral("RLingua_%1").arg(scelta)), Qt::LeftButton);
            QCOMPARE(a.zv1->windowTitle(), titolo);
            QCOMPARE(a.ctx.lingua, scelta);
            QCOMPARE(a.ui->boxes.size(), 1);
            const QString testo = a.ui->boxes[0].text;
            QVERIFY2(testo.startsWith(atteso), qPrintable(testo));
            // The message ends with the archive's path in native separators, so the user can see
            // which file is in use.
            QVERIFY2(testo.endsWith(QDir::toNativeSeparators(file)), qPrintable(testo));
            QCOMPARE(a.ui->beeps, bip + 1);
            QCOMPARE(testsupport::contenutoCartella(a.ctx.dataFolder), contenuto);
        }
        // After release the archive still holds the earlier language, so the failed press stored
        // nothing afterwards either.
        QCOMPARE(a.memorizzato(QStringLiteral("Default"), QStringLiteral("Lingua")).toInt(), prima);
        // Free again: the next press stores its language.
        QTest::mouseClick(a.c(QStringLiteral("RLingua_%1").arg(prima)), Qt::LeftButton);
        QTest::mouseClick(a.c(QStringLiteral("RLingua_%1").arg(scelta)), Qt::LeftButton);
        QCOMPARE(a.memorizzato(QStringLiteral("Default"), QStringLiteral("Lingua")).toInt(), scelta);
        // Still one box, so the successful presses raised no message.
        QCOMPARE(a.ui->boxes.size(), 1);
    }

    void catalogues_data() {
        QTest::addColumn<int>("lingua");
        QTest::addColumn<int>("tile");
        QTest::addColumn<QString>("file");
        // Tile 6 is the plate family and tile 0 the shell-and-tube family. The file expected
        // depends on both the tile and the starting language.
        QTest::newRow("plates, Italian") << 0 << 6 << "PIASTITA.pdf";
        QTest::newRow("plates, Spanish") << 3 << 6 << "PIASTING.pdf";
        QTest::newRow("shell-and-tube, English") << 1 << 0 << "FASTUING.pdf";
        QTest::newRow("shell-and-tube, Italian") << 0 << 0 << "FASTUITA.pdf";
    }

    void catalogues() {
        QFETCH(int, lingua);
        QFETCH(int, tile);
        QFETCH(QString, file);
        Avvio a(lingua);
        QVERIFY(a.avvia());
        Documenti doc;
        // Switches to catalogue mode first, because in selection mode a tile click opens a
        // sub-menu instead.
        QTest::mouseClick(a.c(QStringLiteral("ROperator_0")), Qt::LeftButton);
        QCOMPARE(a.zv1->modo(), int(ZV1::Catalogo));
        QCOMPARE(shell::backColor(a.c(QStringLiteral("ROperator_0"))), bianco());
        a.clickTile(tile);
        // Families count from 1, so tile 6 is family 7 and tile 0 is family 1.
        QCOMPARE(a.zv1->famiglia(), tile + 1);
        QCOMPARE(doc.aperti.size(), 1);
        // Compared as a local file path in the catalogue folder of this copy.
        QCOMPARE(doc.aperti[0].toLocalFile(), QDir(a.ctx.catalogueFolder).filePath(file));
        QCOMPARE(a.ui->beeps, 0);
        // The catalogue shipped is a real PDF.
        QFile pdf(doc.aperti[0].toLocalFile());
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        // Checks the PDF header and a size over 10000 bytes, so an empty or placeholder file would
        // fail.
        QCOMPARE(pdf.read(5), QByteArray("%PDF-"));
        QVERIFY(pdf.size() > 10000);
    }

    void missingCatalogueBeeps() {
        Avvio a(1);
        // Removed before the start, so the window cannot have seen the file.
        QVERIFY(QFile::remove(QDir(a.ctx.catalogueFolder).filePath(QStringLiteral("PIASTING.pdf"))));
        QVERIFY(a.avvia());
        Documenti doc;
        // Called before any tile, with family 0; with no family to open it only beeps.
        a.zv1->CatalogoZV1();  // no tile clicked yet: no family
        QCOMPARE(a.ui->beeps, 1);
        QTest::mouseClick(a.c(QStringLiteral("ROperator_0")), Qt::LeftButton);
        a.clickTile(6);
        QCOMPARE(a.ui->beeps, 2);
        // The other family's catalogue exists and opens without a beep, so the beeps are tied to
        // the missing file and not to the mode.
        a.clickTile(0);  // the shell-and-tube catalogue is there
        QCOMPARE(a.ui->beeps, 2);
        QCOMPARE(doc.aperti.size(), 1);
    }

    void videoModeDoesNothing() {
        Avvio a(0);
        QVERIFY(a.avvia());
        Documenti doc;
        // Records each form shown while esegui runs; m.visite lists them as name and visit count.
        testsupport::Pilota m;
        QTest::mouseClick(a.c(QStringLiteral("ROperator_1")), Qt::LeftButton);
        QCOMPARE(a.zv1->modo(), int(ZV1::Video));
        // Picking a mode leaves the language flag chosen, while the selection mode button is
        // cleared.
        QVERIFY(a.c<QToolButton>(QStringLiteral("RLingua_0"))->isChecked());  // the language stays chosen
        QVERIFY(!a.c<QToolButton>(QStringLiteral("ROperator_2"))->isChecked());
        // The clicks run under the recorder, so a form opened by a tile would show in m.visite.
        m.esegui([&] {
            a.clickTile(6);
            a.clickTile(0);
        });
        QVERIFY(m.visite.isEmpty());
        QVERIFY(doc.aperti.isEmpty());
        QCOMPARE(a.ui->beeps, 0);
        QCOMPARE(a.ui->boxes.size(), 0);
    }

    void tileUnderThePointer() {
        Avvio a(0);
        QVERIFY(a.avvia());
        auto* ico = a.c(QStringLiteral("PicIco_6"));
        auto* img = a.c(QStringLiteral("PicImg_6"));
        a.sfondo();
        // Right after the start the background move leaves icon 6 shown and its large picture
        // hidden.
        QTRY_VERIFY(ico->isVisible() && !img->isVisible());
        QVERIFY(!a.c(QStringLiteral("PicIco_3"))->isVisible());
        QTest::mouseMove(ico);
        QTRY_VERIFY(img->isVisible());
        QVERIFY(!ico->isVisible());
        // The picture takes exactly the icon's place, so the pointer stays over it after the swap.
        QCOMPARE(img->geometry(), ico->geometry());
        // Moving over the tile keeps it; moving to the background shows the icon again.
        QTest::mouseMove(img, img->rect().center() + QPoint(5, 5));
        QVERIFY(img->isVisible());
        a.sfondo();
        QTRY_VERIFY(ico->isVisible());
        QVERIFY(!img->isVisible());
        // From one icon to the other: only one tile at a time.
        QTest::mouseMove(a.c(QStringLiteral("PicIco_0")));
        QTRY_VERIFY(a.c(QStringLiteral("PicImg_0"))->isVisible());
        QTest::mouseMove(ico);
        QTRY_VERIFY(img->isVisible());
        QVERIFY(!a.c(QStringLiteral("PicImg_0"))->isVisible());
        QVERIFY(a.c(QStringLiteral("PicIco_0"))->isVisible());
    }

    void hiddenGestureOnTheLogo_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("keys");
        QTest::addColumn<bool>("opens");
        // Only the left button with exactly Ctrl and Alt opens the form. Adding Shift, dropping
        // Alt or using the right button opens nothing.
        QTest::newRow("left, Ctrl+Alt") << int(Qt::LeftButton) << int(Qt::ControlModifier | Qt::AltModifier) << true;
        QTest::newRow("left, Ctrl") << int(Qt::LeftButton) << int(Qt::ControlModifier) << false;
        QTest::newRow("left, Ctrl+Alt+Shift") << int(Qt::LeftButton) << int(Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier) << false;
        QTest::newRow("right, Ctrl+Alt") << int(Qt::RightButton) << int(Qt::ControlModifier | Qt::AltModifier) << false;
    }

    void hiddenGestureOnTheLogo() {
        QFETCH(int, button);
        QFETCH(int, keys);
        QFETCH(bool, opens);
        Avvio a(0);
        QVERIFY(a.avvia());
        testsupport::Pilota m;
        m.esegui([&] {
            // Press and release are sent separately, each with the same modifiers, under the
            // recorder.
            QTest::mousePress(a.c(QStringLiteral("lblWord")), Qt::MouseButton(button), Qt::KeyboardModifiers(keys));
            QTest::mouseRelease(a.c(QStringLiteral("lblWord")), Qt::MouseButton(button), Qt::KeyboardModifiers(keys));
        });
        // Expects the Password form opened once, or no form at all.
        QCOMPARE(m.visite, opens ? QStringList{QStringLiteral("Password:1")} : QStringList{});
    }

    void subMenusInSelectionMode() {
        Avvio a(1);
        QVERIFY(a.avvia());
        testsupport::Pilota m;
        QStringList visibili;
        QString esciTip, esciTesto, condensatori;
        // Each step is keyed by the object name of a form and receives the form and its visit
        // number. Whatever it reads, it reads while the form is open.
        m.passi[QStringLiteral("frmFasciTubieri")] = [&](QWidget* w, int) {
            // isVisibleTo the form rather than isVisible, because the check is whether the form
            // shows the button, not whether the form itself is on screen yet.
            for (auto* b : w->findChildren<QAbstractButton*>())
                if (b->isVisibleTo(w)) visibili << b->objectName();
            esciTip = w->findChild<QToolButton*>(QStringLiteral("cmdEsci"))->toolTip();
            esciTesto = w->findChild<QToolButton*>(QStringLiteral("cmdEsci"))->text();
            // Each step ends by closing its form, so the tile click that opened it can return and
            // esegui goes on to the next click.
            testsupport::chiudiDopo(w);
        };
        m.passi[QStringLiteral("frmPrincipale")] = [&](QWidget* w, int) {
            condensatori = w->findChild<QPushButton*>(QStringLiteral("cmdCondensatoriPiastre"))->text();
            // No form registered yet: the button opens nothing and says nothing.
            testsupport::clickDopo(w->findChild<QPushButton*>(QStringLiteral("cmdEvaporatoriPiastre")));
            testsupport::chiudiDopo(w);
        };
        m.esegui([&] {
            a.clickTile(0);
            a.clickTile(6);
        });
        // Tile 0 opened the shell-and-tube menu and tile 6 the plate menu, each once, and the
        // evaporators click opened no third form.
        QCOMPARE(m.visite, (QStringList{QStringLiteral("frmFasciTubieri:1"), QStringLiteral("frmPrincipale:1")}));
        // Sorted so the comparison does not depend on the order of the children.
        visibili.sort();
        // The desuperheater and water/water buttons stay hidden.
        QCOMPARE(visibili, (QStringList{QStringLiteral("cmdCondensatori"), QStringLiteral("cmdEsci"),
                                        QStringLiteral("cmdEvaporatori")}));
        QCOMPARE(esciTip, QStringLiteral("Exit"));
        QCOMPARE(esciTesto, QString());
        QCOMPARE(condensatori, QStringLiteral("Condensers"));
        QCOMPARE(a.ui->boxes.size(), 0);
        // Zero once all is over: each busy state the window entered was left again.
        QCOMPARE(a.ui->busyDepth, 0);
    }

    void plateFormsOpenWithEveryModel() {
        Avvio a(0);
        QVERIFY(a.avvia());
        int istanze = 0;
        // The factory counts each form built, so two instances show that each visit creates a new
        // form and does not reuse the first.
        a.ctx.aperture->registraForm(QStringLiteral("frmCondensatoriPiastre"), [&](platform::AppContext&, QWidget* parent) {
            ++istanze;
            auto d = std::make_unique<QDialog>(parent);
            d->setObjectName(QStringLiteral("frmCondensatoriPiastre"));
            auto* l = new QListWidget(d.get());
            l->setObjectName(QStringLiteral("lstModelli"));
            l->setSelectionMode(QAbstractItemView::MultiSelection);
            l->addItems({QStringLiteral("P7"), QStringLiteral("P15"), QStringLiteral("P30")});
            // The factory selects only the second model.
            l->item(1)->setSelected(true);
            return d;
        });
        QList<int> scelti;
        testsupport::Pilota m;
        m.passi[QStringLiteral("frmPrincipale")] = [&](QWidget* w, int visita) {
            // The plate menu is visited twice per tile click: first to press the condensers
            // button, then once the form closes, when it closes itself.
            if (visita > 1) return testsupport::chiudiDopo(w);  // back from the form
            testsupport::clickDopo(w->findChild<QPushButton*>(QStringLiteral("cmdCondensatoriPiastre")));
        };
        m.passi[QStringLiteral("frmCondensatoriPiastre")] = [&](QWidget* w, int) {
            auto* l = w->findChild<QListWidget*>(QStringLiteral("lstModelli"));
            scelti << int(l->selectedItems().size());
            // One model is cleared before leaving, so the second opening shows whether the
            // narrowed choice carried over.
            l->item(0)->setSelected(false);  // the user narrows the choice before leaving
            testsupport::chiudiDopo(w);
        };
        m.esegui([&] { a.clickTile(6); });
        m.esegui([&] { a.clickTile(6); });
        QCOMPARE(istanze, 2);
        // Both openings find all three models selected, despite the one preselected by the factory
        // and the one cleared before leaving. So the window selects every model on each opening.
        QCOMPARE(scelti, (QList<int>{3, 3}));
    }

    void statusSentences_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<int>("stato");
        QTest::addColumn<QString>("frase");
        // Sentences end at a full stop and keep the space before them. In four sentences, state 3
        // is " Tre." and state 1 is "Uno.". A state past the last one, a text without a full stop,
        // or an empty text each give an empty string.
        const QString quattro = QStringLiteral("Uno. Due. Tre. Quattro.");
        QTest::newRow("third of four") << quattro << 3 << " Tre.";
        QTest::newRow("first") << quattro << 1 << "Uno.";
        QTest::newRow("last") << quattro << 4 << " Quattro.";
        QTest::newRow("beyond the text") << quattro << 5 << "";
        QTest::newRow("text without a full stop") << "Uno" << 1 << "";
        QTest::newRow("empty") << "" << 1 << "";
    }

    void statusSentences() {
        QFETCH(QString, testo);
        QFETCH(int, stato);
        QFETCH(QString, frase);
        QCOMPARE(ZV1::fraseStato(testo, stato), frase);
    }

    void plainHttpUpdateRefused() {
        Avvio a(0);
        QVERIFY(a.avvia());
        testsupport::ServerLocale http;
        // A plain http address with a script ready to serve, so any connection at all would be
        // counted.
        http.routes["/home/software/upgrade/upgrade.exe"] = {200, "#!/bin/sh\n", {}};
        a.c<QLabel>(QStringLiteral("txtURL"))->setText(http.base("http") + QStringLiteral("/home/software/upgrade/upgrade.exe"));
        const QVariant prima = a.memorizzato(QStringLiteral("Aggiornamenti"), QStringLiteral("dataUA"));
        // A plain http address is turned down before any transfer, with the d16 warning.
        QTest::mouseClick(a.c(QStringLiteral("cmdApriURL")), Qt::LeftButton);
        QCOMPARE(a.ui->boxes.size(), 1);
        QCOMPARE(a.ui->boxes[0].text, a.testo(0, QStringLiteral("d16")));
        QCOMPARE(a.ui->boxes[0].style, int(platform::vbExclamation));
        // No connection reached the server, so the refusal happens before connecting and not after
        // downloading.
        QCOMPARE(http.connections, 0);
        QCOMPARE(a.memorizzato(QStringLiteral("Aggiornamenti"), QStringLiteral("dataUA")), prima);
        QVERIFY(!QFile::exists(a.ctx.dataFile(QStringLiteral("upgrade.exe"))));
        // The button stays usable and the update date is unchanged, so a refused address can be
        // corrected and tried again.
        QVERIFY(a.c(QStringLiteral("cmdApriURL"))->isEnabled());
        QCOMPARE(a.ui->busyDepth, 0);
    }

    void verifiedUpdateStartsAndIsRecorded() {
        if (!m_tls.ok) QSKIP("openssl or TLS support missing: no local HTTPS server");
        Avvio a(1);
        QVERIFY(a.avvia());
        const QString marcatore = a.copia.folder() + QStringLiteral("/avviato.txt");
        // The served program writes a marker file when it runs, so the marker's appearance shows
        // the download was started and not only saved.
        const QByteArray programma = "#!/bin/sh\necho avviato > '" + marcatore.toUtf8() + "'\n";
        testsupport::ServerLocale https(m_tls.cert, m_tls.key);
        testsupport::ChiaviFirma chiavi;
        QVERIFY(chiavi.ok());
        // The public key from the settings is what the download's signature is checked against.
        a.ctx.settings.setValue(QLatin1String(platform::Settings::UpdateKey), QString::fromLatin1(chiavi.pubblica()));
        https.routes["/home/software/upgrade/upgrade.exe"] = {200, programma, {}};
        // The signature covers these exact bytes and names release 5.1, newer than the running
        // 5.0, so every check passes.
        https.routes["/home/software/upgrade/upgrade.exe.sig"] = {200, chiavi.firmaAggiornamento(programma, "5.1"), {}};
        a.c<QLabel>(QStringLiteral("txtURL"))->setText(https.base("https") + QStringLiteral("/home/software/upgrade/upgrade.exe"));
        QTest::mouseClick(a.c(QStringLiteral("cmdApriURL")), Qt::LeftButton);
        QCOMPARE(a.ui->boxes.size(), 0);
        // QTRY, because the downloaded program runs apart from the window and writes the marker a
        // little later.
        QTRY_VERIFY(QFile::exists(marcatore));
        // The update date becomes the fake UI's clock, not the real time.
        QCOMPARE(a.memorizzato(QStringLiteral("Aggiornamenti"), QStringLiteral("dataUA")).toDateTime(), kAdesso);
        const auto* stato = a.c<QTextEdit>(QStringLiteral("txtStato"));
        // The last status sentence, with its leading space, as fraseStato cuts it.
        QCOMPARE(stato->toPlainText(), QStringLiteral(" Download complete."));
        // Made at the first status, where the window's scaling put its place, in its font.
        const QWidget* posto = a.c(QStringLiteral("postoStato"));
        QVERIFY(stato->isVisible());
        // The status box is made only at the first status, placed and styled from the placeholder,
        // so it follows the window's scaling.
        QCOMPARE(stato->geometry(), posto->geometry());
        QCOMPARE(stato->font(), posto->font());
        QCOMPARE(a.ui->busyDepth, 0);
    }

    // A server that sends the update a byte a second holds the window no longer than the
    // download's deadline: the user is told that the download failed or timed out, nothing is
    // written in the data folder and the button works again.
    void slowUpdateServerIsGivenUp() {
        if (!m_tls.ok) QSKIP("openssl or TLS support missing: no local HTTPS server");
        Avvio a(0);
        QVERIFY(a.avvia());
        testsupport::ChiaviFirma chiavi;
        QVERIFY(chiavi.ok());
        a.ctx.settings.setValue(QLatin1String(platform::Settings::UpdateKey), QString::fromLatin1(chiavi.pubblica()));
        const QByteArray programma = "#!/bin/sh\necho aggiornamento\n";
        testsupport::ServerLocale https(m_tls.cert, m_tls.key);
        // The server sends this path slowly, one piece per 1000 ms, so the transfer cannot finish
        // within the short deadline.
        https.drip["/home/software/upgrade/upgrade.exe"] = 1000;
        https.routes["/home/software/upgrade/upgrade.exe.sig"] = {200, chiavi.firmaAggiornamento(programma, "5.1"), {}};
        a.c<QLabel>(QStringLiteral("txtURL"))
            ->setText(https.base("https") + QStringLiteral("/home/software/upgrade/upgrade.exe"));
        const auto cartella = [&] {
            return QDir(a.ctx.dataFolder)
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        };
        const QStringList prima = cartella();
        const QVariant ultimo = a.memorizzato(QStringLiteral("Aggiornamenti"), QStringLiteral("dataUA"));
        // The short deadline applies only to this slot. The scope guard puts it back to zero even
        // when a check fails, so later downloads use the program's own time.
        scadenzaBreveMs = 2000;
        const auto ripristina = qScopeGuard([] { scadenzaBreveMs = 0; });
        QElapsedTimer tempo;
        tempo.start();
        QTest::mouseClick(a.c(QStringLiteral("cmdApriURL")), Qt::LeftButton);
        // Given up at the deadline, long before the drip ends (a minute on).
        QVERIFY2(tempo.elapsed() < https.drip.value("/home/software/upgrade/upgrade.exe") * testsupport::ServerLocale::kGocce / 2, qPrintable(QString::number(tempo.elapsed())));
        QCOMPARE(a.ui->boxes.size(), 1);
        QCOMPARE(a.ui->boxes[0].text, a.testo(0, QStringLiteral("d14")));
        QVERIFY(!a.ui->boxes[0].text.isEmpty());
        // The data folder listing, hidden and system entries included, is unchanged, so no partial
        // download was left.
        QCOMPARE(cartella(), prima);
        QCOMPARE(a.memorizzato(QStringLiteral("Aggiornamenti"), QStringLiteral("dataUA")), ultimo);
        QVERIFY(a.c(QStringLiteral("cmdApriURL"))->isEnabled());
        QCOMPARE(a.ui->busyDepth, 0);
    }

    // A tampered update (its signature is of other bytes), an unsigned one, one signed by another
    // key, any update while the settings hold no key, and a release the maker signed that is not
    // newer than this program (served again): nothing is written or run, and the user is told
    // which, in the language of the window.
    void unverifiedUpdateIsNotRun_data() {
        QTest::addColumn<QString>("caso");
        // Six cases: four where verification fails and two where a valid signature names a release
        // not newer than the running one.
        for (const char* c : {"tampered", "unsigned", "other key", "no key", "this version", "older version"})
            QTest::newRow(c) << QString::fromLatin1(c);
    }
    void unverifiedUpdateIsNotRun() {
        if (!m_tls.ok) QSKIP("openssl or TLS support missing: no local HTTPS server");
        QFETCH(QString, caso);
        Avvio a(0);
        QVERIFY(a.avvia());
        testsupport::ChiaviFirma chiavi, altre;
        QVERIFY(chiavi.ok() && altre.ok());
        if (caso != QLatin1String("no key"))
            a.ctx.settings.setValue(QLatin1String(platform::Settings::UpdateKey), QString::fromLatin1(chiavi.pubblica()));
        // An older upgrade.exe is already in the data folder. The download must not touch it,
        // whatever the case.
        testsupport::writeFile(a.ctx.dataFile(QStringLiteral("upgrade.exe")), QStringLiteral("vecchio"));
        const QString marcatore = a.copia.folder() + QStringLiteral("/avviato.txt");
        const QByteArray firmato = "#!/bin/sh\necho firmato\n";
        const QByteArray programma = "#!/bin/sh\necho avviato > '" + marcatore.toUtf8() + "'\n";
        testsupport::ServerLocale https(m_tls.cert, m_tls.key);
        // Both version cases serve the program signed correctly. Only the release named in the
        // signature differs: 5.0, the running release, or 4.2.
        const bool vecchia = caso.endsWith(QLatin1String("version"));
        // tampered and both version cases serve the marker-writing program. The other cases serve
        // the bytes that were signed.
        https.routes["/home/software/upgrade/upgrade.exe"] = {200, caso == QLatin1String("tampered") || vecchia ? programma : firmato, {}};
        const QByteArray firma = "/home/software/upgrade/upgrade.exe.sig";
        // tampered: the signature covers other bytes than those served. unsigned has no .sig route
        // at all, so its signature request cannot succeed.
        if (caso == QLatin1String("tampered")) https.routes[firma] = {200, chiavi.firmaAggiornamento(firmato, "5.1"), {}};
        if (caso == QLatin1String("other key")) https.routes[firma] = {200, altre.firmaAggiornamento(firmato, "5.1"), {}};
        // no key: the signature is valid, but the settings hold no key to check it with.
        if (caso == QLatin1String("no key")) https.routes[firma] = {200, chiavi.firmaAggiornamento(firmato, "5.1"), {}};
        if (vecchia)
            https.routes[firma] = {200, chiavi.firmaAggiornamento(programma, caso.startsWith(QLatin1String("this")) ? "5.0" : "4.2"), {}};
        a.c<QLabel>(QStringLiteral("txtURL"))->setText(https.base("https") + QStringLiteral("/home/software/upgrade/upgrade.exe"));
        const QVariant prima = a.memorizzato(QStringLiteral("Aggiornamenti"), QStringLiteral("dataUA"));
        QTest::mouseClick(a.c(QStringLiteral("cmdApriURL")), Qt::LeftButton);
        QCOMPARE(a.ui->boxes.size(), 1);
        // The version cases get d18 and every other case d15, both in Italian, the window's
        // language.
        QCOMPARE(a.ui->boxes[0].text, a.testo(0, vecchia ? QStringLiteral("d18") : QStringLiteral("d15")));
        QVERIFY(!a.ui->boxes[0].text.isEmpty());
        QCOMPARE(a.memorizzato(QStringLiteral("Aggiornamenti"), QStringLiteral("dataUA")), prima);
        QFile vecchio(a.ctx.dataFile(QStringLiteral("upgrade.exe")));
        QVERIFY(vecchio.open(QIODevice::ReadOnly));
        // The old file still holds exactly its old bytes, so nothing was written in its place.
        QCOMPARE(vecchio.readAll(), QByteArray("vecchio"));
        // Allows time for a wrongly started program to write its marker before checking that it
        // never ran.
        QTest::qWait(200);
        QVERIFY(!QFile::exists(marcatore));
    }

    // Last: closing the main window ends the run (and the test's event loop with it).
    void exitEndsTheRun() {
        Avvio a(0);
        QVERIFY(a.avvia());
        // The exit button closes the main window, and with it the test's event loop, which is why
        // this slot runs last.
        QTest::mouseClick(a.c(QStringLiteral("cmdFine")), Qt::LeftButton);
        // Closing also releases the default settings and the utilities object of the context.
        QVERIFY(!a.ctx.rsDefault && !a.ctx.objUtilities);
    }
};

// Creates the application the widgets need and runs every private slot in the order they are
// declared.
QTEST_MAIN(TestZV1)
#include "test_zv1.moc"
