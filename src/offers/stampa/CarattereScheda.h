#pragma once

#include <QString>
#include <QStringList>

namespace stampa {

// The font the data sheets are set in: the program's own copy of DejaVu Sans (regular and bold)
// with every glyph and metric of the system's and without its hinting programs, which only fit
// outlines to a screen's pixels. A PDF carries the glyphs it uses, and the writer loads each at
// the font's design size, where FreeType would otherwise run those programs for every glyph: the
// largest part of writing a sheet's fonts. Laid out alike, the sheets break pages as before.

/** The family of the sheets' own font. */
QString famigliaScheda();

/** The font the sheets fall back on and the word file names: the system's DejaVu Sans, which the
 *  word processor knows (the sheets' own font is the program's only). */
QString famigliaSistema();

/** The families a sheet's text asks for, its own font first. */
QStringList famiglieScheda();

/** Makes the sheets' font known to the run, once (any thread); false when it could not be, and the
 *  sheets are then set in the system's DejaVu Sans. */
bool registraCarattereScheda();

}  // namespace stampa
