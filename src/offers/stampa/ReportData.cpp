#include "ReportData.h"

#include "offers/Arkoff.h"
#include "offers/CalcoliOfferta.h"
#include "platform/AppContext.h"
#include "shell/Impostazioni.h"

#include <QMap>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace stampa {

namespace {

const QString kOffers = QStringLiteral("Offerte2000.mdb");
const QString kPriceList = QStringLiteral("Listino.mdb");
const QString kTranslations = QStringLiteral("Traduz2000.mdb");
const QString kTexts = QStringLiteral("Testi2000.mdb");

ReportRecord recordOf(const dao::Recordset& rs) {
    ReportRecord r;
    for (int i = 0; i < rs.fieldCount(); ++i) r.set(rs.fieldName(i), rs.value(i));
    return r;
}

// The archives the sheet reads, each opened once and closed when the reading ends; a connection
// handed in is used and left open.
class Archives {
public:
    Archives(const platform::AppContext& ctx, const QString& name, const dao::Database* given) : m_ctx(ctx) {
        if (given) m_given.insert(name.toLower(), *given);
    }
    ~Archives() {
        for (auto& db : m_open)
            if (db.isOpen()) db.close();
    }
    Archives(const Archives&) = delete;
    Archives& operator=(const Archives&) = delete;

    const dao::Database& get(const QString& name) {
        const QString key = name.toLower();
        if (auto given = m_given.constFind(key); given != m_given.constEnd()) return given.value();
        auto it = m_open.find(key);
        if (it == m_open.end()) it = m_open.insert(key, m_ctx.openArchive(name));
        return it.value();
    }

private:
    const platform::AppContext& m_ctx;
    QMap<QString, dao::Database> m_open, m_given;
};

// A row found by primary key; an empty record when the table has no such row.
ReportRecord seekRow(const dao::Database& db, const QString& table, const QVariantList& key) {
    auto rs = db.openTable(table);
    rs->setIndex(QStringLiteral("PrimaryKey"));
    rs->seek(QStringLiteral("="), key);
    return rs->noMatch() ? ReportRecord{} : recordOf(*rs);
}

// Text of a code in the print language, else in Italian; an empty record when neither exists.
ReportRecord productTexts(const dao::Database& db, int language, const QString& code) {
    static const QString table = QStringLiteral("Descrizioni");
    if (code.isEmpty() || !db.hasTable(table)) return {};
    // Keyed by the language number (index + 1) and the product code.
    ReportRecord r = seekRow(db, table, {language + 1, code});
    if (r.isEmpty() && language != 0) r = seekRow(db, table, {1, code});
    return r;
}

void accessoryTexts(const dao::Database& db, int language, ReportRecord& line) {
    static const QString sql = QStringLiteral("select Descrizione, Sigla, accTecnico from Testi where Lingua = ? and CodDescr = ?");
    const QString code = line.value(QStringLiteral("CodDescr")).toString();
    for (int lang : {language, 0}) {
        auto rs = db.openQuery(sql, {lang, code});
        if (!rs->eof()) {
            line.set(QStringLiteral("Descrizione"), rs->value(0));
            line.set(QStringLiteral("Sigla"), rs->value(1));
            line.set(QStringLiteral("Tecnico"), rs->value(2).toBool());  // part of the standard supply
            return;
        }
        if (language == 0) break;
    }
}

QHash<QString, QString> labels(const dao::Database& db, int language) {
    static const QString table = QStringLiteral("TestiStampa");
    QHash<QString, QString> out;
    if (!db.hasTable(table)) return out;
    // Italian first, then the print language over it: a key missing in a language reads in Italian.
    for (int lang : {0, language}) {
        auto rs = db.openQuery(QStringLiteral("select Chiave, Testo from TestiStampa where Lingua = ?"), {lang});
        for (; !rs->eof(); rs->moveNext())
            if (rs->value(1).isValid()) out.insert(rs->value(0).toString(), rs->value(1).toString());
        if (language == 0) break;
    }
    return out;
}

double number(const QVariant& v) {
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok && std::isfinite(d) ? d : 0.0;
}

shell::Importo amount(const QVariant& v) { return shell::Importo::daValore(number(v)); }

// Price summary of the offer: list total, discount, net price of one unit, quantity, transport
// and the amount (net price times quantity plus transport), to the cent as the offer window
// computes its amount; each figure goes to the sheet as a number.
ReportRecord totals(const ReportRecord& offer, const std::vector<ReportRecord>& accessories, const ReportRecord& product) {
    ReportRecord t;
    const shell::Importo list = amount(offer.value(QStringLiteral("TotaleListino")));
    const shell::Importo net = amount(offer.value(QStringLiteral("TotaleNetto")));
    double quantity = number(offer.value(QStringLiteral("Quantità")));
    if (quantity == 0.0) quantity = 1.0;
    const shell::Importo transport = amount(offer.value(QStringLiteral("Trasporto")));
    shell::Importo accessoryTotal;
    for (const auto& a : accessories) accessoryTotal += amount(a.value(QStringLiteral("Prezzo")));
    const double discount = number(offer.value(QStringLiteral("Sconto")));
    t.set(QStringLiteral("Prodotto"), amount(product.value(QStringLiteral("Prezzo"))).valore());
    t.set(QStringLiteral("Accessori"), accessoryTotal.valore());
    t.set(QStringLiteral("Listino"), list.valore());
    t.set(QStringLiteral("Sconto"), discount);
    // The discount line is printed only for an offer with a discount.
    if (discount != 0.0) t.set(QStringLiteral("ConSconto"), true);
    t.set(QStringLiteral("ImportoSconto"), (list - net).valore());
    t.set(QStringLiteral("Netto"), net.valore());
    t.set(QStringLiteral("Quantita"), quantity);
    t.set(QStringLiteral("NettoQuantita"), net.per(quantity).valore());
    t.set(QStringLiteral("Trasporto"), transport.valore());
    t.set(QStringLiteral("Importo"), offers::importoTotale(net, quantity, transport).valore());
    return t;
}

QVariant catalogueKey(const CatalogueLookup& c, const ReportData& d) {
    const ReportRecord* from = d.record(c.key.alias);
    const QVariant v = from ? from->value(c.key.column) : QVariant();
    if (!v.isValid() || c.extract.isEmpty()) return v;
    const auto m = QRegularExpression(c.extract).match(v.toString());
    return m.hasMatch() ? QVariant(m.captured(1)) : v;
}

}  // namespace

