/*
 * Checks the typed numbers of an input form before anything is rated. Declarations are kept as
 * dynamic properties on the boxes themselves, and the check finds the boxes by walking the form's
 * children. It reads each box's text through the shell's number reader, turns a refused empty box
 * into a letters error, and stops at the first failure. Only when every box passes are the texts
 * written back in regional notation.
 */
#include "NumeriCaselle.h"

#include "famiglia/Controlli.h"
#include "shell/Formato.h"
#include "shell/Messaggi.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <limits>

namespace famiglia {

namespace {

const char* const kProprieta = "grandezzaNumerica";
const char* const kObbligatoria = "casellaObbligatoria";
const char* const kSostitute = "caselleSostitute";  // the boxes that may stand in for an empty one

// Only line edits and combo boxes give text; any other widget reads as empty.
QString testoCasella(const QWidget* casella) {
    if (auto e = qobject_cast<const QLineEdit*>(casella)) return e->text();
    if (auto c = qobject_cast<const QComboBox*>(casella)) return c->currentText();
    return {};
}

// Writes only when the text differs, and never into a combo box that cannot be edited.
void scriviCasella(QWidget* casella, const QString& testo) {
    if (auto e = qobject_cast<QLineEdit*>(casella)) {
        if (e->text() != testo) e->setText(testo);
    } else if (auto c = qobject_cast<QComboBox*>(casella); c && c->isEditable()) {
        if (c->currentText() != testo) c->setEditText(testo);
    }
}

// A box the user cannot change is not checked: disabled, hidden within the form, read-only, or a
// fixed list.
bool modificabile(const QWidget* casella, const QWidget* form) {
    if (!casella->isEnabled() || !casella->isVisibleTo(form)) return false;
    if (auto e = qobject_cast<const QLineEdit*>(casella)) return !e->isReadOnly();
    if (auto c = qobject_cast<const QComboBox*>(casella)) return c->isEditable();
    return false;
}

// Example: "&Portata:" loses the mnemonic sign and its colon and gives "Portata".
QString pulita(QString t) {
    t.remove(QLatin1Char('&'));
    t = t.simplified();
    while (t.endsWith(QLatin1Char(':'))) t.chop(1);
    return t.trimmed();
}

}  // namespace

// With Rifiutata after alternatives or a substitute were declared, the flag is set again and an
// empty box is refused even when a substitute holds text.
void dichiaraGrandezza(QWidget* casella, shell::Grandezza g, Vuota vuota) {
    if (!casella) return;
    casella->setProperty(kProprieta, int(g));
    casella->setProperty(kObbligatoria, vuota == Vuota::Rifiutata);
}

namespace {

// Substitutes are kept by object name, so they must have distinct names; declaring one clears the
// mandatory flag.
void aggiungiSostituta(QWidget* casella, const QWidget* sostituta) {
    QStringList sostitute = casella->property(kSostitute).toStringList();
    sostitute << sostituta->objectName();
    casella->setProperty(kSostitute, sostitute);
    casella->setProperty(kObbligatoria, false);  // another box may stand in for it
}

}  // namespace

// Each box gets every other box as a substitute: for A, B, C, box A lists B and C. Null entries
// are skipped.
void dichiaraAlternative(const QList<QWidget*>& caselle) {
    for (QWidget* c : caselle)
        for (const QWidget* altra : caselle)
            if (c && altra && altra != c) aggiungiSostituta(c, altra);
}

void dichiaraSostituta(const QList<QWidget*>& caselle, const QWidget* sostituta) {
    if (!sostituta) return;
    for (QWidget* c : caselle)
        if (c) aggiungiSostituta(c, sostituta);
}

// Only boxes in `caselle` can excuse an empty box, so a substitute that is hidden or disabled
// never counts. With A and B as alternatives and both empty, both are refused, and the check names
// whichever comes first.
bool vuotaRifiutata(const QWidget* casella, const QList<QWidget*>& caselle) {
    if (casella->property(kObbligatoria).toBool()) return true;
    const QStringList sostitute = casella->property(kSostitute).toStringList();
    if (sostitute.isEmpty()) return false;
    for (const QWidget* altra : caselle)
        if (sostitute.contains(altra->objectName()) && !testoCasella(altra).trimmed().isEmpty()) return false;
    return true;
}

shell::Grandezza grandezzaCasella(const QWidget* casella) {
    const QVariant v = casella ? casella->property(kProprieta) : QVariant();
    // The quantity is stored as an int and cast back; a box with no declaration reads as Numero.
    return v.isValid() ? shell::Grandezza(v.toInt()) : shell::Grandezza::Numero;
}

QList<QWidget*> caselleNumeriche(const QWidget* form) {
    QList<QWidget*> out;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        const bool dichiarata = w->property(kProprieta).isValid();
        const bool testo = qobject_cast<QLineEdit*>(w) && w->objectName().startsWith(QLatin1String("txt"));
        // A line edit inside a combo box belongs to the combo.
        if (qobject_cast<QLineEdit*>(w) && qobject_cast<QComboBox*>(w->parentWidget())) continue;
        if ((dichiarata || testo) && modificabile(w, form)) out << w;
    }
    // Focus order: what the user meets first is named first.
    QList<QWidget*> ordinate;
    QWidget* w = form->nextInFocusChain();
    // The loop stops when the chain returns to the form; the cap of 10000 ends it if it never
    // does. Boxes outside the chain follow in child order.
    for (int giro = 0; w && w != form && giro < 10000; ++giro, w = w->nextInFocusChain())
        if (out.contains(w) && !ordinate.contains(w)) ordinate << w;
    for (QWidget* x : out)
        if (!ordinate.contains(x)) ordinate << x;
    return ordinate;
}

