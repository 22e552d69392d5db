/*
 * The axial-condenser input form and its entry points. The constructor lays out the circuit grid
 * (nine columns, the last two hidden: the engine-buffer number and the compressor key), the
 * pictures, the boxes' quantities and captions, the lists loaded inside carica, and the signal
 * wiring. Single-circuit input uses the form's own boxes. Multi-circuit input uses the grid, where
 * each filled row mirrors an entry of the engine's buffer by its number, and the last row is the
 * blank one that takes a new circuit. OK validates the boxes and runs calcoloCondAssiali, whose
 * record goes to the result window. apriSelezioneCA and apriCA open the engine's archive, show the
 * form and close the archive again; apriCA first reloads a stored offer's position and circuits.
 */
#include "inCND.h"

#include "AiutiCA.h"
#include "DatiCA.h"
#include "MultiCircuito.h"
#include "ui_inCND.h"

#include "aircondenser/PosizioneCA.h"

#include "offers/lista/ListaOfferte.h"
#include "offers/lista/forms/Riaperture.h"
#include "shell/forms/Controls.h"
#include "famiglia/Controlli.h"
#include "famiglia/forms/NumeriCaselle.h"
#include "famiglia/forms/Riapertura.h"
#include "shell/Formato.h"
#include "shell/Letture.h"
#include "shell/Messaggi.h"
#include "shell/forms/TagBinding.h"
#include "shell/forms/Traduzione.h"
#include "shell/clsSel.h"
#include "shell/forms/Griglia.h"
#include "shell/forms/RegistroAperture.h"
#include "shell/forms/RoutineGriglia.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <cmath>

// The pictures of the family's windows live in a static library: registered before first use.
static void initRisorseCA()
{
    // Q_INIT_RESOURCE must be called outside any namespace, so it sits in this file-level
    // function; it runs before setupUi and figura read the pictures.
    Q_INIT_RESOURCE(aircondenser_forms);
}

