/*
 * Builds the program's table of families and registers it, then warms caches after start-up.
 * registraFamiglie creates the shared registry only when the context lacks one, adds the offer
 * list first, then calls each family's registration function in table order. PrimiUsi schedules a
 * single-shot timer tied to its own QObject. When it fires, the timer opens every .mdb of the data
 * folder in name order on a background task and prepares one data sheet on the GUI thread. Its
 * destructor waits for that task.
 */
#include "Famiglie.h"

#include "aircondenser/forms/RegistrazioneCondensatoriAssiali.h"
#include "aircooler/forms/RegistrazioneAeroevaporatori.h"
#include "drycooler/forms/RegistrazioneDryCooler.h"
#include "offers/lista/forms/ListaOff.h"
#include "offers/stampa/modStampa.h"
#include "plate/forms/RegistrazionePiastre.h"
#include "platform/AppContext.h"
#include "shell/forms/RegistroAperture.h"
#include "shelltube/condensatori/forms/RegistrazioneCondensatoriFT.h"
#include "shelltube/evaporatori/forms/RegistrazioneEvaporatoriFT.h"

#include <QDir>
#include <QTimer>

namespace programma {

namespace {

// The shell-and-tube family registers each of its two products' folders.
void registraFasciTubieri(shell::RegistroAperture& registro) {
    shelltube::evaporatori::registraEvaporatoriFT(registro);   // evaporators
    shelltube::condensatori::registraCondensatoriFT(registro);  // condensers, desuperheaters, water/water
}

}  // namespace

// A function-local static, so the table is built once on the first call and the same vector is
// returned by reference to every caller.
const std::vector<Famiglia>& famiglie() {
    // Plates, shell-and-tube exchangers, axial-fan condensers, dry coolers, unit air coolers.
    static const std::vector<Famiglia> v = {
        {"plate", &plate::registraPiastre, {"PT", "DES", "EP"}},
        {"shelltube", &registraFasciTubieri, {"FT", "CFT", "CFTM", "DFT", "WWS"}},
        {"aircondenser", &aircondenser::registraCondensatoriAssiali, {"CA", "CAE", "CAD", "CAT", "CAM"}},
        {"drycooler", &drycooler::registraDryCooler, {"DC", "DCR"}},
        {"aircooler", &aircooler::registraAeroevaporatori, {"AE"}},
    };
    return v;
}

void registraFamiglie(platform::AppContext& ctx) {
    if (!ctx.aperture) ctx.aperture = std::make_shared<shell::RegistroAperture>();
    shell::RegistroAperture& registro = *ctx.aperture;
    offers::registraListaOfferte(registro);  // the offers button
    for (const Famiglia& f : famiglie()) f.registra(registro);
}

PrimiUsi::PrimiUsi(const platform::AppContext& ctx, int attesaMs) {
    // The folder and connection string are captured by value, so the lambda does not read ctx
    // after the constructor returns. Because m_timer is the context object, destroying PrimiUsi
    // before the delay cancels the whole step.
    QTimer::singleShot(attesaMs, &m_timer, [this, cartella = ctx.dataFolder, connessione = ctx.connectString()] {
        const QDir dati(cartella);
        const QStringList archivi = dati.entryList({QStringLiteral("*.mdb")}, QDir::Files, QDir::Name);
        // The future is kept in m_archivi; if it were discarded, the temporary future from
        // std::async would block here in its destructor until every archive was opened.
        m_archivi = std::async(std::launch::async, [dati, archivi, connessione] {
            for (const QString& a : archivi) {
                try {
                    dao::Database::open(dati.filePath(a), connessione);  // released at once: left idle
                } catch (const dao::DaoError&) {
                    // The form or the sheet that needs it says what is wrong.
                }
            }
        });
        const QStringList schede = dati.entryList({QStringLiteral("7_*.rpt")}, QDir::Files, QDir::Name);
        // Only the first 7_*.rpt in name order is prepared, e.g. 7_AE.rpt before 7_DC.rpt.
        if (!schede.isEmpty()) stampa::preparaScheda(dati.filePath(schede.first()));
    });
}

PrimiUsi::~PrimiUsi() {
    // valid() is false when the timer never fired, and then there is nothing to wait for.
    if (m_archivi.valid()) m_archivi.wait();
}

}  // namespace programma
