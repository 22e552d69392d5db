/*
 * Builds the five plate result-window configurations once, on first use, into a static map keyed
 * by product. Each configuration is built as a copy of the evaporator's with only the fields that
 * differ overridden. Lookups go by product, where a missing entry throws, or by window name, where
 * a linear scan gives nullptr when nothing matches. It also lists the panel boxes a configuration
 * shows and gives each box index the Tag the panel binds it with.
 */
#include "ConfigurazioniPiastre.h"

#include <map>

namespace plate {

namespace {

// Design texts and keys of the column titles; the margin column (" Marg. [%]", the economizer's
// "  Ris  [%]") takes its title in the window's language by key d29 as the others do. The last
// column of the evaporator, condenser and desuperheater grids is the fluid outlet, typed or found by
// the rating for a typed flow. Columns 4 of the evaporator, condenser and desuperheater grids and
// column 5 of the economizer grid hold mass flows in kg/h; their design texts say m³/h, the
// translated texts of their keys give the right unit. Each column takes the widest figure the
// form's runs list within its range checks (a flow of 8 digits, a desuperheater margin of
// 3,402,984.0 %, a water pressure drop of 5 digits), not only its title, with a few pixels to
// spare for a font whose digits are a little wider.
std::vector<famiglia::TitoloColonna> colonneEvaporatore() {
    // Entries are design text, translation key and width in twips. The mass-flow column's key is
    // "Descrizione" rather than a d-number.
    return {{QStringLiteral("Modello"), QStringLiteral("d0"), 780},
            {QStringLiteral("Piastre N°"), QStringLiteral("d4"), 720},
            {QStringLiteral("Qt [kW]"), QStringLiteral("d1"), 1050},
            {QStringLiteral(" Marg. [%]"), QStringLiteral("d29"), 720},
            {QStringLiteral("Mf [m³/h]"), QStringLiteral("Descrizione"), 1080},
            {QStringLiteral("Mw [m³/h]"), QStringLiteral("d2"), 930},
            {QStringLiteral("Dpw [kPa]"), QStringLiteral("d3"), 780},
            {QStringLiteral("Listino"), QStringLiteral("d16"), 810},
            {QStringLiteral("Tu [°C]"), QStringLiteral("d19"), 690}};
}

std::vector<famiglia::TitoloColonna> colonneDesurriscaldatore() {
    // Tc1 comes before Listino, which puts the price in column 8, the colonnaPrezzo costruisci
    // gives the desuperheater.
    return {{QStringLiteral("Modello"), QStringLiteral("d0"), 720},
            {QStringLiteral("N° Piastre"), QStringLiteral("d4"), 690},
            {QStringLiteral("Qt [kW]"), QStringLiteral("d1"), 915},
            {QStringLiteral(" Marg. [%]"), QStringLiteral("d29"), 1140},
            {QStringLiteral("Mf [m³/h]"), QStringLiteral("Descrizione"), 1080},
            {QStringLiteral("Mw [m³/h]"), QStringLiteral("d2"), 900},
            {QStringLiteral("Dpw [kPa]"), QStringLiteral("d3"), 750},
            {QStringLiteral("Tc1 [°C]"), QStringLiteral("d16"), 600},
            {QStringLiteral("Listino"), QStringLiteral("d17"), 780},
            {QStringLiteral("Tu [°C]"), QStringLiteral("d19"), 690}};
}

std::vector<famiglia::TitoloColonna> colonneAcquaAcqua() {
    // Listino is the last of eleven columns, index 10, matching sp.colonnaPrezzo.
    return {{QStringLiteral("Modello"), QStringLiteral("d0"), 780},
            {QStringLiteral("Piastre N°"), QStringLiteral("d4"), 630},
            {QStringLiteral("Qt [kW]"), QStringLiteral("d1"), 915},
            {QStringLiteral(" Marg. [%]"), QStringLiteral("d29"), 690},
            {QStringLiteral("Mw 2[m³/h]"), QStringLiteral("d16"), 720},
            {QStringLiteral("Mw 1[m³/h]"), QStringLiteral("d2"), 1035},
            {QStringLiteral("Dpw 2[kPa]"), QStringLiteral("d17"), 660},
            {QStringLiteral("Dpw 1[kPa]"), QStringLiteral("d3"), 855},
            {QStringLiteral("  Tu1  [°C]"), QStringLiteral("d19"), 690},
            {QStringLiteral("  Tu2  [°C]"), QStringLiteral("d20"), 690},
            {QStringLiteral("Listino"), QStringLiteral("d18"), 825}};
}

std::vector<famiglia::TitoloColonna> colonneEconomizzatore() {
    // Eight columns with no outlet column; Listino is index 7 as in the evaporator grid. Neither
    // sets colonnaPrezzo here, so both keep the base configuration's value.
    return {{QStringLiteral("Modello"), QStringLiteral("d0"), 780},
            {QStringLiteral("Piastre N°"), QStringLiteral("d4"), 810},
            {QStringLiteral("Qt [kW]"), QStringLiteral("d1"), 915},
            {QStringLiteral("  Ris  [%]"), QStringLiteral("d29"), 810},
            {QStringLiteral("Tsott [°C]"), QStringLiteral("d17"), 930},
            {QStringLiteral("Ml [m³/h]"), QStringLiteral("d2"), 930},
            {QStringLiteral("dpl [kPa]"), QStringLiteral("d18"), 810},
            {QStringLiteral("Listino"), QStringLiteral("d16"), 900}};
}

std::map<ProdottoPiastre, ConfigurazionePiastre> costruisci() {
    std::map<ProdottoPiastre, ConfigurazionePiastre> m;
    // The full dimension header is shared by every window except DatiSP, which gets a shorter one.
    const QString dimensioni = QStringLiteral("DIMENSIONI [mm]");

    // This evaporator entry is the template; every later entry starts as a copy of it.
    ConfigurazionePiastre pt;
    pt.prodotto = ProdottoPiastre::Evaporatore;
    pt.finestra = QStringLiteral("DatiPT");
    pt.titolo = QStringLiteral("Dtai tecnici evaporatori a piastre");
    pt.colonne = colonneEvaporatore();
    pt.intestazioneDimensioni = dimensioni;
    pt.selezione = QStringLiteral("PT");
    pt.codDescr = QStringLiteral("PT");
    pt.report = QStringLiteral("7_PT.rpt");
    pt.nf = QStringLiteral("STAMPA_DATIPT");
    pt.codiceStampa = QStringLiteral("PT");
    m.emplace(pt.prodotto, pt);

    // The condensers share the selection code and the report of the evaporators.
    ConfigurazionePiastre cp = pt;
    // Only the product, caption, description code, form key and print code change. Columns,
    // dimension header and panel flags stay the evaporator's.
    cp.prodotto = ProdottoPiastre::Condensatore;
    cp.finestra = QStringLiteral("DatiCP");
    cp.titolo = QStringLiteral("Dati tecnici condensatori a piastre");
    cp.codDescr = QStringLiteral("CP");
    cp.nf = QStringLiteral("STAMPA_DATICP");
    cp.codiceStampa = QStringLiteral("CP");
    m.emplace(cp.prodotto, cp);

    // The copy keeps caricaTag, scriveABDEF, the extended dimension boxes and the dimension
    // header.
    ConfigurazionePiastre des = pt;
    des.prodotto = ProdottoPiastre::Desurriscaldatore;
    des.finestra = QStringLiteral("DatiDesP");
    des.titolo = QStringLiteral("Dati tecnici desurriscaldatori a pistre");
    des.colonne = colonneDesurriscaldatore();
    des.colonnaPrezzo = 8;
    des.selezione = QStringLiteral("DES");
    des.codDescr = QStringLiteral("DES");
    des.report = QStringLiteral("7_DES.rpt");
    des.nf = QStringLiteral("STAMPA_DATIDES");
    des.codiceStampa = QStringLiteral("DESP");
    m.emplace(des.prodotto, des);

    // Tag loading and the extended boxes are turned off. selezione is not overridden, so it stays
    // "PT" from the copy.
    ConfigurazionePiastre sp = pt;
    sp.prodotto = ProdottoPiastre::AcquaAcqua;
    sp.finestra = QStringLiteral("DatiSP");
    sp.titolo = QStringLiteral("Dati tecnici scambiatori acqua/acqua ");
    sp.colonne = colonneAcquaAcqua();
    sp.colonnaPrezzo = 10;
    sp.caricaTag = false;
    sp.haDimensioniEstese = false;
    sp.intestazioneDimensioni = QStringLiteral("DIM. [mm]");
    sp.codDescr = QStringLiteral("SP");
    sp.report = QStringLiteral("7_SP.rpt");
    sp.nf = QStringLiteral("STAMPA_DATISP");
    sp.codiceStampa = QStringLiteral("SP");
    m.emplace(sp.prodotto, sp);

    ConfigurazionePiastre ep = pt;
    ep.prodotto = ProdottoPiastre::Economizzatore;
    ep.finestra = QStringLiteral("DatiEP");
    ep.titolo = QStringLiteral("Dati tecnici economizzatori a piastre");
    // This is the only window with its own height, 30 twips over the default 8490.
    ep.altezza = 8520;
    ep.colonne = colonneEconomizzatore();
    // caricaTag stays true, so A, B, D, E and F are left to the Tag binding.
    ep.scriveABDEF = false;
    ep.selezione = QStringLiteral("EP");
    ep.codDescr = QStringLiteral("EP");
    ep.report = QStringLiteral("7_EP.rpt");
    ep.nf = QStringLiteral("STAMPA_DATIEP");
    ep.codiceStampa = QStringLiteral("EP");
    m.emplace(ep.prodotto, ep);
    return m;
}

const std::map<ProdottoPiastre, ConfigurazionePiastre>& tutte() {
    // The function-local static is initialised once, on the first call, and shared afterwards.
    static const auto m = costruisci();
    return m;
}

}  // namespace

const std::vector<ProdottoPiastre>& prodottiPiastre() {
    // Same order as the enum.
    static const std::vector<ProdottoPiastre> v{ProdottoPiastre::Evaporatore, ProdottoPiastre::Condensatore,
                                                ProdottoPiastre::Desurriscaldatore, ProdottoPiastre::AcquaAcqua,
                                                ProdottoPiastre::Economizzatore};
    return v;
}

// at() throws for a product the map lacks. costruisci inserts every enumerator, so only a value
// outside the enum reaches that.
const ConfigurazionePiastre& configurazione(ProdottoPiastre p) { return tutte().at(p); }

const ConfigurazionePiastre* configurazione(const QString& finestra) {
    // The five window names are distinct, so the first match is the only one.
    for (const auto& [p, c] : tutte())
        if (c.finestra == finestra) return &c;
    return nullptr;
}

std::vector<int> caselleFinestra(const ConfigurazionePiastre& c) {
    using namespace casella;
    // Every window has these 13 boxes, and the extended dimensions add 7. DatiSP thus gets 13
    // boxes and the others 20; indexes 10, 12, 17 and 22 are never used.
    std::vector<int> v{A, B, C, D, E, F, H, V2, STDSald, STDEVs, STDFil, V1, Peso};
    if (c.haDimensioniEstese) v.insert(v.end(), {L, M, N, O, R, S, T});
    return v;
}

// V1 and V2 share the same Tag. The standard-connection boxes use "d1", "d2:0.0" and "d3:0.0". The
// unused indexes 10, 12, 17 and 22, like any other, fall to the empty default.
QString tagCasella(int i) {
    switch (i) {
        case casella::A:
            return QStringLiteral("A");
        case casella::B:
            return QStringLiteral("B");
        case casella::C:
            return QStringLiteral("C");
        case casella::D:
            return QStringLiteral("D");
        case casella::E:
            return QStringLiteral("E");
        case casella::F:
            return QStringLiteral("F");
        case casella::L:
            return QStringLiteral("L");
        case casella::M:
            return QStringLiteral("M");
        case casella::V2:
            return QStringLiteral("Vr:0.0");
        case casella::T:
            return QStringLiteral("T");
        case casella::H:
            return QStringLiteral("H");
        case casella::N:
            return QStringLiteral("N");
        case casella::O:
            return QStringLiteral("O");
        case casella::R:
            return QStringLiteral("R");
        case casella::S:
            return QStringLiteral("S");
        case casella::STDSald:
            return QStringLiteral("d1");
        case casella::STDEVs:
            return QStringLiteral("d2:0.0");
        case casella::STDFil:
            return QStringLiteral("d3:0.0");
        case casella::V1:
            return QStringLiteral("Vr:0.0");
        case casella::Peso:
            return QStringLiteral("Peso");
        default:
            return {};
    }
}

}  // namespace plate
