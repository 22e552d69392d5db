#include "DatiCFTWW.h"
#include "ui_PannelloCFTWW.h"

#include <QLabel>

#include "famiglia/forms/DisegnoModello.h"
#include "offers/Arkoff.h"
#include "offers/stampa/forms/StepStampa.h"
#include "shell/Letture.h"
#include "shelltube/comune/RisultatiFT.h"
#include "shell/clsSel.h"
#include "shell/forms/Controls.h"
#include "shell/forms/Griglia.h"
#include "shell/forms/RegistroAperture.h"
#include "shell/forms/TagBinding.h"
#include "shelltube/condensatori/AcquaAcquaFT.h"

namespace shelltube::condensatori {

const famiglia::ConfigurazioneRisultati& configurazioneDatiCFTWW() {
    static const famiglia::ConfigurazioneRisultati c = famiglia::componiRisultati(
        {QStringLiteral("DatiCFTWW"), QStringLiteral("SCAMBIATORI ACQUA/ACQUA A FASCIO TUBIERO"), 18300, 9300, 17900,
         4300},
        // "t" the tube side, "m" the shell side; the widths give room to the translated titles and
        // to the widest figures the runs list (a capacity of 10,284.7 kW, "RL 1300 1P", a shell
        // flow of 1,510.7 m3/h), with a few pixels to spare for another font
        {{QStringLiteral("Modello"), QStringLiteral("d0"), 1200},
         {QStringLiteral("Qn [kW]"), QStringLiteral("d1"), 915},
         {QStringLiteral(" Marg. [%]"), QStringLiteral("d2"), 700},
         {QStringLiteral("Tt2 [°C]"), QStringLiteral("d5"), 700},
         {QStringLiteral("Mt [m³/h]"), QStringLiteral("d20"), 760},
         {QStringLiteral("vt [m/s]"), QStringLiteral("d6"), 660},
         {QStringLiteral("Dpt [kPa]"), QStringLiteral("d21"), 720},
         {QStringLiteral("Tm2 [°C]"), QStringLiteral("d8"), 700},
         {QStringLiteral("Mm [m³/h]"), QStringLiteral("d3"), 795},
         {QStringLiteral("vm [m/s]"), QStringLiteral("d22"), 660},
         {QStringLiteral("Dpm [kPa]"), QStringLiteral("d4"), 720},
         {QStringLiteral("Setti [nr.]"), QStringLiteral("d23"), 660},
         {QStringLiteral("Listino"), QStringLiteral("d7"), 860}},
        12, comune::kPulsantiFT,
        {QStringLiteral("WWS"), QStringLiteral("CFTWW"), QStringLiteral("7_FTSWW.rpt"),
         QStringLiteral("STAMPA_DATIFTww"), QStringLiteral("CFTWW"), QStringLiteral("posCondensatoriFT")});
    return c;
}

DatiCFTWW::DatiCFTWW(platform::AppContext& ctx, QWidget* form)
    : DatiModelli(ctx, configurazioneDatiCFTWW(), form), pannello(std::make_unique<Ui::PannelloCFTWW>()) {
    pannello->setupUi(pannelloModello());
    famiglia::stilePannello(pannello->fraDati);
    famiglia::stilePannello(pannello->fraDimensioni);
    for (int i = 0; i < 2; ++i) m_tagAttacchi[i] = shell::tagOf(cella(18 + i));
    escludiAttacco(0);
    caricaFinestra();
}

void DatiCFTWW::escludiAttacco(int posPassi) {
    // The connections of the pass option not chosen are neither shown nor saved.
    for (int i = 0; i < 2; ++i) shell::setTag(cella(18 + i), m_tagAttacchi[i]);
    QLabel* esclusa = posPassi != 0 ? cella(18) : cella(19);
    shell::setTag(esclusa, QString());
    esclusa->setText(QStringLiteral("-"));
}

void DatiCFTWW::impostaIngressi(const IngressiCFTWW& ingressi) {
    m_ingressi = ingressi;
    escludiAttacco(ingressi.posPassi);
}

DatiCFTWW::~DatiCFTWW() = default;

QLabel* DatiCFTWW::cella(int indice) const {
    return pannelloModello()->findChild<QLabel*>(QStringLiteral("txtFT_%1").arg(indice));
}

bool DatiCFTWW::haDisegno() const { return OLE1().haDisegno(); }

QString DatiCFTWW::motivoSenzaOfferta() const {
    return m_ingressi.archivio ? QString() : QStringLiteral("CondensatoriFT2000.mdb");
}

void DatiCFTWW::mostraModello(int riga) {
    if (!m_ingressi.archivio) return;
    CondensatoriFT& ft = *m_ingressi.archivio;
    shell::clsSel& sel = *m_ctx.objSel;
    sel.CurIndex = riga;
    const QString serie = sel.iSerie();
    const QString modello = sel.iModello().section(QLatin1Char(' '), 0, 0).trimmed();
    if (modello.isEmpty()) return;
    const double portataMantello = double(sel.iMm());
    dao::Recordset& rs = ft.rsCondensatori();
    rs.seek(QStringLiteral("="), QVariantList{serie, modello});
    if (rs.noMatch()) return;
    const QString chiave = shell::getCampoTesto(rs, QStringLiteral("DisegnoCond"));
    shell::caricaForm(m_ctx, rs, pannelloModello());
    // An empty or zero value shows "-"; the shell-side volume is not in the catalogue.
    for (QLabel* l : pannelloModello()->findChildren<QLabel*>()) {
        if (!l->objectName().startsWith(QLatin1String("txtFT_"))) continue;
        const QString t = l->text().trimmed();
        if (t.isEmpty() || t == QLatin1String("0")) l->setText(QStringLiteral("-"));
    }
    cella(21)->setText(QStringLiteral("-"));
    // The shell-side connection is always sized from the row's shell flow.
    cella(20)->setText(getDiametroAttacchiWW(portataMantello));
    try {
        auto disegni = ft.db().openTable(QStringLiteral("TDisegno"));
        disegni->setIndex(QStringLiteral("PrimaryKey"));
        disegni->seek(QStringLiteral("="), chiave);
        OLE1().setDisegno(disegni->noMatch() ? QByteArray() : disegni->value(QStringLiteral("Disegno")).toByteArray());
    } catch (const dao::DaoError&) {
        OLE1().setDisegno(QByteArray());
    }
    sel.CurIndex = riga;
}

void DatiCFTWW::adattaStampa(stampa::ConfigStampa& c) {
    // The offer keeps the prices its window saved: PrzMak the product's price-list price, which
    // the data sheet prints again when the offer is shown from the list.
    c.prezziComeSalvati = true;
}

std::optional<famiglia::ColonnePosizione> DatiCFTWW::colonnePosizione(const offers::ScritturaOfferta&) {
    // The chosen row's numbers as the rating wrote them, not the grid's texts read back.
    shell::clsSel& sel = *m_ctx.objSel;
    sel.CurIndex = grModelli().row();
    return valoriPosizioneCFTWW(m_ingressi, sel.rigaN(sel.CurIndex));
}

}  // namespace shelltube::condensatori
