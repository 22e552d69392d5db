#!/usr/bin/env python3
"""The dry-cooler catalogue: models, prices, drawings, from a few construction rules.

Writes, under data/archivi/:
  DryCoolers2000/DatiTec.csv        one row per model
  DryCoolers2000/TDisegno.csv       drawing rows (one outline per fan arrangement and air flow)
  DryCoolers2000/disegni/*.svg      the outlines
  DryCoolers2000/Distanza.csv       the distance table of the sound pressure (the axial condensers' law)
  Listino/Listino.drycooler.csv     list prices (horizontal code, vertical code with "V")
and prints, for every model, the capacity at the standard point (fluid 40 -> 35 degC, air 25 degC,
water, sea level) rated the way the program rates it, with the fluid velocity and pressure drop,
so that data/README.md can be checked against it:

    python3 data/tools/catalogo_drycooler.py           # writes the files and prints the table
    python3 data/tools/catalogo_drycooler.py --check   # prints only

Construction rules (see data/README.md, "Dry coolers"):
- a fan module per fan diameter: module length along the tubes, coil height per fan line;
- tube geometry per fan size: 3/8" tubes (Di 8.9 mm, pitch 25 mm) for 500 and 630 mm fans,
  1/2" tubes (Di 11.9 mm, pitch 31.75 mm) for 800 and 910 mm fans;
- up to 4 fans in one line, 6 and 8 fans in two lines; type "G" carries two coil packs per fan
  line (V arrangement): twice the face, half the face velocity;
- air-side coefficient Ke = 28 * face velocity^0.5 W/(m2 K), surface efficiency Oe per geometry;
- surface St per m2 of face and per row from the fin pitch; coeffKGlobale = outside / inside area;
- catalogue passes: the even count that brings the water velocity at the standard point closest
  to 1 m/s (at least 0.6 m/s).
Only the standard library is used.
"""

import csv
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tabelle_archivi import TESTI_ALETTE_EPOSSIDICHE, TESTI_ANTIVIBRANTI, scrivi_distanza  # noqa: E402

QUI = os.path.dirname(os.path.abspath(__file__))
ARCHIVI = os.path.normpath(os.path.join(QUI, "..", "archivi"))
DC = os.path.join(ARCHIVI, "DryCoolers2000")

# Fans: diameter code -> (module length mm, coil height per line mm, tube geometry,
#   D: (air m3/h, rpm, kW, A), Y: (air m3/h, rpm, kW, A), sound power of one fan D, Y dB(A))
VENTILATORI = {
    "50": (800, 700, "38", (5500, 900, 0.35, 0.75), (4200, 690, 0.24, 0.45), 76, 71),
    "63": (1000, 900, "38", (10500, 900, 0.75, 1.5), (8000, 690, 0.5, 0.9), 81, 76),
    "80": (1250, 1100, "12", (20000, 900, 1.9, 3.6), (15500, 690, 1.2, 2.1), 87, 81),
    "91": (1400, 1250, "12", (26000, 700, 2.5, 4.8), (19500, 530, 1.6, 2.9), 88, 82),
}
# Single-phase motors (230 V): air, rpm, kW, A, sound power.
MONOFASE = {
    "50": (5200, 1300, 0.38, 1.7, 76),
    "63": (9800, 900, 0.78, 3.4, 81),
}
# Tube geometry: inside diameter mm, tube pitch mm, row pitch mm, surface m2 per m2 of face and
# per row, surface efficiency.
GEOMETRIE = {
    "38": (8.9, 25.0, 21.65, 19.5, 0.82),
    "12": (11.9, 31.75, 27.5, 19.0, 0.78),
}

ACQUA = (0.6261, 4179.0, 993.0, 0.000678)  # k, cp, rho, mu at 37.5 degC


