#pragma once
// A small HTTP(S) server on 127.0.0.1 for the download tests: answers GET requests from a table
// of paths, leaves chosen paths unanswered (to run into the time-out), drips others a byte at a
// time, sends others without end, and counts connections.
// HTTPS uses a self-signed certificate made on the spot with the openssl command.

#include <QByteArray>
#include <QFile>
#include <QHostAddress>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace testsupport {

struct Risposta {
    int status = 200;
    QByteArray body;
    QByteArray location;  // for redirects
};

class ServerLocale : public QObject {
public:
    /** A plain HTTP server. */
    ServerLocale() : m_server(std::make_unique<QTcpServer>()) { start(); }
    /** An HTTPS server with the given certificate and key. */
    ServerLocale(const QSslCertificate& cert, const QSslKey& key) {
        auto s = std::make_unique<QSslServer>();
        QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
        conf.setLocalCertificate(cert);
        conf.setPrivateKey(key);
        conf.setPeerVerifyMode(QSslSocket::VerifyNone);
        s->setSslConfiguration(conf);
        m_server = std::move(s);
        start();
    }

    QString base(const char* scheme) const {
        return QStringLiteral("%1://127.0.0.1:%2").arg(QLatin1String(scheme)).arg(m_server->serverPort());
    }

    QMap<QByteArray, Risposta> routes;
    QSet<QByteArray> silent;     // paths answered with nothing at all
    QMap<QByteArray, int> drip;  // paths answered one byte every so many ms (of a body of kGocce)
    QSet<QByteArray> endless;    // paths answered with a body without length and without end
    int connections = 0;
    qint64 sentEndless = 0;  // body bytes sent of the endless paths
    QList<QByteArray> requested;

    static constexpr int kGocce = 60;

private:
    void start() {
        connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this, [this] {
            while (QTcpSocket* s = m_server->nextPendingConnection()) serve(s);
        });
        m_server->listen(QHostAddress::LocalHost, 0);
    }

    void serve(QTcpSocket* s) {
        ++connections;
        auto buffer = std::make_shared<QByteArray>();
        connect(s, &QTcpSocket::readyRead, s, [this, s, buffer] {
            buffer->append(s->readAll());
            const int end = buffer->indexOf("\r\n\r\n");
            if (end < 0) return;
            const QByteArray path = buffer->left(buffer->indexOf("\r\n")).split(' ').value(1);
            buffer->remove(0, end + 4);
            requested << path;
            if (silent.contains(path)) return;
            if (drip.contains(path)) {
                s->write("HTTP/1.1 200 X\r\nContent-Length: " + QByteArray::number(kGocce) +
                         "\r\nConnection: close\r\n\r\n");
                auto* goccia = new QTimer(s);
                connect(goccia, &QTimer::timeout, s, [s, goccia, n = 0]() mutable {
                    s->write("x");
                    if (++n == kGocce) goccia->stop();
                });
                goccia->start(drip.value(path));
                return;
            }
            if (endless.contains(path)) {
                // As fast as the client reads, with at most about a megabyte waiting here.
                s->write("HTTP/1.1 200 X\r\nConnection: close\r\n\r\n");
                const auto ancora = [this, s] {
                    const auto* ssl = qobject_cast<QSslSocket*>(s);
                    const QByteArray pezzo(256 * 1024, 'x');
                    while (s->state() == QAbstractSocket::ConnectedState &&
                           s->bytesToWrite() + (ssl ? ssl->encryptedBytesToWrite() : 0) < (1 << 20)) {
                        s->write(pezzo);
                        sentEndless += pezzo.size();
                    }
                };
                connect(s, &QTcpSocket::bytesWritten, s, ancora);
                // Under TLS that tells the bytes encrypted; the network takes them later.
                if (auto* ssl = qobject_cast<QSslSocket*>(s))
                    connect(ssl, &QSslSocket::encryptedBytesWritten, s, ancora);
                ancora();
                return;
            }
            const Risposta r = routes.value(path, Risposta{404, "not found", {}});
            QByteArray head = "HTTP/1.1 " + QByteArray::number(r.status) + " X\r\nContent-Length: " +
                              QByteArray::number(r.body.size()) + "\r\nConnection: close\r\n";
            if (!r.location.isEmpty()) head += "Location: " + r.location + "\r\n";
            s->write(head + "\r\n" + r.body);
            s->disconnectFromHost();
        });
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
    }

    std::unique_ptr<QTcpServer> m_server;
};

/** A self-signed certificate for 127.0.0.1 made with the openssl command; false when the command
 *  is missing or fails. */
