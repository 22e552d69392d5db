#include "ControlliWWFT.h"

#include "shell/Messaggi.h"

#include <algorithm>

namespace shelltube::condensatori {

comune::RiscontriFT controlliWWFT(platform::AppContext& ctx, const InputAcquaAcqua& in) {
    comune::RiscontriFT r;
    auto campo = [&](double v, const char* codice) { r.controlla(ctx, float(v), QLatin1String(codice)); };
    // A blocking finding, its type aside.
    auto messaggio = [&](const char* codice, const QString& coda) {
        int st = 1;
        r.aggiungi(QLatin1String(codice), shell::getMessaggio(ctx, st, QLatin1String(codice)) + coda);
        r.stile = 0;
    };
    switch (rifiutoInput(in)) {
        case RifiutoWW::FluidoMantello: messaggio("SWWFTFluido", QStringLiteral("\r\n\r\n")); break;
        case RifiutoWW::SenzaPortata: messaggio("SWWFTPortata", QStringLiteral("\r\n\r\n")); break;
        case RifiutoWW::Nessuno: break;
    }
    // An outlet left empty is the one the flow variant starts from, never 0 degC: the direction
    // and the coldest temperatures are checked on it, the temperature changes only where typed.
    double Tt2 = 0, Tm2 = 0;
    uscitePresunte(in, &Tt2, &Tm2);
    if ((in.Tt1 - Tt2) * (in.Tm1 - Tm2) >= 0) {
        campo(1, "SWWFTTe");
    } else if (in.Tt1 - Tt2 > 0) {
        if (in.conTt2) campo(in.Tt1 - Tt2, "SWWFTDtwT");
        if (in.conTm2) campo(Tm2 - in.Tm1, "SWWFTDtwM");
        campo(Tt2, "SWWFTTfT");
        campo(in.Tm1, "SWWFTTfM");
    } else {
        if (in.conTt2) campo(Tt2 - in.Tt1, "SWWFTDtwT");
        if (in.conTm2) campo(in.Tm1 - Tm2, "SWWFTDtwM");
        campo(in.Tt1, "SWWFTTfT");
        campo(Tm2, "SWWFTTfM");
    }
    // The tube fluid's table must reach the side's coldest temperature; otherwise the next fluid
    // that does is suggested.
    if (const auto f = comune::fluidoConsigliato(ctx, in.fluidoTubi, float(std::min(in.Tt1, Tt2))))
        messaggio("SWWFTGlic", QLatin1Char(' ') + f->nome);
    r.testo = r.testo.trimmed();
    return r;
}

}  // namespace shelltube::condensatori
