#pragma once
// Names of a folder that a running program holds: a hidden lock file beside the name
// (".<name>.lock"), kept open by its holder with a lock of the system on it (flock). That lock
// ends with the process however the process ends, so a name is held exactly as long as its
// program runs, and a lock file a killed program left is simply taken again: there is no stale
// lock to judge nor to remove. The file names its holder as Qt's lock files do (process number,
// program, host), so that a program of an earlier version, which held its names through
// QLockFile, sees a name this program holds as held; a name such a program holds (QLockFile keeps
// the same lock of the system on its open lock file) counts as held here.
//
// The folder may be shared by several users: a lock file's name is never opened in a way that can
// wait or follow a link, and whatever stands there and is no regular file (a FIFO, a folder, a
// link, dangling or not, a device), or at the name Qt locks while it removes a stale lock file
// (the lock file's name and ".rmlock"), is never removed, and the name counts as held by another
// program. A lock file this program cannot write (another user's) counts as held as well.
//
// Built apart from the rest of the platform library (and position-independent), so that the
// program's modules may link it too.

#include <QDir>
#include <QString>

#include <functional>
#include <memory>

namespace platform {

/** The hidden lock file that holds the name `name` of `folder`. */
QString lockFileOf(const QDir& folder, const QString& name);

enum class NameHold { Taken, HeldElsewhere, FolderNotWritable };

class HeldName;

/** Takes the name `file` (a path) for this program: on Taken it is held in `held` until the last
 *  copy of that pointer goes. HeldElsewhere also when what stands at the lock file's name is no
 *  regular file. Never waits: a name another program holds is refused at once. */
NameHold holdName(const QString& file, std::shared_ptr<HeldName>& held);

/** A name this program holds: while the object lives its lock file is open and locked; when it
 *  goes, the lock file is removed (when it is still the one taken) and the lock let go. */
class HeldName {
public:
    ~HeldName();
    HeldName(const HeldName&) = delete;
    HeldName& operator=(const HeldName&) = delete;

    /** The lock file that holds the name. */
    const QString& fileName() const { return m_lockFile; }

private:
    friend NameHold holdName(const QString& file, std::shared_ptr<HeldName>& held);
    HeldName(QString lockFile, int fd, quint64 device, quint64 inode);

    QString m_lockFile;
    int m_fd;
    quint64 m_device, m_inode;  // of the lock file taken: another file put at its name is not removed
};

/** Removes from `folder` the files that programs killed while they wrote them left behind: each
 *  regular file (never a link, dangling or not, a folder or a FIFO) that `writtenFor` maps to the
 *  name it was written for (an empty name: not such a file), when no other running program holds
 *  that name. `ours` (given the name's lock file) tells the names this program holds itself, which
 *  count as free: the caller knows it is writing no file of theirs. Each other name is taken while
 *  its files go. Also removes the lock file of a name that `writtenFor` gives as its own name
 *  (".<name>.lock" with `writtenFor(name) == name`) when nothing is left at that name and no
 *  running program holds it: what a program killed between removing such a file and letting its
 *  name go leaves. */
void removeLeftovers(const QDir& folder, const std::function<QString(const QString& fileName)>& writtenFor,
                     const std::function<bool(const QString& lockFile)>& ours = {});

}  // namespace platform
