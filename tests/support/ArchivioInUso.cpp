/*
 * Helpers that put an archive into the states the program meets in use. ArchivioTenuto holds a
 * file in an exclusive transaction until rilascia or its end. danneggiaPagina overwrites half of a
 * table's or index's root page. CartellaSenzaBlocchi swaps SQLite's unix fcntl for a hook; the
 * folder prefix and the refusal counter are globals shared with that hook. contenutoCartella
 * hashes a folder to compare its state before and after.
 */
#include "ArchivioInUso.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlcipher/sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace testsupport {

ArchivioTenuto::ArchivioTenuto(const QString& file, const QString& connessione)
    : m_db(dao::Database::open(file, connessione)) {
    // EXCLUSIVE takes the write lock at once, so other connections meet a busy file until the
    // rollback.
    m_db.execute(QStringLiteral("BEGIN EXCLUSIVE"));
}

ArchivioTenuto::~ArchivioTenuto() {
    // Errors are swallowed so the destructor never throws.
    try {
        rilascia();
    } catch (const dao::DaoError&) {
    }
}

void ArchivioTenuto::rilascia() {
    // Already closed means already released, so rilascia followed by the destructor is harmless.
    if (!m_db.isOpen()) return;
    m_db.rollback();
    m_db.close();
}

void danneggiaPagina(const QString& file, const QString& albero, const QString& connessione) {
    qint64 pagina = 0, dimensione = 0;
    {
        dao::Database db = dao::Database::open(file, connessione);
        auto q = db.openQuery(QStringLiteral("select rootpage from sqlite_master where name = ?"), {albero});
        if (q->eof()) throw std::runtime_error("danneggiaPagina: no such table or index");
        pagina = q->value(0).toLongLong();
        dimensione = db.openQuery(QStringLiteral("PRAGMA page_size"))->value(0).toLongLong();
        db.close();
    }
    dao::closeIdleConnections();  // a connection left idle must not serve the page from its cache
    // Rejects the schema page and any page size under 512.
    if (pagina < 2 || dimensione < 512) throw std::runtime_error("danneggiaPagina: page 1 holds the schema");
    QFile f(file);
    // Page n starts at (n-1)*size: page 3 of 4096 bytes gives 8192+64 = 8256, then 2048 bytes are
    // overwritten.
    if (!f.open(QIODevice::ReadWrite) || !f.seek((pagina - 1) * dimensione + 64) ||
        f.write(QByteArray(int(dimensione / 2), '\x5a')) != dimensione / 2)
        throw std::runtime_error("danneggiaPagina: the file cannot be written");
}

namespace {

// The folder whose files take no locks (with a final '/'), and SQLite's own fcntl.
char cartellaRifiutata[PATH_MAX + 2];
sqlite3_syscall_ptr fcntlOriginale = nullptr;
// The destructor does not reset it, so rifiutati counts across every folder set in the process.
std::atomic<int> bloccoRifiutati{0};

bool comandoDiBlocco(int cmd) {
    return cmd == F_GETLK || cmd == F_SETLK || cmd == F_SETLKW
#ifdef F_OFD_SETLK
           || cmd == F_OFD_GETLK || cmd == F_OFD_SETLK || cmd == F_OFD_SETLKW
#endif
        ;
}

// What SQLite's unix layer calls for fcntl: a lock on a file of the folder is refused as a
// filesystem without lock support refuses it; anything else is SQLite's own call.
int fcntlSenzaBlocchi(int fd, int cmd, ...) {
    va_list ap;
    va_start(ap, cmd);
    void* arg = va_arg(ap, void*);
    va_end(ap);
    if (comandoDiBlocco(cmd)) {
        char collegamento[64], percorso[PATH_MAX + 1];
        std::snprintf(collegamento, sizeof collegamento, "/proc/self/fd/%d", fd);
        // readlink writes no terminator; reading at most PATH_MAX bytes leaves room for the '\0'
        // added below.
        const ssize_t n = ::readlink(collegamento, percorso, PATH_MAX);
        if (n > 0) {
            percorso[n] = '\0';
            // The stored prefix ends in '/', so a sibling such as "/a/b2" does not match "/a/b/".
            if (std::strncmp(percorso, cartellaRifiutata, std::strlen(cartellaRifiutata)) == 0) {
                ++bloccoRifiutati;
                errno = ENOLCK;
                return -1;
            }
        }
    }
    // Other commands, and files outside the folder, go to SQLite's saved fcntl with the argument
    // unchanged.
    return reinterpret_cast<int (*)(int, int, ...)>(fcntlOriginale)(fd, cmd, arg);
}

sqlite3_vfs* vfsUnix() {
    sqlite3_initialize();
    sqlite3_vfs* vfs = sqlite3_vfs_find("unix");
    if (!vfs || !vfs->xSetSystemCall) throw std::runtime_error("SQLite has no unix layer whose calls can be replaced");
    return vfs;
}

}  // namespace

CartellaSenzaBlocchi::CartellaSenzaBlocchi(const QString& cartella) {
    const QByteArray c = QFile::encodeName(QFileInfo(cartella).canonicalFilePath()) + '/';
    // A missing folder canonicalizes to empty, leaving just "/" (size 1); a set first byte means
    // another instance is alive.
    if (c.size() <= 1 || c.size() > PATH_MAX || cartellaRifiutata[0])
        throw std::runtime_error("CartellaSenzaBlocchi: no such folder, or one already set");
    // Copies the terminating '\0' as well.
    std::memcpy(cartellaRifiutata, c.constData(), size_t(c.size()) + 1);
    sqlite3_vfs* vfs = vfsUnix();
    // Saved before the swap so the hook can forward to it.
    fcntlOriginale = vfs->xGetSystemCall(vfs, "fcntl");
    vfs->xSetSystemCall(vfs, "fcntl", reinterpret_cast<sqlite3_syscall_ptr>(&fcntlSenzaBlocchi));
}

CartellaSenzaBlocchi::~CartellaSenzaBlocchi() {
    sqlite3_vfs* vfs = vfsUnix();
    vfs->xSetSystemCall(vfs, "fcntl", nullptr);  // SQLite's own again
    // Clearing the prefix lets a later instance be created.
    cartellaRifiutata[0] = '\0';
}

int CartellaSenzaBlocchi::rifiutati() { return bloccoRifiutati; }

QByteArray contenutoCartella(const QString& cartella) {
    QCryptographicHash h(QCryptographicHash::Sha256);
    const QDir dir(cartella);
    // Name order keeps the hash independent of listing order; hidden files count too.
    for (const QFileInfo& fi : dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
        h.addData(QFile::encodeName(fi.fileName()));
        h.addData(QByteArray::number(fi.size()));
        QFile f(fi.filePath());
        // A file that cannot be opened adds only its name and size.
        if (f.open(QIODevice::ReadOnly)) h.addData(&f);
    }
    return h.result();
}

}  // namespace testsupport
