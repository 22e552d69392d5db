#!/usr/bin/env python3
"""Dimensioned outline drawings of the brazed plate heat exchangers, one SVG per model.

Reads the catalogue dimensions of every model from data/archivi/Piastre/ScambiatoriPiastre.csv
and writes data/archivi/Piastre/disegni/<model>.svg: front view (height A, width B, port centre
distances D and E, stud bolts M and N), side view (pack length C, connections F beyond the front
plate, stud bolts O on the rear plate, plate thicknesses S and T) and a table of the dimensions
in mm. Dimensions are drawn with the catalogue letters the result windows show beside their
values; the pack length C depends on the plate count n, so the table gives its rule (the base
length plus the plate pitch per plate, the same growth the result windows apply).

Only the standard library is used; the SVG keeps to what Qt's SVG renderer draws (no markers,
no CSS): arrows are filled triangles, texts plain <text> elements.

    python3 data/tools/disegni_piastre.py            # writes the drawings next to the catalogue
"""

import csv
import math
import os
import sys

QUI = os.path.dirname(os.path.abspath(__file__))
PIASTRE = os.path.normpath(os.path.join(QUI, "..", "archivi", "Piastre"))

W, H = 1400, 600            # canvas, px (the drawing area of the result windows is about 2.3:1)
FONT = "Arial"
INK = "#1b2a3a"             # outlines
DIM = "#1d4f91"             # dimension lines and letters
CENTRE = "#b03a2e"          # centre lines
FILL_PACK = "#e9eef4"
FILL_PLATE = "#c9d3de"
FILL_PIPE = "#d8c7a0"


def crescita_pacco(modello):
    """Plate pitch in mm per plate (as the result windows grow the pack length C)."""
    return 2.48 if modello in ("P7", "P15") else 2.9


def num(x):
    """A catalogue number as the table prints it: whole numbers without decimals, comma decimals."""
    v = float(x)
    if abs(v - round(v)) < 1e-9:
        return str(int(round(v)))
    return ("%g" % v).replace(".", ",")


class Svg:
    def __init__(self):
        self.parti = []

    def add(self, s):
        self.parti.append(s)

    def line(self, x1, y1, x2, y2, colore=INK, w=1.0, dash=None):
        d = ' stroke-dasharray="%s"' % dash if dash else ""
        self.add('<line x1="%.2f" y1="%.2f" x2="%.2f" y2="%.2f" stroke="%s" stroke-width="%.2f"%s/>'
                 % (x1, y1, x2, y2, colore, w, d))

    def rect(self, x, y, w, h, fill="none", colore=INK, sw=2.0, rx=0.0):
        self.add('<rect x="%.2f" y="%.2f" width="%.2f" height="%.2f" rx="%.2f" fill="%s" stroke="%s" stroke-width="%.2f"/>'
                 % (x, y, w, h, rx, fill, colore, sw))

    def circle(self, cx, cy, r, fill="none", colore=INK, sw=1.6, dash=None):
        d = ' stroke-dasharray="%s"' % dash if dash else ""
        self.add('<circle cx="%.2f" cy="%.2f" r="%.2f" fill="%s" stroke="%s" stroke-width="%.2f"%s/>'
                 % (cx, cy, r, fill, colore, sw, d))

    def poly(self, punti, fill):
        self.add('<polygon points="%s" fill="%s"/>' % (" ".join("%.2f,%.2f" % p for p in punti), fill))

    def text(self, x, y, s, size=16, colore=INK, anchor="middle", bold=False):
        b = ' font-weight="bold"' if bold else ""
        self.add('<text x="%.2f" y="%.2f" font-family="%s" font-size="%d" fill="%s" text-anchor="%s"%s>%s</text>'
                 % (x, y, FONT, size, colore, anchor, b, s))

    def freccia(self, x, y, dx, dy, lung=9.0, larg=3.2):
        """A filled arrowhead with its tip at (x, y), pointing along (dx, dy)."""
        n = math.hypot(dx, dy)
        ux, uy = dx / n, dy / n
        bx, by = x - ux * lung, y - uy * lung
        self.poly([(x, y), (bx - uy * larg, by + ux * larg), (bx + uy * larg, by - ux * larg)], DIM)

    def quota_o(self, x1, x2, y, lettera, da_y1, da_y2, testo_sopra=True, lato=0):
        """Horizontal dimension between x1 and x2 on line y, extension lines from da_y1 / da_y2."""
        for x, dy in ((x1, da_y1), (x2, da_y2)):
            verso = 1 if y > dy else -1
            self.line(x, dy + verso * 4, x, y + verso * 6, DIM, 0.9)
        if abs(x2 - x1) >= 24:
            self.line(x1, y, x2, y, DIM, 1.0)
            self.freccia(x1, y, x1 - x2, 0)
            self.freccia(x2, y, x2 - x1, 0)
        else:  # too short for inner arrows: arrows from outside
            self.line(x1 - 22, y, x2 + 22, y, DIM, 1.0)
            self.freccia(x1, y, x2 - x1 if x2 != x1 else 1, 0)
            self.freccia(x2, y, x1 - x2 if x2 != x1 else -1, 0)
        ty = y - 6 if testo_sopra else y + 20
        if lato > 0:  # beside the right end of a short dimension
            self.text(max(x1, x2) + 26, y + 6, lettera, 20, DIM, "start", True)
        elif lato < 0:
            self.text(min(x1, x2) - 26, y + 6, lettera, 20, DIM, "end", True)
        else:
            self.text((x1 + x2) / 2, ty, lettera, 20, DIM, bold=True)

    def quota_v(self, y1, y2, x, lettera, da_x1, da_x2, testo_sinistra=True):
        """Vertical dimension between y1 and y2 on line x, extension lines from da_x1 / da_x2."""
        for yy, dx in ((y1, da_x1), (y2, da_x2)):
            verso = 1 if x > dx else -1
            self.line(dx + verso * 4, yy, x + verso * 6, yy, DIM, 0.9)
        if abs(y2 - y1) >= 24:
            self.line(x, y1, x, y2, DIM, 1.0)
            self.freccia(x, y1, 0, y1 - y2)
            self.freccia(x, y2, 0, y2 - y1)
        else:
            self.line(x, y1 - 22, x, y2 + 22, DIM, 1.0)
            self.freccia(x, y1, 0, y2 - y1 if y2 != y1 else 1)
            self.freccia(x, y2, 0, y1 - y2 if y2 != y1 else -1)
        tx = x - 8 if testo_sinistra else x + 8
        self.text(tx, (y1 + y2) / 2 + 6, lettera, 20, DIM, "end" if testo_sinistra else "start", bold=True)

    def leader(self, x, y, tx, ty, lettera, anchor):
        """A leader from the letter at (tx, ty) to the arrow tip at (x, y)."""
        self.line(tx, ty, x, y, DIM, 0.9)
        self.freccia(x, y, x - tx, y - ty, 8.0, 2.8)
        self.text(tx + (-4 if anchor == "end" else 4), ty + 6, lettera, 20, DIM, anchor, True)

    def svg(self):
        return ('<?xml version="1.0" encoding="UTF-8"?>\n'
                '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
                'width="%d" height="%d" viewBox="0 0 %d %d">\n' % (W, H, W, H)
                + "\n".join(self.parti) + "\n</svg>\n")


