#include "Finestre.h"

#include "shell/forms/Controls.h"
#include "shell/forms/ImmaginiSalvate.h"
#include "shell/forms/clsUtilities.h"

#include "platform/AppContext.h"

#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <cmath>

static void initShellFormsResources() { Q_INIT_RESOURCE(shell_forms); }

namespace shell {

void inizializzaRisorse() {
    static const bool fatto = (initShellFormsResources(), true);
    Q_UNUSED(fatto);
}

void posiziona(QWidget* w, int left, int top, int width, int height) {
    const auto px = [](int twips) { return int(std::lround(twips / double(kTwipsPerPixel))); };
    w->setGeometry(px(left), px(top), px(width), px(height));
}

void adattaFinestra(platform::AppContext& ctx, QWidget& finestra) {
    if (ctx.objUtilities) {
        ctx.objUtilities->adeguaControlli(&finestra);
        if (const QScreen* s = QGuiApplication::primaryScreen()) {
            const qreal k = std::min(s->geometry().width() / 800.0, s->geometry().height() / 600.0);
            if (k > 1.05) {
                // Every font is read before any is set, so nested controls are scaled once.
                const QList<QWidget*> all = controlsOf(&finestra) << &finestra;
                QList<QFont> fonts;
                for (const QWidget* w : all) fonts << w->font();
                for (qsizetype i = 0; i < all.size(); ++i) {
                    if (fonts[i].pointSizeF() > 0) fonts[i].setPointSizeF(fonts[i].pointSizeF() * std::min<qreal>(k, 2.5));
                    all[i]->setFont(fonts[i]);
                }
            }
        }
    }
    finestra.setFixedSize(finestra.size());
}

void finestraBianca(QWidget& finestra, qreal puntiCarattere) {
    finestra.setAutoFillBackground(true);
    QPalette pal = finestra.palette();
    pal.setColor(QPalette::Window, Qt::white);
    finestra.setPalette(pal);
    QFont f = finestra.font();
    f.setPointSizeF(puntiCarattere);
    finestra.setFont(f);
}

QWidget* pannello(QWidget* parent, const QString& nome, const QString& stile, int left, int top, int width, int height) {
    auto* f = new QFrame(parent);
    f->setObjectName(nome);
    f->setStyleSheet(QLatin1Char('#') + nome + QStringLiteral(" { ") + stile + QStringLiteral(" }"));
    posiziona(f, left, top, width, height);
    return f;
}

void setBackColor(QWidget* w, const QColor& c) {
    w->setProperty("BackColor", c);
    // Buttons keep their border and show the colour whether chosen or not.
    w->setStyleSheet(QStringLiteral("QToolButton { background-color: %1; border: 1px solid #8796a5; border-radius: 5px; }"
                                    "QToolButton:checked { background-color: %1; border: 2px solid #2f6db5; }"
                                    "QToolButton:hover { border: 2px solid #5b9bd5; }")
                         .arg(c.name()));
}

QColor backColor(const QWidget* w) { return w->property("BackColor").value<QColor>(); }

namespace {
// Keeps the icon as large as the button allows.
class AdattaIcona : public QObject {
public:
    AdattaIcona(QToolButton* b, qreal riempimento) : QObject(b), m_b(b), m_r(riempimento) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Resize) {
            const int lato = int(std::min(m_b->width(), m_b->height()) * m_r);
            m_b->setIconSize(QSize(int(m_b->width() * m_r), lato));
        }
        return false;
    }

private:
    QToolButton* m_b;
    qreal m_r;
};
}  // namespace

QToolButton* pulsanteImmagine(QWidget* parent, const QString& nome, const QString& svg, qreal riempimento) {
    auto* b = new QToolButton(parent);
    b->setObjectName(nome);
    immaginePulsante(b, svg, riempimento);
    return b;
}

void immaginePulsante(QToolButton* b, const QString& svg, qreal riempimento) {
    b->setIcon(iconaSvg(svg));
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    b->installEventFilter(new AdattaIcona(b, riempimento));
}

void chiave(QAbstractButton* b, const QString& key) { setTag(b, key); }

}  // namespace shell
