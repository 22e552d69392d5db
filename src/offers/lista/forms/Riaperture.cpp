#include "Riaperture.h"

#include <QVariant>
#include <QWidget>

#include "shell/forms/RegistroAperture.h"

namespace offers {

namespace {
// The registry's actions take only the run and the parent window: the offer to re-open and the
// display flag travel as properties of the list window for the time of the call.
constexpr const char* kNumero = "riaperturaNumero";
constexpr const char* kScheda = "riaperturaScheda";
}  // namespace

QString nomeRiapertura(const QString& routine) { return QStringLiteral("ListaOff.") + routine; }

void registraRiapertura(shell::RegistroAperture& registro, const QString& routine, RiaperturaOfferta azione) {
    registro.registra(nomeRiapertura(routine), [azione = std::move(azione)](platform::AppContext& ctx, QWidget* lista) {
        if (!azione || !lista) return;
        const QVariant numero = lista->property(kNumero);
        if (!numero.isValid()) return;
        azione(ctx, numero.value<qint32>(), lista->property(kScheda).toBool(), lista);
    });
}

bool riapriOfferta(platform::AppContext& ctx, const QString& routine, qint32 numero, bool apriScheda, QWidget* lista) {
    if (!ctx.aperture || !lista || !ctx.aperture->esiste(nomeRiapertura(routine))) return false;
    struct Richiesta {
        QWidget* w;
        ~Richiesta() {
            w->setProperty(kNumero, QVariant());
            w->setProperty(kScheda, QVariant());
        }
    } richiesta{lista};
    lista->setProperty(kNumero, QVariant::fromValue(numero));
    lista->setProperty(kScheda, apriScheda);
    return ctx.aperture->apri(nomeRiapertura(routine), ctx, lista);
}

}  // namespace offers
