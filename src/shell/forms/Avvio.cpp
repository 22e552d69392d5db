#include "Avvio.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QLabel>

#ifdef SELEZIONE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif
#ifdef SELEZIONE_DBUS
#include <QDBusConnection>
#endif

#include <exception>
#include <future>
#include <mutex>
#include <vector>

#include "Controls.h"
#include "Traduzione.h"
#include "TraduzioniQt.h"
#include "RegistroAperture.h"
#include "clsUtilities.h"
#include "shell/Letture.h"
#include "shell/Messaggi.h"
#include "shell/clsSel.h"

namespace shell {

void mostraAvviso(platform::AppContext& ctx, QWidget* finestra) {
    auto avviso = findControlAs<QLabel>(finestra, QStringLiteral("lbAvviso"));
    mostraTesto(ctx, avviso ? avviso->text() : QString(), Riquadro(platform::vbOKOnly + platform::vbCritical, QString()));
}

namespace {

// ---- Before Qt ------------------------------------------------------------------------------
// Caches the start fills later and that need no Qt application, filled while Qt starts
// (Preparativi) on one thread, in the order listed. Qt's start waits on the display for longer
// than the four steps take together, so a second thread finished them no sooner, and the two
// working beside Qt's own start cost about 2 ms more processor time than one.

struct Preparativo {
    const char* nome;  // for a reader of this list and a debugger
    void (*esegui)(const QString& connessione);
};

void chiaveArchivi(const QString& connessione) { dao::preparaChiave(connessione); }

void algoritmiCifratura(const QString&) { dao::preparaCifratura(); }

// The fonts' configuration files read and parsed once; Qt's font list then starts from them. A
// second caller waits for the first: fontconfig itself would parse them again in each thread that
// asks before the first is done.
void caricaConfigurazioneCaratteri() {
#ifdef SELEZIONE_FONTCONFIG
    static std::once_flag caricata;
    std::call_once(caricata, [] { FcInit(); });
#endif
}

void configurazioneCaratteri(const QString&) { caricaConfigurazioneCaratteri(); }

void busSessione(const QString&) {
#ifdef SELEZIONE_DBUS
    // Accessibility asks for the session bus when the first control gets its text; where no bus
    // is running, the library forks to launch one, and the main window's construction would wait
    // for that. Qt keeps the connection for the run, so the later query finds it made. First in
    // the list: a fork while the process is still small copies and later re-faults fewer pages.
    // Off screen there is no accessibility and nothing to connect.
    const QByteArray piattaforma = qgetenv("QT_QPA_PLATFORM");
    if (piattaforma.startsWith("offscreen") || piattaforma.startsWith("minimal")) return;
    QDBusConnection::sessionBus();
#endif
}

// The fonts' configuration before the key: Qt's own start reads it as well, a second time when it
// asks before this read is done.
const Preparativo kPreparativi[] = {
    {"session bus", busSessione},
    {"fonts' configuration", configurazioneCaratteri},
    {"archives' key", chiaveArchivi},
    {"encryption's algorithms", algoritmiCifratura},
};

}  // namespace

Preparativi::Preparativi(const platform::AppContext& ctx)
    : m_filo(std::async(std::launch::async, [connessione = ctx.connectString()] {
          for (const Preparativo& p : kPreparativi) {
              try {
                  p.esegui(connessione);
              } catch (...) {
                  // The step that needs this meets the same fault and reports it.
              }
          }
      })) {}

Preparativi::~Preparativi() { m_filo.wait(); }

namespace {

// ---- The start, step by step ----------------------------------------------------------------
// The archives' steps run while this thread builds the main window: each lane runs its steps in
// the order listed on a thread of its own, up to the first that fails. The lanes share nothing but
// the database layer's key cache. When steps of both lanes fail, the message names the one listed
// first, as a start running the list from the top would meet it.

enum class Corsia { Catalogo, Offerte };

struct Passo {
    const char* nome;  // for a reader of this list and a debugger
    Corsia corsia;
    void (*esegui)(platform::AppContext&, const CreaOggetti&);
};

void creaSelezione(platform::AppContext& ctx, const CreaOggetti&) { ctx.objSel = std::make_shared<clsSel>(); }

void creaOggettiFamiglie(platform::AppContext& ctx, const CreaOggetti& crea) {
    if (crea) crea(ctx);  // the refrigerant object opens its archive
}

void apriUtilita(platform::AppContext& ctx, const CreaOggetti&) {
    try {
        ctx.objUtilities = std::make_shared<clsUtilities>(ctx);
    } catch (const dao::DaoError& e) {
        // In use, the file is named already; looking again would wait for it once more.
        if (e.code() == dao::ErrLocked) throw;
        // Name the file or the table that is missing or unreadable.
        verificaTabella(ctx, QStringLiteral("Testi2000.mdb"), QStringLiteral("TestiVideo"));
        throw;
    }
}

void lettureAvvio(platform::AppContext& ctx, const CreaOggetti&) {
    ctx.esportaWord = false;
    apriArchivioOfferte(ctx);  // kept for the run: the reads of start-up share it
    const dao::ReadTransaction lettura(ctx.dbOfferte);
    calcolaAvvisoAggiornamento(ctx);
    caricaCambioValuta(ctx);
}

// The families' steps (RegistroAperture::registraAvvio) on their own archives, or on the offers
// archive kept for the run.
void passiFamiglie(platform::AppContext& ctx, bool archivioOfferte) {
    if (!ctx.aperture) return;
    for (const RegistroAperture::PassoAvvio& p : ctx.aperture->passiAvvio())
        if (p.archivioOfferte == archivioOfferte) p.apri(ctx);
}

void archiviFamiglie(platform::AppContext& ctx, const CreaOggetti&) { passiFamiglie(ctx, false); }

void recordOfferteFamiglie(platform::AppContext& ctx, const CreaOggetti&) {
    const dao::ReadTransaction lettura(ctx.dbOfferte);
    passiFamiglie(ctx, true);
}

void recordOfferteTesti(platform::AppContext& ctx, const CreaOggetti&) {
    const dao::ReadTransaction lettura(ctx.dbOfferte);
    apriRecordOfferteTesti(ctx, &ctx.objUtilities->testiVideo());  // TestiVideo is read once
}

void traduzioni(platform::AppContext& ctx, const CreaOggetti&) { apriTraduzioni(ctx); }

const Passo kPassi[] = {
    {"selection list", Corsia::Offerte, creaSelezione},
    {"families' objects", Corsia::Catalogo, creaOggettiFamiglie},
    {"utility object and form texts", Corsia::Offerte, apriUtilita},
    {"update notice and exchange factor", Corsia::Offerte, lettureAvvio},
    {"families' kept records", Corsia::Catalogo, archiviFamiglie},
    {"families' records of the offers archive", Corsia::Offerte, recordOfferteFamiglie},
    {"offers' and texts' records", Corsia::Offerte, recordOfferteTesti},
    {"translations", Corsia::Catalogo, traduzioni},
};

// The archives' steps of one lane; the index in kPassi of the step that failed (-1 none) and its
// failure.
struct Esito {
    int passo = -1;
    std::exception_ptr errore;
};

Esito eseguiCorsia(platform::AppContext& ctx, const CreaOggetti& crea, Corsia corsia) {
    for (int i = 0; i < int(std::size(kPassi)); ++i) {
        if (kPassi[i].corsia != corsia) continue;
        try {
            kPassi[i].esegui(ctx, crea);
        } catch (...) {
            return {i, std::current_exception()};
        }
    }
    return {};
}

// The lanes started. The destructor waits for every thread.
class ApertureArchivi {
public:
    ApertureArchivi(platform::AppContext& ctx, const CreaOggetti& crea) {
        for (Corsia c : {Corsia::Catalogo, Corsia::Offerte})
            m_corsie.push_back(std::async(std::launch::async, [&ctx, &crea, c] { return eseguiCorsia(ctx, crea, c); }));
    }
    ~ApertureArchivi() { aspetta(); }

