#!/usr/bin/env python3
"""Catalogue of the shell-and-tube water/water exchangers (CondensatoriFT2000, series RK and RL).

Writes data/archivi/CondensatoriFT2000/Condensatori.acquaacqua.csv, the price rows
data/archivi/Listino/Listino.acquaacquaFT.csv and the series drawings disegni/RK.svg, RL.svg.

Bundles of plain copper tubes 19.05 x 1.0 mm (17 mm bore: 817 l/h per tube at 1 m/s), triangular
pitch 25 mm, carbon-steel shell with segmental baffles; one liquid in the tubes, the other across
the baffles. The rated capacities (Pt2p, Pt4p) and nominal tube flows (PH2O2p, PH2O4p) are those
of the program's own temperature variant at the form's opening duty, clean surfaces, with the
shell film at the 1.5 m/s the baffles are spaced for:

  first pass option:  tubes 40 -> 34 degC, shell 15 -> 20 degC (water both sides)
  second pass option: tubes 40 -> 30 degC, shell 15 -> 20 degC

so the catalogue and the selection agree where the shell reaches 1.5 m/s at that point (the
program takes a slower shell's film at its own velocity and rates RK 20-60 below these). RK (small) offers 2 or 4 passes (Tipo 1), RL (large)
1 or 2 passes (Tipo 0). The shell geometry (C shell outside diameter, SpMantello wall, NTubi1
tubes across the centre row, DiametroTubi, Nc and Ncw tube rows crossed in cross-flow and in a
baffle window) is what the rating reads for the baffle count, the shell velocity and the shell
pressure drop. The baffles are chosen per duty as the rating chooses them: the first odd count
whose spacing gives more than 1.5 m/s across the bundle, the spacing no closer than a fifth of
the shell's inside diameter (50 mm at least); the shell coefficient is taken at 1.5 m/s. Checked
here at both nominal points: tube velocity inside the Default window, shell pressure drop below
dpmmax, buildable spacing.

    python3 data/tools/catalogo_acquaacqua_ft.py
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import catalogo_condensatori_ft as cf  # noqa: E402  (water properties of the fluid archive)
from tabelle_archivi import scrivi_disegni, scrivi_tabella  # noqa: E402

ARCHIVI = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "archivi"))
DE, BORE, PITCH = 19.05, 17.0, 25.0
SUP_PER_METRO = math.pi * DE / 1000        # m2 of outside surface per metre of tube
KCORR = 0.55                                # plain tubes, baffled shell: U about 1100-1500 W/m2K
VTMIN, VTMAX, DPMMAX, FATTRITO = 0.8, 2.8, 60.0, 0.3   # the archive's Default row


def alfa(v, T, lam):
    return v ** 0.8 * (41.6 * T + 2850) * lam / 0.6


def vel_mantello(Mm_lh, C, D, Sp, n1, passo):
    Sm = (C - 2 * Sp - n1 * D) * passo
    return Mm_lh / 3600000 / (Sm / 1e6)


def setti(A, K, Mm_lh, n1, C, Sp, D):
    """Baffle count of a duty, as the rating counts it: the first odd count from 3 whose spacing
    (A - K - 200 shared) gives more than 1.5 m/s across the bundle, the spacing kept buildable: at
    least a fifth of the shell's inside diameter and 50 mm (the largest buildable count when no
    count reaches 1.5 m/s)."""
    L = A - K - 200
    Di = C - 2 * Sp
    minimo = max(0.2 * Di, 50.0)
    n = 3
    while True:
        passo = L / n
        v = vel_mantello(Mm_lh, C, D, Sp, n1, passo)
        if v > 1.5 or n + 2 > 100 or L / (n + 2) < minimo:
            return n, passo, v
        n += 2


def dp_mantello(Mm_m3h, Tmm, C, D, Sp, n1, passo, ns, Nc, Ncw):
    Sm = (C - 2 * Sp - n1 * D) * passo / 1e6
    lam, cp, rho, mu = cf.prop(Tmm)
    m = rho / 1000 * (Mm_m3h * 1000 / 3600)
    f = FATTRITO * math.sqrt(mu / 0.001297945)
    dpc = (m * m * 0.002 * f * Nc / (Sm * Sm * rho)) / 9.81
    dpw = (m * m * 0.0005 * (2 + 0.6 * Ncw) / (Sm * 0.01 * rho)) / 9.81
    return (ns - 1) * dpc + ns * dpw + (Ncw / Nc + 1) * 2 * dpc


def dp_tubi(L, n, v, rho, mu):
    b, dm = 0.42, BORE / 1000
    Re = v * rho * dm / mu
    if Re < 9000:
        s = (math.log(0.008) - math.log(0.011)) / (math.log(9000) - math.log(3000))
    else:
        s = (math.log(0.0025) - math.log(0.008)) / (math.log(1e7) - math.log(9000))
    f = math.exp(s * math.log(Re) + math.log(0.008) - s * math.log(9000))
    return v * v * 2 * f * rho * ((n - 1) * b + n * L) / (dm * 9.81) / 100 * 2.5 / 1.85


def rating(m, p, Tt1, Tt2, Tm1, Tm2):
    """Temperature variant of the water/water rating (water on both sides, no fouling), the
    baffles counted for the duty's shell flow."""
    Tmt, Tmm = (Tt1 + Tt2) / 2, (Tm1 + Tm2) / 2
    lt, cpt, rt, mut = cf.prop(Tmt)
    lm, cpm, rm, mum = cf.prop(Tmm)
    a_m = alfa(1.5, Tmm, lm)
    dTa, dTb = abs(Tt1 - Tm2), abs(Tt2 - Tm1)
    lmtd = (dTa - dTb) / math.log(dTa / dTb)
    Q = 50.0
    for _ in range(61):
        Mt = Q / (abs(Tt1 - Tt2) * cpt * rt) * 3.6e9
        Mm = Q / (abs(Tm1 - Tm2) * cpm * rm) * 3.6e9
        vt = Mt / (m["N"] * 817.0 / p)
        U = KCORR / (1 / alfa(vt, Tmt, lt) + 1 / a_m)
        Qc = U * m["S"] * lmtd / 1000
        if abs(Qc - Q) < 0.51:
            break
        Q = (Qc + Q) / 2
    ns, passo, vm = setti(m["A"], m["K"], Mm, m["NTubi1"], m["C"], m["Sp"], DE)
    dpm = dp_mantello(Mm / 1000, Tmm, m["C"], DE, m["Sp"], m["NTubi1"], passo, ns, m["Nc"], m["Ncw"])
    dpt = dp_tubi(m["L"], p, vt, rt, mut)
    return dict(Q=Q, Mt=Mt / 1000, Mm=Mm / 1000, vt=vt, vm=vm, ns=ns, passo=passo, dpm=dpm, dpt=dpt,
                U=U / KCORR * KCORR)


