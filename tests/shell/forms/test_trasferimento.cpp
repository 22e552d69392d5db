// The update download: verified over HTTPS against the maker's signature published beside it,
// with the maker's public key the program holds; refused otherwise with the earlier file kept.
// Every server is a local one started by the test on 127.0.0.1, every key pair made by the test.

#include "ServerLocale.h"
#include "Scadenze.h"
#include "TestSupport.h"

#include "platform/Firma.h"
#include "platform/HeldNames.h"
#include "shell/forms/TrasferimentoInternet.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

using shell::TrasferimentoInternet;
using Esito = TrasferimentoInternet::Esito;
using testsupport::Risposta;

namespace {
const QByteArray kProgramma = "#!/bin/sh\necho aggiornamento\n";

// How much the resident memory may grow while a download runs (kB): not by the body. The address
// checker keeps the blocks freed meanwhile resident for a while (its quarantine, 256 MB), and the
// body still must not come on top of it.
#if defined(__SANITIZE_ADDRESS__)
#define CONTROLLO_INDIRIZZI 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CONTROLLO_INDIRIZZI 1
#endif
#endif
#ifdef CONTROLLO_INDIRIZZI
constexpr qint64 kCrescitaKb = TrasferimentoInternet::kMaxBytes * 3 / 4 / 1024;
#else
constexpr qint64 kCrescitaKb = 100 * 1024;
#endif

QByteArray leggi(const QString& f) {
    QFile file(f);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}
}  // namespace

class TestTrasferimento : public QObject {
    Q_OBJECT

    testsupport::CertificatoProva m_tls;
    testsupport::ChiaviFirma m_chiavi, m_altre;  // the maker's key pair, and somebody else's

    // As the main window does it: the maker's public key of the settings checks the signature.
    void verificaConLaChiave(TrasferimentoInternet& t) {
        t.setVerificaFirma([k = m_chiavi.pubblica()](const QByteArray& riga, QIODevice& file, const QByteArray& f) {
            return platform::firmaValida(riga, file, f, k);
        });
    }

    // The server offers the program, signed with the maker's key for version 5.1, at the update's
    // path, which it returns.
    QByteArray pubblicaAggiornamento(testsupport::ServerLocale& https) {
        const QByteArray path = "/home/software/upgrade/upgrade.exe";
        https.routes[path] = {200, kProgramma, {}};
        https.routes[path + ".sig"] = {200, m_chiavi.firmaAggiornamento(kProgramma, "5.1"), {}};
        return path;
    }

private slots:
    void initTestCase() {
        m_tls.crea();
        QVERIFY2(m_chiavi.ok() && m_altre.ok(), "the openssl command could not make the test's key pairs");
    }

    // The check itself: the maker's key in either form the settings may hold, RSA/EC over SHA-256
    // and Ed25519, the signature raw or in base64; anything else fails.
    void signatureCheck() {
        const QByteArray firma = m_chiavi.firma(kProgramma);
        QVERIFY(!firma.isEmpty());
        QVERIFY(platform::firmaValida(kProgramma, firma, m_chiavi.pubblica()));
        QVERIFY(platform::firmaValida(kProgramma, firma, m_chiavi.pem()));
        QVERIFY(platform::firmaValida(kProgramma, firma.toBase64() + "\n", m_chiavi.pubblica()));
        QByteArray righe = firma.toBase64();
        for (qsizetype i = 64; i < righe.size(); i += 66) righe.insert(i, "\r\n");  // as "openssl base64" breaks it
        QVERIFY(platform::firmaValida(kProgramma, righe, m_chiavi.pubblica()));
        QByteArray alterato = kProgramma;
        alterato[alterato.size() - 2] = 'X';
        QVERIFY(!platform::firmaValida(alterato, firma, m_chiavi.pubblica()));      // tampered file
        QVERIFY(!platform::firmaValida(kProgramma, m_altre.firma(kProgramma), m_chiavi.pubblica()));  // another key's
        QVERIFY(!platform::firmaValida(kProgramma, {}, m_chiavi.pubblica()));      // unsigned
        QVERIFY(!platform::firmaValida(kProgramma, firma, {}));                     // no key in the settings
        QVERIFY(!platform::firmaValida(kProgramma, firma, "non una chiave"));
        QVERIFY(!platform::firmaValida(kProgramma, QByteArray(64, 'a'), m_chiavi.pubblica()));
        testsupport::ChiaviFirma ed(QStringLiteral("ED25519"));
        if (ed.ok()) {
            QVERIFY(platform::firmaValida(kProgramma, ed.firma(kProgramma), ed.pubblica()));
            QVERIFY(!platform::firmaValida(alterato, ed.firma(kProgramma), ed.pubblica()));
        }
    }