namespace aircondenser {

namespace {

// Grid columns of the circuit grid.
enum { ColComp, ColRef, ColTc, ColTs, ColQc, ColQe, ColTe, ColN, ColTCompr, NCol };

// The widths are in twips. The two hidden columns, the buffer number and the compressor key, get
// width 1.
const int kLarghezze[NCol] = {2400, 1000, 900, 900, 1000, 1000, 900, 1, 1};

// The typed boxes: the caption that names them, what they hold (the shared check refuses what it
// cannot physically be), whether they must be filled, whether they belong to the single-circuit
// panel.
struct Casella {
    const char* nome;
    const char* didascalia;
    shell::Grandezza grandezza;
    bool obbligatoria;
    bool singolo;
};
using G = shell::Grandezza;
// caselleValide checks the boxes in this order and names the first bad one. Pc, Pe and Te are
// optional because Qc may be typed or derived.
const Casella kCaselle[] = {
    {"Pc", "lblPc", G::Potenza, false, true},           {"Pe", "lblPe", G::Potenza, false, true},
    {"Te", "lblTe", G::Temperatura, false, true},       {"Tc", "lblTc", G::Temperatura, true, true},
    {"TSurr", "lblTSurr", G::Temperatura, true, true},  {"TAria", "lblTAria", G::Temperatura, true, false},
    {"Alt", "lblAlt", G::Altitudine, true, false},      {"Ls_1", "lblLs1", G::LivelloSonoro, true, false},
    {"Ls_0", "lblLs0", G::LivelloSonoro, true, false},  {"Metri", "lblMetri", G::Distanza, true, false},
};

// Each picture drawn once per run: an icon made afresh at every opening of the form would leave
// its pixmap in Qt's pixmap cache under a key of its own each time (memory growing by about
// 190 KB per opening, up to the cache's limit).
QPixmap figura(const QString& nome)
{
    static QHash<QString, QImage> disegnate;
    auto it = disegnate.find(nome);
    if (it == disegnate.end())
        it = disegnate.insert(nome, QIcon(QStringLiteral(":/aircondenser/icone/") + nome + QStringLiteral(".svg")).pixmap(96, 64).toImage());
    return QPixmap::fromImage(*it);
}

}  // namespace

inCND::inCND(platform::AppContext& ctx, CondAssiali& motore, bool daOfferta, QWidget* parent)
    : FormSelezione(ctx, parent, kFinestraRisultati), m_motore(motore), ui(std::make_unique<Ui::inCND>())
{
    initRisorseCA();
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    shell::Griglia& g = griglia();
    g.setCols(NCol);
    g.setRows(0);
    for (int c = 0; c < NCol; ++c) g.setColWidth(c, kLarghezze[c]);
    g.setColumnHidden(ColN, true);
    g.setColumnHidden(ColTCompr, true);
    // picCND_0 to picCND_3 belong to the first four types; type 4 has no picture of its own and
    // shows pictures 0 and 3 (see regolaTipo).
    for (int k = 0; k < 4; ++k)
        shell::findControlAs<QLabel>(this, QStringLiteral("picCND"), k)->setPixmap(figura(QStringLiteral("tipo%1").arg(k)));
    ui->picCertificazione->setPixmap(figura(QStringLiteral("certificazione")));
    ui->picCertificazione2->setPixmap(figura(QStringLiteral("certificazione2")));
    ui->CMargineCA->setCurrentIndex(0);
    // Each typed box declares its quantity and is named by its caption.
    for (const Casella& c : kCaselle) {
        auto* casella = shell::findControlAs<QLineEdit>(this, QLatin1String(c.nome));
        famiglia::dichiaraGrandezza(casella, c.grandezza);
        shell::findControlAs<QLabel>(this, QLatin1String(c.didascalia))->setBuddy(casella);
    }

    // Lists and defaults from the family's archive; translated, then the grid's headers.
    carica([&] {
        if (!daOfferta) m_motore.svuotaBuffer();
        caricaCompressori();
        ui->Ref->addItems(m_motore.refrigeranti());
        ui->Ref->setCurrentIndex(daOfferta ? 0 : std::min(2, ui->Ref->count() - 1));
        sfondoColoreBase();
    });
    // Headers come from Label2_i for the seven visible columns only; ColN is 7, so the hidden ones
    // get none.
    intestazioni(g, *this, QStringLiteral("Label2"), ColN);
    QStringList compressori;
    for (int i = 0; i < ui->Comp->count(); ++i) compressori << ui->Comp->itemText(i);
    compressoriInteri(g, ColComp, compressori);
    // An offer stores the compressor type by its key, so it re-opens in any language.
    shell::dichiaraChiave(ui->Comp, QStringLiteral("ComprCACod"),
                          [this](const QString& t) { return compressoreInOgniLingua(t); });
    // The single-circuit refrigerant too: an offer on several circuits stores "-" as its text.
    shell::dichiaraChiave(ui->Ref, QStringLiteral("RefrigCACod"));

    // Cond_0 to Cond_4 are the five condenser types.
    for (int k = 0; k < 5; ++k) {
        auto* box = shell::findControlAs<QCheckBox>(this, QStringLiteral("Cond"), k);
        connect(box, &QCheckBox::toggled, this, [this, k] { regolaTipo(k); });
    }
    connect(ui->MltCirc, &QCheckBox::toggled, this, [this] { cambiaMultiCircuito(); });
    // Leaving Pe derives Qc and rewrites te in its normal form; leaving Te derives Qc but leaves
    // te's text alone.
    connect(ui->Pe, &QLineEdit::editingFinished, this, [this] { qcDaQe(true); });
    connect(ui->Te, &QLineEdit::editingFinished, this, [this] { qcDaQe(false); });
    // Qc depends on tc, so it is re-derived after the discharge adjustment, but only when a Qe is
    // there to derive from.
    connect(ui->Tc, &QLineEdit::editingFinished, this, [this] {
        regolaScarico(m_ctx, ui->Tc, ui->TSurr, false);
        if (!ui->Pe->text().trimmed().isEmpty()) qcDaQe(true);
    });
    connect(ui->TSurr, &QLineEdit::editingFinished, this, [this] { regolaScarico(m_ctx, ui->Tc, ui->TSurr, true); });
    // The Pc focus filter lives in eventFilter.
    ui->Pc->installEventFilter(this);
    connect(&g, &QTableWidget::cellClicked, this, [this](int r, int) { shell::selezionaRiga(griglia(), r); });
    connect(&g, &QTableWidget::cellDoubleClicked, this, [this] { inserisciCircuito(); });
    connect(ui->InsCirc, &QPushButton::clicked, this, [this] { inserisciCircuito(); });
    connect(ui->Elimina, &QPushButton::clicked, this, [this] { eliminaCircuito(); });
    connect(ui->Tasti_0, &QPushButton::clicked, this, [this] {
        if (m_ctx.objSel) m_ctx.objSel->ClearSel();
        // The typed numbers are checked first: a bad box is named, never read as 0.
        calcola([this] {
            // A box left empty is named before the two temperatures are compared (an empty tc
            // would be compared as 0).
            if (!caselleValide()) return;
            // Multi-circuit input skips the comparison, since the single-circuit tc box is not
            // used. For example, tc 45 against air 35 runs, while tc 30 against air 35 is refused.
            if (numero(QStringLiteral("Tc")) > numero(QStringLiteral("TAria")) || ui->MltCirc->isChecked())
                calcoloCondAssiali();
            else
                shell::mostraMessaggio(m_ctx, MsgTcNonSopraTa);
        });
    });
    connect(ui->Tasti_1, &QPushButton::clicked, this, [this] {
        if (m_ctx.objSel) m_ctx.objSel->ClearSel();
        reject();
    });
}

inCND::~inCND() = default;

shell::Griglia& inCND::griglia()
{
    return *ui->Grid1;
}

float inCND::numero(const QString& nome) const
{
    // The value is read from a line edit or, for CMargineCA, from a combo's current text. Any
    // other widget, or a missing one, gives 0.
    const QWidget* w = shell::findControl(this, nome);
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return leggi(e->text());
    if (auto* c = qobject_cast<const QComboBox*>(w)) return leggi(c->currentText());
    return 0.0f;
}

void inCND::caricaCompressori()
{
    const int prima = ui->Comp->currentIndex();
    ui->Comp->clear();
    ui->Comp->addItems(m_motore.compressori());
    // On the first load currentIndex is -1, so the second entry is picked, or -1 if the list is
    // empty. A reload keeps the previous position.
    ui->Comp->setCurrentIndex(prima >= 0 ? prima : std::min(1, ui->Comp->count() - 1));
}

bool inCND::eventFilter(QObject* o, QEvent* e)
{
    // Entering the heat-to-reject box by hand: the heat is typed, not derived.
    if (o == ui->Pc && e->type() == QEvent::FocusIn) {
        const auto motivo = static_cast<QFocusEvent*>(e)->reason();
        // Only focus the user gives counts. setFocus() from code uses another reason, so
        // caselleValide's focus on a bad Pc keeps Pe and te.
        if (motivo == Qt::MouseFocusReason || motivo == Qt::TabFocusReason || motivo == Qt::BacktabFocusReason) {
            ui->Te->clear();
            ui->Pe->clear();
        }
    }
    return QDialog::eventFilter(o, e);
}

// Type 4 stands alone: ticking it unticks types 0 to 3 and the multi-circuit box. Ticking any of
// types 0 to 3 unticks 4. The first certification mark follows types 0 and 4, and the second
// follows types 3 and 4.
void inCND::regolaTipo(int k)
{
    auto box = [this](int i) { return shell::findControlAs<QCheckBox>(this, QStringLiteral("Cond"), i); };
    auto foto = [this](int i) { return shell::findControlAs<QLabel>(this, QStringLiteral("picCND"), i); };
    QLabel* cert = ui->picCertificazione;
    QLabel* cert2 = ui->picCertificazione2;
    const bool on = box(k)->isChecked();
    switch (k) {
    case 0:
        if (on) {
            cert->show();
            cert2->setVisible(box(3)->isChecked());
            foto(0)->show();
            box(4)->setChecked(false);
        } else if (!box(4)->isChecked()) {
            foto(0)->hide();
            cert->hide();
            cert2->setVisible(box(3)->isChecked());
        }
        break;
    case 1:
    case 2:
        if (on) {
            foto(k)->show();
            box(4)->setChecked(false);
        } else {
            foto(k)->hide();
            // The first mark is hidden only when no type that shows it (0, 3 or 4) remains ticked.
            if (k == 2 && !box(0)->isChecked() && !box(3)->isChecked() && !box(4)->isChecked()) cert->hide();
        }
        break;
    case 3:
        if (on) {
            foto(3)->show();
            cert2->show();
            cert->setVisible(box(0)->isChecked());
            box(4)->setChecked(false);
        } else if (!box(4)->isChecked()) {
            foto(3)->hide();
            cert2->hide();
            cert->setVisible(box(0)->isChecked());
        }
        break;
    case 4:
        if (on) {
            foto(3)->show();
            foto(0)->show();
            cert->show();
            cert2->show();
            // Each unticked box re-enters regolaTipo. Because box 4 is already ticked, those calls
            // keep pictures 0 and 3 and both marks, and the final check finds a type ticked.
            for (int i = 0; i < 4; ++i) box(i)->setChecked(false);
            ui->MltCirc->setChecked(false);
        } else {
            if (!box(3)->isChecked()) foto(3)->hide();
            if (!box(0)->isChecked()) {
                foto(0)->hide();
                cert->hide();
                cert2->setVisible(box(3)->isChecked());
            }
        }
        break;
    }
    // In single-circuit input one type always stays ticked.
    bool qualcuno = false;
    for (int i = 0; i < 5; ++i) qualcuno = qualcuno || box(i)->isChecked();
    // Not while a stored position loads, where boxes pass through an all-unticked state.
    // Re-ticking fires toggled, which runs regolaTipo(k) again and restores its picture.
    if (!qualcuno && !ui->MltCirc->isChecked() && !caricando) box(k)->setChecked(true);
}

void inCND::cambiaMultiCircuito()
{
    platform::BusyGuard occupato(m_ctx.ui.get());
    // Switching mode throws away every circuit: the buffer and the grid are emptied together, so
    // grid rows and buffer numbers stay paired.
    m_motore.svuotaBuffer();
    const bool multi = ui->MltCirc->isChecked();
    if (multi) ui->Pc->clear();
    ui->UnCircuito->setVisible(!multi);
    ui->SSPanel6->setVisible(!multi);
    ui->MltCircuiti->setVisible(multi);
    shell::pulisciGriglia(griglia());
    griglia().setColumnHidden(ColN, true);
    griglia().setColumnHidden(ColTCompr, true);
    adjustSize();
}

void inCND::qcDaQe(bool riscriviTe)
{
    if (ui->Pe->text().trimmed().isEmpty()) {
        // The message appears only when Pe's own editingFinished left it empty and no Qc was typed
        // either.
        if (riscriviTe && sender() == ui->Pe && numero(QStringLiteral("Pc")) == 0.0f) shell::mostraMessaggio(m_ctx, MsgQcNonDerivabile);
        return;
    }
    const float qc = m_motore.getQcDaQe(numero(QStringLiteral("Pe")) * 1000.0f, numero(QStringLiteral("Te")),
                                        numero(QStringLiteral("Tc")));
    // Qe in kW goes in ×1000 and Qc comes back shown in whole kW: 10 kW with te and tc gives its
    // result divided by 1000, rounded by the "0" format.
    ui->Pc->setText(shell::formatta(qc / 1000.0f, QStringLiteral("0")));
    if (riscriviTe) ui->Te->setText(shell::testoNumero(numero(QStringLiteral("Te"))));
    // A Qc shown as 0 gets the message explaining why it cannot be derived at this tc.
    if (numero(QStringLiteral("Pc")) == 0.0f) mostraQcNonDerivabile(m_ctx, m_motore, numero(QStringLiteral("Tc")));
}

void inCND::eliminaCircuito()
{
    shell::Griglia& g = griglia();
    const int r = g.row();
    // Only a filled row can be deleted; no selection or the trailing blank row gives a beep.
    if (g.rows() == 0 || r >= g.rows() - 1 || r < 0) {
        m_ctx.ui->beep();
        return;
    }
    // The buffer entry goes by the number stored in the hidden column, not by the row's position.
    m_motore.eliminaBuffer(cella(g, r, ColN).toInt());
    g.removeItem(r);
}

void inCND::inserisciCircuito()
{
    shell::Griglia& g = griglia();
    if (g.rows() == 0) shell::pulisciGriglia(g);
    int r = g.row();
    // With no valid selection, the dialog opens on the blank last row, that is, for a new circuit.
    if (r < 0 || r >= g.rows()) r = g.rows() - 1;
    // The limit applies only to adding. With N circuits the grid has N+1 rows, so adding is
    // refused once N reaches kMaxCircuiti; editing an existing row is always allowed.
    if (r == g.rows() - 1 && g.rows() - 1 >= kMaxCircuiti) {
        shell::mostraMessaggio(m_ctx, MsgTroppiCircuiti);
        return;
    }
    // The dialog is modal and is destroyed when exec returns.
    dialogoCircuito(r)->exec();
}

std::unique_ptr<MultiCircuito> inCND::dialogoCircuito(int riga)
{
    // The circuit number shown is the row plus one. The receiver keeps the row, so the confirmed
    // circuit is written back to the same place.
    return std::make_unique<MultiCircuito>(
        m_ctx, m_motore, riga + 1, circuitoDellaRiga(riga),
        [this, riga](const RigaCircuito& c, int tCompr) { scriviCircuito(riga, c, tCompr); }, this);
}

std::optional<RigaCircuito> inCND::circuitoDellaRiga(int r) const
{
    const shell::Griglia& g = *ui->Grid1;
    // The blank last row, a row out of range, or a row with no compressor gives nothing;
    // ingresso's circuit loop stops there.
    if (r < 0 || r + 1 >= g.rows() || cella(g, r, ColComp).isEmpty()) return std::nullopt;
    RigaCircuito c;
    c.compressore = cella(g, r, ColComp);
    c.refrigerante = cella(g, r, ColRef);
    c.tc = leggi(cella(g, r, ColTc));
    c.ts = leggi(cella(g, r, ColTs));
    c.qcKW = leggi(cella(g, r, ColQc));
    c.qeKW = leggi(cella(g, r, ColQe));
    c.te = leggi(cella(g, r, ColTe));
    return c;
}

void inCND::scriviCircuito(int riga, const RigaCircuito& c, int tCompr)
{
    shell::Griglia& g = griglia();
    if (g.rows() == 0) shell::pulisciGriglia(g);
    // A row at or past the blank row is a new circuit. It is written into the blank row, added to
    // the buffer, and the grid grows a new blank row.
    const bool nuova = riga >= g.rows() - 1;
    int n = 0;
    if (nuova) {
        riga = g.rows() - 1;
        n = m_motore.aggiungiBuffer(c, tCompr);
        g.setRows(g.rows() + 1);
    } else {
        n = cella(g, riga, ColN).toInt();
        // An existing row updates its buffer entry by number. If the buffer no longer has it, the
        // circuit is appended and the row takes the new number.
        if (!m_motore.modificaBuffer(n, c, tCompr)) n = m_motore.aggiungiBuffer(c, tCompr);
    }
    scriviCella(g, riga, ColComp, c.compressore);
    scriviCella(g, riga, ColRef, c.refrigerante);
    scriviCella(g, riga, ColTc, shell::testoNumero(c.tc));
    scriviCella(g, riga, ColTs, shell::testoNumero(c.ts));
    scriviCella(g, riga, ColQc, shell::testoNumero(c.qcKW));
    scriviCella(g, riga, ColQe, c.qeKW > 0 ? shell::testoNumero(c.qeKW) : QString());
    scriviCella(g, riga, ColTe, c.qeKW > 0 ? shell::testoNumero(c.te) : QString());
    scriviCella(g, riga, ColN, QString::number(n));
    scriviCella(g, riga, ColTCompr, QString::number(tCompr));
    g.setCol(0);
}

IngressoCA inCND::ingresso()
{
    IngressoCA in;
    // The single-circuit values are read even in multi-circuit mode; the flag tells the engine
    // which to use.
    in.tAria = numero(QStringLiteral("TAria"));
    in.altitudine = numero(QStringLiteral("Alt"));
    in.multiCircuito = ui->MltCirc->isChecked();
    in.singolo.compressore = ui->Comp->currentText();
    in.singolo.refrigerante = ui->Ref->currentText();
    in.singolo.tc = numero(QStringLiteral("Tc"));
    in.singolo.ts = numero(QStringLiteral("TSurr"));
    in.singolo.qcKW = numero(QStringLiteral("Pc"));
    in.singolo.qeKW = numero(QStringLiteral("Pe"));
    in.singolo.te = numero(QStringLiteral("Te"));
    // The loop condition declares the optional, so reading stops at the first row that gives no
    // circuit.
    for (int r = 0; const auto c = circuitoDellaRiga(r); ++r) in.circuiti.push_back(*c);
    for (int k = 0; k < 5; ++k) in.tipi[k] = shell::findControlAs<QCheckBox>(this, QStringLiteral("Cond"), k)->isChecked();
    // The margin is read from the combo's current text.
    in.margine = numero(QStringLiteral("CMargineCA"));
    in.limiteSonoro = numero(QStringLiteral("Ls_1"));
    in.tolleranza = numero(QStringLiteral("Ls_0"));
    in.distanza = numero(QStringLiteral("Metri"));
    in.riverbero = ui->Riverbero->isChecked();
    in.orizzontale = ui->Inst_0->isChecked();
    return in;
}

bool inCND::caselleValide()
{
    for (const Casella& c : kCaselle) {
        // In multi-circuit mode the single-circuit boxes are not checked.
        if (c.singolo && ui->MltCirc->isChecked()) continue;
        auto* e = shell::findControlAs<QLineEdit>(this, QLatin1String(c.nome));
        const QString t = e->text().trimmed();
        bool ok = false;
        leggi(t, &ok);
        // A box passes if it parses, or if it is empty and optional.
        if (ok || (t.isEmpty() && !c.obbligatoria)) continue;
        // The box is named by its caption, as the user reads it.
        const QString didascalia = shell::findControlAs<QLabel>(this, QLatin1String(c.didascalia))->text().trimmed();
        shell::mostraMessaggio(m_ctx, MsgValoreNonValido, QLatin1Char(' ') + didascalia);
        e->setFocus();
        e->selectAll();
        return false;
    }
    return true;
}

int inCND::calcoloCondAssiali()
{
    // The check is repeated here, so a call that did not go through OK's checks still refuses bad
    // boxes.
    if (!caselleValide()) return 0;
    // The input is taken once before the run, and the run's callback reads this snapshot.
    const IngressoCA in = ingresso();
    famiglia::CorsaForm corsa;
    corsa.colonne = colonneCA();
    corsa.righe = [&](famiglia::CorsaSelezione& c) -> std::optional<famiglia::IngressiCorsa> {
        EsitoControlli controlli;
        const EsitoSelezione esito = m_motore.calcoloCondAssiali(in, &controlli, &c);
        // Failed checks end the wait and show the collected text. The style and title come from
        // the last numbered message when it is found, and an exclamation style otherwise.
        if (!controlli.ok) {
            c.fineAttesa();
            const shell::MessaggioNumerato m = controlli.ultimoNumero ? shell::messaggioNumerato(m_ctx, controlli.ultimoNumero)
                                                                      : shell::MessaggioNumerato{};
            shell::mostraTesto(m_ctx, controlli.testo, shell::Riquadro(m.trovato ? m.stile : platform::vbExclamation, m.titolo));
            return std::nullopt;
        }
        if (!in.multiCircuito) shell::pulisciGriglia(griglia());
        if (esito.n == 0) {
            c.fineAttesa();
            // The engine's own message is used if it gave one, else the no-model message.
            shell::mostraMessaggio(m_ctx, esito.messaggio ? esito.messaggio : int(MsgNessunModello));
            return std::nullopt;
        }
        // The run's record goes with its list (the frame hands it over once the rows are in).
        return famiglia::IngressiCorsa::di(ingressiCA(m_ctx, m_motore, in, esito));
    };
    return eseguiCorsa(corsa);
}

int inCND::compressoreInOgniLingua(const QString& nome) const
{
    // The name is matched trimmed and in upper case against the lists of six languages. The first
    // match gives its position, and the position is the key in every language: a name found at
    // position 2 in any list gives key 2. An empty name, or one with no match, gives -1.
    const QString cercato = nome.trimmed().toUpper();
    if (cercato.isEmpty()) return -1;
    for (int lingua = 0; lingua < 6; ++lingua) {
        const QStringList tipi = m_motore.compressori(lingua);
        for (int i = 0; i < tipi.size(); ++i)
            if (tipi.at(i).trimmed().toUpper() == cercato) return i;
    }
    return -1;
}

void inCND::caricaPosizione(const dao::Recordset& pos)
{
    // caricando keeps regolaTipo from re-ticking a type while the stored fields arrive one by one.
    caricando = true;
    shell::caricaForm(m_ctx, pos, this);
    // instCA is used only when the field exists and is not null: true ticks Inst_0, which ingresso
    // reads as horizontal.
    if (shell::esisteCampoRs(pos, QStringLiteral("instCA")) && !pos.value(QStringLiteral("instCA")).isNull())
        (pos.value(QStringLiteral("instCA")).toBool() ? ui->Inst_0 : ui->Inst_1)->setChecked(true);
    caricando = false;
}

void inCND::caricaCircuitiOfferta(qint32 codice)
{
    m_motore.svuotaBuffer();
    dao::Database offerte = m_ctx.openArchive(QStringLiteral("Offerte2000.mdb"));
    auto rs = offerte.openQuery(QStringLiteral("select * from CircuitiCNDAria where Offerta=? order by NCircuito"), {codice});
    // An offer with no stored circuits leaves the grid and the form as loaded.
    if (rs->recordCount() == 0) return;
    shell::Griglia& g = griglia();
    shell::pulisciGriglia(g);
    int i = 0;
    for (rs->moveFirst(); !rs->eof(); rs->moveNext(), ++i) {
        RigaCircuito c;
        c.compressore = rs->value(QStringLiteral("Compressore")).toString();
        c.refrigerante = rs->value(QStringLiteral("Refrigerante")).toString();
        c.tc = numeroCampo(*rs, QStringLiteral("TCond"));
        c.ts = numeroCampo(*rs, QStringLiteral("TSurr"));
        // Powers are stored in W and shown in kW: a PCond of 25000 becomes 25.
        c.qcKW = numeroCampo(*rs, QStringLiteral("PCond")) / 1000.0f;
        c.qeKW = numeroCampo(*rs, QStringLiteral("PEvap")) / 1000.0f;
        c.te = numeroCampo(*rs, QStringLiteral("TEvap"));
        // The compressor type by its key (its position in the type list), in the current language;
        // a circuit whose stored key is missing is read by its name, written in any language.
        int tCompr = static_cast<int>(numeroCampo(*rs, QStringLiteral("TCompr")));
        // A stored key out of range or null falls back to matching the stored name. Once a key is
        // known, the name is replaced with the current language's text.
        if (tCompr < 0 || tCompr >= ui->Comp->count() || rs->value(QStringLiteral("TCompr")).isNull())
            tCompr = compressoreInOgniLingua(c.compressore);
        if (tCompr >= 0 && tCompr < ui->Comp->count()) c.compressore = ui->Comp->itemText(tCompr);
        scriviCircuito(i, c, tCompr);
    }
    offerte.close();
    if (i < 2) {
        // One stored circuit is a single-circuit request: its inputs are the form's own boxes.
        if (ui->MltCirc->isChecked()) ui->MltCirc->setChecked(false);
    } else {
        // With two or more circuits, the engine computes the buffer at the form's air temperature
        // and altitude, and the first row is selected.
        m_motore.caricaCircuitiDaBuffer(numero(QStringLiteral("TAria")), numero(QStringLiteral("Alt")));
        g.setRow(0);
    }
}

// --- entry, re-opening, registration ---

namespace {

// An archive error is shown and the caller stops; no form opens.
bool apriArchivio(platform::AppContext& ctx, CondAssiali& motore)
{
    try {
        motore.apriDB_CND();
        return true;
    } catch (const dao::DaoError& e) {
        shell::mostraErroreArchivio(ctx, e);
        return false;
    }
}

}  // namespace

void apriSelezioneCA(platform::AppContext& ctx, QWidget* parent)
{
    // The engine lives on the stack for the form's whole modal run, and its archive is closed once
    // the form returns.
    CondAssiali motore(ctx);
    if (!apriArchivio(ctx, motore)) return;
    inCND form(ctx, motore, false, parent);
    form.exec();
    motore.chiudiDB_CND();
}

void apriCA(platform::AppContext& ctx, qint32 codice, const std::function<void(inCND&)>& prova, QWidget* parent)
{
    CondAssiali motore(ctx);
    if (!apriArchivio(ctx, motore)) return;
    inCND form(ctx, motore, true, parent);
    bool caricata = false;
    // The position row fills the form's fields, and the second callback records that the offer was
    // found.
    famiglia::riapriPosizione(
        ctx, {codice, true, parent}, form, QStringLiteral("posCNDAssiali"),
        [&](QDialog&, dao::Recordset& pos) { form.caricaPosizione(pos); },
        [&](QDialog&) { caricata = true; });
    // The stored circuits, also of an offer without its position row.
    if (caricata) {
        // An archive error while reading the circuits is shown, and the form is not passed on.
        try {
            form.caricaCircuitiOfferta(codice);
        } catch (const dao::DaoError& e) {
            caricata = false;
            famiglia::mostraErrore(ctx, e);
        }
    }
    if (!caricata) {
        form.caricando = false;
        return;
    }
    // prova gets the loaded form before the engine's archive is closed.
    if (prova) prova(form);
    motore.chiudiDB_CND();
}

void apriCA(platform::AppContext& ctx, qint32 codice, bool mostra, QWidget* parent)
{
    // Shows the re-opened form modally only when mostra is set.
    apriCA(ctx, codice, [mostra](inCND& f) {
        if (mostra) f.exec();
    }, parent);
}

}  // namespace aircondenser