# (series, model, tubes, tube length m, Tipo)
SERIE = [("RK", "20", 6, 2.0, 1), ("RK", "30", 8, 2.3, 1), ("RK", "45", 12, 2.4, 1), ("RK", "60", 15, 2.5, 1),
         ("RK", "80", 19, 2.6, 1), ("RK", "110", 25, 2.7, 1), ("RK", "150", 33, 2.8, 1),
         ("RL", "200", 34, 3.6, 0), ("RL", "280", 46, 3.8, 0), ("RL", "380", 59, 4.0, 0),
         ("RL", "520", 77, 4.2, 0), ("RL", "700", 96, 4.5, 0), ("RL", "950", 123, 4.8, 0),
         ("RL", "1300", 161, 5.0, 0)]


def geometria(serie, nome, N, L):
    Db = math.sqrt(N / 0.785) * PITCH + DE          # bundle diameter, mm
    Di = Db + 16                                    # shell inside diameter
    Sp = 5.0 if Di < 250 else (6.0 if Di < 450 else 8.0)
    C = round(Di + 2 * Sp, 1)                       # shell outside diameter
    K = int(round(120 + 0.35 * Di, -1))             # water box length
    A = int(round(L * 1000 + 2 * K + 40, -1))       # overall length
    n1 = int(round(Db / PITCH))                     # tubes across the centre row
    Nc = max(2, int(round(0.55 * n1)))              # rows crossed between two windows
    Ncw = max(1, int(round(0.2 * n1)))              # rows in one window
    return dict(Serie=serie, Modello=nome, N=N, L=L, S=round(N * L * SUP_PER_METRO, 2), C=C, Sp=Sp, K=K, A=A,
                NTubi1=n1, Nc=Nc, Ncw=Ncw, Di=Di)


