#include "Aeroevap.h"

#include "famiglia/Corsa.h"
#include "shell/Formato.h"
#include "shell/Letture.h"
#include "shell/Messaggi.h"
#include "shell/clsSel.h"

#include <cmath>
#include <optional>

namespace aircooler {

namespace {

const QString kChiave = QStringLiteral("dT1(K)");

const std::array<Catalogo, kCataloghi>& cataloghi() {
    static const std::array<Catalogo, kCataloghi> c = {{
        {QStringLiteral("COM"), Pannello::Refrigerante, QStringLiteral("AE")},
        {QStringLiteral("CDF"), Pannello::Refrigerante, QStringLiteral("AE")},
        {QStringLiteral("IND"), Pannello::Refrigerante, QStringLiteral("AE")},
        {QStringLiteral("IDF"), Pannello::Refrigerante, QStringLiteral("AE")},
        {QStringLiteral("BR"), Pannello::Brine, QStringLiteral("AEBRINE")},
        {QStringLiteral("BDF"), Pannello::Brine, QStringLiteral("AEBRINE")},
        {QStringLiteral("NH3"), Pannello::Ammoniaca, QStringLiteral("AENH3")},
        {QStringLiteral("NDF"), Pannello::Ammoniaca, QStringLiteral("AENH3")},
    }};
    return c;
}

// The quadratic through (x0, y0), (x1, y1), (x2, y2), evaluated at t.
float quadratica(double x0, double x1, double x2, double y0, double y1, double y2, double t) {
    const double a = ((y0 - y1) * (x0 - x2) - (x0 - x1) * (y0 - y2)) /
                     ((x0 - x2) * (x0 * x0 - x1 * x1) - (x0 - x1) * (x0 * x0 - x2 * x2));
    const double b = ((y0 - y1) - a * (x0 * x0 - x1 * x1)) / (x0 - x1);
    const double c0 = y0 - a * x0 * x0 - b * x0;
    return float(a * t * t + b * t + c0);
}

std::optional<float> numeroCatalogo(QString testo) {
    if (testo.trimmed().isEmpty()) return std::nullopt;
    try {
        return shell::valoreDecimale(testo);
    } catch (const dao::DaoError&) {
        return std::nullopt;
    }
}

}  // namespace

const Catalogo* catalogo(int posizione) {
    if (posizione < 0 || posizione >= kCataloghi) return nullptr;
    return &cataloghi()[size_t(posizione)];
}

TabellaCorrezione tabellaCorrezione(Pannello p) {
    switch (p) {
    case Pannello::Brine: return {QStringLiteral("Tab2(BRINE)"), 8};
    case Pannello::Ammoniaca: return {QStringLiteral("Tab3(NH3)"), 10};
    case Pannello::Refrigerante: break;
    }
    return {QStringLiteral("Tab1"), 11};
}

QString codiceSerie(const QString& voce) {
    return voce.mid(3, 1) == QLatin1String(" ") ? voce.left(3) : voce.left(4);
}

int tolleranza(const QString& testo) {
    double v = 0;
    if (!shell::leggiNumero(testo.trimmed(), &v)) return 0;
    return shell::interoArrotondato(v);
}

Aeroevap::~Aeroevap() {
    try {
        chiudiTabella();
        chiudiDB_AE();
    } catch (const dao::DaoError&) {
    }
}

void Aeroevap::apriDB_AE() { apriDB_AE(m_ctx.openArchive(QStringLiteral("aeroevaporatori2000.mdb"))); }

void Aeroevap::apriDB_AE(const dao::Database& db) {
    chiudiDB_AE();
    m_db = db;
    m_modelli = m_db.openTable(QStringLiteral("AeroEvaporatori"));
    m_modelli->setIndex(QStringLiteral("PrimaryKey"));
}

void Aeroevap::chiudiDB_AE() {
    m_modelli.reset();
    if (m_listino.isOpen()) m_listino.close();
    if (m_db.isOpen()) m_db.close();
}

void Aeroevap::apriTabella(const QString& tabella) {
    m_tabella = m_db.openTable(tabella);
    m_tabella->setIndex(QStringLiteral("PrimaryKey"));
}

void Aeroevap::chiudiTabella() { m_tabella.reset(); }

std::vector<std::pair<QString, QString>> Aeroevap::serieDiTipo(const QString& tipo) const {
    std::vector<std::pair<QString, QString>> out;
    auto rs = m_db.openQuery(QStringLiteral("select * from Serie where Tipo = ? order by posizione"), {tipo});
    for (; !rs->eof() && out.size() < 11; rs->moveNext()) {
        const QString s = shell::getCampoTesto(*rs, QStringLiteral("Serie"));
        out.emplace_back(s, s + QStringLiteral(" - ") + shell::getCampoTesto(*rs, QStringLiteral("Descrizione")));
    }
    return out;
}

QStringList Aeroevap::modelliDiSerie(const QString& serie) const {
    QStringList out;
    auto rs = m_db.openQuery(QStringLiteral("select Modello from AeroEvaporatori where (Serie = ?) order by  Serie, Potenza"), {serie});
    for (; !rs->eof(); rs->moveNext()) out << shell::getCampoTesto(*rs, QStringLiteral("Modello"));
    return out;
}

QByteArray Aeroevap::immagine(int posizione) const {
    auto rs = m_db.openQuery(QStringLiteral("select Immagine from Immagini where Posizione = ?"), {posizione});
    return rs->eof() ? QByteArray() : rs->value(0).toByteArray();
}

QByteArray Aeroevap::disegno(const QString& codice) const {
    if (codice.isEmpty()) return {};
    auto rs = m_db.openQuery(QStringLiteral("select Disegno from TDisegno where Codice = ?"), {codice});
    return rs->eof() ? QByteArray() : rs->value(0).toByteArray();
}

float Aeroevap::fuoriRange() {
    // In the user's language; the Italian words when the texts are not at hand.
    shell::Riquadro r{platform::vbExclamation | platform::vbOKOnly, QStringLiteral(" "), {}, true};
    r.riserva = QString::fromUtf8(kFuoriRangeTesto);
    shell::mostraMessaggio(m_ctx, QString::fromLatin1(kFuoriRange), r);
    return 0;
}

float Aeroevap::coeffCorrezioneAE(float T1, float dT1, int N) {
    if (!m_tabella || N < 3 || !std::isfinite(T1) || !std::isfinite(dT1)) return fuoriRange();
    dao::Recordset& rs = *m_tabella;
    auto colonna = [&](int k) { return shell::getCampoNumero(rs, QString::number(k)); };

    // Column search on the temperature row (the first in key order).
    rs.moveFirst();
    if (rs.eof()) return fuoriRange();
    int c = 0;
    for (int k = 1; k <= N; ++k) {
        if (colonna(k) >= T1) {
            c = k;
            break;
        }
    }
    if (c == 0) return fuoriRange();  // T1 above the last column
    int k0 = c - 1, k1 = c, k2 = c + 1;
    if (k2 > N) {
        k0 = N - 2, k1 = N - 1, k2 = N;
    } else if (k0 < 1) {
        k0 = 1, k1 = 2, k2 = 3;
    }
    rs.seek(QStringLiteral("="), 0.0);
    if (rs.noMatch()) return fuoriRange();
    const double x0 = colonna(k0), x1 = colonna(k1), x2 = colonna(k2);
    if (x0 == x1 || x1 == x2 || x0 == x2) return fuoriRange();  // the temperatures must rise

    // Row r: the largest key not above dT1. The temperature row (key 0) is no coefficient row:
    // a dT1 below the smallest coefficient key is outside the table.
    rs.seek(QStringLiteral("<="), double(dT1));
    if (rs.noMatch()) return fuoriRange();
    const float u = shell::getCampoNumero(rs, kChiave);
    if (u <= 0 || colonna(k1) <= 0) return fuoriRange();
    const float vr = quadratica(x0, x1, x2, colonna(k0), colonna(k1), colonna(k2), T1);

    rs.moveNext();
    if (rs.eof() || colonna(k1) <= 0) return fuoriRange();
    const float u1 = shell::getCampoNumero(rs, kChiave);
    const float vr1 = quadratica(x0, x1, x2, colonna(k0), colonna(k1), colonna(k2), T1);

    const float s = (vr1 - vr) / (u1 - u);
    const float intercetta = vr - s * u;
    return s * dT1 + intercetta;
}

int Aeroevap::selezioneAE(shell::clsSel& sel, float coeff, int tolleranza, float potenza, int /*T1*/,
                          const QString& serie, const QStringList& modelli) {
    m_senzaPrezzo.clear();
    // The price list on a connection of the module, opened by the first selection and kept while
    // the catalogue is open; one look-up by key per model.
    if (!m_listino.isOpen()) m_listino = m_ctx.openArchive(QStringLiteral("Listino.mdb"));
    const dao::Database& dbListino = m_listino;
    int n = 0;
    for (const QString& modello : modelli) {
        if (sel.nSel >= shell::clsSel::kRighe) break;
        m_modelli->seek(QStringLiteral("="), QVariantList{serie, modello});
        if (m_modelli->noMatch()) continue;
        const QString codice = shell::getCampoTesto(*m_modelli, QStringLiteral("codProdotto"));
        const float Qt = shell::getCampoNumero(*m_modelli, QStringLiteral("Potenza")) * coeff;
        // The margin as it is, not as the grid rounds it (a model 5.035 % above the request lies
        // outside a tolerance of 5 though the grid would show "5.0"); a millionth of the request
        // (1e-4 %) absorbs the binary rounding of the quotient, so a model exactly at an end of
        // the tolerance is kept.
        const double margine = potenza != 0 ? (double(Qt) / double(potenza) - 1) * 100.0 : 0;
        const float maxCoeff = shell::getCampoNumero(*m_modelli, QStringLiteral("MaxCoeff"));
        if (!(std::fabs(margine) <= double(tolleranza) + 1e-4)) continue;
        if (!(maxCoeff >= coeff || maxCoeff == 0)) continue;
        auto listino = dbListino.openQuery(QStringLiteral("select Prezzo from Listino where CodiceProdotto = ?"), {codice});
        if (codice.isEmpty() || listino->eof() || listino->value(0).isNull()) {
            // Without a price the model cannot be offered: never listed as the cheapest.
            m_senzaPrezzo << serie + QLatin1Char(' ') + modello;
            continue;
        }
        const float prezzo = shell::getCampoNumero(*listino, QStringLiteral("Prezzo"));
        listino.reset();
        salvaSelezioneAE(sel, shell::getCampoTesto(*m_modelli, QStringLiteral("Serie")),
                         shell::getCampoTesto(*m_modelli, QStringLiteral("Modello")), Qt, prezzo, potenza);
        ++n;
    }
    riempiGrigliaAE(sel);
    return n;
}

void Aeroevap::salvaSelezioneAE(shell::clsSel& sel, const QString& serie, const QString& modello, float Qt, float prezzo,
                                float potenza) {
    sel.CurIndex = sel.nSel;
    sel.oSerie(serie);
    sel.oModello(modello);
    sel.oModelloSTD(shell::getCampoTesto(*m_modelli, QStringLiteral("codProdotto")));
    sel.oSiglaCompleta(serie + QLatin1Char(' ') + modello);
    sel.oQt(shell::formatta(double(Qt), QStringLiteral("0.0")).replace(QLatin1Char(','), QLatin1Char('.')).toFloat());
    // The margin is shown to a tenth of a percent; the number, rounded as shown, is the offer's.
    const double margine = potenza != 0 ? double((Qt / potenza - 1) * 100) : 0;
    sel.oMarg(potenza != 0 ? shell::formatta(margine, QStringLiteral("0.0")) : QStringLiteral("-"));
    sel.oRis(float(std::round(margine * 10) / 10));
    sel.oMa(float(shell::lungoArrotondato(shell::getCampoNumero(*m_modelli, QStringLiteral("Portata aria")))));
    // Surface and air throw are numbers in text columns, written with either separator; a
    // surface that is no number shows 0, an air throw that is none shows its text.
    sel.oSup(numeroCatalogo(shell::getCampoTesto(*m_modelli, QStringLiteral("Superficie"))).value_or(0.f));
    const QString freccia = shell::getCampoTesto(*m_modelli, QStringLiteral("Freccia aria"));
    const auto f = numeroCatalogo(freccia);
    sel.oFrecciaAria(f ? shell::formatta(double(*f), QStringLiteral("0.0")) : freccia);
    float p = float(double(prezzo) * m_ctx.cambio);
    if (m_ctx.rsDefault) shell::formattaPrezzo(m_ctx, p);
    sel.oListino(float(std::round(double(p))));
    sel.nSel += 1;
}

const famiglia::ColonneGriglia& Aeroevap::colonneAE() {
    // Numbers in their plain text form, the margin and the air throw as their texts.
    using shell::clsSel;
    static const famiglia::ColonneGriglia colonne = {
        famiglia::colonnaTesto(&clsSel::iSiglaCompleta), famiglia::colonnaDecimale(&clsSel::iQt),
        famiglia::colonnaTesto(&clsSel::iMarg),          famiglia::colonnaDecimale(&clsSel::iMa),
        famiglia::colonnaDecimale(&clsSel::iSup),        famiglia::colonnaTesto(&clsSel::iFrecciaAria),
        famiglia::colonnaDecimale(&clsSel::iListino)};
    return colonne;
}

void Aeroevap::riempiGrigliaAE(shell::clsSel& sel) { m_griglia = famiglia::riempiGriglia(sel, colonneAE()); }

}  // namespace aircooler
