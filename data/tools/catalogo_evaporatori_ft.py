#!/usr/bin/env python3
"""Sizes the shell-and-tube direct-expansion evaporators of EvaporatoriFT2000 and writes the
catalogue rows (Evaporatori.csv) and the price rows (Listino/Listino.evaporatoriFT.csv,
Listino/AssociazioneAccessori.evaporatoriFT.csv).

Each model is sized for its nominal capacity at the reference point (R22 for the C series, R134a
for the F series; evaporating 2 degC, superheat 4 K, condensing 40 degC, subcooling 3 K, water
12 -> 7 degC, fouling 0.000043 m2K/W) with the program's own film coefficients, so the rating of
the bundled catalogue gives back about the nominal capacity there:

  - the shell is the smallest standard steel pipe whose tube layout (30 deg triangular pitch 1.25 d,
    8 mm bundle clearance) holds enough U-tubes for a straight length of at most 4.5 m and
    a length of at most 12 shell diameters and at most 55 kg/h of refrigerant per U-tube (the
    refrigerant-side pressure drop stays under about 1 bar); the number of U-tubes follows from the layout;
  - the standard baffle pitch gives about 0.75 m/s across the bundle at the nominal flow; the
    intermediate and reduced pitches are 80 % and 65 % of it;
  - the straight length is what the surface of the overall coefficient at that velocity needs.

Run it from the source tree: python3 data/tools/catalogo_evaporatori_ft.py
"""
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "archivi")

# Water at 9.5 degC (the mean of 12 -> 7).
K_W, CP_W, RHO_W, MU_W = 0.5810, 4196.0, 999.7, 0.001343
PR_W = MU_W * CP_W / K_W
# Evaporator enthalpy differences at the reference point, kcal/kg.
DH = {"R22": 39.1, "R134a": 35.6}
FCORR = {"R22": 1.0, "R134a": 0.88}
RF = 0.000043
LMTD = 5.0 / math.log(10.0 / 5.0)
FATTRITO = 2.2

# Standard steel pipes: outer diameter, wall (mm).
TUBI_MANTELLO = [(114.3, 4.5), (139.7, 4.5), (168.3, 5.0), (219.1, 6.0), (273.0, 6.0), (323.9, 7.0), (355.6, 8.0), (406.4, 8.0),
                 (457.0, 8.0), (508.0, 10.0), (610.0, 10.0), (711.0, 12.0), (813.0, 12.0)]
# Copper connections (outer diameter, mm).
RAME = [12, 16, 18, 22, 28, 35, 42, 54, 64, 76, 89, 108, 133, 159]
# Water connections: text, bore (mm).
ACQUA = [('1"', 27), ('1 1/4"', 35), ('1 1/2"', 41), ('2"', 53), ('2 1/2"', 69), ('DN 80', 80),
         ('DN 100', 100), ('DN 125', 125), ('DN 150', 150), ('DN 200', 200)]

SERIE = {
    # series: circuits, tube outer diameter, wall, reference refrigerant, models (name = nominal kW)
    "EC1": (1, 12.7, 0.5, "R22", [10, 15, 20, 25, 33, 40, 50, 65, 80, 100, 120, 145]),
    "EC2": (2, 12.7, 0.5, "R22", [90, 110, 135, 165, 200, 240, 290, 350, 420, 500]),
    "EF1": (1, 15.88, 0.6, "R134a", [20, 30, 40, 55, 70, 90, 115, 140]),
    "EF2": (2, 15.88, 0.6, "R134a", [120, 150, 190, 240, 300, 370, 450, 550]),
}
# The larger two-circuit shells (up to 813 mm, the makers' series reach 1000-1700 kW). Their
# accessory rows are numbered after all the others, so the rows of the earlier models keep their ids.
GRANDI = {"EC2": [600, 720, 850, 1000], "EF2": [650, 800, 1000, 1200]}
DISEGNO = {"EC1": "FT1", "EC2": "FT2", "EF1": "FT1", "EF2": "FT2"}


def a_acqua(v, kcorr=1.0):
    return kcorr * (v ** 0.8 * (2850 + 41.6 * 9.5)) / 0.86 * (2.1 / PR_W ** 0.333)


def a_freon(q, ntubi, ref):
    g = q * 860 / (ntubi * DH[ref])
    return (4180 + 20.3 * g) * FCORR[ref], g


