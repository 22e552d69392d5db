#!/usr/bin/env python3
"""Catalogue of the unit air coolers: models, series, correction tables, prices, accessories,
drawings and catalogue pictures.

Writes, from the design rules below (no measured data is read):
  data/archivi/Aeroevaporatori2000/  AeroEvaporatori.csv Serie.csv Tab1.csv Tab2(BRINE).csv
                                     Tab3(NH3).csv Immagini.csv TDisegno.csv disegni/ immagini/
  data/archivi/Listino/              Listino.aircooler.csv AssociazioneAccessori.aircooler.csv

Rating condition of the catalogue capacity `Potenza`: room (air inlet) temperature 0 °C and
evaporating temperature -8 °C (dT1 = 8 K), dry coil, fans at full speed. Brine units: brine inlet
-8 °C with a 4 K brine warming (ethylene glycol 35 %); ammonia units: evaporating -8 °C, pump
recirculation. At that condition every correction table gives 1.000.

Capacity of a model: q * V * dT1, with V the air flow (m³/h) and q the specific capacity in
W/(m³/h K) of its fin spacing (0.181 at 4.5 mm down to 0.148 at 12 mm): wide fins have less
surface for the same air flow.

    python3 data/tools/aeroevaporatori.py
"""

import csv
import math
import os

QUI = os.path.dirname(os.path.abspath(__file__))
AE = os.path.normpath(os.path.join(QUI, "..", "archivi", "Aeroevaporatori2000"))
LISTINO = os.path.normpath(os.path.join(QUI, "..", "archivi", "Listino"))

# --- correction tables ------------------------------------------------------------------------

# Row keys (dT1, K). dT1 from 3 K up to (not including) the last key is rated.
CHIAVI = [3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16]


def coeff_refrigerante(t1, dt1):
    # Direct expansion: capacity about proportional to dT1 (a little more than linear: the
    # superheated share of the coil shrinks as dT1 grows); lower at low room temperatures (denser
    # but drier air, frost); above 0 °C a little moisture condenses and adds latent capacity.
    f = 1.0 + 0.0042 * t1 - 0.00002 * t1 * t1
    return f * (dt1 / 8.0) ** 1.04


def coeff_brine(t1, dt1):
    # Brine: the same law in dT1 as the refrigerant table (the coil's capacity follows the
    # difference between room and entering fluid the same way); a colder brine is more viscous and
    # transfers less. The brine warms 4 K in the coil at the rating condition, so a dT1 below 4 K
    # would have it leave warmer than the room air: the input form refuses such a duty.
    f = 1.0 + 0.0055 * t1 - 0.00003 * t1 * t1
    return f * (dt1 / 8.0) ** 1.04


def coeff_nh3(t1, dt1):
    # Ammonia, pumped: high inside coefficients, so the room temperature matters less.
    f = 1.0 + 0.0030 * t1 - 0.00001 * t1 * t1
    return f * (dt1 / 8.0) ** 1.02


TABELLE = [
    ("Tab1", [-35, -30, -25, -20, -15, -10, -5, 0, 5, 10, 15], coeff_refrigerante),
    ("Tab2(BRINE)", [-25, -20, -15, -10, -5, 0, 5, 10], coeff_brine),
    ("Tab3(NH3)", [-35, -30, -25, -20, -15, -10, -5, 0, 5, 10], coeff_nh3),
]

# --- catalogues and series --------------------------------------------------------------------

# Air flow per fan, m³/h, by fan diameter (mm).
PORTATA_VENTOLA = {200: 520, 250: 880, 300: 1450, 350: 2150, 400: 3100, 450: 4300, 500: 5700, 560: 7400, 630: 9800}
# Specific capacity at the rating condition, W/(m³/h K), by fin spacing (mm).
Q_SPECIFICA = {4.5: 0.181, 6: 0.172, 7: 0.166, 8: 0.161, 10: 0.153, 12: 0.148}
# Price factor of the construction.
FATTORE_PREZZO = {"COM": 1.0, "CDF": 1.12, "IND": 1.0, "IDF": 1.10, "BR": 1.18, "BDF": 1.28, "NH3": 1.55, "NDF": 1.68}

