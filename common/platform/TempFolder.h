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

// A fresh folder of this process inside the work folder, "<kind>-<pid>-<n>" (n counts the
// process's folders of that kind), so that what one use writes (a batch run's temporary
// output, a watch thread's downloads) never meets what another wrote, and so that a later
// start can tell the folders of ended processes. Empty when it cannot be made (the trace says
// why).
QString MakeProcessFolder(const QString &kind);

// Marks a process folder to be kept after its process ends: files in it were left for the
// user (RemoveStaleProcessFolders passes it by).
bool KeepProcessFolder(const QString &folder);

// Records that the process `pid`, started by the folder's own process, uses the process folder
// `folder` (its files were handed to it): the folder outlives its own process while that one
// runs.
bool RecordFolderUser(const QString &folder, qint64 pid);

// Removes the folders of the kind `kind` ("<kind>-<pid>" or "<kind>-<pid>-...") that processes
// no longer running left in the work folder, with everything in them, except those marked
// kept and those a recorded user of which still runs. `removed` hears the path, relative to
// its folder, of each file removed.
void RemoveStaleProcessFolders(
    const QString &kind, const std::function<void(const QString &name)> &removed = {});

} // namespace Platform
