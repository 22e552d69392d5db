#pragma once
// The drawing area of a result window: the model's dimensioned drawing as stored in the
// family's database (an SVG or a PNG file), drawn on white at the largest size the area allows with
// its proportions kept, and drawn again whenever the area is resized. An empty or unreadable
// drawing leaves the area white.

#include <QByteArray>
#include <QLabel>

namespace famiglia {

class DisegnoModello : public QLabel {
    Q_OBJECT

public:
    explicit DisegnoModello(QWidget* parent = nullptr);

    /** Shows the drawing `dati` (SVG or any picture format Qt reads); empty clears the area. */
    void setDisegno(const QByteArray& dati);
    /** True when a readable drawing is shown. */
    bool haDisegno() const { return m_valido; }

    /** The drawing of `dati` rendered into `size` pixels on white, proportions kept; a null image
     *  when `dati` is no readable picture. */
    static QImage rendi(const QByteArray& dati, QSize size);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void ridisegna();
    QByteArray m_dati;
    bool m_valido = false;
};

}  // namespace famiglia
