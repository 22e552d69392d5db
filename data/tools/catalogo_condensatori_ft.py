#!/usr/bin/env python3
"""Catalogue of the water-cooled shell-and-tube condensers (CondensatoriFT2000, series CF, CFG).

Writes data/archivi/CondensatoriFT2000/Condensatori.csv and the model price rows
data/archivi/Listino/Listino.condensatoriFT.csv from the tube bundles below. The rated capacities
(Pt2p, Pt4p) and nominal water flows (PH2O2p, PH2O4p) are those the program's own rating gives at
the two nominal duties, so the catalogue and the selection agree:

  first pass option:  R22 condensing at 40 degC, discharge 80 degC, subcooling 3 K, water 30 -> 35
  second pass option: R22 condensing at 35 degC, discharge 70 degC, subcooling 3 K, water 15 -> 30
                      (well water: twice the passes for three times the water temperature rise)

Geometry: integral low-fin copper tubes, 19.05 mm outside, 15.35 mm bore, outside surface
0.165 m2 per metre of tube; shell tube pitch 23.8 mm. Series CF (small, 2 or 4 passes, Tipo 1)
and CFG (large, 1 or 2 passes, Tipo 0); each model in three tube lengths (CodAllung 0 standard,
2 for +200 mm, 4 for +400 mm). Prices in EUR; the "M" rows are the sea-water version
(copper-nickel 90/10 tubes, coated heads).

    python3 data/tools/catalogo_condensatori_ft.py
"""

import csv
import math
import os

from tabelle_archivi import scrivi_tabella

QUI = os.path.dirname(os.path.abspath(__file__))
ARCHIVI = os.path.normpath(os.path.join(QUI, "..", "archivi"))
FLUIDI = os.path.join(ARCHIVI, "Fluidi2000", "CoeffFluidi.csv")

SUP_PER_METRO = 0.165       # m2 of outside (finned) surface per metre of tube
BORE_MM = 15.35
PITCH = 23.8                # mm
KCORR = 0.21                # overall coefficient factor of the low-fin bundle
KR = {"KR22": 1.0, "KR407C": 0.86, "KR134A": 0.93, "KR410A": 1.06, "KR404a": 0.88}


def acqua():
    righe = {}
    with open(FLUIDI, newline="") as f:
        for r in csv.DictReader(f):
            if r["Fluido"] == "0":
                righe[r["S"]] = [float(r[str(i)]) for i in range(51) if r[str(i)] != ""]
    return righe


W = acqua()


def prop(T):
    t = W["F"]
    for i in range(len(t) - 1):
        if t[i] < T <= t[i + 1]:
            f = (T - t[i]) / (t[i + 1] - t[i])
            return [W[k][i] + f * (W[k][i + 1] - W[k][i]) for k in ("C", "CS", "D", "V")]
    raise ValueError(T)


def rating(S_nom, N, p, fp, Tw1, Tw2, Tc, Tgas):
    """Temperature variant of the condenser rating (R22, subcooling 3 K, clean water 4.3e-5)."""
    S = S_nom * (1 + 0.0015 * (Tgas - Tc))
    lam, cp, rho, mu = prop((Tw1 + Tw2) / 2)
    Tm = (Tw1 + Tw2) / 2
    Q = 50.0
    for _ in range(500):
        Mw = Q / ((Tw2 - Tw1) * cp * rho) * 3600 * 1e6
        v = Mw / (N * 666.0 / p)
        Pr = mu * cp / lam
        aw = v ** 0.8 * ((41.6 * Tm + 2850) * 2.85) * (3.95 / Pr) ** 0.33
        ar = 13000 * fp * 0.92          # R22: the reference ratio dhRifR22 / dh is about 0.92
        U = KCORR / (1 / aw + 1 / ar + 0.000043)
        lmtd = ((Tc - Tw1) - (Tc - Tw2)) / math.log((Tc - Tw1) / (Tc - Tw2))
        Qc = U * S * lmtd / 1000
        if abs(Qc - Q) < 0.01:
            break
        Q = (Qc + Q) / 2
    return Q, Mw / 1000, v, rho, mu