def rating(m, passi, qw, twi, ta, fluido=ACQUA, alt=0.0):
    """The program's rating (see src/drycooler/RatingDC.cpp): capacity W, v m/s, dp kPa."""
    k, cp, rho, mu = fluido
    tubi = m["Ranghi"] * m["TubiR"]
    n = tubi // passi
    di = m["DiamI"] / 1000.0
    a = (di / 2) ** 2 * 3.14 * n
    v = qw / (a * 3600)
    re = v * rho * di / mu
    pr = mu * cp / k
    l = passi * m["LPacco"] / 1000.0
    if re >= 2000:
        hi = 0.023 * k / di * re ** 0.8 * pr ** 0.4
    else:
        hi = k / di * max(3.66, 1.86 * (re * pr * di / l) ** (1 / 3))
    u = 1 / (1 / (m["Ke"] * m["Oe"]) + m["coeffKGlobale"] / hi)
    rhoa = 1.2 * (1 - 2.26e-5 * alt) ** 4.256
    ca = m["V"] / 3600 * 1004.64 * rhoa
    cw = qw / 3600 * cp * rho
    cmin, cmax = (cw, ca) if ca >= cw else (ca, cw)
    cr = cmin / cmax
    ntu = m["St"] * u / cmin
    if abs(1 - cr) < 1e-6:
        eps = ntu / (1 + ntu)
    else:
        e = math.exp(-ntu * (1 - cr))
        eps = (1 - e) / (1 - cr * e)
    q = (twi - ta) * cmin * eps
    dp = 0.224 * re ** -0.24 * rho * v * v * l / (di * 1000)
    return q, v, dp


def standard(m, passi):
    """Capacity at 40 -> 35 degC with air at 25 degC: the flow that the model cools by 5 K."""
    k, cp, rho, mu = ACQUA
    q = 20000.0
    for _ in range(60):
        qw = q / (cp * 5 * rho) * 3600
        q2, v, dp = rating(m, passi, qw, 40, 25)
        q = 0.5 * q + 0.5 * q2
    qw = q / (cp * 5 * rho) * 3600
    return rating(m, passi, qw, 40, 25) + (qw,)


def attacco(qw):
    """Connection size for the nominal flow (m3/h): about 1.5 m/s in the header connection."""
    for nome, dn in (('1"', 25), ('1 1/4"', 32), ('1 1/2"', 40), ('2"', 50), ('2 1/2"', 65), ("DN80", 80),
                     ("DN100", 100), ("DN125", 125)):
        if qw / 3600 / (math.pi / 4 * (dn / 1000) ** 2) <= 1.8:
            return nome
    return "DN150"


