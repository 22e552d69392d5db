#include "HeldNames.h"

#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <map>
#include <vector>

namespace platform {

namespace {

enum class Voce { Nessuna, File, Altro };

// What stands at `path`, links not followed: nothing, a regular file, or anything else (a FIFO, a
// folder, a link, a device, a socket, or what cannot be looked at).
Voce voceA(const QString& path) {
    struct stat s {};
    if (::lstat(QFile::encodeName(path).constData(), &s) != 0) return errno == ENOENT ? Voce::Nessuna : Voce::Altro;
    return S_ISREG(s.st_mode) ? Voce::File : Voce::Altro;
}

// The lock file `lock` may be taken: nothing or a regular file stands at its name and at the name
// Qt locks while it removes a stale one (a program of an earlier version may be doing so).
bool bloccoUtilizzabile(const QString& lock) {
    return voceA(lock) != Voce::Altro && voceA(lock + QStringLiteral(".rmlock")) != Voce::Altro;
}

// What a lock file of this program holds: its holder as Qt's lock files name it (process number,
// program as the system names its executable, host, machine and boot), so that a program of an
// earlier version reads the name as held by a running program.
const QByteArray& contenutoBlocco() {
    static const QByteArray contenuto = [] {
        char exe[PATH_MAX];
        const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe);
        QByteArray programma = n > 0 ? QByteArray(exe, int(n)) : QByteArray();
        if (programma.endsWith(" (deleted)")) programma.chop(10);
        programma = programma.mid(programma.lastIndexOf('/') + 1);
        return QByteArray::number(qint64(::getpid())) + '\n' + programma + '\n' +
               QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n' +
               QSysInfo::bootUniqueId() + '\n';
    }();
    return contenuto;
}

bool stessoFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Times a name is sought again when its lock file was removed, or replaced, between its opening
// and its lock: its holder let it go meanwhile.
constexpr int kTentativi = 8;

}  // namespace

QString lockFileOf(const QDir& folder, const QString& name) {
    return folder.filePath(QLatin1Char('.') + name + QStringLiteral(".lock"));
}

HeldName::HeldName(QString lockFile, int fd, quint64 device, quint64 inode)
    : m_lockFile(std::move(lockFile)), m_fd(fd), m_device(device), m_inode(inode) {}

HeldName::~HeldName() {
    // The lock file goes while its lock is still held: a program that opened it meanwhile finds,
    // once it has the lock, that it no longer stands at the name, and seeks the name again.
    const QByteArray path = QFile::encodeName(m_lockFile);
    struct stat s {};
    if (::lstat(path.constData(), &s) == 0 && s.st_dev == m_device && s.st_ino == m_inode) ::unlink(path.constData());
    ::close(m_fd);
}

NameHold holdName(const QString& file, std::shared_ptr<HeldName>& held) {
    const QFileInfo f(file);
    const QString blocco = lockFileOf(f.absoluteDir(), f.fileName());
    const QByteArray path = QFile::encodeName(blocco);
    for (int tentativo = 0; tentativo < kTentativi; ++tentativo) {
        // What is no regular file is not even opened (a FIFO opened without waiting still serves
        // whoever waits on it); should it be put there after this look, the open below refuses it
        // without waiting: no link followed, no FIFO waited on, nothing written to what is no file.
        if (!bloccoUtilizzabile(blocco)) return NameHold::HeldElsewhere;
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
        if (fd < 0) {
            switch (errno) {
            case ELOOP:    // a link
            case ENXIO:    // a FIFO nobody reads
            case EISDIR:   // a folder
            case ENODEV:   // a device
            case ETXTBSY:  // a program running
                return NameHold::HeldElsewhere;
            case EACCES:
            case EPERM:  // another user's lock file, or a folder this program cannot write
                return voceA(blocco) == Voce::Nessuna ? NameHold::FolderNotWritable : NameHold::HeldElsewhere;
            default:
                return NameHold::FolderNotWritable;
            }
        }
        struct stat aperto {};
        if (::fstat(fd, &aperto) != 0 || !S_ISREG(aperto.st_mode) || aperto.st_nlink != 1) {
            ::close(fd);  // put there meanwhile, or a file that stands at another name too
            return NameHold::HeldElsewhere;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int errore = errno;
            ::close(fd);
            return errore == EWOULDBLOCK ? NameHold::HeldElsewhere : NameHold::FolderNotWritable;
        }
        struct stat ora {};
        if (::lstat(path.constData(), &ora) != 0 || !stessoFile(ora, aperto)) {
            ::close(fd);  // its holder removed it between the opening and the lock
            continue;
        }
        auto tenuto = std::shared_ptr<HeldName>(new HeldName(blocco, fd, aperto.st_dev, aperto.st_ino));
        const QByteArray& contenuto = contenutoBlocco();
        // Written over what an ended program left, then cut to it: a lock file taken over keeps its block.
        if (::pwrite(fd, contenuto.constData(), size_t(contenuto.size()), 0) != contenuto.size() ||
            (aperto.st_size > contenuto.size() && ::ftruncate(fd, contenuto.size()) != 0))
            return NameHold::FolderNotWritable;  // a full disk: the name is let go, its lock file removed
        held = std::move(tenuto);
        return NameHold::Taken;
    }
    return NameHold::HeldElsewhere;
}

void removeLeftovers(const QDir& folder, const std::function<QString(const QString&)>& writtenFor,
                     const std::function<bool(const QString&)>& ours) {
    std::map<QString, bool> free;                   // name: no other running program holds it
    std::vector<std::shared_ptr<HeldName>> taken;  // the names taken while their files go, released at the end
    const auto isFree = [&](const QString& name) {
        auto found = free.find(name);
        if (found == free.end()) {
            const QString blocco = lockFileOf(folder, name);
            std::shared_ptr<HeldName> lock;
            // holdName refuses a lock file's name where something else than a lock file stands
            const bool libero = (ours && ours(blocco) && bloccoUtilizzabile(blocco)) ||
                                holdName(folder.filePath(name), lock) == NameHold::Taken;
            if (lock) taken.push_back(std::move(lock));
            found = free.emplace(name, libero).first;
        }
        return found->second;
    };
    const QLatin1String coda(".lock");
    // Broken links are listed among the System entries, whatever the filter says of links: each
    // entry is looked at without following it, and only regular files go.
    for (const QFileInfo& f : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks)) {
        const QString nome = f.fileName(), path = folder.filePath(nome);
        const QString name = writtenFor(nome);
        if (!name.isEmpty()) {
            if (voceA(path) == Voce::File && isFree(name)) QFile::remove(path);
            continue;
        }
        // The lock of a name of the pattern with nothing left at that name (a program killed after
        // it removed the file, before it let the name go): taken when no running program holds
        // it, and so removed as the names taken are let go. This program's own names count as
        // free and are not taken: their locks stay.
        if (!nome.startsWith(QLatin1Char('.')) || !nome.endsWith(coda) || nome.size() <= 1 + coda.size()) continue;
        const QString tenuto = nome.mid(1, nome.size() - 1 - coda.size());
        if (writtenFor(tenuto) == tenuto && voceA(folder.filePath(tenuto)) == Voce::Nessuna) isFree(tenuto);
    }
}

}  // namespace platform
