#pragma once
// The circuit dialog of the multi-circuit input: one circuit (compressor type, refrigerant, heat
// to reject or evaporator capacity with evaporating temperature, condensing and discharge-gas
// temperatures), added on the blank row of the circuit grid or edited on a circuit row.

#include "aircondenser/CondAssiali.h"

#include <QDialog>

#include <memory>

namespace Ui {
class MultiCircuito;
}

namespace aircondenser {

class inCND;

class MultiCircuito : public QDialog {
    Q_OBJECT

public:
    /** For grid row `riga` of the input form (filled from it when it holds a circuit). */
    MultiCircuito(platform::AppContext& ctx, inCND& form, int riga, QWidget* parent = nullptr);
    ~MultiCircuito() override;

    /** OK: a valid circuit is written into the grid and the buffer and the dialog closes (true);
     *  otherwise the message says what is missing and the dialog stays (false). */
    bool conferma();
    /** The circuit as typed. */
    RigaCircuito circuito() const;

protected:
    /** Enter in one of the five boxes: a beep, and nothing else. */
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void qcDaQe();
    void regolaTs(bool avvisa);

    platform::AppContext& m_ctx;
    inCND& m_form;
    int m_riga;
    std::unique_ptr<Ui::MultiCircuito> ui;
};

}  // namespace aircondenser