# (type, series, lowest room temperature note, fin spacing mm, fans (count, diameter) per model, throw per fan dia,
#  MaxCoeff of the models: a number for all, or a dict by model code)
SERIE = [
    ("COM", "CMA", "", 4.5,
     [(1, 200), (1, 250), (2, 250), (1, 300), (2, 300), (3, 300)], 0),
    ("COM", "CMB", "", 6,
     [(1, 200), (1, 250), (2, 250), (1, 350), (2, 350), (3, 350)], 0),
    ("COM", "CMLT", "-25 °C", 7,
     [(1, 250), (1, 300), (2, 300), (2, 350), (3, 350)], 1.9),
    ("CDF", "DFA", "", 4.5,
     [(1, 200), (2, 200), (1, 250), (2, 250), (3, 250), (4, 250)], 1.8),
    ("CDF", "DFB", "", 7,
     [(1, 250), (2, 250), (3, 250), (2, 300), (3, 300), (4, 300)], 0),
    ("IND", "INA", "", 6,
     [(1, 400), (2, 400), (1, 500), (3, 400), (2, 500), (3, 500), (4, 500), (3, 630)], 0),
    ("IND", "INB", "", 8,
     [(1, 400), (2, 400), (2, 450), (3, 450), (2, 560), (3, 560), (4, 560), (4, 630)], 0),
    ("IND", "INLT", "-35 °C", 12,
     [(1, 400), (2, 400), (2, 500), (3, 500), (3, 560), (4, 560), (4, 630)], {"1-400": 1.7, "2-400": 1.7}),
    ("IDF", "IDA", "", 6,
     [(1, 350), (2, 350), (2, 400), (3, 400), (4, 400), (4, 450)], 0),
    ("IDF", "IDB", "-30 °C", 10,
     [(1, 350), (2, 350), (2, 400), (3, 400), (4, 400), (4, 450)], 0),
    ("BR", "BRA", "", 6,
     [(1, 300), (2, 300), (1, 400), (2, 400), (3, 400), (2, 500)], 0),
    ("BR", "BRB", "", 8,
     [(1, 400), (2, 400), (2, 500), (3, 500), (4, 500), (3, 630)], 0),
    ("BDF", "BDA", "", 7,
     [(1, 300), (2, 300), (3, 300), (2, 350), (3, 350), (4, 350)], 0),
    ("NH3", "NHA", "", 8,
     [(1, 500), (2, 500), (2, 560), (3, 560), (3, 630), (4, 630)], 0),
    ("NH3", "NHB", "-35 °C", 12,
     [(1, 500), (2, 500), (2, 560), (3, 560), (3, 630), (4, 630)], 0),
    ("NDF", "NDA", "", 10,
     [(1, 400), (2, 400), (3, 400), (2, 450), (3, 450), (4, 450)], 0),
]

DOPPIO_FLUSSO = {"CDF", "IDF", "BDF", "NDF"}
CATALOGHI = ["COM", "CDF", "IND", "IDF", "BR", "BDF", "NH3", "NDF"]

# Connections, mm (outside diameters of copper tubes; steel tubes for ammonia).
LIQUIDO = [(1.5, 10), (4, 12), (10, 16), (20, 22), (35, 28), (1e9, 35)]
ASPIRAZIONE = [(1.0, 12), (2.5, 16), (5, 22), (10, 28), (18, 35), (30, 42), (50, 54), (1e9, 64)]
BRINE = [(3, 22), (8, 28), (16, 35), (28, 42), (1e9, 54)]
NH3_LIQ = [(15, 17.2), (35, 21.3), (1e9, 26.9)]
NH3_ASP = [(15, 33.7), (35, 42.4), (1e9, 48.3)]


def scegli(tabella, q):
    for limite, d in tabella:
        if q <= limite:
            return d
    return tabella[-1][1]


def tondo(x, passo):
    return round(x / passo) * passo


