#!/usr/bin/env python3
"""Outline drawings of the shell-and-tube evaporators (EvaporatoriFT2000 TDisegno): side view of
the shell with the refrigerant head, water nozzles and saddles, end view of the shell, with the
dimension letters of the catalogue (A overall length, B height, C shell diameter, D and E water
nozzles, F saddles, G head, H nozzle height, L shell, M refrigerant connections, N axis height,
S saddle length, U fixing holes). FT1: one refrigerant circuit, FT2: two.

Run it from the source tree: python3 data/tools/disegni_evaporatori_ft.py
"""
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "archivi", "EvaporatoriFT2000", "disegni")
NAVY, RED = "#17326b", "#a32a2a"


def quota_h(x1, x2, y, t):
    return (f'<line x1="{x1}" y1="{y}" x2="{x2}" y2="{y}" stroke="{RED}" stroke-width="1" marker-start="url(#f)" marker-end="url(#f)"/>'
            f'<text x="{(x1 + x2) / 2}" y="{y - 4}" fill="{RED}" font-size="13" font-weight="bold" text-anchor="middle">{t}</text>')


def quota_v(x, y1, y2, t):
    return (f'<line x1="{x}" y1="{y1}" x2="{x}" y2="{y2}" stroke="{RED}" stroke-width="1" marker-start="url(#f)" marker-end="url(#f)"/>'
            f'<text x="{x + 5}" y="{(y1 + y2) / 2 + 4}" fill="{RED}" font-size="13" font-weight="bold">{t}</text>')


def disegno(circuiti):
    s = [f'<svg xmlns="http://www.w3.org/2000/svg" width="760" height="300" viewBox="0 0 760 300">',
         f'<defs><marker id="f" markerWidth="8" markerHeight="8" refX="4" refY="4" orient="auto"><circle cx="4" cy="4" r="1.8" fill="{RED}"/></marker></defs>',
         '<rect width="760" height="300" fill="white"/>',
         f'<g fill="none" stroke="{NAVY}" stroke-width="2">']
    # side view: head 40-110, shell 110-540, axis y 150, shell radius 55
    s += ['<rect x="40" y="100" width="70" height="100" rx="6"/>', '<rect x="110" y="95" width="430" height="110"/>',
          '<line x1="110" y1="88" x2="110" y2="212"/>', '<line x1="540" y1="95" x2="540" y2="205"/>',
          '<rect x="170" y="60" width="26" height="35"/>', '<rect x="460" y="60" width="26" height="35"/>',
          '<rect x="160" y="205" width="50" height="45"/>', '<rect x="440" y="205" width="50" height="45"/>',
          '<line x1="20" y1="250" x2="560" y2="250" stroke-dasharray="6 4" stroke-width="1"/>']
    # refrigerant connections on the head: one pair per circuit
    for k in range(circuiti):
        y = 115 + k * 40
        s += [f'<line x1="40" y1="{y}" x2="14" y2="{y}"/>', f'<line x1="40" y1="{y + 22}" x2="22" y2="{y + 22}"/>']
    s.append('<line x1="24" y1="150" x2="556" y2="150" stroke-dasharray="12 4 2 4" stroke-width="0.8"/>')
    # end view: shell circle at (660, 150), saddle
    s += ['<circle cx="660" cy="150" r="55"/>', '<rect x="647" y="60" width="26" height="35"/>',
          '<path d="M615 250 L625 190 L695 190 L705 250 Z"/>', '<line x1="600" y1="250" x2="720" y2="250" stroke-dasharray="6 4" stroke-width="1"/>']
    s.append('</g>')
    s += [quota_h(40, 540, 30, "A"), quota_h(110, 540, 290, "L"), quota_h(183, 473, 50, "D"), quota_h(110, 183, 75, "E"),
          quota_h(185, 465, 262, "F"), quota_h(40, 110, 225, "G"), quota_h(440, 490, 238, "S"),
          quota_v(570, 60, 250, "B"), quota_v(560, 150, 250, "N"), quota_v(505, 60, 150, "H"),
          quota_v(735, 95, 205, "C"), quota_v(8, 115, 137 + (circuiti - 1) * 40, "M"), quota_h(615, 705, 290, "U")]
    s.append(f'<text x="660" y="20" fill="{NAVY}" font-size="12" text-anchor="middle">{circuiti} x d2 / d3, d1</text>')
    s.append('</svg>')
    return "\n".join(s) + "\n"


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for n in (1, 2):
        with open(os.path.join(OUT, f"FT{n}.svg"), "w") as f:
            f.write(disegno(n))
