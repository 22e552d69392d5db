#pragma once
// The update download as the main window uses it, behind the module "selezione_rete" that holds
// it (the network libraries are loaded only when a download starts): see shell/Moduli.h and
// TrasferimentoInternet.h, the implementation.

#include <QByteArray>
#include <QIODevice>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVersionNumber>

#include <functional>
#include <memory>

namespace shell {

/** The module's name (file "libselezione_rete.so" beside the executable). */
inline const QString kModuloRete = QStringLiteral("selezione_rete");

/** The revision of this program (the main window's caption says "rev. 5.0"): an update must be
 *  newer than it. */
inline const QVersionNumber kVersioneProgramma{5, 0};

/** One download at a time, checked against the signature published beside it (the same address
 *  followed by ".sig") before it takes its place. The signature file begins with the update's
 *  version, a line "Versione: 5.1", and the signature, raw or in base64 (on one line or several),
 *  signs that line (with its line end) followed by the file: a release cannot be served again as
 *  another version, and one not newer than the running program is refused. */
class Scaricamento {
public:
    enum class Esito {
        Verificato,     // fetched, its signature verified, newer than the program, written
        NonSicuro,      // not an HTTPS address: nothing fetched
        Occupato,       // an earlier transfer is still running
        Fallito,        // no answer, an error status, too large, or the file could not be written
        Scaduto,        // not received whole within the request time-out
        NonVerificato,  // no signature or version published, no key to check it, or it does not verify
        NonPiuRecente,  // signed, but not newer than the running program (an old release served again)
        Annullato,      // cancelled
    };

    virtual ~Scaricamento() = default;

    /** Time the whole download may take, its signature's included, after which it is abandoned
     *  (seconds; 120 by default): a server that stays silent or sends slowly holds nobody longer. */
    virtual void setRequestTimeout(int seconds) = 0;
    /** True while a transfer runs. */
    virtual bool stillExecuting() const = 0;
    /** The check against its signature of the version line `riga` followed by the file `file`,
     *  read from its position to its end (the program's: platform::firmaValida with the maker's
     *  key of the settings); without one nothing verifies. */
    using VerificaFirma = std::function<bool(const QByteArray& riga, QIODevice& file, const QByteArray& firma)>;
    virtual void setVerificaFirma(VerificaFirma f) = 0;
    /** The running program's version: only a newer update is written. */
    virtual void setVersioneProgramma(const QVersionNumber& versione) = 0;
    /** Fetches `url` and its signature, checks the file and puts it at `destFile` (replacing it
     *  atomically, executable). Returns when the transfer has ended. */
    virtual Esito scaricaVerificato(const QUrl& url, const QString& destFile) = 0;
    /** Cancels any transfer still running. */
    virtual void cancel() = 0;
    /** `f` is told each transfer state (numbered from 1 as the status sentences count them). */
    virtual void seguiStati(std::function<void(int)> f) = 0;
};

/** The root object of the module: makes downloads. */
class FabbricaScaricamento {
public:
    virtual ~FabbricaScaricamento() = default;
    virtual std::unique_ptr<Scaricamento> crea() = 0;
};

}  // namespace shell

Q_DECLARE_INTERFACE(shell::FabbricaScaricamento, "selezione.shell.FabbricaScaricamento/1")
