#include "TestiInteri.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionHeader>
#include <QTabBar>
#include <QTableView>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolButton>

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

// The indent a label's text keeps from the edge it is aligned to (none when centred): its own, or,
// when it has none and has a frame (a style sheet's border makes one), half the width of an "x"
// less the margin, as QLabel lays its text out.
QSize rientro(const QLabel* l) {
    int m = l->indent();
    if (m < 0 && l->frameWidth() > 0) m = l->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - l->margin();
    if (m <= 0) return {};
    const Qt::Alignment a = QStyle::visualAlignment(l->layoutDirection(), l->alignment());
    return {a & (Qt::AlignLeft | Qt::AlignRight) ? m : 0, a & (Qt::AlignTop | Qt::AlignBottom) ? m : 0};
}

Misura misura(const QLabel* l) {
    const QRect r = l->contentsRect();
    const QSize ha = QSize(r.width() - l->margin() * 2, r.height() - l->margin() * 2) - rientro(l);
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

// The items of a grid or a list whose text the view shows cut: a grid cell is elided when its
// text and the item's margins need more than the column's width (a grid that wraps its texts:
// when a word does, or its lines need more than the row's height); a list item (one line across
// the box) when they need more than the box shows. The first such item of a view is named.
void vociTagliate(const QAbstractItemView* v, QStringList* out) {
    const QAbstractItemModel* m = v->model();
    if (!m) return;
    const auto* tabella = qobject_cast<const QTableView*>(v);
    if (!tabella && !qobject_cast<const QListView*>(v)) return;
    QStyleOptionViewItem opt;
    opt.initFrom(v);
    opt.font = v->font();
    opt.fontMetrics = QFontMetrics(opt.font);
    opt.decorationSize = v->iconSize().isValid() ? v->iconSize() : QSize(16, 16);
    opt.textElideMode = v->textElideMode();
    // A grid with rows whose columns reach past its edge leaves the last ones' cells to a scroll
    // bar.
    if (tabella && m->rowCount(v->rootIndex()) > 0 &&
        tabella->horizontalHeader()->length() > tabella->viewport()->width()) {
        const int c = tabella->horizontalHeader()->logicalIndexAt(tabella->viewport()->width() - 1);
        out->append(QStringLiteral("%1: its columns need %2 px, it shows %3 (column %4 and on beyond its edge)")
                        .arg(v->objectName())
                        .arg(tabella->horizontalHeader()->length())
                        .arg(tabella->viewport()->width())
                        .arg(c));
        return;
    }
    const int righe = std::min(m->rowCount(v->rootIndex()), 500);
    const int colonne = m->columnCount(v->rootIndex());
    for (int r = 0; r < righe; ++r) {
        if (tabella && tabella->isRowHidden(r)) continue;
        for (int c = 0; c < colonne; ++c) {
            if (tabella ? tabella->isColumnHidden(c) : c != static_cast<const QListView*>(v)->modelColumn()) continue;
            const QModelIndex i = m->index(r, c, v->rootIndex());
            const QString t = i.data(Qt::DisplayRole).toString();
            if (t.trimmed().isEmpty()) continue;
            const int ha = tabella ? tabella->columnWidth(c) - (tabella->showGrid() ? 1 : 0) : v->viewport()->width();
            const int alta = tabella ? tabella->rowHeight(r) - (tabella->showGrid() ? 1 : 0) : 0;
            opt.rect = QRect(0, 0, ha, tabella ? alta : opt.fontMetrics.height());
            // A grid that wraps its cells' texts shows a text of several words on several lines
            // when its row is tall enough for them.
            const bool aCapo = tabella && tabella->wordWrap();
            opt.features.setFlag(QStyleOptionViewItem::WrapText, aCapo);
            const QSize serve = v->itemDelegateForIndex(i)->sizeHint(opt, i);
            if (serve.width() > ha || (aCapo && serve.height() > alta && t.contains(QLatin1Char(' ')))) {
                out->append(riga(v, t, serve, QSize(ha, opt.rect.height()))
                                .replace(0, v->objectName().size(), QStringLiteral("%1 (row %2, column %3)").arg(v->objectName()).arg(r).arg(c)));
                return;  // one line for a view
            }
        }
    }
}

// The tabs of a tab bar whose title is cut or elided.
void schedeTagliate(const QTabBar* b, QStringList* out) {
    const QFontMetrics fm(b->font());
    const int margini = b->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, b);
    for (int i = 0; i < b->count(); ++i) {
        const QString t = b->tabText(i);
        if (t.isEmpty() || !b->isTabVisible(i)) continue;
        int serve = fm.size(Qt::TextShowMnemonic, t).width() + margini;
        if (!b->tabIcon(i).isNull()) serve += b->iconSize().width() + 4;
        const QRect r = b->tabRect(i);
        if (serve > r.width()) out->append(riga(b, t, QSize(serve, r.height()), r.size()));
    }
}

