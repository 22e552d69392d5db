"""What the catalogue and drawing tools of the archives write alike: a csv table (header row,
"\\n" line ends) and the outline drawings of a folder with the table that names them."""

import csv
import math
import os


def scrivi_tabella(percorso, intestazione, righe):
    with open(percorso, "w", newline="") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(intestazione)
        for r in righe:
            w.writerow(r)


def scrivi_disegni(cartella, modelli, disegno, tabella):
    """One SVG per series, disegni/<series>.svg, drawn by `disegno` from the series' model in
    `modelli` (series -> catalogue row), and the table `tabella` (Codice, Disegno) naming them."""
    os.makedirs(os.path.join(cartella, "disegni"), exist_ok=True)
    for s, m in modelli.items():
        with open(os.path.join(cartella, "disegni", s + ".svg"), "w") as f:
            f.write(disegno(m))
    scrivi_tabella(os.path.join(cartella, tabella), ["Codice", "Disegno"],
                   ([s, f"@disegni/{s}.svg"] for s in modelli))


# Distance table (`Distanza`) of the fan units, axial condensers and dry coolers alike: the term c(d)
# in dB added to the sound power level before the measuring box's 10·lg S(d) is taken off (law and
# sources in data/README.md, "Sound pressure at a distance").
DISTANZE = [1, 2, 3, 4, 5, 6, 8, 10, 12, 15, 20, 25, 30, 40, 50, 75, 100]


def termine_distanza(d):
    """Free-field term c0(d): from the enveloping measuring surface near the unit (c -> 0) to the
    hemisphere over the floor far from it (box -> 12 d^2, c -> 10 lg(12/2pi)), less air absorption."""
    return 10 * math.log10(12 / (2 * math.pi)) * d * d / (d * d + 4.0) - 0.003 * d


def scrivi_distanza(percorso):
    """Key 0 free field, key 1 with reverberation (+3 dB, one reflecting wall)."""
    scrivi_tabella(percorso, ["Riverbero"] + DISTANZE,
                   [[0] + ["%.2f" % termine_distanza(d) for d in DISTANZE],
                    [1] + ["%.2f" % (termine_distanza(d) + 3) for d in DISTANZE]])


# Accessory texts that fan units of every family share (Italian, English, French, Spanish, German,
# Portuguese).
TESTI_ALETTE_EPOSSIDICHE = (
    "Alette preverniciate epossidiche per ambienti aggressivi",
    "Epoxy pre-coated fins for aggressive atmospheres",
    "Ailettes prélaquées époxy pour atmosphères agressives",
    "Aletas prelacadas epoxi para ambientes agresivos",
    "Epoxid-vorbeschichtete Lamellen für aggressive Umgebungen",
    "Alhetas pré-lacadas epóxi para ambientes agressivos")
TESTI_ANTIVIBRANTI = (
    "Supporti antivibranti in gomma",
    "Rubber anti-vibration mounts",
    "Supports antivibratoires en caoutchouc",
    "Soportes antivibratorios de goma",
    "Gummi-Schwingungsdämpfer",
    "Apoios antivibráticos em borracha")
