/*
 * Shows the rows a run put in the shared selection list, with the catalogue data and drawing of
 * the model in the grid's current row. It also gates and fills the offer's print step. Each method
 * sets the list's CurIndex to the grid row before it reads that row's series and model. The run's
 * record in m_ingressi decides what column 3 shows and which archive is searched; with no archive,
 * the panel is left unloaded and the position gets no catalogue columns. A hidden Ctrl+Alt click
 * on the drawing opens the access form, and the DATI button shows the stored velocities.
 */
#include "DatiFT.h"
#include "ui_PannelloFT.h"

#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "famiglia/forms/DisegnoModello.h"
#include "offers/Arkoff.h"
#include "shell/Letture.h"
#include "shell/Messaggi.h"
#include "shelltube/comune/RisultatiFT.h"
#include "shell/clsSel.h"
#include "shell/forms/DatiVelocita.h"
#include "shell/forms/Griglia.h"
#include "shell/forms/Password.h"
#include "shell/forms/RegistroAperture.h"
#include "shell/forms/TagBinding.h"
#include "shelltube/evaporatori/ArchivioEvapFT.h"

namespace shelltube::evaporatori {

const famiglia::ConfigurazioneRisultati& configurazioneDatiFT() {
    // Built once on first call: the window's texts and sizes, eight columns named d0 to d7 with
    // their header texts and widths, and the print settings naming the position table
    // posEvaporatoriFT.
    static const famiglia::ConfigurazioneRisultati c = famiglia::componiRisultati(
        {QStringLiteral("DatiFT"), QStringLiteral("Dati tecnici evaporatori a fascio tubiero"), 15300, 8700, 11655,
         4500},
        {{QStringLiteral("Modello"), QStringLiteral("d0"), 1500},
         {QStringLiteral("Qt [kW]"), QStringLiteral("d1"), 800},
         {QStringLiteral(" Marg. [%]"), QStringLiteral("d2"), 950},
         {QStringLiteral("Mw [m³/h]"), QStringLiteral("d3"), 1050},
         {QStringLiteral("Dpw [kPa]"), QStringLiteral("d4"), 950},
         {QStringLiteral("Mf [kg/h]"), QStringLiteral("d5"), 1000},
         {QStringLiteral("Dpf [bar]"), QStringLiteral("d6"), 950},
         {QStringLiteral("Listino"), QStringLiteral("d7"), 1050}},
        7, comune::kPulsantiFT,
        {QStringLiteral("FT"), QStringLiteral("FT"), QStringLiteral("7_FT.rpt"), QStringLiteral("STAMPA_DATIFT"),
         QStringLiteral("FT"), QStringLiteral("posEvaporatoriFT")});
    return c;
}

DatiFT::DatiFT(platform::AppContext& ctx, QWidget* form)
    : DatiModelli(ctx, configurazioneDatiFT(), form), pannello(std::make_unique<Ui::PannelloFT>()) {
    pannello->setupUi(pannelloModello());
    // The access gesture works on a transparent label over the whole drawing area.
    auto* l = new QVBoxLayout(&OLE1());
    // With zero margins the label covers all of OLE1, so a click anywhere on the drawing reaches
    // eventFilter.
    l->setContentsMargins(0, 0, 0, 0);
    m_area = new QLabel(&OLE1());
    m_area->setObjectName(QStringLiteral("lblDatiVel"));
    m_area->setAttribute(Qt::WA_TranslucentBackground);
    l->addWidget(m_area);
    m_area->installEventFilter(this);
    connect(pannello->cmdDati, &QPushButton::clicked, this, &DatiFT::cmdDati_Click);
    // A model-data label that shows exactly "0" shows "-".
    caricaFinestra();
}

DatiFT::~DatiFT() = default;

void DatiFT::mostraColonnaTw2(bool tw2) {
    m_colonnaTw2 = tw2;
    auto* t3 = findChild<QLabel*>(QStringLiteral("Titolo_3"));
    if (!t3) return;
    // The first call saves the label's original text in "testoMw", so later calls can switch back
    // to it. Titolo_10 supplies the outlet-temperature text.
    if (!t3->property("testoMw").isValid()) t3->setProperty("testoMw", t3->text());
    t3->setText(tw2 ? pannello->Titolo_10->text() : t3->property("testoMw").toString());
}

void DatiFT::cmdDatiVisibile(bool visibile) { pannello->cmdDati->setVisible(visibile); }

void DatiFT::initDati(int riga) {
    mostraColonnaTw2(m_ingressi.colonnaTw2);
    // The DATI button shows only when Pwd.txt exists in the program folder.
    cmdDatiVisibile(shell::esisteFile(m_ctx.programFile(QStringLiteral("Pwd.txt"))));
    DatiModelli::initDati(riga);
}

void DatiFT::mostraModello(int riga) {
    if (!m_ingressi.archivio) return;
    shell::clsSel& sel = *m_ctx.objSel;
    sel.CurIndex = riga;
    ArchivioEvapFT& archivio = *m_ingressi.archivio;
    // A model missing from the archive leaves the panel and drawing as they were.
    if (!archivio.cercaModello(sel.iSerie(), sel.iModello())) return;
    shell::caricaForm(m_ctx, archivio.rsEvaporatori(), pannelloModello());
    for (QLabel* l : pannelloModello()->findChildren<QLabel*>())
        if (l->objectName().startsWith(QLatin1String("txtFT_")) && l->text() == QLatin1String("0"))
            l->setText(QStringLiteral("-"));
    // The drawing of the model's kind, with the letters of the dimension panel.
    const QString chiave = shell::getCampoTesto(archivio.rsEvaporatori(), QStringLiteral("DisegnoEvap"));
    // No matching drawing row, or any database error, shows an empty drawing.
    try {
        auto rs = archivio.db().openTable(QStringLiteral("TDisegno"));
        rs->setIndex(QStringLiteral("PrimaryKey"));
        rs->seek(QStringLiteral("="), chiave);
        OLE1().setDisegno(rs->noMatch() ? QByteArray() : rs->value(QStringLiteral("Disegno")).toByteArray());
    } catch (const dao::DaoError&) {
        OLE1().setDisegno(QByteArray());
    }
    // Set again so the list's current row is the shown one once loading ends.
    sel.CurIndex = riga;
}

std::optional<famiglia::ColonnePosizione> DatiFT::colonnePosizione(const offers::ScritturaOfferta&) {
    shell::clsSel& sl = *m_ctx.objSel;
    sl.CurIndex = grModelli().row();
    const shell::RigaSelezione& riga = sl.rigaN(sl.CurIndex);
    ArchivioEvapFT* archivio = m_ingressi.archivio;
    // Without an archive or a catalogue row, the model is passed as null and its catalogue columns
    // are left out.
    const bool modello = archivio && archivio->cercaModello(riga.Serie, riga.Modello);
    return valoriPosizioneFT(m_ingressi, riga, modello ? &archivio->rsEvaporatori() : nullptr);
}

// The print checks the model's own price row before the shared print step.
bool DatiFT::stampaPossibile() {
    shell::clsSel& sel = *m_ctx.objSel;
    const int riga = grModelli().row();
    // No grid row, or a row past the list's end, allows no print.
    if (riga < 0 || riga >= sel.nSel) return false;
    sel.CurIndex = riga;
    // The price code joins "E-" with series and model; for example series "X" and model "10" give
    // "E-X10".
    const QString codice = QStringLiteral("E-") + sel.iSerie() + sel.iModello();
    // The model's own price row: without it no offer can be made.
    bool trovato = false;
    try {
        dao::Database db = m_ctx.openArchive(QStringLiteral("Listino.mdb"));
        // Any matching row counts as found. A database failure counts as not found.
        trovato = !db.openQuery(QStringLiteral("select Prezzo from Listino where CodiceProdotto=?"), {codice})->eof();
    } catch (const dao::DaoError&) {
        trovato = false;
    }
    if (!trovato) {
        shell::mostraTesto(m_ctx, QStringLiteral("Listino.mdb: ") + codice, {platform::vbCritical, QString(), {}, true});
        return false;
    }
    return true;
}

void DatiFT::cmdDati_Click() {
    float vi = 0, vu = 0, via = 0, vua = 0, vw = 0;
    // The velocities are read by grid row, so no CurIndex change is needed.
    m_ctx.objSel->getselvel(grModelli().row(), vi, vu, via, vua, vw);
    shell::DatiVelocita w(m_ctx, this);
    w.impostaVelocita(vi, vu, via, vua, vw);
    w.exec();
}

bool DatiFT::eventFilter(QObject* o, QEvent* e) {
    if (o == m_area && e->type() == QEvent::MouseButtonPress) {
        const auto* m = static_cast<QMouseEvent*>(e);
        // The modifiers must be exactly Ctrl and Alt, so adding Shift does not open the form. A
        // matching click is consumed.
        if (m->button() == Qt::LeftButton && m->modifiers() == (Qt::ControlModifier | Qt::AltModifier)) {
            shell::PasswordDatiVel pwd(m_ctx, this);
            pwd.exec();
            return true;
        }
    }
    return DatiModelli::eventFilter(o, e);
}

}  // namespace shelltube::evaporatori
