#pragma once
// The texts of a window shown whole in every language: a caption translated into a longer language
// ("ABMESSUNGEN [mm]", "Listenpreis") must not be cut at its label's edges, and a unit must not be
// broken over two lines ("[m³/" "h]").
//
// A window whose labels are laid out (placed in twips or by a layout) calls adattaTesti on them once
// their texts are set (after the translation, after a fill of values); tests look for what is still
// cut with testiTagliati.

#include <QString>
#include <QStringList>

class QLabel;
class QWidget;

namespace shell {

/** The shown labels, check boxes, option buttons and push or tool buttons with a caption of
 *  `finestra` (itself included) whose text needs more room than the control has, one line each:
 *  "name: «text» needs W×H, has w×h" (pixels). A label's room is less the indent its text keeps
 *  from the edge it is aligned to (half an "x" when it has a frame, a border of its style sheet
 *  included, and no indent of its own). A label with word wrap needs the height of its
 *  lines at its width, and room for its longest word; a picture or a text with markup is not
 *  looked at. A drop-down list is cut when any of its items is wider than the box shows one, a
 *  list box when an item is wider than the box, a grid when a cell's text is elided in its column
 *  (the first such item is named) or when its columns reach past its edge, a grid header when a
 *  section is narrower than its title, a tab bar when a tab is narrower than its title, a box when
 *  its text scrolls in it (the box of an editable drop-down list is looked at with its list). A
 *  window narrower or lower than its layout needs, or reaching past its screen's side edges, is
 *  named too. */
QStringList testiTagliati(const QWidget* finestra);

/** Fits the texts of the labels of `contenitore` (itself included) into the room they have: a
 *  text too large, or with a word (a unit such as "[m³/h]") wider than a wrapping label, is set
 *  in a smaller font, in half points down to 6 pt, so that no word is cut or broken. Each label
 *  starts again from the font of its design, so a shorter text later gets its full size back. */
void adattaTesti(QWidget* contenitore);

}  // namespace shell
