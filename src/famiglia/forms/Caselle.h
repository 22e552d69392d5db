#pragma once
// Box behaviours the input forms of every family share, attached to the controls of a form:
// select-all on focus, paired inputs cleared by typing, the chosen entries of a model list, a
// panel standing over the box it replaces, the blend boxes kept in step and the refrigerant
// choice. The numbers behind the blend boxes are computed by famiglia/Miscela.h.

#include "famiglia/Miscela.h"

#include "platform/AppContext.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QWidget;

namespace famiglia {

/** The box selects its whole text when it receives the focus (also by a mouse click). */
void selezionaTestoAlFuoco(QLineEdit* casella);

/** Paired inputs: a character typed into `casella` (Backspace included) empties every box of
 *  `svuota`; the character itself stays. With `puntoInVirgola` a typed "." is entered as ","
 *  (the water/water and economizer boxes). Text set by code clears nothing. */
void svuotaDigitando(QLineEdit* casella, const QList<QLineEdit*>& svuota, bool puntoInVirgola = false);

/** The entries chosen in a model list, in list order. */
QStringList modelliScelti(const QListWidget* lista);

/** A panel stands over the box it replaces: shown, the box is hidden, and the other way
 *  round. The panel keeps its room when hidden, so the window keeps its size. */
void pannelloSopra(QWidget* pannello, QWidget* casella, bool miscela);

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

}  // namespace famiglia
