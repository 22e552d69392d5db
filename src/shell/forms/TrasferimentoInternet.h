#pragma once
// The update download of the main window: fetches a whole file over HTTPS, written as it arrives
// to a file of its own beside its place (never into memory), checks it against the maker's
// signature published beside it (the same address followed by ".sig") and only then puts it, whole,
// in place of the earlier file. A digest fetched from the same server would prove nothing against
// that server: only the maker's private key makes a signature that the public key of the settings
// accepts. It reports the transfer states by number as the main window's status sentences count
// them, and waits for the end of a transfer in a local event loop, so the window keeps painting
// and shows each state as it comes.
//
// Refused without contacting anybody: an address that is not HTTPS. Refused after the transfer:
// a failed fetch, one larger than kMaxBytes, one not done within the request time-out (the whole
// download's, however the server sends), a missing signature or version, one that does not
// verify, and a signed release not newer than the running program (an old one served again). The
// earlier file is kept in every refused case, and nothing of the refused download. A download
// first removes the files that downloads to the same place left when their programs were killed
// midway ("upgrade.exe." and 16 hexadecimal digits), those no running program is writing.
//
// It is built into the module "selezione_rete" (the program loads the network only when a
// download starts) and linked directly by the tests.

#include "Scaricamento.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QUrl>

class QNetworkReply;

namespace shell {

class TrasferimentoInternet : public QObject, public Scaricamento {
    Q_OBJECT

public:
    /** Transfer states, numbered from 1 as the status sentences count them. */
    enum Stato {
        icNone = 0,
        icHostResolvingHost = 1,
        icHostResolved = 2,
        icConnecting = 3,
        icConnected = 4,
        icRequesting = 5,
        icRequestSent = 6,
        icReceivingResponse = 7,
        icResponseReceived = 8,
        icDisconnecting = 9,
        icDisconnected = 10,
        icError = 11,
        icResponseCompleted = 12,
    };

    explicit TrasferimentoInternet(QObject* parent = nullptr);

    void setRequestTimeout(int seconds) override { m_timeoutMs = seconds * 1000; }
    /** Milliseconds, for tests that cannot wait two minutes. */
    void setRequestTimeoutMs(int ms) { m_timeoutMs = ms; }

    /** True while a transfer runs. */
    bool stillExecuting() const override { return m_busy; }

    void setVerificaFirma(VerificaFirma f) override { m_verifica = std::move(f); }
    void setVersioneProgramma(const QVersionNumber& versione) override { m_versione = versione; }
    /** Fetches `url` and its signature, checks the file and puts it at `destFile` (replacing it
     *  atomically, executable). Returns when the transfer has ended. */
    Esito scaricaVerificato(const QUrl& url, const QString& destFile) override;

    /** Cancels any transfer still running. */
    void cancel() override;

    /** Besides the signal stateChanged. */
    void seguiStati(std::function<void(int)> f) override { m_segui = std::move(f); }

    /** Largest file accepted (bytes, counted as they are written). */
    static constexpr qint64 kMaxBytes = 512LL * 1024 * 1024;

signals:
    void stateChanged(int state);

private:
    struct Risposta {
        Esito esito = Esito::Fallito;
        QByteArray dati;
    };
    /** Fetches `url` by `scadenza`, at most `maxBytes` of it: written to `file` as it arrives, or
     *  without one into the answer. */
    Risposta fetch(const QUrl& url, qint64 maxBytes, const QDeadlineTimer& scadenza, QIODevice* file = nullptr);
    void setStato(int s);

    QNetworkAccessManager m_nam;
    QPointer<QNetworkReply> m_reply;
    int m_timeoutMs = 120 * 1000;
    std::function<void(int)> m_segui;
    VerificaFirma m_verifica;
    QVersionNumber m_versione = kVersioneProgramma;
    int m_stato = icNone;
    bool m_busy = false;
    bool m_cancelled = false;
};

/** The root object of the module "selezione_rete" (and what the tests register in its place). */
class FabbricaTrasferimento : public QObject, public FabbricaScaricamento {
    Q_OBJECT
    Q_INTERFACES(shell::FabbricaScaricamento)

public:
    std::unique_ptr<Scaricamento> crea() override { return std::make_unique<TrasferimentoInternet>(); }
};

}  // namespace shell
