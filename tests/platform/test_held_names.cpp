// The names of a folder a running program holds: a name an earlier version holds through its Qt
// lock file counts as held, and such a version reads a name this one holds as held; a name whose
// lock file is swapped, while it is taken and while the folder is cleaned up, for a lock, a FIFO
// or a link never makes the program wait and loses nothing of the user's.

#include "Scadenze.h"
#include "TestSupport.h"

#include "platform/HeldNames.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <fcntl.h>
#include <thread>

namespace {

QByteArray leggi(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A download's file in writing ("upgrade.exe." and 16 hexadecimal digits) is written for its own name.
QString inScrittura(const QString& nome) {
    static const QRegularExpression nomi(QStringLiteral("^upgrade\\.exe\\.[0-9a-f]{16}$"));
    return nomi.match(nome).hasMatch() ? nome : QString();
}

TEST(NomiTenuti, UnaVersionePrecedenteEQuestaSiRiconosconoATenere) {
    QTemporaryDir dir;
    const QDir cartella(dir.path());
    const QString nome = cartella.filePath(QStringLiteral("pdf_report.pdf"));
    const QString blocco = platform::lockFileOf(cartella, QStringLiteral("pdf_report.pdf"));
    std::shared_ptr<platform::HeldName> tenuto;
    {
        // A running program of the earlier version holds the name through QLockFile.
        QLockFile precedente(blocco);
        precedente.setStaleLockTime(0);
        ASSERT_TRUE(precedente.tryLock(0));
        EXPECT_EQ(platform::holdName(nome, tenuto), platform::NameHold::HeldElsewhere);
        EXPECT_EQ(tenuto, nullptr);
    }
    // It has let the name go: this program takes it, and the earlier version finds it held, by a
    // program that runs, as long as it is held.
    ASSERT_EQ(platform::holdName(nome, tenuto), platform::NameHold::Taken);
    EXPECT_EQ(tenuto->fileName(), blocco);
    std::shared_ptr<platform::HeldName> ancora;
    EXPECT_EQ(platform::holdName(nome, ancora), platform::NameHold::HeldElsewhere);
    {
        QLockFile precedente(blocco);
        precedente.setStaleLockTime(0);
        EXPECT_FALSE(precedente.tryLock(0));
        EXPECT_EQ(precedente.error(), QLockFile::LockFailedError);
        qint64 pid = 0;
        QString host, programma;
        ASSERT_TRUE(precedente.getLockInfo(&pid, &host, &programma));
        EXPECT_EQ(pid, qint64(::getpid()));
    }
    tenuto.reset();
    EXPECT_EQ(testsupport::voceA(blocco), QStringLiteral("nothing"));
    // A lock file an ended program of either version left is taken again.
    ASSERT_TRUE(testsupport::bloccoDiUnProgrammaFinito(blocco));
    EXPECT_EQ(platform::holdName(nome, tenuto), platform::NameHold::Taken);
}

// A loop turns a download's lock name into a lock of an ended program, a FIFO, a link to a FIFO
// and a link to a file of the user's, over and over, while the name is taken and let go and the
// folder is cleaned up a few hundred times: nothing waits, no FIFO is opened to be read, no link
// is followed, and the user's files, links and FIFOs stay as they were.
TEST(NomiTenuti, UnNomeScambiatoMentreLoSiPrendeNonFaAttendereNeToglieNulla) {
    QTemporaryDir dir, altrove;
    const QDir cartella(dir.path());
    const QString nome = QStringLiteral("upgrade.exe.0123456789abcdef");
    const QString blocco = platform::lockFileOf(cartella, nome), lasciato = cartella.filePath(nome);
    const QString fifoAltrove = altrove.filePath(QStringLiteral("fifo")),
                  fileAltrove = altrove.filePath(QStringLiteral("utente.txt")),
                  scambio = cartella.filePath(QStringLiteral("scambio"));
    // The FIFO put at the lock name is one more name of a FIFO that stays where it is: a reader
    // that opened it there is still served, through that name, once the loop has swapped it away.
    const QString fifoAlBlocco = altrove.filePath(QStringLiteral("fifo-al-blocco"));
    for (const QString& f : {fifoAltrove, fifoAlBlocco}) ASSERT_EQ(::mkfifo(QFile::encodeName(f).constData(), 0600), 0);
    testsupport::writeFile(fileAltrove, QStringLiteral("dell'utente"));
    const QStringList altrui = {QStringLiteral("upgrade.exe.bak"), QStringLiteral("upgrade.exe.0123456789ABCDEF")};
    for (const QString& n : altrui) testsupport::writeFile(cartella.filePath(n), n);
    QByteArray finito;  // the lock file an ended program left
    {
        const QString f = altrove.filePath(QStringLiteral("finito.lock"));
        ASSERT_TRUE(testsupport::bloccoDiUnProgrammaFinito(f));
        finito = leggi(f);
        ASSERT_TRUE(QFile::remove(f));
    }

    const testsupport::LettoriFifo lettori({fifoAlBlocco, fifoAltrove});  // a regression fails instead of hanging
    std::atomic<bool> fine{false};
    std::atomic<int> scambi{0};
    std::thread cambia([&] {
        const QByteArray da = QFile::encodeName(scambio), a = QFile::encodeName(blocco),
                         fifo = QFile::encodeName(fifoAltrove), file = QFile::encodeName(fileAltrove),
                         alBlocco = QFile::encodeName(fifoAlBlocco);
        for (int i = 0; !fine; ++i) {
            ::unlink(da.constData());
            bool fatto = false;
            switch (i % 4) {
            case 0: {
                const int fd = ::open(da.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
                fatto = fd >= 0 && ::write(fd, finito.constData(), size_t(finito.size())) == finito.size();
                if (fd >= 0) ::close(fd);
                break;
            }
            case 1: fatto = ::link(alBlocco.constData(), da.constData()) == 0; break;
            case 2: fatto = ::symlink(fifo.constData(), da.constData()) == 0; break;
            default: fatto = ::symlink(file.constData(), da.constData()) == 0; break;
            }
            if (fatto && ::rename(da.constData(), a.constData()) == 0) ++scambi;
            std::this_thread::yield();
        }
    });

    qint64 massimo = 0;
    int giri = 0, presi = 0, tenutiAltrove = 0;
    // A few hundred takings and clean-ups while the name is swapped a few hundred times, and
    // until the race has met the name both free and held. How often the other thread swaps
    // between two takings is the scheduler's choice (on a busy machine 20,000 takings saw only
    // 100 to 250 swaps): the loop runs until each count is reached, within a deadline that only
    // a stuck swap or taking outlasts.
    QElapsedTimer scadenza;
    scadenza.start();
    for (; (giri < 300 || scambi < 300 || presi == 0 || tenutiAltrove == 0) &&
           scadenza.elapsed() < testsupport::kScadenzaMs;
         ++giri) {
        if (testsupport::voceA(lasciato) == QStringLiteral("nothing")) testsupport::writeFile(lasciato, nome);
        QElapsedTimer t;
        t.start();
        {
            std::shared_ptr<platform::HeldName> tenuto;
            const platform::NameHold h = platform::holdName(lasciato, tenuto);
            EXPECT_NE(h, platform::NameHold::FolderNotWritable);
            (h == platform::NameHold::Taken ? presi : tenutiAltrove) += 1;
        }
        massimo = std::max(massimo, t.elapsed());
        t.restart();
        platform::removeLeftovers(cartella, inScrittura);
        massimo = std::max(massimo, t.elapsed());
    }
    fine = true;
    cambia.join();

    EXPECT_LT(massimo, testsupport::kMaiAttesaMs);
    EXPECT_EQ(lettori.lettori(), 0);
    EXPECT_GE(giri, 300);
    EXPECT_GE(scambi, 300) << giri << " takings";
    EXPECT_GT(presi, 0);  // the race met the name free and held both
    EXPECT_GT(tenutiAltrove, 0);
    EXPECT_EQ(leggi(fileAltrove), QByteArray("dell'utente"));
    for (const QString& f : {fifoAltrove, fifoAlBlocco}) EXPECT_EQ(testsupport::voceA(f), QStringLiteral("FIFO"));
    for (const QString& n : altrui) EXPECT_EQ(leggi(cartella.filePath(n)), n.toUtf8()) << qPrintable(n);
}

}  // namespace
