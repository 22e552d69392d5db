#include "DatiPiastre.h"

#include "ui_PannelloPiastre.h"

#include <QFrame>
#include <QLabel>
#include <QRegularExpression>

#include "plate/results/PannelloModello.h"
#include "famiglia/Controlli.h"
#include "shell/Messaggi.h"
#include "offers/Arkoff.h"
#include "platform/AppContext.h"
#include "shell/clsSel.h"
#include "shell/forms/Controls.h"
#include "shell/forms/Finestre.h"
#include "shell/forms/Griglia.h"
#include "shell/forms/TagBinding.h"

namespace plate {

namespace {

// Width of the dimension block: two columns of letters, one in DatiSP (twips, 15 to a pixel).
constexpr int kDimensioniW = 2010;
constexpr int kDimensioniStrettaW = 1500;

// The boxes of the second column of letters, which only the windows with extended dimensions have.
constexpr int kColonnaDestra[] = {casella::L, casella::M, casella::N, casella::O, casella::R, casella::S, casella::T};

}  // namespace

DatiPiastre::DatiPiastre(platform::AppContext& ctx, ProdottoPiastre prodotto, QWidget* formIngresso)
    : DatiModelli(ctx, plate::configurazione(prodotto), formIngresso),
      m_conf(plate::configurazione(prodotto)),
      m_archivio(ctx) {
    Ui::PannelloPiastre pannello;
    pannello.setupUi(pannelloModello());
    for (QFrame* f : {pannello.SSPanel1, pannello.SSPanel3}) famiglia::stilePannello(f);
    pannello.lbldati_32->setText(m_conf.intestazioneDimensioni);
    if (!m_conf.haDimensioniEstese) {
        // One column of letters: the second one's boxes and captions are not on the window.
        for (int i : kColonnaDestra) {
            delete pannelloModello()->findChild<QLabel*>(QStringLiteral("lbldati_%1").arg(i));
            delete pannelloModello()->findChild<QLabel*>(QStringLiteral("txtFT_%1").arg(i));
        }
    }
    pannello.SSPanel3->setFixedWidth(
        shell::Griglia::twipsToPixels(m_conf.haDimensioniEstese ? kDimensioniW : kDimensioniStrettaW));
    // The boxes by index, each with the column of the model table the Tag binding loads into it.
    m_caselle.assign(24, nullptr);
    for (auto* l : pannelloModello()->findChildren<QLabel*>(QRegularExpression(QStringLiteral("^txtFT_\\d+$")))) {
        const int i = l->objectName().mid(6).toInt();
        shell::setTag(l, tagCasella(i));
        m_caselle[size_t(i)] = l;
    }
    caricaFinestra();
}

DatiPiastre::~DatiPiastre() { m_archivio.chiudi(); }

std::unique_ptr<DatiPiastre> creaDatiPiastre(platform::AppContext& ctx, ProdottoPiastre p, QWidget* formIngresso) {
    switch (p) {
        case ProdottoPiastre::Evaporatore:
            return std::make_unique<DatiPT>(ctx, formIngresso);
        case ProdottoPiastre::Condensatore:
            return std::make_unique<DatiCP>(ctx, formIngresso);
        case ProdottoPiastre::Desurriscaldatore:
            return std::make_unique<DatiDesP>(ctx, formIngresso);
        case ProdottoPiastre::AcquaAcqua:
            return std::make_unique<DatiSP>(ctx, formIngresso);
        case ProdottoPiastre::Economizzatore:
            return std::make_unique<DatiEP>(ctx, formIngresso);
    }
    return nullptr;
}

void DatiPiastre::initDB() {
    try {
        m_archivio.apri();
        m_erroreArchivio.clear();
    } catch (const dao::DaoError& e) {
        // The plate archive went missing or was damaged after the input form rated from it: the
        // panel cannot be filled, nor the data sheet: say so now, and make no offer later.
        segnalaArchivio(e);
    }
}

void DatiPiastre::segnalaArchivio(const dao::DaoError& e) {
    if (!m_erroreArchivio.isEmpty()) return;  // told once
    m_erroreArchivio = shell::testoErroreArchivio(m_ctx, e);
    shell::mostraErroreArchivio(m_ctx, e);
}

QString DatiPiastre::casella(int i) const {
    return i >= 0 && i < int(m_caselle.size()) && m_caselle[size_t(i)] ? m_caselle[size_t(i)]->text() : QString();
}

void DatiPiastre::svuotaPannello() {
    for (QLabel* l : m_caselle)
        if (l) l->clear();
    OLE1().setDisegno({});
}

void DatiPiastre::mostraModello(int riga) {
    const QString modello = cella(riga, 0);
    std::optional<RigaModello> r;
    try {
        r = m_archivio.modello(modello);
    } catch (const dao::DaoError& e) {
        svuotaPannello();
        segnalaArchivio(e);
        return;
    }
    if (!r) {
        // A model the table does not hold: an empty panel rather than another model's data.
        svuotaPannello();
        return;
    }
    if (m_conf.caricaTag) {
        try {
            shell::caricaForm(m_ctx, *m_archivio.tabellaModelli(), this);
        } catch (const dao::DaoError&) {
            // a value a box refuses: the boxes written below still show the model
        }
    }
    const TestiPannello testi = calcolaPannello(m_conf, modello, *r, piastreDaTesto(cella(riga, 1)));
    for (const auto& [i, t] : testi)
        if (QLabel* l = m_caselle[size_t(i)]) l->setText(t);
    OLE1().setDisegno(m_archivio.disegno(modello));
}

QString DatiPiastre::baseAccessori() const {
    const shell::clsSel& sel = *m_ctx.objSel;
    return sel.iSerie() + QLatin1Char(' ') + sel.iModello() + QLatin1Char('-') + QString::number(sel.iPiastre());
}

QString DatiPiastre::codiceBase() const {
    const shell::clsSel& sel = *m_ctx.objSel;
    return sel.iModello() + QLatin1Char('-') + QString::number(sel.iPiastre());
}

std::optional<famiglia::ColonnePosizione> DatiPiastre::colonnePosizione(const offers::ScritturaOfferta&) {
    // The named columns from the chosen row, the panel and the inputs the run rated (the margin
    // of the row among them); the input form's boxes of those columns are the window's.
    FontiPosizione f;
    const int riga = grModelli().row();
    // The grid's row i lists row i of the sorted selection list.
    if (m_ctx.objSel && riga >= 0 && riga < m_ctx.objSel->nSel) f.riga = m_ctx.objSel->rigaN(riga);
    f.pannello = [this](int i) { return casella(i); };
    f.ingressi = m_ingressi;
    return colonnePosizionePiastre(m_conf, f);
}

}  // namespace plate