QString nomeCasella(const QWidget* casella) {
    const QWidget* finestra = casella->window();
    const QRect r(casella->mapTo(finestra, QPoint(0, 0)), casella->size());
    const QLabel* migliore = nullptr;
    int distanza = std::numeric_limits<int>::max();
    const QLabel* sopra = nullptr;
    int distanzaSopra = std::numeric_limits<int>::max();
    for (const QLabel* l : finestra->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(finestra) || pulita(l->text()).isEmpty() || l->textFormat() == Qt::RichText) continue;
        // A label whose buddy is the box wins at once over any label found by position.
        if (l->buddy() == casella) return pulita(l->text());
        const QRect q(l->mapTo(finestra, QPoint(0, 0)), l->size());
        const bool stessaRiga = q.top() < r.bottom() && q.bottom() > r.top();
        // Left-hand labels may overlap the box by up to 4 pixels: a label ending at x 96 and a box
        // starting at x 100 are 4 apart, and the nearest such label wins.
        if (stessaRiga && q.right() <= r.left() + 4 && r.left() - q.right() < distanza) {
            distanza = r.left() - q.right();
            migliore = l;
        } else if (q.bottom() <= r.top() + 4 && q.left() < r.right() && q.right() > r.left() &&
                   r.top() - q.bottom() < distanzaSopra) {
            distanzaSopra = r.top() - q.bottom();
            sopra = l;
        }
    }
    if (migliore) return pulita(migliore->text());
    // A label above counts only within 40 pixels, so a distant heading does not name the box.
    if (sopra && distanzaSopra < 40) return pulita(sopra->text());
    return casella->objectName();
}

bool controllaCaselleNumeriche(platform::AppContext& ctx, QWidget* form) {
    const QList<QWidget*> caselle = caselleNumeriche(form);
    for (QWidget* casella : caselle) {
        const shell::Grandezza g = grandezzaCasella(casella);
        double v = 0;
        shell::EsitoCasella esito = shell::leggiCasella(testoCasella(casella), g, &v);
        // An empty box that may not be empty is reported with the message for letters.
        if (esito == shell::EsitoCasella::Vuota && vuotaRifiutata(casella, caselle)) esito = shell::EsitoCasella::NonNumero;
        if (shell::rifiutata(esito)) {
            shell::mostraTesto(ctx, shell::messaggioCasella(ctx, esito, nomeCasella(casella), g),
                               {platform::vbOKOnly + platform::vbCritical, QString::fromLatin1(kTitoloApplicazione), {}, true});
            casella->setFocus();
            if (auto e = qobject_cast<QLineEdit*>(casella)) e->selectAll();
            return false;
        }
    }
    // Texts are rewritten only after every box has passed, so a failing check leaves all boxes as
    // typed.
    for (QWidget* casella : caselle) scriviCasella(casella, shell::testoRegionale(testoCasella(casella)));
    return true;
}

double valoreCasella(const QWidget* casella) {
    double v = 0;
    // The reader's outcome is ignored; v starts at 0.
    shell::leggiNumero(testoCasella(casella), &v);
    return v;
}

}  // namespace famiglia
