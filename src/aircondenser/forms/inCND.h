#pragma once
// The axial-condenser input form: one refrigerant circuit (heat to reject, or evaporator capacity
// with evaporating temperature, condensing and discharge-gas temperatures, compressor type and
// refrigerant) or a list of circuits entered through the circuit dialog, the outdoor air and the
// altitude, the product types, the lower margin, the sound limit at a distance and the air-flow
// direction. Its calculate button runs the selection and shows the result window.

#include "aircondenser/CondAssiali.h"
#include "famiglia/forms/FormSelezione.h"

#include <memory>
#include <optional>

namespace Ui {
class inCND;
}
namespace shell {
class Griglia;
}

namespace aircondenser {

class MultiCircuito;

class inCND : public famiglia::FormSelezione {
    Q_OBJECT

public:
    /** Builds the form over an open engine (apriDB_CND done); `daOfferta` prepares it for a
     *  re-opened offer (first refrigerant selected, buffer kept). */
    inCND(platform::AppContext& ctx, CondAssiali& motore, bool daOfferta, QWidget* parent = nullptr);
    ~inCND() override;

    /** The inputs as the run reads them. */
    IngressoCA ingresso();
    /** The calculate button once the form is loaded: checks, run, hand-off of the sorted list to
     *  the result window. Returns the number of listed models. */
    int calcoloCondAssiali();
    /** False, after a message naming the box, when a box holds no number (or is empty where a
     *  value is needed); either decimal separator is taken. */
    bool caselleValide();
    /** Rebuilds the circuit buffer and the circuit grid from the stored circuits of an offer. */
    void caricaCircuitiOfferta(qint32 codice);
    /** An offer's position row into the boxes, the air flow's direction (instCA) included. */
    void caricaPosizione(const dao::Recordset& pos);
    /** Position of compressor type `nome` written in any of the six languages, or -1. */
    int compressoreInOgniLingua(const QString& nome) const;
    /** Adds (row = the blank row) or edits a circuit row through the circuit dialog. */
    void inserisciCircuito();
    /** The circuit dialog for grid row `riga` (the blank row: a new circuit), filled from the row
     *  when it holds a circuit; what it confirms is written into the row and the buffer. */
    std::unique_ptr<MultiCircuito> dialogoCircuito(int riga);
    /** The circuit of grid row `riga` as the run reads it; none on the blank row. */
    std::optional<RigaCircuito> circuitoDellaRiga(int riga) const;

    CondAssiali& motore() { return m_motore; }
    /** True while a stored offer is loaded: the type rules then keep the stored boxes as they are. */
    bool caricando = false;
    shell::Griglia& griglia();
    /** Writes one circuit into the grid row `riga` (adding the blank row after it when it was the
     *  blank row) and into the buffer; the key of an existing buffer row is kept. */
    void scriviCircuito(int riga, const RigaCircuito& c, int tCompr);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void caricaCompressori();
    void regolaTipo(int k);
    void cambiaMultiCircuito();
    void qcDaQe(bool riscriviTe);
    void eliminaCircuito();
    float numero(const QString& nome) const;

    CondAssiali& m_motore;
    std::unique_ptr<Ui::inCND> ui;
};

/** The family entry: opens the archive, prepares the form, shows it modally over `parent` and
 *  closes the archive when it closes. */
void apriSelezioneCA(platform::AppContext& ctx, QWidget* parent);
/** Re-opens archived offer `codice` of an axial condenser in the input form. */
void apriCA(platform::AppContext& ctx, qint32 codice, bool mostra, QWidget* parent);
/** The same with the form handed to `prova` before it would be shown (tests). */
void apriCA(platform::AppContext& ctx, qint32 codice, const std::function<void(inCND&)>& prova, QWidget* parent);

}  // namespace aircondenser
