#pragma once
// The axial-condenser result window: the accepted models sorted by list price, the picked model's
// unit data (effective capacity and condensing temperature, sound pressure at the distance, fans,
// weight, dimensions, drawing H or V) and, for several circuits, each circuit's share, effective
// condensing temperature and connections; copy, accessories and print (the offer with its
// position and circuits, and the data sheet "7_CA.rpt").

#include "aircondenser/CondAssiali.h"

#include <QDialog>

#include <memory>

namespace Ui {
class DatiCA;
}
namespace shell {
class Griglia;
}

namespace condassiali {

class inCND;

class DatiCA : public QDialog {
    Q_OBJECT

public:
    DatiCA(platform::AppContext& ctx, CondAssiali& motore, inCND& form, QWidget* parent = nullptr);
    ~DatiCA() override;

    /** After a run: echo of the inputs, the result grid from the selection list, row 0 shown. */
    void mostraRisultati(const IngressoCA& in, const EsitoSelezione& esito);
    /** Shows the model of the current grid row (unit panel, dimensions, drawing, circuits). */
    void mostraDatiModello();
    /** The print button: the offer, its position and circuits, the data sheet. */
    bool StampaDatiCA();
    /** The copy button: the grid on the clipboard. */
    void copia();

    shell::Griglia& grRis();
    shell::Griglia& grid2();
    QString testo(const QString& controllo) const;

private:
    bool completaPosizione(dao::Database& db, dao::Recordset& posizione, qint32 codice);

    platform::AppContext& m_ctx;
    CondAssiali& m_motore;
    inCND& m_form;
    std::unique_ptr<Ui::DatiCA> ui;
    IngressoCA m_ingresso;
    EsitoSelezione m_esito;
    int m_tipoModello = 0;
    QByteArray m_disegno;
};

/** Offer kind (Offerte.Selezione) of a model type 0..4: "CA", "CAE", "CAD", "CAT", "CAM". */
QString selezioneTipo(int tipo);

}  // namespace condassiali
