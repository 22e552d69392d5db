#include "Messaggi.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

#include "Formato.h"
#include "Letture.h"

namespace shell {

namespace {

const QString kDueACapo = QStringLiteral("\r\n\r\n");

// What a coded message gives: its type, range and text, as read from its row.
struct Voce {
    bool trovato = false;
    float tipo = 0, vMin = 0, vMax = 0;
    QString messaggio;
};

// The rows already read, for one texts file as it stands and one language: a check reads
// MessaggiErrore once per code, not at every click. Another file, a file written or rebuilt since
// (its modification time or size changed) or another language starts afresh.
struct CacheMessaggi {
    QString file;
    QDateTime modificato;
    qint64 dimensione = -1;
    int lingua = -1;
    QHash<QString, Voce> voci;  // by code, folded (the key matches without regard to case)
};

// The row of `codice` in the current language, else the Italian one; not `trovato` when neither exists.
Voce cercaMessaggio(platform::AppContext& ctx, const QString& codice) {
    if (!ctx.dbTesti.isOpen()) throw dao::DaoError(dao::ErrNotOpen, QStringLiteral("The texts database is not open."));
    static QMutex mutex;
    static CacheMessaggi cache;
    QMutexLocker lock(&mutex);
    const QFileInfo file(ctx.dbTesti.path());
    if (cache.file != file.absoluteFilePath() || cache.modificato != file.lastModified() ||
        cache.dimensione != file.size() || cache.lingua != ctx.lingua) {
        cache.voci.clear();
        cache.file = file.absoluteFilePath();
        cache.modificato = file.lastModified();
        cache.dimensione = file.size();
        cache.lingua = ctx.lingua;
    }
    const QString chiave = codice.toCaseFolded();
    const auto trovata = cache.voci.constFind(chiave);
    if (trovata != cache.voci.constEnd()) return *trovata;
    auto rs = ctx.dbTesti.openTable(QStringLiteral("MessaggiErrore"));
    rs->setIndex(QStringLiteral("PrimaryKey"));
    rs->seek(QStringLiteral("="), QVariantList{codice, ctx.lingua});
    if (rs->noMatch()) rs->seek(QStringLiteral("="), QVariantList{codice, 0});
    Voce v;
    if (!rs->noMatch()) {
        v.trovato = true;
        v.tipo = getCampoNumero(*rs, QStringLiteral("TipoMsg"));
        v.vMin = getCampoNumero(*rs, QStringLiteral("VMin"));
        v.vMax = getCampoNumero(*rs, QStringLiteral("VMax"));
        v.messaggio = getCampoTesto(*rs, QStringLiteral("Messaggio"));
    }
    cache.voci.insert(chiave, v);
    return v;
}

int perTipo(int stile, float tipo) { return interoArrotondato(double(tipo) * double(stile)); }

}  // namespace

QString getMessaggio(platform::AppContext& ctx, int& stile, const QString& codice) {
    const Voce v = cercaMessaggio(ctx, codice);
    if (!v.trovato) return QStringLiteral("ZORV 7.11");
    stile = perTipo(stile, v.tipo);
    return v.messaggio;
}

namespace {

// The coded message of what happened to an archive, by the database layer's error: missing,
// unreadable at its opening (damaged or keyed otherwise), in use (another program holds it, or its
// folder takes no file locks: nothing against the file itself), a page found damaged after it
// opened, read-only, its disk full, or any other refusal of the engine.
QString codiceArchivio(const dao::DaoError& e) {
    switch (e.code()) {
    case dao::ErrFileNotFound: return QStringLiteral("ARCHIVIO1");
    case dao::ErrNotADatabase: return QStringLiteral("ARCHIVIO2");
    case dao::ErrLocked: return QStringLiteral("ARCHIVIO3");
    case dao::ErrDamaged: return QStringLiteral("ARCHIVIO4");
    case dao::ErrReadOnly: return QStringLiteral("ARCHIVIO5");
    case dao::ErrDiskFull: return QStringLiteral("ARCHIVIO6");
    default: return QStringLiteral("ARCHIVIO7");
    }
}

}  // namespace

QString testoErroreArchivio(platform::AppContext& ctx, const dao::DaoError& e, const QString& archivio) {
    const QString file = e.file().isEmpty() ? archivio : e.file();
    const QString percorso = file.isEmpty() ? QString() : kDueACapo + QDir::toNativeSeparators(file);
    QString testo;
    try {
        const QString codice = codiceArchivio(e);
        int stile = 1;
        if (cercaMessaggio(ctx, codice).trovato) testo = getMessaggio(ctx, stile, codice);
    } catch (const dao::DaoError&) {
    }
    // The texts cannot be read (their own archive is the one in use): the engine's words, the
    // only ones left.
    if (testo.isEmpty()) return e.message() + (e.message().contains(file) ? QString() : percorso);
    return testo + percorso;
}

QString controllaValore(platform::AppContext& ctx, int& stile, float valore, const QString& codice) {
    const Voce v = cercaMessaggio(ctx, codice);
    if (!v.trovato) return {};
    if (v.vMin <= valore && valore <= v.vMax) return {};
    stile = perTipo(stile, v.tipo);
    return v.messaggio + kDueACapo;
}

bool ControlloIngressi::controllaValore(float valore, const QString& codice, const QStringList& argomenti) {
    QString t = shell::controllaValore(m_ctx, m_stile, valore, codice);
    for (const QString& a : argomenti)
        if (!t.isEmpty()) t = t.arg(a);
    m_testo += t;
    return !t.isEmpty();
}

bool ControlloIngressi::esito(platform::AppContext& ctx, const QString& testo, int stile) {
    if (testo.isEmpty()) return true;
    if (stile == 0) {
        mostraTesto(ctx, testo, Riquadro(platform::vbCritical, QStringLiteral(" "), {}, true));
        return false;
    }
    return mostraTesto(ctx, testo, Riquadro(platform::vbOKCancel + platform::vbExclamation, QStringLiteral(" "), {}, true)) ==
           platform::vbOK;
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

int mostraTesto(platform::AppContext& ctx, const QString& testo, const Riquadro& r) {
    if (!ctx.ui) return platform::vbCancel;
    if (r.beep) ctx.ui->beep();
    return ctx.ui->msgBox(testo + r.coda, r.stile, r.titolo);
}

int mostraMessaggio(platform::AppContext& ctx, const QString& codice, const Riquadro& r) {
    if (!ctx.ui) return platform::vbCancel;
    QString testo;
    try {
        int stile = 1;
        testo = getMessaggio(ctx, stile, codice);
    } catch (const dao::DaoError&) {
        if (r.riserva.isEmpty()) throw;
        testo = r.riserva;
    }
    return mostraTesto(ctx, testo, r);
}

int mostraMessaggio(platform::AppContext& ctx, int numero, const QString& coda) {
    if (!ctx.ui) return platform::vbCancel;
    const MessaggioNumerato m = messaggioNumerato(ctx, numero);
    if (!m.trovato) {
        ctx.ui->beep();
        return platform::vbCancel;
    }
    return mostraTesto(ctx, m.testo + coda, Riquadro(m.stile, m.titolo));
}

void mostraErroreArchivio(platform::AppContext& ctx, const dao::DaoError& e, const QString& archivio) {
    if (!ctx.ui) return;
    mostraTesto(ctx, testoErroreArchivio(ctx, e, archivio),
                Riquadro(platform::vbOKOnly | platform::vbCritical, QStringLiteral(" "), {}, true));
}

}  // namespace shell
