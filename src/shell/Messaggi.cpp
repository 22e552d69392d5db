#include "Messaggi.h"

#include <QDir>

#include <memory>

#include "Formato.h"
#include "Letture.h"

namespace shell {

namespace {

const QString kDueACapo = QStringLiteral("\r\n\r\n");

// The row of `codice` in the current language, else the Italian one; nullptr when neither exists.
std::unique_ptr<dao::Recordset> cercaMessaggio(platform::AppContext& ctx, const QString& codice) {
    if (!ctx.dbTesti.isOpen()) throw dao::DaoError(dao::ErrNotOpen, QStringLiteral("The texts database is not open."));
    auto rs = ctx.dbTesti.openTable(QStringLiteral("MessaggiErrore"));
    rs->setIndex(QStringLiteral("PrimaryKey"));
    rs->seek(QStringLiteral("="), QVariantList{codice, ctx.lingua});
    if (rs->noMatch()) rs->seek(QStringLiteral("="), QVariantList{codice, 0});
    if (rs->noMatch()) return nullptr;
    return rs;
}

int perTipo(int stile, float tipo) { return interoArrotondato(double(tipo) * double(stile)); }

}  // namespace

QString getMessaggio(platform::AppContext& ctx, int& stile, const QString& codice) {
    const auto rs = cercaMessaggio(ctx, codice);
    if (!rs) return QStringLiteral("ZORV 7.11");
    stile = perTipo(stile, getCampoNumero(*rs, QStringLiteral("TipoMsg")));
    return getCampoTesto(*rs, QStringLiteral("Messaggio"));
}

QString testoErroreArchivio(platform::AppContext& ctx, const dao::DaoError& e) {
    QString codice;
    if (e.code() == dao::ErrFileNotFound) codice = QStringLiteral("ARCHIVIO1");
    else if (e.code() == dao::ErrNotADatabase) codice = QStringLiteral("ARCHIVIO2");
    if (codice.isEmpty() || e.file().isEmpty()) return e.message();
    QString testo;
    try {
        int stile = 1;
        const auto rs = cercaMessaggio(ctx, codice);
        if (rs) testo = getMessaggio(ctx, stile, codice);
    } catch (const dao::DaoError&) {
    }
    if (testo.isEmpty()) return e.message();  // the texts are not at hand: the engine's words
    return testo + kDueACapo + QDir::toNativeSeparators(e.file());
}

QString controllaValore(platform::AppContext& ctx, int& stile, float valore, const QString& codice) {
    const auto rs = cercaMessaggio(ctx, codice);
    if (!rs) return {};
    const float vMin = getCampoNumero(*rs, QStringLiteral("VMin"));
    const float vMax = getCampoNumero(*rs, QStringLiteral("VMax"));
    if (vMin <= valore && valore <= vMax) return {};
    stile = perTipo(stile, getCampoNumero(*rs, QStringLiteral("TipoMsg")));
    return getCampoTesto(*rs, QStringLiteral("Messaggio")) + kDueACapo;
}

bool ControlloIngressi::controllaValore(float valore, const QString& codice) {
    const QString t = shell::controllaValore(m_ctx, m_stile, valore, codice);
    m_testo += t;
    return !t.isEmpty();
}

void ControlloIngressi::aggiungiMessaggio(const QString& codice) {
    m_testo += getMessaggio(m_ctx, m_stile, codice) + kDueACapo;
}

bool ControlloIngressi::esito() {
    if (m_testo.isEmpty()) return true;
    platform::UiServices& ui = *m_ctx.ui;
    ui.beep();
    const QString titolo = QStringLiteral(" ");
    if (m_stile == 0) {
        ui.msgBox(m_testo, platform::vbCritical, titolo);
        return false;
    }
    return ui.msgBox(m_testo, platform::vbOKCancel + platform::vbExclamation, titolo) == platform::vbOK;
}

MessaggioNumerato messaggioNumerato(platform::AppContext& ctx, int numero) {
    MessaggioNumerato m;
    if (!ctx.rsErrore) throw dao::DaoError(dao::ErrNotOpen, QStringLiteral("The numbered messages are not open."));
    dao::Recordset& rs = *ctx.rsErrore;
    rs.setIndex(QStringLiteral("PrimaryKey"));
    rs.seek(QStringLiteral("="), numero);
    if (rs.noMatch()) return m;
    const QString n = QString::number(ctx.lingua + 1);
    m.trovato = true;
    m.testo = getCampoTesto(rs, QStringLiteral("D") + n);
    m.titolo = getCampoTesto(rs, QStringLiteral("T") + n);
    m.stile = interoArrotondato(getCampoNumero(rs, QStringLiteral("Flag")));
    return m;
}

int mostraMessaggioNumerato(platform::AppContext& ctx, int numero) {
    const MessaggioNumerato m = messaggioNumerato(ctx, numero);
    if (!m.trovato) {
        ctx.ui->beep();
        return platform::vbCancel;
    }
    return ctx.ui->msgBox(m.testo, m.stile, m.titolo);
}

}  // namespace shell
