#pragma once
// Widget behaviours the plate input forms share, attached to the controls of a form by name:
// select-all on focus, paired inputs cleared by typing, the blend boxes kept in step, the
// refrigerant choice, the standard-only box, the fouling-factor list and the chosen models.
// The numbers behind them are computed by the plain classes of MacchinaPiastre.h.

#include "MacchinaPiastre.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QWidget;

namespace piastre {

/** The box selects its whole text when it receives the focus (also by a mouse click). */
void selezionaTestoAlFuoco(QLineEdit* casella);

/** Paired inputs: a character typed into `casella` (Backspace included) empties every box of
 *  `svuota`; the character itself stays. With `puntoInVirgola` a typed "." is entered as ","
 *  (the water/water and economizer boxes). Text set by code clears nothing. */
void svuotaDigitando(QLineEdit* casella, const QList<QLineEdit*>& svuota, bool puntoInVirgola = false);

/** Fills a fouling-factor list with the five factors ("0.000000") and chooses the first. */
void riempiFattoriSporcamento(QComboBox* lista);

/** The entries chosen in a model list, in list order. */
QStringList modelliScelti(const QListWidget* lista);

/** The standard-only box of the evaporator and condenser forms: ticked, the plate count is
 *  emptied and disabled; cleared, coded check "8" is shown, then the plate count proposes 50
 *  in an enabled box when no capacity is typed, and stays empty and disabled otherwise. */
void cambioSoloStandard(platform::AppContext& ctx, bool spuntato, QLineEdit* txtNPiastre, const QLineEdit* txtCap);

/** The temperature boxes of a form that a blend ties together; the boxes a form does not have
 *  are null (the desuperheater has no evaporating boxes, the economizer no subcooling box). */
struct CaselleTemperatura {
    QLineEdit* Te = nullptr;
    QLineEdit* TeMedia = nullptr;
    QLineEdit* TeDew = nullptr;
    QLineEdit* Tc = nullptr;
    QLineEdit* TcMedia = nullptr;
    QLineEdit* TcBubble = nullptr;
    QLineEdit* DTSub = nullptr;
};

/** The blend boxes of a form. Each of the mean, dew and bubble boxes remembers its text and
 *  selects it when it receives the focus; leaving it with another text writes the boxes that
 *  follow from it (CaselleMiscela), while the synchronisation is on; those writes start no
 *  further synchronisation. */
class MiscelaForm : public QObject {
public:
    MiscelaForm(QObject* parent, const CaselleTemperatura& caselle, properties::clsFreon& freon,
                bool ricalcolaEvaporazione, bool scriviTc = true);

    /** The synchronisation flag (on from the end of the form's load). */
    void setAttiva(bool attiva) { m_attiva = attiva; }
    bool attiva() const { return m_attiva; }
    /** Subcooling used without a subcooling box: at a blend choice and when synchronising. */
    void setSottoraffreddamento(const QString& allaScelta, const QString& sincronizzando);

    /** A blend was chosen: writes its starting values, with the synchronisation off. */
    void valoriIniziali();
    /** The box `lasciata` was left changed (what the focus handler does; tests call it). */
    void sincronizza(CasellaMiscela lasciata);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    TestiMiscela leggi(const QString& dtSubFisso) const;
    void scrivi(const TestiMiscela& t);

    CaselleTemperatura m_caselle;
    CaselleMiscela m_calcolo;
    bool m_attiva = false;
    QString m_ricordato;
    QString m_dtSubScelta, m_dtSubSincronizza;
};

/** The refrigerant choice: hourglass and waiting label while the refrigerant's tables load into
 *  the shared object; for a blend the blend panel is shown and its boxes set, otherwise hidden.
 *  Returns the chosen refrigerant. A database failure is a message box, not an exception. */
QString sceltaRefrigerante(platform::AppContext& ctx, const QComboBox* cmbGas, QLabel* lbMessaggio,
                           QWidget* pannelloMiscela, MiscelaForm& miscela);

}  // namespace piastre
