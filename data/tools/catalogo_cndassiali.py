#!/usr/bin/env python3
"""Writes the catalogue of the axial-fan air-cooled condensers (CNDAssiali2000) and their price
rows (Listino.cndassiali.csv) from the laws described in data/README.md. Run from the source
tree's root after a change of the laws; the CSV files are the sources the build reads."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tabelle_archivi import TESTI_ALETTE_EPOSSIDICHE, TESTI_ANTIVIBRANTI, scrivi_distanza, scrivi_tabella  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "archivi")
CND = os.path.join(ROOT, "CNDAssiali2000")
LISTINO = os.path.join(ROOT, "Listino")


def scrivi(percorso, righe):
    with open(percorso, "w", encoding="utf-8", newline="\n") as f:
        for r in righe:
            f.write(",".join(str(x) for x in r) + "\n")


def num(x, cifre=3):
    s = ("%." + str(cifre) + "f") % x
    if "." in s:
        s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


# --- Heat rejection ratio Qc/Qe (C1): 1 + 1/COP + 0.03, COP = 0.5 x Carnot COP of (te, tc) ---
TE = [-45, -40, -35, -30, -25, -20, -15, -10, -5, 0, 5, 10, 15]
TC = [25, 30, 35, 40, 45, 50, 55, 60, 65]


def rapporto_qc_qe(te, tc):
    cop = 0.5 * (te + 273.15) / (tc - te)
    return 1.0 + 1.0 / cop + 0.03


c1 = [["TC"] + TE]
for tc in TC:
    c1.append([tc] + [num(rapporto_qc_qe(te, tc)) for te in TE])
scrivi(os.path.join(CND, "C1.csv"), c1)

# --- Compressor factor (C2), in the order of Traduz2000 Compressori ---
# Oil carried over into the coil lowers the condensing coefficient: oil-injected screws the most.
C2 = [("Ermetico", 1.00), ("Semiermetico", 1.00), ("Scroll", 0.99), ("Vite", 1.05), ("Aperto", 1.02)]
scrivi(os.path.join(CND, "C2.csv"), [[n for n, _ in C2], [num(v) for _, v in C2]])

# --- Refrigerants (Refrigerante) and their factor (C4), rating at the dew-point inlet ---
REFRIGERANTI = [("R22", 1.00), ("R134a", 1.04), ("R404A", 1.02), ("R407C", 1.08), ("R410A", 0.98), ("R507", 1.02)]
scrivi(os.path.join(CND, "Refrigerante.csv"), [["Id", "Tipo"]] + [[i + 1, n] for i, (n, _) in enumerate(REFRIGERANTI)])
scrivi(os.path.join(CND, "C4.csv"), [[n for n, _ in REFRIGERANTI], [num(v) for _, v in REFRIGERANTI]])

# --- Air temperature factor (C5): air density at ta against 25 degC, capacity ~ density^0.4 ---
TA = [-20, -10, 0, 10, 20, 25, 30, 35, 40, 45, 50]
scrivi(os.path.join(CND, "C5.csv"), [TA, [num(((273.15 + ta) / 298.15) ** 0.4, 4) for ta in TA]])

# --- Altitude factor (C6): 1 / capacity factor; the capacity factor through 0.977 at 600 m and
#     0.843 at 3000 m: f(h) = 1 - 3.4833e-5 h - 5.8333e-9 h^2 ---
ALT = [0, 250, 500, 750, 1000, 1500, 2000, 2500, 3000, 3500, 4000]


def f_alt(h):
    return 1 - 3.4833e-5 * h - 5.8333e-9 * h * h


scrivi(os.path.join(CND, "C6.csv"), [ALT, [num(1 / f_alt(h), 4) for h in ALT]])

scrivi(os.path.join(CND, "parametriGenerali.csv"), [["Id", "KSurr"], [1, 0.002]])

# --- Fans: diameter -> air flow per fan (m3/h), sound power per fan (dB(A)), speed (rpm), shaft
#     power (kW), current (A), supply ---
VENTOLE = {
    450: dict(aria=3000, lw=66.0, rpm=1350, mkw=0.16, ma=0.75, mono=True),
    500: dict(aria=4300, lw=68.0, rpm=900, mkw=0.22, ma=0.45, mono=False),
    630: dict(aria=7800, lw=71.0, rpm=900, mkw=0.45, ma=0.95, mono=False),
    800: dict(aria=12500, lw=73.0, rpm=680, mkw=0.70, ma=1.45, mono=False),
    910: dict(aria=16500, lw=74.0, rpm=680, mkw=0.95, ma=1.90, mono=False),
}
VENTOLE_MONO = {  # single-phase motor of the 500 fan, 230 V
    500: dict(aria=4100, lw=68.0, rpm=900, mkw=0.22, ma=1.10, mono=True),
}
PREZZO_VENTOLA = {450: 520, 500: 640, 630: 900, 800: 1380, 910: 1750}

RHO, CP = 1.18, 1.005  # air at 25 degC, kg/m3 and kJ/(kg K)

# Types: series, type code, air flow factor against the standard fan duty, air temperature rise at
# the rating point (K; the coil's effectiveness 0.53-0.73), sound offset, price factor, coil rows
TIPI = [
    # 0 standard (certified ratings)
    dict(serie="CS", tipo=0, aria=1.00, rise=8.0, dlw=0.0, prezzo=1.00, righe=4,
         gamma={500: [1, 2, 3, 4], 630: [1, 2, 3, 4, 6, 8], 800: [1, 2, 3, 4, 6, 8], 910: [2, 3, 4, 6, 8]}),
    # 1 high efficiency: deeper coil, same fans
    dict(serie="CE", tipo=1, aria=0.92, rise=9.8, dlw=0.5, prezzo=1.16, righe=5,
         gamma={630: [1, 2, 3, 4], 800: [1, 2, 3, 4, 6, 8], 910: [2, 3, 4, 6, 8]}),
    # 2 double coil pack: two coils in a V under the fans (one installation only)
    dict(serie="CD", tipo=2, aria=0.90, rise=11.0, dlw=1.0, prezzo=1.42, righe=4,
         gamma={800: [2, 4, 6, 8], 910: [4, 6, 8]}),
    # 3 low noise: the standard casings with the fans at reduced speed
    dict(serie="CL", tipo=3, aria=0.70, rise=9.5, dlw=-7.0, prezzo=1.08, righe=4,
         gamma={630: [1, 2, 3, 4], 800: [1, 2, 3, 4, 6, 8], 910: [2, 3, 4, 6, 8]}),
    # 4 single phase: small units with 230 V fans
    dict(serie="CM", tipo=4, aria=1.00, rise=7.5, dlw=0.0, prezzo=0.92, righe=3,
         gamma={450: [1, 2], 500: [1, 2, 3]}),
]

COLLETTORI_W = [10000, 20000, 35000, 55000, 80000, 120000, 170000, 240000, 330000, 450000, 600000]
DE = [16, 22, 28, 28, 35, 42, 54, 54, 76, 76, 89, 104]
DU = [12, 16, 18, 22, 28, 28, 35, 42, 42, 54, 54, 64]


def diametri(w):
    for i, lim in enumerate(COLLETTORI_W):
        if lim >= w:
            return DE[i], DU[i]
    return DE[-1], DU[-1]


modelli, listino, disegni = [], [], []
# The drawing codes of earlier catalogues (fan lines only, three fans drawn), kept in TDisegno for
# the offers that stored them.
disegni_storici = set()
for t in TIPI:
    for dia, ns in t["gamma"].items():
        v = (VENTOLE_MONO if t["tipo"] == 4 and dia == 500 else VENTOLE)[dia]
        for n in ns:
            righe_ventole = 2 if n >= 6 else 1
            per_riga = n // righe_ventole
            aria = v["aria"] * n * t["aria"]              # m3/h
            qt = RHO * aria / 3600.0 * CP * t["rise"] * 1000.0   # W at dT 15 K
            if t["tipo"] == 3:
                rpm = int(round(v["rpm"] * 0.72 / 10) * 10)
                mkw = v["mkw"] * 0.45
                ma = v["ma"] * 0.55
            else:
                rpm, mkw, ma = v["rpm"], v["mkw"], v["ma"]
            lw = v["lw"] + t["dlw"] + 10 * math.log10(n)
            # air temperature rise and log-mean difference at the rating point
            rise = qt / 1000.0 / (RHO * aria / 3600.0 * CP)
            dtlm = rise / math.log(15.0 / (15.0 - rise))
            sup = qt / (24.0 * dtlm)                      # external surface, m2 (U ~ 24 W/m2K)
            vol = 0.11 * sup * t["righe"] / 4.0           # internal volume, dm3
            passo = dia + 250                             # fan pitch, mm
            A = per_riga * passo + 350
            B = A - 200
            F = passo * righe_ventole + 100
            if t["tipo"] == 2:                            # V block: one installation
                C, D, E = 0, 1100 + 60 * (dia // 100), 1250 + dia // 4
            else:
                C = 420 + 60 * t["righe"]
                D = 0
                E = passo * righe_ventole + 100
            peso = 38 + 2.6 * qt / 1000.0 + 14 * n
            de, du = diametri(qt * 1.2)
            modello = "%d-%d" % (dia // 10, n)
            mod = t["serie"] + "." + modello
            cod = "CA-" + t["serie"] + "%d%d" % (dia // 10, n)
            # drawing: fan diameter, fan lines x fans per line, "D" for the V block
            bmp = "CA%d-%dx%d%s" % (dia // 10, righe_ventole, per_riga, "D" if t["tipo"] == 2 else "")
            disegni_storici.add("CA%d-%d%s" % (dia // 10, righe_ventole, "D" if t["tipo"] == 2 else ""))
            volt = "230V" if v["mono"] else "400V"
            modelli.append([mod, t["tipo"], num(qt, 0), num(lw, 1), cod, bmp, "%d x %s A %s" % (n, num(ma, 2), volt),
                            A, B, C, D, E, F, de, du, num(aria, 0), num(sup, 1), num(vol, 1), rpm,
                            num(mkw * n, 2), num(peso, 0), n, dia])
            prezzo = (950 + PREZZO_VENTOLA[dia] * n * (1 + 0.04 * (t["righe"] - 4))) * t["prezzo"]
            prezzo = int(round(prezzo / 10.0) * 10)
            listino.append([cod, cod, prezzo])
            listino.append([cod + "V", cod, int(round(prezzo * 1.06 / 10.0) * 10)])
            disegni.append(bmp)

scrivi(os.path.join(CND, "DatiTec.csv"),
       [["Mod", "Tipo", "QT", "LS", "codProdotto", "BMP", "MA", "A", "B", "C", "D", "E", "F", "de", "du",
         "V", "St", "Vol", "Mrpm", "MkW", "P", "NVent", "DiamVent"]] + modelli)
scrivi(os.path.join(LISTINO, "Listino.cndassiali.csv"), [["CodiceProdotto", "CodDescrizione", "Prezzo"]] + listino)

scrivi(os.path.join(CND, "Collettori.csv"), [["Id", "0"] + COLLETTORI_W, [0] + DE, [1] + DU])

# --- Accessories (Listino.accessori.cndassiali.csv, AssociazioneAccessori.cndassiali.csv,
#     Testi.cndassiali.csv): keyed by the family's series codes "CA-" & series, so that no series
#     code of another family (the shell-and-tube condensers' "CL") reaches them. See data/README.md ---
ACCESSORI = {
    # description code: (category, suffix, texts it en fr es de pt)
    "A-CA-REG": (31, "/RV", (
        "Regolatore di velocità dei ventilatori a taglio di fase, con trasduttore della pressione di condensazione",
        "Phase-cut fan speed controller with condensing pressure transducer",
        "Régulateur de vitesse des ventilateurs à coupure de phase, avec transmetteur de pression de condensation",
        "Regulador de velocidad de los ventiladores por corte de fase, con transductor de presión de condensación",
        "Phasenanschnitt-Drehzahlregler der Ventilatoren mit Verflüssigungsdruck-Messumformer",
        "Regulador de velocidade dos ventiladores por corte de fase, com transdutor da pressão de condensação")),
    "A-CA-SEZ": (32, "/IS", (
        "Interruttore generale di sezionamento cablato ai ventilatori",
        "Main isolator switch wired to the fans",
        "Interrupteur sectionneur général câblé aux ventilateurs",
        "Interruptor seccionador general cableado a los ventiladores",
        "Hauptschalter, mit den Ventilatoren verdrahtet",
        "Interruptor seccionador geral com cablagem aos ventiladores")),
    "A-CA-PIE": (33, "/PH", (
        "Gambe di supporto maggiorate, altezza 1000 mm",
        "Raised support legs, 1000 mm high",
        "Pieds de support rehaussés, hauteur 1000 mm",
        "Patas de soporte elevadas, altura 1000 mm",
        "Erhöhte Standfüße, Höhe 1000 mm",
        "Pés de suporte elevados, altura 1000 mm")),
    "A-CA-EPO": (34, "/EP", TESTI_ALETTE_EPOSSIDICHE),
    "A-CA-AVB": (35, "/AV", TESTI_ANTIVIBRANTI),
    "A-CA-RUB": (36, "/RB", (
        "Rubinetti di intercettazione su ingresso gas e uscita liquido",
        "Shut-off valves on the gas inlet and the liquid outlet",
        "Vannes d'arrêt sur l'entrée gaz et la sortie liquide",
        "Válvulas de cierre en la entrada de gas y la salida de líquido",
        "Absperrventile am Gaseintritt und am Flüssigkeitsaustritt",
        "Válvulas de corte na entrada de gás e na saída de líquido")),
}


def chiave_serie(serie):
    return "CA-" + serie


acc_listino, acc_assoc, acc_visti = [], [], set()
ident = 29000
for m in modelli:
    serie, modello = m[0].split(".")
    n, st, mono = m[21], float(m[16]), m[1] == 4
    righe = [("A-CA-REG%s-%d" % ("M" if mono else "", n), "A-CA-REG", (180 + 45 * n) if mono else (260 + 60 * n), 10),
             ("A-CA-SEZ-%d" % n, "A-CA-SEZ", 120 + 25 * n, 20),
             ("A-CA-PIE-%d" % n, "A-CA-PIE", 150 + 40 * n, 30),
             ("A-CA-EPO-%s" % m[4][3:], "A-CA-EPO", int(round(90 + 0.45 * st, -1)), 40)]
    for codice, descr, prezzo, ordine in righe:
        if codice not in acc_visti:
            acc_visti.add(codice)
            acc_listino.append([codice, descr, prezzo, ACCESSORI[descr][0]])
        ident += 1
        acc_assoc.append([ident, chiave_serie(serie), modello, codice, 0, ordine, "false"])
for codice, prezzo, ordine in (("A-CA-AVB", 95, 50), ("A-CA-RUB", 140, 60)):
    acc_listino.append([codice, codice, prezzo, ACCESSORI[codice][0]])
    for serie in [t["serie"] for t in TIPI]:
        ident += 1
        acc_assoc.append([ident, chiave_serie(serie), "*", codice, 0, ordine, "false"])
scrivi_tabella(os.path.join(LISTINO, "Listino.accessori.cndassiali.csv"),
               ["CodiceProdotto", "CodDescrizione", "Prezzo", "Cat"], acc_listino)
scrivi_tabella(os.path.join(LISTINO, "AssociazioneAccessori.cndassiali.csv"),
               ["Id", "CodSerie", "CodModello", "CodAcc", "Cat", "NumProgressivo", "AccDefault"], acc_assoc)
scrivi_tabella(os.path.join(LISTINO, "Testi.cndassiali.csv"), ["Lingua", "CodDescr", "Descrizione", "accTecnico", "Sigla"],
               [[lingua, codice, testo, "false", sigla]
                for codice, (cat, sigla, testi) in ACCESSORI.items() for lingua, testo in enumerate(testi)])

# --- Distance table: see data/README.md ---
scrivi_distanza(os.path.join(CND, "Distanza.csv"))
print(len(modelli), "models;", "QT %.1f..%.1f kW" % (min(float(m[2]) for m in modelli) / 1000,
                                                       max(float(m[2]) for m in modelli) / 1000))
print("drawings:", sorted(set(disegni)))


# --- Outline drawings (TDisegno): one per drawing code and installation, with the dimension
#     letters of the result window's panel (values per model in DatiTec) ---
def svg_disegno(bmp, verticale):
    """Outline of a drawing code "CA<dia>-<lines>x<fans per line>[D]": the fans as the model has
    them (class "ventola", one per fan, in the view that shows them all); a code without "x" (an
    earlier catalogue's) draws three fans per line."""
    disposizione = bmp.split("-")[1].rstrip("D")
    file_ventole = int(disposizione.split("x")[0])
    per_riga = int(disposizione.split("x")[1]) if "x" in disposizione else 3
    doppio = bmp.endswith("D")
    s = ['<svg xmlns="http://www.w3.org/2000/svg" width="600" height="340" viewBox="0 0 600 340" '
         'font-family="sans-serif" font-size="14">',
         '<rect width="600" height="340" fill="white"/>',
         '<defs><marker id="f" markerWidth="8" markerHeight="8" refX="4" refY="4" orient="auto">'
         '<path d="M0,0 L8,4 L0,8 z" fill="#333"/></marker></defs>']

    def quota(x1, y1, x2, y2, testo, dx=0, dy=0):
        s.append('<line x1="%d" y1="%d" x2="%d" y2="%d" stroke="#333" marker-start="url(#f)" '
                 'marker-end="url(#f)"/>' % (x1, y1, x2, y2))
        s.append('<text x="%d" y="%d" text-anchor="middle">%s</text>' % ((x1 + x2) / 2 + dx, (y1 + y2) / 2 + dy, testo))

    def ventole(x, y, w, h, n_col, n_righe, classe=' class="ventola"'):
        for r in range(n_righe):
            for c in range(n_col):
                cx = x + w * (c + 0.5) / n_col
                cy = y + h * (r + 0.5) / n_righe
                rr = min(w / n_col, h / n_righe) * 0.38
                s.append('<circle%s cx="%.1f" cy="%.1f" r="%.1f" fill="#dde6ee" stroke="#345" stroke-width="2"/>'
                         % (classe, cx, cy, rr))
                s.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#345"/>' % (cx, cy, rr * 0.18))

    if not verticale and not doppio:
        # front: the air face with the fans; side: the casing depth C
        s.append('<rect x="40" y="40" width="340" height="%d" fill="#f4f4f4" stroke="#222" stroke-width="2"/>' % (110 * file_ventole))
        ventole(40, 40, 340, 110 * file_ventole, per_riga, file_ventole)
        h = 110 * file_ventole
        quota(40, 60 + h, 380, 60 + h, "A", 0, 18)
        quota(60, 80 + h, 360, 80 + h, "B", 0, 18)
        quota(20, 40, 20, 40 + h, "E", -10, 0)
        s.append('<rect x="450" y="40" width="70" height="%d" fill="#f4f4f4" stroke="#222" stroke-width="2"/>' % h)
        quota(450, 60 + h, 520, 60 + h, "C", 0, 18)
        quota(540, 40, 540, 40 + h, "F", 14, 0)
        s.append('<text x="210" y="25" text-anchor="middle">H</text>')
    elif not doppio:
        # vertical air flow: the unit lies on legs, the fans on top
        s.append('<rect x="40" y="60" width="340" height="60" fill="#f4f4f4" stroke="#222" stroke-width="2"/>')
        for x in (60, 360):
            s.append('<rect x="%d" y="120" width="10" height="120" fill="#888"/>' % (x - 5))
        s.append('<line x1="30" y1="240" x2="390" y2="240" stroke="#222"/>')
        quota(40, 270, 380, 270, "A", 0, 18)
        quota(60, 300, 360, 300, "B", 0, 18)
        quota(20, 60, 20, 240, "C+800", -20, 0)
        # the fans in the front view, on the casing, and from above beside it
        ventole(40, 30, 340, 30, per_riga, 1, "")
        s.append('<rect x="430" y="60" width="%d" height="170" fill="#f4f4f4" stroke="#222" stroke-width="2"/>' % (70 * file_ventole + 60))
        ventole(430, 60, 70 * file_ventole + 60, 170, file_ventole, per_riga)
        quota(430, 270, 430 + 70 * file_ventole + 60, 270, "E", 0, 18)
        quota(440, 300, 420 + 70 * file_ventole + 60, 300, "F", 0, 18)
        s.append('<text x="210" y="40" text-anchor="middle">V</text>')
    else:
        # double coil pack: a V block, the fans on top
        s.append('<rect x="40" y="60" width="340" height="40" fill="#f4f4f4" stroke="#222" stroke-width="2"/>')
        ventole(40, 60, 340, 40, per_riga, file_ventole)
        s.append('<rect x="40" y="100" width="340" height="140" fill="#fafafa" stroke="#222" stroke-width="2"/>')
        quota(40, 270, 380, 270, "A", 0, 18)
        quota(60, 300, 360, 300, "B", 0, 18)
        quota(20, 60, 20, 240, "E", -10, 0)
        s.append('<path d="M440,100 L490,240 L540,240 L590,100" fill="none" stroke="#222" stroke-width="2"/>')
        s.append('<rect x="440" y="60" width="150" height="40" fill="#f4f4f4" stroke="#222" stroke-width="2"/>')
        quota(440, 270, 590, 270, "D", 0, 18)
        quota(450, 300, 580, 300, "F", 0, 18)
        s.append('<text x="210" y="40" text-anchor="middle">%s</text>' % ("V" if verticale else "H"))
    s.append('</svg>')
    return "\n".join(s) + "\n"


cartella = os.path.join(CND, "disegni")
os.makedirs(cartella, exist_ok=True)
righe_disegni = [["Chiave", "CodDisegno", "Disegno"]]
for bmp in sorted(set(disegni) | disegni_storici):
    for inst in ("H", "V"):
        nome = "%s-%s" % (bmp, inst)
        with open(os.path.join(cartella, nome + ".svg"), "w", encoding="utf-8") as f:
            f.write(svg_disegno(bmp, inst == "V"))
        righe_disegni.append([nome, "D-" + nome, "@disegni/%s.svg" % nome])
scrivi(os.path.join(CND, "TDisegno.csv"), righe_disegni)