inline bool certificatoProva(QSslCertificate* cert, QSslKey* key) {
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (openssl.isEmpty() || !QSslSocket::supportsSsl()) return false;
    QTemporaryDir dir;
    QProcess p;
    p.start(openssl, {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                      QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                      QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1"),
                      QStringLiteral("-keyout"), dir.filePath(QStringLiteral("key.pem")), QStringLiteral("-out"),
                      dir.filePath(QStringLiteral("cert.pem"))});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return false;
    const auto certs = QSslCertificate::fromPath(dir.filePath(QStringLiteral("cert.pem")));
    QFile k(dir.filePath(QStringLiteral("key.pem")));
    if (certs.isEmpty() || !k.open(QIODevice::ReadOnly)) return false;
    *cert = certs.first();
    *key = QSslKey(k.readAll(), QSsl::Rsa);
    return !key->isNull();
}

/** Trusts `cert` for every HTTPS connection of this test process. */
inline void fidati(const QSslCertificate& cert) {
    QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
    conf.addCaCertificate(cert);
    QSslConfiguration::setDefaultConfiguration(conf);
}

/** The certificate of the test's HTTPS servers, trusted by the whole test process; `ok` is false
 *  (and the HTTPS cases are skipped) when it cannot be made. */
struct CertificatoProva {
    QSslCertificate cert;
    QSslKey key;
    bool ok = false;
    void crea() {
        ok = certificatoProva(&cert, &key);
        if (ok) fidati(cert);
    }
};

/** A signing key pair of the maker made on the spot with the openssl command (`algoritmo`: "EC"
 *  for P-256 with SHA-256, "ED25519"), and signatures made with it as the maker makes them. */
class ChiaviFirma {
public:
    explicit ChiaviFirma(const QString& algoritmo = QStringLiteral("EC")) : m_algoritmo(algoritmo) {
        m_openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
        if (m_openssl.isEmpty() || !m_dir.isValid()) return;
        QStringList gen{QStringLiteral("genpkey"), QStringLiteral("-algorithm"), algoritmo};
        if (algoritmo == QLatin1String("EC")) gen << QStringLiteral("-pkeyopt") << QStringLiteral("ec_paramgen_curve:P-256");
        gen << QStringLiteral("-out") << privata();
        if (!esegui(gen)) return;
        if (!esegui({QStringLiteral("pkey"), QStringLiteral("-in"), privata(), QStringLiteral("-pubout"), QStringLiteral("-out"),
                     m_dir.filePath(QStringLiteral("pub.pem"))}))
            return;
        QFile f(m_dir.filePath(QStringLiteral("pub.pem")));
        if (!f.open(QIODevice::ReadOnly)) return;
        m_pem = f.readAll();
        for (const QByteArray& riga : m_pem.split('\n'))
            if (!riga.startsWith("-----")) m_base64 += riga.trimmed();
    }
    bool ok() const { return !m_base64.isEmpty(); }
    /** The public key as the settings file holds it: the base64 text of the PEM, one line. */
    QByteArray pubblica() const { return m_base64; }
    QByteArray pem() const { return m_pem; }
    /** The raw signature of `dati`; empty when openssl fails. */
    QByteArray firma(const QByteArray& dati) {
        const QString in = m_dir.filePath(QStringLiteral("dati")), out = m_dir.filePath(QStringLiteral("dati.sig"));
        QFile f(in);
        if (!f.open(QIODevice::WriteOnly) || f.write(dati) != dati.size()) return {};
        f.close();
        QFile::remove(out);
        const bool fatto = m_algoritmo == QLatin1String("ED25519")
                               ? esegui({QStringLiteral("pkeyutl"), QStringLiteral("-sign"), QStringLiteral("-rawin"), QStringLiteral("-inkey"),
                                         privata(), QStringLiteral("-in"), in, QStringLiteral("-out"), out})
                               : esegui({QStringLiteral("dgst"), QStringLiteral("-sha256"), QStringLiteral("-sign"), privata(),
                                         QStringLiteral("-out"), out, in});
        QFile s(out);
        return fatto && s.open(QIODevice::ReadOnly) ? s.readAll() : QByteArray();
    }

    /** The signature file of an update as the maker publishes it: the line "Versione: <versione>"
     *  and the signature of that line (line end included) followed by `file`, in base64 broken
     *  into lines of 64 as "openssl base64" writes it, or raw. */
    QByteArray firmaAggiornamento(const QByteArray& file, const QByteArray& versione, bool base64 = true) {
        const QByteArray riga = "Versione: " + versione + "\n";
        const QByteArray f = firma(riga + file);
        if (f.isEmpty()) return {};
        if (!base64) return riga + f;
        QByteArray righe;
        const QByteArray b = f.toBase64();
        for (qsizetype i = 0; i < b.size(); i += 64) righe += b.mid(i, 64) + '\n';
        return riga + righe;
    }

private:
    QString privata() const { return m_dir.filePath(QStringLiteral("chiave.pem")); }
    bool esegui(const QStringList& argomenti) {
        QProcess p;
        p.start(m_openssl, argomenti);
        return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }
    QString m_algoritmo, m_openssl;
    QTemporaryDir m_dir;
    QByteArray m_pem, m_base64;
};

}  // namespace testsupport