def dp_tubi(L, n, v, rho, mu):
    b = 0.42
    dm = BORE_MM / 1000
    Re = v * rho * dm / mu
    if Re < 9000:
        s = (math.log(0.008) - math.log(0.011)) / (math.log(9000) - math.log(3000))
    else:
        s = (math.log(0.0025) - math.log(0.008)) / (math.log(1e7) - math.log(9000))
    f = math.exp(s * math.log(Re) + math.log(0.008) - s * math.log(9000))
    return v * v * 2 * f * rho * ((n - 1) * b + n * L) / (dm * 9.81) / 100 * 2.5


def bsp(d_mm):
    """Water connection: the smallest standard size for at most 2.8 m/s."""
    for mm, testo, pollici in ((25, '1"', 1.0), (32, '1 1/4"', 1.25), (40, '1 1/2"', 1.5), (50, '2"', 2.0),
                               (65, "DN65", 2.5), (80, "DN80", 3.0), (100, "DN100", 4.0), (125, "DN125", 5.0),
                               (150, "DN150", 6.0), (200, "DN200", 8.0)):
        if d_mm <= mm:
            return testo, pollici
    return "DN250", 10.0


def rame(d_mm):
    for s in (16, 22, 28, 35, 42, 54, 64, 76, 89, 108):
        if d_mm <= s:
            return s
    return 133


# (series, model, tubes, standard length m, Tipo) -- Tipo 1: passes 2/4, Tipo 0: passes 1/2
SERIE = [
    ("CF", "10", 5, 1.7, 1), ("CF", "15", 6, 1.8, 1), ("CF", "22", 8, 1.9, 1), ("CF", "30", 11, 1.8, 1),
    ("CF", "40", 14, 1.9, 1), ("CF", "55", 18, 2.0, 1), ("CF", "70", 22, 2.1, 1), ("CF", "90", 27, 2.2, 1),
    ("CF", "120", 35, 2.3, 1), ("CF", "150", 42, 2.4, 1),
    ("CFG", "160", 30, 3.6, 0), ("CFG", "200", 36, 3.7, 0), ("CFG", "260", 46, 3.8, 0), ("CFG", "330", 58, 3.8, 0),
    ("CFG", "420", 72, 3.9, 0), ("CFG", "520", 88, 4.0, 0), ("CFG", "650", 108, 4.1, 0),
    ("CFG", "800", 132, 4.1, 0),
    # the larger shells (about 1.0-1.6 MW with the longer tubes, as the makers' series reach)
    ("CFG", "1000", 165, 4.1, 0), ("CFG", "1250", 206, 4.1, 0), ("CFG", "1500", 247, 4.1, 0),
]


