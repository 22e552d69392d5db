// The plate rating engine: construction, the model table and the loading steps of the five
// duties (their set operations). The ratings, the coefficients and the list price are in the
// engine's other files (Motore*.cpp).
#include "clsScambiatoriPiastre.h"

#include "Correlazioni.h"
#include "MotoreInterno.h"
#include "platform/AppContext.h"
#include "properties/clsFreon.h"

namespace plate {

// Allocates the model rows and the fluid slots on the heap and opens the price list at once; the
// model archive is opened only on first use, since every model-table access first checks m_modelli
// and calls initClasse when it is null.
clsScambiatoriPiastre::clsScambiatoriPiastre(const platform::AppContext& ctx, properties::clsFreon& freon)
    : m_ctx(ctx),
      m_freon(&freon),
      m_rigaEvap(std::make_unique<RigaModello>()),
      m_rigaCnd(std::make_unique<RigaModello>()),
      m_rigaDes(std::make_unique<RigaModello>()),
      m_rigaEco(std::make_unique<RigaModello>()),
      m_rigaSww(std::make_unique<RigaModello>()),
      m_lavoro(std::make_unique<SlotFluido>()),
      m_primario(std::make_unique<SlotFluido>()),
      m_secondario(std::make_unique<SlotFluido>()) {
    // A missing Listino.mdb makes openArchive throw dao::DaoError out of the constructor, so no
    // engine is ever built without its price list.
    m_dbListino = m_ctx.openArchive(QStringLiteral("Listino.mdb"));
    m_listino = m_dbListino.openTable(QStringLiteral("Listino"));
    m_listino->setIndex(QStringLiteral("PrimaryKey"));
}

clsScambiatoriPiastre::~clsScambiatoriPiastre() {
    // Closing is best effort: the handles go away with the engine anyway.
    try {
        // Each recordset is closed before the database it came from.
        if (m_modelli) m_modelli->close();
        if (m_dbPiastre.isOpen()) m_dbPiastre.close();
        if (m_listino) m_listino->close();
        if (m_dbListino.isOpen()) m_dbListino.close();
    } catch (const dao::DaoError&) {
    }
}

void clsScambiatoriPiastre::initClasse() {
    // The old recordset is released before m_dbPiastre is reassigned, so no table outlives the
    // database handle it was opened from.
    m_modelli.reset();
    m_dbPiastre = m_ctx.openArchive(QStringLiteral("Piastre.mdb"));
    m_modelli = m_dbPiastre.openTable(QStringLiteral("ScambiatoriPiastre"));
    m_modelli->setIndex(QStringLiteral("PrimaryKey"));
}

// ---------------------------------------------------------------------------------------------
// Model table and loading steps

QVariant clsScambiatoriPiastre::colonnaModello(const QString& codModello, const char* colonna) {
    if (!m_modelli) initClasse();
    m_modelli->seek(QStringLiteral("="), codModello);
    // An unknown model gives a null QVariant, which getMinPiastre and getMaxPiastre pass on; a
    // found model gives its column's number as text.
    if (m_modelli->noMatch()) return {};
    return QString::number(numero(*m_modelli, colonna));
}

QVariant clsScambiatoriPiastre::getMinPiastre(const QString& codModello) {
    return colonnaModello(codModello, "minPiastre");
}

QVariant clsScambiatoriPiastre::getMaxPiastre(const QString& codModello) {
    return colonnaModello(codModello, "maxPiastre");
}

double clsScambiatoriPiastre::getTCongelamento(std::int16_t fluido) const {
    // A fresh fluid object is loaded on each call; nothing here is cached, unlike the working
    // fluid of caricaFluido.
    properties::clsFluidi f(m_ctx);
    f.initFluido(m_ctx.dataFile(QStringLiteral("Fluidi2000.mdb")), fluido);
    return puntoCongelamento(f);
}

std::pair<double, double> clsScambiatoriPiastre::getFinestraCanale(const QString& codModello) {
    if (!m_modelli) initClasse();
    m_modelli->seek(QStringLiteral("="), codModello);
    // {0, 0} for an unknown model, the value the header documents.
    if (m_modelli->noMatch()) return {0, 0};
    return {numero(*m_modelli, "qwmin"), numero(*m_modelli, "qwmax")};
}

bool clsScambiatoriPiastre::caricaModello(DatiScambiatore& r, RigaModello& riga, const QString& codModello,
                                          std::int16_t nPiastre, const char* colonnaBase, bool usaKCorr) {
    if (!m_modelli) initClasse();
    // The row is cleared and the duty marked not accepted before the lookup, so a refused model
    // leaves trovato false; the other fields of r keep the previous candidate's values.
    riga = RigaModello{};
    r.accettato = false;
    r.codModello = codModello;
    r.NPiastre = nPiastre;
    r.NC = numeroCanali(nPiastre);
    // A model the table does not hold, or a pack without a channel per side, is refused here;
    // the calculation that follows rejects the candidate.
    m_modelli->seek(QStringLiteral("="), codModello);
    // The seek runs before the channel check, but both refusals return before any column is read.
    if (m_modelli->noMatch() || r.NC < 1) return false;

    r.L = float(numero(*m_modelli, "L"));
    r.Kbase = numero(*m_modelli, colonnaBase);
    // H holds twice the gap: a column H of 4 gives Hm = 2 mm.
    r.Hm = float(numero(*m_modelli, "H") / 2);
    // Surface scales with the plate count: SC 0.05 m2 and 20 plates give S = 1.0 m2.
    r.S = numero(*m_modelli, "SC") * nPiastre;
    // A missing correction factor means no correction.
    const float k = float(numero(*m_modelli, "kCorr"));
    // usaKCorr true with a column kCorr of 0.9 gives 0.9; usaKCorr false, or a column of 0 or
    // less, gives 1.
    r.kCorr = usaKCorr && k > 0 ? k : 1.0f;
    riga.qwmin = numero(*m_modelli, "qwmin");
    riga.qwmax = numero(*m_modelli, "qwmax");
    riga.STDSald = float(numero(*m_modelli, "STDSald"));
    riga.trovato = true;
    return true;
}

void clsScambiatoriPiastre::caricaFluido(SlotFluido& slot, std::int16_t codice) {
    if (!slot.fluido) slot.fluido = std::make_unique<properties::clsFluidi>(m_ctx);
    // The property table is reloaded only when the code changes; candidates with the same fluid
    // reuse the loaded slot.
    if (slot.codice != codice) {
        // The code is cleared before initFluido, so if the load throws the slot does not claim the
        // old fluid while holding a partly loaded one.
        slot.codice = -1;
        slot.fluido->initFluido(m_ctx.dataFile(QStringLiteral("Fluidi2000.mdb")), codice);
        slot.codice = codice;
    }
}

void clsScambiatoriPiastre::caricaFluidoLavoro(std::int16_t codice, double Twin, double Twout) {
    caricaFluido(*m_lavoro, codice);
    // m_fluido is what getAlfaAcqua reads, so this must run before any water-side coefficient;
    // properties are taken at the mean temperature, e.g. 10 and 15 degC give 12.5.
    m_fluido = m_lavoro->fluido.get();
    m_fluido->getParametriFluido(float((Twin + Twout) / 2));
}

double clsScambiatoriPiastre::rapportoAcquaRiferimento() {
    // Computed on the first call only and kept in m_rapportoRif for every later pressure-drop law.
    if (!m_rapportoRif) {
        properties::clsFluidi acqua(m_ctx);
        acqua.initFluido(m_ctx.dataFile(QStringLiteral("Fluidi2000.mdb")), 0);
        acqua.getParametriFluido(9.5f);
        m_rapportoRif = acqua.d / acqua.MU;
    }
    return *m_rapportoRif;
}

bool clsScambiatoriPiastre::caricaDovereAcqua(DatiScambiatore& r, RigaModello& riga, const char* colonnaBase,
                                              const QString& refr, const QString& codModello, std::int16_t nPiastre,
                                              double Twin, double Twout, float qw, std::int16_t fluido, double FSporc,
                                              bool usaKCorr) {
    // The model load resets the duty record first; if it fails, nothing below changes the
    // refrigerant or the working fluid.
    if (!caricaModello(r, riga, codModello, nPiastre, colonnaBase, usaKCorr)) return false;
    r.FSporc = FSporc;
    r.Twin = Twin;
    r.Twout = Twout;
    r.qw = qw;  // m3/h until the calculation
    // The refrigerant is set on the shared tFreon object, which the forms may have replaced
    // through setTFreon before this call.
    m_freon->setFreon(refr);
    caricaFluidoLavoro(fluido, Twin, Twout);
    return true;
}

bool clsScambiatoriPiastre::setEvaporatore(const QString& refr, const QString& codModello, std::int16_t nPiastre,
                                           double /*Te*/, double Twin, double Twout, float qw, std::int16_t fluido,
                                           double FSporc, bool usaKCorr) {
    // Each duty reads its own base-coefficient column: KeBase here, KcBase for the condenser,
    // KdBase for the desuperheater; Te is accepted but unused.
    return caricaDovereAcqua(m_evap, *m_rigaEvap, "KeBase", refr, codModello, nPiastre, Twin, Twout, qw, fluido, FSporc,
                             usaKCorr);
}

bool clsScambiatoriPiastre::setCondensatore(const QString& refr, const QString& codModello, std::int16_t nPiastre,
                                            double /*Te*/, double Twin, double Twout, float qw, std::int16_t fluido,
                                            double FSporc, bool usaKCorr) {
    return caricaDovereAcqua(m_cnd, *m_rigaCnd, "KcBase", refr, codModello, nPiastre, Twin, Twout, qw, fluido, FSporc,
                             usaKCorr);
}

bool clsScambiatoriPiastre::setDesurriscaldatore(const QString& refr, const QString& codModello, std::int16_t nPiastre,
                                                 double Twin, double Twout, std::int16_t fluido, double FSporc,
                                                 bool usaKCorr, float qw) {
    return caricaDovereAcqua(m_des, *m_rigaDes, "KdBase", refr, codModello, nPiastre, Twin, Twout, qw, fluido, FSporc,
                             usaKCorr);
}

bool clsScambiatoriPiastre::setScambiatoreWW(const QString& codModello, std::int16_t nPiastre, double FSporcPri,
                                             double FSporcSec, bool usaKCorr) {
    DatiScambiatore& r = m_sww;
    // Water/water loads the model and the two fouling factors only; fluids and temperatures come
    // later with calcoloScambiatoreWW.
    if (!caricaModello(r, *m_rigaSww, codModello, nPiastre, "Kw", usaKCorr)) return false;
    r.FSporc = FSporcPri;
    r.FSporcsec = FSporcSec;
    return true;
}

bool clsScambiatoriPiastre::setEconomizzatore(const QString& refr, const QString& codModello, std::int16_t nPiastre,
                                              bool usaKCorr) {
    DatiScambiatore& r = m_eco;
    // Economizer loads column Ke and sets the refrigerant but no working fluid.
    if (!caricaModello(r, *m_rigaEco, codModello, nPiastre, "Ke", usaKCorr)) return false;
    m_freon->setFreon(refr);
    return true;
}

bool clsScambiatoriPiastre::entroFinestra(const RigaModello& riga, std::int16_t nc, double q) {
    // The window of the whole pack, as the searches on the flow use it; a hair of slack keeps a
    // flow a search found at the window's edge inside it when it is typed back.
    return q >= riga.qwmin * nc * (1 - 1e-5) && q <= riga.qwmax * nc * (1 + 1e-5);
}

}  // namespace plate
