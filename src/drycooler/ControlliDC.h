#pragma once
// The input checks of the dry-cooler form (controlliDC), without the form: the values and the
// texts of the capacity and flow boxes come in, the numbers of the failing numbered messages
// (table Errore) come out in the order the box lists them.

#include <QList>
#include <QString>

namespace platform {
struct AppContext;
}

namespace drycooler {

/** Numbered messages of the family. */
enum MessaggioDC {
    kNessunModello = 9,         // the run kept no model
    kUscitaSottoAria = 10,      // fluid outlet not above the air inlet
    kIngressoSottoUscita = 11,  // fluid inlet not above the fluid outlet
    kCapacitaOPortata = 12,     // neither a capacity nor a flow
    kDistanza = 14,             // listening distance outside the distance table
    kIngressoMassimo = 20,      // fluid inlet above maxTwin
    kFluidoFuoriCampo = 30,     // the fluid has no properties at the mean temperature
    kValoreNonNumerico = 31,    // a box that must hold a number is empty (the box's caption follows)
};

struct IngressiControlliDC {
    float Twi = 0, Two = 0, Ta = 0, distanza = 0;
    float capacita = 0;  // kW
    float portata = 0;   // m3/h
};

/** The failing checks: 10, 11, 12, 14, 20 in this order. Check 12 fails unless the capacity or
 *  the flow is positive (an empty box, 0 or a negative value gives nothing to size for). */
QList<int> controlliDC(const IngressiControlliDC& v, float distanzaMinima, float distanzaMassima, float maxTwin);

/** The box text of the failing checks: each message's text in ctx.lingua followed by CR LF;
 *  message 20 gets " (" maxTwin "0.0" " °C)" before its line break. */
QString testoControlliDC(platform::AppContext& ctx, const QList<int>& messaggi, float maxTwin);

}  // namespace drycooler
