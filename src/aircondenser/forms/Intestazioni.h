#pragma once
// The header labels above a grid of the family's windows ("Label2_i", "Titolo_i", "Label5_i",
// translated with the window) become the grid's own column headers, each column at least as wide
// as its text, so the headers stay over their columns in every language.

#include <QString>

class QWidget;
namespace shell {
class Griglia;
}

namespace condassiali {

void intestazioni(shell::Griglia& g, QWidget& finestra, const QString& etichette, int colonne);

}  // namespace condassiali
