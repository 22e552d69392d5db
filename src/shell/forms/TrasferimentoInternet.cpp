#include "TrasferimentoInternet.h"

#include <QEventLoop>
#include <QFile>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTimer>

#include <optional>

namespace shell {

namespace {

// The published signature file: the version line "Versione: 5.1" and, after its line end, the
// signature of that line (line end included) followed by the update.
struct FirmaPubblicata {
    QVersionNumber versione;
    QByteArray riga;   // the version line as published, with its line end: the start of what is signed
    QByteArray firma;
};

std::optional<FirmaPubblicata> leggiFirmaPubblicata(const QByteArray& testo) {
    const qsizetype a = testo.indexOf('\n');
    if (a < 0) return std::nullopt;
    static const QRegularExpression versione(QStringLiteral("^Versione:\\s*(\\d+(?:\\.\\d+)*)\\s*$"));
    const auto m = versione.match(QString::fromLatin1(testo.left(a)));
    if (!m.hasMatch()) return std::nullopt;
    FirmaPubblicata f{QVersionNumber::fromString(m.captured(1)), testo.left(a + 1), testo.mid(a + 1)};
    if (f.versione.isNull() || f.firma.isEmpty()) return std::nullopt;
    return f;
}

}  // namespace

TrasferimentoInternet::TrasferimentoInternet(QObject* parent) : QObject(parent) {
    // Each download stands on its own: no cookies, no cache, nothing kept between transfers.
    m_nam.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

void TrasferimentoInternet::setStato(int s) {
    if (s == m_stato) return;
    m_stato = s;
    emit stateChanged(s);
    if (m_segui) m_segui(s);
}

TrasferimentoInternet::Risposta TrasferimentoInternet::fetch(const QUrl& url, qint64 maxBytes) {
    Risposta r;
    QNetworkRequest req(url);
    // An https address may only be redirected to another https address.
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    req.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    m_stato = icNone;
    setStato(icHostResolvingHost);

    QNetworkReply* reply = m_nam.get(req);
    m_reply = reply;
    QEventLoop loop;
    QTimer inactivity;
    inactivity.setSingleShot(true);
    bool scaduto = false, troppoGrande = false;
    connect(&inactivity, &QTimer::timeout, reply, [&] {
        scaduto = true;
        reply->abort();
    });
    connect(reply, &QNetworkReply::socketStartedConnecting, this, [this, &inactivity] {
        setStato(icHostResolved);
        setStato(icConnecting);
        inactivity.start(m_timeoutMs);
    });
    connect(reply, &QNetworkReply::encrypted, this, [this] { setStato(icConnected); });
    connect(reply, &QNetworkReply::requestSent, this, [this, &inactivity] {
        setStato(icConnected);
        setStato(icRequesting);
        setStato(icRequestSent);
        inactivity.start(m_timeoutMs);
    });
    connect(reply, &QNetworkReply::metaDataChanged, this, [this] { setStato(icReceivingResponse); });
    connect(reply, &QNetworkReply::downloadProgress, this, [&, maxBytes](qint64 received, qint64 total) {
        inactivity.start(m_timeoutMs);
        if (received > maxBytes || total > maxBytes) {
            troppoGrande = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    inactivity.start(m_timeoutMs);
    if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
    inactivity.stop();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (scaduto) {
        r.esito = Esito::Scaduto;
    } else if (m_cancelled) {
        r.esito = Esito::Annullato;
    } else if (troppoGrande || reply->error() != QNetworkReply::NoError || status != 200) {
        r.esito = Esito::Fallito;
    } else {
        r.esito = Esito::Verificato;  // fetched; the caller checks it
        r.dati = reply->readAll();
    }
    if (r.esito == Esito::Verificato) {
        setStato(icResponseReceived);
        setStato(icResponseCompleted);
    } else {
        setStato(icError);
    }
    m_reply = nullptr;
    reply->deleteLater();
    return r;
}

TrasferimentoInternet::Esito TrasferimentoInternet::scaricaVerificato(const QUrl& url, const QString& destFile) {
    if (m_busy) return Esito::Occupato;
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()) return Esito::NonSicuro;
    m_busy = true;
    m_cancelled = false;
    struct Libera {
        bool& busy;
        ~Libera() { busy = false; }
    } libera{m_busy};

    Risposta file = fetch(url, kMaxBytes);
    if (file.esito != Esito::Verificato) return file.esito;

    QUrl firmaUrl = url;
    firmaUrl.setPath(url.path() + QStringLiteral(".sig"));
    Risposta firma = fetch(firmaUrl, 16384);  // an RSA-4096 signature in base64 is under 1 KB
    if (firma.esito == Esito::Scaduto || firma.esito == Esito::Annullato) return firma.esito;
    if (firma.esito != Esito::Verificato || !m_verifica) return Esito::NonVerificato;
    const std::optional<FirmaPubblicata> pubblicata = leggiFirmaPubblicata(firma.dati);
    if (!pubblicata || !m_verifica(pubblicata->riga + file.dati, pubblicata->firma)) return Esito::NonVerificato;
    // Signed, so its version is the maker's: an older release served again is not installed.
    if (pubblicata->versione <= m_versione) return Esito::NonPiuRecente;

    // Written whole under a temporary name and renamed, so a failure keeps the earlier file.
    QSaveFile out(destFile);
    if (!out.open(QIODevice::WriteOnly) || out.write(file.dati) != file.dati.size() || !out.commit())
        return Esito::Fallito;
    QFile::setPermissions(destFile, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                        QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    return Esito::Verificato;
}

void TrasferimentoInternet::cancel() {
    if (m_reply) {
        m_cancelled = true;
        m_reply->abort();
    }
}

}  // namespace shell
