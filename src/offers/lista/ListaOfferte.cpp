#include "ListaOfferte.h"

#include <algorithm>
#include <unordered_map>

#include "offers/Arkoff.h"
#include "offers/CalcoliOfferta.h"
#include "offers/MessaggiOfferte.h"
#include "shell/Formato.h"
#include "shell/Letture.h"
#include "shell/Messaggi.h"

namespace offers {

namespace {

const QString kOfferte = QStringLiteral("Offerte2000.mdb");

// Columns 3 and 4 (discount, amount) are numbers: right-aligned.
constexpr int kPrimaColonnaNumerica = 3;

// The family box that lists an offer of kind `t` (tipoOfferta of its kind) numbered `codice`; -1
// when no box lists it (an unknown kind, a plate offer, "CAT", "CAM").
qint8 boxDellOfferta(const TipoOfferta* t, qint32 codice) {
    if (!t || t->box == NessunBox) return -1;
    // A dry-cooler row numbered 0 is the input row of the dry-cooler form, not an offer.
    if (t->box == BoxDryCooler && codice <= 0) return -1;
    return qint8(t->box);
}

// Offerte's row of offer `numero` (the columns `colonne`); none when the number is not in it.
std::unique_ptr<dao::Recordset> rigaArchiviata(platform::AppContext& ctx, const QString& colonne, qint32 numero) {
    if (!ctx.dbOfferte.isOpen())
        throw dao::DaoError(dao::ErrNotOpen, QStringLiteral("The offers database is not open."));
    auto rs = ctx.dbOfferte.openQuery(QStringLiteral("select %1 from Offerte where Codice = ?").arg(colonne), {numero});
    if (rs->eof()) return nullptr;
    return rs;
}

}  // namespace

FiltroFamiglie tutteLeFamiglie() {
    FiltroFamiglie f;
    f.fill(true);
    return f;
}

// One row's cells as read.
struct ModelloOfferte::Riga {
    double sconto = 0;
    double importo = 0;  // to the cent
    QString cliente;
    QString modello;
};

struct ModelloOfferte::Pagine {
    static constexpr int kRighe = 100;  // rows read at a time: a few screens of the grid
    std::unordered_map<int, std::vector<Riga>> lette;
};

ModelloOfferte::ModelloOfferte(QObject* parent) : QAbstractTableModel(parent), m_pagine(std::make_unique<Pagine>()) {}

ModelloOfferte::~ModelloOfferte() = default;

void ModelloOfferte::riempi(const dao::Database& db, const FiltroFamiglie& filtro) {
    m_archivio.clear();
    m_db = db;
    try {
        // The table in its stored order, read once and sorted here: a walk in number order would
        // look every row up through the key's index. The kinds repeat: each is looked up once.
        std::vector<std::pair<QByteArray, const TipoOfferta*>> tipi;
        auto rs = db.readQuery(QStringLiteral("select Codice, Selezione from Offerte"));
        while (rs->next()) {
            const qint32 codice = qint32(rs->integer(0));
            const QByteArrayView selezione = rs->utf8(1);
            auto t = std::find_if(tipi.begin(), tipi.end(), [&](const auto& x) { return x.first == selezione; });
            if (t == tipi.end())
                t = tipi.insert(tipi.end(), {selezione.toByteArray(), tipoOfferta(QString::fromUtf8(selezione))});
            m_archivio.push_back({codice, boxDellOfferta(t->second, codice)});
        }
        const auto perNumero = [](const Offerta& a, const Offerta& b) { return a.codice < b.codice; };
        if (!std::is_sorted(m_archivio.begin(), m_archivio.end(), perNumero))
            std::sort(m_archivio.begin(), m_archivio.end(), perNumero);
    } catch (const dao::DaoError&) {
        m_archivio.clear();
        filtra(filtro);
        throw;
    }
    filtra(filtro);
}

void ModelloOfferte::filtra(const FiltroFamiglie& filtro) {
    beginResetModel();
    m_codici.clear();
    m_pagine->lette.clear();
    for (const Offerta& o : m_archivio)
        if (o.box >= 0 && filtro[std::size_t(o.box)]) m_codici.push_back(o.codice);
    endResetModel();
}

const ModelloOfferte::Riga& ModelloOfferte::rigaLetta(int riga) const {
    const int pagina = riga / Pagine::kRighe;
    auto it = m_pagine->lette.find(pagina);
    if (it == m_pagine->lette.end()) {
        const int prima = pagina * Pagine::kRighe;
        const int n = std::min(Pagine::kRighe, int(m_codici.size()) - prima);
        std::vector<Riga> righe(static_cast<std::size_t>(n));
        QVariantList numeri;
        for (int i = 0; i < n; ++i) numeri << m_codici[std::size_t(prima + i)];
        try {
            const QString segnaposti = QStringList(n, QStringLiteral("?")).join(QLatin1Char(','));
            auto rs = m_db.openQuery(QStringLiteral("select Codice, Cliente, Modello, Sconto, TotaleNetto, \"Quantità\", "
                                                    "Trasporto from Offerte where Codice in (%1)")
                                         .arg(segnaposti),
                                     numeri);
            for (; !rs->eof(); rs->moveNext()) {
                const auto c = std::lower_bound(m_codici.begin() + prima, m_codici.begin() + prima + n,
                                                rs->value(0).toInt());
                Riga& r = righe[std::size_t(c - m_codici.begin() - prima)];
                r.cliente = rs->value(1).toString();
                r.modello = rs->value(2).toString();
                r.sconto = rs->value(3).toDouble();
                const double netto = rs->value(4).toDouble(), quantita = rs->value(5).toDouble(),
                             trasporto = rs->value(6).toDouble();
                try {
                    r.importo = importoTotale(shell::Importo::daValore(netto), quantita, shell::Importo::daValore(trasporto)).valore();
                } catch (const dao::DaoError&) {
                    // Beyond what cents count (a stored figure of 10^17 and more): as near as a double gets.
                    r.importo = netto * quantita + trasporto;
                }
            }
        } catch (const dao::DaoError&) {
            // The archive could not be read (closed with the list): the rows show their numbers.
        }
        it = m_pagine->lette.emplace(pagina, std::move(righe)).first;
    }
    return it->second[std::size_t(riga % Pagine::kRighe)];
}

int ModelloOfferte::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_codici.size());
}

