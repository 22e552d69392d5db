/*
 * Helpers shared by the family's windows. Header labels are moved into a grid's own headers, and
 * columns are widened to fit their texts or the longest compressor word. The file also reads and
 * writes grid cells and typed numbers, enforces the 25 K discharge-gas rule, and picks the message
 * explaining why no heat to reject could be derived.
 */
#include "AiutiCA.h"

#include "aircondenser/CondAssiali.h"

#include "shell/Formato.h"
#include "shell/Letture.h"
#include "shell/Messaggi.h"
#include "shell/forms/Controls.h"
#include "shell/forms/Griglia.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

#include <algorithm>

#include <cmath>

namespace aircondenser {

void intestazioni(shell::Griglia& g, QWidget& finestra, const QString& etichette, int colonne)
{
    // The loop is bounded by both the requested count and the grid's columns; a missing label is
    // skipped.
    for (int i = 0; i < colonne && i < g.cols(); ++i) {
        auto* l = shell::findControlAs<QLabel>(&finestra, etichette, i);
        if (!l) continue;
        const QString t = l->text().trimmed();
        l->hide();
        g.setHorizontalHeaderItem(i, new QTableWidgetItem(t));
        // A 16 px margin is added to the text width, and columns are only ever widened, never
        // narrowed.
        const int px = QFontMetrics(g.horizontalHeader()->font()).horizontalAdvance(t) + 16;
        if (shell::Griglia::twipsToPixels(g.colWidth(i)) < px) g.setColWidth(i, shell::Griglia::pixelsToTwips(px));
    }
    g.horizontalHeader()->show();
}

void compressoriInteri(shell::Griglia& g, int colonna, const QStringList& compressori)
{
    const QFontMetrics fm(g.font());
    // The margin is the style's horizontal focus margin plus one on each side, plus 2 px.
    const int margini = 2 * (g.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &g) + 1) + 2;
    int px = 0;
    // Each word is measured separately because word wrap puts each word of a name on its own line,
    // so the widest single word sets the column.
    for (const QString& nome : compressori)
        for (const QString& parola : nome.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            px = std::max(px, fm.horizontalAdvance(parola) + margini);
    if (shell::Griglia::twipsToPixels(g.colWidth(colonna)) < px) g.setColWidth(colonna, shell::Griglia::pixelsToTwips(px));
    g.setWordWrap(true);
    g.verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

QString cella(const shell::Griglia& g, int r, int c)
{
    const QTableWidgetItem* it = g.item(r, c);
    return it ? it->text() : QString();
}

void scriviCella(shell::Griglia& g, int r, int c, const QString& t)
{
    g.setRow(r);
    g.setCol(c);
    g.setText(t);
}

float leggi(const QString& testo, bool* ok)
{
    QString t = testo.trimmed();
    // ok stays false for an empty text, a thrown parse error or a non-finite value; each of these
    // returns 0.
    if (ok) *ok = false;
    if (t.isEmpty()) return 0.0f;
    try {
        const float v = shell::valoreDecimale(t);
        if (ok) *ok = std::isfinite(v);
        return std::isfinite(v) ? v : 0.0f;
    } catch (...) {
        return 0.0f;
    }
}

float leggi(const QLineEdit* casella, bool* ok)
{
    return leggi(casella->text(), ok);
}

void regolaScarico(platform::AppContext& ctx, const QLineEdit* tc, QLineEdit* ts, bool avvisa)
{
    const float t = leggi(tc), s = leggi(ts);
    // Nothing changes when ts is already 25 K or more above tc. For example, tc 45 and ts 65
    // becomes 70.0.
    if (s - t >= 25.0f) return;
    if (avvisa) {
        int stile = 1;
        // Without the texts database, an empty text is shown with the exclamation style.
        const QString testo = ctx.dbTesti.isOpen() ? shell::controllaValore(ctx, stile, s - t, QStringLiteral("TSurr-Tc")) : QString();
        shell::mostraTesto(ctx, testo, {platform::vbExclamation, QString(), {}, true});
    }
    ts->setText(shell::formatta(t + 25.0f, QStringLiteral("0.0")));
}

void mostraQcNonDerivabile(platform::AppContext& ctx, const CondAssiali& motore, float tc)
{
    if (!ctx.ui) return;
    // When tc lies within the table's range, te must be the cause.
    if (motore.tcInTabella(tc)) {
        shell::mostraMessaggio(ctx, MsgQcNonDerivabile);
        return;
    }
    const shell::MessaggioNumerato m = shell::messaggioNumerato(ctx, MsgTcFuoriTabella);
    if (!m.trovato) {
        shell::mostraMessaggio(ctx, MsgTcFuoriTabella);  // a beep, as for any missing number
        return;
    }
    shell::mostraTesto(ctx, motore.testoTcFuoriTabella(), shell::Riquadro(m.stile, m.titolo));
}

}  // namespace aircondenser
