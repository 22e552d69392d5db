#include "AeroEvaporatori.h"

#include "DatiAE.h"
#include "ui_AeroEvaporatori.h"

#include "famiglia/forms/Caselle.h"
#include "famiglia/forms/DisegnoModello.h"
#include "famiglia/forms/NumeriCaselle.h"
#include "famiglia/forms/Riapertura.h"

#include "offers/lista/ListaOfferte.h"
#include "offers/lista/forms/Riaperture.h"
#include "properties/Interpolazioni.h"
#include "properties/forms/ListeProprieta.h"
#include "shell/Formato.h"
#include "shell/Letture.h"
#include "shell/Messaggi.h"
#include "shell/forms/Immagine.h"
#include "shell/forms/TagBinding.h"
#include "shell/forms/Traduzione.h"
#include "shell/clsSel.h"
#include "shell/forms/RegistroAperture.h"
#include "shell/forms/RoutineGriglia.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

// The icons of the two windows live in this static library's resources.
static void initRisorseAeroevaporatori() { Q_INIT_RESOURCE(aircooler_forms); }

namespace aircooler {

void initRisorse() {
    static const bool fatto = (initRisorseAeroevaporatori(), true);
    Q_UNUSED(fatto);
}

AeroEvaporatori::AeroEvaporatori(platform::AppContext& ctx, Aeroevap& modulo, QWidget* parent)
    : FormSelezione(ctx, parent, "DatiAE"), m_modulo(modulo), m_ui(std::make_unique<Ui::AeroEvaporatori>()) {
    initRisorse();
    m_ui->setupUi(this);
    m_ui->Tasti_0->setIcon(shell::iconaSvg(QStringLiteral(":/aeroevap/calcola.svg")));
    m_ui->Tasti_1->setIcon(shell::iconaSvg(QStringLiteral(":/aeroevap/esci.svg")));
    setObjectName(QStringLiteral("AeroEvaporatori"));

    connect(m_ui->lstCataloghi, &QListWidget::currentRowChanged, this, [this] { lstCataloghi_Click(); });
    connect(m_ui->serie, &QListWidget::currentRowChanged, this, [this] { serie_Click(); });
    for (QLineEdit* e : {m_ui->tevap, m_ui->txtTwin, m_ui->txtTeNH3})
        connect(e, &QLineEdit::textChanged, this, &AeroEvaporatori::copiaTemperatura);
    for (QLineEdit* e : {m_ui->t1, m_ui->potenza, m_ui->tevap}) famiglia::selezionaTestoAlFuoco(e);
    // Every typed box of every panel is read by the calculate button's one check of typed numbers
    // and named by its caption when refused.
    const struct {
        QLineEdit* casella;
        QLabel* didascalia;
        shell::Grandezza grandezza;
    } caselle[] = {{m_ui->t1, m_ui->Label1_0, shell::Grandezza::Temperatura},
                   {m_ui->potenza, m_ui->Label1_1, shell::Grandezza::Potenza},
                   {m_ui->tevap, m_ui->Label1_29, shell::Grandezza::Temperatura},
                   {m_ui->txtTwin, m_ui->Label1_31, shell::Grandezza::Temperatura},
                   {m_ui->txtTeNH3, m_ui->Label1_32, shell::Grandezza::Temperatura}};
    for (const auto& c : caselle) {
        famiglia::dichiaraGrandezza(c.casella, c.grandezza);
        c.didascalia->setBuddy(c.casella);
    }
    // The three fluid panels share one place: it keeps the size of the largest whichever is
    // shown, so the form keeps its width when the catalogue changes.
    for (QWidget* pannello : {static_cast<QWidget*>(m_ui->picUC), static_cast<QWidget*>(m_ui->PicBrine),
                              static_cast<QWidget*>(m_ui->PicNH3)}) {
        QSizePolicy sp = pannello->sizePolicy();
        sp.setRetainSizeWhenHidden(true);
        pannello->setSizePolicy(sp);
    }
    connect(m_ui->Tasti_0, &QToolButton::clicked, this, [this] { Tasti_Click(0); });
    connect(m_ui->Tasti_1, &QToolButton::clicked, this, [this] { Tasti_Click(1); });

    carica([this] {
        // The brine list: the fluids of the current language, the brine at position 6. The list
        // stays disabled: the brine of an offer is always that fluid; without the fluid tables
        // it stays empty and the form still selects.
        try {
            properties::Interpolazioni::apriFluidi(m_ctx);
            properties::forms::caricaFluidi(m_ctx, *m_ui->LFluidoDc);
        } catch (const dao::DaoError&) {
            m_ui->LFluidoDc->clear();
        }
        if (m_ui->LFluidoDc->count() > 6) m_ui->LFluidoDc->setCurrentIndex(6);
        m_ui->tol->setCurrentIndex(0);
        m_ui->cboRefr->setCurrentIndex(0);
    });
    // The catalogue list takes the translated captions of the catalogue labels.
    for (int i = 0; i < kCataloghi; ++i) {
        auto* l = findChild<QLabel*>(QStringLiteral("lbCataloghi_%1").arg(i));
        m_ui->lstCataloghi->addItem(l ? l->text() : QString());
    }
    m_ui->lstCataloghi->setCurrentRow(0);
}

AeroEvaporatori::~AeroEvaporatori() = default;

int AeroEvaporatori::catalogo() const { return m_ui->lstCataloghi->currentRow(); }

void AeroEvaporatori::impostaCatalogo(int posizione) {
    if (posizione >= 0 && posizione < m_ui->lstCataloghi->count()) m_ui->lstCataloghi->setCurrentRow(posizione);
}

Pannello AeroEvaporatori::pannello() const {
    if (!m_ui->PicBrine->isHidden()) return Pannello::Brine;
    if (!m_ui->PicNH3->isHidden()) return Pannello::Ammoniaca;
    return Pannello::Refrigerante;
}

QLineEdit* AeroEvaporatori::casellaTemperatura() const {
    switch (pannello()) {
    case Pannello::Brine: return m_ui->txtTwin;
    case Pannello::Ammoniaca: return m_ui->txtTeNH3;
    case Pannello::Refrigerante: break;
    }
    return m_ui->tevap;
}

void AeroEvaporatori::copiaTemperatura(const QString& testo) { m_ui->lbTe->setText(testo); }

void AeroEvaporatori::lstCataloghi_Click() {
    const int pos = catalogo();
    try {
        m_ui->OLE1->setDisegno(m_modulo.immagine(pos));
    } catch (const dao::DaoError&) {
        m_ui->OLE1->setDisegno({});
    }
    if (const Catalogo* c = aircooler::catalogo(pos)) {
        m_tipo = c->tipo;
        m_ui->picUC->setVisible(c->pannello == Pannello::Refrigerante);
        m_ui->PicBrine->setVisible(c->pannello == Pannello::Brine);
        m_ui->PicNH3->setVisible(c->pannello == Pannello::Ammoniaca);
        m_ui->lbTe->setText(casellaTemperatura()->text());
    }
    m_modulo.codiciSerie.fill(QString());
    std::vector<std::pair<QString, QString>> serie;
    try {
        serie = m_modulo.serieDiTipo(m_tipo);
    } catch (const dao::DaoError& e) {
        shell::mostraErroreArchivio(m_ctx, e);
    }
    const QSignalBlocker blocco(m_ui->serie);
    m_ui->serie->clear();
    for (size_t i = 0; i < serie.size(); ++i) {
        m_ui->serie->addItem(serie[i].second);
        m_modulo.codiciSerie[i] = serie[i].first;
    }
    if (m_ui->serie->count() == 0) {
        m_ui->lstModelli->clear();
        serie_Click();
    } else {
        m_ui->serie->setCurrentRow(0);
        serie_Click();
    }
}

void AeroEvaporatori::serie_Click() {
    const int i = m_ui->serie->currentRow();
    const QString codice = i >= 0 && i < int(m_modulo.codiciSerie.size()) ? m_modulo.codiciSerie[size_t(i)] : QString();
    m_ui->lstModelli->clear();
    if (!codice.isEmpty()) {
        try {
            // Every model of the series by ascending capacity, all selected.
            for (const QString& m : m_modulo.modelliDiSerie(codice)) {
                m_ui->lstModelli->addItem(m);
                m_ui->lstModelli->item(m_ui->lstModelli->count() - 1)->setSelected(true);
            }
        } catch (const dao::DaoError& e) {
            shell::mostraErroreArchivio(m_ctx, e);
        }
    }
    const bool modelli = m_ui->lstModelli->count() > 0;
    for (QWidget* w : std::initializer_list<QWidget*>{m_ui->Label1_28, m_ui->Label1_29, m_ui->cboRefr, m_ui->tevap})
        w->setVisible(modelli);
}

CaselleAE AeroEvaporatori::caselle() const {
    CaselleAE in;
    in.pannello = pannello();
    in.t1 = m_ui->t1->text();
    in.potenza = m_ui->potenza->text();
    in.te = casellaTemperatura()->text();
    in.tol = m_ui->tol->currentText();
    auto etichetta = [this](const char* nome) {
        const auto* l = findChild<QLabel*>(QString::fromLatin1(nome));
        return l ? l->text() : QString();
    };
    in.nomeT1 = etichetta("Label1_0");
    in.nomePotenza = etichetta("Label1_1");
    in.nomeTe = etichetta(in.pannello == Pannello::Brine ? "Label1_31" : in.pannello == Pannello::Ammoniaca ? "Label1_32" : "Label1_29");
    in.modelliInLista = m_ui->lstModelli->count();
    for (const QListWidgetItem* it : m_ui->serie->selectedItems()) in.serieSelezionate << it->text();
    return in;
}

IngressiAE AeroEvaporatori::ingressi(const RichiestaAE& r) const {
    IngressiAE in;
    in.catalogo = catalogo();
    in.richiesta = r;
    in.refrigerante = m_ui->cboRefr->currentText();
    in.fluido = m_ui->LFluidoDc->currentIndex();
    in.nomeFluido = properties::Interpolazioni::nomeFluido(m_ctx, m_ctx.linguaOfferta, in.fluido);
    return in;
}

void AeroEvaporatori::Tasti_Click(int indice) {
    if (m_ctx.objSel) m_ctx.objSel->ClearSel();
    if (indice == 0) calcola([this] { calcolo(); });
    else reject();
}

void AeroEvaporatori::calcolo() {
    if (!m_ctx.objSel) return;
    RichiestaAE r;
    if (!controlliAE(m_ctx, caselle(), &r)) return;
    // The boxes take either decimal separator; they are written back in the regional notation, so
    // that the offer's position stores the numbers the calculation used.
    m_ui->t1->setText(shell::testoNumero(r.T1));
    if (!m_ui->potenza->text().trimmed().isEmpty()) m_ui->potenza->setText(shell::testoNumero(r.potenza));
    casellaTemperatura()->setText(shell::testoNumero(r.Te));
    const QListWidgetItem* voce = m_ui->serie->currentItem();
    const QString serie = voce ? codiceSerie(voce->text()) : QString();
    const QStringList modelli = famiglia::modelliScelti(m_ui->lstModelli);
    famiglia::CorsaForm corsa;
    corsa.colonne = Aeroevap::colonneAE();
    corsa.apriArchivio = true;
    // The window is loaded after the run: its offer kind follows the catalogue of this run.
    corsa.preparaSubito = false;
    corsa.righe = [&](famiglia::CorsaSelezione& c) -> std::optional<famiglia::IngressiCorsa> {
        bool fuoriTabella = false;
        if (CalcoloAeroevaporatori(m_ctx, m_modulo, c.selezione(), r, serie, modelli, &fuoriTabella))
            return famiglia::IngressiCorsa::di(ingressi(r));  // what the offer position is made from
        c.fineAttesa();
        // A request outside the correction table has had its one box already.
        if (!fuoriTabella)
            shell::mostraMessaggio(m_ctx, QStringLiteral("AENoScelta"),
                                   {platform::vbExclamation | platform::vbOKOnly, QStringLiteral(" "), {}, true});
        return std::nullopt;
    };
    eseguiCorsa(corsa);
}

void apriSelezioneAE(platform::AppContext& ctx, QWidget* parent) {
    Aeroevap modulo(ctx);
    try {
        platform::BusyGuard occupato(ctx.ui.get());
        modulo.apriDB_AE();
    } catch (const dao::DaoError& e) {
        shell::mostraErroreArchivio(ctx, e);
        return;
    }
    {
        AeroEvaporatori f(ctx, modulo, parent);
        f.exec();
    }
    modulo.chiudiDB_AE();
}

void apriAE(platform::AppContext& ctx, qint32 numero, bool apriScheda, QWidget* lista) {
    Aeroevap modulo(ctx);
    try {
        modulo.apriDB_AE();
    } catch (const dao::DaoError& e) {
        shell::mostraErroreArchivio(ctx, e);
        return;
    }
    {
        AeroEvaporatori f(ctx, modulo, lista);
        famiglia::riapriPosizione(ctx, {numero, apriScheda, lista}, f, QStringLiteral("posAeroevaporatori"),
                                  [&](QDialog&, dao::Recordset& posizione) {
                dao::Recordset* pos = &posizione;
                shell::caricaForm(ctx, *pos, &f);
                // The catalogue rebuilds the series list; the stored series, the temperature of the
                // catalogue's own box, the tolerance and the refrigerant are put back after it, so the
                // form shows every input of the offer.
                f.impostaCatalogo(shell::interoArrotondato(shell::getCampoNumero(*pos, QStringLiteral("Posizione"))));
                auto* serie = f.findChild<QListWidget*>(QStringLiteral("serie"));
                const int s = shell::interoArrotondato(shell::getCampoNumero(*pos, QStringLiteral("serieIndex")));
                if (serie && s >= 0 && s < serie->count()) serie->setCurrentRow(s);
                if (!pos->value(QStringLiteral("TE")).isNull())
                    f.casellaTemperatura()->setText(shell::formatta(pos->value(QStringLiteral("TE")), QStringLiteral("0.0")));
                // The tolerance is stored as its list position, which the Tag binding loads as a text.
                auto* tol = f.findChild<QComboBox*>(QStringLiteral("tol"));
                const int t = shell::interoArrotondato(shell::getCampoNumero(*pos, QStringLiteral("Margine")));
                if (tol && !pos->value(QStringLiteral("Margine")).isNull() && t >= 0 && t < tol->count()) tol->setCurrentIndex(t);
                auto* refr = f.findChild<QComboBox*>(QStringLiteral("cboRefr"));
                const int r = refr ? refr->findText(shell::getCampoTesto(*pos, QStringLiteral("Refrigerante"))) : -1;
                if (r >= 0) refr->setCurrentIndex(r);
            });
    }
    modulo.chiudiDB_AE();
    properties::Interpolazioni::chiudiFluidi(ctx);
}

}  // namespace aircooler
