// The example offers of the bundled offers archive: one offer of every kind the offer list lists
// (no plate offer: the list never lists one; the plates are reached through their tile), made at
// build time by the program's own windows on a private copy of the bundled program folder, as a
// user makes one (input form with a standard duty of its kind, run, result window, accessories,
// offer window with a customer that says it is an example), then the copy's offers archive
// replaces the bundled one.
// The offers and positions are therefore written by the same code as the user's own, and follow
// every change of their tables or of how a position is stored.
//
//     esempi_offerte <bundled program folder>
//
// ESEMPI_TRACCIA set: every window visited and every message on the error output; ESEMPI_SOLO=<kind>:
// that kind only (the others are not made, and the bundled archive is not replaced).
//
// The offers already in the bundled archive (examples of an earlier build) are deleted first, so
// the archive holds each example once and they are numbered from 1. The bundled settings rows are
// kept as they were. A kind whose example could not be made is named on the error output (the
// build goes on; the tests of the examples fail on it); exits with 1 only when the archive itself
// could not be written.

#include "Famiglie.h"

#include "aircondenser/forms/MultiCircuito.h"
#include "aircondenser/forms/inCND.h"
#include "offers/Arkoff.h"
#include "platform/AppContext.h"
#include "platform/Dao.h"
#include "platform/UiServices.h"
#include "shell/Pincipale.h"
#include "shell/clsSel.h"
#include "shell/forms/Griglia.h"
#include "shell/forms/RegistroAperture.h"
#include "shell/forms/clsUtilities.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <vector>
#include <functional>