def modello(serie, tipo, fan, nvent, ranghi, conn):
    lmod, hcoil, geo, d, y, lwd, lwy = VENTILATORI[fan]
    di, pt, pl, sup, oe = GEOMETRIE[geo]
    linee = 1 if nvent <= 4 else 2
    per_linea = nvent // linee
    pacchi = 2 if tipo == 0 else 1
    if tipo == -1:
        aria, rpm, kw, amp, lw1 = MONOFASE[fan]
        fase = "1~230V"
    else:
        aria, rpm, kw, amp = d if conn == "D" else y
        lw1 = lwd if conn == "D" else lwy
        fase = "3~400V"
    if tipo == 0:
        aria = aria * 0.93  # the V packs add some air resistance
    tubir = int(hcoil / pt) * linee * pacchi
    lpacco = per_linea * lmod
    faccia = lpacco / 1000 * hcoil / 1000 * linee * pacchi
    vf = aria * nvent / 3600 / faccia
    ke = 28 * vf ** 0.5
    st = faccia * ranghi * sup
    kglob = sup / (1000 / pt * math.pi * di / 1000)
    m = {
        "Tipo": tipo, "Ranghi": ranghi, "TubiR": tubir, "DiamI": di, "LPacco": lpacco,
        "Ke": round(ke, 1), "Oe": oe, "coeffKGlobale": round(kglob, 2), "St": round(st, 1), "V": int(round(aria * nvent, -1)),
    }
    # catalogue passes: velocity at the standard point closest to 1 m/s, at least 0.6 m/s
    migliore = None
    for p in range(2, 13, 2):
        if m["Ranghi"] * m["TubiR"] // p < 1:
            continue
        q, v, dp, qw = standard(m, p)
        voto = abs(v - 1.0) + (10 if v < 0.6 else 0)
        if migliore is None or voto < migliore[0]:
            migliore = (voto, p, q, v, dp, qw)
    _, p, q, v, dp, qw = migliore
    m["Serie"] = p
    m["Alimentazione"] = m["Ranghi"] * m["TubiR"] // p
    m["LS"] = round(lw1 + 10 * math.log10(nvent), 1)
    m["Mrpm"] = rpm
    m["MkW"] = round(kw * nvent, 2)
    m["MA"] = "%dx%s" % (nvent, ("%g" % amp).replace(".", ","))
    # dimensions (horizontal air flow): A length, B depth of the feet, C depth, D distance between
    # the feet, E height, F height of the connections
    a = lpacco + 350
    c = (500 + 30 * ranghi) if tipo != 0 else (900 + 60 * ranghi)
    e = hcoil * linee + 250
    m.update({"A": a, "B": c - 100, "C": c, "D": a - 250, "E": e, "F": e - 150})
    tubi = m["Ranghi"] * m["TubiR"]
    vol = tubi * lpacco / 1000 * math.pi / 4 * (di / 1000) ** 2 * 1000 * 1.15
    m["Vol"] = round(vol, 1)
    m["P"] = int(round(35 * nvent * (int(fan) / 80) ** 2 + 1.05 * st + 20 * linee + 15 * pacchi + 0.9 * vol, 0))
    m["De"] = attacco(qw)
    sep = "." if tipo != -1 else "-"
    m["Mod"] = "%s%s%s-%dR%d" % (serie, sep, fan, nvent, ranghi)
    m["codProdotto"] = "DC%s%s%d%d" % (serie, fan, nvent, ranghi)
    m["BMP"] = "DC%s-%d%s" % ("G" if tipo == 0 else "W", nvent, "" if tipo != -1 else "M")
    m["Fase"] = fase
    m["_std"] = (q, v, dp, qw)
    # list price, EUR: fans, coil surface, casing per module, V packs, vertical legs apart
    prezzo_vent = {"50": 210, "63": 330, "80": 520, "91": 690}[fan]
    prezzo = 650 + nvent * (prezzo_vent + 260 * (int(fan) / 80)) + st * 11.5 + (250 * nvent if tipo == 0 else 0)
    if tipo == -1:
        prezzo *= 1.04
    m["_prezzo"] = int(round(prezzo, -1))
    return m


def catalogo():
    modelli = []
    for conn in ("D", "Y"):
        for fan, venti in (("63", (1, 2, 3, 4)), ("80", (1, 2, 3, 4, 6, 8)), ("91", (1, 2, 3, 4, 6, 8))):
            for nv in venti:
                for r in (3, 4):
                    modelli.append(modello("DW" + conn, 1, fan, nv, r, conn))
        for fan in ("80", "91"):
            for nv in (2, 4, 6, 8):
                for r in (3, 4):
                    modelli.append(modello("DG" + conn, 0, fan, nv, r, conn))
    for fan, venti, righe in (("50", (1, 2, 3, 4), (2, 3)), ("63", (1, 2), (3,))):
        for nv in venti:
            for r in righe:
                modelli.append(modello("DMN", -1, fan, nv, r, "D"))
    modelli.sort(key=lambda m: m["Mod"])
    return modelli


CAMPI = ["Mod", "Tipo", "Ranghi", "TubiR", "Serie", "Alimentazione", "DiamI", "LPacco", "Ke", "Oe", "coeffKGlobale",
         "St", "V", "LS", "codProdotto", "BMP", "Mrpm", "MkW", "MA", "Vol", "P", "A", "B", "C", "D", "E", "F", "De"]


