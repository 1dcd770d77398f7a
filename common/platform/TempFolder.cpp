/*
 * Keeps the program's private work folder under the system temporary folder and manages
 * per-process folders inside it. TempWorkFolder creates or checks that folder on each call, and
 * the other functions build on its result. Folders carry the pid of the process that made them, so
 * that a later start can test that pid with IsProcessAlive. Marker files (".kept", ".user-<pid>")
 * spare folders left for the user or still used by started programs. Removal works on raw
 * descriptors with openat and unlinkat, so names in any encoding are reached and links inside are
 * removed without being followed.
 */
#include "TempFolder.h"

#include "Processes.h"
#include "Trace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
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
    // With O_NOFOLLOW, a link standing where the folder should be makes openat fail instead of
    // leading into another folder.
    const int flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    int folder = ::openat(parent, name, flags);
    // When the folder refuses us, owner rights 0700 are set and the open is tried once more; if
    // that also fails, -1 goes back and the caller skips the entry.
    if (folder < 0 && errno == EACCES && ::fchmodat(parent, name, 0700, 0) == 0)
        folder = ::openat(parent, name, flags);
    struct stat info{};
    // Owner write and search (0300) are what unlinkat needs inside the folder; a folder lacking
    // either gets owner rights added, and its other bits are kept.
    if (folder >= 0 && ::fstat(folder, &info) == 0 && (info.st_mode & 0300) != 0300)
        ::fchmod(folder, info.st_mode | 0700);
    return folder;
}

// Removes everything inside `folder` (closed here), depth first.
void EmptyFolder(int folder, const QByteArray &prefix, const RemovedFile &removed)
{
    // fdopendir takes over the descriptor, so closedir closes it later; on failure it is closed
    // here instead.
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
        // unlinkat with no flags removes files and links alike. On a folder it fails with EISDIR
        // (EPERM on some systems), and only then is the entry opened as a folder.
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
        // The prefix grows at each level, so `removed` hears paths such as "sub/inner/file"
        // relative to the top folder. A failure to remove the emptied folder is left for the
        // caller's next round.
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
        // An open that fails with ENOENT means the folder is already gone, which counts as
        // success; any other failure gives false.
        const int folder = OpenFolderToEmpty(AT_FDCWD, native.constData());
        if (folder < 0)
            return errno == ENOENT;
        EmptyFolder(folder, QByteArray(), removed);
        // ENOENT here means something else removed the folder in between. Any other failure starts
        // another round, to catch files dropped in meanwhile.
        if (::rmdir(native.constData()) == 0 || errno == ENOENT)
            return true;
    }
    return false;
}

QString TempWorkFolder()
{
    const uid_t uid = getuid();
    // For uid 1000 and the temporary folder /tmp, this is /tmp/QuendrasilTemp-1000.
    const QString path =
        QDir::tempPath() + QStringLiteral("/QuendrasilTemp-") + QString::number(uid);
    const QByteArray native = QFile::encodeName(path);

    // The folder is made private from the start. EEXIST is accepted because the checks below
    // decide whether an existing entry is ours.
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
    // An existing folder of ours with other rights is narrowed to 0700; the folder is refused only
    // when chmod fails.
    if ((info.st_mode & 0777) != 0700 && chmod(native.constData(), 0700) != 0)
        return Refuse(path, QStringLiteral("Cannot make private"));
    return path;
}

namespace {

// Inside a folder its owner left for the user.
const char *const KeptMarker = ".kept";
// Inside a folder, one per process it was handed to: ".user-<pid>".
const QString UserMarker = QStringLiteral(".user-");

// Whether a process recorded as a user of `folder` still runs.
bool UsedByRunningProcess(const QString &folder)
{
    // The markers start with a dot, so QDir::Hidden is needed for entryList to list them.
    const QStringList markers = QDir(folder).entryList(
        { UserMarker + QLatin1Char('*') }, QDir::Files | QDir::Hidden | QDir::System);
    return std::any_of(markers.cbegin(), markers.cend(), [](const QString &marker) {
        bool isNumber = false;
        // ".user-1234" gives pid 1234. A marker whose rest is not a positive number counts as no
        // user.
        const qint64 pid = marker.mid(UserMarker.size()).toLongLong(&isNumber);
        return isNumber && pid > 0 && IsProcessAlive(pid);
    });
}

// Shared by all kinds and all threads; being atomic, two threads making folders at once never draw
// the same n.
std::atomic<int> processFolderCount { 0 };

} // namespace

QString MakeProcessFolder(const QString &kind)
{
    const QString work = TempWorkFolder();
    if (work.isEmpty())
        return QString();
    const QString prefix = work + QLatin1Char('/') + kind + QLatin1Char('-')
        + QString::number(QCoreApplication::applicationPid()) + QLatin1Char('-');
    // A folder of that name may be left from an ended process that had our pid.
    for (int attempt = 0; attempt < 100; ++attempt) {
        // For pid 4321 and the kind "Batch", this tries "Batch-4321-1", then "Batch-4321-2", and
        // so on. EEXIST only moves on to the next number, for at most 100 tries.
        const QString folder = prefix + QString::number(++processFolderCount);
        if (::mkdir(QFile::encodeName(folder).constData(), 0700) == 0)
            return folder;
        if (errno != EEXIST) {
            LogMessage(QStringLiteral("Platform::MakeProcessFolder"),
                QStringLiteral("Cannot create %1 (%2)").arg(folder, QString::fromLocal8Bit(strerror(errno))));
            return QString();
        }
    }
    return QString();
}

bool KeepProcessFolder(const QString &folder)
{
    QFile marker(folder + QLatin1Char('/') + QLatin1String(KeptMarker));
    // Opening for writing creates an empty marker. Only its existence is checked later, never its
    // content.
    return marker.open(QIODevice::WriteOnly);
}

bool RecordFolderUser(const QString &folder, qint64 pid)
{
    QFile marker(folder + QLatin1Char('/') + UserMarker + QString::number(pid));
    return marker.open(QIODevice::WriteOnly);
}

void RemoveStaleProcessFolders(const QString &kind, const RemovedFile &removed)
{
    const QString work = TempWorkFolder();
    if (work.isEmpty())
        return;
    const QDir workFolder(work);
    const QString prefix = kind + QLatin1Char('-');
    // NoSymLinks keeps a link named like a process folder out of the list, so removal never starts
    // through a link.
    const QStringList folders = workFolder.entryList(
        { prefix + QLatin1Char('*') }, QDir::Dirs | QDir::NoSymLinks | QDir::Hidden);
    for (const QString &name : folders) {
        bool isNumber = false;
        // "ImageMagick-4321" and "Batch-4321-7" both give 4321: the part after the prefix, up to
        // the next dash.
        const qint64 pid
            = name.mid(prefix.size()).section(QLatin1Char('-'), 0, 0).toLongLong(&isNumber);
        // Names that are not "<kind>-<number>", this process's own folders and those of processes
        // still running are all skipped.
        if (!isNumber || pid <= 0 || pid == QCoreApplication::applicationPid()
            || IsProcessAlive(pid))
            continue;
        const QString folder = workFolder.filePath(name);
        // A folder marked kept stays for the user, and a folder handed to other processes stays
        // while any recorded user still runs.
        if (QFileInfo::exists(folder + QLatin1Char('/') + QLatin1String(KeptMarker))
            || UsedByRunningProcess(folder))
            continue;
        RemoveFolderTree(folder, removed);
    }
}

} // namespace Platform