// A box whose text needs more room than the box shows, so that it scrolls: the text and the
// cursor after it against the room inside the frame and the text's margins, less the two pixels a
// box keeps from each side (as QLineEdit lays its line out). The box of an editable drop-down list
// is looked at with its list.
void casellaTagliata(const QLineEdit* e, QStringList* out) {
    if (qobject_cast<const QComboBox*>(e->parentWidget())) return;
    const QString t = e->displayText();
    if (t.isEmpty()) return;
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.rect = e->contentsRect();
    opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    constexpr int kMargineOrizzontale = 2;
    const QRect r = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e).marginsRemoved(e->textMargins());
    const QFontMetrics fm(e->font());
    const int ha = r.width() - 2 * kMargineOrizzontale;
    const int serve = fm.horizontalAdvance(t) + 1;
    if (serve > ha) out->append(riga(e, t, QSize(serve, fm.height()), QSize(ha, r.height())));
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
        } else if (auto* v = qobject_cast<const QAbstractItemView*>(w)) {
            vociTagliate(v, &out);
        } else if (auto* t = qobject_cast<const QTabBar*>(w)) {
            schedeTagliate(t, &out);
        } else if (auto* e = qobject_cast<const QLineEdit*>(w)) {
            casellaTagliata(e, &out);
        } else if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
            const auto* tb = qobject_cast<const QToolButton*>(b);
            const bool conDidascalia = qobject_cast<const QPushButton*>(b) || qobject_cast<const QCheckBox*>(b) ||
                                       qobject_cast<const QRadioButton*>(b) ||
                                       (tb && tb->toolButtonStyle() != Qt::ToolButtonIconOnly);
            if (!conDidascalia || b->text().isEmpty()) continue;
            const QSize serve = b->sizeHint();
            if (serve.width() > b->width()) out << riga(b, b->text(), serve, b->size());
        }
    }
    // A window narrower or lower than its layout needs lays its controls over one another.
    if (finestra->isWindow() && finestra->layout()) {
        const QSize serve = finestra->layout()->totalMinimumSize();
        if (serve.width() > finestra->width() || serve.height() > finestra->height())
            out << QStringLiteral("%1: the window is %2×%3, its layout needs %4×%5")
                       .arg(finestra->objectName())
                       .arg(finestra->width())
                       .arg(finestra->height())
                       .arg(serve.width())
                       .arg(serve.height());
    }
    // A window that reaches past its screen's side edges (grown by a long message laid out in it).
    if (finestra->isWindow()) {
        if (const QScreen* schermo = finestra->screen()) {
            const QRect r = finestra->frameGeometry();
            const QRect s = schermo->availableGeometry();
            if (r.left() < s.left() || r.right() > s.right())
                out << QStringLiteral("%1: the window spans x %2 to %3 (%4 px), its screen x %5 to %6")
                           .arg(finestra->objectName())
                           .arg(r.left())
                           .arg(r.right())
                           .arg(r.width())
                           .arg(s.left())
                           .arg(s.right());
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