def scrivi(modelli):
    with open(os.path.join(DC, "DatiTec.csv"), "w", newline="", encoding="utf-8") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(CAMPI)
        for m in modelli:
            w.writerow([m[c] for c in CAMPI])
    with open(os.path.join(ARCHIVI, "Listino", "Listino.drycooler.csv"), "w", newline="", encoding="utf-8") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(["CodiceProdotto", "CodDescrizione", "Prezzo"])
        for m in modelli:
            w.writerow([m["codProdotto"], "DC", m["_prezzo"]])
            w.writerow([m["codProdotto"] + "V", "DC", int(round(m["_prezzo"] * 1.06, -1))])
    disegni = sorted({m["BMP"] for m in modelli})
    os.makedirs(os.path.join(DC, "disegni"), exist_ok=True)
    with open(os.path.join(DC, "TDisegno.csv"), "w", newline="", encoding="utf-8") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(["BMP", "CodDisegno", "Disegno"])
        for b in disegni:
            for inst in ("H", "V"):
                nome = "%s-%s" % (b, inst)
                with open(os.path.join(DC, "disegni", nome + ".svg"), "w", encoding="utf-8") as s:
                    s.write(disegno(b, inst))
                w.writerow([nome, "D-" + nome, "@disegni/%s.svg" % nome])


ACCESSORI_TESTI = {
    # code: (category, suffix, technical, texts it en fr es de pt)
    "A-DC-REG": (21, "/RV", False, (
        "Regolatore di velocità dei ventilatori a taglio di fase, con sonda di temperatura del fluido",
        "Phase-cut fan speed controller with fluid temperature probe",
        "Régulateur de vitesse des ventilateurs à coupure de phase, avec sonde de température du fluide",
        "Regulador de velocidad de los ventiladores por corte de fase, con sonda de temperatura del fluido",
        "Phasenanschnitt-Drehzahlregler der Ventilatoren mit Fluidtemperaturfühler",
        "Regulador de velocidade dos ventiladores por corte de fase, com sonda de temperatura do fluido")),
    "A-DC-SEZ": (22, "/IS", False, (
        "Interruttore di sezionamento cablato per ogni ventilatore",
        "Wired isolator switch for each fan",
        "Interrupteur sectionneur câblé pour chaque ventilateur",
        "Interruptor seccionador cableado para cada ventilador",
        "Verdrahteter Reparaturschalter je Ventilator",
        "Interruptor seccionador com cablagem para cada ventilador")),
    "A-DC-EPO": (23, "/EP", False, TESTI_ALETTE_EPOSSIDICHE),
    "A-DC-VAL": (24, "/VS", False, (
        "Kit valvole di sfiato e scarico sui collettori",
        "Vent and drain valve kit on the headers",
        "Kit de purgeurs et vidanges sur les collecteurs",
        "Kit de válvulas de purga y vaciado en los colectores",
        "Entlüftungs- und Entleerungsventile an den Sammlern",
        "Kit de válvulas de purga e drenagem nos coletores")),
    "A-DC-AVB": (25, "/AV", False, TESTI_ANTIVIBRANTI),
}


