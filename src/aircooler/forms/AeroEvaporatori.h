#pragma once
// The unit-air-cooler input form: catalogue, series and models, room temperature, required
// capacity with its tolerance, and the panel of the catalogue's fluid (refrigerant, brine or
// ammonia) with its temperature box. Its calculate button runs the checks and the selection
// (aircooler/CalcoloAE.h) and hands the models found to the result window registered as "DatiAE".
//
// The main window's tile (hidden, as the catalogue wants: the family is reached through the
// offer list) and the offer list's open action reach it through registraAeroevaporatori
// (RegistrazioneAeroevaporatori.h).

#include "aircooler/Aeroevap.h"
#include "aircooler/CalcoloAE.h"

#include "famiglia/forms/FormSelezione.h"

#include <memory>

class QLineEdit;

namespace Ui {
class AeroEvaporatori;
}

namespace aircooler {

class AeroEvaporatori : public famiglia::FormSelezione {
    Q_OBJECT

public:
    /** The load step on the open catalogue module: fluid list (brine at position 6), tolerance
     *  " 5", refrigerant "R22", translation, the eight catalogues, catalogue 0 chosen. The runs
     *  hand their rows to the window registered as "DatiAE". */
    AeroEvaporatori(platform::AppContext& ctx, Aeroevap& modulo, QWidget* parent = nullptr);
    ~AeroEvaporatori() override;

    Aeroevap& modulo() { return m_modulo; }
    /** Position of the chosen catalogue, -1 when none. */
    int catalogo() const;
    void impostaCatalogo(int posizione);
    /** The visible fluid panel. */
    Pannello pannello() const;
    /** The temperature box of the visible panel (tevap, txtTwin or txtTeNH3). */
    QLineEdit* casellaTemperatura() const;
    /** What the checks read. */
    CaselleAE caselle() const;
    /** The inputs of request `r` (checked) as the run hands them to the result window: the
     *  catalogue, the refrigerant, the brine and its name in the offer language. */
    IngressiAE ingressi(const RichiestaAE& r) const;

    /** The handlers of the form's controls. */
    void lstCataloghi_Click();
    void serie_Click();
    /** 0 calculate, 1 exit. */
    void Tasti_Click(int indice);

private:
    void calcolo();
    void copiaTemperatura(const QString& testo);

    Aeroevap& m_modulo;
    std::unique_ptr<Ui::AeroEvaporatori> m_ui;
    QString m_tipo;  // type code of the chosen catalogue
};

/** The family entry of the main window: opens the catalogue, shows the form modally over
 *  `parent`, closes the catalogue. A catalogue that cannot be opened is a message box. */
void apriSelezioneAE(platform::AppContext& ctx, QWidget* parent);

/** The offer list's routine for kind "AE": the form prepared with every stored input of offer
 *  `numero` (catalogue, series, temperatures, capacity, tolerance, refrigerant), shown modally
 *  over `lista` when `apriScheda`. */
void apriAE(platform::AppContext& ctx, qint32 numero, bool apriScheda, QWidget* lista);

}  // namespace aircooler
