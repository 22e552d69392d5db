#pragma once
// File names of the archives, reports and catalogues are matched without regard to case, as on
// the file system the program was first written for.

#include <QString>

namespace platform {

/** Path of `name` (which may hold '/'-separated sub-folders) below `folder`, each component
 *  matched without regard to case. When no entry matches, the name is joined as it stands. */
QString resolvePath(const QString& folder, const QString& name);

/** True when `name` below `folder` exists as a file, matched without regard to case. */
bool fileExists(const QString& folder, const QString& name);

}  // namespace platform
