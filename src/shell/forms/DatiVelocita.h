#pragma once
// The velocity window of a shell-and-tube evaporator candidate: refrigerant velocities at the
// tube inlet and outlet and in the head's inlet and outlet connections, and the mean water
// velocity across the baffles, in m/s. Shown modally by the evaporator result window; not
// translated.

#include <QDialog>

namespace platform {
struct AppContext;
}

namespace shell {

class DatiVelocita : public QDialog {
    Q_OBJECT

public:
    explicit DatiVelocita(platform::AppContext& ctx, QWidget* parent = nullptr);

    /** Writes the five velocities (m/s) into their boxes with the pattern "0.0". */
    void impostaVelocita(float vi, float vu, float via, float vua, float vw);
};

}  // namespace shell
