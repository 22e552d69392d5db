/*
 * Loads the TestiVideo texts from its own connection to "Testi2000.mdb" to translate a window into
 * the object's own language (linguavideo), and scales a window's controls from a 12000 x 9000 twip
 * design to a real screen. The remaining methods pass straight through to shared helpers. The
 * database and recordset are opened in the constructor and closed in the destructor, so Traduzioni
 * works for the whole life of the object.
 */
#include "clsUtilities.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QWidget>
#include <cmath>

#include "Controls.h"
#include "shell/Letture.h"
#include "Traduzione.h"

namespace shell {

clsUtilities::clsUtilities(const platform::AppContext& ctx) : m_ui(ctx.ui) {
    m_db = ctx.openArchive(QStringLiteral("Testi2000.mdb"));
    m_testiVideo = m_db.openTable(QStringLiteral("TestiVideo"));
    m_testiVideo->setIndex(QStringLiteral("PrimaryKey"));
    m_testiVideo->seekOnly();
}

// Closing errors are swallowed because an exception leaving a destructor would end the program.
clsUtilities::~clsUtilities() {
    try {
        if (m_testiVideo) m_testiVideo->close();
        if (m_db.isOpen()) m_db.close();
    } catch (const dao::DaoError&) {
    }
}

float clsUtilities::getValue(const QWidget* controllo) const { return valoreControllo(controllo); }

QString clsUtilities::getfield(const dao::Recordset& rs, const QString& campo) const {
    return shell::getfield(rs, campo);
}

bool clsUtilities::EsisteCampo(const dao::Recordset& rs, const QString& campo) const {
    return esisteCampoRs(rs, campo);
}

// The rules differ from the default translation in the ways the header lists; traduciForm reads
// the rows from this object's recordset, not from a shared one.
bool clsUtilities::Traduzioni(QWidget* finestra) {
    RegoleTraduzione r;
    r.escludiTxtFT = false;
    r.tooltipOpzioni = false;
    r.liste = false;
    r.menuEGriglie = true;
    r.lettoreGetfield = true;
    return traduciForm(*m_testiVideo, m_ui.get(), linguavideo, finestra, r);
}

bool clsUtilities::EsisteFile(const QString& percorso) const { return esisteFile(percorso); }

void clsUtilities::adeguaControlli(QWidget* finestra) {
    // With no primary screen the design size itself is used, so kx and ky come out as 1 and the
    // window keeps its layout.
    QSize schermo(12000, 9000);
    if (const QScreen* s = QGuiApplication::primaryScreen())
        schermo = QSize(s->geometry().width() * kTwipsPerPixel, s->geometry().height() * kTwipsPerPixel);
    adeguaControlli(finestra, schermo);
}

namespace {

// A pixel measure scaled in twips and rounded to a whole 16-bit twip value (halves to even);
// false when the result leaves the 16-bit range.
bool scalaTwips(int pixel, float k, int* out) {
    // The pixel measure goes to twips, is scaled and rounded with the current rounding mode
    // (halves to even by default), then goes back to pixels with halves away from zero.
    const double twips = std::nearbyint(double(float(pixel * kTwipsPerPixel) * k));
    if (twips < -32768.0 || twips > 32767.0) return false;
    *out = int(std::lround(twips / kTwipsPerPixel));
    return true;
}

// Plain scale and round with no range test, e.g. 100 px at k = 1.5 gives 150.
int scalaLibera(int pixel, float k) { return int(std::lround(double(float(pixel) * k))); }

}  // namespace

void clsUtilities::adeguaControlli(QWidget* finestra, QSize schermoTwips) {
    // A 24000 x 18000 twip screen gives kx = ky = 2, so each measure doubles.
    const float kx = float(schermoTwips.width()) / 12000.0f;
    const float ky = float(schermoTwips.height()) / 9000.0f;
    const QList<QWidget*> controlli = controlsOf(finestra);
    for (QWidget* w : controlli) {
        if (tagOf(w) == QLatin1String("NoZoom")) continue;
        QRect g = w->geometry();
        const ControlKind k = kindOf(w);
        // Lines and pictures skip the 16-bit check, so even a very large value is always applied.
        if (k == ControlKind::Line || k == ControlKind::Picture) {
            g = QRect(scalaLibera(g.x(), kx), scalaLibera(g.y(), ky), scalaLibera(g.width(), kx),
                      scalaLibera(g.height(), ky));
        } else {
            // Each measure on its own: one that leaves the range keeps its value.
            int v = 0;
            if (scalaTwips(g.width(), kx, &v)) g.setWidth(v);
            if (scalaTwips(g.x(), kx, &v)) g.moveLeft(v);
            if (scalaTwips(g.y(), ky, &v)) g.moveTop(v);
            // Combo boxes keep their height, which Qt ties to the font.
            if (k != ControlKind::ComboBox && scalaTwips(g.height(), ky, &v)) g.setHeight(v);
        }
        w->setGeometry(g);
    }
    // The window itself is scaled without the range check, after its children.
    finestra->resize(scalaLibera(finestra->width(), kx), scalaLibera(finestra->height(), ky));
}

void clsUtilities::SelTestoInt(QLineEdit* casella) const { casella->setSelection(0, casella->text().size()); }

}  // namespace shell
