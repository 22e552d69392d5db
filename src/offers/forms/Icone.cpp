#include "Icone.h"

#include "shell/forms/Immagine.h"

#include <QPainter>
#include <QSvgRenderer>

// The resource file of a static library is registered by name before its first use.
static void registraRisorse() {
    static const bool fatto = [] {
        Q_INIT_RESOURCE(offers_forms);
        return true;
    }();
    (void)fatto;
}

namespace offers {

QPixmap immagineOfferte(const QString& nome, int lato) {
    registraRisorse();
    QSvgRenderer svg(QStringLiteral(":/offerte/icone/%1.svg").arg(nome));
    // Drawn at twice the size so the picture stays sharp on high-density screens.
    QPixmap pm(lato * 2, lato * 2);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    svg.render(&p);
    p.end();
    pm.setDevicePixelRatio(2.0);
    return pm;
}

QIcon iconaOfferte(const QString& nome) {
    registraRisorse();
    return shell::iconaSvg(QStringLiteral(":/offerte/icone/%1.svg").arg(nome));
}

}  // namespace offers