def modelli():
    righe = []
    for tipo, serie, descr, passo, ventole, maxcoeff in SERIE:
        for n, dia in ventole:
            codice = "%d-%d" % (n, dia)
            portata = n * PORTATA_VENTOLA[dia]
            q = Q_SPECIFICA[passo] * portata * 8.0 / 1000.0
            if tipo in ("BR", "BDF"):
                q *= 0.92  # brine: lower inside coefficient than a boiling refrigerant
            if tipo in ("NH3", "NDF"):
                q *= 1.03
            potenza = round(q, 2 if q < 10 else 1)
            superficie = round(portata * 0.026 / passo, 1)
            volume = round(superficie * (0.24 if tipo in ("NH3", "NDF") else 0.21), 1)
            peso1 = round(8 + n * (4 + dia / 60.0) + superficie * 1.05, 0)
            peso2 = round(peso1 * 1.18 + 3, 0)
            if tipo in DOPPIO_FLUSSO:
                freccia = round(2.5 + dia / 110.0, 1)
            else:
                freccia = round(4 + dia * dia / 14000.0, 0)
            if tipo in ("BR", "BDF"):
                de = du = scegli(BRINE, potenza)
            elif tipo in ("NH3", "NDF"):
                de, du = scegli(NH3_LIQ, potenza), scegli(NH3_ASP, potenza)
            else:
                de, du = scegli(LIQUIDO, potenza), scegli(ASPIRAZIONE, potenza)
            mc = maxcoeff.get(codice, 0) if isinstance(maxcoeff, dict) else maxcoeff
            prezzo = tondo((260 + 118 * n * (dia / 250.0) ** 1.3 + 95 * potenza ** 0.82) * FATTORE_PREZZO[tipo], 5)
            disegno = ("DF" if tipo in DOPPIO_FLUSSO else "CUB") + "%d-%d" % (n, dia)
            righe.append(dict(Tipo=tipo, Serie=serie, Modello=codice, Potenza=potenza, MaxCoeff=mc,
                              codProdotto="A-%s%s" % (serie, codice), PortataAria=portata,
                              Superficie="%.1f" % superficie, FrecciaAria="%g" % freccia,
                              de=de, du=du, Volume=volume, Peso1=peso1, Peso2=peso2, Disegno=disegno,
                              Ventole=n, Diametro=dia, Prezzo=prezzo))
    return righe


# --- drawings ---------------------------------------------------------------------------------

INK = "#1b2a3a"
FILL = "#e9eef4"
FAN = "#c9d3de"
DIM = "#1d4f91"


def disegno(doppio, n, dia):
    """Front view and side view of a unit with n fans of diameter dia, dimensions in mm."""
    passo = dia + 90
    lung = n * passo + 260
    alt = dia + (140 if doppio else 170)
    prof = int(dia * 1.1 + 180) if not doppio else int(dia * 2.2 + 120)
    W, H = 1400, 600
    s = min(880.0 / lung, 380.0 / alt, 330.0 / prof if prof else 1)
    x0, y0 = 60, 80
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (W, H, W, H),
           '<rect x="0" y="0" width="%d" height="%d" fill="white"/>' % (W, H)]
    L, A, P = lung * s, alt * s, prof * s
    out.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="%s" stroke="%s" stroke-width="3"/>' % (x0, y0, L, A, FILL, INK))
    r = dia * s / 2
    for i in range(n):
        cx = x0 + (130 + passo * (i + 0.5)) * s
        cy = y0 + A / 2
        out.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" stroke="%s" stroke-width="2"/>' % (cx, cy, r, FAN, INK))
        for k in range(4):
            a = math.radians(45 * k)
            out.append('<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="1.5"/>' % (
                cx - r * math.cos(a), cy - r * math.sin(a), cx + r * math.cos(a), cy + r * math.sin(a), INK))
        out.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % (cx, cy, r * 0.18, INK))
    # length dimension
    yd = y0 + A + 40
    out.append('<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="2"/>' % (x0, yd, x0 + L, yd, DIM))
    out.append('<text x="%.1f" y="%.1f" font-family="Arial" font-size="30" fill="%s" text-anchor="middle">%d</text>' % (x0 + L / 2, yd + 36, DIM, lung))
    out.append('<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="2"/>' % (x0 - 25, y0, x0 - 25, y0 + A, DIM))
    out.append('<text x="%.1f" y="%.1f" font-family="Arial" font-size="30" fill="%s" transform="rotate(-90 %.1f %.1f)" text-anchor="middle">%d</text>' % (
        x0 - 35, y0 + A / 2, DIM, x0 - 35, y0 + A / 2, alt))
    # side view
    xs = x0 + L + 90
    out.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="%s" stroke="%s" stroke-width="3"/>' % (xs, y0, P, A, FILL, INK))
    if doppio:
        # air enters from below and leaves on both sides
        for xx, verso in ((xs, -1), (xs + P, 1)):
            for k in range(3):
                yy = y0 + A * (0.3 + 0.2 * k)
                out.append('<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="2"/>' % (xx, yy, xx + verso * 40, yy, DIM))
        out.append('<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="2"/>' % (xs + P / 2, y0 + A + 45, xs + P / 2, y0 + A + 5, DIM))
    else:
        out.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="%s" stroke="%s" stroke-width="2"/>' % (xs + P - 20 * s * 4, y0 + 6, 20 * s * 4 - 6, A - 12, FAN, INK))
        for k in range(3):
            yy = y0 + A * (0.3 + 0.2 * k)
            out.append('<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="2"/>' % (xs + P, yy, xs + P + 45, yy, DIM))
    out.append('<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="2"/>' % (xs, yd, xs + P, yd, DIM))
    out.append('<text x="%.1f" y="%.1f" font-family="Arial" font-size="30" fill="%s" text-anchor="middle">%d</text>' % (xs + P / 2, yd + 36, DIM, prof))
    out.append('<text x="%d" y="%d" font-family="Arial" font-size="26" fill="%s">%d x %d mm</text>' % (x0, 45, INK, n, dia))
    out.append('</svg>')
    return "\n".join(out) + "\n"


