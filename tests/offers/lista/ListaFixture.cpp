/*
 * Builds the offer archives the list tests run on. ProgrammaLista fills the copy's offers database
 * with the fixed offers in kOfferte, one row each, plus their position, accessory and circuit
 * rows. ArchivioGrande instead bulk-writes n generated offers through generaOfferte, whose kinds
 * cycle through tipiGenerati. Both then open the offer databases, close them in their destructors,
 * and count an offer's remaining rows across the tables written for it, so tests can check what a
 * deletion left.
 */
#include "ListaFixture.h"

#include <QHash>
#include <QVariantMap>

#include "offers/Arkoff.h"

namespace listatest {

namespace {

// Position tables created by the constructor and summed by ProgrammaLista::righeOfferta; a table
// missing here would make the count miss that offer's position row.
const char* const kPosizioni[] = {"posEvaporatoriPT", "posEvaporatoriFT", "posCondensatoriFT",
                                  "posCNDAssiali",    "posDrycoolers",    "posAeroevaporatori"};

// An empty QVariant field is written as it is, so the stored column is Null, as for offers 0 and
// 8.
struct Offerta {
    qint32 codice;
    const char* selezione;
    const char* cliente;
    const char* modello;
    QVariant sconto, netto, quantita, trasporto;
    const char* report;
    const char* codDescr = nullptr;  // the kind itself when not given
};

// Numbered 0 to 18 in order; the kinds and numbers are those the header's table describes.
const Offerta kOfferte[] = {
    {0, "DC", "", "", {}, {}, {}, {}, "7_DC.rpt"},
    {1, "FT", "Rossi Impianti S.r.l.", "FT 2-350 R407C", 10.0, 4520.5, 2, 150, "7_FT.rpt"},
    {2, "PT", "Bianchi Refrigerazione", "W-P15-40", 5.0, 1800, 1, 0, "7_PT.rpt"},
    {3, "CA", "Frigoteam S.p.A.", "CNA 4.63 A", 12.5, 6210, 1, 180, "7_CA.rpt"},
    {4, "CAD", "Frigoteam S.p.A.", "CNA 2.50 D", 12.5, 3150, 3, 0, "7_CA.rpt"},
    {5, "CAE", "Klima Nord GmbH", "CNA 1.45 E", 0, 1980, 1, 95.5, "7_CA.rpt"},
    {6, "CAT", "Klima Nord GmbH", "CNA 3.56 T", 0, 2500, 1, 0, "7_CA.rpt"},
    {7, "CAM", "Klima Nord GmbH", "CNA 3.56 M", 0, 2500, 1, 0, "7_CA.rpt"},
    {8, "DC", "Termotecnica Adriatica", "DRY 2.80", {}, 7400, {}, {}, "7_DC.rpt"},
    {9, "AE", "Supermercati Alfa", "AEV 35.4 B", 8, 1290.4, 4, 60, "7_AE.rpt"},
    {10, "CFT", "Rossi Impianti S.r.l.", "CFT 1-210", 10, 3980, 1, 0, "7_FTcnd.rpt"},
    {11, "DFT", "Frio Levante S.L.", "DFT 160", 15, 2210, 2, 120, "7_FTcnd.rpt"},
    {12, "WWS", "Idrotherm S.a.s.", "WWS 3-400", 0, 5120, 1, 0, ""},
    {13, "ft", "Rossi Impianti S.r.l.", "FT 1-120", 0, 2000, 1, 0, "7_FT.rpt"},
    {14, "EP", "Bianchi Refrigerazione", "W-P7-30", 0, 900, 1, 0, "7_EP.rpt"},
    {15, "CFTM", "Rossi Impianti S.r.l.", "CFT 1-210/M", 0, 3990, 1, 0, "7_FTcnd.rpt"},
    {16, "PT", "Bianchi Refrigerazione", "W-P26-44", 0, 2350, 1, 0, "7_PT.rpt", "CP"},
    {17, "PT", "Idrotherm S.a.s.", "W-P15-60", 0, 1990, 1, 0, "7_SP.rpt", "SP"},
    {18, "DES", "Bianchi Refrigerazione", "W-P7-24", 0, 1100, 1, 0, "7_DES.rpt"},
};

}  // namespace

std::vector<qint32> offerteElencate() { return {1, 3, 4, 5, 8, 9, 10, 11, 12, 15}; }

// Data is written before the offer databases are opened, so the list sees every fixture row.
ProgrammaLista::ProgrammaLista(int lingua, bool apri) : m_run(true, lingua) {
    dao::Database d = db();
    for (const char* t : kPosizioni)
        d.execute(
            QStringLiteral(
                "create table if not exists \"%1\" (Offerta LONG, Modello TEXT, Tc SINGLE, PRIMARY KEY (Offerta))")
                .arg(QLatin1String(t)));
    auto rs = d.openTable(QStringLiteral("Offerte"));
    for (const Offerta& o : kOfferte) {
        rs->addNew();
        rs->setValue(QStringLiteral("Codice"), o.codice);
        rs->setValue(QStringLiteral("Selezione"), QString::fromLatin1(o.selezione));
        rs->setValue(QStringLiteral("Cliente"), QString::fromUtf8(o.cliente));
        rs->setValue(QStringLiteral("Modello"), QString::fromUtf8(o.modello));
        rs->setValue(QStringLiteral("Sconto"), o.sconto);
        rs->setValue(QStringLiteral("TotaleNetto"), o.netto);
        rs->setValue(QStringLiteral("Quantità"), o.quantita);
        rs->setValue(QStringLiteral("Trasporto"), o.trasporto);
        rs->setValue(QStringLiteral("Report"), QString::fromLatin1(o.report));
        // Offer 16 stores "CP" though its Selezione is "PT"; offer 2 has no override and stores
        // "PT".
        rs->setValue(QStringLiteral("CodDescr"), QString::fromLatin1(o.codDescr ? o.codDescr : o.selezione));
        rs->setValue(QStringLiteral("PrzMak"), o.netto);
        rs->setValue(QStringLiteral("Lingua"), 0);
        rs->setValue(QStringLiteral("Data"), QStringLiteral("14/03/26"));
        rs->update();
        // A position row is written only when the kind maps to a non-empty table name.
        const QString posizione = offers::tabellaPosizione(QString::fromLatin1(o.selezione));
        if (!posizione.isEmpty())
            d.execute(QStringLiteral("insert into \"%1\" (Offerta, Modello) values (?, ?)").arg(posizione),
                      {o.codice, QString::fromUtf8(o.modello)});
        // Every offer, including 0 and 13, gets the same two accessory rows, VT at 120 and ISO at
        // 85.
        d.execute(
            QStringLiteral(
                "insert into Accessori (Offerta, CodDescrAccessorio, Prezzo) values (?, 'VT', 120), (?, 'ISO', 85)"),
            {o.codice, o.codice});
    }
    // Only offer 3 has circuits, so righeOfferta(3) counts 1 offer + 2 accessories + 2 circuits +
    // 1 position = 6.
    d.execute(
        QStringLiteral("insert into CircuitiCNDAria (Offerta, NCircuito, Compressore, Refrigerante, TCond, PCond) "
                       "values (3, 1, 'Scroll', 'R404A', 45, 52000), (3, 2, 'Scroll', 'R404A', 45, 48000)"));
    if (apri) offers::apriDBOfferte(ctx());
}

ProgrammaLista::~ProgrammaLista() { offers::chiudiDBOfferte(ctx()); }

// Each call opens its own handle on the archive, so a count never goes through the list's
// connection.
dao::Database ProgrammaLista::db() const { return m_run.ctx().openArchive(QStringLiteral("Offerte2000.mdb")); }

// Table and column names are formatted into the SQL in double quotes, while the number is bound as
// a parameter; the result is the single value count(*) returns.
int ProgrammaLista::righe(const QString& tabella, const QString& colonna, qint32 numero) const {
    auto q =
        db().openQuery(QStringLiteral("select count(*) from \"%1\" where \"%2\" = ?").arg(tabella, colonna), {numero});
    return q->value(0).toInt();
}

// Counts every table the constructor writes to, whatever the offer's kind; for offer 10 this is 1
// + 2 + 0 + 1 = 4.
int ProgrammaLista::righeOfferta(qint32 numero) const {
    int n = righe(QStringLiteral("Offerte"), QStringLiteral("Codice"), numero) +
            righe(QStringLiteral("Accessori"), QStringLiteral("Offerta"), numero) +
            righe(QStringLiteral("CircuitiCNDAria"), QStringLiteral("Offerta"), numero);
    for (const char* t : kPosizioni) n += righe(QString::fromLatin1(t), QStringLiteral("Offerta"), numero);
    return n;
}

}  // namespace listatest

