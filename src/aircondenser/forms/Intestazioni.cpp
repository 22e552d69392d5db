/*
 * Turns a window's numbered header labels into the grid's own column headers: each label's trimmed
 * text becomes header i and the label is hidden. A column narrower than its text plus 16 pixels is
 * widened to fit, converted back to twips.
 */
#include "Intestazioni.h"

#include "shell/forms/Controls.h"
#include "shell/forms/Griglia.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>

namespace condassiali {

void intestazioni(shell::Griglia& g, QWidget& finestra, const QString& etichette, int colonne)
{
    // Stops at whichever is smaller, the count asked for or the grid's columns; a missing label
    // leaves its column's header as it was.
    for (int i = 0; i < colonne && i < g.cols(); ++i) {
        auto* l = shell::findControlAs<QLabel>(&finestra, etichette, i);
        if (!l) continue;
        const QString t = l->text().trimmed();
        l->hide();
        g.setHorizontalHeaderItem(i, new QTableWidgetItem(t));
        const int px = QFontMetrics(g.horizontalHeader()->font()).horizontalAdvance(t) + 16;
        if (shell::Griglia::twipsToPixels(g.colWidth(i)) < px) g.setColWidth(i, shell::Griglia::pixelsToTwips(px));
    }
    g.horizontalHeader()->show();
}

}  // namespace condassiali
