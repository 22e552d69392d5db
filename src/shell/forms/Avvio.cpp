#include "Avvio.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QLabel>

#include "Controls.h"
#include "Traduzione.h"
#include "TraduzioniQt.h"
#include "clsUtilities.h"
#include "shell/Letture.h"
#include "shell/clsSel.h"

namespace shell {

namespace {

void selezionaLingua(QWidget* finestra, int lingua) {
    auto b = findControlAs<QAbstractButton>(finestra, QStringLiteral("RLingua"), lingua);
    if (!b) return;
    if (b->isCheckable())
        b->setChecked(true);
    else
        b->click();
}

}  // namespace

void mostraAvviso(platform::AppContext& ctx, QWidget* finestra) {
    auto avviso = findControlAs<QLabel>(finestra, QStringLiteral("lbAvviso"));
    ctx.ui->msgBox(avviso ? avviso->text() : QString(), platform::vbOKOnly + platform::vbCritical, QString());
}

namespace {

// The start-up's steps in their sequential order: when threads run them side by side, the failure
// told is that of the earliest step.
enum Passo { OggettiFamiglie = 1, Utilita, LettureAvvio, Distanze, OfferteTesti, Traduzioni };

void apriUtilita(platform::AppContext& ctx) {
    try {
        ctx.objUtilities = std::make_shared<clsUtilities>(ctx);
    } catch (const dao::DaoError&) {
        // Name the file or the table that is missing or unreadable.
        verificaTabella(ctx, QStringLiteral("Testi2000.mdb"), QStringLiteral("TestiVideo"));
        throw;
    }
}

void lettureAvvio(platform::AppContext& ctx) {
    ctx.esportaWord = false;
    apriArchivioOfferte(ctx);  // kept for the run: the reads of start-up share it
    calcolaAvvisoAggiornamento(ctx);
    caricaCambioValuta(ctx);
}

// Runs steps in order up to the first that fails; no window and no Qt application are involved,
// so a thread of its own may run them.
AperturaArchivi::Esito esegui(std::initializer_list<std::pair<Passo, std::function<void()>>> passi) {
    for (const auto& [passo, f] : passi) {
        try {
            f();
        } catch (...) {
            return {passo, std::current_exception()};
        }
    }
    return {};
}

// The rest of the start-up once `crea` has built and loaded the window with the archives open;
// on a failure one message, everything opened closed again, and nullptr.
std::unique_ptr<QWidget> avvia(platform::AppContext& ctx, const std::function<std::unique_ptr<QWidget>()>& crea) {
    try {
        std::unique_ptr<QWidget> finestra = crea();
        selezionaLingua(finestra.get(), ctx.lingua);
        impostaTraduzioniQt(ctx.lingua);
        traduciForm(ctx, ctx.lingua, finestra.get());
        ctx.esportaWord = esisteFile(ctx.programFile(QStringLiteral("Word.txt")));
        finestra->show();
        return finestra;
    } catch (const ErroreAvvio& e) {
        ctx.ui->msgBox(e.testo(), platform::vbCritical, QStringLiteral("Selezione"));
    } catch (const dao::DaoError& e) {
        ctx.ui->msgBox(ErroreAvvio(ctx.dataFolder, e.message()).testo(), platform::vbCritical,
                       QStringLiteral("Selezione"));
    } catch (const std::exception& e) {
        ctx.ui->msgBox(ErroreAvvio(ctx.dataFolder, QString::fromStdString(e.what())).testo(), platform::vbCritical,
                       QStringLiteral("Selezione"));
    }
    chiudiDatabase(ctx);
    rilasciaOggetti(ctx);
    return nullptr;
}

}  // namespace

// Three threads: the cryptographic library started while the key is derived; the families' objects
// (the refrigerant archive) with the catalogue records; the utility object, the start-up reads and
// the offers' and texts' records. They share nothing but the database layer's key cache.
AperturaArchivi::AperturaArchivi(platform::AppContext& ctx, CreaOggetti creaOggetti)
    : m_cifratura(std::async(std::launch::async, &dao::preparaCifratura)),
      m_oggetti(std::async(std::launch::async, [&ctx, crea = std::move(creaOggetti)] {
          return esegui({{OggettiFamiglie, [&] { if (crea) crea(ctx); }},
                         {Distanze, [&] { apriDistanze(ctx); }},
                         {Traduzioni, [&] { apriTraduzioni(ctx); }}});
      })),
      m_archivi(std::async(std::launch::async, [&ctx] {
          ctx.objSel = std::make_shared<clsSel>();
          return esegui({{Utilita, [&] { apriUtilita(ctx); }},
                         {LettureAvvio, [&] { lettureAvvio(ctx); }},
                         {OfferteTesti, [&] { apriRecordOfferteTesti(ctx, &ctx.objUtilities->testiVideo()); }}});
      })) {}

AperturaArchivi::~AperturaArchivi() { aspetta(); }

void AperturaArchivi::attendi() {
    aspetta();  // no thread may still use the context when a failure is thrown
    Esito primo;
    for (auto* f : {&m_oggetti, &m_archivi}) {
        if (!f->valid()) continue;
        Esito e = f->get();
        if (e.errore && (!primo.errore || e.passo < primo.passo)) primo = std::move(e);
    }
    if (primo.errore) std::rethrow_exception(primo.errore);
}

void AperturaArchivi::aspetta() noexcept {
    for (auto* f : {&m_oggetti, &m_archivi})
        if (f->valid()) f->wait();
    if (m_cifratura.valid()) m_cifratura.wait();
}

std::unique_ptr<QWidget> Main(platform::AppContext& ctx, const FinestraPrincipale& principale,
                              AperturaArchivi& archivi) {
    return avvia(ctx, [&]() -> std::unique_ptr<QWidget> {
        // The fonts are listed on a thread of their own while the first controls are built: the
        // first text measured would otherwise wait for it.
        auto caratteri = std::async(std::launch::async, [] { QFontDatabase::families(); });
        std::unique_ptr<QWidget> finestra;
        try {
            finestra = principale.costruisci(ctx);
        } catch (...) {
            archivi.aspetta();  // its threads still use ctx
            throw;
        }
        archivi.attendi();
        if (principale.carica) principale.carica(*finestra);
        return finestra;
    });
}

std::unique_ptr<QWidget> Main(platform::AppContext& ctx, const FinestraPrincipale& principale,
                              const CreaOggetti& creaOggetti) {
    AperturaArchivi archivi(ctx, creaOggetti);
    return Main(ctx, principale, archivi);
}

std::unique_ptr<QWidget> Main(platform::AppContext& ctx, const CreaFinestraPrincipale& creaFinestra,
                              const CreaOggetti& creaOggetti) {
    return avvia(ctx, [&] {
        ctx.objSel = std::make_shared<clsSel>();
        if (creaOggetti) creaOggetti(ctx);
        apriUtilita(ctx);
        lettureAvvio(ctx);
        apriDatabase(ctx, &ctx.objUtilities->testiVideo());  // TestiVideo is read once
        return creaFinestra(ctx);
    });
}

}  // namespace shell