namespace listatest {

// Nineteen entries; offer i takes entry i % 19, so offer 1 is "FT" and offer 19 wraps to the first
// "PT". The last entry's null codDescr is stored as Null.
const std::vector<TipoGenerato>& tipiGenerati() {
    static const std::vector<TipoGenerato> tipi = {
        {"PT", "PT", -1},   {"FT", "FT", 4},   {"CA", "CA", 2},   {"PT", "CP", -1},   {"DC", "DC", 1},
        {"CFT", "CFT", 5},  {"AE", "AE", 3},   {"CAD", "CAD", 2}, {"DES", "DES", -1}, {"DFT", "DFT", 6},
        {"PT", "SP", -1},   {"CAE", "CAE", 2}, {"WWS", "WWS", 7}, {"EP", "EP", -1},   {"CAT", "CAT", -1},
        {"CFTM", "CFTM", 5}, {"CAM", "CAM", -1}, {"ft", "FT", -1}, {"PT", nullptr, -1},
    };
    return tipi;
}

// All rows are built in memory first, then written in one transaction with a bulk statement per
// table.
void generaOfferte(const dao::Database& db, int n) {
    static const char* const clienti[] = {"Rossi Impianti S.r.l.", "Bianchi Refrigerazione", "Frigoteam S.p.A.",
                                          "Klima Nord GmbH",       "Frio Levante S.L.",      "Idrotherm S.a.s."};
    const auto& tipi = tipiGenerati();
    std::vector<QVariantList> offerte, accessori;
    QHash<QString, std::vector<QVariantList>> posizioni;
    offerte.reserve(std::size_t(n));
    accessori.reserve(std::size_t(2 * n));
    for (int i = 1; i <= n; ++i) {
        const TipoGenerato& t = tipi[std::size_t(i) % tipi.size()];
        const QString selezione = QString::fromLatin1(t.selezione);
        // For example, i = 1 gives 837, and i = 244 gives 800 + 9028 % 9000 = 828.
        const double netto = 800 + (i * 37) % 9000;
        // Date is day/month/year, each two digits; i = 41234 gives "19/03/24". The other fields
        // also cycle: discount (i % 4) * 2.5, quantity 1 + i % 3, transport (i % 5) * 50.
        offerte.push_back({i, QStringLiteral("%1/%2/%3").arg(1 + i % 28, 2, 10, QLatin1Char('0')).arg(1 + i % 12, 2, 10, QLatin1Char('0')).arg(16 + i / 5000),
                           QString::fromUtf8(clienti[i % 6]), QStringLiteral("%1 %2").arg(selezione).arg(i % 97),
                           double(i % 4) * 2.5, netto, 1 + i % 3, double(i % 5) * 50, selezione,
                           t.codDescr ? QVariant(QString::fromLatin1(t.codDescr)) : QVariant(),
                           QStringLiteral("7_%1.rpt").arg(selezione)});
        const QString posizione = offers::tabellaPosizione(selezione);
        // Rows are grouped by table name so each position table gets a single bulk insert.
        if (!posizione.isEmpty()) posizioni[posizione].push_back({i});
        accessori.push_back({i, QStringLiteral("VT"), 120});
        accessori.push_back({i, QStringLiteral("ISO"), 85});
    }
    db.beginTrans();
    db.executeMany(QStringLiteral("insert into Offerte (Codice, Data, Cliente, Modello, Sconto, TotaleNetto, \"Quantità\", "
                                  "Trasporto, Selezione, CodDescr, Report) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   offerte);
    for (auto it = posizioni.cbegin(); it != posizioni.cend(); ++it) {
        // A table missing from the archive is created with only the Offerta key, since the
        // generated rows fill nothing else.
        if (!db.hasTable(it.key()))
            db.execute(QStringLiteral("create table \"%1\" (Offerta LONG, PRIMARY KEY (Offerta))").arg(it.key()));
        db.executeMany(QStringLiteral("insert into \"%1\" (Offerta) values (?)").arg(it.key()), it.value());
    }
    db.executeMany(QStringLiteral("insert into Accessori (Offerta, CodDescrAccessorio, Prezzo) values (?, ?, ?)"),
                   accessori);
    db.commitTrans();
}

// Rows are generated before the databases open, just as in ProgrammaLista.
ArchivioGrande::ArchivioGrande(int n) : m_run(true, 0), m_n(n) {
    generaOfferte(db(), n);
    offers::apriDBOfferte(ctx(), offers::TabellaOfferte::Chiusa);  // as the list opens them
}

ArchivioGrande::~ArchivioGrande() { offers::chiudiDBOfferte(ctx()); }

dao::Database ArchivioGrande::db() const { return m_run.ctx().openArchive(QStringLiteral("Offerte2000.mdb")); }

// Unlike ProgrammaLista, this counts no circuits and only the one position table the offer's kind
// uses.
int ArchivioGrande::righeOfferta(qint32 numero) const {
    const dao::Database d = db();
    const auto conta = [&](const QString& tabella, const QString& colonna) {
        return d.openQuery(QStringLiteral("select count(*) from \"%1\" where \"%2\" = ?").arg(tabella, colonna), {numero})
            ->value(0)
            .toInt();
    };
    // Uses the same i % size rule as generaOfferte; 41234 % 19 = 4, which is "DC", so its count is
    // 1 + 2 plus the position row when DC has a table.
    const auto tipo = tipiGenerati()[std::size_t(numero) % tipiGenerati().size()];
    const QString posizione = offers::tabellaPosizione(QString::fromLatin1(tipo.selezione));
    return conta(QStringLiteral("Offerte"), QStringLiteral("Codice")) +
           conta(QStringLiteral("Accessori"), QStringLiteral("Offerta")) +
           (posizione.isEmpty() ? 0 : conta(posizione, QStringLiteral("Offerta")));
}

}  // namespace listatest