def attacco(Q_m3h, v=2.0):
    """Tube-side connection: the smallest standard size for at most v m/s."""
    d = 2000 * math.sqrt(Q_m3h / (math.pi * 3600 * v))
    return cf.bsp(d)


def modelli():
    righe, prezzi, controlli = [], [], []
    o = 700
    for serie, nome, N, L, tipo in SERIE:
        o += 10
        g = geometria(serie, nome, N, L)
        passi = (1, 2) if tipo == 0 else (2, 4)
        r1 = rating(g, passi[0], 40, 34, 15, 20)
        r2 = rating(g, passi[1], 40, 30, 15, 20)
        for r, p in ((r1, passi[0]), (r2, passi[1])):
            ok = VTMIN < r["vt"] < VTMAX and r["dpm"] < DPMMAX and max(0.2 * g["Di"], 50) - 0.5 <= r["passo"]
            controlli.append(ok)
            print(f"{serie} {nome:>4} {p}P S={g['S']:6.2f} Q={r['Q']:6.1f} Mt={r['Mt']:6.2f} Mm={r['Mm']:6.2f} "
                  f"vt={r['vt']:.2f} dpt={r['dpt']:5.1f} baffles={r['ns']:2d} spacing={r['passo']:5.0f}/"
                  f"{g['Di']:.0f} vm={r['vm']:.2f} dpm={r['dpm']:5.1f} {'ok' if ok else 'OUT'}")
        B = int(round(g["C"] + 60, -1))                # head flange diameter
        d1, _ = attacco(r1["Mt"])
        _, d2 = attacco(r2["Mt"])
        Di = g["Di"]
        vl_tubi = N * math.pi / 4 * (BORE / 1000) ** 2 * L * 1000 + 2 * math.pi / 4 * (Di / 1000) ** 2 * g["K"] / 1000 * 1000 * 0.5
        peso = (math.pi * g["C"] / 1000 * g["Sp"] / 1000 * L * 7850 + N * L * 0.52
                + 2 * math.pi / 4 * (B / 1000) ** 2 * 0.025 * 7850 * 1.6 + r1["ns"] * math.pi / 4 * (Di / 1000) ** 2 * 0.6 * 0.005 * 7850)
        righe.append({
            "Serie": serie, "Modello": nome, "CodAllung": 0, "Ordinamento": o, "Tipo": tipo,
            "Pt2p": round(r1["Q"], 1), "Pt4p": round(r2["Q"], 1), "PH2O2p": round(r1["Mt"], 2),
            "PH2O4p": round(r2["Mt"], 2), "SupScambio": g["S"], "NTubiTot": N, "LungTubi": L, "KCorr": KCORR,
            "KCorrdpw2": 1.0, "KCorrdpw4": 1.0, "KR22": 1, "KR407C": 1, "KR134A": 1, "KR410A": 1, "KR404a": 1,
            "codProdotto": f"{serie}-{nome}", "DisegnoCond": serie, "d1": d1, "d2": d2, "d3": "", "d4": "",
            "d5": "", "VLRefr": "", "VLAcq": "", "Vw": round(vl_tubi, 1), "Peso": int(round(peso)),
            "A": g["A"], "B": B, "C": g["C"], "D": B + 160, "E": int(g["K"] / 2), "F": int(round(0.1 * L * 1000 + g["K"], -1)),
            "G": int(round(0.1 * L * 1000 + g["K"], -1)), "H": int(round(0.8 * B, -1)), "K": g["K"],
            "SpMantello": g["Sp"], "NTubi1": g["NTubi1"], "DiametroTubi": DE, "Nc": g["Nc"], "Ncw": g["Ncw"]})
        prezzo = round(900 + 210 * g["S"] ** 0.88, -1)
        prezzi.append((f"{serie}-{nome}", "CFTWW", int(prezzo)))
    return righe, prezzi, controlli


