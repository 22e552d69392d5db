#!/usr/bin/env python3
"""Dimensioned outline drawings of the shell-and-tube series, one SVG per series.

Reads the catalogue of an archive (default CondensatoriFT2000/Condensatori*.csv) and draws, for
each series, its largest standard model in proportion: side view of the shell with the two water
boxes, the feet, the water nozzles on the head, the gas inlet on top and the liquid outlet below;
end view with the shell diameter. The dimension letters are those of the result windows' panel
(A overall length, B shell diameter, C feet centres, D height, E water nozzles from the head end,
F gas inlet and G liquid outlet from the far end, H feet width, K water box); their values per
model are in the panel and on the data sheet. Output: <archive>/disegni/<series>.svg, referenced
by <archive>/TDisegno.csv. Only the standard library; SVG kept to what Qt's renderer draws.

    python3 data/tools/disegni_fasciotubiero.py [archive folder name] [table]
"""

import csv
import os
import sys

from tabelle_archivi import scrivi_disegni

QUI = os.path.dirname(os.path.abspath(__file__))
W, H = 1400, 600
INK, DIM, CENTRE = "#1b2a3a", "#1d4f91", "#b03a2e"
SHELL, HEAD, PIPE = "#e9eef4", "#c9d3de", "#d8c7a0"


def freccia(x1, y1, x2, y2, lettera, verticale=False):
    out = [f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{DIM}" stroke-width="1.5"/>']
    if verticale:
        out.append(f'<polygon points="{x1},{y1} {x1-5},{y1+12} {x1+5},{y1+12}" fill="{DIM}"/>')
        out.append(f'<polygon points="{x2},{y2} {x2-5},{y2-12} {x2+5},{y2-12}" fill="{DIM}"/>')
        out.append(f'<text x="{x1-22}" y="{(y1+y2)/2+8}" font-family="Arial" font-size="24" fill="{DIM}" font-weight="bold">{lettera}</text>')
    else:
        out.append(f'<polygon points="{x1},{y1} {x1+12},{y1-5} {x1+12},{y1+5}" fill="{DIM}"/>')
        out.append(f'<polygon points="{x2},{y2} {x2-12},{y2-5} {x2-12},{y2+5}" fill="{DIM}"/>')
        out.append(f'<text x="{(x1+x2)/2-8}" y="{y1-8}" font-family="Arial" font-size="24" fill="{DIM}" font-weight="bold">{lettera}</text>')
    return out


def disegno(m):
    A, B, C, K = float(m["A"]), float(m["B"]), float(m["C"]), float(m["K"])
    s = min(900 / A, 300 / B)                    # one scale for the side view
    x0, yc = 80, 300
    a, b, k, c = A * s, B * s, K * s, C * s
    el = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">',
          f'<rect width="{W}" height="{H}" fill="white"/>']
    # shell and water boxes
    el.append(f'<rect x="{x0+k}" y="{yc-b/2}" width="{a-2*k}" height="{b}" fill="{SHELL}" stroke="{INK}" stroke-width="2"/>')
    for xh in (x0, x0 + a - k):
        el.append(f'<rect x="{xh}" y="{yc-b/2-6}" width="{k}" height="{b+12}" rx="6" fill="{HEAD}" stroke="{INK}" stroke-width="2"/>')
    el.append(f'<line x1="{x0-20}" y1="{yc}" x2="{x0+a+20}" y2="{yc}" stroke="{CENTRE}" stroke-width="1" stroke-dasharray="14,5,3,5"/>')
    # water nozzles on the first head, gas on top, liquid below, safety valve
    for dy in (-1, 1):
        el.append(f'<rect x="{x0+k/2-10}" y="{yc+dy*(b/2+6)-(30 if dy<0 else 0)}" width="20" height="30" fill="{PIPE}" stroke="{INK}" stroke-width="1.5"/>')
    xg, xl = x0 + a - k - 0.12 * (a - 2 * k), x0 + a - k - 0.1 * (a - 2 * k)
    el.append(f'<rect x="{xg-12}" y="{yc-b/2-40}" width="24" height="40" fill="{PIPE}" stroke="{INK}" stroke-width="1.5"/>')
    el.append(f'<rect x="{xl-9}" y="{yc+b/2}" width="18" height="34" fill="{PIPE}" stroke="{INK}" stroke-width="1.5"/>')
    el.append(f'<rect x="{x0+a/2-7}" y="{yc-b/2-26}" width="14" height="26" fill="{PIPE}" stroke="{INK}" stroke-width="1.5"/>')
    # feet
    yf = yc + b / 2 + 60
    for xf in (x0 + a / 2 - c / 2, x0 + a / 2 + c / 2):
        el.append(f'<polygon points="{xf-30},{yf} {xf+30},{yf} {xf+16},{yc+b/2-4} {xf-16},{yc+b/2-4}" fill="{HEAD}" stroke="{INK}" stroke-width="1.5"/>')
    # dimensions
    el += freccia(x0, yf + 50, x0 + a, yf + 50, "A")
    el += freccia(x0 + a / 2 - c / 2, yf + 20, x0 + a / 2 + c / 2, yf + 20, "C")
    el += freccia(x0, yc - b / 2 - 80, x0 + k, yc - b / 2 - 80, "K")
    el += freccia(x0 + a + 40, yc - b / 2 - 40, x0 + a + 40, yf, "D", True)
    el += freccia(xg, yc - b / 2 - 60, x0 + a - k, yc - b / 2 - 60, "F")
    el += freccia(xl, yc + b / 2 + 45, x0 + a - k, yc + b / 2 + 45, "G")
    el.append(f'<text x="{x0+k/2+14}" y="{yc-b/2-30}" font-family="Arial" font-size="22" fill="{DIM}" font-weight="bold">E</text>')
    # end view
    xe, r = 1200, b / 2
    el.append(f'<circle cx="{xe}" cy="{yc}" r="{r+6}" fill="{HEAD}" stroke="{INK}" stroke-width="2"/>')
    el.append(f'<circle cx="{xe}" cy="{yc}" r="{r}" fill="{SHELL}" stroke="{INK}" stroke-width="1.5"/>')
    el.append(f'<polygon points="{xe-r*0.8},{yf} {xe+r*0.8},{yf} {xe+r*0.5},{yc+r*0.8} {xe-r*0.5},{yc+r*0.8}" fill="{HEAD}" stroke="{INK}" stroke-width="1.5"/>')
    el += freccia(xe - r, yc - r - 30, xe + r, yc - r - 30, "B")
    el += freccia(xe - r * 0.8, yf + 20, xe + r * 0.8, yf + 20, "H")
    el.append(f'<text x="{x0}" y="40" font-family="Arial" font-size="26" fill="{INK}" font-weight="bold">{m["Serie"]}</text>')
    el.append('</svg>')
    return "\n".join(el) + "\n"