def prossimo(lista, minimo):
    for x in lista:
        if x >= minimo:
            return x
    return lista[-1]


def dimensiona(serie, qn):
    ncirc, d, sp_tubo, ref, _ = SERIE[serie]
    passo = 1.25 * d
    portata = qn / (5 * CP_W * RHO_W) * 3600 * 1e6  # l/h
    for c, sp in TUBI_MANTELLO:
        di = c - 2 * sp
        dotl = di - 16
        fori = int(0.9 * (math.pi / 4 * dotl ** 2) / (0.866 * passo ** 2))
        forcine = fori // 2 // ncirc * ncirc
        ntubi_cl = int(round(dotl / passo))
        libero = di - ntubi_cl * d
        # baffle pitch for about 0.75 m/s, within a fifth of the shell and the shell diameter
        ld = portata / 3.6e6 / 0.75 / (libero / 1000) * 1000
        ld = max(min(ld, di), di / 5, 40)
        ld = 5 * round(ld / 5)
        v = portata / 3.6e6 / (libero * ld / 1e6)
        aw = a_acqua(v)
        af, g = a_freon(qn, forcine, ref)
        u = 1 / (1 / af + 1 / aw + RF)
        s = qn * 1000 / (u * LMTD)
        lung = s / (forcine * 2 * math.pi * d / 1000) * 1000
        if lung <= 4500 and lung <= 12 * c and g <= 55:
            break
    lung = 10 * math.ceil(lung / 10)
    s = forcine * 2 * math.pi * d / 1000 * lung / 1000
    return dict(c=c, sp=sp, di=di, dotl=dotl, fori=forcine * 2, forcine=forcine, ntubi_cl=ntubi_cl,
                libero=libero, ld=ld, v=v, aw=aw, af=af, g=g, u=u, s=s, lung=lung, portata=portata,
                d=d, sp_tubo=sp_tubo, ncirc=ncirc, passo=passo, ref=ref)


def perdita(m, ld, nb, nc, ncw, sw, dpatt):
    sm = m["libero"] * ld / 1e6
    w = RHO_W / 1000 * (m["portata"] / 1000 * 1000 / 3600)
    dpc = FATTRITO * math.sqrt(MU_W / 0.001297945) * 0.002 * w ** 2 * nc / (sm ** 2 * RHO_W) / 9.81
    dpw1 = 0.0005 * w ** 2 * (2 + 0.6 * ncw) / (sw * sm * RHO_W) / 9.81
    return dpatt + (nb - 1) * dpc + nb * dpw1 + 2 * dpc * (1 + ncw / nc)