def immagine(pos, tipo):
    """Catalogue picture: a stylised unit in the catalogue's colour with its type code."""
    colori = ["#2f6f9f", "#3f8f8f", "#4f5f8f", "#5f4f8f", "#2f8f5f", "#4f8f3f", "#8f5f2f", "#8f3f3f"]
    c = colori[pos]
    doppio = tipo in DOPPIO_FLUSSO
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="480" height="300" viewBox="0 0 480 300">',
           '<rect x="0" y="0" width="480" height="300" fill="white"/>',
           '<rect x="40" y="%d" width="400" height="%d" rx="10" fill="%s" stroke="%s" stroke-width="4"/>' % (60 if not doppio else 110, 150 if not doppio else 80, "#eef2f6", c)]
    nf = 3 if not doppio else 4
    for i in range(nf):
        cx = 40 + 400 * (i + 0.5) / nf
        if doppio:
            out.append('<ellipse cx="%.1f" cy="150" rx="%.1f" ry="14" fill="%s" stroke="%s" stroke-width="3"/>' % (cx, 400 / nf / 2 - 10, c, "#1b2a3a"))
        else:
            out.append('<circle cx="%.1f" cy="135" r="%.1f" fill="%s" stroke="#1b2a3a" stroke-width="3"/>' % (cx, min(55, 400 / nf / 2 - 10), c))
    if doppio:
        out.append('<path d="M 30 150 L 0 150 M 450 150 L 480 150" stroke="%s" stroke-width="6"/>' % c)
    out.append('<text x="240" y="270" font-family="Arial" font-size="34" font-weight="bold" fill="%s" text-anchor="middle">%s</text>' % (c, tipo))
    out.append('</svg>')
    return "\n".join(out) + "\n"


# --- accessories ------------------------------------------------------------------------------

def accessori(m):
    """(description code, price) of the accessories the model may carry."""
    n, dia, tipo = m["Ventole"], m["Diametro"], m["Tipo"]
    acc = [("A-SBE", tondo(70 + n * dia * 0.42, 5))]          # electric defrost heaters
    if tipo not in ("BR", "BDF"):
        acc.append(("A-SGC", tondo(55 + n * dia * 0.30, 5)))  # hot-gas defrost tray coil
    acc.append(("A-MEC", tondo(n * (60 + dia * 0.38), 5)))   # EC fan motors
    acc.append(("A-CONV", tondo(n * (18 + dia * 0.09), 5)))  # air-throw collars
    if tipo in ("COM", "CDF", "IND", "IDF"):
        acc.append(("A-VTE", tondo(95 + m["Potenza"] * 4.5, 5)))  # thermostatic expansion valve kit
    acc.append(("A-SCAR", tondo(30 + n * dia * 0.08, 5)))     # insulated drain tray
    return acc


