#include "RicDC.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QRadioButton>

#include "DatiDC.h"
#include "drycooler/ArchivioDC.h"
#include "drycooler/OffertaDC.h"
#include "drycooler/PosizioneDC.h"
#include "drycooler/SuonoDC.h"
#include "famiglia/forms/NumeriCaselle.h"
#include "famiglia/forms/ScritturaPosizione.h"
#include "properties/Interpolazioni.h"
#include "properties/forms/ListeProprieta.h"
#include "shell/Formato.h"
#include "shell/Letture.h"
#include "shell/Messaggi.h"
#include "shell/forms/Controls.h"
#include "offers/Arkoff.h"
#include "offers/stampa/forms/StampaReport.h"
#include "offers/stampa/forms/StepStampa.h"
#include "platform/AppContext.h"
#include "shell/forms/Griglia.h"
#include "shell/forms/TagBinding.h"
#include "shell/forms/RoutineGriglia.h"
#include "shell/forms/Traduzione.h"
#include "ui_PannelloDC.h"
#include "ui_RicDC.h"

namespace drycooler {

RicDC::RicDC(platform::AppContext& ctx, DatiDC* dati, IngressiSelezioneDC corsa)
    : QDialog(dati), m_ctx(ctx), m_dati(dati), m_corsa(std::move(corsa)), ui(std::make_unique<Ui::RicDC>()) {
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    connect(ui->cmdStampa, &QPushButton::clicked, this, &RicDC::stampaRicalcolo);
    for (QLineEdit* b : {ui->Qw, ui->Tain, ui->Tif, ui->Alt}) connect(b, &QLineEdit::textChanged, this, &RicDC::cambio);
    connect(ui->TFluido, &QComboBox::currentIndexChanged, this, &RicDC::cambio);
    connect(ui->CollegamentoVent_0, &QRadioButton::clicked, this, [this] { CollegamentoVent_Click(0); });
    connect(ui->CollegamentoVent_1, &QRadioButton::clicked, this, [this] { CollegamentoVent_Click(1); });
    connect(ui->mEsci, &QPushButton::clicked, this, &QDialog::reject);
    using G = shell::Grandezza;
    for (auto [b, g] : {std::pair{ui->Qw, G::Portata}, {ui->Tain, G::Temperatura}, {ui->Tif, G::Temperatura},
                        {ui->Alt, G::Altitudine}})
        famiglia::dichiaraGrandezza(b, g);
    m_testoFallito = ui->lblFallito->text();
    ui->lblQw->setBuddy(ui->Qw);
    ui->lblTain->setBuddy(ui->Tain);
    ui->lblTif->setBuddy(ui->Tif);
    ui->lblAlt->setBuddy(ui->Alt);
    shell::centraForm(*this);
}

RicDC::~RicDC() = default;

bool RicDC::ingressi(IngressiRicalcoloDC* in, QString* rifiuto) const {
    double* valori[] = {&in->Qw, &in->Ta, &in->Twi, &in->altitudine};
    const QLineEdit* caselle[] = {ui->Qw, ui->Tain, ui->Tif, ui->Alt};
    for (int i = 0; i < 4; ++i) {
        // A box still showing what it was filled with gives the number it was filled with.
        const auto seme = m_semi.constFind(caselle[i]);
        if (seme != m_semi.cend() && seme->testo == caselle[i]->text()) {
            *valori[i] = seme->valore;
            continue;
        }
        const shell::Grandezza g = famiglia::grandezzaCasella(caselle[i]);
        shell::EsitoCasella esito = shell::leggiCasella(caselle[i]->text(), g, valori[i]);
        if (esito == shell::EsitoCasella::Valida) continue;
        if (esito == shell::EsitoCasella::Vuota) esito = shell::EsitoCasella::NonNumero;  // every box is needed
        if (rifiuto) *rifiuto = shell::messaggioCasella(m_ctx, esito, famiglia::nomeCasella(caselle[i]), g);
        return false;
    }
    in->fluido = qint16(ui->TFluido->currentIndex());
    in->ToutMostrata = m_uscita;
    return true;
}

void RicDC::nessunRisultato(const QString& motivo) {
    for (QLabel* l : {ui->Vel, ui->Tof, ui->Tau, ui->d_19, ui->PC}) l->clear();
    ui->PC->setVisible(false);
    // The reason wraps within the window's width as it is: a long one (a box named with its
    // caption) makes the window taller, not wider than the screen.
    if (ui->lblFallito->isHidden()) {
        const QMargins m = layout()->contentsMargins();
        ui->lblFallito->setFixedWidth(layout()->sizeHint().width() - m.left() - m.right());
    }
    ui->lblFallito->setWordWrap(true);
    ui->lblFallito->setText(motivo);
    ui->lblFallito->setVisible(true);
    ui->cmdStampa->setEnabled(false);  // no offer of a model that could not be rated
}

void RicDC::showEvent(QShowEvent* e) {
    // Form_Activate: the shown inputs are the last rated ones; the handlers work from now on.
    IngressiRicalcoloDC in;
    if (ingressi(&in, nullptr)) m_ricalcolo.memorizza(in);
    m_caricamento = false;
    QDialog::showEvent(e);
}

void RicDC::semina(QLineEdit* casella, double valore, const QString& testo) {
    casella->setText(testo);
    m_semi.insert(casella, Seme{testo, valore});
}

void RicDC::riempi(bool dallaCorsa) {
    Ui::PannelloDC* d = m_dati->pannelloDC();
    ui->Mod->setText(d->lbModello->text());
    ui->Dist->setText(d->Dist->text());
    ui->Tof->setText(d->TwoDC->text());
    m_semi.clear();
    const IngressiSelezioneDC& corsa = m_corsa;
    if (dallaCorsa) {
        // The conditions the run rated at, as numbers; the flow shown as the result window shows it.
        semina(ui->Tain, corsa.Ta, shell::testoNumero(corsa.Ta));
        semina(ui->Alt, corsa.altitudine, shell::testoNumero(corsa.altitudine));
        semina(ui->Qw, corsa.Qw, shell::formatta(double(corsa.Qw), QStringLiteral("0.00")));
        semina(ui->Tif, corsa.Twi, shell::testoNumero(corsa.Twi));
    } else {
        ui->Tain->setText(d->Ta->text());
        // the altitude the selection rated at
        ui->Alt->setText(shell::testoNumero(corsa.altitudine));
        ui->Qw->setText(d->C_6->text());
        ui->Tif->setText(d->TwiDC->text());
    }
    // The mean temperature of the first rating: the required outlet.
    m_uscita = corsa.Two;
    properties::forms::caricaFluidi(m_ctx, *ui->TFluido);
    ui->d_0->setText(d->lbLp->text());
    const int fluido = ui->TFluido->findText(d->Ref->text());
    if (fluido >= 0) ui->TFluido->setCurrentIndex(fluido);
    m_ricalcolo.FluidoRic = -1;
    ricalcola();

    const QString lettera = getCollegamento(ui->Mod->text());
    ui->CollegamentoVent_0->setEnabled(!lettera.isEmpty());
    ui->CollegamentoVent_1->setEnabled(!lettera.isEmpty());
    if (lettera == QLatin1String("D")) {
        ui->CollegamentoVent_0->setChecked(true);
    } else if (!lettera.isEmpty()) {
        ui->CollegamentoVent_1->setChecked(true);
        CollegamentoVent_Click(1);
    }
    if (m_ctx.rsTestiVideo && shell::traduciForm(m_ctx, m_ctx.lingua, this)) m_testoFallito = ui->lblFallito->text();
    if (ui->cmdStampa->isEnabled()) return;
    m_ricalcolo.FluidoRic = -1;  // a refusal's text again, in the window's language
    ricalcola();
}

void RicDC::caricaPosizione(const dao::Recordset& pos) {
    shell::caricaForm(m_ctx, pos, this);
    m_semi.clear();
    auto numero = [&](const char* colonna) { return double(shell::getCampoNumero(pos, QLatin1String(colonna))); };
    m_offertoIn.Qw = numero("PortwDC");
    m_offertoIn.Twi = numero("TwiDC");
    m_offertoIn.Ta = numero("TiDC");
    m_offertoIn.altitudine = numero("AltDC");
    m_offertoIn.fluido = qint16(ui->TFluido->currentIndex());
    m_offerto.riuscito = true;
    m_offerto.v = numero("VelFluidoDC");
    m_offerto.Tout = numero("TwoDC");
    m_offerto.Tau = numero("Tau");
    m_offerto.dp = numero("dTwDC");
    m_offerto.Q = numero("PotCalc") * 1000.0;
}

void RicDC::cambio() {
    if (m_caricamento) return;
    ricalcola();
}

void RicDC::ricalcola() {
    ArchivioDC& a = m_dati->archivio();
    if (!a.rsDatiTec || !a.rsDatiTec->hasCurrent()) return;
    const ModelloDC m = leggiModello(*a.rsDatiTec);
    qint16 serie = 0, tubi = 0;
    getTubiDC(m, serie, tubi);
    const qint16 passi = passiRicalcolo(ui->Mod->text(), m_dati->pannelloDC()->lbModello->text(), serie);
    IngressiRicalcoloDC in;
    QString rifiuto;
    if (!ingressi(&in, &rifiuto)) {
        m_ricalcolo.FluidoRic = -1;  // the next sound input rates whatever the last rated one was
        nessunRisultato(rifiuto);
        return;
    }
    RisultatoRicalcoloDC r;
    if (!m_ricalcolo.ricalcoloDC(m_ctx, m, passi, in, r)) return;
    if (!r.riuscito) {
        // Nothing shown, the old outlet neither; the last rated one stays the next try's mean.
        nessunRisultato(m_testoFallito);
        return;
    }
    ui->lblFallito->setVisible(false);
    ui->cmdStampa->setEnabled(true);
    m_offertoIn = in;
    m_offerto = r;
    m_uscita = r.Tout;
    ui->Vel->setText(shell::formatta(r.v, QStringLiteral("0.00")));
    ui->Tof->setText(shell::formatta(r.Tout, QStringLiteral("0.0")));
    ui->Tau->setText(shell::formatta(r.Tau, QStringLiteral("0.0")));
    ui->d_19->setText(shell::formatta(r.dp, QStringLiteral("0.0")));
    // to a tenth of a kW, as the run lists the same model
    ui->PC->setText(shell::formatta(r.Q / 1000, QStringLiteral("0.0")));
    ui->PC->setVisible(r.Q > 0);
}

void RicDC::CollegamentoVent_Click(int indice) {
    const QString lettera = indice == 1 ? QStringLiteral("Y") : QStringLiteral("D");
    shell::Griglia& g = m_dati->grModelli();
    const int ricordata = g.row();
    const QString nuovo = getNewModello(ui->Mod->text(), lettera);
    if (nuovo.isEmpty()) return;
    ui->Mod->setText(nuovo);
    // The result window shows the switched model only with its own row: a grid that does not hold
    // it keeps showing the chosen row's model, name and data together.
    bool trovata = false;
    for (int r = 0; r < g.rows() && !trovata; ++r) {
        g.setRow(r);
        g.setCol(0);
        if (g.text().left(10) == nuovo.left(10)) {
            m_dati->mostraModelloDC();
            m_dati->pannelloDC()->lbModello->setText(nuovo);
            shell::selezionaRiga(g, r);
            trovata = true;
        }
    }
    if (!trovata && g.rows() > 0) g.setRow(ricordata);
    m_ricalcolo.FluidoRic = -1;
    aggiornaModello();
}

void RicDC::aggiornaModello() {
    ArchivioDC& a = m_dati->archivio();
    const QString nome = getNewModello(m_dati->pannelloDC()->lbModello->text(), getCollegamento(ui->Mod->text()));
    if (!a.posizionaModello(nome)) {
        nessunRisultato(m_testoFallito);
        return;
    }
    const ModelloDC m = leggiModello(*a.rsDatiTec);
    const float Lp = m.LS + correzioneSonora(a, m, m_corsa.riverbero, m_corsa.distanza, m_corsa.orizzontale);
    ui->d_0->setText(shell::formatta(double(Lp), QStringLiteral("0")));
    ricalcola();
}

bool RicDC::stampaRicalcolo() {
    if (!ui->cmdStampa->isEnabled()) return false;
    ArchivioDC& a = m_dati->archivio();
    const QString modello = ui->Mod->text();
    const bool orizzontale = m_corsa.orizzontale;
    // The model offered is the one shown, also after a switch to a connection the grid never held.
    float prezzo = 0;
    try {
        if (a.posizionaModello(modello)) prezzo = prezzoModelloDC(m_ctx, leggiModello(*a.rsDatiTec), orizzontale);
    } catch (const dao::DaoError&) {
        prezzo = 0;
    }
    if (!(prezzo > 0)) {
        shell::mostraTesto(m_ctx, QStringLiteral("Listino.mdb: ") + chiaveModelloDC(modello), {platform::vbCritical, QString(), {}, true});
        return false;
    }
    const TipoOffertaDC& tipo = tipoOffertaDC(true);
    stampa::ConfigStampa c;
    c.tabellaPosizione = QString::fromLatin1(kPosizioneDC);
    c.selezione = tipo.selezione;
    c.codDescr = tipo.selezione;
    c.fileReport = tipo.report;
    c.nf = tipo.nf;
    c.codiceStampa = tipo.selezione;
    c.codiceBase = [&] { return modello; };
    c.completaOfferta = [&](dao::Recordset& o) {
        o.setValue(QStringLiteral("NFDescr"), tipo.nfDescr);
        o.setValue(QStringLiteral("Modello"), modello);  // the accessory letters it shows are part of it
    };
    c.scriviPosizione = [&](offers::ScritturaOfferta& s) {
        ModelloOffertoDC offerto;
        // The drawing of the model offered, also when the result window shows another (a re-opened
        // offer's window shows none).
        if (a.posizionaModello(modello)) {
            offerto.catalogo = &a;
            offerto.disegno = m_dati->codiceDisegno(*a.rsDatiTec, orizzontale);
        } else {
            offerto.disegno = m_dati->codiceDisegno();
        }
        const RicalcoloOffertoDC offerta{m_offertoIn, m_offerto, qint16(ui->TFluido->currentIndex()),
                                         m_dati->potenzaRichiesta(), m_dati->riserva()};
        // The input form's tagged controls as the run handed its list over, then this window's, and
        // as numbers the named columns of the model offered, the recalculation and the run.
        if (!famiglia::scriviPosizione(m_ctx, s.posizione, m_dati->fotoIngresso(), shell::fotografaForm(this, false),
                                       posizioneRicalcoloDC(m_ctx, m_corsa, offerta, offerto)))
            return false;
        scriviDescrDC(m_ctx, s.db, s.codice);
        return true;
    };
    c.reportDalChiamante = true;
    if (!stampa::stampaPosizione(m_ctx, *this, prezzo, c)) return false;
    // The offer is written: the window closes, then the data sheet comes over the result window.
    QWidget* sopra = parentWidget();
    accept();
    QCoreApplication::processEvents();
    stampa::stampaReport(m_ctx, sopra);
    return true;
}

}  // namespace drycooler