COLONNE = ["Serie", "Modello", "CodAllung", "Ordinamento", "Tipo", "Pt2p", "Pt4p", "PH2O2p", "PH2O4p",
           "SupScambio", "NTubiTot", "LungTubi", "KCorr", "KCorrdpw2", "KCorrdpw4", "KR22", "KR407C", "KR134A",
           "KR410A", "KR404a", "codProdotto", "DisegnoCond", "d1", "d2", "d3", "d4", "d5", "VLRefr", "VLAcq", "Vw",
           "Peso", "A", "B", "C", "D", "E", "F", "G", "H", "K", "SpMantello", "NTubi1", "DiametroTubi", "Nc", "Ncw"]

INK, DIM, CENTRE = "#1b2a3a", "#1d4f91", "#b03a2e"
SHELL, HEAD, PIPE = "#e9eef4", "#c9d3de", "#d8c7a0"


def freccia(x1, y1, x2, y2, lettera, verticale=False):
    out = [f'<line x1="{x1:.1f}" y1="{y1:.1f}" x2="{x2:.1f}" y2="{y2:.1f}" stroke="{DIM}" stroke-width="1.5"/>']
    if verticale:
        out.append(f'<polygon points="{x1:.1f},{y1:.1f} {x1-5:.1f},{y1+12:.1f} {x1+5:.1f},{y1+12:.1f}" fill="{DIM}"/>')
        out.append(f'<polygon points="{x2:.1f},{y2:.1f} {x2-5:.1f},{y2-12:.1f} {x2+5:.1f},{y2-12:.1f}" fill="{DIM}"/>')
        out.append(f'<text x="{x1-26:.1f}" y="{(y1+y2)/2+8:.1f}" font-family="Arial" font-size="24" fill="{DIM}" font-weight="bold">{lettera}</text>')
    else:
        out.append(f'<polygon points="{x1:.1f},{y1:.1f} {x1+12:.1f},{y1-5:.1f} {x1+12:.1f},{y1+5:.1f}" fill="{DIM}"/>')
        out.append(f'<polygon points="{x2:.1f},{y2:.1f} {x2-12:.1f},{y2-5:.1f} {x2-12:.1f},{y2+5:.1f}" fill="{DIM}"/>')
        out.append(f'<text x="{(x1+x2)/2-8:.1f}" y="{y1-8:.1f}" font-family="Arial" font-size="24" fill="{DIM}" font-weight="bold">{lettera}</text>')
    return out