CATEGORIE = {"A-SBE": 11, "A-SGC": 11, "A-MEC": 12, "A-CONV": 13, "A-VTE": 14, "A-SCAR": 15}
ORDINE = {"A-SBE": 10, "A-SGC": 20, "A-MEC": 30, "A-CONV": 40, "A-VTE": 50, "A-SCAR": 60}
DESCR = {"COM": "AE", "CDF": "AE", "IND": "AE", "IDF": "AE", "BR": "AEBRINE", "BDF": "AEBRINE", "NH3": "AENH3", "NDF": "AENH3"}


def scrivi(path, intestazione, righe):
    with open(path, "w", newline="", encoding="utf-8") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(intestazione)
        w.writerows(righe)


def numero(x):
    return "%g" % x


def main():
    os.makedirs(os.path.join(AE, "disegni"), exist_ok=True)
    os.makedirs(os.path.join(AE, "immagini"), exist_ok=True)
    for nome, temperature, f in TABELLE:
        righe = [["0"] + [numero(t) for t in temperature]]
        for k in CHIAVI:
            righe.append([str(k)] + ["%.3f" % f(t, k) for t in temperature])
        scrivi(os.path.join(AE, nome + ".csv"), ["dT1(K)"] + [str(i + 1) for i in range(len(temperature))], righe)

    ms = modelli()
    def descrizione(serie, passo, basse):
        p = [m["Potenza"] for m in ms if m["Serie"] == serie]
        testo = "%g mm  %g-%g kW" % (passo, min(p), max(p))
        return testo + ("  " + basse if basse else "")
    scrivi(os.path.join(AE, "Serie.csv"), ["Tipo", "Serie", "Descrizione", "posizione"],
           [[t, s, descrizione(s, passo, d), i] for i, (t, s, d, passo, *_r) in enumerate(SERIE)])
    scrivi(os.path.join(AE, "AeroEvaporatori.csv"),
           ["Serie", "Modello", "Potenza", "MaxCoeff", "codProdotto", "Portata aria", "Superficie", "Freccia aria",
            "de", "du", "Volume", "Peso1", "Peso2", "Disegno"],
           [[m["Serie"], m["Modello"], numero(m["Potenza"]), numero(m["MaxCoeff"]), m["codProdotto"],
             m["PortataAria"], m["Superficie"], m["FrecciaAria"], numero(m["de"]), numero(m["du"]),
             numero(m["Volume"]), numero(m["Peso1"]), numero(m["Peso2"]), m["Disegno"]] for m in ms])

    disegni = {}
    for m in ms:
        disegni[m["Disegno"]] = (m["Tipo"] in DOPPIO_FLUSSO, m["Ventole"], m["Diametro"])
    for cod, (doppio, n, dia) in sorted(disegni.items()):
        with open(os.path.join(AE, "disegni", cod + ".svg"), "w", encoding="utf-8") as f:
            f.write(disegno(doppio, n, dia))
    scrivi(os.path.join(AE, "TDisegno.csv"), ["Codice", "Disegno"], [[c, "@disegni/%s.svg" % c] for c in sorted(disegni)])
    for pos, tipo in enumerate(CATALOGHI):
        with open(os.path.join(AE, "immagini", "%s.svg" % tipo), "w", encoding="utf-8") as f:
            f.write(immagine(pos, tipo))
    scrivi(os.path.join(AE, "Immagini.csv"), ["Posizione", "Tipo", "Immagine"],
           [[pos, t, "@immagini/%s.svg" % t] for pos, t in enumerate(CATALOGHI)])

    listino = [[m["codProdotto"], DESCR[m["Tipo"]], numero(m["Prezzo"]), ""] for m in ms]
    assoc = []
    ident = 27001
    for m in ms:
        for cod, prezzo in accessori(m):
            codice = "%s-%s%s" % (cod, m["Serie"], m["Modello"])
            listino.append([codice, cod, numero(prezzo), CATEGORIE[cod]])
            assoc.append([ident, m["Serie"], m["Modello"], codice, 0, ORDINE[cod], "false"])
            ident += 1
    scrivi(os.path.join(LISTINO, "Listino.aircooler.csv"), ["CodiceProdotto", "CodDescrizione", "Prezzo", "Cat"], listino)
    scrivi(os.path.join(LISTINO, "AssociazioneAccessori.aircooler.csv"),
           ["Id", "CodSerie", "CodModello", "CodAcc", "Cat", "NumProgressivo", "AccDefault"], assoc)


if __name__ == "__main__":
    main()
