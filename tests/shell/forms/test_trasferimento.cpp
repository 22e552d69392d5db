// The update download: verified over HTTPS against the published digest, refused otherwise with
// the earlier file kept. Every server is a local one started by the test on 127.0.0.1.

#include "ServerLocale.h"
#include "TestSupport.h"

#include "shell/forms/TrasferimentoInternet.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using shell::TrasferimentoInternet;
using Esito = TrasferimentoInternet::Esito;
using testsupport::Risposta;

namespace {
const QByteArray kProgramma = "#!/bin/sh\necho aggiornamento\n";
QByteArray digestOf(const QByteArray& b) { return QCryptographicHash::hash(b, QCryptographicHash::Sha256).toHex(); }

QByteArray leggi(const QString& f) {
    QFile file(f);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}
}  // namespace

class TestTrasferimento : public QObject {
    Q_OBJECT

    testsupport::CertificatoProva m_tls;

private slots:
    void initTestCase() { m_tls.crea(); }

    void digestFileFormats() {
        const QByteArray hex = digestOf("x");
        QCOMPARE(TrasferimentoInternet::digestDa(hex + "  upgrade.exe\n"), hex);
        QCOMPARE(TrasferimentoInternet::digestDa(hex.toUpper()), hex);
        QCOMPARE(TrasferimentoInternet::digestDa("  " + hex + "\r\n"), hex);
        QVERIFY(TrasferimentoInternet::digestDa(hex.left(63)).isEmpty());
        QVERIFY(TrasferimentoInternet::digestDa(hex.left(63) + "g").isEmpty());
        QVERIFY(TrasferimentoInternet::digestDa("").isEmpty());
    }

    void plainHttpIsRefusedWithoutContact() {
        testsupport::ServerLocale http;
        http.routes["/home/software/upgrade/upgrade.exe"] = {200, kProgramma, {}};
        http.routes["/home/software/upgrade/upgrade.exe.sha256"] = {200, digestOf(kProgramma), {}};
        QTemporaryDir dir;
        const QString dest = dir.filePath(QStringLiteral("upgrade.exe"));
        testsupport::writeFile(dest, QStringLiteral("vecchio"));
        TrasferimentoInternet t;
        QSignalSpy states(&t, &TrasferimentoInternet::stateChanged);
        QCOMPARE(t.scaricaVerificato(QUrl(http.base("http") + "/home/software/upgrade/upgrade.exe"), dest),
                 Esito::NonSicuro);
        QCOMPARE(t.scaricaVerificato(QUrl(QStringLiteral("ftp://127.0.0.1/upgrade.exe")), dest), Esito::NonSicuro);
        QCOMPARE(t.scaricaVerificato(QUrl(), dest), Esito::NonSicuro);
        QTest::qWait(50);
        QCOMPARE(http.connections, 0);
        QCOMPARE(states.size(), 0);
        QCOMPARE(leggi(dest), QByteArray("vecchio"));
    }

