#!/usr/bin/env python3
"""Catalogue of the shell-and-tube desuperheaters (CondensatoriFT2000, series CK and CL).

Writes data/archivi/CondensatoriFT2000/Condensatori.desurriscaldatori.csv and the "D-" price rows
data/archivi/Listino/Listino.desurriscaldatoriFT.csv. Bundles of the condensers' low-fin tubes
(data/tools/catalogo_condensatori_ft.py); the rated capacities are those of the program's own
desuperheater method (gas side 2200 W/m2K, counter-flow) at the nominal duty: R22 discharge gas at
90 degC, condensing 45 degC, water 40 -> 50 degC (first pass option) or 40 -> 55 degC (second).
Both series offer 2 or 4 passes; "M" rows are the copper-nickel sea-water version (x1.45).

    python3 data/tools/catalogo_desurriscaldatori_ft.py
"""

import csv, math, os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import catalogo_condensatori_ft as cf
KC = 0.55        # desuperheater bundles: plain gas passage, baffled for the gas
def rating(S_nom, N, p, Tin, Tout, Tc, Tsurr):
    S = S_nom * (1 + 0.0015 * (Tsurr - Tc))
    lam, cp, rho, mu = cf.prop((Tin + Tout) / 2)
    Tm = (Tin + Tout) / 2
    dT1 = max(Tc - Tin, 1); dT2 = Tsurr - Tout
    L = (dT2 - dT1) / math.log(dT2 / dT1)
    Q = 10.0
    for _ in range(300):
        Mw = Q / ((Tout - Tin) * cp * rho) * 3600 * 1e6
        v = Mw / (N * 666.0 / p)
        Pr = mu * cp / lam
        aw = v ** 0.8 * ((41.6 * Tm + 2850) * 2.85) * (3.95 / Pr) ** 0.33
        U = KC / (1 / aw + 1 / 2200 + 0.000043)
        Sreq = Q / (U * L) * 1000
        if abs(Sreq - S) < 0.001: break
        Q = Q * S / Sreq
    return Q, Mw / 1000, v
SERIE = [("CK", "5", 2, 1.7, 1), ("CK", "8", 3, 1.8, 1), ("CK", "12", 4, 2.0, 1), ("CK", "18", 5, 2.2, 1),
         ("CK", "25", 7, 2.2, 1), ("CK", "35", 9, 2.4, 1),
         ("CL", "40", 14, 2.2, 1), ("CL", "55", 18, 2.3, 1), ("CL", "75", 24, 2.3, 1), ("CL", "100", 30, 2.4, 1),
         ("CL", "130", 38, 2.5, 1)]
rows, prezzi = [], []
o = 500
for serie, nome, N, L, tipo in SERIE:
    o += 10
    passi = (1, 2) if tipo == 0 else (2, 4)
    S = round(N * L * cf.SUP_PER_METRO, 2)
    Q1, M1, v1 = rating(S, N, passi[0], 40, 50, 45, 90)
    Q2, M2, v2 = rating(S, N, passi[1], 40, 55, 45, 90)
    dB = math.sqrt(N / 0.785) * cf.PITCH + 40
    B = int(round(dB / 5) * 5 + 10); testa = int(110 + dB * 0.25); A = int(L * 1000 + 2 * testa + 30)
    peso = math.pi * B / 1000 * 0.004 * L * 7850 + N * L * 0.62 + 2 * math.pi / 4 * (B / 1000) ** 2 * 0.02 * 7850 * 1.6
    r = {"Serie": serie, "Modello": nome, "CodAllung": 0, "Ordinamento": o, "Tipo": tipo,
         "Pt2p": round(Q1, 1), "Pt4p": round(Q2, 1), "PH2O2p": round(M1, 2), "PH2O4p": round(M2, 2),
         "SupScambio": S, "NTubiTot": N, "LungTubi": L, "KCorr": KC, "KCorrdpw2": 1.0, "KCorrdpw4": 1.0,
         "KR22": 1, "KR407C": 1, "KR134A": 1, "KR410A": 1, "KR404a": 1, "codProdotto": f"{serie}-{nome}",
         "DisegnoCond": serie, "d1": cf.bsp(math.sqrt(M1 / 3600 / 2.8 / math.pi * 4) * 1000)[0],
         "d2": cf.bsp(math.sqrt(M2 / 3600 / 2.8 / math.pi * 4) * 1000)[1], "d3": "", "d4": "", "d5": 0.5,
         "VLRefr": round((math.pi / 4 * (dB / 1000) ** 2 - N * math.pi / 4 * 0.01905 ** 2) * L * 1000, 1),
         "VLAcq": round(N * math.pi / 4 * 0.01535 ** 2 * L * 1000, 1), "Peso": int(round(peso)),
         "A": A, "B": B, "C": int(round(A * 0.62, -1)), "D": B + 140, "E": testa // 2 + 15,
         "F": int(round(L * 1000 * 0.12, -1)), "G": int(round(L * 1000 * 0.1, -1)), "H": int(B * 0.8), "K": testa}
    rows.append(r)
    prezzo = round(700 + 300 * S ** 0.85, -1)
    prezzi.append((f"D-{serie}-{nome}", "DFT", int(prezzo)))
    prezzi.append((f"D-{serie}-{nome}M", "DFT", int(round(prezzo * 1.45, -1))))
    print(serie, nome, S, round(Q1, 1), round(Q2, 1), round(M1, 2), round(M2, 2), round(v1, 2), round(v2, 2))
ARCHIVI = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "archivi"))
with open(os.path.join(ARCHIVI, "CondensatoriFT2000", "Condensatori.desurriscaldatori.csv"), 'w', newline='') as f:
    w = csv.writer(f, lineterminator='\n'); w.writerow(cf.COLONNE)
    for r in rows: w.writerow([r[c] for c in cf.COLONNE])
with open(os.path.join(ARCHIVI, "Listino", "Listino.desurriscaldatoriFT.csv"), 'w', newline='') as f:
    w = csv.writer(f, lineterminator='\n'); w.writerow(["CodiceProdotto", "CodDescrizione", "Prezzo"])
    for p in prezzi: w.writerow(p)
