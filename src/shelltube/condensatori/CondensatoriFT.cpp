// The condenser archive: its tables, the lists its input forms show, and the refrigerant object
// and price list its runs keep while it is open.
#include "CondensatoriFT.h"
#include "ModelloCatalogo.h"

#include "properties/clsFreon.h"
#include "shell/Letture.h"

namespace shelltube::condensatori {

namespace {

// The archive file's name, used both to open it and to name it in the error of a table that is not
// open.
const QString kArchivio = QStringLiteral("CondensatoriFT2000.mdb");

// Gives the recordset only while it exists and is open; otherwise it throws ErrNotOpen naming the
// table and the archive. A table used before apriDB_CondFT or after chiudiDB_CondFT therefore
// fails with a readable error rather than a null dereference.
dao::Recordset& aperta(const std::unique_ptr<dao::Recordset>& rs, const char* nome) {
    if (!rs || !rs->isOpen())
        throw dao::DaoError(dao::ErrNotOpen,
                            QStringLiteral("%1 of %2 is not open.").arg(QLatin1String(nome), kArchivio));
    return *rs;
}

}  // namespace

CondensatoriFT::CondensatoriFT(platform::AppContext& ctx) : m_ctx(ctx) {}

CondensatoriFT::~CondensatoriFT() {
    // Closing can throw, and a destructor must not, so every error here is swallowed.
    try {
        chiudiDB_CondFT();
    } catch (...) {
    }
}

void CondensatoriFT::apriDB_CondFT() {
    // Closing first lets the archive be opened again without leaving the previous tables, price
    // list or refrigerant object behind.
    chiudiDB_CondFT();
    m_db = m_ctx.openArchive(kArchivio);
    // Each keyed table gets the PrimaryKey index, which later seeks rely on; leggiModelloCatalogo
    // seeks Condensatori on (serie, modello).
    auto tabella = [&](const char* nome) {
        auto rs = m_db.openTable(QLatin1String(nome));
        rs->setIndex(QStringLiteral("PrimaryKey"));
        return rs;
    };
    m_rsCondensatori = tabella("Condensatori");
    m_rsNPassi = tabella("NPassiCorr");
    m_rsRefrigeranti = tabella("Refrigeranti");
    m_rsMiscele = tabella("MisceleRefrigeranti");
    // Default has no index set and is placed on its first record, the one record the ratings read.
    m_rsDefault = m_db.openTable(QStringLiteral("Default"));
    m_rsDefault->moveFirst();
}

void CondensatoriFT::chiudiDB_CondFT() {
    // Each table is closed on its own, its errors ignored, so one failing close does not keep the
    // others open. The reset leaves the pointer empty, so aperta throws for it afterwards.
    for (auto* rs : {&m_rsCondensatori, &m_rsRefrigeranti, &m_rsMiscele, &m_rsDefault, &m_rsNPassi}) {
        if (*rs) {
            try {
                (*rs)->close();
            } catch (...) {
            }
            rs->reset();
        }
    }
    if (m_rsListino) {
        try {
            m_rsListino->close();
        } catch (...) {
        }
        m_rsListino.reset();
    }
    // The databases close only after all their recordsets are closed, the price list's first and
    // then the archive.
    for (dao::Database* db : {&m_dbListino, &m_db}) {
        if (db->isOpen()) {
            try {
                db->close();
            } catch (...) {
            }
        }
    }
    // Dropping the refrigerant object means the next open archive builds a new one on first use.
    m_freon.reset();
}

properties::clsFreon& CondensatoriFT::freon() {
    if (!m_freon) m_freon = std::make_unique<properties::clsFreon>(m_ctx);
    return *m_freon;
}

dao::Recordset& CondensatoriFT::listino() {
    // Listino.mdb is opened only on the first call; the table is kept until chiudiDB_CondFT resets
    // it.
    if (!m_rsListino) {
        m_dbListino = m_ctx.openArchive(QStringLiteral("Listino.mdb"));
        m_rsListino = m_dbListino.openTable(QStringLiteral("Listino"));
        m_rsListino->setIndex(QStringLiteral("PrimaryKey"));
    }
    return *m_rsListino;
}

dao::Recordset& CondensatoriFT::rsCondensatori() { return aperta(m_rsCondensatori, "Condensatori"); }

dao::Recordset& CondensatoriFT::rsDefaultFT() {
    dao::Recordset& rs = aperta(m_rsDefault, "Default");
    // A record set moved past its end has no current record, so it goes back to the one Default
    // record.
    if (!rs.hasCurrent()) rs.moveFirst();
    return rs;
}

// Rows whose Utilizzata is 0 are skipped, so pos counts only listed rows. For example, rows A
// (used), B (unused) and R22 (used) give [A, R22] and pos 1. With no R22, pos stays 0; with
// several, the last one wins.
std::vector<RefrigeranteFT> CondensatoriFT::caricaRefrigerantiCondFT(int* daScegliere) const {
    std::vector<RefrigeranteFT> lista;
    int pos = 0;
    dao::Recordset& rs = aperta(m_rsMiscele, "MisceleRefrigeranti");
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        if (shell::getCampoNumero(rs, QStringLiteral("Utilizzata")) == 0) continue;
        RefrigeranteFT r;
        r.nome = shell::getCampoTesto(rs, QStringLiteral("Nome"));
        r.codice = int(shell::getCampoNumero(rs, QStringLiteral("CodiceMiscela")));
        if (r.nome == QLatin1String("R22")) pos = int(lista.size());
        lista.push_back(r);
    }
    if (daScegliere) *daScegliere = pos;
    return lista;
}

