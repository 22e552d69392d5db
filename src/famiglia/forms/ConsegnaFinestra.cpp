#include "ConsegnaFinestra.h"

#include "shell/forms/Griglia.h"
#include "shell/forms/RegistroAperture.h"
#include "shell/forms/RoutineGriglia.h"

#include <QDialog>

#include <stdexcept>

namespace famiglia {

ConsegnaFinestra::ConsegnaFinestra(platform::AppContext& ctx, QWidget* modulo, QString nome)
    : m_ctx(ctx), m_modulo(modulo), m_nome(std::move(nome)) {}

ConsegnaFinestra::~ConsegnaFinestra() = default;

FinestraRisultati* ConsegnaFinestra::risultati() const {
    return dynamic_cast<FinestraRisultati*>(m_finestra.get());
}

void ConsegnaFinestra::prepara(bool apriArchivio) {
    if (!m_finestra && m_ctx.aperture) {
        m_finestra = m_ctx.aperture->creaForm(m_nome, m_ctx, m_modulo);
        // A window that does not offer the hand-off is no result window of this form.
        if (m_finestra && !risultati()) m_finestra.reset();
    }
    FinestraRisultati* r = risultati();
    if (!r) return;
    if (apriArchivio) r->initDB();
    shell::impostaGriglia(r->grModelli(), *m_finestra);
}

void ConsegnaFinestra::consegna(const RisultatoSelezione& risultato) {
    FinestraRisultati* r = risultati();
    if (!r) return;
    // The window registered under the form's window name takes the record the form's run rated;
    // another window, or a run that handed no record, is a fault reported as a failing window,
    // never a silent position without its inputs.
    if (!risultato.ingressi.consegnaA(*r))
        throw std::logic_error(risultato.ingressi.vuoti() ? "The run handed the result window " + m_nome.toStdString() +
                                                                " no inputs."
                                                          : "The result window " + m_nome.toStdString() +
                                                                " takes no inputs of this form's runs.");
    r->impostaFotoIngresso(m_modulo ? shell::fotografaForm(m_modulo, true) : shell::FotoForm{});
    scriviGriglia(r->grModelli(), risultato);
    r->initDati(0);
    if (risultato.calcStandard) r->setCalcStandard(true);
    m_finestra->exec();
    m_finestra.reset();  // closed: the next run loads the window again
}

void scriviGriglia(shell::Griglia& griglia, const RisultatoSelezione& risultato) {
    const int righe = int(risultato.righe.size());
    griglia.setRows(righe);
    for (int i = 0; i < righe; ++i) {
        const QStringList& celle = risultato.righe[std::size_t(i)];
        const int colonne = std::min(int(celle.size()), griglia.cols());
        griglia.setRow(i);
        for (int j = 0; j < colonne; ++j) {
            griglia.setCol(j);
            griglia.setText(celle[j]);
        }
    }
    griglia.setForeColor(risultato.colore);
    if (righe > 0) {
        griglia.setRow(0);
        griglia.setCol(0);
    }
}

}  // namespace famiglia
