#include "ListaOfferte.h"

#include <cmath>
#include <limits>

#include "offers/Arkoff.h"
#include "offers/CalcoliOfferta.h"
#include "offers/MessaggiOfferte.h"
#include "shell/Formato.h"
#include "shell/Letture.h"
#include "shell/Messaggi.h"

namespace offers {

namespace {

// The kinds each family box lists. The plate evaporators, condensers and water/water exchangers
// are all stored under "PT" and told apart by their description code: such an entry is written
// "PT/<CodDescr>".
const QStringList& tipiDelBox(int box) {
    static const std::array<QStringList, kNumeroFamiglie> tipi = {
        QStringList{QStringLiteral("PT/PT")},                                             // 0 plate evaporators
        QStringList{QStringLiteral("DC")},                                                // 1 dry coolers
        QStringList{QStringLiteral("CA"), QStringLiteral("CAD"), QStringLiteral("CAE"),   // 2 axial condensers,
                    QStringLiteral("CAT"), QStringLiteral("CAM")},                        //   every kind
        QStringList{QStringLiteral("AE")},                                                // 3 unit air coolers
        QStringList{QStringLiteral("FT")},                         // 4 shell-and-tube evaporators
        QStringList{QStringLiteral("CFT"), QStringLiteral("CFTM")},  // 5 shell-and-tube condensers
        QStringList{QStringLiteral("DFT")},                        // 6 desuperheaters
        QStringList{QStringLiteral("WWS")},                        // 7 water/water
        QStringList{QStringLiteral("PT/CP")},                      // 8 plate condensers
        QStringList{QStringLiteral("DES")},                        // 9 plate desuperheaters
        QStringList{QStringLiteral("PT/SP")},                      // 10 plate water/water
        QStringList{QStringLiteral("EP")},                         // 11 plate economizers
    };
    return tipi[std::size_t(box)];
}

// The entry of an offer in the table above: "PT" with its description code ("PT" when it has none).
QString voce(const QString& selezione, const QString& codDescr) {
    if (selezione != QLatin1String("PT")) return selezione;
    return QStringLiteral("PT/") + (codDescr.isEmpty() ? QStringLiteral("PT") : codDescr);
}

constexpr int kBoxDryCooler = 1;

}  // namespace

FiltroFamiglie tutteLeFamiglie() {
    FiltroFamiglie f;
    f.fill(true);
    return f;
}

bool offertaElencata(const QString& selezione, double codice, const FiltroFamiglie& filtro, const QString& codDescr) {
    const QString v = voce(selezione, codDescr);
    for (int box = 0; box < kNumeroFamiglie; ++box) {
        if (!filtro[std::size_t(box)] || !tipiDelBox(box).contains(v, Qt::CaseSensitive)) continue;
        // A dry-cooler row numbered 0 is the input row of the dry-cooler form, not an offer.
        if (box == kBoxDryCooler && !(codice > 0)) continue;
        return true;
    }
    return false;
}

std::vector<RigaOfferta> elencoOfferte(dao::Recordset& offerte, const FiltroFamiglie& filtro) {
    std::vector<RigaOfferta> righe;
    if (offerte.recordCount() == 0) return righe;
    for (offerte.moveFirst(); !offerte.eof(); offerte.moveNext()) {
        const QString selezione = shell::getCampoTesto(offerte, QStringLiteral("Selezione"));
        const float codice = shell::getCampoNumero(offerte, QStringLiteral("Codice"));
        const QString codDescr = shell::getCampoTesto(offerte, QStringLiteral("CodDescr"));
        if (!offertaElencata(selezione, codice, filtro, codDescr)) continue;
        RigaOfferta r;
        r.codice = offerte.value(QStringLiteral("Codice")).toInt();
        r.celle[0] = shell::getCampoTesto(offerte, QStringLiteral("Codice"));
        r.celle[1] = shell::getCampoTesto(offerte, QStringLiteral("Cliente"));
        r.celle[2] = shell::getCampoTesto(offerte, QStringLiteral("Modello"));
        r.celle[3] =
            shell::formatta(double(shell::getCampoNumero(offerte, QStringLiteral("Sconto"))), QStringLiteral("0.0"));
        const float importo = importoTotale(shell::getCampoNumero(offerte, QStringLiteral("TotaleNetto")),
                                            shell::getCampoNumero(offerte, QStringLiteral("Quantità")),
                                            shell::getCampoNumero(offerte, QStringLiteral("Trasporto")));
        r.celle[4] = shell::formatta(double(importo), QStringLiteral("#,##0"));
        righe.push_back(std::move(r));
    }
    return righe;
}

int rigaDaSelezionare(const std::vector<RigaOfferta>& righe, qint32 codiceOfferta) {
    for (std::size_t i = 0; i < righe.size(); ++i)
        if (righe[i].codice == codiceOfferta) return int(i);
    return 0;
}

std::optional<qint32> numeroDaCella(const QString& testo) {
    double v = 0;
    if (!shell::leggiNumero(testo, &v)) return std::nullopt;
    const double n = std::nearbyint(v);
    if (n < double(std::numeric_limits<qint32>::min()) || n > double(std::numeric_limits<qint32>::max()))
        return std::nullopt;
    return qint32(n);
}

std::optional<QString> selezioneOfferta(platform::AppContext& ctx, qint32 numero) {
    ARKOFF& a = arkoff(ctx);
    if (!a.rsOfferte) throw dao::DaoError(dao::ErrNotOpen, QStringLiteral("The offers database is not open."));
    a.rsOfferte->seek(QStringLiteral("="), numero);
    if (a.rsOfferte->noMatch()) return std::nullopt;
    return a.rsOfferte->value(QStringLiteral("Selezione")).toString();
}

EsitoEliminazione eliminaOffertaArchiviata(platform::AppContext& ctx, qint32 numero) {
    try {
        if (!selezioneOfferta(ctx, numero)) return EsitoEliminazione::NonTrovata;
        if (shell::mostraMessaggioNumerato(ctx, MsgConfermaEliminazione) != platform::vbYes)
            return EsitoEliminazione::Rifiutata;
        // Position, circuits, accessory rows and the offer go together or not at all.
        platform::BusyGuard attesa(ctx.ui.get());
        if (!eliminaOfferta(ctx, numero)) return EsitoEliminazione::NonTrovata;
        return EsitoEliminazione::Eliminata;
    } catch (const dao::DaoError& e) {
        mostraErrore(ctx, MsgEliminazioneFallita, e.message());
        return EsitoEliminazione::Fallita;
    }
}

bool anteprimaPossibile(platform::AppContext& ctx, std::optional<qint32> numero) {
    if (!numero) {
        mostraErrore(ctx, MsgNessunaOfferta, {});
        return false;
    }
    try {
        if (!selezioneOfferta(ctx, *numero)) {
            mostraErrore(ctx, MsgOffertaScomparsa, {});
            return false;
        }
        // Without its template the data sheet would be the data folder itself.
        if (shell::getCampoTesto(*arkoff(ctx).rsOfferte, QStringLiteral("Report")).trimmed().isEmpty()) {
            mostraErrore(ctx, MsgOffertaSenzaScheda, {});
            return false;
        }
    } catch (const dao::DaoError& e) {
        mostraErrore(ctx, MsgOffertaScomparsa, e.message());
        return false;
    }
    return true;
}

QString routineRiapertura(const QString& selezione) {
    // In the order the open button compares the kinds.
    static const std::pair<const char*, const char*> tabella[] = {
        {"CA", riaperture::apriCA},   {"FT", riaperture::apriFT},   {"CFT", riaperture::apriCFT},   {"CFTM", riaperture::apriCFT},
        {"DFT", riaperture::apriDFT}, {"WWS", riaperture::apriWWS}, {"DC", riaperture::apriDC},
        {"AE", riaperture::apriAE},
        // Every axial-condenser kind re-opens in the one input form.
        {"CAE", riaperture::apriCA}, {"CAD", riaperture::apriCA}, {"CAT", riaperture::apriCA}, {"CAM", riaperture::apriCA},
    };
    for (const auto& [tipo, routine] : tabella)
        if (selezione == QLatin1String(tipo)) return QString::fromLatin1(routine);
    return {};
}

}  // namespace offers
