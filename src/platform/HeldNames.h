#pragma once
// Names of a folder that a running program holds: a hidden lock file beside the name
// (".<name>.lock", Qt's lock file with the holder's process number and host), held as long as
// that program runs, however long. A lock left by a program that has ended is taken over. A
// program that writes a file under a temporary name of its own holds a name this way, so that the
// file a killed program left behind can be told from one a running program is writing now.
//
// The folder may be shared by several users: whatever stands at a lock file's name and is no
// regular file (a FIFO, a folder, a link, dangling or not, a device), or at the name Qt locks
// while it removes a stale lock file (the lock file's name and ".rmlock"), is never opened nor
// removed, and the name counts as held by another program.
//
// Built apart from the rest of the platform library (and position-independent), so that the
// program's modules may link it too.

#include <QDir>
#include <QLockFile>
#include <QString>

#include <functional>
#include <memory>

namespace platform {

/** The hidden lock file that holds the name `name` of `folder`. */
QString lockFileOf(const QDir& folder, const QString& name);

enum class NameHold { Taken, HeldElsewhere, FolderNotWritable };

/** Takes the name `file` (a path) for this program: on Taken its lock is in `lock`, held until
 *  the last copy of that pointer goes (its lock file is removed then). HeldElsewhere also when
 *  what stands at the lock file's name is no regular file. */
NameHold holdName(const QString& file, std::shared_ptr<QLockFile>& lock);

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
