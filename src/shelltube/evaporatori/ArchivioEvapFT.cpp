/*
 * Keeps the evaporator archive open for as long as the object lives, with two tables indexed by
 * primary key and the limits of table Default read once. The list methods (refrigerants, series,
 * models) run their own queries, while fCorrKI and cercaModello seek on the shared recordsets, so
 * each call moves the current record that rsMisceleEvap and rsEvaporatori expose to other code.
 * Prices come from a separate price-list file opened and closed per series, and they are cached
 * per series in m_prezziSerie.
 */
#include "ArchivioEvapFT.h"

#include "shell/Letture.h"

#include <algorithm>

namespace shelltube::evaporatori {

namespace {

const QString kPrezziSerie = QStringLiteral(
    "SELECT AssociazioneAccessori.CodModello, Listino.CodDescrizione, Listino.Prezzo FROM (Listino INNER JOIN "
    "AssociazioneAccessori ON Listino.CodiceProdotto=AssociazioneAccessori.CodAcc) "
    "WHERE (AssociazioneAccessori.CodSerie=?) AND (Listino.CodDescrizione IN ('E-INT','E-RID')) "
    "ORDER BY AssociazioneAccessori.NumProgressivo");

}  // namespace

// Opens the price list for this call only and closes it before returning.
QHash<QString, float> leggiPrezziSerie(const platform::AppContext& ctx, const QString& serie) {
    QHash<QString, float> prezzi;
    dao::Database db = ctx.openArchive(QStringLiteral("Listino.mdb"));
    auto rs = db.openQuery(kPrezziSerie, {serie});
    for (; !rs->eof(); rs->moveNext()) {
        const QString chiave = shell::getCampoTesto(*rs, QStringLiteral("CodDescrizione")) + QLatin1Char('|') +
                               shell::getCampoTesto(*rs, QStringLiteral("CodModello"));
        // Rows arrive in NumProgressivo order, and only the first price of each key is kept.
        if (!prezzi.contains(chiave)) prezzi.insert(chiave, shell::getCampoNumero(*rs, QStringLiteral("Prezzo")));
    }
    // For example, series "AB" matches product codes that start with "E-AB" and end with "-TL".
    auto tl = db.openQuery(QStringLiteral("select CodiceProdotto, Prezzo from Listino where CodiceProdotto like ?"),
                           {QStringLiteral("E-") + serie + QStringLiteral("%-TL")});
    // These keys carry the prefix "E-TL|", so they cannot collide with the keys above; a repeated
    // code keeps the last price read.
    for (; !tl->eof(); tl->moveNext())
        prezzi.insert(QStringLiteral("E-TL|") + shell::getCampoTesto(*tl, QStringLiteral("CodiceProdotto")),
                      shell::getCampoNumero(*tl, QStringLiteral("Prezzo")));
    db.close();
    return prezzi;
}

ArchivioEvapFT::ArchivioEvapFT(const platform::AppContext& ctx) : m_ctx(ctx) {
    m_db = ctx.openArchive(QString::fromLatin1(kFile));
    m_rsEvaporatori = m_db.openTable(QStringLiteral("Evaporatori"));
    // The PrimaryKey index is what the seeks in fCorrKI and cercaModello search on.
    m_rsEvaporatori->setIndex(QStringLiteral("PrimaryKey"));
    m_rsMiscele = m_db.openTable(QStringLiteral("MisceleRefrigeranti"));
    m_rsMiscele->setIndex(QStringLiteral("PrimaryKey"));
    auto rsDefault = m_db.openTable(QStringLiteral("Default"));
    // Only the first row is read; an empty table leaves every limit at 0.
    if (rsDefault->recordCount() > 0) {
        rsDefault->moveFirst();
        m_limiti.vwmin1 = shell::getCampoNumero(*rsDefault, QStringLiteral("EV_FTvwmin1"));
        m_limiti.vwmin2 = shell::getCampoNumero(*rsDefault, QStringLiteral("EV_FTvwmin2"));
        m_limiti.dpwmax = shell::getCampoNumero(*rsDefault, QStringLiteral("EV_FTdpwmax"));
        m_limiti.fAttrito = shell::getCampoNumero(*rsDefault, QStringLiteral("FAttrito"));
    }
}

ArchivioEvapFT::~ArchivioEvapFT() {
    // Closing ignores errors, as every closing routine does.
    try {
        // The recordsets are released before the database they belong to is closed.
        m_rsEvaporatori.reset();
        m_rsMiscele.reset();
        if (m_db.isOpen()) m_db.close();
    } catch (const dao::DaoError&) {
    }
}

std::vector<RefrigeranteEvap> ArchivioEvapFT::refrigeranti(int* posizioneR22) {
    std::vector<RefrigeranteEvap> out;
    int r22 = 0;
    if (m_rsMiscele->recordCount() > 0) {
        for (m_rsMiscele->moveFirst(); !m_rsMiscele->eof(); m_rsMiscele->moveNext()) {
            if (shell::getCampoNumero(*m_rsMiscele, QStringLiteral("Utilizzata")) == 0) continue;
            RefrigeranteEvap r;
            r.nome = shell::getCampoTesto(*m_rsMiscele, QStringLiteral("Nome"));
            r.codice = qint32(shell::getCampoNumero(*m_rsMiscele, QStringLiteral("CodiceMiscela")));
            r.fCorrKI = m_rsMiscele->value(QStringLiteral("FCorrKI")).toDouble();
            // The position is counted in the filtered list, not in the table, so rows skipped
            // above do not shift it.
            if (r.nome == QLatin1String("R22")) r22 = int(out.size());
            out.push_back(r);
        }
    }
    if (posizioneR22) *posizioneR22 = out.empty() ? -1 : r22;
    return out;
}

double ArchivioEvapFT::fCorrKI(qint32 codice) {
    // Moves the current record of rsMisceleEvap; refrigeranti starts again from moveFirst, so it
    // is unaffected.
    m_rsMiscele->seek(QStringLiteral("="), codice);
    if (m_rsMiscele->noMatch()) return 0;
    return shell::getCampoNumero(*m_rsMiscele, QStringLiteral("FCorrKI"));
}

ListaScelta ArchivioEvapFT::serieEvap(int circuiti) {
    auto rs = m_db.openQuery(
        QStringLiteral("select * from Evaporatori where NCircuiti=? order by serie DESC"), {circuiti});
    ListaScelta l;
    if (rs->eof()) return l;
    int scelta = 0;
    for (; !rs->eof(); rs->moveNext()) {
        const QString s = shell::getCampoTesto(*rs, QStringLiteral("Serie"));
        // A series repeats for each of its models; only its first row adds it to the list.
        if (l.voci.contains(s)) continue;
        l.voci << s;
        // The last series whose second letter is 'C' wins; for example, "RC", "RB", "AC" in that
        // order gives scelta 2.
        if (s.size() > 1 && s.at(1) == QLatin1Char('C')) scelta = int(l.voci.size()) - 1;
    }
    l.scelta = scelta;
    return l;
}

QStringList ArchivioEvapFT::modelliEvap(const QString& serie) {
    // The model column is text; the list goes by its number.
    auto rs = m_db.openQuery(QStringLiteral("select Modello from Evaporatori where Serie=?"), {serie});
    std::vector<double> numeri;
    for (; !rs->eof(); rs->moveNext()) numeri.push_back(double(shell::getCampoNumero(*rs, QStringLiteral("Modello"))));
    // Sorted by number, not as text, so "100", "25", "50" come out as 25, 50, 100; a repeated
    // model stays repeated.
    std::sort(numeri.begin(), numeri.end());
    QStringList out;
    for (double n : numeri) out << QString::number(qRound64(n));
    return out;
}

bool ArchivioEvapFT::cercaModello(const QString& serie, const QString& modello) {
    // Seeks on the composite key (serie, modello); on a match, rsEvaporatori is left on that model
    // for the rating and display code.
    m_rsEvaporatori->seek(QStringLiteral("="), QVariantList{serie, modello});
    return !m_rsEvaporatori->noMatch();
}

const QHash<QString, float>& ArchivioEvapFT::prezziSerie(const QString& serie) {
    auto it = m_prezziSerie.find(serie);
    // The first request for a series reads the price list, and later ones return the stored table
    // until the archive is destroyed.
    if (it == m_prezziSerie.end()) it = m_prezziSerie.insert(serie, leggiPrezziSerie(m_ctx, serie));
    return *it;
}

}  // namespace shelltube::evaporatori