def modelli():
    righe, prezzi = [], []
    ordine = 0
    for serie, nome, N, L0, tipo in SERIE:
        ordine += 10
        passi = (1, 2) if tipo == 0 else (2, 4)
        for cod in (0, 2, 4):
            L = round(L0 + cod / 10, 2)
            mod = nome if cod == 0 else f"{nome}L{cod}"
            S = round(N * L * SUP_PER_METRO, 2)
            Q1, M1, v1, rho1, mu1 = rating(S, N, passi[0], 1.07, 30, 35, 40, 80)
            Q2, M2, v2, rho2, mu2 = rating(S, N, passi[1], 0.9, 15, 30, 35, 70)
            d1 = dp_tubi(L, passi[0], v1, rho1, mu1)
            d2 = dp_tubi(L, passi[1], v2, rho2, mu2)
            # pressure-drop factors (headers, nozzles): 2 passes use KCorrdpw2, others KCorrdpw4
            kd2, kd4 = (1.15, 1.0) if tipo == 1 else (1.3, 2.0)
            dB = math.sqrt(N / 0.785) * PITCH + 40          # shell inside diameter, mm
            B = int(round(dB / 5) * 5 + 10)                  # shell outside diameter
            testa = int(110 + dB * 0.25)                     # water box length, mm
            A = int(L * 1000 + 2 * testa + 30)
            Dacq1 = math.sqrt(M1 / 3600 / 2.8 / math.pi * 4) * 1000
            Dacq2 = math.sqrt(M2 / 3600 / 2.8 / math.pi * 4) * 1000
            d1t, _ = bsp(Dacq1)
            _, d2p = bsp(Dacq2)
            # refrigerant connections: gas at about 15 m/s, liquid at about 0.8 m/s (R22 at 40 degC)
            mf = Q1 * 860 / 48.0 / 3600                      # kg/s
            dgas = 2 * 1000 * math.sqrt(mf / 66.0 / 15 / math.pi)
            dliq = 2 * 1000 * math.sqrt(mf / 1130.0 / 0.8 / math.pi)
            vl_acq = N * math.pi / 4 * (BORE_MM / 1000) ** 2 * L * 1000 + 2 * math.pi / 4 * (dB / 1000) ** 2 * testa / 1000 * 1000 * 0.5
            vl_ref = (math.pi / 4 * (dB / 1000) ** 2 - N * math.pi / 4 * 0.01905 ** 2) * L * 1000
            spessore = 4 if B < 300 else 6
            peso = (math.pi * B / 1000 * spessore / 1000 * L * 7850 + N * L * 0.62
                    + 2 * math.pi / 4 * (B / 1000) ** 2 * 0.02 * 7850 * 1.6)
            prezzo = round(950 + 260 * S ** 0.86, -1)
            cod_p = f"{serie}-{mod}"
            righe.append({
                "Serie": serie, "Modello": mod, "CodAllung": cod, "Ordinamento": ordine + cod, "Tipo": tipo,
                "Pt2p": round(Q1, 1), "Pt4p": round(Q2, 1), "PH2O2p": round(M1, 2), "PH2O4p": round(M2, 2),
                "SupScambio": S, "NTubiTot": N, "LungTubi": L, "KCorr": KCORR,
                "KCorrdpw2": kd2, "KCorrdpw4": kd4, **KR, "codProdotto": cod_p,
                "DisegnoCond": serie,
                "d1": d1t, "d2": d2p, "d3": rame(dgas), "d4": rame(dliq), "d5": 0.5,
                "VLRefr": round(vl_ref, 1), "VLAcq": round(vl_acq, 1), "Peso": int(round(peso, -0)),
                "A": A, "B": B, "C": int(round(A * 0.62, -1)), "D": B + 140, "E": testa // 2 + 15,
                "F": int(round(L * 1000 * 0.12, -1)), "G": int(round(L * 1000 * 0.1, -1)), "H": int(B * 0.8),
                "K": testa,
                "_v": (round(v1, 2), round(v2, 2)), "_dp": (round(d1 * (kd4 if passi[0] != 2 else kd2), 1),
                                                             round(d2 * (kd2 if passi[1] == 2 else kd4), 1)),
            })
            prezzi.append((cod_p, serie + "-CFT", prezzo))
            prezzi.append((cod_p + "M", serie + "-CFTM", round(prezzo * 1.45, -1)))
    return righe, prezzi


COLONNE = ["Serie", "Modello", "CodAllung", "Ordinamento", "Tipo", "Pt2p", "Pt4p", "PH2O2p", "PH2O4p",
           "SupScambio", "NTubiTot", "LungTubi", "KCorr", "KCorrdpw2", "KCorrdpw4", "KR22", "KR407C", "KR134A",
           "KR410A", "KR404a", "codProdotto", "DisegnoCond", "d1", "d2", "d3", "d4", "d5", "VLRefr", "VLAcq",
           "Peso", "A", "B", "C", "D", "E", "F", "G", "H", "K"]


def main():
    righe, prezzi = modelli()
    scrivi_tabella(os.path.join(ARCHIVI, "CondensatoriFT2000", "Condensatori.csv"), COLONNE,
                   ([r[c] for c in COLONNE] for r in righe))
    scrivi_tabella(os.path.join(ARCHIVI, "Listino", "Listino.condensatoriFT.csv"),
                   ["CodiceProdotto", "CodDescrizione", "Prezzo"], ([p[0], p[1], int(p[2])] for p in prezzi))
    for r in righe:
        print(f'{r["Serie"]:4}{r["Modello"]:>7} S={r["SupScambio"]:6.2f} Q1={r["Pt2p"]:7.1f} Q2={r["Pt4p"]:7.1f} '
              f'M1={r["PH2O2p"]:6.2f} M2={r["PH2O4p"]:6.2f} v={r["_v"]} dp={r["_dp"]}')


if __name__ == "__main__":
    main()