def disegno(r):
    m = r["codModello"]
    A, B, C, D, E, F = (float(r[k]) for k in "ABCDEF")
    M, N, O, R, S, T = (float(r[k]) for k in "MNORST")
    sald = float(r["STDSald"])
    nmin, nmax = int(r["minPiastre"]), int(r["maxPiastre"])
    passo = crescita_pacco(m)
    # The side view shows a pack a quarter of the way through the model's range.
    n_vista = nmin + 2 * round((nmax - nmin) / 8.0)
    C_vista = C + n_vista * passo

    g = Svg()
    g.rect(1, 1, W - 2, H - 2, "white", "#9aa6b2", 1.2)

    # Scale: the same for both views, the height A filling the drawing height.
    s = min(430.0 / A, 230.0 / B, 400.0 / (F + C_vista + O))
    cy = 300.0                                # centre line of the plate, both views

    # --- front view -------------------------------------------------------------------------
    fx = 280.0                                # vertical centre line of the front view
    b, a = B * s, A * s
    x0, y0 = fx - b / 2, cy - a / 2
    g.rect(x0, y0, b, a, FILL_PACK, INK, 2.4, min(b, a) * 0.09)
    px, py = E * s / 2, D * s / 2
    rp = sald * s / 2
    # centre lines of the ports
    for yy in (cy - py, cy + py):
        g.line(x0 - 18, yy, x0 + b + 18, yy, CENTRE, 0.8, "14,4,3,4")
    for xx in (fx - px, fx + px):
        g.line(xx, y0 - 16, xx, y0 + a + 16, CENTRE, 0.8, "14,4,3,4")
    for xx in (fx - px, fx + px):
        for yy in (cy - py, cy + py):
            g.circle(xx, yy, rp, "white", INK, 2.0)
            g.circle(xx, yy, rp * 0.62, "none", INK, 1.0)
    # stud bolts on the vertical axis, M from the port centre line
    ys = (cy - py + M * s, cy + py - M * s)
    rs = max(R * s / 2, 2.5)
    for yy in ys:
        g.circle(fx, yy, rs, "#ffffff", INK, 1.4)
        g.line(fx - rs - 4, yy, fx + rs + 4, yy, CENTRE, 0.6)
    # dimensions
    g.quota_v(y0, y0 + a, x0 - 55, "A", x0 + b * 0.1, x0 + b * 0.1)
    g.quota_o(x0, x0 + b, y0 + a + 42, "B", y0 + a - a * 0.02, y0 + a - a * 0.02, False)
    g.quota_v(cy - py, cy + py, x0 + b + 40, "D", fx + px + rp, fx + px + rp, False)
    g.quota_o(fx - px, fx + px, y0 - 44, "E", cy - py - rp, cy - py - rp)
    g.quota_v(cy + py - M * s, cy + py, x0 - 22, "M", fx - rs, fx - px - rp, True)
    g.quota_o(fx, fx + px, y0 - 14, "N", ys[0] - rs, cy - py - rp)

    # --- side view --------------------------------------------------------------------------
    sx0 = 660.0 - (C_vista * s) / 2 + (F - O) * s / 2  # front face of the front plate
    c = C_vista * s
    g.rect(sx0, y0, c, a, FILL_PACK, INK, 2.4)
    g.rect(sx0, y0, S * s, a, FILL_PLATE, INK, 1.4)
    g.rect(sx0 + c - T * s, y0, T * s, a, FILL_PLATE, INK, 1.4)
    # the plates, as a light hatch
    k = max(4, min(40, n_vista))
    for i in range(1, k):
        xx = sx0 + S * s + (c - S * s - T * s) * i / k
        g.line(xx, y0 + 3, xx, y0 + a - 3, "#9fb0c2", 0.6)
    # connections beyond the front plate, at the port heights
    for yy in (cy - py, cy + py):
        g.rect(sx0 - F * s, yy - rp, F * s, 2 * rp, FILL_PIPE, INK, 1.6)
        g.line(sx0 - F * s - 14, yy, sx0 + c + O * s + 14, yy, CENTRE, 0.8, "14,4,3,4")
    # stud bolts on the rear plate
    for yy in ys:
        g.rect(sx0 + c, yy - rs, O * s, 2 * rs, "#ffffff", INK, 1.3)
        for j in range(1, 5):
            xx = sx0 + c + O * s * j / 5
            g.line(xx, yy - rs, xx - 2, yy + rs, INK, 0.5)
    g.line(sx0 + c / 2, y0 - 16, sx0 + c / 2, y0 + a + 16, CENTRE, 0.8, "14,4,3,4")
    # dimensions
    g.quota_o(sx0, sx0 + c, y0 + a + 42, "C", y0 + a, y0 + a, False)
    g.quota_o(sx0 - F * s, sx0, cy - py - rp - 26, "F", cy - py - rp, y0, lato=-1)
    g.quota_o(sx0 + c, sx0 + c + O * s, ys[0] - rs - 26, "O", ys[0] - rs, ys[0] - rs, lato=1)
    # the plate thicknesses and the stud thread by leaders
    g.leader(sx0 + S * s / 2, y0 + a * 0.72, sx0 - 46, y0 + a * 0.80, "S", "end")
    g.leader(sx0 + c - T * s / 2, y0 + a * 0.72, sx0 + c + 46, y0 + a * 0.80, "T", "start")
    g.leader(sx0 + c + O * s * 0.6, ys[1] + rs, sx0 + c + O * s + 30, ys[1] + 34, "R", "start")

    # --- table of dimensions and title block ---------------------------------------------------
    tx, ty, tw = 990.0, 24.0, 370.0
    righe = [("A", num(A)), ("B", num(B)), ("C", "%s + %s · n" % (num(C), num(passo))), ("D", num(D)),
             ("E", num(E)), ("F", num(F)), ("M", num(M)), ("N", num(N)), ("O", num(O)),
             ("R", "M%s" % num(R)), ("S", num(S)), ("T", num(T))]
    hr = 32.0
    g.rect(tx, ty, tw, hr, "#17326b", "#17326b", 1.0)
    g.text(tx + tw / 2, ty + 23, "mm", 19, "white", bold=True)
    for i, (lettera, valore) in enumerate(righe):
        y = ty + hr * (i + 1)
        g.rect(tx, y, tw, hr, "#f4f6f9" if i % 2 == 0 else "white", "#b8c2cd", 0.8)
        g.line(tx + 70, y, tx + 70, y + hr, "#b8c2cd", 0.8)
        g.text(tx + 35, y + 23, lettera, 19, DIM, bold=True)
        g.text(tx + 70 + (tw - 70) / 2, y + 23, valore, 19, INK)
    g.rect(tx, ty, tw, hr * (len(righe) + 1), "none", "#6d7b8a", 1.2)

    by = ty + hr * (len(righe) + 1) + 12
    g.rect(tx, by, tw, H - 14 - by, "white", "#6d7b8a", 1.2)
    g.text(tx + tw / 2, by + 48, m, 42, "#17326b", bold=True)
    g.line(tx + 20, by + 62, tx + tw - 20, by + 62, "#b8c2cd", 0.8)
    g.text(tx + tw / 2, by + 86, "n = %d … %d" % (nmin, nmax), 19, INK)
    return g.svg()


def main():
    with open(os.path.join(PIASTRE, "ScambiatoriPiastre.csv"), newline="", encoding="utf-8") as f:
        righe = list(csv.DictReader(f))
    cartella = os.path.join(PIASTRE, "disegni")
    os.makedirs(cartella, exist_ok=True)
    for r in righe:
        percorso = os.path.join(cartella, r["codModello"] + ".svg")
        with open(percorso, "w", encoding="utf-8", newline="\n") as f:
            f.write(disegno(r))
        print(percorso)
    return 0


if __name__ == "__main__":
    sys.exit(main())