def disegno(m):
    """Side view (shell with its two shell-side nozzles on top, the water boxes with the tube-side
    nozzles, the feet, the baffles dashed) and end view; letters as in the result window's panel:
    A overall length, B head flange, C shell diameter, D height, E tube-side nozzles from the end,
    F, G shell-side nozzles from the ends, H feet width, K water box."""
    W, H = 1400, 600
    A, B, C, K = float(m["A"]), float(m["B"]), float(m["C"]), float(m["K"])
    s = min(900 / A, 260 / B)
    x0, yc = 80, 300
    a, b, c, k = A * s, B * s, C * s, K * s
    el = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">',
          f'<rect width="{W}" height="{H}" fill="white"/>',
          f'<rect x="{x0+k:.1f}" y="{yc-c/2:.1f}" width="{a-2*k:.1f}" height="{c:.1f}" fill="{SHELL}" stroke="{INK}" stroke-width="2"/>']
    for xh in (x0, x0 + a - k):
        el.append(f'<rect x="{xh:.1f}" y="{yc-b/2:.1f}" width="{k:.1f}" height="{b:.1f}" rx="6" fill="{HEAD}" stroke="{INK}" stroke-width="2"/>')
    for i in range(1, 8):
        xb = x0 + k + (a - 2 * k) * i / 8
        y1, y2 = (yc - c / 2, yc + c / 4) if i % 2 else (yc - c / 4, yc + c / 2)
        el.append(f'<line x1="{xb:.1f}" y1="{y1:.1f}" x2="{xb:.1f}" y2="{y2:.1f}" stroke="{INK}" stroke-width="1" stroke-dasharray="6,4"/>')
    el.append(f'<line x1="{x0-20}" y1="{yc}" x2="{x0+a+20:.1f}" y2="{yc}" stroke="{CENTRE}" stroke-width="1" stroke-dasharray="14,5,3,5"/>')
    for dy in (-1, 1):  # tube-side nozzles on the first water box
        el.append(f'<rect x="{x0+k/2-10:.1f}" y="{yc+dy*b/2-(30 if dy<0 else 0):.1f}" width="20" height="30" fill="{PIPE}" stroke="{INK}" stroke-width="1.5"/>')
    xf, xg = x0 + k + 0.1 * (a - 2 * k), x0 + a - k - 0.1 * (a - 2 * k)
    for xn in (xf, xg):  # shell-side nozzles
        el.append(f'<rect x="{xn-12:.1f}" y="{yc-c/2-40:.1f}" width="24" height="40" fill="{PIPE}" stroke="{INK}" stroke-width="1.5"/>')
    yf = yc + b / 2 + 50
    for xp in (x0 + k + 0.2 * (a - 2 * k), x0 + a - k - 0.2 * (a - 2 * k)):
        el.append(f'<polygon points="{xp-30:.1f},{yf:.1f} {xp+30:.1f},{yf:.1f} {xp+16:.1f},{yc+c/2-4:.1f} {xp-16:.1f},{yc+c/2-4:.1f}" fill="{HEAD}" stroke="{INK}" stroke-width="1.5"/>')
    el += freccia(x0, yf + 45, x0 + a, yf + 45, "A")
    el += freccia(x0, yc - b / 2 - 95, x0 + k, yc - b / 2 - 95, "K")
    el += freccia(x0 + k, yc - c / 2 - 60, xf, yc - c / 2 - 60, "F")
    el += freccia(xg, yc - c / 2 - 60, x0 + a - k, yc - c / 2 - 60, "G")
    el += freccia(x0 + a + 40, yc - b / 2, x0 + a + 40, yf, "D", True)
    el.append(f'<text x="{x0+k/2+14:.1f}" y="{yc-b/2-10:.1f}" font-family="Arial" font-size="22" fill="{DIM}" font-weight="bold">E</text>')
    xe = 1210
    el.append(f'<circle cx="{xe}" cy="{yc}" r="{b/2:.1f}" fill="{HEAD}" stroke="{INK}" stroke-width="2"/>')
    el.append(f'<circle cx="{xe}" cy="{yc}" r="{c/2:.1f}" fill="{SHELL}" stroke="{INK}" stroke-width="1.5"/>')
    el.append(f'<polygon points="{xe-b*0.4:.1f},{yf:.1f} {xe+b*0.4:.1f},{yf:.1f} {xe+b*0.25:.1f},{yc+b*0.4:.1f} {xe-b*0.25:.1f},{yc+b*0.4:.1f}" fill="{HEAD}" stroke="{INK}" stroke-width="1.5"/>')
    el += freccia(xe - b / 2, yc - b / 2 - 30, xe + b / 2, yc - b / 2 - 30, "B")
    el += freccia(xe - c / 2, yc, xe + c / 2, yc, "C")
    el += freccia(xe - b * 0.4, yf + 20, xe + b * 0.4, yf + 20, "H")
    el.append(f'<text x="{x0}" y="40" font-family="Arial" font-size="26" fill="{INK}" font-weight="bold">{m["Serie"]}</text>')
    el.append("</svg>")
    return "\n".join(el) + "\n"


def main():
    righe, prezzi, controlli = modelli()
    cartella = os.path.join(ARCHIVI, "CondensatoriFT2000")
    scrivi_tabella(os.path.join(cartella, "Condensatori.acquaacqua.csv"), COLONNE,
                   ([r[c] for c in COLONNE] for r in righe))
    scrivi_tabella(os.path.join(ARCHIVI, "Listino", "Listino.acquaacquaFT.csv"),
                   ["CodiceProdotto", "CodDescrizione", "Prezzo"], prezzi)
    ultimo = {}
    for r in righe:
        ultimo[r["Serie"]] = r
    scrivi_disegni(cartella, ultimo, disegno, "TDisegno.acquaacqua.csv")
    if not all(controlli):
        sys.exit("a nominal point lies outside the limits")


if __name__ == "__main__":
    main()
