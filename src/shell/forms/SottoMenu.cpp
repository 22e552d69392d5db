/*
 * Builds the family sub-menu window. The constructor sets the title, flags, white background and
 * product picture. A subclass then calls costruisci, which adds one button per entry and ends in
 * completa, which adds the exit button, sizes the window, fits it, translates it and centres it.
 * Those last steps must come after every button exists and the size is set. Each button click
 * hands its registry name to the caller's callback.
 */
#include "SottoMenu.h"

#include "Finestre.h"
#include "Immagine.h"
#include "RoutineGriglia.h"

#include "shell/forms/Traduzione.h"

#include "platform/AppContext.h"

#include <QPushButton>
#include <QToolButton>

namespace shell {

namespace {
// Layout in twips: the picture on the left, the buttons in a column on the right.
constexpr int kMargine = 240, kLarghezzaImmagine = 2400, kColonna = 2880, kLarghezzaPulsante = 3780;
constexpr int kAltezzaPulsante = 540, kPasso = 660;
}  // namespace

SottoMenu::SottoMenu(platform::AppContext& ctx, QWidget* parent, const QString& nome, const QString& titolo,
                     const QString& immagine)
    : QDialog(parent), m_ctx(ctx) {
    inizializzaRisorse();
    setObjectName(nome);
    setWindowTitle(titolo);
    // Qt::Tool keeps the window out of the task bar. With only the title hint there are no close
    // or system buttons, so the exit button is the way out.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    finestraBianca(*this, 9);
    auto* pic = new Immagine(this);
    pic->setObjectName(QStringLiteral("picProdotto"));
    pic->setSvg(immagine, Immagine::Cornice::Scheda, 0.08);
    posiziona(pic, kMargine, kMargine, kLarghezzaImmagine, 3000);
}

void SottoMenu::costruisci(std::initializer_list<Voce> voci, const QString& chiaveEsci,
                           const std::function<void(const QString&)>& apri) {
    int righe = 0;
    for (const Voce& v : voci) {
        auto* b = new QPushButton(QString::fromUtf8(v.testo), this);
        b->setObjectName(QString::fromLatin1(v.nome));
        chiave(b, QString::fromLatin1(v.chiave));
        b->setCursor(Qt::PointingHandCursor);
        b->setStyleSheet(QStringLiteral("QPushButton { background: #ffffff; border: 1px solid #8796a5; border-left: 5px solid #2f6db5;"
                                        " border-radius: 4px; padding-left: 10px; text-align: left; color: #1d3b5c; font-weight: bold; }"
                                        "QPushButton:hover { background: #eef5fd; border-color: #2f6db5; }"
                                        "QPushButton:pressed { background: #d6e6f8; }"));
        // A hidden button sits at the first row's height and does not advance the row count. With
        // three entries and the second one hidden, the y values are 240, 240 and 900.
        posiziona(b, kColonna, kMargine + (v.visibile ? righe++ : 0) * kPasso, kLarghezzaPulsante, kAltezzaPulsante);
        b->setVisible(v.visibile);
        const QString nome = QString::fromLatin1(v.apertura);
        // The callback and the name are captured by value, so the click still works after
        // costruisci's arguments are gone.
        connect(b, &QPushButton::clicked, this, [apri, nome] { apri(nome); });
    }
    completa(chiaveEsci, righe);
}

void SottoMenu::completa(const QString& chiaveEsci, int righe) {
    // The exit button goes below the last row, but no higher than 2640 twips, where its bottom
    // lines up with the picture's bottom at 3240. Three rows give 2220, so it is placed at 2640;
    // five rows give 3540.
    const int yEsci = std::max(kMargine + righe * kPasso, 3000 + kMargine - 600);
    auto* esci = pulsanteImmagine(this, QStringLiteral("cmdEsci"), QStringLiteral(":/shell/esci.svg"));
    esci->setToolTip(QStringLiteral("Esci"));
    chiave(esci, chiaveEsci);
    posiziona(esci, kColonna + kLarghezzaPulsante - 600, yEsci, 600, 600);
    connect(esci, &QToolButton::clicked, this, &QDialog::reject);
    // The window is 6900 twips wide, and its height leaves a margin under the exit button.
    posiziona(this, 0, 0, kColonna + kLarghezzaPulsante + kMargine, yEsci + 600 + kMargine);

    // Load step.
    adattaFinestra(m_ctx, *this);
    // Translation runs once all buttons carry their keys, and centring follows because the
    // translation can change the window.
    traduciForm(m_ctx, m_ctx.lingua, this);
    centraForm(*this);
}

}  // namespace shell
