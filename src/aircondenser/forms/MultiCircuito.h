#pragma once
// The circuit dialog of the multi-circuit input: one circuit (compressor type, refrigerant, heat
// to reject or evaporator capacity with evaporating temperature, condensing and discharge-gas
// temperatures), a new one or one to edit. It reads the family's lists and the heat from an
// evaporator capacity of the engine it is given, and hands the circuit confirmed to its receiver
// (the input form, which writes it into its circuit grid and buffer).

#include "aircondenser/CondAssiali.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>

namespace Ui {
class MultiCircuito;
}

namespace aircondenser {

class MultiCircuito : public QDialog {
    Q_OBJECT

public:
    /** What takes the circuit confirmed and its compressor type's key. */
    using Ricevente = std::function<void(const RigaCircuito& circuito, int tipoCompressore)>;

    /** Circuit number `numero` (1 first), filled from `circuito` when it edits one. */
    MultiCircuito(platform::AppContext& ctx, CondAssiali& motore, int numero, const std::optional<RigaCircuito>& circuito,
                  Ricevente ricevente, QWidget* parent = nullptr);
    ~MultiCircuito() override;

    /** OK: a valid circuit goes to the receiver and the dialog closes (true); otherwise the
     *  message says what is missing and the dialog stays (false). */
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
    CondAssiali& m_motore;
    Ricevente m_ricevente;
    std::unique_ptr<Ui::MultiCircuito> ui;
};

}  // namespace aircondenser
