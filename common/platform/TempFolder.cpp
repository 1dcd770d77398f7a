#include "TempFolder.h"

#include "Trace.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace Platform {
namespace {
QString Refuse(const QString &path, const QString &why)
{
    LogMessage(QStringLiteral("Platform::TempWorkFolder"), why + QLatin1Char(' ') + path);
    return QString();
}

using RemovedFile = std::function<void(const QString &name)>;

// Opens the folder `name` in `parent` for reading and removing, never through a link; one
// without write or search rights for us gets them first.
int OpenFolderToEmpty(int parent, const char *name)
{
    const int flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    int folder = ::openat(parent, name, flags);
    if (folder < 0 && errno == EACCES && ::fchmodat(parent, name, 0700, 0) == 0)
        folder = ::openat(parent, name, flags);
    struct stat info{};
    if (folder >= 0 && ::fstat(folder, &info) == 0 && (info.st_mode & 0300) != 0300)
        ::fchmod(folder, info.st_mode | 0700);
    return folder;
}

// Removes everything inside `folder` (closed here), depth first.
void EmptyFolder(int folder, const QByteArray &prefix, const RemovedFile &removed)
{
    DIR *listing = ::fdopendir(folder);
    if (!listing) {
        ::close(folder);
        return;
    }
    // Names first: removing entries while reading may make the listing skip some.
    std::vector<QByteArray> names;
    while (const dirent *entry = ::readdir(listing)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.emplace_back(entry->d_name);
    }
    for (const QByteArray &name : names) {
        if (::unlinkat(folder, name.constData(), 0) == 0) {
            if (removed)
                removed(QFile::decodeName(prefix + name));
            continue;
        }
        if (errno != EISDIR && errno != EPERM)
            continue;
        const int inner = OpenFolderToEmpty(folder, name.constData());
        if (inner < 0)
            continue;
        EmptyFolder(inner, prefix + name + '/', removed);
        ::unlinkat(folder, name.constData(), AT_REMOVEDIR);
    }
    ::closedir(listing);
}

} // namespace

bool RemoveFolderTree(const QString &path, const RemovedFile &removed)
{
    const QByteArray native = QFile::encodeName(path);
    // A few rounds: a process that is ending may still drop a file in.
    for (int round = 0; round < 3; ++round) {
        const int folder = OpenFolderToEmpty(AT_FDCWD, native.constData());
        if (folder < 0)
            return errno == ENOENT;
        EmptyFolder(folder, QByteArray(), removed);
        if (::rmdir(native.constData()) == 0 || errno == ENOENT)
            return true;
    }
    return false;
}

QString TempWorkFolder()
{
    const uid_t uid = getuid();
    const QString path =
        QDir::tempPath() + QStringLiteral("/QuendrasilTemp-") + QString::number(uid);
    const QByteArray native = QFile::encodeName(path);

    if (mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return Refuse(path, QStringLiteral("Cannot create (%1)").arg(strerror(errno)));

    // lstat: a link planted by someone else must never be taken for our folder.
    struct stat info{};
    if (lstat(native.constData(), &info) != 0)
        return Refuse(path, QStringLiteral("Cannot inspect (%1)").arg(strerror(errno)));
    if (S_ISLNK(info.st_mode))
        return Refuse(path, QStringLiteral("Refused link"));
    if (!S_ISDIR(info.st_mode))
        return Refuse(path, QStringLiteral("Refused non-folder"));
    if (info.st_uid != uid)
        return Refuse(path, QStringLiteral("Refused folder of another user"));
    if ((info.st_mode & 0777) != 0700 && chmod(native.constData(), 0700) != 0)
        return Refuse(path, QStringLiteral("Cannot make private"));
    return path;
}

} // namespace Platform