def main():
    righe, listino, assoc = [], [], []
    idn = 2000
    grandi = []

    def associa(serie, modello, *resto):
        nonlocal idn
        if modello in map(str, GRANDI.get(serie, [])):
            grandi.append((serie, modello) + resto)
        else:
            idn += 1
            assoc.append((idn, serie, modello) + resto)

    for serie, (ncirc, d, sp_tubo, ref, modelli) in SERIE.items():
        for qn in modelli + GRANDI.get(serie, []):
            m = dimensiona(serie, qn)
            di, c = m["di"], m["c"]
            ld1 = 5 * round((m["ld"] * 1.3) / 5)
            nsetti = int((m["lung"] - 2 * ld1) // m["ld"]) + 1
            ld_int = 5 * round(0.8 * m["ld"] / 5)
            ld_rid = 5 * round(0.65 * m["ld"] / 5)
            nc = max(3, round(di * 0.5 / (0.866 * m["passo"])))
            ncw = max(1, round(0.8 * 0.25 * di / (0.866 * m["passo"])))
            sw = (0.1535 * di ** 2 - 0.195 * m["fori"] * math.pi / 4 * d ** 2) / 1e6
            # water connection for about 2 m/s, nozzle loss about two velocity heads
            bocchello = next((a for a in ACQUA if m["portata"] / 3.6e6 / (math.pi / 4 * (a[1] / 1000) ** 2) <= 2.2),
                             ACQUA[-1])
            vb = m["portata"] / 3.6e6 / (math.pi / 4 * (bocchello[1] / 1000) ** 2)
            dpatt = round(1.8 * RHO_W * vb ** 2 / 2 / 1000, 1)
            dp = perdita(m, m["ld"], nsetti, nc, ncw, sw, dpatt)
            # refrigerant connections per circuit: suction about 12 m/s of vapour (R22 22 kg/m3,
            # R134a 15 kg/m3), liquid-vapour inlet about a third of the suction's diameter squared
            mf = qn * 860 / DH[ref] / ncirc
            rho_v = 22.0 if ref == "R22" else 15.0
            d3 = prossimo(RAME, 1000 * math.sqrt(mf / 3600 / rho_v / 12 * 4 / math.pi) + 1.5)
            d2 = prossimo(RAME, 1000 * math.sqrt(mf / 3600 / rho_v / 12 * 4 / math.pi) * 0.55)
            lf = 2 * m["lung"] + round(math.pi * 1.5 * m["passo"])
            di_tubo = d - 2 * sp_tubo
            vr = (m["forcine"] * lf / 1000 * math.pi / 4 * (di_tubo / 100) ** 2 * 10 + 0.004 * di ** 2 / 100)
            vw = (math.pi / 4 * (di / 100) ** 2 * m["lung"] / 100 - m["fori"] * math.pi / 4 * (d / 100) ** 2 * m["lung"] / 100)
            # weight: shell, tubes, two tube sheets, head, saddles
            shell = math.pi * (c - m["sp"]) / 1000 * m["sp"] / 1000 * m["lung"] / 1000 * 7850
            tubi = m["forcine"] * lf / 1000 * math.pi * (d - sp_tubo) / 1000 * sp_tubo / 1000 * 8900
            piastre = 2 * math.pi / 4 * (c / 1000 + 0.08) ** 2 * (0.02 + c / 20000) * 7850
            testa = 0.6 * piastre
            peso = round(shell + tubi + piastre + testa + 8 + c / 25)
            # dimensions (mm)
            G = round(120 + 0.35 * c)              # refrigerant head length
            A = round(m["lung"] + G + 60)           # overall length
            H = round(c / 2 + 90)                   # water nozzle height above the axis
            N = round(c / 2 + 120)                  # axis height above the floor
            B = N + H                               # overall height
            E = round(ld1 * 0.5 + 80)               # inlet nozzle from the tube sheet
            D = round(m["lung"] - 2 * E + 40)       # between the water nozzles
            F = round(0.6 * m["lung"])              # between the saddles
            K = round(0.8 * c)                      # saddle width
            L = m["lung"]                           # shell length
            M = round(0.45 * c)                     # between the refrigerant connections
            O = round(N - c / 2)                    # saddle height below the shell
            R = round(m["lung"] + 200)              # room to withdraw the bundle
            S = round(120 + c / 10)                 # saddle length
            T = 14 if c < 400 else 18               # fixing holes
            U = round(0.65 * c)                     # fixing hole centres across
            X = round(40 + c / 8)                   # vent and drain from the shell end
            kcorr = 1.0
            kr = {"KR22": 1.0, "KR407C": 0.94, "KR134A": 1.0, "KR410A": 1.03, "KR404a": 0.97}
            if serie.startswith("EF"):
                kr = {"KR22": 0.96, "KR407C": 0.92, "KR134A": 1.04, "KR410A": 0.98, "KR404a": 0.95}
            prezzo = 10 * round((1250 + 450 * m["s"] ** 0.9 + 2.4 * c) * (1.07 if ncirc == 2 else 1.0)
                                * (1.05 if serie.startswith("EF") else 1.0) / 10)
            righe.append(dict(
                Serie=serie, Modello=qn, NCircuiti=ncirc, SupScambio=round(m["s"], 2), Qn=qn,
                Mn=round(m["portata"] / 1000, 1), Mm=round(1.6 * m["portata"] / 1000, 1),
                NTubiTotale=m["forcine"], DiametroTubi=d, NTubi=m["ntubi_cl"], C=c, SpMantello=m["sp"],
                LdSTD=m["ld"], LdINT=ld_int, LdRID=ld_rid, Ld1=ld1, NSetti=nsetti, KCorr=kcorr, **kr,
                LForcina=lf, Nc=nc, Ncw=ncw, Sw=round(sw, 5), dpAttacchi=dpatt, d1=bocchello[0], d2=d2, d3=d3,
                Vr=round(vr, 1), Vw=round(vw, 1), Peso=peso, A=A, B=B, D=D, E=E, F=F, G=G, H=H, K=K, L=L, M=M,
                N=N, O=O, R=R, S=S, T=T, U=U, X=X, DisegnoEvap=DISEGNO[serie],
                codProdotto=f"E-{serie}{qn}"))
            codice = f"E-{serie}{qn}"
            listino.append((codice, f"E-{serie}", prezzo, ""))
            # low-temperature construction (evaporating -10 degC and below): impact-tested shell steel,
            # thicker insulation seats, +9 %
            listino.append((f"{codice}-TL", "E-TL", 10 * round((0.09 * prezzo + 90) / 10), 10))
            # closer baffle pitches: extra baffles and machining
            extra_int = max(1, round((m["lung"] - 2 * ld1) / ld_int) - nsetti + 1)
            extra_rid = max(1, round((m["lung"] - 2 * ld1) / ld_rid) - nsetti + 1)
            costo_setto = 6 + 0.00035 * c ** 2 / 10
            for cod, extra in (("E-INT", extra_int), ("E-RID", extra_rid)):
                p = 10 * round((60 + extra * costo_setto) / 10)
                listino.append((f"{cod}-{serie}{qn}", cod, p, 9))
                associa(serie, str(qn), f"{cod}-{serie}{qn}", 0, 5 if cod == "E-INT" else 6, "false")
            associa(serie, str(qn), f"{codice}-TL", 0, 4, "false")
            # accessories of the family, sized on the shell
            iso = 10 * round((40 + 0.0021 * math.pi * c * m["lung"] / 10) / 10)
            cfl = 10 * round((45 + 0.9 * bocchello[1]) / 10)
            res = 10 * round((60 + 0.05 * m["lung"]) / 10)
            fil = 10 * round((35 + 1.6 * bocchello[1]) / 10)
            for cod, p, cat, prog, dflt in (("A-ISO19", iso, 1, 10, "true"), ("A-ISO32", round(iso * 1.45, -1), 1, 20, "false"),
                                            ("E-CFL", cfl, 3, 30, "false"), ("A-FILTRO", fil, 4, 40, "false"),
                                            ("A-RESIST", res, 8, 70, "false")):
                listino.append((f"{cod}-{serie}{qn}", cod, p, cat))
                associa(serie, str(qn), f"{cod}-{serie}{qn}", 0, prog, dflt)
            print(f"{serie} {qn:4d}: C {c:6.1f} L {m['lung']:5.0f} N {m['forcine']:4d} S {m['s']:6.2f} "
                  f"v {m['v']:.2f} U {m['u']:.0f} G {m['g']:.1f} dp {dp:5.1f} ld {m['ld']} nb {nsetti} "
                  f"d2 {d2} d3 {d3} w {bocchello[0]} EUR {prezzo} kg {peso}")
        for cod, prog in (("A-FLUX", 50), ("A-SFIATO", 60)):
            idn += 1
            assoc.append((idn, serie, "*", cod, 0, prog, "false"))
    for r in grandi:
        idn += 1
        assoc.append((idn,) + r)

    cols = list(righe[0].keys())
    with open(os.path.join(ROOT, "EvaporatoriFT2000", "Evaporatori.csv"), "w") as f:
        f.write(",".join(cols) + "\n")
        for r in righe:
            f.write(",".join(q(r[c]) for c in cols) + "\n")
    with open(os.path.join(ROOT, "Listino", "Listino.evaporatoriFT.csv"), "w") as f:
        f.write("CodiceProdotto,CodDescrizione,Prezzo,Cat\n")
        for r in listino:
            f.write(",".join(q(x) for x in r) + "\n")
    with open(os.path.join(ROOT, "Listino", "AssociazioneAccessori.evaporatoriFT.csv"), "w") as f:
        f.write("Id,CodSerie,CodModello,CodAcc,Cat,NumProgressivo,AccDefault\n")
        for r in assoc:
            f.write(",".join(q(x) for x in r) + "\n")


def q(x):
    if isinstance(x, float):
        return f"{x:g}"
    s = str(x)
    if '"' in s or "," in s:
        return '"' + s.replace('"', '""') + '"'
    return s


if __name__ == "__main__":
    main()