int ModelloOfferte::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColonne; }

QString ModelloOfferte::cella(int riga, int colonna) const {
    if (colonna == 0) return QString::number(codice(riga));
    const Riga& r = rigaLetta(riga);
    switch (colonna) {
    case 1: return r.cliente;
    case 2: return r.modello;
    case 3: return shell::formatta(r.sconto, QStringLiteral("0.0"));
    case 4: return shell::formatta(r.importo, QStringLiteral("#,##0"));
    default: return {};
    }
}

QVariant ModelloOfferte::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= kColonne) return {};
    if (role == Qt::DisplayRole) return cella(index.row(), index.column());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignVCenter |
                                   (index.column() >= kPrimaColonnaNumerica ? Qt::AlignRight : Qt::AlignLeft));
    return {};
}

int ModelloOfferte::riga(qint32 numero) const {
    const auto it = std::lower_bound(m_codici.begin(), m_codici.end(), numero);
    return it != m_codici.end() && *it == numero ? int(it - m_codici.begin()) : -1;
}

int ModelloOfferte::rigaDaSelezionare(qint32 numero) const { return std::max(riga(numero), 0); }

void ModelloOfferte::togliRiga(int riga) {
    beginRemoveRows({}, riga, riga);
    const qint32 numero = m_codici[std::size_t(riga)];
    m_codici.erase(m_codici.begin() + riga);
    const auto it = std::lower_bound(m_archivio.begin(), m_archivio.end(), numero,
                                     [](const Offerta& o, qint32 n) { return o.codice < n; });
    if (it != m_archivio.end() && it->codice == numero) m_archivio.erase(it);
    m_pagine->lette.clear();  // the pages after it have moved
    endRemoveRows();
}

std::optional<QString> selezioneOfferta(platform::AppContext& ctx, qint32 numero) {
    const auto rs = rigaArchiviata(ctx, QStringLiteral("Selezione"), numero);
    if (!rs) return std::nullopt;
    return rs->value(0).toString();
}

EsitoEliminazione eliminaOffertaArchiviata(platform::AppContext& ctx, qint32 numero) {
    try {
        if (!selezioneOfferta(ctx, numero)) return EsitoEliminazione::NonTrovata;
        if (shell::mostraMessaggio(ctx, MsgConfermaEliminazione) != platform::vbYes)
            return EsitoEliminazione::Rifiutata;
        // Position, circuits, accessory rows and the offer go together or not at all.
        platform::BusyGuard attesa(ctx.ui.get());
        if (!eliminaOfferta(ctx, numero)) return EsitoEliminazione::NonTrovata;
        return EsitoEliminazione::Eliminata;
    } catch (const dao::DaoError& e) {
        mostraErrore(ctx, MsgEliminazioneFallita, e, kOfferte);
        return EsitoEliminazione::Fallita;
    }
}

bool anteprimaPossibile(platform::AppContext& ctx, std::optional<qint32> numero) {
    if (!numero) {
        mostraErrore(ctx, MsgNessunaOfferta, {});
        return false;
    }
    try {
        const auto rs = rigaArchiviata(ctx, QStringLiteral("Report"), *numero);
        if (!rs) {
            mostraErrore(ctx, MsgOffertaScomparsa, {});
            return false;
        }
        // Without its template the data sheet would be the data folder itself.
        if (rs->value(0).toString().trimmed().isEmpty()) {
            mostraErrore(ctx, MsgOffertaSenzaScheda, {});
            return false;
        }
    } catch (const dao::DaoError& e) {
        // The archive could not be read: what happened to it, never that the offer is gone.
        shell::mostraErroreArchivio(ctx, e, ctx.dataFile(kOfferte));
        return false;
    }
    return true;
}

QString routineRiapertura(const QString& selezione) {
    const TipoOfferta* t = tipoOfferta(selezione);
    return t && t->riapertura ? QString::fromLatin1(t->riapertura) : QString();
}

}  // namespace offers