    void outcomes_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("fileStatus");
        QTest::addColumn<QByteArray>("digest");  // "-" : no digest published
        QTest::addColumn<bool>("silent");
        QTest::addColumn<Esito>("esito");
        QTest::newRow("verified") << kProgramma << 200 << digestOf(kProgramma) + "  upgrade.exe\n" << false << Esito::Verificato;
        QTest::newRow("no digest") << kProgramma << 200 << QByteArray("-") << false << Esito::NonVerificato;
        QTest::newRow("other digest") << kProgramma << 200 << digestOf("altro") << false << Esito::NonVerificato;
        QTest::newRow("malformed digest") << kProgramma << 200 << QByteArray("<html>moved</html>") << false << Esito::NonVerificato;
        QTest::newRow("file missing") << QByteArray("not found") << 404 << digestOf("not found") << false << Esito::Fallito;
        QTest::newRow("no answer") << kProgramma << 200 << digestOf(kProgramma) << true << Esito::Scaduto;
    }

    void outcomes() {
        if (!m_tls.ok) QSKIP("openssl or TLS support missing: no local HTTPS server");
        QFETCH(QByteArray, file);
        QFETCH(int, fileStatus);
        QFETCH(QByteArray, digest);
        QFETCH(bool, silent);
        QFETCH(Esito, esito);
        testsupport::ServerLocale https(m_tls.cert, m_tls.key);
        const QByteArray path = "/home/software/upgrade/upgrade.exe";
        https.routes[path] = {fileStatus, file, {}};
        if (digest != "-") https.routes[path + ".sha256"] = {200, digest, {}};
        if (silent) https.silent << path;
        QTemporaryDir dir;
        const QString dest = dir.filePath(QStringLiteral("upgrade.exe"));
        testsupport::writeFile(dest, QStringLiteral("vecchio"));

        TrasferimentoInternet t;
        t.setRequestTimeoutMs(400);
        QSignalSpy states(&t, &TrasferimentoInternet::stateChanged);
        QCOMPARE(t.scaricaVerificato(QUrl(https.base("https") + path), dest), esito);
        QVERIFY(!t.stillExecuting());
        if (esito == Esito::Verificato) {
            QCOMPARE(leggi(dest), kProgramma);
            QVERIFY(QFile::permissions(dest) & QFile::ExeOwner);
            QCOMPARE(states.last().first().toInt(), int(TrasferimentoInternet::icResponseCompleted));
            // The states come in the order the status sentences are numbered.
            int previous = 0;
            for (const auto& s : states) {
                const int n = s.first().toInt();
                if (n == TrasferimentoInternet::icHostResolvingHost) previous = 0;  // the digest's own transfer
                QVERIFY2(n > previous, qPrintable(QStringLiteral("state %1 after %2").arg(n).arg(previous)));
                previous = n;
            }
        } else {
            QCOMPARE(leggi(dest), QByteArray("vecchio"));
            QCOMPARE(states.last().first().toInt(),
                     esito == Esito::NonVerificato && digest != "-" ? int(TrasferimentoInternet::icResponseCompleted)
                                                                     : int(TrasferimentoInternet::icError));
        }
    }

    void redirectToPlainHttpIsRefused() {
        if (!m_tls.ok) QSKIP("openssl or TLS support missing: no local HTTPS server");
        testsupport::ServerLocale http;
        http.routes["/upgrade.exe"] = {200, kProgramma, {}};
        http.routes["/upgrade.exe.sha256"] = {200, digestOf(kProgramma), {}};
        testsupport::ServerLocale https(m_tls.cert, m_tls.key);
        https.routes["/upgrade.exe"] = {302, {}, (http.base("http") + "/upgrade.exe").toLatin1()};
        QTemporaryDir dir;
        const QString dest = dir.filePath(QStringLiteral("upgrade.exe"));
        TrasferimentoInternet t;
        QCOMPARE(t.scaricaVerificato(QUrl(https.base("https") + "/upgrade.exe"), dest), Esito::Fallito);
        QCOMPARE(http.connections, 0);
        QVERIFY(!QFile::exists(dest));
    }

    void untrustedCertificateIsRefused() {
        if (!m_tls.ok) QSKIP("openssl or TLS support missing: no local HTTPS server");
        QSslCertificate other;
        QSslKey otherKey;
        QVERIFY(testsupport::certificatoProva(&other, &otherKey));
        testsupport::ServerLocale https(other, otherKey);  // a certificate nobody vouches for
        https.routes["/upgrade.exe"] = {200, kProgramma, {}};
        https.routes["/upgrade.exe.sha256"] = {200, digestOf(kProgramma), {}};
        QTemporaryDir dir;
        TrasferimentoInternet t;
        QCOMPARE(t.scaricaVerificato(QUrl(https.base("https") + "/upgrade.exe"), dir.filePath(QStringLiteral("u.exe"))),
                 Esito::Fallito);
        QVERIFY(https.requested.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestTrasferimento)
#include "test_trasferimento.moc"
