#include "HeldNames.h"

#include <QFile>
#include <QFileInfo>

#include <map>
#include <vector>

namespace platform {

QString lockFileOf(const QDir& folder, const QString& name) {
    return folder.filePath(QLatin1Char('.') + name + QStringLiteral(".lock"));
}

NameHold holdName(const QString& file, std::shared_ptr<QLockFile>& lock) {
    const QFileInfo f(file);
    auto held = std::make_shared<QLockFile>(lockFileOf(f.absoluteDir(), f.fileName()));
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
    for (const QFileInfo& f : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks)) {
        const QString name = writtenFor(f.fileName());
        if (name.isEmpty()) continue;
        auto found = free.find(name);
        if (found == free.end()) {
            std::shared_ptr<QLockFile> lock;
            const bool isFree =
                (ours && ours(lockFileOf(folder, name))) || holdName(folder.filePath(name), lock) == NameHold::Taken;
            if (lock) taken.push_back(std::move(lock));
            found = free.emplace(name, isFree).first;
        }
        if (found->second) QFile::remove(f.absoluteFilePath());
    }
}

}  // namespace platform