def scrivi_accessori(modelli):
    """Price rows, associations (ids from 25001) and texts of the dry-cooler accessories."""
    listino, assoc, visti = [], [], set()
    ident = 25000
    for m in modelli:
        serie, mod = m["Mod"][:3], m["Mod"][4:]
        nvent = int(mod.split("-")[1].split("R")[0])
        mono = m["Tipo"] == -1
        righe = [("A-DC-REG%s-%d" % ("M" if mono else "", nvent), "A-DC-REG", 240 + 55 * nvent, 10),
                 ("A-DC-SEZ-%d" % nvent, "A-DC-SEZ", 95 + 38 * nvent, 20),
                 ("A-DC-EPO-%s" % m["codProdotto"][2:], "A-DC-EPO", int(round(60 + 2.4 * m["St"], -1)), 30)]
        for codice, descr, prezzo, ordine in righe:
            if codice not in visti:
                visti.add(codice)
                listino.append((codice, descr, prezzo, ACCESSORI_TESTI[descr][0]))
            ident += 1
            assoc.append((ident, serie, mod, codice, 0, ordine, "false"))
    for codice, prezzo, ordine in (("A-DC-VAL", 65, 40), ("A-DC-AVB", 90, 50)):
        listino.append((codice, codice, prezzo, ACCESSORI_TESTI[codice][0]))
        for serie in sorted({m["Mod"][:3] for m in modelli}):
            ident += 1
            assoc.append((ident, serie, "*", codice, 0, ordine, "false"))
    with open(os.path.join(ARCHIVI, "Listino", "Listino.accessori.drycooler.csv"), "w", newline="", encoding="utf-8") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(["CodiceProdotto", "CodDescrizione", "Prezzo", "Cat"])
        w.writerows(listino)
    with open(os.path.join(ARCHIVI, "Listino", "AssociazioneAccessori.drycooler.csv"), "w", newline="", encoding="utf-8") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(["Id", "CodSerie", "CodModello", "CodAcc", "Cat", "NumProgressivo", "AccDefault"])
        w.writerows(assoc)
    with open(os.path.join(ARCHIVI, "Listino", "Testi.drycooler.csv"), "w", newline="", encoding="utf-8") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(["Lingua", "CodDescr", "Descrizione", "accTecnico", "Sigla"])
        for codice, (cat, sigla, tecnico, testi) in ACCESSORI_TESTI.items():
            for lingua, testo in enumerate(testi):
                w.writerow([lingua, codice, testo, "true" if tecnico else "false", sigla])


