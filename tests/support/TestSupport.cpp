/*
 * Finds the build's program and source folders and password, and gives the tests a set of
 * fixtures. These build throwaway archives, copy the program folder into a temporary one, and read
 * process sizes from /proc. Others plant lock chains, FIFOs and oversized drawing heads on disk
 * for the code under test to meet. LettoriFifo runs its own polling thread between construction
 * and destruction. A CopiedProgram, when SELEZIONE_DUMP_DIR is set, saves its offers archive on
 * destruction under a name taken from whichever test framework is running.
 */
#include "TestSupport.h"

#include "platform/ArchiveBuilder.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <stdexcept>

namespace testsupport {

// The environment variable wins; otherwise the folder fixed when the build was configured.
QString programDir() { return qEnvironmentVariable("SELEZIONE_PROGRAM_DIR", QStringLiteral(SELEZIONE_BUNDLED_DIR)); }
QString sourceDir() { return qEnvironmentVariable("SELEZIONE_SOURCE_DIR", QStringLiteral(SELEZIONE_SOURCE_TREE)); }

// Read from the settings file of the program folder, the one the archives were built with.
QString password() {
    return platform::Settings(QDir(programDir()).filePath(platform::Settings::fileName()))
        .text(QLatin1String(platform::Settings::DatabasePassword));
}

QString connect() { return QStringLiteral(";pwd=") + password(); }

dao::Database openBundled(const QString& name) {
    return platform::AppContext::forProgramFolder(programDir()).openArchive(name);
}

void writeFile(const QString& path, const QString& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // Throws rather than returning, so a fixture that cannot be written stops the test at once.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error("cannot write " + path.toStdString());
    f.write(text.toUtf8());
}

qint64 statoProcesso(const char* voce) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& riga : f.readAll().split('\n'))
        if (riga.startsWith(voce)) return riga.mid(qsizetype(qstrlen(voce))).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// Takes a real lock in a scratch folder to get QLockFile's own contents, then swaps in the pid of
// a shell that has already exited.
bool bloccoDiUnProgrammaFinito(const QString& file) {
    QTemporaryDir dir;
    QLockFile vivo(dir.filePath(QStringLiteral("vivo.lock")));
    if (!vivo.tryLock(0)) return false;
    QFile f(vivo.fileName());
    if (!f.open(QIODevice::ReadOnly)) return false;
    QByteArray testo = f.readAll();
    QProcess finito;
    finito.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("exit 0")});
    if (!finito.waitForStarted(30000)) return false;
    const qint64 pid = finito.processId();
    if (!finito.waitForFinished(30000)) return false;
    // The first line, up to the newline, is where the lock file names its owner's pid.
    testo.replace(0, testo.indexOf('\n'), QByteArray::number(pid));
    QFile bloccato(file);
    // NewOnly makes this fail when `file` already exists.
    return bloccato.open(QIODevice::WriteOnly | QIODevice::NewOnly) && bloccato.write(testo) == testo.size();
}

// With finiti 2 and blocco "x.lock", lock files go at x.lock and x.lock.rmlock, and the FIFO goes
// at x.lock.rmlock.rmlock. With finiti 0, the FIFO takes blocco itself.
QString catenaDiBlocchiFiniti(const QString& blocco, int finiti) {
    QString nome = blocco;
    for (int i = 0; i < finiti; ++i, nome += QStringLiteral(".rmlock"))
        if (!bloccoDiUnProgrammaFinito(nome)) return {};
    return ::mkfifo(QFile::encodeName(nome).constData(), 0600) == 0 ? nome : QString();
}

QString voceA(const QString& path) {
    const QByteArray p = QFile::encodeName(path);
    struct stat s {};
    // lstat reports the link itself, not its target.
    if (::lstat(p.constData(), &s) != 0) return QStringLiteral("nothing");
    if (S_ISLNK(s.st_mode)) {
        QByteArray verso(PATH_MAX, '\0');
        const ssize_t n = ::readlink(p.constData(), verso.data(), verso.size());
        // readlink writes no terminator, so only its n bytes are kept.
        return QStringLiteral("link to ") + QFile::decodeName(verso.left(n < 0 ? 0 : n));
    }
    if (S_ISREG(s.st_mode)) return QStringLiteral("file");
    if (S_ISDIR(s.st_mode)) return QStringLiteral("folder");
    if (S_ISFIFO(s.st_mode)) return QStringLiteral("FIFO");
    if (S_ISSOCK(s.st_mode)) return QStringLiteral("socket");
    return QStringLiteral("device");
}

bool disegnoGonfiato(const QString& file) {
    // The head of a kept drawing: its mark (8 bytes), then width, height and bytes of a row at 8,
    // the key's bytes at 32, all 32-bit; the key and the pixels follow the 40 bytes of the head.
    QFile f(file);
    if (!f.open(QIODevice::ReadWrite)) return false;
    // A row of 16384 pixels at 4 bytes is 65536 bytes. The file becomes 40 + key + 65536 × 16384
    // bytes, one gigabyte past the key.
    const quint32 lato = 16384, riga = lato * 4;
    quint32 chiave = 0;
    // The key's length is read before the head is rewritten, so the pixels still start after the
    // key.
    if (!f.seek(32) || f.read(reinterpret_cast<char*>(&chiave), sizeof chiave) != qint64(sizeof chiave) || !f.seek(8))
        return false;
    for (const quint32 v : {lato, lato, riga})
        if (f.write(reinterpret_cast<const char*>(&v), sizeof v) != qint64(sizeof v)) return false;
    return f.resize(40 + qint64(chiave) + qint64(riga) * lato);
}