namespace {

// The customer of every example: the offer list shows it in its customer column.
const QString kCliente = QStringLiteral("Cliente di esempio / Example customer");

void scriviErrore(const QString& testo) { std::fprintf(stderr, "esempi_offerte: %s\n", qPrintable(testo)); }

// Message boxes answered with their first button and kept, so a failed example can say why.
class UiRegistrata : public platform::UiServices {
public:
    int msgBox(const QString& text, int style, const QString&) override {
        messaggi << text;
        if (qEnvironmentVariableIsSet("ESEMPI_TRACCIA")) scriviErrore(QStringLiteral("message: ") + text);
        switch (style & 7) {
        case platform::vbOKCancel: return platform::vbOK;
        case platform::vbYesNo: case platform::vbYesNoCancel: return platform::vbYes;
        case platform::vbRetryCancel: return platform::vbRetry;
        case platform::vbAbortRetryIgnore: return platform::vbAbort;
        default: return platform::vbOK;
        }
    }
    void beep() override {}
    void setBusy(bool) override {}
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    QStringList messaggi;
};

using Passo = std::function<void(QWidget*, int)>;

// The modal windows an action opens, each acted on by the step of its name at every visit (the
// visit number counts from 1); a window without a step is closed.
QStringList guida(const QMap<QString, Passo>& passi, const std::function<void()>& azione) {
    QStringList visite;
    QTimer t;
    t.setInterval(10);
    QPointer<QWidget> ultimo;
    QMap<QString, int> conta;
    QObject::connect(&t, &QTimer::timeout, [&] {
        QWidget* m = QApplication::activeModalWidget();
        if (!m || m == ultimo) return;
        ultimo = m;
        const int n = ++conta[m->objectName()];
        visite << QStringLiteral("%1:%2").arg(m->objectName()).arg(n);
        if (qEnvironmentVariableIsSet("ESEMPI_TRACCIA")) scriviErrore(visite.last());
        if (const Passo passo = passi.value(m->objectName()))
            passo(m, n);
        else
            QMetaObject::invokeMethod(m, "close", Qt::QueuedConnection);
    });
    t.start();
    azione();
    t.stop();
    return visite;
}

void clickDopo(QWidget* w, const char* nome) {
    auto* b = w->findChild<QAbstractButton*>(QString::fromLatin1(nome));
    if (!b) {
        scriviErrore(QStringLiteral("%1: no button %2").arg(w->objectName(), QLatin1String(nome)));
        QMetaObject::invokeMethod(w, "close", Qt::QueuedConnection);
        return;
    }
    QMetaObject::invokeMethod(b, "click", Qt::QueuedConnection);
}
void chiudiDopo(QWidget* w) { QMetaObject::invokeMethod(w, "close", Qt::QueuedConnection); }

bool scrivi(QWidget* w, const char* nome, const QString& testo) {
    auto* e = w->findChild<QLineEdit*>(QString::fromLatin1(nome));
    if (!e) {
        scriviErrore(QStringLiteral("%1: no box %2").arg(w->objectName(), QLatin1String(nome)));
        return false;
    }
    e->setText(testo);
    emit e->editingFinished();
    return true;
}

void spunta(QWidget* w, const char* nome, bool si) {
    if (auto* c = w->findChild<QCheckBox*>(QString::fromLatin1(nome))) c->setChecked(si);
}

// The accessory dialog: up to two accessories the model may have, then confirmed.
void passoAccessori(QWidget* w, int) {
    if (auto* lista = w->findChild<QListWidget*>(QStringLiteral("lstAccessori"))) {
        int scelti = 0;
        for (int i = 0; i < lista->count() && scelti < 2; ++i)
            if (lista->item(i)->checkState() == Qt::Unchecked) {
                lista->setCurrentRow(i);
                lista->item(i)->setCheckState(Qt::Checked);
                scelti += lista->item(i)->checkState() == Qt::Checked;
            }
    }
    clickDopo(w, "cmdConferma");
}

// The offer window: the example's customer and reference, then the PDF output (the data sheet
// itself is not made: its window closes before its timer, below).
Passo passoOfferta(const QString& riferimento) {
    return [riferimento](QWidget* w, int) {
        scrivi(w, "DatoOfferta_0", kCliente);
        scrivi(w, "Text1", riferimento);
        clickDopo(w, "cmdAnteprima_1");
    };
}

// A result window: accessories, then the print button on the first row, then closed.
void passoRisultati(QWidget* w, int visita) {
    if (visita == 1) return clickDopo(w, "cmdAccessori");
    if (visita == 2) return clickDopo(w, "cmdStampa");
    chiudiDopo(w);
}

// An input form: its duty typed by `compila`, then its run button; closed when back.
Passo passoForm(const char* pulsante, std::function<void(QWidget*)> compila = {}) {
    return [pulsante, compila](QWidget* w, int visita) {
        if (visita > 1) return chiudiDopo(w);
        if (compila) compila(w);
        clickDopo(w, pulsante);
        // A run that lists nothing leaves the form open, over no result window: closed, the
        // example is then found missing.
        QTimer::singleShot(60000, w, [w] {
            if (QApplication::activeModalWidget() == w) chiudiDopo(w);
        });
    };
}

struct Esempio {
    const char* selezione;  // Offerte.Selezione the example must have
    const char* form;       // the registered input form
    QMap<QString, Passo> passi;
};

// An axial condenser on several circuits, typed through the form's own circuit dialog: the EC-fan
// series only (kind "CAE"), two circuits of 120 and 80 kW condensing at 45 degC.
void circuitiCAE(QWidget* w) {
    auto* form = static_cast<aircondenser::inCND*>(w);
    for (int k = 0; k < 5; ++k) spunta(w, qPrintable(QStringLiteral("Cond_%1").arg(k)), k == 1);
    spunta(w, "MltCirc", true);
    const char* circuiti[][3] = {{"120", "45", "75"}, {"80", "45", "70"}};  // Qc kW, tc and ts degC
    for (const auto& c : circuiti) {
        const auto dialogo = form->dialogoCircuito(form->griglia().rows() - 1);
        aircondenser::MultiCircuito& dlg = *dialogo;
        scrivi(&dlg, "Pc", QLatin1String(c[0]));
        scrivi(&dlg, "Tc", QLatin1String(c[1]));
        scrivi(&dlg, "Ts", QLatin1String(c[2]));
        if (!dlg.conferma()) scriviErrore(QStringLiteral("CAE: circuit %1 refused").arg(QLatin1String(c[0])));
    }
}

std::vector<Esempio> esempi() {
    const Passo risultati = passoRisultati;
    const Passo accessori = passoAccessori;
    auto esempio = [&](const char* sel, const char* form, const char* risultato, Passo passoIngresso,
                       const QString& riferimento) {
        Esempio e{sel, form, {}};
        e.passi[QLatin1String(form)] = std::move(passoIngresso);
        e.passi[QLatin1String(risultato)] = risultati;
        e.passi[QStringLiteral("frmAccessori")] = accessori;
        e.passi[QStringLiteral("Offerta")] = passoOfferta(riferimento);
        return e;
    };
    std::vector<Esempio> v;
    // Shell and tube: each form's own duty.
    v.push_back(esempio("FT", "frmEvaporatoriFTin", "DatiFT", passoForm("Tasti_0"), "Esempio evaporatore FT"));
    v.push_back(esempio("CFT", "frmCondensatoriFTin", "DatiCFT", passoForm("Tasti_0"), "Esempio condensatore FT"));
    // The desuperheater: R134a gas at 95 degC from a 60 kW compressor of 20 kW absorbed power,
    // water 40 -> 55 degC on the second pass option, fouling 0.00005 m2 K/W.
    v.push_back(esempio("DFT", "frmDesurriscaldatori", "DatiCFT", passoForm("Tasti_0", [](QWidget* w) {
                            w->findChild<QComboBox*>(QStringLiteral("cboRefFT"))->setCurrentText(QStringLiteral("R134a"));
                            w->findChild<QComboBox*>(QStringLiteral("cmbPassi"))->setCurrentIndex(1);
                            scrivi(w, "txtTSurr", QStringLiteral("95"));
                            scrivi(w, "txtFSporc", QStringLiteral("0.000050"));
                            scrivi(w, "txtUAFT", QStringLiteral("55"));
                            scrivi(w, "txtPfCompr", QStringLiteral("60"));
                            scrivi(w, "txtPaCompr", QStringLiteral("20"));
                        }),
                        "Esempio desurriscaldatore FT"));
    v.push_back(esempio("WWS", "frmScambiatoriWW", "DatiCFTWW", passoForm("Tasti_0"), "Esempio acqua/acqua FT"));
    // Axial condensers: 85 kW on one circuit (standard series), two circuits on the EC series.
    v.push_back(esempio("CA", "inCND", "DatiCA", passoForm("Tasti_0", [](QWidget* w) {
                            for (int k = 0; k < 5; ++k) spunta(w, qPrintable(QStringLiteral("Cond_%1").arg(k)), k == 0);
                            scrivi(w, "Pc", QStringLiteral("85"));
                        }),
                        "Esempio condensatore assiale"));
    v.push_back(esempio("CAE", "inCND", "DatiCA", passoForm("Tasti_0", [](QWidget* w) { circuitiCAE(w); }),
                        "Esempio condensatore 2 circuiti"));
    // Dry coolers: 100 kW at 500 m; the recalculation of the first model at the form's duty.
    v.push_back(esempio("DC", "INDryCooler", "DatiDC", passoForm("Tasti_0", [](QWidget* w) {
                            scrivi(w, "QRichDc", QStringLiteral("100"));
                            scrivi(w, "Altdc", QStringLiteral("500"));
                        }),
                        "Esempio dry cooler"));
    {
        Esempio e = esempio("DCR", "INDryCooler", "DatiDC", passoForm("Tasti_0", [](QWidget* w) {
                                scrivi(w, "QRichDc", QStringLiteral("100"));
                                scrivi(w, "Altdc", QStringLiteral("500"));
                            }),
                            "Esempio ricalcolo dry cooler");
        e.passi[QStringLiteral("DatiDC")] = [](QWidget* w, int visita) {
            if (visita == 1) return clickDopo(w, "cmdRicalcolo");
            chiudiDopo(w);
        };
        e.passi[QStringLiteral("RicDC")] = [](QWidget* w, int visita) {
            if (visita == 1) clickDopo(w, "cmdStampa");  // later: under the closing offer window, it closes by itself
        };
        v.push_back(std::move(e));
    }
    // Unit air coolers: the form's own catalogue, series and capacity, a room at 4 degC (the
    // opening series' recommended room temperatures are 2 to 15 degC).
    v.push_back(esempio("AE", "AeroEvaporatori", "DatiAE", passoForm("Tasti_0", [](QWidget* w) {
                            scrivi(w, "t1", QStringLiteral("4"));
                        }),
                        "Esempio aeroevaporatore"));
    return v;
}

// Copies the bundled folder without its catalogue documents, which no example reads.
bool copiaCartella(const QString& da, const QString& a) {
    const QDir from(da);
    QDirIterator it(from.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        const QString rel = from.relativeFilePath(f);
        if (rel.startsWith(QLatin1String("Archivi/Cataloghi/"))) continue;
        const QString to = QDir(a).filePath(rel);
        QDir().mkpath(QFileInfo(to).absolutePath());
        if (!QFile::copy(f, to)) {
            scriviErrore(QStringLiteral("cannot copy %1").arg(f));
            return false;
        }
    }
    return true;
}

// Deletes every offer of the archive with the program's own deletion (position, circuits, print
// texts, accessories, offer row).
void eliminaOfferte(platform::AppContext& ctx) {
    offers::OperazioneOfferte operazione(ctx, offers::TabellaOfferte::Chiusa);
    if (!operazione.aperta()) throw dao::DaoError(dao::ErrNotOpen, QStringLiteral("offers archive not opened"));
    QList<qint32> codici;
    {
        auto rs = ctx.dbOfferte.openQuery(QStringLiteral("select Codice from Offerte"));
        for (; !rs->eof(); rs->moveNext()) codici << rs->value(0).toInt();
    }
    for (qint32 c : codici) offers::eliminaOfferta(ctx, c);
    ctx.dbOfferte.execute(QStringLiteral("delete from tabellaDescrizioni"));
    // A fresh archive: the numbers of these generated offers were never given to a customer.
    if (ctx.dbOfferte.hasTable(QStringLiteral("OfferteEliminate"))) ctx.dbOfferte.execute(QStringLiteral("delete from OfferteEliminate"));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: esempi_offerte <bundled program folder>\n");
        return 2;
    }
    // Headless, and with caches and settings of its own: a build writes nothing into the home folder.
    QTemporaryDir casa;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_CACHE_HOME", casa.filePath(QStringLiteral("cache")).toUtf8());
    qputenv("XDG_CONFIG_HOME", casa.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", casa.filePath(QStringLiteral("data")).toUtf8());
    QApplication app(argc, argv);
    const QString bundled = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const QString archivio = QDir(bundled).filePath(QStringLiteral("Archivi/Offerte2000.mdb"));

    QTemporaryDir copia;
    if (!copia.isValid() || !copiaCartella(bundled, copia.path())) return 1;

    auto ui = std::make_shared<UiRegistrata>();
    platform::AppContext ctx = platform::AppContext::forProgramFolder(copia.path());
    ctx.ui = ui;
    ctx.objSel = std::make_shared<shell::clsSel>();
    ctx.objUtilities = std::make_shared<shell::clsUtilities>(ctx);
    int esito = 0;
    try {
        shell::caricaCambioValuta(ctx);
        shell::apriDatabase(ctx);
        programma::registraFamiglie(ctx);
        ctx.aperture->eseguiPassiAvvio(ctx);  // what the families keep open for the run
        eliminaOfferte(ctx);
        qint32 curOffer = 0;
        {
            dao::Database db = ctx.openArchive(QStringLiteral("Offerte2000.mdb"));
            curOffer = db.openQuery(QStringLiteral("select curOffer from \"Default\""))->value(0).toInt();
        }
        for (Esempio& e : esempi()) {
            if (qEnvironmentVariableIsSet("ESEMPI_SOLO") && qgetenv("ESEMPI_SOLO") != e.selezione) continue;
            ui->messaggi.clear();
            const QStringList visite = guida(e.passi, [&] {
                if (!ctx.aperture->apri(QString::fromLatin1(e.form), ctx, nullptr))
                    scriviErrore(QStringLiteral("%1 is not registered").arg(QLatin1String(e.form)));
            });
            dao::Database db = ctx.openArchive(QStringLiteral("Offerte2000.mdb"));
            const bool fatto = !db.openQuery(QStringLiteral("select Codice from Offerte where Selezione = ?"),
                                             {QString::fromLatin1(e.selezione)})->eof();
            if (!fatto) {
                // Said, and the build goes on with the examples made: the road test of the
                // examples and the test of a new program folder name the kind that is missing.
                scriviErrore(QStringLiteral("warning: no example of kind %1 was made; windows: %2; messages: %3")
                                 .arg(QLatin1String(e.selezione), visite.join(QLatin1Char(' ')),
                                      ui->messaggi.join(QStringLiteral(" | "))));
            }
        }
        {
            // The settings as bundled: no offer printed last; the print tables empty.
            dao::Database db = ctx.openArchive(QStringLiteral("Offerte2000.mdb"));
            db.execute(QStringLiteral("update \"Default\" set curOffer = ?"), {curOffer});
            db.execute(QStringLiteral("delete from tabellaDescrizioni"));
        }
    } catch (const dao::DaoError& e) {
        scriviErrore(e.message());
        esito = 1;
    }
    shell::chiudiDatabase(ctx);
    ctx.aperture.reset();
    if (esito != 0 || qEnvironmentVariableIsSet("ESEMPI_SOLO")) return esito;
    // The bundled archive replaced in one rename, so an interrupted build never leaves half of it.
    const QString nuovo = archivio + QStringLiteral(".esempi");
    QFile::remove(nuovo);
    if (!QFile::copy(QDir(copia.path()).filePath(QStringLiteral("Archivi/Offerte2000.mdb")), nuovo) ||
        std::rename(QFile::encodeName(nuovo).constData(), QFile::encodeName(archivio).constData()) != 0) {
        scriviErrore(QStringLiteral("cannot replace %1").arg(archivio));
        return 1;
    }
    return 0;
}
