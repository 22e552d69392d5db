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
    std::vector<std::shared_ptr<QLockFile>> taken;  // the names taken while their files go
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
    for (const QFileInfo& f : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks)) {
        const QString name = writtenFor(f.fileName());
        if (!name.isEmpty() && isFree(name)) QFile::remove(f.absoluteFilePath());
    }
}

}  // namespace platform
