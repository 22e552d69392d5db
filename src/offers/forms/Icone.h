#pragma once
// The pictures of the offer windows, drawn from the SVG files of the resource ":/offerte/icone".

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace offers {

/** The picture `nome` (file name without ".svg") at `lato` × `lato` pixels. */
QPixmap immagineOfferte(const QString& nome, int lato);
/** The same as an icon for a picture button, drawn at the button's size (see shell::iconaSvg: a
 *  window opened again paints from the drawings of its first opening). */
QIcon iconaOfferte(const QString& nome);

}  // namespace offers
