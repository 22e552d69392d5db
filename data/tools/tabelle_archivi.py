"""What the catalogue and drawing tools of the archives write alike: a csv table (header row,
"\\n" line ends) and the outline drawings of a folder with the table that names them."""

import csv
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