LettoriFifo::LettoriFifo(const QStringList& fifo) {
    for (const QString& f : fifo) m_fifo.push_back(QFile::encodeName(f));
    // The thread starts only after the list is filled. It reads the list while it runs, so the
    // list is left unchanged until the destructor.
    m_filo = std::thread([this] {
        while (!m_fine) {
            for (const QByteArray& f : m_fifo) {
                // Opening for writing without waiting succeeds only while somebody has it open for reading.
                const int fd = ::open(f.constData(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
                if (fd < 0) continue;
                struct stat s {};
                if (::fstat(fd, &s) == 0 && S_ISFIFO(s.st_mode)) ++m_lettori;  // not a file put in its place since
                ::close(fd);
            }
            // Polls every 2 ms until the destructor sets m_fine.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
}

LettoriFifo::~LettoriFifo() {
    // The flag goes first, so join returns once the loop ends; the thread is joined before the
    // members it reads are destroyed.
    m_fine = true;
    m_filo.join();
}

std::unique_ptr<dao::Recordset> nuovaPosizione(const dao::Database& db, const QString& tabella, qint32 codice) {
    auto pos = db.openTable(tabella);
    pos->addNew();
    pos->setValue(QStringLiteral("Offerta"), codice);
    pos->update();
    // Seeking the new code on the primary key makes the added row the current one.
    pos->setIndex(QStringLiteral("PrimaryKey"));
    pos->seek(QStringLiteral("="), codice);
    return pos;
}

TempArchive::TempArchive(const QString& schema, const QMap<QString, QString>& csvByTable, const QString& pwd)
    : m_password(pwd) {
    // Schema and CSV files go under src/, then the archive builder makes test.mdb beside them with
    // the given password.
    const QString src = m_dir.filePath(QStringLiteral("src"));
    writeFile(src + QStringLiteral("/schema.txt"), schema);
    for (auto it = csvByTable.begin(); it != csvByTable.end(); ++it) writeFile(src + QLatin1Char('/') + it.key() + QStringLiteral(".csv"), it.value());
    m_path = m_dir.filePath(QStringLiteral("test.mdb"));
    platform::buildArchive(src, m_path, pwd);
}

dao::Database TempArchive::open() const { return dao::Database::open(m_path, QStringLiteral(";pwd=") + m_password); }

CopiedProgram::CopiedProgram(Offerte offerte) {
    const QDir from(programDir());
    QDirIterator it(from.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        const QString rel = from.relativeFilePath(f);
        // The copy holds every other file under the folder, kept at the same relative paths.
        if (rel == QLatin1String("selezione")) continue;  // the executable is not needed
        const QString to = m_dir.filePath(rel);
        QDir().mkpath(QFileInfo(to).absolutePath());
        QFile::copy(f, to);
    }
    // The example offers stay only when asked for; the default copy is emptied below.
    if (offerte == Offerte::Esempi) return;
    // Every row keyed by an offer (positions, circuits, accessories, print texts), then the offers.
    dao::Database db = context().openArchive(QStringLiteral("Offerte2000.mdb"));
    for (const QString& t : db.tableNames())
        if (db.openTable(t)->hasField(QStringLiteral("Offerta")))
            db.execute(QStringLiteral("delete from \"%1\"").arg(t));
    db.execute(QStringLiteral("delete from Offerte"));
    db.close();
}

void CopiedProgram::datataComeInstallata() const {
    // The files are opened read-write to set their time; one that cannot be opened keeps its own.
    const QDateTime prima = QDateTime::currentDateTime().addSecs(-3600);
    QDirIterator it(folder(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadWrite)) f.setFileTime(prima, QFileDevice::FileModificationTime);
    }
}

namespace {

// The test under way, "<test program>/<test>", by the framework the program was written with.
QString provaInCorso() {
    QString prova;
    // QtTest is asked first, then GoogleTest; outside both, the name is "fuori".
    if (const char* funzione = QTest::currentTestFunction()) {
        prova = QString::fromUtf8(funzione);
        if (const char* dato = QTest::currentDataTag()) prova += QLatin1Char('@') + QString::fromUtf8(dato);
    } else if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info()) {
        prova = QString::fromUtf8(info->test_suite_name()) + QLatin1Char('.') + QString::fromUtf8(info->name());
    } else {
        prova = QStringLiteral("fuori");
    }
    // Characters outside the allowed set become underscores, e.g. "Suite/1" becomes "Suite_1".
    prova.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.@-]")), QStringLiteral("_"));
    // The test program's short name prefixes the test, giving a folder per program.
    return QString::fromLocal8Bit(program_invocation_short_name) + QLatin1Char('/') + prova;
}

}  // namespace

CopiedProgram::~CopiedProgram() {
    const QString cartella = qEnvironmentVariable("SELEZIONE_DUMP_DIR");
    if (cartella.isEmpty()) return;
    // Numbered from the second copy a test makes; what the test left open is closed first.
    static QMap<QString, int> copie;
    const QString prova = provaInCorso();
    const int n = ++copie[prova];
    const QString to = QDir(cartella).filePath(prova + (n > 1 ? QStringLiteral("#%1").arg(n) : QString()) + QStringLiteral(".mdb"));
    dao::closeIdleConnections();
    QDir().mkpath(QFileInfo(to).absolutePath());
    // QFile::copy does not overwrite, so an earlier dump is removed first.
    QFile::remove(to);
    QFile::copy(m_dir.filePath(QStringLiteral("Archivi/Offerte2000.mdb")), to);
}

// Each call makes a new context on the copy, not one shared between callers.
platform::AppContext CopiedProgram::context() const { return platform::AppContext::forProgramFolder(m_dir.path()); }

}  // namespace testsupport
