#include "DisegniConservati.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

namespace shell::disegniConservati {

namespace {

// A kept drawing: this head, the key it was drawn under (what its name is made from), then the
// rows of pixels as the image holds them.
struct Testa {
    char firma[8];
    quint32 larghezza;
    quint32 altezza;
    quint32 rigaByte;
    quint32 formato;
    double dpr;
    quint32 chiaveByte;  // the key's bytes after the head
    quint32 somma;       // CRC-32 of the head (this field 0), the key and the pixels
};
static_assert(sizeof(Testa) == 40);

constexpr char kFirma[8] = {'S', 'E', 'L', 'D', 'I', 'S', '0', '2'};
constexpr quint32 kLatoMassimo = 16384;

// The program's files in the folder: a drawing, named by the SHA-1 of its key, and one being
// written beside it (a random number of this build, a process number of older ones). Nothing
// else in the folder is the program's.
const QRegularExpression& nomiPropri() {
    static const QRegularExpression r(QStringLiteral("^[0-9a-f]{40}\\.img(\\.[0-9a-f]{1,16}\\.tmp)?$"));
    return r;
}

// What every key is drawn with besides its own words: Qt's version and the program's file (its
// path, size and time), so that a drawing of another build is never taken for this one's.
const QByteArray& impronta() {
    static const QByteArray fatta = [] {
        QByteArray i = qVersion();
        const QString programma = QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
        if (programma.isEmpty()) return QByteArray();
        std::error_code e1, e2;
        const std::filesystem::path p(programma.toStdString());
        const auto quando = std::filesystem::last_write_time(p, e1).time_since_epoch().count();
        const auto quanto = std::filesystem::file_size(p, e2);
        if (e1 || e2) return QByteArray();
        i += '|' + programma.toUtf8() + '|' + QByteArray::number(qint64(quanto)) + '|' + QByteArray::number(qint64(quando));
        return i;
    }();
    return fatta;
}

// The whole key of a drawing (what the file's head holds) and its file's name in the folder;
// empty when the program's file is unknown.
struct Nome {
    QByteArray chiave;
    QByteArray file;
};

Nome nome(const QByteArray& chiave) {
    const QByteArray& i = impronta();
    if (i.isEmpty()) return {};
    Nome n{i + '\n' + chiave, {}};
    n.file = QCryptographicHash::hash(n.chiave, QCryptographicHash::Sha1).toHex() + ".img";
    return n;
}

// The check sum of a kept drawing: CRC-32 of its head (with the sum itself as 0), its key and its
// pixels. It finds a file changed on the disk, not one made to deceive: the folder is the user's.
quint32 somma(Testa t, const QByteArray& chiave, const QImage& img) {
    t.somma = 0;
    uLong c = crc32_z(0, reinterpret_cast<const Bytef*>(&t), sizeof t);
    c = crc32_z(c, reinterpret_cast<const Bytef*>(chiave.constData()), size_t(chiave.size()));
    return quint32(crc32_z(c, img.constBits(), size_t(img.sizeInBytes())));
}

// A descriptor closed when it goes.
class Descrittore {
public:
    explicit Descrittore(int fd = -1) : m_fd(fd) {}
    ~Descrittore() {
        if (m_fd >= 0) ::close(m_fd);
    }
    Descrittore(Descrittore&& altro) noexcept : m_fd(altro.release()) {}
    Descrittore& operator=(Descrittore&& altro) noexcept {
        if (this != &altro) {
            if (m_fd >= 0) ::close(m_fd);
            m_fd = altro.release();
        }
        return *this;
    }
    int get() const { return m_fd; }
    explicit operator bool() const { return m_fd >= 0; }
    /** The descriptor, no longer closed here. */
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

// The folder, opened without following a link at its own name: a link there (to whatever
// folder) is not the program's folder, and nothing is read, written or removed through it. With
// `crea`, a missing folder is made (its parents as the cache's owner has them).
Descrittore apriCartella(bool crea) {
    const QByteArray c = QFile::encodeName(cartella());
    if (c.isEmpty()) return Descrittore();
    const int flag = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::open(c.constData(), flag);
    if (fd < 0 && errno == ENOENT && crea && QDir().mkpath(QFileInfo(cartella()).absolutePath()) &&
        (::mkdir(c.constData(), 0700) == 0 || errno == EEXIST))
        fd = ::open(c.constData(), flag);
    return Descrittore(fd);
}

// All `byte` bytes at `dati` through `io` (::read or ::write), interruptions resumed.
template <class Dati>
bool tutti(ssize_t (*io)(int, Dati*, size_t), int fd, Dati* dati, size_t byte) {
    for (size_t fatti = 0; fatti < byte;) {
        const ssize_t n = io(
            fd, static_cast<std::conditional_t<std::is_const_v<Dati>, const char, char>*>(dati) + fatti, byte - fatti);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        fatti += size_t(n);
    }
    return true;
}

bool leggiTutto(int fd, void* dove, size_t byte) { return tutti(::read, fd, dove, byte); }
bool scriviTutto(int fd, const void* da, size_t byte) { return tutti(::write, fd, da, byte); }

// The folder's drawings as this run knows them, the newest first: listed at the run's first write
// and again whenever somebody else changed the folder since this run's last change (another run's
// drawings, the folder deleted and made again), else kept up to date by this run's own writes
// and removals.
struct Elenco {
    bool letto = false;
    dev_t dispositivo = 0;
    ino_t nodo = 0;
    timespec cambiata{};  // the folder's time of change, after this run's last change
    std::vector<std::pair<QByteArray, qint64>> file;  // name, bytes
};

bool stessoMomento(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

void elenca(Elenco& elenco, int dir) {
    elenco.file.clear();
    const int copia = ::dup(dir);  // closedir closes the descriptor it was given
    DIR* d = copia >= 0 ? ::fdopendir(copia) : nullptr;
    if (!d) {
        if (copia >= 0) ::close(copia);
        return;
    }
    std::vector<std::pair<timespec, std::pair<QByteArray, qint64>>> trovati;
    while (const dirent* e = ::readdir(d)) {
        if (!nomiPropri().match(QString::fromLatin1(e->d_name)).hasMatch()) continue;
        struct stat s {};
        if (::fstatat(dir, e->d_name, &s, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(s.st_mode)) continue;
        trovati.push_back({s.st_mtim, {QByteArray(e->d_name), qint64(s.st_size)}});
    }
    ::closedir(d);
    std::sort(trovati.begin(), trovati.end(), [](const auto& a, const auto& b) {
        return a.first.tv_sec != b.first.tv_sec ? a.first.tv_sec > b.first.tv_sec : a.first.tv_nsec > b.first.tv_nsec;
    });
    for (auto& t : trovati) elenco.file.push_back(std::move(t.second));
}

// Counts the file just written as the newest and removes the oldest of the program's files beyond
// the ones kept (drawings at sizes no window uses any more, a file another run left half
// written), by number and by size.
void tieni(Elenco& elenco, int dir, const QByteArray& nome, qint64 byte, const struct stat& prima) {
    if (!elenco.letto || elenco.dispositivo != prima.st_dev || elenco.nodo != prima.st_ino ||
        !stessoMomento(elenco.cambiata, prima.st_mtim)) {
        elenca(elenco, dir);
        elenco.letto = true;
        elenco.dispositivo = prima.st_dev;
        elenco.nodo = prima.st_ino;
    }
    std::erase_if(elenco.file, [&](const auto& f) { return f.first == nome; });
    elenco.file.emplace(elenco.file.begin(), nome, byte);
    qint64 totale = 0;
    for (size_t n = 0; n < elenco.file.size();) {
        if (n < size_t(kTenuti) && totale + elenco.file[n].second <= kByteTenuti) {
            totale += elenco.file[n++].second;
            continue;
        }
        ::unlinkat(dir, elenco.file[n].first.constData(), 0);
        elenco.file.erase(elenco.file.begin() + qsizetype(n));
    }
    struct stat dopo {};
    if (::fstat(dir, &dopo) == 0) elenco.cambiata = dopo.st_mtim;
}

}  // namespace

QString cartella() {
    static const QString c = [] {
        const QString base = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        return base.isEmpty() ? QString() : base + QStringLiteral("/disegni");
    }();
    return c;
}

QImage leggi(const QByteArray& chiave) {
    const Nome n = nome(chiave);
    if (n.file.isEmpty()) return {};
    const Descrittore dir = apriCartella(false);
    if (!dir) return {};
    // Read only when it is a regular file no larger than any the folder keeps: whatever else is
    // at the name (a FIFO, whose opening would wait for a writer and hold the start, a device, a
    // folder, a file as large as a head may claim, sparse or not) is drawn anew without being
    // opened. Opened without waiting all the same, and looked at again, in case something else
    // took the name in between.
    const auto daLeggere = [](const struct stat& s) { return S_ISREG(s.st_mode) && s.st_size <= kByteTenuti; };
    struct stat s {};
    if (::fstatat(dir.get(), n.file.constData(), &s, AT_SYMLINK_NOFOLLOW) != 0 || !daLeggere(s)) return {};
    const Descrittore f(::openat(dir.get(), n.file.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    if (!f || ::fstat(f.get(), &s) != 0 || !daLeggere(s)) return {};
    const int stato = ::fcntl(f.get(), F_GETFL);
    if (stato < 0 || ::fcntl(f.get(), F_SETFL, stato & ~O_NONBLOCK) != 0) return {};
    Testa t{};
    if (!leggiTutto(f.get(), &t, sizeof t)) return {};
    // Every size the head gives is checked against the file's own before anything is allocated.
    if (std::memcmp(t.firma, kFirma, sizeof kFirma) != 0 || t.formato != quint32(QImage::Format_ARGB32_Premultiplied) ||
        t.larghezza == 0 || t.altezza == 0 || t.larghezza > kLatoMassimo || t.altezza > kLatoMassimo ||
        t.rigaByte != t.larghezza * 4 || !(t.dpr > 0 && t.dpr <= 16) || t.chiaveByte != quint32(n.chiave.size()) ||
        qint64(s.st_size) != qint64(sizeof t) + t.chiaveByte + qint64(t.rigaByte) * t.altezza)
        return {};
    QByteArray chiaveLetta(n.chiave.size(), Qt::Uninitialized);
    if (!leggiTutto(f.get(), chiaveLetta.data(), size_t(chiaveLetta.size())) || chiaveLetta != n.chiave) return {};
    QImage img(int(t.larghezza), int(t.altezza), QImage::Format_ARGB32_Premultiplied);
    if (img.isNull() || quint32(img.bytesPerLine()) != t.rigaByte) return {};
    if (!leggiTutto(f.get(), img.bits(), size_t(img.sizeInBytes()))) return {};
    if (somma(t, chiaveLetta, img) != t.somma) return {};
    img.setDevicePixelRatio(t.dpr);
    return img;
}

void conserva(const QByteArray& chiave, const QImage& img) {
    if (img.isNull() || img.format() != QImage::Format_ARGB32_Premultiplied || img.bytesPerLine() != img.width() * 4)
        return;
    const Nome n = nome(chiave);
    // A drawing larger than the folder keeps in all would go again as soon as written.
    const qint64 byte = qint64(sizeof(Testa)) + n.chiave.size() + img.sizeInBytes();
    if (n.file.isEmpty() || byte > kByteTenuti) return;
    static std::mutex scrittura;  // one writer of this run at a time, over one list of the folder
    static Elenco elenco;
    const std::lock_guard lock(scrittura);
    const Descrittore dir = apriCartella(true);
    struct stat prima {};
    if (!dir || ::fstat(dir.get(), &prima) != 0) return;
    Testa t{};
    std::memcpy(t.firma, kFirma, sizeof kFirma);
    t.larghezza = quint32(img.width());
    t.altezza = quint32(img.height());
    t.rigaByte = quint32(img.bytesPerLine());
    t.formato = quint32(img.format());
    t.dpr = img.devicePixelRatio();
    t.chiaveByte = quint32(n.chiave.size());
    t.somma = somma(t, n.chiave, img);
    // Written beside it under a new name nobody can foresee, made by this call alone (never a
    // file or link already there), then put in its place at once: a reader finds the whole file
    // or none. A cache needs no wait for the disk.
    QByteArray provvisorio;
    Descrittore f;
    for (int tentativo = 0; tentativo < 8 && !f; ++tentativo) {
        provvisorio = n.file + '.' + QByteArray::number(QRandomGenerator::system()->generate64(), 16) + ".tmp";
        f = Descrittore(
            ::openat(dir.get(), provvisorio.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!f && errno != EEXIST) return;
    }
    if (!f) return;
    const bool scritto = scriviTutto(f.get(), &t, sizeof t) &&
                         scriviTutto(f.get(), n.chiave.constData(), size_t(n.chiave.size())) &&
                         scriviTutto(f.get(), img.constBits(), size_t(img.sizeInBytes()));
    const bool chiuso = ::close(f.release()) == 0;
    if (!scritto || !chiuso || ::renameat(dir.get(), provvisorio.constData(), dir.get(), n.file.constData()) != 0) {
        ::unlinkat(dir.get(), provvisorio.constData(), 0);
        return;
    }
    tieni(elenco, dir.get(), n.file, byte, prima);
}

}  // namespace shell::disegniConservati
