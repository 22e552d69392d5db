/*
 * Keeps the temperature boxes of glide blends consistent through the shared refrigerant object:
 * values are read from the box texts, computed by clsFreon and written back as one-decimal texts.
 * valoriIniziali seeds the two mean values and derives bubble and dew from them. sincronizza,
 * called when a box is left, rewrites the boxes that depend on it. Two flags decide whether the
 * condensing side also writes Tc and recomputes the mean evaporating temperature.
 */
#include "Miscela.h"

#include "Controlli.h"

#include "properties/clsFreon.h"

#include "shell/Formato.h"

namespace famiglia {

namespace {
QString formatta1(double v) { return shell::formatta(v, QStringLiteral("0.0")); }
}  // namespace

properties::clsFreon& freonCondiviso(platform::AppContext& ctx) {
    if (!ctx.objFreon) ctx.objFreon = std::make_shared<properties::clsFreon>(ctx);
    return *ctx.objFreon;
}

bool isMiscela(const QString& refrigerante) {
    return refrigerante == QLatin1String("R404A") || refrigerante == QLatin1String("R407C");
}

QString CaselleMiscela::teMedia(const TestiMiscela& t) const {
    return formatta1(m_freon.get_TeMid(numeroDaTesto(t.TeDew), numeroDaTesto(t.TcBubble), numeroDaTesto(t.DTSub)));
}

void CaselleMiscela::valoriIniziali(TestiMiscela& t) const {
    t.TcMedia = formatta1(40);
    t.TeMedia = formatta1(2);
    // Each computed temperature is read back from the text just written, as the boxes hold it.
    t.TcBubble = formatta1(m_freon.get_TcBubble(numeroDaTesto(t.TcMedia)));
    t.TeDew = formatta1(m_freon.get_TeDew(numeroDaTesto(t.TeMedia), numeroDaTesto(t.TcBubble), numeroDaTesto(t.DTSub)));
}

void CaselleMiscela::sincronizza(CasellaMiscela lasciata, TestiMiscela& t) const {
    switch (lasciata) {
    case CasellaMiscela::TeDew:
        // The mean is recomputed from dew, bubble and subcooling, and the rating's Te follows it.
        t.Te = t.TeMedia = teMedia(t);
        break;
    case CasellaMiscela::TeMedia:
        t.Te = t.TeMedia;
        t.TeDew = formatta1(m_freon.get_TeDew(numeroDaTesto(t.TeMedia), numeroDaTesto(t.TcBubble), numeroDaTesto(t.DTSub)));
        break;
    case CasellaMiscela::TcBubble: {
        const QString tcMid = formatta1(m_freon.get_TcMid(numeroDaTesto(t.TcBubble)));
        t.TcMedia = tcMid;
        // The same one-decimal text goes into TcMedia and, when the flag is set, into Tc.
        if (m_scriviTc) t.Tc = tcMid;
        if (m_ricalcolaEvaporazione) t.Te = t.TeMedia = teMedia(t);
        break;
    }
    case CasellaMiscela::TcMedia:
        if (m_scriviTc) t.Tc = t.TcMedia;
        // TcBubble is written before teMedia runs, so the recomputed mean evaporating temperature
        // uses the new bubble value.
        t.TcBubble = formatta1(m_freon.get_TcBubble(numeroDaTesto(t.TcMedia)));
        if (m_ricalcolaEvaporazione) t.Te = t.TeMedia = teMedia(t);
        break;
    }
}

}  // namespace famiglia