int CondensatoriFT::caricaModelliCondFT(QStringList* modelli, const QString& serie, int posPassi, int codAllung) const {
    auto q = m_db.openQuery(
        QStringLiteral("select * from Condensatori where Serie = ? and CodAllung = ? order by Ordinamento"),
        QVariantList{serie, codAllung});
    // With no row for that series and length, 0 is returned and *modelli keeps its old content.
    if (q->eof()) return 0;
    // Tipo is read from the first row, before the loop moves on.
    const int tipo = int(shell::getCampoNumero(*q, QStringLiteral("Tipo")));
    QStringList nuovi;
    for (; !q->eof(); q->moveNext()) {
        // With posPassi 2 or more, neither test can hold, so the list becomes empty while the
        // series type is still returned.
        const bool offerto = (posPassi == 1 && shell::getCampoNumero(*q, QStringLiteral("Pt4p")) > 0) ||
                             (posPassi <= 0 && shell::getCampoNumero(*q, QStringLiteral("Pt2p")) > 0);
        if (offerto) nuovi << shell::getCampoTesto(*q, QStringLiteral("Modello"));
    }
    if (modelli) *modelli = nuovi;
    return tipo;
}

QStringList CondensatoriFT::serie(const QString& prefisso) const {
    // substr matches the leading letters; for example, "CF" compares the first 2 characters.
    // Grouping with min(Ordinamento) orders each series by its first model.
    auto q = m_db.openQuery(QStringLiteral("select Serie, min(Ordinamento) as o from Condensatori where "
                                           "substr(Serie, 1, ?) = ? group by Serie order by o"),
                            QVariantList{int(prefisso.size()), prefisso});
    QStringList s;
    for (; !q->eof(); q->moveNext()) s << shell::getCampoTesto(*q, QStringLiteral("Serie"));
    return s;
}

bool leggiModelloCatalogo(CondensatoriFT& ft, const QString& serie, const QString& modello, ModelloCatalogo* m) {
    dao::Recordset& rs = ft.rsCondensatori();
    // This is a seek on the PrimaryKey index set in apriDB_CondFT. On no match, false is returned
    // and *m is left untouched.
    rs.seek(QStringLiteral("="), QVariantList{serie, modello});
    if (rs.noMatch()) return false;
    auto n = [&](const char* c) { return shell::getCampoNumero(rs, QLatin1String(c)); };
    m->serie = serie;
    m->modello = modello;
    m->codProdotto = shell::getCampoTesto(rs, QStringLiteral("codProdotto"));
    m->S = n("SupScambio");
    m->nTubi = n("NTubiTot");
    m->Pt2p = n("Pt2p");
    m->Pt4p = n("Pt4p");
    m->PH2O2p = n("PH2O2p");
    m->PH2O4p = n("PH2O4p");
    m->L = n("LungTubi");
    m->KCorr = n("KCorr");
    return true;
}

}  // namespace shelltube::condensatori