const ReportRecord* ReportData::record(const QString& alias) const {
    auto it = records.constFind(alias.toLower());
    return it == records.constEnd() ? nullptr : &it.value();
}

const std::vector<ReportRecord>& ReportData::rows(const QString& alias) const {
    static const std::vector<ReportRecord> none;
    auto it = rowLists.constFind(alias.toLower());
    return it == rowLists.constEnd() ? none : it.value();
}

std::optional<qint32> parseSelectionFormula(const QString& formula) {
    static const QRegularExpression re(QStringLiteral("^\\s*\\{\\s*Offerte\\s*\\.\\s*Codice\\s*\\}\\s*=\\s*(\\d{1,10})\\s*$"),
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(formula);
    if (!m.hasMatch()) return std::nullopt;
    const qint64 n = m.captured(1).toLongLong();
    if (n < 1 || n > std::numeric_limits<qint32>::max()) return std::nullopt;
    return qint32(n);
}

ReportData readReportData(const platform::AppContext& ctx, const ReportTemplate& t, qint32 offer, const dao::Database* offerte) {
    ReportData d;
    d.offer = offer;
    try {
        Archives archives(ctx, kOffers, offerte);
        const dao::Database& offers = archives.get(kOffers);

        auto rs = offers.openQuery(QStringLiteral("select * from Offerte where Codice = ?"), {offer});
        if (rs->eof()) throw ReportError(ReportError::OfferNotFound, QString::number(offer));
        const ReportRecord offerRow = recordOf(*rs);
        d.records.insert(QStringLiteral("offerte"), offerRow);

        // The print table holds the product line first, then the chosen accessories in order: the
        // lines of the print this program prepared for the offer (another program may be printing
        // the same offer in another language at this moment).
        std::vector<ReportRecord> lines;
        const offers::ARKOFF* prepared = ctx.arkoff.get();
        const bool own = prepared && prepared->offertaPreparata == offer && !prepared->stampaPreparata.isEmpty();
        auto lrs = own ? offers.openQuery(QStringLiteral("select * from tabellaDescrizioni where Offerta = ? and Stampa = ? order by rowid"),
                                          {offer, prepared->stampaPreparata})
                       : offers.openQuery(QStringLiteral("select * from tabellaDescrizioni where Offerta = ? order by rowid"), {offer});
        for (; !lrs->eof(); lrs->moveNext()) lines.push_back(recordOf(*lrs));

        d.language = ctx.lingua;
        const QVariant offerLanguage = offerRow.value(QStringLiteral("Lingua"));
        if (!lines.empty() && lines.front().value(QStringLiteral("Lingua")).isValid())
            d.language = lines.front().value(QStringLiteral("Lingua")).toInt();
        else if (offerLanguage.isValid())
            d.language = offerLanguage.toInt();
        if (d.language < 0 || d.language > 5) d.language = 0;

        ReportRecord product;
        if (!lines.empty()) {
            const QString code = lines.front().value(QStringLiteral("CodDescr")).toString();
            product = productTexts(archives.get(kTranslations), d.language, code);
            product.set(QStringLiteral("CodDescr"), code);
            product.set(QStringLiteral("Prezzo"), lines.front().value(QStringLiteral("Prezzo")));
            const dao::Database& priceList = archives.get(kPriceList);
            for (size_t i = 1; i < lines.size(); ++i) {
                ReportRecord a = lines[i];
                a.set(QStringLiteral("Numero"), int(i));
                accessoryTexts(priceList, d.language, a);
                d.accessories.push_back(std::move(a));
            }
        }
        d.records.insert(QStringLiteral("prodotto"), product);
        d.records.insert(QStringLiteral("totali"), totals(offerRow, d.accessories, product));

        shell::Impostazioni def(offers);
        const ReportRecord settings = def.vuoto() ? ReportRecord{} : recordOf(def.record());
        d.records.insert(QStringLiteral("default"), settings);
        d.priceFormat = settings.value(QStringLiteral("FormatoPrezzo")).toString();

        if (!t.positionTable().isEmpty()) {
            if (!offers.hasTable(t.positionTable()))
                throw ReportError(ReportError::DatabaseFailed, QStringLiteral("no table %1 in %2").arg(t.positionTable(), kOffers));
            d.records.insert(t.positionTable().toLower(), seekRow(offers, t.positionTable(), {offer}));
        }

        // The offer's rows of each list (names checked by the template: plain identifiers).
        for (const auto& l : t.rowLists()) {
            if (!offers.hasTable(l.table))
                throw ReportError(ReportError::DatabaseFailed, QStringLiteral("no table %1 in %2").arg(l.table, kOffers));
            QString sql = QStringLiteral("select * from %1 where %2 = ?").arg(l.table, l.offerColumn);
            if (!l.orderColumn.isEmpty()) sql += QStringLiteral(" order by ") + l.orderColumn;
            std::vector<ReportRecord>& rows = d.rowLists[l.alias.toLower()];
            for (auto lr = offers.openQuery(sql, {offer}); !lr->eof(); lr->moveNext()) rows.push_back(recordOf(*lr));
        }

        // Catalogue rows, in the order the template names them (a key may come from an earlier one).
        for (const auto& c : t.catalogues()) {
            ReportRecord row;
            const QVariant key = catalogueKey(c, d);
            if (key.isValid() && !key.toString().isEmpty()) {
                const dao::Database& db = archives.get(c.archive);
                if (db.hasTable(c.table)) row = seekRow(db, c.table, {key});
            }
            d.records.insert(c.alias.toLower(), row);
        }

        if (!t.labelKeys().isEmpty()) d.labels = labels(archives.get(kTexts), d.language);
    } catch (const dao::DaoError& e) {
        throw ReportError(e);
    }
    return d;
}

}  // namespace stampa
