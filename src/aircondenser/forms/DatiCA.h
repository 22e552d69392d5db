#pragma once
// The axial-condenser result window on the family result-window base: the accepted models sorted
// by list price, and in the family's panel (PannelloCA.ui) the picked model's unit data (effective
// capacity and condensing temperature, sound pressure at the distance, fans, weight, dimensions)
// and, for several circuits, each circuit's share, effective condensing temperature and
// connections; the outline drawing H or V in the base's drawing area; copy, accessories and the
// print step (the offer with its position and circuits, and the data sheet "7_CA.rpt"). What it
// shows and prints comes from the run's record (IngressiCA), the chosen row of the run's list and
// the catalogue, which it reads through its own handles on the family's archive.

#include "aircondenser/PosizioneCA.h"
#include "famiglia/forms/DatiModelli.h"
#include "platform/Dao.h"

#include <memory>
#include <optional>
#include <vector>

namespace Ui {
class PannelloCA;
}
namespace shell {
class Griglia;
}

namespace aircondenser {

/** The name under which the result window registers, where the input form hands its runs. */
inline constexpr const char* kFinestraRisultati = "DatiCA";

/** Columns, texts and print values of the window. */
const famiglia::ConfigurazioneRisultati& configurazioneDatiCA();

class DatiCA : public famiglia::DatiModelli, public famiglia::RiceveIngressiDi<IngressiCA> {
    Q_OBJECT

public:
    /** Load step: panel, texts, a new current accessory selection. `form` is the input form,
     *  the window's parent. */
    DatiCA(platform::AppContext& ctx, QWidget* form);
    ~DatiCA() override;

    /** The record of the run whose list the window shows (handed over with the list). */
    void impostaIngressi(const IngressiCA& ingressi) override;
    const std::optional<IngressiCA>& ingressi() const { return m_ingressi; }

    /** The print button: the offer, its position and circuits, the data sheet. */
    void StampaDatiCA() { cmdStampa_Click(); }

    /** Opens the window's handles on the family's archive: models, drawings, collectors. */
    void initDB() override;

    shell::Griglia& grid2();
    QString testo(const QString& controllo) const;

protected:
    void mostraModello(int riga) override;
    QString baseAccessori() const override;
    std::optional<famiglia::ColonnePosizione> colonnePosizione(const offers::ScritturaOfferta& s) override;
    /** The unit's circuits with their results on the model shown (CircuitiCNDAria). */
    bool scriviTabelleOfferta(offers::ScritturaOfferta& s) override;
    /** The model caption carries the chosen accessories' suffixes. */
    void accessoriScelti(offers::frmAccessori& dialogo) override;
    void adattaStampa(stampa::ConfigStampa& c) override;

private:
    std::unique_ptr<Ui::PannelloCA> pannello;
    std::optional<IngressiCA> m_ingressi;
    // The unit's circuits with their results on the model shown, which the offer stores.
    std::vector<RigaBuffer> m_circuiti;
    dao::Database m_archivio;
    std::unique_ptr<dao::Recordset> m_modelli, m_disegni, m_collettori;
    // The shown model: its catalogue key (DatiTec.Mod), type 0..4, code with the installation
    // suffix, drawing code; its row of the run's list as the run rated it.
    QString m_codiceModello, m_mod, m_disegno;
    int m_tipoModello = 0;
    RigaSceltaCA m_riga;
};

}  // namespace aircondenser
