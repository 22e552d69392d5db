#pragma once
// Refrigerants as the input forms of every family choose them: the run's shared refrigerant object,
// the blends with glide, and the computations that keep their mean, dew and bubble boxes in step
// (the boxes themselves: forms/Caselle.h).

#include "platform/AppContext.h"

#include <QString>

namespace properties {
class clsFreon;
}

namespace famiglia {

/** The run's shared refrigerant object (ctx.objFreon), created on first use. */
properties::clsFreon& freonCondiviso(platform::AppContext& ctx);

/** True exactly for "R404A" and "R407C" (letter case included): the blends whose mean, dew and
 *  bubble temperatures the forms show. */
bool isMiscela(const QString& refrigerante);

/** The texts of the temperature boxes a blend ties together. Numbers are read from them with the
 *  regional settings (a text that is no number reads as 0) and written with "0.0". */
struct TestiMiscela {
    QString Te;        // txtTe: evaporating temperature the rating takes (the mean one)
    QString TeMedia;   // txtTeMedia
    QString TeDew;     // txtTeDew
    QString Tc;        // txtTc: condensing temperature the rating takes
    QString TcMedia;   // txtTcMedia
    QString TcBubble;  // txtTcBubble
    QString DTSub;     // txtDTSub: subcooling, K (a form without the box passes a fixed one)
};

/** Which blend box the user left. */
enum class CasellaMiscela { TeMedia, TeDew, TcMedia, TcBubble };

/** The computations behind the blend boxes, on the shared refrigerant object. */
class CaselleMiscela {
public:
    /** `ricalcolaEvaporazione`: a change of the condensing side also recomputes the mean
     *  evaporating temperature from the dew one (evaporator, economizer); the condenser and the
     *  desuperheater leave it. `scriviTc`: the condensing side also writes Tc (every form but
     *  the economizer, whose Tc box stays as it is). */
    CaselleMiscela(properties::clsFreon& freon, bool ricalcolaEvaporazione, bool scriviTc = true)
        : m_freon(freon), m_ricalcolaEvaporazione(ricalcolaEvaporazione), m_scriviTc(scriviTc) {}

    /** Choice of a blend: TcMedia "40", TeMedia "2", TcBubble and TeDew computed from them (each
     *  written with "0.0" and read back as written). Te and Tc are not touched. */
    void valoriIniziali(TestiMiscela& t) const;
    /** The box `lasciata` was left with a new text: writes the boxes that follow from it. */
    void sincronizza(CasellaMiscela lasciata, TestiMiscela& t) const;

private:
    QString teMedia(const TestiMiscela& t) const;  // get_TeMid of TeDew, TcBubble, DTSub

    properties::clsFreon& m_freon;
    bool m_ricalcolaEvaporazione;
    bool m_scriviTc;
};

}  // namespace famiglia
