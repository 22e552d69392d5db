#pragma once
// What a plate position is built from, stated in tests as the user sees it: the grid texts of the
// chosen row and the texts of the input form's boxes. Turned into what the program hands the
// result window: the selection row whose numbers the grid shows (the row's layout per product, as
// MacchinaPiastre's grid columns list it) and the inputs record the form's click reads (a box not
// named is one the form has not or hides; a blank box is an empty one).

#include <QMap>
#include <QString>
#include <QStringList>

#include <cmath>

#include "plate/rating/SelezioneDesurriscaldatore.h"
#include "plate/rating/SelezioneEconomizzatore.h"
#include "plate/rating/SelezioneEvapCond.h"
#include "plate/rating/SelezioneWW.h"
#include "plate/results/ConfigurazioniPiastre.h"
#include "plate/results/PosizionePiastre.h"
#include "shell/clsSel.h"

namespace testpiastre {

using plate::ProdottoPiastre;

/** The selection row a grid row of product `p` shows. The fluid outlet the rating found is not
 *  known from a grid without that column: none (NaN). */
inline shell::RigaSelezione rigaDaGriglia(ProdottoPiastre p, const QStringList& griglia) {
    auto cella = [&griglia](int i) { return i < griglia.size() ? griglia.at(i) : QString(); };
    auto numero = [&cella](int i) { return plate::numeroLetto(cella(i)); };
    shell::RigaSelezione r;
    r.Modello = cella(0);
    r.Piastre = qint16(numero(1));
    r.Qt = numero(2);
    r.Marg = cella(3);
    r.Tu1 = std::nanf("");
    switch (p) {
        case ProdottoPiastre::AcquaAcqua:
            r.Mw1 = numero(4);
            r.Mw2 = numero(5);
            r.Dpw1 = numero(6);
            r.Dpw2 = numero(7);
            r.Tu1 = numero(8);
            r.Tu2 = numero(9);
            break;
        case ProdottoPiastre::Economizzatore:
            r.Tc1 = numero(4);
            r.Mw = numero(5);
            r.Dpw = numero(6);
            break;
        default:
            r.Mf = numero(4);
            r.Mw = numero(5) * 1000;  // the grid shows m³/h, the row holds l/h
            r.Dpw = numero(6);
            break;
    }
    return r;
}

/** The inputs record of product `p`'s form with these box texts. */
inline plate::IngressiPiastre ingressiDaCaselle(ProdottoPiastre p, const QMap<QString, QString>& caselle) {
    using plate::CasellaOfferta;
    auto testo = [&caselle](const char* nome) { return caselle.value(QLatin1String(nome)); };
    auto numero = [&testo](const char* nome) { return plate::numeroLetto(testo(nome)); };
    plate::CaselleDate date;
    auto data = [&](CasellaOfferta c, const char* nome) {
        date.segna(c, caselle.contains(QLatin1String(nome)) && !testo(nome).trimmed().isEmpty());
        return numero(nome);
    };
    // The boxes the evaporator, condenser and desuperheater forms share.
    auto refrigeranteEAcqua = [&](auto& in) {
        in.refrigerante = testo("cmbGas");
        in.Tc = data(CasellaOfferta::Tc, "txtTc");
        in.TcMedia = data(CasellaOfferta::TcMedia, "txtTcMedia");
        in.TcBubble = data(CasellaOfferta::TcBubble, "txtTcBubble");
        in.Twi = data(CasellaOfferta::Twi, "txtTwi");
        in.Twu = data(CasellaOfferta::Twu, "txtTwu");
        in.qw = numero("txtqw");
        in.FSporc = numero("cmbFS");
        in.nomeFluido = testo("cmbFluidi");
    };
    switch (p) {
        case ProdottoPiastre::Evaporatore:
        case ProdottoPiastre::Condensatore: {
            plate::IngressiEvapCond in;
            refrigeranteEAcqua(in);
            in.Te = data(CasellaOfferta::Te, "txtTe");
            in.TeMedia = data(CasellaOfferta::TeMedia, "txtTeMedia");
            in.TeDew = data(CasellaOfferta::TeDew, "txtTeDew");
            in.DTSurr = data(CasellaOfferta::DTSurr, "txtDTSurr");
            in.DTSub = data(CasellaOfferta::DTSub, "txtDTSub");
            in.cap = data(CasellaOfferta::Capacita, "txtCap");
            in.date = date;
            return in;
        }
        case ProdottoPiastre::Desurriscaldatore: {
            plate::IngressiDesurriscaldatore in;
            refrigeranteEAcqua(in);
            in.TScarico = data(CasellaOfferta::TScarico, "txtTScarico");
            in.Pa = data(CasellaOfferta::Capacita, "txtPa");
            in.date = date;
            return in;
        }
        case ProdottoPiastre::AcquaAcqua: {
            plate::IngressiWW in;
            in.TwiPri = testo("txtTwiPri");
            in.TwiSec = testo("txtTwiSec");
            in.FSPri = numero("cmbFSPri");
            in.FSSec = numero("cmbFSSec");
            in.nomeFluidoPri = testo("cmbFluidiPri");
            in.nomeFluidoSec = testo("cmbFluidiSec");
            in.cap = data(CasellaOfferta::Capacita, "txtCap");
            in.date = date;
            return in;
        }
        case ProdottoPiastre::Economizzatore: {
            plate::IngressiEconomizzatore in;
            in.refrigerante = testo("cmbGas");
            in.Te = numero("txtTe");
            in.Tc = data(CasellaOfferta::Tc, "txtTc");
            in.TcMedia = data(CasellaOfferta::TcMedia, "txtTcMedia");
            in.TcBubble = data(CasellaOfferta::TcBubble, "txtTcBubble");
            in.cap = data(CasellaOfferta::Capacita, "txtCap");
            in.date = date;
            return in;
        }
    }
    return {};
}

}  // namespace testpiastre
