/*
 * Gives each process its own ImageMagick swap folder, named with its pid, inside the private work
 * folder. PrepareMagickTemporaryFolder makes the folder, points MAGICK_TEMPORARY_PATH at it, and
 * records it with the pid. The end handler, registered once through AtProcessEnd, removes the
 * folder only in the process that recorded it.
 */
#include "MagickTemp.h"

#include "Processes.h"
#include "TempFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace Platform {

namespace {

const QString FolderPrefix = QStringLiteral("ImageMagick-");

// This process's folder, kept apart from the one a forked child would name.
QString ownFolder;
qint64 ownFolderPid = 0;

void RemoveOwnFolder()
{
    // A forked child inherits ownFolder but has another pid, so its end handler leaves the
    // parent's folder alone.
    if (ownFolderPid == QCoreApplication::applicationPid())
        RemoveFolderTree(ownFolder);
}

} // namespace

QString PrepareMagickTemporaryFolder()
{
    const QString work = TempWorkFolder();
    if (work.isEmpty())
        return QString();
    const QString folder
        = work + QLatin1Char('/') + FolderPrefix + QString::number(QCoreApplication::applicationPid());
    if (!QDir().mkpath(folder))
        return QString();
    qputenv("MAGICK_TEMPORARY_PATH", QFile::encodeName(folder));
    if (ownFolder.isEmpty())
        AtProcessEnd(RemoveOwnFolder);
    ownFolder = folder;
    ownFolderPid = QCoreApplication::applicationPid();
    return folder;
}

void RemoveStaleMagickFiles(const std::function<void(const QString &name)> &removed)
{
    // chopped(1) drops the trailing dash because RemoveStaleProcessFolders adds its own:
    // "ImageMagick-" becomes the kind "ImageMagick".
    RemoveStaleProcessFolders(FolderPrefix.chopped(1), removed);
}

} // namespace Platform
