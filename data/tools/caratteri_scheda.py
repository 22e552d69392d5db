#!/usr/bin/env python3
"""The data sheets' own font: DejaVu Sans and DejaVu Sans Bold without their hinting programs.

A PDF carries the glyphs of its fonts. To write them, the PDF writer loads every glyph it embeds
at the font's own design size, and FreeType runs the font's hinting programs ('prep' and each
glyph's instructions) for every one of them: about a fifth of a data sheet's processor time.
Hinting only fits outlines to a screen's pixels; the glyphs the PDF gets are the same without it.
So the sheets are set in a copy of the system's DejaVu Sans (Debian package fonts-dejavu-core)
with every glyph, metric, kerning pair and ligature kept and only the hinting dropped, under a
family name of its own ("DejaVu Sans Scheda", as the fonts' licence asks of a changed font), so
that the windows keep the system's hinted font on screen.

Needs fontTools (Debian package python3-fonttools), only to make the files again:

    /usr/bin/python3 data/tools/caratteri_scheda.py   # writes src/offers/stampa/caratteri/*.ttf
"""

import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

SISTEMA = "/usr/share/fonts/truetype/dejavu"
QUI = os.path.dirname(os.path.abspath(__file__))
USCITA = os.path.join(QUI, "..", "..", "src", "offers", "stampa", "caratteri")
FAMIGLIA = "DejaVu Sans Scheda"
FACCE = [("DejaVuSans.ttf", "DejaVuSansScheda.ttf"), ("DejaVuSans-Bold.ttf", "DejaVuSansScheda-Bold.ttf")]

# Names that carry the family: family, full name, unique id, PostScript name, typographic family.
NOMI_FAMIGLIA = (1, 3, 4, 6, 16)


def senza_hinting(sorgente, destinazione):
    opzioni = subset.Options()
    opzioni.hinting = False          # no 'fpgm', 'prep', 'cvt ', no glyph instructions
    opzioni.layout_features = ["*"]  # every kerning pair and ligature
    opzioni.legacy_kern = True
    opzioni.name_IDs = ["*"]
    opzioni.name_languages = ["*"]
    opzioni.notdef_outline = True
    opzioni.glyph_names = False
    opzioni.drop_tables += ["FFTM"]  # the font editor's timestamps
    font = TTFont(sorgente)
    taglio = subset.Subsetter(opzioni)
    taglio.populate(unicodes=font.getBestCmap().keys())  # every character of the font
    taglio.subset(font)
    for nome in font["name"].names:
        if nome.nameID in NOMI_FAMIGLIA:
            testo = nome.toUnicode()
            nome.string = testo.replace("DejaVu Sans", FAMIGLIA).replace("DejaVuSans", FAMIGLIA.replace(" ", ""))
    font.save(destinazione)


def main():
    os.makedirs(USCITA, exist_ok=True)
    for sorgente, destinazione in FACCE:
        senza_hinting(os.path.join(SISTEMA, sorgente), os.path.join(USCITA, destinazione))
        print(os.path.normpath(os.path.join(USCITA, destinazione)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
