#include "DisegniConservati.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

namespace shell::disegniConservati {

namespace {

// A kept drawing: this head, then the rows of pixels as the image holds them.
struct Testa {
    char firma[8];
    quint32 larghezza;
    quint32 altezza;
    quint32 rigaByte;
    quint32 formato;
    double dpr;
};
static_assert(sizeof(Testa) == 32);

constexpr char kFirma[8] = {'S', 'E', 'L', 'D', 'I', 'S', '0', '1'};
constexpr quint32 kLatoMassimo = 16384;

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

// The file of `chiave`, or empty when there is no folder or the program's file is unknown.
QString file(const QByteArray& chiave) {
    const QString& c = cartella();
    const QByteArray& i = impronta();
    if (c.isEmpty() || i.isEmpty()) return {};
    QCryptographicHash h(QCryptographicHash::Sha1);
    h.addData(i);
    h.addData(QByteArrayView("\n", 1));
    h.addData(chiave);
    return c + QLatin1Char('/') + QString::fromLatin1(h.result().toHex()) + QStringLiteral(".img");
}

// The folder's files as this run knows them, the newest first: listed at the run's first write,
// then kept up to date by its own writes and removals (another run's writes are seen at the next).
struct Elenco {
    bool letto = false;
    std::vector<std::pair<QString, qint64>> file;  // name, bytes
};

// Counts the file just written as the newest and removes the oldest beyond the ones kept (drawings
// at sizes no window uses any more, a file another run left half written), by number and by size.
void tieni(Elenco& elenco, const QString& nome, qint64 byte) {
    if (!elenco.letto) {
        for (const QFileInfo& f : QDir(cartella()).entryInfoList(QDir::Files | QDir::Hidden, QDir::Time))
            elenco.file.emplace_back(f.fileName(), f.size());
        elenco.letto = true;
    }
    std::erase_if(elenco.file, [&](const auto& f) { return f.first == nome; });
    elenco.file.emplace(elenco.file.begin(), nome, byte);
    qint64 totale = 0;
    for (size_t n = 0; n < elenco.file.size();) {
        if (n < size_t(kTenuti) && totale + elenco.file[n].second <= kByteTenuti) {
            totale += elenco.file[n++].second;
            continue;
        }
        QFile::remove(cartella() + QLatin1Char('/') + elenco.file[n].first);
        elenco.file.erase(elenco.file.begin() + qsizetype(n));
    }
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
    const QString percorso = file(chiave);
    if (percorso.isEmpty()) return {};
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly)) return {};
    Testa t{};
    if (f.read(reinterpret_cast<char*>(&t), sizeof t) != qint64(sizeof t)) return {};
    if (std::memcmp(t.firma, kFirma, sizeof kFirma) != 0 || t.formato != quint32(QImage::Format_ARGB32_Premultiplied) ||
        t.larghezza == 0 || t.altezza == 0 || t.larghezza > kLatoMassimo || t.altezza > kLatoMassimo || !(t.dpr > 0 && t.dpr <= 16))
        return {};
    QImage img(int(t.larghezza), int(t.altezza), QImage::Format_ARGB32_Premultiplied);
    if (img.isNull() || quint32(img.bytesPerLine()) != t.rigaByte) return {};
    const qint64 byte = img.sizeInBytes();
    if (f.size() != qint64(sizeof t) + byte) return {};
    if (f.read(reinterpret_cast<char*>(img.bits()), byte) != byte) return {};
    img.setDevicePixelRatio(t.dpr);
    return img;
}

void conserva(const QByteArray& chiave, const QImage& img) {
    if (img.isNull() || img.format() != QImage::Format_ARGB32_Premultiplied) return;
    const QString percorso = file(chiave);
    if (percorso.isEmpty()) return;
    static std::mutex scrittura;  // one writer of this run at a time, over one list of the folder
    static Elenco elenco;
    const std::lock_guard lock(scrittura);
    Testa t{};
    std::memcpy(t.firma, kFirma, sizeof kFirma);
    t.larghezza = quint32(img.width());
    t.altezza = quint32(img.height());
    t.rigaByte = quint32(img.bytesPerLine());
    t.formato = quint32(img.format());
    t.dpr = img.devicePixelRatio();
    // Written beside it under a name of this run, then put in its place at once: a reader finds
    // the whole file or none. A cache needs no wait for the disk.
    const QString provvisorio = percorso + QStringLiteral(".%1.tmp").arg(QCoreApplication::applicationPid());
    QFile f(provvisorio);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) && !(QDir().mkpath(cartella()) && f.open(QIODevice::WriteOnly | QIODevice::Truncate)))
        return;
    const qint64 byte = qint64(sizeof t) + img.sizeInBytes();
    const bool scritto = f.write(reinterpret_cast<const char*>(&t), sizeof t) == qint64(sizeof t) &&
                         f.write(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes()) == img.sizeInBytes();
    f.close();
    std::error_code errore;
    if (scritto && f.error() == QFileDevice::NoError)
        std::filesystem::rename(QFile::encodeName(provvisorio).toStdString(), QFile::encodeName(percorso).toStdString(), errore);
    if (!scritto || f.error() != QFileDevice::NoError || errore) {
        QFile::remove(provvisorio);
        return;
    }
    tieni(elenco, QFileInfo(percorso).fileName(), byte);
}

}  // namespace shell::disegniConservati
