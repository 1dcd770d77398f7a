#pragma once

#include <QString>

#include <functional>

namespace Platform {

// The program's temporary work folder, "QuendrasilTemp-<uid>" under the system temporary
// folder. The temporary folder is shared between users, so the work folder is private
// (mode 0700) and refused when it is a link or belongs to someone else. Created on demand;
// empty when it cannot be had safely (the reason goes to the trace).
QString TempWorkFolder();

// Removes the folder `path` with everything in it, whatever the names inside (they need not be
// UTF-8, which QDir cannot address); links are removed, never followed. `removed` hears the
// path, relative to `path`, of each file removed. True when the folder is gone.
bool RemoveFolderTree(
    const QString &path, const std::function<void(const QString &name)> &removed = {});

} // namespace Platform
