#include "TestiInteri.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionHeader>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace shell {

namespace {

constexpr double kPuntiMinimi = 6.0;
const char* const kPuntiDisegno = "puntiDisegno";  // the label's own point size before any fit

bool conTesto(const QLabel* l) {
    return !l->text().isEmpty() && l->pixmap().isNull() && !(l->textFormat() != Qt::PlainText && Qt::mightBeRichText(l->text()));
}

// The room a label's text has and needs, in pixels.
struct Misura {
    QSize serve, ha;
};

// Whether wrapping `testo` at `larghezza` pixels ends a line inside brackets.
bool aCapoInUnita(const QString& testo, const QFont& font, int larghezza) {
    QTextLayout layout(testo, font);
    QTextOption opzione;
    opzione.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(opzione);
    layout.beginLayout();
    bool dentro = false;
    for (QTextLine riga = layout.createLine(); riga.isValid(); riga = layout.createLine()) {
        riga.setLineWidth(std::max(larghezza, 1));
        const int fine = riga.textStart() + riga.textLength();
        if (fine < testo.size() && testo.left(fine).count(QLatin1Char('[')) > testo.left(fine).count(QLatin1Char(']')))
            dentro = true;
    }
    layout.endLayout();
    return dentro;
}

Misura misura(const QLabel* l) {
    const QRect r = l->contentsRect();
    const int margine = l->margin() * 2 + std::max(l->indent(), 0);
    const QSize ha(r.width() - margine, r.height() - l->margin() * 2);
    const QFontMetrics fm(l->font());
    // The height of the letters of each line (ascent and descent; the leading between lines may
    // be squeezed), a quarter of it allowed past the edge for accents and descenders.
    const int tolleranza = fm.height() / 4;
    if (!l->wordWrap()) {
        const QSize t = fm.size(Qt::TextShowMnemonic, l->text());
        const int righe = std::max(1, int(l->text().count(QLatin1Char('\n'))) + 1);
        return {QSize(t.width(), righe * fm.height() - tolleranza), ha};
    }
    // Word wrap: every word fits the width, and the lines fit the height.
    int parola = 0;
    for (const QString& p : l->text().split(QRegularExpression(QStringLiteral("[ \\n\\t]")), Qt::SkipEmptyParts))
        parola = std::max(parola, fm.horizontalAdvance(p));
    const QRect blocco = fm.boundingRect(QRect(0, 0, std::max(ha.width(), 1), 100000),
                                         int(Qt::TextWordWrap | l->alignment()), l->text());
    const int righe = std::max(1, int(std::lround(double(blocco.height()) / fm.lineSpacing())));
    // A line may not end inside a unit in brackets ("Mw [m³/" "h]"): the label then needs more room.
    if (righe > 1 && aCapoInUnita(l->text(), l->font(), ha.width())) parola = std::max(parola, ha.width() + 1);
    return {QSize(parola, righe * fm.height() - tolleranza), ha};
}

bool entra(const Misura& m) { return m.serve.width() <= m.ha.width() && m.serve.height() <= m.ha.height(); }

QString riga(const QWidget* w, const QString& testo, const QSize& serve, const QSize& ha) {
    return QStringLiteral("%1: «%2» needs %3×%4, has %5×%6")
        .arg(w->objectName(), testo)
        .arg(serve.width())
        .arg(serve.height())
        .arg(ha.width())
        .arg(ha.height());
}

// The widest of the items of a list box against the room its closed box shows one in (the
// style draws the text a pixel inside the edit field on each side).
void comboTagliata(const QComboBox* c, QStringList* out) {
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.editable = c->isEditable();
    const int ha = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c).width() - 2;
    const QFontMetrics fm(c->font());
    for (int i = 0; i < c->count(); ++i) {
        const QString t = c->itemText(i);
        int serve = fm.horizontalAdvance(t);
        if (!c->itemIcon(i).isNull()) serve += c->iconSize().width() + 4;
        if (serve > ha) {
            out->append(riga(c, t, QSize(serve, fm.height()), QSize(ha, fm.height())));
            return;  // one line for a box
        }
    }
}

// The shown sections of a grid header whose title needs more room than the section has.
void intestazioneTagliata(const QHeaderView* h, QStringList* out) {
    const QAbstractItemModel* m = h->model();
    if (!m) return;
    for (int i = 0; i < h->count(); ++i) {
        if (h->isSectionHidden(i)) continue;
        const QString t = m->headerData(i, h->orientation(), Qt::DisplayRole).toString();
        if (t.isEmpty()) continue;
        QStyleOptionHeader opt;
        opt.initFrom(h);
        opt.section = i;
        opt.text = t;
        opt.orientation = h->orientation();
        QFont f = h->font();
        const QVariant fv = m->headerData(i, h->orientation(), Qt::FontRole);
        if (fv.canConvert<QFont>()) f = fv.value<QFont>().resolve(f);
        opt.fontMetrics = QFontMetrics(f);
        const QSize serve = h->style()->sizeFromContents(QStyle::CT_HeaderSection, &opt, QSize(), h);
        const int ha = h->sectionSize(i);
        const int misura = h->orientation() == Qt::Horizontal ? serve.width() : serve.height();
        if (misura > ha) out->append(riga(h, t, serve, h->orientation() == Qt::Horizontal ? QSize(ha, h->height()) : QSize(h->width(), ha)));
    }
}

}  // namespace

QStringList testiTagliati(const QWidget* finestra) {
    QStringList out;
    QList<const QWidget*> tutti{finestra};
    for (const QWidget* w : finestra->findChildren<QWidget*>()) tutti << w;
    for (const QWidget* w : tutti) {
        if (!w->isVisibleTo(finestra->window()) || w->width() <= 0) continue;
        if (auto* l = qobject_cast<const QLabel*>(w)) {
            if (!conTesto(l)) continue;
            const Misura m = misura(l);
            if (!entra(m)) out << riga(l, l->text(), m.serve, m.ha);
        } else if (auto* c = qobject_cast<const QComboBox*>(w)) {
            comboTagliata(c, &out);
        } else if (auto* h = qobject_cast<const QHeaderView*>(w)) {
            intestazioneTagliata(h, &out);
        } else if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
            const bool conDidascalia = qobject_cast<const QPushButton*>(b) || qobject_cast<const QCheckBox*>(b) ||
                                       qobject_cast<const QRadioButton*>(b);
            if (!conDidascalia || b->text().isEmpty()) continue;
            const QSize serve = b->sizeHint();
            if (serve.width() > b->width()) out << riga(b, b->text(), serve, b->size());
        }
    }
    return out;
}

void adattaTesti(QWidget* contenitore) {
    QList<QLabel*> etichette = contenitore->findChildren<QLabel*>();
    if (auto* l = qobject_cast<QLabel*>(contenitore)) etichette << l;
    for (QLabel* l : etichette) {
        if (!conTesto(l)) continue;
        const QVariant disegno = l->property(kPuntiDisegno);
        QFont f = l->font();
        if (disegno.isValid()) {
            f.setPointSizeF(disegno.toDouble());
        } else if (f.pointSizeF() > 0) {
            l->setProperty(kPuntiDisegno, f.pointSizeF());
        } else {
            continue;  // a font sized in pixels: left as designed
        }
        if (l->font() != f) l->setFont(f);
        while (!entra(misura(l)) && f.pointSizeF() - 0.5 >= kPuntiMinimi) {
            f.setPointSizeF(f.pointSizeF() - 0.5);
            l->setFont(f);
        }
    }
}

}  // namespace shell
