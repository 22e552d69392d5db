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

void registraFamiglie(platform::AppContext& ctx) {
    if (!ctx.aperture) ctx.aperture = std::make_shared<shell::RegistroAperture>();
    shell::RegistroAperture& registro = *ctx.aperture;
    offers::registraListaOfferte(registro);  // the offers button
    plate::registraPiastre(registro);  // the plate sub-menu's input forms, their result windows, plate offers
    shelltube::evaporatori::registraEvaporatoriFT(registro);  // shell-and-tube evaporators
    shelltube::condensatori::registraCondensatoriFT(registro);  // shell-and-tube condensers, desuperheaters, water/water
    aircondenser::registraCondensatoriAssiali(registro);  // axial-fan condensers
    drycooler::registraDryCooler(registro);  // dry coolers
    aircooler::registraAeroevaporatori(registro);  // unit air coolers
}

PrimiUsi::PrimiUsi(const platform::AppContext& ctx, int attesaMs) {
    QTimer::singleShot(attesaMs, &m_timer, [this, cartella = ctx.dataFolder, connessione = ctx.connectString()] {
        const QDir dati(cartella);
        const QStringList archivi = dati.entryList({QStringLiteral("*.mdb")}, QDir::Files, QDir::Name);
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
        if (!schede.isEmpty()) stampa::preparaScheda(dati.filePath(schede.first()));
    });
}

PrimiUsi::~PrimiUsi() {
    if (m_archivi.valid()) m_archivi.wait();
}

}  // namespace programma
