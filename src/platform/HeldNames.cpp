#include "HeldNames.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <cerrno>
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

// The lock file `lock` may be handed to QLockFile: nothing or a regular file stands at its name
// and at the name Qt locks while it removes a stale one. QLockFile opens an existing lock file
// to read its holder, following links: a FIFO would hold that open for ever, and a link would
// make it read, or remove, what stands elsewhere.
bool bloccoUtilizzabile(const QString& lock) {
    return voceA(lock) != Voce::Altro && voceA(lock + QStringLiteral(".rmlock")) != Voce::Altro;
}

}  // namespace

QString lockFileOf(const QDir& folder, const QString& name) {
    return folder.filePath(QLatin1Char('.') + name + QStringLiteral(".lock"));
}

NameHold holdName(const QString& file, std::shared_ptr<QLockFile>& lock) {
    const QFileInfo f(file);
    const QString blocco = lockFileOf(f.absoluteDir(), f.fileName());
    if (!bloccoUtilizzabile(blocco)) return NameHold::HeldElsewhere;
    auto held = std::make_shared<QLockFile>(blocco);
    held->setStaleLockTime(0);  // held as long as its program runs, however long
    if (held->tryLock(0)) {
        lock = std::move(held);
        return NameHold::Taken;
    }
    return held->error() == QLockFile::LockFailedError ? NameHold::HeldElsewhere : NameHold::FolderNotWritable;
}

void removeLeftovers(const QDir& folder, const std::function<QString(const QString&)>& writtenFor,
                     const std::function<bool(const QString&)>& ours) {
    std::map<QString, bool> free;                   // name: no other running program holds it
    std::vector<std::shared_ptr<QLockFile>> taken;  // the names taken while their files go, released at the end
    const auto isFree = [&](const QString& name) {
        auto found = free.find(name);
        if (found == free.end()) {
            const QString blocco = lockFileOf(folder, name);
            std::shared_ptr<QLockFile> lock;
            const bool libero = bloccoUtilizzabile(blocco) &&
                                ((ours && ours(blocco)) || holdName(folder.filePath(name), lock) == NameHold::Taken);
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