def disegno(bmp, inst):
    """Outline of a fan arrangement: fans seen from the air side with the letters of the table."""
    nvent = int(bmp.split("-")[1].rstrip("M"))
    linee = 1 if nvent <= 4 else 2
    per_linea = nvent // linee
    doppio = bmp.startswith("DCG")
    W, H = 1400, 600
    p = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (W, H, W, H),
         '<rect x="0" y="0" width="%d" height="%d" fill="#ffffff"/>' % (W, H)]
    ink, dim = "#1b2a3a", "#1d4f91"
    # front view
    x0, y0 = 60, 80
    lung = 760
    alt = 190 * linee + 40 if inst == "H" else 240
    p.append('<rect x="%d" y="%d" width="%d" height="%d" fill="#e9eef4" stroke="%s" stroke-width="2"/>'
             % (x0, y0, lung, alt, ink))
    passo = lung / per_linea
    for li in range(linee if inst == "H" else 1):
        for i in range(per_linea):
            cx = x0 + passo * (i + 0.5)
            cy = y0 + 20 + 95 + 190 * li if inst == "H" else y0 + alt / 2
            r = min(passo, 190) * 0.4
            p.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#c9d3de" stroke="%s" stroke-width="2"/>' % (cx, cy, r, ink))
            p.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % (cx, cy, r * 0.18, ink))
    if inst == "V":
        for i in range(2):
            lx = x0 + 30 + i * (lung - 60)
            p.append('<rect x="%.1f" y="%d" width="12" height="140" fill="%s"/>' % (lx - 6, y0 + alt, ink))
    # dimension A
    ya = y0 + alt + (160 if inst == "V" else 40)
    p.append('<line x1="%d" y1="%d" x2="%d" y2="%d" stroke="%s" stroke-width="1.5"/>' % (x0, ya, x0 + lung, ya, dim))
    p.append('<text x="%d" y="%d" font-family="Arial" font-size="26" fill="%s">A</text>' % (x0 + lung / 2 - 8, ya + 30, dim))
    p.append('<line x1="%d" y1="%d" x2="%d" y2="%d" stroke="%s" stroke-width="1.5"/>' % (x0 - 30, y0, x0 - 30, y0 + alt, dim))
    p.append('<text x="%d" y="%d" font-family="Arial" font-size="26" fill="%s">E</text>' % (x0 - 55, y0 + alt / 2, dim))
    # side view
    sx = 930
    prof = 110 if not doppio else 220
    if inst == "H":
        p.append('<rect x="%d" y="%d" width="%d" height="%d" fill="#e9eef4" stroke="%s" stroke-width="2"/>'
                 % (sx, y0, prof, alt, ink))
        if doppio:
            p.append('<polyline points="%d,%d %d,%d %d,%d" fill="none" stroke="%s" stroke-width="3"/>'
                     % (sx + 10, y0 + 10, sx + prof / 2, y0 + alt - 10, sx + prof - 10, y0 + 10, ink))
        for i in range(3):
            yy = y0 + alt * (i + 1) / 4
            p.append('<line x1="%d" y1="%.1f" x2="%d" y2="%.1f" stroke="%s" stroke-width="2"/>' % (sx + prof + 10, yy, sx + prof + 60, yy, dim))
            p.append('<polygon points="%d,%.1f %d,%.1f %d,%.1f" fill="%s"/>' % (sx + prof + 70, yy, sx + prof + 56, yy - 7, sx + prof + 56, yy + 7, dim))
        p.append('<line x1="%d" y1="%d" x2="%d" y2="%d" stroke="%s" stroke-width="1.5"/>' % (sx, y0 + alt + 40, sx + prof, y0 + alt + 40, dim))
        p.append('<text x="%d" y="%d" font-family="Arial" font-size="26" fill="%s">C</text>' % (sx + prof / 2 - 8, y0 + alt + 70, dim))
    else:
        p.append('<rect x="%d" y="%d" width="%d" height="%d" fill="#e9eef4" stroke="%s" stroke-width="2"/>'
                 % (sx, y0 + 60, 300, prof, ink))
        for i in range(2):
            p.append('<rect x="%d" y="%d" width="12" height="%d" fill="%s"/>' % (sx + 20 + i * 260, y0 + 60 + prof, 160, ink))
        for i in range(3):
            xx = sx + 300 * (i + 1) / 4
            p.append('<line x1="%.1f" y1="%d" x2="%.1f" y2="%d" stroke="%s" stroke-width="2"/>' % (xx, y0 + 50, xx, y0, dim))
            p.append('<polygon points="%.1f,%d %.1f,%d %.1f,%d" fill="%s"/>' % (xx, y0 - 10, xx - 7, y0 + 4, xx + 7, y0 + 4, dim))
        p.append('<text x="%d" y="%d" font-family="Arial" font-size="26" fill="%s">C + 800</text>' % (sx + 320, y0 + 200, dim))
    # No caption of the drawing's own code: one drawing serves the models of several series, and
    # its code over another series' model reads as the wrong model.
    p.append("</svg>\n")
    return "\n".join(p)


def main():
    modelli = catalogo()
    if "--check" not in sys.argv:
        scrivi(modelli)
        scrivi_accessori(modelli)
        scrivi_distanza(os.path.join(DC, "Distanza.csv"))
    print("%-12s %3s %4s %6s %7s %6s %6s %6s %5s" % ("Mod", "P", "tubi", "St", "V", "Q kW", "v", "dp", "LS"))
    for m in modelli:
        q, v, dp, qw = m["_std"]
        print("%-12s %3d %4d %6.1f %7d %6.1f %6.2f %6.1f %5.1f %6d" % (
            m["Mod"], m["Serie"], m["Ranghi"] * m["TubiR"], m["St"], m["V"], q / 1000, v, dp, m["LS"], m["_prezzo"]))


if __name__ == "__main__":
    main()