    // A file checked from its position on: under an Ed25519 key the message is the version line
    // followed by the file, handed to the check in one piece with the file mapped behind the line
    // (page by page from the first boundary after the position); every length and position about
    // the pages' boundaries gives the same answer as the signed bytes, and a byte changed in any
    // page of the file fails. The EC key reads the same file in pieces.
    void signatureOfAFileFromItsPosition() {
        testsupport::ChiaviFirma ed(QStringLiteral("ED25519"));
        if (!ed.ok()) QSKIP("the openssl command makes no Ed25519 keys");
        const qint64 pagina = ::sysconf(_SC_PAGESIZE);
        const QByteArray riga = "Versione: 5.1\n";
        QTemporaryDir dir;
        for (testsupport::ChiaviFirma* chiavi : {&ed, &m_chiavi}) {
            for (const qint64 lunghezza : {qint64(0), qint64(1), pagina - 1, pagina, pagina + 1, 3 * pagina + 17}) {
                QByteArray corpo(lunghezza, Qt::Uninitialized);
                for (qint64 i = 0; i < lunghezza; ++i) corpo[i] = char((i * 7 + i / 4096) & 0xff);
                const QString nome = dir.filePath(QStringLiteral("f%1").arg(lunghezza));
                QFile f(nome);
                QVERIFY(f.open(QIODevice::WriteOnly) && f.write(corpo) == lunghezza);
                f.close();
                for (const qint64 da : {qint64(0), qint64(7), pagina - 1, pagina, pagina + 3}) {
                    if (da > lunghezza) continue;
                    const QString caso = QStringLiteral("%1 bytes from %2").arg(lunghezza).arg(da);
                    const QByteArray firma = chiavi->firma(riga + corpo.mid(da));
                    QVERIFY2(!firma.isEmpty(), qPrintable(caso));
                    QVERIFY(f.open(QIODevice::ReadOnly) && f.seek(da));
                    QVERIFY2(platform::firmaValida(riga, f, firma, chiavi->pubblica()), qPrintable(caso));
                    QVERIFY(f.seek(da));
                    QVERIFY2(!platform::firmaValida("Versione: 5.2\n", f, firma, chiavi->pubblica()), qPrintable(caso));
                    f.close();
                    // One byte changed in the first, a middle and the last page of what is signed.
                    for (const qint64 dove : {da, da + (lunghezza - da) / 2, lunghezza - 1}) {
                        if (dove < da || dove >= lunghezza) continue;
                        QVERIFY(f.open(QIODevice::ReadWrite) && f.seek(dove) && f.putChar(char(corpo[dove] ^ 1)));
                        QVERIFY(f.seek(da));
                        QVERIFY2(!platform::firmaValida(riga, f, firma, chiavi->pubblica()),
                                 qPrintable(caso + QStringLiteral(", byte %1 changed").arg(dove)));
                        QVERIFY(f.seek(dove) && f.putChar(corpo[dove]));
                        f.close();
                    }
                }
            }
        }
    }

