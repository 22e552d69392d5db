#include "ClsAccessori.h"

#include "shell/Importo.h"

#include "platform/AppContext.h"
#include "platform/UiServices.h"
#include "shell/Formato.h"
#include "shell/Letture.h"
#include "shell/Messaggi.h"

namespace offers {

namespace {

// The price list's statements. Codes travel as bound values; "*" in CodSerie or CodModello is
// the stored wildcard "every series" / "every model".
const QString kAssociazioni = QStringLiteral(
    "select * from AssociazioneAccessori where ((CodSerie=?) or (CodSerie='*')) and ((CodModello=?) or "
    "(CodModello='*')) "
    "order by NumProgressivo");
const QString kListino = QStringLiteral("select * from Listino where (CodiceProdotto = ?)");
const QString kTesti = QStringLiteral("select * from Testi where (Lingua = ?) and (CodDescr = ?)");
const QString kPrezzo1 = QStringLiteral(
    "SELECT Listino.Prezzo FROM (Listino INNER JOIN AssociazioneAccessori ON "
    "Listino.CodiceProdotto=AssociazioneAccessori.CodAcc) "
    "WHERE (Listino.CodDescrizione=?) AND (AssociazioneAccessori.CodSerie=?) AND (AssociazioneAccessori.CodModello=?) "
    "ORDER BY AssociazioneAccessori.NumProgressivo");

const Accessorio kVuoto{};

// Fields are read through the utility object's field reader (Null number "0", Null text "",
// yes/no "-1"/"0") and converted from its regional text: integers as whole numbers, prices as the
// number the text writes; a text that is no number reads as 0.
QString campoTesto(const dao::Recordset& rs, const QString& campo) { return shell::getfield(rs, campo); }

int campoIntero(const dao::Recordset& rs, const QString& campo) {
    double d = 0;
    return shell::leggiNumero(shell::getfield(rs, campo), &d) ? shell::interoArrotondato(d) : 0;
}

double campoPrezzo(const dao::Recordset& rs, const QString& campo) {
    double d = 0;
    return shell::leggiNumero(shell::getfield(rs, campo), &d) ? d : 0.0;
}

}  // namespace

ClsAccessori::ClsAccessori(platform::AppContext& ctx) : m_ctx(ctx) {
    try {
        m_db = ctx.openArchive(QStringLiteral("Listino.mdb"));
    } catch (const dao::DaoError& e) {
        m_errore = shell::testoErroreArchivio(m_ctx, e, m_ctx.dataFile(QStringLiteral("Listino.mdb")));
    }
}

ClsAccessori::~ClsAccessori() {
    if (m_db.isOpen()) {
        try {
            m_db.close();
        } catch (const dao::DaoError&) {
            // closing ignores errors
        }
    }
}

void ClsAccessori::mostraRifiuto() {
    shell::Riquadro r{platform::vbOKOnly | platform::vbExclamation};
    r.riserva = QStringLiteral("ZORV 7.11");  // the texts database is not open: the shell's text for a missing message
    shell::mostraMessaggio(m_ctx, MessaggioRifiuto, r);
}

bool ClsAccessori::contieneCodice(const QString& codici, const QString& codice, Qt::CaseSensitivity cs) {
    // Whole codes only: "XA-ISO19;" does not hold "A-ISO19"; an empty code is never held.
    if (codice.isEmpty()) return false;
    const QStringList voci = codici.split(QLatin1Char(';'));
    for (qsizetype i = 0; i + 1 < voci.size(); ++i)  // the part after the last ";" is no code
        if (voci[i].compare(codice, cs) == 0) return true;
    return false;
}

void ClsAccessori::Clear() {
    m_acc.fill(Accessorio{});
    m_selezionati.clear();
}

bool ClsAccessori::isBloccato(int idx) const { return valido(idx) && m_acc[size_t(idx)].tecnico; }

void ClsAccessori::setBloccato(int idx, bool valore) {
    if (valido(idx)) m_acc[size_t(idx)].tecnico = valore;
}

QString ClsAccessori::SiglaChange(const QString& base) const {
    QString s = base;
    for (int i = 0; i < m_numAcc; ++i)
        if (m_acc[size_t(i)].selezionato) s += m_acc[size_t(i)].sigla;
    return s;
}

double ClsAccessori::GetTotale() const {
    shell::Importo tot;
    for (int i = 0; i < m_numAcc; ++i)
        if (m_acc[size_t(i)].selezionato) tot += shell::Importo::daValore(m_acc[size_t(i)].prezzo);
    return tot.valore();
}

void ClsAccessori::saveAccessori() {
    QString s;
    for (int i = 0; i < m_numAcc; ++i)
        if (m_acc[size_t(i)].selezionato) s += m_acc[size_t(i)].codDescrizione + QLatin1Char(';');
    m_selezionati = s;
    m_primoCaricamento = false;
}

QString ClsAccessori::getCodAccessorio(int idx) const { return getAccessori(idx).codice; }

const Accessorio& ClsAccessori::getAccessori(int idx) const { return valido(idx) ? m_acc[size_t(idx)] : kVuoto; }

bool ClsAccessori::LoadAccessori(const QString& serie, const QString& modello, int lingua) {
    if (!m_db.isOpen()) {
        m_numAcc = 0;
        return false;
    }
    try {
        auto rs = m_db.openQuery(kAssociazioni, {m_prefissoSerie + serie, modello});
        int n = 0;
        std::array<Accessorio, MaxAccessori> letti{};
        for (; !rs->eof() && n < MaxAccessori; rs->moveNext(), ++n) {
            // Each record starts empty, so a missing price or text row never shows the price or
            // text of the accessory listed at this place by an earlier load.
            Accessorio& a = letti[size_t(n)];
            a.codice = campoTesto(*rs, QStringLiteral("CodAcc"));
            a.categoria = campoIntero(*rs, QStringLiteral("Cat"));
            a.numProgressivo = campoIntero(*rs, QStringLiteral("NumProgressivo"));
            a.accDefault = campoIntero(*rs, QStringLiteral("AccDefault"));

            auto listino = m_db.openQuery(kListino, {a.codice});
            if (!listino->eof()) {
                a.codDescrizione = campoTesto(*listino, QStringLiteral("CodDescrizione"));
                a.prezzo = campoPrezzo(*listino, QStringLiteral("Prezzo"));
                if (a.categoria == 0) a.categoria = campoIntero(*listino, QStringLiteral("Cat"));
            }
            auto testi = m_db.openQuery(kTesti, {lingua, a.codDescrizione});
            if (!testi->eof()) {
                a.descrizione = campoTesto(*testi, QStringLiteral("Descrizione"));
                a.tecnico = campoIntero(*testi, QStringLiteral("accTecnico")) != 0;
                a.sigla = campoTesto(*testi, QStringLiteral("Sigla"));
            }
            // A technical accessory is locked: nobody can take a default one off, so every load
            // gives it as the first one did (a second offer of the same row keeps it).
            a.selezionato = (contieneCodice(m_selezionati, a.codDescrizione) && !a.tecnico) ||
                            (a.accDefault == -1 && (m_primoCaricamento || a.tecnico));
            a.quantita = 1;
        }
        // Records beyond the load keep what earlier loads left there; nothing reads them.
        for (int i = 0; i < n; ++i) m_acc[size_t(i)] = letti[size_t(i)];
        m_numAcc = n;
        m_errore.clear();
    } catch (const dao::DaoError& e) {
        m_numAcc = 0;
        m_errore = shell::testoErroreArchivio(m_ctx, e, m_ctx.dataFile(QStringLiteral("Listino.mdb")));
        return false;
    }
    saveAccessori();
    return true;
}

double ClsAccessori::getTotaleAccessori() const {
    shell::Importo tot;
    for (int i = 0; i < m_numAcc; ++i) {
        const Accessorio& a = m_acc[size_t(i)];
        if (!a.tecnico && contieneCodice(m_selezionati, a.codDescrizione)) tot += shell::Importo::daValore(a.prezzo);
    }
    return tot.valore();
}

bool ClsAccessori::selezionatoAccessorio(int idx, bool flag) {
    if (!valido(idx)) return false;
    Accessorio& scelto = m_acc[size_t(idx)];
    scelto.selezionato = flag;
    if (!flag) return false;
    bool rifiutato = false;
    for (int i = 0; i < m_numAcc; ++i) {
        if (i == idx) continue;
        const Accessorio& a = m_acc[size_t(i)];
        if (a.selezionato && a.categoria == scelto.categoria) {
            mostraRifiuto();
            scelto.selezionato = false;
            rifiutato = true;
        }
    }
    return !rifiutato;
}

double ClsAccessori::getPrezzo1(const QString& serie, const QString& modello, const QString& codDescr) {
    if (!m_db.isOpen()) return 0.0;
    try {
        auto rs = m_db.openQuery(kPrezzo1, {codDescr, m_prefissoSerie + serie, modello});
        if (rs->eof()) return 0.0;
        return campoPrezzo(*rs, QStringLiteral("Prezzo"));
    } catch (const dao::DaoError& e) {
        m_errore = shell::testoErroreArchivio(m_ctx, e, m_ctx.dataFile(QStringLiteral("Listino.mdb")));
        return 0.0;
    }
}

int ClsAccessori::applicaScelte(const QString& codAuto) {
    // Gather the candidates first and let them in one by one in list order, so an earlier
    // accessory keeps its place against a later one of its category.
    std::array<bool, MaxAccessori> candidato{};
    for (int n = 0; n < m_numAcc; ++n) {
        Accessorio& a = m_acc[size_t(n)];
        candidato[size_t(n)] = a.selezionato || contieneCodice(codAuto, a.codDescrizione, Qt::CaseInsensitive);
        if (candidato[size_t(n)]) a.selezionato = false;
    }
    int corrente = -1;
    for (int n = 0; n < m_numAcc; ++n) {
        if (!candidato[size_t(n)]) continue;
        corrente = n;
        selezionatoAccessorio(n, true);
    }
    return corrente;
}

bool ClsAccessori::cambiaScelta(int idx, bool flag) {
    if (!valido(idx) || idx >= m_numAcc) return false;
    if (isBloccato(idx)) {
        mostraRifiuto();
        return m_acc[size_t(idx)].selezionato == flag;
    }
    return selezionatoAccessorio(idx, flag) == flag;
}

}  // namespace offers
