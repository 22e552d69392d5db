#include "TrasferimentoInternet.h"

#include "platform/HeldNames.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTimer>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <optional>
#include <system_error>

namespace shell {

namespace {

constexpr qint64 kBlocco = 1 << 20;  // bytes of the download read from the network at a time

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

// The file a download is written to as it arrives: beside its place, under a name nobody can
// foresee ("upgrade.exe." and 16 hexadecimal digits), made by this download alone (never a file or
// a link already there), and removed unless it takes its place. Its name is held while it is
// written (see platform/HeldNames.h): what a killed download left behind is told from a download
// another program runs now.
class FileParziale {
public:
    explicit FileParziale(const QString& destinazione) {
        for (int tentativo = 0; tentativo < 8 && !m_file.isOpen(); ++tentativo) {
            const QString nome = destinazione + QStringLiteral(".%1").arg(QRandomGenerator::system()->generate64(), 16,
                                                                          16, QLatin1Char('0'));
            std::shared_ptr<platform::HeldName> tenuto;
            if (platform::holdName(nome, tenuto) != platform::NameHold::Taken) continue;
            m_file.setFileName(nome);
            if (m_file.open(QIODevice::ReadWrite | QIODevice::NewOnly)) m_tenuto = std::move(tenuto);
        }
    }
    ~FileParziale() {
        if (!m_messo && m_file.isOpen()) m_file.remove();
    }
    FileParziale(const FileParziale&) = delete;
    FileParziale& operator=(const FileParziale&) = delete;

    /** Removes from the folder of `destinazione` the files earlier downloads to it were written to
     *  when their programs were killed: those no running program holds. */
    static void rimuoviResti(const QString& destinazione) {
        const QFileInfo d(destinazione);
        const QRegularExpression nomi(
            QStringLiteral("^%1\\.[0-9a-f]{16}$").arg(QRegularExpression::escape(d.fileName())));
        platform::removeLeftovers(
            d.absoluteDir(), [&nomi](const QString& nome) { return nomi.match(nome).hasMatch() ? nome : QString(); });
    }

    bool aperto() const { return m_file.isOpen(); }
    QFile& file() { return m_file; }

    /** Puts the file at `destinazione` in place of the earlier one: executable, on the disk first
     *  (it is run as soon as it is there). */
    bool metti(const QString& destinazione) {
        if (!m_file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                   QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther) ||
            !m_file.flush() || ::fsync(m_file.handle()) != 0)
            return false;
        std::error_code errore;
        std::filesystem::rename(QFile::encodeName(m_file.fileName()).toStdString(),
                                QFile::encodeName(destinazione).toStdString(), errore);
        m_messo = !errore;
        return m_messo;
    }

private:
    std::shared_ptr<platform::HeldName> m_tenuto;  // released after the file is gone or in its place
    QFile m_file;
    bool m_messo = false;
};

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

TrasferimentoInternet::Risposta TrasferimentoInternet::fetch(const QUrl& url, qint64 maxBytes,
                                                             const QDeadlineTimer& scadenza, QIODevice* file) {
    Risposta r;
    m_stato = icNone;
    setStato(icHostResolvingHost);
    if (scadenza.hasExpired()) {
        r.esito = Esito::Scaduto;
        setStato(icError);
        return r;
    }
    QNetworkRequest req(url);
    // An https address may only be redirected to another https address.
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    req.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);

    QNetworkReply* reply = m_nam.get(req);
    m_reply = reply;
    reply->setReadBufferSize(kBlocco);  // the network is read no faster than the bytes are written
    QEventLoop loop;
    QTimer limite;
    limite.setSingleShot(true);
    bool scaduto = false, troppoGrande = false, nonScritto = false;
    qint64 ricevuti = 0;
    connect(&limite, &QTimer::timeout, reply, [&] {
        scaduto = true;
        reply->abort();
    });
    // What has arrived goes to the file at once, counted: what is held in memory is one piece.
    const auto leggi = [&] {
        while (!troppoGrande && !nonScritto && reply->bytesAvailable() > 0) {
            const QByteArray pezzo = reply->read(kBlocco);
            ricevuti += pezzo.size();
            if (ricevuti > maxBytes)
                troppoGrande = true;
            else if (!file)
                r.dati += pezzo;
            else if (file->write(pezzo) != pezzo.size())
                nonScritto = true;
            if (troppoGrande || nonScritto) reply->abort();
        }
    };
    connect(reply, &QNetworkReply::readyRead, this, leggi);
    connect(reply, &QNetworkReply::socketStartedConnecting, this, [this] {
        setStato(icHostResolved);
        setStato(icConnecting);
    });
    connect(reply, &QNetworkReply::encrypted, this, [this] { setStato(icConnected); });
    connect(reply, &QNetworkReply::requestSent, this, [this] {
        setStato(icConnected);
        setStato(icRequesting);
        setStato(icRequestSent);
    });
    connect(reply, &QNetworkReply::metaDataChanged, this, [this] { setStato(icReceivingResponse); });
    connect(reply, &QNetworkReply::downloadProgress, this, [&, maxBytes](qint64, qint64 total) {
        if (total > maxBytes) {  // announced larger than accepted: not waited for
            troppoGrande = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    limite.start(int(std::clamp<qint64>(scadenza.remainingTime(), 0, std::numeric_limits<int>::max())));
    if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
    limite.stop();
    if (reply->error() == QNetworkReply::NoError) leggi();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (scaduto) {
        r.esito = Esito::Scaduto;
    } else if (m_cancelled) {
        r.esito = Esito::Annullato;
    } else if (troppoGrande || nonScritto || reply->error() != QNetworkReply::NoError || status != 200) {
        r.esito = Esito::Fallito;
    } else {
        r.esito = Esito::Verificato;  // fetched; the caller checks it
    }
    if (r.esito == Esito::Verificato) {
        setStato(icResponseReceived);
        setStato(icResponseCompleted);
    } else {
        r.dati.clear();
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
    const QDeadlineTimer scadenza(m_timeoutMs);  // one for the file and its signature together

    FileParziale::rimuoviResti(destFile);
    FileParziale parziale(destFile);
    if (!parziale.aperto()) return Esito::Fallito;
    const Risposta file = fetch(url, kMaxBytes, scadenza, &parziale.file());
    if (file.esito != Esito::Verificato) return file.esito;

    QUrl firmaUrl = url;
    firmaUrl.setPath(url.path() + QStringLiteral(".sig"));
    const Risposta firma = fetch(firmaUrl, 16384, scadenza);  // an RSA-4096 signature in base64 is under 1 KB
    if (firma.esito == Esito::Scaduto || firma.esito == Esito::Annullato) return firma.esito;
    if (firma.esito != Esito::Verificato || !m_verifica) return Esito::NonVerificato;
    const std::optional<FirmaPubblicata> pubblicata = leggiFirmaPubblicata(firma.dati);
    if (!pubblicata || !parziale.file().seek(0) || !m_verifica(pubblicata->riga, parziale.file(), pubblicata->firma))
        return Esito::NonVerificato;
    // Signed, so its version is the maker's: an older release served again is not installed.
    if (pubblicata->versione <= m_versione) return Esito::NonPiuRecente;
    return parziale.metti(destFile) ? Esito::Verificato : Esito::Fallito;
}

void TrasferimentoInternet::cancel() {
    if (m_reply) {
        m_cancelled = true;
        m_reply->abort();
    }
}

}  // namespace shell