    // Under an Ed25519 key a large file is checked without being copied into memory: the
    // process's own (anonymous) memory does not grow by the file while the check runs.
    void ed25519FileCheckedWithoutACopy() {
        testsupport::ChiaviFirma ed(QStringLiteral("ED25519"));
        if (!ed.ok()) QSKIP("the openssl command makes no Ed25519 keys");
        constexpr qint64 kByte = 64LL << 20;
        QTemporaryDir dir;
        QFile f(dir.filePath(QStringLiteral("grande")));
        QByteArray firma;
        {
            QByteArray corpo(kByte, Qt::Uninitialized);
            for (qint64 i = 0; i < kByte; ++i) corpo[i] = char((i * 131 + i / 65536) & 0xff);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(corpo) == kByte);
            f.close();
            firma = ed.firmaAggiornamento(corpo, "5.1", false);
        }
        const qsizetype a = firma.indexOf('\n') + 1;
        QVERIFY(a > 0);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const qint64 prima = testsupport::statoProcesso("RssAnon:");
        QVERIFY(prima > 0);
        std::atomic<qint64> massima{prima};
        std::atomic<bool> fine{false};
        std::thread campione([&] {
            while (!fine) {
                const qint64 ora = testsupport::statoProcesso("RssAnon:");
                for (qint64 m = massima; ora > m && !massima.compare_exchange_weak(m, ora);) {}
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
        const bool valida = platform::firmaValida(firma.left(a), f, firma.mid(a), ed.pubblica());
        fine = true;
        campione.join();
        QVERIFY(valida);
        QVERIFY2(massima - prima < kByte / 1024 / 4,
                 qPrintable(QStringLiteral("%1 kB more anonymous memory").arg(massima - prima)));
    }

    // A program killed while it downloaded leaves the file the download was written to
    // ("upgrade.exe." and 16 hexadecimal digits) beside the update, with or without the lock that
    // held its name; one killed while it removed such a file, the lock alone. The next download to
    // that place removes every such file and lock that no running program holds; the file or lock
    // of a download another program runs now (it holds its name, as each download holds its own
    // while it writes), files and locks not of the pattern, folders and links, dangling or not,
    // stay.
    void downloadRemovesWhatKilledDownloadsLeft() {
        if (!m_tls.ok) QSKIP("openssl or TLS support missing: no local HTTPS server");
        testsupport::ServerLocale https(m_tls.cert, m_tls.key);
        const QByteArray path = pubblicaAggiornamento(https);
        QTemporaryDir dir, altrove;
        const QDir cartella(dir.path());
        const QString dest = cartella.filePath(QStringLiteral("upgrade.exe"));
        const QStringList lasciati = {QStringLiteral("upgrade.exe.0123456789abcdef"),   // no lock: an older build's
                                      QStringLiteral("upgrade.exe.fedcba9876543210")};  // its lock left too
        QVERIFY(testsupport::bloccoDiUnProgrammaFinito(
            cartella.filePath(QStringLiteral(".upgrade.exe.fedcba9876543210.lock"))));
        const QString inCorso = QStringLiteral("upgrade.exe.00112233445566aa");
        std::shared_ptr<platform::HeldName> altroProgramma, appenaTenuto;
        QCOMPARE(platform::holdName(cartella.filePath(inCorso), altroProgramma), platform::NameHold::Taken);
        // The locks alone: a killed download's; one another program has just taken, its file not
        // yet made; those of a finished program at names not of the pattern.
        const QString bloccoSenzaFile = QStringLiteral(".upgrade.exe.3333333333333333.lock");
        QVERIFY(testsupport::bloccoDiUnProgrammaFinito(cartella.filePath(bloccoSenzaFile)));
        QCOMPARE(platform::holdName(cartella.filePath(QStringLiteral("upgrade.exe.00112233445566bb")), appenaTenuto),
                 platform::NameHold::Taken);
        const QStringList bloccoAltrui = {QStringLiteral(".upgrade.exe.lock"), QStringLiteral(".upgrade.exe.bak.lock"),
                                          QStringLiteral(".upgrade.exe.0123456789ABCDEF.lock")};
        for (const QString& nome : bloccoAltrui)
            QVERIFY(testsupport::bloccoDiUnProgrammaFinito(cartella.filePath(nome)));
        const QStringList altrui = {
            QStringLiteral("upgrade.exe.0123456789ABCDEF"),  QStringLiteral("upgrade.exe.0123456789abcde"),
            QStringLiteral("upgrade.exe.0123456789abcdef0"), QStringLiteral("upgrade.exe.bak"),
            QStringLiteral("altro.exe.0123456789abcdef"),    QStringLiteral(".upgrade.exe.0123456789abcdef")};
        for (const QStringList& nomi : {lasciati, altrui, QStringList{inCorso}})
            for (const QString& nome : nomi) testsupport::writeFile(cartella.filePath(nome), nome);
        QVERIFY(cartella.mkdir(QStringLiteral("upgrade.exe.1111111111111111")));
        const QString bersaglio = altrove.filePath(QStringLiteral("bersaglio"));
        testsupport::writeFile(bersaglio, QStringLiteral("bersaglio"));
        QVERIFY(QFile::link(bersaglio, cartella.filePath(QStringLiteral("upgrade.exe.2222222222222222"))));
        const QString rotto = altrove.filePath(QStringLiteral("nessuno"));
        QVERIFY(QFile::link(rotto, cartella.filePath(QStringLiteral("upgrade.exe.4444444444444444"))));

        TrasferimentoInternet t;
        verificaConLaChiave(t);
        // While the file arrives, another program's download to the same place begins: it finds
        // this download's file held, and leaves it.
        QStringList presenti;  // the files of the pattern but the running program's, then
        t.seguiStati([&](int stato) {
            if (stato != TrasferimentoInternet::icReceivingResponse || !presenti.isEmpty()) return;
            static const QRegularExpression nomi(QStringLiteral("^upgrade\\.exe\\.[0-9a-f]{16}$"));
            const auto inScrittura = [](const QString& nome) { return nomi.match(nome).hasMatch() ? nome : QString(); };
            for (const QString& nome : cartella.entryList(QDir::Files | QDir::NoSymLinks))
                if (!inScrittura(nome).isEmpty() && nome != inCorso) presenti << nome;
            platform::removeLeftovers(cartella, inScrittura);
        });
        QCOMPARE(t.scaricaVerificato(QUrl(https.base("https") + path), dest), Esito::Verificato);
        // The killed downloads' files went before the file began to arrive: only its own was there.
        QCOMPARE(presenti.size(), 1);
        QVERIFY2(!lasciati.contains(presenti.first()), qPrintable(presenti.first()));
        QCOMPARE(leggi(dest), kProgramma);
        for (const QString& nome : lasciati) QVERIFY2(!QFileInfo::exists(cartella.filePath(nome)), qPrintable(nome));
        for (const QString& nome : altrui + QStringList{inCorso})
            QCOMPARE(leggi(cartella.filePath(nome)), nome.toUtf8());
        QVERIFY(QFileInfo(cartella.filePath(QStringLiteral("upgrade.exe.1111111111111111"))).isDir());
        QCOMPARE(testsupport::voceA(cartella.filePath(QStringLiteral("upgrade.exe.2222222222222222"))),
                 QStringLiteral("link to ") + bersaglio);
        QCOMPARE(testsupport::voceA(cartella.filePath(QStringLiteral("upgrade.exe.4444444444444444"))),
                 QStringLiteral("link to ") + rotto);
        QCOMPARE(leggi(bersaglio), QByteArray("bersaglio"));
        // Of the locks of the pattern, only the running programs' are left.
        QStringList restano = {QLatin1Char('.') + inCorso + QStringLiteral(".lock"),
                               QStringLiteral(".upgrade.exe.00112233445566bb.lock")};
        restano += bloccoAltrui;
        QStringList blocchi = cartella.entryList({QStringLiteral(".upgrade.exe*.lock")}, QDir::Files | QDir::Hidden);
        blocchi.sort();
        restano.sort();
        QCOMPARE(blocchi, restano);

        // That program ends: the next download, refused or not, takes its file too.
        altroProgramma.reset();
        https.routes[path + ".sig"] = {200, m_altre.firmaAggiornamento(kProgramma, "5.1"), {}};
        QCOMPARE(t.scaricaVerificato(QUrl(https.base("https") + path), dest), Esito::NonVerificato);
        QVERIFY(!QFileInfo::exists(cartella.filePath(inCorso)));
        for (const QString& nome : altrui) QCOMPARE(leggi(cartella.filePath(nome)), nome.toUtf8());
    }

    // On a folder several users share, whatever stands at the lock file's name of a killed
    // download's file and is no regular file holds that name: neither the next download's
    // clean-up nor the holding of a name opens it (a FIFO would hold the window for ever, a link
    // would be read, and taken over, where it points) or removes it; the file stays, and the
    // download still arrives. So with a FIFO at the name Qt locks while it removes a stale lock.
    void whatIsNoLockFileHoldsTheName() {
        if (!m_tls.ok) QSKIP("openssl or TLS support missing: no local HTTPS server");
        testsupport::ServerLocale https(m_tls.cert, m_tls.key);
        const QByteArray path = pubblicaAggiornamento(https);
        QTemporaryDir dir, altrove;
        const QDir cartella(dir.path());
        const QString fifoAltrove = altrove.filePath(QStringLiteral("fifo")),
                      finito = altrove.filePath(QStringLiteral("finito.lock"));  // would be taken over
        QCOMPARE(::mkfifo(QFile::encodeName(fifoAltrove).constData(), 0600), 0);
        QVERIFY(testsupport::bloccoDiUnProgrammaFinito(finito));
        const auto fifo = [](const QString& p) { return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0; };
        const auto link = [](const QString& verso) { return [verso](const QString& p) { return QFile::link(verso, p); }; };
        const struct {
            const char* nome;
            std::function<bool(const QString&)> pianta;  // puts what stands at the lock file's name
            bool rmlock;  // a FIFO at the name Qt locks while it removes the stale lock planted
        } casi[] = {
            {"upgrade.exe.a000000000000001", fifo, false},
            {"upgrade.exe.a000000000000002", [](const QString& p) { return QDir().mkdir(p); }, false},
            {"upgrade.exe.a000000000000003", link(altrove.filePath(QStringLiteral("nessuno"))), false},
            {"upgrade.exe.a000000000000004", link(fifoAltrove), false},
            {"upgrade.exe.a000000000000005", link(finito), false},
            {"upgrade.exe.a000000000000006", link(QStringLiteral("/dev/null")), false},
            {"upgrade.exe.a000000000000007", testsupport::bloccoDiUnProgrammaFinito, true},
        };
        QStringList fifoPiantate = {fifoAltrove};
        QMap<QString, QString> voci;  // what stands at each planted name
        for (const auto& c : casi) {
            const QString nome = QString::fromLatin1(c.nome), blocco = platform::lockFileOf(cartella, nome);
            testsupport::writeFile(cartella.filePath(nome), nome);
            QVERIFY2(c.pianta(blocco), c.nome);
            if (c.rmlock) QVERIFY(fifo(blocco + QStringLiteral(".rmlock")));
            for (const QString& p : {blocco, blocco + QStringLiteral(".rmlock")}) {
                voci[p] = testsupport::voceA(p);
                if (voci[p] == QStringLiteral("FIFO")) fifoPiantate << p;
            }
        }
        const QByteArray bloccoFinito = leggi(finito);

        const testsupport::LettoriFifo lettori(fifoPiantate);  // a regression fails instead of hanging
        for (const auto& c : casi) {
            std::shared_ptr<platform::HeldName> tenuto;
            QVERIFY2(platform::holdName(cartella.filePath(QString::fromLatin1(c.nome)), tenuto) ==
                             platform::NameHold::HeldElsewhere,
                     c.nome);
        }
        TrasferimentoInternet t;
        verificaConLaChiave(t);
        const QString dest = cartella.filePath(QStringLiteral("upgrade.exe"));
        QCOMPARE(t.scaricaVerificato(QUrl(https.base("https") + path), dest), Esito::Verificato);
        QCOMPARE(leggi(dest), kProgramma);
        QCOMPARE(lettori.lettori(), 0);
        for (const auto& c : casi) QCOMPARE(leggi(cartella.filePath(QString::fromLatin1(c.nome))), QByteArray(c.nome));
        for (auto v = voci.cbegin(); v != voci.cend(); ++v)
            QVERIFY2(testsupport::voceA(v.key()) == v.value(), qPrintable(v.key()));
        QCOMPARE(testsupport::voceA(fifoAltrove), QStringLiteral("FIFO"));
        QCOMPARE(leggi(finito), bloccoFinito);
    }

    // A killed download's file whose lock was left by an ended program, with a second and a third
    // lock file of ended programs after it (at ".rmlock", ".rmlock.rmlock": the chain an earlier
    // version walks to take a stale lock over) and a FIFO after those: the next download takes
    // the name without opening any of them or waiting, removes the file and its lock, and leaves
    // the FIFOs.
    void chainOfEndedLocksToAFifoHoldsNothingUp() {
        if (!m_tls.ok) QSKIP("openssl or TLS support missing: no local HTTPS server");
        testsupport::ServerLocale https(m_tls.cert, m_tls.key);
        const QByteArray path = pubblicaAggiornamento(https);
        QTemporaryDir dir;
        const QDir cartella(dir.path());
        QStringList lasciati, fifo;
        for (const int finiti : {2, 3}) {
            lasciati << QStringLiteral("upgrade.exe.b00000000000000%1").arg(finiti);
            testsupport::writeFile(cartella.filePath(lasciati.last()), lasciati.last());
            fifo << testsupport::catenaDiBlocchiFiniti(platform::lockFileOf(cartella, lasciati.last()), finiti);
            QVERIFY(!fifo.last().isEmpty());
        }
        const testsupport::LettoriFifo lettori(fifo);  // a regression fails instead of hanging
        TrasferimentoInternet t;
        verificaConLaChiave(t);
        const QString dest = cartella.filePath(QStringLiteral("upgrade.exe"));
        QElapsedTimer tempo;
        tempo.start();
        QCOMPARE(t.scaricaVerificato(QUrl(https.base("https") + path), dest), Esito::Verificato);
        QVERIFY2(tempo.elapsed() < testsupport::kMaiAttesaMs, qPrintable(QStringLiteral("%1 ms").arg(tempo.elapsed())));
        QCOMPARE(lettori.lettori(), 0);
        QCOMPARE(leggi(dest), kProgramma);
        for (const QString& nome : lasciati) {
            QCOMPARE(testsupport::voceA(cartella.filePath(nome)), QStringLiteral("nothing"));
            QCOMPARE(testsupport::voceA(platform::lockFileOf(cartella, nome)), QStringLiteral("nothing"));
        }
        for (const QString& f : fifo) QCOMPARE(testsupport::voceA(f), QStringLiteral("FIFO"));
    }

    void plainHttpIsRefusedWithoutContact() {
        testsupport::ServerLocale http;
        http.routes["/home/software/upgrade/upgrade.exe"] = {200, kProgramma, {}};
        http.routes["/home/software/upgrade/upgrade.exe.sig"] = {200, m_chiavi.firma(kProgramma), {}};
        QTemporaryDir dir;
        const QString dest = dir.filePath(QStringLiteral("upgrade.exe"));
        testsupport::writeFile(dest, QStringLiteral("vecchio"));
        TrasferimentoInternet t;
        verificaConLaChiave(t);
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
        QTest::addColumn<QByteArray>("firma");  // "-" : no signature published
        QTest::addColumn<bool>("silent");
        QTest::addColumn<bool>("chiave");      // the program holds the maker's key
        QTest::addColumn<Esito>("esito");
        QByteArray alterato = kProgramma;
        alterato.replace("aggiornamento", "altro codice!");
        // The program runs as revision 5.0 (setVersioneProgramma below).
        const QByteArray firma = m_chiavi.firmaAggiornamento(kProgramma, "5.1");
        QByteArray unaRiga = firma;
        unaRiga.replace('\n', "").insert(unaRiga.indexOf("Versione: 5.1") + 13, '\n');  // base64 on one line
        QByteArray versioneCambiata = firma;
        versioneCambiata.replace("Versione: 5.1", "Versione: 9.0");
        QTest::newRow("signed, base64 over several lines") << kProgramma << 200 << firma << false << true << Esito::Verificato;
        QTest::newRow("signed, base64 on one line") << kProgramma << 200 << unaRiga << false << true << Esito::Verificato;
        QTest::newRow("signed, raw") << kProgramma << 200 << m_chiavi.firmaAggiornamento(kProgramma, "5.0.1", false) << false << true
                                     << Esito::Verificato;
        QTest::newRow("unsigned") << kProgramma << 200 << QByteArray("-") << false << true << Esito::NonVerificato;
        QTest::newRow("tampered") << alterato << 200 << firma << false << true << Esito::NonVerificato;
        QTest::newRow("signed by another key") << kProgramma << 200 << m_altre.firmaAggiornamento(kProgramma, "5.1") << false << true
                                               << Esito::NonVerificato;
        QTest::newRow("a digest for a signature") << kProgramma << 200 << QByteArray("Versione: 5.1\n") + QByteArray(64, 'a') << false
                                                  << true << Esito::NonVerificato;
        QTest::newRow("no key in the settings") << kProgramma << 200 << firma << false << false << Esito::NonVerificato;
        // Replay and downgrade: a release the maker signed, served again.
        QTest::newRow("the running version again") << kProgramma << 200 << m_chiavi.firmaAggiornamento(kProgramma, "5.0") << false
                                                   << true << Esito::NonPiuRecente;
        QTest::newRow("an older version") << kProgramma << 200 << m_chiavi.firmaAggiornamento(kProgramma, "4.9.3") << false << true
                                          << Esito::NonPiuRecente;
        QTest::newRow("its version line changed") << kProgramma << 200 << versioneCambiata << false << true << Esito::NonVerificato;
        QTest::newRow("a signature without version") << kProgramma << 200 << m_chiavi.firma(kProgramma).toBase64() << false << true
                                                     << Esito::NonVerificato;
        QTest::newRow("file missing") << QByteArray("not found") << 404 << m_chiavi.firmaAggiornamento("not found", "5.1") << false
                                      << true << Esito::Fallito;
        QTest::newRow("no answer") << kProgramma << 200 << firma << true << true << Esito::Scaduto;
    }

    void outcomes() {
        if (!m_tls.ok) QSKIP("openssl or TLS support missing: no local HTTPS server");
        QFETCH(QByteArray, file);
        QFETCH(int, fileStatus);
        QFETCH(QByteArray, firma);
        QFETCH(bool, silent);
        QFETCH(bool, chiave);
        QFETCH(Esito, esito);
        testsupport::ServerLocale https(m_tls.cert, m_tls.key);
        const QByteArray path = "/home/software/upgrade/upgrade.exe";
        https.routes[path] = {fileStatus, file, {}};
        if (firma != "-") https.routes[path + ".sig"] = {200, firma, {}};
        if (silent) https.silent << path;
        QTemporaryDir dir;
        const QString dest = dir.filePath(QStringLiteral("upgrade.exe"));
        testsupport::writeFile(dest, QStringLiteral("vecchio"));

        TrasferimentoInternet t;
        if (chiave) verificaConLaChiave(t);
        t.setVersioneProgramma(QVersionNumber(5, 0));
        // Only the server that never answers waits out the time-out; an answered transfer must not
        // depend on the machine's speed (a stall of half a second on a busy machine outlasted a
        // short limit).
        t.setRequestTimeoutMs(silent ? 400 : 60000);
        QSignalSpy states(&t, &TrasferimentoInternet::stateChanged);
        QCOMPARE(t.scaricaVerificato(QUrl(https.base("https") + path), dest), esito);
        QVERIFY(!t.stillExecuting());
        // Nothing beside the update: the file it was written to as it came is gone either way.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("upgrade.exe")});
        if (esito == Esito::Verificato) {
            QCOMPARE(leggi(dest), kProgramma);
            QVERIFY(QFile::permissions(dest) & QFile::ExeOwner);
            QCOMPARE(states.last().first().toInt(), int(TrasferimentoInternet::icResponseCompleted));
            // The states come in the order the status sentences are numbered.
            int previous = 0;
            for (const auto& s : states) {
                const int n = s.first().toInt();
                if (n == TrasferimentoInternet::icHostResolvingHost) previous = 0;  // the signature's own transfer
                QVERIFY2(n > previous, qPrintable(QStringLiteral("state %1 after %2").arg(n).arg(previous)));
                previous = n;
            }
        } else {
            QCOMPARE(leggi(dest), QByteArray("vecchio"));
            const bool firmaScaricata = (esito == Esito::NonVerificato || esito == Esito::NonPiuRecente) && firma != "-";
            QCOMPARE(states.last().first().toInt(),
                     firmaScaricata ? int(TrasferimentoInternet::icResponseCompleted) : int(TrasferimentoInternet::icError));
        }
    }

    // One deadline for the whole download, the signature's transfer included: a server that sends
    // a byte every second, with the file or with its signature, is given up when the download's
    // time is over, however often its bytes come. Nothing is written, not even a part of the file.
    void slowServerRefusedAtTheDeadline_data() {
        QTest::addColumn<QByteArray>("lento");
        QTest::newRow("the file drips") << QByteArray("/home/software/upgrade/upgrade.exe");
        QTest::newRow("its signature drips") << QByteArray("/home/software/upgrade/upgrade.exe.sig");
    }
    void slowServerRefusedAtTheDeadline() {
        if (!m_tls.ok) QSKIP("openssl or TLS support missing: no local HTTPS server");
        QFETCH(QByteArray, lento);
        testsupport::ServerLocale https(m_tls.cert, m_tls.key);
        const QByteArray path = pubblicaAggiornamento(https);
        https.drip[lento] = 1000;
        QTemporaryDir dir;
        TrasferimentoInternet t;
        verificaConLaChiave(t);
        constexpr int kScadenzaMs = 2500;
        t.setRequestTimeoutMs(kScadenzaMs);
        QSignalSpy states(&t, &TrasferimentoInternet::stateChanged);
        QElapsedTimer tempo;
        tempo.start();
        QCOMPARE(t.scaricaVerificato(QUrl(https.base("https") + path), dir.filePath(QStringLiteral("upgrade.exe"))),
                 Esito::Scaduto);
        const qint64 trascorsi = tempo.elapsed();
        // Given up at its deadline, long before the drip ends (a minute on): a busy machine delays
        // the end only by what it delays the program's timer.
        QVERIFY2(trascorsi > kScadenzaMs * 3 / 4 && trascorsi < https.drip.value(lento) * testsupport::ServerLocale::kGocce / 2,
                 qPrintable(QString::number(trascorsi)));
        QCOMPARE(states.last().first().toInt(), int(TrasferimentoInternet::icError));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList());
    }

    // A body without length and without end is refused once the bytes written reach the largest
    // file accepted (512 MB). They go to the file as they come, so the process's memory does not
    // grow with them; and nothing of the refused download is kept.
    void endlessBodyRefusedAtTheCap() {
        if (!m_tls.ok) QSKIP("openssl or TLS support missing: no local HTTPS server");
        testsupport::ServerLocale https(m_tls.cert, m_tls.key);
        const QByteArray path = "/home/software/upgrade/upgrade.exe";
        https.endless << path;
        QTemporaryDir dir;
        const QString dest = dir.filePath(QStringLiteral("upgrade.exe"));
        testsupport::writeFile(dest, QStringLiteral("vecchio"));
        TrasferimentoInternet t;
        verificaConLaChiave(t);
        const qint64 propria = testsupport::statoProcesso("VmRSS:");
        QVERIFY(propria > 0);
        qint64 massima = propria;
        QTimer campione;
        connect(&campione, &QTimer::timeout, this,
                [&] { massima = std::max(massima, testsupport::statoProcesso("VmRSS:")); });
        campione.start(10);
        QCOMPARE(t.scaricaVerificato(QUrl(https.base("https") + path), dest), Esito::Fallito);
        campione.stop();
        QVERIFY2(https.sentEndless >= TrasferimentoInternet::kMaxBytes, qPrintable(QString::number(https.sentEndless)));
        QVERIFY2(massima - propria < kCrescitaKb,
                 qPrintable(QStringLiteral("%1 kB more resident memory").arg(massima - propria)));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("upgrade.exe")});
        QCOMPARE(leggi(dest), QByteArray("vecchio"));
    }

    // A link at the update's name (planted, or the user's) is replaced by the verified file: what
    // it points to is never written.
    void linkAtTheDestinationIsReplaced() {
        if (!m_tls.ok) QSKIP("openssl or TLS support missing: no local HTTPS server");
        testsupport::ServerLocale https(m_tls.cert, m_tls.key);
        const QByteArray path = pubblicaAggiornamento(https);
        QTemporaryDir dir, altrove;
        const QString dest = dir.filePath(QStringLiteral("upgrade.exe")),
                      bersaglio = altrove.filePath(QStringLiteral("bersaglio"));
        testsupport::writeFile(bersaglio, QStringLiteral("bersaglio"));
        QVERIFY(QFile::link(bersaglio, dest));
        TrasferimentoInternet t;
        verificaConLaChiave(t);
        QCOMPARE(t.scaricaVerificato(QUrl(https.base("https") + path), dest), Esito::Verificato);
        QVERIFY(!QFileInfo(dest).isSymLink());
        QCOMPARE(leggi(dest), kProgramma);
        QCOMPARE(leggi(bersaglio), QByteArray("bersaglio"));
    }

    void redirectToPlainHttpIsRefused() {
        if (!m_tls.ok) QSKIP("openssl or TLS support missing: no local HTTPS server");
        testsupport::ServerLocale http;
        http.routes["/upgrade.exe"] = {200, kProgramma, {}};
        http.routes["/upgrade.exe.sig"] = {200, m_chiavi.firma(kProgramma), {}};
        testsupport::ServerLocale https(m_tls.cert, m_tls.key);
        https.routes["/upgrade.exe"] = {302, {}, (http.base("http") + "/upgrade.exe").toLatin1()};
        QTemporaryDir dir;
        const QString dest = dir.filePath(QStringLiteral("upgrade.exe"));
        TrasferimentoInternet t;
        verificaConLaChiave(t);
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
        https.routes["/upgrade.exe.sig"] = {200, m_chiavi.firma(kProgramma), {}};
        QTemporaryDir dir;
        TrasferimentoInternet t;
        verificaConLaChiave(t);
        QCOMPARE(t.scaricaVerificato(QUrl(https.base("https") + "/upgrade.exe"), dir.filePath(QStringLiteral("u.exe"))),
                 Esito::Fallito);
        QVERIFY(https.requested.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestTrasferimento)
#include "test_trasferimento.moc"