def main():
    archivio = sys.argv[1] if len(sys.argv) > 1 else "CondensatoriFT2000"
    tabella = sys.argv[2] if len(sys.argv) > 2 else "Condensatori"
    cartella = os.path.normpath(os.path.join(QUI, "..", "archivi", archivio))
    righe = []
    for nome in sorted(os.listdir(cartella)):  # the table and its part files (<table>.<part>.csv)
        if nome == tabella + ".csv" or (nome.startswith(tabella + ".") and nome.endswith(".csv")):
            with open(os.path.join(cartella, nome), newline="") as f:
                righe += [r for r in csv.DictReader(f) if r.get("CodAllung", "0") == "0" and r.get("A")]
    # Series whose drawings a part file of TDisegno lists are drawn by their own tool.
    propri = set()
    for nome in os.listdir(cartella):
        if nome.startswith("TDisegno.") and nome.endswith(".csv") and nome != "TDisegno.csv":
            with open(os.path.join(cartella, nome), newline="") as f:
                propri |= {r["Codice"] for r in csv.DictReader(f)}
    serie = {}
    for r in righe:
        if r["Serie"] not in propri:
            serie[r["Serie"]] = r  # the last (largest) standard model of each series
    scrivi_disegni(cartella, serie, disegno, "TDisegno.csv")


if __name__ == "__main__":
    main()