    /** Waits for the lanes and throws the failure of the earliest step. */
    void attendi() {
        aspetta();  // no thread may still use the context when a failure is thrown
        Esito primo;
        for (auto& f : m_corsie) {
            if (!f.valid()) continue;
            Esito e = f.get();
            if (e.errore && (!primo.errore || e.passo < primo.passo)) primo = std::move(e);
        }
        if (primo.errore) std::rethrow_exception(primo.errore);
    }
    void aspetta() noexcept {
        for (auto& f : m_corsie)
            if (f.valid()) f.wait();
    }

private:
    std::vector<std::future<Esito>> m_corsie;
};

void selezionaLingua(QWidget* finestra, int lingua) {
    auto b = findControlAs<QAbstractButton>(finestra, QStringLiteral("RLingua"), lingua);
    if (!b) return;
    if (b->isCheckable())
        b->setChecked(true);
    else
        b->click();
}

void mostraErroreAvvio(platform::AppContext& ctx, const QString& testo) {
    mostraTesto(ctx, testo, Riquadro(platform::vbCritical, QStringLiteral("Selezione")));
}

}  // namespace

std::unique_ptr<QWidget> Main(platform::AppContext& ctx, const FinestraPrincipale& principale,
                              const CreaOggetti& creaOggetti) {
    try {
        // Before any archive is opened with its password: a fault of the settings file is named
        // as such, not blamed on the first archive that does not open.
        verificaImpostazioni(ctx);
        std::unique_ptr<QWidget> finestra;
        {
            ApertureArchivi archivi(ctx, creaOggetti);
            // The fonts are listed on a thread of their own while the first controls are built:
            // the first text measured would otherwise wait for it.
            auto caratteri = std::async(std::launch::async, [] {
                caricaConfigurazioneCaratteri();  // begun while Qt started: not parsed a second time
                QFontDatabase::families();
            });
            finestra = principale.costruisci(ctx);
            archivi.attendi();
        }
        if (principale.carica) principale.carica(*finestra);
        selezionaLingua(finestra.get(), ctx.lingua);
        impostaTraduzioniQt(ctx.lingua);
        traduciForm(ctx, ctx.lingua, finestra.get());
        ctx.esportaWord = esisteFile(ctx.programFile(QStringLiteral("Word.txt")));
        finestra->show();
        return finestra;
    } catch (const ErroreAvvio& e) {
        mostraErroreAvvio(ctx, e.testo());
    } catch (const dao::DaoError& e) {
        // An archive opened by a step of its own (the families' objects): named like the others.
        mostraErroreAvvio(ctx, erroreArchivio(ctx, e).testo());
    } catch (const std::exception& e) {
        mostraErroreAvvio(ctx, ErroreAvvio(ctx.dataFolder, QString::fromStdString(e.what())).testo());
    }
    chiudiDatabase(ctx);
    rilasciaOggetti(ctx);
    return nullptr;
}

}  // namespace shell
